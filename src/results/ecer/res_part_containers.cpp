/*
 * Answers the catalogue's questions from the wrapped build part, or with fixed values for the
 * building when there is no part. Nothing is cached, so each call reads the part anew and the part
 * must outlive its container.
 */
#include "results/ecer/res_part_containers.h"

#include <algorithm>

#include "core/drawing/colours.h"
#include "core/text/string_table.h"
#include "results/buildparts/res_build_part.h"
#include "results/ecer/res_ecer.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomResBuildPartContainer, TCatItem)
HQZ_DEFINE_CLASS(TResEcerBuildPartContainer, TCustomResBuildPartContainer)
HQZ_DEFINE_CLASS(TResDiagramBuildPartContainer, TCustomResBuildPartContainer)

namespace {

constexpr int kTextBuilding = 1121;  // "Budynek"
constexpr int32_t kBuildingTyp = 4;

bool IsKind(const TCustomResBuildPart* part, TResPartKind kind) { return part && part->Kind() == kind; }

// A group under a floor, directly or through a zone.
bool LiesUnderFloor(const TCustomResBuildPart& group) {
  // A null owner fails both kind tests and gives false. At most one zone is stepped over.
  const TCustomResBuildPart* owner = group.GetOwnerPart();
  if (IsKind(owner, TResPartKind::Zone)) owner = owner->GetOwnerPart();
  return IsKind(owner, TResPartKind::Floor);
}

}  // namespace

TColor TCustomResBuildPartContainer::GetBackgroundColor() const {
  return part_ ? part_->GetBackgroundColor() : clWindow;
}

std::string TCustomResBuildPartContainer::GetDescription() const {
  return part_ ? part_->GetDescription() : std::string();
}

std::string TCustomResBuildPartContainer::GetSymbol() const {
  return part_ ? part_->GetSymbol() : LoadStr(kTextBuilding);
}

int32_t TCustomResBuildPartContainer::GetTyp() const { return part_ ? part_->GetTyp() : kBuildingTyp; }

// A room group of level 2 stays at 2 under a floor but becomes 3 elsewhere. The group test has to
// precede the general rule, which would add the 1 in both cases.
int32_t TCustomResBuildPartContainer::GetTreeLevel() const {
  if (!part_ || part_->Kind() == TResPartKind::Building) return 0;
  if (part_->Kind() == TResPartKind::Zone) return 1;
  if (part_->Kind() == TResPartKind::RoomGroup && LiesUnderFloor(*part_)) return part_->GetTreeLevel();
  return std::max(part_->GetTreeLevel() + 1, 1);
}

TResObjectECer* TCustomResBuildPartContainer::Certificate() const { return part_ ? part_->GetECerResult() : nullptr; }

bool TCustomResBuildPartContainer::HasPrintout() const {
  const TResObjectECer* ecer = Certificate();
  return ecer && ecer->GetHasReport() > 0;
}

// The printout test comes first: a part of type 1 with a printout gives -2, without one 1. A
// container without a part has no certificate and type 4, so it gives 0.
int32_t TResEcerBuildPartContainer::ImageIndex() const {
  if (HasPrintout()) return kDefaultPicture;
  switch (GetTyp()) {
    case 1: return 1;
    case 2: return 2;
    case kBuildingTyp: return 0;
    default: return kNoImage;
  }
}

}  // namespace hqz
