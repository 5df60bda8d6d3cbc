/*
 * Checks the producer's window and the ways that lead to it: the module's form request, its
 * ShowProducer call and the main window's command. The fixture keeps one firm in the producers'
 * catalogue, and Form makes its window and links it to the module's record. Links are not opened
 * but recorded by the launcher, and catalogue windows are recorded in windows, so the tests
 * compare those records with what the buttons should have caused. The module is made after the
 * base fixture has started the forms and freed before it stops them.
 */
#include "catalogs/physics/gui/producers/prod_item_form.h"

#include <QPushButton>
#include <memory>

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/gui/forms/cat_mat_item.h"
#include "catalog/items/mat_cat_item.h"
#include "catalogs/physics/gui/producers/prod_forms_startup.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "catalogs/physics_gui/physics_forms_fixture.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_picture_wnd.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/base/codepage.h"
#include "core/desktop/launcher.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/gui/main_window.h"

namespace hqz::test {
namespace {

class TProdFormTest : public TPhysicsFormsTest {
 protected:
  void SetUp() override {
    TPhysicsFormsTest::SetUp();
    module = &CreateProdModule();
    auto firm = std::make_unique<TCatProdItem>();
    firm->SetSymbol("VELTO");
    firm->SetDescription("Zaklad VELTO");
    firm->D_Address = "ul. Dluga 5";
    // Texts are held in code page 1250 while this source is UTF-8, so letters outside ASCII are
    // converted first.
    firm->D_Locality = ToCp1250("Łódź");
    // The leading blanks are deliberate: the link opened by the button must come out without them.
    firm->D_WWW = "  www.velto.example";
    firm->D_Email = "biuro@velto.example";
    producer = module->Cat().GetItem(module->Cat().InsertItem(std::move(firm)));
  }
  void TearDown() override {
    FreeProdModule();
    TPhysicsFormsTest::TearDown();
  }
  // Makes the form on window_, then links the firm so that the bound controls have an object to
  // show. A form of another class gives null, which the tests assert against before using it.
  std::unique_ptr<TF_CatProdItem> Form() {
    TCustomCatItemForm0* form = nullptr;
    module->CatGetFormEx(&owner_, cdmViewItems, producer, form);
    module->R_CatItem().LinkObject(producer);
    return std::unique_ptr<TF_CatProdItem>(dynamic_cast<TF_CatProdItem*>(form));
  }

  TDM_CatProd* module = nullptr;
  TCatItem* producer = nullptr;
};

TEST_F(TProdFormTest, TheWindowShowsTheFirmWithTwoPagesAndItsFieldsBound) {
  auto f = Form();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->parentWidget(), &window_);
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Informacja o producencie lub dystrybutorze"));
  const TQKDBRecord& record = module->R_CatItem();
  const struct {
    TQKDBEdit* Edit;
    const char* Field;
  } bindings[] = {{f->ED_Symbol, "PF_Symbol"},     {f->ED_Address, "PF_Address"}, {f->ED_PostCode, "PF_PostCode"},
                  {f->ED_Locality, "PF_Locality"}, {f->ED_Phone, "PF_Phone"},     {f->ED_Fax, "PF_Fax"},
                  {f->ED_WWW, "PF_WWW"},           {f->ED_Email, "PF_Email"},     {f->ED_D_InvPerson, "PF_InvPerson"}};
  // Comparing addresses shows that each edit holds the very field of the module's record, not a
  // copy of it.
  for (const auto& b : bindings) EXPECT_EQ(b.Edit->BoundField(), record.FindField(b.Field)) << b.Field;
  EXPECT_EQ(f->CB_Country->BoundField(), record.FindField("PF_Country"));
  EXPECT_EQ(f->CB_Typ->BoundField(), &module->PF_Typ());
  EXPECT_EQ(f->ED_Locality->Text(), ToCp1250("Łódź"));
  // Two tabs show; the five others and the fields the module hides do not.
  const TTabs& tabs = f->QKTabSet->Tabs();
  EXPECT_EQ(tabs.Count(), kProdTabCount);
  EXPECT_EQ(f->QKTabSet->VisibleTabCount(), 2);
  // The visible tabs are those up to the documentation page, so 0 and 1 pass and the rest must be
  // hidden.
  for (int32_t tab = 0; tab < kProdTabCount; ++tab) EXPECT_EQ(tabs.VisibleAt(tab), tab <= kProdDocPage) << tab;
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{f->CB_Visible, f->CB_DocVisible, f->ED_LastUpdateDate, f->ED_Skype, f->Btn_Skype,
                                       f->CBG_Activities, f->PW_Picture, f->ED_Producer, f->SB_ProducerInfo})
    EXPECT_FALSE(hidden->isVisibleTo(f.get())) << FromQString(hidden->objectName());
  for (QWidget* shown : std::initializer_list<QWidget*>{f->ED_Address, f->Btn_WWW, f->Btn_Email, f->Btn_MapSearch,
                                                        f->Btn_MapQuery, f->CB_Typ})
    EXPECT_TRUE(shown->isVisibleTo(f.get())) << FromQString(shown->objectName());
  EXPECT_EQ(f->Btn_WWW->text(), QString::fromUtf8("Otwórz stronę"));
  EXPECT_EQ(f->Btn_Email->text(), QString::fromUtf8("Wyślij E-mail'a"));
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
  f->resize(600, 440);
  f->show();
  EXPECT_TRUE(SaveShot(*f, "prod_item"));
}

// The contact edits stretch with the window and the buttons follow them.
TEST_F(TProdFormTest, TheEditsStretchAndTheButtonsFollowTheEmailEdit) {
  auto f = Form();
  ASSERT_NE(f, nullptr);
  for (int width : {560, 900}) {
    SCOPED_TRACE(width);
    f->resize(width, 440);
    // A form that is not shown gets no resize event yet, so the layout is run by hand.
    f->ArrangeItemForm();
    // The edit gets the width less its own left edge and 256 for the buttons and margins, but at
    // least 240. At 900 that is 644 - x; at 560 it is 304 - x, so the minimum applies there as
    // soon as x is above 64.
    const int expected = std::max(240, width - f->ED_Address->x() - 120 - 120 - 16);
    for (TQKDBEdit* edit : {f->ED_Address, f->ED_Phone, f->ED_Fax, f->ED_WWW, f->ED_Email})
      EXPECT_EQ(edit->width(), expected) << FromQString(edit->objectName());
    // QRect's right() is the last pixel inside the edit, so + 5 leaves a gap of 4 pixels.
    EXPECT_EQ(f->Btn_Email->x(), f->ED_Email->geometry().right() + 5);
    EXPECT_EQ(f->Btn_WWW->x(), f->ED_WWW->geometry().right() + 5);
  }
}

// A stored page above the documentation page, or below 0, gives a page the
// window has; the page shown when it goes is stored.
TEST_F(TProdFormTest, TheStoredPageIsHeldToTheTwoPages) {
  // Values are held to the range 0 to 1: 4 gives the last page, 1, and -3 gives 0. This differs
  // from the material forms, where an index past the tabs gives the first one.
  const struct { int32_t Stored, Shown; } cases[] = {{0, 0}, {1, 1}, {4, 1}, {-3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    StoreTab(kProdItemFormName, c.Stored);
    {
      // The block destroys the form before the store is read, as the page is written when the form
      // goes.
      auto f = Form();
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->QKTabSet->TabIndex(), c.Shown);
      EXPECT_EQ(f->PageBook->currentIndex(), c.Shown);
    }
    EXPECT_EQ(StoredTab(kProdItemFormName), c.Shown);
  }
}

TEST_F(TProdFormTest, TheButtonsFollowTheirTextsAndOpenTheTrimmedLinks) {
  auto f = Form();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Btn_WWW->isEnabled());
  f->Btn_WWW->click();
  // The blanks before the stored address are gone and the missing scheme has been added.
  EXPECT_EQ(launcher->LastUrl(), "http://www.velto.example");
  f->Btn_Email->click();
  // rfind with position 0 can match only at the start, so this tests the beginning of the link;
  // the subject that follows is left open.
  EXPECT_EQ(launcher->LastUrl().rfind("mailto:biuro@velto.example?subject=", 0), 0u) << launcher->LastUrl();
  const struct {
    const char* Text;
    // Only blank or not blank counts. The same text a@b enables all three buttons, so none of them
    // checks the form of an address, and the edits' text is enough without updating the fields.
    bool Enabled;
  } cases[] = {{"", false}, {"   ", false}, {"a@b", true}};
  for (const auto& c : cases) {
    f->ED_Email->setText(c.Text);
    EXPECT_EQ(f->Btn_Email->isEnabled(), c.Enabled) << '"' << c.Text << '"';
    f->ED_WWW->setText(c.Text);
    EXPECT_EQ(f->Btn_WWW->isEnabled(), c.Enabled) << '"' << c.Text << '"';
    f->ED_D_InvPerson->setText(c.Text);
    EXPECT_EQ(f->Btn_PersonInfo->isEnabled(), c.Enabled) << '"' << c.Text << '"';
  }
}

// The first map button searches the locality and the street, the second
// queries them; both as the launcher builds those links.
TEST_F(TProdFormTest, TheMapButtonsShowTheFirmsAddress) {
  auto f = Form();
  ASSERT_NE(f, nullptr);
  // The expected links are made by the launcher's own functions with the firm's locality and
  // street, so the test does not repeat how they are built.
  OpenMapSearch(ToCp1250("Łódź"), "ul. Dluga 5");
  OpenMapQuery(ToCp1250("Łódź"), "ul. Dluga 5");
  // Copied before the list is cleared, so that the clicks below are recorded on their own. The
  // order counts as well: the search comes first, then the query.
  const std::vector<std::string> expected = launcher->Urls;
  ASSERT_EQ(expected.size(), 2u);
  launcher->Urls.clear();
  f->Btn_MapSearch->click();
  f->Btn_MapQuery->click();
  EXPECT_EQ(launcher->Urls, expected);
}

TEST_F(TProdFormTest, TheModuleShowsAProducerInItsWindowInTheInformationContainer) {
  EXPECT_TRUE(module->ShowProducer(nullptr, "VELTO"));
  EXPECT_EQ(windows.Containers, 1);
  // ShowProducer hands back no window, so the form it made is found through the factory, which
  // keeps it under the module's catalogue.
  const std::vector<TCatItemForm*> made = CatItemFormFactory().FormsOf(module->Cat());
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NE(dynamic_cast<TF_CatProdItem*>(made.front()), nullptr);
  EXPECT_EQ(made.front()->DisplayMode(), cdmViewItems);
  // The factory's form is freed while its catalogue and the registered windows still exist.
  // Stopping the forms then also clears the seam through which the module reached the window.
  CatItemFormFactory().FreeCatForms(module->Cat());
  StopProducerForms();
  EXPECT_EQ(ProdModuleSeams().ProducerWindow, nullptr);
}

// The form is chosen by the class of the item, not by the catalogue it lies in: a TMatCatItem
// among the producers gets TF_CatMatItem. No item is linked here, so the bindings must hold from
// the making of the form alone.
TEST_F(TProdFormTest, AMaterialItemOfTheCatalogueGetsTheGenericFormOverTheModulesRecord) {
  auto item = std::make_unique<TMatCatItem>();
  item->SetSymbol("RURA");
  TCatItem* material = module->Cat().GetItem(module->Cat().InsertItem(std::move(item)));
  TCustomCatItemForm0* form = nullptr;
  module->CatGetFormEx(&owner_, cdmViewItems, material, form);
  std::unique_ptr<TF_CatMatItem> generic(dynamic_cast<TF_CatMatItem*>(form));
  ASSERT_NE(generic, nullptr);
  EXPECT_EQ(generic->ED_Symbol->BoundField(), &module->PF_Symbol());
  EXPECT_EQ(generic->CB_Typ->BoundField(), &module->PF_Typ());
}

TEST_F(TProdFormTest, TheProducersCommandOpensTheCatalogueForViewing) {
  // The command was empty until the forms were started in SetUp; asserting it first avoids calling
  // an empty function.
  ASSERT_TRUE(MainCatalogueCommands().Producers);
  MainCatalogueCommands().Producers();
  ASSERT_EQ(windows.Runs.size(), 1u);
  // The command works on the module made in SetUp and creates no second catalogue.
  EXPECT_EQ(windows.Runs.front().Cat, &module->Cat());
  EXPECT_EQ(windows.Runs.front().Mode, cdmViewItems);
}

}  // namespace
}  // namespace hqz::test
