#pragma once
// Scope guards of the records code: a value set for a scope and put back, and
// a closing action, both however the scope ends (exceptions included).
#include <utility>

namespace hqz {

// Sets Target to Value for the scope and puts the former value back.
template <class T>
class TScopedValue {
 public:
  TScopedValue(T& target, T value) : target_(target), saved_(target) { target_ = std::move(value); }
  ~TScopedValue() { target_ = std::move(saved_); }
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;

 private:
  T& target_;
  T saved_;
};

// Runs a closing action however the scope ends.
template <class F>
class TFinally {
 public:
  explicit TFinally(F f) : f_(std::move(f)) {}
  ~TFinally() { f_(); }
  TFinally(const TFinally&) = delete;
  TFinally& operator=(const TFinally&) = delete;

 private:
  F f_;
};

}  // namespace hqz
