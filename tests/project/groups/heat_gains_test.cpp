// The internal heat gains of a room group: its inputs' defaults from the
// zone or the building for its function, the gains of every variant, the
// luminaire air's share, the lighting of a day, and the stream.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/heat_gains.h"
#include "project/groups/room_group.h"
#include "project/groups/room_group_objects.h"

namespace hqz::test {
namespace {

// The certificate object as the certificate module will answer it.
class TFunctionECer : public TDatRoomGroupECer {
 public:
  // Both answers start without value, so a case that does not set the users has no occupancy to
  // derive a density from.
  int32_t Function = kNoValueInt;
  double Users = kNoValueFloat;
  int32_t ObjFunction() const override { return Function; }
  double ObjNres() const override { return Users; }
};

// Returns its own certificate object, through which a test chooses the function and the number of
// users that the group sees.
class TFunctionGroup : public TDatRoomGroup {
 public:
  TFunctionECer Certificate;
  TCustom0DatECer* GetECer() override { return &Certificate; }
};

// The polynomial of the luminaire air's share, written out.
double Polynomial(double x) { return -2.127 * std::pow(x, 4) + 6.3772 * std::pow(x, 3) - 7.3016 * x * x + 3.8706 * x - 0.04; }

// Builds a small project of one building, at most one zone and the groups under them. Add keeps
// the ownership and hands back plain pointers, which are valid until the parts are cleared.
class THeatGainsTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterRoomGroupClasses();
    building = Add(std::make_unique<TStandInZone>(), 0);
    BuildPartGlobals().Building = building;
  }

 public:
  // A group of 100 m2 heated area with the certificate function, under a
  // zone (level 1) or directly under the building.
  TFunctionGroup* AddGroup(int32_t function, bool inZone) {
    // The zone is made on first need and then shared by later groups.
    if (inZone && !zone) zone = Add(std::make_unique<TStandInZone>(), 0);
    auto group = std::make_unique<TFunctionGroup>();
    group->SetD_ForFh("100");
    group->D_Fh = 100;
    group->Certificate.Function = function;
    return Add(std::move(group), inZone ? 1 : 0);
  }
  // Selects mode 1, where one q_int stands for all gains. The text of the input and its value are
  // set together so that they agree.
  static void SetQint(TDatHeatGains& g, double q) {
    g.D_HGainsCalcMode = 1;
    g.D_ForQint = std::to_string(q);
    g.D_Qint = q;
  }
  static TDatHeatGains& Defaults(TDatMultyGroupBuildPart* part, int32_t function) {
    return *part->GetHeatGainsContainer()->GetGains(function);
  }

  TStandInZone* building = nullptr;
  TStandInZone* zone = nullptr;
};

// ---- the gains of the cases ----

TEST_F(THeatGainsTest, TheGainsOfEachCaseFollowTheirInputsAndDefaults) {
  const double classIII = 5.0, classIV = 3.0;  // q of the density classes III (5.5 m2) and IV (14 m2)
  // 8 users on 100 m² have 12.5 m² each, which lies between 5.5 and 14. The line gives 5 - 2 * 7 /
  // 8.5, about 3.353.
  const double q8 = classIII + (classIV - classIII) * (100.0 / 8 - 5.5) / (14.0 - 5.5);
  struct TCase {
    const char* Name;
    int32_t Function;
    bool InZone;
    std::function<void(THeatGainsTest&, TFunctionGroup&)> Setup;
    double PeopleH, Dev, Light, QHG_H, QHG_C;
  };
  const double none = kNoValueFloat;
  // In mode 1 the gain is split evenly between people and devices and lighting stays without
  // value: 5 * 100 = 500 gives 250 and 250.
  const TCase cases[] = {
      {"a residential group takes the zone's residential q_int", 1, true,
       [](THeatGainsTest& t, TFunctionGroup&) {
         SetQint(Defaults(t.zone, 1), 5);
         SetQint(Defaults(t.zone, 2), 7);
         // The building's 9 must not be used while the zone has a value of its own; it would give
         // 900 instead of 500.
         SetQint(Defaults(t.building, 1), 9);
       },
       250, 250, none, 500, 500},
      {"a non-residential group takes the zone's non-residential q_int", 2, true,
       [](THeatGainsTest& t, TFunctionGroup&) {
         SetQint(Defaults(t.zone, 1), 5);
         SetQint(Defaults(t.zone, 2), 7);
       },
       350, 350, none, 700, 700},
      {"a group without zone takes the building's", 2, false,
       [](THeatGainsTest& t, TFunctionGroup&) { SetQint(Defaults(t.building, 2), 4); }, 200, 200, none, 400, 400},
      {"8 users on 100 m2 interpolate between classes III and IV", 2, false,
       [](THeatGainsTest&, TFunctionGroup& g) {
         g.Certificate.Users = 8;
         g.HeatGains()->D_HGainsCalcMode = 2;
         // Zero hours give a lighting gain of 0. Left empty, the hours would default to 12 on
         // working days and lighting would enter the sum.
         g.HeatGains()->D_WeekLightHours = 0;
       },
       q8 * 100, none, 0, q8 * 100, q8 * 100},
      {"4 users on 100 m2 take the last class", 2, false,
       [](THeatGainsTest&, TFunctionGroup& g) {
         // 4 users have 25 m² each, beyond the 14 m² of class IV. Nothing is extrapolated: the
         // last class gives 2 * 100 = 200.
         g.Certificate.Users = 4;
         g.HeatGains()->D_HGainsCalcMode = 2;
         g.HeatGains()->D_WeekLightHours = 0;
       },
       200, none, 0, 200, 200},
      {"the heating installation enters the heating gains alone", 2, false,
       [](THeatGainsTest&, TFunctionGroup& g) {
         // People and devices give 500. The heating installation adds 2 * 100 and the hot water 1
         // * 100, so heating gets 800, while cooling leaves out the 200 and gets 600.
         SetQint(*g.HeatGains(), 5);
         g.HeatGains()->D_ForQHInstHGAf = "2";
         g.HeatGains()->D_QHInstHGAf = 2;
         g.HeatGains()->D_ForQWInstHGAf = "1";
         g.HeatGains()->D_QWInstHGAf = 1;
       },
       250, 250, none, 250 + 250 + 200 + 100, 250 + 250 + 100},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearParts();
    // The pointer would otherwise still name the zone just cleared, and AddGroup would not make a
    // new one.
    zone = nullptr;
    SetUp();
    TFunctionGroup* group = AddGroup(c.Function, c.InZone);
    c.Setup(*this, *group);
    // The inputs are changed directly in the fields, so the version is raised before each
    // calculation to have them read anew.
    ++CoreGlobals().DataVersion;
    group->CalcHeatGains();
    const TDatHeatGains& g = *group->HeatGains();
    EXPECT_NEAR(g.QPeopleHG_H, c.PeopleH, 1e-9);
    EXPECT_NEAR(g.QDevHG, c.Dev, 1e-9);
    EXPECT_EQ(g.QLightHG, c.Light);
    EXPECT_NEAR(g.GetQHG_H(), c.QHG_H, 1e-9);
    EXPECT_NEAR(g.GetQHG_C(), c.QHG_C, 1e-9);
    EXPECT_NEAR(group->GetQHGAf_H(), c.QHG_H / 100, 1e-9);
    EXPECT_NEAR(group->GetQHGAf_C(), c.QHG_C / 100, 1e-9);
  }
  EXPECT_NEAR(q8, 3.353, 5e-4);
}

TEST_F(THeatGainsTest, EmptyLightHoursAreFiveEachDayForFlatsAndTwelveOnWorkingDaysOtherwise) {
  TDatHeatGains& flats = *AddGroup(1, false)->HeatGains();
  TDatHeatGains& offices = *AddGroup(2, false)->HeatGains();
  EXPECT_EQ(flats.GetWeekLightHours(), 5);
  EXPECT_EQ(flats.GetSaturdayLightHours(), 5);
  EXPECT_EQ(flats.GetSundayLightHours(), 5);
  EXPECT_EQ(offices.GetWeekLightHours(), 12);
  EXPECT_EQ(offices.GetSaturdayLightHours(), 0);
  EXPECT_EQ(offices.GetSundayLightHours(), 0);
}

// ---- the luminaire air and the lighting ----

TEST_F(THeatGainsTest, TheShareOfTheLuminaireAirStaysWithinNoneAndTheShareAtFullFlow) {
  struct TCase {
    double Flow, Alfa;
  };
  // Below a flow of about 0.0105 the polynomial is negative and the share is held at 0. Above 1 it
  // stays at the value for full flow, about 0.779, so 1.6 and 2.0 give the same as 1.0.
  const TCase cases[] = {{0.0, 0.0},      {0.0005, 0.0},       {0.0011, 0.0},
                         {0.0106, Polynomial(0.0106)}, {0.2, Polynomial(0.2)}, {0.6, Polynomial(0.6)},
                         {1.0, Polynomial(1.0)},       {1.6, Polynomial(1.0)}, {2.0, Polynomial(1.0)}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Flow);
    EXPECT_NEAR(AlfaOfVexLight(c.Flow), c.Alfa, 1e-12);
    EXPECT_GE(AlfaOfVexLight(c.Flow), 0.0);
  }
  // Makes sure that 0.0106 really lies past the zero of the polynomial, so that its case tests the
  // curve and not the lower bound.
  EXPECT_GT(Polynomial(0.0106), 0.0);
  EXPECT_EQ(AlfaOfVexLight(kNoValueFloat), kNoValueFloat);
}

TEST_F(THeatGainsTest, ALightingDaySumsTheHeatOfTheLitHoursAndTheirAfterglow) {
  TFunctionGroup* group = AddGroup(2, false);
  group->SetD_ForCmA("165");
  group->D_CmA = 165;
  TDatHeatGains& g = *group->HeatGains();
  g.D_HGainsCalcMode = 2;
  g.D_ForQLight = "10";
  g.D_QLight = 10;
  g.D_LightHandleVantilation = 4;  // V_L 0.6
  g.D_BetaL = 0.2;
  g.D_FiLight = 0.9;
  ASSERT_EQ(group->GetCmA(), 165);

  // The expected day is worked out independently of the module. The capacity of 165 sets the rate
  // k, and 10 W/m² on 100 m² give 1000 W of lighting.
  const double k = 27.684 / 165, p = 10.0 * 100, alfa = Polynomial(0.6), beta = 0.2, fi = 0.9;
  const int n = 12;
  double day = 0;
  for (int i = 1; i <= 24; ++i) {
    // While the lights are on, the stored part builds up towards its full value and the share beta
    // arrives at once. After hour 12 only the stored part remains and decays from the level it had
    // reached.
    const double q = i <= n ? fi * p * ((1 - alfa - beta) * (1 - std::exp(-k * i)) + beta)
                            : fi * p * (1 - alfa - beta) * std::exp(-k * (i - n)) * (1 - std::exp(-k * n));
    if (q > 0) day += q;
  }
  ++CoreGlobals().DataVersion;
  group->CalcHeatGains();
  EXPECT_NEAR(g.GetAlfaL(), alfa, 1e-12);
  // Five working days are lit and the weekend is not, by the defaults of function 2. The sum is
  // averaged over the 168 hours of a week.
  EXPECT_NEAR(g.QLightHG, 5 * day / 168, 1e-9);

  // No hours give no heat; a missing share leaves the lighting without value.
  g.D_WeekLightHours = 0;
  ++CoreGlobals().DataVersion;
  group->CalcHeatGains();
  EXPECT_EQ(g.QLightHG, 0.0);
  // Emptying the hours brings back the default of 12. With 0 hours left in place, the missing
  // share would have nothing to act on.
  g.D_WeekLightHours = kNoValueInt;
  g.D_BetaL = kNoValueFloat;
  ++CoreGlobals().DataVersion;
  group->CalcHeatGains();
  EXPECT_EQ(g.QLightHG, kNoValueFloat);
}

// ---- the stream ----

std::string Bytes(const TStreamableObject& o) {
  auto s = TObjectStream::CreateMemory();
  o.Store(*s);
  return s->MemoryData();
}

TEST_F(THeatGainsTest, TheStreamReadsBackWhatItWroteWithTheDeviceAndPersonRows) {
  TDatHeatGains g(2);
  g.D_HGainsCalcMode = 2;
  g.D_ForQLight = "10";
  g.D_WeekLightHours = 8;
  g.DevItems[0]->D_QDevSymbolCRC32 = 77;
  g.DevItems[0]->D_ForQDev = "150";
  g.DevItems.push_back(std::make_unique<TDatQDevItem>());
  g.DevItems[1]->D_FornDev = "3";
  g.PersonItems[0]->D_FiPerson = 0.5;
  const std::string bytes = Bytes(g);
  auto in = TObjectStream::CreateMemory(bytes);
  TDatHeatGains read;
  read.Load(*in);
  // The reader has to use up all bytes, or whatever follows in a larger stream would be read from
  // the wrong place.
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(Bytes(read), bytes);
  EXPECT_EQ(read.Function, 2);
  ASSERT_EQ(read.DevItems.size(), 2u);
  EXPECT_EQ(read.DevItems[0]->D_QDevSymbolCRC32, 77);
  EXPECT_EQ(read.DevItems[1]->D_FornDev, "3");
  EXPECT_EQ(read.PersonItems[0]->D_FiPerson, 0.5);
}

TEST_F(THeatGainsTest, ListsStoredEmptyReadAsOneEmptyItemEach) {
  TDatHeatGains g(1);
  g.DevItems.clear();
  g.PersonItems.clear();
  auto in = TObjectStream::CreateMemory(Bytes(g));
  TDatHeatGains read;
  // Only the device list is emptied, so its item has to come from Load. The person list keeps the
  // one from the constructor and shows that Load does not add a second.
  read.DevItems.clear();
  read.Load(*in);
  ASSERT_EQ(read.DevItems.size(), 1u);
  ASSERT_EQ(read.PersonItems.size(), 1u);
  EXPECT_TRUE(read.DevItems[0]->IsEmpty());
  EXPECT_TRUE(read.PersonItems[0]->IsEmpty());
  EXPECT_EQ(read.DevItems[0]->Owner, &read);
}

TEST_F(THeatGainsTest, AnItemCountBeyondTheBytesLeftIsRefused) {
  TDatHeatGains g(1);
  g.DevItems.clear();
  std::string bytes = Bytes(g);
  // The tail: the device count, the person count and one empty person item
  // (CRC, three empty texts, a double).
  const size_t deviceCount = bytes.size() - 4 - 4 - (4 + 3 * 2 + 8);
  const int32_t huge = 0x10000000;
  // Four bytes replace four, so the length stays the same and only the count becomes impossible,
  // at about 268 million items.
  bytes.replace(deviceCount, 4, reinterpret_cast<const char*>(&huge), 4);
  auto in = TObjectStream::CreateMemory(bytes);
  TDatHeatGains read;
  EXPECT_ANY_THROW(read.Load(*in));
}

TEST_F(THeatGainsTest, PackDropsEmptyItemsAndTheCopyOwnsItsItems) {
  TDatHeatGains g(2);
  g.DevItems.push_back(std::make_unique<TDatQDevItem>());
  // The filled item stands behind the constructor's empty one, so after packing it has to move up
  // to index 0.
  g.DevItems[1]->D_ForQDev = "40";
  g.Pack();
  ASSERT_EQ(g.DevItems.size(), 1u);
  EXPECT_EQ(g.DevItems[0]->D_ForQDev, "40");
  EXPECT_TRUE(g.PersonItems.empty());
  std::unique_ptr<TStreamableObject> copy;
  g.GetCopy(copy);
  auto& c = static_cast<TDatHeatGains&>(*copy);
  EXPECT_EQ(c.Function, 2);
  ASSERT_EQ(c.DevItems.size(), 1u);
  // The copied items must point at the copy; pointing at the source would leave them with a
  // dangling owner once that is gone.
  EXPECT_EQ(c.DevItems[0]->Owner, &c);
  EXPECT_EQ(Bytes(c), Bytes(g));
}

}  // namespace
}  // namespace hqz::test
