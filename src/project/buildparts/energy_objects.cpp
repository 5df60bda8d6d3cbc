#include "project/buildparts/energy_objects.h"

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/stream/object_stream.h"
#include "project/buildparts/build_part.h"

namespace hqz {
namespace {

constexpr int kTypGround = 17, kTypVentilation = 18, kTypTotal = 19;

void ClearLineValues(TBCQ_EResSetItem& line) { line.Values.fill(kNoValueFloat); }

}  // namespace

HQZ_DEFINE_CLASS(TCustomDatE, TDatObject)
HQZ_DEFINE_CLASS(TDatEo, TCustomDatE, .Code = 0x04000269)
HQZ_DEFINE_CLASS(TDatEcerH, TCustomDatE, .Code = 0x0400026E)
HQZ_DEFINE_CLASS(TDatEcerC, TCustomDatE, .Code = 0x04000271)

TCustomDatE::TCustomDatE() = default;
TCustomDatE::~TCustomDatE() = default;

TCustomDatE::TRows& TCustomDatE::MakeRows() const {
  rows_ = std::make_unique<TRows>();
  for (int i = 0; i < kRowCount; ++i) {
    TECalcResItem& row = rows_->Rows[static_cast<size_t>(i)];
    row.MonthId = static_cast<uint8_t>(i);
    row.IsCerHeatingRow = cerHeatingRows_;
    row.IsCoolingRow = coolingRows_;
    row.ResetValues();
  }
  for (int i = 0; i < kLineCount; ++i) {
    TBCQ_EResSetItem& line = rows_->Lines[static_cast<size_t>(i)];
    line.SetTyp(i);
    ClearLineValues(line);
  }
  return *rows_;
}

void TCustomDatE::SetOwnerPart(TCustomDatBuildPart* part) {
  owner_ = part;
  Owner = part;
}

TECalcResItem& TCustomDatE::GetECalcRow(int32_t index) {
  if (index <= 0) throw Exception(Format("Index %d is out of range.", {index}));
  if (index >= kRowCount) RaiseRangeError();
  return Made().Rows[static_cast<size_t>(index)];
}

void TCustomDatE::SetCerHeatingRows(bool flag) {
  cerHeatingRows_ = flag;
  if (rows_)
    for (TECalcResItem& row : rows_->Rows) {
      row.IsCerHeatingRow = flag;
      row.ResetValues();
    }
}

void TCustomDatE::SetCoolingRows(bool flag) {
  coolingRows_ = flag;
  if (rows_)
    for (TECalcResItem& row : rows_->Rows) {
      row.IsCoolingRow = flag;
      row.ResetValues();
    }
}

void TCustomDatE::AddFrom(const TCustomDatE& other) {
  // Reset rows and lines add nothing.
  if (!other.rows_) return;
  TRows& to = Made();
  for (size_t i = 0; i < kRowCount; ++i) to.Rows[i].AddRoomValues(other.rows_->Rows[i]);
  for (size_t i = 0; i < kLineCount; ++i) to.Lines[i].AddValues(other.rows_->Lines[i]);
}

void TCustomDatE::ResetRows() {
  if (rows_)
    for (TECalcResItem& row : rows_->Rows) row.ResetValues();
}

void TCustomDatE::SumLossesAndGains(int32_t monthId) {
  TECalcResItem& r = Row(monthId);
  r.QHGsum = r.QHGs + r.QHGi;
  r.Qhtsum = r.Qz + r.Qw + r.Qg + r.Qa;
}

void TCustomDatE::SumYear() {
  TRows& made = Made();
  TECalcResItem& year = made.Rows[0];
  for (size_t m = 1; m < kRowCount; ++m) year.AddRowValues(made.Rows[m]);
  for (TECalcResItem& row : made.Rows) {
    row.CompleteSums();
    if (row.DropNonFinite()) ReportNonFinite(row);
  }
  constexpr auto kQEo = TBCQ_EResSetItem::vQEo, kShare = TBCQ_EResSetItem::vQEoproc;
  double total = 0;
  for (int typ = 0; typ < kTypGround; ++typ) AddToFloatValue(total, Line(typ).Values[kQEo]);
  Line(kTypGround).Values[kQEo] = year.Qg;
  Line(kTypVentilation).Values[kQEo] = year.Qa;
  total += year.Qa;
  Line(kTypTotal).Values[kQEo] = total;
  for (TBCQ_EResSetItem& line : made.Lines) {
    const double qeo = line.Values[kQEo];
    line.Values[kShare] = total > 0 && !IsNoValueFloat(qeo) ? qeo * 100 / total : kNoValueFloat;
  }
  Qh_J = year.Qh;
  QvMech_J = year.QaVmech;
  QInf_J = year.QaVInf;
  Qmechinf_J = year.QaVmechinf;
  Qhfcor_J = year.Qhfcor;
  QvMechfcor_J = year.QaVmechfcor;
  QInffcor_J = year.QaVInffcor;
  Qmechinffcor_J = year.QaVmechinffcor;
}

void TCustomDatE::SetCorrectedTotals() {
  const TECalcResItem& year = YearRow();
  Qhfcor_J = year.Qhfcor;
  QvMechfcor_J = year.QaVmechfcor;
  QInffcor_J = year.QaVInffcor;
  Qmechinffcor_J = year.QaVmechinffcor;
}

void TCustomDatE::ResetValues() {
  L = kNoValueFloat;
  L_SToolsSet = kNoValueFloat;
  ClearCalcValues();
}

void TCustomDatE::ClearCalcValues() {
  if (!rows_) return;
  for (TECalcResItem& row : rows_->Rows) row.ResetValues();
  for (TBCQ_EResSetItem& line : rows_->Lines) ClearLineValues(line);
}

void TCustomDatE::Clear() {
  L = kNoValueFloat;
  L_SToolsSet = kNoValueFloat;
  ClearCalcValues();
}

void TCustomDatE::StoreExt(TObjectStream& s) const {
  const TRows& made = Made();
  for (const TECalcResItem& row : made.Rows) row.StoreExt(s);
  for (const TBCQ_EResSetItem& line : made.Lines) line.StoreExt(s);
  for (double v : {Qh_J, QvMech_J, QInf_J, Qmechinf_J, L, L_SToolsSet, QvMechfcor_J, QInffcor_J, Qmechinffcor_J,
                   Qhfcor_J})
    s.WriteDouble(v);
}

void TCustomDatE::LoadExt(TObjectStream& s) {
  TRows& made = Made();
  for (TECalcResItem& row : made.Rows) row.LoadExt(s);
  for (TBCQ_EResSetItem& line : made.Lines) line.LoadExt(s);
  for (double* v : {&Qh_J, &QvMech_J, &QInf_J, &Qmechinf_J, &L, &L_SToolsSet, &QvMechfcor_J, &QInffcor_J,
                    &Qmechinffcor_J, &Qhfcor_J})
    *v = s.ReadDouble();
}

void TCustomDatE::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TCustomDatE&>(*dest);
  d.cerHeatingRows_ = cerHeatingRows_;
  d.coolingRows_ = coolingRows_;
  // Nothing to copy while neither side has made its rows.
  if (rows_ || d.rows_) {
    const TRows& from = Made();
    TRows& to = d.Made();
    for (size_t i = 0; i < kRowCount; ++i) to.Rows[i].AssignFrom(from.Rows[i]);
    for (size_t i = 0; i < kLineCount; ++i) {
      to.Lines[i].SetTyp(from.Lines[i].GetTyp());
      to.Lines[i].Values = from.Lines[i].Values;
    }
  }
  for (double TCustomDatE::*m :
       {&TCustomDatE::Qh_J, &TCustomDatE::QvMech_J, &TCustomDatE::QInf_J, &TCustomDatE::Qmechinf_J,
        &TCustomDatE::Qhfcor_J, &TCustomDatE::QvMechfcor_J, &TCustomDatE::QInffcor_J, &TCustomDatE::Qmechinffcor_J,
        &TCustomDatE::L, &TCustomDatE::L_SToolsSet})
    d.*m = this->*m;
}

double TDatEcerH::Cm() const { return OwnerPart() ? OwnerPart()->CMH : kNoValueFloat; }
double TDatEcerC::Cm() const { return OwnerPart() ? OwnerPart()->CMC : kNoValueFloat; }

}  // namespace hqz
