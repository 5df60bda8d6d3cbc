#pragma once
// Systems with auxiliary electric devices (pumps, drives, fans): their
// yearly electricity Eel, priced with the items of the building's
// electricity system into rows of final and primary energy, and the typed
// auxiliary-device rows of the cooling system.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/object_collection.h"
#include "core/objects/dat_object.h"
#include "core/values/no_value.h"
#include "energy/systems/common_system.h"

namespace hqz {

class TDatCommonPomSystem;

// The auxiliary electricity of a system priced with one item of the
// electricity system; rebuilt at every calculation.
class TDatElectricToolItem : public TDatObject {
  HQZ_CLASS(TDatElectricToolItem)
 public:
  static void Publish(TPropertyTable& t);
  double Share = kNoValueFloat, W = kNoValueFloat, QK = kNoValueFloat, QP = kNoValueFloat;
  int32_t WSymbolCRC32 = kNoValueInt;

  // QK := the system's Eel x Share / 100, QP := QK x W (QK without W).
  void Calc();
  // The same with the system's Eel given.
  void Calc(double eel);
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  static constexpr int64_t kMinStoredBytes = 3 * 8 + 4;
};

// A typed auxiliary device: description, unit power q_el [W/m2] and yearly
// run time t_el [h]; empty values are taken from the parent system's row at
// the same position.
class TDatAddSToolItem : public TDatObject {
  HQZ_CLASS(TDatAddSToolItem)
 public:
  static void Publish(TPropertyTable& t);
  std::string D_Descr, D_Forqel, D_Fortel;
  double D_qel = kNoValueFloat;
  int32_t D_tel = kNoValueInt;

  TDatCommonPomSystem* System() const;
  TDatAddSToolItem* InheritedRow() const;
  std::string GetDescr() const;
  double Getqel() const;
  int32_t Gettel() const;
  double GetD_tel() const { return IntValueToFloat(D_tel); }
  // Rounded to an integer; a missing or unrepresentable value stores none.
  void SetD_tel(double v);

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  static constexpr int64_t kMinStoredBytes = 3 * 2;
};

// One kind of auxiliary device of a system (pumps, drives, fans): an item
// of the auxiliary-power catalogue, the typed unit power q_el [W/m2] and
// yearly run time t_el [h] with their texts.
struct TSystemDevice {
  int32_t SymbolCRC32 = kNoValueInt;
  std::string ForQel, ForTel;
  double Qel = kNoValueFloat;
  int32_t Tel = kNoValueInt;
  bool IsEmpty() const;
};

class TDatCommonPomSystem : public TDatCommonSystem {
  HQZ_CLASS(TDatCommonPomSystem)
 public:
  static void Publish(TPropertyTable& t);
  explicit TDatCommonPomSystem(bool storedTotals = true) : TDatCommonSystem(storedTotals) {}

  bool DontInherSToolsTableData = false;
  TObjectCollection ElectricItems;  // of TDatElectricToolItem
  TObjectCollection SToolItems;     // of TDatAddSToolItem

  // Whether the auxiliaries run for the computed season length; false in the base.
  virtual bool TelFromSeason() const { return false; }
  // That length [h]; no value in the base.
  virtual int32_t SeasonToolHours() const { return kNoValueInt; }
  // Appends auxiliary-device rows until there are as many as the parent system has.
  virtual void GrowSToolItems();
  // The yearly auxiliary electricity [kWh/year], also QN_STools and QK_STools.
  virtual double GetEel() const { return eel_; }
  // The stored auxiliary electricity, whatever the getter makes of it.
  double StoredEel() const { return eel_; }
  double GetQP_stools() const { return qpStools_; }
  // The auxiliary electricity the results record as QN_STools.
  virtual double GetResultQN_STools() const { return GetEel(); }
  // Raise EReadOnlyException unless StoredTotals.
  void SetEel(double v);
  void SetQP_stools(double v);

  double GetQN() const override;
  double GetQK() const override;
  double GetQP() const override;
  void ClearCalcValues() override;
  void AddSystemSums(const TDatCommonSystem& other) override;
  // Prices the auxiliary electricity with the building's electricity system.
  void DistributeEel();
  // The system's memory, then its devices and electric rows.
  void AnnounceOwnCalcData(TCalcDataStep step) const override;
  using TDatCommonSystem::AnnounceOwnCalcData;
  TDatElectricToolItem* ElectricItem(int32_t i) const {
    return static_cast<TDatElectricToolItem*>(ElectricItems.At(i));
  }
  TDatAddSToolItem* SToolItem(int32_t i) const { return static_cast<TDatAddSToolItem*>(SToolItems.At(i)); }

  // The auxiliary devices of the concrete system, in their stored order.
  std::vector<TSystemDevice> Devices;
  // A device's values resolved against the same device of the parent
  // system: the typed value, the parent's, the catalogue's. Once per
  // fixed-tree scope, except the run time taken from the season length.
  int32_t DeviceSymbolCRC32(size_t d) const { return ResolvedDevices().at(d).Symbol; }
  double DeviceQel(size_t d) const { return ResolvedDevices().at(d).Qel; }
  int32_t DeviceTel(size_t d) const { return DeviceTelWith(d, ResolvedDevices(), TelFromSeason()); }
  // A different catalogue item drops the device's typed power and run time.
  void SetDeviceSymbolCRC32(size_t d, int32_t crc);
  // q_el x t_el x Area / 1000 [kWh/year]; no value when any is missing.
  double DeviceEnergy(size_t d, double area) const;
  // The device's yearly electricity on the owner's heated area Af.
  double DeviceEnergyOnAf(size_t d) const;
  // The sum of every device's DeviceEnergyOnAf; no value when none has one.
  double DevicesEnergyOnAf() const;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The system's record, then its electric and auxiliary-device rows.
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void Pack() override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // Publishes device D under its name part: D_{Name}SymbolCRC32, D_qjel{Name},
  // D_Forqjel{Name}, D_tel{Name}, D_Fortel{Name} and the resolved
  // {Name}SymbolCRC32, qjel{Name}, tel{Name}; the run time under TelName
  // when given.
  template <class S>
  static void PublishDevice(TPropertyTable& t, const std::string& name, size_t d, std::string telName = {});
  // Whether the device takes the season length before the parent's run time.
  virtual bool DeviceRunsForSeason(size_t /*d*/) const { return false; }
  // Whether the parent's power and run time also follow when the parent's
  // resolved choice (not only its stored one) equals this system's.
  virtual bool DeviceFollowsResolvedParent() const { return false; }
  // The same system of the parent, when it is of this system's class.
  const TDatCommonPomSystem* DeviceParent() const;
  void LoadDevices(TObjectStream& s);
  void StoreDevices(TObjectStream& s) const;
  bool DevicesEmpty() const;

  // Sets the auxiliary electricity from the calculation.
  void SetCalcEel(double v) { eel_ = v; }
  void DropMemos() override {
    TDatCommonSystem::DropMemos();
    resolvedDevices_.Drop();
  }

 private:
  // The most devices a system has.
  static constexpr size_t kMaxDevices = 5;
  // Every device's catalogue item, power and run time (the run time as the
  // typed text, the parent or the catalogue gives it) in one record, worked
  // out together once per fixed-tree scope.
  struct TResolvedDevice {
    int32_t Symbol = kNoValueInt, Tel = kNoValueInt;
    double Qel = kNoValueFloat;
    // The run time is the typed one: the season length does not replace it.
    bool TypedTel = false;
  };
  using TResolvedDevices = std::array<TResolvedDevice, kMaxDevices>;
  TFixedTreeMemo<TResolvedDevices> resolvedDevices_;
  const TResolvedDevices& ResolvedDevices() const {
    return resolvedDevices_.Ref([this] { return ResolveDevices(); });
  }
  TResolvedDevices ResolveDevices() const;
  // The run time of device D: the typed one, the season length when the
  // device runs for it, else the resolved one.
  int32_t DeviceTelWith(size_t d, const TResolvedDevices& resolved, bool season) const;

 protected:
  double eel_ = kNoValueFloat, qpStools_ = kNoValueFloat;
};

template <class S>
void TDatCommonPomSystem::PublishDevice(TPropertyTable& t, const std::string& name, size_t d, std::string telName) {
  if (telName.empty()) telName = name;
  auto dev = [d](const TStreamableObject& o) -> const TSystemDevice& { return static_cast<const S&>(o).Devices[d]; };
  auto devw = [d](TStreamableObject& o) -> TSystemDevice& { return static_cast<S&>(o).Devices[d]; };
  auto sys = [](const TStreamableObject& o) -> const S& { return static_cast<const S&>(o); };
  t.Add({"D_" + name + "SymbolCRC32", TPropKind::Integer,
         [dev](const TStreamableObject& o) { return TPropValue(dev(o).SymbolCRC32); },
         [d](TStreamableObject& o, const TPropValue& v) {
           static_cast<S&>(o).SetDeviceSymbolCRC32(d, static_cast<int32_t>(v.AsInteger()));
         }});
  t.Add({"D_Forqjel" + name, TPropKind::String, [dev](const TStreamableObject& o) { return TPropValue(dev(o).ForQel); },
         [devw](TStreamableObject& o, const TPropValue& v) { devw(o).ForQel = v.AsString(); }});
  t.Add({"D_qjel" + name, TPropKind::Float, [dev](const TStreamableObject& o) { return TPropValue(dev(o).Qel); },
         [devw](TStreamableObject& o, const TPropValue& v) { devw(o).Qel = v.AsFloat(); }});
  t.Add({"D_Fortel" + telName, TPropKind::String,
         [dev](const TStreamableObject& o) { return TPropValue(dev(o).ForTel); },
         [devw](TStreamableObject& o, const TPropValue& v) { devw(o).ForTel = v.AsString(); }});
  t.Add({"D_tel" + telName, TPropKind::Integer, [dev](const TStreamableObject& o) { return TPropValue(dev(o).Tel); },
         [devw](TStreamableObject& o, const TPropValue& v) { devw(o).Tel = static_cast<int32_t>(v.AsInteger()); }});
  t.Add({name + "SymbolCRC32", TPropKind::Integer,
         [sys, d](const TStreamableObject& o) { return TPropValue(sys(o).DeviceSymbolCRC32(d)); }});
  t.Add({"qjel" + name, TPropKind::Float,
         [sys, d](const TStreamableObject& o) { return TPropValue(sys(o).DeviceQel(d)); }});
  t.Add({"tel" + telName, TPropKind::Integer,
         [sys, d](const TStreamableObject& o) { return TPropValue(sys(o).DeviceTel(d)); }});
}

}  // namespace hqz
