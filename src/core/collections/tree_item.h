#pragma once
// Nodes of in-memory trees of items, and link nodes that stand for existing
// objects so that a tree of links shows them in a new arrangement without
// copying them. A tree is owned from its root: a node's children live in its
// Children collection, and freeing a node frees its subtree.
//
// Invariant: an item is in P's Children exactly when its Parent is P.
#include <cstdint>
#include <memory>
#include <string>

#include "core/collections/object_collection.h"
#include "core/values/no_value.h"

namespace hqz {

class TCustomTreeItem : public TLinesItem {
  HQZ_CLASS(TCustomTreeItem)
 public:
  // Ids of texts in the string table; negative means none.
  explicit TCustomTreeItem(int32_t captionId = kNoValueInt, int32_t hintId = kNoValueInt);
  ~TCustomTreeItem() override;

  int32_t CaptionId;
  int32_t HintId;

  // Null for a root (not owned).
  TCustomTreeItem* Parent() const { return parent_; }
  const TObjectCollection& Children() const { return *children_; }
  TCustomTreeItem* Child(int32_t index) const;

  // Moves an item of a tree under another parent (appended unless it is
  // there already); a new parent of null takes it out of its tree and hands
  // it back. A root is handed to its parent by InsertChild or AddChildTo;
  // SetParent of a root to a parent raises EListError, as does a parent
  // inside the item's own subtree.
  std::unique_ptr<TCustomTreeItem> SetParent(TCustomTreeItem* newParent);
  // Inserts Item into Children at Index and makes this its parent; the tree
  // takes the item over.
  void InsertChild(int32_t index, std::unique_ptr<TCustomTreeItem> item);
  static void AddChildTo(TCustomTreeItem* parent, std::unique_ptr<TCustomTreeItem> child) {
    parent->InsertChild(parent->GetChildCount(), std::move(child));
  }
  int32_t GetChildCount() const { return children_->Count(); }
  // The number of ancestors (0 for a root).
  int32_t GetLevel() const;
  // Adds the item and then, in order, its subtree to Items (pre-order).
  virtual void AddToCollection(TItemRefs& items);

  // The parent's Symbol; empty for a root.
  std::string GetSymbol() const override;
  // The string-table text CaptionId; empty when negative.
  std::string GetCaption() const override;
  // The string-table text HintId; the caption when negative.
  std::string GetHint() const override;
  // A link mirroring this item's subtree (see TTreeItemObjectLink).
  std::unique_ptr<TLinesItem> AddLink(TLinesItem* parentLink) override;
  void ReleaseContents() override;
  void ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback) override;
  // Copies the Id and the children (each under the copy); no caption or hint ids.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  // Item is this one or one of its ancestors.
  bool IsSelfOrAncestor(const TCustomTreeItem* item) const;
  // Takes the item out of its parent's Children; the caller owns it.
  std::unique_ptr<TCustomTreeItem> Detach();

  TCustomTreeItem* parent_ = nullptr;
  std::unique_ptr<TObjectCollection> children_;
};

// A tree node that stands for another object: every item query is answered by
// the linked object, property setters are not passed on. The link never
// frees an object it was given; an object it read from a stream is its own
// and is freed with it unless taken over with TakeLoadedObject.
class TTreeItemObjectLink : public TCustomTreeItem {
  HQZ_CLASS(TTreeItemObjectLink)
 public:
  using TCustomTreeItem::TCustomTreeItem;

  // Not owned.
  TStreamableObject* LinkedObject = nullptr;

  TStreamableObject* GetOwnerItem() override { return LinkedObject; }
  void SetOwnerItem(TStreamableObject* item) override { LinkedObject = item; }
  // The object the last Load read, handed over to the caller.
  std::unique_ptr<TStreamableObject> TakeLoadedObject() { return std::move(loaded_); }

  TLinesItem* GetParentItem() override;
  TLinesItem* GetPrevSibling() override;
  TLinesItem* GetPrevAtSubLevel() override;
  TLinesItem* GetNextSibling() override;
  TLinesItem* GetNextAtSubLevel() override;
  TLinesItem* GetPrevItem() override;
  TLinesItem* GetNextItem() override;
  bool GetNeedOrder() const override;
  bool GetRemoved() const override;
  bool GetRecommended() const override;
  bool GetVisible() const override;
  bool GetDisabled() const override;
  bool GetPredefinied() const override;
  int32_t GetTreeLevel() const override;
  int32_t GetLineCount() const override;
  int32_t GetSubLevel() const override;
  ITreeNode* GetTreeNode() const override;
  std::string GetPlainCaption() const override;
  std::string GetHintFirstLine() const override;
  std::string GetSymbol() const override;
  int32_t GetSymbolCRC() const override;
  std::string GetDisplaySymbol() const override;
  int32_t GetNumber() const override;
  int32_t GetId() const override;
  int32_t GetErrorLevel() const override;
  std::string GetCaption() const override;
  std::string GetHint() const override;
  // A link to the same object (an object the link read and owns is copied).
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  // The linked object as a nested object; EObjectStream when there is none.
  void Store(TObjectStream& stream) const override;
  void Store16(TObjectStream& stream) const override;
  void StoreExt(TObjectStream& stream) const override;
  void Load(TObjectStream& stream) override;
  void Load16(TObjectStream& stream) override;
  void LoadExt(TObjectStream& stream) override;

 private:
  TLinesItem* Linked() const { return dynamic_cast<TLinesItem*>(LinkedObject); }
  const TStreamableObject& StoredObject() const;
  void Link(std::unique_ptr<TStreamableObject> obj);

  std::unique_ptr<TStreamableObject> loaded_;
};

}  // namespace hqz
