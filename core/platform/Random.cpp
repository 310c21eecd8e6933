#include "core/platform/Random.h"

#include <ctime>

namespace {
std::function<std::int64_t()> gClock;
}

void RandomGenerator::seed(std::uint32_t seed) {
  m_state = seed;
  draw();
}

int RandomGenerator::draw() {
  m_state = m_state * 22695477u + 1u;
  return static_cast<int>((m_state >> 16) & 0x7FFFu);
}

RandomGenerator& theRandomGenerator() {
  static RandomGenerator generator;
  return generator;
}

std::int64_t calendarSeconds() {
  return gClock ? gClock() : static_cast<std::int64_t>(std::time(nullptr));
}

ScopedClock::ScopedClock(std::function<std::int64_t()> clock) : m_previous(std::move(gClock)) {
  gClock = std::move(clock);
}

ScopedClock::~ScopedClock() { gClock = std::move(m_previous); }
