/*
 * Checks the radiator records of a room by calling the handlers on the module's fields directly,
 * with no user interface between. The fixture links one placed-radiator row to the module, so a
 * test changes the row and then asks a field for its check result, text, style or calculated
 * value. The common data supplies the default radiator that a row without its own symbol falls
 * back on. Because the module registers itself with the project and hooks a lookup into the common
 * data, several tests also destroy it and look at what is left behind.
 */
#include "rooms/modules/dat_rad_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "project/common/dat_common_fixture.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "rooms/placed/radiator_data.h"

namespace hqz {
namespace {

// Stands in for the rooms module and counts the requests that reach it. Group notifications are
// accepted but not counted, so a test cannot see them here.
class TRecalcCounter : public IRoomRecordsOwner {
 public:
  int Recalcs = 0, Checks = 0;
  void NotifyGroup() override {}
  void RecalcCurrentRoom() override { ++Recalcs; }
  void CheckCurrentRoom() override { ++Checks; }
};

// The same radiator is described twice on purpose: as the catalogue item and, by symbol, type and
// pointer, as the project default. The row itself names no radiator, so its checks run against
// this default.
class RadiatorRecords : public test::TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    rad.SetSymbol("G1");
    rad.SetTyp(6);
    rad.ConnTypes = 0b11;  // AB and AD
    common->RadSymbol = "G1";
    common->RadTyp = 6;
    common->RadItem = &rad;
    // The base SetUp has to run before this, because the module puts its item-state lookup on a
    // field of the common data.
    module = std::make_unique<TDM_DatRad>();
    // From here the fields read this row, so a setter called on it in a test shows up in the next
    // field call without relinking.
    module->R_Data().LinkObject(&row);
  }
  // The module goes first, while the common data it hooked into still exists. The common data
  // holds only a plain pointer to the fixture's radiator, so that pointer is cleared before the
  // base class takes over.
  void TearDown() override {
    module.reset();
    common->RadItem = nullptr;
    TDatCommonTest::TearDown();
  }
  TCustomQKField& F(const char* name) { return *module->Field(name); }
  // Returns the handler's code, where 0 means the text is accepted. The flag is passed through
  // with the caller's starting value, so a test must start from the opposite value to prove that
  // the handler set it.
  uint8_t Check(const char* name, const std::string& text, bool& useDefault) {
    uint8_t result = 0;
    F(name).OnCheckText(F(name), false, false, text, result, useDefault);
    return result;
  }
  // Starts from 0, so a result of 0 means the handler chose no special style.
  char Style(const char* name) {
    char style = 0;
    F(name).OnGetTabCellStyle(F(name), style);
    return style;
  }

  TCatRadItem rad;
  TDatRad_Data row;
  std::unique_ptr<TDM_DatRad> module;
};

TEST_F(RadiatorRecords, TakesTheRadiatorsSlotWithoutWorkOfItsOwn) {
  EXPECT_EQ(ProjectModules().Radiators, module.get());
  EXPECT_EQ(DM_DatRad(), module.get());
  EXPECT_EQ(module->StageName(), "DM_DatRad");
  EXPECT_TRUE(module->CheckData1());
  EXPECT_TRUE(module->CheckData2());
  EXPECT_TRUE(module->CheckResults1());
  EXPECT_TRUE(module->CheckResults2());
  test::TRecordingParts parts;
  auto out = TObjectStream::CreateMemory();
  module->WritePart(*out, parts);
  module->WriteResults(*out, parts);
  EXPECT_EQ(out->MemoryData(), "");
  // Destroying the module empties the typed accessor but not the project's slot: callers going
  // through the slot still find an object there.
  module.reset();
  EXPECT_EQ(DM_DatRad(), nullptr);
  ASSERT_NE(ProjectModules().Radiators, nullptr);
  EXPECT_EQ(ProjectModules().Radiators->StageName(), "DM_DatRad");  // the stand-in again
}

TEST_F(RadiatorRecords, TheRoomTableShowsTheSameFieldsInItsColumnOrder) {
  const std::vector<std::string> expected = {
      "PF_NeedSelection", "PF_DTyp", "PF_DDisplaySymbol", "PF_DNL",  "PF_DQpr", "PF_DBeta2", "PF_DBeta4",
      "PF_DLmax",         "PF_DConn", "PF_DHasTV",        "PF_DState", "PF_DTs", "PF_DdT",   "PF_RDisplaySymbol",
      "PF_RNel",          "PF_RL",   "PF_RH",             "PF_RG",   "PF_RQp",  "PF_RQr",    "PF_RQdef",
      "PF_RTs",           "PF_RdT",  "PF_RM",             "PF_DRemarks"};
  const TQKDBRecord& room = module->R_Data_Room();
  // Stops the test on a different count, so the loop below cannot ask for a column that does not
  // exist.
  ASSERT_EQ(room.GetFieldCount(), static_cast<int32_t>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(room.GetField(static_cast<int32_t>(i))->Name(), expected[i]);
  // This field belongs to the data record alone; the room table has no column for it, and asking
  // for one yields null.
  EXPECT_NE(module->Field("PF_DBeta1Pipe"), nullptr);
  EXPECT_EQ(module->RoomField("PF_DBeta1Pipe"), nullptr);
}

TEST_F(RadiatorRecords, LookUpsOfTheRadiatorCatalogueAndTheItemStates) {
  ASSERT_NE(DM_CatRad(), nullptr);
  EXPECT_EQ(F("PF_DConn").GetLookUp(), &DM_CatRad()->LUp_ConnTypes());
  EXPECT_EQ(F("PF_DHasTV").GetLookUp(), &DM_CatRad()->LUp_TVCheck());
  EXPECT_EQ(F("PF_DBeta2").GetLookUp(), &DM_CatRad()->LUp_Beta2());
  EXPECT_EQ(F("PF_DState").GetLookUp(), &module->LUp_ItemState());
  EXPECT_EQ(module->RoomField("PF_DState")->GetLookUp(), &module->LUp_ItemState());
  EXPECT_EQ(common->PF_RadState->GetLookUp(), &module->LUp_ItemState());
  // The common data outlives the module, so its field must drop the lookup or it would keep
  // pointing into a destroyed object.
  module.reset();
  EXPECT_EQ(common->PF_RadState->GetLookUp(), nullptr);
}

TEST_F(RadiatorRecords, AConnectionTheRadiatorLacksIsRefusedWith2163) {
  row.SetD_NeedSelection(true);
  bool useDefault = false;
  EXPECT_EQ(Check("PF_DConn", "AD", useDefault), 0);
  EXPECT_FALSE(useDefault);
  // BC is not among the two connections set in the fixture's mask, so it gets a non-zero code and
  // a message naming both the variant and the default radiator's symbol.
  EXPECT_EQ(Check("PF_DConn", "BC", useDefault), 11);
  EXPECT_EQ(CheckResult().GetText(),
            ToCp1250("Podano nieprawidłowy wariant ('!BBC!b') podłączenia grzejnika o symbolu '!BG1!b'."));
  // Empty input is no error: it is accepted and asks for the default instead.
  EXPECT_EQ(Check("PF_DConn", "", useDefault), 0);
  EXPECT_TRUE(useDefault);
}

TEST_F(RadiatorRecords, TheSizeRequest) {
  row.SetD_NeedSelection(true);
  struct TCase {
    const char* Text;
    uint8_t Result;
  };
  for (const TCase& c : {TCase{"0", 0}, TCase{"abc", 5}}) {
    // Starts as true so that the expectation below proves the handler clears it, for the rejected
    // text as well as for the accepted zero.
    bool useDefault = true;
    EXPECT_EQ(Check("PF_DNL", c.Text, useDefault), c.Result) << c.Text;
    EXPECT_FALSE(useDefault);
  }
}

TEST_F(RadiatorRecords, AnEmptySizeShowsCalculatedWhileTheDataIsShown) {
  std::string text;
  bool useDefault = false;
  F("PF_DNL").OnGetText(F("PF_DNL"), text, true, useDefault);
  EXPECT_TRUE(useDefault);  // a blank row that is not selected shows nothing
  row.SetD_NeedSelection(true);
  for (const char* name : {"PF_DNL", "PF_DBeta1Pipe"}) {
    // Cleared for each field, so the text left by the previous one cannot satisfy the comparison.
    text.clear();
    F(name).OnGetText(F(name), text, true, useDefault);
    EXPECT_FALSE(useDefault) << name;
    EXPECT_EQ(text, "Obl.") << name;
    // The edit text stays empty: the user types over nothing.
    F(name).OnGetText(F(name), text, false, useDefault);
    EXPECT_TRUE(useDefault) << name;
    // Asks the field itself, since the local string may still hold the display text from the call
    // above.
    EXPECT_EQ(F(name).GetText(), "") << name;
  }
}

// The row a room makes for the program to select: nothing typed. It passes
// its check with a default radiator in the common data; without one only the
// missing symbol is listed, below the level that stops a calculation.
TEST_F(RadiatorRecords, ABlankRowToBeSelectedPassesItsCheck) {
  row.SetD_NeedSelection(true);
  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  const auto check = [&] {
    // Emptied before each run, so the counts below belong to that run alone.
    writer.Reset();
    return module->R_Data_Room().CheckValuesOf(&row, 210, true, 0, "P1", false, false);
  };
  EXPECT_TRUE(check());
  EXPECT_EQ(writer.Count(), 0);
  common->RadSymbol.clear();
  common->RadTyp = kNoValueInt;
  common->RadItem = nullptr;
  // The return value is left aside here; what matters is the single item listed and the field it
  // points to.
  check();
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->GetLevel(), 7);
  EXPECT_EQ(writer.Item(0)->FieldId, static_cast<int32_t>(F("PF_DDisplaySymbol").GetGlobalId2()));
  SetCollectingErrors(false);
  SetErrorsWriter(before);
}

TEST_F(RadiatorRecords, CellStyles) {
  row.SetD_NeedSelection(true);
  EXPECT_EQ(Style("PF_DNL"), kEmptyCellStyle);
  EXPECT_EQ(Style("PF_DQpr"), kEmptyCellStyle);
  EXPECT_EQ(Style("PF_DTs"), 0);
  // Shown but not selected by the program: the inputs are grey.
  row.SetD_NeedSelection(false);
  // A typed value makes this row count as shown; with nothing typed and no selection it would be
  // the blank row.
  row.SetD_FordT("15");
  for (const char* name : {"PF_DNL", "PF_DQpr", "PF_DTs", "PF_DConn", "PF_DRemarks"})
    EXPECT_EQ(Style(name), kGrayedCellStyle) << name;
}

TEST_F(RadiatorRecords, TheOutputDeficit) {
  row.SetD_NeedSelection(true);
  // The cast to a reference throws if the field is of another type, which fails the test at this
  // point.
  auto& deficit = dynamic_cast<TCalculatedField&>(F("PF_RQdef"));
  EXPECT_TRUE(IsNoValueFloat(deficit.GetAsFloat()));
  TDatRadCustom::TSelection selection;
  // The deficit is required output minus delivered output: 900 - 850 = 50. It has no value until a
  // selection is stored, and the same field object then gives the new result because it is worked
  // out on reading.
  selection.Qp = 900, selection.Qr = 850;
  row.SetSelection(selection);
  EXPECT_DOUBLE_EQ(deficit.GetAsFloat(), 50);
}

TEST_F(RadiatorRecords, ChangesGoToTheRoomModule) {
  TRecalcCounter rooms;
  // With no room module attached yet, the handler must simply return; the counts below confirm
  // that nothing is delivered later for this call.
  F("PF_DQpr").OnChange(F("PF_DQpr"));  // nothing to tell yet
  module->SetRoomModule(&rooms);
  F("PF_DQpr").OnChange(F("PF_DQpr"));
  module->RoomField("PF_DState")->OnChange(*module->RoomField("PF_DState"));
  EXPECT_EQ(rooms.Recalcs, 1);
  EXPECT_EQ(rooms.Checks, 1);
}

}  // namespace
}  // namespace hqz
