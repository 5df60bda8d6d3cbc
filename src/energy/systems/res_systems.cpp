/*
 * Loads result records from a stream into each object's Values vector and publishes the entries as
 * named properties. Both sides work by position: a LoadExt level reads its layout's fields after
 * those of its base class, and PublishResFields finds them again at the layout's offset plus the
 * field's place. Overrides therefore call the base LoadExt first. Loading a system also creates
 * its items and rows through ReadResList, which hands the system on as their owner. An entry that
 * was not loaded reads as no value, or as an empty string.
 */
#include "energy/systems/res_systems.h"

#include <memory>
#include <string>

#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "energy/systems/system_results.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResCommonSystemItem, TResObject)
HQZ_DEFINE_CLASS(TResHSystemItem, TResCommonSystemItem)
HQZ_DEFINE_CLASS(TResVSystemItem, TResHSystemItem)
HQZ_DEFINE_CLASS(TResWSystemItem, TResCommonSystemItem)
HQZ_DEFINE_CLASS(TResCSystemItem, TResCommonSystemItem)
HQZ_DEFINE_CLASS(TResESystemItem, TResCommonSystemItem)
HQZ_DEFINE_CLASS(TResLSystemItem, TResCommonSystemItem)
HQZ_DEFINE_CLASS(TResElectricToolItem, TResObject)
HQZ_DEFINE_CLASS(TResAddSToolItem, TResObject)
HQZ_DEFINE_CLASS(TResCommonSystem, TResObject)
HQZ_DEFINE_CLASS(TResCommonPomSystem, TResCommonSystem)
HQZ_DEFINE_CLASS(TResHSystem, TResCommonPomSystem)
HQZ_DEFINE_CLASS(TResWSystem, TResCommonPomSystem)
HQZ_DEFINE_CLASS(TResVSystem, TResCommonPomSystem)
HQZ_DEFINE_CLASS(TResLSystem, TResCommonPomSystem)
HQZ_DEFINE_CLASS(TResCSystem, TResCommonPomSystem)
HQZ_DEFINE_CLASS(TResESystem, TResCommonSystem)

namespace {

// The value at Index of the twin's record, none when the record was not read.
template <class Root>
const TPropValue* ValueAt(const TStreamableObject& o, size_t index) {
  // The cast is unchecked: Root must be the class that declares Values, and the object must be of
  // that class or derived from it.
  const std::vector<TPropValue>& values = static_cast<const Root&>(o).Values;
  return index < values.size() ? &values[index] : nullptr;
}

// Adds one property without a setter, with a general getter and a typed one for its kind. The
// getters capture the index by value because they outlive this call.
template <class Root>
void PublishValue(TPropertyTable& t, const std::string& name, TResFieldKind kind, size_t index) {
  // The kind None is only a starting value; the switch below replaces it together with the
  // matching typed getter.
  TPropInfo info{name, TPropKind::None, [index](const TStreamableObject& o) {
                   const TPropValue* v = ValueAt<Root>(o, index);
                   return v ? *v : TPropValue();
                 }};
  switch (kind) {
    case TResFieldKind::Integer:
      info.Kind = TPropKind::Integer;
      info.GetInteger = [index](const TStreamableObject& o) -> int64_t {
        const TPropValue* v = ValueAt<Root>(o, index);
        return v ? v->AsInteger() : kNoValueInt;
      };
      break;
    case TResFieldKind::Double:
      info.Kind = TPropKind::Float;
      info.GetFloat = [index](const TStreamableObject& o) {
        const TPropValue* v = ValueAt<Root>(o, index);
        return v ? v->AsFloat() : kNoValueFloat;
      };
      break;
    case TResFieldKind::String:
      info.Kind = TPropKind::String;
      info.GetString = [index](const TStreamableObject& o) {
        const TPropValue* v = ValueAt<Root>(o, index);
        return v ? v->AsString() : std::string();
      };
      break;
  }
  t.Add(std::move(info));
}

// The fields of Layout that the result side publishes; Aliases name further
// properties that read the value of a field.
template <class Root>
void PublishResFields(TPropertyTable& t, const TResLayout& layout,
                      std::initializer_list<std::pair<const char*, const char*>> aliases = {}) {
  // The index counts fields without a result name too, since they also take a place in Values.
  // With offset 4 and three fields of which the second is unnamed, the properties read entries 4
  // and 6.
  const size_t offset = layout.Offset();
  for (size_t i = 0; i < layout.Fields.size(); ++i) {
    const TResField& f = layout.Fields[i];
    if (!f.ResName.empty()) PublishValue<Root>(t, f.ResName, f.Kind, offset + i);
    // Aliases are matched against the field's own name, not its result name, so an alias also
    // works for a field that has no result name.
    for (const auto& alias : aliases)
      if (f.Name == alias.second) PublishValue<Root>(t, alias.first, f.Kind, offset + i);
  }
}

// Reads Count objects of Make's class, each owned by Owner.
template <class Make>
void ReadResList(TObjectStream& s, TObjectCollection& list, TStreamableObject* owner, int64_t minBytes, Make make) {
  const int32_t count = ReadResCount(s, minBytes);
  // Emptying the list first makes a repeated load replace the rows instead of appending to them.
  list.FreeAll();
  for (int32_t i = 0; i < count; ++i) {
    std::unique_ptr<TStreamableObject> obj = make();
    // A maker without a class yields null. That is reported only when a row is due, so a count of
    // 0 still loads. RaiseDamaged must not return, because the object is used next.
    if (!obj) s.RaiseDamaged();
    // The row is loaded before it enters the list, so an exception while reading frees it and the
    // list keeps only rows that were read completely.
    obj->LoadOwned(owner, s);
    list.Insert(std::move(obj));
  }
}

}  // namespace

// ---- items ----

void TResCommonSystemItem::Publish(TPropertyTable& t) {
  // QK_STools and QN_STools share one stored entry, so the two properties cannot differ.
  PublishResFields<TResCommonSystemItem>(t, ResItemBase(), {{"QK_STools", "QN_STools"}});
}

TResCommonSystem* TResCommonSystemItem::System() const { return ClassCast<TResCommonSystem>(Owner); }

// Clearing here puts the common fields at index 0. Derived items call this first and must not
// clear again.
void TResCommonSystemItem::LoadExt(TObjectStream& s) {
  Values.clear();
  ReadResFields(s, Values, ResItemBase());
}

// Root stays the common item class, since Values is declared there; only the fields this level
// adds are listed.
void TResHSystemItem::Publish(TPropertyTable& t) { PublishResFields<TResCommonSystemItem>(t, ResHItem()); }

void TResHSystemItem::LoadExt(TObjectStream& s) {
  TResCommonSystemItem::LoadExt(s);
  ReadResFields(s, Values, ResHItem());
}

// Three blocks end up in Values: common, H, then V. The V block has to be read even though this
// class has no Publish of its own, or the next object would start at the wrong place in the
// stream.
void TResVSystemItem::LoadExt(TObjectStream& s) {
  TResHSystemItem::LoadExt(s);
  ReadResFields(s, Values, ResVItem());
}

void TResWSystemItem::Publish(TPropertyTable& t) {
  PublishResFields<TResCommonSystemItem>(t, ResWItem());
  // Comes from a getter instead of Values, so it has a value even before anything is loaded.
  t.Float("EtaWe", &TResWSystemItem::GetEtaWe);
}

void TResWSystemItem::LoadExt(TObjectStream& s) {
  TResCommonSystemItem::LoadExt(s);
  ReadResFields(s, Values, ResWItem());
}

void TResCSystemItem::Publish(TPropertyTable& t) { PublishResFields<TResCommonSystemItem>(t, ResCItem()); }

void TResCSystemItem::LoadExt(TObjectStream& s) {
  TResCommonSystemItem::LoadExt(s);
  ReadResFields(s, Values, ResCItem());
}

// ---- rows ----

void TResElectricToolItem::Publish(TPropertyTable& t) {
  // This row class declares its own Values and is therefore its own Root.
  PublishResFields<TResElectricToolItem>(t, ResElectricRow());
  t.Add(ObjectProp("Owner", &TResElectricToolItem::System));
}

TResCommonPomSystem* TResElectricToolItem::System() const { return ClassCast<TResCommonPomSystem>(Owner); }

void TResElectricToolItem::LoadExt(TObjectStream& s) {
  Values.clear();
  ReadResFields(s, Values, ResElectricRow());
}

void TResAddSToolItem::Publish(TPropertyTable& t) { PublishResFields<TResAddSToolItem>(t, ResAddSToolRow()); }

void TResAddSToolItem::LoadExt(TObjectStream& s) {
  Values.clear();
  ReadResFields(s, Values, ResAddSToolRow());
}

// ---- systems ----

void TResCommonSystem::Publish(TPropertyTable& t) {
  PublishResFields<TResCommonSystem>(t, ResSystemBase());
  t.Add(ObjectProp("ItemsColl", &TResCommonSystem::GetItemsColl));
}

// Items follow the system's base fields in the stream but are kept outside Values, so the fields a
// derived system reads after them still continue directly behind the base fields.
void TResCommonSystem::LoadExt(TObjectStream& s) {
  Values.clear();
  ReadResFields(s, Values, ResSystemBase());
  // The virtual call picks the concrete system's item class, so one loader serves all systems.
  const TClassRef* cls = ItemClass();
  // The common item layout gives the minimum size, which holds for longer items too because they
  // begin with the same fields.
  ReadResList(s, Items, this, ResItemBase().MinBytes(),
              [cls] { return cls ? cls->CreateInstance() : std::unique_ptr<TStreamableObject>(); });
}

void TResCommonPomSystem::Publish(TPropertyTable& t) {
  PublishResFields<TResCommonSystem>(t, ResPomSystem(), {{"QK_STools", "QN_STools"}});
}

// The stream order is base fields, items, auxiliary fields, electric rows, auxiliary-device rows.
// Changing the order of these calls would misread everything after the change.
void TResCommonPomSystem::LoadExt(TObjectStream& s) {
  TResCommonSystem::LoadExt(s);
  ReadResFields(s, Values, ResPomSystem());
  ReadResList(s, ElectricItems, this, ResElectricRow().MinBytes(),
              [] { return std::unique_ptr<TStreamableObject>(std::make_unique<TResElectricToolItem>()); });
  // Freed outside the condition, so that skipping the read leaves no rows from an earlier load.
  SToolItems.FreeAll();
  // Files before 4.70 have no auxiliary-device rows.
  if (s.Version >= 0)
    ReadResList(s, SToolItems, this, ResAddSToolRow().MinBytes(),
                [] { return std::unique_ptr<TStreamableObject>(std::make_unique<TResAddSToolItem>()); });
}

void TResHSystem::Publish(TPropertyTable& t) { PublishResFields<TResCommonSystem>(t, ResHSystem()); }

// The system's own fields come last in the stream, after the rows, yet directly follow the
// auxiliary fields in Values.
void TResHSystem::LoadExt(TObjectStream& s) {
  TResCommonPomSystem::LoadExt(s);
  ReadResFields(s, Values, ResHSystem());
}

void TResWSystem::Publish(TPropertyTable& t) { PublishResFields<TResCommonSystem>(t, ResWSystem()); }

void TResWSystem::LoadExt(TObjectStream& s) {
  TResCommonPomSystem::LoadExt(s);
  ReadResFields(s, Values, ResWSystem());
}

void TResVSystem::Publish(TPropertyTable& t) { PublishResFields<TResCommonSystem>(t, ResVSystem()); }

// Unlike its items, which extend the H items, this system does not read the H system's fields.
void TResVSystem::LoadExt(TObjectStream& s) {
  TResCommonPomSystem::LoadExt(s);
  ReadResFields(s, Values, ResVSystem());
}

void TResLSystem::Publish(TPropertyTable& t) { PublishResFields<TResCommonSystem>(t, ResLSystem()); }

void TResLSystem::LoadExt(TObjectStream& s) {
  TResCommonPomSystem::LoadExt(s);
  ReadResFields(s, Values, ResLSystem());
}

}  // namespace hqz
