#pragma once
// The program's one pseudo-random generator and the calendar clock that seeds it.
//
// Seeding with s sets the state to s and throws one draw away. Each draw sets
// state = state * 22695477 + 1 (mod 2^32) and yields bits 16..30 of the new state (0..32767).

#include <cstdint>
#include <functional>

class RandomGenerator final {
 public:
  void seed(std::uint32_t seed);
  int draw();

 private:
  std::uint32_t m_state = 1;
};

// The generator the draw and cup dialogs share.
RandomGenerator& theRandomGenerator();

// The current calendar time in whole seconds since 1970-01-01 00:00 UTC.
std::int64_t calendarSeconds();

// The clock calendarSeconds() reads in place of the system's while it is set (tests put one there
// with a ScopedOverride).
std::function<std::int64_t()>& calendarClockOverride();
