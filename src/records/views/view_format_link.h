#pragma once
// Links to view-format nodes: the nodes of a tree hold their children as
// links, and the stored settings of a tree are written and read through a
// tree of links built for the purpose. A link's id is the CRC-32 of its path:
// the format names of the links from the first one under the top link (a
// link that stands for no node) down to it, joined with ".".
#include <cstdint>
#include <string>

#include "core/collections/tree_item.h"

namespace hqz {

class TCustomItemViewFormat;

class TViewFormatObjectLink : public TTreeItemObjectLink {
  HQZ_CLASS(TViewFormatObjectLink)
 public:
  using TTreeItemObjectLink::TTreeItemObjectLink;

  int32_t State = 0;
  // The linked node, or none.
  TCustomItemViewFormat* Format() const;
  std::string GetPath() const;
  // StrCrc32 of the path, computed once.
  int32_t GetLinkId() const;

  // The link id, then the node's own stream form.
  void Store(TObjectStream& stream) const override;
  // Skips the id and reads the node's form again in place.
  void Load(TObjectStream& stream) override;

 private:
  mutable int32_t id_ = 0;
  mutable bool idKnown_ = false;
};

}  // namespace hqz
