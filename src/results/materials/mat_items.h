#pragma once
// The bill-of-materials framework: lines bound to a catalogue of the items a
// run used, sub-lines per line, and the list that merges, counts and sorts
// them through its events. The radiator bill and the product list are built
// on it; a catalogue item's first use in any bill adds its producer to the
// product list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalog/items/mat_cat_item.h"
#include "core/collections/object_collection.h"
#include "core/objects/lines_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TCustomMatSubItem;
class TMatItems;

// One line of a bill. While no catalogue item is bound it keeps the symbol
// and the second part of the key it was stored with.
class TCustomMatItem : public TLinesItem {
  HQZ_CLASS(TCustomMatItem)
 public:
  TMatCatItem* CatItem = nullptr;  // not owned; an item of the used catalogue
  std::string Symbol;
  std::string ExtraKey;
  std::string DisplaySourceSymbol;
  double TotalPrice = kNoValueFloat;
  bool ShowSourceHeader = false;
  uint8_t GroupHeaderLinesCount = 0;

  int32_t GetTyp() const;
  std::string GetDisplaySymbol() const override;
  std::string GetDisplayProducer() const;
  std::string GetDescription() const;
  virtual std::string GetDisplayPipeSymbol() const { return {}; }
  // The catalogue item's symbol, else the stored one.
  std::string ProductSymbol() const;
  // The producer text of the catalogue item; empty without one.
  std::string ProducerText() const;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;

 protected:
  // What Store writes as the total: the own one, in a line with sub-lines
  // with their prices added (the line itself is left as it is).
  virtual double StoredTotalPrice() const { return TotalPrice; }
};

// A sub-line: one size of an emitter type, say. Its texts come from the line.
class TCustomMatSubItem : public TLinesItem {
  HQZ_CLASS(TCustomMatSubItem)
 public:
  TCustomMatItem* Owner = nullptr;  // not owned
  double Price = kNoValueFloat;
  std::string Remarks;
  std::string CatSymbol;

  int32_t GetTyp() const { return Owner ? Owner->GetTyp() : kNoValueInt; }
  std::string GetDisplaySymbol() const override { return Owner ? Owner->GetDisplaySymbol() : std::string(); }
  std::string GetDisplaySourceSymbol() const { return Owner ? Owner->DisplaySourceSymbol : std::string(); }
  std::string GetDisplayPipeSymbol() const { return Owner ? Owner->GetDisplayPipeSymbol() : std::string(); }
  std::string GetDisplayProducer() const { return Owner ? Owner->GetDisplayProducer() : std::string(); }
  std::string GetDescription() const { return Owner ? Owner->GetDescription() : std::string(); }
  // The owner's product symbol, "/" and its producer text, in upper case.
  std::string UniqueSymbol() const;
  // CRC-32 of UniqueSymbol, computed on first use and kept.
  uint32_t UniqueCRC32() const;
  TStreamableObject* GetOwnerItem() override { return Owner; }

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;

 private:
  mutable uint32_t uniqueCrc_ = 0;
  mutable bool crcKnown_ = false;
};

// A line with its own sub-lines, owned and kept in SubItemOrder.
class TCustomMatItemWithSubitems : public TCustomMatItem {
  HQZ_CLASS(TCustomMatItemWithSubitems)
 public:
  using TSubItemOrder = std::function<int32_t(const TCustomMatSubItem& a, const TCustomMatSubItem& b)>;
  // Without one a new sub-line goes after the others.
  TSubItemOrder SubItemOrder;
  int32_t SubItemCount() const { return subItems_.Count(); }
  TCustomMatSubItem* SubItemAt(int32_t index) const;
  // Owned from now on, its owner set, placed by SubItemOrder.
  TCustomMatSubItem& InsertSubItem(std::unique_ptr<TCustomMatSubItem> subItem);
  void SortSubItems();

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;

 protected:
  double StoredTotalPrice() const override;

 private:
  TObjectCollection subItems_;
};

// A line with the counts of designed and existing elements.
class TMatItem0 : public TCustomMatItemWithSubitems {
  HQZ_CLASS(TMatItem0)
 public:
  int32_t ProCount = kNoValueInt, ExiCount = kNoValueInt;
  int32_t GetCount() const;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
};

class TMatSubItem0 : public TCustomMatSubItem {
  HQZ_CLASS(TMatSubItem0)
 public:
  int32_t ProCount = kNoValueInt, ExiCount = kNoValueInt;
  // No value when the sum is 0.
  int32_t GetCount() const;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
};

// The catalogue of the items a run used. Its items keep their source item
// in the source catalogue (TMatCatItem::Link).
class TMatCat : public TCat {
  HQZ_CLASS(TMatCat)
 public:
  // Not owned; the owner sets it and takes it back before it goes.
  TCustomCat* SourceCat = nullptr;
  // The type of an element that has no source item.
  std::function<int32_t(TStreamableObject& element)> OnGetItemType;
  // Decides the look-up: Found an item of this catalogue, else Source the
  // item a new one stands for.
  std::function<void(const std::string& symbol, TStreamableObject& element, TMatCatItem*& found, TCatItem*& source)>
      OnFindCatItem;

  // The used item of the symbol, made on its first use.
  TMatCatItem* FindOrAdd(const std::string& symbol, TStreamableObject& element);
  // An own item by its own symbol and extra key (without case); null when none.
  TMatCatItem* FindUsed(const std::string& symbol, const std::string& extraKey) const;
  // An own item whose product symbol (the source's, else its own) and extra key match.
  TMatCatItem* FindProduct(const std::string& symbol, const std::string& extraKey) const;
  // After a load: every item is linked to its source item and belongs to
  // this catalogue; items whose source is a replacement marker are freed.
  // An item of another class raises the stream's damaged-data error.
  void FinishLoading(const TObjectStream& s);
  TMatCatItem* UsedItemAt(int32_t index) const;

 private:
  TCatItem* SourceItemOf(const std::string& symbol, const std::string& extraKey) const;
};

// The list of a bill. Lines are owned and sorted by ItemsCompare; the flat
// list holds every sub-line (or, for a list without sub-lines, the lines
// themselves) in SubItemsCompare's order.
class TMatItems {
 public:
  using TElement = TStreamableObject;
  TMatItems();
  ~TMatItems();
  TMatItems(const TMatItems&) = delete;
  TMatItems& operator=(const TMatItems&) = delete;

  TMatCat* MatCat = nullptr;  // not owned
  // The compare key the line order reads (a table's sort column); -1 while
  // AddItemFor looks for an equal line.
  int32_t CompareKey = 0;
  std::function<int32_t(const TCustomMatItem& a, const TCustomMatItem& b, int32_t key)> ItemsCompare;
  std::function<int32_t(const TLinesItem& a, const TLinesItem& b)> SubItemsCompare;

  std::function<std::unique_ptr<TCustomMatItem>(TElement& element)> OnGetNewMatItem;
  std::function<std::unique_ptr<TCustomMatSubItem>(TElement& element)> OnGetNewMatSubItem;
  std::function<void(TElement& element, TCustomMatItem& item)> OnIncMatItem;
  std::function<void(TElement& element, TCustomMatSubItem& subItem)> OnIncMatSubItem;
  // 0 when the element belongs to the sub-line.
  std::function<int32_t(TElement& element, const TCustomMatSubItem& subItem)> OnCompareInstItemAndSubItem;
  std::function<int32_t(const TCustomMatSubItem& a, const TCustomMatSubItem& b)> OnCompareMatItemSubItems;

  int32_t ItemsCount() const { return items_.Count(); }
  int32_t SubItemsCount() const { return static_cast<int32_t>(flat_.size()); }
  TCustomMatItem* Item(int32_t index) const;
  TLinesItem* FlatItem(int32_t index) const { return flat_.at(static_cast<size_t>(index)); }

  void AddItemFor(const std::string& symbol, TElement& element);
  void Clear();
  void WriteItems(TObjectStream& s) const;
  // Lines of another class than LineClass, or sub-lines of another class
  // than SubLineClass, raise the stream's damaged-data error.
  void ReadItems(TObjectStream& s, const TClassRef& lineClass, const TClassRef* subLineClass);
  // The flat list holds the lines themselves; both lists sorted anew.
  void RebuildFlatList();
  void Resort();

 private:
  void GiveSubItemOrder(TCustomMatItem& item);
  int32_t CompareLines(const TCustomMatItem& a, const TCustomMatItem& b, int32_t key) const;
  int32_t CompareFlat(const TLinesItem& a, const TLinesItem& b) const;
  void SortFlat();
  TObjectCollection items_;
  std::vector<TLinesItem*> flat_;  // not owned
};

// The product list of the program, which every bill tells of the producers
// of the items it uses; null while its module is absent.
TMatItems* ProductMatItems();
// What a product line is made for: the producer's symbol in the producers'
// catalogue, else the producer text itself.
std::string ProducerSymbolOf(const std::string& producerText);

// The classes the bills read back.
void RegisterMatClasses();

}  // namespace hqz
