/*
 * Gives the two kinds of older climate station their text import, binary streaming, copying and
 * validity checks. CreateFromText and Load both fill a station's fields, and neither calls
 * InvalidField, so a finite or calendar check is a separate step for the caller. A meteorological
 * station holds just the display symbol of its actinometric partner and reaches the object through
 * the function kept in ActiStationFinder. Irradiation tables are stored from S round to SE, while
 * the rest of the interface counts orientations from N, so any access by orientation has to go
 * through ActiPositionOf.
 */
#include "catalogs/climate/stations/station_old_items.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "catalogs/climate/stations/climate_text.h"
#include "core/base/exception.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatStMeteoItem, TSDCatItem, .Code = 380)
HQZ_DEFINE_CLASS(TCatStActiItem, TSDCatItem, .Code = 381)

namespace {

// "Stacja meteorologiczna".
constexpr int32_t kStrStMeteoDescription = 2292;
// The start value of the search in GetTemmin. It is also the result when no monthly mean compares
// below it.
constexpr double kNoLowestMean = 2147483647.0;

// The first line of an older station: a whole number, one character, the
// rest the symbol.
void ReadIdAndSymbol(const TClimateText& text, TSDCatItem& item, int32_t& id) {
  const std::string_view line = text.Line();
  // The number ends at the first character that is not a digit, and that one character is dropped
  // as the separator. "12 ABC" gives end = 2, Id from "12" and the symbol from "ABC". Leading
  // blanks stay in the part handed to WholeNumber.
  size_t end = line.find_first_not_of(" \t");
  if (end == std::string_view::npos) text.RaiseMissingField("Id");
  if (line[end] == '+' || line[end] == '-') ++end;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  id = text.WholeNumber(line.substr(0, end), "Id");
  // A line that ends with the number has no separator to step over. The limit keeps the start at
  // line.size(), where substr gives an empty symbol; one further would throw std::out_of_range.
  item.SetSymbol(StationName(line.substr(std::min(end + 1, line.size()))));
}

}  // namespace

int32_t ActiPositionOf(int32_t orientation) {
  if (orientation < soN || orientation > soNW) RaiseRangeError();
  // The two orders are half a turn apart, so adding 4 modulo 8 converts in both directions: N is 0
  // and goes to 4, NW is 7 and goes to 11 % 8 = 3. The range check above keeps the result usable
  // as an array index.
  return (orientation + aoN) % kOrientationCount;
}

std::function<TCatStActiItem*(const std::string& displaySymbol)>& ActiStationFinder() {
  // Built at the first call, so it can be used from start-up code of other modules whatever their
  // order. The reference lets the owner of the catalogue assign or clear the function in place.
  static std::function<TCatStActiItem*(const std::string&)> finder;
  return finder;
}

// ---- TCatStMeteoItem ----

void TCatStMeteoItem::Publish(TPropertyTable& t) {
  using C = TCatStMeteoItem;
  t.Add(FieldProp<&C::Id>("Id", TPropKind::Integer));
  t.Add(FieldProp<&C::ActiStation>("ActiStation", TPropKind::String));
  t.Add(FieldProp<&C::Ta>("Ta", TPropKind::Float));
  t.Add(FieldProp<&C::T0>("T0", TPropKind::Float));
  t.Add(FieldProp<&C::Te>("Te", TPropKind::Float));
  t.Float("Temmin", &C::GetTemmin);
  t.Add(ObjectProp<C, TCatStActiItem>("CatStActiItem", &C::GetCatStActiItem));
}

double TCatStMeteoItem::GetTemmin() const {
  // A mean that is not a number fails the comparison and is passed over, so the result does not
  // reveal it; InvalidField does.
  double lowest = kNoLowestMean;
  for (double t : Te_m)
    if (t < lowest) lowest = t;
  return lowest;
}

TCatStActiItem* TCatStMeteoItem::GetCatStActiItem() const {
  // Looked up each time rather than kept: the actinometric catalogue may be
  // loaded again while the station lives.
  const auto& finder = ActiStationFinder();
  return finder ? finder(ActiStation) : nullptr;
}

std::string TCatStMeteoItem::GetDescription() const {
  std::string description = TSDCatItem::GetD_Description();
  return description.empty() ? LoadStr(kStrStMeteoDescription) + " " + GetDisplaySymbol() : description;
}

std::string TCatStMeteoItem::InvalidField() const {
  const std::pair<const char*, double> scalars[] = {{"Ta", Ta}, {"T0", T0}, {"Te", Te}};
  for (const auto& [name, v] : scalars)
    if (!std::isfinite(v)) return name;
  // Within a month Te_m is tested before Nd, and an earlier month wins over a later one. Nd is
  // unsigned and needs just the upper limit; DaysInMonth counts from 1, hence m + 1.
  for (size_t m = 0; m < 12; ++m) {
    if (!std::isfinite(Te_m[m])) return "Te_m";
    if (Nd[m] > DaysInMonth(static_cast<int32_t>(m) + 1)) return "Nd";
  }
  return {};
}

// The stream carries no field names, so the order and width of these reads must match Store
// exactly: after the base part an integer, a string, three doubles, twelve doubles and twelve
// bytes.
void TCatStMeteoItem::Load(TObjectStream& s) {
  TSDCatItem::Load(s);
  Id = s.ReadInteger();
  ActiStation = s.ReadStr();
  Ta = s.ReadDouble();
  T0 = s.ReadDouble();
  Te = s.ReadDouble();
  for (double& t : Te_m) t = s.ReadDouble();
  for (uint8_t& n : Nd) n = s.ReadByte();
}

void TCatStMeteoItem::Store(TObjectStream& s) const {
  TSDCatItem::Store(s);
  s.WriteInteger(Id);
  s.WriteStr(ActiStation);
  s.WriteDouble(Ta);
  s.WriteDouble(T0);
  s.WriteDouble(Te);
  for (double t : Te_m) s.WriteDouble(t);
  for (uint8_t n : Nd) s.WriteByte(n);
}

void TCatStMeteoItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDCatItem::GetCopy(dest);
  // A destination supplied by the caller may be of another class. It then keeps what the base
  // class copied and the station's own fields are left out.
  auto* d = dynamic_cast<TCatStMeteoItem*>(dest.get());
  if (!d) return;
  d->Id = Id;
  d->ActiStation = ActiStation;
  d->Ta = Ta;
  d->T0 = T0;
  d->Te = Te;
  d->Te_m = Te_m;
  d->Nd = Nd;
}

// Line 1 "<Id> <symbol>"; line 2 the actinometric station; three lines
// "...= Ta", "...= T0", "...= Te"; two lines skipped; a line of 12 whole
// numbers Nd; two lines skipped; a line of 12 numbers Te_m; two lines
// skipped as far as the file has them.
std::unique_ptr<TCatStMeteoItem> TCatStMeteoItem::CreateFromText(std::istream& in, const std::string& fileName) {
  TClimateText text(in, fileName);
  auto item = std::make_unique<TCatStMeteoItem>();
  text.Next("Id");
  ReadIdAndSymbol(text, *item, item->Id);
  item->ActiStation = StationName(text.Next("ActiStation"));
  for (auto [name, value] : {std::pair{"Ta", &item->Ta}, {"T0", &item->T0}, {"Te", &item->Te}}) {
    const std::string& line = text.Next(name);
    const size_t equals = line.find('=');
    // The text before the first equals sign is not compared with the name, so the three values are
    // told apart by their order alone.
    if (equals == std::string::npos) text.RaiseMissingField(name);
    *value = text.Number(std::string_view(line).substr(equals + 1), name);
  }
  text.Skip(2, "Nd");
  text.Next("Nd");
  TLineFields days(text);
  for (uint8_t& n : item->Nd) {
    const int32_t value = days.WholeNumber("Nd");
    // Checked before the cast to a byte, which would otherwise turn 300 into 44. The limit of the
    // calendar month is left to InvalidField.
    text.CheckRange(value, 0, 255, "Nd");
    n = static_cast<uint8_t>(value);
  }
  text.Skip(2, "Te_m");
  text.Next("Te_m");
  TLineFields means(text);
  for (double& t : item->Te_m) t = means.Number("Te_m");
  text.SkipUpTo(2);
  return item;
}

// ---- TCatStActiItem ----

void TCatStActiItem::Publish(TPropertyTable& t) {
  using C = TCatStActiItem;
  t.Add(FieldProp<&C::Id>("Id", TPropKind::Integer));
}

std::string TCatStActiItem::InvalidField() const {
  for (size_t m = 0; m < 12; ++m) {
    if (!std::isfinite(I0[m])) return "I0";
    // Walks the orientations from N and converts to the stored position, so that the field name
    // returned belongs to the value that failed.
    for (int32_t tilt = 0; tilt < kTiltCount; ++tilt)
      for (int32_t o = 0; o < kOrientationCount; ++o)
        if (!std::isfinite(ITilt[tilt][m][ActiPositionOf(o)])) return IrradiationFieldName(tilt, o);
  }
  return {};
}

void TCatStActiItem::Load(TObjectStream& s) {
  TSDCatItem::Load(s);
  Id = s.ReadInteger();
  for (double& v : I0) v = s.ReadDouble();
  for (TMonthOrientationValues& tilt : ITilt)
    for (auto& month : tilt)
      for (double& v : month) v = s.ReadDouble();
}

void TCatStActiItem::Store(TObjectStream& s) const {
  TSDCatItem::Store(s);
  s.WriteInteger(Id);
  for (double v : I0) s.WriteDouble(v);
  for (const TMonthOrientationValues& tilt : ITilt)
    for (const auto& month : tilt)
      for (double v : month) s.WriteDouble(v);
}

void TCatStActiItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDCatItem::GetCopy(dest);
  auto* d = dynamic_cast<TCatStActiItem*>(dest.get());
  if (!d) return;
  d->Id = Id;
  d->I0 = I0;
  d->ITilt = ITilt;
}

// Line 1 "<Id> <symbol>"; two lines skipped; 12 lines "<month> <I0>"; then
// for each of 30°, 45°, 60° and 90° three lines skipped and 12 lines
// "<month>" and the 8 values in the stored order S .. SE.
std::unique_ptr<TCatStActiItem> TCatStActiItem::CreateFromText(std::istream& in, const std::string& fileName) {
  TClimateText text(in, fileName);
  auto item = std::make_unique<TCatStActiItem>();
  text.Next("Id");
  ReadIdAndSymbol(text, *item, item->Id);
  text.Skip(2, "I0");
  for (double& v : item->I0) {
    text.Next("I0");
    TLineFields fields(text);
    // The month number is read to move past its column and then dropped; values go to the months
    // in the order of the lines.
    fields.WholeNumber("M");
    v = fields.Number("I0");
  }
  for (int32_t tilt = 0; tilt < kTiltCount; ++tilt) {
    const std::string group = IrradiationFieldName(tilt, soS);
    text.Skip(3, group);
    for (auto& month : item->ITilt[tilt]) {
      text.Next(group);
      TLineFields fields(text);
      fields.WholeNumber("M");
      // Columns are already in stored order and go straight into the array. The conversion serves
      // the field name for messages: position 0 gives (0 + 4) % 8 = 4, which is S, and position 7
      // gives 3, which is SE.
      for (int32_t position = 0; position < kOrientationCount; ++position)
        month[position] = fields.Number(IrradiationFieldName(tilt, (position + soS) % kOrientationCount));
    }
  }
  return item;
}

}  // namespace hqz
