/*
 * Writes and reads the table that says where the parts of a project file begin. Writing reserves
 * the whole table with BeginWrite and then fills one entry per WritePartPosition call. Reading
 * needs BeginRead at the start of the table; after that SeekPart can look for parts in any order,
 * since it returns to headerEnd_ itself. The stream's Version chooses between the entry list and
 * the old slot table.
 */
#include "project/document/part_directory.h"

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"

namespace hqz {
namespace {

// A part starts after the directory (or slot table) and within the file.
void SetPartPosition(TObjectStream& stream, int64_t position, int64_t directoryEnd) {
  if (position < directoryEnd || position > stream.GetSize()) stream.RaiseDamaged();
  stream.SetPosition(position);
}

}  // namespace

void TPartDirectory::BeginWrite(TObjectStream& stream) {
  count_ = 0;
  stream.WriteByte(static_cast<uint8_t>(kCapacity));
  // The entries start behind the count byte; 40 entries of 8 bytes end at start_ + 320.
  start_ = stream.GetPosition();
  for (int32_t i = 0; i < kCapacity; ++i) {
    stream.WriteInteger(0);
    stream.WriteInteger(0);
  }
}

void TPartDirectory::WritePartPosition(TObjectStream& stream, int32_t part) {
  if (count_ >= kCapacity) throw EStreamError("To many part positions to store");
  const int64_t position = stream.GetPosition();
  // The third part (count_ is 2) is entered at start_ + 16; the stream then returns to where the
  // part's data begins.
  stream.SetPosition(start_ + static_cast<int64_t>(kEntrySize) * count_);
  stream.WriteInteger(part);
  stream.WriteInteger(static_cast<int32_t>(position));
  stream.SetPosition(position);
  ++count_;
}

void TPartDirectory::BeginRead(TObjectStream& stream) { headerEnd_ = stream.GetPosition(); }

int32_t TPartDirectory::OldFormatSlot(int32_t part) {
  switch (part) {
    case 30: return 0;
    case 84: return 1;
    case 82: return 2;
    case 115: return 3;
    case 12: return 6;
    case 14: return 7;
    case 170: return 8;
    case 180: return 9;
    case 190: return 10;
    default: return -1;
  }
}

bool TPartDirectory::SeekPart(TObjectStream& stream, int32_t part) const {
  stream.SetPosition(headerEnd_);
  if (part < 0) return false;
  if (stream.Version < kOldestDirectoryVersion) {
    const int32_t slot = OldFormatSlot(part);
    if (slot < 0) RaiseDamagedPart(stream, part);
    // Slots are 4 bytes wide: part 115 in slot 3 is read at headerEnd_ + 12.
    const int64_t entry = headerEnd_ + 4 * static_cast<int64_t>(slot);
    if (entry + 4 > stream.GetSize()) stream.RaiseDamaged();
    stream.SetPosition(entry);
    const int32_t position = stream.ReadInteger();
    // The slot table has no count: a part lies at least behind the slots named.
    SetPartPosition(stream, position, entry + 4);
    return true;
  }
  const TEntries entries = ReadEntries(stream);
  const int64_t directoryEnd = stream.GetPosition();
  for (const auto& [id, position] : entries) {
    // The first entry with the id wins. Part 0 would match an unused entry, but position 0 lies
    // before directoryEnd and fails the read.
    if (id != part) continue;
    SetPartPosition(stream, position, directoryEnd);
    return true;
  }
  RaiseDamagedPart(stream, part);
}

TPartDirectory::TEntries TPartDirectory::ReadEntries(TObjectStream& stream) const {
  stream.SetPosition(headerEnd_);
  const int32_t count = stream.ReadByte();
  stream.CheckCount(count, kEntrySize);
  TEntries entries;
  entries.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    // Read in its own statement, because C++ does not fix the order in which call arguments are
    // evaluated.
    const int32_t id = stream.ReadInteger();
    entries.emplace_back(id, stream.ReadInteger());
  }
  return entries;
}

void RaiseDamagedPart(const TObjectStream& stream, int32_t part) {
  if (part < 0 || stream.FileName().empty()) stream.RaiseDamaged();
  throw EReadError(
      Format("Uszkodzone dane w pliku '%s', część %d."_cp, {stream.FileName(), static_cast<int64_t>(part)}));
}

}  // namespace hqz
