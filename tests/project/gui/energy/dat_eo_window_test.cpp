// The window of the energy-need options: its controls follow their fields
// both ways, the norm chooses the panel's page, and the map buttons hand
// the station's name to the launcher.
#include "project/gui/energy/dat_eo_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

#include "core/testing/recording_launcher.h"
#include "core/text/cp1250_literal.h"
#include "project/energy/energy_fixture.h"
#include "project/gui/energy/field_controls_qt.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz::test {
namespace {

// Drives the window through child widgets found by object name and reads the outcome from the
// option fields, the panel's page index and the URLs kept by a recording launcher. The base
// fixture supplies the energy module, and the window is built over it afterwards and destroyed
// before the base is torn down. Bindings are tried from widget to field and from field to widget,
// so a link that works in one direction alone is noticed.
class TDatEoWindowTest : public TEnergyTest {
 protected:
  void SetUp() override {
    TEnergyTest::SetUp();
    window = std::make_unique<TF_DatEo>(*energy);
    window->resize(560, 760);
    // Qt reports a widget as visible only when all its ancestors are shown, so the isVisible()
    // checks on the station fields depend on this call.
    window->show();
  }
  void TearDown() override {
    // The window was built over *energy, which belongs to the base fixture, so it has to go before
    // the base is torn down.
    window.reset();
    TEnergyTest::TearDown();
  }
  // Looks up a descendant by name and class. A miss records a failure but still returns null,
  // because a fatal assertion cannot be used in a function that returns a value; a caller that
  // must not go on with null asserts the result itself.
  template <class T>
  T* Child(const char* name) const {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  std::unique_ptr<TF_DatEo> window;
};

TEST_F(TDatEoWindowTest, TheControlsShowTheirFieldsAndWriteThemBack) {
  for (const char* name : {"PF_EoNorm", "PF_CalcMode", "PF_VventCalcVariant", "PF_FlatsWithChild"})
    ASSERT_NE(Child<TFieldComboBox>(name), nullptr);
  for (const char* name : {"PF_PhaseDifference_Calc", "PF_CalcdUoinEo", "PF_CalcdUoinE13790",
                           "PF_CalcEoOtherBuildingAsUnheated", "PF_Use2025NewMeteoData", "PF_CalcNatInf12831"})
    ASSERT_NE(Child<TFieldCheckBox>(name), nullptr);
  for (const char* name : {"PF_MeteoStation", "PF_MeteoStationNew", "PF_ActinometricalStation", "PF_Nres", "PF_Qel100"})
    ASSERT_NE(Child<TFieldLineEdit>(name), nullptr);

  auto* station = Child<TFieldLineEdit>("PF_MeteoStation");
  // setText does not send editingFinished, which Qt emits on Enter or loss of focus, so the next
  // line emits it to end the edit.
  station->setText(QString::fromUtf8("Jelenia Góra"));
  emit station->editingFinished();
  // The control holds Unicode and the field CP1250 bytes, hence the _cp literal on the expected
  // side.
  EXPECT_EQ(energy->PF_MeteoStation->GetAsString(), std::string("Jelenia Góra"_cp));
  energy->PF_CalcNatInf12831->SetAsBoolean(false);
  EXPECT_FALSE(Child<TFieldCheckBox>("PF_CalcNatInf12831")->isChecked());
  Child<TFieldCheckBox>("PF_CalcEoOtherBuildingAsUnheated")->setChecked(true);
  EXPECT_TRUE(energy->PF_CalcEoOtherBuildingAsUnheated->GetAsBoolean());
  auto* mode = Child<TFieldComboBox>("PF_CalcMode");
  EXPECT_EQ(mode->count(), 3);
  energy->PF_CalcMode->SetAsInteger(kCalcModeGroups);
  // Compares the item's data rather than its index, since the position in the list need not equal
  // the mode's value.
  EXPECT_EQ(mode->currentData().toInt(), kCalcModeGroups);
  EXPECT_FALSE(Child<TFieldLineEdit>("PF_ActinometricalStation")->isEnabled());

  // QImage::save does not create folders, so the folder comes first. The picture is written but
  // not compared with another.
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(window->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/dat_eo_window.png"));
}

TEST_F(TDatEoWindowTest, TheNormChoosesThePanelPage) {
  QStackedWidget* panel = window->Panel();
  EXPECT_EQ(panel->currentIndex(), TF_DatEo::kPagePNB02025);
  EXPECT_EQ(panel->currentWidget()->objectName(), "PagePNB02025");
  struct TCase {
    int32_t Norm;
    int Page;
  };
  // The hourly 13790 norm shares the page of PNB02025, while the monthly one has its own. The
  // monthly case appears twice so that each step must change the page: from PNB02025 at the start
  // to 13790, back, to 13790 again, and back. Without that, a window that ignored the field could
  // pass a step.
  for (const TCase& c :
       {TCase{kEoNorm13790Monthly, TF_DatEo::kPage13790}, TCase{kEoNorm13790Hourly, TF_DatEo::kPagePNB02025},
        TCase{kEoNorm13790Monthly, TF_DatEo::kPage13790}, TCase{kEoNormPNB02025, TF_DatEo::kPagePNB02025}}) {
    energy->PF_EoNorm->SetAsInteger(c.Norm);
    EXPECT_EQ(panel->currentIndex(), c.Page) << c.Norm;
  }
  EXPECT_EQ(panel->widget(TF_DatEo::kPage13790)->objectName(), "Page13790");
}

TEST_F(TDatEoWindowTest, EachMapButtonHandsTheLauncherTheEncodedStationName) {
  // Never handed to the window: while it exists, the opened URLs land in Urls in the order of the
  // clicks.
  TRecordingLauncher launcher;
  energy->PF_MeteoStation->SetAsString(std::string("Jelenia Góra"_cp));
  Child<QToolButton>("SBtn_MeteoSearch")->click();
  Child<QToolButton>("SBtn_MeteoQuery")->click();
  // Without an actinometric station the search opens with an empty place.
  Child<QToolButton>("SBtn_ActiSearch")->click();
  Child<QToolButton>("SBtn_ActiQuery")->click();
  ASSERT_EQ(launcher.Urls.size(), 4u);
  // The search takes the name in lower case and CP1250, so ó is the single byte %F3; the map query
  // below keeps the capitals and uses UTF-8, where the same letter is %C3%B3. A space becomes + in
  // both.
  EXPECT_NE(launcher.Urls[0].find("loc=jelenia+g%F3ra%2C+"), std::string::npos) << launcher.Urls[0];
  EXPECT_NE(launcher.Urls[1].find("/maps?q=Jelenia+G%C3%B3ra"), std::string::npos) << launcher.Urls[1];
  EXPECT_NE(launcher.Urls[2].find("loc=%2C+"), std::string::npos) << launcher.Urls[2];
  EXPECT_NE(launcher.Urls[3].find("/maps?q="), std::string::npos) << launcher.Urls[3];
  // With the new data the new-data station is the one looked for.
  energy->PF_MeteoStationNew->SetAsString("Hel");
  energy->PF_Use2025NewMeteoData->SetAsBoolean(true);
  EXPECT_EQ(window->MeteoStationName(), "Hel");
  // Only the station field of the data in force shows.
  EXPECT_TRUE(Child<TFieldLineEdit>("PF_MeteoStationNew")->isVisible());
  EXPECT_FALSE(Child<TFieldLineEdit>("PF_MeteoStation")->isVisible());
  EXPECT_FALSE(Child<TFieldLineEdit>("PF_ActinometricalStation")->isVisible());
  Child<QToolButton>("SBtn_MeteoSearch")->click();
  // The button that gave jelenia+g%F3ra before now gives hel, so the station is read at the click
  // and not kept from the window's creation.
  EXPECT_NE(launcher.LastUrl().find("loc=hel%2C+"), std::string::npos) << launcher.LastUrl();
}

}  // namespace
}  // namespace hqz::test
