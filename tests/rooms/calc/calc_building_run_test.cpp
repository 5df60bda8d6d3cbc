// A small building over the whole road: the project filled as a user fills
// it, written through the document and opened again with its zone, group
// and floor, run headless; the run's end state and diagnostics, its
// calculation counter, the results file it writes, the rooms' loads against
// the hand computation and the sums of the zone, group, floor and building.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/codepage.h"
#include "core/base/format.h"
#include "core/checks/diagnostics_file.h"
#include "core/checks/error_item.h"
#include "core/collections/object_collection.h"
#include "core/files/file_ops.h"
#include "core/messages/message_ids.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/text/value_text.h"
#include "project/document/document_names.h"
#include "project/document/part_directory.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "records/binding/control_group.h"
#include "records/binding/field.h"
#include "records/binding/module_root.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/calc/calc_building.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/module_messages.h"
#include "rooms/records/room_records.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/room_vent_system.h"

namespace hqz::test {
namespace {

// What a part holds when the run has computed it.
struct TSums {
  double F, Fh, V, Vh, QT, Q, QHL;
};

TSums SumsOf(const TCustomDatBuildPart& part) {
  return {part.GetF(), part.GetFh(), part.GetV(), part.GetVh(), part.GetQT(), part.GetQ(), part.GetQHL()};
}

// A headless progress window that notes every part's sums when the run
// starts checking its results: the rooms are computed then, and the end of
// the run clears the building's values again.
class TNotingCalcUi : public ICalcProgressUi {
 public:
  TNotingCalcUi(TDM_DatRoom& rooms, TDM_DatBuilding& building) : rooms_(rooms), building_(building) {}
  void ShowStageText(const std::string& text) override {
    if (text != LoadStr(MessageStrId(kMsgCalcCheckingResults)) || !Noted.empty()) return;
    for (int32_t i = 0; i < rooms_.CatAll().GetCount(); ++i)
      if (const auto* part = TCustomDatBuildPart::OfItem(rooms_.CatAll().GetItemAt(i)))
        Noted[part->GetSymbol()] = SumsOf(*part);
    Noted[""] = SumsOf(*building_.Building());
  }
  IProgressBar* RunBar() override { return nullptr; }
  IProgressText* RunLabel() override { return nullptr; }
  void ProcessMessages() override {}
  bool AbortPressed() const override { return false; }

  // By symbol; the building under "".
  std::map<std::string, TSums> Noted;

 private:
  TDM_DatRoom& rooms_;
  TDM_DatBuilding& building_;
};

using TBuildingRun = TCalcBuilding;

// The new project asks for the seasonal energy need; without a climate
// station no month of it has a heating season, and the run ends without a
// diagnostic.
TEST_F(TBuildingRun, TheBuildingTreeComesBackFromTheFileAndTheRunCountsItself) {
  Build();
  FillProjectData();
  common->PF_CalcCounter->SetAsInteger(7);
  SaveAndOpen("dom.hxd");
  struct TPart {
    std::string Class, Symbol;
    int32_t Level, Components;
    bool operator==(const TPart&) const = default;
  };
  std::vector<TPart> parts;
  for (int32_t i = 0; i < rooms->CatAll().GetCount(); ++i) {
    auto* part = TCustomDatBuildPart::OfItem(rooms->CatAll().GetItemAt(i));
    ASSERT_NE(part, nullptr);
    auto* room = dynamic_cast<TDatRoom*>(part);
    parts.push_back(
        {part->GetClassNameStr(), part->GetSymbol(), part->GetTreeLevel(), room ? room->Components().Count() : -1});
  }
  EXPECT_EQ(parts, (std::vector<TPart>{{"TDatBuildingZone", "S1", 0, -1},
                                       {"TDatRoomGroup", "G1", 1, -1},
                                       {"TDatFloor", "K1", 2, -1},
                                       {"TDatRoom", "P1", 3, 2},
                                       {"TDatRoom", "P2", 3, 1},
                                       {"TDatRoom", "P3", 3, 2}}));
  ASSERT_EQ(common->PF_CalcCounter->GetAsInteger(), 7);
  calc->RunCalculation(nullptr);
  EXPECT_EQ(calc->EndState, ceFinished);
  EXPECT_EQ(DiagnosticsTexts(calc->DiagnosticsFileName()), std::vector<std::string>{});
  EXPECT_EQ(common->PF_CalcCounter->GetAsInteger(), 8);
}

// The results file the run writes, read back by the document's own
// directory reader: the header and every results part in the order
// written. The materials module enters its parts 12 and 14 while it writes
// within part 80, so they stand between 80 and 50.
TEST_F(TBuildingRun, TheRunWritesEveryResultsPartInOrder) {
  const std::string results = ProjectNameWithExt(BuildFillAndOpen(), ".hxr");
  ASSERT_FALSE(std::filesystem::exists(results));
  calc->RunCalculation(nullptr);
  ASSERT_EQ(calc->EndState, ceFinished);
  EXPECT_EQ(ReadFileBytes(results).substr(12, 12), "HQZ__RES4.70");
  auto stream = TObjectStream::CreateVersionedNoFlag(0, results, ProjectFileKinds().Results, fmOpenRead);
  TPartDirectory directory;
  directory.BeginRead(*stream);
  const std::vector<std::pair<int32_t, int32_t>> entries = directory.ReadEntries(*stream);
  const int32_t directoryEnd = static_cast<int32_t>(stream->GetPosition());
  ASSERT_EQ(entries.size(), static_cast<size_t>(TPartDirectory::kCapacity));
  const std::vector<int32_t> ids = {0, 10, 20, 30, 90, 91, 40, 41, 42, 80, 12, 14, 50, 60, 70, 100, 105, 115, 210};
  int32_t previous = directoryEnd;
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(entries[i].first, ids[i]) << i;
    EXPECT_GE(entries[i].second, previous) << i;
    EXPECT_LE(entries[i].second, static_cast<int32_t>(stream->GetSize())) << i;
    previous = entries[i].second;
  }
  for (size_t i = ids.size(); i < entries.size(); ++i) EXPECT_EQ(entries[i], std::make_pair(0, 0)) << i;
}

// EN 12831 at -20 °C outdoors, U = 1.3 W/(m²·K), rooms 3 m high (no
// high-room factor), no reheat, no windows (no infiltration): Φ_T = ΣA·U·ΔT,
// Φ_V = 0.34·V_min·ΔT with V_min = 0.5 1/h × V. The unheated P3 settles
// where its losses balance. Every owner holds the sums of its rooms; the
// areas reach the zone through group and floor because they are handed on
// from the last part to the first.
TEST_F(TBuildingRun, TheRoomLoadsAndTheirSumsUpTheTree) {
  BuildFillAndOpen();
  TNotingCalcUi window(*rooms, *building);
  calc->RunCalculation(&window);
  ASSERT_EQ(calc->EndState, ceFinished);
  ASSERT_EQ(window.Noted.size(), 7u);

  // P3: 6 m² of SZ1 to -20 °C and 12 m² of SW1 to P1 at 20 °C.
  const double hExt3 = 6 * 1.3, hInt3 = 12 * 1.3;
  const double t3 = (hExt3 * -20 + hInt3 * 20) / (hExt3 + hInt3);
  EXPECT_NEAR(Room("P3").GetTiH(), t3, 1e-6);
  EXPECT_NEAR(Room("P3").GetTiH(), 20.0 / 3, 1e-6);
  EXPECT_TRUE(Room("P3").BalanceSettled);
  // P1: 15 m² of SZ1 at ΔT 40 K and 12 m² of SW1 towards P3; 30 m³/h.
  const double qt1 = 15 * 1.3 * 40 + 12 * 1.3 * (20 - t3), qv1 = 0.34 * (0.5 * 60) * 40;
  // P2: 12 m² of SZ1 at ΔT 44 K; 24 m³/h.
  const double qt2 = 12 * 1.3 * 44, qv2 = 0.34 * (0.5 * 48) * 44;
  const struct {
    const char* Symbol;
    double QT, Qv, QHL;
  } loads[] = {{"P1", qt1, qv1, qt1 + qv1}, {"P2", qt2, qv2, qt2 + qv2}};
  for (const auto& l : loads) {
    SCOPED_TRACE(l.Symbol);
    const TSums& noted = window.Noted.at(l.Symbol);
    EXPECT_NEAR(noted.QT, l.QT, 1e-6);
    EXPECT_NEAR(Room(l.Symbol).GetRoomVentSystem()->GetQv(), l.Qv, 1e-6);
    EXPECT_NEAR(noted.Q, l.QHL, 1e-6);
    EXPECT_NEAR(noted.QHL, l.QHL, 1e-6);
  }
  EXPECT_NEAR(qt1 + qv1, 1396, 1e-9);
  EXPECT_NEAR(qt2 + qv2, 1045.44, 1e-9);
  // In balance the unheated room loses nothing.
  EXPECT_NEAR(window.Noted.at("P3").QT, 0, 1e-9);

  // P1 carries more than half the building's load, but its own load and its
  // share for the building are the same here: the building keeps the sum.
  const TSums rooms3 = {46, 36, 138, 108, qt1 + qt2, qt1 + qv1 + qt2 + qv2, qt1 + qv1 + qt2 + qv2};
  for (const char* owner : {"S1", "G1", "K1", ""}) {
    SCOPED_TRACE(owner);
    const TSums& noted = window.Noted.at(owner);
    EXPECT_NEAR(noted.F, rooms3.F, 1e-9);
    EXPECT_NEAR(noted.Fh, rooms3.Fh, 1e-9);
    EXPECT_NEAR(noted.QT, rooms3.QT, 1e-6);
    EXPECT_NEAR(noted.Q, rooms3.Q, 1e-6);
    EXPECT_NEAR(noted.QHL, rooms3.QHL, 1e-6);
  }
  // A room group under EN 12831 keeps its own volumes (none given here), so
  // the floor's are the ones summed from the rooms.
  for (const char* owner : {"K1", ""}) {
    EXPECT_NEAR(window.Noted.at(owner).V, rooms3.V, 1e-9) << owner;
    EXPECT_NEAR(window.Noted.at(owner).Vh, rooms3.Vh, 1e-9) << owner;
  }
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// The run checks every room's own record: a room whose area the user left
// blank is named with the room's header at the room's place and the area's
// field, and the run stops on it; with the area given the same project runs.
TEST_F(TBuildingRun, ARoomWithoutAnAreaStopsTheRunAtItsOwnRecord) {
  const struct {
    const char* ForF;
    uint8_t EndState;
    int32_t AreaItems;
  } cases[] = {{"", ceStopped, 1}, {"16", ceFinished, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ForF);
    rooms->ClearAll();
    Build();
    FillProjectData();
    Room("P2").SetD_ForF(c.ForF);
    SaveAndOpen("dom.hxd");
    calc->RunCalculation(nullptr);
    EXPECT_EQ(calc->EndState, c.EndState);
    const int32_t areaField = static_cast<int32_t>(rooms->Records().Field("PF_F")->GetGlobalId());
    const std::string header = Format(LoadStr(1132), {"P2", "A!_"});
    TObjectCollection items;
    ReadDiagnosticsFile(calc->DiagnosticsFileName(), items);
    int32_t areaItems = 0;
    for (int32_t i = 0; i < items.Count(); ++i) {
      const auto* item = static_cast<const TErrorItem*>(items.At(i));
      if (item->FieldId != areaField) continue;
      ++areaItems;
      EXPECT_EQ(item->ErrorType, 190);
      EXPECT_EQ(item->GetText().substr(0, header.size()), header);
    }
    EXPECT_EQ(areaItems, c.AreaItems);
  }
}

// Two rooms of one symbol: the run's data check names each of them at its
// symbol field with the catalogue's text.
TEST_F(TBuildingRun, TwoRoomsOfOneSymbolAreNamedByTheRunsDataCheck) {
  Build();
  FillProjectData();
  Room("P2").SetSymbol("P1");
  SaveAndOpen("dom.hxd");
  calc->RunCalculation(nullptr);
  const int32_t symbolField = static_cast<int32_t>(rooms->Records().Field("PF_Symbol")->GetGlobalId());
  const std::string text =
      Format(LoadStr(1132), {"P1", "Symbol!_"}) + " " + Format(LoadStr(2060), {std::string("Pomieszczenia"_cp), "P1"});
  TObjectCollection items;
  ReadDiagnosticsFile(calc->DiagnosticsFileName(), items);
  std::vector<std::string> symbolItems;
  for (int32_t i = 0; i < items.Count(); ++i) {
    const auto* item = static_cast<const TErrorItem*>(items.At(i));
    if (item->FieldId != symbolField) continue;
    EXPECT_EQ(item->ErrorType, 190);
    symbolItems.push_back(item->GetText());
  }
  EXPECT_EQ(symbolItems, (std::vector<std::string>{text, text}));
}

// While it lives the fixture's modules are the program's modules that
// "Module.Field" names find, as the program sets them at its start.
class TModuleRootScope {
 public:
  explicit TModuleRootScope(std::initializer_list<TComponent*> modules) {
    for (TComponent* module : modules)
      if (module) root_.Add(*module);
    RecordsGlobals().ModuleRoot = &root_;
    // As start-up does once its modules exist.
    ResolveAllGroups();
  }
  ~TModuleRootScope() { RecordsGlobals().ModuleRoot = nullptr; }
  TModuleRootScope(const TModuleRootScope&) = delete;
  TModuleRootScope& operator=(const TModuleRootScope&) = delete;

 private:
  TModuleRoot root_;
};

// With the modules found by name the room's check sees the balance fields
// of its ventilation type. A kitchen (type 3) runs through with natural
// ventilation and without any; a room without a room type has no minimum
// air change, so its check names the minimum air change and flow, but not
// the outdoor-air share and flow, which natural ventilation has none of.
TEST_F(TBuildingRun, TheRoomsCheckSeesOnlyTheBalanceFieldsOfItsVentilationType) {
  const TModuleRootScope root{common.get(), global.get(), building.get(), floors.get(),  components.get(),
                              radiators.get(), schedules.get(), vent.get(), zones.get(), groups.get(),
                              rooms.get(),  document.get(),  DM_CatBC()};
  constexpr int32_t kKitchen = 3, kCellar = 9, kNoVentilation = 10;
  const struct {
    const char* Title;
    int32_t P1Vtype, P3Type;
    uint8_t EndState;
    std::vector<std::string> Fields;
  } cases[] = {
      {"kitchen, natural", kNoValueInt, kCellar, ceFinished, {}},
      {"kitchen, no ventilation", kNoVentilation, kCellar, ceFinished, {}},
      {"no room type", kNoValueInt, kNoValueInt, ceStopped, {"PF_VBNmin", "PF_VBVmin"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Title);
    rooms->ClearAll();
    Build();
    FillProjectData();
    global->PF_CalcE0->SetAsBoolean(false);
    Room("P1").RoomType = kKitchen;
    Room("P1").SetD_Vtype(c.P1Vtype);
    Room("P3").RoomType = c.P3Type;
    SaveAndOpen("dom.hxd");
    calc->RunCalculation(nullptr);
    EXPECT_EQ(calc->EndState, c.EndState);
    const TQKDBRecord& balance = rooms->Records().R_VBalance();
    TObjectCollection items;
    ReadDiagnosticsFile(calc->DiagnosticsFileName(), items);
    std::vector<std::string> fields;
    for (int32_t i = 0; i < items.Count(); ++i) {
      const auto* item = static_cast<const TErrorItem*>(items.At(i));
      for (int32_t f = 0; f < balance.GetFieldCount(); ++f)
        if (static_cast<int32_t>(balance.GetField(f)->GetGlobalId()) == item->FieldId)
          fields.push_back(balance.GetField(f)->Name());
    }
    EXPECT_EQ(fields, c.Fields);
  }
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// What a room holds when the run has checked its rooms and starts their
// pass: its ground perimeter and area, its temperature and its system's
// air change, as their texts give them, and whether it is current.
struct TChecked {
  double P, A, TiH, Nvmin;
  bool Current;
  bool operator==(const TChecked&) const = default;
};

class TCheckNotingUi : public ICalcProgressUi {
 public:
  explicit TCheckNotingUi(TDatRoom& room) : room_(room) {}
  void ShowStageText(const std::string& text) override {
    if (text != LoadStr(kStrHeatLoadStep) || Noted) return;
    const TDatRoomVentSystem* vent = room_.GetRoomVentSystem();
    Noted = TChecked{room_.D_P, room_.D_A, room_.D_TiH, vent ? vent->D_Nvmin : kNoValueFloat, !room_.NeedsCalc()};
  }
  IProgressBar* RunBar() override { return nullptr; }
  IProgressText* RunLabel() override { return nullptr; }
  void ProcessMessages() override {}
  bool AbortPressed() const override { return false; }
  std::optional<TChecked> Noted;

 private:
  TDatRoom& room_;
};

// P1 selects its emitters and leaves its added share of the load blank: its
// check reads the load, which under the check's lock neither recalculates
// nor clears the room. After the check the inputs hold what their texts
// give, blank ground texts none, and the room is still outdated: the pass
// computes it.
TEST_F(TBuildingRun, AfterTheCheckARoomHoldsTheValuesOfItsTexts) {
  const struct {
    const char *ForP, *ForA;
    TChecked Expected;
  } cases[] = {{"", "", {kNoValueFloat, kNoValueFloat, 20, 1.5, false}},
               {"18", "20.5", {18, 20.5, 20, 1.5, false}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ForA);
    rooms->ClearAll();
    Build();
    FillProjectData();
    TDatRoom& p1 = Room("P1");
    ASSERT_TRUE(p1.GetSelectRad());
    ASSERT_TRUE(p1.GetD_ForQHEAddQProc().empty());
    p1.SetD_ForP(c.ForP), p1.SetD_ForA(c.ForA);
    p1.D_P = p1.D_A = 7;  // left from before: the texts decide
    p1.GetRoomVentSystem()->SetD_ForNvmin("1.5");
    SaveAndOpen("dom.hxd");
    TCheckNotingUi window(Room("P1"));
    calc->RunCalculation(&window);
    EXPECT_NE(calc->EndState, ceStopped);
    ASSERT_TRUE(window.Noted.has_value());
    EXPECT_EQ(*window.Noted, c.Expected);
  }
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// Gains typed under PN-B-03406 are the room's only while the norm shows
// their field: after a switch to EN 12831 the room has none, and its share
// of the load is its whole load again.
TEST_F(TBuildingRun, GainsTypedUnderPNB03406GoWithTheNorm) {
  Build();
  FillProjectData();
  TDatRoom& p1 = Room("P1");
  p1.SetD_ForQhgadd("150");
  p1.D_Qhgadd = 150;
  const struct {
    int32_t Norm;
    double Qhgadd;
  } cases[] = {{0, 150}, {1, kNoValueFloat}, {0, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Norm);
    DM_CatBC()->PF_QNorm->SetAsInteger(c.Norm);
    ++CoreGlobals().DataVersion;
    const double qhl = p1.GetQHL();
    if (IsNoValueFloat(c.Qhgadd)) {
      EXPECT_TRUE(IsNoValueFloat(p1.GetQhgadd()));
      EXPECT_TRUE(IsNoValueFloat(p1.GetQhgAll()));
      EXPECT_NEAR(p1.GetQHLForShare(), qhl, 1e-9);
    } else {
      EXPECT_DOUBLE_EQ(p1.GetQhgadd(), c.Qhgadd);
      EXPECT_NEAR(p1.GetQHLForShare(), std::max(qhl - c.Qhgadd, 0.0), 1e-9);
    }
  }
  // A hidden field hides the gains under PN-B-03406 too.
  rooms->Records().Field("PF_Qhgadd")->SetVisible(false);
  EXPECT_TRUE(IsNoValueFloat(p1.GetQhgadd()));
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// The cooling balance of the unheated P3 tells the rooms module that it ran.
TEST_F(TBuildingRun, TheCoolingBalanceOfAnUnheatedRoomIsNotedByTheModule) {
  Build();
  FillProjectData();
  ASSERT_FALSE(rooms->HeatedMetInCooling);
  Room("P3").CalcUnheatedTiC();
  EXPECT_TRUE(rooms->HeatedMetInCooling);
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// The building counts its rooms' ventilation with half their infiltration.
// EN 12831 at -20 °C, n50 10 1/h, medium shielding (e 0.02 for one window,
// 0.03 for more), floors at the ground level (ε 1.0). P1 ventilates
// naturally: V_inf = 2·60·10·0.03 = 36 m³/h above its V_min 30, the
// building counts max(V_min, V_inf / 2). P2 has an exhaust unit of 60 m³/h:
// V_inf = 2·48·10·0.02 = 19.2, Φ_V = 0.34·(60 + V_inf)·44, the building's
// 0.34·(60 + V_inf / 2)·44. The unheated P3 has no windows and loses
// nothing in balance. The group sums the rooms' own loads, the floor, the
// zone and the building their loads for the building.
TEST_F(TBuildingRun, TheBuildingCountsHalfItsRoomsInfiltration) {
  Build(true);
  FillProjectData();
  for (const char* symbol : {"P1", "P2"}) {
    Room(symbol).D_ForN50 = "10";
    Room(symbol).D_N50 = 10;
  }
  TDatRoomVentSystem& exhaust = *Room("P2").GetRoomVentSystem();
  exhaust.SetD_Vtype(kIVMW);
  exhaust.SetD_ForVex("60");
  exhaust.D_Vex = 60;
  SaveAndOpen("dom.hxd");
  TNotingCalcUi window(*rooms, *building);
  calc->RunCalculation(&window);
  ASSERT_EQ(calc->EndState, ceFinished);

  const double t3 = 20.0 / 3;
  EXPECT_NEAR(Room("P3").GetTiH(), t3, 1e-6);
  const double qt1 = 15 * 1.3 * 40 + 12 * 1.3 * (20 - t3), qt2 = 12 * 1.3 * 44;
  const double vinf1 = 2 * 60 * 10 * 0.03 * 1.0, vinf2 = 2 * 48 * 10 * 0.02 * 1.0;
  const double qv1 = 0.34 * std::max(vinf1, 30.0) * 40, qv1Building = 0.34 * std::max(30.0, vinf1 / 2) * 40;
  const double qv2 = 0.34 * (60 + vinf2) * 44, qv2Building = 0.34 * (60 + vinf2 / 2) * 44;
  const struct {
    const char* Symbol;
    double Vinf, Qv, QvBuilding, QT;
  } loads[] = {{"P1", vinf1, qv1, qv1Building, qt1}, {"P2", vinf2, qv2, qv2Building, qt2}};
  for (const auto& l : loads) {
    SCOPED_TRACE(l.Symbol);
    const TDatRoomVentSystem& vent = *Room(l.Symbol).GetRoomVentSystem();
    EXPECT_NEAR(vent.Vinf, l.Vinf, 1e-9);
    EXPECT_NEAR(vent.GetQv(), l.Qv, 1e-6);
    EXPECT_NEAR(vent.GetQvForBuildingSum(), l.QvBuilding, 1e-6);
    const TSums& noted = window.Noted.at(l.Symbol);
    EXPECT_NEAR(noted.QT, l.QT, 1e-6);
    EXPECT_NEAR(noted.QHL, l.QT + l.Qv, 1e-6);
  }
  EXPECT_EQ(Room("P2").GetRoomVentSystem()->GetCalcVtype(), kIVMW);
  const double rooms3 = qt1 + qv1 + qt2 + qv2, building3 = qt1 + qv1Building + qt2 + qv2Building;
  EXPECT_NEAR(window.Noted.at("G1").Q, rooms3, 1e-6);
  EXPECT_NEAR(window.Noted.at("G1").QHL, rooms3, 1e-6);
  for (const char* owner : {"K1", "S1", ""}) {
    SCOPED_TRACE(owner);
    EXPECT_NEAR(window.Noted.at(owner).Q, building3, 1e-6);
  }
  for (const char* owner : {"K1", "S1"}) EXPECT_NEAR(window.Noted.at(owner).QHL, building3, 1e-6) << owner;
  // P2 carries more than half the building's load: the building's load
  // takes P2's own in place of its share, with all of its infiltration.
  ASSERT_GT(qt2 + qv2, building3 / 2);
  EXPECT_NEAR(window.Noted.at("").QHL, building3 - qv2Building + qv2, 1e-6);
}

// The room's balance fields are named in the diagnostics by the captions of
// the ventilation module's fields: a room without a room type has no
// minimum air change, and its check names n_min and V_min with the room's
// header.
TEST_F(TBuildingRun, TheRoomsCheckNamesItsBalanceFieldsByTheirCaptions) {
  const TModuleRootScope root{common.get(), global.get(), building.get(), floors.get(),  components.get(),
                              radiators.get(), schedules.get(), vent.get(), zones.get(), groups.get(),
                              rooms.get(),  document.get(),  DM_CatBC()};
  Build();
  FillProjectData();
  global->PF_CalcE0->SetAsBoolean(false);
  ASSERT_TRUE(IsNoValueInt(Room("P3").RoomType));
  SaveAndOpen("dom.hxd");
  calc->RunCalculation(nullptr);
  EXPECT_EQ(calc->EndState, ceStopped);
  const std::string missing = LoadStr(1493);
  EXPECT_EQ(DiagnosticsTexts(calc->DiagnosticsFileName()),
            (std::vector<std::string>{Format(LoadStr(1132), {"P3", "n!-min!_"}) + " " + missing,
                                      Format(LoadStr(1132), {"P3", "V!-min!_"}) + " " + missing}));
  const TQKDBRecord& balance = rooms->Records().R_VBalance();
  for (const char* name : {"PF_VBNmin", "PF_VBVmin", "PF_VBVeminShare", "PF_VBVemin"}) {
    const TCustomQKField* source = vent->Field(name);
    const TCustomQKField* field = balance.FindField(name);
    ASSERT_TRUE(source && field) << name;
    EXPECT_EQ(field->GetCaption(), source->GetCaption()) << name;
    EXPECT_EQ(field->GetUnits(), source->GetUnits()) << name;
  }
}

// The texts of a symbol refused in the building tree: one another part
// has, and one with the mark of a neighbour's temperature or factor.
std::string SymbolTaken(const std::string& symbol) {
  return Format(LoadStr(2060), {std::string("Pomieszczenia"_cp), symbol});
}
std::string SymbolReserved(const std::string& symbol) {
  return ToCp1250("Symbol '!B" + symbol + "!b' nie może zaczynać się od liter '!BT=!b'lub '!BBU=!b'.");
}

// A zone's and a group's symbol must be their own within the building
// tree: the symbol of any other part, a zone, group, floor or room, is
// refused on entry with the catalogue's text, and so are the marks "T="
// and "BU=".
TEST_F(TBuildingRun, AZonesOrAGroupsSymbolAnotherPartHasIsRefusedOnEntry) {
  Build();
  auto& zone = dynamic_cast<TDatBuildingZone&>(*rooms->FindRoom("S1"));
  auto& group = dynamic_cast<TDatRoomGroup&>(*rooms->FindRoom("G1"));
  zones->LinkZone(&zone);
  groups->LinkGroup(&group);
  const struct {
    TCustomQKField* Field;
    const char* Text;
    std::string Message;
  } entries[] = {
      {zones->Field("PF_Symbol"), "S1", ""},
      {zones->Field("PF_Symbol"), "S2", ""},
      {zones->Field("PF_Symbol"), "G1", SymbolTaken("G1")},
      {zones->Field("PF_Symbol"), " p1 ", SymbolTaken("P1")},
      {zones->Field("PF_Symbol"), "t=5", SymbolReserved("T=5")},
      {groups->Field("PF_Symbol"), "G1", ""},
      {groups->Field("PF_Symbol"), "G2", ""},
      {groups->Field("PF_Symbol"), "S1", SymbolTaken("S1")},
      {groups->Field("PF_Symbol"), "K1", SymbolTaken("K1")},
      {groups->Field("PF_Symbol"), "BU=0.5", SymbolReserved("BU=0.5")},
  };
  for (const auto& c : entries) {
    SCOPED_TRACE(c.Field->Owner()->Name() + std::string(" ") + c.Text);
    boxes.Clear();
    const uint8_t verdict = c.Field->CheckText(c.Text, true, true);
    EXPECT_EQ(verdict != 0, !c.Message.empty());
    EXPECT_EQ(boxes.LastText(), c.Message);
  }
  zones->LinkZone(nullptr);
  groups->LinkGroup(nullptr);
}

// A second zone with a group of its own, both given the symbols of the
// first: the run's data check names each of the two zones and each of the
// two groups at its symbol, with its own header and the catalogue's text.
TEST_F(TBuildingRun, ZonesAndGroupsThatShareASymbolAreNamedByTheRunsDataCheck) {
  Build();
  FillProjectData();
  AddPart(std::make_unique<TDatBuildingZone>(), "S2", 0).SetSymbol("S1");
  AddPart(std::make_unique<TDatRoomGroup>(), "G2", 1).SetSymbol("G1");
  SaveAndOpen("dom.hxd");
  calc->RunCalculation(nullptr);
  const int32_t zoneSymbol = static_cast<int32_t>(zones->Field("PF_Symbol")->GetGlobalId());
  const int32_t groupSymbol = static_cast<int32_t>(groups->Field("PF_Symbol")->GetGlobalId());
  const std::string zoneText = Format(LoadStr(1128), {"S1", "Symbol!_"}) + " " + SymbolTaken("S1");
  const std::string groupText = Format(LoadStr(1130), {"G1", "Symbol!_"}) + " " + SymbolTaken("G1");
  TObjectCollection items;
  ReadDiagnosticsFile(calc->DiagnosticsFileName(), items);
  std::vector<std::string> symbolItems;
  for (int32_t i = 0; i < items.Count(); ++i) {
    const auto* item = static_cast<const TErrorItem*>(items.At(i));
    if (item->FieldId != zoneSymbol && item->FieldId != groupSymbol) continue;
    EXPECT_EQ(item->ErrorType, 180);
    symbolItems.push_back(item->GetText());
  }
  EXPECT_EQ(symbolItems, (std::vector<std::string>{zoneText, groupText, zoneText, groupText}));
}

}  // namespace
}  // namespace hqz::test
