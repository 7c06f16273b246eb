// A 32-bit value that one thread writes and the other reads outside the
// lock-step (display values of the car record and the like). Every access is a
// whole-value atomic with relaxed order, so a reader sees either the old or
// the new value. It copies like a plain value. Compound updates (+= and the
// like) are a load then a store: only the one writing thread may use them.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

template <typename T>
class Relaxed {
  static_assert(sizeof(T) == 4 && std::atomic<T>::is_always_lock_free);

 public:
  Relaxed(T value = T{}) : value_(value) {}
  Relaxed(const Relaxed& other) : value_(other.Load()) {}
  Relaxed& operator=(const Relaxed& other) { return *this = other.Load(); }
  Relaxed& operator=(T value) {
    Store(value);
    return *this;
  }

  T Load() const { return value_.load(std::memory_order_relaxed); }
  void Store(T value) { value_.store(value, std::memory_order_relaxed); }
  operator T() const { return Load(); }

  Relaxed& operator+=(T delta) { return *this = Load() + delta; }
  Relaxed& operator-=(T delta) { return *this = Load() - delta; }
  Relaxed& operator++()
    requires std::is_integral_v<T>
  {
    return *this = Load() + 1;
  }
  Relaxed& operator--()
    requires std::is_integral_v<T>
  {
    return *this = Load() - 1;
  }

 private:
  std::atomic<T> value_;
};
