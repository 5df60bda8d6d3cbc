/*
 * Registers, for two month row classes, a named getter for each published value. A getter is
 * handed only the row: it takes Month - 1 as the index and reads through the row's station
 * pointers at that moment. So the pointers a getter follows must be set, and Month must be 1..12,
 * before a value is read.
 */
#include "catalogs/climate/stations/station_month_rows.h"

#include <array>
#include <functional>
#include <utility>

#include "core/objects/properties.h"

namespace hqz {
namespace {

// Indexed by the same tilt number as the first index of ITilt, so the order here decides which
// table a name leads to.
constexpr std::array<int32_t, kTiltCount> kTilts{30, 45, 60, 90};

// A read-only property of a row class; the row's month index is 0..11.
template <class TRow>
void AddFloat(TPropertyTable& t, std::string name, std::function<double(const TRow&, size_t)> get) {
  TPropInfo info{std::move(name), TPropKind::Float};
  // The cast is unchecked: a table filled by Publish of TRow may only be asked about objects of
  // TRow.
  info.GetFloat = [get = std::move(get)](const TStreamableObject& o) {
    const auto& row = static_cast<const TRow&>(o);
    return get(row, static_cast<size_t>(row.Month - 1));
  };
  t.Add(std::move(info));
}

template <class TRow>
void AddInteger(TPropertyTable& t, std::string name, std::function<int64_t(const TRow&, size_t)> get) {
  TPropInfo info{std::move(name), TPropKind::Integer};
  info.GetInteger = [get = std::move(get)](const TStreamableObject& o) {
    const auto& row = static_cast<const TRow&>(o);
    return get(row, static_cast<size_t>(row.Month - 1));
  };
  t.Add(std::move(info));
}

}  // namespace

// Orientation 1 with tilt 2 gives "I_NE_60". A negative tilt becomes a huge size_t, so at() throws
// for it as for 4 and above.
std::string TiltValueName(int32_t orientation, int32_t tilt) {
  return std::string("I_") + OrientationName(orientation) + "_" + std::to_string(kTilts.at(static_cast<size_t>(tilt)));
}

HQZ_DEFINE_CLASS(TStMeteoNewMonthRow, TStreamableObject)
HQZ_DEFINE_CLASS(TStMeteoMonthRow, TStreamableObject)

void TStMeteoNewMonthRow::Publish(TPropertyTable& t) {
  using R = TStMeteoNewMonthRow;
  AddInteger<R>(t, "M", [](const R& r, size_t) { return r.Month; });
  AddInteger<R>(t, "Ld", [](const R& r, size_t) { return DaysInMonth(r.Month); });
  AddInteger<R>(t, "Ldh", [](const R& r, size_t m) { return r.Station->Ldh[m]; });
  // Two published names differ from their members: AverMDRH reads MRH and I_N_0 reads I0. The
  // getters copy the member pointer, since this array ends with Publish.
  const std::pair<const char*, TMonthValues TCatStMeteoNewItem::*> values[] = {
      {"MDBT", &TCatStMeteoNewItem::MDBT},     {"MDBTh", &TCatStMeteoNewItem::MDBTh},
      {"MINDBT", &TCatStMeteoNewItem::MINDBT}, {"MAXDBT", &TCatStMeteoNewItem::MAXDBT},
      {"MSKYT", &TCatStMeteoNewItem::MSKYT},   {"AverMDRH", &TCatStMeteoNewItem::MRH},
      {"ITH", &TCatStMeteoNewItem::ITH},       {"IDH", &TCatStMeteoNewItem::IDH},
      {"ISH", &TCatStMeteoNewItem::ISH},       {"I_N_0", &TCatStMeteoNewItem::I0}};
  for (const auto& value : values)
    AddFloat<R>(t, value.first, [member = value.second](const R& r, size_t m) { return (r.Station->*member)[m]; });
  for (int32_t tilt = 0; tilt < kTiltCount; ++tilt)
    for (int32_t o = 0; o < kOrientationCount; ++o)
      AddFloat<R>(t, TiltValueName(o, tilt), [tilt, o](const R& r, size_t m) {
        return r.Station->ITilt[static_cast<size_t>(tilt)][m][static_cast<size_t>(o)];
      });
}

void TStMeteoMonthRow::Publish(TPropertyTable& t) {
  using R = TStMeteoMonthRow;
  AddInteger<R>(t, "M", [](const R& r, size_t) { return r.Month; });
  AddFloat<R>(t, "Te_m", [](const R& r, size_t m) { return r.Station->Te_m[m]; });
  AddInteger<R>(t, "Ld_m", [](const R& r, size_t m) { return r.Station->Nd[m]; });
  AddFloat<R>(t, "I_N_0", [](const R& r, size_t m) { return r.Acti->I0[m]; });
  for (int32_t tilt = 0; tilt < kTiltCount; ++tilt)
    for (int32_t o = 0; o < kOrientationCount; ++o)
      AddFloat<R>(t, TiltValueName(o, tilt), [tilt, stored = ActiPositionOf(o)](const R& r, size_t m) {
        // The name is built from o but the value is read at stored, the place ActiPositionOf gives
        // for o; indexing by o would follow the wrong order.
        return r.Acti->ITilt[static_cast<size_t>(tilt)][m][static_cast<size_t>(stored)];
      });
}

}  // namespace hqz
