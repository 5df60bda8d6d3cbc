/*
 * Pins what a build part answers for its areas, temperatures, gains and loads, what it writes to
 * the project and results records, and how the part list finds parents and children. Small rules
 * sit as rows of one table, and the loop below it gives each row an emptied tree and fresh
 * globals. Record tests capture a stream's bytes through one helper and compare them with a layout
 * spelled out by hand, so a change in field order or width shows up here. Tree tests build parts
 * by level number and ask the list for relations.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "catalogs/physics/modules/bc_module.h"
#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "support/test_bytes.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/global_data_scope.h"
#include "project/ventilation/vent_system.h"
#include "records/fields/field_lookup.h"

namespace hqz::test {
namespace {

// One row of the behaviour table. The name becomes the trace printed with a failure, and the check
// receives the fixture for adding parts and the tree they go into.
struct TCase {
  const char* name;
  std::function<void(TBuildPartTest&, TBuildPartTree&)> check;
};

std::string Written(const std::function<void(TObjectStream&)>& write) {
  auto s = TObjectStream::CreateMemory();
  write(*s);
  // The bytes are copied into the returned string, so they outlive the stream, which is destroyed
  // on return.
  return s->MemoryData();
}

TEST_F(TBuildPartTest, BehaviourTable) {
  const std::vector<TCase> cases = {
      {"a formula text makes the typed area count; no text and no children give none",
       [](TBuildPartTest&, TBuildPartTree&) {
         TDatBuildPart part;
         part.ChildF = 40;
         part.D_F = 55;
         // The text is what makes the typed number count: with it set, GetF answers 55 from D_F
         // and not the 40 in ChildF.
         part.SetD_ForF("55");
         EXPECT_EQ(part.GetF(), 55);
         TDatBuildPart empty;
         EXPECT_TRUE(IsNoValueFloat(empty.GetF()));
       }},
      {"under PN-B-03406 the gains of use summed by the ventilation system join the part's gains",
       [](TBuildPartTest&, TBuildPartTree&) {
         // Declared before the part so that it is destroyed after it; DM_CatBC() below is asked
         // for a module that this scope creates.
         TGlobalDataScope global;
         TDatBuildPart part;
         TDatVentSystem& vent = *part.GetVentSystem();
         vent.QhgOld = 150;
         vent.QhgOldh = 100;
         DM_CatBC()->PF_QNorm->SetAsInteger(0);
         EXPECT_DOUBLE_EQ(part.GetQhgAll(), 150);
         EXPECT_DOUBLE_EQ(part.GetQhgAllh(), 100);
         // Only the norm changes here, the system still holds 150 and 100. The getters therefore
         // have to ask for the norm on each call and cannot keep an earlier answer.
         DM_CatBC()->PF_QNorm->SetAsInteger(1);
         EXPECT_TRUE(IsNoValueFloat(part.GetQhgAll()));
         EXPECT_TRUE(IsNoValueFloat(part.GetQhgAllh()));
       }},
      {"usable area falls back to the usable heated area and that to the heated area",
       [](TBuildPartTest&, TBuildPartTree&) {
         TDatBuildPart part;
         part.ChildFh = 80;
         EXPECT_EQ(part.GetF_use(), 80);
         EXPECT_EQ(part.GetFh_use(), 80);
       }},
      {"a room group under EN 12831 takes areas but no volume",
       [](TBuildPartTest& t, TBuildPartTree&) {
         TGlobalDataScope global;
         global.SetHasCooling(true);
         auto* group = t.Add(std::make_unique<TStandInGroup>(), 0);
         // The arguments are area 20 m2, volume 50 m3 and indoor temperature 20; a fourth one,
         // false, would make the room unheated.
         auto* room = t.Add(MakeRoom(20, 50, 20), 1);
         // The text need not be a number, it only marks the cooled area as typed. The value is set
         // directly on the next line, and the group receives that 5.
         room->SetD_ForFc("x");
         room->D_Fc = 5;
         room->AddToParent();
         EXPECT_EQ(group->ChildF, 20);
         EXPECT_EQ(group->ChildFh, 20);
         EXPECT_EQ(group->ChildFh_use, 20);
         EXPECT_EQ(group->ChildF_use, 20);
         EXPECT_EQ(group->ChildFc, 5);
         EXPECT_TRUE(IsNoValueFloat(group->ChildV));
         EXPECT_TRUE(IsNoValueFloat(group->ChildVh));
       }},
      {"a parent with a usable-area text but none for the heated one takes no usable area",
       [](TBuildPartTest& t, TBuildPartTree&) {
         auto* zone = t.Add(std::make_unique<TStandInZone>(), 0);
         // Only the text is set, with no number behind it: the text alone keeps the room's 20 m2
         // out of ChildF_use, while the heated usable area, which has no text, still takes them.
         zone->SetD_ForF_use("100");
         t.Add(MakeRoom(20, 50, 20), 1)->AddToParent();
         EXPECT_TRUE(IsNoValueFloat(zone->ChildF_use));
         EXPECT_EQ(zone->ChildFh_use, 20);
         // A zone takes the room's 50 m3, unlike the room group in the row above.
         EXPECT_EQ(zone->ChildV, 50);
       }},
      {"a room without a schedule in a zone without one never pauses",
       [](TBuildPartTest& t, TBuildPartTree&) {
         t.Add(std::make_unique<TStandInZone>(), 0);
         auto* room = t.Add(MakeRoom(20, 50, 20), 1);
         // This is the text given when neither the room nor its zone names a schedule; the results
         // record stores the same words.
         EXPECT_EQ(room->GetScheduleH(), "BEZ PRZERW");
         EXPECT_EQ(room->GetScheduleC(), "BEZ PRZERW");
       }},
      {"a top-level part without a location is type 1 with Z 1.00; a typed Z wins",
       [](TBuildPartTest& t, TBuildPartTree&) {
         auto* zone = t.Add(std::make_unique<TStandInZone>(), 0);
         EXPECT_EQ(zone->GetZType(), 1);
         EXPECT_EQ(zone->GetZ(), 1.00);
         // The location is changed before Z is typed because a change of location drops a typed Z,
         // as the next row checks. Type 4 gives 0.90, and the typed 0.5 then wins although the
         // type is still 4.
         zone->SetD_ZType(4);
         EXPECT_EQ(zone->GetZ(), 0.90);
         zone->SetD_ForZ("0.5");
         zone->D_Z = 0.5;
         EXPECT_EQ(zone->GetZ(), 0.5);
       }},
      {"another location drops a typed Z, another q_int item a typed q_int",
       [](TBuildPartTest&, TBuildPartTree&) {
         TDatBuildPart part;
         part.SetD_ForZ("0.5");
         part.D_Z = 0.5;
         // Going from no type to type 2 is already a change. Text and number have to go together,
         // or a number would stay behind without the text that makes it count.
         part.SetD_ZType(2);
         EXPECT_TRUE(part.GetD_ForZ().empty());
         EXPECT_TRUE(IsNoValueFloat(part.D_Z));
         part.SetD_ForQint("3");
         part.D_Qint = 3;
         // The number stands for no catalogue item: the typed q_int is dropped because the
         // reference changes, whether or not an item can be found for it.
         part.SetD_QintSymbolCRC32(1234);
         EXPECT_TRUE(part.GetD_ForQint().empty());
         EXPECT_TRUE(IsNoValueFloat(part.D_Qint));
       }},
      {"the heat capacity per area has no value below 0.0001 m2",
       [](TBuildPartTest&, TBuildPartTree&) {
         TDatBuildPart part;
         part.CMH = 1e6;
         part.ChildFh = 0.00009;
         EXPECT_TRUE(IsNoValueFloat(part.GetC_CmAH()));
         part.ChildFh = 100;
         // 1e6 over 100 m2 is 10000, and the getter answers a thousandth of that, 10. The area
         // limit above keeps a nearly empty part from giving a huge quotient.
         EXPECT_EQ(part.GetC_CmAH(), 10);
       }},
      {"the load per heated volume divides by Vh",
       [](TBuildPartTest&, TBuildPartTree&) {
         TDatBuildPart part;
         part.SetCalcState(false);
         part.QHL = 3000;
         part.ChildVh = 150;
         part.ChildV = 300;
         // Each load has its own divisor: 3000 / 150 = 20 for the heated volume and 3000 / 300 =
         // 10 for the whole one, so mixing up the two volumes would fail both lines.
         EXPECT_EQ(part.GetQHL_Vh(), 20);
         EXPECT_EQ(part.GetQHL_V(), 10);
       }},
      {"the heating need is never negative and a negative cooling need is 0",
       [](TBuildPartTest&, TBuildPartTree&) {
         TDatBuildPartWithE part;
         // At 3.6e6 J per kWh the heating side holds 1 and 2 kWh and the cooling side -1 kWh, yet
         // both getters have to answer 0.
         part.EcerH()->Qhfcor_J = 3.6e6;
         part.EcerH()->QvMechfcor_J = 7.2e6;
         part.EcerC()->Qhfcor_J = -3.6e6;
         EXPECT_EQ(part.GetQHN(), 0);
         EXPECT_EQ(part.GetQCN(), 0);
       }},
      {"a part without an indoor temperature has none in the month either",
       [](TBuildPartTest&, TBuildPartTree&) {
         BuildPartGlobals().MonthTeH = 5;
         TDatBuildPart part;
         part.SetCalcState(false);
         EXPECT_TRUE(IsNoValueFloat(part.GetTiEoH()));
         EXPECT_TRUE(IsNoValueFloat(part.GetTiEcerH()));
         // The month's outdoor 5 acts as a lower limit: an indoor 3 is raised to 5, while 20 stays
         // 20. Without an indoor temperature the limit gives no value of its own, hence the two
         // checks above.
         part.TiH = 3;
         EXPECT_EQ(part.GetTiEoH(), 5);
         part.TiH = 20;
         EXPECT_EQ(part.GetTiEcerH(), 20);
       }},
      {"a 4.01 file loads the location and facades at their defaults and no schedules",
       [](TBuildPartTest&, TBuildPartTree&) {
         TDatBuildPart written;
         written.SetSymbol("P1");
         written.SetD_ScheduleH("SH");
         written.SetD_ZType(3);
         // The 4.01 record: the item, the ventilation system, nothing more.
         const std::string bytes = Written([&](TObjectStream& s) {
           // The qualified call bypasses virtual dispatch, so only the base item's fields are
           // written. A plain Store would add the part's later fields, which this old record does
           // not have.
           static_cast<const TSDCatItem&>(written).TSDCatItem::Store(s);
           // The ventilation system's 4.01 record: type, flag, nine texts.
           s.WriteCardinal(0x04000267);
           s.WriteInteger(kNoValueInt);
           s.WriteBoolean(false);
           // Nine texts here against the ten that Store writes today under the same class id;
           // ProjectRecordBytes shows the current form.
           for (int i = 0; i < 9; ++i) s.WriteStr("");
         });
         auto in = TObjectStream::CreateMemory(bytes);
         // The version has to be on the stream before Load, which can tell the short record from
         // the current one only by it.
         in->Version = -3;
         TDatBuildPart read;
         read.Load(*in);
         // Load must stop exactly at the end of the record. Reading a field too many or too few
         // would shift whatever object follows in a real file.
         EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
         EXPECT_EQ(read.GetSymbol(), "P1");
         EXPECT_EQ(read.GetD_ZType(), kNoValueInt);
         EXPECT_EQ(read.GetD_FrontShieldType(), kNoValueInt);
         EXPECT_EQ(read.GetD_QintSymbolCRC32(), kNoValueInt);
         EXPECT_TRUE(read.GetD_ScheduleH().empty());
         EXPECT_EQ(read.EStamp, 0u);
       }},
      {"the results record holds the schedules, never pausing where none is set",
       [](TBuildPartTest&, TBuildPartTree&) {
         TDatBuildPart part;
         part.SetD_ScheduleC("C1");
         const std::string bytes = Written([&](TObjectStream& s) { part.StoreResults(s); });
         // The two schedule texts end the record (the ventilation system's
         // extended form, a class id with the top bit set, follows them).
         const std::string tail = std::string("\x0A\x00", 2) + "BEZ PRZERW" + std::string("\x02\x00", 2) + "C1";
         // The explicit lengths in the tail keep the zero byte of each length word, which a plain
         // literal would end at: 0x0A is the ten characters of the first text, 0x02 the two of
         // "C1". Heating comes before cooling.
         EXPECT_NE(bytes.find(tail), std::string::npos);
       }},
      {"clearing empties the run's sums and results and keeps the temperatures and the certificate values",
       [](TBuildPartTest&, TBuildPartTree&) {
         using P = TCustomDatBuildPart;
         // Pointers to members let one list both fill the fields and check them afterwards. A new
         // sum or result that Clear has to empty belongs here, one that has to survive belongs in
         // the list below.
         const std::vector<double P::*> cleared = {
             &P::SumQHLcQHEAddQProc, &P::SumVTiH, &P::SumVTiHHeated, &P::SumVTiHUnheated, &P::SumVTiC,
             &P::SumVTiCCooled, &P::SumVTiCUncooled, &P::SumVex, &P::SumEtaRecupEoVex, &P::SumEtaWGEoVex,
             &P::SumEtaRecirEoVex, &P::Q, &P::Qh, &P::QallHE, &P::Qdef, &P::Qdefrad, &P::QHEAddQ, &P::QHEAddQProc,
             &P::QHL, &P::Qhgadd, &P::Qhgaddh, &P::Qhginst, &P::Qhginsth, &P::QHLc, &P::Qprad, &P::Qrad, &P::QRH,
             &P::QT, &P::QTh, &P::QTu, &P::QTob, &P::QTof, &P::QTobz, &P::QTorg, &P::Reserved, &P::QTl, &P::QTlh,
             &P::QTho, &P::Qfh, &P::Qfhh, &P::TiumH, &P::TiumC, &P::CMH, &P::CMC, &P::TauEcerH, &P::TauEcerC,
             &P::ChildF, &P::ChildFh, &P::ChildV, &P::ChildVh, &P::ChildFc, &P::ChildVc, &P::ChildFh_use,
             &P::ChildF_use, &P::ChildFhBC, &P::ChildFhwe, &P::ChildFwe};
         const std::vector<double P::*> kept = {
             &P::D_F, &P::TiH, &P::TiC, &P::TihmH, &P::TicmC, &P::C_EtaRecupEo, &P::C_EtaWGEo, &P::C_EtaRecirEo,
             &P::C_EtaRecupEoC, &P::HTbtr, &P::FhVmech, &P::HtEcerH, &P::HvEcerH, &P::AEcerH, &P::HtEcerC,
             &P::HvEcerC, &P::AEcerC, &P::D_Qint};
         TDatBuildPart part;
         part.SetVentSystem(nullptr);
         for (double P::*v : cleared) part.*v = 1;
         // The two fill values differ from each other and from the no-value marker, so a field
         // that Clear leaves alone cannot pass for an emptied one, nor the reverse.
         for (double P::*v : kept) part.*v = 2;
         part.RadCount = 3;
         part.Clear();
         // A pointer to member has no printable name, so the position in the list is printed to
         // identify the field.
         for (size_t i = 0; i < cleared.size(); ++i) EXPECT_TRUE(IsNoValueFloat(part.*cleared[i])) << i;
         for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(part.*kept[i], 2) << i;
         EXPECT_EQ(part.RadCount, kNoValueInt);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearParts();
    ResetBuildPartGlobals();
    // Set after the reset, so that parts asking the globals for their tree find the fixture's and
    // not whatever the reset left there.
    BuildPartGlobals().Tree = &tree;
    c.check(*this, tree);
  }
}

TEST_F(TBuildPartTest, ProjectRecordBytes) {
  TDatBuildPart part;
  part.SetSymbol("P1");
  part.SetD_ZType(2);
  // The blanks around the name are not stored: the record below holds two characters, 53 48.
  part.SetD_ScheduleH(" SH ");
  // Numbers are little-endian and each text follows a two-byte length, so "P1" is 02 00 50 31. No
  // value is 01 00 00 80 in a four-byte integer but FF in the one-byte fields such as
  // FrontShieldType.
  const std::string expected = Bytes(
      "00 00 01 00 00 00 00 00 00 00 00 00 00 00 "  // type, flags (visible), date
      "02 00 50 31 00 00 "                          // symbol "P1", description
      "67 02 00 04 "                                // the ventilation system's class id
      "01 00 00 80 00 "                             // its type (none) and the show-all flag
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "  // ten empty texts
      "FF 00 00 00 00 00 00 "                       // night reduction none, three empty texts
      "02 FF 00 00 00 00 00 00 "                    // ZType 2, FrontShieldType none, three empty texts
      "01 00 00 80 00 00 "                          // q_int item none, its formula
      "02 00 53 48 00 00");                         // schedules "SH" and none
  const std::string bytes = Written([&](TObjectStream& s) { part.Store(s); });
  EXPECT_EQ(Hex(bytes), Hex(expected));

  auto in = TObjectStream::CreateMemory(bytes);
  TDatBuildPart read;
  read.Load(*in);
  // Storing the loaded part again compares the whole record at once, without a getter for every
  // field.
  EXPECT_EQ(Hex(Written([&](TObjectStream& s) { read.Store(s); })), Hex(expected));
}

TEST_F(TBuildPartTest, ResultsRecordBytes) {
  TStandInZone zone;
  zone.SetSymbol("Z");
  zone.SetCalcState(false);
  zone.SetD_ForF("x");
  zone.D_F = 100;
  zone.QHL = 2500;
  // The record by the layout: D double, I integer, B byte, L boolean, S text, W word.
  auto expected = TObjectStream::CreateMemory();
  TObjectStream& e = *expected;
  const double nv = kNoValueFloat;
  const int32_t ni = kNoValueInt;
  static_cast<const TSDCatItem&>(zone).TSDCatItem::StoreExt(e);
  e.WriteWord(0);
  e.WriteDouble(nv);  // TiH
  for (int i = 0; i < 3; ++i) e.WriteInteger(ni);  // BuildingType, ConstrType, Tight
  e.WriteDouble(nv);  // N50
  for (int i = 0; i < 3; ++i) e.WriteInteger(ni);  // HeatingType, UseType, HeatImpairment
  for (int i = 0; i < 3; ++i) e.WriteDouble(nv);  // HeatingTime, HeatImpairmentdT, Frh
  e.WriteInteger(ni);  // QregType
  for (int i = 0; i < 21; ++i) e.WriteDouble(nv);  // QTl ... Qfhh
  e.WriteDouble(nv);    // QRH
  e.WriteDouble(2500);  // QHL
  for (int i = 0; i < 10; ++i) e.WriteDouble(nv);  // QHLc ... TihmH
  // Nothing was typed for the location, yet 1, 0 and Z 1.0 are written: the results record holds
  // resolved values, where the project record keeps FF for a field left empty.
  e.WriteByte(1);       // ZType
  e.WriteByte(0);       // FrontShieldType
  e.WriteDouble(1.0);   // Z
  for (int i = 0; i < 4; ++i) e.WriteDouble(nv);  // CMH, FhBC, Fhwe, Fwe
  e.WriteDouble(100);   // F
  for (int i = 0; i < 5; ++i) e.WriteDouble(nv);  // V, Fh, Vh, Fh_use, F_use
  e.WriteInteger(ni);   // BuildingWTType
  for (int i = 0; i < 5; ++i) e.WriteDouble(nv);  // the three efficiencies, CmA, C_CmAH
  e.WriteInteger(ni);   // QintSymbolCRC32
  e.WriteDouble(nv);    // Qint
  e.WriteStr("");       // Remarks
  e.WriteInteger(ni);   // RadCount
  for (int i = 0; i < 6; ++i) e.WriteDouble(nv);  // TiC, TiumC, TicmC, Fc, Fc_use, Vc
  e.WriteBoolean(false);
  e.WriteBoolean(false);
  e.WriteInteger(ni);   // CoolingType
  for (int i = 0; i < 13; ++i) e.WriteDouble(nv);  // cooling efficiencies ... C_CmAC
  e.WriteStr("BEZ PRZERW");
  e.WriteStr("BEZ PRZERW");
  e.PutExt(*zone.GetVentSystem());
  // The objects are appended through the same call on the expected side, so this test fixes their
  // place and order in the record, not the bytes inside them.
  for (const TCustomDatE* obj : {zone.Eo(), zone.EcerH(), zone.EcerC()}) e.PutExt(*obj);
  for (int i = 0; i < 3; ++i) e.WriteInteger(ni);  // zones, groups, rooms counted
  for (int i = 0; i < 3; ++i) e.WriteBoolean(false);
  const std::string bytes = Written([&](TObjectStream& s) { zone.StoreResults(s); });
  const std::string& want = expected->MemoryData();
  // The sizes must match before the comparison below, because std::mismatch takes no end for the
  // second range and would read past a shorter one.
  ASSERT_EQ(bytes.size(), want.size());
  const auto diff = std::mismatch(bytes.begin(), bytes.end(), want.begin());
  // On failure this prints the offset of the first differing byte, which can be counted off
  // against the layout above to find the field.
  EXPECT_EQ(diff.first - bytes.begin(), static_cast<std::ptrdiff_t>(bytes.size()));
}

}  // namespace

// The list's parents and direct children: a floor at level 0 is transparent
// for the building, a part that skips a level is in its ancestor's subtree
// but no direct child, and a changed level is seen on the next question.
// A list that follows parts owned elsewhere lets go of all of them when one
// goes, so that no position points at a freed part.
TEST_F(TBuildPartTest, AFollowedPartThatGoesEmptiesTheList) {
  TBuildPartTree followed;
  auto zone = std::make_unique<TStandInZone>();
  auto room = std::make_unique<TStandInRoom>();
  room->SetTreeLevel(1);
  // The list gets plain pointers, and the unique_ptrs keep the ownership. The list is declared
  // first, so it is still there when the parts are destroyed.
  followed.Follow({zone.get(), room.get()});
  ASSERT_EQ(followed.ParentOf(*room), zone.get());
  zone.reset();
  // The count is 0 and not 1: the room is let go too, although it still exists, and its own link
  // to the list is cleared.
  EXPECT_EQ(followed.Count(), 0);
  EXPECT_EQ(room->Tree(), nullptr);
  EXPECT_EQ(followed.ParentOf(*room), nullptr);
}

TEST_F(TBuildPartTest, TreeParentsAndChildren) {
  auto* floor = Add(std::make_unique<TStandInFloor>(), 0);
  auto* zone = Add(std::make_unique<TStandInZone>(), 1);
  auto* room1 = Add(std::make_unique<TStandInRoom>(), 2);
  auto* group = Add(std::make_unique<TStandInGroup>(), 2);
  auto* room2 = Add(std::make_unique<TStandInRoom>(), 3);
  auto* zone2 = Add(std::make_unique<TStandInZone>(), 0);
  auto* deep = Add(std::make_unique<TStandInRoom>(), 2);
  // ChildrenOf appends, so each question gets a fresh list.
  auto children = [&](TCustomDatBuildPart& part) {
    TBuildParts list;
    tree.ChildrenOf(part, list);
    return list;
  };
  EXPECT_EQ(children(*floor), TBuildParts({zone}));
  EXPECT_EQ(children(*zone), TBuildParts({room1, group}));
  EXPECT_EQ(children(*group), TBuildParts({room2}));
  EXPECT_EQ(children(*zone2), TBuildParts());
  // The relation is not symmetric across a skipped level: a room at level 2 directly under a zone
  // at level 0 has that zone as its parent, yet the zone lists no child.
  EXPECT_EQ(tree.ParentOf(*deep), zone2);
  EXPECT_EQ(tree.ParentOf(*room2), group);
  EXPECT_EQ(tree.ParentOf(*floor), nullptr);
  TBuildParts building;
  tree.BuildingChildren(building);
  // The floor itself is missing, and the zone at level 1 beneath it stands beside the zone at
  // level 0.
  EXPECT_EQ(building, TBuildParts({zone, zone2}));

  deep->SetTreeLevel(1);
  EXPECT_EQ(children(*zone2), TBuildParts({deep}));
  // Appended to a list that already holds items.
  TBuildParts list{floor};
  tree.ChildrenOf(*group, list);
  EXPECT_EQ(list, TBuildParts({floor, room2}));
  // A part the list does not hold has neither parent nor children.
  TStandInGroup outside;
  EXPECT_EQ(tree.ParentOf(outside), nullptr);
  EXPECT_EQ(children(outside), TBuildParts());
}

}  // namespace hqz::test
