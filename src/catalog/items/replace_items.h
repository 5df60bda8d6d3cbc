#pragma once
// Replacement markers (an item whose symbol was replaced by another) and the
// text replacement pairs of the search-and-replace catalogue.
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"

namespace hqz {

// Its type is always 255, it is always predefined, its symbol begins with
// "~" and its producer field holds the replacing symbol.
class TCatReplaceItem : public TSDPCatItem {
  HQZ_CLASS(TCatReplaceItem)
 public:
  static constexpr int32_t kTyp = 255;
  static void Publish(TPropertyTable& t);
  TCatReplaceItem();
  int32_t ReplaceType;
  std::string GetNewSymbol() const { return GetProducer(); }
  int32_t GetReplaceType() const { return ReplaceType; }
  void SetReplaceType(int32_t value) { ReplaceType = value; }
  bool GetPredefinied() const override { return true; }
  // A "~" in front unless the text is blank or begins with it.
  void SetSymbol(const std::string& text) override;
  bool IsEmpty() const override;
  TColor GetBackgroundColor() const override;
  void ShowInformation(IEditorHost* owner) override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // Type, symbol, description, new symbol and the replace type as a small
  // integer; a record that ends after the new symbol has no replace type.
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// One text replacement pair: the symbol is searched for, NewSymbol replaces it.
class TReplacerItem : public TSDCatItem {
  HQZ_CLASS(TReplacerItem)
 public:
  static void Publish(TPropertyTable& t);
  std::string NewSymbol;
  const std::string& GetNewSymbol() const { return NewSymbol; }
  void SetNewSymbol(const std::string& text) { NewSymbol = text; }
  bool GetWholeWords() const { return HasFlag(kWholeWords); }
  void SetWholeWords(bool on) { SetFlag(kWholeWords, on); }
  // Stored as given (blanks are part of what is searched for).
  void SetSymbol(const std::string& text) override { SetSymbolRaw(text); }
  std::string GetDisplaySymbol() const override { return displayText_.empty() ? GetSymbol() : displayText_; }
  bool IsEmpty() const override;
  // The text with this pair applied.
  std::string Apply(const std::string& text) const;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string displayText_;
};

// The catalogue of replacement pairs, in their order.
class TReplacerCat : public TCustomCat {
  HQZ_CLASS(TReplacerCat)
 public:
  TReplacerCat();
};

// Every pair of Cat applied once to Text; a text holding "|" or a TAB is cut
// at them ("|" becomes a TAB) and the pairs are applied to each part.
std::string ApplyReplacements(const TCustomCat& cat, const std::string& text);

}  // namespace hqz
