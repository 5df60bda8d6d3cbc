// The ventilation systems: inherited and derived inputs, the sums of a
// part's rooms, the air-flow balance of a room group and the stream forms.
#include "project/ventilation/vent_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/core_globals.h"
#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/common/dat_common.h"

namespace hqz::test {
namespace {

// A part as the system sees it; a room's recalculation gives the flows the
// test set.
class TFakeOwner : public IVentOwner {
 public:
  TDatVentSystem* Parent = nullptr;
  // No value is not the same as 0: an owner left as it is has no floor area or volume, as opposed
  // to a room of size zero.
  double F = kNoValueFloat, V = kNoValueFloat;
  bool Room = false, Group = false, Heated = true, Cooled = false, ForBuilding = false;
  std::vector<TDatVentSystem*> Rooms;
  // What the room's own recalculation gives.
  double Vinf = kNoValueFloat, Vmin = kNoValueFloat, Vemin = kNoValueFloat, Vexmin = kNoValueFloat;
  // VentRecalcRoom writes through this pointer without checking it, so it must be set before a
  // room's group is recalculated; TGroup::Add does that.
  TDatVentSystem* Self = nullptr;
  double ChildV = kNoValueFloat, ChildVh = kNoValueFloat, VVmech = 0;

  TDatVentSystem* VentParentSystem() const override { return Parent; }
  double VentF() const override { return F; }
  double VentV() const override { return V; }
  // An unheated part counts with a heated volume of 0, not with no value.
  double VentVh() const override { return Heated ? V : 0; }
  bool VentIsRoom() const override { return Room; }
  bool VentIsRoomGroup() const override { return Group; }
  bool VentIsHeated() const override { return Heated; }
  bool VentIsCooled() const override { return Cooled; }
  bool VentSumsRoomValuesForBuilding() const override { return ForBuilding; }
  // Replaces whatever the caller's list held and does not append to it.
  void VentChildRoomSystems(std::vector<TDatVentSystem*>& systems) override { systems = Rooms; }
  // Stands in for the room's calculation: it puts the four preset flows into the system,
  // overwriting what an earlier run left there. The infiltration written here is only a first
  // value, since CalcInfiltrationWithFlows may replace it later in the balance.
  void VentRecalcRoom() override {
    Self->Vinf = Vinf;
    Self->CVmin = Vmin;
    Self->CVemin = Vemin;
    Self->CVexmin = Vexmin;
  }
  // The two volume sums go back to no value, so a part without rooms can be told from one whose
  // rooms add up to zero; the mechanical volume starts at 0.
  void VentResetChildSums() override { ChildV = ChildVh = kNoValueFloat, VVmech = 0; }
  void VentAddMechanical(const IVentOwner& room) override { AddToFloatValue(VVmech, room.VentV()); }
  void VentAddChildV(double v) override { AddToFloatValue(ChildV, v); }
  // Rooms that are not heated add nothing, so the sum stays without a value when no room is
  // heated.
  void VentAddChildVhVc(const IVentOwner& room) override {
    if (room.VentIsHeated()) AddToFloatValue(ChildVh, room.VentV());
  }
  TDatVentSystem* VentOwnSystem() const override { return nullptr; }
  // Takes ownership and keeps nothing: a system handed over here is destroyed on return. The tests
  // hold their systems beside the owner and link them with SetOwnerPart instead.
  void VentReplaceSystem(std::unique_ptr<TDatVentSystem>) override {}
};

// A room's system that completes its flows as the plain getters give them.
class TRoomSystem : public TDatBuildingItemVentSystem {
 public:
  // Answers NeedsSupply; the exhaust-only case turns it off for its rooms.
  bool Supply = true;
  double InfVex = kNoValueFloat, InfVsu = kNoValueFloat;
  bool NeedsSupply() const override { return Supply; }
  // Notes the flows it was called with, so a test can see what the group passed in, and sets the
  // infiltration to a tenth of the room's volume. A room of 100 m3 thus ends with 10 even if its
  // owner was given 5.
  void CalcInfiltrationWithFlows(bool, double vex, double vsu) override {
    InfVex = vex;
    InfVsu = vsu;
    Vinf = GetOwnerPart()->VentV() / 10;
  }
  // The room's total flow is simply its exhaust here, which keeps the group's results easy to work
  // out by hand.
  void CalcRoomBalance() override { Vv = GetVex(); }
};

// The owner and the system point at each other once Add has linked them, so a room must not be
// moved or copied; TGroup keeps each one on the heap for that reason.
struct TRoom {
  TFakeOwner Owner;
  TRoomSystem System;
};

// A room group of rooms with the given minimum exhausts and supplies.
struct TGroup {
  TFakeOwner Owner;
  TDatGroupVentSystem System;
  // Declared last and so destroyed first, while the group's system that the rooms name as their
  // parent still exists.
  std::vector<std::unique_ptr<TRoom>> Rooms;

  explicit TGroup(int32_t type) {
    Owner.Group = true;
    System.SetOwnerPart(&Owner);
    System.D_Vtype = type;
  }
  // The figures are the volume followed by the minimum flows, in m3/h: infiltration, total,
  // outdoor air, exhaust. The supply has no argument of its own. All links are made here, so a
  // test can change inputs on the returned room and then call Recalc. The reference stays good
  // when more rooms are added, because the vector moves only the pointers.
  TRoom& Add(double v, double vinf, double vmin, double vemin, double vexmin, bool heated = true) {
    auto room = std::make_unique<TRoom>();
    room->Owner.Room = true;
    room->Owner.Heated = heated;
    room->Owner.V = v;
    room->Owner.Vinf = vinf;
    room->Owner.Vmin = vmin;
    room->Owner.Vemin = vemin;
    room->Owner.Vexmin = vexmin;
    room->Owner.Self = &room->System;
    room->Owner.Parent = &System;
    room->System.SetOwnerPart(&room->Owner);
    Owner.Rooms.push_back(&room->System);
    // The group's volume is the sum of its rooms, heated or not.
    AddToFloatValue(Owner.V, v);
    Rooms.push_back(std::move(room));
    return *Rooms.back();
  }
};

std::string Written(const std::function<void(TObjectStream&)>& write) {
  auto s = TObjectStream::CreateMemory();
  write(*s);
  return s->MemoryData();
}

struct TCase {
  const char* Name;
  std::function<void()> Run;
};

TEST(VentSystem, BehaviourTable) {
  // The table runs under a data version of its own, which is set back to 0 once all the cases are
  // done.
  CoreGlobals().DataVersion = 1;
  const std::vector<TCase> cases = {
      {"a room and a zone without inputs read the building's blank values",
       [] {
         TDatVentSystem building;
         TDatGroupVentSystem zone;
         TRoomSystem room;
         TFakeOwner zoneOwner, roomOwner;
         zoneOwner.Parent = &building;
         // The chain goes from the room through the zone to the building, with no input on any
         // level, so each getter has to climb to the top and end at the blank value there.
         roomOwner.Parent = &zone;
         zone.SetOwnerPart(&zoneOwner);
         room.SetOwnerPart(&roomOwner);
         EXPECT_EQ(room.GetTc(), 20);
         EXPECT_EQ(room.GetEtaRecup(), 70);
         // Derived, not stored: 0.7 of the 70 % recovery gives 49.
         EXPECT_DOUBLE_EQ(room.GetEtaRecupEo(), 49);
         EXPECT_EQ(room.GetEtaWGEo(), 0);
         EXPECT_EQ(room.GetNvmin(), 0.5);
         EXPECT_EQ(room.GetVeminShare(), 100);
         EXPECT_EQ(room.GetBetaV(), 100);
         EXPECT_EQ(room.GetVoRed(), 60);
         EXPECT_EQ(room.GetVtype(), kVN);
       }},
      {"a typed EtaRecup of 80 gives EtaRecupEo 56 over a parent's typed value; with EtaWG 50 Etaoc is 90",
       [] {
         TDatVentSystem parent;
         parent.SetD_ForEtaRecupEo("30");
         // The parent has a typed value for the derived efficiency itself. The room's own input
         // one step earlier must still win: 0.7 * 80 = 56 and not the inherited 30.
         parent.D_EtaRecupEo = 30;
         TRoomSystem room;
         TFakeOwner owner;
         owner.Parent = &parent;
         room.SetOwnerPart(&owner);
         room.SetD_ForEtaRecup("80");
         room.D_EtaRecup = 80;
         EXPECT_DOUBLE_EQ(room.GetEtaRecupEo(), 56);
         room.SetD_ForEtaWG("50");
         room.D_EtaWG = 50;
         // The two stages multiply in what they let through: 0.2 is left by the recovery of 80 %
         // and 0.5 by the 50 %, together 0.1, so 90 % is kept.
         EXPECT_DOUBLE_EQ(room.GetEtaoc(), 90);
         EXPECT_DOUBLE_EQ(parent.GetEtaRecupEo(), 30);
       }},
      {"with te -20, TexForRec 20 and Etaoc 70 TsuRecup is 8",
       [] {
         // The system is never handed this module; that it exists is enough for the outdoor
         // temperature to be found. It is declared first and so outlives the system.
         TDM_DatCommon common;
         common.Te = -20;
         TDatVentSystem building;
         // Outdoor air at -20 gains 70 % of the 40 degrees up to the exhaust air at 20, which is
         // 28, and so arrives at 8.
         EXPECT_DOUBLE_EQ(building.GetTsuRecup(), 8);
       }},
      {"night reduction type 1 gives BetaVred 33.33 % and EtaVRed 13.33 %",
       [] {
         TDatVentSystem system;
         EXPECT_EQ(system.GetBetaVred(), 0);
         system.D_VRedType = 1;
         EXPECT_NEAR(system.GetBetaVred(), 33.33, 0.005);
         // With the blank VoRed of 60 the reduction saves the remaining 40 % of the flow during a
         // third of the time: 33.33 * 0.4 = 13.33.
         EXPECT_NEAR(system.GetEtaVRed(), 13.33, 0.005);
       }},
      {"an air item of 2.5 is an air change rate, of 2.6 a flow in m3/h",
       [] {
         TDatVVentItem item;
         // The limit itself still counts as a rate: 2.5 changes of 40 m3 make 100 m3/h. Just above
         // it the number is taken as the flow and the volume plays no part.
         item.D_NVv = 2.5;
         EXPECT_DOUBLE_EQ(item.GetFlowForVolume(40), 100);
         item.D_NVv = 2.6;
         EXPECT_DOUBLE_EQ(item.GetFlowForVolume(40), 2.6);
         item.D_NVv = kNoValueFloat;
         EXPECT_TRUE(IsNoValueFloat(item.GetFlowForVolume(40)));
       }},
      {"a typed minimum air change clears the typed minimum flows",
       [] {
         TDatVentSystem system;
         system.SetD_ForVmin("100");
         system.D_Vmin = 100;
         // The minimum air change and the minimum flows exclude each other. Typing one drops the
         // other's text together with its number, so no stale 100 can remain in the calculation.
         system.SetD_ForNvmin("1");
         EXPECT_TRUE(system.GetD_ForVmin().empty());
         EXPECT_TRUE(IsNoValueFloat(system.D_Vmin));
         system.SetD_ForVemin("20");
         EXPECT_TRUE(system.GetD_ForNvmin().empty());
         // Only a text with content displaces the other input: blanking the air change must leave
         // the 20 typed just before it.
         system.SetD_ForNvmin("");
         EXPECT_EQ(system.GetD_ForVemin(), "20");
       }},
      {"the mean incoming-air temperature of the heated rooms weighs heated rooms only",
       [] {
         TDatVentSystem sum;
         TFakeOwner heatedOwner, coldOwner;
         heatedOwner.Room = coldOwner.Room = true;
         coldOwner.Heated = false;
         TDatVentSystem heated, cold;
         heated.SetOwnerPart(&heatedOwner);
         cold.SetOwnerPart(&coldOwner);
         heated.Vv = 100, heated.Tv = 20;
         cold.Vv = 100, cold.Tv = 0;
         sum.AddSystem(heated);
         sum.AddSystem(cold);
         // The means are read after this step, once all rooms are added. Over all rooms it is (100
         // * 20 + 100 * 0) / 200 = 10; over the heated one alone it is 2000 / 100 = 20.
         sum.FinishSums();
         EXPECT_DOUBLE_EQ(sum.Tvh, 20);
         EXPECT_DOUBLE_EQ(sum.Tv, 10);
       }},
      {"a group with a single centrally ventilated room balances it as an individual system",
       [] {
         TGroup group(kVMNW);
         TRoom& room = group.Add(50, 5, 60, 60, 60);
         TRoom& natural = group.Add(50, 5, 60, 60, 60);
         // Giving the second room a type of its own takes it out of the central system and leaves
         // a single room there. That room is then calculated as kIVMNW although the group says
         // kVMNW, and the natural room keeps its type.
         natural.System.D_Vtype = kIVN;
         group.System.Recalc();
         EXPECT_EQ(room.System.CalcVtype0, kIVMNW);
         EXPECT_EQ(room.System.CalcVtype, kIVMNW);
         EXPECT_EQ(natural.System.CalcVtype, kIVN);
       }},
      {"supply 300 and exhaust 250 raise the exhausts by 50 in proportion to their minima",
       [] {
         TGroup group(kVMNW);
         TRoom& a = group.Add(100, 5, 150, 150, 100);
         TRoom& b = group.Add(100, 5, 150, 150, 150);
         // The supply minima add up to 300 and the exhaust minima to 250. The missing 50 are split
         // 100 to 150, which gives 20 and 30 on top of the minima.
         group.System.Recalc();
         EXPECT_DOUBLE_EQ(a.System.GetVsumin() + b.System.GetVsumin(), 300);
         EXPECT_DOUBLE_EQ(a.System.CVex, 120);
         EXPECT_DOUBLE_EQ(b.System.CVex, 180);
         EXPECT_DOUBLE_EQ(group.System.VBVex, 300);
         // Supply and exhaust are both 300 after the adjustment, so nothing is left to be drawn in
         // from outside.
         EXPECT_DOUBLE_EQ(group.System.Vmechinf, 0);
       }},
      {"a difference below 0.1 m3/h leaves the flows at their minima",
       [] {
         TGroup group(kVMNW);
         // The exhausts come to 299.95 against a supply of 300. The difference of 0.05 is under
         // the limit, so not even the proportional share is added.
         TRoom& a = group.Add(100, 5, 150, 150, 149.95);
         TRoom& b = group.Add(100, 5, 150, 150, 150);
         group.System.Recalc();
         EXPECT_DOUBLE_EQ(a.System.CVex, 149.95);
         EXPECT_DOUBLE_EQ(b.System.CVex, 150);
       }},
      {"zero exhaust minima take the outdoor-air minima",
       [] {
         TGroup group(kVMNW);
         // With exhaust minima of zero there would be no proportions by which to share out a
         // difference; the outdoor-air minima of 30 and 20 step in for them.
         TRoom& a = group.Add(100, 5, 40, 30, 0);
         TRoom& b = group.Add(100, 5, 40, 20, 0);
         group.System.Recalc();
         EXPECT_DOUBLE_EQ(a.System.GetVexmin(), 30);
         EXPECT_DOUBLE_EQ(b.System.GetVexmin(), 20);
       }},
      {"an exhaust-only group passes its whole exhaust on as mechanical infiltration",
       [] {
         TGroup group(kVMW);
         TRoom& a = group.Add(100, 10, 50, 30, 60);
         TRoom& b = group.Add(100, 10, 50, 30, 40);
         for (TRoom* r : {&a, &b}) {
           r->System.Supply = false;
           // The text only marks the exhaust as typed; the number that counts is D_Vex, here 60
           // and 40, which makes 100 for the group.
           r->System.SetD_ForVex("x");
           r->System.D_Vex = r->Owner.Vexmin;
         }
         group.System.Recalc();
         // Each room lacks 30 m3/h of outdoor air: the exhaust is shared by need.
         EXPECT_DOUBLE_EQ(a.System.Vmechinf, 50);
         EXPECT_DOUBLE_EQ(group.System.GetVex(), 100);
         EXPECT_DOUBLE_EQ(group.System.Vmechinf, 100);
         EXPECT_DOUBLE_EQ(a.System.Vmechinf + b.System.Vmechinf, 100);
       }},
      {"more exhaust than supply shares the group's excess in proportion to the rooms' infiltration",
       [] {
         TGroup group(kVMNW);
         TRoom& a = group.Add(100, 5, 100, 100, 100);
         TRoom& b = group.Add(300, 5, 100, 100, 100);
         a.System.SetD_ForVex("200");
         // Only this room's exhaust is typed; the other keeps its minimum of 100, which brings the
         // exhausts to 300.
         a.System.D_Vex = 200;
         a.System.SetD_ForVsu("100");
         a.System.D_Vsu = 100;
         b.System.SetD_ForVsu("100");
         b.System.D_Vsu = 100;
         group.System.Recalc();
         // Supply 200, exhaust 300: 100 m3/h drawn in; the rooms' infiltration 10 and 30.
         EXPECT_DOUBLE_EQ(group.System.Vmechinf, 100);
         EXPECT_DOUBLE_EQ(a.System.Vinf, 10);
         // The room is not calculated with its own exhaust of 200 but with a quarter of the
         // group's 300, matching its 100 of the group's 400 m3.
         EXPECT_DOUBLE_EQ(a.System.InfVex, 75);
         // The excess of 100 is split 10 to 30 by the infiltration values that the calculation
         // set, not by the 5 each room was given at the start.
         EXPECT_DOUBLE_EQ(a.System.Vmechinf, 25);
         EXPECT_DOUBLE_EQ(b.System.Vmechinf, 75);
       }},
      {"the balance does not run again while the system is being updated",
       [] {
         TGroup group(kVMNW);
         group.Add(100, 5, 150, 150, 100);
         // While an update is open Recalc has to return before it collects the central rooms, and
         // the empty list shows that it did. After EndUpdate the list holds the one room exactly
         // once.
         group.System.BeginUpdate();
         group.System.Recalc();
         EXPECT_TRUE(group.System.CentralList.empty());
         group.System.EndUpdate();
         group.System.Recalc();
         EXPECT_EQ(group.System.CentralList.size(), 1u);
       }},
      {"the system's record writes its texts and reads back to the same bytes",
       [] {
         TDatBuildingItemVentSystem system;
         system.D_Vtype = kVMNWRECUP;
         // This flag is the byte 1 that follows the type in the expected start of the record.
         system.ShowAllSystemsData = true;
         system.SetD_ForTsu("16");
         system.SetD_ForEtaWG("40");
         system.D_VRedType = 1;
         system.SetD_ForEtaRecirEo("55");
         system.SetD_ForVex("120");
         system.SetD_ForVc("7");
         const std::string bytes = Written([&](TObjectStream& s) { system.Store(s); });
         // Type 3, the flag, then the ten texts before the reduction type.
         EXPECT_EQ(bytes.substr(0, 9), std::string("\x03\x00\x00\x00\x01\x02\x00" "16", 9));
         auto in = TObjectStream::CreateMemory(bytes);
         TDatBuildingItemVentSystem read;
         read.Load(*in);
         EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
         // Storing the loaded system again compares every stored input at once, including those
         // without a check of their own below.
         EXPECT_EQ(Written([&](TObjectStream& s) { read.Store(s); }), bytes);
         EXPECT_EQ(read.D_VRedType, 1);
         EXPECT_EQ(read.GetD_ForVc(), "7");
         EXPECT_FALSE(read.IsEmpty());
         EXPECT_TRUE(TDatVentSystem().IsEmpty());
       }},
      {"a file before 4.50 lacks five inputs and loads the reduction type as none",
       [] {
         // The older record is laid out by hand: type, flag, seven texts up to EtaRecupEo, then
         // directly the two recirculation texts. EtaWG, EtaWGEo, BetaV, the reduction type and
         // VoRed are not in it.
         const std::string bytes = Written([](TObjectStream& s) {
           s.WriteInteger(1);
           s.WriteBoolean(false);
           for (const char* text : {"18", "", "", "", "", "", ""}) s.WriteStr(text);
           for (const char* text : {"", "5"}) s.WriteStr(text);
         });
         auto in = TObjectStream::CreateMemory(bytes);
         // Must be set before Load, which decides by the version which inputs to expect. Read in
         // the current form, the 5 would end up in the wrong input and the end position would not
         // match.
         in->Version = -3;
         TDatVentSystem read;
         read.Load(*in);
         EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
         EXPECT_EQ(read.GetD_ForTsu(), "18");
         EXPECT_EQ(read.GetD_ForEtaRecirEo(), "5");
         EXPECT_EQ(read.D_VRedType, kNoValueByte);
       }},
      {"a copy keeps the inputs and the group's balance values",
       [] {
         TDatGroupVentSystem system;
         system.SetD_ForTc("18");
         system.D_Tc = 18;
         // A cooling text; it is not part of the stored record, so a copy that merely stored and
         // loaded the system would lose it.
         system.SetD_ForTcC("26");
         system.VBVex = 300;
         system.Vinf = 4;
         std::unique_ptr<TStreamableObject> copy;
         system.GetCopy(copy);
         // The cast relies on the copy having the full class of the original and not just that of
         // its base; the registration code checked next confirms it.
         auto& c = static_cast<TDatGroupVentSystem&>(*copy);
         EXPECT_EQ(c.GetRegistrationCode(), 0x0400026Au);
         EXPECT_EQ(c.D_Tc, 18);
         EXPECT_EQ(c.GetD_ForTcC(), "26");
         EXPECT_EQ(c.VBVex, 300);
         EXPECT_EQ(c.Vinf, 4);
       }},
      {"resetting empties every computed flow and loss and keeps the inputs and the group's balance values",
       [] {
         using S = TDatVentSystem;
         // Pointers to members let one loop fill and check all the fields. A new computed flow has
         // to be added here to be covered, and a failure prints the position in this list.
         const std::vector<double S::*> reset = {
             &S::Vva, &S::Vvea, &S::Vve, &S::Vveh, &S::Vinf, &S::Vinfh, &S::VinfVo, &S::VinfVRed, &S::VinfEcer,
             &S::VinfhEcer, &S::VinfVoEcer, &S::VinfVRedEcer, &S::CVmin, &S::CVemin, &S::CVsumin, &S::CVexmin,
             &S::CVsu, &S::CVex, &S::Tv, &S::Tvh, &S::Vv, &S::Vvh, &S::HVbtr, &S::Qv, &S::Qvh, &S::Qvv,
             &S::SumVvTv, &S::SumVvTvh, &S::Vmechinf, &S::VmechinfNeed, &S::VmechinfNeedEcer, &S::Vcor,
             &S::Reserved};
         TDatGroupVentSystem group;
         TDatBuildingItemVentSystem item;
         for (TDatVentSystem* system : {static_cast<TDatVentSystem*>(&group), static_cast<TDatVentSystem*>(&item)}) {
           // Every field gets a real number first, since a fresh system may already be without
           // values and would then pass without any reset.
           for (double S::*v : reset) system->*v = 1;
           system->D_Tc = 18;
         }
         group.VBVex = 300;
         item.CachedVc = 7;
         group.ResetCalcValues();
         item.ResetCalcValues();
         for (const TDatVentSystem* system : {static_cast<TDatVentSystem*>(&group), static_cast<TDatVentSystem*>(&item)}) {
           for (size_t i = 0; i < reset.size(); ++i) EXPECT_TRUE(IsNoValueFloat(system->*reset[i])) << i;
           EXPECT_EQ(system->D_Tc, 18);
         }
         EXPECT_EQ(group.VBVex, 300);
         // Unlike the group's balance values, the item's cached flow is a computed result and has
         // to go.
         EXPECT_TRUE(IsNoValueFloat(item.CachedVc));
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Run();
  }
  // Reached even when a case fails, because the cases use only EXPECT, which does not leave the
  // function.
  CoreGlobals().DataVersion = 0;
}

// Each stored formula text has its own place in the record: a text set
// alone is written there and read back alone, a copy holds its own, and
// blanking it again gives the bytes of a system that never had one; a record
// without texts read over one with texts blanks them. A text of spaces is
// kept as it was written. The cooling texts are not stored: a copy keeps them.
TEST(VentSystem, EachFormulaTextHasItsPlaceInTheRecord) {
  using S = TDatBuildingItemVentSystem;
  const auto stored = [](const S& system) { return Written([&](TObjectStream& s) { system.Store(s); }); };
  const std::string blank = stored(S());
  // The type, the flag, ten texts, the reduction type, three texts, the
  // eight flow texts and the transfer air's text: all blank.
  ASSERT_EQ(blank, std::string("\x01\x00\x00\x80", 4) + std::string(21, '\0') + "\xFF" + std::string(24, '\0'));
  // The type takes four bytes and the flag one, so the first text starts at 5. A blank text is
  // just its two-byte length, which gives steps of two. The reduction type is a single byte at 25,
  // which is why VoRed follows at 26 and the later offsets are even.
  const std::vector<std::pair<S::TFormulaText, size_t>> places = {
      {S::ftTsu, 5},       {S::ftTsuRecup, 7},    {S::ftTsuRecir, 9},    {S::ftTc, 11},      {S::ftTexForRec, 13},
      {S::ftEtaRecup, 15}, {S::ftEtaRecupEo, 17}, {S::ftEtaWG, 19},      {S::ftEtaWGEo, 21}, {S::ftBetaV, 23},
      {S::ftVoRed, 26},    {S::ftEtaRecir, 28},   {S::ftEtaRecirEo, 30}, {S::ftNvmin, 32},   {S::ftVmin, 34},
      {S::ftVemin, 36},    {S::ftVeminShare, 38}, {S::ftVsumin, 40},     {S::ftVexmin, 42},  {S::ftVsu, 44},
      {S::ftVex, 46},      {S::ftVc, 48}};
  for (const auto& [which, at] : places) {
    // The first text carries its own number, so one that lands in the wrong place can be
    // recognised; the second checks that spaces are neither trimmed nor taken for blank.
    for (const std::string& text : {"t" + std::to_string(which), std::string("  ")}) {
      SCOPED_TRACE(std::to_string(which) + " '" + text + "'");
      S system;
      system.SetFormulaText(which, text);
      // The two length bytes, the low one first. The texts here are far shorter than 256
      // characters, so the high byte is zero.
      const std::string length{static_cast<char>(text.size()), '\0'};
      // The text replaces only its own two blank bytes; everything before it stays the same and
      // everything after it is merely moved along.
      EXPECT_EQ(stored(system), blank.substr(0, at) + length + text + blank.substr(at + 2));
      auto in = TObjectStream::CreateMemory(stored(system));
      S read;
      read.Load(*in);
      // Goes over all the texts, the cooling ones included, so a text that is also loaded into a
      // neighbour is caught.
      for (int k = 0; k < S::kFormulaTexts; ++k)
        EXPECT_EQ(read.FormulaText(static_cast<S::TFormulaText>(k)), k == which ? text : "") << k;
      std::unique_ptr<TStreamableObject> copy;
      read.GetCopy(copy);
      // Blanked only after the copy is made: the copy must still hold its text, which shows that
      // the two share nothing.
      read.SetFormulaText(which, "");
      EXPECT_EQ(static_cast<S&>(*copy).FormulaText(which), text);
      EXPECT_EQ(stored(read), blank);
      auto none = TObjectStream::CreateMemory(blank);
      // Loading a blank record has to write the blanks over the existing text; skipping empty
      // texts on reading would leave the old one in place.
      static_cast<S&>(*copy).Load(*none);
      EXPECT_EQ(static_cast<S&>(*copy).FormulaText(which), "");
    }
  }
  S cooling;
  // Relies on the cooling texts standing next to each other in the enumeration; the loops below
  // use the same two ends.
  const auto isCooling = [](int k) { return k >= S::ftTsuC && k <= S::ftEtaRecirEoC; };
  for (int k = S::ftTsuC; k <= S::ftEtaRecirEoC; ++k)
    cooling.SetFormulaText(static_cast<S::TFormulaText>(k), "c" + std::to_string(k));
  // With every cooling text filled, the bytes are still those of a blank system, while the copy
  // made next must keep them all.
  EXPECT_EQ(stored(cooling), blank);
  std::unique_ptr<TStreamableObject> copy;
  cooling.GetCopy(copy);
  for (int k = 0; k < S::kFormulaTexts; ++k)
    EXPECT_EQ(static_cast<S&>(*copy).FormulaText(static_cast<S::TFormulaText>(k)),
              isCooling(k) ? "c" + std::to_string(k) : "")
        << k;
}

// The real parts: a floor never passes ventilation inputs on.
TEST_F(TBuildPartTest, VentParentSkipsTheFloor) {
  TDatBuildPart building;
  building.SetVentSystem(std::make_unique<TDatVentSystem>());
  // The parts find the building through this global, so it must be set before the parents are
  // asked for. It is cleared at the end because the building is local to the test.
  BuildPartGlobals().Building = &building;
  auto* zone = Add(std::make_unique<TStandInZone>(), 0);
  auto* floor = Add(std::make_unique<TStandInFloor>(), 1);
  auto* group = Add(std::make_unique<TStandInGroup>(), 2);
  // The floor stands between the zone and the group, yet the group's parent is the zone. The floor
  // itself also looks to the zone, so it has a system of its own but is nobody's source.
  EXPECT_EQ(group->GetVentSystem()->GetParentSystem(), zone->GetVentSystem());
  EXPECT_EQ(floor->GetVentSystem()->GetParentSystem(), zone->GetVentSystem());
  EXPECT_EQ(zone->GetVentSystem()->GetParentSystem(), building.GetVentSystem());
  EXPECT_EQ(building.GetVentSystem()->GetParentSystem(), nullptr);
  zone->GetVentSystem()->SetD_ForTc("17");
  zone->GetVentSystem()->D_Tc = 17;
  // The 17 typed on the zone reaches the group over the floor, so the skipped level does not
  // interrupt the inheritance.
  EXPECT_EQ(group->GetVentSystem()->GetTc(), 17);
  BuildPartGlobals().Building = nullptr;
}

}  // namespace
}  // namespace hqz::test
