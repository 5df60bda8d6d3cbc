#pragma once
// The common base of everything shown as a line or a node in the program's
// lists, tables and trees. Every item property that lists, tables and records
// read by name is a virtual operation with a neutral default here and is
// published, so that GetPropValue(item, "Caption") works for every item.
//
// The owner chain: GetOwnerItem gives the owning item; an item whose owner is
// itself or is not a TLinesItem is a root. The calculation queries walk up
// this chain until a root or an override answers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/streamable.h"

namespace hqz {

class TBitmap;
class TCustomErrorsWriter;
class TCustomQKDBRecord;
class TLinesItem;

// A list of items owned elsewhere, in an order of its own (the pointers do not own).
using TItemRefs = std::vector<TLinesItem*>;

// Callback of ForEachSubItem: (Level, Item); what the walk needs besides is captured.
using TSubItemCallback = std::function<void(int32_t level, TLinesItem& item)>;

// The window that asks an item to edit itself (not owned); the gui implements
// it, the engine only passes it on.
class IEditorHost {
 public:
  virtual ~IEditorHost() = default;
};

// The node of a tree-list control that shows an item; the gui's tree lists
// implement it. An item that keeps its node (SetTreeNode) calls ItemDestroyed
// from its destructor, so that the control never reaches a freed item.
class ITreeNode {
 public:
  virtual ~ITreeNode() = default;
  virtual void ItemDestroyed() = 0;
};

// The arguments of one ProcessAll or ProcessItem pass: each process derives
// its own, and an item that takes part in it looks for its kind.
class TProcessArgs {
 public:
  virtual ~TProcessArgs() = default;
};

class TLinesItem : public TStreamableObject {
  HQZ_CLASS(TLinesItem)
 public:
  static void Publish(TPropertyTable& t);

  // The item's numeric identity; 0 or NoValueInt when none was assigned.
  int32_t Id = 0;

  // ---- tree navigation (all null in the base) ----
  virtual TLinesItem* GetParentItem() { return nullptr; }
  virtual TLinesItem* GetPrevSibling() { return nullptr; }
  virtual TLinesItem* GetPrevAtSubLevel() { return nullptr; }
  virtual TLinesItem* GetNextSibling() { return nullptr; }
  virtual TLinesItem* GetNextAtSubLevel() { return nullptr; }
  virtual TLinesItem* GetPrevItem() { return nullptr; }
  virtual TLinesItem* GetNextItem() { return nullptr; }
  virtual void CollectChildren(bool /*clearFirst*/, TItemRefs& /*children*/) {}
  // The topmost item reached through GetParentItem (the item itself without a parent).
  virtual TLinesItem* GetOriginalItem();

  // ---- item properties ----
  virtual bool GetNeedOrder() const { return false; }
  virtual void SetNeedOrder(bool) {}
  virtual bool GetRemoved() const { return false; }
  virtual void SetRemoved(bool) {}
  virtual bool GetRecommended() const { return false; }
  virtual void SetRecommended(bool) {}
  virtual bool GetIsDefault() const { return false; }
  virtual void SetIsDefault(bool) {}
  virtual bool GetSelected() const { return false; }
  virtual void SetSelected(bool) {}
  virtual bool GetVisible() const { return true; }
  virtual void SetVisible(bool) {}
  virtual bool GetDisabled() const { return false; }
  virtual void SetDisabled(bool) {}
  virtual bool GetPredefinied() const { return false; }
  virtual void SetPredefinied(bool) {}
  // Number of lines the item gives a line source.
  virtual int32_t GetLineCount() const { return 1; }
  virtual int32_t GetSubLevel() const { return 0; }
  virtual int32_t GetTreeLevel() const { return 0; }
  virtual void SetTreeLevel(int32_t) {}
  // The node of a tree-list control that shows the item (not owned).
  virtual ITreeNode* GetTreeNode() const { return nullptr; }
  virtual void SetTreeNode(ITreeNode*) {}
  // The level of the building structure the item stands for: what a tree
  // list's drag rules allow to hang under what (building parts answer floor
  // 0, zone 1, room group 2, room 3).
  virtual int32_t GetStructureLevel() const { return 0; }
  // The glyph and the picture (a catalogue picture object) shown in front of
  // the item's node; none in the base (neither owned).
  virtual const TBitmap* GetGlyph() { return nullptr; }
  virtual const TStreamableObject* GetLinePicture() { return nullptr; }
  // The record whose fields show and edit the item in a tree list; none in
  // the base (not owned).
  virtual TCustomQKDBRecord* GetEditRecord() { return nullptr; }
  // The object the item stands for, to which its edit record is linked.
  virtual TStreamableObject* GetLinkedObject() const { return const_cast<TLinesItem*>(this); }
  // The caption without its link markup.
  virtual std::string GetPlainCaption() const;
  // "[¤©®" + the object's address in decimal + "®©¤]": different for every live object.
  virtual std::string GetUniqueSymbol() const;
  // The hint without its link markup, cut before its first carriage return.
  virtual std::string GetHintFirstLine() const;
  virtual std::string GetSymbol() const { return GetPlainCaption(); }
  // CRC-32 of the Symbol (NoValueInt for an empty one).
  virtual int32_t GetSymbolCRC() const;
  virtual void SetSymbol(const std::string&) {}
  virtual std::string GetDisplaySymbol() const { return GetSymbol(); }
  virtual std::string GetR_DisplaySymbol() const { return GetDisplaySymbol(); }

  // ---- owner chain and identity ----
  virtual TStreamableObject* GetOwnerItem() { return this; }
  virtual void SetOwnerItem(TStreamableObject*) {}
  virtual TStreamableObject* GetOwnerItem2() { return GetOwnerItem(); }
  // GetOwnerItem when that is a TLinesItem, else null.
  virtual TLinesItem* GetLinesOwner();
  virtual int32_t GetNumber() const;
  // Id when it is neither 0 nor NoValueInt, else the CRC-32 of the Symbol.
  virtual int32_t GetId() const;
  virtual void SetNumber(int32_t) {}
  virtual int32_t GetErrorLevel() const;
  virtual void SetErrorLevel(int32_t) {}
  virtual std::string GetCaption() const { return {}; }
  virtual std::string GetHint() const { return GetCaption(); }
  virtual void SetCaption(const std::string&) {}
  virtual void SetHint(const std::string&) {}
  // Builds a link node that stands for this item (tree items, with their
  // subtree) and places it under ParentLink when that is a tree item; gives
  // the link when nothing took it over, else null. The base builds nothing.
  virtual std::unique_ptr<TLinesItem> AddLink(TLinesItem* /*parentLink*/) { return nullptr; }
  virtual void NotifyModified() {}
  virtual void NotifyChanged() {}
  // Passes the call on to the owner item when that is another TLinesItem.
  virtual void ReleaseContents();

  // ---- editing and the line-source protocol ----
  // Owner is the window that asks (not owned); 2 means nothing was edited.
  virtual int32_t Edit(IEditorHost* /*owner*/) { return 2; }
  virtual int32_t EditLinked(IEditorHost* /*owner*/, TLinesItem* /*item*/) { return 2; }
  virtual void GetLineText(int32_t /*line*/, std::string& text) const { text.clear(); }
  virtual int32_t GetLineKind(int32_t /*line*/) const { return 1; }
  // Callback(Level, *this) unless Skip; descendants then visit their sub-items.
  virtual void ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback);
  // Numbering of the items of a list in one pass with a running counter.
  virtual void AssignId(int32_t& counter);
  virtual void AssignHashedId(int32_t& counter);
  virtual void AssignNumber(int32_t& counter);

  // ---- calculation protocol ----
  // At a root: Flag 1, Value 0, result 1; otherwise the owner item's answer.
  virtual int32_t GetCalcValue(int32_t& flag, int32_t& value);
  virtual int32_t GetCalcState();
  virtual int32_t GetCalcValue2(int32_t& flag, int32_t& value);
  virtual int32_t GetCalcState2();
  // Adds the item's error items to Writer; gives their number.
  virtual int32_t AddErrors(TCustomErrorsWriter* /*writer*/) { return 0; }
  // At a root nothing; otherwise the owner item's RecalcRoot.
  virtual void RecalcRoot();
  virtual void ResetCalc() {}
  virtual void ResetAndRecalc();
  virtual void Reset() { ResetCalc(); }
  virtual bool CanCalc() const { return true; }
  virtual void DataChanged() {}
  virtual void ProcessAll(TProcessArgs& /*args*/) {}
  virtual void ProcessItem(TProcessArgs& /*args*/) {}
  // Number 0 and Owner GetOwnerItem2 in the base.
  virtual void GetNumberAndOwner(int32_t& number, TStreamableObject*& owner);
  // Sorted collections find Key; false in the base.
  virtual bool Search(const TStreamableObject* /*key*/, int32_t& /*index*/) const { return false; }

  // Make the item compute its values: GetCalcValue with its outputs dropped.
  void CalcValue();
  int32_t CalcValueTo(int32_t& flag);
  void CalcValue2();

 protected:
  // The owner item when it is another TLinesItem; null at a root.
  TLinesItem* OwnerLinesItem();
};

}  // namespace hqz
