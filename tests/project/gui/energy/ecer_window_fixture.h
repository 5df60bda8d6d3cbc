#pragma once
// The fixture of the certificate windows of the building: the global data
// with a building whose certificate the certificate records show, the
// energy-need and certificate option modules, the ventilation, cooling and
// persons modules, the system module with a calendar that answers a preset
// day, and the configuration stores in a folder of the test's own.
#include <QDir>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>

#include "catalogs/people/people_module.h"
#include "core/settings/config_store.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "project/energy/energy_fixture.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/gui/energy/ecer_window_seams.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/record.h"
#include "shell/system_module.h"
#include "shell/system_seams.h"
#include "support/test_dir.h"

namespace hqz::test {

class TPresetCalendar : public ICalendarWindow {
 public:
  bool PickDate(double& date) override {
    ++Calls;
    Given = date;
    if (!Choose) return false;
    date = Day;
    return true;
  }
  bool Choose = true;
  double Day = 45292;  // 1 January 2024
  int Calls = 0;
  double Given = 0;  // the day the calendar was shown on
};

class TECerWindowTest : public TEnergyTest {
 protected:
  void SetUp() override {
    TEnergyTest::SetUp();
    ::setenv("XDG_DATA_HOME", dir.File("user").c_str(), 1);
    OpenConfigStores("Family", "Program", dir.File("config/user"), dir.File("config/system"));
    InstallStageStandIns(ProjectModules());
    InstallEnergyRecords();
    StartPeople();
    CreatePeopleModule();
    CreateSystemModule();
    previousCalendar = InstallCalendarWindow(&calendar);
    vent = std::make_unique<TDM_DatVent>();
    cooling = std::make_unique<TDM_DatEcerCSystem>();
    gains = std::make_unique<TDM_DatHeatGains>();
    global->Global->CurrentBuilding = [this]() -> TStreamableObject* { return building.get(); };
    ResetECerWindowSeams();
  }
  void TearDown() override {
    ResetECerWindowSeams();
    gains.reset();
    cooling.reset();
    vent.reset();
    InstallCalendarWindow(previousCalendar);
    FreeSystemModule();
    FreePeopleModule();
    if (TEnergyRecords* records = EnergyRecords()) {
      records->R_AllData().SetLinkedObject(nullptr);
      records->R_BuildingData().SetLinkedObject(nullptr);
    }
    UninstallEnergyRecords();
    CloseConfigStores();
    ::unsetenv("XDG_DATA_HOME");
    TEnergyTest::TearDown();
  }

  static bool SaveShot(QWidget& window, const QString& name) {
    QDir().mkpath(QString(HQZ_SHOT_DIR));
    return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
  }

  TTempDir dir{"ecer_windows"};
  TPresetCalendar calendar;
  ICalendarWindow* previousCalendar = nullptr;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatEcerCSystem> cooling;
  std::unique_ptr<TDM_DatHeatGains> gains;
};

}  // namespace hqz::test
