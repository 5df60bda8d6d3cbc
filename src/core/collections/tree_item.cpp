#include "core/collections/tree_item.h"

#include "core/stream/object_stream.h"
#include "core/text/string_table.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomTreeItem, TLinesItem)
HQZ_DEFINE_CLASS(TTreeItemObjectLink, TCustomTreeItem, .Code = 155)

// ---- tree items ----

TCustomTreeItem::TCustomTreeItem(int32_t captionId, int32_t hintId)
    : CaptionId(captionId), HintId(hintId), children_(std::make_unique<TObjectCollection>()) {
  Id = -1;
}

TCustomTreeItem::~TCustomTreeItem() {
  if (parent_) {
    parent_->children_->Delete(this);
    parent_ = nullptr;
  }
  for (int32_t i = 0; i < children_->Count(); ++i)
    if (TCustomTreeItem* child = Child(i); child && child->parent_ == this) child->parent_ = nullptr;
  // children_ frees the children.
}

TCustomTreeItem* TCustomTreeItem::Child(int32_t index) const {
  return dynamic_cast<TCustomTreeItem*>(children_->At(index));
}

void TCustomTreeItem::SetParent(TCustomTreeItem* newParent) {
  if (newParent == parent_) return;
  if (parent_) parent_->children_->Delete(this);
  parent_ = newParent;
  if (newParent && newParent->children_->IndexOf(this) < 0) newParent->children_->Insert(this);
}

void TCustomTreeItem::InsertChild(int32_t index, TCustomTreeItem* item) {
  // An item listed under another parent (or already here) would be owned twice.
  if (item && item->parent_) {
    item->parent_->children_->Delete(item);
    item->parent_ = nullptr;
  }
  children_->AtInsert(index, item);
  item->parent_ = this;
}

int32_t TCustomTreeItem::GetLevel() const {
  int32_t level = 0;
  for (const TCustomTreeItem* p = parent_; p; p = p->parent_) ++level;
  return level;
}

void TCustomTreeItem::AddToCollection(TObjectCollection& collection) {
  collection.Insert(this);
  for (int32_t i = 0; i < children_->Count(); ++i)
    if (TCustomTreeItem* child = Child(i)) child->AddToCollection(collection);
}

std::string TCustomTreeItem::GetSymbol() const { return parent_ ? parent_->GetSymbol() : std::string(); }

std::string TCustomTreeItem::GetCaption() const { return CaptionId < 0 ? std::string() : LoadStr(CaptionId); }

std::string TCustomTreeItem::GetHint() const { return HintId < 0 ? TLinesItem::GetHint() : LoadStr(HintId); }

TLinesItem* TCustomTreeItem::AddLink(TLinesItem* parentLink) {
  auto owned = std::make_unique<TTreeItemObjectLink>(kNoValueInt, kNoValueInt);
  TTreeItemObjectLink* link = owned.get();
  link->LinkedObject = GetOwnerItem();
  if (auto* parent = dynamic_cast<TCustomTreeItem*>(parentLink)) {
    owned.release();  // from here on the parent's
    link->SetParent(parent);
  }
  for (int32_t i = 0; i < children_->Count(); ++i) {
    TCustomTreeItem* child = Child(i);
    if (auto* target = child ? dynamic_cast<TLinesItem*>(child->GetOwnerItem()) : nullptr) target->AddLink(link);
  }
  owned.release();
  return link;
}

void TCustomTreeItem::ReleaseContents() {
  TLinesItem::ReleaseContents();
  for (int32_t i = 0; i < children_->Count(); ++i)
    if (TCustomTreeItem* child = Child(i)) child->ReleaseContents();
  children_->FreeAll();
}

void TCustomTreeItem::ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback,
                                     void* data) {
  TLinesItem::ForEachSubItem(level, limit, skip, callback, data);
  for (int32_t i = 0; i < children_->Count(); ++i)
    if (TCustomTreeItem* child = Child(i)) child->ForEachSubItem(level + 1, limit, false, callback, data);
}

void TCustomTreeItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) {
    dest = ClassType().CreateInstance();
    if (!dest) dest = std::make_unique<TCustomTreeItem>();
  }
  TLinesItem::GetCopy(dest);
  auto* target = dynamic_cast<TCustomTreeItem*>(dest.get());
  if (!target) throw EObjectStream("Class mismatch.");
  target->children_->FreeAll();
  target->children_->SetLimit(children_->Limit());
  for (int32_t i = 0; i < children_->Count(); ++i) {
    const TStreamableObject* child = children_->At(i);
    std::unique_ptr<TStreamableObject> copy = child ? CopyObject(*child) : nullptr;
    auto* copiedChild = dynamic_cast<TCustomTreeItem*>(copy.get());
    target->children_->Insert(copy.release());
    // The copies hang under the copy, so that moving one later leaves no second owner.
    if (copiedChild) copiedChild->parent_ = target;
  }
  target->Id = Id;
}

// ---- links ----

TLinesItem* TTreeItemObjectLink::GetParentItem() {
  if (TLinesItem* l = Linked()) return l->GetParentItem();
  return TLinesItem::GetParentItem();
}
TLinesItem* TTreeItemObjectLink::GetPrevSibling() {
  if (TLinesItem* l = Linked()) return l->GetPrevSibling();
  return TLinesItem::GetPrevSibling();
}
TLinesItem* TTreeItemObjectLink::GetPrevAtSubLevel() {
  if (TLinesItem* l = Linked()) return l->GetPrevAtSubLevel();
  return TLinesItem::GetPrevAtSubLevel();
}
TLinesItem* TTreeItemObjectLink::GetNextSibling() {
  if (TLinesItem* l = Linked()) return l->GetNextSibling();
  return TLinesItem::GetNextSibling();
}
TLinesItem* TTreeItemObjectLink::GetNextAtSubLevel() {
  if (TLinesItem* l = Linked()) return l->GetNextAtSubLevel();
  return TLinesItem::GetNextAtSubLevel();
}
TLinesItem* TTreeItemObjectLink::GetPrevItem() {
  if (TLinesItem* l = Linked()) return l->GetPrevItem();
  return TLinesItem::GetPrevItem();
}
TLinesItem* TTreeItemObjectLink::GetNextItem() {
  if (TLinesItem* l = Linked()) return l->GetNextItem();
  return TLinesItem::GetNextItem();
}

bool TTreeItemObjectLink::GetNeedOrder() const {
  const TLinesItem* l = Linked();
  return l ? l->GetNeedOrder() : TLinesItem::GetNeedOrder();
}
bool TTreeItemObjectLink::GetRemoved() const {
  const TLinesItem* l = Linked();
  return l ? l->GetRemoved() : TLinesItem::GetRemoved();
}
bool TTreeItemObjectLink::GetRecommended() const {
  const TLinesItem* l = Linked();
  return l ? l->GetRecommended() : TLinesItem::GetRecommended();
}
bool TTreeItemObjectLink::GetVisible() const {
  const TLinesItem* l = Linked();
  return l ? l->GetVisible() : TLinesItem::GetVisible();
}
bool TTreeItemObjectLink::GetDisabled() const {
  const TLinesItem* l = Linked();
  return l ? l->GetDisabled() : TLinesItem::GetDisabled();
}
bool TTreeItemObjectLink::GetPredefinied() const {
  const TLinesItem* l = Linked();
  return l ? l->GetPredefinied() : TLinesItem::GetPredefinied();
}
int32_t TTreeItemObjectLink::GetTreeLevel() const {
  const TLinesItem* l = Linked();
  return l ? l->GetTreeLevel() : TLinesItem::GetTreeLevel();
}
int32_t TTreeItemObjectLink::GetLineCount() const {
  const TLinesItem* l = Linked();
  return l ? l->GetLineCount() : TLinesItem::GetLineCount();
}
int32_t TTreeItemObjectLink::GetSubLevel() const {
  const TLinesItem* l = Linked();
  return l ? l->GetSubLevel() : TLinesItem::GetSubLevel();
}
void* TTreeItemObjectLink::GetTreeNode() const {
  const TLinesItem* l = Linked();
  return l ? l->GetTreeNode() : TLinesItem::GetTreeNode();
}
std::string TTreeItemObjectLink::GetPlainCaption() const {
  const TLinesItem* l = Linked();
  return l ? l->GetPlainCaption() : TLinesItem::GetPlainCaption();
}
std::string TTreeItemObjectLink::GetHintFirstLine() const {
  const TLinesItem* l = Linked();
  return l ? l->GetHintFirstLine() : TLinesItem::GetHintFirstLine();
}
std::string TTreeItemObjectLink::GetSymbol() const {
  const TLinesItem* l = Linked();
  return l ? l->GetSymbol() : TLinesItem::GetSymbol();
}
int32_t TTreeItemObjectLink::GetSymbolCRC() const {
  const TLinesItem* l = Linked();
  return l ? l->GetSymbolCRC() : TLinesItem::GetSymbolCRC();
}
std::string TTreeItemObjectLink::GetDisplaySymbol() const {
  const TLinesItem* l = Linked();
  return l ? l->GetDisplaySymbol() : TLinesItem::GetDisplaySymbol();
}
int32_t TTreeItemObjectLink::GetNumber() const {
  const TLinesItem* l = Linked();
  return l ? l->GetNumber() : TLinesItem::GetNumber();
}
int32_t TTreeItemObjectLink::GetId() const {
  const TLinesItem* l = Linked();
  return l ? l->GetId() : TLinesItem::GetId();
}
int32_t TTreeItemObjectLink::GetErrorLevel() const {
  const TLinesItem* l = Linked();
  return l ? l->GetErrorLevel() : TLinesItem::GetErrorLevel();
}
// Without a linked object the link shows its own caption and hint.
std::string TTreeItemObjectLink::GetCaption() const {
  const TLinesItem* l = Linked();
  return l ? l->GetCaption() : TCustomTreeItem::GetCaption();
}
std::string TTreeItemObjectLink::GetHint() const {
  const TLinesItem* l = Linked();
  return l ? l->GetHint() : TCustomTreeItem::GetHint();
}

const TStreamableObject& TTreeItemObjectLink::StoredObject() const {
  if (!LinkedObject) throw EObjectStream("StreamableObject object not assigned to TTreeItemObjectLink");
  return *LinkedObject;
}

void TTreeItemObjectLink::Store(TObjectStream& stream) const { stream.Put(StoredObject()); }
void TTreeItemObjectLink::Store16(TObjectStream& stream) const { stream.Put16(StoredObject()); }
void TTreeItemObjectLink::StoreExt(TObjectStream& stream) const { stream.PutExt(StoredObject()); }

void TTreeItemObjectLink::Link(std::unique_ptr<TStreamableObject> obj) {
  loaded_ = std::move(obj);
  LinkedObject = loaded_.get();
}

void TTreeItemObjectLink::Load(TObjectStream& stream) { Link(stream.Get()); }

void TTreeItemObjectLink::Load16(TObjectStream& stream) { Link(stream.Get16()); }

void TTreeItemObjectLink::LoadExt(TObjectStream& stream) { Link(stream.GetExt()); }

}  // namespace hqz
