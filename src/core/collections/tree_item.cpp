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
    // Only the parent's Children frees a child, and it lets go of the item
    // first; a child found still listed was freed past its owner.
    if (const int32_t index = parent_->children_->IndexOf(this); index >= 0)
      static_cast<void>(parent_->children_->Take(index).release());
    parent_ = nullptr;
  }
  for (int32_t i = 0; i < children_->Count(); ++i)
    if (TCustomTreeItem* child = Child(i); child && child->parent_ == this) child->parent_ = nullptr;
  // children_ frees the children.
}

TCustomTreeItem* TCustomTreeItem::Child(int32_t index) const {
  return dynamic_cast<TCustomTreeItem*>(children_->At(index));
}

bool TCustomTreeItem::IsSelfOrAncestor(const TCustomTreeItem* item) const {
  for (const TCustomTreeItem* p = this; p; p = p->parent_)
    if (p == item) return true;
  return false;
}

std::unique_ptr<TCustomTreeItem> TCustomTreeItem::Detach() {
  std::unique_ptr<TStreamableObject> self = parent_->children_->Take(parent_->children_->IndexOf(this));
  parent_ = nullptr;
  return std::unique_ptr<TCustomTreeItem>(static_cast<TCustomTreeItem*>(self.release()));
}

std::unique_ptr<TCustomTreeItem> TCustomTreeItem::SetParent(TCustomTreeItem* newParent) {
  if (newParent == parent_) return nullptr;
  if (!parent_) throw EListError("Tree item without a parent: insert it as a child");
  if (!newParent) return Detach();
  if (newParent->IsSelfOrAncestor(this)) throw EListError("Tree item cannot be its own descendant");
  newParent->InsertChild(newParent->GetChildCount(), Detach());
  return nullptr;
}

void TCustomTreeItem::InsertChild(int32_t index, std::unique_ptr<TCustomTreeItem> item) {
  if (item && item->parent_) {
    // Listed under a parent already: that parent's Children owns it, and SetParent moves it.
    static_cast<void>(item.release());
    throw EListError("Tree item already listed under a parent");
  }
  TCustomTreeItem* child = item.get();
  children_->AtInsert(index, std::move(item));
  child->parent_ = this;
}

int32_t TCustomTreeItem::GetLevel() const {
  int32_t level = 0;
  for (const TCustomTreeItem* p = parent_; p; p = p->parent_) ++level;
  return level;
}

void TCustomTreeItem::AddToCollection(TItemRefs& items) {
  items.push_back(this);
  for (int32_t i = 0; i < children_->Count(); ++i)
    if (TCustomTreeItem* child = Child(i)) child->AddToCollection(items);
}

std::string TCustomTreeItem::GetSymbol() const { return parent_ ? parent_->GetSymbol() : std::string(); }

std::string TCustomTreeItem::GetCaption() const { return CaptionId < 0 ? std::string() : LoadStr(CaptionId); }

std::string TCustomTreeItem::GetHint() const { return HintId < 0 ? TLinesItem::GetHint() : LoadStr(HintId); }

std::unique_ptr<TLinesItem> TCustomTreeItem::AddLink(TLinesItem* parentLink) {
  auto owned = std::make_unique<TTreeItemObjectLink>(kNoValueInt, kNoValueInt);
  TTreeItemObjectLink* link = owned.get();
  link->LinkedObject = GetOwnerItem();
  if (auto* parent = dynamic_cast<TCustomTreeItem*>(parentLink)) AddChildTo(parent, std::move(owned));
  for (int32_t i = 0; i < children_->Count(); ++i) {
    TCustomTreeItem* child = Child(i);
    if (auto* target = child ? dynamic_cast<TLinesItem*>(child->GetOwnerItem()) : nullptr) target->AddLink(link);
  }
  return owned;
}

void TCustomTreeItem::ReleaseContents() {
  TLinesItem::ReleaseContents();
  for (int32_t i = 0; i < children_->Count(); ++i)
    if (TCustomTreeItem* child = Child(i)) child->ReleaseContents();
  children_->FreeAll();
}

void TCustomTreeItem::ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback) {
  TLinesItem::ForEachSubItem(level, limit, skip, callback);
  for (int32_t i = 0; i < children_->Count(); ++i)
    if (TCustomTreeItem* child = Child(i)) child->ForEachSubItem(level + 1, limit, false, callback);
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
    // The copies hang under the copy, so that moving one later leaves no second owner.
    if (auto* copied = dynamic_cast<TCustomTreeItem*>(target->children_->Add(child ? CopyObject(*child) : nullptr)))
      copied->parent_ = target;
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
ITreeNode* TTreeItemObjectLink::GetTreeNode() const {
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
// Without a linked object the link shows its own caption, also as its hint.
std::string TTreeItemObjectLink::GetCaption() const {
  const TLinesItem* l = Linked();
  return l ? l->GetCaption() : TCustomTreeItem::GetCaption();
}
std::string TTreeItemObjectLink::GetHint() const {
  const TLinesItem* l = Linked();
  return l ? l->GetHint() : TCustomTreeItem::GetCaption();
}

void TTreeItemObjectLink::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustomTreeItem::GetCopy(dest);
  auto& target = static_cast<TTreeItemObjectLink&>(*dest);  // of this class, or GetCopy raised
  target.loaded_.reset();
  target.LinkedObject = LinkedObject;
  // An object the link read is its own: the copy gets a copy of it.
  if (loaded_ && LinkedObject == loaded_.get()) target.Link(CopyObject(*loaded_));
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
