#pragma once
// The heating system: its items turn the part's heating need QHN into
// final and primary energy through four partial efficiencies (generation,
// distribution, regulation and use, storage); five kinds of auxiliary
// devices add the electricity Eel.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "energy/systems/efficiencies.h"
#include "energy/systems/pom_system.h"
#include "energy/systems/system_item.h"

namespace hqz {

class TDatHSystemItem : public TDatCommonSystemItem {
  HQZ_CLASS(TDatHSystemItem)
 public:
  static void Publish(TPropertyTable& t);
  using TDatCommonSystemItem::TDatCommonSystemItem;

  // In their stored order.
  enum TEta : size_t { etaHg, etaHd, etaHVe, etaHs };
  std::array<TSystemEfficiency, 4> Eta;
  // The efficiencies as ResolvedEtas works them out (see there).
  TFixedTreeMemo<std::array<double, 4>> EtaMemo;
  void DropMemos() override {
    TDatCommonSystemItem::DropMemos();
    EtaMemo.Drop();
  }

  // Typed, else the inherited item's, else the catalogue item's recommended value.
  double GetEta(TEta e) const;
  int32_t GetEtaSymbolCRC32(TEta e) const;
  // A different catalogue item drops the typed efficiency.
  void SetEtaSymbolCRC32(TEta e, int32_t crc);
  // EtaHg x EtaHs x EtaHd x EtaHVe, skipping missing ones (1 when all are).
  double GetEtatot() const override;
  // The recommended value of the catalogue item of efficiency E.
  static double CatalogueEta(size_t e, int32_t crc);

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void CopyFieldsTo(TDatCommonSystemItem& d) const override;
};

class TDatHSystem : public TDatCommonPomSystem {
  HQZ_CLASS(TDatHSystem)
 public:
  static void Publish(TPropertyTable& t);
  explicit TDatHSystem(bool storedTotals = true);

  // The auxiliary devices, in their stored order.
  enum TDevice : size_t { hPompCir, hPompBuf, hBoilerAut, hHeatPompAut, hSolPompAut };
  static constexpr const char* kDeviceNames[5] = {"HPompCir", "HPompBuf", "HBoilerAut", "HHeatPompAut", "HSolPompAut"};
  // The device's yearly electricity q_el x t_el x Af / 1000 [kWh/year].
  double GetDeviceSTools(TDevice d) const;

  const TClassRef* ItemClass() const override { return &TDatHSystemItem::StaticClass(); }
  TDatCommonSystem* FindParentSystem() const override;
  // The stored total, or while the totals are not stored the owner's QHN.
  double GetQN_System() const override;
  void SumItems() override;
  // PF_TelFromLH.
  bool TelFromSeason() const override;
  // The owner part's season length for auxiliaries, rounded.
  int32_t SeasonToolHours() const override;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;

 protected:
  bool DeviceRunsForSeason(size_t d) const override { return d == hPompCir || d == hBoilerAut; }
  // Every calculation of an owner brings the heating up to date first, so
  // the heating announces the memory of all the owner's systems: they load
  // together rather than one after another.
  void AnnounceCalcData() const override;
};

// A season length in hours rounded to an integer; no value stays none.
int32_t RoundedHours(double hours);

}  // namespace hqz
