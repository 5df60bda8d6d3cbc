/*
 * Exercises the radiator and series item windows and the cover-factor picker against a live
 * catalogue module. The fixture puts the settings stores and data folders in a temporary
 * directory, clears the process-wide hooks and globals, and inserts three items for the tests to
 * link to the windows. Forms reach the tests by two routes: through the module, which has none to
 * give until the form factory is installed and the physics windows are started, or by direct
 * construction on the module's catalogue. Windows also affect one another through the stored tab
 * index, so some tests build one window, let it go and then build another.
 */
#include "catalogs/physics/gui/radiators/rad_item_forms.h"

#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <memory>

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalogs/physics/gui/physics_gui_startup.h"
#include "catalogs/physics/gui/radiators/rad_beta4.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/modules/rad_module_seams.h"
#include "catalogs/physics/radiators/rad_test_support.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/gui/controls/qk_controls.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// The folder is made first because QImage::save does not create directories. The result is false
// when the picture could not be written, so callers check it with EXPECT_TRUE.
bool SaveShot(QWidget& window, const QString& name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
}

class TRadFormsTest : public TRadTest {
 protected:
  // The resets come before the new folders and the module, so nothing left by an earlier test in
  // the same process reaches this one.
  void SetUp() override {
    TRadTest::SetUp();
    ResetRecordsGlobals();
    ResetCatModuleHooks();
    ResetRadModuleSeams();
    // The 1 passed to setenv replaces a value inherited from the environment, which keeps the test
    // out of the real data directory.
    std::filesystem::create_directories(dir_.Path() + "/data");
    ::setenv("XDG_DATA_HOME", (dir_.Path() + "/data").c_str(), 1);
    CoreGlobals().CatalogueFolder = dir_.Path() + "/shipped";
    OpenConfigStores("Family", "Program", dir_.Path() + "/config/user", dir_.Path() + "/config/system");
    // Assigning a fresh factory drops earlier registrations; the first test depends on starting
    // with no forms registered.
    CatItemFormFactory() = TCatItemFormFactory();
    CatItemFormHooks() = {};
    module = CreateCatModule<TDM_CatRad>();
    auto rad = MakeRadiator("R22", {4, 6});
    rad->SetProducer("VELTO");
    radiator = module->Cat().GetItem(module->Cat().InsertItem(std::move(rad)));
    // No producer is set on this one, which is what the producer button test needs.
    auto bare = MakeRadiator("R11", {4});
    unnamed = module->Cat().GetItem(module->Cat().InsertItem(std::move(bare)));
    auto line = std::make_unique<TCatRadSeriesItem>();
    line->SetSymbol("SERIA");
    series = module->Cat().GetItem(module->Cat().InsertItem(std::move(line)));
  }
  // Undoes SetUp roughly in reverse. Deferred deletes are delivered by hand first, since no event
  // loop runs between tests, and that happens while the module is still alive. The module goes
  // before the settings stores are closed.
  void TearDown() override {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StopPhysicsGui();
    UninstallCatItemFormFactory();
    module.reset();
    CatItemFormFactory() = TCatItemFormFactory();
    CloseConfigStores();
    ResetRadModuleSeams();
    ResetCatModuleHooks();
    ResetRecordsGlobals();
    TRadTest::TearDown();
  }
  // The item's form as the module gives it to a window.
  TCatItemForm* FormOf(TCatItem* item, TCatDisplayMode mode = cdmViewItems) {
    // Stays null when no form is installed for the item. Otherwise the caller takes the form over;
    // the tests hold it in a unique_ptr.
    TCustomCatItemForm0* form = nullptr;
    module->CatGetFormEx(&owner_, mode, item, form);
    // Linking makes the item the current record, the one the form's bound controls show.
    module->R_CatItem().LinkObject(item);
    return AsCatItemForm(form);
  }
  // Reads from store 1 with 0 as the default, so a missing entry and a stored first page look the
  // same here.
  int32_t Stored(const char* form) { return ConfigReadInteger(form, "TabIndex", 1, 0); }

  TTempDir dir_{"radforms"};
  std::unique_ptr<TDM_CatRad> module;
  // These three point to items held by the module's catalogue and must not be used after
  // module.reset().
  TCatItem* radiator = nullptr;
  TCatItem* unnamed = nullptr;
  TCatItem* series = nullptr;
  // Declared before owner_, whose initializer takes its address.
  QWidget window_;
  TItemFormOwner owner_{&window_};
};

TEST_F(TRadFormsTest, TheModuleGivesTheRadiatorAndTheSeriesTheirFormsOnceStarted) {
  TCustomCatItemForm0* none = nullptr;
  // Asked before the two start calls below, so the null shows that the forms depend on them.
  module->CatGetFormEx(&owner_, cdmViewItems, radiator, none);
  EXPECT_EQ(none, nullptr);
  InstallCatItemFormFactory();
  StartPhysicsGui();
  // The form is a child of window_, yet the unique_ptr may delete it first: a QObject leaves its
  // parent when it is destroyed.
  std::unique_ptr<TCatItemForm> rad(FormOf(radiator));
  ASSERT_NE(dynamic_cast<TF_CatRadItem*>(rad.get()), nullptr);
  EXPECT_EQ(rad->parentWidget(), &window_);
  EXPECT_EQ(rad->Tag, radiator->GetRegistrationCode());
  EXPECT_EQ(rad->DisplayMode(), cdmViewItems);
  std::unique_ptr<TCatItemForm> line(FormOf(series, cdmEditItems));
  ASSERT_NE(dynamic_cast<TF_CatRadSeriesItem*>(line.get()), nullptr);
  EXPECT_EQ(line->DisplayMode(), cdmEditItems);
  StopPhysicsGui();
  EXPECT_FALSE(CatItemFormFactory().IsRegistered(radiator->GetRegistrationCode()));
}

TEST_F(TRadFormsTest, TheRadiatorWindowShowsItsNamedControlsAndHidesTheUnusedGroups) {
  TF_CatRadItem form(nullptr, &module->Cat(), *module);
  module->R_CatItem().LinkObject(radiator);
  EXPECT_EQ(FromQString(form.windowTitle()), std::string("Informacja o grzejniku"_cp));
  EXPECT_EQ(form.property("HelpContext").toInt(), 60210);
  // The search goes by object name, so it checks the names set on the widgets and not the C++
  // members.
  for (const char* name : {"ED_Symbol", "ED_Producer", "SB_ProducerInfo", "MB_Description", "CB_Typ", "GB_Hydraulic",
                           "TD_RadKvDnItems", "GB_Connections", "TD_RadConnItems", "TD_RadNItems", "ED_Tz", "ED_Tp",
                           "ED_Ti", "ED_CatSymbolTemplate", "P_Sizes", "QKTabSet", "Notebook"})
    EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
  // isHidden is asked instead of isVisible because the window is not shown yet: isVisible would be
  // false for all its children, while isHidden tells those hidden on purpose.
  EXPECT_TRUE(form.Sbtn_ValveInfo->isHidden());
  EXPECT_TRUE(form.GB_Thermal->isHidden());
  EXPECT_TRUE(form.GB_Construction->isHidden());
  EXPECT_FALSE(form.GB_Hydraulic->isHidden());
  EXPECT_EQ(form.QKTabSet->Tabs().Count(), 3);
  EXPECT_EQ(form.Notebook->count(), 3);
  EXPECT_EQ(form.ED_Symbol->Text(), "R22");
  form.resize(700, 520);
  form.show();
  EXPECT_TRUE(SaveShot(form, "rad_item_form"));
  form.QKTabSet->SetTabIndex(1);
  EXPECT_TRUE(SaveShot(form, "rad_item_form_sizes"));
}

TEST_F(TRadFormsTest, TheItemWindowOpenedAfterClosingOnTheSizePageShowsTheSizePage) {
  {
    // The inner block ends this window before the next one is built, so the page can only come
    // back through the settings.
    TF_CatRadItem form(nullptr, &module->Cat(), *module);
    EXPECT_EQ(form.Notebook->currentIndex(), 0);
    form.QKTabSet->SetTabIndex(1);
    EXPECT_EQ(form.Notebook->currentIndex(), 1);
  }
  TF_CatRadItem again(nullptr, &module->Cat(), *module);
  EXPECT_EQ(again.QKTabSet->TabIndex(), 1);
  EXPECT_EQ(again.Notebook->currentIndex(), 1);
}

TEST_F(TRadFormsTest, TheDocumentationPageOfOneWindowOpensTheOtherOnItsDocumentationPage) {
  // Documentation is page 2 of the radiator window and page 1 of the series window. Choosing it in
  // either stores 2 and 1; leaving it in either takes the other off it too, as "radiator sizes"
  // does by storing 1 and 0. The steps share the stores, so each starts from what the one before
  // left.
  struct TStep {
    const char* Name;
    bool Radiator;  // the step chooses a page of the radiator window, else of the series window
    int32_t Page;
    int32_t RadStored, SeriesStored;
  };
  const TStep steps[] = {
      {"radiator documentation", true, 2, 2, 1},       {"radiator sizes", true, 1, 1, 0},
      {"radiator documentation again", true, 2, 2, 1}, {"radiator basic", true, 0, 0, 0},
      {"series documentation", false, 1, 2, 1},        {"series basic", false, 0, 0, 0},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.Name);
    if (s.Radiator) {
      TF_CatRadItem form(nullptr, &module->Cat(), *module);
      // Steps away first if the window already opened on the wanted page, so that choosing it is a
      // real change: with 2 wanted and 2 showing, (2 + 1) % 3 goes to 0 and the next call returns
      // to 2.
      form.QKTabSet->SetTabIndex(s.Page == form.QKTabSet->TabIndex() ? (s.Page + 1) % 3 : s.Page);
      form.QKTabSet->SetTabIndex(s.Page);
    } else {
      TF_CatRadSeriesItem form(nullptr, &module->Cat(), *module);
      // For pages 0 and 1 this is the other page, so the next call is a change whatever page the
      // window opened on.
      form.QKTabSet->SetTabIndex(1 - s.Page);
      form.QKTabSet->SetTabIndex(s.Page);
    }
    EXPECT_EQ(Stored(kRadItemFormName), s.RadStored);
    EXPECT_EQ(Stored(kRadSeriesFormName), s.SeriesStored);
  }
  // The series opens where the radiator window sent it.
  {
    // The last step left both indexes at 0, so the page 1 expected of the series below comes from
    // this window.
    TF_CatRadItem form(nullptr, &module->Cat(), *module);
    form.QKTabSet->SetTabIndex(2);
  }
  TF_CatRadSeriesItem line(nullptr, &module->Cat(), *module);
  EXPECT_EQ(line.QKTabSet->TabIndex(), 1);
  EXPECT_EQ(line.Notebook->currentIndex(), 1);
  line.show();
  EXPECT_TRUE(SaveShot(line, "rad_series_form_documentation"));
}

TEST_F(TRadFormsTest, AnEmptyProducerDisablesTheProducerButton) {
  TF_CatRadItem form(nullptr, &module->Cat(), *module);
  struct TCase {
    TCatItem* Item;
    bool Enabled;
  };
  // The radiator comes twice to show that the button is enabled again after an item without a
  // producer.
  for (const TCase& c : {TCase{radiator, true}, TCase{unnamed, false}, TCase{radiator, true}}) {
    SCOPED_TRACE(c.Item->GetSymbol());
    module->R_CatItem().LinkObject(c.Item);
    EXPECT_EQ(form.SB_ProducerInfo->isEnabled(), c.Enabled);
  }
  // Blanks alone count as no producer, and the button follows the text in the edit without another
  // item being linked.
  form.ED_Producer->setText("   ");
  EXPECT_FALSE(form.SB_ProducerInfo->isEnabled());
}

TEST_F(TRadFormsTest, TheStateBoxesColourTheirCheckedState) {
  TF_CatRadItem form(nullptr, &module->Cat(), *module);
  TF_CatRadSeriesItem line(nullptr, &module->Cat(), *module);
  struct TCase {
    TQKDBCheckBox* Box;
    TColor Checked;
  };
  for (const TCase& c :
       {TCase{form.CB_NeedOrder, clFuchsia}, TCase{form.CB_Removed, clRed}, TCase{line.CB_NeedOrder, clFuchsia},
        TCase{line.CB_Removed, clRed}, TCase{line.CB_NeedOrder0, clFuchsia}, TCase{line.CB_Removed0, clRed}}) {
    SCOPED_TRACE(FromQString(c.Box->objectName()));
    c.Box->Click();
    // The expected colour is worked out from the state after the click, so the check holds
    // whatever state the box started in.
    EXPECT_EQ(c.Box->GetColor(), c.Box->GetChecked() ? c.Checked : clBtnFace);
    c.Box->Click();
    EXPECT_EQ(c.Box->GetColor(), c.Box->GetChecked() ? c.Checked : clBtnFace);
  }
}

TEST_F(TRadFormsTest, ATemperatureTypedGoesToItsFieldAtOnce) {
  TF_CatRadItem form(nullptr, &module->Cat(), *module);
  form.QKTabSet->SetTabIndex(1);
  form.show();
  form.ED_Tz->setText("80");
  // Qt sends textEdited for typing but not for setText, so the signal is emitted by hand to play
  // the keystroke. No focus change follows before the field is read.
  emit form.ED_Tz->textEdited("80");
  EXPECT_EQ(module->Field("PF_Tz")->GetDisplayText(), "80");
}

TEST_F(TRadFormsTest, PickingACoverFactorHandsItsTextToTheFieldAndClosesThePicker) {
  QWidget field;
  field.resize(80, 20);
  field.show();
  std::vector<std::string> given;
  // The QPointer turns null if the picker is deleted on closing, so the last check can accept
  // either a deleted or a hidden picker.
  QPointer<TF_RadBeta4> picker = new TF_RadBeta4(&field, [&given](const std::string& text) { given.push_back(text); });
  picker->ShowPullDown();
  // The table of the values, by gap row and variant column.
  const char* table[4][6] = {{"", "", "1.30", "1.40", "1.35", "1.05"},
                             {"1.05", "1.10", "1.25", "1.35", "1.30", "1.05"},
                             {"1.05", "1.05", "1.20", "1.20", "1.20", "1.00"},
                             {"1.00", "1.00", "1.10", "1.10", "1.10", "1.00"}};
  for (int column = 0; column < 6; ++column)
    for (int row = 0; row < 4; ++row) {
      QListWidgetItem* entry = picker->LookUpList(column)->item(row);
      EXPECT_EQ(FromQString(entry->text()), table[row][column]) << row << "," << column;
      // An empty cell must carry no item flags, which leaves it disabled and unselectable, and a
      // filled cell must carry some.
      EXPECT_EQ(entry->flags() == Qt::NoItemFlags, *table[row][column] == 0);
    }
  EXPECT_TRUE(SaveShot(*picker, "rad_beta4"));
  // Lists count from 0, so this is the fourth column; its row 1 is table[1][3], the "1.35"
  // expected below.
  QListWidget* column4 = picker->LookUpList(3);
  emit column4->itemClicked(column4->item(1));
  EXPECT_EQ(given, std::vector<std::string>{"1.35"});
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(picker.isNull() || !picker->isVisible());
}

TEST_F(TRadFormsTest, AnEmptyCellOfTheCoverFactorsHandsNothing) {
  QWidget field;
  std::vector<std::string> given;
  TF_RadBeta4 picker(&field, [&given](const std::string& text) { given.push_back(text); });
  // Calls the handler directly with the text of an empty cell; the callback must not run, not even
  // with an empty string.
  picker.LookUpList1SetText("");
  EXPECT_TRUE(given.empty());
}

}  // namespace
}  // namespace hqz::test
