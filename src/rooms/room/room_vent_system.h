#pragma once
// The ventilation system of a room: the room's air flows, its infiltration
// and its design ventilation heat loss. A room that ventilates itself
// (natural, individual or no ventilation, and every room under PN-B-03406)
// balances its flows here; for a room of a central system of its room
// group the group's balance shares out the flows and this system adds the
// infiltration and completes the room's flows. It also gives the room's
// monthly ventilation losses of the seasonal and the certificate balances.
//
// The system reads its room through the room's public getters (the owner
// is the room); what comes from modules not built here reaches it through
// RoomVentLinks().
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/values/no_value.h"
#include "project/ventilation/vent_system.h"

namespace hqz {

class TDatRoom;
class TQKDBRecord;

// What the room's ventilation asks of the modules around it; each entry is
// installed by its module while it exists (the rooms module the records).
struct TRoomVentLinks {
  // The rooms module's records of the ventilation balance and of the air
  // items (not owned): formula recalculation, reset, checks.
  TQKDBRecord* BalanceRecord = nullptr;
  TQKDBRecord* AirItemRecord = nullptr;
  // The certificate option PF_CalcInfOnlyIfWindowOrDor: without an external
  // window or door a room has no certificate infiltration. Off without it.
  std::function<bool()> CalcInfOnlyIfWindowOrDor;
  // The energy-need option PF_VventCalcVariant; no value without it.
  std::function<int32_t()> VventCalcVariant;
};

TRoomVentLinks& RoomVentLinks();
void ResetRoomVentLinks();

// A room ventilation loss of one month [J] with its parts: the mechanical
// ventilation, the excess exhaust drawn in through the envelope and the
// infiltration.
struct TVentMonthLoss {
  double Total = 0, Mechanical = 0, Excess = 0, Infiltration = 0;
};

// The factors of a monthly loss [m3/h] split into the flow of the natural
// ducts while the fans are off (o), the infiltration (i), the excess exhaust
// (x) and the mechanical flow (m).
struct TReducedFlows {
  double o = 0, i = 0, x = 0, m = 0;
};

// The infiltration of a room whose mechanical exhaust a and supply b differ:
// x n e / (1 + (f / e) ((b - a) / (x n))^2); 0 when x, n or e is not above 0.
double InfiltrationWithUnbalance(double a, double b, double f, double e, double n, double x);

class TDatRoomVentSystem : public TDatBuildingItemVentSystem {
  HQZ_CLASS(TDatRoomVentSystem)
 public:
  static constexpr uint32_t kClassId = 0x04000268;
  static void Publish(TPropertyTable& t);
  // Every room has one: they live in their block pool, as the rooms do.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  // ---- own values ----
  double Bvsu = kNoValueFloat, Bvc = kNoValueFloat;
  int32_t WindowAndDorCount = 0;
  double EScreening = kNoValueFloat, EtaWind = kNoValueFloat;
  double QvForBuildingSum = kNoValueFloat;
  double QvfhForBuilding = kNoValueFloat, Qvfh = kNoValueFloat;
  // Kept for the results form; nothing gives it a value.
  double QvvfhForBuilding = kNoValueFloat;

  // The owning room; none while the system is not a room's.
  TDatRoom* Room() const;

  // ---- what the room passes through ----
  double GetTiH() const;
  double GetTiC() const;
  double GetTex() const override;
  double GetTexC() const override;
  int32_t GetTight() const;
  double GetN50() const;
  int32_t GetD_Tight() const;
  void SetD_Tight(int32_t value);
  double GetD_N50() const;
  void SetD_N50(double value);
  std::string GetD_ForN50() const;
  void SetD_ForN50(const std::string& text);
  std::string GetDisplaySymbol() const override;
  std::string GetRoomTypeStr() const;

  // ---- the types ----
  int32_t GetD_Vtype() const override;
  void SetD_Vtype(int32_t value) override;
  int32_t GetVtype0() const override;
  int32_t GetVtype() const override;
  TVtypes GetVtypes() const override;
  int32_t GetVtypeVisible() const;
  // The calculation type, as the room's parent adds it up.
  int32_t GetCVtype() const { return GetCalcVtype(); }

  // ---- the flows ----
  double GetNvmin() const override;
  double GetVeminShare() const override;
  double GetVmin() const override;
  double GetVemin() const override;
  double GetVeminEo() const override;
  double GetVsumin() const override;
  double GetVexmin() const override;
  double GetVexminEcer() const override;
  double GetVsu() const override;
  double GetVex() const override;
  double GetVc() const override;
  double GetVmechinf() const override;
  bool NeedsSupply() const override;
  double GetQvForBuildingSum() const override { return QvForBuildingSum; }

  // ---- recalculation ----
  void Recalc() override;
  void CalcRoomBalance() override;
  void CalcInfiltration();
  void CalcInfiltrationWithFlows(bool correct, double vex, double vsu) override;
  void ResetCalcValues() override;
  // The minimum air-change and air-flow inputs back to none, so that the
  // room type's defaults apply.
  void ClearMinimums();
  void NotifyChanged() override;
  // Every input back to the balance record's defaults.
  void ResetValues();

  // ---- monthly losses (the month of the run: ComponentMonth, BuildPartGlobals) ----
  TVentMonthLoss GetQveMonthEo() const;
  TVentMonthLoss GetQveMonthEcerH() const;
  TVentMonthLoss GetQveMonthEcerC() const;
  TReducedFlows SplitReducedFlows(double eta, double b, double c, double d, double e, double F) const;

  // ---- streams ----
  void Load(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  bool RoomHeated() const;
  bool InRoomGroup() const;
  double Te() const;
  double RoomTypeValue(int32_t value) const;
  double DefaultExhaust() const;
  double ScreeningCoefficient() const;
  double HeightFactor() const;
  double CertificateShielding() const;
  double N50Raised() const;
  bool NoCertificateInfiltration() const;
  void BalanceEN12831();
  void BalanceOld();
  void BalanceExhaust(double ti, double te);
  void BalanceSupplyExhaust(double ti, double te);
  void BalanceCentral(double ti, double te);
  TVentMonthLoss MonthLoss(double ti, double te, bool certificate) const;

  bool calculating_ = false;
};

// Registers the room's ventilation system and air items with the object stream.
void RegisterRoomVentClasses();

}  // namespace hqz
