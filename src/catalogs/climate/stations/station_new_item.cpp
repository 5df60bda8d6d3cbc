/*
 * Holds a climate station's data, streams and copies it, checks it for calculations and builds it
 * from a monthly text file. Load and Store share one unlabelled sequence of values, while the text
 * file has its own column order, read by ReadHeader, ReadMonth and KeyValue in turn. Reading
 * refuses no value for its size or sense; InvalidField is the separate check to call before
 * calculating. A new stored field has to be added to Load, Store and GetCopy alike.
 */
#include "catalogs/climate/stations/station_new_item.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "catalogs/climate/stations/climate_text.h"
#include "core/base/exception.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatStMeteoNewItem, TSDCatItem, .Code = 560)

namespace {

constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr const char* kTiltNames[kTiltCount] = {"I30", "I45", "I60", "I90"};

}  // namespace

// The range check must come first because month - 1 indexes kDays directly: month 2 reads
// kDays[1], 28.
int32_t DaysInMonth(int32_t month) {
  if (month < 1 || month > 12) RaiseRangeError();
  return kDays[month - 1];
}

// Ties the count to the eight names below: a larger count would leave null pointers at the end of
// kNames. soHorizontal, 8, lies outside the range and has no name.
static_assert(kOrientationCount == 8);

const char* OrientationName(int32_t orientation) {
  static constexpr const char* kNames[kOrientationCount] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  if (orientation < 0 || orientation >= kOrientationCount) RaiseRangeError();
  return kNames[orientation];
}

// Tilt 1 and orientation 3 give "I45 SE". The tilt is checked here and the orientation in
// OrientationName.
std::string IrradiationFieldName(int32_t tilt, int32_t orientation) {
  if (tilt < 0 || tilt >= kTiltCount) RaiseRangeError();
  return std::string(kTiltNames[tilt]) + " " + OrientationName(orientation);
}

int32_t ClimateDataTypeOf(const std::string& header) {
  // The place of a code is its TClimateDataType value, so both lists must keep one order: "try" is
  // found at 3, cdTry. The comparison is case-sensitive, and "TMY" falls back to cdIso.
  static constexpr const char* kCodes[] = {"iso", "wec", "tmy", "try", "cwy", "hsy"};
  const std::string code = header.substr(0, 3);
  for (int32_t i = cdIso; i <= cdHsy; ++i)
    if (code == kCodes[i]) return i;
  return cdIso;
}

// Publishes only the stored single values. The monthly arrays are reached through
// TStMeteoNewMonthRow, and DatType is not published.
void TCatStMeteoNewItem::Publish(TPropertyTable& t) {
  using C = TCatStMeteoNewItem;
  t.Add(FieldProp<&C::StNum>("StNum", TPropKind::Float));
  t.Add(FieldProp<&C::ActiCountry>("ActiCountry", TPropKind::String));
  t.Add(FieldProp<&C::GeoN>("GeoN", TPropKind::Float));
  t.Add(FieldProp<&C::GeoE>("GeoE", TPropKind::Float));
  t.Add(FieldProp<&C::MeteoFileVer>("MeteoFileVer", TPropKind::Float));
  t.Add(FieldProp<&C::DisplayTextType>("DisplayTextType", TPropKind::Integer));
  t.Add(FieldProp<&C::YearAverDBT>("YearAverDBT", TPropKind::Float));
  t.Add(FieldProp<&C::MinAverMDBT>("MinAverMDBT", TPropKind::Float));
  t.Add(FieldProp<&C::MaxAverMDBT>("MaxAverMDBT", TPropKind::Float));
  t.Add(FieldProp<&C::YAmplMDBT>("YAmplMDBT", TPropKind::Float));
  t.Add(FieldProp<&C::TotalDT>("TotalDT", TPropKind::Float));
  t.Add(FieldProp<&C::TotalDRH>("TotalDRH", TPropKind::Float));
}

// Reads back exactly what Store writes, in the same order; nothing in the sequence tells the
// fields apart, so one swapped or missing read shifts all that follow.
void TCatStMeteoNewItem::Load(TObjectStream& s) {
  TSDCatItem::Load(s);
  StNum = s.ReadDouble();
  ActiCountry = s.ReadStr();
  GeoN = s.ReadDouble();
  GeoE = s.ReadDouble();
  MeteoFileVer = s.ReadDouble();
  DisplayTextType = s.ReadInteger();
  // The values are grouped by month, not by array: each month takes 43 values, namely eight means
  // and sums, Ldh, I0, 4 x 8 tilted values and MRH. MRH comes last, apart from the other monthly
  // arrays.
  for (size_t m = 0; m < 12; ++m) {
    for (TMonthValues* v : {&MDBT, &MDBTh, &MINDBT, &MAXDBT, &MSKYT, &ITH, &IDH, &ISH}) (*v)[m] = s.ReadDouble();
    Ldh[m] = s.ReadInteger();
    I0[m] = s.ReadDouble();
    for (TMonthOrientationValues& tilt : ITilt)
      for (double& v : tilt[m]) v = s.ReadDouble();
    MRH[m] = s.ReadDouble();
  }
  for (double* v : {&YearAverDBT, &MinAverMDBT, &MaxAverMDBT, &YAmplMDBT, &TotalDT, &TotalDRH}) *v = s.ReadDouble();
}

// The order of writing is the stored format. Changing it here without Load, or in both, makes
// stations already stored unreadable as they were meant.
void TCatStMeteoNewItem::Store(TObjectStream& s) const {
  TSDCatItem::Store(s);
  s.WriteDouble(StNum);
  s.WriteStr(ActiCountry);
  s.WriteDouble(GeoN);
  s.WriteDouble(GeoE);
  s.WriteDouble(MeteoFileVer);
  s.WriteInteger(DisplayTextType);
  for (size_t m = 0; m < 12; ++m) {
    for (const TMonthValues* v : {&MDBT, &MDBTh, &MINDBT, &MAXDBT, &MSKYT, &ITH, &IDH, &ISH}) s.WriteDouble((*v)[m]);
    s.WriteInteger(Ldh[m]);
    s.WriteDouble(I0[m]);
    for (const TMonthOrientationValues& tilt : ITilt)
      for (double v : tilt[m]) s.WriteDouble(v);
    s.WriteDouble(MRH[m]);
  }
  for (double v : {YearAverDBT, MinAverMDBT, MaxAverMDBT, YAmplMDBT, TotalDT, TotalDRH}) s.WriteDouble(v);
}

// Creates the destination when it is empty, then lets the base copy its part. A destination of
// another class keeps just that base copy.
void TCatStMeteoNewItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDCatItem::GetCopy(dest);
  auto* d = dynamic_cast<TCatStMeteoNewItem*>(dest.get());
  if (!d) return;
  // Every stored field; DatType is not one.
  d->StNum = StNum;
  d->ActiCountry = ActiCountry;
  d->GeoN = GeoN;
  d->GeoE = GeoE;
  d->MeteoFileVer = MeteoFileVer;
  d->DisplayTextType = DisplayTextType;
  d->MDBT = MDBT;
  d->MDBTh = MDBTh;
  d->MINDBT = MINDBT;
  d->MAXDBT = MAXDBT;
  d->MSKYT = MSKYT;
  d->MRH = MRH;
  d->ITH = ITH;
  d->IDH = IDH;
  d->ISH = ISH;
  d->I0 = I0;
  d->ITilt = ITilt;
  d->Ldh = Ldh;
  d->YearAverDBT = YearAverDBT;
  d->MinAverMDBT = MinAverMDBT;
  d->MaxAverMDBT = MaxAverMDBT;
  d->YAmplMDBT = YAmplMDBT;
  d->TotalDT = TotalDT;
  d->TotalDRH = TotalDRH;
}

// Stops at the first bad value, checking the single values first and then month by month. With
// MDBT bad in February and the 30° north value bad in January, the answer is "I30 N". The month
// itself is not reported.
std::string TCatStMeteoNewItem::InvalidField() const {
  const std::pair<const char*, double> scalars[] = {{"StNum", StNum},
                                                    {"GeoN", GeoN},
                                                    {"GeoE", GeoE},
                                                    {"MeteoFileVer", MeteoFileVer},
                                                    {"YearAverDBT", YearAverDBT},
                                                    {"MinAverMDBT", MinAverMDBT},
                                                    {"MaxAverMDBT", MaxAverMDBT},
                                                    {"YAmplMDBT", YAmplMDBT},
                                                    {"TotalDT", TotalDT},
                                                    {"TotalDRH", TotalDRH}};
  for (const auto& [name, v] : scalars)
    if (!std::isfinite(v)) return name;
  // The imported station has no label side yet (0): the map places it.
  if (DisplayTextType < 0 || DisplayTextType > 4) return "DisplayTextType";
  const std::pair<const char*, const TMonthValues*> months[] = {
      {"MDBT", &MDBT}, {"MDBTh", &MDBTh}, {"MINDBT", &MINDBT}, {"MAXDBT", &MAXDBT}, {"MSKYT", &MSKYT},
      {"MRH", &MRH},   {"ITH", &ITH},     {"IDH", &IDH},       {"ISH", &ISH},       {"I0", &I0}};
  for (size_t m = 0; m < 12; ++m) {
    for (const auto& [name, values] : months)
      if (!std::isfinite((*values)[m])) return name;
    for (int32_t tilt = 0; tilt < kTiltCount; ++tilt)
      for (int32_t o = 0; o < kOrientationCount; ++o)
        if (!std::isfinite(ITilt[tilt][m][o])) return IrradiationFieldName(tilt, o);
    // Ldh may equal the full month: in February 28 passes and 29 is refused.
    if (Ldh[m] < 0 || Ldh[m] > DaysInMonth(static_cast<int32_t>(m) + 1)) return "Ldh";
  }
  return {};
}

// ---- the monthly climate text file ----

namespace {

// The header: the source code, the station number, the country, the
// station's name and the file's version.
void ReadHeader(const TClimateText& text, TCatStMeteoNewItem& item) {
  // Fixed columns come first: the code at 0..2, the station number at 6..8, the rest from 11. In a
  // rest of "POL Zielona Gora 1.2" the first blank ends the country and the last one starts the
  // version, so the name between may contain blanks. With "POL 1.2" there is no name, and the
  // symbol is left unset.
  const std::string& line = text.Line();
  item.DatType = ClimateDataTypeOf(line);
  if (line.size() < 9) text.RaiseMissingField("StNum");
  item.StNum = text.WholeNumber(std::string_view(line).substr(6, 3), "StNum");
  // A line of 9 or 10 characters passes the check above; without min the substr would throw
  // std::out_of_range. The rest is then empty and is reported as a missing MeteoFileVer.
  std::string_view rest = std::string_view(line).substr(std::min<size_t>(line.size(), 11));
  const size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) text.RaiseMissingField("MeteoFileVer");
  item.ActiCountry = std::string(rest.substr(0, blank));
  rest.remove_prefix(blank + 1);
  const size_t last = rest.rfind(' ');
  if (last != std::string_view::npos) {
    item.SetSymbol(StationName(rest.substr(0, last)));
    rest.remove_prefix(last + 1);
  }
  item.MeteoFileVer = text.Number(rest, "MeteoFileVer");
}

void ReadMonth(TClimateText& text, TCatStMeteoNewItem& item, size_t m) {
  TLineFields fields(text);
  // The month number is read only to move past its column; the caller's line count decides the
  // month.
  fields.WholeNumber("M");
  item.MDBT[m] = fields.Number("MDBT");
  item.MINDBT[m] = fields.Number("MINDBT");
  item.MAXDBT[m] = fields.Number("MAXDBT");
  item.MSKYT[m] = fields.Number("MSKYT");
  item.ITH[m] = fields.Number("ITH");
  item.IDH[m] = fields.Number("IDH");
  item.ISH[m] = fields.Number("ISH");
  item.I0[m] = fields.Number("I0");
  // The tilted values fill the last 32 columns, all eight orientations of one tilt before the next
  // tilt.
  for (int32_t tilt = 0; tilt < kTiltCount; ++tilt)
    for (int32_t o = 0; o < kOrientationCount; ++o)
      item.ITilt[tilt][m][o] = fields.Number(IrradiationFieldName(tilt, o));
}

// "key: value", the key not checked.
double KeyValue(TClimateText& text, std::string_view field) {
  // Only the text after the first colon is converted. As the key is ignored, the order of the
  // calls alone decides which line fills which value.
  const std::string& line = text.Next(field);
  const size_t colon = line.find(':');
  if (colon == std::string::npos) text.RaiseMissingField(field);
  return text.Number(std::string_view(line).substr(colon + 1), field);
}

}  // namespace

// Walks the file strictly by position: header, a skip of one, twelve month lines, another skip of
// one, four yearly lines. What the text does not supply keeps its zero: GeoN, GeoE, MDBTh, MRH,
// Ldh, TotalDT, TotalDRH and DisplayTextType. InvalidField accepts these zeros. An exception on
// the way frees the item, so no half-read station is returned.
std::unique_ptr<TCatStMeteoNewItem> TCatStMeteoNewItem::CreateFromText(std::istream& in, const std::string& fileName) {
  TClimateText text(in, fileName);
  auto item = std::make_unique<TCatStMeteoNewItem>();
  text.Next("StNum");
  ReadHeader(text, *item);
  text.Skip(1, "MDBT");
  for (size_t m = 0; m < 12; ++m) {
    text.Next("MDBT");
    ReadMonth(text, *item, m);
  }
  text.Skip(1, "YearAverDBT");
  item->YearAverDBT = KeyValue(text, "YearAverDBT");
  item->MinAverMDBT = KeyValue(text, "MinAverMDBT");
  item->MaxAverMDBT = KeyValue(text, "MaxAverMDBT");
  item->YAmplMDBT = KeyValue(text, "YAmplMDBT");
  return item;
}

}  // namespace hqz
