// Building zones: the effective values with their fall-backs to the
// project's defaults, the reheat factor and its state, the field rules of
// the zone module, the zone's record in the project file and its data check.
#include "project/zones/building_zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "catalogs/climate/stations/station_modules.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "core/stream/object_stream.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/ecer_records.h"
#include "energy/certificate/part_ecers.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/global_data_scope.h"
#include "project/buildparts/old_part_records.h"
#include "project/energy/climate_months.h"
#include "project/energy/dm_dat_eo.h"
#include "project/groups/room_group.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/tables/heat_load_tables.h"

namespace hqz::test {
namespace {

// Common ground for the zone tests: the project's global data, the ventilation module and the zone
// module, alive together over the part tree of the base fixture. Zones are added to that tree, so
// the fixture keeps only the modules itself.
class TZoneTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterZoneClasses();
    global = std::make_unique<TGlobalDataScope>();
    vent = std::make_unique<TDM_DatVent>();
    module = std::make_unique<TDM_DatBuildingZone>();
  }
  // Members would outlive this method if left to the destructor, so the modules are released here
  // by hand, in the reverse of their creation and before the base fixture takes its own state
  // down.
  void TearDown() override {
    module.reset();
    vent.reset();
    global.reset();
    TBuildPartTest::TearDown();
  }
  TDM_DatGlobalHQZ& G() { return *global->Global; }
  // The first building type of the catalogue that is (or is not) residential.
  int32_t BuildingType(bool residential) {
    // Walks the ids 0 to 18 upwards, so the lowest matching id is returned and stays the same from
    // call to call.
    for (int32_t id = 0; id <= 18; ++id)
      if (G().BuildingTypes().IsResidentialBuilding(id) == residential) return id;
    // If no type matches, the caller gets the "no value" marker, which a zone would treat as a
    // missing building type.
    return kNoValueInt;
  }
  // Ownership passes to the part tree and the raw pointer returned is only for access. Level 0
  // puts the zone at the top, so parts added after it at level 1 become its children.
  TDatBuildingZone* NewZone() { return Add(std::make_unique<TDatBuildingZone>(), 0); }

  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatBuildingZone> module;
};

TEST_F(TZoneTest, TheModuleTakesTheZoneSlot) {
  EXPECT_EQ(ProjectModules().Zones, module.get());
  EXPECT_EQ(DM_DatBuildingZone(), module.get());
  module.reset();
  // Once the module is gone the slot is not null: it holds a substitute with the same stage name,
  // while the typed accessor gives null. Callers of the accessor must therefore test for null,
  // though callers of the slot need not. The reset in TearDown then finds nothing left to do.
  ASSERT_NE(ProjectModules().Zones, nullptr);
  EXPECT_EQ(ProjectModules().Zones->StageName(), "DM_DatBuildingZone");
  EXPECT_EQ(DM_DatBuildingZone(), nullptr);
}

TEST_F(TZoneTest, ANewZoneIsAVisibleItemOfTypeOneWithItsCertificate) {
  TDatBuildingZone* zone = NewZone();
  EXPECT_EQ(zone->GetTyp(), 1);
  EXPECT_TRUE(zone->IsZone());
  // The same code opens the zone's record in a stream, low byte first, as 6C 02 00 04, so changing
  // it would make stored zones unreadable.
  EXPECT_EQ(zone->ClassType().GetRegistrationCode(), 0x0400026Cu);
  ASSERT_NE(zone->Certificate(), nullptr);
  EXPECT_EQ(zone->GetECer(), zone->Certificate());
  EXPECT_EQ(zone->FlatsNo(), 1);
  EXPECT_TRUE(IsNoValueInt(zone->D_BuildingType));
  zone->SetDisplaySymbol("S1");
  // The name is built from the symbol only while there is no description; the description set
  // below replaces it entirely.
  EXPECT_EQ(zone->GetProdDescription(), "Strefa S1");
  zone->SetDescription("Parter");
  EXPECT_EQ(zone->GetProdDescription(), "Parter");
}

// Without own values the zone reports the project's defaults; its own value wins.
TEST_F(TZoneTest, TheProjectDefaultsStandInForTheZonesMissingValues) {
  TDatBuildingZone* zone = NewZone();
  // Each row pairs a project field with the setter and getter of the part that belongs to it, held
  // as member pointers so that one loop can run the same check on all of them.
  struct TCase {
    TDataLookUpField* TDM_DatGlobalHQZ::*Field;
    int32_t Project, Own;
    void (TCustomDatBuildPart::*Set)(int32_t);
    int32_t (TCustomDatBuildPart::*Get)() const;
  };
  using P = TCustomDatBuildPart;
  using D = TDM_DatGlobalHQZ;
  // Project and own value differ in every row, otherwise the getter's result would not show which
  // of the two it came from. The last row has 0 as project value, which counts as given and not as
  // missing.
  const TCase cases[] = {
      {&D::PF_DefConstrType, 1, 4, &P::SetD_ConstrType, &P::GetConstrType},
      {&D::PF_DefHeatingType, 2, 5, &P::SetD_HeatingType, &P::GetHeatingType},
      {&D::PF_DefCoolingType, 1, 2, &P::SetD_CoolingType, &P::GetCoolingType},
      {&D::PF_DefHeatImpairment, 0, 1, &P::SetD_HeatImpairment, &P::GetHeatImpairment},
  };
  for (const TCase& c : cases) {
    (G().*c.Field)->SetAsInteger(c.Project);
    // Must be read before the setter below: once the zone holds its own value the fall-back can no
    // longer be seen.
    EXPECT_EQ((zone->*c.Get)(), c.Project);
    (zone->*c.Set)(c.Own);
    EXPECT_EQ((zone->*c.Get)(), c.Own);
  }
  G().PF_DefTight->SetAsInteger(2);
  G().PF_DefQregType->SetAsInteger(1);
  EXPECT_EQ(zone->GetTight(), 2);
  EXPECT_EQ(zone->GetQregType(), 1);
  zone->D_Tight = 3;
  // Own 0 has to win over the project's 1, so the fall-back must test for the "no value" marker
  // and not for zero.
  zone->D_QregType = 0;
  EXPECT_EQ(zone->GetTight(), 3);
  EXPECT_EQ(zone->GetQregType(), 0);
  G().PF_DefHeatingTime->SetAsString("2");
  EXPECT_EQ(zone->GetHeatingTime(), 2);
  zone->D_HeatingTime = 3;  // a value without its text does not count
  EXPECT_EQ(zone->GetHeatingTime(), 2);
  // With a text in place the zone's 3 counts, and the effective time goes from the project's 2 to
  // 3.
  zone->SetD_ForHeatingTime("3");
  EXPECT_EQ(zone->GetHeatingTime(), 3);
  const int32_t office = BuildingType(false);
  G().PF_DefBuildingType->SetAsInteger(office);
  EXPECT_EQ(zone->GetBuildingType(), office);
  // The WT type has three sources. With neither a WT type nor a building type of its own the zone
  // takes the project's; with its own building type it takes the one the catalogue links to that
  // type; its own WT type, 2 below, wins over both.
  EXPECT_EQ(zone->GetBuildingWTType(), G().PF_DefBuildingWTType->GetAsInteger());
  const int32_t flats = BuildingType(true);
  zone->D_BuildingType = flats;
  EXPECT_EQ(zone->GetBuildingType(), flats);
  EXPECT_EQ(zone->GetBuildingWTType(), G().BuildingTypes().GetWTType(flats));
  zone->D_BuildingWTType = 2;
  EXPECT_EQ(zone->GetBuildingWTType(), 2);
}

TEST_F(TZoneTest, N50AndCmAFollowTheirInputsTheTablesAndTheProject) {
  TDatBuildingZone* zone = NewZone();
  G().PF_DefN50->SetAsString("4.5");
  G().PF_DefCM->SetAsString("150");
  const int32_t flats = BuildingType(true);
  zone->D_BuildingType = flats;
  // No own tightness: the project's n50, even with a building type of its own.
  EXPECT_EQ(zone->GetN50(), 4.5);
  // A tightness class of the zone's own moves n50 from the project's 4.5 to the table, which is
  // read with the effective building type and the class. The typed 2 further down then beats the
  // table, although the class is still set.
  zone->D_Tight = 1;
  EXPECT_EQ(zone->GetN50(), GetN50Default(flats, 1));
  zone->D_ForN50 = "2";
  zone->D_N50 = 2;
  EXPECT_EQ(zone->GetN50(), 2);
  // No own construction type: the project's Cm; type 5 without a Cm: none.
  EXPECT_EQ(zone->GetCmA(), 150);
  struct TCase {
    int32_t Type;
    double CmA;
  };
  // Types 0 to 4 each bring a fixed Cm that hides the project's 150. Type 5 brings none and does
  // not fall back to the project either, so the result is "no value".
  for (const TCase& c : {TCase{0, 110}, TCase{1, 165}, TCase{2, 370}, TCase{3, 80}, TCase{4, 260},
                         TCase{5, kNoValueFloat}}) {
    zone->SetD_ConstrType(c.Type);
    EXPECT_EQ(zone->GetCmA(), c.CmA) << c.Type;
  }
  // The zone is still of type 5 from the last round of the loop, so the typed 220 is the only
  // source that can give a value here.
  zone->SetD_ForCmA("220");
  zone->D_CmA = 220;
  EXPECT_EQ(zone->GetCmA(), 220);
}

TEST_F(TZoneTest, TheReheatFactorAndItsState) {
  TDatBuildingZone* zone = NewZone();
  zone->D_BuildingType = BuildingType(true);
  zone->SetD_ForHeatingTime("2");
  zone->D_HeatingTime = 2;
  zone->SetD_ForHeatImpairmentdT("3");
  zone->D_HeatImpairmentdT = 3;
  zone->SetD_ConstrType(0);  // light
  zone->SetD_HeatImpairment(0);
  // A set-back of 0 gives a real factor of 0 with state 0. That differs from the cases below,
  // where the factor is "no value".
  EXPECT_EQ(zone->GetFrh(), 0);
  EXPECT_EQ(zone->GetFrhState(), 0);
  // A residential zone of light construction with a set-back: not applicable.
  zone->SetD_HeatImpairment(1);
  EXPECT_TRUE(IsNoValueFloat(zone->GetFrh()));
  EXPECT_EQ(zone->GetFrhState(), kFrhResidentialNotHeavy);
  // The same zone with a typed Cm of 220 is heavy and reads the table.
  zone->SetD_ConstrType(5);
  // Type 5 has no Cm of its own, so the heat capacity class comes from the typed 220 alone.
  zone->SetD_ForCmA("220");
  zone->D_CmA = 220;
  double expected = kNoValueFloat;
  // The table function returns the state and puts the factor into its last argument. The 3 is the
  // temperature drop and the 2 the reheat time set on the zone above.
  const int32_t state = GetFrhDefault(true, GetHeatCapacityClass(220), 3, 2, expected);
  EXPECT_EQ(zone->GetFrh(), expected);
  // Without this check the comparison above would also hold if both sides were "no value", and the
  // table would not have been shown to be read.
  EXPECT_FALSE(IsNoValueFloat(expected));
  EXPECT_EQ(zone->GetFrhState(), state);
  // Without a set-back given here or in the project there is no factor,
  // although every other input reads the table.
  zone->SetD_HeatImpairment(kNoValueInt);
  // The project's value has to go as well, since the zone would otherwise fall back to it and
  // still have a set-back.
  G().PF_DefHeatImpairment->SetAsInteger(kNoValueInt);
  ASSERT_TRUE(IsNoValueInt(zone->GetHeatImpairment()));
  EXPECT_TRUE(IsNoValueFloat(zone->GetFrh()));
  EXPECT_EQ(zone->GetFrhState(), 0);
  // Puts the set-back in place again, so that the missing time is the only reason for the missing
  // factor in the last step.
  zone->SetD_HeatImpairment(1);
  // Without a reheat time there is no factor.
  zone->SetD_ForHeatingTime("");
  // Clearing the zone's text alone would bring in the project's time, so both are emptied.
  G().PF_DefHeatingTime->SetAsString("");
  EXPECT_TRUE(IsNoValueFloat(zone->GetFrh()));
}

TEST_F(TZoneTest, TheTightnessAndConstructionRulesOfTheRecord) {
  TDatBuildingZone* zone = NewZone();
  // From here on the module's fields write into this zone, which is why the checks read the zone's
  // members after setting a field.
  module->LinkZone(zone);
  TCustomQKField& n50 = *module->Field("PF_DefN50");
  TCustomQKField& tight = *module->Field("PF_DefTight");
  // Typing an n50 switches the tightness to "typed" by itself. The rule works both ways: choosing
  // a class later erases the typed text, while choosing "typed" again leaves it alone.
  n50.SetAsString("3.5");
  EXPECT_EQ(zone->D_ForN50, "3.5");
  EXPECT_EQ(zone->D_Tight, kTightTyped);
  tight.SetAsInteger(kTightTyped);
  EXPECT_EQ(zone->D_ForN50, "3.5");
  tight.SetAsInteger(0);  // "Wysoki"
  EXPECT_TRUE(IsBlankFormula(zone->D_ForN50));
  EXPECT_EQ(zone->D_Tight, 0);

  TCustomQKField& cm = *module->Field("PF_DefCm");
  TCustomQKField& constr = *module->Field("PF_DefConstrType");
  // Cm and construction type follow the same pair of rules. After the typed 220 the type becomes
  // "typed"; choosing type 1 blanks the text, and the effective Cm drops to the 165 of that type.
  cm.SetAsString("220");
  EXPECT_EQ(zone->GetD_ConstrType(), kConstrTypeTyped);
  EXPECT_EQ(zone->GetCmA(), 220);
  constr.SetAsInteger(1);
  EXPECT_EQ(zone->GetD_ConstrType(), 1);
  EXPECT_TRUE(IsBlankFormula(zone->GetD_ForCmA()));
  EXPECT_EQ(zone->GetCmA(), 165);
  // Ends the link while the zone still exists, so the module holds no pointer to it when the parts
  // are released.
  module->LinkZone(nullptr);
}

TEST_F(TZoneTest, TheSetBackFieldsShowOnlyWhereTheyApply) {
  TDatBuildingZone* zone = NewZone();
  zone->SetD_HeatImpairment(1);
  zone->D_BuildingType = BuildingType(false);
  zone->SetD_ConstrType(1);
  // The zone is changed directly and not through the fields, so visibility has to be worked out
  // again by hand after each change.
  module->UpdateVisibility(*zone);
  EXPECT_TRUE(module->Field("PF_DefHeatingTime")->GetVisible());
  EXPECT_TRUE(module->Field("PF_Frh")->GetVisible());
  EXPECT_FALSE(module->Field("PF_LFhrErr")->GetVisible());
  zone->D_BuildingType = kBuildingTypeOther;
  module->UpdateVisibility(*zone);
  EXPECT_FALSE(module->Field("PF_DefHeatImpairmentdT")->GetVisible());
  zone->D_BuildingType = BuildingType(true);
  zone->SetD_ConstrType(0);
  module->UpdateVisibility(*zone);
  EXPECT_FALSE(module->Field("PF_Frh")->GetVisible());
  // Factor and error label take turns: a residential zone of type 0 (Cm 110) with a set-back has
  // no applicable factor, so the label stands in its place. With the set-back turned off below,
  // both are hidden.
  EXPECT_TRUE(module->Field("PF_LFhrErr")->GetVisible());
  zone->SetD_HeatImpairment(0);
  module->UpdateVisibility(*zone);
  EXPECT_FALSE(module->Field("PF_LFhrErr")->GetVisible());
  EXPECT_FALSE(module->Field("PF_DefHeatingTime")->GetVisible());
}

TEST_F(TZoneTest, TheZonesRecordIsReadBackAndStartsWithItsTreeLevel) {
  TDatBuildingZone* zone = NewZone();
  zone->SetTreeLevel(2);
  zone->SetDisplaySymbol("S1");
  zone->D_ForN50 = "3.5";
  zone->D_N50 = 3.5;
  zone->D_Tight = kTightTyped;
  zone->SetD_ConstrType(4);
  zone->SetD_CoolingType(1);
  zone->D_BuildingType = 5;
  zone->SetD_ForFh("120");
  zone->D_Fh = 120;
  auto s = TObjectStream::CreateMemory();
  s->Put(*zone);
  const std::string bytes = s->MemoryData();
  // Writing leaves the position at the end, so the stream is rewound before the object is read
  // back.
  s->SetPosition(0);
  std::unique_ptr<TDatBuildingZone> back = s->GetAs<TDatBuildingZone>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetTreeLevel(), 2);
  EXPECT_EQ(back->GetDisplaySymbol(), "S1");
  EXPECT_EQ(back->D_ForN50, "3.5");
  EXPECT_EQ(back->D_N50, 3.5);
  EXPECT_EQ(back->D_Tight, kTightTyped);
  EXPECT_EQ(back->GetD_ConstrType(), 4);
  EXPECT_EQ(back->GetD_CoolingType(), 1);
  EXPECT_EQ(back->D_BuildingType, 5);
  EXPECT_EQ(back->GetD_ForFh(), "120");
  EXPECT_EQ(back->D_Fh, 120);
  ASSERT_NE(back->Certificate(), nullptr);
  // The certificate must point to the zone that was read and not to the source, which would be a
  // pointer into another object.
  EXPECT_EQ(back->Certificate()->Owner, back.get());
  // Class id, then the tree level as a 16-bit word before the part's record.
  ASSERT_GE(bytes.size(), 6u);
  // The length 6 is needed because the literal contains zero bytes, at which a plain C string
  // would end. The last two bytes are tree level 2, low byte first.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x6C\x02\x00\x04\x02\x00", 6));
  // Written again, the copy gives the same bytes.
  auto again = TObjectStream::CreateMemory();
  // Comparing the whole record also covers stored values that have no check of their own above.
  again->Put(*back);
  EXPECT_EQ(again->MemoryData(), bytes);
}

TEST_F(TZoneTest, EachCertificateTakesItsParentFromThePartsPlaceInTheTree) {
  TDatGlobalBuildPart building;
  // The global pointer refers to a local object, so it has to be cleared before this test returns;
  // see the last two lines.
  BuildPartGlobals().Building = &building;
  TDatBuildingZone* zone = NewZone();
  // The level decides the parent: at level 1 the group belongs to the zone before it, at level 0
  // the next group stands beside the zone, directly under the building.
  TDatRoomGroup* inZone = Add(std::make_unique<TDatRoomGroup>(), 1);
  TDatRoomGroup* alone = Add(std::make_unique<TDatRoomGroup>(), 0);
  EXPECT_EQ(zone->GetECer()->GetParentECer(), building.Certificate());
  EXPECT_EQ(inZone->GetECer()->GetParentECer(), zone->Certificate());
  EXPECT_EQ(alone->GetECer()->GetParentECer(), building.Certificate());
  // The energy system is taken from the building at the top, even though the group's direct parent
  // is the zone.
  EXPECT_EQ(inZone->Certificate()->GetESystem(), building.Certificate()->E.get());
  // A mixed building lets the zone choose; the group in it follows the zone.
  building.Certificate()->StoredFunction = 3;
  zone->Certificate()->StoredFunction = 2;
  inZone->Certificate()->StoredFunction = 1;
  // The group's own 1 is ignored in favour of the zone's 2. The group outside has no zone above it
  // and keeps its own 1, as the building's 3 leaves the choice open.
  EXPECT_EQ(inZone->GetECer()->ObjFunction(), 2);
  EXPECT_FALSE(inZone->GetECer()->IsResidential());
  EXPECT_EQ(alone->GetECer()->ObjFunction(), 1);
  building.Certificate()->D_ObjPart = "Segment A";
  EXPECT_EQ(inZone->Certificate()->GetObjPart(), "Segment A");
  // The parts go first, while the building their certificates refer to still exists; only then is
  // the global pointer cleared.
  ClearParts();
  BuildPartGlobals().Building = nullptr;
}

TEST_F(TZoneTest, OlderFilesGiveAFreshCertificateAndNoCoolingType) {
  TDatBuildingZone* zone = NewZone();
  zone->SetTreeLevel(1);
  zone->SetDisplaySymbol("S1");
  zone->D_ForN50 = "3.5";
  zone->D_N50 = 3.5;
  zone->SetD_ConstrType(4);
  zone->SetD_CoolingType(1);
  // The zone's record as a file of that version holds it.
  const auto record = [&](int version) {
    auto s = TObjectStream::CreateMemory();
    s->WriteWord(static_cast<uint16_t>(zone->GetTreeLevel()));
    WriteOldEnergyPartRecord(*s, *zone, version);
    if (version >= 0) StoreGainsInPart(*zone->GetHeatGainsContainer(), *s);
    module->R_Data().StoreValuesOf(*s, zone);
    if (version >= 0)
      StoreECerInPart(*zone->Certificate(), *s);
    else if (version >= kFile450)
      BlankECerRecord(*s, version);
    return s->MemoryData();
  };
  // The newest layout is the zone's own record, byte for byte.
  auto now = TObjectStream::CreateMemory();
  zone->Store(*now);
  // Proves the helper against the zone's own Store before it is used for older layouts, so a later
  // failure points to the reading. It starts with the level and not the class id, which only Put
  // adds.
  ASSERT_EQ(record(0), now->MemoryData());
  for (int version : {kFile460, kFile401, kFile400}) {
    SCOPED_TRACE(version);
    const std::string bytes = record(version);
    auto in = TObjectStream::CreateMemory(bytes);
    // The version has to be set before Load, as it decides which parts of the record are expected.
    in->Version = version;
    TDatBuildingZone back;
    back.Load(*in);
    // Ending exactly at the last byte shows that nothing was skipped or read too far, which would
    // shift the next object in a project file.
    EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(back.GetTreeLevel(), 1);
    EXPECT_EQ(back.GetDisplaySymbol(), "S1");
    EXPECT_EQ(back.D_N50, 3.5);
    EXPECT_EQ(back.GetD_ConstrType(), 4);
    // The source zone holds 1, yet these versions give no cooling type, so the project's default
    // applies to such zones.
    EXPECT_TRUE(IsNoValueInt(back.GetD_CoolingType()));
    ASSERT_NE(back.Certificate(), nullptr);
    EXPECT_EQ(back.Certificate()->Owner, &back);
    ASSERT_NE(back.GetHeatGainsContainer(), nullptr);
    EXPECT_EQ(back.GetHeatGainsContainer()->Owner, &back);
    ASSERT_NE(back.EcerH(), nullptr);
    ASSERT_NE(back.EcerC(), nullptr);
    EXPECT_EQ(back.EcerH()->OwnerPart(), &back);
    EXPECT_EQ(back.EcerC()->OwnerPart(), &back);
  }
}

TEST_F(TZoneTest, ACopyKeepsTheRecordsValuesAndOwnsItsCertificate) {
  TDatBuildingZone* zone = NewZone();
  zone->D_BuildingType = 3;
  zone->D_BuildingWTType = 1;
  zone->SetD_ForV("500");
  zone->D_V = 500;
  zone->SetD_ForCmA("200");
  zone->D_CmA = 200;
  std::unique_ptr<TStreamableObject> copy;
  zone->GetCopy(copy);
  auto& c = static_cast<TDatBuildingZone&>(*copy);
  EXPECT_EQ(c.D_BuildingType, 3);
  EXPECT_EQ(c.D_BuildingWTType, 1);
  EXPECT_EQ(c.GetD_ForV(), "500");
  EXPECT_EQ(c.D_V, 500);
  EXPECT_EQ(c.GetCmA(), 200);
  ASSERT_NE(c.Certificate(), nullptr);
  // Two zones sharing one certificate would change each other's values, so the copy needs its own,
  // with itself as owner.
  EXPECT_NE(c.Certificate(), zone->Certificate());
  EXPECT_EQ(c.Certificate()->Owner, &c);
}

TEST_F(TZoneTest, AFailingInputIsReportedWithTheZonesPrefix) {
  TDatBuildingZone* zone = NewZone();
  zone->SetDisplaySymbol("S1");
  zone->D_ForN50 = "30";  // above 20 1/h
  zone->D_N50 = 30;
  TErrorsWriter writer;
  bool ok = true;
  // The writer collects what CheckData reports during the call; the result is carried out of the
  // callback through ok.
  writer.CheckWith(
      true, [&](TStreamableObject*, TCustomErrorsWriter&) { ok = zone->CheckData(); }, nullptr);
  EXPECT_FALSE(ok);
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->ErrorType, kErrTypeZoneData);
  // Only the low 16 bits hold the text's number, so the rest of the id is masked off before
  // comparing.
  EXPECT_EQ(writer.Item(0)->MsgId & 0xFFFF, kStrZoneFieldPrefix);
  EXPECT_EQ(writer.Item(0)->GetLevel(), LevelOfMessageId(MakeMessageId(kLevelCodeError, 0)));
  zone->D_ForN50 = "3";
  zone->D_N50 = 3;
  writer.CheckWith(
      true, [&](TStreamableObject*, TCustomErrorsWriter&) { ok = zone->CheckData(); }, nullptr);
  EXPECT_TRUE(ok);
}

// ---- the monthly energy steps ----

// A zone in the energy-need module's variant, over a station of every
// month's days and a room group's parts as the month steps read them.
class TZoneMonthTest : public TZoneTest {
 protected:
  // The station is put into the catalogue before the field names it by its symbol. Its month array
  // starts at 0, so March, month 3, has its 31 days at index 2.
  void SetUp() override {
    TZoneTest::SetUp();
    CreateStationModules();
    energy = std::make_unique<TDM_DatEo>();
    auto station = std::make_unique<TCatStMeteoNewItem>();
    station->SetSymbol("MONTHS");
    for (int32_t m = 1; m <= 12; ++m) station->Ldh[static_cast<size_t>(m - 1)] = DaysInMonth(m);
    DM_CatStMeteoNew()->Cat().InsertItem(std::move(station));
    energy->PF_Use2025NewMeteoData->SetAsBoolean(true);
    energy->PF_MeteoStationNew->SetAsString("MONTHS");
    zone = NewZone();
    zone->SetDisplaySymbol("Z1");
  }
  // The parts are released before the energy module and the station modules they were calculated
  // with, then the base fixture follows.
  void TearDown() override {
    ClearParts();
    energy.reset();
    FreeStationModules();
    TZoneTest::TearDown();
  }
  void SetMode(int32_t mode) { energy->PF_CalcMode->SetAsInteger(mode); }
  static void SetMonth(int32_t m) { BuildPartGlobals().CalcMonth = static_cast<uint8_t>(m); }
  TDatEo& ZoneEo() { return *ClassCast<TDatEo>(zone->Eo()); }
  // A group of the zone with its area, flats, residents and children (no value: the default).
  TDatRoomGroup* AddGroup(double f, int32_t flats, int32_t residents, int32_t children) {
    TDatRoomGroup* group = Add(std::make_unique<TDatRoomGroup>(), 1);
    if (!IsNoValueFloat(f)) {
      // Any text that is not blank will do, since the number itself is set on the next line.
      group->SetD_ForF("x");
      group->D_F = f;
    }
    group->D_FlatsNo = flats;
    auto& eo = static_cast<TDatEo0&>(*group->Eo());
    eo.D_Nres = residents;
    eo.D_FlatsWithChild = children;
    return group;
  }
  // Level 1 places the room directly in the zone, level 2 in the group added before it.
  TStandInRoom* AddRoom(int32_t level, bool heated) {
    TStandInRoom* room = Add(std::make_unique<TStandInRoom>(), level);
    room->Heated = heated;
    return room;
  }

  std::unique_ptr<TDM_DatEo> energy;
  TDatBuildingZone* zone = nullptr;
};

TEST_F(TZoneMonthTest, TheZoneCountsTheResidentsAndFlatsOfItsGroups) {
  // 60 m2 a flat: medium; 40 m2: small; 110 m2: large, its residents
  // unknown; a group without an area counts as small flats, as its gains
  // take the small flats' values. The children
  // default to the building's "with children".
  AddGroup(120, 2, 5, 0);
  AddGroup(80, 2, 3, 1);
  AddGroup(330, 3, kNoValueInt, kNoValueInt);
  AddGroup(kNoValueFloat, 1, 2, kNoValueInt);
  // A room outside the groups adds no residents or flats; all the counts below come from the four
  // groups.
  AddRoom(1, true);
  // Residents are 5 + 3 + 2 = 10, the unknown ones left out. Small flats are 2 + 1 = 3, medium 2,
  // large 3. The children value is a yes or no for the whole group, so the flats with children are
  // 0 + 2 + 3 + 1 = 6.
  const struct {
    const char* name;
    int32_t mode, typedResidents;
    int32_t nres, flat50, flat50_100, flat100, flatChild, calcNres;
  } cases[] = {
      {"the whole building carries the gains", kCalcModeBuilding, kNoValueInt, 10, 3, 2, 3, 6, 10},
      {"each group carries them", kCalcModeGroups, 7, 7, 3, 2, 3, 6, 10},
      {"each zone: its typed residents stay", kCalcModeZones, 7, 7, 3, 2, 3, 6, 0},
      {"each zone, none typed: counted", kCalcModeZones, kNoValueInt, 10, 3, 2, 3, 6, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetMode(c.mode);
    ZoneEo().D_Nres = c.typedResidents;
    // Counts of the round before would otherwise remain. The third case depends on it: with typed
    // residents in zone mode nothing is counted and CalcNres has to stay 0.
    zone->ClearCalcValues();
    zone->PrepareEnergyMonth();
    EXPECT_EQ(ZoneEo().Nres(), c.nres);
    EXPECT_EQ(ZoneEo().CalcNres, c.calcNres);
    EXPECT_EQ(ZoneEo().Nflat50(), c.flat50);
    EXPECT_EQ(ZoneEo().Nflat50_100(), c.flat50_100);
    EXPECT_EQ(ZoneEo().Nflat100(), c.flat100);
    EXPECT_EQ(ZoneEo().NflatChild(), c.flatChild);
  }
  // A zone without groups counts 0.
  ClearParts();
  // ClearParts has destroyed the old zone, so the member must point to a new one before ZoneEo is
  // used again.
  zone = NewZone();
  zone->PrepareEnergyMonth();
  for (int32_t count : {ZoneEo().CalcNres, ZoneEo().CalcNflat50, ZoneEo().CalcNflat50_100, ZoneEo().CalcNflat100,
                        ZoneEo().CalcNflatChild})
    EXPECT_EQ(count, 0);
}

TEST_F(TZoneMonthTest, TheSeasonalMonthGathersTheRoomsOutsideGroupsAndTheGroups) {
  TStandInRoom* heated = AddRoom(1, true);
  TStandInRoom* unheated = AddRoom(1, false);
  TDatRoomGroup* group = AddGroup(120, 2, 5, 0);
  TStandInRoom* inGroup = AddRoom(2, true);
  const int32_t m = 3;
  SetMonth(m);
  // Every row is reset first, the zone's included, so that each mode starts without the results of
  // the one before.
  const auto fill = [&] {
    for (TCustomDatE* e :
         std::initializer_list<TCustomDatE*>{&heated->Eo, &unheated->Eo, group->Eo(), &inGroup->Eo, zone->Eo()})
      e->ResetRows();
    heated->Eo.Row(m).Qz = 1000;
    heated->Eo.Row(m).QHGs = 100;
    unheated->Eo.Row(m).Qz = 500;
    inGroup->Eo.Row(m).Qz = 4000;
    TECalcResItem& g = group->Eo()->Row(m);
    g.Qz = 2000;
    g.QHGs = 200;
    g.QHGi = 300;
    // Not a balance of the values above but a mark: finding 999 in the zone shows that the group's
    // need was taken over and not calculated again.
    g.Qh = 999;
  };
  // The whole building carries the gains: the zone only gathers the losses and the solar gains.
  SetMode(kCalcModeBuilding);
  fill();
  zone->CalcSeasonalEnergyMonth();
  const TECalcResItem& r = zone->Eo()->Row(m);
  // 1000 of the heated room plus 2000 of the group. The unheated room's 500 is left out, and so is
  // the 4000 of the room in the group, because the group already stands for it.
  EXPECT_EQ(r.Qz, 3000);
  EXPECT_EQ(r.QHGs, 300);
  EXPECT_TRUE(IsNoValueFloat(r.QHGi));
  EXPECT_TRUE(IsNoValueFloat(r.Qh));
  // Each group: the groups' gains and need too.
  SetMode(kCalcModeGroups);
  fill();
  zone->CalcSeasonalEnergyMonth();
  EXPECT_EQ(r.Qz, 3000);
  EXPECT_EQ(r.QHGi, 300);
  EXPECT_EQ(r.Qh, 999);
  // Each zone: the zone's own gains from its counted residents and flats, and its balance.
  SetMode(kCalcModeZones);
  fill();
  // In this mode the gains depend on the counted residents and flats, so the counting step has to
  // run before the month itself.
  zone->PrepareEnergyMonth();
  zone->CalcSeasonalEnergyMonth();
  const double t = 31 * 86400.0;
  // The fives are the group's residents and the twos its two medium flats of 60 m2. The bracket
  // adds up to 920, multiplied by the 2678400 seconds of March.
  const double qhgi = (5 * 65 + 5 * 15 + 2 * 25 + 2 * 110 + 2 * 30 + 2 * 95) * t;
  EXPECT_DOUBLE_EQ(r.QHGi, qhgi);
  const double g = (300 + qhgi) / 3000;
  EXPECT_DOUBLE_EQ(r.Etam, 1 - std::exp(-1 / g));
  // The gains exceed the losses by far, so g is about 821376 and the utilisation about 1/g. The
  // usable gains then come to just under 3000, and the need is close to 0 without being cut off
  // there.
  EXPECT_DOUBLE_EQ(r.Qh, std::max(3000 - (1 - std::exp(-1 / g)) * (300 + qhgi), 0.0));
}

TEST_F(TZoneMonthTest, TheCertificateMonthsGatherTheHeatedAndTheCooledChildren) {
  TStandInRoom* heated = AddRoom(1, true);
  TStandInRoom* cooled = AddRoom(1, false);
  cooled->CooledForECer = true;
  TDatRoomGroup* group = AddGroup(120, 2, 5, 0);
  const int32_t m = 7;
  SetMonth(m);
  // Every value is a fixed multiple of base, so the zone's sums must show the same multiples of
  // the summed bases.
  const auto fill = [&](TECalcResItem& row, double base) {
    row.HtEcer = base;
    row.HvEcer = base / 2;
    row.Qz = 10 * base;
    row.QHGi = 3 * base;
    row.Qh = 7 * base;
    row.Qhfcor = 5 * base;
    row.QaVmechfcor = base / 4;
  };
  fill(heated->EcerH.Row(m), 100);
  fill(cooled->EcerH.Row(m), 1000);  // not heated: left out
  fill(group->EcerH()->Row(m), 20);
  fill(heated->EcerC.Row(m), 4000);  // not cooled: left out
  fill(cooled->EcerC.Row(m), 300);
  fill(group->EcerC()->Row(m), 40);
  zone->CalcHeatingMonth();
  zone->CalcCoolingMonth();
  const TECalcResItem& h = zone->EcerH()->Row(m);
  const TECalcResItem& c = zone->EcerC()->Row(m);
  // Heating takes the heated room and the group, 100 + 20 = 120; cooling takes the cooled room and
  // the group, 300 + 40 = 340. The bases 1000 and 4000 are large enough to stand out if a room
  // were gathered by mistake.
  for (const auto& [row, sum] : {std::pair<const TECalcResItem*, double>{&h, 120}, {&c, 340}}) {
    EXPECT_EQ(row->HtEcer, sum);
    EXPECT_EQ(row->HvEcer, sum / 2);
    EXPECT_EQ(row->Qz, 10 * sum);
    EXPECT_EQ(row->QHGi, 3 * sum);
    EXPECT_EQ(row->Qh, 7 * sum);
    // The corrected values only after the month fractions.
    EXPECT_TRUE(IsNoValueFloat(row->Qhfcor));
  }
  // The corrected values are gathered in this second step, to 600 and 30 for heating and 1700 and
  // 85 for cooling.
  zone->CollectHeatingMonth();
  zone->CollectCoolingMonth();
  EXPECT_EQ(h.Qhfcor, 5 * 120.0);
  EXPECT_EQ(h.QaVmechfcor, 120 / 4.0);
  EXPECT_EQ(c.Qhfcor, 5 * 340.0);
  EXPECT_EQ(c.QaVmechfcor, 340 / 4.0);
}

TEST_F(TZoneMonthTest, CountsAboveTheirRangesReadFromAFileAreRefusedWithTheZonesName) {
  global->Global->PF_CalcE0->SetAsBoolean(true);
  for (int32_t mode : {kCalcModeBuilding, kCalcModeZones}) {
    SetMode(mode);
    // 10000 is the highest count accepted and 10001 the first one refused, so the pair fixes the
    // limit on both sides.
    for (int32_t value : {10000, 10001}) {
      SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(value));
      // The value goes in through a stored record, because reading accepts it unchanged, as the
      // assertion after Load confirms. The range is then enforced by CheckData.
      TDatEo typed;
      typed.D_Nres = value;
      typed.D_ForNres = std::to_string(value);
      auto s = TObjectStream::CreateMemory();
      typed.Store(*s);
      s->SetPosition(0);
      ZoneEo().Load(*s);
      ASSERT_EQ(ZoneEo().D_Nres, value);
      TErrorsWriter writer;
      bool ok = true;
      writer.CheckWith(
          true, [&](TStreamableObject*, TCustomErrorsWriter&) { ok = zone->CheckData(); }, nullptr);
      EXPECT_EQ(ok, value == 10000);
      ASSERT_EQ(writer.Count(), value == 10000 ? 0 : 1);
      if (value == 10000) continue;
      EXPECT_EQ(writer.Item(0)->ErrorType, kErrTypeZoneData);
      EXPECT_EQ(writer.Item(0)->MsgId & 0xFFFF, kStrZoneFieldPrefix);
      // The message has to name both the zone's symbol and the field's caption, so that the user
      // can find the value in a project with many zones.
      EXPECT_NE(writer.Item(0)->GetText().find("Z1"), std::string::npos);
      EXPECT_NE(writer.Item(0)->GetText().find(energy->Field("PF_Nres")->GetCaption()), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace hqz::test
