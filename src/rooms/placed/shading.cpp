/*
 * Finds the shading factor Z of a component from tables for a loggia, a balcony and a neighbouring
 * building, and reads, writes and copies the inputs. The project form holds only the formula texts
 * and the kinds, so after Load the numbers must be brought up to date through RecalculateFormulas
 * before Z can follow them. Loggia and balcony set a factor, with the balcony taking precedence,
 * and the building multiplies whatever is there. Z also needs the Component link for its
 * orientation.
 */
#include "rooms/placed/shading.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "core/objects/properties.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/placed_links.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomZac, TDatObject)
HQZ_DEFINE_CLASS(TDatZac, TCustomZac)

namespace {

// The bound of the last row of a table: any value.
constexpr double kAnyBound = 1e38;

// A row of a table: the bound of the key and the values of up to three columns.
struct TTableRow {
  // The bound belongs to its row, and rows must stand in rising order because the search stops at
  // the first that fits.
  double Bound;
  // A table that fills fewer columns leaves the rest at 0, so a column index must stay within
  // those given.
  double Col[3];
};
// The loggia's columns: E..W, the other orientations.
constexpr TTableRow kLoggia[] = {
    {0.99, {0.5, 0.4}}, {1.99, {0.4, 0.3}}, {3.99, {0.3, 0.2}}, {kAnyBound, {0.2, 0.1}}};
// The columns follow the ratio L1 / L2: up to 0.59, below 0.8, and from 0.8 on.
constexpr TTableRow kBalcony[] = {{0.99, {0.9, 0.8, 0.7}},
                                        {1.49, {0.8, 0.7, 0.6}},
                                        {1.99, {0.7, 0.6, 0.5}},
                                        {2.99, {0.6, 0.5, 0.4}},
                                        {kAnyBound, {0.5, 0.4, 0.3}}};
// The key is the angle in whole degrees. The columns are orientations 3 to 5, then 1, 2, 6 and 7,
// then the others.
constexpr TTableRow kBuilding[] = {{9, {0.9, 0.9, 0.9}},  {14, {0.9, 0.8, 0.8}}, {19, {0.8, 0.8, 0.8}},
                                         {24, {0.7, 0.7, 0.8}}, {29, {0.6, 0.7, 0.7}}, {34, {0.5, 0.6, 0.7}},
                                         {39, {0.4, 0.5, 0.6}}, {44, {0.3, 0.4, 0.5}}, {59, {0.2, 0.3, 0.4}},
                                         {90, {0.1, 0.2, 0.3}}};

constexpr int32_t kOrientNotApplicable = 9;

bool Positive(double x) { return !IsNoValueFloat(x) && x > 0; }

// The first row whose bound (rounded to a whole number when asked) is at
// least Key; null when none is.
template <size_t N>
const TTableRow* FirstRowFrom(const TTableRow (&rows)[N], double key, bool roundBound) {
  // A key of 1.2 in the balcony table passes 0.99 and stops at 1.49; a key of 0.995 already
  // belongs to that second row.
  for (const TTableRow& row : rows)
    if ((roundBound ? std::round(row.Bound) : row.Bound) >= key) return &row;
  return nullptr;
}

}  // namespace

// ---- TCustomZac ----

void TCustomZac::Publish(TPropertyTable& t) {
  using P = TCustomZac;
  t.Boolean("Logia", &P::GetLogia, &P::SetLogia);
  t.Boolean("Balkon", &P::GetBalkon, &P::SetBalkon);
  t.Boolean("Budynek", &P::GetBudynek, &P::SetBudynek);
}

// Changes one bit and keeps the others, so kinds can be combined. SetKinds replaces them all and
// does not call Changed.
void TCustomZac::SetKind(uint8_t bit, bool on) {
  kinds_ = on ? kinds_ | bit : kinds_ & ~bit;
  Changed();
}

void TCustomZac::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // Created from the run-time class, so a derived object gets a target of its own class. The cast
  // below is unchecked: a target passed in must already be a TCustomZac.
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  static_cast<TCustomZac&>(*dest).kinds_ = kinds_;
}

// ---- TDatZac ----

void TDatZac::Publish(TPropertyTable& t) {
  using P = TDatZac;
  t.Add(FieldProp<&P::L>("L", TPropKind::Float));
  t.Add(FieldProp<&P::ForL>("ForL", TPropKind::String));
  t.Add(FieldProp<&P::L1>("L1", TPropKind::Float));
  t.Add(FieldProp<&P::ForL1>("ForL1", TPropKind::String));
  t.Add(FieldProp<&P::L2>("L2", TPropKind::Float));
  t.Add(FieldProp<&P::ForL2>("ForL2", TPropKind::String));
  t.Add(FieldProp<&P::L3>("L3", TPropKind::Float));
  t.Add(FieldProp<&P::ForL3>("ForL3", TPropKind::String));
  t.Add(FieldProp<&P::H>("H", TPropKind::Float));
  t.Add(FieldProp<&P::ForH>("ForH", TPropKind::String));
  t.Float("Alfa", &P::GetAlfa);
  t.Float("Z", &P::GetZ);
}

// A building 10 m high at 20 m gives atan(0.5), about 26.57, rounded to 27 degrees.
double TDatZac::GetAlfa() const {
  if (IsNoValueFloat(H) || IsNoValueFloat(L3)) return kNoValueFloat;
  return std::round(std::atan(H / L3) * 180 / std::numbers::pi);
}

// Turns a standard exception into no value, so that showing the property or writing the results
// does not fail because of one component.
double TDatZac::GetZ() const {
  try {
    return ComputeZ();
  } catch (const std::exception&) {
    return kNoValueFloat;
  }
}

double TDatZac::ComputeZ() const {
  // Without a component there is no value, whereas an orientation of 9 or no kind chosen means no
  // shading and gives 1. A chosen kind whose dimensions are missing contributes nothing; if none
  // contributes, the result is no value.
  if (!Component) return kNoValueFloat;
  const int32_t orient = Component->GetOrient();
  if (orient == kOrientNotApplicable) return 1;
  if (Kinds() == 0) return 1;
  double z = kNoValueFloat;
  // With L = 1.2 the row up to 1.99 applies: orientation 4 gives 0.4 and orientation 0 gives 0.3.
  if (GetLogia() && Positive(L)) {
    if (const TTableRow* row = FirstRowFrom(kLoggia, L, false))
      z = row->Col[orient >= 2 && orient <= 6 ? 0 : 1];
  }
  // Replaces a loggia factor found above. Requiring L2 above 0 also keeps the division valid. With
  // L = 1.2, L1 = 3 and L2 = 5 the ratio 0.6 selects the middle column, giving 0.7.
  if (GetBalkon() && Positive(L) && Positive(L1) && Positive(L2)) {
    const double r = L1 / L2;
    const int col = r <= 0.59 ? 0 : r < 0.8 ? 1 : 2;
    if (const TTableRow* row = FirstRowFrom(kBalcony, L, false)) z = row->Col[col];
  }
  // Combines with the earlier factor: 27 degrees at orientation 4 gives 0.6, so a balcony's 0.7
  // becomes 0.42. Without an earlier factor the building's own is the result.
  if (GetBudynek() && Positive(L3) && !IsNoValueFloat(H)) {
    const int col = orient >= 3 && orient <= 5 ? 0 : (orient == 1 || orient == 2 || orient == 6 || orient == 7) ? 1 : 2;
    if (const TTableRow* row = FirstRowFrom(kBuilding, GetAlfa(), true))
      z = IsNoValueFloat(z) ? row->Col[col] : z * row->Col[col];
  }
  return z;
}

void TDatZac::RecalculateFormulas() {
  if (PlacedLinks().RecalcShadingFormulas) PlacedLinks().RecalcShadingFormulas(*this);
}

void TDatZac::Load(TObjectStream& s) {
  TCustomZac::Load(s);
  std::string texts[5];
  for (std::string& text : texts) text = s.ReadStr();
  // Read before the fields are assigned, so a failure up to here leaves texts and kinds as they
  // were.
  const uint8_t kinds = s.ReadByte();
  ForL = texts[0], ForL1 = texts[1], ForL2 = texts[2], ForL3 = texts[3], ForH = texts[4];
  SetKinds(kinds);
}

void TDatZac::Store(TObjectStream& s) const {
  TCustomZac::Store(s);
  // Load assigns the texts by position, so this order must stay the same in both.
  for (const std::string* text : {&ForL, &ForL1, &ForL2, &ForL3, &ForH}) s.WriteStr(*text);
  s.WriteByte(Kinds());
}

void TDatZac::Load16(TObjectStream& s) {
  TCustomZac::Load16(s);
  double values[5];
  for (double& value : values) value = s.ReadReal48();
  std::string texts[5];
  for (std::string& text : texts) text = s.ReadStr8();
  uint8_t kinds = 0;
  // A Boolean is read for each kind, set or not, and their order in the record is loggia, balcony,
  // building.
  for (uint8_t bit : {kLogia, kBalkon, kBudynek})
    if (s.ReadBoolean()) kinds |= bit;
  // Read whole: only now is anything taken over.
  for (int i = 0; i < 5; ++i)
    if (IsBlankStr(texts[i])) texts[i] = ValueToFormulaText(values[i], 2);
  // The numbers keep their full precision: 1.234 stays in L although a text made from it has two
  // decimals, and the text is what Store writes.
  L = values[0], L1 = values[1], L2 = values[2], L3 = values[3], H = values[4];
  ForL = texts[0], ForL1 = texts[1], ForL2 = texts[2], ForL3 = texts[3], ForH = texts[4];
  SetKinds(kinds);
}

void TDatZac::StoreExt(TObjectStream& s) const {
  TCustomZac::StoreExt(s);
  // Alfa and Z are worked out at this moment, so the numbers must be up to date before the results
  // are written.
  for (double value : {L, L1, L2, L3, H, GetAlfa(), GetZ()}) s.WriteDouble(value);
  s.WriteByte(Kinds());
}

// The target is made before the base copies into it. Numbers travel with their texts, so the copy
// needs no recalculation, but a new one has no Z until its Component is set.
void TDatZac::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TCustomZac::GetCopy(dest);
  auto& d = static_cast<TDatZac&>(*dest);
  d.L = L, d.L1 = L1, d.L2 = L2, d.L3 = L3, d.H = H;
  d.ForL = ForL, d.ForL1 = ForL1, d.ForL2 = ForL2, d.ForL3 = ForL3, d.ForH = ForH;
}

}  // namespace hqz
