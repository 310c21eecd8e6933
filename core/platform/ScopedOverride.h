#pragma once
// The one way a test puts something in place of what the program uses (the content store, the
// clock, the executable's path, the lot tube, the printer check, the script, the style sheet): for
// as long as the override lives, after which the previous value is back.

#include <functional>
#include <utility>

class ScopedOverride final {
 public:
  // Puts value in variable's place.
  template <typename T, typename U>
  ScopedOverride(T& variable, U&& value)
      : m_restore([&variable, previous = std::exchange(variable, std::forward<U>(value))]() mutable {
          variable = std::move(previous);
        }) {}

  // Sets value through set, and on leaving the value that get gave before.
  template <typename Get, typename Set, typename T>
  ScopedOverride(Get get, Set set, T value) : m_restore([set, previous = get()] { set(previous); }) {
    set(value);
  }

  ~ScopedOverride() { m_restore(); }
  ScopedOverride(const ScopedOverride&) = delete;
  ScopedOverride& operator=(const ScopedOverride&) = delete;

 private:
  std::function<void()> m_restore;
};
