// The catalogues the main window reads when it is made (the shipped ones the
// build writes into the program's data folder) and the settings it writes
// back when it closes; the autosave timer it runs for the project.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "app/startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/prod_module.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/testing/recording_message_boxes.h"
#include "project/common/dat_common.h"
#include "project/document/document_ui.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "shell/system_module.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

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
  EXPECT_EQ(CoreGlobals().CatalogueFolder, std::string(HQZ_BUILD_CATALOGUE_DIR) + "/");
}

// The carriers and the WT2008 requirements are shipped; the product and
// material catalogues are not installed, and a catalogue that is not there
// is passed over without a message.
TEST_F(CatalogueLoading, TheMainWindowReadsTheShippedCataloguesAndPassesOverTheOthers) {
  EXPECT_EQ(DM_CatWi()->Cat().GetCount(), 0);
  auto window = CreateMainWindow();
  EXPECT_EQ(DM_CatWi()->Cat().GetCount(), 14);
  const TWTRequirements& wt = DM_CatBC()->WTRequirements();
  for (int list = 0; list < TWTRequirements::kListCount; ++list) EXPECT_GT(wt.List(list).Count(), 0) << list;
  EXPECT_EQ(DM_CatProd()->IndCat().GetCount(), 0);
  EXPECT_TRUE(boxes_.Calls.empty());
}

TEST_F(CatalogueLoading, ClosingTheMainWindowWritesTheCatalogueSettings) {
  for (const char* section : {"Cat\\DM_CatProd", "IndCat\\DM_CatThermalBridge"})
    ASSERT_EQ(ConfigReadString(section, "SelectEx", 1, "none"), "none") << section;
  {
    auto window = CreateMainWindow();
    window->show();
    window->close();
  }
  for (const char* section : {"Cat\\DM_CatProd", "IndCat\\DM_CatThermalBridge"})
    EXPECT_NE(ConfigReadString(section, "SelectEx", 1, "none"), "none") << section;
}

TEST_F(CatalogueLoading, TheAutosaveTimerCountsMinutesAndStopsWithTheDocument) {
  auto window = CreateMainWindow();
  auto* timer = window->findChild<QTimer*>("AutoSaveTimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 60000);
  EXPECT_TRUE(timer->isActive());
  DM_Dat()->Ui()->StopAutoSave();
  EXPECT_FALSE(timer->isActive());
  DM_Dat()->Ui()->StartAutoSave();
  EXPECT_TRUE(timer->isActive());

  DM_System()->PF_TimerDataAutoSave().SetAsBoolean(true);
  DM_System()->PF_AutoSaveTime().SetAsInteger(10);
  EXPECT_EQ(DM_DatCommon()->AutoSaveTicks, 0);
  ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
  EXPECT_EQ(DM_DatCommon()->AutoSaveTicks, 1);
}

}  // namespace
}  // namespace hqz
