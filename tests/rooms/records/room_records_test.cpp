// The room records on stand-ins of the objects they are linked to: formula
// texts become values with the variables of the common data, ranges refuse,
// the records write the texts, and the fields report their changes.
#include "rooms/records/room_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/stream/object_stream.h"
#include "project/common/dat_common_fixture.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_list.h"
#include "rooms/records/room_stand_ins.h"

namespace hqz::test {
namespace {

// The value is set directly, so nothing has to evaluate the formula text first. std::to_string
// writes six decimals with a point, so 1.4 is kept as the text "1.400000". The catalogue takes
// over the item.
void AddVariable(TVarCat& cat, const std::string& symbol, double value) {
  auto item = std::make_unique<TCatVarItem>();
  item->SetSymbol(symbol);
  item->SetFormula(std::to_string(value));
  item->SetValue(value);
  cat.InsertItem(std::move(item));
}

// Logs the records' calls in the order they arrive, so that a test can compare the whole sequence,
// including its length.
class TRecordingOwner : public IRoomRecordsOwner {
 public:
  void NotifyGroup() override { Calls.push_back("group"); }
  void RecalcCurrentRoom() override { Calls.push_back("recalc"); }
  void CheckCurrentRoom() override { Calls.push_back("check"); }
  std::vector<std::string> Calls;
};

class RoomRecordsTest : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    AddVariable(common->VarTemp(), "TW", -20);
    AddVariable(common->VarDim(), "H1", 1.4);
    AddVariable(common->VarGlobal(), "PROC", 12);
    AddVariable(common->VarQpower(), "Q1", 1500);
    holder = std::make_unique<TComponent>();
    holder->SetName("DM_DatRoom");
    // The function searches the module map at each call, so a module a test adds later is found by
    // ResolveLookUps. A name not in the map gives nullptr, and the look-ups of that module stay
    // pending.
    records = &BuildRoomRecords(*holder, &owner, [this](const std::string& name) -> TComponent* {
      const auto it = modules.find(name);
      return it == modules.end() ? nullptr : it->second;
    });
    records->R_Data().LinkObject(&room);
    records->R_VBalance().LinkObject(&ventSystem);
    records->R_VVent().LinkObject(&airStream);
    records->R_DivideTo().LinkObject(&share);
    records->R_BCItem().LinkObject(&component);
    records->R_ThermalBridge().LinkObject(&bridge);
  }
  void TearDown() override {
    holder.reset();
    TDatCommonTest::TearDown();
  }

  // Finds a field by name whichever of the six records it belongs to. The name has to be one the
  // records know.
  TCustomQKField& F(const std::string& name) const {
    TCustomQKField* f = records->Field(name);
    EXPECT_TRUE(f) << name;
    return *f;
  }
  // The cast holds because SetUp links only descendants of TRoomRecordStandIn. The field's record
  // must still be linked.
  TRoomRecordStandIn& ObjectOf(const std::string& field) {
    return *static_cast<TRoomRecordStandIn*>(F(field).GetLinkedObject());
  }

  TRecordingOwner owner;
  std::map<std::string, TComponent*> modules;
  std::unique_ptr<TComponent> holder;
  TRoomRecords* records = nullptr;
  TRoomStandIn room;
  TRoomVentSystemStandIn ventSystem;
  TAirStreamStandIn airStream;
  TLoadShareStandIn share;
  TComponentRowStandIn component;
  TBridgeRowStandIn bridge;
};

TEST_F(RoomRecordsTest, AFormulaTextGivesItsValueWithTheVariablesOfItsKindAndIsKeptAsTyped) {
  // Each row uses a variable of the kind its field accepts, or plain numbers with a decimal comma.
  // For example "TW+40" is -20 + 40 = 20, "PROC/4" is 12 / 4 = 3, and "3*4,5" is 13.5.
  const struct {
    const char* Field;
    const char* Text;
    double Value;
    const char* ValueProperty;
    const char* FormulaProperty;
  } cases[] = {
      {"PF_Ti", "TW+40", 20, "D_TiH", "D_ForTiH"},
      {"PF_TiC", "TW", -20, "D_TiC", "D_ForTiC"},
      {"PF_Hs", "H1*2", 2.8, "D_Hs", "D_ForHs"},
      {"PF_F", "3*4,5", 13.5, "D_F", "D_ForF"},
      {"PF_Cm", "PROC*10", 120, "D_CmA", "D_ForCmA"},
      {"PF_QHEAddQ", "Q1/2", 750, "D_QHEAddQ", "D_ForQHEAddQ"},
      {"PF_FloorLevel", "-H1", -1.4, "D_FloorLevel", "D_ForFloorLevel"},
      {"PF_VBTsu", "TW+25", 5, "D_Tsu", "D_ForTsu"},
      {"PF_VBVsu", "H1*100", 140, "D_Vsu", "D_ForVsu"},
      {"PF_VBEtaRecup", "PROC*5", 60, "D_EtaRecup", "D_ForEtaRecup"},
      {"PF_VTvitem", "TW+2", -18, "D_Tv", "D_ForTv"},
      {"PF_NVvItem", "0,5", 0.5, "D_NVv", "D_ForNVv"},
      {"PF_Share", "PROC*2", 24, "D_Share", "D_ForShare"},
      {"PF_BCL_F", "H1*3", 4.2, "D_L_F", "D_ForL_F"},
      {"PF_BCNo", "PROC/4", 3, "D_No", "D_ForNo"},
      {"PF_TBLl", "H1+1", 2.4, "D_Ll", "D_ForLl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    TCustomQKField& field = F(c.Field);
    // Zero means the text was accepted. The check comes before the text is set, as for something
    // just typed.
    EXPECT_EQ(field.CheckText(c.Text, true, false), 0);
    field.SetAsString(c.Text);
    TRoomRecordStandIn& obj = ObjectOf(c.Field);
    // A tolerance is needed because a product such as 1.4 * 3 need not round to the same double as
    // 4.2.
    EXPECT_NEAR(obj.Float(c.ValueProperty), c.Value, 1e-9);
    // The text must come back character for character, so a decimal comma is not turned into a
    // point.
    EXPECT_EQ(obj.Text(c.FormulaProperty), c.Text);
    EXPECT_NEAR(field.GetAsFloat(), c.Value, 1e-9);
  }
}

TEST_F(RoomRecordsTest, AFieldLeftEmptyShowsTheEffectiveValue) {
  // TiH is the effective value and D_TiH the user's own. Setting only the first shows which of the
  // two the field falls back to.
  room.Set("TiH", 16.0);
  F("PF_Ti").SetAsString("");
  EXPECT_TRUE(IsNoValueFloat(room.Float("D_TiH")));
  // The user's property holds no value, yet the field reads 16 from TiH, and IsDefaultValue tells
  // that this number was not typed.
  EXPECT_DOUBLE_EQ(F("PF_Ti").GetAsFloat(), 16);
  EXPECT_TRUE(F("PF_Ti").IsDefaultValue());
}

TEST_F(RoomRecordsTest, AValueOutsideTheRangeIsRefusedWithTheRangeMessage) {
  // The range applies to the result and not to the text: "TW*4" gives -80, below -70, and
  // "PROC*200" gives 2400, above 2000. The row for PF_Share shows that zero is refused when the
  // minimum is 0.1.
  const struct {
    const char* Field;
    const char* Text;
    double Value, Min, Max;
  } refused[] = {
      {"PF_Ti", "51", 51, -70, 50},          {"PF_Ti", "TW*4", -80, -70, 50}, {"PF_Cm", "49", 49, 50, 2000},
      {"PF_Cm", "PROC*200", 2400, 50, 2000}, {"PF_N50", "21", 21, 0, 20},     {"PF_HeatingTime", "5", 5, 1, 4},
      {"PF_VBEtaWG", "71", 71, 0, 70},       {"PF_VBTc", "-66", -66, -65, 50}, {"PF_VEtaRecup", "100", 100, 0, 99},
      {"PF_Share", "0", 0, 0.1, 100},        {"PF_BCH", "501", 501, 0.01, 500}, {"PF_BCNo", "1000", 1000, 1, 999},
      {"PF_TBLAdd", "-101", -101, -100, 100},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.Field) + " " + c.Text);
    EXPECT_EQ(F(c.Field).CheckText(c.Text, true, false), ckOutOfRange);
    // The result describes the check just made, so it is read before the next field is checked.
    // Its Value is the evaluated number, also where a formula was typed.
    const TCheckResult& result = CheckResult();
    EXPECT_EQ(result.Kind(), ckOutOfRange);
    EXPECT_DOUBLE_EQ(result.Value, c.Value);
    EXPECT_DOUBLE_EQ(result.MinValue, c.Min);
    EXPECT_DOUBLE_EQ(result.MaxValue, c.Max);
    // Text 1491 or, naming the field, 1492.
    EXPECT_NE(result.GetText().find(" dopuszczalnym zakresie "), std::string::npos) << result.GetText();
  }
  // The limits themselves are accepted.
  for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
           {"PF_Ti", "50"}, {"PF_Cm", "50"}, {"PF_Cm", "2000"}, {"PF_Share", "0,1"}, {"PF_BCNo", "999"}})
    EXPECT_EQ(F(field).CheckText(text, true, false), 0) << field << " " << text;
}

// The room's use, storey, floor level and volume are named as the fields of
// the group, the floor and the ventilation balance whose values they stand
// for, so that a message about one of them names it.
TEST_F(RoomRecordsTest, TheUseStoreyFloorLevelAndVolumeAreNamedAsTheFieldsTheyStandFor) {
  const struct {
    const char* Field;
    const char* Caption;
  } named[] = {{"PF_UseType", "Użytkowanie"}, {"PF_Storey", "Kondygnacja"}, {"PF_FloorLevel", "Rzędna podłogi"},
               {"PF_V", "V"}};
  // Captions are held in code page 1250 while the literals here are UTF-8, so the Polish letters
  // match only after conversion.
  for (const auto& n : named) EXPECT_EQ(F(n.Field).GetCaption(), ToCp1250(n.Caption)) << n.Field;
}

TEST_F(RoomRecordsTest, TheRecordWritesTheFormulaTextsAndTheValuesComeBackFromThem) {
  F("PF_Ti").SetAsString("TW+40");
  F("PF_Hs").SetAsString("H1*2");
  auto stream = TObjectStream::CreateMemory();
  records->R_Data().StoreValuesOf(*stream, &room);
  const std::string bytes = stream->MemoryData();
  EXPECT_NE(bytes.find("TW+40"), std::string::npos);
  EXPECT_NE(bytes.find("H1*2"), std::string::npos);
  // No value of them is written: neither 20 nor 2.8 as a Double.
  for (double x : {20.0, 2.8}) {
    // Builds the eight bytes of the double as they lie in memory, to search for them in the
    // stream. Finding them would mean that the value had been stored beside its formula.
    std::string raw(sizeof x, '\0');
    std::memcpy(raw.data(), &x, sizeof x);
    EXPECT_EQ(bytes.find(raw), std::string::npos) << x;
  }

  // Read into a fresh room after the variable changed: the text gives the new value.
  common->VarTemp().FindVariable("TW")->SetValue(-24);
  TRoomStandIn read;
  // Writing left the position at the end, so reading has to start again from the beginning.
  stream->SetPosition(0);
  records->R_Data().LoadValuesOf(*stream, &read, false, false);
  EXPECT_EQ(read.Text("D_ForTiH"), "TW+40");
  // Loading brings back the texts, and this call computes the values from them. TW is now -24, so
  // "TW+40" gives 16 instead of 20, while H1 is unchanged and "H1*2" still gives 2.8.
  records->R_Data().RecalculateFormulasOf(&read);
  EXPECT_DOUBLE_EQ(read.Float("D_TiH"), 16);
  EXPECT_NEAR(read.Float("D_Hs"), 2.8, 1e-12);
}

TEST_F(RoomRecordsTest, TheFieldsThatAreNotStoredOrReadOnlyAreMarked) {
  for (const char* name : {"PF_FloorSymbol", "PF_QT", "PF_HT", "PF_Frh", "PF_VBTv", "PF_BCHt", "PFL_VV"})
    EXPECT_FALSE(F(name).GetStoreEnabled()) << name;
  for (const char* name : {"PF_Symbol", "PF_Ti", "PF_QTho", "PF_VBVa", "PF_BCTe"})
    EXPECT_TRUE(F(name).GetStoreEnabled()) << name;
  // Read-only and not stored are separate marks: PF_QT carries both, while PF_QTho, PF_VBVa and
  // PF_BCTe are read-only but stored.
  for (const char* name : {"PF_QT", "PF_QTho", "PF_VBVa", "PF_DivideQHLc", "PF_BCTe", "PF_TB_Typ", "PF_TBEl"})
    EXPECT_TRUE(F(name).GetReadOnly()) << name;
  for (const char* name : {"PF_Ti", "PF_Share", "PF_BCL_F", "PF_TBLl"}) EXPECT_FALSE(F(name).GetReadOnly()) << name;
}

TEST_F(RoomRecordsTest, ChangesAskTheRoomsModuleToRecalculateOrCheck) {
  // The expected calls are in order: where the group is told as well, that comes before the
  // recalculation. A remark affects no result, so its change calls nothing.
  const struct {
    const char* Field;
    const char* Text;
    std::vector<std::string> Calls;
  } cases[] = {
      {"PF_Ti", "20", {"recalc"}},
      {"PF_N50", "3", {"group", "recalc"}},
      {"PF_ScheduleH", "A", {"check"}},
      {"PF_VBVsu", "100", {"group", "recalc"}},
      {"PF_VTvitem", "20", {"recalc"}},
      {"PF_Share", "50", {"recalc"}},
      {"PF_BCZ", "0,5", {"check"}},
      {"PF_TBLl", "2", {"recalc"}},
      {"PF_Remarks", "x", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    // Calls of the previous row would otherwise be counted with this one.
    owner.Calls.clear();
    F(c.Field).SetAsString(c.Text);
    EXPECT_EQ(owner.Calls, c.Calls);
  }
}

TEST_F(RoomRecordsTest, ARoomWithoutHeatingKeepsItsTemperatureFormulaUnevaluated) {
  // The effective heating type, as the room gives it.
  room.Set("HeatingType", int64_t{8});
  // With HeatingType 8 the text is stored but gives no value, so the user's entry is not lost
  // while the type lasts.
  F("PF_Ti").SetAsString("TW+40");
  EXPECT_EQ(room.Text("D_ForTiH"), "TW+40");
  EXPECT_TRUE(IsNoValueFloat(room.Float("D_TiH")));
  room.Set("HeatingType", int64_t{0});
  records->R_Data().RecalculateFormulasOf(&room);
  EXPECT_DOUBLE_EQ(room.Float("D_TiH"), 20);
}

TEST_F(RoomRecordsTest, BlankTextsOfGroundDimensionsAndAdditionsAreNoValue) {
  room.Set("P", 30.0);
  for (const char* name : {"PF_P", "PF_A", "PF_BCL_FAdd", "PF_BCHAdd"}) {
    SCOPED_TRACE(name);
    // A value is set first so that the blank text has something to clear. A property never set
    // would read as no value anyway.
    F(name).SetAsString("2");
    F(name).SetAsString("");
    const TRoomFieldDef* def = nullptr;
    // The names come from two records, so both definition tables are searched for the property
    // that holds the user's value.
    for (auto list : {RoomDataFields(), RoomComponentFields()})
      for (const TRoomFieldDef& s : list)
        if (std::string(s.Name) == name) def = &s;
    ASSERT_TRUE(def);
    EXPECT_TRUE(IsNoValueFloat(ObjectOf(name).Float(def->Value)));
  }
  // With its own value cleared, the field shows the effective P set at the start.
  EXPECT_DOUBLE_EQ(F("PF_P").GetAsFloat(), 30);
}

TEST_F(RoomRecordsTest, TheOtherSideTemperatureIsEvaluatedOnlyForTemperatureAndFactorRows) {
  // The field is marked read-only, but a text set from code still reaches the component.
  TCustomQKField& te = F("PF_BCTe");
  const struct {
    const char* Text;
    // The rows run in order on one component. "T=TW+4" gives -20 + 4 = -16, and the prefix may be
    // in lower case with a space after it. "BU=0,8" leaves 0.8, which the last two rows expect
    // unchanged because their texts are kept but not evaluated.
    double Value;
  } cases[] = {{"T=TW+4", -16}, {"t= 12,5", 12.5}, {"BU=0,8", 0.8}, {"P1.01", 0.8}, {"", 0.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    te.SetAsString(c.Text);
    EXPECT_EQ(component.Text("D_ForTeH"), c.Text);
    EXPECT_NEAR(component.Float("D_TeH"), c.Value, 1e-12);
  }
}

TEST_F(RoomRecordsTest, ABlankLengthOfAnAutomaticBridgeKeepsTheValueTheProgramGaveIt) {
  bridge.Set("PresetTyp", int64_t{4});
  bridge.Set("D_Ll", 3.5);
  F("PF_TBLl").SetAsString("");
  EXPECT_DOUBLE_EQ(bridge.Float("D_Ll"), 3.5);
  // A row the user added has no length without a text.
  bridge.Set("PresetTyp", int64_t{255});
  // D_Ll still holds 3.5 here, so finding no value afterwards proves that the blank text cleared
  // it.
  bridge.Set("D_ForLl", std::string("2"));
  F("PF_TBLl").SetAsString("");
  EXPECT_TRUE(IsNoValueFloat(bridge.Float("D_Ll")));
  // A text is evaluated in both.
  bridge.Set("PresetTyp", int64_t{4});
  // The typed formula replaces the 3.5 the automatic bridge had kept: 1.4 * 5 = 7.
  F("PF_TBLl").SetAsString("H1*5");
  EXPECT_DOUBLE_EQ(bridge.Float("D_Ll"), 7);
}

TEST_F(RoomRecordsTest, TheOwnLookUpsHoldTheirItemsAndTheOthersComeWithTheirModules) {
  // The casts bring both pointers to the base type, so that the comparison is about the same
  // object.
  EXPECT_EQ(F("PF_BCOrient").GetLookUp(), static_cast<TCustomLookUp*>(&records->LUp_BCOrient()));
  EXPECT_EQ(F("PF_BCAlfa").GetLookUp(), static_cast<TCustomLookUp*>(&records->LUp_BCAlfa()));
  EXPECT_EQ(F("PF_BCInsertLevel").GetLookUp(), static_cast<TCustomLookUp*>(&records->LUp_BCInsertLevel()));
  EXPECT_EQ(F("PF_BCHeatOffType").GetLookUp(), static_cast<TCustomLookUp*>(&records->LUp_HoEnabled()));
  F("PF_BCOrient").SetAsString("SW");
  // The typed text is matched with an item, and the component gets the item's number, not the
  // text.
  EXPECT_EQ(component.Get("D_Orient").AsInteger(), 5);
  F("PF_BCHeatOffType").SetAsString(ToCp1250("Sąsiedni budynek"));
  EXPECT_EQ(component.Get("D_HeatOffType").AsInteger(), 2);
  F("PF_BCAlfa").SetAsString("45");
  EXPECT_DOUBLE_EQ(component.Float("D_Alfa"), 45);

  // Until the global data exists its look-ups wait; then they are given.
  const std::vector<std::string> pending = records->PendingLookUps();
  EXPECT_NE(std::find(pending.begin(), pending.end(), "DM_DatGlobalHQZ.LUp_Tight"), pending.end());
  TComponent global;
  auto* tight = global.CreateComponent<TLookUp>("LUp_Tight");
  // Only the map changes here. The fields get the look-up when ResolveLookUps asks for the module
  // again.
  modules["DM_DatGlobalHQZ"] = &global;
  records->ResolveLookUps();
  EXPECT_EQ(F("PF_Tight").GetLookUp(), static_cast<TCustomLookUp*>(tight));
  // One look-up serves fields of two records, the room's and the ventilation system's.
  EXPECT_EQ(F("PF_VBTight").GetLookUp(), static_cast<TCustomLookUp*>(tight));
  const std::vector<std::string> left = records->PendingLookUps();
  EXPECT_EQ(std::find(left.begin(), left.end(), "DM_DatGlobalHQZ.LUp_Tight"), left.end());
  // The global module is a local variable and ends before TearDown, so the records that now point
  // to its look-up are released first. The second reset in TearDown then finds nothing to do.
  holder.reset();
}

// The balance fields show the caption, units and decimals of the
// ventilation module's field of their quantity, also of a quantity the
// module keeps only among its defaults; the older norm's loads keep their
// own. Records made without the module have no captions to show.
TEST_F(RoomRecordsTest, TheBalanceFieldsShowTheVentilationModulesCaptionsUnitsAndDecimals) {
  EXPECT_EQ(F("PF_VBNmin").GetCaption(), "");
  TDM_DatVent vent;
  // The module has to be in the map before the second set of records is built, since the fixture's
  // own set was built without it. The new holder is declared after the module and so is destroyed
  // before it.
  modules["DM_DatVent"] = &vent;
  TComponent other;
  TRoomRecords& withVent = BuildRoomRecords(other, nullptr, [this](const std::string& name) -> TComponent* {
    const auto it = modules.find(name);
    return it == modules.end() ? nullptr : it->second;
  });
  const struct {
    const char* Field;
    const char* Caption;
    const char* Units;
    int32_t Decimals;
  } cases[] = {
      {"PF_VBNmin", "n!-min", "1/h", 2},
      {"PF_VBVmin", "V!-min", "m!+3!=/h", 1},
      {"PF_VBVeminShare", "V!-e,min!=%", "%", 1},
      {"PF_VBVemin", "V!-e,min", "m!+3!=/h", 1},
      {"PF_VBEtaRecupEo", "!^h!~!-H,gn!~!-E,recup", "%", 1},
      {"PF_VBTexForRec", "!^q!~!-ex", "°C", 1},
      {"PF_VBD_Vc", "V!-c", "m!+3!=/h", 1},
      {"PF_VBVcor", "V!-cor", "m!+3!=/h", 1},
      {"PF_VBQvoold", "!^F!~!-Vo", "W", 0},
  };
  for (const auto& c : cases) {
    // Units and decimals are read through the float field type. A missing field or one of another
    // type gives a null pointer, and the assertion ends the test there.
    const auto* field = dynamic_cast<const TPropertyFloatField*>(withVent.Field(c.Field));
    ASSERT_NE(field, nullptr) << c.Field;
    EXPECT_EQ(field->GetCaption(), c.Caption) << c.Field;
    // Only the units need conversion, for the degree sign; the captions listed are plain ASCII.
    EXPECT_EQ(field->GetUnits(), ToCp1250(c.Units)) << c.Field;
    EXPECT_EQ(field->GetNumFpValue(), c.Decimals) << c.Field;
  }
}

}  // namespace
}  // namespace hqz::test
