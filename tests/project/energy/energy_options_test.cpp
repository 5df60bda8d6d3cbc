// The energy-need and certificate options without a station: their
// defaults, their parts of the project file by file version, the two
// station fields that default to each other, the thermal-bridge checks, the
// data-change callback, the inputs of a seasonal-demand object bound by
// property name, and the month lengths and tilt factors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/messages/message_ids.h"
#include "core/objects/published.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/energy/climate_months.h"
#include "project/energy/energy_fixture.h"
#include "project/energy/energy_messages.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/sub_lookup.h"

namespace hqz::test {


namespace {

// ---- the certificate options ----

std::vector<std::pair<TDataBooleanField*, bool>> CertDefaults(const TDM_DatECer& c) {
  // Each pair holds an option and its value after Clear. The tests write the opposite of every
  // value first, so an option that Clear or ReadPart leaves untouched shows up as a mismatch. A
  // changed default has to be changed here as well.
  return {{c.PF_PhaseDifference_Calc, true},
          {c.PF_CalcdUoinEcer, true},
          {c.PF_CalcQg13370, false},
          {c.PF_CalcEcerOtherBuildingAsUnheated, false},
          {c.PF_CalcInfOnlyIfWindowOrDor, false},
          {c.PF_CalcQsExt, false},
          {c.PF_CalcQW, true},
          {c.PF_CalcQCAll, true},
          {c.PF_CalcQCW, true},
          {c.PF_CalcEcerOtherBuildingAsUncooled, true},
          {c.PF_CalcQhAsfh, false},
          {c.PF_CalcQcAsfc, false},
          {c.PF_CalcNonTransparentQsolC, false},
          {c.PF_CalcScheduleHIfNoCooling, false},
          {c.PF_TelFromLH, true},
          {c.PF_TelFromLC, true},
          {c.PF_CalcTauForMath, false}};
}

TEST_F(TEnergyTest, TheCertificateOptionsAfterClearAreTheRegulationDefaults) {
  // The fixture only constructs the two modules, so this shows that they register themselves with
  // ProjectModules.
  EXPECT_EQ(ProjectModules().CertOptions, cert.get());
  EXPECT_EQ(ProjectModules().Energy, energy.get());
  for (const auto& [field, value] : CertDefaults(*cert)) field->SetAsBoolean(!value);
  cert->PF_MeteoStation->SetAsString("POZNAN");
  cert->Clear();
  // The stored text is read here because GetAsString would fall back on the energy module's
  // station when this field is empty.
  EXPECT_EQ(cert->PF_MeteoStation->GetStoredString(), "");
  // The ground option is switched on and off again; the time constant per
  // month stays off.
  for (const auto& [field, value] : CertDefaults(*cert)) EXPECT_EQ(field->GetAsBoolean(), value) << field->Name();
  // The count pins the make-up of the record: a field added or dropped fails here.
  EXPECT_EQ(cert->R_Data().GetFieldCount(), 20);
  EXPECT_EQ(cert->PFL_Cooling->GetCaption(), std::string("      Chłodzenie"_cp));
}

// The same bytes are read as five file versions. At -4 and -3 ReadPart consumes nothing and the
// defaults of Clear stand; from -2 on it reads the whole part. Below 0 the two PF_TelFrom options
// come out fixed, whatever the stream or the defaults say.
TEST_F(TEnergyTest, TheCertificatePartIsReadFromFourFiftyOnAndTheAuxiliaryTimesBefore470) {
  // Stored: every option the other way round.
  for (const auto& [field, value] : CertDefaults(*cert)) field->SetAsBoolean(!value);
  auto out = TObjectStream::CreateMemory();
  TRecordingNoParts parts;
  cert->WritePart(*out, parts);
  const std::string bytes = out->MemoryData();

  struct TCase {
    int Version;
    bool ReadsValues;
  };
  for (const TCase& c : {TCase{-4, false}, TCase{-3, false}, TCase{-2, true}, TCase{-1, true}, TCase{0, true}}) {
    SCOPED_TRACE(c.Version);
    // Without this, values read in the case before could pass for values read in this one.
    cert->Clear();
    auto in = ReadStream(bytes, c.Version);
    cert->ReadPart(*in, parts);
    // The position matters as much as the values: a part that is read short, or touched when the
    // version lacks it, would shift whatever follows it in the stream.
    EXPECT_EQ(in->GetPosition(), c.ReadsValues ? static_cast<int64_t>(bytes.size()) : 0);
    for (const auto& [field, value] : CertDefaults(*cert)) {
      bool expected = c.ReadsValues ? !value : value;
      // Both options default to true and are stored as false. At -4 nothing is read, yet
      // PF_TelFromLH becomes false instead of its default true; at -2 the part is read, yet
      // PF_TelFromLC becomes true instead of the stored false. At 0 both are false, as stored.
      if (field == cert->PF_TelFromLH && c.Version < 0) expected = false;
      if (field == cert->PF_TelFromLC && c.Version < 0) expected = true;
      EXPECT_EQ(field->GetAsBoolean(), expected) << field->Name();
    }
  }
  // Read back in full, it writes the same bytes.
  auto again = TObjectStream::CreateMemory();
  // This relies on version 0 being the last case. After an older version PF_TelFromLC would hold
  // true instead of the stored false, and the bytes would differ.
  cert->WritePart(*again, parts);
  EXPECT_EQ(again->MemoryData(), bytes);
}

// The fixture makes no further certificate records, so joining them must leave the module's own
// record as the single member and add no null entry.
TEST_F(TEnergyTest, TheRecordGroupHoldsTheOptionsAndOnlyCertificateRecordsThatExist) {
  cert->JoinCertificateRecords();
  EXPECT_EQ(cert->RG_Data().MemberCount(), 1);
  EXPECT_EQ(cert->RG_Data().MemberRecord(0), &cert->R_Data());
}

TEST_F(TEnergyTest, TheDataChangeCallbackRunsUntilItIsCleared) {
  int runs = 0;
  cert->SetChangeCallback([&] { ++runs; });
  // The option is true by default, so this is a real change, as is the one after the callback is
  // cleared. One run comes from the field and one from DataChanged, which makes 2.
  cert->PF_CalcdUoinEcer->SetAsBoolean(false);
  cert->DataChanged();
  EXPECT_EQ(runs, 2);
  // The callback holds a reference to the local counter, while the module lives on until TearDown,
  // so it must not stay installed past the end of the test.
  cert->SetChangeCallback(nullptr);
  cert->PF_CalcdUoinEcer->SetAsBoolean(true);
  cert->DataChanged();
  EXPECT_EQ(runs, 2);
}

// The build parts read the balance switches through their globals while the
// module exists; without it every switch is off.
TEST_F(TEnergyTest, TheBalanceSwitchesAreAnsweredByTheModuleWhileItExists) {
  TBuildPartGlobals& globals = BuildPartGlobals();
  // The hooks belong to the globals and the fields to the module. The hook pointers therefore stay
  // usable after the module is gone, the field pointers do not.
  const std::pair<std::function<bool()>*, TDataBooleanField*> switches[] = {
      {&globals.CalcTauForMath, cert->PF_CalcTauForMath},
      {&globals.CalcQhAsfh, cert->PF_CalcQhAsfh},
      {&globals.CalcQcAsfc, cert->PF_CalcQcAsfc}};
  for (const auto& [hook, field] : switches) {
    SCOPED_TRACE(field->Name());
    ASSERT_TRUE(*hook);
    for (const bool on : {true, false}) {
      // The other switches get the opposite value, so a hook tied to the wrong field gives the
      // wrong answer. This loop also turns the tested field over, which is why its own value is
      // set afterwards.
      for (const auto& [other, otherField] : switches) otherField->SetAsBoolean(!on);
      field->SetAsBoolean(on);
      EXPECT_EQ((*hook)(), on);
    }
  }
  cert.reset();
  // An empty function is how the globals tell that no module answers. Just the hook may be used
  // here, since the fields went with the module.
  for (const auto& [hook, field] : switches) EXPECT_FALSE(*hook);
}

// ---- the two station fields ----

TEST_F(TEnergyTest, TheStationFieldsDefaultToEachOthersStoredText) {
  // Both empty: no station, and no endless defaulting.
  EXPECT_EQ(cert->StationName(), "");
  EXPECT_EQ(energy->PF_MeteoStationNew->GetAsString(), "");
  EXPECT_EQ(cert->GetStation(), nullptr);
  EXPECT_EQ(energy->GetStationNew(), nullptr);

  // The certificate's own field is still empty, so its name comes from the text stored in the
  // energy module.
  energy->PF_MeteoStationNew->SetAsString("WARSZAWA");
  EXPECT_EQ(cert->StationName(), "WARSZAWA");
  // The certificate's choice empties the energy module's own, which then
  // shows the certificate's.
  cert->PF_MeteoStation->SetAsString("POZNAN");
  // Stored and shown text are compared separately: the field holds nothing itself, yet shows
  // POZNAN through the other one. At most one of the two fields stores a choice after either is
  // set.
  EXPECT_EQ(energy->PF_MeteoStationNew->GetStoredString(), "");
  EXPECT_EQ(energy->PF_MeteoStationNew->GetAsString(), "POZNAN");
  // And the other way round.
  energy->PF_MeteoStationNew->SetAsString("KRAKOW");
  EXPECT_EQ(cert->PF_MeteoStation->GetStoredString(), "");
  EXPECT_EQ(cert->StationName(), "KRAKOW");
}

// ---- the thermal-bridge checks ----

TEST_F(TEnergyTest, AnEnergyBridgeOptionWithoutTheGlobalOneIsText1118) {
  struct TCase {
    bool Certificate, E, GlobalBridges, Option;
    uint8_t CertLevel, EoLevel;
  };
  // Level 11 needs three things at once: the result is wanted, the module's bridge option is on
  // and the global one is off. Each later case takes away one of them and expects 0.
  for (const TCase& c : {TCase{true, true, false, true, 11, 11}, TCase{true, true, true, true, 0, 0},
                         TCase{false, false, false, true, 0, 0}, TCase{true, true, false, false, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.Certificate << c.E << c.GlobalBridges << c.Option);
    SetMakeECer(c.Certificate);
    SetCalcE(c.E);
    SetThermalBridges(c.GlobalBridges);
    cert->PF_CalcdUoinEcer->SetAsBoolean(c.Option);
    energy->PF_CalcdUoinEo->SetAsBoolean(c.Option);
    // The result is shared between checks, so text left by the case before has to go first.
    CheckResult().Clear();
    // The verdict bits come back together with the level; masking them off leaves the plain 11 or
    // 0 to compare.
    const auto level = [](TCustomQKField& f) { return f.CheckText(f.GetAsString(), true, false) & ~kHandlerVerdict; };
    EXPECT_EQ(level(*cert->PF_CalcdUoinEcer), c.CertLevel);
    if (c.CertLevel) {
      EXPECT_EQ(CheckResult().GetText(), LoadStr(kStrThermalBridgesOff));
    }
    EXPECT_EQ(level(*energy->PF_CalcdUoinEo), c.EoLevel);
    // The check does not change the option.
    EXPECT_EQ(cert->PF_CalcdUoinEcer->GetAsBoolean(), c.Option);
  }
  // The low 16 bits of the message id carry the text number, so the upper bits are masked off
  // before comparing.
  EXPECT_EQ(kMsgThermalBridgesOff & 0xFFFF, 1118u);
}

// ---- the energy-need options ----

TEST_F(TEnergyTest, TheEnergyOptionsAfterClearAndTheirPartReadBack) {
  EXPECT_EQ(energy->PF_EoNorm->GetAsInteger(), kEoNormPNB02025);
  EXPECT_EQ(energy->PF_CalcMode->GetAsInteger(), kCalcModeBuilding);
  EXPECT_EQ(energy->PF_VventCalcVariant->GetAsInteger(), 1);
  EXPECT_TRUE(energy->PF_PhaseDifference_Calc->GetAsBoolean());
  EXPECT_TRUE(energy->PF_CalcdUoinEo->GetAsBoolean());
  EXPECT_TRUE(energy->PF_CalcNatInf12831->GetAsBoolean());
  EXPECT_FALSE(energy->PF_CalcEoOtherBuildingAsUnheated->GetAsBoolean());
  EXPECT_FALSE(energy->UseNewMeteoData());
  EXPECT_FALSE(TDM_DatEo::IsCalcE13790());

  // All four values differ from those after Clear, so each of them can come back only from the
  // stream.
  energy->PF_CalcMode->SetAsInteger(kCalcModeGroups);
  energy->PF_MeteoStation->SetAsString("WARSZAWA");
  energy->PF_Use2025NewMeteoData->SetAsBoolean(true);
  energy->PF_CalcNatInf12831->SetAsBoolean(false);
  EXPECT_TRUE(energy->UseNewMeteoData());
  auto out = TObjectStream::CreateMemory();
  TRecordingNoParts parts;
  energy->WritePart(*out, parts);
  const std::string bytes = out->MemoryData();
  // Clearing in between keeps a ReadPart that reads nothing from passing on the values still in
  // memory.
  energy->Clear();
  EXPECT_FALSE(energy->UseNewMeteoData());
  auto in = ReadStream(bytes, 0);
  energy->ReadPart(*in, parts);
  EXPECT_EQ(energy->CalcMode(), kCalcModeGroups);
  EXPECT_EQ(energy->PF_MeteoStation->GetAsString(), "WARSZAWA");
  EXPECT_TRUE(energy->UseNewMeteoData());
  EXPECT_FALSE(energy->PF_CalcNatInf12831->GetAsBoolean());
  // Comparing the bytes also covers the stored fields that are not checked by name above.
  auto again = TObjectStream::CreateMemory();
  energy->WritePart(*again, parts);
  EXPECT_EQ(again->MemoryData(), bytes);
}

TEST_F(TEnergyTest, TheCertificatesBridgeOptionIsShownInTheEnergyOptionsAndKeptByTheirClearing) {
  EXPECT_TRUE(energy->PF_CalcdUoinE13790->GetAsBoolean());
  // This field keeps no separate value: writing it changes the certificate's option.
  energy->PF_CalcdUoinE13790->SetAsBoolean(false);
  EXPECT_FALSE(cert->PF_CalcdUoinEcer->GetAsBoolean());
  cert->PF_CalcdUoinEcer->SetAsBoolean(true);
  energy->Clear();
  EXPECT_TRUE(cert->PF_CalcdUoinEcer->GetAsBoolean());
}

TEST_F(TEnergyTest, TheStationFieldsOfTheDataInForceAreShown) {
  for (const bool newData : {false, true}) {
    SCOPED_TRACE(newData);
    energy->PF_Use2025NewMeteoData->SetAsBoolean(newData);
    energy->RefreshValues();
    EXPECT_EQ(energy->PF_MeteoStationNew->GetVisible(), newData);
    EXPECT_EQ(energy->PF_MeteoStation->GetVisible(), !newData);
    // The actinometric station goes with the older data, as a new-data station carries its own
    // irradiation.
    EXPECT_EQ(energy->PF_ActinometricalStation->GetVisible(), !newData);
    EXPECT_TRUE(energy->PF_Use2025NewMeteoData->GetVisible());
    EXPECT_TRUE(energy->PF_CalcMode->GetVisible());
  }
  // Visibility flags that layouts read.
  energy->PF_PN2025_Items_Visible->SetVisible(false);
  // The value of such a field is its visibility: SetVisible writes it and GetAsBoolean reads it
  // back.
  EXPECT_FALSE(energy->PF_PN2025_Items_Visible->GetAsBoolean());
  energy->PF_PN2025_Items_Visible->SetVisible(true);
  EXPECT_TRUE(energy->PF_PN2025_Items_Visible->GetAsBoolean());
}

TEST_F(TEnergyTest, TheInputsOfTheLinkedSeasonalDemandObjectAreBoundByName) {
  // The link must come before the inputs are used, since their values go into the seasonal-demand
  // object of the building.
  energy->LinkToBuilding();
  auto* eo = ClassCast<TDatEo>(building->Eo());
  ASSERT_NE(eo, nullptr);
  EXPECT_EQ(energy->GetCurrentEo(), eo);
  // Inputs are looked up by text, so a misspelt name is found at run time and not by the compiler.
  TCustomQKField* residents = energy->Field("PF_Nres");
  ASSERT_NE(residents, nullptr);
  // An empty count shows "Oblicz".
  EXPECT_EQ(residents->GetDisplayText(), LoadStr(kStrCalculateValue));
  residents->SetAsString("12");
  EXPECT_EQ(eo->D_Nres, 12);
  energy->Field("PF_ResHG")->SetAsString("70");
  EXPECT_EQ(eo->D_ResHG, 70);
  EXPECT_EQ(residents->GetDisplayText(), "12");
  // Every input of the record reaches a property of the object.
  energy->Field("PF_Qc50_100")->SetAsString("120");
  EXPECT_EQ(eo->D_Qc50_100, 120);
  EXPECT_EQ(eo->Qc50_100(), 120);
  energy->Field("PF_Nflat100")->SetAsString("3");
  EXPECT_EQ(eo->Nflat100(), 3);
  // The building offers flats with and without children, with children by default.
  auto* flats = static_cast<TCustomLookUpField*>(energy->Field("PF_FlatsWithChild"));
  EXPECT_EQ(flats->GetLookUp(), static_cast<TCustomLookUp*>(energy->SLUp_BuildingFlatsWithChild));
  EXPECT_EQ(flats->DefaultValue, 1);
  EXPECT_EQ(energy->R_Data13790().GetFieldCount(), 0);
  // The flat and resident counts show for the building while E is computed for it.
  EXPECT_TRUE(residents->GetVisible());
  // The mode alone hides the count; the object and the 12 entered in it stay linked.
  energy->PF_CalcMode->SetAsInteger(kCalcModeZones);
  EXPECT_FALSE(residents->GetVisible());
}

TEST_F(TEnergyTest, TheInputsOfASeasonalDemandObjectTravelWithItsProjectRecordAndItsCopy) {
  energy->LinkToBuilding();
  energy->Field("PF_Nres")->SetAsString("12");
  energy->Field("PF_QHW100")->SetAsString("30");
  auto* eo = ClassCast<TDatEo>(building->Eo());
  ASSERT_NE(eo, nullptr);
  // The text is an expression and is kept as typed: it must come back as 2*40, not as 80.
  eo->D_ForQel50 = "2*40";
  auto stream = TObjectStream::CreateMemory();
  stream->Put(*eo);
  const std::string bytes = stream->MemoryData();

  auto read = TObjectStream::CreateMemory(bytes);
  std::unique_ptr<TDatEo> loaded = read->GetAs<TDatEo>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->D_Nres, 12);
  EXPECT_EQ(loaded->D_QHW100, 30);
  EXPECT_EQ(loaded->D_ForQel50, "2*40");
  // An input never filled in must return as no value, because 0 would count as an entered number.
  EXPECT_TRUE(IsNoValueFloat(loaded->D_Qc50));

  std::unique_ptr<TStreamableObject> copy;
  // The copy arrives through a pointer to the base class; the cast below holds because the source
  // is a TDatEo.
  eo->GetCopy(copy);
  auto& copied = static_cast<TDatEo&>(*copy);
  EXPECT_EQ(copied.D_Nres, 12);
  EXPECT_EQ(copied.D_QHW100, 30);
  EXPECT_EQ(copied.D_ForQel50, "2*40");
}

TEST_F(TEnergyTest, TheEnergyCheckRunsOnlyWhileEIsCalculatedAndNamesAMissingStation) {
  TErrorsWriter writer;
  // Starting from true shows that the check really ran and returned false.
  bool passed = true;
  SetCalcE(false);
  RunCheck(writer, [&] { passed = energy->CheckData1(); });
  // False does not mean an error here: with E switched off the check declines to run and posts
  // nothing.
  EXPECT_FALSE(passed);
  EXPECT_EQ(writer.Count(), 0);

  SetCalcE(true);
  energy->PF_MeteoStation->SetAsString("NOWHERE");
  RunCheck(writer, [&] { passed = energy->CheckData1(); });
  EXPECT_FALSE(passed);
  // Further items may follow, but the missing station has to come first.
  ASSERT_GE(writer.Count(), 1);
  EXPECT_EQ(static_cast<uint32_t>(writer.Item(0)->MsgId), kMsgStationMissing);
  EXPECT_NE(writer.Item(0)->GetText().find("NOWHERE"), std::string::npos);
  EXPECT_EQ(writer.GetMaxLevel(), kMessageLevelFatal);
}

TEST_F(TEnergyTest, TheCertificateCheckNamesAMissingStationWithItsErrorType) {
  TErrorsWriter writer;
  bool passed = true;
  cert->PF_MeteoStation->SetAsString("NOWHERE");
  RunCheck(writer, [&] { passed = cert->CheckData1(); });
  EXPECT_FALSE(passed);
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->ErrorType, kErrTypeCertData);
  // The number is pinned beside the constant, so renumbering the error type fails here.
  EXPECT_EQ(writer.Item(0)->ErrorType, 136);
  EXPECT_NE(writer.Item(0)->GetText().find("NOWHERE"), std::string::npos);
}

// ---- month lengths and tilt factors ----

TEST(ClimateMonths, TheCertificateMonthsAreCalendarMonthsOfAYearWithout29February) {
  const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int32_t m = 1; m <= 12; ++m) {
    EXPECT_EQ(TDM_DatECer::GetMonthHoursH(m), days[m - 1] * 24) << m;
    EXPECT_EQ(TDM_DatECer::GetMonthHoursC(m), days[m - 1] * 24) << m;
    EXPECT_EQ(TDM_DatECer::GetMonthSecondsH(m), days[m - 1] * 24 * 3600) << m;
  }
  // 28 days of 24 hours give 672; below, 31 days of 86400 seconds give 2678400.
  EXPECT_EQ(TDM_DatECer::GetMonthHoursH(2), 672);
  EXPECT_EQ(TDM_DatECer::GetMonthSecondsC(1), 2678400);
  for (int32_t month : {0, 13, -1}) EXPECT_THROW(TDM_DatECer::GetMonthHoursH(month), ERangeError) << month;
  // 100000000 days would be 2400000000 hours and 1000000 hours would be 3600000000 seconds. Both
  // exceed the 32-bit limit of 2147483647 and must throw instead of wrapping round.
  EXPECT_THROW(HoursOfDays(100000000), EIntOverflow);
  EXPECT_THROW(SecondsOfHours(1000000), EIntOverflow);
}

TEST(ClimateMonths, TheTiltFactorsOfTheSimplifiedIrradiation) {
  // Rows are orientations 0 to 7, columns tilts 1 to 3, hence the t - 1 below: orientation 2 at
  // tilt 3 is table[2][2], that is 1.2. The factor multiplies the irradiation of the vertical
  // plane.
  const double table[8][3] = {{1.4, 1.2, 1.1}, {1.4, 1.2, 1.1}, {1.3, 1.2, 1.2}, {1.1, 1.1, 1.1},
                              {1.1, 1.1, 1.1}, {1.1, 1.1, 1.1}, {1.1, 1.1, 1.2}, {1.4, 1.2, 1.1}};
  for (int32_t o = 0; o < 8; ++o) {
    for (int32_t t = 1; t <= 3; ++t) EXPECT_EQ(TDM_DatECer::GetTiltFactor(o, t), table[o][t - 1]) << o << t;
    // Horizontal, 90° and any tilt above take the value unchanged.
    for (int32_t t : {0, 4, 5}) EXPECT_EQ(TDM_DatECer::GetTiltFactor(o, t), 1) << o << t;
  }
  // The horizontal orientation counts as horizontal whatever the tilt.
  EXPECT_EQ(TDM_DatECer::GetTiltFactor(kHorizontalOrientation, 2), 1);
  EXPECT_THROW(TDM_DatECer::GetTiltFactor(9, 1), ERangeError);
  // The tilt is bounded from below: 5 still gives 1 above, while -1 throws.
  EXPECT_THROW(TDM_DatECer::GetTiltFactor(0, -1), ERangeError);
}

}  // namespace
}  // namespace hqz::test
