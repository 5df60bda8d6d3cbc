// The catalogues the main window reads when it is made (the shipped ones the
// build writes into the program's data folder, among them the generator's
// test catalogues) and the settings it writes
// back when it closes; the autosave timer it runs for the project.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/params/building_types.h"
#include "catalogs/climate/params/cooling_catalogs.h"
#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/hot_water_reference.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qel_catalog.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "catalogs/climate/params/vcw_catalog.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/crc32.h"
#include "project/common/dat_common.h"
#include "project/document/document_ui.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "shell/system_module.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// One row of the table of expected sizes; the name serves only to tell in a failure which
// catalogue is meant.
struct TCatalogueCount {
  const char* Name;
  int32_t Count;
  int32_t Expected;
};

// Both folders are redirected before StartProgram, so no settings or data of the real user come
// in. The recording boxes are installed after it and therefore hold the messages of the window's
// loading, not those of the start. Both members outlive TearDown, so the installed boxes are still
// valid while the program stops.
class CatalogueLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", dir_.File("config").c_str());
    qputenv("XDG_DATA_HOME", dir_.File("data").c_str());
    StartProgram();
    InstallMessageBoxes(&boxes_);
  }
  void TearDown() override { StopProgram(); }

  test::TTempDir dir_{"hqz_catalogue_loading"};
  TRecordingMessageBoxes boxes_;
};

TEST_F(CatalogueLoading, TheProgramsCatalogueFolderIsWhereTheBuildWritesTheShippedCatalogues) {
  // The program's folder ends with a slash and the build's constant does not. File names are
  // appended to the folder directly, so the tests that set another folder add the slash as well.
  EXPECT_EQ(CoreGlobals().CatalogueFolder, std::string(HQZ_BUILD_CATALOGUE_DIR) + "/");
}

// Every shipped catalogue of the build tree reads whole: the invented test
// catalogues of the generator and the carriers and WT2008 requirements.
TEST_F(CatalogueLoading, TheMainWindowReadsEveryShippedCatalogue) {
  // Making the window is what loads the catalogues. The table below reads the counts while it is
  // being initialised, so it has to come after this line. The radiators' 616 is 480 panel
  // radiators, 96 series and 40 sectional radiators; the materials' 651 is 648 from the file and
  // the three added air layers.
  auto window = CreateMainWindow();
  const TCatalogueCount counts[] = {
      {"producers", DM_CatProd()->IndCat().GetCount(), 40},
      // 480 panel radiators in 96 series and 40 sectional radiators.
      {"radiators", DM_CatRad()->IndCat().GetCount(), 616},
      // With the three air layers the module adds.
      {"homogeneous materials", DM_CatMatLam()->Cat().GetCount(), 651},
      {"heterogeneous layers", DM_CatMatR()->Cat().GetCount(), 150},
      {"thermal bridges", DM_CatThermalBridge()->Cat().GetCount(), 360},
      {"carriers", DM_CatWi()->Cat().GetCount(), 14},
      // The efficiency, auxiliary-power and hot-water test catalogues.
      {"H,g", DM_CatEtaHg()->Cat().GetCount(), 4},
      {"H,d", DM_CatEtaHd()->Cat().GetCount(), 4},
      {"H,e", DM_CatEtaHe()->Cat().GetCount(), 4},
      {"H,s", DM_CatEtaHs()->Cat().GetCount(), 4},
      {"W,g", DM_CatEtaWg()->Cat().GetCount(), 4},
      {"W,d", DM_CatEtaWd()->Cat().GetCount(), 4},
      {"W,s", DM_CatEtaWs()->Cat().GetCount(), 4},
      {"ESEER", DM_CatESEER()->Cat().GetCount(), 4},
      {"C,e", DM_CatEtaCe()->Cat().GetCount(), 4},
      {"C,d", DM_CatEtaCd()->Cat().GetCount(), 4},
      {"C,s", DM_CatEtaCs()->Cat().GetCount(), 4},
      {"auxiliary power", DM_CatQel()->Cat().GetCount(), 16},
      {"hot-water use", DM_CatVcw()->Cat().GetCount(), 12},
      // The gains and lighting test catalogues.
      {"internal gains", DM_CatQint()->Cat().GetCount(), 3},
      {"device gains", DM_CatQDev()->Cat().GetCount(), 3},
      {"lighting power", DM_CatPNL()->Cat().GetCount(), 6},
      {"lighting use times", DM_CatTLUsage()->Cat().GetCount(), 2},
      {"daylight", DM_CatFD()->Cat().GetCount(), 2},
      {"absence", DM_CatFO()->Cat().GetCount(), 2},
      {"maintenance", DM_CatMF()->Cat().GetCount(), 2},
      {"luminaire factors", DM_CatBetaL()->Cat().GetCount(), 2},
      {"general lighting", DM_CatQLight()->Cat().GetCount(), 2},
      {"hot-water reference", DM_CatEPW()->Cat().GetCount(), 2},
      {"gains per person", DM_CatQPerson()->Cat().GetCount(), 2},
      {"usage types", DM_CatBuildingsUsageTypes()->Cat().GetCount(), 2},
  };
  // EXPECT and not ASSERT, so that one run names every catalogue with a wrong count.
  for (const TCatalogueCount& c : counts) EXPECT_EQ(c.Count, c.Expected) << c.Name;
  // The shipped test rows read through the modules' look-ups.
  EXPECT_DOUBLE_EQ(DM_CatQint()->GetQintRec(StrCrc32(ToCp1250("Budynek mieszkalny"))), (4.0 + 6.0) / 2);
  // The look-up key is the CRC of the name in code page 1250, so the UTF-8 literal is converted
  // before it is hashed. The expected gain is 120 - 2 * 0.5 = 119; a temperature rounded to a
  // whole degree would give 120 or 118 instead.
  EXPECT_DOUBLE_EQ(DM_CatQPerson()->GainAtAirTemp(StrCrc32(ToCp1250("Praca siedząca")), 20.5), 120.0 - 2 * 0.5);
  // Guards the next line, which looks the item up again and dereferences it.
  ASSERT_NE(DM_CatPNL()->FindItemForBuildingType(btSchool), nullptr);
  EXPECT_EQ(DM_CatPNL()->FindItemForBuildingType(btSchool)->GetSymbol(), ToCp1250("Szkoły"));
  TCatItem* item = nullptr;
  ASSERT_TRUE(DM_CatRad()->FindItem("BORTEX V22/600", item));
  // The look-up hands out the base item type, and the sizes are known only to the radiator's own
  // type. The cast therefore also checks that the catalogue created items of the right class.
  const auto* rad = dynamic_cast<TCatRadItem*>(item);
  ASSERT_NE(rad, nullptr);
  EXPECT_EQ(rad->SizeCount(), 27);
  EXPECT_EQ(rad->GetSizeCatSymbol(6), "V22-600-1000");
  EXPECT_EQ(rad->GetProducer(), "BORTEX");
  // The counts alone would not show a complaint about a file that was read all the same, so the
  // recorded messages are checked too.
  EXPECT_TRUE(boxes_.Calls.empty());
}

// A catalogue that is not installed is passed over without a message: here
// only the carriers and the WT2008 requirements are.
TEST_F(CatalogueLoading, TheMainWindowPassesOverCataloguesThatAreNotInstalled) {
  // An own folder with just two of the shipped files makes every other catalogue a missing one.
  const std::string shipped = dir_.File("shipped") + "/";
  std::filesystem::create_directories(shipped);
  for (const char* file : {"Nosniki_energii_koncowej.wi", "WT2008_Przegrody.wt"})
    std::filesystem::copy_file(std::string(HQZ_BUILD_CATALOGUE_DIR) + "/" + file, shipped + file);
  // The folder can still be changed after StartProgram because the files are read only when the
  // window is made. The count of 0 just below and 14 after the window show this.
  CoreGlobals().CatalogueFolder = shipped;
  EXPECT_EQ(DM_CatWi()->Cat().GetCount(), 0);
  auto window = CreateMainWindow();
  EXPECT_EQ(DM_CatWi()->Cat().GetCount(), 14);
  // The requirements are kept in the building-physics module and not in a catalogue of their own,
  // so they are checked list by list. An empty list would mean that a part of the file was passed
  // over.
  const TWTRequirements& wt = DM_CatBC()->WTRequirements();
  for (int list = 0; list < TWTRequirements::kListCount; ++list) EXPECT_GT(wt.List(list).Count(), 0) << list;
  // A missing file leaves its catalogue empty, and the window is made without a single box.
  EXPECT_EQ(DM_CatProd()->IndCat().GetCount(), 0);
  EXPECT_EQ(DM_CatRad()->IndCat().GetCount(), 0);
  EXPECT_TRUE(boxes_.Calls.empty());
}

// The parameter catalogues load in the order of the certificate's systems:
// a file that does not read names itself as its catalogue's turn comes.
TEST_F(CatalogueLoading, TheMainWindowLoadsTheParameterCataloguesInTheirOrder) {
  const std::string shipped = dir_.File("parameters") + "/";
  std::filesystem::create_directories(shipped);
  // The expected order of loading. The names have to match letter for letter what the program
  // opens, including the space before ".but": a file under another name would count as not
  // installed, be passed over silently and be missing from the result.
  const std::vector<std::string> order = {"Nosniki_energii_koncowej.wi",
                                          "Sprawnosci_wytwarzania_ciepla.etahg",
                                          "Sprawnosci_regulacji_ciepla.etahe",
                                          "Sprawnosci_akumulacji_ciepla.etahs",
                                          "Sprawnosci_przesylu_ciepla.etahd",
                                          "Sprawnosci_wytwarzania_cieplej_wody.etawg",
                                          "Sprawnosci_akumulacji_cieplej_wody.etaws",
                                          "Sprawnosci_przesylu_cieplej_wody.etawd",
                                          "Zuzycie_cieplej_wody.vcw",
                                          "Moce_jednostkowe_ukladow_pomocniczych.qel",
                                          "Wewnetrzne_zyski_ciepla.qint",
                                          "Wplyw_nieobecnosci_pracownikow.fo",
                                          "Wplyw_swiatla_dziennego.fd",
                                          "Czasy_uzytkowania_oswietlenia.tlusage",
                                          "Wartosci_referencyjne_energii_dla_wody.epw",
                                          "max_wartosci_mocy_jednostkowych_oswietlenia.pnl",
                                          "wspolczynnik_utrzymania_poziomu_oswietlenia.mf",
                                          "Rodzaj_zrodla_chlodu_i_systemu_chlodzenia.eseer",
                                          "Rodzaj_instalacji_i_jej_wyposazenie_chlodzenie.etace",
                                          "Parametry_zasobnika_buforowego_i_jego_usytuowanie_chlodzenie.etacs",
                                          "Rodzaj_systemu_rozdzialu_chlodzenia.etacd",
                                          "Zyski_ciepla_od_osoby.zcoo",
                                          "Obliczeniowe_wewnetrzne_zyski_ciepla_od_urzadzen .but",
                                          "Wartosci_wspolczynnika_B.Beta",
                                          "Zyski_ciepla_wytwarzane_przez_typy_urzadzen.zctu",
                                          "Wartosci_oswietlenia_ogolnego.QLight"};
  // Each file exists but is no catalogue, so each one must raise a message. That turns the order
  // of loading into an order of messages.
  for (const std::string& file : order) test::WriteFileBytes(shipped + file, "nie katalog");
  CoreGlobals().CatalogueFolder = shipped;
  auto window = CreateMainWindow();
  std::vector<std::string> named;
  for (const auto& call : boxes_.Calls) {
    // The message holds the full path followed by the mark "!b", so the file name is what lies
    // between the folder and the mark: "<folder>Zuzycie_cieplej_wody.vcw!b" gives
    // "Zuzycie_cieplej_wody.vcw". A message without the folder or the mark is skipped.
    const size_t from = call.Text.find(shipped), to = call.Text.find("!b", from);
    if (from != std::string::npos && to != std::string::npos)
      named.push_back(call.Text.substr(from + shipped.size(), to - from - shipped.size()));
  }
  // Comparing whole lists catches a file left out, one named twice and two exchanged, where a
  // count would catch only some of these.
  EXPECT_EQ(named, order);
  EXPECT_EQ(DM_CatEtaHg()->Cat().GetCount(), 0);
}

// The station catalogues are kept with the second protection byte; the new
// data open as an index, whose stations are read when they are looked up.
TEST_F(CatalogueLoading, TheMainWindowLoadsTheThreeStationCatalogues) {
  const std::string shipped = dir_.File("stations") + "/";
  std::filesystem::create_directories(shipped);
  {
    // In force only for this block, so it covers the saving of the three files and is gone before
    // the window loads them. The loading has to apply the second byte by itself.
    TSecondProtectionByte second;
    // Writes a catalogue of one protected item and takes the item over. The version data come from
    // the module that will read the file, so the saved file is one that module accepts. The ASSERT
    // leaves only the lambda, and the test goes on after it.
    const auto ship = [&](const char* file, TFileVerInfo& signatures, std::unique_ptr<TCatItem> item) {
      TCat cat;
      cat.SetDataProtected(true);
      item->SetSymbol("POZNAN");
      cat.InsertItem(std::move(item));
      ASSERT_TRUE(cat.SaveToFile(shipped + file, signatures));
    };
    auto meteo = std::make_unique<TCatStMeteoItem>();
    // Names the item of the second catalogue that belongs to this station. It equals the symbol
    // that ship gives to every item, so the link can be resolved after loading.
    meteo->ActiStation = "POZNAN";
    meteo->Te = -18;
    auto meteoNew = std::make_unique<TCatStMeteoNewItem>();
    meteoNew->StNum = 12330;
    // The three items get the same symbol but go to different files, each under the name its
    // module looks for.
    ship(kStMeteoCatFile, DM_CatStMeteo()->GetCatFileVerInfo(), std::move(meteo));
    ship(kStActiCatFile, DM_CatStActi()->GetCatFileVerInfo(), std::make_unique<TCatStActiItem>());
    ship(kStMeteoNewCatFile, DM_CatStMeteoNew()->GetCatFileVerInfo(), std::move(meteoNew));
  }
  CoreGlobals().CatalogueFolder = shipped;
  auto window = CreateMainWindow();
  EXPECT_TRUE(DM_CatStMeteoNew()->OpenedAsSystemCat());
  // The index already lists the station; its data are read by the look-up that follows.
  EXPECT_EQ(DM_CatStMeteoNew()->IndCat().GetCount(), 1);
  ASSERT_NE(DM_CatStMeteoNew()->FindItem("POZNAN"), nullptr);
  EXPECT_EQ(DM_CatStMeteoNew()->FindItem("POZNAN")->StNum, 12330);
  const TCatStMeteoItem* station = DM_CatStMeteo()->FindItem("POZNAN");
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(station->Te, -18);
  // Two null pointers would be equal as well, so the check after this one is needed to prove that
  // the link was really found.
  EXPECT_EQ(station->GetCatStActiItem(), DM_CatStActi()->FindItem("POZNAN"));
  EXPECT_NE(station->GetCatStActiItem(), nullptr);
  EXPECT_TRUE(boxes_.Calls.empty());
}

TEST_F(CatalogueLoading, ClosingTheMainWindowWritesTheCatalogueSettings) {
  // Shows that nothing is stored before the window exists; "none" is only the default given back
  // for a missing value. Without this, a value found at the end would not prove that closing wrote
  // it.
  for (const char* section : {"Cat\\DM_CatProd", "IndCat\\DM_CatThermalBridge"})
    ASSERT_EQ(ConfigReadString(section, "SelectEx", 1, "none"), "none") << section;
  {
    // The block ends the window's life as well, so the settings are read back only after both its
    // closing and its destruction.
    auto window = CreateMainWindow();
    window->show();
    window->close();
  }
  // The check is only that some value was written, since the default would come back otherwise;
  // what the value holds is left open.
  for (const char* section : {"Cat\\DM_CatProd", "IndCat\\DM_CatThermalBridge"})
    EXPECT_NE(ConfigReadString(section, "SelectEx", 1, "none"), "none") << section;
}

TEST_F(CatalogueLoading, TheAutosaveTimerCountsMinutesAndStopsWithTheDocument) {
  auto window = CreateMainWindow();
  // The timer is found by its object name, so renaming it in the window breaks this test.
  auto* timer = window->findChild<QTimer*>("AutoSaveTimer");
  ASSERT_NE(timer, nullptr);
  // 60000 ms is one minute, so a tick stands for a minute and the autosave time can be compared
  // with a count of ticks.
  EXPECT_EQ(timer->interval(), 60000);
  EXPECT_TRUE(timer->isActive());
  // The timer already runs once the window is made. The document's interface stops and restarts
  // that same timer, so the pointer found above stays in use.
  DM_Dat()->Ui()->StopAutoSave();
  EXPECT_FALSE(timer->isActive());
  DM_Dat()->Ui()->StartAutoSave();
  EXPECT_TRUE(timer->isActive());

  // Autosave is switched on with a time of 10 minutes, so the single tick below does not reach it.
  DM_System()->PF_TimerDataAutoSave().SetAsBoolean(true);
  DM_System()->PF_AutoSaveTime().SetAsInteger(10);
  EXPECT_EQ(DM_DatCommon()->AutoSaveTicks, 0);
  // Emits the timer's signal by hand so as not to wait a minute. With a direct connection the call
  // returns after the signal is emitted, and the count can be read on the next line.
  ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
  EXPECT_EQ(DM_DatCommon()->AutoSaveTicks, 1);
}

}  // namespace
}  // namespace hqz
