#pragma once
// A named stand-in of the room's certificate object, whose own module comes
// later: it takes its place in the room's record with an empty record, so
// that a project file has the room's whole layout, and answers with nothing.
#include <memory>

#include "project/buildparts/build_part_stand_ins.h"

namespace hqz {

// The certificate object of a room; written without a class id.
class TDatRoomECer : public TCustomDatECer {
  HQZ_CLASS(TDatRoomECer)
 public:
  void StoreExt(TObjectStream& /*s*/) const override {}
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    if (!dest) dest = std::make_unique<TDatRoomECer>();
    TCustomDatECer::GetCopy(dest);
  }
};

}  // namespace hqz
