#pragma once
// The busy counter of a catalogue data module (and of the project modules
// that work on items the same way). While a module works on its item
// (checks, selection, error items, loading its record) the counter is above
// 0, so that the events its own work fires do not start the work again; the
// program-wide refresh lock of the records moves with it, so that no
// field-bound control repaints meanwhile.
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/component.h"

namespace hqz {

class TCatItem;
class TCustomCat;

// The error level of the item being edited shown anew (nothing before the
// program has made its errors module).
void UpdateItemErrorLevel();

// The three settings a module keeps of one of its catalogues in store 1
// under Section ("Cat\DM_CatRad"): SelectEx, ViewEx and InitialDir; missing
// ones read as true, true and InitialDir.
void ReadCatSettings(TCustomCat& cat, const std::string& section, const std::string& initialDir = {});
void WriteCatSettings(const TCustomCat& cat, const std::string& section);

class TCatDataModule : public TComponent {
  HQZ_CLASS(TCatDataModule)
 public:
  // Raise, resp. lower, the busy counter and the refresh lock
  // (RecordsGlobals().RefreshSuspend) by one. A step that would take either
  // past its range raises EIntOverflow and changes neither.
  void IncUseCount();
  void DecUseCount();
  bool InUse() const { return useCount_ != 0; }
  int32_t UseCount() const { return useCount_; }

  // The settings of one of the module's catalogues under Prefix and the
  // module's name ("Cat\" + "DM_CatRad").
  void ReadCatSettings(TCustomCat& cat, const std::string& prefix, const std::string& initialDir = {}) const {
    hqz::ReadCatSettings(cat, prefix + Name(), initialDir);
  }
  void WriteCatSettings(const TCustomCat& cat, const std::string& prefix) const {
    hqz::WriteCatSettings(cat, prefix + Name());
  }

 protected:
  // What follows a change of the module's current item: Check, then the
  // item's recalculation (DataChanged) with the module busy; the item error
  // level and Refresh follow however it ends. Nothing without an item,
  // while the module is busy or while a calculation runs.
  void ItemChanged(TCatItem* item, const std::function<void()>& check, const std::function<void()>& refresh);
  // Changed with the tables refreshing their contents without a rebuild,
  // unless a calculation runs.
  static void WithContentRefresh(const std::function<void()>& changed);

 private:
  int32_t useCount_ = 0;
};

// The module busy for the lifetime of the object: the counter and the
// refresh lock return to their values also when an exception passes.
class TCatModuleBusy {
 public:
  explicit TCatModuleBusy(TCatDataModule& module) : module_(module) { module_.IncUseCount(); }
  ~TCatModuleBusy() { module_.DecUseCount(); }
  TCatModuleBusy(const TCatModuleBusy&) = delete;
  TCatModuleBusy& operator=(const TCatModuleBusy&) = delete;

 private:
  TCatDataModule& module_;
};

}  // namespace hqz
