/*
 * Opens the item window of a thermal bridge over a real bridge module and checks its bindings,
 * texts, stored tab, read-only state and the catalogue command. The fixture creates the module
 * with one bridge in its catalogue, and Form() asks the module for a window and links the bridge
 * to the record. Each test owns the form it gets, so the form is gone before TearDown frees the
 * module whose fields it is bound to.
 */
#include "catalogs/physics/gui/bridges/bridge_item_form.h"

#include <memory>

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/gui/bridges/bridge_forms_startup.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics_gui/physics_forms_fixture.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_picture_wnd.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/gui/main_window.h"

namespace hqz::test {
namespace {

class TBridgeFormTest : public TPhysicsFormsTest {
 protected:
  void SetUp() override {
    TPhysicsFormsTest::SetUp();
    module = &CreateThermalBridgeModule();
    auto item = std::make_unique<TCatThermalBridgeItem>();
    item->SetSymbol("IW1");
    item->SetDescription(ToCp1250("Ściana wewnętrzna"));
    item->SetTyp(4);
    item->PsiE = 0.12;
    // InsertItem takes ownership and gives the index, by which the pointer kept for the tests is
    // fetched. It is valid only while the module's catalogue lives.
    bridge = module->Cat().GetItem(module->Cat().InsertItem(std::move(item)));
  }
  void TearDown() override {
    FreeThermalBridgeModule();
    TPhysicsFormsTest::TearDown();
  }
  std::unique_ptr<TF_CatThermalBridgeItem> Form(TCatDisplayMode mode = cdmViewItems) {
    TCustomCatItemForm0* form = nullptr;
    module->CatGetFormEx(&owner_, mode, bridge, form);
    // The bridge is linked after the form exists, and the bound controls then show its values.
    // When no form was given, the cast of null also yields null, which the last test relies on.
    module->R_CatItem().LinkObject(bridge);
    return std::unique_ptr<TF_CatThermalBridgeItem>(dynamic_cast<TF_CatThermalBridgeItem*>(form));
  }

  TDM_CatThermalBridge* module = nullptr;
  TCatItem* bridge = nullptr;
};

TEST_F(TBridgeFormTest, TheBridgeShowsItsTypeAndPsiWithoutAPictureSymbolEdit) {
  auto f = Form();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->parentWidget(), &window_);
  EXPECT_EQ(f->ED_Symbol->BoundField(), &module->PF_Symbol());
  EXPECT_EQ(f->MB_Description->BoundField(), &module->PF_Description());
  EXPECT_EQ(f->CB_Typ->BoundField(), &module->PF_Typ());
  EXPECT_EQ(f->ED_PsiE->BoundField(), &module->PF_PsiE());
  EXPECT_EQ(f->PW_Picture->BoundField(), &module->PF_PictureSymbol());
  ASSERT_NE(f->L_PsiE, nullptr);
  ASSERT_NE(f->U_PsiE, nullptr);
  EXPECT_EQ(f->ED_Symbol->Text(), "IW1");
  // Ψ with three decimals, under its symbol-font caption and its units.
  EXPECT_EQ(f->ED_PsiE->Text(), "0.120");
  EXPECT_EQ(f->L_PsiE->Caption, "!^Y!-e");
  // The raised dot is the single CP1250 byte B7. The escape ends before K because K is not a
  // hexadecimal digit.
  EXPECT_EQ(f->U_PsiE->Caption, "W/(m\xB7K)");
  EXPECT_EQ(f->findChild<TQKDBEdit*>("ED_PictureSymbol"), nullptr);
  for (const char* hidden : {"ED_L2D", "ED_PsiOI", "ED_PsiI"}) EXPECT_EQ(f->findChild<QWidget*>(hidden), nullptr);
  // The form is not shown yet, so isVisible would be false for every child. isVisibleTo asks
  // whether the control would show along with the form.
  for (QWidget* producer : std::initializer_list<QWidget*>{f->L_Producer, f->ED_Producer, f->SB_ProducerInfo})
    EXPECT_FALSE(producer->isVisibleTo(f.get()));
  EXPECT_EQ(f->DocPage, 1);
  EXPECT_EQ(f->QKTabSet->VisibleTabCount(), 2);
  f->resize(480, 320);
  f->show();
  EXPECT_TRUE(SaveShot(*f, "bridge_item"));
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

TEST_F(TBridgeFormTest, TheStoredTabOpensItsPageAndTheShownOneIsStored) {
  for (int32_t tab : {1, 0}) {
    SCOPED_TRACE(tab);
    StoreTab(kThermalBridgeItemFormName, tab);
    {
      auto f = Form();
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->PageBook->currentIndex(), tab);
    }
    EXPECT_EQ(StoredTab(kThermalBridgeItemFormName), tab);
  }
}

TEST_F(TBridgeFormTest, TheRecordIsReadOnlyUnlessTheWindowEdits) {
  // The display mode passed to CatGetFormEx decides whether the module's field can be edited:
  // viewing gives true, editing gives false.
  for (const auto& [mode, readOnly] : {std::pair{cdmViewItems, true}, std::pair{cdmEditItems, false}}) {
    auto f = Form(mode);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(module->PF_PsiE().GetReadOnly(), readOnly) << mode;
  }
}

TEST_F(TBridgeFormTest, TheCommandOpensTheBridgesForViewingUntilStopped) {
  ASSERT_TRUE(MainCatalogueCommands().ThermalBridges);
  MainCatalogueCommands().ThermalBridges();
  ASSERT_EQ(windows.Runs.size(), 1u);
  EXPECT_EQ(windows.Runs.front().Cat, &module->Cat());
  EXPECT_EQ(windows.Runs.front().Mode, cdmViewItems);
  // Stopping the forms empties the command and takes the window away from the catalogue, while the
  // module itself stays alive until TearDown.
  StopBridgeForms();
  EXPECT_FALSE(MainCatalogueCommands().ThermalBridges);
  EXPECT_EQ(Form(), nullptr);
}

}  // namespace
}  // namespace hqz::test
