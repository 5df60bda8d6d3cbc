#pragma once
// A Boolean that one thread sets while another reads it (a cancel request),
// copyable so that it can live in a struct of program-wide values that is
// reset by assignment.
#include <atomic>

namespace hqz {

class TAtomicBool {
 public:
  constexpr TAtomicBool(bool value = false) noexcept : value_(value) {}
  TAtomicBool(const TAtomicBool& other) noexcept : value_(other.value_.load()) {}
  TAtomicBool& operator=(const TAtomicBool& other) noexcept {
    value_.store(other.value_.load());
    return *this;
  }
  TAtomicBool& operator=(bool value) noexcept {
    value_.store(value);
    return *this;
  }
  operator bool() const noexcept { return value_.load(); }

 private:
  std::atomic<bool> value_;
};

}  // namespace hqz
