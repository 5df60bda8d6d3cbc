#pragma once
// The rows of the detailed room results table: every build part of the
// building tree occupies a block of rows (a zone, floor or room group the
// visible records of its module's norm group; a room its basic line, data,
// components, results and radiators). The counts are kept per part and in
// total for the device they were counted on; another device, a format
// change or a reload counts anew.
#include <cstdint>
#include <vector>

#include "records/views/visibility.h"

namespace hqz {

class TCustomQKDBRecord;
class TCustomResBuildPart;
class TDM_ResRoom;
class TStreamableObject;

struct TResRoomRow {
  TCustomQKDBRecord* Record = nullptr;  // none: an empty line
  TStreamableObject* Object = nullptr;
};

class TResRoomRows {
 public:
  explicit TResRoomRows(TDM_ResRoom& module) : module_(module) {}

  // The counts are counted anew at the next question.
  void MarkStale() {
    total_ = -1;
    cachedPart_ = -1;
  }
  // No rows until the next load.
  void SetCleared();
  bool IsStale() const { return total_ < 0; }
  // The rows of every part on Device (the current device of the table).
  int32_t Count(TDisplayDevice device);
  // Row Row on Device; an empty row beyond the rows.
  TResRoomRow Row(TDisplayDevice device, int32_t row);
  // The rows of one part on Device, made afresh.
  void PartRows(const TCustomResBuildPart& part, TDisplayDevice device, std::vector<TResRoomRow>& rows) const;
  // Every part's first row: a running total from 0 (set into the parts).
  void Renumber(TDisplayDevice device);

 private:
  void Renew(TDisplayDevice device);

  TDM_ResRoom& module_;
  std::vector<int32_t> first_;  // per part of CatAll, with the total last
  int32_t total_ = 0;
  TDisplayDevice device_ = iv_Screen;
  // The rows of the part asked last.
  int32_t cachedPart_ = -1;
  std::vector<TResRoomRow> cachedRows_;
};

}  // namespace hqz
