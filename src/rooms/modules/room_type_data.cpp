/*
 * Keeps the typed inputs and the built-in defaults of a room type row and publishes both as named
 * properties, through which the fields of the record work on the row. Value joins the two slots
 * into the number in force. Load and Store go through FieldRecord, so it must be set before either
 * runs, while GetCalcValue uses it only when there is one.
 */
#include "rooms/modules/room_type_data.h"

#include "core/base/exception.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "records/binding/record.h"
#include "rooms/modules/module_messages.h"

namespace hqz {

HQZ_DEFINE_CLASS(TRoomTypeDefaultData, TSDPPicCatItem, .Code = TRoomTypeDefaultData::kClassId)

TQKDBRecord* TRoomTypeDefaultData::FieldRecord = nullptr;

namespace {

using T = TRoomTypeDefaultData;

// Stops a load or store that has no record to go by. The action completes the message: "read"
// gives "Room types cannot be read without R_RoomTypeDefaultData".
TQKDBRecord& Fields(const char* action) {
  if (!T::FieldRecord)
    throw EStreamError(std::string("Room types cannot be ") + action + " without R_RoomTypeDefaultData");
  return *T::FieldRecord;
}

// One value's three properties: D_<Name> the typed value, D_For<Name> its
// text, <Name> the value in force. Where DefaultWritable, setting <Name>
// writes the default slot.
void PublishValue(TPropertyTable& t, T::TValue v, const std::string& name, bool defaultWritable) {
  // The property closures outlive this call, so they capture v and these two cast helpers by
  // value; captured references would dangle.
  auto item = [](const TStreamableObject& o) -> const T& { return static_cast<const T&>(o); };
  auto edit = [](TStreamableObject& o) -> T& { return static_cast<T&>(o); };
  t.Add({"D_" + name, TPropKind::Float,
         [=](const TStreamableObject& o) { return TPropValue(item(o).Input(v).GetValue()); },
         [=](TStreamableObject& o, const TPropValue& value) { edit(o).SetInputValue(v, value.AsFloat()); }});
  t.Add({"D_For" + name, TPropKind::String,
         [=](const TStreamableObject& o) { return TPropValue(item(o).Input(v).GetText()); },
         [=](TStreamableObject& o, const TPropValue& value) { edit(o).SetInputText(v, value.AsString()); }});
  TPropInfo inForce{name, TPropKind::Float, [=](const TStreamableObject& o) { return TPropValue(item(o).Value(v)); }};
  // A typed input still wins after this setter: with 30 typed for Vex, setting Vex to 50 changes
  // the default slot and Vex goes on reading 30. TiH and TiC get no setter here.
  if (defaultWritable)
    inForce.Set = [=](TStreamableObject& o, const TPropValue& value) { edit(o).SetDefault(v, value.AsFloat()); };
  t.Add(std::move(inForce));
}

}  // namespace

void TRoomTypeDefaultData::Publish(TPropertyTable& t) {
  PublishValue(t, vTiH, "TiH", false);
  PublishValue(t, vTiC, "TiC", false);
  PublishValue(t, vNvmin, "Nvmin", true);
  PublishValue(t, vNvminOld, "NvminOld", true);
  PublishValue(t, vVeminShare, "VeminShare", true);
  PublishValue(t, vVex, "Vex", true);
}

void TRoomTypeDefaultData::SetInputText(TValue v, const std::string& text) {
  inputs_[static_cast<size_t>(v)].SetText(text);
}

void TRoomTypeDefaultData::SetInputValue(TValue v, double value) {
  inputs_[static_cast<size_t>(v)].SetEvaluatedValue(value);
}

// A text that is not blank decides without a look at the default. The 100 for VeminShare stands in
// for a missing default only: a default of 0, as the built-in bathrooms have, stays 0.
double TRoomTypeDefaultData::Value(TValue v) const {
  const TFormulaInput& input = Input(v);
  if (!input.IsBlank()) return input.GetValue();
  const double def = Default(v);
  if (v == vVeminShare && IsNoValueFloat(def)) return 100;
  return def;
}

// The base part comes first, then the record's values, in the same order as Store writes them;
// changing one side alone makes stored rows unreadable.
void TRoomTypeDefaultData::Load(TObjectStream& s) {
  TSDPPicCatItem::Load(s);
  Fields("read").LoadValuesOf(s, this, false, false);
}

void TRoomTypeDefaultData::Store(TObjectStream& s) const {
  TSDPPicCatItem::Store(s);
  // The record only reads the item here.
  Fields("written").StoreValuesOf(s, const_cast<TRoomTypeDefaultData*>(this));
}

bool TRoomTypeDefaultData::IsEmpty() const {
  // Defaults do not count: a row that has nothing but built-in defaults beyond an empty base item
  // is still empty.
  if (!TSDPPicCatItem::IsEmpty()) return false;
  for (const TFormulaInput& input : inputs_)
    if (!input.IsBlank()) return false;
  return true;
}

void TRoomTypeDefaultData::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPPicCatItem::GetCopy(dest);
  // A destination of another class receives the base part only. Defaults are copied with the
  // inputs, so blank values read the same in the copy.
  if (auto* target = dynamic_cast<TRoomTypeDefaultData*>(dest.get())) {
    target->inputs_ = inputs_;
    target->defaults_ = defaults_;
  }
}

void TRoomTypeDefaultData::RecalcFormulas() {
  for (TFormulaInput& input : inputs_) input.Evaluate();
}

int32_t TRoomTypeDefaultData::GetCalcValue(int32_t& flag, int32_t& value) {
  const int32_t inherited = TSDPPicCatItem::GetCalcValue(flag, value);
  // The record check runs even when the base check has failed, so the messages of both can appear.
  // Without a record this half counts as passed.
  const bool ok = !FieldRecord || FieldRecord->CheckValuesOf(
                                      this, 0, true, static_cast<int32_t>(kMsgRoomTypeTableColumn), "~~", false, false);
  return inherited != 0 && ok ? 1 : 0;
}

}  // namespace hqz
