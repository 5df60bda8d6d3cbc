// The ventilation data module: its slot, part 42 written and read back, the
// check of the building's defaults, the fields shown by system type and the
// level of its field message.
#include "project/ventilation/dm_dat_vent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/ventilation/vent_system.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"

namespace hqz::test {
namespace {

class TDatVentTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    building = std::make_unique<TDatGlobalBuildPart>();
    building->SetVentSystem(std::make_unique<TDatVentSystem>());
    module = std::make_unique<TDM_DatVent>();
    // The building is looked up at each call and not captured as a pointer, so a test can swap in
    // another one and the module follows. It has to be set before LinkCurrentSystem, which links
    // the current building's system.
    module->CurrentBuilding = [this]() -> IVentOwner* { return building.get(); };
    module->LinkCurrentSystem();
  }
  // The module goes first, because its callback and its linked system both lead to the building.
  void TearDown() override {
    module.reset();
    building.reset();
    TBuildPartTest::TearDown();
  }
  std::string Part42() {
    auto s = TObjectStream::CreateMemory();
    module->WritePart(*s, parts);
    return s->MemoryData();
  }

  TRecordingNoParts parts;
  std::unique_ptr<TDatGlobalBuildPart> building;
  std::unique_ptr<TDM_DatVent> module;
};

TEST(VentMessageLevel, TheHighWordGivesTheLevel) {
  struct TCase {
    uint32_t Id;
    uint8_t Level;
  };
  // The level is one more than the high word: 459919 is 7 * 65536 + 1167 and gives 8, 328846 is 5
  // * 65536 + 1166 and gives 6. The field message 459877 also has the high word 7, which makes it
  // fatal.
  for (const TCase& c : {TCase{459919, 8}, TCase{328846, 6}, TCase{kMsgVentDataField, kMessageLevelFatal}})
    EXPECT_EQ(LevelOfMessageId(c.Id), c.Level) << c.Id;
  EXPECT_EQ(kMsgVentDataField, 459877u);
}

TEST_F(TDatVentTest, TheModuleTakesItsSlotAndGivesItBack) {
  EXPECT_EQ(ProjectModules().Vent, module.get());
  EXPECT_EQ(DM_DatVent(), module.get());
  // Destroying the module empties the typed accessor, but the slot itself must not become null:
  // something with the same stage name answers there afterwards. The reset in TearDown then finds
  // an empty pointer, which does no harm.
  module.reset();
  ASSERT_NE(ProjectModules().Vent, nullptr);
  EXPECT_EQ(ProjectModules().Vent->StageName(), "DM_DatVent");
  EXPECT_EQ(DM_DatVent(), nullptr);
}

TEST_F(TDatVentTest, Part42IsReadBackByteForByte) {
  TDatVentSystem& system = *building->GetVentSystem();
  system.D_Vtype = kVMNWRECUP;
  system.SetD_ForTsu("16");
  system.D_VRedType = 1;
  building->SetD_ZType(3);
  building->SetD_FrontShieldType(1);
  // The expected bytes are the type as four bytes with the lowest first, the flag, and a two-byte
  // length before the text. The literal is split before 16 because the hex escape would otherwise
  // take in the digits, and its length 9 is given because of the zeros inside it.
  const std::string bytes = Part42();
  // The system's record: type 3, the flag off, the supply temperature's text.
  EXPECT_EQ(bytes.substr(0, 9), std::string("\x03\x00\x00\x00\x00\x02\x00" "16", 9));

  auto fresh = std::make_unique<TDatGlobalBuildPart>();
  fresh->SetVentSystem(std::make_unique<TDatVentSystem>());
  TDatGlobalBuildPart* old = building.get();
  // After the swap fresh holds the old building, so the old system that the module is still linked
  // to lives until the end of the test. The callback already returns the new, blank building, and
  // that is where the part must land.
  building.swap(fresh);
  auto in = TObjectStream::CreateMemory(bytes);
  module->ReadPart(*in, parts);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  EXPECT_NE(building.get(), old);
  ASSERT_NE(module->GetBuildingVentSystem(), nullptr);
  // The system that was read has to point back at the new building as its owner; its inherited
  // values and its parent are found through that link.
  EXPECT_EQ(module->GetBuildingVentSystem()->GetOwnerPart(), static_cast<IVentOwner*>(building.get()));
  EXPECT_EQ(module->GetBuildingVentSystem()->GetD_ForTsu(), "16");
  EXPECT_EQ(building->GetD_ZType(), 3);
  EXPECT_EQ(building->GetD_FrontShieldType(), 1);
  // Writing the values just read must give the same bytes, which also covers the fields that have
  // no check of their own here.
  EXPECT_EQ(Part42(), bytes);
}

TEST_F(TDatVentTest, TheBuildingsBlankSystemIsEmptyThroughItsRecordAndClearEmptiesIt) {
  TDatVentSystem& system = *building->GetVentSystem();
  EXPECT_TRUE(system.IsEmpty());
  // An input is a pair: the text as typed and the number that goes with it. The tests set both,
  // since setting the text alone is not shown to fill in the number.
  system.SetD_ForTc("18");
  system.D_Tc = 18;
  EXPECT_FALSE(system.IsEmpty());
  // The reference system is used again after this call, so Clear has to empty the system in place
  // and must not replace the object. With the input of 18 gone, the temperature falls back to the
  // blank value of 20.
  module->Clear();
  EXPECT_TRUE(system.IsEmpty());
  EXPECT_EQ(system.GetTc(), 20);
}

TEST_F(TDatVentTest, AFailingDefaultIsAFatalGlobalDataError) {
  TDatVentSystem& system = *building->GetVentSystem();
  system.D_Vtype = kVMNW;  // the supply temperature is shown
  system.SetD_ForTsu("80");  // above 50 °C
  system.D_Tsu = 80;
  TErrorsWriter writer;
  // Starts as true so that the expectation below fails if the callback is never run. The check
  // runs inside CheckWith so that the message it raises is collected by this writer.
  bool ok = true;
  writer.CheckWith(
      true, [&](TStreamableObject*, TCustomErrorsWriter&) { ok = module->CheckData1(); }, nullptr);
  EXPECT_FALSE(ok);
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->ErrorType, kErrTypeVentData);
  EXPECT_EQ(writer.Item(0)->MsgId, static_cast<int32_t>(kMsgVentDataField));
  EXPECT_EQ(writer.Item(0)->GetLevel(), kMessageLevelFatal);
}

TEST_F(TDatVentTest, TheFieldsShownFollowTheSystemType) {
  struct TCase {
    int32_t Type;
    bool Tsu, Tc, EtaRecup, EtaRecir;
  };
  // All the cases run on the same module, so each one must also hide what the one before it
  // showed: after kVMNWRECUP the type kVMNWRECIR has to take PF_EtaRecup away and bring in
  // PF_EtaRecir.
  for (const TCase& c : {TCase{kVN, false, false, false, false}, TCase{kVMW, false, true, false, false},
                         TCase{kVMNW, true, true, false, false}, TCase{kVMNWRECUP, true, true, true, false},
                         TCase{kVMNWRECIR, true, true, false, true}, TCase{kIVN, false, false, false, false},
                         TCase{kIVMNWRECUP, true, true, true, false}, TCase{kIVNO, false, false, false, false}}) {
    module->ShowTypeGroup(c.Type, {&module->R_DataVent()}, true);
    EXPECT_EQ(module->LastShownType(), c.Type);
    EXPECT_TRUE(module->Field("PF_Vtype")->GetVisible()) << c.Type;
    EXPECT_EQ(module->Field("PF_Tsu")->GetVisible(), c.Tsu) << c.Type;
    EXPECT_EQ(module->Field("PF_Tc")->GetVisible(), c.Tc) << c.Type;
    EXPECT_EQ(module->Field("PF_EtaRecup")->GetVisible(), c.EtaRecup) << c.Type;
    EXPECT_EQ(module->Field("PF_EtaRecir")->GetVisible(), c.EtaRecir) << c.Type;
  }
  EXPECT_EQ(module->TypeGroup(kIVNO), module->PFG_VNo);
  // A type outside the table gets the group of kVN and not a null pointer, so callers can use the
  // result directly.
  EXPECT_EQ(module->TypeGroup(42), module->TypeGroup(kVN));
}

// Each type group holds the module's own fields from the start, in the
// table's order; only the room module's balance rows are named, one for
// each balance field of the group, in the same order.
TEST_F(TDatVentTest, TheTypeGroupsHoldTheirOwnFieldsAndTheRoomRowsWait) {
  for (int32_t type = 0; type <= kIVNO; ++type) {
    SCOPED_TRACE(type);
    const TQKFieldsGroup& group = *module->TypeGroup(type);
    std::vector<std::string> balance;
    for (int32_t i = 0; i < group.MemberCount(); ++i) {
      const TCustomQKField* field = group.GetField(i);
      ASSERT_NE(field, nullptr);
      // Compares addresses and not names: the group must hold the very field that the module
      // returns for that name, not a second one that happens to be called the same.
      EXPECT_EQ(module->Field(field->Name()), field);
      // Builds the expected list from the group itself, so a balance field added to a group
      // without its room row, or in a different order, makes the comparison below fail.
      if (field->Name().starts_with("PF_VB")) balance.push_back("DM_DatRoom." + field->Name());
    }
    // Guards the comparison that follows, which would also pass if both lists were empty.
    EXPECT_FALSE(balance.empty());
    EXPECT_EQ(group.MemberNames(), balance);
  }
  EXPECT_EQ(module->TypeGroup(kVN)->GetField(0), module->Field("PF_Vtype"));
}

TEST_F(TDatVentTest, CaptionsAndBalanceAirChanges) {
  EXPECT_EQ(module->GetVtypeCaption(10), "Brak wentylacji");
  // One past the last caption gives an empty text and not an error.
  EXPECT_EQ(module->GetVtypeCaption(11), "");
  // The flow divided by the volume, 50 / 25 = 2. A volume of zero or a flow without a value yields
  // no value, so there is no division by zero and no false number in the table.
  EXPECT_EQ(TDM_DatVent::BalanceAirChange(50, 25), 2);
  EXPECT_TRUE(IsNoValueFloat(TDM_DatVent::BalanceAirChange(50, 0)));
  EXPECT_TRUE(IsNoValueFloat(TDM_DatVent::BalanceAirChange(kNoValueFloat, 25)));
}

// The balance table's rows are the room systems of a group: every property
// its fields name is one a room's system publishes; the room's own values
// (symbol, type, temperature, tightness, openings) come with the room's
// class, the rest with the building item's.
TEST_F(TDatVentTest, TheBalanceFieldsFindTheirPropertiesOnTheBuildingItemsSystem) {
  const std::set<std::string> roomValues = {"DisplaySymbol", "RoomTypeStr", "TiH",     "D_Tight", "Tight",
                                            "D_N50",         "N50",         "D_ForN50", "WindowAndDorCount"};
  // Misses are gathered and compared once at the end, so a failure lists every unknown property
  // together with its field and not just the first.
  std::vector<std::string> missing;
  TQKDBRecord& balance = module->R_VBalance();
  for (int32_t i = 0; i < balance.GetFieldCount(); ++i) {
    const TCustomQKField* field = balance.GetField(i);
    for (const char* kind : {"ValueProperty", "DefaultValueProperty", "FormulaProperty"}) {
      const TPropValue name = GetPropValue(*field, kind);
      // A field need not name all three kinds of property; those without a name are skipped, as
      // are the room's own values, which the building item's class does not publish.
      if (name.IsNone() || name.AsString().empty() || roomValues.contains(name.AsString())) continue;
      if (!IsPublishedProp(TDatBuildingItemVentSystem::StaticClass(), name.AsString()))
        missing.push_back(field->Name() + " " + name.AsString());
    }
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

// A balance cell of a quantity the row's system does not have is marked as
// not applying (in the table's column order); the others keep their style.
TEST_F(TDatVentTest, TheBalanceCellsOfQuantitiesASystemLacksAreMarkedNotApplying) {
  // Each list must match in order as well as in content, since the fields are walked in the order
  // of the record. kVMNWRECUP lacks nothing, while kVMW lacks just the three supply columns.
  const struct {
    int32_t Type;
    std::vector<std::string> NotApplying;
  } cases[] = {
      {kVN, {"PF_VBVa", "PF_VBVeminShare", "PF_VBVemin", "PF_VBVea", "PF_VBTsu", "PF_VBVsumin", "PF_VBVsu",
             "PF_VBVexmin", "PF_VBVex", "PF_VBTc", "PF_VBVmechInf", "PF_VBVc"}},
      {kVMW, {"PF_VBTsu", "PF_VBVsumin", "PF_VBVsu"}},
      {kVMNWRECUP, {}},
      {kIVNO, {"PF_VBNmin", "PF_VBVmin", "PF_VBVa", "PF_VBVeminShare", "PF_VBVemin", "PF_VBVea", "PF_VBTsu",
               "PF_VBVsumin", "PF_VBVsu", "PF_VBVexmin", "PF_VBVex", "PF_VBTc", "PF_VBVmechInf", "PF_VBVc"}},
  };
  TQKDBRecord& balance = module->R_VBalance();
  for (const auto& c : cases) {
    TDatVentSystem system;
    system.SetD_Vtype(c.Type);
    balance.LinkObject(&system);
    std::vector<std::string> notApplying;
    for (int32_t i = 0; i < balance.GetFieldCount(); ++i) {
      TCustomQKField& field = *balance.GetField(i);
      ASSERT_TRUE(field.OnGetTabCellStyle) << field.Name();
      // A value the handler has no reason to set. If it is still there afterwards the handler left
      // the style alone, which is what a quantity that applies requires.
      char style = 'x';
      field.OnGetTabCellStyle(field, style);
      if (style == kNotApplicableCellStyle)
        notApplying.push_back(field.Name());
      else
        EXPECT_EQ(style, 'x') << field.Name();
    }
    EXPECT_EQ(notApplying, c.NotApplying) << c.Type;
    // The system is local to this pass of the loop, so the record must let go of it before it is
    // destroyed.
    balance.LinkObject(nullptr);
  }
}

// A shortfall of none reads "OK" on the colour of St_ValueOk, centred; a
// shortfall is shown right-aligned on the light colour of error level 7.
TEST_F(TDatVentTest, AShortfallOfNoneReadsOkAndAShortfallIsShownOnTheErrorColour) {
  // Without a value for the shortfall the handler supplies the text itself; with 5 it leaves the
  // text alone and asks for the field's default display.
  const struct {
    double Vva;
    bool Ok;
    TAlignmentEx Alignment;
    TColor Colour;
  } cases[] = {{kNoValueFloat, true, taCenter, 13169862}, {5, false, taRightJustify, 0xFFC5FF}};
  TQKDBRecord& balance = module->R_VBalance();
  for (const auto& c : cases) {
    TDatVentSystem system;
    // Both shortfalls get the same value, so one pass of the loop tests the two fields under the
    // same conditions.
    system.Vva = system.Vvea = c.Vva;
    balance.LinkObject(&system);
    for (const char* name : {"PF_VBVa", "PF_VBVea"}) {
      TCustomQKField& field = *module->Field(name);
      std::string text = "-";
      // Starts as false, so for a real shortfall the handler itself must turn it on. The text
      // starts as a dash to show whether the handler wrote to it.
      bool useDefault = false;
      // The text handler runs first, and the alignment and colour are read from the same field
      // after it, while the system is still linked.
      field.OnGetText(field, text, true, useDefault);
      EXPECT_EQ(useDefault, !c.Ok) << name;
      EXPECT_EQ(text, c.Ok ? "OK" : "-") << name;
      EXPECT_EQ(field.GetAlignment(), c.Alignment) << name;
      EXPECT_EQ(field.GetBackGroundColor(), c.Colour) << name;
    }
    balance.LinkObject(nullptr);
  }
}

}  // namespace
}  // namespace hqz::test
