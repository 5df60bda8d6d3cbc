#pragma once
// The lighting system: the yearly electricity of built-in lighting of a
// non-residential part, from the installed lighting power per unit area,
// the hours of use by day and by night and the factors of constant
// illuminance, daylight and occupancy. Rooms compute it; room groups,
// zones and the building sum their children. The result is electricity,
// priced with the electricity system's weighted factor.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "energy/systems/pom_system.h"
#include "energy/systems/system_item.h"

namespace hqz {

class TDatLSystemItem : public TDatCommonSystemItem {
  HQZ_CLASS(TDatLSystemItem)
 public:
  using TDatCommonSystemItem::TDatCommonSystemItem;
  // The weighted factor Wequ_System of the owner's electricity system.
  double GetW() const override;
};

class TDatLSystem : public TDatCommonPomSystem {
  HQZ_CLASS(TDatLSystem)
 public:
  static void Publish(TPropertyTable& t);
  explicit TDatLSystem(bool storedTotals = true);

  // The six inputs, each a typed value with its text.
  enum TValue : size_t { vPNL, vtD, vtN, vFO, vFD, vMF };
  // The five catalogue choices; tD and tN share the use-time choice.
  enum TChoice : size_t { cPNL, cTLUsage, cFO, cFD, cMF };
  struct TTyped {
    std::string For;
    double Value = kNoValueFloat;
  };
  std::array<TTyped, 6> Values;
  std::array<int32_t, 5> Choices{kNoValueInt, kNoValueInt, kNoValueInt, kNoValueInt, kNoValueInt};
  static constexpr TChoice kChoiceOf[6] = {cPNL, cTLUsage, cTLUsage, cFO, cFD, cMF};

  // The own choice, else the parent's; for PNL without either, the item
  // of the project's default building type. Once per fixed-tree scope.
  int32_t GetChoice(TChoice c) const;
  // A different item drops the typed values taken from that catalogue
  // (for PNL also the stored reference values).
  void SetChoice(TChoice c, int32_t crc);
  // From a found catalogue item while the text is blank (the parent's when
  // it chose the same item), else the typed value. Once per fixed-tree scope.
  double GetValue(TValue v) const;
  // The constant-illuminance factor (MF + 1) / 2.
  double GetFC() const;
  // The reference values of the chosen items, else the stored copies.
  double GetRefPNL() const;
  double GetReft0() const;
  // The yearly lighting electricity [kWh/year] and per unit area [kWh/(m2 year)].
  double GetSumEL_ObjAf() const { return sumEL_; }
  double GetEL() const;

  bool CanCalc() const override;
  const TClassRef* ItemClass() const override { return &TDatLSystemItem::StaticClass(); }
  TDatCommonSystem* FindParentSystem() const override;
  double GetQN_System() const override { return sumEL_; }
  double GetQK_System() const override { return sumEL_; }
  double GetEel() const override { return sumEL_; }
  // The lighting electricity is not an auxiliary's.
  double GetResultQN_STools() const override { return kNoValueFloat; }
  void AddSystemSums(const TDatCommonSystem& other) override;
  void SumItems() override;
  void ClearCalcValues() override;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  // Files before 4.60 keep the texts of MF, FD and FO in one, split at "|".
  static void SplitPackedTexts(const std::string& packed, std::string& mf, std::string& fd, std::string& fo);

 protected:
  void DropMemos() override;

 private:
  const TDatLSystem* Parent() const;
  // The value of the found catalogue item; nothing when none is found.
  static std::optional<double> CatalogueValue(TValue v, int32_t crc);
  int32_t ChoiceOf(TChoice c) const;
  double ValueOf(TValue v) const;
  double el_ = kNoValueFloat, sumEL_ = kNoValueFloat;
  double refPNL_ = kNoValueFloat, reft0_ = kNoValueFloat;
  std::array<TFixedTreeMemo<int32_t>, 5> choiceMemo_;
  std::array<TFixedTreeMemo<double>, 6> valueMemo_;
};

}  // namespace hqz
