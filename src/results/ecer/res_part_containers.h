#pragma once
// The result build parts as items of the certificate and diagram
// catalogues: each container wraps one part (not owned) and answers for it
// what the catalogue lists show; without a part it stands for the building.
#include <cstdint>
#include <string>

#include "catalog/cats/cat_item.h"

namespace hqz {

class TCustomResBuildPart;
class TResObjectECer;

class TCustomResBuildPartContainer : public TCatItem {
  HQZ_CLASS(TCustomResBuildPartContainer)
 public:
  explicit TCustomResBuildPartContainer(TCustomResBuildPart* part = nullptr) : part_(part) {}

  TCustomResBuildPart* Part() const { return part_; }
  TColor GetBackgroundColor() const override;
  std::string GetDescription() const override;
  // The part's symbol; text 1121 "Budynek" without a part.
  std::string GetSymbol() const override;
  // The part's type; 4 without a part.
  int32_t GetTyp() const override;
  // 0 for the building, 1 for a zone, a group's own level under a floor,
  // else the part's level plus 1 and at least 1.
  int32_t GetTreeLevel() const override;
  // The part's certificate result; null without one.
  TResObjectECer* Certificate() const;
  // A certificate whose printout is wanted.
  bool HasPrintout() const;

 private:
  TCustomResBuildPart* part_;
};

class TResEcerBuildPartContainer : public TCustomResBuildPartContainer {
  HQZ_CLASS(TResEcerBuildPartContainer)
 public:
  using TCustomResBuildPartContainer::TCustomResBuildPartContainer;
  // The image the certificate catalogue shows: the catalogue's default
  // picture for a part with a printout, else the index in the glyphs of the
  // heating certificate module by type, none for other types.
  static constexpr int32_t kDefaultPicture = -2, kNoImage = -1;
  int32_t ImageIndex() const;
};

class TResDiagramBuildPartContainer : public TCustomResBuildPartContainer {
  HQZ_CLASS(TResDiagramBuildPartContainer)
 public:
  using TCustomResBuildPartContainer::TCustomResBuildPartContainer;
};

}  // namespace hqz
