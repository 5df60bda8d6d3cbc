/*
 * Drives the person form against a catalogue holding one partly filled person, and checks its
 * tabs, bound fields, link buttons and creation through the factory. The fixture inserts and links
 * that person before each test, and the forms are built on the fixture's catalogue and module. The
 * chosen tab travels through a page number kept by static functions of TDM_CatPeople, so it passes
 * from one form to the next.
 */
#include "catalogs/people/gui/person_item_form.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <memory>

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/people/people_test.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/testing/recording_launcher.h"
#include "core/text/cp1250_literal.h"

namespace hqz {
namespace {

// The folder is made first because saving an image does not create missing folders; the result is
// that of the save alone.
bool SaveShot(QWidget& window, const QString& name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
}

class PersonForm : public test::TPeopleTest {
 protected:
  void SetUp() override {
    TPeopleTest::SetUp();
    auto made = std::make_unique<TCatPersonItem>();
    made->SetSymbol("JAN KOWALSKI");
    // Both web addresses and the home Skype number are filled while work mail and work Skype stay
    // blank, so the button checks meet both states.
    made->D_WWW = "www.firma.pl";
    made->D_HomeWWW = "dom.example.pl";
    made->D_HomeSkypePhone = "61 123";
    made->PowersNo = "UP-12/05";
    // Taken before the move, which leaves made empty; this pointer does not own the person.
    person = made.get();
    module->Cat().InsertItem(std::move(made));
    module->LinkItem(person);
  }
  void TearDown() override {
    // Objects released with deleteLater die only when this event is delivered, and no event loop
    // runs here, so it is sent before the base fixture cleans up.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TPeopleTest::TearDown();
  }
  TCatPersonItem* person = nullptr;
};

TEST_F(PersonForm, ShowsThreeTabsTheBoundFieldsAndEnablesTheButtonsOfFilledFields) {
  TF_CatPersonItem form(nullptr, &module->Cat(), *module);
  form.show();
  ASSERT_EQ(form.QKTabSet->Tabs().Count(), 3);
  EXPECT_EQ(form.QKTabSet->Tabs().GetCaption(0), std::string("Podstawowe dane"_cp));
  EXPECT_EQ(form.QKTabSet->Tabs().GetCaption(1), std::string("Dokumentacja"_cp));
  EXPECT_EQ(form.QKTabSet->Tabs().GetCaption(2), std::string("Dane do faktury"_cp));
  EXPECT_EQ(form.Notebook->count(), 3);
  EXPECT_EQ(form.windowTitle(), ToQString("Informacja o osobie"_cp));
  for (const char* name :
       {"ED_Name", "ED_FamilyName", "ED_PowersNo", "ED_PowersDateStr", "ED_HomeWWW", "ED_InvNIP", "ED_BankAccount"})
    EXPECT_NE(form.findChild<TQKDBEdit*>(name), nullptr) << name;
  EXPECT_EQ(form.findChild<TQKDBEdit*>("ED_PowersNo")->text(), "UP-12/05");
  EXPECT_TRUE(form.Btn_WWW->isEnabled());
  EXPECT_FALSE(form.Btn_Email->isEnabled());
  EXPECT_FALSE(form.Btn_Skype->isEnabled());
  EXPECT_TRUE(form.Btn_HomeWWW->isEnabled());
  EXPECT_TRUE(form.Btn_HomeSkype->isEnabled());
  EXPECT_TRUE(SaveShot(form, "person_item_form"));
}

// The home web button opens the home address, the work web button the work address.
TEST_F(PersonForm, TheWebButtonsOpenTheAddressOfTheirOwnField) {
  TF_CatPersonItem form(nullptr, &module->Cat(), *module);
  TRecordingLauncher launcher;
  form.Btn_HomeWWW->click();
  EXPECT_EQ(launcher.LastUrl(), "http://dom.example.pl");
  form.Btn_WWW->click();
  EXPECT_EQ(launcher.LastUrl(), "http://www.firma.pl");
  // This button opens no address, so the count stays at the two from the web buttons.
  form.Btn_FirmInfo->click();
  EXPECT_EQ(launcher.Urls.size(), 2u);
}

// A stored tab from a hand-edited settings file at or beyond the tab count
// shows the last tab, on the tab set and the page book alike.
TEST_F(PersonForm, TheStoredTabIsShownAndLimitedToTheLastTab) {
  for (const auto& [stored, shown] : {std::pair{1, 1}, {2, 2}, {3, 2}, {40, 2}}) {
    TDM_CatPeople::StorePersonWindowPage(stored);
    TF_CatPersonItem form(nullptr, &module->Cat(), *module);
    EXPECT_EQ(form.QKTabSet->TabIndex(), shown) << stored;
    EXPECT_EQ(form.Notebook->currentIndex(), shown) << stored;
  }
  // Without this reset the 40 stored by the loop would already read back as 2, and the last check
  // could not show that SetTabIndex stores the tab.
  TDM_CatPeople::StorePersonWindowPage(0);
  TF_CatPersonItem form(nullptr, &module->Cat(), *module);
  form.QKTabSet->SetTabIndex(2);
  EXPECT_EQ(form.Notebook->currentIndex(), 2);
  EXPECT_EQ(TDM_CatPeople::StoredPersonWindowPage(), 2);
}

TEST_F(PersonForm, TheFactoryMakesTheFormForAPerson) {
  StartPeopleForms();
  std::unique_ptr<TCatItemForm> form(
      AsCatItemForm(CatItemFormFactory().CreateItemForm(*person, nullptr, nullptr, cdmViewItems)));
  ASSERT_NE(form, nullptr);
  EXPECT_NE(dynamic_cast<TF_CatPersonItem*>(form.get()), nullptr);
  // The form is destroyed while its class is still registered; after the stop the factory must no
  // longer know the registration code.
  form.reset();
  StopPeopleForms();
  EXPECT_FALSE(CatItemFormFactory().IsRegistered(TCatPersonItem::StaticClass().GetRegistrationCode()));
}

}  // namespace
}  // namespace hqz
