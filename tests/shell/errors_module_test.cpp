// The item diagnostics module: the level indicator, where a chosen error
// goes, and the item error list window.
#include "shell/errors_module.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/drawing/markup.h"
#include "core/objects/dat_object.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "shell/err_test.h"

namespace hqz::test {
namespace {

// A checked object that finds its errors itself.
class TLocatingObject : public TDatObject, public IErrorLocator {
 public:
  // Keeps the text of each item handed over, so a test can tell that the module chose this object
  // over its own handlers.
  void LocateErrorItem(const TErrorItem& item) override { Located.push_back(item.GetText()); }
  std::vector<std::string> Located;
};

// Stands in for the list window. Free deletes nothing, because the window is a member of
// TFakeWindows; it only counts the call and reports back through ItemErrListGone, by which the
// module forgets its pointer.
class TFakeWindow : public IItemErrListWindow {
 public:
  explicit TFakeWindow(TDM_Errors& module) : module_(module) {}
  void ShowInFront() override { ++Shown; }
  void Free() override {
    ++Freed;
    module_.ItemErrListGone(this);
  }
  int Shown = 0, Freed = 0;

 private:
  TDM_Errors& module_;
};

// Hands out the address of the same member window at each call, so Created counts requests, not
// objects. The owner and button of the latest request are kept for comparison.
class TFakeWindows : public IItemErrListWindows {
 public:
  explicit TFakeWindows(TDM_Errors& module) : window(module) {}
  IItemErrListWindow* CreateItemErrList(void* o, void* b) override {
    ++Created;
    owner = o;
    button = b;
    return &window;
  }
  TFakeWindow window;
  int Created = 0;
  void *owner = nullptr, *button = nullptr;
};

class ErrorsModuleTest : public TErrTest {
 protected:
  // Adds one item by message id through RunCheck. Posts add up: the level test posts levels 6 and
  // 5 and expects the result to come from the 6.
  void Post(uint32_t msgId) {
    module.ItemErrData().RunCheck(
        false, [msgId](TStreamableObject*, TCustomErrorsWriter& w) { w.AddErrorItemId(static_cast<int32_t>(msgId)); },
        nullptr);
  }

  // googletest constructs the fixture before it calls SetUp, so this module is built before a test
  // can change the globals. A test that needs other globals at construction builds a module of its
  // own.
  TDM_Errors module;
};

TEST_F(ErrorsModuleTest, TheModuleIsBuiltWithItsListsAndHiddenLevelField) {
  EXPECT_EQ(module.Name(), "DM_Errors");
  EXPECT_EQ(module.ItemErrListData().GetErrData(), &module.ItemErrData());
  EXPECT_EQ(module.FindComponent("R_Data"), &module.R_Data());
  TDataLookUpField& field = module.PF_ErrorLevel();
  EXPECT_EQ(field.Name(), "PF_ErrorLevel");
  EXPECT_EQ(field.GetCaption(), ToCp1250("Błędy"));
  EXPECT_EQ(field.Record(), &module.R_Data());
  EXPECT_EQ(field.GetValueMode(), vmItemId);
  EXPECT_FALSE(field.GetVisible());
  EXPECT_TRUE(IsNoValueInt(field.GetValue()));
  EXPECT_EQ(field.GetLookUp(), nullptr);  // no levels installed yet
  // A module built directly does not become the program's module; only CreateErrorsModule sets
  // what DM_Errors returns.
  EXPECT_EQ(DM_Errors(), nullptr);
}

TEST_F(ErrorsModuleTest, TheFieldTakesTheProgramsLevelsWhenThereAreAny) {
  TLookUp levels;
  // The levels must be in place before the constructor runs, as that is when the field takes them.
  ShellGlobals().ErrMsgLevels = &levels;
  TDM_Errors withLevels;
  EXPECT_EQ(withLevels.PF_ErrorLevel().GetLookUp(), &levels);
}

TEST_F(ErrorsModuleTest, TheLevelIsTheHighestLevelByteLessOne) {
  TDataLookUpField& field = module.PF_ErrorLevel();
  int changes = 0;
  field.OnChange = [&](TCustomQKField&) { ++changes; };

  module.UpdateErrorLevel();  // an empty list: no value, hidden
  EXPECT_TRUE(IsNoValueInt(field.GetValue()));
  EXPECT_FALSE(field.GetVisible());

  Post(MakeMessageId(kLevelCodeWarning, 1));  // level 6
  Post(MakeMessageId(kLevelCodeHelp, 1));     // level 5
  // Zeroed after the posts, so that only the explicit update is counted.
  changes = 0;
  module.UpdateErrorLevel();
  // The highest of 6 and 5 is 6, and less one that gives 5. The order of posting does not decide
  // it, since the lower level came last.
  EXPECT_EQ(field.GetValue(), 5);
  EXPECT_TRUE(field.GetVisible());
  EXPECT_EQ(field.GetBackGroundColor(), ErrorLevelLightColor(5));
  EXPECT_EQ(changes, 1);
  changes = 0;
  module.UpdateErrorLevel();  // the same level: through no value, so that the views change all the same
  EXPECT_EQ(changes, 2);

  module.ItemErrData().Clear();
  module.UpdateErrorLevel();
  EXPECT_TRUE(IsNoValueInt(field.GetValue()));
  EXPECT_FALSE(field.GetVisible());
}

TEST_F(ErrorsModuleTest, TheLockHoldsTheLevelBack) {
  Post(MakeMessageId(kLevelCodeError, 1));  // level 7
  int32_t& lock = ShellGlobals().ErrListUpdateLock;
  // A count above zero makes UpdateErrorLevel leave the field alone, although an item of level 7
  // is waiting.
  lock = 2;
  module.UpdateErrorLevel();
  EXPECT_TRUE(IsNoValueInt(module.PF_ErrorLevel().GetValue()));
  // A negative count does not hold the update back: it is put back to 0 and the level is set, 7
  // less one giving 6.
  lock = -1;
  module.UpdateErrorLevel();
  EXPECT_EQ(lock, 0);
  EXPECT_EQ(module.PF_ErrorLevel().GetValue(), 6);
}

TEST_F(ErrorsModuleTest, AChosenErrorGoesToTheObjectThatLocatesIt) {
  std::vector<std::string> routed, entered;
  module.OnShowProjectError = [&](TErrListData&, TErrorItem& item) { routed.push_back(item.GetText()); };
  module.OnProjectRowEnter = [&](TErrListData&, TErrorItem& item) { entered.push_back(item.GetText()); };
  TLocatingObject obj;
  module.ItemErrData().CheckObject(&obj, true);
  module.ItemErrData().AddItem(TextItem("pole"));
  module.ItemErrData().NotifyChanged();

  module.ItemErrListData().ShowError();
  EXPECT_EQ(obj.Located, std::vector<std::string>{"pole"});
  // The locating object takes precedence: OnShowProjectError is not called when the checked object
  // has handled the item.
  EXPECT_TRUE(routed.empty());

  // Without a locating object the project routes it.
  TDatObject plain;
  module.ItemErrData().CheckObject(&plain, true);
  module.ItemErrData().AddItem(TextItem("dane"));
  module.ItemErrData().NotifyChanged();
  module.ItemErrListData().ShowError();
  module.ItemErrListData().RowEnter();
  EXPECT_EQ(routed, std::vector<std::string>{"dane"});
  EXPECT_EQ(entered, std::vector<std::string>{"dane"});
  // Still one entry from the first half: once plain is the checked object, obj is no longer asked.
  EXPECT_EQ(obj.Located.size(), 1u);
}

TEST_F(ErrorsModuleTest, TheWindowIsMadeOnceAndFreedOnClose) {
  TFakeWindows windows(module);
  InstallItemErrListWindows(&windows);
  TComponent owner, button;
  module.ShowItemErrList(&owner, &button);
  // The second call finds the window already there and only brings it to the front. No new request
  // is made, so the owner and button of the first call stay recorded.
  module.ShowItemErrList(nullptr, nullptr);
  EXPECT_EQ(windows.Created, 1);
  EXPECT_EQ(windows.owner, static_cast<void*>(&owner));
  EXPECT_EQ(windows.button, static_cast<void*>(&button));
  EXPECT_EQ(windows.window.Shown, 2);
  EXPECT_EQ(module.ItemErrListWindow(), &windows.window);

  module.CloseItemErrList();
  EXPECT_EQ(windows.window.Freed, 1);
  EXPECT_EQ(module.ItemErrListWindow(), nullptr);
  // The first close called Free, whose callback cleared the module's pointer, so this one finds
  // nothing to free and the count stays 1.
  module.CloseItemErrList();
  EXPECT_EQ(windows.window.Freed, 1);

  // A window that closes itself is forgotten.
  module.ShowItemErrList(nullptr, nullptr);
  module.ItemErrListGone(&windows.window);
  EXPECT_EQ(module.ItemErrListWindow(), nullptr);
  // The installed pointer refers to a local object, so it is taken out before the test ends.
  // Without a maker of windows, showing the list does nothing and Created stays 2.
  InstallItemErrListWindows(nullptr);
  module.ShowItemErrList(nullptr, nullptr);
  EXPECT_EQ(windows.Created, 2);
}

TEST_F(ErrorsModuleTest, TheProgramsModuleIsMadeOnceAndGoneWhenFreed) {
  EXPECT_EQ(DM_Errors(), nullptr);
  TDM_Errors& program = CreateErrorsModule();
  EXPECT_EQ(&CreateErrorsModule(), &program);
  EXPECT_EQ(DM_Errors(), &program);
  // Freed here because the module would otherwise outlive the test, while other tests expect
  // DM_Errors to be null.
  FreeErrorsModule();
  EXPECT_EQ(DM_Errors(), nullptr);
}

}  // namespace
}  // namespace hqz::test
