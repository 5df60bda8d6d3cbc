// The columns of the result tables over the sample house calculated by the
// started program. A table line is painted cell by cell, each cell as wide
// as its text between separators, so equal character positions are equal
// pixel ranges: the header, the units line and every row of a one-row-per-item
// table place each column where its field's width puts it, and every
// analysis row of the detailed room table is as wide as the common width of
// the component and radiator rows, after loading and after its fields change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_line.h"
#include "records/tables/tab_row_record.h"
#include "results/modules/result_modules.h"
#include "results/rooms/res_room_module.h"
#include "results/tables/res_rad_module.h"

namespace hqz::test {
namespace {

class RoomTableWidths : public TCalculatedSampleTest {
 protected:
  RoomTableWidths() : TCalculatedSampleTest("hqz_room_table_widths") {}
};

// The start of every column of Line and, last, the line's width.
std::vector<int32_t> ColumnBounds(const std::string& line) {
  const int32_t columns = static_cast<int32_t>(std::count(line.begin(), line.end(), kTabSeparator)) + 1;
  std::vector<int32_t> bounds;
  for (int32_t col = 0; col < columns; ++col) bounds.push_back(TabColumnStartPos(col, line));
  bounds.push_back(TabLineWidth(line));
  return bounds;
}

// The same from the widths of Record's visible fields, each checked to be above 0.
std::vector<int32_t> FieldBounds(TCustomQKDBRecord& record) {
  std::vector<int32_t> bounds;
  int32_t pos = 0;
  for (int32_t i = 0; i < record.VisibleFieldCount(); ++i) {
    TCustomQKField* field = record.VisibleField(i);
    const int32_t width = field ? field->GetTabWidth() : 0;
    EXPECT_GT(width, 0) << record.Name() << " " << (field ? field->Name() : std::string());
    bounds.push_back(pos);
    pos += width + 1;
  }
  bounds.push_back(pos - 1);
  return bounds;
}

int32_t TotalOfOwnWidths(TCustomQKDBRecord& record) {
  int32_t total = 0;
  for (int32_t i = 0; i < record.VisibleFieldCount(); ++i) total += record.VisibleField(i)->GetTabWidth() + 1;
  return total - 1;
}

struct TColumnsCase {
  const char* Name;
  TDBTabData& (*Table)();
};

const TColumnsCase kColumnTables[] = {
    {"TD_ResSet", []() -> TDBTabData& { return DM_ResRoom()->TD_ResSet(); }},
    {"TD_ResForCO", []() -> TDBTabData& { return DM_ResRoom()->TD_ResForCO(); }},
    {"TD_ResHQZ", []() -> TDBTabData& { return DM_ResRad()->TD_ResHQZ(); }},
};

TEST_F(RoomTableWidths, HeaderUnitsAndEveryRowShareTheColumnsOfTheFieldWidths) {
  for (const TColumnsCase& c : kColumnTables) {
    SCOPED_TRACE(c.Name);
    TDBTabData& table = c.Table();
    ASSERT_NE(table.GetQKDBRecord(), nullptr);
    const std::vector<int32_t> expected = FieldBounds(*table.GetQKDBRecord());
    ASSERT_GT(expected.size(), 2u);
    EXPECT_EQ(ColumnBounds(table.GetHeaderLine(0)), expected) << "header";
    EXPECT_EQ(ColumnBounds(table.GetHeaderLine(1)), expected) << "units";
    ASSERT_GT(table.GetCount(), 0);
    for (int32_t row = 0; row < table.GetCount(); ++row)
      EXPECT_EQ(ColumnBounds(table.GetLine(row)), expected) << "row " << row;
    table.Prepare();
    EXPECT_EQ(table.LineWidth, expected.back());
  }
}

// The records of the detailed table's analysis rows.
constexpr const char* kAnalysisRecords[] = {"R_ResForRoom0",
                                            "R_RoomLocParams",
                                            "R_QT",
                                            "R_Add_d1d2",
                                            "R_Qv",
                                            "R_QHL",
                                            "R_Qhgadd",
                                            "R_Qrh",
                                            "R_ResQf",
                                            "R_ResQvol",
                                            "R_ResQhg",
                                            "R_UseType",
                                            "R_ResTightAndN50",
                                            "R_ResConstr",
                                            "R_ResRegAndHeating",
                                            "R_ThDeltaTifRH",
                                            "R_ResFAndVol",
                                            "R_VType",
                                            "R_Vinf",
                                            "R_Vsu",
                                            "R_Vex",
                                            "R_ResNAndTv",
                                            "R_Res_FloorInfo",
                                            "R_VBNminAndVmin",
                                            "R_HT",
                                            "R_HV",
                                            "R_fh",
                                            "R_QTQVFh",
                                            "R_RadLabel",
                                            "R_BCLabel",
                                            "R_BalanceLabel",
                                            "R_RadBalance",
                                            "R_OtherBalance",
                                            "R_AllBalance"};

// Every analysis record, and every row of TD_Res it shows, is Target wide.
void ExpectEveryAnalysisRowAtTheWidth(TDM_ResRoom& m, int32_t target) {
  for (const char* name : kAnalysisRecords) {
    TCustomQKDBRecord* record = m.Record(name);
    ASSERT_NE(record, nullptr) << name;
    EXPECT_EQ(record->TotalTabWidth(), target) << name;
  }
  int32_t analysisRows = 0;
  for (int32_t row = 0; row < m.TD_Res().GetCount(); ++row) {
    TCustomQKDBRecord* record = nullptr;
    TStreamableObject* object = nullptr;
    m.TD_Res().OnGetRowRecordAndObject(m.TD_Res(), row, record, object);
    if (std::find_if(std::begin(kAnalysisRecords), std::end(kAnalysisRecords),
                     [record](const char* name) { return record->Name() == name; }) == std::end(kAnalysisRecords))
      continue;
    ++analysisRows;
    EXPECT_EQ(TabLineWidth(m.TD_Res().GetLine(row)), target) << row << " " << record->Name();
  }
  EXPECT_GT(analysisRows, 0);
}

TEST_F(RoomTableWidths, EveryAnalysisRowIsAsWideAsTheWidestOfTheComponentRadiatorAndHeatingRows) {
  TDM_ResRoom& m = Module();
  TDM_ResRad& rad = *DM_ResRad();
  const auto summaryWidths = [&m]() {
    std::vector<int32_t> widths;
    for (int32_t i = 0; i < m.R_Res().GetFieldCount(); ++i) widths.push_back(m.R_Res().GetField(i)->GetTabWidth());
    return widths;
  };
  const std::vector<int32_t> summary = summaryWidths();
  m.AfterLoad(1, true);
  // The radiator lines have the radiator table's own widths before they are
  // spread; the heating record's own width is its label's caption and its fields.
  TCustomQKDBRecord& heating = *m.Record("R_ResRegAndHeating");
  const auto ownHeatingWidth = [&heating]() {
    int32_t total = static_cast<int32_t>(std::max<size_t>(36, heating.VisibleField(0)->GetCaption().size()));
    for (int32_t i = 1; i < heating.VisibleFieldCount(); ++i) total += 1 + heating.VisibleField(i)->GetTabWidth();
    return total;
  };
  const int32_t target =
      std::max({TotalOfOwnWidths(rad.R_ResHQZ()), TotalOfOwnWidths(m.R_BCItem()), ownHeatingWidth()});
  EXPECT_EQ(m.AlignedWidth(), target);
  ExpectEveryAnalysisRowAtTheWidth(m, target);
  // The values stay beside their label: an empty last field takes up the difference.
  TCustomQKDBRecord& areas = *m.Record("R_ResFAndVol");
  const int32_t fields = areas.VisibleFieldCount();
  ASSERT_EQ(fields, 4);
  EXPECT_EQ(areas.VisibleField(0)->GetTabWidth(), 36);
  EXPECT_EQ(areas.VisibleField(1)->GetTabWidth(), m.FieldByName("PF_F")->GetTabWidth());
  EXPECT_EQ(areas.VisibleField(2)->GetTabWidth(), m.FieldByName("PF_V")->GetTabWidth());
  EXPECT_EQ(areas.VisibleField(3)->GetTabWidth(),
            target - 36 - 3 - m.FieldByName("PF_F")->GetTabWidth() - m.FieldByName("PF_V")->GetTabWidth());
  EXPECT_EQ(rad.R_ResRoomHqz().TotalTabWidth(), target);
  FieldBounds(rad.R_ResRoomHqz());
  FieldBounds(rad.R_ResRoomHqzHeader());
  FieldBounds(m.R_BCItem());

  // Fewer component and radiator columns: the common width shrinks to the new widest.
  for (const char* name : {"PF_BCRemarks", "PF_BCForTe", "PF_BCTeho", "PF_BCQtho"})
    m.R_BCItem().FindField(name)->SetVisible(false);
  for (const char* name : {"RR_PF_RoomDescription", "RR_PF_DDescription", "RR_PFR_DRemarks", "RR_PF_DCatSymbol"}) {
    rad.R_ResRoomHqz().FindField(name)->SetVisible(false);
    rad.R_ResHQZ().FindField(name + 3)->SetVisible(false);
  }
  // And a value field less in one analysis record: its label takes the room.
  m.FieldByName("PF_QTho")->SetVisible(false);
  m.TD_ResFormatChange(2);
  rad.R_ResHQZ().BuildVisibleLists();
  const int32_t narrower =
      std::max({TotalOfOwnWidths(rad.R_ResHQZ()), TotalOfOwnWidths(m.R_BCItem()), ownHeatingWidth()});
  EXPECT_LT(narrower, target);
  EXPECT_EQ(m.AlignedWidth(), narrower);
  ExpectEveryAnalysisRowAtTheWidth(m, narrower);
  EXPECT_EQ(rad.R_ResRoomHqz().TotalTabWidth(), narrower);
  // The room's fields, which the summary's columns show too, keep their widths.
  EXPECT_EQ(summaryWidths(), summary);
}

}  // namespace
}  // namespace hqz::test
