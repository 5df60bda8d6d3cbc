/*
 * Checks the item windows of the material catalogues: homogeneous materials, heterogeneous layers
 * and air layers. Each test asks a catalogue module for the form of an item through FormOf, which
 * also links the item to the module's record, so the controls, the record's fields and the item
 * can be compared with each other. Typed text travels from the edit to the field and on to the
 * item, while the stored tab travels through the settings stores when a form is made and
 * destroyed. Forms must go before the modules whose fields they are bound to, and they do, being
 * locals of the test bodies.
 */
#include "catalogs/physics/gui/materials/mat_item_forms.h"

#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <memory>

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/physics/gui/materials/mat_forms_startup.h"
#include "catalogs/physics/gui/materials/wp_item_form.h"
#include "catalogs/physics/modules/mat_module_fixture.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "catalogs/physics_gui/physics_forms_fixture.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_picture_wnd.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/base/codepage.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz::test {
namespace {

// The text typed into the edit as the designer types it, then taken into its field.
void Type(TQKDBEdit& edit, const char* text) {
  // With everything selected, the typed keys replace the old text instead of extending it.
  edit.selectAll();
  QTest::keyClicks(&edit, text);
  // Hands the text to the field at once, so no change of focus is needed.
  edit.UpdateField();
}

// Keeps the two source catalogues, the module built over both, and one item of each kind. The raw
// item pointers refer to objects owned by the catalogues and are dead once the modules are reset.
class TMatFormsTest : public TPhysicsFormsTest {
 protected:
  void SetUp() override {
    TPhysicsFormsTest::SetUp();
    lam = CreateCatModule<TDM_CatMatLam>();
    r = CreateCatModule<TDM_CatMatR>();
    // Takes both modules by reference, so they are made before it and, in TearDown, released after
    // it.
    mat = CreateMatModule(*lam, *r);
    auto brick = MakeLam("CEGLA", 0.77, 0.9);
    // A producer on the item is what makes the producer button enabled when the form opens.
    brick->SetProducer("VELTO");
    // InsertItem takes over the item and returns its place in the catalogue, from which the
    // pointer is fetched back.
    material = static_cast<TCatMatLamItem*>(lam->Cat().GetItem(lam->Cat().InsertItem(std::move(brick))));
    layer = static_cast<TCatMatRItem*>(r->Cat().GetItem(r->Cat().InsertItem(MakeR("STROP", 0.21, 3.5))));
    air = lam->Cat().GetItem(lam->Cat().InsertItem(MakeAirLayer(kAirLayerTyp)));
  }
  void TearDown() override {
    mat.reset();
    r.reset();
    lam.reset();
    TPhysicsFormsTest::TearDown();
  }
  // The item's form as its module gives it to a window, the item linked.
  std::unique_ptr<TCatItemForm> FormOf(TDM_CatCustom& module, TCatItem* item, TCatDisplayMode mode = cdmViewItems) {
    TCustomCatItemForm0* form = nullptr;
    module.CatGetFormEx(&owner_, mode, item, form);
    module.R_CatItem().LinkObject(item);
    return std::unique_ptr<TCatItemForm>(AsCatItemForm(form));
  }

  std::unique_ptr<TDM_CatMatLam> lam;
  std::unique_ptr<TDM_CatMatR> r;
  std::unique_ptr<TDM_CatMat> mat;
  TCatMatLamItem* material = nullptr;
  TCatMatRItem* layer = nullptr;
  TCatItem* air = nullptr;
};

TEST_F(TMatFormsTest, EachMaterialClassGetsItsFormOnTheAskingWindowUntilStopped) {
  auto lamForm = FormOf(*lam, material);
  EXPECT_NE(dynamic_cast<TF_CatMatLamItem*>(lamForm.get()), nullptr);
  EXPECT_EQ(lamForm->parentWidget(), &window_);
  auto rForm = FormOf(*r, layer);
  EXPECT_NE(dynamic_cast<TF_CatMatRItem*>(rForm.get()), nullptr);
  for (int32_t typ : {kAirLayerTyp, kSlightlyVentilatedAirLayerTyp, kWellVentilatedAirLayerTyp}) {
    SCOPED_TRACE(typ);
    // This item is not put into the catalogue, so the loop body owns it. It is declared before the
    // form and therefore outlives it.
    auto layerOfAir = MakeAirLayer(typ);
    auto airForm = FormOf(*lam, layerOfAir.get());
    EXPECT_NE(dynamic_cast<TF_CatWPItem*>(airForm.get()), nullptr);
  }
  // Stopping withdraws the three forms from the factory, while the windows made earlier stay with
  // their owners. TearDown stops them once more, so a second stop has to be harmless.
  StopMaterialForms();
  EXPECT_EQ(FormOf(*lam, material), nullptr);
  EXPECT_EQ(FormOf(*r, layer), nullptr);
  EXPECT_EQ(FormOf(*lam, air), nullptr);
}

TEST_F(TMatFormsTest, TheHomogeneousFormBindsItsControlsAndHidesWhatTheModuleHides) {
  auto form = FormOf(*lam, material);
  auto* f = dynamic_cast<TF_CatMatLamItem*>(form.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Charakterystyka materiału jednorodnego"));
  EXPECT_EQ(f->minimumWidth(), 600);
  const struct {
    TQKDBEdit* Edit;
    const char* Field;
  } bindings[] = {{f->ED_Symbol, "PF_Symbol"},
                  {f->ED_Producer, "PF_Producer"},
                  {f->ED_Description, "PF_Description"},
                  {f->ED_CatSymbol, "PF_CatSymbol"},
                  {f->ED_LamSW, "PF_LamSW"},
                  {f->ED_LamW, "PF_LamW"},
                  {f->ED_DeltaSW, "PF_DeltaSW"},
                  {f->ED_DeltaW, "PF_DeltaW"},
                  {f->ED_MiSW, "PF_MiSW"},
                  {f->ED_MiW, "PF_MiW"},
                  {f->ED_Ro, "PF_Ro"},
                  {f->ED_CW, "PF_CW"},
                  {f->ED_D, "PF_D"}};
  // The bound field is compared by address with the one the record finds by name, so a control
  // bound to a different field of equal content would fail.
  for (const auto& b : bindings) {
    SCOPED_TRACE(b.Field);
    EXPECT_EQ(b.Edit->BoundField(), lam->R_CatItem().FindField(b.Field));
  }
  EXPECT_EQ(f->CB_Typ->BoundField(), &lam->PF_Typ());
  // The module hides the data source, the visibility, the picture and the
  // additional description; their controls follow.
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{f->CB_DataSource, f->CB_psVisible, f->PW_Picture, f->MB_AddDescription})
    EXPECT_FALSE(hidden->isVisibleTo(f)) << FromQString(hidden->objectName());
  // isVisibleTo asks whether the control would show if the form did. Plain isVisible would be
  // false for all of them here, as the form has not been shown yet.
  for (QWidget* shown :
       std::initializer_list<QWidget*>{f->ED_Symbol, f->CB_Typ, f->CB_psNeedOrder, f->CB_psRemoved, f->ED_LamSW})
    EXPECT_TRUE(shown->isVisibleTo(f)) << FromQString(shown->objectName());
  EXPECT_EQ(f->ED_Symbol->Text(), "CEGLA");
  // The optical tab is hidden; two tabs remain, so the tab set shows.
  EXPECT_FALSE(f->PWTabSet->Tabs().VisibleAt(kMatOpticalPage));
  EXPECT_EQ(f->PWTabSet->VisibleTabCount(), 2);
  EXPECT_TRUE(f->PWTabSet->isVisibleTo(f));
  f->resize(640, 420);
  f->show();
  EXPECT_TRUE(SaveShot(*f, "mat_lam_item"));
  // No message box may have come up while the form was made and filled; if one did, its text is
  // printed.
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

TEST_F(TMatFormsTest, TheHeterogeneousFormBindsTheResistancesAndTheThickness) {
  auto form = FormOf(*r, layer);
  auto* f = dynamic_cast<TF_CatMatRItem*>(form.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Charakterystyka warstwy o budowie niejednorodnej"));
  const struct {
    TQKDBEdit* Edit;
    const char* Field;
  } bindings[] = {{f->ED_RSW, "PF_RSW"}, {f->ED_RW, "PF_RW"}, {f->ED_RpSW, "PF_RpSW"}, {f->ED_RpW, "PF_RpW"},
                  {f->ED_Ro, "PF_Ro"},   {f->ED_CW, "PF_CW"}, {f->ED_D, "PF_D"}};
  // The resistances exist only in this module's record, so the fields are looked up in r and not
  // in lam.
  for (const auto& b : bindings) {
    SCOPED_TRACE(b.Field);
    EXPECT_EQ(b.Edit->BoundField(), r->R_CatItem().FindField(b.Field));
  }
  EXPECT_EQ(f->ED_Symbol->Text(), "STROP");
  f->resize(640, 420);
  f->show();
  EXPECT_TRUE(SaveShot(*f, "mat_r_item"));
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

// A stored tab that is hidden (the optical one) or beyond the tabs gives the
// first tab; the documentation tab shows the documentation page; the tab
// shown when the form goes is stored.
TEST_F(TMatFormsTest, TheStoredTabIsHeldToTheVisibleTabs) {
  // Index 1 is the hidden optical tab and index 2 the documentation. Both 3 and -5 lie outside the
  // tabs, and they give 0 like the hidden one, not the nearest visible tab.
  const struct { int32_t Stored, Shown; } cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 0}, {-5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    StoreTab(kMatLamItemFormName, c.Stored);
    {
      // The inner block ends the form's life before StoredTab is read, because the tab is written
      // as the form goes. For a stored 3 this also shows that the corrected 0 replaces the bad
      // value.
      auto form = FormOf(*lam, material);
      auto* f = dynamic_cast<TF_CatMatLamItem*>(form.get());
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->PWTabSet->TabIndex(), c.Shown);
      EXPECT_EQ(f->Notebook->currentIndex(), c.Shown);
    }
    EXPECT_EQ(StoredTab(kMatLamItemFormName), c.Shown);
  }
}

TEST_F(TMatFormsTest, TheLayoutFollowsThePageAndGivesTheMemoAtMost200Pixels) {
  auto form = FormOf(*lam, material);
  auto* f = dynamic_cast<TF_CatMatLamItem*>(form.get());
  ASSERT_NE(f, nullptr);
  // The low window leaves little or no room for the memo; the high one has enough for its upper
  // limit to matter.
  for (int height : {300, 700}) {
    SCOPED_TRACE(height);
    f->PWTabSet->SetTabIndex(kMatBasicPage);
    f->resize(700, height);
    // Qt holds back the resize event of a widget that is not shown, so the layout is asked for
    // directly.
    f->ArrangeItemForm();
    EXPECT_EQ(f->Notebook->y(), f->CB_Typ->geometry().bottom() + 1);
    // QRect's bottom() is y + height - 1, hence the + 1 for the true edge. The notebook ends 22
    // pixels above the form's lower edge: at 278 for a height of 300, at 678 for 700.
    EXPECT_EQ(f->Notebook->geometry().bottom() + 1, height - 22);
    EXPECT_EQ(f->ED_Description->geometry().right() + 1, 700 - 4);
    const int memoTop = f->MB_AddDescription->y();
    // The memo takes what is left below its top less a margin of 4, held between 0 and 200. With
    // 150 left it gets 146, with 400 left it gets 200, and with nothing left 0 instead of a
    // negative height.
    EXPECT_EQ(f->MB_AddDescription->height(), std::max(0, std::min(200, f->Notebook->height() - memoTop - 4)));
    f->PWTabSet->SetTabIndex(kMatDocPage);
    EXPECT_EQ(f->Notebook->currentIndex(), kMatDocPage);
    // On the documentation page the notebook starts at the top of the form, over the place of the
    // head fields. ArrangeItemForm is not called again here, so the change of tab must do the
    // layout itself.
    EXPECT_EQ(f->Notebook->y(), 0);
  }
}

TEST_F(TMatFormsTest, TheProducerButtonFollowsTheProducerAndTheBoxesTheirColours) {
  auto form = FormOf(*lam, material, cdmEditItems);
  auto* f = dynamic_cast<TF_CatMatLamItem*>(form.get());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->SB_ProducerInfo->isEnabled());
  // The button follows the text in the edit as it changes, before it is taken into the field, and
  // a text of blanks counts as empty. The pairs deduce const char* for their texts, which lets
  // literals of different lengths share one list.
  for (const auto& [text, enabled] : {std::pair{"", false}, std::pair{"   ", false}, std::pair{"ABC", true}}) {
    f->ED_Producer->setText(text);
    EXPECT_EQ(f->SB_ProducerInfo->isEnabled(), enabled) << text;
  }
  EXPECT_EQ(f->CB_psRemoved->GetColor(), clBtnFace);
  f->CB_psRemoved->Click();
  EXPECT_EQ(f->CB_psRemoved->GetColor(), clRed);
  f->CB_psNeedOrder->Click();
  EXPECT_EQ(f->CB_psNeedOrder->GetColor(), clFuchsia);
  f->CB_psNeedOrder->Click();
  EXPECT_EQ(f->CB_psNeedOrder->GetColor(), clBtnFace);
}

// The producer button shows the producer's window in the information
// container; an unknown producer gives the error box that names it.
TEST_F(TMatFormsTest, TheProducerButtonShowsTheProducersWindow) {
  // The producers' module must exist before the click, as the button looks the symbol up in its
  // catalogue.
  TDM_CatProd& producers = CreateProdModule();
  auto firm = std::make_unique<TCatProdItem>();
  firm->SetSymbol("VELTO");
  producers.Cat().InsertItem(std::move(firm));
  auto form = FormOf(*lam, material);
  auto* f = dynamic_cast<TF_CatMatLamItem*>(form.get());
  ASSERT_NE(f, nullptr);
  f->SB_ProducerInfo->click();
  EXPECT_EQ(windows.Containers, 1);
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
  f->ED_Producer->setText("NIKT");
  f->SB_ProducerInfo->click();
  // The count stays at 1: the unknown name opened no second window and led to the message box
  // alone.
  EXPECT_EQ(windows.Containers, 1);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Brak informacji o producencie '!BNIKT!b'."));
  // The first click left a form with the factory for this catalogue. It has to be freed while the
  // catalogue still exists, so before the module.
  CatItemFormFactory().FreeCatForms(producers.Cat());
  FreeProdModule();
}

// μ typed into the window reaches the item as δ = 720 / μ; the limit cases
// store the δ of μ 9 999 999.
TEST_F(TMatFormsTest, AMuTypedInTheFormStoresItsDelta) {
  auto form = FormOf(*lam, material, cdmEditItems);
  auto* f = dynamic_cast<TF_CatMatLamItem*>(form.get());
  ASSERT_NE(f, nullptr);
  const struct {
    const char* Mi;
    double Delta;
  } cases[] = {{"50", 720.0 / 50}, {"0", 7.200000720000072e-5}, {"10000000", 7.200000720000072e-5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mi);
    Type(*f->ED_MiSW, c.Mi);
    EXPECT_DOUBLE_EQ(material->DeltaSW, c.Delta);
  }
}

TEST_F(TMatFormsTest, APredefinedMaterialOpensReadOnlyEvenForEditing) {
  // Set before the form is made and the item linked, so that the read-only state is already
  // decided when the window opens.
  material->SetPredefinied(true);
  auto form = FormOf(*lam, material, cdmEditItems);
  auto* f = dynamic_cast<TF_CatMatLamItem*>(form.get());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(lam->PF_LamSW().GetReadOnly());
  Type(*f->ED_LamSW, "0.5");
  // The typed 0.5 was refused; 0.77 is the conductivity given to the item in SetUp.
  EXPECT_DOUBLE_EQ(material->LamSW, 0.77);
}

// Adds only the way to the air layer's form; the item itself is made by the base fixture in the
// catalogue of homogeneous materials.
class TWPFormTest : public TMatFormsTest {
 protected:
  std::unique_ptr<TCatItemForm> AirForm() { return FormOf(*lam, air); }
};

TEST_F(TWPFormTest, TheAirLayerFormShowsSymbolAndDescriptionOverTheDocument) {
  std::filesystem::create_directories(Shipped() + "Raporty");
  // The UTF-8 letters are written as hex escapes, and the literal is split after them because the
  // c that follows is itself a hex digit and would be read as part of the last escape. The
  // temporary stream is closed at the end of the statement, so the file is complete before the
  // form is made.
  std::ofstream(Shipped() + "Raporty/WP.html") << "<html><body><p>Warstwa \xC5\x82\xC4\x85"
                                                  "czna</p></body></html>";
  auto form = AirForm();
  auto* f = dynamic_cast<TF_CatWPItem*>(form.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(TF_CatWPItem::DocumentPath(), Shipped() + "Raporty/WP.html");
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Warstwa powietrzna"));
  EXPECT_EQ(f->ED_Symbol->BoundField(), &lam->PF_Symbol());
  EXPECT_EQ(f->MB_Description->BoundField(), &lam->PF_Description());
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{f->ED_Producer, f->SB_ProducerInfo, f->L_Producer, f->QKTabSet})
    EXPECT_FALSE(hidden->isVisibleTo(f)) << FromQString(hidden->objectName());
  EXPECT_TRUE(f->RV_Document->isReadOnly());
  // The form is a child of window_, so it shows only when its parent does.
  window_.show();
  EXPECT_EQ(f->RV_Document->toPlainText(), QString::fromUtf8("Warstwa łączna"));
}

TEST_F(TWPFormTest, WithoutItsDocumentTheViewStaysEmpty) {
  auto form = AirForm();
  auto* f = dynamic_cast<TF_CatWPItem*>(form.get());
  ASSERT_NE(f, nullptr);
  window_.show();
  EXPECT_TRUE(f->RV_Document->toPlainText().isEmpty());
  // With no catalogue folder the path is empty, not a path relative to the working folder, and
  // loading it leaves the view empty. SetUp sets the folder anew for each test, so the change does
  // not last.
  CoreGlobals().CatalogueFolder.clear();
  EXPECT_EQ(TF_CatWPItem::DocumentPath(), "");
  f->LoadDocument();
  EXPECT_TRUE(f->RV_Document->toPlainText().isEmpty());
}

TEST_F(TWPFormTest, TheShippedDocumentIsRead) {
  // Replaces the temporary folder with the catalogue folder given by the build, before the form
  // can look for its document.
  CoreGlobals().CatalogueFolder = HQZ_BUILD_CATALOGUE_DIR;
  auto form = AirForm();
  auto* f = dynamic_cast<TF_CatWPItem*>(form.get());
  ASSERT_NE(f, nullptr);
  f->resize(560, 480);
  window_.show();
  EXPECT_EQ(f->RV_Document->documentTitle(), QString::fromUtf8("Warstwy powietrzne"));
  EXPECT_TRUE(f->RV_Document->toPlainText().contains(QString::fromUtf8("Warstwa powietrzna słabo wentylowana")));
  EXPECT_TRUE(SaveShot(*f, "mat_wp_item"));
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

}  // namespace
}  // namespace hqz::test
