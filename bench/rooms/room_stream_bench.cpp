// The room stream of 1 000 rooms with 12 component rows each, half of the
// rows shared with the neighbouring room (3 walls to the next room, 3 from
// the previous one, in a ring): writing it, reading it back, and beside them
// the same bytes copied through a plain buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "rooms/modules/room_stream.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/rooms_startup.h"

namespace {

using namespace hqz;

constexpr int kRooms = 1000, kOwnRows = 6, kSharedRows = 3;

struct TBenchRooms {
  TRoomStreamContext Context;
  TObjectCollection Parts;
  std::string Bytes;

  TBenchRooms() {
    StartRooms();
    std::vector<TDatRoom*> rooms;
    for (int r = 0; r < kRooms; ++r) {
      auto room = std::make_unique<TDatRoom>();
      room->SetSymbol("P" + std::to_string(r));
      rooms.push_back(static_cast<TDatRoom*>(Parts.Add(std::move(room))));
    }
    for (int r = 0; r < kRooms; ++r) {
      TDatRoom& room = *rooms[static_cast<size_t>(r)];
      TDatRoom& next = *rooms[static_cast<size_t>((r + 1) % kRooms)];
      for (int i = 0; i < kOwnRows + kSharedRows; ++i) {
        auto row = std::make_unique<TDatBCItem_InRoom>();
        row->SetRoom(&room);
        row->Component()->SetD_DisplaySymbol(i < kOwnRows ? "SZ1" : "SW1");
        row->SetD_ForTeH(i < kOwnRows ? "" : next.GetSymbol());
        TDatBCItem& component = *row->Component();
        room.Components().Add(std::move(row));
        if (i >= kOwnRows) AddComponent(next, component);
      }
    }
    auto s = TObjectStream::CreateMemory();
    WriteRoomStream(Context, *s, Parts);
    Bytes = s->MemoryData();
  }
};

TBenchRooms& Rooms() {
  static TBenchRooms rooms;
  return rooms;
}

void BM_RoomStreamWrite(benchmark::State& state) {
  TBenchRooms& rooms = Rooms();
  for (auto _ : state) {
    auto s = TObjectStream::CreateMemory();
    WriteRoomStream(rooms.Context, *s, rooms.Parts);
    benchmark::DoNotOptimize(s->GetSize());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rooms.Bytes.size()));
}
BENCHMARK(BM_RoomStreamWrite)->Unit(benchmark::kMillisecond);

void BM_RoomStreamRead(benchmark::State& state) {
  TBenchRooms& rooms = Rooms();
  for (auto _ : state) {
    auto s = TObjectStream::CreateMemory(rooms.Bytes);
    TObjectCollection read;
    ReadRoomStream(rooms.Context, *s, read, TRoomStreamMode::Import);
    benchmark::DoNotOptimize(read.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rooms.Bytes.size()));
}
BENCHMARK(BM_RoomStreamRead)->Unit(benchmark::kMillisecond);

// The same bytes written into and read out of a plain buffer in pieces of
// the size of a row's record.
void BM_RoomStreamPlainBuffer(benchmark::State& state) {
  const std::string& bytes = Rooms().Bytes;
  constexpr size_t kPiece = 16;
  for (auto _ : state) {
    std::vector<char> buffer;
    for (size_t at = 0; at < bytes.size(); at += kPiece)
      buffer.insert(buffer.end(), bytes.data() + at, bytes.data() + std::min(bytes.size(), at + kPiece));
    std::string back(buffer.size(), '\0');
    for (size_t at = 0; at < buffer.size(); at += kPiece)
      std::memcpy(back.data() + at, buffer.data() + at, std::min(kPiece, buffer.size() - at));
    benchmark::DoNotOptimize(back.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RoomStreamPlainBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
