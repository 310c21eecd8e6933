#pragma once
// The sounds of the ritual, each a physical model driven by a seed: bamboo lot sticks rattling in
// a wooden tube (a loop), one stick falling out onto a stone floor, and a pair of wooden moon
// blocks landing there.

#include "Synth.h"

#include <array>
#include <cstdint>
#include <vector>

enum class SoundKind { Rattle, Fall, Blocks };

struct SoundFile {
  const char* name;  // the file is named NAME.wav
  SoundKind kind;
  std::uint64_t seed;
  int milliseconds;
};

// The files the program carries. The blocks come in four casts, so that casts in a row differ.
inline constexpr std::array kSoundFiles = {
    SoundFile{"rattle", SoundKind::Rattle, 1, 2400},    SoundFile{"fall", SoundKind::Fall, 7, 1100},
    SoundFile{"blocks1", SoundKind::Blocks, 101, 1300}, SoundFile{"blocks2", SoundKind::Blocks, 102, 1300},
    SoundFile{"blocks3", SoundKind::Blocks, 103, 1300}, SoundFile{"blocks4", SoundKind::Blocks, 104, 1300},
};

// The loudest sample of each kind, of full scale: the dense rattle sits below the single knocks.
double peakOf(SoundKind kind);

// The sound of the kind from the seed, milliseconds long, as 16-bit samples at synth::kSampleRate.
std::vector<qint16> renderSound(SoundKind kind, std::uint64_t seed, int milliseconds);
