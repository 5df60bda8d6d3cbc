#pragma once
// The energy-calculation objects of a build part: thirteen balance rows
// (row 0 the year), twenty result lines by component type (0..16 the
// component types, 17 walls and floors on the ground, 18 ventilation, 19 the
// total), the year totals in J and the season length.
//
// TDatEo (seasonal demand), TDatEcerH and TDatEcerC (the certificate's
// monthly heating and cooling balance) stand in here for the classes of the
// energy module, which add their inputs and their monthly steps: they carry
// the class ids, the row kinds and the heat capacity, and an empty record of
// inputs in the project file.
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

  virtual double Cm() const { return kNoValueFloat; }
  virtual void AddFrom(const TCustomDatE& other);
  virtual void ResetRows();
  virtual void CalcMonthFractions() {}

  void SumLossesAndGains(int32_t monthId);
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

 private:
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
};

// The certificate's monthly cooling balance: every row a cooling row.
class TDatEcerC : public TCustomDatE {
  HQZ_CLASS(TDatEcerC)
 public:
  TDatEcerC() { SetCoolingRows(true); }
  double Cm() const override;
};

}  // namespace hqz
