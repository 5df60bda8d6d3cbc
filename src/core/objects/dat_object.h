#pragma once
// Input-data objects and result objects. A data object's computed values are
// tied to the program-wide DataVersion (CoreGlobals()): they are current while
// the object's CalcStamp is not below it, and the first change within a new
// data version recomputes them through the owner chain.
#include <cstdint>
#include <string>

#include "core/base/core_globals.h"
#include "core/objects/lines_item.h"

namespace hqz {

// The common base of input-data and result objects: a flag word and the
// owning persistent object.
class TDatOrResObject : public TLinesItem {
  HQZ_CLASS(TDatOrResObject)
 public:
  // Set: a change does not recalculate through the root.
  static constexpr uint32_t kNoRootRecalc = 0x20000;
  // A marker used by the room calculation.
  static constexpr uint32_t kMarked = 0x2000;

  // Other bits belong to descendants.
  uint32_t Flags = 0;
  // The owning persistent object (not owned).
  TStreamableObject* Owner = nullptr;
  TStreamableObject* GetOwner() const { return Owner; }

  virtual bool NeedsCalc() const { return false; }
  virtual void SetCalcState(bool /*reset*/) {}
  // When NeedsCalc holds, asks CanNotify.
  virtual void NotifyIfNeeded();
  virtual void GetViewText(int32_t /*index*/, std::string& text) const { text.clear(); }
  virtual bool CanNotify() { return true; }
  // Text 1459 ("Widok w przekroju"), ": ", then GetViewText(Index).
  virtual void GetViewCaption(int32_t index, std::string& text) const;

  // Owner := Owner, then the results form of this object.
  void LoadOwned(TStreamableObject* owner, TObjectStream& stream) override;

  void SetNoRootRecalc() { Flags |= kNoRootRecalc; }
  void ClearNoRootRecalc() { Flags &= ~kNoRootRecalc; }
  void SetMarked(bool value) { Flags = value ? Flags | kMarked : Flags & ~kMarked; }
  bool IsMarked() const { return (Flags & kMarked) != 0; }
};

// The base of every input-data object.
class TDatObject : public TDatOrResObject {
  HQZ_CLASS(TDatObject)
 public:
  // The stamp of SetCalcLocked(true): current until DataVersion passes it.
  static constexpr uint32_t kCalcLocked = 0xFFFFFFFE;

  // The data version at which the computed values were last brought up to date.
  uint32_t CalcStamp = 0;
  // Nesting depth of BeginUpdate. Two bytes: a descendant's small field
  // fills the rest of the word, on the line that its state begins.
  int16_t UpdateCount = 0;

  virtual std::string GetD_LikeItemDisplaySymbol() const { return {}; }
  virtual void SetD_LikeItemDisplaySymbol(const std::string&) {}

  // CalcStamp < DataVersion. Final and inline, with Changed: every getter
  // of a calculation asks it.
  bool NeedsCalc() const final { return CalcStamp < CoreGlobals().DataVersion; }
  // Reset: CalcStamp := 0; otherwise CalcStamp rises to DataVersion.
  void SetCalcState(bool reset) override;
  void NotifyChanged() override;
  // Marks the object current, recalculates through the root (unless the flag
  // word says not to) and notifies the change.
  void DataChanged() override;

  // The tail of every property setter: DataChanged when NeedsCalc holds.
  void Changed() {
    if (NeedsCalc()) DataChanged();
  }
  void BeginUpdate() { ++UpdateCount; }
  void EndUpdate();
  bool IsUpdating() const { return UpdateCount > 0; }
  void SetCalcLocked(bool locked) { CalcStamp = locked ? kCalcLocked : 0; }
};

// The base of every result object.
class TResObject : public TDatOrResObject {
  HQZ_CLASS(TResObject)
 public:
  bool Loaded = true;
  bool NeedsCalc() const override { return Loaded; }
  void LoadExt(TObjectStream& stream) override;
};

}  // namespace hqz
