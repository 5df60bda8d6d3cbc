#pragma once
// The hot-water system: it computes its own usable energy, the yearly heat
// demand QWnd, from the users, their daily use, the water temperatures,
// the days of use and the absence; its items turn it into final and
// primary energy through the efficiencies of generation, distribution and
// storage; five kinds of auxiliary devices add the electricity Eel.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "energy/systems/efficiencies.h"
#include "energy/systems/pom_system.h"
#include "energy/systems/system_item.h"

namespace hqz {

class TCatVcwItem;

class TDatWSystemItem : public TDatCommonSystemItem {
  HQZ_CLASS(TDatWSystemItem)
 public:
  static void Publish(TPropertyTable& t);
  using TDatCommonSystemItem::TDatCommonSystemItem;

  // In their stored order.
  enum TEta : size_t { etaWg, etaWd, etaWs };
  std::array<TSystemEfficiency, 3> Eta;
  // The efficiencies as ResolvedEtas works them out (see there).
  TFixedTreeMemo<std::array<double, 3>> EtaMemo;
  void DropMemos() override {
    TDatCommonSystemItem::DropMemos();
    EtaMemo.Drop();
  }

  double GetEta(TEta e) const { return EtaValue(*this, e); }
  int32_t GetEtaSymbolCRC32(TEta e) const { return EtaChoice(*this, e); }
  void SetEtaSymbolCRC32(TEta e, int32_t crc) { SetEtaChoice(Eta[e], crc); }
  // The efficiency of use, always 1.
  double GetEtaWe() const { return 1.0; }
  // EtaWg x EtaWs x EtaWd x EtaWe, skipping missing ones.
  double GetEtatot() const override;
  static double CatalogueEta(size_t e, int32_t crc);

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void CopyFieldsTo(TDatCommonSystemItem& d) const override;
};

class TDatWSystem : public TDatCommonPomSystem {
  HQZ_CLASS(TDatWSystem)
 public:
  static void Publish(TPropertyTable& t);
  explicit TDatWSystem(bool storedTotals = true);

  int32_t D_Li = kNoValueInt;
  std::string D_ForLi, D_ForVcw, D_ForTcw, D_ForTo10, D_Fortuz, D_FortuzDelay;
  double D_Vcw = kNoValueFloat, D_Tcw = kNoValueFloat, D_To10 = kNoValueFloat;
  double D_tuz = kNoValueFloat, D_tuzDelay = kNoValueFloat;
  int32_t D_VcwSymbolCRC32 = kNoValueInt;

  // The auxiliary devices, in their stored order.
  enum TDevice : size_t { wPompCir, wPompBuf, wBoilerAut, wHeatPompAut, wSolPompAut };
  static constexpr const char* kDeviceNames[5] = {"WPompCir", "WPompBuf", "WBoilerAut", "WHeatPompAut", "WSolPompAut"};
  double GetDeviceSTools(TDevice d) const { return DeviceEnergyOnAf(d); }

  // The inputs of the demand, each typed, else the parent system's, else
  // the catalogue's or the default.
  double GetLi() const;
  double GetVcw() const;
  int32_t GetVcwSymbolCRC32() const;
  // A different use item drops the typed use.
  void SetD_VcwSymbolCRC32(int32_t crc);
  int32_t GetD_VcwSymbolCRC32() const { return D_VcwSymbolCRC32; }
  double GetTcw() const;
  double GetTo10() const;
  double Gettuz() const;
  double GettuzDelay() const;
  // The temperature correction 0.0008 Tcw^2 - 0.108 Tcw + 4.52.
  double Getkt() const;
  std::string GetLiUnits() const;
  // The reference values of the chosen use item, else the stored ones.
  double GetRefVcw() const;
  double GetRefa1() const;
  double GetRefbt() const;
  // The yearly heat demand for hot water [kWh/year] of the last calculation.
  double GetQWnd() const { return qWnd_; }
  // The demand from the inputs; no value when any is missing.
  double CalcQWnd() const;

  const TClassRef* ItemClass() const override { return &TDatWSystemItem::StaticClass(); }
  TDatCommonSystem* FindParentSystem() const override;
  // The stored total, or while the totals are not stored QWnd.
  double GetQN_System() const override;
  void SumItems() override;
  void ClearCalcValues() override;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  const TDatWSystem* Parent() const;
  TCatVcwItem* VcwItem() const;
  double qWnd_ = kNoValueFloat;
  double refVcw_ = kNoValueFloat, refa1_ = kNoValueFloat, refbt_ = kNoValueFloat;
};

}  // namespace hqz
