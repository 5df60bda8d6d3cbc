#pragma once
// The building-component base (TCustomBC0) with its humidity condition,
// catalogue number and three result sets, and the result set of one
// component type (TBCQ_EResSetItem) that components, rooms and the energy
// balance sum up.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "catalog/cats/cat_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TPropertyTable;

class TDatMatLayer;

class TBCQ_EResSetItem : public TLinesItem {
  HQZ_CLASS(TBCQ_EResSetItem)
 public:
  static constexpr int kValueCount = 15;
  enum TValue { vF, vV, vM, vVq, vQT, vQTu, vQTob, vQTop, vQEoT, vQEoTu, vQEoTob, vQEoTop, vQEos, vQEo, vQEoproc };

  // 255 is no value; values outside 0..255 store 255.
  int32_t GetTyp() const { return typ_ == kNoValueByte ? kNoValueInt : typ_; }
  void SetTyp(int32_t value) { typ_ = IntValueToByte(value); }
  // F, V, M, Vq, QT, QTu, QTob, QTop, QEoT, QEoTu, QEoTob, QEoTop, QEos, QEo, QEoproc.
  std::array<double, kValueCount> Values{};

  // Adds the values of Other that have one (QTop, QEoTop and QEoproc are not sums).
  void AddValues(const TBCQ_EResSetItem& other);
  // Those of the component-type entry of Typ; the line-item defaults without one.
  std::string GetCaption() const override;
  std::string GetHint() const override;
  void BeginSum() {}
  void EndSum() {}
  // Typ none and every value no value.
  void Clear();

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The results form: Typ and the 15 values.
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  uint8_t typ_ = 0;
};

class TCustomBC0 : public TSDPPicCatItem {
  HQZ_CLASS(TCustomBC0)
 public:
  static void Publish(TPropertyTable& t);
  TCustomBC0();
  ~TCustomBC0() override;

  // 0 average, 1 wet; the integer no-value marker none (stored as 255).
  int32_t GetHumCond() const { return humCond_ == kNoValueByte ? kNoValueInt : humCond_; }
  void SetHumCond(int32_t value);
  const std::string& GetCatSymbol() const { return catSymbol_; }
  // Trimmed.
  void SetCatSymbol(const std::string& text);
  int32_t GetErrorLevel() const override { return errorLevel_ == kNoValueByte ? kNoValueInt : errorLevel_; }
  void SetErrorLevel(int32_t value) override { errorLevel_ = IntValueToByte(value); }

  virtual int32_t GetConstrType() const { return 1; }
  virtual bool IsMultilayer() const { return false; }

  // A layer changed (its thickness, its material): what the calculation
  // read of the layers is read again.
  virtual void LayersChanged() { ResetCalc(); }
  // The R and Z of one of the component's layers as the last calculation
  // corrected them (no value in the base and for layers it did not use).
  virtual double LayerRcor(const TDatMatLayer* /*layer*/) { return kNoValueFloat; }
  virtual double LayerRpcor(const TDatMatLayer* /*layer*/) { return kNoValueFloat; }

  // Also retypes the three result sets.
  void SetTyp(int32_t value) override;
  TBCQ_EResSetItem& ResultSet(int index) { return *resultSets_.at(static_cast<size_t>(index)); }
  void ClearResultSets();
  // A reset for a new calculation also clears the three result sets.
  void Reset() override;
  void ResetAndRecalc() override;

  // A component never has a picture symbol of its own: its slot in the
  // stream carries the humidity condition as decimal text.
  std::string GetPictureSymbol() const override { return {}; }
  void SetPictureSymbol(const std::string&) override {}

  // Also the catalogue number under kSearchCatNumber.
  bool SearchText(const std::string& text, int32_t options, const TIntSet& fields) const override;
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The results form: catalogue symbol, humidity condition, construction
  // type and the first result set. The construction type read is kept as
  // read and written again (ReadConstrType; 255 none).
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  const std::optional<uint8_t>& ReadConstrType() const { return readConstrType_; }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // The three result sets take the component's Typ: the readers set Typ
  // without SetTyp, so each calls this once its Typ is read.
  void RetypeResultSets();

 private:
  std::string catSymbol_;
  std::array<std::unique_ptr<TBCQ_EResSetItem>, 3> resultSets_;
  std::optional<uint8_t> readConstrType_;
  uint8_t errorLevel_ = kNoValueByte;
  // Last: next to the calculation state of the components, which reads it with every value.
  uint8_t humCond_ = kNoValueByte;
};

}  // namespace hqz
