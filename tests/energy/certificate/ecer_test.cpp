/*
 * Checks energy certificate records in three respects: how a value left blank is found elsewhere,
 * how a record goes to a binary stream and back, and who owns the systems attached to it. Many of
 * the value tests build a TTestTree, where building, zone, room group and room are linked as
 * parent and child, set a few fields and ask a lower record for the result. The stream tests
 * compare the bytes from Store with bytes laid out by hand, or load such bytes and look at the
 * fields. Project-wide answers come from functions held in two global structures, which the
 * fixture resets around the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "energy/certificate/ecer_dates.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/certificate/ecer_records.h"
#include "energy/certificate/ecer_test_owner.h"
#include "energy/certificate/stored_picture.h"
#include "energy/systems/system_globals.h"

namespace hqz::test {
namespace {

// Days since 30 December 1899.
constexpr double k29Feb2012 = 40968, k27Feb2022 = 44619, k31Jan2014 = 41670, k30Jan2024 = 45321;
// The last two belong together: 50037 - 46385 = 3652 days, one less than the 3653 days of ten
// years that hold three leap days.
constexpr double k15Mar2020 = 43905, k29Dec2026 = 46385, k28Dec2036 = 50037;

// Keeps the global state of one test out of the next. CheckResult() is not reset here, so a test
// that reads it has to clear it first.
class ECerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    ECerGlobals() = TECerGlobals{};
    // Today is pinned so that a date falling back to the current day has a known value. It has to
    // follow the reset above, which would otherwise wipe it.
    ECerGlobals().Today = [] { return k29Dec2026; };
  }
  void TearDown() override {
    ECerGlobals() = TECerGlobals{};
    // Tests install lambdas that capture their local variables by reference. Dropping them here
    // keeps a later test from calling one whose variables no longer exist.
    SystemGlobals() = TSystemGlobals{};
  }
};

// Gives the bytes that the callback writes to an empty memory stream. Version is set before the
// callback runs, since the layout helpers and the records may depend on it.
std::string Written(int version, const std::function<void(TObjectStream&)>& write) {
  auto s = TObjectStream::CreateMemory();
  s->Version = version;
  write(*s);
  return s->MemoryData();
}

template <class T>
void ReadInto(T& object, int version, const std::string& bytes) {
  auto s = TObjectStream::CreateMemory(bytes);
  s->Version = version;
  object.Load(*s);
  // A loader that stops early or skips a field can still fill the object plausibly. Requiring the
  // position to be at the very end catches a layout that is out of step with the bytes.
  EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(bytes.size()));
}

TEST_F(ECerTest, ValidityIsTenYearsLessOneDayWithTheDayClippedToTheMonth) {
  struct TCase {
    double Sign, ValidTo;
    const char* Text;
  };
  // The day is first clipped to the target month and then one day is taken off: 29.02.2012 becomes
  // 28.02.2022 and then 27.02.2022. A time of day is carried along, as the .75 shows. Zero,
  // negative, missing, NaN and infinite dates give no value, and so does 3e6, a day count beyond
  // the year 9999.
  const TCase cases[] = {
      {k31Jan2014, k30Jan2024, "30.01.2024"},
      {k29Feb2012, k27Feb2022, "27.02.2022"},
      {k15Mar2020 + 0.75, 47556.75, "14.03.2030"},
      {0, kNoValueFloat, ""},
      {-5, kNoValueFloat, ""},
      {kNoValueFloat, kNoValueFloat, ""},
      {std::numeric_limits<double>::quiet_NaN(), kNoValueFloat, ""},
      {std::numeric_limits<double>::infinity(), kNoValueFloat, ""},
      {3e6, kNoValueFloat, ""},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TenYearsLess1Day(c.Sign), c.ValidTo) << c.Sign;
    EXPECT_EQ(ECerDateText(TenYearsLess1Day(c.Sign)), c.Text) << c.Sign;
  }
  EXPECT_EQ(ECerDateText(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(ECerDateText(k29Feb2012), "29.02.2012");
}

TEST_F(ECerTest, SignDateFallsBackToTheParentThenToToday) {
  TTestTree t;
  // With no date stored in the tree the search ends at the pinned today. The D_ text shows the
  // record's own stored date, so it stays blank while the other getter shows the inherited one.
  EXPECT_EQ(t.ZoneGroup.GetSignDate(), k29Dec2026);
  EXPECT_EQ(t.ZoneGroup.GetSignDateStr(), "29.12.2026");
  EXPECT_EQ(t.ZoneGroup.GetD_SignDateStr(), "");
  EXPECT_EQ(t.ZoneGroup.GetCerValidToDate(), k28Dec2036);
  t.Building.SignDate = k29Feb2012;
  // A stored zero counts as no date. The group therefore looks past the zone to the building's
  // 29.02.2012, and the zone's own text is blank.
  t.Zone.SignDate = 0;
  EXPECT_EQ(t.ZoneGroup.GetSignDate(), k29Feb2012);
  EXPECT_EQ(t.Zone.GetD_SignDateStr(), "");
  EXPECT_EQ(t.ZoneGroup.GetCerValidToDateStr(), "27.02.2022");
}

TEST_F(ECerTest, ATypedDateThatNamesNoDayKeepsTheStoredDateAndSaysSo) {
  struct TCase {
    const char* Text;
    bool Accepted;
    double Stored;
  };
  // A two-digit year is accepted, 14 being read as 2014. Blank text, with or without spaces, is a
  // valid entry that clears the date, whereas 30.02.2020 and a plain word are refused and leave
  // the previous date.
  const TCase cases[] = {{"15.03.2020", true, k15Mar2020},  {"31.01.14", true, k31Jan2014},
                         {"30.02.2020", false, k29Feb2012}, {"jutro", false, k29Feb2012},
                         {"  ", true, kNoValueFloat},       {"", true, kNoValueFloat}};
  for (const TCase& c : cases) {
    TDatBuildingECer ecer;
    // Both fields start from a date that none of the inputs names, so a kept value can be told
    // from a newly stored one.
    ecer.SignDate = k29Feb2012;
    ecer.PowersDate = k29Feb2012;
    // The check result is global and would still hold the refusal of an earlier case when an
    // accepted one is checked.
    CheckResult().Clear();
    EXPECT_EQ(ecer.SetD_SignDateStr(c.Text), c.Accepted) << c.Text;
    EXPECT_EQ(ecer.SignDate, c.Stored) << c.Text;
    EXPECT_EQ(ecer.SetPowersDateStr(c.Text), c.Accepted) << c.Text;
    EXPECT_EQ(ecer.PowersDate, c.Stored) << c.Text;
    EXPECT_EQ(CheckResult().Kind(), c.Accepted ? ckNone : ckNotADate) << c.Text;
    if (!c.Accepted) {
      EXPECT_EQ(CheckResult().EnteredText, c.Text);
    }
  }
}

TEST_F(ECerTest, CertificateMakingOfTheBuildingDecidesForZonesAndGroups) {
  struct TCase {
    int32_t Building;
    int32_t Zone;  // stored in the zone
    int BuildingOption, ZoneOption, ZoneGroupOption, BuildingGroupOption;
    bool NoCertificate;
  };
  // A building without a value behaves as one with 0. A zone without a value follows the building,
  // and the group below it follows the zone: under building 1, zone values of none, 0 and 2 give
  // the group 1, 3 and 1. BuildingGroup stays at 1 in all three, as it does not depend on the
  // zone.
  const TCase cases[] = {
      {0, kNoValueInt, 0, 0, 0, 0, true},  {kNoValueInt, kNoValueInt, 0, 0, 0, 0, true},
      {3, kNoValueInt, 1, 2, 3, 3, false}, {1, kNoValueInt, 1, 1, 1, 1, false},
      {1, 0, 1, 2, 3, 1, false},           {1, 2, 1, 2, 1, 1, false},
      {2, kNoValueInt, 4, 2, 1, 1, false},
  };
  for (const TCase& c : cases) {
    TTestTree t;
    t.Building.D_ObjMakeECer = c.Building;
    t.Zone.D_ObjMakeECer = c.Zone;
    t.ZoneGroup.D_ObjMakeECer = kNoValueInt;
    t.BuildingGroup.D_ObjMakeECer = kNoValueInt;
    EXPECT_EQ(t.Building.ECerMakingDataNeededOption(), c.BuildingOption) << c.Building << "/" << c.Zone;
    EXPECT_EQ(t.Zone.ECerMakingDataNeededOption(), c.ZoneOption) << c.Building << "/" << c.Zone;
    EXPECT_EQ(t.ZoneGroup.ECerMakingDataNeededOption(), c.ZoneGroupOption) << c.Building << "/" << c.Zone;
    EXPECT_EQ(t.BuildingGroup.ECerMakingDataNeededOption(), c.BuildingGroupOption) << c.Building << "/" << c.Zone;
    // The room's answer is the same in each row, whatever the building and the zone store.
    EXPECT_EQ(t.Room.ECerMakingDataNeededOption(), 3);
    EXPECT_EQ(t.Building.IsNoCertificate(), c.NoCertificate) << c.Building;
    EXPECT_EQ(t.Building.HasReport(), c.BuildingOption == 1 ? 1 : 0);
  }
  // Records outside a tree show the starting values, which differ by type: 0 for a building and 1
  // for a room group.
  TDatBuildingECer fresh;
  EXPECT_EQ(fresh.D_ObjMakeECer, 0);
  EXPECT_EQ(TDatRoomGroupECer().D_ObjMakeECer, 1);
}

TEST_F(ECerTest, FunctionFollowsTheBuildingTypeAndBlocksBelowAPartOfOneFunction) {
  struct TCase {
    int32_t BuildingType, Building, Zone, ZoneGroup, Room;  // the stored functions
    int32_t BuildingF, ZoneF, ZoneGroupF, RoomF;
  };
  constexpr int32_t N = kNoValueInt;
  // Only function 3 lets the level below choose; 1 or 2 is forced on everything beneath. In {0, 3,
  // 2, 1, 1} the zone's 2 overrides the 1 stored in group and room. Without a stored value the
  // building takes its function from the building type (3 gives 2; 0 and 7 give 1), a zone below a
  // 3 takes 3, and a group or room below a 3 takes 1, as in {0, 3, N, 2, N} and {0, 3, 3, 3, N}.
  const TCase cases[] = {
      {N, N, N, N, N, 1, 1, 1, 1}, {7, N, N, 2, N, 1, 1, 1, 1}, {3, N, N, 1, N, 2, 2, 2, 2},
      {0, N, 2, 1, 1, 1, 1, 1, 1}, {0, 3, 2, 1, 1, 3, 2, 2, 2}, {0, 3, 3, N, N, 3, 3, 1, 1},
      {0, 3, 3, 2, 1, 3, 3, 2, 2}, {0, 3, N, 2, N, 3, 3, 2, 2}, {0, 3, 3, N, 2, 3, 3, 1, 1},
      {0, 3, 3, 3, 2, 3, 3, 3, 2}, {0, 3, 3, 3, N, 3, 3, 3, 1},
  };
  for (const TCase& c : cases) {
    TTestTree t;
    SystemGlobals().DefBuildingType = [&] { return c.BuildingType; };
    t.Building.StoredFunction = c.Building;
    t.Zone.StoredFunction = c.Zone;
    t.ZoneGroup.StoredFunction = c.ZoneGroup;
    t.Room.StoredFunction = c.Room;
    // The stored inputs are joined into a label, so that a failed expectation names its row of the
    // table.
    const std::string row = std::to_string(c.BuildingType) + " " + std::to_string(c.Building) + " " +
                            std::to_string(c.Zone) + " " + std::to_string(c.ZoneGroup) + " " + std::to_string(c.Room);
    EXPECT_EQ(t.Building.ObjFunction(), c.BuildingF) << row;
    EXPECT_EQ(t.Zone.ObjFunction(), c.ZoneF) << row;
    EXPECT_EQ(t.ZoneGroup.ObjFunction(), c.ZoneGroupF) << row;
    EXPECT_EQ(t.Room.ObjFunction(), c.RoomF) << row;
    // Blocking is reported as 1 when the zone has a single function and as no value when the zone
    // is 3.
    EXPECT_EQ(t.ZoneGroup.ObjFunctionBlocking(), c.ZoneF != 3 ? 1 : N) << row;
    // While blocked, the editable value shows the zone's function instead of the group's own. Once
    // free it shows what the group stores, which may be no value at all.
    EXPECT_EQ(t.ZoneGroup.GetD_ObjFunction(), c.ZoneF != 3 ? c.ZoneF : c.ZoneGroup) << row;
    EXPECT_EQ(t.ZoneGroup.IsResidential(), c.ZoneGroupF == 1) << row;
  }
}

TEST_F(ECerTest, DescriptiveValuesFallBackToTheParentTheOwnerOrTheProject) {
  TTestTree t;
  t.ZoneGroupPart.Symbol = "M1";
  t.ZoneGroupPart.Description = "Mieszkanie";
  t.ZoneGroupPart.RoomGroupNo = 1;
  t.ZoneGroupPart.Residents = 3;
  ECerGlobals().Place2 = [] { return std::string("ul. Polna 1"); };
  SystemGlobals().DefBuildingType = [] { return 1; };
  ECerGlobals().BuildingTypeCaption = [](int32_t id) { return "typ " + std::to_string(id); };

  // With no part name stored anywhere up the tree the text comes from the string table. As soon as
  // the zone has a name, the group takes that one instead.
  EXPECT_EQ(t.Building.GetObjPart(), LoadStr(1005));
  EXPECT_EQ(t.ZoneGroup.GetObjPart(), LoadStr(1005));
  t.Zone.D_ObjPart = "Strefa A";
  EXPECT_EQ(t.ZoneGroup.GetObjPart(), "Strefa A");
  // Number and description come from the part that owns the record, here ZoneGroupPart, while the
  // purpose is built from the project's building type and the caption function.
  EXPECT_EQ(t.ZoneGroup.GetObjNo(), "M1");
  EXPECT_EQ(t.ZoneGroup.GetObjDescription(), "Mieszkanie");
  EXPECT_EQ(t.ZoneGroup.GetObjPurpose(), "typ 1");
  t.Zone.D_ObjCerRemarks = "uwagi";
  EXPECT_EQ(t.ZoneGroup.InheritedText(TCustomDatECer::kCerRemarks), "uwagi");
  EXPECT_EQ(t.Building.GetBuildingAddress(), "ul. Polna 1");
  EXPECT_EQ(t.Room.GetSymbol(), " ");

  t.Building.D_ObjYearBuild = 1975;
  EXPECT_EQ(t.ZoneGroup.GetObjYearBuild(), 1975);
  // A missing settlement year falls back to the year of construction, so 1975 answers both
  // questions until the zone stores 1977.
  EXPECT_EQ(t.ZoneGroup.GetObjYearSettlement(), 1975);
  t.Zone.D_ObjYearSettlement = 1977;
  EXPECT_EQ(t.ZoneGroup.GetObjYearSettlement(), 1977);

  EXPECT_EQ(t.ZoneGroup.GetObjNFlat(), 1);
  // A typed number is kept as a pair, the formula text and its value, so the test sets both to
  // stand for one entry.
  t.ZoneGroup.D_ForObjNFlat = "2";
  t.ZoneGroup.D_ObjNFlat = 2;
  EXPECT_EQ(t.ZoneGroup.GetObjNFlat(), 2);
  // Three sources are tried in rising priority: the 3 residents of the owning part, then the typed
  // 4, then the 6 of UsersSum, which wins even though a typed value is present.
  EXPECT_EQ(t.ZoneGroup.ObjNres(), 3);
  t.ZoneGroup.D_ForObjNres = "4";
  t.ZoneGroup.D_ObjNres = 4;
  EXPECT_EQ(t.ZoneGroup.ObjNres(), 4);
  t.ZoneGroup.UsersSum = 6;
  EXPECT_EQ(t.ZoneGroup.ObjNres(), 6);

  // A residential group under a part announced for sale takes "other".
  t.Zone.D_ObjECerPurpose = 3;
  t.ZoneGroup.D_ObjECerPurpose = kNoValueInt;
  EXPECT_EQ(t.ZoneGroup.GetObjECerPurpose(), 2);
  EXPECT_EQ(t.ZoneGroup.GetObjOther(), 1);
  // Unlike 3, the zone's purpose 1 reaches the residential group unchanged.
  t.Zone.D_ObjECerPurpose = 1;
  EXPECT_EQ(t.ZoneGroup.GetObjECerPurpose(), 1);
  EXPECT_EQ(t.ZoneGroup.GetObjExpansion(), 1);

  // The building's area shares.
  EXPECT_EQ(t.Building.GetObjAresidential(), 100);
  EXPECT_EQ(t.Building.GetObjANonResidential(), 0);
  t.Building.D_ForObjANonResidential = "30";
  t.Building.D_ObjANonResidential = 30;
  EXPECT_EQ(t.Building.GetObjAresidential(), 70);
  EXPECT_EQ(t.Building.GetObjANonResidential(), 30);
}

TEST_F(ECerTest, TheRecordsFindTheValuesByTheirPublishedNames) {
  TTestTree t;
  t.Building.SignDate = k29Feb2012;
  t.Zone.D_ObjCoverChanges = "docieplenie";
  // Writing by name has to go through the setter: the empty text clears the group's date, so that
  // SignDateStr below shows the building's. ASSERT is used because the later checks rest on these
  // two writes.
  ASSERT_TRUE(SetPropValue(t.ZoneGroup, "D_SignDateStr", std::string("")));
  ASSERT_TRUE(SetPropValue(t.Building, "D_BuildingExists", 1));
  struct TCase {
    const TStreamableObject& Object;
    const char* Name;
    std::string Text;
  };
  const TCase cases[] = {
      {t.ZoneGroup, "CerValidToDateStr", "27.02.2022"},
      {t.ZoneGroup, "SignDateStr", "29.02.2012"},
      {t.ZoneGroup, "D_SignDateStr", ""},
      {t.ZoneGroup, "ObjCoverChanges", "docieplenie"},
      {t.Building, "ObjPart", LoadStr(1005)},
      {t.Room, "Symbol", " "},
  };
  for (const TCase& c : cases) EXPECT_EQ(GetPropValue(c.Object, c.Name).AsString(), c.Text) << c.Name;
  // Setting D_BuildingExists by name has switched the opposite flag off, so the exclusion also
  // holds for access by name.
  EXPECT_EQ(GetPropValue(t.Building, "D_BuildingNew").AsInteger(), 0);
  EXPECT_EQ(GetPropValue(t.ZoneGroup, "ObjMakeECer").AsInteger(), 1);
  EXPECT_EQ(GetPropValue(t.Room, "ObjFunction").AsInteger(), 1);
}

TEST_F(ECerTest, TheTypedUsersAreAWholeNumberOrNone) {
  // 2.5 is stored as 2 and not 3, and a negative number is kept. NaN, a missing value and 1e12,
  // which does not fit 32 bits, all become no value.
  const std::pair<double, int32_t> cases[] = {{3.4, 3},
                                              {2.5, 2},
                                              {-1, -1},
                                              {kNoValueFloat, kNoValueInt},
                                              {std::numeric_limits<double>::quiet_NaN(), kNoValueInt},
                                              {1e12, kNoValueInt}};
  for (const auto& [typed, stored] : cases) {
    TDatRoomGroupECer ecer;
    // The 9 makes a setter that silently leaves the field alone visible, above all in the cases
    // that expect no value.
    ecer.D_ObjNres = 9;
    ecer.SetD_ObjNres(typed);
    EXPECT_EQ(ecer.D_ObjNres, stored) << typed;
  }
  TDatRoomECer room;
  // A room accepts the call but still reports no number of residents.
  room.SetD_ObjNres(4);
  EXPECT_EQ(room.ObjNres(), kNoValueFloat);
}

TEST_F(ECerTest, NewAndExistingBuildingExcludeEachOther) {
  TDatBuildingECer ecer;
  EXPECT_EQ(ecer.D_BuildingNew, 1);
  ecer.SetD_BuildingNew(0);
  EXPECT_EQ(ecer.D_BuildingExists, 1);
  ecer.SetD_BuildingExists(0);
  EXPECT_EQ(ecer.D_BuildingNew, 1);
  // Assigning the field directly bypasses the setters, which would have cleared the other flag.
  ecer.D_BuildingExists = 1;  // both set, as an old file may hold them
  const std::string bytes = Written(0, [&](TObjectStream& s) { ecer.Store(s); });
  TDatBuildingECer read;
  ReadInto(read, 0, bytes);
  // When both flags arrive set, the new building wins and the existing one is cleared.
  EXPECT_EQ(read.D_BuildingNew, 1);
  EXPECT_EQ(read.D_BuildingExists, 0);
}

// The zone's certificate record of the test below, field by field as the
// file of Version lays it out.
// A given cooling system is written in place of the one without items.
std::string ZoneRecord(int version, int32_t purpose = 3, int32_t checkFor = 1, const TDatCSystem* cooling = nullptr) {
  return Written(version, [&](TObjectStream& s) {
    SystemRecord(s, version, TKind::L);
    s.WriteInteger(2);  // the function
    s.WriteStr("S1");
    s.WriteDouble(kNoValueFloat);
    s.WriteDouble(k29Feb2012);
    for (const char* text : {"7/2026", "", "", ""}) s.WriteStr(text);
    s.WriteInteger(1975);
    s.WriteInteger(kNoValueInt);
    s.WriteStr("");
    if (version >= -1) s.WriteInteger(purpose);
    s.WriteStr("");
    // The formula texts; the second, "20", is the one for the winter temperature. Only the text is
    // in the record, not the number it yields.
    for (const char* text : {"", "20", "", "", "", "", "", "", ""}) s.WriteStr(text);
    s.WriteInteger(kNoValueInt);
    for (int i = 0; i < 7; ++i) s.WriteStr(i == 6 ? "uwagi" : "");
    for (double value : {1000.0, 1250.0, 1375.0}) s.WriteDouble(value);
    for (TKind kind : {TKind::H, TKind::W, TKind::V, TKind::E}) SystemRecord(s, version, kind);
    // A given system is written whatever the version, because the caller uses it for the expected
    // output after an older file has been read.
    if (cooling)
      cooling->Store(s);
    else if (version >= 0)
      SystemRecord(s, version, TKind::C);
    s.WriteInteger(kNoValueInt);  // make certificates: as the building
    s.WriteInteger(0);            // no carriers
    TStoredVectPicture().Store(s);
    if (version >= -1) s.WriteInteger(checkFor);
  });
}

TEST_F(ECerTest, TheRecordIsWrittenInTheNewestFormAndOlderFormsRead) {
  TTestTree t;
  TDatBuildingZoneECer& zone = t.Zone;
  // Systems without items: a system grows its items to its parent's.
  for (TCustomDatECer* ecer : {static_cast<TCustomDatECer*>(&zone), static_cast<TCustomDatECer*>(&t.Building)})
    for (TDatCommonSystem* system :
         {static_cast<TDatCommonSystem*>(ecer->H.get()), static_cast<TDatCommonSystem*>(ecer->W.get()),
          static_cast<TDatCommonSystem*>(ecer->V.get()), static_cast<TDatCommonSystem*>(ecer->E.get()),
          static_cast<TDatCommonSystem*>(ecer->C.get()), static_cast<TDatCommonSystem*>(ecer->L.get())})
      system->Items.FreeAll();
  zone.StoredFunction = 2;
  zone.ObjNo = "S1";
  zone.SignDate = k29Feb2012;
  zone.CertNumber = "7/2026";
  zone.D_ObjYearBuild = 1975;
  zone.D_ObjECerPurpose = 3;
  zone.D_ForObjTiWinter = "20";
  zone.D_ObjTiWinter = 20;
  zone.D_ObjCerRemarks = "uwagi";
  zone.QN = 1000;
  zone.QK = 1250;
  zone.QP = 1375;
  zone.D_ObjMakeECer = kNoValueInt;
  zone.D_CheckWT2008For = 1;
  // The stream is marked as version -2, yet the bytes must equal the layout of version 0: Store
  // does not follow the stream's version, only Load does.
  EXPECT_EQ(Written(-2, [&](TObjectStream& s) { zone.Store(s); }), ZoneRecord(0));

  struct TCase {
    int Version;
    int32_t Purpose, CheckFor;
  };
  // A file of version -2 lacks the purpose and the choice of requirement, so both load as 0
  // instead of the 3 and 1 found in the other two.
  for (const TCase& c : {TCase{0, 3, 1}, TCase{-1, 3, 1}, TCase{-2, 0, 0}}) {
    // This record has no owner, so the values checked below can only come from the file and the
    // defaults.
    TDatBuildingZoneECer alone;
    ReadInto(alone, c.Version, ZoneRecord(c.Version));
    EXPECT_EQ(alone.D_ObjECerPurpose, c.Purpose) << c.Version;
    EXPECT_EQ(alone.D_CheckWT2008For, c.CheckFor) << c.Version;
    EXPECT_EQ(alone.StoredFunction, 2);
    EXPECT_EQ(alone.SignDate, k29Feb2012);
    EXPECT_EQ(alone.ObjNo, "S1");
    EXPECT_EQ(alone.D_ObjCerRemarks, "uwagi");
    EXPECT_EQ(alone.QP, 1375);
    EXPECT_EQ(alone.D_ObjTiWinter, 0) << "a typed value waits for its formula";
    EXPECT_EQ(alone.D_ObjAresidential, kNoValueFloat) << "a blank formula has no value";
    EXPECT_EQ(alone.GetEPW(), kNoValueFloat);
    // What was read is written back in the newest form; older files give a new cooling system.
    const TDatCSystem fresh;
    // For versions -1 and -2 the file held no cooling system, so the rewritten record must contain
    // the one that a new object starts with.
    EXPECT_EQ(Written(c.Version, [&](TObjectStream& s) { alone.Store(s); }),
              ZoneRecord(0, c.Purpose, c.CheckFor, c.Version >= 0 ? nullptr : &fresh));
    // Below a building, the choice of the requirement is the building's.
    t.Building.D_CheckWT2008For = 0;
    TDatBuildingZoneECer placed;
    // The owner links the record to the building before loading. It is declared after the record
    // and is therefore destroyed first, while the record it refers to still exists.
    TTestOwner part(TECerOwnerKind::Zone, placed, &t.BuildingPart);
    ReadInto(placed, c.Version, ZoneRecord(c.Version));
    // For versions 0 and -1 the file says 1, but the building's 0 prevails.
    EXPECT_EQ(placed.D_CheckWT2008For, 0) << c.Version;
  }
}

TEST_F(ECerTest, UnreadableStoredDatesLoadWithoutValue) {
  TDatBuildingECer ecer;
  // NaN, infinity and a day count far beyond the calendar are put straight into the fields, past
  // the checks that typed text goes through. After the round trip they have to be the ordinary no
  // value, whose text is blank.
  ecer.SignDate = std::numeric_limits<double>::quiet_NaN();
  ecer.StoredDate = std::numeric_limits<double>::infinity();
  ecer.PowersDate = 1e9;
  const std::string bytes = Written(0, [&](TObjectStream& s) { ecer.Store(s); });
  TDatBuildingECer read;
  ReadInto(read, 0, bytes);
  EXPECT_EQ(read.SignDate, kNoValueFloat);
  EXPECT_EQ(read.StoredDate, kNoValueFloat);
  EXPECT_EQ(read.PowersDate, kNoValueFloat);
  EXPECT_EQ(read.GetD_SignDateStr(), "");
  EXPECT_EQ(read.GetPowersDateStr(), "");
}

TEST_F(ECerTest, CopyTakesTheDescriptionButNotTheNumbersOfTheObject) {
  TTestTree t;
  t.ZoneGroup.ObjNo = "M1";
  t.ZoneGroup.CertNumber = "7/2026";
  t.ZoneGroup.D_ObjCerRemarks = "uwagi";
  t.ZoneGroup.D_ForObjNres = "4";
  t.ZoneGroup.D_ObjECerPurpose = 1;
  t.ZoneGroup.StoredFunction = 2;
  std::unique_ptr<TStreamableObject> copy;
  t.ZoneGroup.GetCopy(copy);
  auto& d = dynamic_cast<TDatRoomGroupECer&>(*copy);
  // The copy still refers to the same owning part as its source.
  EXPECT_EQ(d.OwnerPart, &t.ZoneGroupPart);
  EXPECT_EQ(d.CertNumber, "7/2026");
  EXPECT_EQ(d.D_ObjCerRemarks, "uwagi");
  EXPECT_EQ(d.StoredFunction, 2);
  // Number, resident formula and purpose belong to the one object, so the copy has them at their
  // starting values.
  EXPECT_EQ(d.ObjNo, "");
  EXPECT_EQ(d.D_ForObjNres, "");
  EXPECT_EQ(d.D_ObjECerPurpose, 0);
  EXPECT_FALSE(t.ZoneGroup.IsEmpty());
  EXPECT_TRUE(TDatRoomGroupECer().IsEmpty());
  TDatRoomGroupECer located;
  // A location alone does not make a record count as filled in.
  located.ObjLocation = "parter";
  EXPECT_TRUE(located.IsEmpty());
}

TEST_F(ECerTest, TheObjectOwnsItsSystemsAndGivesThemTheBuildingsElectricity) {
  TTestTree t;
  for (TCustomDatECer* ecer : {static_cast<TCustomDatECer*>(&t.Building), static_cast<TCustomDatECer*>(&t.Zone),
                               static_cast<TCustomDatECer*>(&t.ZoneGroup)}) {
    EXPECT_EQ(ecer->H->Owner, ecer);
    EXPECT_EQ(ecer->H->ECerOwner(), ecer);
    EXPECT_EQ(ecer->V->SystemsOwner(), ecer);
    // Building, zone and group each hold an electricity system, yet all of them must answer with
    // the building's.
    EXPECT_EQ(ecer->GetESystem(), t.Building.E.get());
    EXPECT_EQ(ecer->H->StoredTotals, ecer != &t.ZoneGroup);
  }
  EXPECT_EQ(t.Room.GetESystem(), t.Building.E.get());
  // A parent system is the system of the same kind one level up, and the building, having no
  // parent, gives a null pointer.
  EXPECT_EQ(t.ZoneGroup.GetParentHSystem(), t.Zone.H.get());
  EXPECT_EQ(t.Zone.GetParentESystem(), t.Building.E.get());
  EXPECT_EQ(t.Building.GetParentVSystem(), nullptr);
  std::unique_ptr<TStreamableObject> copy;
  t.Zone.GetCopy(copy);
  auto& d = dynamic_cast<TDatBuildingZoneECer&>(*copy);
  // The copy has systems of its own, and they must point back to the copy. If Owner still named
  // the source, the copied systems would take their answers from the wrong record.
  EXPECT_NE(d.H.get(), t.Zone.H.get());
  EXPECT_EQ(d.H->Owner, &d);
  EXPECT_EQ(d.E->Owner, &d);
}

TEST_F(ECerTest, InstallationYearsSpanTheExistingInstallations) {
  struct TCase {
    int32_t HExist, HYear, VExist, VYear, EExist, EYear;
    const char* Text;
  };
  constexpr int32_t N = kNoValueInt;
  // The text runs from the earliest to the latest year that counts, and shrinks to one year when
  // both are equal. A year of H or E is dropped when its flag is 0, as 1960 in the last row,
  // whereas the 2005 of V counts even with flag 0. A missing year never counts.
  const TCase cases[] = {
      {1, 1990, N, N, N, N, "1990"},
      {1, 1990, 0, 2005, N, N, "1990 - 2005"},
      {0, 1990, 0, 2005, 1, 1985, "1985 - 2005"},
      {0, 1990, 0, N, 0, 1985, ""},
      {1, N, 1, N, 1, N, ""},
      {1, 2001, 1, 2001, 0, 1960, "2001"},
  };
  for (const TCase& c : cases) {
    TTestTree t;
    TDatBuildingZoneECer& zone = t.Zone;
    zone.H->SetD_InstExist(c.HExist);
    zone.H->D_InstYearBuild = c.HYear;
    zone.V->SetD_InstExist(c.VExist);
    zone.V->D_InstYearBuild = c.VYear;
    // Electricity is set on the building because the zone answers with the building's system, not
    // its own.
    t.Building.E->SetD_InstExist(c.EExist);
    t.Building.E->D_InstYearBuild = c.EYear;
    EXPECT_EQ(zone.GetObjYearInstBuild(), c.Text) << c.HYear << " " << c.VYear << " " << c.EYear;
    EXPECT_EQ(GetPropValue(zone, "ObjYearInstBuild").AsString(), c.Text);
  }
}

TEST_F(ECerTest, CoolingAndLightingJoinTheYearsAndAnswerThePartsQuestions) {
  struct TCase {
    bool ProjectCools;
    int32_t CExist, CYear, LExist, LYear, Function;
    const char* Text;
    bool Cooling;
  };
  constexpr int32_t N = kNoValueInt;
  // Cooling counts only if the project has cooling and the zone's system exists: the first two
  // rows differ in the project's answer alone, and 2010 disappears. Lighting counts for functions
  // 2 and 3 but not for 1, so the 1980 of the third row is gone in the fourth.
  const TCase cases[] = {
      {true, 1, 2010, N, N, 1, "1990 - 2010", true},     {false, 1, 2010, N, N, 1, "1990", false},
      {true, 0, 2010, 1, 1980, 2, "1980 - 1990", false}, {true, 0, 2010, 1, 1980, 1, "1990", false},
      {true, 1, 1990, 1, 1995, 3, "1990 - 1995", true},
  };
  for (const TCase& c : cases) {
    TTestTree t;
    SystemGlobals().HasCooling = [&] { return c.ProjectCools; };
    TDatBuildingZoneECer& zone = t.Zone;
    // Function 3 on the building is what allows the zone to use its own; any other would be forced
    // on the zone and make the Function column meaningless.
    t.Building.StoredFunction = 3;
    zone.StoredFunction = c.Function;
    zone.H->SetD_InstExist(1);
    zone.H->D_InstYearBuild = 1990;
    zone.C->SetD_InstExist(c.CExist);
    zone.C->D_InstYearBuild = c.CYear;
    zone.L->SetD_InstExist(c.LExist);
    zone.L->D_InstYearBuild = c.LYear;
    EXPECT_EQ(zone.GetObjYearInstBuild(), c.Text) << c.CYear << " " << c.LYear << " " << c.Function;
    EXPECT_EQ(zone.CoolingInstExists(), c.Cooling);
  }
}

TEST_F(ECerTest, ARoomGroupComputesItsSystemsAndARoomItsLighting) {
  TTestTree t;
  // For a group, lighting cannot be among Systems(), since its flag is the opposite of the one
  // expected here.
  for (const TDatCommonSystem* system : t.ZoneGroup.Systems()) EXPECT_FALSE(system->StoredTotals);
  EXPECT_TRUE(t.ZoneGroup.L->StoredTotals);
  for (const TDatCommonSystem* system : t.Zone.Systems()) EXPECT_TRUE(system->StoredTotals);
  EXPECT_FALSE(t.Room.L->StoredTotals);
  EXPECT_EQ(t.Room.GetParentLSystem(), t.ZoneGroup.L.get());
  // Whatever the file says, a read group keeps the rooms' lighting sums and computes its cooling.
  t.ZoneGroup.L->StoredTotals = false;
  t.ZoneGroup.C->StoredTotals = true;
  const std::string bytes = Written(0, [&](TObjectStream& s) { t.ZoneGroup.Store(s); });
  TDatRoomGroupECer read;
  ReadInto(read, 0, bytes);
  EXPECT_TRUE(read.L->StoredTotals);
  EXPECT_FALSE(read.C->StoredTotals);
  EXPECT_FALSE(read.H->StoredTotals);
}

TEST_F(ECerTest, TheCurrentCertificateIsForgottenWithIt) {
  {
    // The inner scope destroys the record while the global still points to it; its destructor has
    // to clear the pointer, which would otherwise dangle.
    TDatRoomECer ecer;
    ECerGlobals().Current = &ecer;
  }
  EXPECT_EQ(ECerGlobals().Current, nullptr);
}

// ---- stored forms ----

std::string LayerBytes(int32_t id, const std::string& name, uint16_t flags, int32_t objects) {
  return Written(0, [&](TObjectStream& s) {
    s.WriteInteger(id);
    if (id < 0) s.WriteStr(name);
    s.WriteInteger(7);
    s.WriteStr("Arial CE");
    s.WriteInteger(12);
    s.WriteByte(1);
    s.WriteByte(238);
    s.WriteWord(4062);
    s.WriteInteger(0x112233);
    s.WriteInteger(0xFFFFFF);
    s.WriteInteger(2);
    s.WriteByte(3);
    s.WriteByte(4);
    s.WriteWord(flags);
    if (!(flags & TStoredLayer::kStoreGraphObjects)) return;
    s.WriteInteger(objects);
    s.WriteInteger(16);
    s.WriteInteger(10);
    if (objects > 0) {
      s.WriteCardinal(3001);
      return;
    }
    s.WriteByte(0);
    s.WriteByte(1);
  });
}

// Bytes of a picture with one view, the two fixed layers and two user layers. The object count
// goes to the last layer only, so everything before it can still be read.
std::string PictureBytes(int32_t userObjects) {
  return Written(0, [&](TObjectStream& s) {
    s.WriteStr("Zdjęcie");
    s.WriteByte(0);
    for (int32_t value : {kNoValueInt, 32000, 20000, 5, 9, 0, 0}) s.WriteInteger(value);
    s.WriteInteger(1);
    s.WriteStr("Widok");
    for (int32_t value : {1, 2, 3, 4}) s.WriteInteger(value);
    const std::string l = LayerBytes(-1, "L", 45, 0), g = LayerBytes(-1, "G", 13, 0);
    // The layers are spliced in as raw bytes, without a length, just as if their fields had been
    // written here.
    s.Write(l.data(), l.size());
    s.Write(g.data(), g.size());
    s.WriteInteger(2);
    s.WriteInteger(0);
    s.WriteInteger(kNoValueInt);
    const std::string zero = LayerBytes(0, "", 45, 0), user = LayerBytes(-5, "Opisy", 45, userObjects);
    s.Write(zero.data(), zero.size());
    s.Write(user.data(), user.size());
  });
}

TEST_F(ECerTest, APictureWithoutObjectsIsWrittenBackAsItWasRead) {
  const std::string bytes = PictureBytes(0);
  TStoredVectPicture picture;
  ReadInto(picture, 0, bytes);
  EXPECT_EQ(picture.UserLayers.size(), 2u);
  EXPECT_EQ(picture.UserLayers[1].Name, "Opisy");
  // Comparing whole byte strings also covers the fields that the test does not look at one by one.
  EXPECT_EQ(Written(0, [&](TObjectStream& s) { picture.Store(s); }), bytes);
  // A new picture: no views, the two fixed layers and no user layer.
  TStoredVectPicture fresh;
  TStoredVectPicture reread;
  ReadInto(reread, 0, Written(0, [&](TObjectStream& s) { fresh.Store(s); }));
  EXPECT_EQ(reread, fresh);
  EXPECT_FALSE(reread.StoreViews);
  EXPECT_EQ(reread.GroupLayer.Name, "G");
  EXPECT_EQ(reread.ZeroY, kNoValueInt);
}

TEST_F(ECerTest, APictureWithObjectsFailsAsAnObjectOfAnUnknownClass) {
  const std::string bytes = PictureBytes(1);
  TStoredVectPicture picture;
  auto s = TObjectStream::CreateMemory(bytes);
  try {
    picture.Load(*s);
    // FAIL ends the test, so a Load that returns normally cannot pass unnoticed.
    FAIL() << "read";
  } catch (const EObjectStream& e) {
    // The code is checked as well as the type, to tell an unknown class from other stream errors.
    EXPECT_EQ(e.ErrorCode(), -6);
  }
  // A negative view or layer count is damaged data.
  std::string damaged = PictureBytes(0);
  // The four bytes are -2 as a little-endian 32-bit integer.
  damaged.replace(2 + 10 + 1 + 28, 4, std::string("\xFE\xFF\xFF\xFF", 4));
  auto d = TObjectStream::CreateMemory(damaged);
  EXPECT_THROW(picture.Load(*d), EReadError);
}

TEST_F(ECerTest, TheResultsFormWritesTheTotalsThenTheRecordsResultTexts) {
  TTestTree t;
  t.Zone.QN = 1000;
  t.Zone.QK = 1250;
  t.Zone.QP = 1375;
  t.Zone.EPWSum = 2000;
  t.Zone.Af = 100;
  t.ZoneGroup.EPCoolingNonResidential = 7;
  int texts = 0;
  // Writing a marker instead of real texts shows where in the record the hook is called, and the
  // counter shows how often.
  ECerGlobals().WriteResultTexts = [&](const TCustom0DatECer&, TObjectStream& s) {
    ++texts;
    s.WriteStr("R");
  };
  const std::string picture = Written(0, [&](TObjectStream& s) { TStoredVectPicture().Store(s); });
  const std::string zone = Written(0, [&](TObjectStream& s) {
    s.Write(picture.data(), picture.size());
    // The fifth number is EPWSum over Af, 2000 / 100 = 20. Totals without data are written as no
    // value rather than left out, so the layout keeps its length.
    for (double value : {1000.0, 1250.0, 1375.0, kNoValueFloat, 20.0, kNoValueFloat}) s.WriteDouble(value);
    s.WriteStr("R");
    s.WriteInteger(0);
  });
  EXPECT_EQ(Written(0, [&](TObjectStream& s) { t.Zone.StoreExt(s); }), zone);
  const std::string group = Written(0, [&](TObjectStream& s) {
    s.Write(picture.data(), picture.size());
    for (int i = 0; i < 6; ++i) s.WriteDouble(kNoValueFloat);
    s.WriteStr("R");
    // No carriers, the results of the group's five systems, the
    // requirement's four parts, then the hot-water and lighting references,
    // which no catalogue gives here.
    s.WriteInteger(0);
    // The expected bytes are made by the systems' own StoreExt. The test thus fixes their order
    // and place in the group's record, not their content.
    t.ZoneGroup.H->StoreExt(s);
    t.ZoneGroup.W->StoreExt(s);
    t.ZoneGroup.V->StoreExt(s);
    t.ZoneGroup.L->StoreExt(s);
    t.ZoneGroup.C->StoreExt(s);
    for (double value : {kNoValueFloat, kNoValueFloat, kNoValueFloat, 7.0}) s.WriteDouble(value);
    for (int i = 0; i < 5; ++i) s.WriteDouble(kNoValueFloat);
  });
  EXPECT_EQ(Written(0, [&](TObjectStream& s) { t.ZoneGroup.StoreExt(s); }), group);
  const std::string building = Written(0, [&](TObjectStream& s) {
    s.Write(picture.data(), picture.size());
    for (int i = 0; i < 6; ++i) s.WriteDouble(kNoValueFloat);
    // The building writes a second picture after its totals, and of its systems only the
    // electricity.
    s.Write(picture.data(), picture.size());
    s.WriteStr("R");
    s.WriteInteger(0);
    t.Building.E->StoreExt(s);
  });
  EXPECT_EQ(Written(0, [&](TObjectStream& s) { t.Building.StoreExt(s); }), building);
  EXPECT_EQ(Written(0, [&](TObjectStream& s) { t.Room.StoreExt(s); }), Written(0, [&](TObjectStream& s) {
              s.WriteStr("R");
              t.Room.L->StoreExt(s);
            }));
  // One call of the hook for each of the four records: zone, group, building and room.
  EXPECT_EQ(texts, 4);
}

TEST_F(ECerTest, TheCarrierSetIsKeptAsItsStoredItems) {
  std::string items = Written(0, [&](TObjectStream& s) {
    s.WriteInteger(2);
    for (int item = 0; item < 2; ++item) {
      s.WriteInteger(1000 + item);
      for (int value = 0; value < 30; ++value) s.WriteDouble(item * 100 + value);
    }
  });
  // An item is a 4-byte number and 30 doubles of 8 bytes, 244 in all, after the 4-byte count.
  EXPECT_EQ(items.size(), 4u + 2 * 244);
  TDatEnergyCarrierSet set;
  ReadInto(set, 0, items);
  EXPECT_EQ(set.Count(), 2);
  EXPECT_EQ(Written(0, [&](TObjectStream& s) { set.Store(s); }), items);
  // A count the data cannot hold is refused before anything is reserved.
  items.resize(4 + 244);
  auto s = TObjectStream::CreateMemory(items);
  EXPECT_THROW(set.Load(*s), EReadError);
}

}  // namespace
}  // namespace hqz::test
