// The project-file forms of the systems: a heating system with items,
// auxiliary devices, electric and auxiliary-device rows written byte for
// byte, the forms of files 4.50 and 4.60 read, and damaged counts refused
// before anything is reserved.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/stream/object_stream.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/systems_test.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

// Writes heating, ventilation and electricity systems with Store, compares the bytes with records
// put together by hand, and loads such records at several stream versions. FillHeating and
// Expected describe one heating system twice, as data and as bytes, and have to be changed
// together. Expected can also state counts that its rows do not match, which yields the damaged
// records. Whole systems are compared by writing them again and comparing bytes, so a field lost
// in loading shows up without a check of its own.
constexpr double none = kNoValueFloat;
constexpr int32_t kGas = 0x1234, kEtaCrc = 0x55, kPumpCrc = 0x77, kPower = 0x99;

// The heating system every case writes: one item, one pump, one electric
// row priced at w_i 3.0 and, from 4.70 on, one auxiliary-device row.
void FillHeating(TFakeECer& owner) {
  TDatHSystem& h = owner.H;
  h.D_InstExist = 1;
  h.D_MultiSystem = 0;
  h.DontInherMultiSystemData = true;
  h.D_InstDescription = "Kocioł";
  Type(h.D_ForInstYearBuild, h.D_InstYearBuild, 1999);
  h.SetQN_System(1000);
  // This total is stored in the record and is shared out to the electric rows by DistributeEel
  // below.
  h.SetEel(120);
  auto& item = static_cast<TDatHSystemItem&>(*h.Item(0));
  item.D_Symbol = "K1";
  Type(item.D_ForShare, item.D_Share, 100.0);
  item.D_WorkParameters = "80/60";
  item.SetD_WSymbolCRC32(kGas);
  item.SetEtaSymbolCRC32(TDatHSystemItem::etaHg, kEtaCrc);
  Type(item.Eta[TDatHSystemItem::etaHg].For, item.Eta[TDatHSystemItem::etaHg].Value, 0.9);
  h.SetDeviceSymbolCRC32(TDatHSystem::hPompCir, kPumpCrc);
  TSystemDevice& pump = h.Devices[TDatHSystem::hPompCir];
  Type(pump.ForQel, pump.Qel, 0.2);
  Type(pump.ForTel, pump.Tel, 5000);
  auto& carrier = *owner.E.Item(0);
  carrier.SetD_WSymbolCRC32(kPower);
  Type(carrier.D_ForW, carrier.D_W, 3.0);
  owner.E.DataChanged();
  // Runs once the carrier and its 3.0 are in place: the one row then gets the whole 120 and 120 *
  // 3.0 = 360, both of which are stored.
  h.DistributeEel();
  auto row = std::make_unique<TDatAddSToolItem>();
  row->Owner = &h;
  row->D_Descr = "Pompa";
  row->D_Forqel = "2";
  row->D_Fortel = "100";
  // The list takes ownership and row is empty afterwards, so its fields are filled in before this.
  h.SToolItems.Insert(std::move(row));
  h.DontInherSToolsTableData = true;
}

// The same record as the file layout lists it, for stream version Version;
// Counts replaces the item, electric-row and auxiliary-row counts when given.
std::string Expected(int version, int32_t items = 1, int32_t rows = 1, int32_t auxRows = 1) {
  TBytes b;
  b.Bool(true).Byte(1).Byte(0);
  // The switch is a single byte that version -2 lacks; later fields then start one byte earlier.
  if (version >= -1) b.Bool(true);
  b.Str("Kocioł").Str("1999").Double(1000).Double(none).Double(none);
  b.Int(items);
  // Type makes its texts with std::to_string, hence six decimals for the double 100.0, while the
  // integer 1999 above stays as it is. Only the text of a typed input is in the record.
  b.Str("K1").Str("100.000000").Str("80/60").Int(kGas).Str("").Double(none).Double(none).Double(none);
  b.Int(kEtaCrc).Str("0.900000").Int(kNoValueInt).Str("").Int(kNoValueInt).Str("").Int(kNoValueInt).Str("");
  // The counts are parameters, but exactly one row follows each, whatever number is written.
  b.Double(120).Int(rows).Double(100).Int(kPower).Double(120).Double(120 * 3.0);
  // The closing flag belongs to the auxiliary table and is absent together with it before version
  // 0.
  if (version >= 0) b.Int(auxRows).Str("Pompa").Str("2").Str("100").Bool(true);
  b.Int(kPumpCrc).Str("0.200000").Str("5000");
  for (int d = 1; d < 5; ++d) b.Int(kNoValueInt).Str("").Str("");
  return b.Data;
}

std::string Written(const TDatCommonSystem& system) {
  auto s = TObjectStream::CreateMemory();
  system.Store(*s);
  return s->MemoryData();
}

class TSystemStream : public TSystemsTest {};

TEST_F(TSystemStream, AHeatingSystemIsWrittenFieldByFieldAndReadBackAsItWas) {
  TFakeECer owner;
  FillHeating(owner);
  const std::string bytes = Written(owner.H);
  EXPECT_EQ(Hex(bytes), Hex(Expected(0)));

  TFakeECer back;
  auto s = TObjectStream::CreateMemory(bytes);
  back.H.Load(*s);
  EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(bytes.size()));
  // The second writing covers every stored field, including those without a check of their own.
  EXPECT_EQ(Hex(Written(back.H)), Hex(bytes));
  // The typed values come back from their texts, not from the file.
  EXPECT_TRUE(IsNoValueFloat(back.H.Item(0)->D_Share));
  EXPECT_TRUE(IsNoValueFloat(back.H.Devices[TDatHSystem::hPompCir].Qel));
  // The bytes contain no owners, so loading has to set these links again.
  EXPECT_EQ(back.H.Item(0)->Owner, &back.H);
  EXPECT_EQ(back.H.ElectricItem(0)->Owner, &back.H);
  EXPECT_EQ(back.H.SToolItem(0)->Owner, &back.H);
}

TEST_F(TSystemStream, OlderFilesLackTheInheritanceSwitchAndTheAuxiliaryRows) {
  struct TCase {
    const char* Name;
    int Version;
    bool DontInherMultiSystemData;
    int32_t AuxRows;
  } const cases[] = {{"4.50", -2, false, 0}, {"4.60", -1, true, 0}, {"4.70", 0, true, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string bytes = Expected(c.Version);
    TFakeECer back;
    // Both switches start with a value that at least one version must change, so a loader that
    // merely left them alone would fail. For -2 the first starts as true and has to end as false.
    back.H.DontInherMultiSystemData = !c.DontInherMultiSystemData;
    back.H.DontInherSToolsTableData = true;
    auto s = TObjectStream::CreateMemory(bytes);
    s->Version = c.Version;
    back.H.Load(*s);
    EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(back.H.DontInherMultiSystemData, c.DontInherMultiSystemData);
    EXPECT_EQ(back.H.SToolItems.Count(), c.AuxRows);
    EXPECT_EQ(back.H.DontInherSToolsTableData, c.AuxRows > 0);
    EXPECT_EQ(back.H.D_InstExist, 1);
    EXPECT_EQ(back.H.D_InstDescription, "Kocioł");
    EXPECT_EQ(back.H.Devices[TDatHSystem::hPompCir].ForTel, "5000");
    EXPECT_DOUBLE_EQ(back.H.StoredEel(), 120);
    ASSERT_EQ(back.H.ElectricItems.Count(), 1);
    EXPECT_DOUBLE_EQ(back.H.ElectricItem(0)->QP, 360);
    // What the file holds is written back in the newest form.
    TFakeECer newest;
    FillHeating(newest);
    // An older record brings no auxiliary rows, so the system it is compared with must lose its
    // row and the switch too.
    if (c.AuxRows == 0) {
      newest.H.SToolItems.FreeAll();
      newest.H.DontInherSToolsTableData = false;
    }
    newest.H.DontInherMultiSystemData = c.DontInherMultiSystemData;
    EXPECT_EQ(Hex(Written(back.H)), Hex(Written(newest.H)));
  }
}

TEST_F(TSystemStream, AStoredInstallationChoiceSurvivesReading) {
  for (uint8_t stored : {uint8_t{0}, uint8_t{1}, kNoValueByte}) {
    SCOPED_TRACE(static_cast<int>(stored));
    // The building is declared first and so outlives the zone that points to it.
    TFakeECer building, zone(&building);
    building.H.D_InstExist = 0;
    zone.H.D_InstExist = stored;
    const std::string bytes = Written(zone.H);
    TFakeECer back(&building);
    auto s = TObjectStream::CreateMemory(bytes);
    back.H.Load(*s);
    // The raw field must keep the no-value mark; only the getter resolves it to the building's 0.
    // Storing the resolved value would cut the zone off from later changes in the building.
    EXPECT_EQ(back.H.D_InstExist, stored);
    // A zone that follows the building keeps following it.
    EXPECT_EQ(back.H.GetInstExist(), stored == kNoValueByte ? 0 : stored);
  }
}

TEST_F(TSystemStream, ImpossibleCountsFailTheReadBeforeAnythingIsMade) {
  struct TCase {
    const char* Name;
    // The counts range from -1 to the largest 32-bit value. Each would need far more bytes than
    // the single row that Expected writes, or makes no sense as a count.
    int32_t Items, Rows, AuxRows;
  } const cases[] = {
      {"items", 0x7FFFFFFF, 1, 1},
      {"negative items", -1, 1, 1},
      {"electric rows", 1, 50000000, 1},
      {"auxiliary rows", 1, 1, 40000000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeECer back;
    auto s = TObjectStream::CreateMemory(Expected(0, c.Items, c.Rows, c.AuxRows));
    EXPECT_THROW(back.H.Load(*s), EReadError);
  }
}

TEST_F(TSystemStream, VentilationAndElectricityKeepTheirOwnForms) {
  TFakeECer owner;
  owner.V.D_InstExist = 1;
  owner.V.SetDeviceSymbolCRC32(TDatVSystem::vFan, kPumpCrc);
  // Only the text is set; it appears in the record as typed, without the six decimals that Type
  // would add.
  owner.V.Devices[TDatVSystem::vFan].ForQel = "0.5";
  owner.E.D_MultiSystem = 1;
  owner.E.Item(0)->D_ForShare = "70";
  TBytes v;
  v.Bool(true).Byte(1).Byte(kNoValueByte).Bool(false).Str("").Str("").Double(none).Double(none).Double(none);
  v.Int(1).Str("").Str("").Str("").Int(kNoValueInt).Str("").Double(none).Double(none).Double(none);
  for (int e = 0; e < 4; ++e) v.Int(kNoValueInt).Str("");
  // No stored electricity total, no electric rows, no auxiliary rows and the switch off: empty
  // lists still write their zero counts.
  v.Double(none).Int(0).Int(0).Bool(false);
  // Ventilation writes one device slot here, where heating writes five.
  v.Int(kPumpCrc).Str("0.5").Str("");
  EXPECT_EQ(Hex(Written(owner.V)), Hex(v.Data));
  TBytes e;
  e.Bool(true).Byte(kNoValueByte).Byte(1).Bool(false).Str("").Str("").Double(none).Double(none).Double(none);
  // The electricity record ends with its items: no efficiencies, row lists or devices follow.
  e.Int(1).Str("").Str("70").Str("").Int(kNoValueInt).Str("").Double(none).Double(none).Double(none);
  EXPECT_EQ(Hex(Written(owner.E)), Hex(e.Data));
  TFakeECer back;
  auto s = TObjectStream::CreateMemory(e.Data);
  back.E.Load(*s);
  EXPECT_EQ(back.E.Item(0)->D_ForShare, "70");
  // The loaded item must be of the electricity system's own item class, not just the common base.
  EXPECT_TRUE(ClassCast<TDatESystemItem>(back.E.Item(0)));
}

}  // namespace
}  // namespace hqz::test
