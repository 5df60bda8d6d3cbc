#pragma once
// Shading of an external window or door by a loggia, a balcony above it or
// a neighbouring building. TCustomZac holds which kinds apply; TDatZac adds
// the dimensions and finds the shading factor Z in the three tables. The
// inputs are formula texts with their values; only the texts are stored,
// and the values follow from the formula recalculation of the object.
#include <cstdint>
#include <memory>
#include <string>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"

namespace hqz {

class TDatBC_Data;

class TCustomZac : public TDatObject {
  HQZ_CLASS(TCustomZac)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr uint8_t kLogia = 1, kBalkon = 2, kBudynek = 4;

  bool GetLogia() const { return (kinds_ & kLogia) != 0; }
  bool GetBalkon() const { return (kinds_ & kBalkon) != 0; }
  bool GetBudynek() const { return (kinds_ & kBudynek) != 0; }
  void SetLogia(bool on) { SetKind(kLogia, on); }
  void SetBalkon(bool on) { SetKind(kBalkon, on); }
  void SetBudynek(bool on) { SetKind(kBudynek, on); }
  uint8_t Kinds() const { return kinds_; }

  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  void SetKinds(uint8_t kinds) { kinds_ = kinds; }

 private:
  void SetKind(uint8_t bit, bool on);
  uint8_t kinds_ = 0;
};

class TDatZac : public TCustomZac {
  HQZ_CLASS(TDatZac)
 public:
  static void Publish(TPropertyTable& t);

  // The five inputs in metres: the projection of the loggia or balcony, the
  // balcony's length, the length of its wall, the distance to the shading
  // building and that building's height.
  double L = kNoValueFloat, L1 = kNoValueFloat, L2 = kNoValueFloat, L3 = kNoValueFloat, H = kNoValueFloat;
  std::string ForL, ForL1, ForL2, ForL3, ForH;
  // The component shaded (not owned).
  TDatBC_Data* Component = nullptr;

  // The angle under which the shading building is seen, whole degrees; no
  // value unless both H and L3 have values.
  double GetAlfa() const;
  // The shading factor of the component; see shading.cpp.
  double GetZ() const;

  // Evaluates the formula texts (through the shading record when the
  // component module installed it).
  void RecalculateFormulas();

  // The project form: the five texts, then the kinds byte.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The 16-bit form: five Real48 values, five short texts (a blank one
  // written from its value with 2 decimals), three Booleans of the kinds.
  void Load16(TObjectStream& s) override;
  // The results form: L, L1, L2, L3, H, Alfa, Z, then the kinds byte.
  void StoreExt(TObjectStream& s) const override;
  // Values, texts and kinds; the component link is the copying component's.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  double ComputeZ() const;
};

}  // namespace hqz
