/*
 * Loads the carrier items of a certificate result and gives access to their values by name. The
 * set creates each item and passes it to ReadResultValues with the carrier record; the values end
 * up in slots whose order comes from one shared field table. Publishing, reading and storing all
 * use that table.
 */
#include "results/ecer/res_carrier_set.h"

#include <memory>

#include "core/stream/object_stream.h"
#include "energy/records/carrier_field_defs.h"
#include "results/ecer/res_ecer_modules.h"
#include "results/ecer/res_values.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResEnergyCarrierSetItem, TDatObject)
HQZ_DEFINE_CLASS(TResEnergyCarrierSet, TDatObject)

namespace {

// A carrier item's value stream: its count at least.
constexpr int64_t kMinItemBytes = 4;

// Built once on first use. An index found here addresses values_ in every item, so all access must
// use this same list.
const TResValueSlots& ItemSlots() {
  static const TResValueSlots slots{&DatEnergyCarrierItemFields()};
  return slots;
}

}  // namespace

void TResEnergyCarrierSetItem::Publish(TPropertyTable& t) {
  using I = TResEnergyCarrierSetItem;
  t.Add({"WSymbolCRC32", TPropKind::Integer,
         [](const TStreamableObject& o) { return TPropValue(int64_t{static_cast<const I&>(o).WSymbolCRC32}); },
         [](TStreamableObject& o, const TPropValue& v) {
           // Narrowed to 32 bits to match the type FindItem compares with.
           static_cast<I&>(o).WSymbolCRC32 = static_cast<int32_t>(v.AsInteger());
         }});
  PublishResValues<I>(t, ItemSlots(), &I::values_, [](const TResValueSlot&) { return true; });
}

TPropValue TResEnergyCarrierSetItem::Value(std::string_view name) const {
  return values_.Get(ItemSlots(), ItemSlots().IndexOf(name));
}

double TResEnergyCarrierSetItem::FloatValue(std::string_view name) const {
  const TPropValue v = Value(name);
  // An integer value gives no value here; it is not converted.
  return v.Kind() == TPropKind::Float ? v.AsFloat() : kNoValueFloat;
}

void TResEnergyCarrierSetItem::SetValue(std::string_view name, const TPropValue& value) {
  // A name outside the field table is ignored.
  if (const int32_t i = ItemSlots().IndexOf(name); i >= 0) values_.Set(i, value);
}

TResEnergyCarrierSetItem* TResEnergyCarrierSet::FindItem(int32_t crc) const {
  // Linear search; with duplicate checksums the first item wins.
  for (int32_t i = 0; i < Count(); ++i)
    if (Item(i)->WSymbolCRC32 == crc) return Item(i);
  return nullptr;
}

void TResEnergyCarrierSet::LoadExt(TObjectStream& s) {
  Items.FreeAll();
  const int32_t count = s.ReadInteger();
  // Checked against four bytes per item before the loop allocates anything.
  s.CheckCount(count, kMinItemBytes);
  TDM_ResGlobalECer* module = DM_ResGlobalECer();
  // Without the module the record is null, yet each item is still passed through the reader.
  TQKDBRecord* record = module ? &module->R_ResEnergyCarrierItem() : nullptr;
  for (int32_t i = 0; i < count; ++i) {
    auto item = std::make_unique<TResEnergyCarrierSetItem>();
    item->Owner = this;
    ReadResultValues(s, record, item.get());
    Items.Add(std::move(item));
  }
}

}  // namespace hqz
