/*
 * Checks the record that shows one item of an energy carrier set, and the way a set writes its
 * items through that record. The first test walks the record's fields and compares the properties
 * they bind to with those the item class publishes. The second builds the expected bytes from the
 * same record, item by item, and compares them with what the set writes. It then uninstalls the
 * records to see the set fall back to a count of zero.
 */
#include <functional>
#include <set>
#include <string>

#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "energy/carriers/carrier_globals.h"
#include "energy/carriers/carrier_set.h"
#include "energy/records/energy_records_test.h"
#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz::test {
namespace {

// Runs the callback on a fresh memory stream and returns the bytes, so two ways of writing can be
// compared as strings. The version is fixed so that both sides are written alike.
std::string Written(const std::function<void(TObjectStream&)>& write) {
  auto s = TObjectStream::CreateMemory();
  s->Version = 0;
  write(*s);
  return s->MemoryData();
}

TEST_F(EnergyRecordsTest, TheCarrierItemRecordShowsEveryValueOfAnItemUnderItsOwnId) {
  TQKDBRecord& record = Records().R_DatEnergyCarrierItem();
  EXPECT_EQ(record.Name(), "R_DatEnergyCarrierItem");
  const TClassRef& item = TDatEnergyCarrierSetItem::StaticClass();
  std::set<uint32_t> ids;
  std::set<std::string> bound, shown;
  for (int32_t i = 0; i < record.GetFieldCount(); ++i) {
    const TCustomQKField& field = *record.GetField(i);
    // insert reports false in second when the id is already there, which is how a duplicate shows.
    EXPECT_TRUE(ids.insert(field.GetId()).second) << field.Name();
    // The name of the bound property is itself a published property of the field, so it is read
    // through the property information.
    const TPropInfo* value = GetPropInfo(field.ClassType(), "ValueProperty");
    ASSERT_NE(value, nullptr);
    const std::string property = ReadStringProp(value, field);
    EXPECT_NE(GetPropInfo(item, property), nullptr) << property;
    EXPECT_EQ(field.Name(), "PF_R_" + property);
    bound.insert(property);
    if (field.GetVisible()) shown.insert(property);
  }
  // One field per published value of the item, the carrier first.
  EXPECT_EQ(bound.size(), item.Properties().Items().size());
  // The number is pinned as well: a new published value of the item needs both a field in the
  // record and a change here.
  EXPECT_EQ(bound.size(), 125u);
  EXPECT_EQ(std::string(record.GetField(0)->Name()), "PF_R_WSymbolCRC32");
  const std::set<std::string> expected{
      "WSymbolCRC32", "QNH_system",  "QKH_system", "QPH_system", "QKH_stools", "QPH_stools", "QNH",    "QKH",
      "QPH",          "QNV_system",  "QKV_system", "QPV_system", "QKV_stools", "QPV_stools", "QNV",    "QKV",
      "QPV",          "QNW_system",  "QKW_system", "QPW_system", "QKW_stools", "QPW_stools", "QNW",    "QKW",
      "QPW",          "QPHV_system", "QNHV",       "QNL_system", "QKL_system", "QPL_system", "ENL_Ah", "EKL_Ah",
      "EPL_Ah",       "QN_system",   "QK_system",  "QP_system",  "QK_stools",  "QP_stools"};
  // The sets have to be equal, so a field that is visible without being listed fails just like a
  // listed one that is hidden.
  EXPECT_EQ(shown, expected);
}

TEST_F(EnergyRecordsTest, ACarrierSetWritesItsCountAndEachItemsResultTexts) {
  TDatEnergyCarrierSet set;
  set.AddToCarrier(cuH, 11, false, 100, 120, 132);
  set.AddToCarrier(cuW, 22, false, 40, 50, 150);
  set.AddToCarrier(cuH, 22, true, 0, 3, 9);
  // Three calls leave two items, because the third names 22 again and goes into the item the
  // second one made.
  ASSERT_EQ(set.Count(), 2);
  TQKDBRecord& record = Records().R_DatEnergyCarrierItem();
  const auto texts = [&record](TDatEnergyCarrierSetItem& item) {
    return Written([&](TObjectStream& s) { record.StoreResultTextsOf(s, &item); });
  };
  const std::string first = texts(*set.Item(0)), second = texts(*set.Item(1));
  // If both items wrote the same bytes, the next comparison could not tell a wrong order from the
  // right one.
  EXPECT_NE(first, second);
  EXPECT_EQ(Written([&](TObjectStream& s) { set.StoreExt(s); }),
            Written([](TObjectStream& s) { s.WriteInteger(2); }) + first + second);
  // Without the records no item can be written, and the count says so.
  UninstallEnergyRecords();
  // The set writes its items through this hook, and uninstalling clears it. TearDown uninstalls
  // once more, so a second call has to do no harm.
  EXPECT_FALSE(CarrierGlobals().WriteItemResultTexts);
  // The set still holds two items, but a count of 2 with nothing after it would mislead a reader
  // that loops by the count.
  EXPECT_EQ(Written([&](TObjectStream& s) { set.StoreExt(s); }), Written([](TObjectStream& s) { s.WriteInteger(0); }));
}

}  // namespace
}  // namespace hqz::test
