// Writes the seeds of the room stream harness that the tree editing makes,
// and the 3.00 rooms part of the part-import harness:
//   room_stream_seeds <corpus folder>
// fuzz_room_stream/paste_collapsed_group: byte 1 (a paste) and what the copy
//   of a collapsed group writes: the group with its two rooms, which share
//   a wall, each with a wall outside;
// fuzz_room_stream/next_floor_selection: byte 1 and what the next-floor
//   command copies: a floor and three rooms P1, P2, P3 in a row, each
//   sharing a wall with the next, each with a wall outside;
// fuzz_project_file_import/old_rooms: byte 0x88 (part 115 behind the 3.00
//   header) and a 3.00 body: its table of part positions, part 115 as the
//   catalogue's old form holding one room of the old generation (the room
//   seed fuzz_room_record/room300), and a value in each of the parts 170,
//   180 and 190 that the harness reads.
// Each stream is read back as its harness reads it and must give what was
// written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../core/fuzz_support.h"
#include "../project/project_program.h"
#include "catalog/cats/custom_cat.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "rooms/modules/room_stream.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/dat_room.h"

namespace {

using namespace hqz;

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

template <class T>
T& Add(TObjectCollection& parts, const std::string& symbol, int32_t level) {
  auto part = std::make_unique<T>();
  part->SetSymbol(symbol);
  part->SetTreeLevel(level);
  T& added = *part;
  parts.Add(std::move(part));
  return added;
}

TDatBCItem_InRoom& AddWall(TDatRoom& room, const std::string& symbol, const std::string& length) {
  auto entry = std::make_unique<TDatBCItem_InRoom>();
  entry->SetRoom(&room);
  TDatBCItem& c = *entry->Component();
  c.SetD_DisplaySymbol(symbol);
  c.SetD_ForL_F(length);
  c.SetD_ForH("3");
  c.SetD_ForNo("1");
  TDatBCItem_InRoom& ref = *entry;
  room.Components().Add(std::move(entry));
  return ref;
}

TDatRoom& AddRoom(TObjectCollection& parts, const std::string& symbol, int32_t level) {
  TDatRoom& room = Add<TDatRoom>(parts, symbol, level);
  room.SetD_HeatingType(1);
  room.D_ForTiH = "20";
  room.D_ForHs = "3";
  room.SetD_ForF("12");
  AddWall(room, "SZ1", "4").Component()->SetD_Orient(0);
  return room;
}

// A wall of From towards To, which holds the same component.
void ShareWall(TDatRoom& from, TDatRoom& to) {
  TDatBCItem_InRoom& wall = AddWall(from, "SW1", "3");
  wall.SetD_ForTeH(to.GetSymbol());
  AddComponent(to, *wall.Component());
}

// "symbol/level:rows" of every part, the rows' other sides named.
std::string Describe(const TObjectCollection& parts) {
  std::string text;
  for (int32_t i = 0; i < parts.Count(); ++i) {
    const auto* part = dynamic_cast<const TCustomDatBuildPart*>(parts.At(i));
    if (!part) return "?";
    text += part->GetSymbol() + "/" + std::to_string(part->GetTreeLevel());
    if (const auto* room = dynamic_cast<const TDatRoom*>(part))
      for (int32_t r = 0; r < room->Components().Count(); ++r)
        if (const auto* row = dynamic_cast<const TDatBCItem_InRoom*>(room->Components().At(r)))
          text += ":" + row->Component()->GetDisplaySymbol() + ">" + row->GetD_ForTeH();
    text += " ";
  }
  return text;
}

// The harness's paste byte and the room stream of Parts; read back against
// an empty project it must give the same parts.
bool WriteStreamSeed(const std::filesystem::path& file, const TObjectCollection& parts) {
  TObjectCollection none;
  TRoomStreamContext context;
  context.CatAll = &none;
  auto s = TObjectStream::CreateMemory();
  WriteRoomStream(context, *s, parts);
  auto in = TObjectStream::CreateMemory(s->MemoryData());
  TObjectCollection read;
  ReadRoomStream(context, *in, read, TRoomStreamMode::Paste);
  if (Describe(read) != Describe(parts)) {
    std::cerr << file << ": read back as " << Describe(read) << " instead of " << Describe(parts) << "\n";
    return false;
  }
  return WriteFile(file, std::string(1, '\1') + s->MemoryData());
}

bool CollapsedGroup(const std::filesystem::path& corpus) {
  TObjectCollection parts;
  Add<TDatRoomGroup>(parts, "G1", 0);
  TDatRoom& p1 = AddRoom(parts, "P1", 1);
  TDatRoom& p2 = AddRoom(parts, "P2", 1);
  ShareWall(p1, p2);
  return WriteStreamSeed(corpus / "fuzz_room_stream" / "paste_collapsed_group", parts);
}

bool NextFloorSelection(const std::filesystem::path& corpus) {
  TObjectCollection parts;
  TDatFloor& floor = Add<TDatFloor>(parts, "K1", 0);
  floor.D_ForFloorLevel = "0";
  TDatRoom& p1 = AddRoom(parts, "P1", 1);
  TDatRoom& p2 = AddRoom(parts, "P2", 1);
  TDatRoom& p3 = AddRoom(parts, "P3", 1);
  ShareWall(p1, p2);
  ShareWall(p2, p3);
  return WriteStreamSeed(corpus / "fuzz_room_stream" / "next_floor_selection", parts);
}

// The body of a 3.00 project file behind its header: the table of part
// positions (from the start of the file), part 115 and the parts the
// harness reads after it.
bool OldRoomsPart(const std::filesystem::path& corpus) {
  const std::string room = FileBytes(corpus / "fuzz_room_record" / "room300").substr(1);
  if (room.empty()) {
    std::cerr << "fuzz_room_record/room300 is missing\n";
    return false;
  }
  TProjectFileKinds& kinds = ProjectFileKinds();
  const std::string probe = hqz::fuzz::RunDir() + "/probe.hxd";
  hqz::fuzz::WriteVersionedFile(probe, kinds.OldData, {}, false);
  const int64_t header = static_cast<int64_t>(FileBytes(probe).size());

  // Slots 3 (part 115), 8, 9 and 10 (parts 170, 180, 190) of eleven.
  constexpr int32_t kSlots = 11;
  auto s = TObjectStream::CreateMemory();
  for (int32_t i = 0; i < kSlots; ++i) s->WriteInteger(0);
  const auto setSlot = [&s, header](int32_t slot) {
    const int64_t at = s->GetPosition();
    s->SetPosition(4 * static_cast<int64_t>(slot));
    s->WriteInteger(static_cast<int32_t>(header + at));
    s->SetPosition(at);
  };
  setSlot(3);
  // One record: the position behind it, the room's 16-bit class id, the room.
  s->WriteSmallIntValue(1);
  s->WriteSmallIntValue(1);
  s->WriteSmallIntValue(10);
  const int64_t record = s->GetPosition();
  s->WriteInteger(0);
  s->WriteSmallInt(static_cast<int16_t>(TDatRoom().GetRegistrationCode16()));
  s->Write(room.data(), room.size());
  const int64_t end = s->GetPosition();
  s->SetPosition(record);
  s->WriteInteger(static_cast<int32_t>(header + end));
  s->SetPosition(end);
  for (int32_t slot : {8, 9, 10}) {
    setSlot(slot);
    s->WriteDouble(20.0 + slot);
  }
  const std::string body = s->MemoryData();

  // The harness's file, read as the project document reads an old part 115.
  const std::string file = hqz::fuzz::RunDir() + "/inny.hxd";
  hqz::fuzz::WriteVersionedFile(file, kinds.OldData, body, false);
  auto in = TObjectStream::CreateVersionedNoFlag(0, file, kinds.OldData, fmOpenRead);
  in->Version -= 5;
  in->SetPosition(header + 4 * 3);
  in->SetPosition(in->ReadInteger());
  TCat rooms;
  rooms.SetSorted(false);
  rooms.ReadItems(*in);
  const auto* read = rooms.GetCount() == 1 ? dynamic_cast<const TDatRoom*>(rooms.GetItemAt(0)) : nullptr;
  if (!read || in->GetPosition() != header + end) {
    std::cerr << "old_rooms: part 115 does not read back as one room\n";
    return false;
  }
  return WriteFile(corpus / "fuzz_project_file_import" / "old_rooms", std::string(1, '\x88') + body);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: room_stream_seeds <corpus folder>\n";
    return 2;
  }
  // Floors and room groups keep their fields in their modules' records.
  hqz::fuzz::ProjectProgram();
  const std::filesystem::path corpus = argv[1];
  return CollapsedGroup(corpus) && NextFloorSelection(corpus) && OldRoomsPart(corpus) ? 0 : 1;
}
