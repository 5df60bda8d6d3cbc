/*
 * Keeps a station's hourly rows, moves them to and from the object stream, imports them from a
 * text file and derives month rows and the coldest day's figures from them. Load, GetCopy and
 * CreateFromText each fill hours_ first and then call CalcMonths, which does nothing while month
 * rows exist. The rows hold pointers into hours_, so after a change to the hours ClearMonths and
 * CalcMonths must run before the rows are used again.
 */
#include "catalogs/climate/stations/station_hour_item.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "catalogs/climate/stations/climate_text.h"
#include "core/base/exception.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatHourMeteoItem, TSDCatItem, .Code = 559)

namespace {

// The stored size of one hour: four integers and 38 doubles.
constexpr int64_t kHourBytes = 4 * 4 + 38 * 8;

// The mean humidity of a month's hours; none for a month without a whole day.
double MonthMean(double humiditySum, int32_t days) { return days > 0 ? humiditySum / (days * 24.0) : kNoValueFloat; }

}  // namespace

void TCatHourMeteoItem::Publish(TPropertyTable& t) {
  using C = TCatHourMeteoItem;
  t.Add(FieldProp<&C::DatType>("DatType", TPropKind::Float));
  t.Add(FieldProp<&C::StationNo>("StationNo", TPropKind::Float));
  t.Add(FieldProp<&C::Latitude>("Latitude", TPropKind::Float));
  t.Add(FieldProp<&C::Longitude>("Longitude", TPropKind::Float));
  t.Add(FieldProp<&C::Elevation>("Elevation", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&C::TotalDT>("TotalDT", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&C::TotalDRH>("TotalDRH", TPropKind::Float));
}

// One pass over the hours in their stored order, which must be chronological: hour 23 closes a
// day, and hour 0 of a month's first day closes the month before. The rows grow in a local vector
// moved in at the end, so a month outside 1..12 leaves months_ empty and the totals as they were.
void TCatHourMeteoItem::CalcMonths() {
  if (!months_.empty()) return;
  std::vector<TMonthDat> months(12);
  for (int32_t m = 0; m < 12; ++m) months[m].Id = m + 1;
  double lowestMean = 100, humidityOfLowest = 100;
  double dayTemperature = 0, dayHumidity = 0, monthHumidity = 0;
  int32_t days = 0;
  TMonthDat* current = &months[0];
  for (const THourDat& hour : hours_) {
    dayHumidity += hour.RH;
    dayTemperature += hour.DBT;
    if (hour.H == 23) {
      // The first of equally cold days is kept.
      const double mean = dayTemperature / 24;
      if (mean < lowestMean) {
        lowestMean = mean;
        // The humidity of the coldest day, not the lowest humidity.
        humidityOfLowest = dayHumidity / 24;
      }
      monthHumidity += dayHumidity;
      ++days;
      dayHumidity = dayTemperature = 0;
      // No later month start closes December, so its last hour does. With 31 days at a mean of 80
      // % the sum is 31 * 24 * 80 = 59520, and dividing by 31 * 24 gives 80 again.
      if (hour.D == 31 && hour.M == 12) current->DRH = MonthMean(monthHumidity, days);
    } else if (hour.H == 0 && hour.D == 1 && hour.M != 1) {
      // current still points at the month just ended, because the switch comes further down. The
      // new hour is already in dayHumidity but not in monthHumidity, so it stays out of the old
      // month's mean.
      current->DRH = MonthMean(monthHumidity, days);
      monthHumidity = 0;
      days = 0;
    }
    // The ids are 1..12, so a month out of range never matches and meets the check before it
    // serves as an index.
    if (current->Id != hour.M) {
      if (hour.M < 1 || hour.M > 12) RaiseRangeError();
      current = &months[hour.M - 1];
    }
    current->Hours.push_back(&hour);
  }
  months_ = std::move(months);
  TotalDT = lowestMean;
  TotalDRH = humidityOfLowest;
}

void TCatHourMeteoItem::Load(TObjectStream& s) {
  TSDCatItem::Load(s);
  for (double* v :
       {&DatType, &StationNo, &Latitude, &Longitude, &Elevation, &HeaderValueA, &HeaderValueB, &HeaderValueC})
    *v = s.ReadDouble();
  const int32_t count = s.ReadInteger();
  s.CheckCount(count, kHourBytes);
  // The rows go first: they point into hours_, and CalcMonths would return at once if any were
  // left.
  months_.clear();
  hours_.clear();
  hours_.reserve(static_cast<size_t>(s.ReserveBound(count, kHourBytes)));
  // The order is the one Store writes, with the integers RH and WD between doubles; changing one
  // side alone would shift the values read after it.
  for (int32_t i = 0; i < count; ++i) {
    THourDat& h = hours_.emplace_back();
    h.M = s.ReadInteger();
    h.D = s.ReadInteger();
    h.H = s.ReadInteger();
    h.DBT = s.ReadDouble();
    h.RH = s.ReadInteger();
    h.HR = s.ReadDouble();
    h.WS = s.ReadDouble();
    h.WD = s.ReadInteger();
    for (double* v : {&h.ITH, &h.IDH, &h.ISH, &h.TSKY, &h.IH0}) *v = s.ReadDouble();
    for (auto& tilt : h.ITilt)
      for (double& v : tilt) v = s.ReadDouble();
  }
  CalcMonths();
}

void TCatHourMeteoItem::Store(TObjectStream& s) const {
  TSDCatItem::Store(s);
  for (double v : {DatType, StationNo, Latitude, Longitude, Elevation, HeaderValueA, HeaderValueB, HeaderValueC})
    s.WriteDouble(v);
  s.WriteInteger(static_cast<int32_t>(hours_.size()));
  for (const THourDat& h : hours_) {
    s.WriteInteger(h.M);
    s.WriteInteger(h.D);
    s.WriteInteger(h.H);
    s.WriteDouble(h.DBT);
    s.WriteInteger(h.RH);
    s.WriteDouble(h.HR);
    s.WriteDouble(h.WS);
    s.WriteInteger(h.WD);
    for (double v : {h.ITH, h.IDH, h.ISH, h.TSKY, h.IH0}) s.WriteDouble(v);
    for (const auto& tilt : h.ITilt)
      for (double v : tilt) s.WriteDouble(v);
  }
}

// A null dest gets a new object of this item's class; a dest of an unrelated class gets just what
// TSDCatItem copies. The month rows are rebuilt, since copied ones would point into the source's
// hours.
void TCatHourMeteoItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDCatItem::GetCopy(dest);
  auto* d = dynamic_cast<TCatHourMeteoItem*>(dest.get());
  if (!d) return;
  d->DatType = DatType;
  d->StationNo = StationNo;
  d->Latitude = Latitude;
  d->Longitude = Longitude;
  d->Elevation = Elevation;
  d->HeaderValueA = HeaderValueA;
  d->HeaderValueB = HeaderValueB;
  d->HeaderValueC = HeaderValueC;
  d->months_.clear();
  d->hours_ = hours_;
  d->CalcMonths();
}

// ---- the hourly climate text file ----

namespace {

// The station number has a fixed place, characters 7 to 9; the name starts at character 15. From
// "Nowy Las 52.5 N 21.0 E " the text before " N " is parted at its last blank into the name "Nowy
// Las" and the latitude 52.5, so a name may contain blanks.
void ReadHeader(const TClimateText& text, TCatHourMeteoItem& item) {
  const std::string_view line = text.Line();
  item.DatType = ClimateDataTypeOf(text.Line());
  if (line.size() < 9) text.RaiseMissingField("StationNo");
  item.StationNo = text.WholeNumber(line.substr(6, 3), "StationNo");
  std::string_view rest = line.substr(std::min<size_t>(line.size(), 14));
  // "<name> <latitude> N <longitude> E "
  const size_t north = rest.find(" N ");
  if (north == std::string_view::npos) text.RaiseMissingField("Latitude");
  const std::string_view nameAndLatitude = rest.substr(0, north);
  const size_t last = nameAndLatitude.rfind(' ');
  const size_t latitudeAt = last == std::string_view::npos ? 0 : last + 1;
  item.SetSymbol(StationName(nameAndLatitude.substr(0, latitudeAt == 0 ? 0 : last)));
  item.Latitude = text.Number(nameAndLatitude.substr(latitudeAt), "Latitude");
  rest.remove_prefix(north + 3);
  const size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) text.RaiseMissingField("Longitude");
  item.Longitude = text.Number(rest.substr(0, blank), "Longitude");
  rest.remove_prefix(blank + 1);
  // "E", a blank, then fields of fixed width separated by one blank.
  TLineFields fields(text, rest);
  fields.Chars(2, "Elevation");
  // WholeNumber allows blanks around the digits, so four characters holding " 106" give 106.
  item.Elevation = text.WholeNumber(fields.Chars(4, "Elevation"), "Elevation");
  fields.Chars(1, "HeaderValueA");
  item.HeaderValueA = text.WholeNumber(fields.Chars(1, "HeaderValueA"), "HeaderValueA");
  fields.Chars(1, "HeaderValueB");
  item.HeaderValueB = text.WholeNumber(fields.Chars(3, "HeaderValueB"), "HeaderValueB");
  fields.Chars(1, "HeaderValueC");
  item.HeaderValueC = text.WholeNumber(fields.Chars(1, "HeaderValueC"), "HeaderValueC");
}

THourDat ReadHour(const TClimateText& text) {
  TLineFields fields(text);
  THourDat h;
  fields.WholeNumber("Nr");
  h.M = fields.WholeNumber("M");
  // The month picks the hour's month row.
  text.CheckRange(h.M, 1, 12, "M");
  h.D = fields.WholeNumber("D");
  h.H = fields.WholeNumber("H");
  h.DBT = fields.Number("DBT");
  h.RH = fields.WholeNumber("RH");
  h.HR = fields.Number("HR");
  h.WS = fields.Number("WS");
  // The three characters right behind the wind speed, separator included.
  h.WD = text.WholeNumber(fields.Chars(3, "WD"), "WD");
  h.ITH = fields.Number("ITH");
  h.IDH = fields.Number("IDH");
  h.ISH = fields.Number("ISH");
  h.TSKY = fields.Number("TSKY");
  h.IH0 = fields.Number("IH0");
  for (int32_t tilt = 0; tilt < kTiltCount; ++tilt)
    for (int32_t o = 0; o < kOrientationCount; ++o) h.ITilt[tilt][o] = fields.Number(IrradiationFieldName(tilt, o));
  return h;
}

}  // namespace

std::unique_ptr<TCatHourMeteoItem> TCatHourMeteoItem::CreateFromText(std::istream& in, const std::string& fileName) {
  TClimateText text(in, fileName);
  auto item = std::make_unique<TCatHourMeteoItem>();
  text.Next("StationNo");
  ReadHeader(text, *item);
  text.Skip(1, "M");
  while (text.TryNext()) item->hours_.push_back(ReadHour(text));
  item->SetVisible(true);
  item->SetPredefinied(true);
  // Not before the loop ends: push_back may move the hours and leave the rows' pointers dangling.
  item->CalcMonths();
  return item;
}

}  // namespace hqz
