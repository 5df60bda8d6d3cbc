#include "records/views/view_format_link.h"

#include <map>
#include <vector>

#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "records/views/view_format.h"

namespace hqz {

HQZ_DEFINE_CLASS(TViewFormatObjectLink, TTreeItemObjectLink)

TCustomItemViewFormat* TViewFormatObjectLink::Format() const {
  return dynamic_cast<TCustomItemViewFormat*>(LinkedObject);
}

std::string TViewFormatObjectLink::GetPath() const {
  std::string path;
  for (const TCustomTreeItem* item = this; item; item = item->Parent()) {
    const auto* link = dynamic_cast<const TViewFormatObjectLink*>(item);
    const TCustomItemViewFormat* format = link ? link->Format() : nullptr;
    if (!format) break;
    path = item == this ? format->GetFormatName() : format->GetFormatName() + "." + path;
  }
  return path;
}

int32_t TViewFormatObjectLink::GetLinkId() const {
  if (!idKnown_) {
    id_ = StrCrc32(GetPath());
    idKnown_ = true;
  }
  return id_;
}

void TViewFormatObjectLink::Store(TObjectStream& stream) const {
  const TCustomItemViewFormat* format = Format();
  if (!format) throw EObjectStream("StreamableObject object not assigned to TTreeItemObjectLink");
  stream.WriteInteger(GetLinkId());
  format->Store(stream);
}

void TViewFormatObjectLink::Load(TObjectStream& stream) {
  TCustomItemViewFormat* format = Format();
  if (!format) throw EObjectStream("StreamableObject object not assigned to TTreeItemObjectLink");
  stream.ReadInteger();
  format->Load(stream);
}

// ---- stored settings of a tree ----

namespace {

// The links of a tree in one list for writing: each entry is written with
// the class id of the node it links, not that of the link.
class TFormatLinkList : public TObjectCollection {
 public:
  using TObjectCollection::TObjectCollection;
  void PutItem(TObjectStream& stream, const TStreamableObject& item) const override {
    const auto& link = static_cast<const TViewFormatObjectLink&>(item);
    stream.WriteCardinal(link.Format()->GetRegistrationCode());
    link.Store(stream);
  }
};

// The links under Top in pre-order (Top itself left out).
std::vector<TViewFormatObjectLink*> LinksOf(const TCustomTreeItem& top) {
  std::vector<TViewFormatObjectLink*> links;
  std::vector<const TCustomTreeItem*> stack{&top};
  while (!stack.empty()) {
    const TCustomTreeItem* item = stack.back();
    stack.pop_back();
    if (item != &top) links.push_back(static_cast<TViewFormatObjectLink*>(const_cast<TCustomTreeItem*>(item)));
    for (int32_t i = item->GetChildCount() - 1; i >= 0; --i) stack.push_back(item->Child(i));
  }
  return links;
}

// The end offset, the class id and the link id: the least an entry holds.
constexpr int64_t kMinEntrySize = 12;

}  // namespace

void TCustomItemViewFormat::SaveFormatValues(TObjectStream& stream) {
  TViewFormatObjectLink top;
  AddVisibleLinks(top, false, false);
  const std::vector<TViewFormatObjectLink*> links = LinksOf(top);
  // The ids come from the links' places in the tree; once known, the links
  // move from the tree into one list.
  for (TViewFormatObjectLink* link : links) link->GetLinkId();
  TFormatLinkList list(static_cast<int32_t>(links.size()));
  for (TViewFormatObjectLink* link : links) {
    list.Insert(link->SetParent(nullptr));
  }
  list.StoreWithOffsets(stream);
}

void TCustomItemViewFormat::LoadFormatValues(TObjectStream& stream) {
  TViewFormatObjectLink top;
  AddVisibleLinks(top, false, false);
  std::map<int32_t, TViewFormatObjectLink*> byId;
  for (TViewFormatObjectLink* link : LinksOf(top)) {
    auto [it, added] = byId.emplace(link->GetLinkId(), link);
    if (!added)
      ShowErrorFmt("Format %S has duplicate item\r\n%S %D\r\n%S %D",
                   {GetCaption(), it->second->GetPath(), it->first, link->GetPath(), link->GetLinkId()});
  }
  const int32_t count = stream.ReadInteger();
  stream.ReadInteger();  // limit
  stream.ReadInteger();  // delta
  stream.CheckCount(count, kMinEntrySize);
  for (int32_t i = 0; i < count; ++i) {
    const int64_t start = stream.GetPosition();
    const int64_t end = stream.ReadInteger();
    // An end that does not lie past the entry's head would read it again.
    if (end < start + kMinEntrySize || end > stream.GetSize()) stream.RaiseDamaged();
    const uint32_t code = stream.ReadCardinal();
    const int64_t data = stream.GetPosition();
    auto it = byId.find(stream.ReadInteger());
    if (it != byId.end() && it->second->Format()->GetRegistrationCode() == code) {
      stream.SetPosition(data);
      it->second->Load(stream);
    }
    stream.SetPosition(end);
  }
}

}  // namespace hqz
