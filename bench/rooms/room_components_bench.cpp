// The per-component terms of the design heat load (Fc, Ukc, TeH, dTH and
// Qt) of 1 000 rooms with 12 components each: internal walls of 4 x 2.7 m
// facing a given temperature, each with a 1.2 x 1.5 m window built in.
// Beside it, the same arithmetic over plain doubles. The terms are kept for
// one data version: the first benchmark reads them as a recalculation and
// the result output do, the second after every edit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_room.h"

namespace {

using namespace hqz;

// The components count walls and windows together and are made in pairs, so the number has to stay
// even for the item counts below to hold.
constexpr int kRooms = 1000, kComponents = 12;

// A room that answers the component code with constants, so that the time measured is that of the
// components' terms and not of a real room's own calculation.
class TBenchRoom : public TStreamableObject, public IComponentRoom {
 public:
  // The rows refer to one another as wall and window and to this room. Their links are dropped
  // while all of them still exist, before the collection frees them.
  ~TBenchRoom() override {
    for (int32_t i = 0; i < Entries.Count(); ++i) static_cast<TDatBCItem_InRoom*>(Entries.At(i))->DropLinks();
  }
  TStreamableObject* RoomObject() override { return this; }
  TObjectCollection& ComponentEntries() override { return Entries; }
  TObjectCollection& ThermalBridges() override { return Bridges; }
  std::string RoomSymbol() const override { return "P"; }
  void ComponentsChanged() override {}
  // Against the 8 °C typed in AddEntry this leaves a difference of 12 K, the same that the plain
  // loop gets from 20 - te.
  double RoomTiH() const override { return 20; }
  double RoomTiC() const override { return 26; }
  double RoomHK() const override { return 2.7; }
  double RoomHs() const override { return 2.7; }
  double RoomTGrad() const override { return 0; }
  double RoomZ() const override { return 1; }
  double RoomZG() const override { return kNoValueFloat; }
  double RoomZGW() const override { return kNoValueFloat; }
  double RoomCalculatedP() const override { return kNoValueFloat; }
  double RoomCalculatedA() const override { return kNoValueFloat; }
  double RoomV() const override { return 50; }
  int32_t RoomHeatingType() const override { return 1; }
  bool RoomIsHeated() const override { return true; }
  bool RoomIsBasement() const override { return false; }
  bool RoomFloorBelowGround() const override { return false; }
  bool RoomOnUpperStorey() const override { return false; }
  bool RoomOnGroundFloor() const override { return true; }
  const TStreamableObject* RoomGroup() const override { return nullptr; }
  int32_t RoomGroupQregType() const override { return kNoValueInt; }

  TObjectCollection Bridges;
  TObjectCollection Entries;
};

// Sets the program-wide PlacedLinks and data version for its lifetime and resets both at the end,
// so two of these must not live at once.
struct TBenchRooms {
  // Declared before the rooms, so that it outlives the components bound to its items.
  TCat Cat;
  std::vector<std::unique_ptr<TBenchRoom>> Rooms;

  TBenchRooms() {
    for (auto [symbol, typ] : {std::pair{"SW1", bcSW}, {"OKW1", bcOKW}}) {
      auto item = std::make_unique<TCatBCStandardItem>();
      item->SetSymbol(symbol);
      item->SetTyp(typ);
      item->ForU.SetText("1,3");
      item->ForD.SetText("0,3");
      Cat.InsertItem(std::move(item));
    }
    PlacedLinks().MultyLayerCat = &Cat;
    CoreGlobals().DataVersion = 1;
    for (int r = 0; r < kRooms; ++r) {
      auto room = std::make_unique<TBenchRoom>();
      for (int c = 0; c < kComponents; c += 2) {
        TDatBCItem_InRoom* wall = AddEntry(*room, "SW1", 4, 2.7);
        TDatBCItem_InRoom* window = AddEntry(*room, "OKW1", 1.2, 1.5);
        wall->AddChild(window);
      }
      Rooms.push_back(std::move(room));
    }
    // Values kept while the rooms were being built belong to version 1; raising it makes the first
    // read compute them from the finished rooms.
    ++CoreGlobals().DataVersion;
  }
  ~TBenchRooms() {
    // The rooms go first, while the link still points to a living catalogue; the link is cleared
    // before Cat itself is destroyed.
    Rooms.clear();
    PlacedLinks() = TPlacedLinks{};
    CoreGlobals().DataVersion = 0;
  }
  static TDatBCItem_InRoom* AddEntry(TBenchRoom& room, const char* symbol, double l, double h) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    // The sizes go straight into the number fields. The texts "l" and "h" carry no number, so a
    // size is changed through the arguments.
    c.D_L_F = l, c.SetD_ForL_F("l");
    c.D_H = h, c.SetD_ForH("h");
    entry->SetD_ForTeH("T=8");
    // Taken before the move, which leaves the unique_ptr empty; the room owns the row from then
    // on.
    TDatBCItem_InRoom* raw = entry.get();
    room.Entries.Add(std::move(entry));
    return raw;
  }
};

// Nothing raises the data version inside the loop, so after the first pass the terms are read as
// kept.
void BM_RoomComponentTerms(benchmark::State& state) {
  TBenchRooms rooms;
  for (auto _ : state) {
    double sum = 0;
    for (const auto& room : rooms.Rooms)
      for (const TStreamableObject* item : room->Entries) {
        const auto* e = static_cast<const TDatBCItem_InRoom*>(item);
        const TDatBCItem& c = *e->Component();
        // The sum mixes areas, temperatures and watts and means nothing as a figure; it uses every
        // result, so that no call can be dropped.
        sum += c.GetFc() + c.GetUkc() + e->GetTeH() + e->GetdTH() + e->GetQt();
      }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRooms * kComponents);
}
BENCHMARK(BM_RoomComponentTerms)->Unit(benchmark::kMillisecond);

// The same after each edit: a new data version, so every component is
// brought up to date and every term computed once more.
void BM_RoomComponentTermsAfterAnEdit(benchmark::State& state) {
  TBenchRooms rooms;
  for (auto _ : state) {
    // A single raise outdates the terms of all 12 000 components, and it is part of the timed
    // pass.
    ++CoreGlobals().DataVersion;
    double sum = 0;
    for (const auto& room : rooms.Rooms)
      for (const TStreamableObject* item : room->Entries) {
        const auto* e = static_cast<const TDatBCItem_InRoom*>(item);
        const TDatBCItem& c = *e->Component();
        sum += c.GetFc() + c.GetUkc() + e->GetTeH() + e->GetdTH() + e->GetQt();
      }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRooms * kComponents);
}
BENCHMARK(BM_RoomComponentTermsAfterAnEdit)->Unit(benchmark::kMillisecond);

// The lower bound for the two benchmarks above: the same number of rows, without objects, look-ups
// or version checks.
void BM_RoomComponentTermsPlainDoubles(benchmark::State& state) {
  struct TRow {
    double L, H, Inserted, U, Te;
  };
  // Even rows stand for walls, odd ones for windows. The 1.8 is the window's 1.2 x 1.5 m, taken
  // off its wall.
  std::vector<TRow> rows;
  for (int i = 0; i < kRooms * kComponents; ++i)
    rows.push_back(i % 2 == 0 ? TRow{4, 2.7, 1.8, 1.3, 8} : TRow{1.2, 1.5, 0, 1.3, 8});
  // Lets the table's address escape, so that the compiler cannot work the sums out from the known
  // constants.
  benchmark::DoNotOptimize(rows.data());
  for (auto _ : state) {
    double sum = 0;
    for (const TRow& r : rows) {
      // A wall gives 10.8 - 1.8 = 9 m² and 9 * 1.3 * 12 = 140.4 W, a window 1.8 m² and 28.08 W.
      // The max keeps an area from going negative if the inserted part is larger than the wall.
      const double fc = std::max(r.L * r.H - r.Inserted, 0.0), ukc = r.U, te = r.Te, dt = 20 - te;
      sum += fc + ukc + te + dt + fc * ukc * dt;
    }
    benchmark::DoNotOptimize(sum);
  }
  // Counts rows, not terms, as the other two do, so the rates compare directly.
  state.SetItemsProcessed(state.iterations() * kRooms * kComponents);
}
BENCHMARK(BM_RoomComponentTermsPlainDoubles)->Unit(benchmark::kMillisecond);

}  // namespace
