#include "core/platform/Random.h"

#include <ctime>

namespace {
std::function<std::int64_t()> g_clock;
}

void RandomGenerator::Seed(std::uint32_t seed) {
  state_ = seed;
  Draw();
}

int RandomGenerator::Draw() {
  state_ = state_ * 22695477u + 1u;
  return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

RandomGenerator& Random() {
  static RandomGenerator generator;
  return generator;
}

std::int64_t CalendarSeconds() {
  return g_clock ? g_clock() : static_cast<std::int64_t>(std::time(nullptr));
}

ScopedClock::ScopedClock(std::function<std::int64_t()> clock) : previous_(std::move(g_clock)) {
  g_clock = std::move(clock);
}

ScopedClock::~ScopedClock() { g_clock = std::move(previous_); }
