/*
 * Keeps the monthly rows, the result lines and the season totals of a part's energy objects, and
 * the inputs of the seasonal demand. Rows and lines are made on first need; the months are filled,
 * then SumYear() adds them into row 0, works out the lines' shares and copies the year into the
 * totals that are stored. The inputs are handled through the published property tables, which
 * copying, resetting and the test for emptiness all walk. Storing and loading the inputs is left
 * to the functions installed in BuildPartGlobals(), with empty records in their place while there
 * are none.
 */
#include "project/buildparts/energy_objects.h"

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/objects/properties.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_parts.h"
#include "records/base/value_tags.h"

namespace hqz {
namespace {

// Positions in the lines: those below kTypGround are summed into the total by SumYear(), which
// fills these three itself.
constexpr int kTypGround = 17, kTypVentilation = 18, kTypTotal = 19;

void ClearLineValues(TBCQ_EResSetItem& line) { line.Values.fill(kNoValueFloat); }

// The record values of both records, without the module that reads them:
// each a count, then per field its id and tagged value.
void SkipRecordValues(TObjectStream& s) {
  // Two rounds, because the inputs' record and the result texts' record are each written as a
  // pair. Every value has to be passed over even though it is dropped, or the next read would
  // start in the middle of this record.
  for (int record = 0; record < 2; ++record) {
    const int32_t count = s.ReadInteger();
    s.CheckCount(count, 5);
    for (int32_t i = 0; i < count; ++i) {
      s.ReadCardinal();
      SkipTaggedValue(s);
    }
  }
}

// Two zero counts are what SkipRecordValues() reads as two empty records, so both sides stay in
// step.
void WriteNoRecordValues(TObjectStream& s) {
  s.WriteInteger(0);
  s.WriteInteger(0);
}

// The inputs of a seasonal-demand object of class Cls: the writable
// published properties of Cls and its bases down to TDatEo0.
template <class F>
void ForEachInput(const TClassRef& cls, F&& f) {
  // Climbs from the given class to TDatEo0 and stops before TCustomDatE. For a TDatEo its own
  // inputs come first, then those of TDatEo0. Read-only properties are left out because the
  // callers also set what they visit.
  for (const TClassRef* c = &cls; c && c->InheritsFrom(TDatEo0::StaticClass()); c = c->Parent())
    for (const TPropInfo& p : c->Properties().Items())
      if (!p.ReadOnly()) f(p);
}

// Has to agree with IsBlankInput() kind by kind, since TDatEo::ResetValues() writes these values
// and TDatEo::IsEmpty() tests for them. Any kind other than Integer and Float is handled as text
// in both.
TPropValue BlankInput(TPropKind kind) {
  switch (kind) {
    case TPropKind::Integer: return kNoValueInt;
    case TPropKind::Float: return kNoValueFloat;
    default: return std::string();
  }
}

bool IsBlankInput(const TPropInfo& p, const TStreamableObject& o) {
  switch (p.Kind) {
    case TPropKind::Integer: return IsNoValueInt(static_cast<int32_t>(ReadIntegerProp(&p, o)));
    case TPropKind::Float: return IsNoValueFloat(ReadFloatProp(&p, o));
    default: return IsBlankStr(ReadStringProp(&p, o));
  }
}

}  // namespace

HQZ_DEFINE_CLASS(TCustomDatE, TDatObject)
HQZ_DEFINE_CLASS(TDatEo0, TCustomDatE)
HQZ_DEFINE_CLASS(TDatEo, TDatEo0, .Code = 0x04000269)
HQZ_DEFINE_CLASS(TDatEcerH, TCustomDatE, .Code = 0x0400026E)
HQZ_DEFINE_CLASS(TDatEcerC, TCustomDatE, .Code = 0x04000271)

TCustomDatE::TCustomDatE() = default;
TCustomDatE::~TCustomDatE() = default;

// Can run on a const object, because reading is enough to make the rows. Row 0 is the year and row
// m the month m. The season flags are handed over before the reset, the same order that
// SetCerHeatingRows() and SetCoolingRows() keep.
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

// Sets both links, the typed one used in this class and the Owner of the base; they have to name
// the same part.
void TCustomDatE::SetOwnerPart(TCustomDatBuildPart* part) {
  owner_ = part;
  Owner = part;
}

// Gives month rows only. Index 0, the year, is refused, so CalcBalanceMonth() throws when it is
// called while CalcMonth is 0; the year is reached through YearRow().
TECalcResItem& TCustomDatE::GetECalcRow(int32_t index) {
  if (index <= 0) throw Exception(Format("Index %d is out of range.", {index}));
  if (index >= kRowCount) RaiseRangeError();
  return Made().Rows[static_cast<size_t>(index)];
}

// Wipes the values of all rows, even when the flag does not change, so it belongs before the
// calculation. While there are no rows the flag is just kept, and MakeRows() passes it on.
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

// Adds position by position, the year row included.
void TCustomDatE::AddFrom(const TCustomDatE& other) {
  // Reset rows and lines add nothing.
  if (!other.rows_) return;
  TRows& to = Made();
  for (size_t i = 0; i < kRowCount; ++i) to.Rows[i].AddRoomValues(other.rows_->Rows[i]);
  for (size_t i = 0; i < kLineCount; ++i) to.Lines[i].AddValues(other.rows_->Lines[i]);
}

// Resets the rows only; the lines keep their values, unlike in ClearCalcValues().
void TCustomDatE::ResetRows() {
  if (rows_)
    for (TECalcResItem& row : rows_->Rows) row.ResetValues();
}

// Plain additions, so no term may be no value any more; CalcBalanceMonth() turns missing terms
// into 0 before it calls this. Qz 100, Qw 20, Qg 30 and Qa 50 give a Qhtsum of 200.
void TCustomDatE::SumLossesAndGains(int32_t monthId) {
  TECalcResItem& r = Row(monthId);
  r.QHGsum = r.QHGs + r.QHGi;
  r.Qhtsum = r.Qz + r.Qw + r.Qg + r.Qa;
}

// Expects finished months and a reset year row: row 0 is not cleared here, so a second call would
// add the months on top of the first sum.
void TCustomDatE::SumYear() {
  TRows& made = Made();
  TECalcResItem& year = made.Rows[0];
  for (size_t m = 1; m < kRowCount; ++m) year.AddRowValues(made.Rows[m]);
  // Runs after the months have been added, so that the year row is completed and checked for
  // non-finite values too.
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
    // Share in percent: a line with 300 out of a total of 1200 gets 25. Without a positive total
    // there is no share, which also avoids a division by zero.
    line.Values[kShare] = total > 0 && !IsNoValueFloat(qeo) ? qeo * 100 / total : kNoValueFloat;
  }
  // The totals are copies of the year row, taken only after its sums are complete and non-finite
  // values are dropped.
  Qh_J = year.Qh;
  QvMech_J = year.QaVmech;
  QInf_J = year.QaVInf;
  Qmechinf_J = year.QaVmechinf;
  Qhfcor_J = year.Qhfcor;
  QvMechfcor_J = year.QaVmechfcor;
  QInffcor_J = year.QaVInffcor;
  Qmechinffcor_J = year.QaVmechinffcor;
}

// Repeats only the corrected half of the copy made in SumYear(). Nothing is summed here, so the
// year row must already hold the corrected values.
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

// Returns early so that clearing does not make rows just to reset them.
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

// Made() creates reset rows when there are none, so an object that was never calculated writes a
// record with the same rows and lines as any other.
void TCustomDatE::StoreExt(TObjectStream& s) const {
  const TRows& made = Made();
  for (const TECalcResItem& row : made.Rows) row.StoreExt(s);
  for (const TBCQ_EResSetItem& line : made.Lines) line.StoreExt(s);
  // The order is part of the format and LoadExt() repeats it: L and L_SToolsSet stand between the
  // plain and the corrected totals, and Qhfcor_J comes last.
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

// Creates the copy in the object's actual class when dest is null. A dest that is passed in must
// already be a TCustomDatE, as the cast below does not check it. owner_ is not copied here, so the
// copy needs SetOwnerPart() of its own.
void TCustomDatE::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TCustomDatE&>(*dest);
  // The flags go first, because rows made for the copy below take them over.
  d.cerHeatingRows_ = cerHeatingRows_;
  d.coolingRows_ = coolingRows_;
  // Nothing to copy while neither side has made its rows.
  if (rows_ || d.rows_) {
    // When only the copy has rows, this makes reset ones on the source, and assigning them clears
    // the old values of the copy.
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

// ---- TDatEo0 ----

void TDatEo0::Publish(TPropertyTable& t) {
  using E = TDatEo0;
  // Being listed here is what makes a field an input: copying, resetting and the test for
  // emptiness find the fields through this table, and one left out would be missed by all of them.
  t.Add(FieldProp<&E::D_Nres>("D_Nres", TPropKind::Integer));
  t.Add(FieldProp<&E::D_ForNres>("D_ForNres", TPropKind::String));
  t.Add(FieldProp<&E::D_ResHG>("D_ResHG", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForResHG>("D_ForResHG", TPropKind::String));
  t.Add(FieldProp<&E::D_ResHWHG>("D_ResHWHG", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForResHWHG>("D_ForResHWHG", TPropKind::String));
  t.Add(FieldProp<&E::D_QlightChild>("D_QlightChild", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQlightChild>("D_ForQlightChild", TPropKind::String));
  t.Add(FieldProp<&E::D_FlatsWithChild>("D_FlatsWithChild", TPropKind::Integer));
}

// Finds the object from which blank inputs are inherited. Floors, room groups and parts without
// energy are passed over; the first other part decides, and gives null if its object is not a
// TDatEo0. The building is asked only when the climb finds no such part.
const TDatEo0* TDatEo0::GetParentEo() const {
  TCustomDatBuildPart* owner = OwnerPart();
  if (!owner) return nullptr;
  for (TCustomDatBuildPart* p = owner->GetParentBuildPart(); p; p = p->GetParentBuildPart()) {
    const auto* part = dynamic_cast<const TDatBuildPartWithE*>(p);
    if (part && part->HasEnergy() && !p->IsFloor() && !p->IsRoomGroup())
      return dynamic_cast<const TDatEo0*>(part->Eo());
  }
  const auto* building = dynamic_cast<const TDatBuildPartWithE*>(BuildPartGlobals().Building);
  // The building has nothing above it. Returning its own object would make FlatsWithChild() call
  // itself without end.
  if (!building || building == owner) return nullptr;
  return dynamic_cast<const TDatEo0*>(building->Eo());
}

// An own value wins, otherwise the question goes up part by part. A blank room in a zone with 3
// answers 3; if everything up to the building is blank, the answer is 1.
int32_t TDatEo0::FlatsWithChild() const {
  if (!IsNoValueInt(D_FlatsWithChild)) return D_FlatsWithChild;
  const TDatEo0* parent = GetParentEo();
  return parent ? parent->FlatsWithChild() : 1;
}

void TDatEo0::SetD_ForNres(const std::string& text) {
  std::string trimmed = TrimStr(text);
  if (trimmed != D_ForNres) D_ForNres = std::move(trimmed);
}

// The counts are cleared even when the base returns early for want of rows.
void TDatEo0::ClearCalcValues() {
  TCustomDatE::ClearCalcValues();
  ClearCounts();
}

void TDatEo0::Reset() {
  TCustomDatE::Reset();
  ClearCounts();
}

// Walks the properties of the actual class, so a TDatEo gets its own inputs copied too without
// overriding this. dest must therefore have the same properties.
void TDatEo0::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TCustomDatE::GetCopy(dest);
  ForEachInput(ClassType(), [&](const TPropInfo& p) { p.Set(*dest, p.Get(*this)); });
}

// ---- TDatEo ----

void TDatEo::Publish(TPropertyTable& t) {
  using E = TDatEo;
  // Each quantity has a number and a text field, published separately, so both are copied and
  // reset, and either one alone makes the object count as not empty.
  t.Add(FieldProp<&E::D_Nflat50>("D_Nflat50", TPropKind::Integer));
  t.Add(FieldProp<&E::D_ForNflat50>("D_ForNflat50", TPropKind::String));
  t.Add(FieldProp<&E::D_Nflat50_100>("D_Nflat50_100", TPropKind::Integer));
  t.Add(FieldProp<&E::D_ForNflat50_100>("D_ForNflat50_100", TPropKind::String));
  t.Add(FieldProp<&E::D_Nflat100>("D_Nflat100", TPropKind::Integer));
  t.Add(FieldProp<&E::D_ForNflat100>("D_ForNflat100", TPropKind::String));
  t.Add(FieldProp<&E::D_NflatChild>("D_NflatChild", TPropKind::Integer));
  t.Add(FieldProp<&E::D_ForNflatChild>("D_ForNflatChild", TPropKind::String));
  t.Add(FieldProp<&E::D_QHW50>("D_QHW50", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQHW50>("D_ForQHW50", TPropKind::String));
  t.Add(FieldProp<&E::D_QHW50_100>("D_QHW50_100", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQHW50_100>("D_ForQHW50_100", TPropKind::String));
  t.Add(FieldProp<&E::D_QHW100>("D_QHW100", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQHW100>("D_ForQHW100", TPropKind::String));
  t.Add(FieldProp<&E::D_Qc50>("D_Qc50", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQc50>("D_ForQc50", TPropKind::String));
  t.Add(FieldProp<&E::D_Qc50_100>("D_Qc50_100", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQc50_100>("D_ForQc50_100", TPropKind::String));
  t.Add(FieldProp<&E::D_Qc100>("D_Qc100", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQc100>("D_ForQc100", TPropKind::String));
  t.Add(FieldProp<&E::D_Qlight50>("D_Qlight50", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQlight50>("D_ForQlight50", TPropKind::String));
  t.Add(FieldProp<&E::D_Qlight50_100>("D_Qlight50_100", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQlight50_100>("D_ForQlight50_100", TPropKind::String));
  t.Add(FieldProp<&E::D_Qlight100>("D_Qlight100", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQlight100>("D_ForQlight100", TPropKind::String));
  t.Add(FieldProp<&E::D_Qel50>("D_Qel50", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQel50>("D_ForQel50", TPropKind::String));
  t.Add(FieldProp<&E::D_Qel50_100>("D_Qel50_100", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQel50_100>("D_ForQel50_100", TPropKind::String));
  t.Add(FieldProp<&E::D_Qel100>("D_Qel100", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQel100>("D_ForQel100", TPropKind::String));
}

void TDatEo::Store(TObjectStream& s) const {
  // An empty std::function tests false and would throw if called, hence the test before each use.
  // The function takes a non-const object, which is why const is cast away.
  if (const auto& store = BuildPartGlobals().EnergyNeed.StoreInputs)
    store(s, const_cast<TDatEo&>(*this));
  else
    WriteNoRecordValues(s);
}

// Without a loader the record is still read to its end, so that whatever follows in the stream is
// found at the right place; the inputs stay as they were.
void TDatEo::Load(TObjectStream& s) {
  if (const auto& load = BuildPartGlobals().EnergyNeed.LoadInputs)
    load(s, *this);
  else
    SkipRecordValues(s);
}

// Rows, lines and totals come first, then the texts as a pair of records, and LoadExt() relies on
// that order.
void TDatEo::StoreExt(TObjectStream& s) const {
  TCustomDatE::StoreExt(s);
  if (const auto& store = BuildPartGlobals().EnergyNeed.StoreResultTexts)
    store(s, const_cast<TDatEo&>(*this));
  else
    WriteNoRecordValues(s);
}

// The results form is written only; its texts are passed over.
void TDatEo::LoadExt(TObjectStream& s) {
  TCustomDatE::LoadExt(s);
  SkipRecordValues(s);
}

// The records' defaults are blank inputs; the look-up of the children's
// default shows the building's answer for whichever part is linked, so the
// inputs themselves are reset and tested.
void TDatEo::ResetValues() {
  TDatEo0::ResetValues();
  ForEachInput(ClassType(), [this](const TPropInfo& p) { p.Set(*this, BlankInput(p.Kind)); });
}

// Looks at the inputs only; calculated rows and counts do not matter. The walk cannot be cut
// short, but after the first filled input the remaining ones are no longer tested.
bool TDatEo::IsEmpty() const {
  bool blank = true;
  ForEachInput(ClassType(), [&](const TPropInfo& p) { blank = blank && IsBlankInput(p, *this); });
  return blank;
}

void TDatEo::NotifyChanged() {
  TDatEo0::NotifyChanged();
  if (const auto& recalc = BuildPartGlobals().EnergyNeed.RecalculateFormulas) recalc(*this);
}

// Clears the calculated counts and leaves the D_ inputs alone.
void TDatEo::ClearCounts() {
  TDatEo0::ClearCounts();
  CalcNflat50 = CalcNflat50_100 = CalcNflat100 = CalcNflatChild = kNoValueInt;
}

// Each season takes its own capacity from the part, and CalcTimeConstant() divides it by 3600
// times the loss sum: a CMH of 36000000 with a sum of 100 gives a Tau of 100 hours. An object not
// linked to a part has no value.
double TDatEcerH::Cm() const { return OwnerPart() ? OwnerPart()->CMH : kNoValueFloat; }
double TDatEcerC::Cm() const { return OwnerPart() ? OwnerPart()->CMC : kNoValueFloat; }

}  // namespace hqz
