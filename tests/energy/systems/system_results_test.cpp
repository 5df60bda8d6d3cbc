// The results records of the systems: every value written through the data
// class's getters (inherited and catalogue values resolved), read back by
// the result twins at their places in every results version.
#include "energy/systems/system_results.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/res_systems.h"
#include "energy/systems/systems_test.h"

namespace hqz::test {
namespace {

// Fills a building and a room group below it with known inputs, writes their systems with StoreExt
// and reads the bytes back through the result twins. The bytes are checked in two ways: against a
// heating record assembled by hand in HeatingRecord, and field by field through the layout tables,
// whose levels are walked from the most derived up through Parent. HeatingRecord derives its
// numbers from the fixture's inputs, so a change to either needs the matching change in the other.
// The same hand-made record also serves the older versions and, with its counts overwritten, the
// refused reads.
constexpr double none = kNoValueFloat;
constexpr int32_t kGas = 0x1234, kEta = 0x55, kPump = 0x77, kPower = 0x99;

// Leaves the stream at its default version; the bytes therefore match HeatingRecord(0), not an
// older form.
std::string ResultsOf(const TStreamableObject& obj) {
  auto s = TObjectStream::CreateMemory();
  obj.StoreExt(*s);
  return s->MemoryData();
}

// The position check catches a twin that reads a field too many or too few, which the values alone
// could miss at the end of the record. It is an EXPECT because a fatal assertion cannot be used in
// a function that returns a value.
template <class Twin>
std::unique_ptr<Twin> ReadTwin(const std::string& bytes, int version, TStreamableObject* owner = nullptr) {
  auto twin = std::make_unique<Twin>();
  auto s = TObjectStream::CreateMemory(bytes);
  // Set before loading, since the version decides which fields are taken from the bytes.
  s->Version = version;
  twin->LoadOwned(owner, *s);
  EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(bytes.size()));
  return twin;
}

class SystemResultsTest : public TSystemsTest {
 protected:
  // A room group below a building. The building's heating item holds the
  // carrier, the typed generation efficiency and the texts; the group's
  // item is empty and inherits them. One circulation pump and one typed
  // auxiliary row; the building's electricity prices at w_i 3.
  SystemResultsTest() : Group(&Building, false) {
    // The group gets no year of its own, so the 1999 in its record comes from here.
    Building.YearBuild = 1999;
    Building.H.D_InstDescription = "Kocioł";
    auto& item = static_cast<TDatHSystemItem&>(*Building.H.Item(0));
    item.D_Symbol = "K1";
    item.D_WorkParameters = "80/60";
    item.SetD_WSymbolCRC32(kGas);
    Type(item.D_ForW, item.D_W, 1.1);
    item.SetEtaSymbolCRC32(TDatHSystemItem::etaHg, kEta);
    // With 0.9 here and the carrier's 1.1 above, a demand of 1000 gives 1000 / 0.9 = 1111.11 and
    // then 1222.22 in HeatingRecord.
    Type(item.Eta[TDatHSystemItem::etaHg].For, item.Eta[TDatHSystemItem::etaHg].Value, 0.9);
    auto& power = *Building.E.Item(0);
    power.SetD_WSymbolCRC32(kPower);
    Type(power.D_ForW, power.D_W, 3.0);
    Building.E.DataChanged();

    // The record lists these areas and volumes in another order: 100, 50, 150, 120, 110, 100. The
    // differing numbers make a value written at a neighbour's place visible.
    Group.AfforEP = 100;
    Group.Fh = 120;
    Group.F_use = 110;
    Group.Fh_use = 100;
    Group.FhVmech = 50;
    Group.VhVmech = 150;
    Group.QHN = 1000;
    TDatHSystem& h = Group.H;
    h.SetDeviceSymbolCRC32(TDatHSystem::hPompCir, kPump);
    TSystemDevice& pump = h.Devices[TDatHSystem::hPompCir];
    Type(pump.ForQel, pump.Qel, 0.2);
    Type(pump.ForTel, pump.Tel, 5000);
    auto row = std::make_unique<TDatAddSToolItem>();
    row->Owner = &h;
    row->D_Descr = "Pompa";
    Type(row->D_Forqel, row->D_qel, 2.0);
    row->D_Fortel = "100";
    row->D_tel = 100;
    h.SToolItems.Insert(std::move(row));
    // Comes after all inputs, because the record holds the sums and not just the inputs.
    h.SumItems();
  }

  // Declared before Group, which takes its address: members are constructed in this order and
  // destroyed in reverse, so the building outlives the group that points to it.
  TFakeECer Building;
  TFakeECer Group;
};

// Where the record's item, electric-row and auxiliary-row counts sit.
struct TCountPlaces {
  size_t Items = 0, Rows = 0, AuxRows = 0;
};

// The heating record of the fixture as the results file lists it.
std::string HeatingRecord(int version, TCountPlaces* places = nullptr) {
  TCountPlaces at;
  // Worked out: qk = 1111.11, qp = 1222.22, eel = 0.2 * 5000 * 100 / 1000 = 100 and qpStools =
  // 300. Only the pump enters eel; the typed auxiliary row is listed further down but adds
  // nothing. The result is compared byte for byte, so regrouping these expressions could change a
  // last bit and fail the test.
  const double qk = 1000 / 0.9, qp = qk * 1.1, eel = 0.2 * 5000 * 100 / 1000, qpStools = eel * 3;
  TBytes b;
  b.Double(100).Double(50);
  // Version -2 has no such value, and everything after it moves up by eight bytes.
  if (version >= -1) b.Double(150);
  b.Double(120).Double(110).Double(100);
  b.Int(1).Int(0).Str("Kocioł").Int(1999);
  // The ratio with auxiliary energy is 1522.22 / 1211.11, about 1.257; without it, it is the
  // carrier's 1.1.
  b.Double((qp + qpStools) / (qk + eel)).Double(qp / qk);
  b.Double(1000).Double(qk).Double(qp).Double(1000 + eel).Double(qk + eel).Double(qp + qpStools);
  // Taken just before the count is appended, so that the offset points at the count's first byte.
  at.Items = b.Data.size();
  b.Int(1);
  // The item, inherited values resolved.
  b.Int(kGas).Double(1.1).Str("K1").Double(100).Str("80/60").Double(0.9);
  // The single item carries the whole demand, so its sums repeat those of the system above.
  b.Double(1000).Double(qk).Double(qp).Double(eel).Double(qpStools);
  b.Double(1000 + eel).Double(qk + eel).Double(qp + qpStools).Double(120).Double(110).Double(100);
  b.Int(kEta).Double(0.9);
  // Neither the group nor the building gives the other three efficiencies, so both symbol and
  // value are recorded as missing.
  for (int e = 0; e < 3; ++e) b.Int(kNoValueInt).Double(none);
  b.Double(eel).Double(eel).Double(qpStools);
  at.Rows = b.Data.size();
  b.Int(1).Int(kPower).Double(3).Double(100).Double(eel).Double(qpStools);
  at.AuxRows = b.Data.size();
  // Before version 0 even the count is absent, not written as zero; the offset noted above then
  // points at the pump's symbol.
  if (version >= 0) b.Int(1).Str("Pompa").Double(2).Int(100);
  b.Int(kPump).Double(0.2).Int(5000);
  // All five device slots are always written; the four unused ones hold no-value marks, and so do
  // their sums below.
  for (int d = 1; d < 5; ++d) b.Int(kNoValueInt).Double(none).Int(kNoValueInt);
  b.Double(eel);
  for (int d = 1; d < 5; ++d) b.Double(none);
  if (places) *places = at;
  return b.Data;
}

TEST_F(SystemResultsTest, TheHeatingRecordHoldsTheInheritedValuesResolved) {
  EXPECT_EQ(ResultsOf(Group.H), HeatingRecord(0));
}

TEST_F(SystemResultsTest, EachResultsVersionIsReadWithEveryLaterValueAtItsPlace) {
  struct TCase {
    int Version;
    double VhVmech;
    int32_t AuxRows;
  };
  for (const TCase& c : {TCase{0, 150, 1}, TCase{-1, 150, 0}, TCase{-2, none, 0}}) {
    SCOPED_TRACE(c.Version);
    auto twin = ReadTwin<TResHSystem>(HeatingRecord(c.Version), c.Version);
    // Addressed by position, not by name: Offset is where this level's values start in Values, and
    // the third one is the value that version -2 lacks.
    EXPECT_EQ(twin->Values[ResSystemBase().Offset() + 2].AsFloat(), c.VhVmech);
    EXPECT_EQ(twin->Value("Fh").AsFloat(), 120);
    EXPECT_EQ(twin->Value("MultySystem").AsInteger(), 0);
    EXPECT_EQ(twin->Value("InstDescription").AsString(), "Kocioł");
    EXPECT_EQ(twin->Value("QK_STools").AsFloat(), 100);
    EXPECT_EQ(twin->Value("telHPompCir").AsInteger(), 5000);
    EXPECT_EQ(twin->Value("QN_HPompCir_STools").AsFloat(), 100);
    ASSERT_EQ(twin->ItemCount(), 1);
    EXPECT_EQ(&twin->Item(0)->ClassType(), &TResHSystemItem::StaticClass());
    EXPECT_EQ(twin->Item(0)->System(), twin.get());
    EXPECT_EQ(GetPropValue(*twin->Item(0), "EtaHg").AsFloat(), 0.9);
    EXPECT_EQ(GetPropValue(*twin->Item(0), "Symbol").AsString(), "K1");
    ASSERT_EQ(twin->ElectricItems.Count(), 1);
    EXPECT_EQ(GetPropValue(*twin->ElectricItem(0), "Owner").AsObject(), twin.get());
    EXPECT_EQ(GetPropValue(*twin->ElectricItem(0), "QP").AsFloat(), 300);
    ASSERT_EQ(twin->SToolItems.Count(), c.AuxRows);
    if (c.AuxRows) {
      EXPECT_EQ(GetPropValue(*twin->SToolItem(0), "tel").AsInteger(), 100);
    }
  }
}

TEST_F(SystemResultsTest, CountsBeyondTheBytesLeftAreRefusedBeforeAnythingIsMade) {
  TCountPlaces places;
  const std::string record = HeatingRecord(0, &places);
  for (size_t place : {places.Items, places.Rows, places.AuxRows}) {
    // Makes sure the offset really points at a count of 1, stored low byte first, before it is
    // overwritten.
    ASSERT_EQ(record.substr(place, 4), std::string("\x01\x00\x00\x00", 4));
    for (const char* count : {"\x00\x00\x01\x00", "\xFF\xFF\xFF\xFF"}) {
      SCOPED_TRACE(place);
      std::string damaged = record;
      // The length is given explicitly because the first pattern begins with a zero byte. The
      // patterns read as 65536 and -1.
      damaged.replace(place, 4, std::string(count, 4));
      auto twin = std::make_unique<TResHSystem>();
      auto s = TObjectStream::CreateMemory(damaged);
      EXPECT_THROW(twin->LoadOwned(nullptr, *s), EReadError);
      // Lists ahead of the damaged count are already loaded. With the electric-row count damaged,
      // for example, the twin keeps its one item but has no rows.
      EXPECT_EQ(twin->ItemCount(), place == places.Items ? 0 : 1);
      EXPECT_EQ(twin->ElectricItems.Count(), place == places.AuxRows ? 1 : 0);
      EXPECT_EQ(twin->SToolItems.Count(), 0);
    }
  }
}

// The values of every level of Layout as the data object's getters give them
// and as the twin publishes them.
void ExpectSameValues(const TStreamableObject& data, const TStreamableObject& twin, const TResLayout& layout) {
  for (const TResLayout* level = &layout; level; level = level->Parent)
    for (const TResField& f : level->Fields) {
      // An empty ResName marks a recorded value that has no property on the twin to compare.
      if (f.ResName.empty()) continue;
      SCOPED_TRACE(f.Name);
      const TPropInfo* res = GetPropInfo(twin.ClassType(), f.ResName);
      // A fatal failure leaves only this function; the calling test goes on with its next object.
      ASSERT_NE(res, nullptr);
      // A special field is computed from the data object by a function, so no property of the data
      // class is looked up for it.
      if (f.Special) {
        EXPECT_EQ(ReadFloatProp(res, twin), f.Special(data));
        continue;
      }
      const TPropInfo* own = GetPropInfo(data.ClassType(), f.Name);
      ASSERT_NE(own, nullptr);
      switch (f.Kind) {
        case TResFieldKind::Integer:
          // The data class may publish a float where the record holds an integer; the cast drops
          // the fraction as the comparison value.
          if (own->Kind == TPropKind::Float)
            EXPECT_EQ(ReadIntegerProp(res, twin), static_cast<int64_t>(ReadFloatProp(own, data)));
          else
            EXPECT_EQ(ReadIntegerProp(res, twin), ReadIntegerProp(own, data));
          break;
        case TResFieldKind::Double: EXPECT_EQ(ReadFloatProp(res, twin), ReadFloatProp(own, data)); break;
        case TResFieldKind::String: EXPECT_EQ(ReadStringProp(res, twin), ReadStringProp(own, data)); break;
      }
    }
}

TEST_F(SystemResultsTest, EverySystemReadByItsTwinGivesTheValuesItsDataClassWrote) {
  // Set before the sums are made below; the fixture's TearDown resets the hooks.
  SystemGlobals().HasCooling = [] { return true; };
  Type(Group.W.D_ForVcw, Group.W.D_Vcw, 50.0);
  Group.QCN = 300;
  Group.QVHN = 200;
  Group.Nres = 3;
  // The lighting record has values under function 2; under 1, used in the next test, it has none.
  Group.Function = 2;
  Group.V.CopyItemsFrom(Group.H);
  Group.V.D_InstExist = 1;
  Group.C.D_InstExist = 1;
  TDatLSystem& l = Group.L;
  // Each slot gets a different number, 1, 2, 3 and so on, so that exchanged slots are noticed.
  for (size_t v = 0; v < l.Values.size(); ++v) Type(l.Values[v].For, l.Values[v].Value, 1.0 + v);
  // Heating is left out because the fixture's constructor has already summed it.
  for (TDatCommonSystem* s : {static_cast<TDatCommonSystem*>(&Group.W), static_cast<TDatCommonSystem*>(&Group.V),
                              static_cast<TDatCommonSystem*>(&Group.C), static_cast<TDatCommonSystem*>(&Group.L)})
    s->SumItems();
  struct TCase {
    const char* Name;
    const TDatCommonSystem* Data;
    // Each lambda returns its own twin type, which converts to a pointer to the common base, so
    // one loop can serve all systems.
    std::function<std::unique_ptr<TResCommonSystem>(const std::string&)> Read;
    const TResLayout& Layout;
    const TResLayout& ItemLayout;
  };
  const TCase cases[] = {
      {"heating", &Group.H, [](const std::string& b) { return ReadTwin<TResHSystem>(b, 0); }, ResHSystem(), ResHItem()},
      {"hot water", &Group.W, [](const std::string& b) { return ReadTwin<TResWSystem>(b, 0); }, ResWSystem(),
       ResWItem()},
      {"ventilation", &Group.V, [](const std::string& b) { return ReadTwin<TResVSystem>(b, 0); }, ResVSystem(),
       ResVItem()},
      {"cooling", &Group.C, [](const std::string& b) { return ReadTwin<TResCSystem>(b, 0); }, ResPomSystem(),
       ResCItem()},
      {"lighting", &Group.L, [](const std::string& b) { return ReadTwin<TResLSystem>(b, 0); }, ResLSystem(),
       ResItemBase()},
      {"electricity", &Building.E, [](const std::string& b) { return ReadTwin<TResESystem>(b, 0); }, ResSystemBase(),
       ResItemBase()},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::unique_ptr<TResCommonSystem> twin = c.Read(ResultsOf(*c.Data));
    ExpectSameValues(*c.Data, *twin, c.Layout);
    ASSERT_EQ(twin->ItemCount(), c.Data->ItemCount());
    for (int32_t i = 0; i < twin->ItemCount(); ++i) ExpectSameValues(*c.Data->Item(i), *twin->Item(i), c.ItemLayout);
    if (const auto* pom = ClassCast<TDatCommonPomSystem>(c.Data)) {
      // The twin is cast without a check, so a row in cases must pair a data class of this kind
      // with a twin of the same kind.
      const auto& res = static_cast<const TResCommonPomSystem&>(*twin);
      ASSERT_EQ(res.ElectricItems.Count(), pom->ElectricItems.Count());
      for (int32_t i = 0; i < res.ElectricItems.Count(); ++i)
        ExpectSameValues(*pom->ElectricItem(i), *res.ElectricItem(i), ResElectricRow());
      ASSERT_EQ(res.SToolItems.Count(), pom->SToolItems.Count());
      for (int32_t i = 0; i < res.SToolItems.Count(); ++i)
        ExpectSameValues(*pom->SToolItem(i), *res.SToolItem(i), ResAddSToolRow());
    }
  }
  // Computed values reached the records.
  EXPECT_GT(Group.W.GetQN_System(), 0);
  // Two sides that both hold no value would compare equal above; these checks show that there was
  // something to compare.
  EXPECT_GT(Group.C.GetQK_System(), 0);
  EXPECT_GT(Group.L.GetSumEL_ObjAf(), 0);
  // Hot-water items have an efficiency of use of 1; lighting records no auxiliary QN_STools.
  auto w = ReadTwin<TResWSystem>(ResultsOf(Group.W), 0);
  EXPECT_EQ(GetPropValue(*w->Item(0), "EtaWe").AsFloat(), 1.0);
  auto lighting = ReadTwin<TResLSystem>(ResultsOf(Group.L), 0);
  EXPECT_EQ(lighting->Value("QN_STools").AsFloat(), none);
  EXPECT_EQ(lighting->Value("Eel").AsFloat(), Group.L.GetSumEL_ObjAf());
}

TEST_F(SystemResultsTest, AResidentialLightingRecordHoldsNoValuesButKeepsItsLayout) {
  Group.Function = 1;
  Group.L.SumItems();
  const std::string bytes = ResultsOf(Group.L);
  auto twin = ReadTwin<TResLSystem>(bytes, 0);
  // Offset counts the values of all parent levels, so adding the level's own fields gives the full
  // length.
  ASSERT_EQ(twin->Values.size(), ResLSystem().Offset() + ResLSystem().Fields.size());
  for (const TResLayout* level = &ResLSystem(); level; level = level->Parent)
    for (size_t i = 0; i < level->Fields.size(); ++i)
      if (level->Fields[i].Kind == TResFieldKind::Double && level->Fields[i].Special == nullptr) {
        EXPECT_EQ(twin->Values[level->Offset() + i].AsFloat(), none) << level->Fields[i].Name;
      }
  // The values of the owner's areas, the one item and the empty row lists.
  EXPECT_EQ(bytes.size(), static_cast<size_t>(ResLSystem().MinBytes() + 8 + 4 + ResItemBase().MinBytes() + 8));
}

TEST(SystemResultsLayoutTest, EveryRecordedValueIsPublishedByItsDataClass) {
  struct TCase {
    const TClassRef& Class;
    const TResLayout& Layout;
  };
  const TCase cases[] = {
      {TDatHSystemItem::StaticClass(), ResHItem()},
      {TDatVSystemItem::StaticClass(), ResVItem()},
      {TDatWSystemItem::StaticClass(), ResWItem()},
      {TDatCSystemItem::StaticClass(), ResCItem()},
      {TDatESystemItem::StaticClass(), ResItemBase()},
      {TDatLSystemItem::StaticClass(), ResItemBase()},
      {TDatHSystem::StaticClass(), ResHSystem()},
      {TDatWSystem::StaticClass(), ResWSystem()},
      {TDatVSystem::StaticClass(), ResVSystem()},
      {TDatLSystem::StaticClass(), ResLSystem()},
      {TDatCSystem::StaticClass(), ResPomSystem()},
      {TDatESystem::StaticClass(), ResSystemBase()},
      {TDatElectricToolItem::StaticClass(), ResElectricRow()},
      {TDatAddSToolItem::StaticClass(), ResAddSToolRow()},
  };
  for (const TCase& c : cases)
    for (const TResLayout* level = &c.Layout; level; level = level->Parent)
      for (const TResField& f : level->Fields)
        if (!f.Special) {
          // ExpectSameValues looks up the same names at run time. Here no objects are needed, and
          // a missing name is reported with its class without ending the loop.
          EXPECT_NE(GetPropInfo(c.Class, f.Name), nullptr) << c.Class.Name() << "." << f.Name;
        }
}

}  // namespace
}  // namespace hqz::test
