#pragma once
// The items of a pipe insulation catalogue: a product of up to three layers
// of named materials with their conductivity coefficients and densities,
// temperature limits and the installations it suits, with one size per pipe
// diameter. The program reads and writes such items; nothing looks a size up.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/cat_item.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {

inline constexpr char kInsulSignature[] = "VTRCDINS1.60";
TFileVerInfo& InsulCatFileVerInfo();

// One size of a product, stored inside it without class id.
class TInsulDnItem : public TStreamableObject {
  HQZ_CLASS(TInsulDnItem)
 public:
  static void Publish(TPropertyTable& t);
  // Flag word bits.
  static constexpr uint16_t kNeedOrder = 1, kRemoved = 2, kNotRecommend = 64;
  // The least bytes a stored size takes: two blank texts, seven doubles, the flags.
  static constexpr int64_t kMinStoredBytes = 2 + 2 + 7 * 8 + 2;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  const std::string& GetSymbol() const { return symbol_; }
  void SetSymbol(const std::string& text);  // trimmed
  const std::string& GetCatSymbol() const { return catSymbol_; }
  void SetCatSymbol(const std::string& text);  // trimmed
  // The lengths in millimetres; no value stays no value.
  double GetDinsmm() const { return Mm(Dins); }
  void SetDinsmm(double mm) { Dins = M(mm); }
  double GetG1mm() const { return Mm(G1); }
  void SetG1mm(double mm) { G1 = M(mm); }
  double GetG2mm() const { return Mm(G2); }
  void SetG2mm(double mm) { G2 = M(mm); }
  double GetG3mm() const { return Mm(G3); }
  void SetG3mm(double mm) { G3 = M(mm); }

  double Dins = kNoValueFloat;                                        // m, the pipe's outer diameter
  double G1 = kNoValueFloat, G2 = kNoValueFloat, G3 = kNoValueFloat;  // m, layer thicknesses
  double Price = kNoValueFloat;                                       // per metre (per m² for mats)
  double LRollMax = kNoValueFloat, LBarMax = kNoValueFloat;           // m
  uint16_t Flags = 0;

 private:
  static double Mm(double m) { return IsNoValueFloat(m) ? m : m * 1000; }
  static double M(double mm) { return IsNoValueFloat(mm) ? mm : mm * 0.001; }
  std::string symbol_, catSymbol_;
};

class TCatInsulItem : public TSDPPicCatItem {
  HQZ_CLASS(TCatInsulItem)
 public:
  static void Publish(TPropertyTable& t);
  // Installation flag bits.
  static constexpr uint16_t piCHInst = 4, piKVQCWInst = 8, piKVQHWWInst = 16, piFloorInst = 32;
  // Product types.
  enum : int32_t { itRound = 0, itMat = 1, itImposedEfficiency = 2, itReplacer = 255 };

  TCatInsulItem() { SetTyp(itRound); }
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // The inherited packing; then the empty sizes go.
  void Pack() override;
  // The inherited search; failing that, when Fields asks for catalogue
  // numbers, the catalogue number of every size.
  bool SearchText(const std::string& text, int32_t options, const TIntSet& fields) const override;

  int32_t GetDnCount() const { return static_cast<int32_t>(sizes_.size()); }
  TInsulDnItem* GetDnItem(int32_t index) const;
  TInsulDnItem& AddDn();

  const std::string& GetMaterial(int32_t layer) const;       // layer 1..3
  void SetMaterial(int32_t layer, const std::string& text);  // trimmed

  // A0_L1, A1_L1, A2_L1, A0_L2 ... A2_L3: the conductivity coefficients of
  // the three layers; then the densities RoL1..RoL3, kg/m³.
  std::array<double, 9> A{kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat,
                          kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat};
  std::array<double, 3> Ro{kNoValueFloat, kNoValueFloat, kNoValueFloat};
  // °C: highest working, highest momentary, lowest working, lowest momentary.
  int32_t TRmax = kNoValueInt, Tmax = kNoValueInt, TRmin = kNoValueInt, Tmin = kNoValueInt;
  uint16_t InstallFlags = 0;

 private:
  std::array<std::string, 3> materials_;
  std::vector<std::unique_ptr<TInsulDnItem>> sizes_;
};

}  // namespace hqz
