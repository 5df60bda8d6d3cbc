#include "rooms/records/room_stand_ins.h"

#include <span>

#include "core/text/text_compare.h"
#include "rooms/records/room_field_defs.h"

namespace hqz::test {
namespace {

// An empty name means the definition has no such property. A name already present is skipped, so
// the first kind published stays. The accessors copy the name because they outlive this call.
void AddProperty(TPropertyTable& t, const std::string& name, TPropKind kind) {
  if (name.empty() || t.Find(name)) return;
  TPropInfo info{name, kind,
                 [name](const TStreamableObject& o) { return static_cast<const TRoomRecordStandIn&>(o).Get(name); },
                 [name](TStreamableObject& o, const TPropValue& v) { static_cast<TRoomRecordStandIn&>(o).Set(name, v); }};
  t.Add(std::move(info));
}

// A look-up is an integer because the object keeps the item's number. Kinds not listed are floats.
TPropKind ValueKind(TRoomFieldKind kind) {
  switch (kind) {
    case TRoomFieldKind::String: return TPropKind::String;
    case TRoomFieldKind::Boolean: return TPropKind::Boolean;
    case TRoomFieldKind::Integer:
    case TRoomFieldKind::LookUp: return TPropKind::Integer;
    default: return TPropKind::Float;
  }
}

void PublishFields(TPropertyTable& t, std::span<const TRoomFieldDef> fields) {
  for (const TRoomFieldDef& def : fields) {
    AddProperty(t, def.Value, ValueKind(def.Kind));
    AddProperty(t, def.Default, ValueKind(def.Kind));
    // The formula is text whatever the kind of its value.
    AddProperty(t, def.Formula, TPropKind::String);
  }
}

}  // namespace

HQZ_DEFINE_CLASS(TRoomRecordStandIn, TStreamableObject)
HQZ_DEFINE_CLASS(TRoomStandIn, TRoomRecordStandIn)
HQZ_DEFINE_CLASS(TRoomVentSystemStandIn, TRoomRecordStandIn)
HQZ_DEFINE_CLASS(TAirStreamStandIn, TRoomRecordStandIn)
HQZ_DEFINE_CLASS(TLoadShareStandIn, TRoomRecordStandIn)
HQZ_DEFINE_CLASS(TComponentRowStandIn, TRoomRecordStandIn)
HQZ_DEFINE_CLASS(TBridgeRowStandIn, TRoomRecordStandIn)

TPropValue TRoomRecordStandIn::Get(const std::string& name) const {
  // Upper-casing here and in Set makes "Fc" and "FC" one entry. A name never set gives an empty
  // value and adds no entry.
  const auto it = values_.find(AnsiUpperCase(name));
  return it == values_.end() ? TPropValue() : it->second;
}

void TRoomRecordStandIn::Set(const std::string& name, const TPropValue& value) {
  values_[AnsiUpperCase(name)] = value;
}

double TRoomRecordStandIn::Float(const std::string& name) const {
  const TPropValue v = Get(name);
  // A property never set reads the same as one cleared to no value.
  return v.IsNone() ? kNoValueFloat : v.AsFloat();
}

std::string TRoomRecordStandIn::Text(const std::string& name) const {
  const TPropValue v = Get(name);
  return v.IsNone() ? std::string() : v.AsString();
}

void TRoomStandIn::Publish(TPropertyTable& t) { PublishFields(t, RoomDataFields()); }
void TRoomVentSystemStandIn::Publish(TPropertyTable& t) { PublishFields(t, RoomVentSystemFields()); }
void TAirStreamStandIn::Publish(TPropertyTable& t) { PublishFields(t, RoomAirStreamFields()); }
void TLoadShareStandIn::Publish(TPropertyTable& t) { PublishFields(t, RoomLoadShareFields()); }
void TComponentRowStandIn::Publish(TPropertyTable& t) { PublishFields(t, RoomComponentFields()); }
void TBridgeRowStandIn::Publish(TPropertyTable& t) {
  PublishFields(t, RoomBridgeFields());
  // Added separately because the bridge tests set it directly, not through a field.
  AddProperty(t, "PresetTyp", TPropKind::Integer);
}

}  // namespace hqz::test
