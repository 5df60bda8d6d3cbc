#pragma once
// The rows a radiator type owns: its sizes, the rows of its hydraulic
// characteristic (one per nominal diameter) and its connection variants.
// They are written inside their radiator, without class ids.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/exception.h"
#include "core/objects/streamable.h"
#include "core/values/no_value.h"

namespace hqz {

class TRadNItem : public TStreamableObject {
  HQZ_CLASS(TRadNItem)
 public:
  // Bits of the flag word.
  static constexpr uint16_t kNeedOrder = 1, kRemoved = 2, kNotRecommend = 16;
  static void Publish(TPropertyTable& t);

  const std::string& GetSymbol() const { return symbol_; }
  // Trimmed.
  void SetSymbol(const std::string& text);
  const std::string& GetCatSymbol() const { return catSymbol_; }
  // Trimmed.
  void SetCatSymbol(const std::string& text);
  int32_t GetNel() const { return Nel; }
  void SetNel(int32_t value) { Nel = value; }
  double GetQcor() const { return Qcor; }
  void SetQcor(double value) { Qcor = value; }
  // Qcor, 1 when it has no value.
  double EffectiveQcor() const { return IsNoValueFloat(Qcor) ? 1.0 : Qcor; }
  int32_t GetDztInSeriesIndex() const { return DztInSeriesIndex; }
  void SetDztInSeriesIndex(int32_t value) { DztInSeriesIndex = static_cast<uint8_t>(value); }
  bool GetNeedOrder() const { return (Flags & kNeedOrder) != 0; }
  void SetNeedOrder(bool on) { SetBit(kNeedOrder, on); }
  bool GetRemoved() const { return (Flags & kRemoved) != 0; }
  void SetRemoved(bool on) { SetBit(kRemoved, on); }
  bool GetNotRecommend() const { return (Flags & kNotRecommend) != 0; }
  void SetNotRecommend(bool on) { SetBit(kNotRecommend, on); }

  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  int32_t Nel = kNoValueInt;
  double Qcor = kNoValueFloat;
  uint8_t DztInSeriesIndex = kNoValueByte;
  uint16_t Flags = 0;

 private:
  void SetBit(uint16_t bit, bool on) { Flags = on ? (Flags | bit) : (Flags & ~bit); }
  std::string symbol_, catSymbol_;
};

// One row of the hydraulic characteristic; row i belongs to the i-th
// nominal diameter of kRadNominalDiameters.
class TRadKvDnItem : public TStreamableObject {
  HQZ_CLASS(TRadKvDnItem)
 public:
  static void Publish(TPropertyTable& t);
  double Getb0() const { return b0; }
  void Setb0(double value) { b0 = value; }
  double Getb1() const { return b1; }
  void Setb1(double value) { b1 = value; }
  bool IsEmpty() const override { return IsNoValueFloat(b0) && IsNoValueFloat(b1); }
  bool IsComplete() const { return !IsNoValueFloat(b0) && !IsNoValueFloat(b1); }
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  double b0 = kNoValueFloat;
  double b1 = kNoValueFloat;
};

// One connection variant: row i is the variant of kRadConnCodes[i].
class TRadConnItem : public TStreamableObject {
  HQZ_CLASS(TRadConnItem)
 public:
  static void Publish(TPropertyTable& t);
  double GetBeta3() const { return Beta3; }
  void SetBeta3(double value) { Beta3 = value; }
  double GetKvCor() const { return KvCor; }
  void SetKvCor(double value) { KvCor = value; }
  bool IsEmpty() const override { return IsNoValueFloat(Beta3) && IsNoValueFloat(KvCor); }
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  double Beta3 = kNoValueFloat;
  double KvCor = kNoValueFloat;
};

// The nominal diameters of the hydraulic rows, in mm.
inline constexpr std::array<int32_t, 19> kRadNominalDiameters = {10,  15,  20,  25,  32,  40,  50,  65,  80, 100,
                                                                 125, 150, 200, 250, 300, 350, 400, 450, 500};
// The connection variants in the order of the connection rows.
inline constexpr std::array<std::string_view, 15> kRadConnCodes = {"AB", "AD", "BA", "BC", "AC", "BD", "EF", "GH",
                                                                   "IJ", "FH", "KL", "KH", "FL", "KF", "FK"};


// Element I of an owned row list; an index outside it raises the list's index error.
template <class T>
T& RowAt(const std::vector<std::unique_ptr<T>>& rows, int32_t i) {
  if (i < 0 || i >= static_cast<int32_t>(rows.size())) RaiseListIndexError(i);
  return *rows[static_cast<size_t>(i)];
}

}  // namespace hqz
