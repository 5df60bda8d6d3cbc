#pragma once
// The project items that a component's layers and default thermal bridges
// are made of: a display symbol (the name the user typed, kept beside the
// symbol of the catalogue item it was linked to when they differ) and, in
// the full form, a type, a state and remarks.
//
// These are the project-file forms that the layers and bridges need; the
// project subsystem brings the rest of the two classes (the results forms,
// the price, the type caption) and takes them over from here.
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
  std::string GetDisplaySymbol() const override { return displaySymbol_; }
  std::string GetD_DisplaySymbol() const { return displaySymbol_; }
  // Trimmed; a different text becomes the display symbol and marks the item changed.
  virtual void SetD_DisplaySymbol(const std::string& text);
  // The symbol of the catalogue item read in front of a TAB (empty without one).
  const std::string& StoredCatSymbol() const { return storedCatSymbol_; }

  virtual int32_t GetTyp() const { return kNoValueInt; }
  virtual void SetTyp(int32_t) {}
  // The linked catalogue item; none in the base.
  virtual TCatItem* GetCatItem() const { return nullptr; }
  // Links the catalogue item again; nothing in the base.
  virtual void RelinkCatItem() {}

  bool IsEmpty() const override;
  // The display symbol, or the linked item's symbol, a TAB and the display
  // symbol when a linked item's symbol differs from a non-empty display symbol.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  void SetDisplaySymbolRaw(const std::string& text) { displaySymbol_ = text; }
  // After loading: the display symbol becomes the current display symbol
  // in Cat of the item read (Cat may be null: the text read stays).
  void ToDisplayForm(TCustomCat* cat);

 private:
  std::string displaySymbol_;
  std::string storedCatSymbol_;
};

class TDatProjectItem : public TDatCustomProjectItem {
  HQZ_CLASS(TDatProjectItem)
 public:
  int32_t GetTyp() const override { return typ_; }
  void SetTyp(int32_t value) override { typ_ = value; }
  // 255 is no state.
  uint8_t StateByte() const { return state_; }
  void SetStateByte(uint8_t value) { state_ = value; }
  std::string Remarks;

  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  int32_t typ_ = kNoValueInt;
  uint8_t state_ = kNoValueByte;
};

}  // namespace hqz
