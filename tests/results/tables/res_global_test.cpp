// The global results: the table generated from the template form (no
// output, the column layout, unknown names, hidden fields, the size
// limit), the visibility the module decides after a load, and its queries.
#include "results/global/res_global_module.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/stream/object_stream.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/tables/db_tab_data.h"
#include "core/base/codepage.h"
#include "results/buildparts/res_vent_module.h"
#include "results/modules/res_common_module.h"
#include "results/modules/res_module.h"
#include "results/modules/result_module_owner.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Checks the global results module by two routes. Generate writes a template into a temporary
// directory and forces a refresh, after which Cell reads the generated table as text; the
// remaining tests set fields directly and check visibility, queries or a stored value block. The
// module lives in the GlobalHQZ slot of the results module, so it is created after that module and
// freed before it. Visibility matters to both routes, since AfterLoad decides it and the table
// generation leaves out rows whose fields are hidden.
class TGlobalResultsTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    CreateResultsModule();
    module = &MakeResultModule<TDM_ResGlobalHQZ>(&TResultModules::GlobalHQZ);
  }
  void TearDown() override {
    FreeResultModule(&TResultModules::GlobalHQZ);
    FreeResultsModule();
    TMessageTest::TearDown();
  }
  // The template Text as the module's file, and the table made from it.
  void Generate(const std::string& text) {
    module->TemplateFile = dir.File("global.txt");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Refresh reads it. Binary mode keeps line ends as the test wrote them, including the \r\n of
    // one line.
    std::ofstream(module->TemplateFile, std::ios::binary) << text;
    module->Refresh(true);
  }
  std::string Cell(int32_t row, int32_t col) {
    TCustomQKDBRecord* record = nullptr;
    TStreamableObject* object = nullptr;
    module->TD_Res().OnGetRowRecordAndObject(module->TD_Res(), row, record, object);
    if (!record || col >= record->GetFieldCount()) return "<none>";
    return record->GetField(col)->GetText();
  }

  TTempDir dir{"hqz_global"};
  TDM_ResGlobalHQZ* module = nullptr;
};

TEST_F(TGlobalResultsTest, TheTemplateGivesARowPerLineBeforeItsColumnLayout) {
  // Six lines go in: the comment and the blank line give nothing, three lines become rows 0 to 2,
  // and the last one sets the columns.
  Generate(
      "# a comment\n"
      "{DM_ResGlobalHQZ.R_Res.PF_CalcE0:C}|{DM_ResGlobalHQZ.R_Res.PF_CalcE0}\n"
      "\n"
      "Stała|{DM_ResGlobalHQZ.R_Res.PF_Nothing}|{DM_ResEo.R_Nowhere.PF_X}\r\n"
      "{DM_ResGlobalHQZ.R_Secret.PF_CalcE0}\n"
      "Opis:30|Wartość:12|Jednostki\n");
  // The group holds the three row records and the layout record, while the table counts only the
  // rows.
  ASSERT_EQ(module->R_RVTabRecordsGroup().Count(), 4);
  EXPECT_EQ(module->TD_Res().GetCount(), 3);
  TCustomQKDBRecord* columns = module->TD_Res().GetQKDBRecord();
  ASSERT_EQ(columns, module->R_RVTabRecordsGroup().LayoutRecord());
  ASSERT_EQ(columns->GetFieldCount(), 3);
  EXPECT_EQ(columns->GetField(0)->GetCaption(), "Opis");
  // The number after the colon is the column's width, and the text before it the caption.
  EXPECT_EQ(columns->GetField(0)->GetDisplayLength(), 30);
  EXPECT_EQ(columns->GetField(1)->GetDisplayLength(), 12);
  EXPECT_EQ(columns->GetField(2)->GetCaption(), "Jednostki");

  // With :C a placeholder gives the field's caption, without it the field's text.
  EXPECT_EQ(Cell(0, 0), module->Field("PF_CalcE0")->GetCaption());
  EXPECT_EQ(Cell(0, 1), module->Field("PF_CalcE0")->GetText());
  EXPECT_EQ(Cell(1, 0), ToCp1250("Stała"));
  // Names that find no field of the template's records show as written.
  EXPECT_EQ(Cell(1, 1), "DM_ResGlobalHQZ.R_Res.PF_Nothing");
  // This is the last cell of the line that ends in \r\n, so the comparison also shows that the \r
  // is not kept.
  EXPECT_EQ(Cell(1, 2), "DM_ResEo.R_Nowhere.PF_X");
  EXPECT_EQ(Cell(2, 0), "DM_ResGlobalHQZ.R_Secret.PF_CalcE0");
  // The fourth record is the layout, and it must not be given out as a row.
  EXPECT_EQ(Cell(3, 0), "<none>");
}

TEST_F(TGlobalResultsTest, NoTemplateOutputGivesNoRecordAndNoRows) {
  for (const std::string& text : {std::string(), std::string("# only a comment\n\n")}) {
    Generate(text);
    EXPECT_EQ(module->R_RVTabRecordsGroup().Count(), 0);
    EXPECT_EQ(module->TD_Res().GetQKDBRecord(), nullptr);
    EXPECT_EQ(module->TD_Res().GetCount(), 0);
  }
  // The column layout alone: a header without rows.
  Generate("Opis:30\n");
  EXPECT_NE(module->TD_Res().GetQKDBRecord(), nullptr);
  EXPECT_EQ(module->TD_Res().GetCount(), 0);
  // A file that is missing, or larger than the limit, gives nothing.
  module->TemplateFile = dir.File("missing.txt");
  module->Refresh(true);
  EXPECT_EQ(module->R_RVTabRecordsGroup().Count(), 0);
  // The text is 9 bytes over the limit and ends in a valid layout line, which alone would give a
  // record if the file were read.
  Generate(std::string(TDM_ResGlobalHQZ::kMaxTemplateBytes, 'x') + "\nOpis:30\n");
  EXPECT_EQ(module->R_RVTabRecordsGroup().Count(), 0);
}

TEST_F(TGlobalResultsTest, ARowOfHiddenFieldsIsNotGenerated) {
  const std::string text =
      "{DM_ResGlobalHQZ.R_Res.PF_TjuhMin:C}|{DM_ResGlobalHQZ.R_Res.PF_TjuhMin}\n"
      "{DM_ResGlobalHQZ.R_Res.PF_CalcE0:C}|{DM_ResGlobalHQZ.R_Res.PF_CalcE0}\n"
      "Opis:30|Wartość:12\n";
  // Visibility is set before Generate because rows are chosen while the table is generated. Both
  // cells of the first line use this one field, so hiding it takes the whole row away and leaves 1
  // of 2.
  module->Field("PF_TjuhMin")->SetVisible(false);
  Generate(text);
  EXPECT_EQ(module->TD_Res().GetCount(), 1);
  module->Field("PF_TjuhMin")->SetVisible(true);
  Generate(text);
  EXPECT_EQ(module->TD_Res().GetCount(), 2);
  // Without force and without a window the table is left as it is.
  module->Field("PF_TjuhMin")->SetVisible(false);
  // A regenerated table would have 1 row now that the field is hidden, so the count of 2 shows
  // that nothing was rebuilt.
  module->Refresh(false);
  EXPECT_EQ(module->TD_Res().GetCount(), 2);
}

TEST_F(TGlobalResultsTest, TheShippedTemplateNamesOnlyFieldsOfItsRecords) {
  // These modules must exist before the refresh, so that names of their records can be found. A
  // name not found stays in the cell as written, and the search for "DM_Res" below relies on that.
  MakeResultModule<TDM_ResCommon>(&TResultModules::Common);
  MakeResultModule<TDM_ResVent>(&TResultModules::Vent);
  module->TemplateFile = std::string(HQZ_SOURCE_DIR) + "/data/global_results.txt";
  module->Refresh(true);
  // An empty table would pass the loop below without a single check, so a minimum of rows is
  // required first.
  ASSERT_GT(module->TD_Res().GetCount(), 20);
  for (int32_t row = 0; row < module->TD_Res().GetCount(); ++row)
    for (int32_t col = 0; col < 3; ++col) EXPECT_EQ(Cell(row, col).find("DM_Res"), std::string::npos) << Cell(row, col);
  FreeResultModule(&TResultModules::Vent);
  FreeResultModule(&TResultModules::Common);
}

TEST_F(TGlobalResultsTest, AfterLoadShowsTheFieldsOfTheNormAndTheOptions) {
  struct TCase {
    int32_t Norm;
    bool CalcE0;
    int32_t OtherGroup;
    int32_t Impairment;
    bool Bridges;
  };
  // The four cases pair each norm with the seasonal calculation on and off. The ground type is
  // hidden in just one of them, PN without the calculation: {0, false}.
  const TCase cases[] = {{1, true, 1, 1, true}, {0, false, 0, 0, false}, {0, true, 1, 0, true}, {1, false, 0, 1, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Norm);
    DM_Res()->PF_QNorm->SetAsInteger(c.Norm);
    module->PF_CalcE0->SetAsBoolean(c.CalcE0);
    module->PF_CalcQtoOtherGroup->SetAsInteger(c.OtherGroup);
    module->PF_DefHeatImpairment->SetAsInteger(c.Impairment);
    module->PF_CalcThermalBridges->SetAsBoolean(c.Bridges);
    // The visibility is decided here from the values set above, so they all have to be in place
    // before the call.
    module->AfterLoad();
    EXPECT_EQ(module->Field("PF_dTMinEN_12831")->GetVisible(), c.Norm == 1);
    EXPECT_EQ(module->Field("PF_dTMinPN_B_03406")->GetVisible(), c.Norm == 0);
    EXPECT_EQ(module->Field("PF_DefUseType")->GetVisible(), c.Norm == 0);
    EXPECT_EQ(module->PF_CalcE0->GetVisible(), c.CalcE0);
    EXPECT_EQ(DM_Res()->PF_GroundType->GetVisible(), c.Norm == 1 || c.CalcE0);
    EXPECT_EQ(module->Field("PF_TjuhMin")->GetVisible(), c.OtherGroup == 1);
    for (const char* name : {"PF_DefHeatingTime", "PF_DefHeatImpairmentdT", "PF_Frh"})
      EXPECT_EQ(module->Field(name)->GetVisible(), c.Impairment == 1) << name;
    EXPECT_EQ(module->PF_CalcAutoThermalBridges->GetVisible(), c.Bridges);
    EXPECT_EQ(module->PF_SimpleCalcThermalBridges->GetVisible(), c.Bridges);
  }
}

TEST_F(TGlobalResultsTest, TheSeasonalEnergyQueryIsSilentWhenNotAsked) {
  module->PF_CalcE0->SetAsBoolean(true);
  // The argument asks for a message when there are no results. Here there are results, so even
  // true leaves the message list empty, as the check below confirms.
  EXPECT_TRUE(module->HasEResults(true));
  module->PF_CalcE0->SetAsBoolean(false);
  EXPECT_FALSE(module->HasEResults(false));
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_FALSE(module->HasEResults(true));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("sezonowego"), std::string::npos);
  // No building result, no certificate; no room results, no counts.
  EXPECT_FALSE(module->CertificatesWanted());
  EXPECT_EQ(TDM_ResGlobalHQZ::RoomsCount(), 0);
  EXPECT_EQ(TDM_ResGlobalHQZ::FloorsCount(), 0);
}

TEST_F(TGlobalResultsTest, TheSectionReadsTheValuesTheGlobalDataWrite) {
  // A value block as the run writes it: the count, then per field its id and tagged value.
  auto s = TObjectStream::CreateMemory();
  module->R_Res().ResetValues(false, false);
  module->PF_CalcE0->SetAsBoolean(false);
  module->Field("PF_DefN50")->SetAsString("3.5");
  module->R_Res().StoreResultTexts(*s);
  module->ClearResults();
  module->R_Res().ResetValues(false, false);
  // The flag is set to the opposite of the stored value, so the false found after reading can only
  // come from the block.
  module->PF_CalcE0->SetAsBoolean(true);
  auto in = TObjectStream::CreateMemory(s->MemoryData());
  module->ReadResults(*in);
  // The whole block must be used up, or the section after it would start at the wrong byte.
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(s->MemoryData().size()));
  EXPECT_FALSE(module->PF_CalcE0->GetAsBoolean());
  EXPECT_EQ(module->Field("PF_DefN50")->GetAsFloat(), 3.5);
}

}  // namespace
}  // namespace hqz::test
