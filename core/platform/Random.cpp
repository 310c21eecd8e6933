/*
 * Advances one shared 32-bit generator by multiply-and-add, wrapping on overflow, and takes the
 * calendar time from the override clock while one is set, otherwise from the system's time().
 */
#include "core/platform/Random.h"

#include <ctime>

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
  const auto& clock = calendarClockOverride();
  return clock ? clock() : static_cast<std::int64_t>(std::time(nullptr));
}

std::function<std::int64_t()>& calendarClockOverride() {
  static std::function<std::int64_t()> clock;
  return clock;
}
