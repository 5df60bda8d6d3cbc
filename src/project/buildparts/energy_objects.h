#pragma once
// The energy-calculation objects of a build part: thirteen balance rows
// (row 0 the year), twenty result lines by component type (0..16 the
// component types, 17 walls and floors on the ground, 18 ventilation, 19 the
// total), the year totals in J and the season length.
//
// TDatEo (seasonal demand) stands in here for the class of the energy
// module, which adds its inputs and its monthly step. TDatEcerH and TDatEcerC
// are the certificate's monthly heating and cooling balance; they store no
// inputs, their project record is the class id alone.
#include <array>
#include <cstdint>
#include <memory>

#include "catalogs/physics/building/bc_base.h"
#include "core/objects/dat_object.h"
#include "project/buildparts/energy_rows.h"

namespace hqz {

class TCustomDatBuildPart;

class TCustomDatE : public TDatObject {
  HQZ_CLASS(TCustomDatE)
 public:
  static constexpr int kRowCount = 13;
  static constexpr int kLineCount = 20;

  TCustomDatE();
  ~TCustomDatE() override;

  double Qh_J = kNoValueFloat, QvMech_J = kNoValueFloat, QInf_J = kNoValueFloat, Qmechinf_J = kNoValueFloat;
  double Qhfcor_J = kNoValueFloat, QvMechfcor_J = kNoValueFloat, QInffcor_J = kNoValueFloat,
         Qmechinffcor_J = kNoValueFloat;
  double L = kNoValueFloat, L_SToolsSet = kNoValueFloat;
  double GetL_STools() const { return IsNoValueFloat(L_SToolsSet) ? L : L_SToolsSet; }

  // The build part the object belongs to (not owned).
  TCustomDatBuildPart* OwnerPart() const { return owner_; }
  void SetOwnerPart(TCustomDatBuildPart* part);

  TECalcResItem& Row(int32_t monthId) { return Made().Rows.at(static_cast<size_t>(monthId)); }
  const TECalcResItem& Row(int32_t monthId) const { return Made().Rows.at(static_cast<size_t>(monthId)); }
  TECalcResItem& YearRow() { return Made().Rows[0]; }
  const TECalcResItem& YearRow() const { return Made().Rows[0]; }
  // The month's row (1..12); 0 or below raises "Index %d is out of range.",
  // above 12 a range error.
  TECalcResItem& GetECalcRow(int32_t index);
  TBCQ_EResSetItem& Line(int32_t typ) { return Made().Lines.at(static_cast<size_t>(typ)); }
  const TBCQ_EResSetItem& Line(int32_t typ) const { return Made().Lines.at(static_cast<size_t>(typ)); }

  void SetCerHeatingRows(bool flag);
  void SetCoolingRows(bool flag);

  // A balance value came out infinite or not a number and was dropped
  // (warning: part, month).
  static constexpr int kStrValueNotFinite = 4700;

  virtual double Cm() const { return kNoValueFloat; }
  // The certificate option: a time constant for each month from the month's
  // transfer coefficients, else one from the year row's (off while the
  // certificate options do not exist).
  virtual bool TauPerMonth() const;
  virtual void AddFrom(const TCustomDatE& other);
  virtual void ResetRows();
  // F, L and AddToSum of months 1..12 from the twelve months' Gama and a.
  virtual void CalcMonthFractions() {}
  // The balance of the run's current month (BuildPartGlobals().CalcMonth).
  virtual void CalcMonth() {}

  void SumLossesAndGains(int32_t monthId);
  // The monthly method on row MonthId: Hsum, CM and Tau (1..744 h), a, and
  // the gain/loss ratio Gama (0.001..100; 100 without losses).
  void CalcTimeConstant(int32_t monthId);
  void CalcA(int32_t monthId);
  void CalcGamma(int32_t monthId);
  // The corrected values of the months that count: the need and the
  // ventilation parts times F with the object's fraction option, else copies.
  void ApplyMonthFractions();
  // The months into the year row, every row completed, the shares of the
  // result lines and the year totals.
  void SumYear();
  void SetCorrectedTotals();
  void ResetValues();
  void ClearCalcValues();
  void Clear();

  // The project record holds the inputs of the energy module's classes,
  // none here; the results record the rows, the lines and the totals.
  void StoreExt(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // CalcMonth of the heating (utilisation of the gains) or of the cooling
  // balance (utilisation of the losses), and their month fractions.
  void CalcBalanceMonth();
  void CalcBalanceFractions();

 private:
  // The option that makes F correct the need and drops months of F < 0.001.
  bool FractionOption() const;
  // The children's internal gains of the month, for a part with children.
  void SumChildGains(TECalcResItem& row) const;
  // Tells the current writer that a value of the row was infinite or not a
  // number and was dropped, naming the part and the month.
  void ReportNonFinite(const TECalcResItem& row) const;

  // The rows and lines (some 15 KB) are made on first use, reset: most
  // parts are read, copied and freed without a calculation filling them.
  // Until then the object behaves as if it held them reset.
  struct TRows {
    std::array<TECalcResItem, kRowCount> Rows;
    std::array<TBCQ_EResSetItem, kLineCount> Lines;
  };
  TRows& Made() const { return rows_ ? *rows_ : MakeRows(); }
  TRows& MakeRows() const;

  mutable std::unique_ptr<TRows> rows_;
  // The kind of every row (see TECalcResItem), also while none is made.
  bool cerHeatingRows_ = false, coolingRows_ = false;
  TCustomDatBuildPart* owner_ = nullptr;  // not owned
};

// The seasonal heating demand of a part.
class TDatEo : public TCustomDatE {
  HQZ_CLASS(TDatEo)
};

// The certificate's monthly heating balance: every row a certificate heating row.
class TDatEcerH : public TCustomDatE {
  HQZ_CLASS(TDatEcerH)
 public:
  TDatEcerH() { SetCerHeatingRows(true); }
  double Cm() const override;
  void CalcMonth() override { CalcBalanceMonth(); }
  void CalcMonthFractions() override { CalcBalanceFractions(); }
};

// The certificate's monthly cooling balance: every row a cooling row.
class TDatEcerC : public TCustomDatE {
  HQZ_CLASS(TDatEcerC)
 public:
  TDatEcerC() { SetCoolingRows(true); }
  double Cm() const override;
  void CalcMonth() override { CalcBalanceMonth(); }
  void CalcMonthFractions() override { CalcBalanceFractions(); }
};

}  // namespace hqz
