// The program run as a process over a folder of projects: "hqz <folder>/*.hxd
// /l /c" calculates each, writes the log beside them and, without a display,
// ends with an exit status that names the project that failed.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/startup.h"
#include "catalog/cats/custom_cat.h"
#include "core/text/string_table.h"
#include "project/common/dat_common.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "project/document/project_document.h"
#include "project/global/dat_global.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A project of one heated room with the data a designer gives every project.
void SaveProject(const std::string& file) {
  TDM_DatCommon& c = *DM_DatCommon();
  c.PF_ProjectName1->SetAsString("Dom");
  c.PF_Place1->SetAsString("Kraków");
  c.PF_Designer->SetAsString("Jan Projektant");
  c.PF_RadBeta1Pipe->SetAsFloat(0.5);
  TDM_DatGlobalHQZ& g = *DM_DatGlobalHQZ();
  g.PF_DefBuildingType->SetAsInteger(1);
  g.PF_DefConstrType->SetAsInteger(1);
  g.PF_DefTight->SetAsInteger(1);
  g.PF_DefHK->SetAsFloat(3);
  g.PF_DefHS->SetAsFloat(2.7);
  g.PF_ScreeningClass->SetAsInteger(1);
  g.PF_BuildRot->SetAsInteger(0);
  g.PF_GroundLevel->SetAsFloat(0);
  g.PF_DefFloorLevel->SetAsFloat(0);
  g.PF_GroundWaterLevel->SetAsFloat(-5);
  for (TPropertyFloatField* f : {g.PF_Fheated, g.PF_F}) f->SetAsFloat(20);
  for (TPropertyFloatField* f : {g.PF_Vheated, g.PF_V}) f->SetAsFloat(54);
  auto room = std::make_unique<TDatRoom>();
  room->SetSymbol("1.01");
  room->SetD_HeatingType(1);
  room->D_ForTiH = "20", room->D_TiH = 20;
  room->D_ForHs = "2.7", room->D_Hs = 2.7;
  // The file keeps the texts; the values come back from them.
  room->SetD_ForF("20");
  room->D_F = 20;
  DM_DatRoom()->CatAll().InsertItem(std::move(room));
  DM_DatRoom()->SyncTree();
  DM_Dat()->UpdateTitle(file);
  DM_Dat()->SaveToFile();
  ASSERT_TRUE(DM_Dat()->Saved);
}

TEST(BatchRun, CalculatesEveryProjectOfAFolderAndNamesTheOneThatFailed) {
  const test::TTempDir dir("hqz_batch");
  const std::string config = dir.File("config"), folder = dir.File("projekty");
  std::filesystem::create_directories(folder);
  qputenv("XDG_CONFIG_HOME", config.c_str());
  StartProgram();
  SaveProject(folder + "/a.hxd");
  SaveProject(folder + "/c.hxd");
  StopProgram();
  std::ofstream(folder + "/b.hxd") << "to nie jest projekt";

  QProcess hqz;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(config));
  hqz.setProcessEnvironment(env);
  hqz.start(HQZ_PROGRAM, {QString::fromStdString(folder + "/*.hxd"), "/l", "/c"});
  ASSERT_TRUE(hqz.waitForFinished(60000));
  EXPECT_EQ(hqz.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(hqz.exitCode(), 1);
  const std::string errors = hqz.readAllStandardError().toStdString();
  EXPECT_NE(errors.find("Nie obliczono projektu: " + folder + "/b.hxd\n"), std::string::npos) << errors;

  // The readable projects are calculated and get their results files; the
  // one that cannot be read has its two problem lines.
  const std::string read = "     ****** Problem z wcztaniem tego pliku. ******\n";
  const std::string calc = "     ****** Problem z obliczeniem tego pliku. ******\n";
  EXPECT_EQ(ReadFile(folder + "/HQZ.log"), "   0 Plik: \"" + folder + "/a.hxd\"\n\n" +
                                               "   1 Plik: \"" + folder + "/b.hxd\"\n" + read + calc + "\n" +
                                               "   2 Plik: \"" + folder + "/c.hxd\"\n\n");
  EXPECT_TRUE(std::filesystem::exists(folder + "/a.hxr"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/b.hxr"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/c.hxr"));
  EXPECT_EQ(errors.find("a.hxd"), std::string::npos) << errors;
}

}  // namespace
}  // namespace hqz
