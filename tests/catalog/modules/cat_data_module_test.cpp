// The busy counter of catalogue modules and the refresh lock it moves, also
// when the work inside its bracket fails.
#include "catalog/modules/cat_data_module.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "catalog/modules/cat_module_fixture.h"
#include "core/base/exception.h"
#include "records/binding/field_control.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "shell/err_data.h"
#include "shell/errors_module.h"

namespace hqz::test {
namespace {

// The test drives the counter and the lock through their ordinary path first and then puts the
// lock at either end of its range, where a half-done step would show as two counters that no
// longer agree.
TEST(CatDataModuleTest, TheBusyCounterMovesTheRefreshLockAndRefusesAnOverflow) {
  ResetRecordsGlobals();
  TCatDataModule module;
  // Starting from 2 rather than 0 shows that the module steps the shared lock and does not set it:
  // two increments give 4, two decrements lead back to 2, so a suspension already held elsewhere
  // survives.
  RecordsGlobals().RefreshSuspend = 2;
  module.IncUseCount();
  module.IncUseCount();
  EXPECT_TRUE(module.InUse());
  EXPECT_EQ(module.UseCount(), 2);
  EXPECT_EQ(RecordsGlobals().RefreshSuspend, 4);
  EXPECT_TRUE(RecordControlsDisabled());
  module.DecUseCount();
  module.DecUseCount();
  EXPECT_FALSE(module.InUse());
  EXPECT_EQ(RecordsGlobals().RefreshSuspend, 2);

  // A step past the range of either counter changes neither.
  RecordsGlobals().RefreshSuspend = std::numeric_limits<int32_t>::max();
  // The lock is already at the largest int32_t, so its step fails; UseCount staying at 0 shows
  // that both counters move together or not at all.
  EXPECT_THROW(module.IncUseCount(), EIntOverflow);
  EXPECT_EQ(module.UseCount(), 0);
  EXPECT_EQ(RecordsGlobals().RefreshSuspend, std::numeric_limits<int32_t>::max());
  RecordsGlobals().RefreshSuspend = std::numeric_limits<int32_t>::min();
  // Here the downward step fails on the lock, and the use count must not end at -1.
  EXPECT_THROW(module.DecUseCount(), EIntOverflow);
  EXPECT_EQ(module.UseCount(), 0);
  // The lock is program-wide and this is a plain TEST without a fixture, so it has to undo its
  // extreme values itself.
  ResetRecordsGlobals();
}

// A control whose acceptance check fails with an exception.
class TThrowingControl : public IFieldControl {
 public:
  TFieldControlKind ControlKind() const override { return fckInput; }
  void ShowField() override {}
  bool AcceptsInput(bool) override {
    // Counting before the throw lets a test tell a check that was reached and failed from one that
    // never ran.
    ++Asked;
    if (Throw) throw std::runtime_error("check failed");
    return true;
  }
  void FieldGone(TQKField0&) override {}
  int Asked = 0;
  bool Throw = true;
};

using TBusyBracketTest = TCatModuleTest;

TEST_F(TBusyBracketTest, AnErrorInsideTheChecksLeavesCounterLockAndLinkAsTheyWere) {
  auto module = ShippedModule();
  module->LoadCat(false, false, false, false);
  TCatItem* item = module->Cat().GetItemAt(1);
  module->LinkItem(item);
  TThrowingControl control;
  // The field is given a pointer to a local object, so RemoveControl has to run before the control
  // goes out of scope.
  module->PF_Description().AddControl(&control);

  EXPECT_THROW(module->CheckCurrentItem(), std::runtime_error);
  EXPECT_EQ(control.Asked, 1);
  EXPECT_EQ(module->UseCount(), 0);
  EXPECT_EQ(RecordsGlobals().RefreshSuspend, 0);
  EXPECT_EQ(module->CurrentItem(), item);

  // The same through the recalculation, which checks first.
  EXPECT_THROW(module->RecalcCurrentItem(), std::runtime_error);
  EXPECT_EQ(module->UseCount(), 0);
  EXPECT_EQ(RecordsGlobals().RefreshSuspend, 0);
  EXPECT_EQ(RecordsGlobals().TabRefreshMode, 0);
  EXPECT_EQ(module->CurrentItem(), item);
  module->PF_Description().RemoveControl(&control);
}

TEST_F(TBusyBracketTest, TheChecksRunIntoTheErrorsModuleAndAFailingCheckLeavesEverythingAsItWas) {
  TDM_Errors& errors = CreateErrorsModule();
  auto module = ShippedModule();
  module->LoadCat(false, false, false, false);
  auto* item = static_cast<TTestModuleItem*>(module->Cat().GetItemAt(0));
  item->ErrorMsg = 198668;  // level 3
  module->LinkItem(item);
  module->CheckCurrentItem();
  EXPECT_EQ(errors.ItemErrData().GetCheckedItem(), item);
  EXPECT_EQ(errors.PF_ErrorLevel().GetValue(), 3);
  EXPECT_EQ(module->UseCount(), 0);

  // AddErrors now throws before DataChanged is reached, so DataChanges stays 0 and the item
  // remains linked.
  item->FailCheck = true;
  EXPECT_THROW(module->CurrentItemChanged(), std::runtime_error);
  EXPECT_EQ(item->DataChanges, 0);
  EXPECT_EQ(module->UseCount(), 0);
  EXPECT_EQ(RecordsGlobals().RefreshSuspend, 0);
  EXPECT_EQ(module->CurrentItem(), item);
  FreeErrorsModule();
}

}  // namespace
}  // namespace hqz::test
