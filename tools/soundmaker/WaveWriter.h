#pragma once
// Writing a sound as a WAV file: RIFF, one fmt chunk of mono 16-bit PCM, one data chunk.

#include <QByteArray>

#include <vector>

QByteArray waveFile(const std::vector<qint16>& samples, int sampleRate);
