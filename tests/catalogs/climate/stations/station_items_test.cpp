// The climate station items: their stored forms byte by byte, copies, the
// month and orientation helpers, the older stations' lowest monthly mean and
// actinometric look-up, and stored values a calculation cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/stations/station_hour_item.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "support/message_test.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

// Little-endian values in the order a stored form lays them out.
class TBytes {
 public:
  // The number writers copy the host's own bytes, so the low byte comes first on a little-endian
  // machine. Each returns the object itself, which lets a test chain the calls in stored order.
  TBytes& I(int32_t v) { return Raw(&v, 4); }
  TBytes& D(double v) { return Raw(&v, 8); }
  TBytes& B(uint8_t v) { return Raw(&v, 1); }
  // A text is a 16-bit byte count followed by its bytes, with no terminating zero: "PL" gives 02
  // 00 50 4C. The count is a byte count of the stored code page, not a number of letters in UTF-8.
  TBytes& Str(const std::string& s) {
    const auto n = static_cast<uint16_t>(s.size());
    Raw(&n, 2);
    bytes_ += s;
    return *this;
  }
  const std::string& Get() const { return bytes_; }

 private:
  TBytes& Raw(const void* p, size_t n) {
    bytes_.append(static_cast<const char*>(p), n);
    return *this;
  }
  std::string bytes_;
};

// Calls Store directly instead of Put, so the result is just what the item itself writes. That
// makes it comparable with bytes built by TBytes.
std::string Written(const TStreamableObject& obj) {
  auto s = TObjectStream::CreateMemory();
  obj.Store(*s);
  return s->MemoryData();
}

// Loads into a default-constructed T, so a member the stored form lacks keeps its default. An
// exception from Load passes through to the caller, which the tests of damaged bytes depend on.
template <class T>
std::unique_ptr<T> ReadBack(const std::string& bytes) {
  auto s = TObjectStream::CreateMemory(bytes);
  auto obj = std::make_unique<T>();
  obj->Load(*s);
  return obj;
}

// GetCopy hands the copy over through a base-class pointer. The class is compared before the
// static_cast, because that cast is valid only when the copy really is a T; release then moves the
// ownership to the typed pointer.
template <class T>
std::unique_ptr<T> CopyOf(const T& item) {
  std::unique_ptr<TStreamableObject> dest;
  item.GetCopy(dest);
  EXPECT_EQ(&dest->ClassType(), &T::StaticClass());
  return std::unique_ptr<T>(static_cast<T*>(dest.release()));
}

// The part every item writes first, for an item of that symbol and description.
std::string ItemHead(const std::string& symbol, const std::string& description) {
  // A plain TSDCatItem writes the head, so its layout is not spelled out here and the tests pin
  // just the fields that follow it.
  TSDCatItem head;
  head.SetSymbol(symbol);
  head.SetDescription(description);
  return Written(head);
}

class StationItems : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
  }
  void TearDown() override {
    // One test installs a finder whose lambda refers to its local variables. It has to go before
    // the next test, or a look-up would reach objects that no longer exist.
    ActiStationFinder() = nullptr;
    TMessageTest::TearDown();
  }
};

// ---- new-data station ----

// Every stored value of month m (1..12) differs from every other.
double MonthValue(int field, int m) { return field * 100.0 + m + 0.25; }
// The orientation stays below 10 and month plus orientation below 1000, so the parts cannot run
// into each other: tilt 3, month 12, orientation 7 gives 13127.5. The half is exact in binary, so
// values compare with plain equality.
double TiltValue(int tilt, int m, int o) { return 10000.0 + 1000.0 * tilt + 10.0 * m + o + 0.5; }

// Each call builds a new item with identical contents. Tests use this to compare a changed station
// with an untouched one. DatType is not set here and keeps its default.
std::unique_ptr<TCatStMeteoNewItem> FilledStation() {
  auto item = std::make_unique<TCatStMeteoNewItem>();
  TCatStMeteoNewItem& st = *item;
  st.SetSymbol(ToCp1250("Poznań Ławica"));
  st.SetDescription(ToCp1250("dane testowe"));
  st.StNum = 12330;
  st.ActiCountry = "PL";
  st.GeoN = 52.417;
  st.GeoE = 16.833;
  st.MeteoFileVer = 1.01;
  st.DisplayTextType = 3;
  for (int m = 1; m <= 12; ++m) {
    const size_t i = m - 1;
    st.MDBT[i] = MonthValue(1, m);
    st.MDBTh[i] = MonthValue(2, m);
    st.MINDBT[i] = MonthValue(3, m);
    st.MAXDBT[i] = MonthValue(4, m);
    st.MSKYT[i] = MonthValue(5, m);
    st.ITH[i] = MonthValue(6, m);
    st.IDH[i] = MonthValue(7, m);
    st.ISH[i] = MonthValue(8, m);
    st.I0[i] = MonthValue(9, m);
    st.MRH[i] = MonthValue(10, m);
    // The days run from 11 to 22, within the length of every month, and differ from the month
    // values, which start at 101.25.
    st.Ldh[i] = m + 10;
    for (int t = 0; t < kTiltCount; ++t)
      for (int o = 0; o < kOrientationCount; ++o) st.ITilt[t][i][o] = TiltValue(t, m, o);
  }
  st.YearAverDBT = 8.1;
  st.MinAverMDBT = -1.2;
  st.MaxAverMDBT = 19.3;
  st.YAmplMDBT = 20.5;
  st.TotalDT = -14.7;
  st.TotalDRH = 87.5;
  return item;
}

TEST_F(StationItems, ANewDataStationIsStoredFieldByFieldWithMrhLastInEachMonth) {
  const auto station = FilledStation();
  const TCatStMeteoNewItem& st = *station;
  TBytes b;
  // The station number is stored as a double although it is a whole number, while the label side
  // is a 4-byte integer.
  b.D(12330).Str("PL").D(52.417).D(16.833).D(1.01).I(3);
  // A month takes 8 doubles (64), the Ldh integer (4), I0 (8), 4 tilts of 8 orientations (256) and
  // MRH (8), which makes 340 bytes. MRH has to follow the tilts; moved next to the other means, it
  // would shift every value after it.
  for (int m = 1; m <= 12; ++m) {
    for (int field = 1; field <= 8; ++field) b.D(MonthValue(field, m));  // MDBT .. ISH
    b.I(m + 10);                                                         // Ldh
    b.D(MonthValue(9, m));                                               // I0
    for (int t = 0; t < kTiltCount; ++t)
      for (int o = 0; o < kOrientationCount; ++o) b.D(TiltValue(t, m, o));
    b.D(MonthValue(10, m));  // MRH
  }
  b.D(8.1).D(-1.2).D(19.3).D(20.5).D(-14.7).D(87.5);
  const std::string head = ItemHead(st.GetSymbol(), st.GetD_Description());
  const std::string bytes = Written(st);
  // One month is 340 bytes.
  ASSERT_EQ(b.Get().size(), 8 + 4 + 24 + 4 + 12 * 340 + 48u);
  // After the head come 4168 bytes: 8 for the number, 4 for "PL", 24 for three doubles, 4 for the
  // label side, 4080 for the months and 48 for the six yearly values.
  EXPECT_EQ(bytes, head + b.Get());

  auto back = ReadBack<TCatStMeteoNewItem>(bytes);
  EXPECT_EQ(Written(*back), bytes);
  EXPECT_EQ(back->GetSymbol(), ToCp1250("Poznań Ławica"));
  // This is the last cell of the table. The array counts months from 0 and TiltValue from 1, so
  // December is 11 on one side and 12 on the other.
  EXPECT_EQ(back->ITilt[3][11][7], TiltValue(3, 12, 7));
  EXPECT_EQ(Written(*CopyOf(st)), bytes);
}

TEST_F(StationItems, TheImportsSourceCodeIsNeitherStoredNorCopied) {
  auto st = FilledStation();
  // Any code other than the default cdIso will do here: with the default, the checks below could
  // not tell a dropped value from a kept one.
  st->DatType = cdHsy;
  const std::string bytes = Written(*st);
  EXPECT_EQ(bytes, Written(*FilledStation()));
  EXPECT_EQ(ReadBack<TCatStMeteoNewItem>(bytes)->DatType, cdIso);
  EXPECT_EQ(CopyOf(*st)->DatType, cdIso);
}

TEST_F(StationItems, AFreshStationHasEveryNumberZeroAndEmptyTexts) {
  TCatStMeteoNewItem st;
  const std::string bytes = Written(st);
  const std::string head = ItemHead("", "");
  // The empty country still takes its 2-byte count, so the block is 4166 bytes, two less than with
  // "PL".
  ASSERT_EQ(bytes.size(), head.size() + 8 + 2 + 24 + 4 + 12 * 340 + 48);
  // Comparing bytes is stricter than comparing numbers: a negative zero equals zero as a double,
  // but its sign bit would show here.
  EXPECT_EQ(bytes.substr(head.size()), std::string(bytes.size() - head.size(), '\0'));
  EXPECT_TRUE(st.IsEmpty());
}

TEST_F(StationItems, TheModulesRecordFieldsFindTheirPropertiesByName) {
  auto station = FilledStation();
  TCatStMeteoNewItem& st = *station;
  for (const char* name : {"StNum", "ActiCountry", "GeoN", "GeoE", "MeteoFileVer", "DisplayTextType", "YearAverDBT",
                           "YAmplMDBT", "MinAverMDBT", "MaxAverMDBT", "TotalDT", "TotalDRH"})
    EXPECT_TRUE(IsPublishedProp(TCatStMeteoNewItem::StaticClass(), name)) << name;
  EXPECT_FALSE(IsPublishedProp(TCatStMeteoNewItem::StaticClass(), "DatType"));
  EXPECT_EQ(GetPropValue(st, "GeoE").AsFloat(), 16.833);
  EXPECT_EQ(GetPropValue(st, "ActiCountry").AsString(), "PL");
  EXPECT_TRUE(SetPropValue(st, "DisplayTextType", TPropValue(int32_t{2})));
  EXPECT_EQ(st.DisplayTextType, 2);

  // Temmin and CatStActiItem are published but not part of the stored form; they are worked out by
  // GetTemmin and GetCatStActiItem.
  TCatStMeteoItem meteo;
  meteo.Te = -20;
  for (const char* name : {"Id", "ActiStation", "Ta", "T0", "Te", "Temmin", "CatStActiItem"})
    EXPECT_TRUE(IsPublishedProp(TCatStMeteoItem::StaticClass(), name)) << name;
  EXPECT_EQ(GetPropValue(meteo, "Te").AsFloat(), -20);
  EXPECT_TRUE(IsPublishedProp(TCatStActiItem::StaticClass(), "Id"));
}

TEST_F(StationItems, TheFourClassesAreReadBackUnderTheirClassIds) {
  const struct {
    const TClassRef* Class;
    uint32_t Code;
  } classes[] = {{&TCatStMeteoNewItem::StaticClass(), 560},
                 {&TCatHourMeteoItem::StaticClass(), 559},
                 {&TCatStMeteoItem::StaticClass(), 380},
                 {&TCatStActiItem::StaticClass(), 381}};
  // Stored items are matched to their classes by these numbers, so changing one would cut the link
  // to items already stored under it.
  for (const auto& c : classes) {
    const TStreamRec* rec = StreamRegistry().Find(c.Code);
    ASSERT_NE(rec, nullptr) << c.Code;
    EXPECT_EQ(rec->ClassRef, c.Class);
  }
  const auto station = FilledStation();
  const TCatStMeteoNewItem& st = *station;
  auto s = TObjectStream::CreateMemory();
  // Unlike Written, Put also records which class the item is, so GetAs can create the object
  // itself. The position must return to 0 first, since writing leaves it behind the item.
  s->Put(st);
  s->SetPosition(0);
  auto back = s->GetAs<TCatStMeteoNewItem>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Written(*back), Written(st));
  // An older station where a new-data one is read is damage.
  auto other = TObjectStream::CreateMemory();
  other->Put(TCatStMeteoItem());
  other->SetPosition(0);
  EXPECT_THROW(other->GetAs<TCatStMeteoNewItem>(), EReadError);
}

TEST_F(StationItems, DaysInMonthHasNoLeapYearAndRefusesOtherMonths) {
  const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int32_t m = 1; m <= 12; ++m) EXPECT_EQ(DaysInMonth(m), days[m - 1]) << m;
  // 0 and 13 are the nearest values outside the range; a zero-based month passed by mistake
  // therefore fails for January instead of giving another month's length.
  EXPECT_THROW(DaysInMonth(0), ERangeError);
  EXPECT_THROW(DaysInMonth(13), ERangeError);
}

TEST_F(StationItems, StoredValuesACalculationCannotUseLoadAsStoredAndAreNamed) {
  struct TCase {
    const char* Name;
    std::function<void(TCatStMeteoNewItem&)> Spoil;
    const char* Field;
  } cases[] = {
      {"usable", [](TCatStMeteoNewItem&) {}, ""},
      {"Ldh over the month's days", [](TCatStMeteoNewItem& s) { s.Ldh[1] = 29; }, "Ldh"},
      {"Ldh negative", [](TCatStMeteoNewItem& s) { s.Ldh[0] = -1; }, "Ldh"},
      {"Ldh all days", [](TCatStMeteoNewItem& s) { s.Ldh[1] = 28; }, ""},
      {"no label side yet", [](TCatStMeteoNewItem& s) { s.DisplayTextType = 0; }, ""},
      {"label side 5", [](TCatStMeteoNewItem& s) { s.DisplayTextType = 5; }, "DisplayTextType"},
      {"NaN mean", [](TCatStMeteoNewItem& s) { s.MDBT[4] = std::nan(""); }, "MDBT"},
      {"infinite irradiation",
       [](TCatStMeteoNewItem& s) { s.ITilt[0][2][soE] = std::numeric_limits<double>::infinity(); }, "I30 E"},
      {"NaN yearly mean", [](TCatStMeteoNewItem& s) { s.YearAverDBT = std::nan(""); }, "YearAverDBT"},
  };
  for (const TCase& c : cases) {
    auto st = FilledStation();
    // Ten days fit every month, so whatever Spoil changes is the sole reason for a report. The
    // limit is the month's own length: in February 28 passes and 29 is named.
    for (auto& ldh : st->Ldh) ldh = 10;
    c.Spoil(*st);
    auto back = ReadBack<TCatStMeteoNewItem>(Written(*st));
    // The stored bytes are compared because NaN is unequal to itself, so comparing the fields
    // would fail even after a faithful load.
    EXPECT_EQ(Written(*back), Written(*st)) << c.Name;
    // An empty name means that all values are usable. A tilt cell is named by angle and
    // orientation without its month, so ITilt[0][2][soE] is reported as "I30 E".
    EXPECT_EQ(back->InvalidField(), c.Field) << c.Name;
  }
}

// ---- older stations ----

TEST_F(StationItems, AMeteorologicalStationIsStoredWithItsMonthsAsDoublesAndItsDaysAsBytes) {
  TCatStMeteoItem st;
  st.SetSymbol(ToCp1250("Łódź"));
  st.Id = 465;
  st.ActiStation = ToCp1250("Łódź-Lublinek");
  st.Ta = 21.5;
  st.T0 = 7.6;
  st.Te = -20;
  for (int m = 1; m <= 12; ++m) {
    st.Te_m[m - 1] = m - 3.5;
    st.Nd[m - 1] = static_cast<uint8_t>(m + 15);
  }
  TBytes b;
  // In code page 1250 each Polish letter is one byte, so the station name takes 13 bytes after its
  // count. The whole block is 4 + 15 + 24 + 96 + 12 = 151 bytes.
  b.I(465).Str(ToCp1250("Łódź-Lublinek")).D(21.5).D(7.6).D(-20);
  for (int m = 1; m <= 12; ++m) b.D(m - 3.5);
  for (int m = 1; m <= 12; ++m) b.B(static_cast<uint8_t>(m + 15));
  const std::string bytes = Written(st);
  EXPECT_EQ(bytes, ItemHead(ToCp1250("Łódź"), "") + b.Get());
  EXPECT_EQ(Written(*ReadBack<TCatStMeteoItem>(bytes)), bytes);
  EXPECT_EQ(Written(*CopyOf(st)), bytes);
}

TEST_F(StationItems, AnActinometricStationIsStoredMonthMajorInItsOwnOrientationOrder) {
  TCatStActiItem st;
  st.SetSymbol("Kolobrzeg");
  st.Id = 7;
  for (int m = 1; m <= 12; ++m) {
    st.I0[m - 1] = MonthValue(1, m);
    for (int t = 0; t < kTiltCount; ++t)
      for (int p = 0; p < kOrientationCount; ++p) st.ITilt[t][m - 1][p] = TiltValue(t, m, p);
  }
  TBytes b;
  b.I(7);
  // All twelve I0 values come first, then each tilt with its months and positions. The new-data
  // station instead keeps everything of one month together, so the two layouts cannot share a
  // loader.
  for (int m = 1; m <= 12; ++m) b.D(MonthValue(1, m));
  for (int t = 0; t < kTiltCount; ++t)
    for (int m = 1; m <= 12; ++m)
      for (int p = 0; p < kOrientationCount; ++p) b.D(TiltValue(t, m, p));
  // One tilt is 12 months of 8 doubles, 768 bytes, and the block is 3172 bytes.
  ASSERT_EQ(b.Get().size(), 4 + 96 + 4 * 768u);
  const std::string bytes = Written(st);
  EXPECT_EQ(bytes, ItemHead("Kolobrzeg", "") + b.Get());
  EXPECT_EQ(Written(*ReadBack<TCatStActiItem>(bytes)), bytes);
  EXPECT_EQ(Written(*CopyOf(st)), bytes);
}

TEST_F(StationItems, TheNewDataOrientationsMapToTheActinometricStoredPositions) {
  // The new-data order starts at north and the actinometric one at south, half a turn apart, so
  // the position is (o + 4) modulo 8: NE is 1 and maps to 5, SW is 5 and maps to 1.
  const int32_t positions[kOrientationCount] = {4, 5, 6, 7, 0, 1, 2, 3};  // N, NE, E, SE, S, SW, W, NW
  for (int32_t o = soN; o <= soNW; ++o) EXPECT_EQ(ActiPositionOf(o), positions[o]) << OrientationName(o);
  // N at 30° is the fifth stored value of the 30° group.
  EXPECT_EQ(ActiPositionOf(soN), aoN);
  EXPECT_EQ(ActiPositionOf(soN), 4);
  EXPECT_THROW(ActiPositionOf(soHorizontal), ERangeError);
  EXPECT_THROW(ActiPositionOf(-1), ERangeError);
}

TEST_F(StationItems, TheLowestMonthlyMeanStartsFrom2147483647) {
  TCatStMeteoItem st;
  st.Te_m.fill(2147483647.0);
  // A mean above the starting value cannot raise the result.
  st.Te_m[3] = 3e9;
  EXPECT_EQ(st.GetTemmin(), 2147483647.0);
  st.Te_m[7] = -4.5;
  st.Te_m[9] = -4.5;
  // A comparison with NaN is false, so this month must neither become the lowest nor hide the two
  // months at -4.5.
  st.Te_m[1] = std::nan("");
  EXPECT_EQ(st.GetTemmin(), -4.5);
  EXPECT_EQ(GetPropValue(st, "Temmin").AsFloat(), -4.5);
}

TEST_F(StationItems, TheActinometricStationIsLookedUpByItsDisplaySymbol) {
  TCatStMeteoItem st;
  st.ActiStation = "Warszawa";
  EXPECT_EQ(st.GetCatStActiItem(), nullptr);  // no actinometric catalogue
  TCatStActiItem warszawa;
  warszawa.SetSymbol("Warszawa");
  int asked = 0;
  ActiStationFinder() = [&](const std::string& symbol) -> TCatStActiItem* {
    ++asked;
    return symbol == warszawa.GetDisplaySymbol() ? &warszawa : nullptr;
  };
  EXPECT_EQ(st.GetCatStActiItem(), &warszawa);
  EXPECT_EQ(GetPropValue(st, "CatStActiItem").AsObject(), &warszawa);
  st.ActiStation = "Gdynia";
  EXPECT_EQ(st.GetCatStActiItem(), nullptr);
  // Three look-ups reached the finder: two for Warszawa, one of them through the property, and one
  // for Gdynia. The station thus keeps no earlier answer, and a changed ActiStation takes effect
  // at once.
  EXPECT_EQ(asked, 3);
}

TEST_F(StationItems, AStationWithoutDescriptionDescribesItself) {
  TCatStMeteoItem st;
  st.SetSymbol(ToCp1250("Kraków"));
  EXPECT_EQ(ToUtf8(st.GetDescription()), "Stacja meteorologiczna Kraków");
  st.SetDescription("Balice");
  EXPECT_EQ(st.GetDescription(), "Balice");
  // The text it describes itself with is never taken for its description.
  for (const char* symbol : {"Kalisz", ""}) {
    TCatStMeteoItem plain;
    plain.SetSymbol(symbol);
    const std::string bytes = Written(plain);
    const auto copy = CopyOf(plain);
    // GetD_Description returns the text as held, without the substitute GetDescription makes up.
    // Were the substitute copied, it would be stored as a real description and would no longer
    // follow the symbol.
    EXPECT_EQ(copy->GetD_Description(), "") << symbol;
    EXPECT_EQ(Written(*copy), bytes) << symbol;
    EXPECT_EQ(Written(*ReadBack<TCatStMeteoItem>(bytes)), bytes) << symbol;
  }
}

TEST_F(StationItems, OlderStationValuesACalculationCannotUseAreNamed) {
  TCatStMeteoItem st;
  EXPECT_EQ(st.InvalidField(), "");
  st.Nd[1] = 28;
  EXPECT_EQ(st.InvalidField(), "");
  st.Nd[1] = 29;
  EXPECT_EQ(ReadBack<TCatStMeteoItem>(Written(st))->InvalidField(), "Nd");
  // February is made valid again first, so that the mean is the one value left to report.
  st.Nd[1] = 0;
  st.Te_m[11] = std::nan("");
  EXPECT_EQ(st.InvalidField(), "Te_m");

  TCatStActiItem acti;
  EXPECT_EQ(acti.InvalidField(), "");
  // Tilt index 2 is 60 degrees, and the last index is a stored position, hence aoNW and not soNW.
  acti.ITilt[2][5][aoNW] = std::nan("");
  EXPECT_EQ(acti.InvalidField(), "I60 NW");
}

// ---- hourly data ----

THourDat Hour(int32_t m, int32_t d, int32_t h, double dbt, int32_t rh) {
  THourDat hour;
  hour.M = m;
  hour.D = d;
  hour.H = h;
  hour.DBT = dbt;
  hour.RH = rh;
  hour.HR = 0.004;
  hour.WS = 2.5;
  hour.WD = 270;
  hour.ITH = 10;
  hour.IDH = 11;
  hour.ISH = 12;
  hour.TSKY = -20;
  hour.IH0 = 13;
  // The cells run from 0 to 307 and all differ, so a swapped tilt and orientation shows in the
  // bytes.
  for (int t = 0; t < kTiltCount; ++t)
    for (int o = 0; o < kOrientationCount; ++o) hour.ITilt[t][o] = 100 * t + o;
  return hour;
}

TEST_F(StationItems, HourlyDataAreStoredAsTheHeaderValuesACountAnd340BytesAnHour) {
  TCatHourMeteoItem item;
  item.SetSymbol("Poznan");
  item.DatType = cdHsy;
  item.StationNo = 330;
  item.Latitude = 52.42;
  item.Longitude = 16.83;
  item.Elevation = 86;
  item.HeaderValueA = 1;
  item.HeaderValueB = 100;
  item.HeaderValueC = 2;
  item.Hours().push_back(Hour(12, 31, 22, -3, 80));
  item.Hours().push_back(Hour(12, 31, 23, -5, 90));
  TBytes b;
  // Here DatType is stored, unlike in the new-data station, and as a double like the other seven
  // header values. Together they take 64 bytes before the 4-byte hour count.
  b.D(cdHsy).D(330).D(52.42).D(16.83).D(86).D(1).D(100).D(2).I(2);
  for (const auto& [h, dbt, rh] : {std::tuple{22, -3.0, 80}, {23, -5.0, 90}}) {
    // These fields take 84 bytes: five integers and eight doubles. The 32 tilt values add 256,
    // which gives the 340 bytes of one hour.
    b.I(12).I(31).I(h).D(dbt).I(rh).D(0.004).D(2.5).I(270).D(10).D(11).D(12).D(-20).D(13);
    for (int t = 0; t < kTiltCount; ++t)
      for (int o = 0; o < kOrientationCount; ++o) b.D(100 * t + o);
  }
  const std::string head = ItemHead("Poznan", "");
  const std::string bytes = Written(item);
  ASSERT_EQ(bytes.size(), head.size() + 64 + 4 + 2 * 340);
  EXPECT_EQ(bytes, head + b.Get());

  // The month rows come back with the hours.
  auto back = ReadBack<TCatHourMeteoItem>(bytes);
  EXPECT_EQ(Written(*back), bytes);
  ASSERT_EQ(back->Months().size(), 12u);
  EXPECT_EQ(back->Months()[11].Hours.size(), 2u);
  // A month row points at the item's own hours and holds no copies of them.
  EXPECT_EQ(back->Months()[11].Hours[1], &back->Hours()[1]);
  auto copy = CopyOf(*back);
  EXPECT_EQ(Written(*copy), bytes);
  // The copy's rows must point into the copy. Pointers taken over from the source would still read
  // correctly until the source is destroyed.
  EXPECT_EQ(copy->Months()[11].Hours[0], &copy->Hours()[0]);
  EXPECT_FALSE(TCatHourMeteoItem().IsEmpty());
}

TEST_F(StationItems, TheHourCountIsCheckedAgainstTheBytesLeftBeforeAnyHourIsRead) {
  TCatHourMeteoItem item;
  item.Hours().push_back(Hour(1, 1, 0, 0, 50));
  const std::string bytes = Written(item);
  // With a single hour stored last, the count is the 4 bytes just before its 340.
  const size_t countAt = bytes.size() - 340 - 4;
  // Two hours would need 680 bytes where 340 are left. The largest count times 340 no longer fits
  // 32 bits, and -1 is no count at all; each must end in a read error.
  for (const int32_t count : {2, 2147483647, -1}) {
    std::string spoilt = bytes;
    std::memcpy(&spoilt[countAt], &count, 4);
    EXPECT_THROW(ReadBack<TCatHourMeteoItem>(spoilt), EReadError) << count;
  }
  EXPECT_EQ(ReadBack<TCatHourMeteoItem>(bytes)->Hours().size(), 1u);
}

TEST_F(StationItems, AStoredHourOfAMonthOutside1To12IsARangeError) {
  TCatHourMeteoItem item;
  // The hour itself is complete, so the byte count is right and the month is what fails: there are
  // twelve month rows, and month 13 has none.
  item.Hours().push_back(Hour(13, 1, 0, 0, 50));
  EXPECT_THROW(ReadBack<TCatHourMeteoItem>(Written(item)), ERangeError);
}

}  // namespace
}  // namespace hqz
