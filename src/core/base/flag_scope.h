#pragma once
// A flag set while the scope lives and cleared when it ends, also when an
// exception leaves it (a guard against re-entering an operation).

namespace hqz {

class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~TFlagScope() { flag_ = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace hqz
