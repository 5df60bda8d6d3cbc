#pragma once
// Symbol objects and series: a series is an item that stands for a group of
// other items of its catalogue; its members store only symbols and are linked
// to their items when the series joins a catalogue.
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"
#include "core/collections/object_collection.h"
#include "core/objects/lines_item.h"

namespace hqz {

class TCatSeriesItem;

class TSymbol : public TLinesItem {
  HQZ_CLASS(TSymbol)
 public:
  std::string GetSymbol() const override { return symbol_; }
  // Trimmed.
  void SetSymbol(const std::string& text) override;
  std::string GetDisplaySymbol() const override { return symbol_; }
  bool IsEmpty() const override;
  // The symbol string; a TAB and what follows it are dropped.
  void Load(TObjectStream& s) override;
  void Load16(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  std::string symbol_;
};

// A symbol linked to a catalogue item (not owned); written as a TSymbol with
// the linked item's current symbol.
class TSymbolAndCatItem : public TSymbol {
  HQZ_CLASS(TSymbolAndCatItem)
 public:
  TCatItem* Link = nullptr;  // not owned
  std::string GetDisplaySymbol() const override { return Link ? Link->GetDisplaySymbol() : symbol_; }
  void Store(TObjectStream& s) const override;
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// A member of a series.
class TSeriesItem : public TSymbolAndCatItem {
  HQZ_CLASS(TSeriesItem)
 public:
  TSeriesItem() = default;
  explicit TSeriesItem(TCatItem* series) : Series(series) {}
  // The series item that lists this entry: a plain series or one of a
  // product catalogue's own (a radiator series). Not owned.
  TCatItem* Series = nullptr;
  // Trimmed; the link becomes the series' catalogue's item of the symbol.
  void SetSymbol(const std::string& text) override;
  // "%P", the symbol in 6 characters (cut at 6) and a blank.
  void GetLineText(int32_t line, std::string& text) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

class TCatSeriesItem : public TSDPPicBloCatItem {
  HQZ_CLASS(TCatSeriesItem)
 public:
  TCatSeriesItem();
  TSeriesItem* GetMember(int32_t index) const;
  int32_t GetMemberCount() const { return members_->Count(); }
  // Appended when Index is not below the count; the member's series becomes this item.
  void InsertMember(int32_t index, std::unique_ptr<TSeriesItem> member);
  void DeleteMember(int32_t index) { members_->AtFree(index); }
  bool GetSeries() const override { return true; }
  // Links the members (through this series' catalogue, then Cat); members
  // found nowhere are dropped.
  void SetCat(TCustomCat* cat) override;
  void Pack() override;
  void ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback) override;
  void ProcessItem(TProcessArgs& args) override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // Members have no 16-bit form: the item fields are written (what the
  // 16-bit reader reads) and the error box says the members are lost.
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::unique_ptr<TObjectCollection> members_;
};

// The item a series member of Symbol stands for: searched in Own (the
// series' catalogue), then in Given when it differs. A working catalogue
// reads a stub's item in full and adopts it; replacement markers are followed
// one step; none when nothing is found.
TCatItem* FindSeriesMember(const std::string& symbol, TCustomCat* own, TCustomCat* given);

}  // namespace hqz
