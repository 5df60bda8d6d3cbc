/*
 * Loads the building tree into catAll_, which owns the parts, and derives from it plain pointer
 * lists of rooms, groups, zones and floors. Class checks, owner assignment, sorting by kind and
 * the parts' own AfterTreeRead follow one another in that order, each relying on the one before.
 * The lists are valid just as long as catAll_ keeps its items.
 */
#include "results/buildparts/res_room_section.h"

#include <utility>

#include "core/stream/object_stream.h"
#include "core/views/progress.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_room.h"

namespace hqz {

TResRoomSection::TResRoomSection() { catAll_.Configure(nullptr, false); }

TResRoomSection::~TResRoomSection() { ClearResults(); }

TCustomResBuildPart* TResRoomSection::Part(int32_t index) const {
  return static_cast<TCustomResBuildPart*>(catAll_.At(index));
}

void TResRoomSection::ReadResults(TObjectStream& stream) {
  ClearResults();
  {
    // The application's progress follows the read; the list's own handler
    // comes back however the read ends.
    struct TRestore {
      TCatCollection& List;
      TObjectCollection::TProgressEvent Previous;
      ~TRestore() { List.OnProgress = std::move(Previous); }
    } restore{catAll_, catAll_.OnProgress};
    catAll_.OnProgress = [](const TObjectCollection& sender, bool& cancel, double percent) {
      ApplProgress().SetPositionFloat(sender, cancel, percent);
    };
    catAll_.ReadRecords(stream, TCatCollection::TRecordForm::Ext, false);
  }
  std::vector<TCustomResBuildPart*> parts;
  parts.reserve(static_cast<size_t>(catAll_.Count()));
  for (int32_t i = 0; i < catAll_.Count(); ++i) {
    auto* part = ClassCast<TCustomResBuildPart>(catAll_.At(i));
    if (!part) {
      // A wrong item drops the whole tree first, so no half-checked parts remain once the error is
      // raised.
      ClearResults();
      stream.RaiseDamaged();
    }
    parts.push_back(part);
  }
  AssignResBuildPartOwners(parts);
  for (TCustomResBuildPart* part : parts) {
    switch (part->Kind()) {
      case TResPartKind::Room: rooms_.push_back(static_cast<TResRoom*>(part)); break;
      case TResPartKind::RoomGroup: groups_.push_back(part); break;
      case TResPartKind::Zone: zones_.push_back(part); break;
      case TResPartKind::Floor:
        // Counts floors alone, taken before the push: for floor, room, floor the second floor gets
        // 1, not 2.
        part->CollPos = static_cast<int32_t>(floors_.size());
        floors_.push_back(part);
        break;
      default: break;
    }
  }
  // Runs last, when owners and floor positions are set.
  for (TCustomResBuildPart* part : parts) part->AfterTreeRead();
}

void TResRoomSection::ClearResults() {
  rooms_.clear();
  floors_.clear();
  zones_.clear();
  groups_.clear();
  catAll_.FreeAll();
}

}  // namespace hqz
