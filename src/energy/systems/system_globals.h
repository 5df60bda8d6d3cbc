#pragma once
// What the building-services systems read of the project: the project-wide
// settings and the evaluation of their formula texts through the records of
// the systems data module. The project's modules fill these at start-up,
// tests as they need; unset, a setting answers false or no value and the
// formulas keep their values.
#include <cstdint>
#include <functional>

namespace hqz {

class TDatObject;

struct TSystemGlobals {
  // PF_TelFromLH, PF_TelFromLC: auxiliaries run for the computed heating
  // (cooling) season length.
  std::function<bool()> TelFromLH, TelFromLC;
  // PF_HasCooling: the building has a cooling installation.
  std::function<bool()> HasCooling;
  // PF_DefBuildingType: the selected building-type id, no value when none.
  std::function<int32_t()> DefBuildingType;
  // Recomputes the typed values of a system or an item from their texts.
  std::function<void(TDatObject&)> EvaluateFormulas;
};
// Inline, for the systems read it at every recalculation; made on first use,
// so that a static object of another unit may set it.
inline TSystemGlobals& SystemGlobals() {
  static TSystemGlobals globals;
  return globals;
}

// While one lives, the tree of build parts and the typed data of the
// certificate objects and their systems are taken as unchanged: each
// certificate object asks its owner part for its certificate parent once,
// each system its owner for its parent system, and the values they inherit
// are resolved once (TFixedTreeMemo). The year step holds one, for it asks
// for parents and inherited values at every sum; it writes only computed
// values. A scope inside another keeps the outer one's number.
class TECerTreeFixed {
 public:
  TECerTreeFixed();
  ~TECerTreeFixed();
  TECerTreeFixed(const TECerTreeFixed&) = delete;
  TECerTreeFixed& operator=(const TECerTreeFixed&) = delete;
  // Not 0 while a scope lives: its number, new for each outermost scope.
  static uint32_t Current() { return current_; }

 private:
  uint32_t outer_;
  static constinit inline uint32_t current_ = 0;
};

// A value worked out once per TECerTreeFixed scope, and at every read
// outside one. A copy starts empty: it may be changed before it is read.
template <class T>
class TFixedTreeMemo {
 public:
  TFixedTreeMemo() = default;
  TFixedTreeMemo(const TFixedTreeMemo&) {}
  TFixedTreeMemo& operator=(const TFixedTreeMemo&) {
    Drop();
    return *this;
  }
  template <class F>
  T Get(F compute) const {
    const uint32_t fixed = TECerTreeFixed::Current();
    if (fixed == 0) return compute();
    if (tree_ != fixed) {
      value_ = compute();
      tree_ = fixed;
    }
    return value_;
  }
  // As Get, answering the value where it is kept; outside a scope it is
  // worked out again at every call, so a reference lasts until the next one.
  template <class F>
  const T& Ref(F compute) const {
    const uint32_t fixed = TECerTreeFixed::Current();
    if (fixed == 0 || tree_ != fixed) {
      value_ = compute();
      tree_ = fixed;
    }
    return value_;
  }
  // For an edit inside a scope: the next read works the value out again.
  void Drop() { tree_ = 0; }

 private:
  mutable T value_{};
  mutable uint32_t tree_ = 0;
};

// The settings with their safe answers.
bool TelFromLH();
bool TelFromLC();
bool HasCooling();
int32_t DefBuildingType();

}  // namespace hqz
