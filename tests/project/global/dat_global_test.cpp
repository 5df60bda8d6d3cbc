// The global building data: the texts of its look-ups and fields, heat
// capacity by construction, the reheat factor and its label, n50 and the
// tightness, the height check, the minimum temperature difference, the
// norm's field sets, its part of the project file and the part of the old
// format.
#include "project/global/dat_global.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/collections/collection_header16.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "project/common/dat_common_fixture.h"
#include "project/global/global_messages.h"
#include "project/stages/stage_stand_ins.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/sub_lookup.h"

namespace hqz::test {
namespace {

// Every test starts from a freshly made and cleared global module, built on top of the common
// fixture. The climate modules have to live longer than that module, which fixes the order of both
// set-up and tear-down.
class DatGlobalTest : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    StartClimate();
    CreateClimateModules();
    // The constructor throws when the building type module is missing, so CreateClimateModules has
    // to come first.
    global = std::make_unique<TDM_DatGlobalHQZ>();
    global->Clear();
  }
  void TearDown() override {
    // The module goes before the climate modules because its building type fields point at
    // look-ups that those modules own.
    global.reset();
    FreeClimateModules();
    TDatCommonTest::TearDown();
  }
  // Norm 1 brings the EN 12831 field set and norm 0 the PN-B-03406 one. The assertion makes sure
  // the catalogue module took the value, but a failure leaves only this helper and the calling
  // test runs on.
  void SetNorm(int32_t norm) {
    DM_CatBC()->PF_QNorm->SetAsInteger(norm);
    ASSERT_EQ(DM_CatBC()->QNorm(), norm);
  }
  std::unique_ptr<TDM_DatGlobalHQZ> global;
};

TEST_F(DatGlobalTest, ModuleTakesTheGlobalSlotWhileItExists) {
  EXPECT_EQ(ProjectModules().Global, global.get());
  EXPECT_EQ(DM_DatGlobalHQZ(), global.get());
  EXPECT_EQ(global->StageName(), "DM_DatGlobalHQZ");
  global.reset();
  EXPECT_EQ(DM_DatGlobalHQZ(), nullptr);
  // The slot itself does not become null when the module goes. Only the typed accessor answers
  // null, so code that needs this module has to ask through the accessor.
  EXPECT_NE(ProjectModules().Global, nullptr);
}

TEST_F(DatGlobalTest, BuildingTypeFieldsShowTheBuildingTypeModulesLookUps) {
  const TDM_CatBuilding& types = *DM_CatBuilding();
  // Addresses are compared, not contents: the fields must share the building type module's own
  // look-ups, since equal copies would not follow later changes there.
  EXPECT_EQ(&global->BuildingTypes(), &types.BuildingTypes());
  EXPECT_EQ(global->PF_DefBuildingType->GetLookUp(), static_cast<TCustomLookUp*>(&types.SLUp_BuildingType()));
  EXPECT_EQ(global->PF_DefBuildingWTType->GetLookUp(), static_cast<TCustomLookUp*>(&types.SLUp_WTType()));
}

TEST_F(DatGlobalTest, LookUpsAndFieldsCarryTheirTexts) {
  struct TItemCase {
    TLookUp* LookUp;
    int32_t Index;
    const char* Caption;  // UTF-8
    int32_t Id;
    const char* IdStr;
  };
  // Index and id are different things. A default entry at index 0 has kNoValueInt as its id and
  // pushes the rest along, so index 5 of the heating types has id 4. In the last two numeric
  // entries the heat gain itself is the id: index 3 stands for 0 W/m³ and index 23 for 20 W/m³.
  const TItemCase items[] = {
      {global->LUp_HeatingType, 0, "Domyślny", kNoValueInt, "DEFAULT"},
      {global->LUp_HeatingType, 5, "Podłogowe", 4, "HT_UF"},
      {global->LUp_ConstrType, 5, "Bardzo ciężka", 2, ""},
      {global->LUp_BuildRot, 3, "135°", 3, ""},
      {global->LUp_Storey, 0, "Domyślna", kNoValueInt, ""},
      {global->LUp_GlobalStorey, 0, "", kNoValueInt, ""},
      {global->LUp_GlobalStorey, 1, "Piętro", 2, "PIE"},
      {global->LUp_UseType, 0, "Domyślne", kNoValueInt, ""},
      {global->LUp_UseType, 2, "12 h i więcej", 90, "9"},
      {global->LUp_UseType, 3, "!^F!~!-lhg!= = 0 W/m!+3", 0, "0"},
      {global->LUp_GlobalUseType, 23, "!^F!~!-lhg!= = 20 W/m!+3", 20, "20"},
      {global->LUp_VeToViType, 4, "Budynek bardzo dobrze zwarty", 4, "1.3"},
  };
  for (const TItemCase& c : items) {
    SCOPED_TRACE(c.Caption);
    const TCustomLookUpItem* item = c.LookUp->Items(c.Index);
    // An assertion, not an expectation, because the lines below go through the pointer.
    ASSERT_NE(item, nullptr);
    // The expected texts are UTF-8 in this source while the module holds code page 1250, so they
    // are converted before comparing.
    EXPECT_EQ(item->GetCaption(), ToCp1250(c.Caption));
    EXPECT_EQ(item->GetId(), c.Id);
    EXPECT_EQ(item->GetIdStr(), c.IdStr);
  }
  EXPECT_EQ(global->LUp_UseType->Count(), 24);
  EXPECT_EQ(global->LUp_GlobalUseType->Count(), 24);

  struct TFieldCase {
    TCustomQKField* Field;
    const char* Caption;  // UTF-8
    const char* Units;    // UTF-8
  };
  const TFieldCase fields[] = {
      {global->PF_DefCM, "C!-m,A!=", "kJ/(K·m²)"},
      {global->PF_DefHeatImpairment, "Osłabienie ogrzewania", ""},
      {global->PF_TjuhMin, "!^q!~!-j,u", "°C"},
      {global->PF_Vheated, "Kubatura ogrzewana", "m³"},
      {global->PF_DefTBEWallGCCutInsulation, "Izolacja ścian zewnętrznych przy gruncie na narożach jest przecinana",
       ""},
      {global->PF_CalcQtoOtherBuildingAsUnheated,
       "Obliczaj straty do pomieszczeń w sąsiednich budynkach tak jak by były nieogrzewane.", ""},
  };
  for (const TFieldCase& c : fields) {
    SCOPED_TRACE(c.Caption);
    EXPECT_EQ(c.Field->GetCaption(), ToCp1250(c.Caption));
    EXPECT_EQ(c.Field->GetUnits(), ToCp1250(c.Units));
  }
}

TEST_F(DatGlobalTest, IsNotMadeWithoutTheBuildingTypeModule) {
  // The fixture's own module has to go first, as it refers to the look-ups that are about to be
  // freed.
  global.reset();
  FreeClimateModules();
  EXPECT_THROW(TDM_DatGlobalHQZ(), Exception);
  // The modules are made again so that TearDown finds what it frees.
  CreateClimateModules();
}

TEST_F(DatGlobalTest, HeatCapacityByConstructionType) {
  struct TCase {
    int32_t Type;
    double CmA;
    bool Heavy;
  };
  // Of the listed capacities only 260 and 370 count as heavy. The limit tried further down, 212.5,
  // is the midpoint between the medium pair: (165 + 260) / 2.
  const TCase cases[] = {{4, 260, true}, {1, 165, false}, {0, 110, false}, {2, 370, true}, {3, 80, false}};
  for (const TCase& c : cases) {
    global->PF_DefConstrType->SetAsInteger(c.Type);
    EXPECT_DOUBLE_EQ(global->GetCmA(), c.CmA) << c.Type;
    EXPECT_DOUBLE_EQ(global->PF_DefCM->GetAsFloat(), c.CmA) << c.Type;
    EXPECT_EQ(global->IsHeavyConstruction(), c.Heavy) << c.Type;
  }
  // A typed value makes the type the user's; 212.5 counts as heavy, just below does not.
  global->PF_DefCM->SetAsFloat(212.5);
  // Typing a capacity changes two fields: the value itself and the construction type, which moves
  // to kConstrTypeTyped so that no listed type claims a number that is not its own.
  EXPECT_EQ(global->PF_DefConstrType->GetAsInteger(), kConstrTypeTyped);
  EXPECT_DOUBLE_EQ(global->GetCmA(), 212.5);
  EXPECT_TRUE(global->IsHeavyConstruction());
  global->PF_DefCM->SetAsFloat(212.4);
  EXPECT_FALSE(global->IsHeavyConstruction());
  // Choosing a listed type again drops the typed value.
  global->PF_DefConstrType->SetAsInteger(1);
  EXPECT_DOUBLE_EQ(global->PF_DefCM->GetAsFloat(), 165);
  global->PF_DefConstrType->SetAsInteger(kNoValueInt);
  // Without a construction type there is no capacity to look up. The result is the no-value mark
  // and not 0, so callers have to test for it before calculating.
  EXPECT_TRUE(IsNoValueFloat(global->GetCmA()));
}

TEST_F(DatGlobalTest, ReheatFactorAndItsLabelForAResidentialBuildingWithSetback) {
  // The factor depends on the norm, the building type, the heating time, the temperature drop, the
  // construction and the setback switch. All are set here, so that the later steps change one
  // input at a time.
  SetNorm(1);
  global->PF_DefBuildingType->SetAsInteger(0);
  ASSERT_TRUE(global->IsResidentialBuilding());
  global->PF_DefHeatingTime->SetAsFloat(2);
  global->PF_DefHeatImpairmentdT->SetAsFloat(2);
  global->PF_DefConstrType->SetAsInteger(1);
  global->PF_DefHeatImpairment->SetAsInteger(1);
  // Light construction has no table value for these inputs. The error label then takes the place
  // of the factor, which reads 0 in sums.
  EXPECT_TRUE(global->PF_LFhrErr->GetVisible());
  EXPECT_FALSE(global->PF_Frh->GetVisible());
  EXPECT_EQ(global->PF_Frh->GetAsFloat(), 0);
  // Heavy construction: the table value, and the label goes.
  global->PF_DefConstrType->SetAsInteger(4);
  EXPECT_FALSE(global->PF_LFhrErr->GetVisible());
  EXPECT_TRUE(global->PF_Frh->GetVisible());
  EXPECT_NEAR(global->PF_Frh->GetAsFloat(), 11, 1e-9);
  // Without setback the factor is 0 and neither is shown.
  global->PF_DefHeatImpairment->SetAsInteger(0);
  EXPECT_EQ(global->PF_Frh->GetAsFloat(), 0);
  EXPECT_FALSE(global->PF_Frh->GetVisible());
  EXPECT_FALSE(global->PF_LFhrErr->GetVisible());
}

TEST_F(DatGlobalTest, TypedN50MakesTheTightnessTheUsersAndATightnessBringsTheTableBack) {
  global->PF_DefBuildingType->SetAsInteger(4);
  global->PF_DefTight->SetAsInteger(1);
  // 3.5 is the table's n50 for building type 4 with tightness 1. The same number has to return
  // below once the typed 6 is dropped.
  EXPECT_DOUBLE_EQ(global->PF_DefN50->GetAsFloat(), 3.5);
  global->PF_DefN50->SetAsFloat(6);
  EXPECT_EQ(global->PF_DefTight->GetAsInteger(), kTightTyped);
  EXPECT_DOUBLE_EQ(global->PF_DefN50->GetAsFloat(), 6);
  global->PF_DefTight->SetAsInteger(1);
  EXPECT_DOUBLE_EQ(global->PF_DefN50->GetAsFloat(), 3.5);
  global->PF_DefBuildingType->SetAsInteger(kNoValueInt);
  // The tightness is still 1 here, but the table needs the building type as well, so clearing that
  // alone leaves n50 without value.
  EXPECT_TRUE(IsNoValueFloat(global->PF_DefN50->GetAsFloat()));
}

TEST_F(DatGlobalTest, RoomHigherThanTheStoreyIsRefused) {
  global->PF_DefHK->SetAsFloat(2.8);
  // A handler's verdict carries its bit.
  EXPECT_EQ(global->PF_DefHS->CheckText("3", true, false), 11 | kHandlerVerdict);
  // Only the start of each height is searched for, which keeps the check independent of how
  // decimals are written: 2.8 need only appear as "H = 2".
  const std::string text = CheckResult().GetText();
  EXPECT_NE(text.find("H = 3"), std::string::npos) << text;
  EXPECT_NE(text.find("H = 2"), std::string::npos) << text;
  EXPECT_EQ(global->PF_DefHS->CheckText("2,8", true, false), 0);
  // The comparison has a small tolerance: 2.8005 against 2.8 passes although it is 0.0005 higher,
  // while 3 is refused. The typed text uses the decimal comma.
  EXPECT_EQ(global->PF_DefHS->CheckText("2,8005", true, false), 0);
  global->PF_GroundLevel->SetAsFloat(0);
  // Ground water may not stand above the ground: 1 against a ground level of 0 is refused with the
  // same code as the height, and -1 is accepted.
  EXPECT_EQ(global->PF_GroundWaterLevel->CheckText("1", true, false), 11 | kHandlerVerdict);
  EXPECT_EQ(global->PF_GroundWaterLevel->CheckText("-1", true, false), 0);
}

TEST_F(DatGlobalTest, MinimumTemperatureDifferenceOfTheNormInForce) {
  SetNorm(1);
  // The two norms get different limits so that a mix-up shows. A difference of 3.9 is below 4 and
  // gives 0 under EN 12831, but is above 2 and keeps the 120 under PN-B-03406.
  global->PF_dTMinEN_12831->SetAsFloat(4);
  global->PF_dTMinPN_B_03406->SetAsFloat(2);
  EXPECT_EQ(global->ApplyMinTemperatureDifference(15, 120, 3.9), 0);
  // The size of the difference counts, not its sign, so -3.9 is treated like 3.9. The limit itself
  // is still let through, as the next check with exactly 4 shows.
  EXPECT_EQ(global->ApplyMinTemperatureDifference(15, 120, -3.9), 0);
  EXPECT_EQ(global->ApplyMinTemperatureDifference(15, 120, 4), 120);
  // The first argument decides whether the limit applies at all: with 8 even a difference of 1
  // keeps the 120, where 15 would give 0.
  EXPECT_EQ(global->ApplyMinTemperatureDifference(8, 120, 1), 120);
  // A missing difference is not treated as a small one; the value passes unchanged.
  EXPECT_EQ(global->ApplyMinTemperatureDifference(15, 120, kNoValueFloat), 120);
  SetNorm(0);
  EXPECT_EQ(global->ApplyMinTemperatureDifference(15, 120, 3.9), 120);
  EXPECT_EQ(global->ApplyMinTemperatureDifference(15, 120, 1.9), 0);
}

// A calculation reads the options once per data version: an edit within
// the version leaves what it read, a version rise or a change notice of the
// module gives the new values.
TEST_F(DatGlobalTest, CalculationOptionsAreReadOncePerDataVersion) {
  SetNorm(1);
  global->PF_CalcThermalBridges->SetAsBoolean(true);
  global->PF_SimpleCalcThermalBridges->SetAsBoolean(false);
  global->PF_CalcAutoThermalBridges->SetAsBoolean(true);
  global->PF_dTMinEN_12831->SetAsFloat(4);
  // The look-up's steps are 45° each, index 3 being 135°, so eight make a full turn. Step 9 is
  // therefore expected back as 9 - 8 = 1.
  global->PF_BuildRot->SetAsInteger(9);
  // Raising the version makes the next CalcOptions call read the fields set above instead of an
  // earlier reading.
  ++CoreGlobals().DataVersion;
  const TGlobalCalcOptions& read = global->CalcOptions();
  EXPECT_TRUE(read.EN12831);
  EXPECT_TRUE(read.DetailedBridges);
  EXPECT_FALSE(read.SimplifiedBridges);
  EXPECT_TRUE(read.AutoBridges);
  EXPECT_EQ(read.dTMin, 4);
  EXPECT_EQ(read.RotationSteps, 1);

  {
    // Values set without a change notice, as a stream reads them.
    TCounterRaise mute(RecordsGlobals().ChangeMute);
    global->PF_SimpleCalcThermalBridges->SetAsBoolean(true);
    global->PF_dTMinEN_12831->SetAsFloat(2);
  }
  EXPECT_TRUE(global->CalcOptions().DetailedBridges);
  EXPECT_EQ(global->CalcOptions().dTMin, 4);
  // The free function works on the limit it is given. With the 4 read earlier, a difference of 3
  // falls below it and gives 0, although the field already holds 2.
  EXPECT_EQ(ApplyMinTemperatureDifferenceOf(global->CalcOptions().dTMin, 15, 120, 3), 0);
  // The window's query reads the field itself.
  EXPECT_EQ(global->ApplyMinTemperatureDifference(15, 120, 3), 120);

  ++CoreGlobals().DataVersion;
  EXPECT_FALSE(global->CalcOptions().DetailedBridges);
  EXPECT_TRUE(global->CalcOptions().SimplifiedBridges);
  EXPECT_EQ(global->CalcOptions().dTMin, 2);

  // An edit the module hears of counts at once.
  global->PF_dTMinEN_12831->SetAsFloat(3);
  EXPECT_EQ(global->CalcOptions().dTMin, 3);
  SetNorm(0);
  // The norm belongs to another module, yet switching it also counts at once, with no version rise
  // in between.
  EXPECT_FALSE(global->CalcOptions().EN12831);
}

TEST_F(DatGlobalTest, TheNormSwitchesTheFieldSets) {
  SetNorm(1);
  global->UpdateNormVisibility();
  EXPECT_TRUE(global->PF_DefCM->GetVisible());
  EXPECT_FALSE(global->PF_DefUseType->GetVisible());
  SetNorm(0);
  global->UpdateNormVisibility();
  // The element type is written out so that fields of different classes can stand in one list
  // through their common base.
  for (TCustomQKField* f : std::initializer_list<TCustomQKField*>{
           global->PF_DefCM, global->PF_DefN50, global->PF_DefTight, global->PF_GroundLevel, global->PF_TjuhMin,
           global->PF_DefTBRoofCutInsulation, global->PF_dTMinEN_12831})
    EXPECT_FALSE(f->GetVisible()) << f->Name();
  for (TCustomQKField* f :
       std::initializer_list<TCustomQKField*>{global->PF_DefUseType, global->PF_DefStorey, global->PF_dTMinPN_B_03406})
    EXPECT_TRUE(f->GetVisible()) << f->Name();
  // Every member of the group: its own fields joined, those of the other
  // modules named for start-up (232 in all).
  TQKFieldsGroup& g = *global->FG_Only_EN_12831;
  // Members still known only by name have no field to look at here. They enter the count, while
  // the loop below can check just the joined ones.
  EXPECT_EQ(g.MemberCount() + static_cast<int32_t>(g.MemberNames().size()), 232);
  for (int32_t i = 0; i < g.MemberCount(); ++i) EXPECT_FALSE(g.GetField(i)->GetVisible());
  // The floor on the ground's second zone (type 16) is a PN-B-03406 component.
  TLookUp& types = DM_CatMat()->LUp_BCTypes();
  // Items takes an index, so the type's id has to go through IndexOfId first.
  EXPECT_TRUE(types.Items(types.IndexOfId(16))->GetEnabled());
  SetNorm(1);
  global->UpdateNormVisibility();
  EXPECT_FALSE(types.Items(types.IndexOfId(16))->GetEnabled());
  EXPECT_TRUE(types.Items(types.IndexOfId(5))->GetEnabled());
}

// The norm's own switch shows its fields: no caller needs to ask.
TEST_F(DatGlobalTest, SwitchingTheNormShowsItsFields) {
  // Going to 1 and back to 0 covers a switch in both directions, so fields have to be hidden again
  // as well as shown.
  for (const int32_t norm : {0, 1, 0}) {
    SCOPED_TRACE(norm);
    SetNorm(norm);
    EXPECT_EQ(global->PF_dTMinPN_B_03406->GetVisible(), norm == 0);
    EXPECT_EQ(global->PF_dTMinEN_12831->GetVisible(), norm == 1);
  }
}

// The ventilation systems link again under the new norm (with argument 1).
TEST_F(DatGlobalTest, SwitchingTheNormRunsTheVentilationLinkStep) {
  InstallStageStandIns(ProjectModules());
  StageLog().Start();
  SetNorm(0);
  SetNorm(1);
  const std::vector<std::string>& log = StageLog().Entries();
  EXPECT_EQ(std::count(log.begin(), log.end(), "DM_DatVent.LinkStep(1)"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "DM_DatVent.LinkStep(0)"), 0);
}

TEST_F(DatGlobalTest, PartRoundTripsByteForByte) {
  global->PF_DefBuildingType->SetAsInteger(4);
  global->PF_DefConstrType->SetAsInteger(2);
  global->PF_DefHK->SetAsFloat(3.1);
  global->PF_HasCooling->SetAsBoolean(true);
  global->PF_BuildRot->SetAsInteger(3);
  // Reading gives an empty θj,u its default 16, so the first file holds it.
  global->PF_TjuhMin->SetAsFloat(16);
  TRecordingParts parts;
  auto first = TObjectStream::CreateMemory();
  global->WritePart(*first, parts);
  const std::string bytes = first->MemoryData();
  EXPECT_TRUE(parts.Entries.empty());

  // Clearing in between makes sure that the values checked below come out of the stream and are
  // not left over from before.
  global->Clear();
  first->SetPosition(0);
  global->ReadPart(*first, parts);
  EXPECT_EQ(global->PF_DefBuildingType->GetAsInteger(), 4);
  EXPECT_DOUBLE_EQ(global->PF_DefHK->GetAsFloat(), 3.1);
  EXPECT_EQ(global->PF_BuildRot->GetAsInteger(), 3);
  auto second = TObjectStream::CreateMemory();
  global->WritePart(*second, parts);
  // The single checks above cover three fields. Comparing all bytes also catches any other stored
  // field that is lost or changed on the way.
  EXPECT_EQ(second->MemoryData(), bytes);
}

// The old part: Texts of their widths, then the rest as a file of that
// version holds it.
std::string OldPart(int16_t climateCode, const std::string& projectName, size_t cutAfter = std::string::npos) {
  auto s = TObjectStream::CreateMemory();
  // Writes exactly width bytes: the text, cut if it is too long, then zeros. "Gdynia" in 51 bytes
  // is 6 letters and 45 zeros, while a text of 51 or more bytes leaves no zero at all.
  const auto fixed = [&](const std::string& text, size_t width) {
    std::string field(width, '\0');
    field.replace(0, std::min(text.size(), width), text.substr(0, width));
    s->Write(field.data(), width);
  };
  fixed(projectName, 51);
  fixed("Gdynia", 51);
  fixed("J. Kowalski", 51);
  fixed("ul. Morska 1", 21);
  s->WriteSmallInt(climateCode);
  s->WriteByte(0);
  s->WriteByte(0);
  s->WriteSmallInt(0);
  s->WriteSmallInt(90);
  s->WriteSmallInt(20);
  s->WriteByte(1);
  s->WriteByte(2);
  fixed("Gdańsk", 41);
  fixed("", 41);
  s->WriteReal48(120);
  s->WriteReal48(300);
  s->WriteByte(0);
  s->WriteSmallInt(-90);
  s->WriteByte(0);
  s->WriteByte(0);
  s->WriteByte(0);
  s->WriteByte(1);
  s->WriteByte(0);
  s->WriteSmallInt(-1);
  s->WriteReal48(3.2);
  s->WriteReal48(2);
  s->WriteReal48(0);
  // Counts and reals are written as their own positions, so a reader that is off by one entry
  // returns a visibly wrong number.
  for (int i = 0; i < 5; ++i) s->WriteSmallInt(static_cast<int16_t>(i));
  for (int i = 0; i < 19; ++i) s->WriteReal48(i);
  for (int i = 0; i < 2; ++i) {
    WriteCollectionHeader16(*s, 0, 10);
    s->WriteSmallInt(0);
  }
  for (int i = 0; i < 27; ++i) s->WriteByte(0);
  std::string bytes = s->MemoryData();
  // A cut below the full length gives a part that ends too early; the default npos leaves it
  // whole.
  if (cutAfter != std::string::npos) bytes.resize(cutAfter);
  return bytes;
}

void ReadOld(TDM_DatGlobalHQZ& module, const std::string& bytes) {
  auto stream = TObjectStream::CreateMemory();
  stream->Write(bytes.data(), bytes.size());
  stream->SetPosition(0);
  TRecordingParts parts;
  parts.Entries.emplace_back(kPartGlobalData, 0);
  module.ReadOldFormatPart(*stream, parts);
}

TEST_F(DatGlobalTest, OldPartClimateCodes) {
  struct TCase {
    int16_t Code;
    int32_t Zone;
    double Te;
  };
  // Codes 23 and 56 stand for their own negative temperature, and the tried codes from 61 to 80
  // for the code minus 65: 61 gives -4, 70 gives 5 and 80 gives 15. All of these land in zone 5
  // with a user temperature. Code 3 is simply zone 3, and 81 gives zone 5 without a temperature.
  const TCase cases[] = {{23, 5, -23}, {56, 5, -56},          {70, 5, 5},
                         {61, 5, -4},  {64, 5, -1},           {65, 5, 0},
                         {80, 5, 15},  {3, 3, kNoValueFloat}, {81, 5, kNoValueFloat}};
  for (const TCase& c : cases) {
    ReadOld(*global, OldPart(c.Code, "Dom"));
    EXPECT_EQ(common->PF_ClimatZone->GetAsInteger(), c.Zone) << c.Code;
    if (c.Zone == 5) {
      if (IsNoValueFloat(c.Te))
        EXPECT_TRUE(IsNoValueFloat(common->PF_TeUser->GetStoredFloat())) << c.Code;
      else
        EXPECT_DOUBLE_EQ(common->PF_TeUser->GetAsFloat(), c.Te) << c.Code;
    }
  }
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(DatGlobalTest, OldPartValuesAndTheNormAfterwards) {
  // The norm starts at 1 so that the 0 expected at the end can only come from reading the old
  // part.
  SetNorm(1);
  ReadOld(*global, OldPart(23, "Dom"));
  EXPECT_EQ(common->PF_ProjectName1->GetAsString(), "Dom");
  EXPECT_EQ(common->PF_Place2->GetAsString(), "ul. Morska 1");
  EXPECT_DOUBLE_EQ(common->PF_RadTs->GetAsFloat(), 90);
  // The part holds a rotation of -90°, which equals 270° on the full circle, and 270 / 45 = 6
  // steps.
  EXPECT_EQ(global->PF_BuildRot->GetAsInteger(), 6);
  EXPECT_FALSE(global->PF_CalcE0->GetAsBoolean());
  EXPECT_TRUE(global->PF_CalcThermalBridges->GetAsBoolean());
  EXPECT_FALSE(global->PF_CalcAutoThermalBridges->GetAsBoolean());
  EXPECT_TRUE(global->PF_SimpleCalcThermalBridges->GetAsBoolean());
  EXPECT_EQ(DM_CatBC()->PF_GroundType->GetAsInteger(), 1);
  EXPECT_DOUBLE_EQ(DM_CatBC()->PF_LambdaGr->GetAsFloat(), 2);
  EXPECT_EQ(DM_CatBC()->QNorm(), 0);
  EXPECT_EQ(global->OldEnergyInputs.StationName, "Gdańsk");
  EXPECT_EQ(global->OldEnergyInputs.Counts[4], 4);
  EXPECT_EQ(global->OldEnergyInputs.Formulas[4], "4");
  // Formulas lists the five counts first and the reals after them, so index 19 is real number 19 -
  // 5 = 14, whose written value is 14.
  EXPECT_EQ(global->OldEnergyInputs.Formulas[19], "14");
}

TEST_F(DatGlobalTest, OldPartTextWithoutTerminatorIsCutAtItsWidth) {
  // 60 letters overfill the 51-byte field, so it arrives without a closing zero and the reader has
  // to stop at the width by itself.
  const std::string full(60, 'A');
  ReadOld(*global, OldPart(2, full));
  EXPECT_EQ(common->PF_ProjectName1->GetAsString().size() <= 51, true);
  auto stream = TObjectStream::CreateMemory();
  stream->Write("ABCDEFGH", 8);
  stream->SetPosition(0);
  EXPECT_EQ(ReadFixedText(*stream, 5), "ABCDE");
  EXPECT_EQ(stream->GetPosition(), 5);
  stream->SetPosition(0);
  // The zero sits in the middle of the eight bytes. The escape ends before D, which is no octal
  // digit, so the literal really holds A, B, zero and five more letters.
  stream->Write("AB\0DEFGH", 8);
  stream->SetPosition(0);
  EXPECT_EQ(ReadFixedText(*stream, 8), "AB");
  // The text ends at the zero but the position moves on by the whole width. Otherwise the next
  // field would be read from the remains of this one.
  EXPECT_EQ(stream->GetPosition(), 8);
}

TEST_F(DatGlobalTest, DamagedOldPartOpensWithDefaultsAndTellsTheUser) {
  global->PF_DefHK->SetAsFloat(3.3);
  common->PF_ProjectName1->SetAsString("Stary");
  // The four texts take 174 bytes and the numbers after them 12, so the station name covers bytes
  // 186 to 226. A cut at 200 ends the part in the middle of it.
  ReadOld(*global, OldPart(23, "Dom", 200));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("30 pliku"), std::string::npos) << boxes.LastText();
  // Emptied to the defaults; nothing of the part reached the other modules.
  EXPECT_TRUE(global->PF_DefHK->IsEmpty());
  EXPECT_TRUE(global->PF_CalcE0->GetAsBoolean());
  // The project name stood complete at the start of the part and still was not taken over. The
  // other modules may get their values only once the whole part has been read.
  EXPECT_EQ(common->PF_ProjectName1->GetAsString(), "Stary");
}

}  // namespace
}  // namespace hqz::test
