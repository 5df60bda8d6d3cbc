#pragma once
// The cooling system: its items turn the part's cooling need QCN into final
// and primary energy through the seasonal efficiency ESEER of the cold
// source and the efficiencies of regulation, distribution and storage; its
// auxiliary electricity comes from the typed auxiliary-device rows. It
// exists only where the project declares a cooling installation, and is
// absent by default.
#include <array>
#include <cstdint>
#include <memory>

#include "energy/systems/efficiencies.h"
#include "energy/systems/pom_system.h"
#include "energy/systems/system_item.h"

namespace hqz {

class TDatCSystemItem : public TDatCommonSystemItem {
  HQZ_CLASS(TDatCSystemItem)
 public:
  static void Publish(TPropertyTable& t);
  using TDatCommonSystemItem::TDatCommonSystemItem;

  // In their stored order.
  enum TEta : size_t { eseer, etaCe, etaCd, etaCs };
  std::array<TSystemEfficiency, 4> Eta;
  // The efficiencies as ResolvedEtas works them out (see there).
  TFixedTreeMemo<std::array<double, 4>> EtaMemo;
  void DropMemos() override {
    TDatCommonSystemItem::DropMemos();
    EtaMemo.Drop();
  }

  double GetEta(TEta e) const { return EtaValue(*this, e); }
  int32_t GetEtaSymbolCRC32(TEta e) const { return EtaChoice(*this, e); }
  void SetEtaSymbolCRC32(TEta e, int32_t crc) { SetEtaChoice(Eta[e], crc); }
  // ESEER x EtaCs x EtaCd x EtaCe, skipping missing ones; above 1 with an
  // ESEER above 1.
  double GetEtatot() const override;
  static double CatalogueEta(size_t e, int32_t crc);

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void CopyFieldsTo(TDatCommonSystemItem& d) const override;
};

class TDatCSystem : public TDatCommonPomSystem {
  HQZ_CLASS(TDatCSystem)
 public:
  explicit TDatCSystem(bool storedTotals = true);

  // 0 without the project's cooling installation; else the own choice, the
  // parent's, or 0.
  int32_t InstExistOf() const override;
  bool CanCalc() const override;
  const TClassRef* ItemClass() const override { return &TDatCSystemItem::StaticClass(); }
  TDatCommonSystem* FindParentSystem() const override;
  // The stored total; while the totals are not stored, the owner's QCN for
  // an existing installation, else no value.
  double GetQN_System() const override;
  void SumItems() override;
  // The auxiliary-device rows' q_el x t_el x Af / 1000, summed; no value
  // when no row has all three.
  double RowsEnergyOnAf() const;
  // PF_TelFromLC.
  bool TelFromSeason() const override;
  // The owner part's cooling season length for auxiliaries, rounded.
  int32_t SeasonToolHours() const override;
  // The formulas of the system, its items and its auxiliary-device rows.
  void NotifyChanged() override;
};

}  // namespace hqz
