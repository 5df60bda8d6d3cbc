#pragma once
// The energy-calculation objects of a build part: thirteen balance rows
// (row 0 the year), twenty result lines by component type (0..16 the
// component types, 17 walls and floors on the ground, 18 ventilation, 19 the
// total), the year totals in J and the season length.
//
// TDatEo0 and TDatEo hold the inputs of the seasonal demand. TDatEcerH and TDatEcerC
// are the certificate's monthly heating and cooling balance; they store no
// inputs, their project record is the class id alone.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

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
  virtual void ResetValues();
  virtual void ClearCalcValues();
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
  // Tells the current writer that a value of the row was infinite or not a
  // number and was dropped, naming the part and the month.
  void ReportNonFinite(const TECalcResItem& row) const;

 private:
  // The option that makes F correct the need and drops months of F < 0.001.
  bool FractionOption() const;
  // The children's internal gains of the month, for a part with children.
  void SumChildGains(TECalcResItem& row) const;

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

// The seasonal heating demand: the per-resident inputs, each a stored value
// D_X and a formula text D_ForX; a blank value takes the parent's, at the
// top a fixed default.
class TDatEo0 : public TCustomDatE {
  HQZ_CLASS(TDatEo0)
 public:
  static void Publish(TPropertyTable& t);

  int32_t D_Nres = kNoValueInt;
  double D_ResHG = kNoValueFloat, D_ResHWHG = kNoValueFloat, D_QlightChild = kNoValueFloat;
  // 0 flats without, 1 with children; no value takes the parent's.
  int32_t D_FlatsWithChild = kNoValueInt;
  std::string D_ForNres, D_ForResHG, D_ForResHWHG, D_ForQlightChild;
  // The residents counted by the calculation run from the room groups
  // below; no value until counted.
  int32_t CalcNres = kNoValueInt;

  // The Eo of the nearest energy-bearing part above the owner that is
  // neither a floor nor a room group, else the building's; none for the
  // building's own.
  const TDatEo0* GetParentEo() const;
  virtual int32_t Nres() const { return D_Nres; }
  double ResHG() const { return Inherited(&TDatEo0::D_ResHG, &TDatEo0::ResHG, 65); }
  double ResHWHG() const { return Inherited(&TDatEo0::D_ResHWHG, &TDatEo0::ResHWHG, 15); }
  double QlightChild() const { return Inherited(&TDatEo0::D_QlightChild, &TDatEo0::QlightChild, 45); }
  int32_t FlatsWithChild() const;
  void SetD_ForNres(const std::string& text);
  // The month step of the part that carries the internal gains: TDatEo
  // computes the gains of the current month first, then CalcMonth.
  virtual void CalcInternalGains() { CalcMonth(); }
  // The balance of the run's current month: the utilisation factor of the
  // gains 1 - exp(-Qhtsum/QHGsum) and the need; missing terms count as 0.
  void CalcMonth() override;

  // The calculated counts go with the calculated values and the reset of
  // the cached ones.
  void ClearCalcValues() override;
  void Reset() override;
  // Copies the inputs (the published properties of the classes from
  // TDatEo0 on) with the rows.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // The calculated counts to no value.
  virtual void ClearCounts() { CalcNres = kNoValueInt; }

  // The stored value, else the parent's effective one, else Fixed.
  template <class C>
  double Inherited(double C::*stored, double (C::*effective)() const, double fixed) const {
    const auto& self = static_cast<const C&>(*this);
    if (!IsNoValueFloat(self.*stored)) return self.*stored;
    const auto* parent = dynamic_cast<const C*>(GetParentEo());
    return parent ? (parent->*effective)() : fixed;
  }
};

// The seasonal demand of an energy-bearing part: adds the per-flat inputs
// of three flat-size classes (up to 50 m2, 50 to 100 m2, over 100 m2).
class TDatEo : public TDatEo0 {
  HQZ_CLASS(TDatEo)
 public:
  static void Publish(TPropertyTable& t);

  int32_t D_Nflat50 = kNoValueInt, D_Nflat50_100 = kNoValueInt, D_Nflat100 = kNoValueInt,
          D_NflatChild = kNoValueInt;
  double D_QHW50 = kNoValueFloat, D_QHW50_100 = kNoValueFloat, D_QHW100 = kNoValueFloat;
  double D_Qc50 = kNoValueFloat, D_Qc50_100 = kNoValueFloat, D_Qc100 = kNoValueFloat;
  double D_Qlight50 = kNoValueFloat, D_Qlight50_100 = kNoValueFloat, D_Qlight100 = kNoValueFloat;
  double D_Qel50 = kNoValueFloat, D_Qel50_100 = kNoValueFloat, D_Qel100 = kNoValueFloat;
  std::string D_ForNflat50, D_ForNflat50_100, D_ForNflat100, D_ForNflatChild;
  std::string D_ForQHW50, D_ForQHW50_100, D_ForQHW100, D_ForQc50, D_ForQc50_100, D_ForQc100;
  std::string D_ForQlight50, D_ForQlight50_100, D_ForQlight100, D_ForQel50, D_ForQel50_100, D_ForQel100;
  // The flats counted by the calculation run from the room groups below;
  // no value until counted.
  int32_t CalcNflat50 = kNoValueInt, CalcNflat50_100 = kNoValueInt, CalcNflat100 = kNoValueInt,
          CalcNflatChild = kNoValueInt;

  int32_t Nres() const override { return Counted(D_Nres, CalcNres); }
  int32_t Nflat50() const { return Counted(D_Nflat50, CalcNflat50); }
  int32_t Nflat50_100() const { return Counted(D_Nflat50_100, CalcNflat50_100); }
  int32_t Nflat100() const { return Counted(D_Nflat100, CalcNflat100); }
  int32_t NflatChild() const { return Counted(D_NflatChild, CalcNflatChild); }
  double QHW50() const { return Inherited(&TDatEo::D_QHW50, &TDatEo::QHW50, 25); }
  double QHW50_100() const { return Inherited(&TDatEo::D_QHW50_100, &TDatEo::QHW50_100, 25); }
  double QHW100() const { return Inherited(&TDatEo::D_QHW100, &TDatEo::QHW100, 25); }
  double Qc50() const { return Inherited(&TDatEo::D_Qc50, &TDatEo::Qc50, 110); }
  double Qc50_100() const { return Inherited(&TDatEo::D_Qc50_100, &TDatEo::Qc50_100, 110); }
  double Qc100() const { return Inherited(&TDatEo::D_Qc100, &TDatEo::Qc100, 110); }
  double Qlight50() const { return Inherited(&TDatEo::D_Qlight50, &TDatEo::Qlight50, 15); }
  double Qlight50_100() const { return Inherited(&TDatEo::D_Qlight50_100, &TDatEo::Qlight50_100, 30); }
  double Qlight100() const { return Inherited(&TDatEo::D_Qlight100, &TDatEo::Qlight100, 45); }
  double Qel50() const { return Inherited(&TDatEo::D_Qel50, &TDatEo::Qel50, 95); }
  double Qel50_100() const { return Inherited(&TDatEo::D_Qel50_100, &TDatEo::Qel50_100, 95); }
  double Qel100() const { return Inherited(&TDatEo::D_Qel100, &TDatEo::Qel100, 95); }

  // The internal gains of the run's current month from the residents and
  // the flats of each size class, over the month's heating-season seconds;
  // a missing count, gain or month length counts as 0. Then CalcMonth.
  void CalcInternalGains() override;

  // The project record: the values of the energy-need module's records for
  // this object, after the class id. The results add the records' texts to
  // the rows' results; a change evaluates their formulas again. Resetting
  // blanks every input; the object is empty while every input is blank.
  void Store(TObjectStream& s) const override;
  void Load(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void ResetValues() override;
  bool IsEmpty() const override;
  void NotifyChanged() override;

 protected:
  void ClearCounts() override;

 private:
  static int32_t Counted(int32_t stored, int32_t calculated) { return IsNoValueInt(stored) ? calculated : stored; }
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
