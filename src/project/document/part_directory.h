#pragma once
// The directory of parts of a project file: on writing, a count byte (the
// capacity, 40) and 40 entries of part id and stream position, written as
// zeros and filled as the parts are written; on reading, the entries of the
// current format, or the slot table of part positions of the old format
// (stream version -5). Every position, count and entry read from a file is
// checked against the file: a position before the directory or past the end
// fails the read.
#include <cstdint>
#include <utility>
#include <vector>

namespace hqz {

class TObjectStream;

class TPartDirectory {
 public:
  // The capacity written into the count byte; the writer never uses more.
  static constexpr int32_t kCapacity = 40;
  static constexpr int32_t kEntrySize = 8;
  // Stream versions below this one are files of the old format.
  static constexpr int kOldestDirectoryVersion = -4;
  // Part ids and positions.
  using TEntries = std::vector<std::pair<int32_t, int32_t>>;

  // ---- writing ----
  // The count byte and the empty entries at the stream's position.
  void BeginWrite(TObjectStream& stream);
  // Enters Part at the stream's position; the 41st entry raises
  // EStreamError "To many part positions to store" and writes nothing.
  void WritePartPosition(TObjectStream& stream, int32_t part);
  int32_t Count() const { return count_; }

  // ---- reading ----
  // The directory (or the slot table) starts at the stream's position.
  void BeginRead(TObjectStream& stream);
  int64_t HeaderEnd() const { return headerEnd_; }
  // Positions the stream at Part. False for a negative Part (the stream is
  // left at the directory); RaiseDamagedPart for a part the file does not
  // hold, and EReadError for a position outside the file.
  bool SeekPart(TObjectStream& stream, int32_t part) const;
  // The entries of the current format (part id, position) in file order, as
  // the file holds them (a written directory ends in unused zero entries);
  // the stream is left after the directory.
  TEntries ReadEntries(TObjectStream& stream) const;

  // The slot of an old-format part in the slot table; -1 for parts the old
  // format does not hold.
  static int32_t OldFormatSlot(int32_t part);

 private:
  int64_t start_ = 0;  // first entry of the file being written
  int32_t count_ = 0;
  int64_t headerEnd_ = 0;
};

// Raises EReadError for data of Part of the stream's file that cannot be
// read: "Uszkodzone dane w pliku '<file>', część <Part>."; the stream's own
// damaged-data text when the part is not known (negative) or the stream is
// in memory.
[[noreturn]] void RaiseDamagedPart(const TObjectStream& stream, int32_t part);

}  // namespace hqz
