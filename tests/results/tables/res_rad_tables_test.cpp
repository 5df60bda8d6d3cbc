// The radiator bill's tables over what a run writes and the results read
// back: the sizes' totals (a radiator without volume or mass still counts),
// the block of a catalogue radiator with its description lines, and the
// splitting of a description at blanks.
#include "results/tables/res_rad_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/fields/field_float.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_row_record.h"
#include "results/materials/materials_fixture.h"

namespace hqz::test {
namespace {

class TRadTablesTest : public TMaterialsTest {
 protected:
  void SetUp() override {
    TMaterialsTest::SetUp();
    rooms->AddRoomMaterials = nullptr;
    FreeResultModule(&TResultModules::Rad);
    module = &MakeResultModule<TDM_ResRad>(&TResultModules::Rad);
    bill = module;
    rooms->AddRoomMaterials = [this](TDatRoom& room) { bill->AddRoomMaterials(room); };
  }
  // The text of a field of the sub-item table's row.
  std::string SubItemCell(int32_t row, const char* field) {
    EXPECT_TRUE(module->TD_ResMatSubItems().LinkRow(row));
    return module->R_ResMatSubItem().FindField(field)->GetDisplayText();
  }
  double SubItemValue(int32_t row, const char* field) {
    EXPECT_TRUE(module->TD_ResMatSubItems().LinkRow(row));
    return dynamic_cast<TCustomFloatField*>(module->R_ResMatSubItem().FindField(field))->GetAsFloat();
  }

  TDM_ResRad* module = nullptr;
};

TEST_F(TRadTablesTest, ASizeAddsOnlyTheVolumesAndMassesItsRadiatorsHaveAndCountsThemAll) {
  TDatRoom* p1 = AddRoom("P1", true);
  // Two designed radiators of one size, the second without volume and mass,
  // and an existing one.
  Place(*p1, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5.5, 20, 0});
  Place(*p1, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", kNoValueFloat, kNoValueFloat, 0});
  Place(*p1, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 4.5, 18, 1});
  const auto bytes = Run();
  Unlock();
  ReadBack(bytes);
  module->AfterLoad();

  ASSERT_EQ(module->TD_ResMatSubItems().GetCount(), 1);
  EXPECT_EQ(SubItemValue(0, "PF_MSProCount"), 2);
  EXPECT_EQ(SubItemValue(0, "PF_MSExiCount"), 1);
  EXPECT_EQ(SubItemValue(0, "PF_MSCount"), 3);
  EXPECT_DOUBLE_EQ(SubItemValue(0, "PF_MSProV"), 5.5);
  EXPECT_DOUBLE_EQ(SubItemValue(0, "PF_MSExiV"), 4.5);
  EXPECT_DOUBLE_EQ(SubItemValue(0, "PF_MSV"), 5.5 + 4.5);
  EXPECT_DOUBLE_EQ(SubItemValue(0, "PF_MSProM"), 20);
  EXPECT_DOUBLE_EQ(SubItemValue(0, "PF_MSExiM"), 18);
  EXPECT_DOUBLE_EQ(SubItemValue(0, "PF_MSM"), 38);
  EXPECT_EQ(SubItemCell(0, "PF_MSSymbol"), "G1");
  EXPECT_EQ(SubItemCell(0, "PF_MSCatSymbol"), "G1-10");
  EXPECT_FALSE(module->R_ResMatSubItem().FindField("PF_MSdn")->GetVisible());

  // The catalogue radiator's total row shows the same sums.
  ASSERT_EQ(module->Lines().size(), 1u);
  TRadMatItem& line = *module->Lines()[0];
  module->R_ResMatTotal().LinkObject(&line);
  const auto total = [&](const char* name) {
    return dynamic_cast<TCustomFloatField*>(module->R_ResMatTotal().FindField(name))->GetAsFloat();
  };
  EXPECT_DOUBLE_EQ(total("PF_MTProV"), 5.5);
  EXPECT_DOUBLE_EQ(total("PF_MTV"), 10);
  EXPECT_DOUBLE_EQ(total("PF_MTM"), 38);
  EXPECT_EQ(total("PF_MTCount"), 3);
}

TEST_F(TRadTablesTest, ASizeWithoutVolumesShowsEmptyVolumeCells) {
  Place(*AddRoom("P1", true), {"G2", 8, 0.8, 0.6, 0.1, "G2-8", 0, 0, 0});
  const auto bytes = Run();
  Unlock();
  ReadBack(bytes);
  ASSERT_EQ(module->TD_ResMatSubItems().GetCount(), 1);
  for (const char* field : {"PF_MSProV", "PF_MSExiV", "PF_MSV", "PF_MSProM", "PF_MSM"})
    EXPECT_EQ(SubItemCell(0, field), "") << field;
  EXPECT_EQ(SubItemValue(0, "PF_MSCount"), 1);
}

TEST_F(TRadTablesTest, ABlockHasItsHeaderItsDescriptionLinesItsSizesAndItsTotal) {
  TDatRoom* p1 = AddRoom("P1", true);
  Place(*p1, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5.5, 20, 0});
  Place(*p1, {"G1", 12, 1.2, 0.6, 0.1, "G1-12", 6, 24, 0});
  const auto bytes = Run();
  Unlock();
  ReadBack(bytes);
  module->R_ResMatDescription().FindField("PF_MDescription")->SetTabDisplayLength(9);
  ASSERT_EQ(module->Lines().size(), 1u);
  // "Grzejnik płytowy" in a column of 9 characters: two lines.
  const std::vector<TDM_ResRad::TBlockRow> rows = module->BlockRows(*module->Lines()[0]);
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.Record->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"R_ResmatSymbolProducer", "R_ResMatDescription", "R_ResMatDescription",
                                             "R_ResMatHeader", "R_ResMatHeader", "R_ResMatTotal",
                                             "R_ResMatEmptyLine"}));
  EXPECT_EQ(rows[1].Text, "Grzejnik");
  EXPECT_FALSE(rows[1].LastTextLine);
  EXPECT_TRUE(rows[2].LastTextLine);
  EXPECT_EQ(module->TD_ResMatItems().GetCount(), static_cast<int32_t>(rows.size()));

  // A hidden description shows no description rows.
  module->R_ResMatDescription().SetVisible(false);
  module->TD_ResMatItems().OnFormatChange(module->TD_ResMatItems(), false, -1, -1, 2);
  EXPECT_EQ(module->TD_ResMatItems().GetCount(), static_cast<int32_t>(rows.size()) - 2);
}

TEST(WrapAtBlanks, SplitsAtBlanksWithinTheWidth) {
  const struct {
    const char* Text;
    int32_t Width;
    std::vector<std::string> Lines;
  } cases[] = {
      {"Grzejnik stalowy płytowy", 16, {"Grzejnik stalowy", "płytowy"}},
      {"ab cd ef", 5, {"ab cd", "ef"}},
      // A word longer than the column stands on its own line.
      {"a bardzodlugieslowo b", 5, {"a", "bardzodlugieslowo", "b"}},
      // A hidden column (width 0) gives one line.
      {"ab cd ef", 0, {"ab cd ef"}},
      {"ab cd", -3, {"ab cd"}},
      {"", 10, {""}},
      {"   ", 10, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapAtBlanks(c.Text, c.Width), c.Lines) << c.Text << " / " << c.Width;
}

// The radiator lines of the room results have the radiator table's columns
// in its order, with header and units lines over them, and take any width
// they are given, spread over their visible columns (also from columns of
// no width of their own, and back to a narrower one).
TEST_F(TRadTablesTest, TheRoomRadiatorLinesHaveTheTablesColumnsAndTakeTheWidthGiven) {
  TQKDBRecord& lines = module->R_ResRoomHqz();
  TQKDBRecord& table = module->R_ResHQZ();
  ASSERT_EQ(lines.GetFieldCount(), table.GetFieldCount());
  for (int32_t i = 0; i < table.GetFieldCount(); ++i)
    EXPECT_EQ(lines.GetField(i)->Name(), "RR_" + table.GetField(i)->Name());
  EXPECT_EQ(module->R_ResRoomHqzHeader().GetSourceQKDBRecord(), &lines);
  EXPECT_EQ(module->R_ResRoomHqzUnits().GetRowType(), trt_Units);
  lines.BuildVisibleLists();
  const int32_t columns = lines.VisibleFieldCount();
  ASSERT_GT(columns, 0);
  for (const int32_t width : {4 * columns, 10 * columns + 7, 2 * columns - 1}) {
    module->SetRoomRadiatorWidth(width);
    EXPECT_EQ(lines.TotalTabWidth(), width) << width;
  }
}

}  // namespace
}  // namespace hqz::test
