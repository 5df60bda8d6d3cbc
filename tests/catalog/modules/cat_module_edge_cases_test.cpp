// The edge cases of the catalogue module pattern, one table of cases, each
// on a module of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/modules/cat_module_fixture.h"
#include "catalog/modules/cat_module_hooks.h"
#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "records/binding/field_control.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_string.h"

namespace hqz::test {
namespace {

class TTestForm : public TCustomCatItemForm0 {
 public:
  void SetDisplayMode(TCatDisplayMode mode) override { Mode = mode; }
  TCatDisplayMode Mode = cdmSelectItem;
};

// Item forms made by the test; the current form of every catalogue is the last one made.
class TTestItemForms : public ICatItemForms {
 public:
  // Ignores its arguments and keeps ownership of the new form; the raw pointer handed out is valid
  // as long as this object lives.
  TCustomCatItemForm0* CreateItemForm(TCatItem&, TComponent*, TCustomCatItemForm0*, TCatDisplayMode) override {
    Forms.push_back(std::make_unique<TTestForm>());
    return Forms.back().get();
  }
  TCustomCatItemForm0* CatForm(TCustomCat&) override { return Forms.empty() ? nullptr : Forms.back().get(); }
  std::vector<std::unique_ptr<TTestForm>> Forms;
};

// Counts the acceptance checks of the field it is on.
class TCountingControl : public IFieldControl {
 public:
  TFieldControlKind ControlKind() const override { return fckInput; }
  void ShowField() override {}
  // The count is at least 1 after the step, so the input is accepted while the call is recorded.
  bool AcceptsInput(bool) override { return ++Asked > 0; }
  void FieldGone(TQKField0&) override {}
  int Asked = 0;
};

struct TEdgeCase {
  const char* Name;
  std::function<void(TDM_TestCat& module)> Run;
};

using TEdgeCasesTest = TCatModuleTest;

// The cases run inside one test body, so SetUp resets the program-wide values once, before the
// first case. A case that changes a hook, RunMode or TreeHoverCount therefore has to put it back
// before it returns.
TEST_F(TEdgeCasesTest, EachEdgeCaseOfThePattern) {
  const TEdgeCase cases[] = {
      {"a second LoadCat reads nothing and keeps the items",
       [&](TDM_TestCat& m) {
         m.LoadCat(false, false, true, true);
         m.Cat().InsertItem(MakeModuleItem("OWN"));
         m.LoadCat(false, false, true, true);
         // The shipped A, B and C plus OWN make 4; reading the file again would have dropped OWN
         // or raised the count.
         EXPECT_EQ(m.Cat().GetCount(), 4);
       }},
      {"the integer no-value finds nothing",
       [&](TDM_TestCat& m) {
         m.LoadCat(false, false, false, false);
         m.Cat().GetItemAt(0)->SetTyp(-1);  // an item without type has no CRC-32
         // Preset to a real item, so the null below proves that a failed search clears the output
         // argument.
         TCatItem* item = m.Cat().GetItemAt(0);
         EXPECT_FALSE(m.FindItemByCRC32(kNoValueInt, item));
         EXPECT_EQ(item, nullptr);
       }},
      {"missing settings give SelectEx and ViewEx true and no folder",
       [&](TDM_TestCat& m) {
         for (TCustomCat* cat : {static_cast<TCustomCat*>(&m.Cat()), static_cast<TCustomCat*>(&m.IndCat())}) {
           EXPECT_TRUE(cat->SelectEx);
           EXPECT_TRUE(cat->ViewEx);
           EXPECT_EQ(cat->InitialDir, "");
         }
       }},
      {"blank variant file names follow the main file, set ones stay",
       [&](TDM_TestCat& m) {
         // These names derive from "Test.tmd", set in the module's constructor: the extension is
         // cut off and each variant adds its own ending.
         EXPECT_EQ(m.CatDoc().FileName, "Test.cdoc");
         EXPECT_EQ(m.CatPictures().FileName, "Test_Obrazki.sbl");
         EXPECT_EQ(m.CatBlocks().FileName, "Test.sbl");
         TDM_TestCat named;
         named.Cat().FileName = "Abc.ext";
         named.CatDoc().FileName = "Own.cdoc";
         // Blank names are filled in by this call, so the main name and the one to be kept have to
         // be set before it.
         named.DataModuleCreate();
         EXPECT_EQ(named.CatDoc().FileName, "Own.cdoc");
         EXPECT_EQ(named.CatPictures().FileName, "Abc_Obrazki.sbl");
         EXPECT_EQ(named.CatBlocks().FileName, "Abc.sbl");
       }},
      {"ClearCats keeps only the predefined pictures and blocks",
       [&](TDM_TestCat& m) {
         for (TCat* cat : {&m.CatPictures(), &m.CatBlocks()}) {
           cat->InsertItem(MakeModuleItem("P1"));
           cat->InsertItem(MakeModuleItem("P2"));
           // P1 stays an ordinary item and P2 becomes predefined, so exactly one item per
           // catalogue has to survive the clearing.
           cat->GetItemAt(1)->SetPredefinied(true);
         }
         m.LoadCat(false, false, false, false);
         m.ClearCats();
         EXPECT_EQ(m.Cat().GetCount(), 0);
         for (TCat* cat : {&m.CatPictures(), &m.CatBlocks()}) {
           // A failed ASSERT leaves only this lambda: it keeps GetItemAt(0) from running on an
           // empty catalogue, and the table goes on with the next case.
           ASSERT_EQ(cat->GetCount(), 1);
           EXPECT_EQ(cat->GetItemAt(0)->GetSymbol(), "P2");
         }
       }},
      {"a catalogue shown without extended view or selection, not edited, links nothing",
       [&](TDM_TestCat& m) {
         m.LoadCat(false, false, false, false);
         m.Cat().ViewEx = m.Cat().SelectEx = false;
         m.Cat().DisplayMode = cdmViewItems;
         m.CatItemSelChange(m.Cat(), m.Cat().GetItemAt(0), false);
         EXPECT_EQ(m.CurrentItem(), nullptr);
         // Both flags are still false, so edit mode alone is enough to link the item. The
         // DataChanges of 1 shows that the selection also recalculates it once.
         m.Cat().DisplayMode = cdmEditItems;
         m.CatItemSelChange(m.Cat(), m.Cat().GetItemAt(0), false);
         EXPECT_EQ(m.CurrentItem(), m.Cat().GetItemAt(0));
         EXPECT_EQ(static_cast<TTestModuleItem*>(m.Cat().GetItemAt(0))->DataChanges, 1);
       }},
      {"items of one class share a form, another class gets its own",
       [&](TDM_TestCat& m) {
         TTestItemForms forms;
         CatModuleHooks().ItemForms = &forms;
         TTestModuleItem a, b;
         TTestOtherItem other;
         TCustomCatItemForm0* form = nullptr;
         m.CatGetFormEx(&m, cdmViewItems, &a, form);
         TCustomCatItemForm0* first = form;
         // The form argument goes in as the current form and comes back as the one to use. Because
         // b has the same class as a, the form is kept and only its mode changes.
         m.CatGetFormEx(&m, cdmEditItems, &b, form);
         EXPECT_EQ(form, first);
         EXPECT_EQ(forms.Forms.size(), 1u);
         EXPECT_EQ(forms.Forms[0]->Mode, cdmEditItems);
         // The tag carries the class id of the item the form was made for, which differs for the
         // other item below.
         EXPECT_EQ(form->Tag, kTestModuleItemId);
         m.CatGetFormEx(&m, cdmEditItems, &other, form);
         EXPECT_NE(form, first);
         EXPECT_EQ(forms.Forms.size(), 2u);
         // Without an item the argument comes back null, although two forms exist by now.
         m.CatGetFormEx(&m, cdmEditItems, nullptr, form);
         EXPECT_EQ(form, nullptr);
         // The hook points to a local of this case and must let go of it before the case returns.
         CatModuleHooks().ItemForms = nullptr;
       }},
      {"view mode locks every field, edit mode locks a predefined item only",
       [&](TDM_TestCat& m) {
         TTestItemForms forms;
         CatModuleHooks().ItemForms = &forms;
         TTestModuleItem user, predefined;
         predefined.SetPredefinied(true);
         TCustomCatItemForm0* form = nullptr;
         const auto readOnly = [&] {
           int n = 0;
           // GetReadOnly counts as 0 or 1, so n ends as the number of locked fields.
           for (int32_t i = 0; i < m.R_CatItem().GetFieldCount(); ++i) n += m.R_CatItem().GetField(i)->GetReadOnly();
           return n;
         };
         const int all = m.R_CatItem().GetFieldCount();
         // This item is not predefined, so the full lock can only come from the view mode.
         m.CatGetFormEx(&m, cdmViewItems, &user, form);
         EXPECT_EQ(readOnly(), all);
         m.CatGetFormEx(&m, cdmEditItems, &predefined, form);
         EXPECT_EQ(readOnly(), all);
         // The fields come in locked from the predefined item, so this call also shows that an
         // ordinary item releases them again.
         m.CatGetFormEx(&m, cdmEditandSelectItems, &user, form);
         EXPECT_EQ(readOnly(), 1);  // the predefined switch, read-only by design
         EXPECT_TRUE(m.PF_Predefinied().GetReadOnly());
         CatModuleHooks().ItemForms = nullptr;
       }},
      {"a read-only symbol field never reports a duplicate",
       [&](TDM_TestCat& m) {
         m.LoadCat(false, false, false, false);
         m.LinkItem(m.Cat().GetItemAt(0));
         uint8_t result = 0;
         bool useDefault = true;
         // The linked item is A, while "B" belongs to another shipped item, so the typed text is a
         // duplicate and the answer is 11.
         m.PF_SymbolCheckText(m.PF_Symbol(), false, false, "B", result, useDefault);
         EXPECT_EQ(result, 11);
         m.PF_Symbol().SetReadOnly(true);
         // The same text as before, and result still holds 11: the 0 shows that the call
         // overwrites the old answer when the field is read-only.
         m.PF_SymbolCheckText(m.PF_Symbol(), true, false, "B", result, useDefault);
         EXPECT_EQ(result, 0);
         EXPECT_FALSE(useDefault);
       }},
      {"no checks while busy, no recalculation while a calculation runs",
       [&](TDM_TestCat& m) {
         m.LoadCat(false, false, false, false);
         auto* item = static_cast<TTestModuleItem*>(m.Cat().GetItemAt(0));
         m.LinkItem(item);
         TCountingControl control;
         m.PF_Description().AddControl(&control);
         // Opens the busy bracket by hand; it needs the matching DecUseCount, as the loop below
         // expects a use count of 0 after the case.
         m.IncUseCount();
         m.CheckCurrentItem();
         EXPECT_EQ(control.Asked, 0);
         m.DecUseCount();
         // An independent bar: the use count is back at 0, yet a TreeHoverCount of 1 still stops
         // the check.
         CatalogGlobals().TreeHoverCount = 1;
         m.CheckCurrentItem();
         EXPECT_EQ(control.Asked, 0);
         CatalogGlobals().TreeHoverCount = 0;
         m.CheckCurrentItem();
         EXPECT_EQ(control.Asked, 1);
         // With RunMode at 1 neither way to a recalculation reaches the item, so DataChanges stays
         // 0 until RunMode is back at 0.
         CoreGlobals().RunMode = 1;
         m.CurrentItemChanged();
         m.RecalcCurrentItem();
         EXPECT_EQ(item->DataChanges, 0);
         CoreGlobals().RunMode = 0;
         m.RecalcCurrentItem();
         EXPECT_EQ(item->DataChanges, 1);
         // The count stood at 1 before RunMode was raised. The three calls since then add one
         // check together, made by the recalculation that was allowed to run.
         EXPECT_EQ(control.Asked, 2);
         m.PF_Description().RemoveControl(&control);
       }},
  };
  for (const TEdgeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh module, with Test.tmd written anew, keeps items and field states of one case out of
    // the next.
    auto module = ShippedModule();
    c.Run(*module);
    // A bracket left open by a case shows up here, with the case named by the trace.
    EXPECT_EQ(module->UseCount(), 0);
  }
}

}  // namespace
}  // namespace hqz::test
