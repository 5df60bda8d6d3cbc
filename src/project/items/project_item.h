#pragma once
// Project items: the project's own record of a catalogue item it uses (a
// material layer, a thermal bridge, a divide of a room, an item of a
// drawing). An item keeps its display symbol (the name the user typed, kept
// beside the symbol of the catalogue item it was linked to when they differ)
// and a price; the full form adds a type, a state and remarks. What it does
// not keep (description, pictures, producer) it asks of the linked catalogue
// item, which the descendants supply.
//
// The result twins are what the results file gives back of them.
#include <cstdint>
#include <memory>
#include <string>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"

namespace hqz {

class TCatItem;
class TCustomCat;

class TDatCustomProjectItem : public TDatObject {
  HQZ_CLASS(TDatCustomProjectItem)
 public:
  static void Publish(TPropertyTable& t);

  std::string GetDisplaySymbol() const override { return displaySymbol_; }
  // The display symbol as stored, without a copy (what GetDisplaySymbol
  // answers unless a descendant answers another).
  const std::string& StoredDisplaySymbol() const { return displaySymbol_; }
  // Whether the display symbol is unwritten since MarkDisplaySymbolKeyed: a
  // binding that keeps the symbol's look-up key then need not form it again.
  bool DisplaySymbolKeyed() const { return displaySymbolKeyed_; }
  void MarkDisplaySymbolKeyed() const { displaySymbolKeyed_ = true; }
  // The symbol the results show: the display symbol in the base.
  std::string GetR_DisplaySymbol() const override { return GetDisplaySymbol(); }
  double GetR_Price() const { return price_; }
  // The symbol of the catalogue item read in front of a TAB (empty without one).
  const std::string& StoredCatSymbol() const { return storedCatSymbol_; }
  // The type caption of Typ in the linked item's catalogue; empty without one.
  std::string GetTypeCaption() const;

  // ---- the operations descendants refine ----
  // No type in the base: no value, and setting one does nothing.
  virtual int32_t GetTyp() const { return kNoValueInt; }
  virtual void SetTyp(int32_t) {}
  // The catalogue of the linked catalogue item; null without one.
  virtual TCustomCat* GetItemCatalogue() const;
  // The linked catalogue item (not owned); none in the base.
  virtual TCatItem* GetCatItem() const { return nullptr; }
  // Links the catalogue item again; nothing in the base.
  virtual void RelinkCatItem() {}
  // The linked item's description; without a link the item is recalculated
  // first (which may link it), still none gives an empty text.
  virtual std::string GetDescription() const;
  virtual std::string GetD_DisplaySymbol() const { return displaySymbol_; }
  // Trimmed; a different text becomes the display symbol, marks the item
  // changed and brings it up to date.
  virtual void SetD_DisplaySymbol(const std::string& text);

  // ---- what lists ask of an item ----
  // The short list text: the display symbol.
  std::string GetListSymbol() const { return GetDisplaySymbol(); }
  // The long list text: the description.
  std::string GetPlainHint() const { return GetDescription(); }
  // The type picture and the item picture of the linked item; 0 and null without one.
  int32_t GetTypImageIndex() const;
  TCatItem* GetBlockPicture() const;
  // Whether the linked item has an information card and a producer; false without one.
  bool HasInformation() const { return GetCatItem() != nullptr; }
  bool HasProducer() const;
  // Passed on to the linked item; nothing without one.
  void ShowInformation(IEditorHost* owner) const;
  void ShowProducerInfo(IEditorHost* form) const;

  // Price without value (descendants add their result texts).
  virtual void Clear();
  // The display symbol is blank.
  bool IsEmpty() const override;
  // The project form: the display symbol, or the linked item's symbol, a TAB
  // and the display symbol when a linked item's symbol differs from a
  // non-empty display symbol. An outdated item links its catalogue item
  // again before it is written.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The results form: R_DisplaySymbol and the price.
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  void SetDisplaySymbolRaw(const std::string& text) { WriteDisplaySymbol(text); }
  void SetR_Price(double value) { price_ = value; }
  // After loading: the display symbol becomes the current display symbol
  // in Cat of the item read (Cat may be null: the text read stays).
  void ToDisplayForm(TCustomCat* cat);

 private:
  // Every write of the display symbol: it clears the keyed mark.
  void WriteDisplaySymbol(std::string text) {
    displaySymbol_ = std::move(text);
    displaySymbolKeyed_ = false;
  }

  // Beside the base's state, before the symbol, on the first cache line.
  mutable bool displaySymbolKeyed_ = false;
  std::string displaySymbol_;
  double price_ = kNoValueFloat;
  std::string storedCatSymbol_;
};

class TDatProjectItem : public TDatCustomProjectItem {
  HQZ_CLASS(TDatProjectItem)
 public:
  static void Publish(TPropertyTable& t);

  // Brought up to date first.
  int32_t GetTyp() const override;
  void SetTyp(int32_t value) override { typ_ = value; }
  // The state as an integer: no value for 255.
  virtual int32_t GetState() const { return ByteValueToInt(state_); }
  int32_t GetD_State() const { return ByteValueToInt(state_); }
  // Below 0 stores 255 (no state); above 255 raises ERangeError.
  void SetD_State(int32_t value);
  std::string Remarks;
  const std::string& GetRemarks() const { return Remarks; }
  void SetRemarks(const std::string& text);
  // The result display symbol when set, else the display symbol.
  std::string GetR_DisplaySymbol() const override;
  const std::string& GetR_CatSymbol() const { return rCatSymbol_; }

  // Also empties the result display symbol and R_CatSymbol.
  void Clear() override;
  // Also the remarks are blank.
  bool IsEmpty() const override;
  // The project form goes on with Typ, state and remarks; the results form
  // with Typ, state, remarks and R_CatSymbol.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  void SetR_DisplaySymbol(const std::string& text) { rDisplaySymbol_ = text; }
  void SetR_CatSymbol(const std::string& text) { rCatSymbol_ = text; }

 private:
  std::string rDisplaySymbol_;
  std::string rCatSymbol_;
  // Last, next to the fields of a descendant's catalogue binding: a binding
  // sets the type of every item it binds, and touches fewer cache lines so.
  int32_t typ_ = kNoValueInt;
  uint8_t state_ = kNoValueByte;
};

// A project item read back from the results file.
class TResCustomProjectItem : public TResObject {
  HQZ_CLASS(TResCustomProjectItem)
 public:
  static void Publish(TPropertyTable& t);

  std::string GetDisplaySymbol() const override { return displaySymbol_; }
  double GetPrice() const { return price_; }
  std::string GetTypeCaption() const;

  // ---- the operations descendants refine ----
  virtual int32_t GetTyp() const { return kNoValueInt; }
  virtual TCustomCat* GetItemCatalogue() const;
  virtual TCatItem* GetCatItem() const { return nullptr; }
  virtual std::string GetDescription() const;

  // ---- what lists ask of an item ----
  std::string GetListSymbol() const { return GetDisplaySymbol(); }
  std::string GetPlainHint() const { return GetDescription(); }
  int32_t GetTypImageIndex() const;
  TCatItem* GetBlockPicture() const;
  bool HasInformation() const { return GetCatItem() != nullptr; }
  bool HasProducer() const;
  void ShowInformation(IEditorHost* owner) const;
  void ShowProducerInfo(IEditorHost* form) const;

  // The inherited recalculation, then the item is no longer outdated.
  void DataChanged() override;
  // The refresh step: recalculates an outdated item.
  void Changed();
  // The display symbol is blank and the price has no value.
  bool IsEmpty() const override;
  // Reads the display symbol and the price.
  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string displaySymbol_;
  double price_ = kNoValueFloat;
};

class TResProjectItem : public TResCustomProjectItem {
  HQZ_CLASS(TResProjectItem)
 public:
  static void Publish(TPropertyTable& t);

  // Brought up to date first.
  int32_t GetTyp() const override;
  // The state as an integer: no value for 255.
  int32_t GetState() const { return ByteValueToInt(state_); }
  const std::string& GetCatSymbol() const { return catSymbol_; }
  const std::string& GetRemarks() const { return remarks_; }

  // Also the remarks are blank.
  bool IsEmpty() const override;
  // Goes on with Typ, state, remarks and the catalogue symbol.
  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  int32_t typ_ = kNoValueInt;
  uint8_t state_ = kNoValueByte;
  std::string catSymbol_;
  std::string remarks_;
};

}  // namespace hqz
