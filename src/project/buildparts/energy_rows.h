#pragma once
// One monthly balance row of an energy calculation (row 0 the year or
// season, 1..12 the months): the loss and gain terms in J, the need, the
// utilisation factor, the terms of the monthly method and the values
// corrected by the month's share of the season.
#include <cstdint>
#include <memory>
#include <string>

#include "core/objects/lines_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TECalcResItem : public TLinesItem {
  HQZ_CLASS(TECalcResItem)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int kStrSeason = 1641;   // "W sezonie"
  static constexpr int kStrJanuary = 1642;  // "Styczeń" ... 1653 "Grudzień"

  explicit TECalcResItem(uint8_t monthId = 0);

  uint8_t MonthId;
  bool IsCerHeatingRow = false;
  bool IsCoolingRow = false;
  bool AddToSum = false;
  double Qz, Qw, Qg, Qa, QaVmech, QaVInf, QaVmechinf, Qwu, Qwob, Qwof, Qwobz, Qworg, QPg, QPgPiw, QSZg;
  double QHGs, QHGl, QHGcw, QHGc, QHGos, QHGel, QHGi, QHGw, QHGsum, Qhtsum, Qh, Etam, EA, Ev;
  double HtEcer, HvEcer, Hsum, CM, Tau, a, Gama, F, dTLdm86400;
  double Qhfcor, QaVmechfcor, QaVInffcor, QaVmechinffcor;

  // (a + 1) / a; no value when a is missing or 0.
  double GetGamaLim() const;
  bool GetAddToYearBilans() const { return AddToSum || (!IsNoValueFloat(Qhfcor) && Qhfcor > 0.001); }
  std::string GetCaption() const override;

  // Every quantity to no value; AddToSum by the row's kind and month.
  void ResetValues();
  void Clear() { ResetValues(); }
  // The month counts into the year: not in certificate or cooling rows,
  // and in the others for January to May and September to December.
  bool DefaultAddToSum() const;
  // January to May and September to December.
  static bool IsHeatingMonth(uint8_t monthId) { return (monthId >= 1 && monthId <= 5) || (monthId >= 9 && monthId <= 12); }
  void AddRowValues(const TECalcResItem& other);
  virtual void AddRoomValues(const TECalcResItem& other);
  void AddBalance(const TECalcResItem& other, bool withGains);
  void AddHEcer(const TECalcResItem& other);
  void AddCorrectedLosses(const TECalcResItem& other);
  // Missing sums become 0, the two totals and the utilisation factor are formed again.
  void CompleteSums();
  // Every infinite or not-a-number quantity becomes no value; answers whether any did.
  bool DropNonFinite();

  // The results record; losses and Qhtsum negated in a cooling row. The
  // reader takes the stream's version; MonthId and the kind flags must be
  // set before (the owner sets them from the row's position).
  void StoreExt(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // Every value and both kind flags of Other.
  void AssignFrom(const TECalcResItem& other);
};

}  // namespace hqz
