#pragma once
// The sound files the program plays: RIFF WAVE files of PCM samples. Reading the header tells a
// playable file from a missing, cut or foreign one before anything is handed to the audio device.

#include <QByteArray>

#include <optional>

struct WaveFormat {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  qint64 frames = 0;  // samples per channel
};

// The format of a WAV file of 8- or 16-bit PCM samples, one or two channels, with a whole data
// chunk; nothing for anything else (no RIFF WAVE, another encoding, a chunk cut short, no samples).
std::optional<WaveFormat> readWaveFormat(const QByteArray& bytes);
