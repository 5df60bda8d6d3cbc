// The record value stream: a count, then per field its id (or name), a tag
// byte and the value of the tag; the result-text stream of the same layout;
// and the settings of fields in the configuration stores.
//
// The stream comes from project and catalogue files, so every count and
// length is bounded by the bytes left, and a whole stream is read before any
// value is set: a damaged stream (cut short, or with a tag no writer emits)
// raises the stream's error and changes nothing, instead of going on into
// later data.
#include <exception>
#include <vector>

#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/stream/xml_stream.h"
#include "core/text/text_utils.h"
#include "records/base/value_tags.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"

namespace hqz {
namespace {

// Id or name (2-byte length, at least the tag follows).
constexpr int64_t kMinEntryById = 5;
constexpr int64_t kMinEntryByName = 3;

void SetTagged(TCustomQKField& field, const TTaggedValue& v) {
  auto integer = [&] { return std::get<int64_t>(v.Value); };
  switch (v.Tag) {
    case vtString: field.SetAsString(std::get<std::string>(v.Value)); break;
    case vtInteger:
    case vtInteger8:
    case vtInteger9:
    case vtLookUp: field.SetAsInteger(static_cast<int32_t>(integer())); break;
    case vtWord: field.SetAsWord(static_cast<uint16_t>(integer())); break;
    case vtByte: field.SetAsByte(static_cast<uint8_t>(integer())); break;
    case vtBoolean: field.SetAsBoolean(integer() != 0); break;
    case vtBooleanExt: field.SetAsBooleanExt(static_cast<int8_t>(integer())); break;
    case vtFloat: field.SetAsFloat(std::get<double>(v.Value)); break;
  }
}

// Sets a value read from a stream with the field busy and the value-loading
// counter raised (no OnChange, no refresh). A value the field refuses (a
// text that does not parse, a property setter that raises) leaves the field
// as it was.
void ApplyTagged(TCustomQKField& field, const TTaggedValue& v) {
  TCounterRaise loading(RecordsGlobals().ValueLoading);
  TFieldBusy busy(field);
  try {
    SetTagged(field, v);
  } catch (const std::exception&) {
  }
}

struct TPendingValue {
  TCustomQKField* Field;
  TTaggedValue Value;
};

// Reads Count entries of a value stream; Key reads one entry's key and
// answers its field (null: skip the entry).
template <class KeyFn>
std::vector<TPendingValue> ReadEntries(TObjectStream& stream, int64_t minEntry, KeyFn key) {
  const int32_t count = stream.ReadInteger();
  stream.CheckCount(count, minEntry);
  std::vector<TPendingValue> pending;
  for (int32_t i = 0; i < count; ++i) {
    TCustomQKField* field = key(i);
    TTaggedValue value = ReadTaggedValue(stream);
    if (field && field->GetStoreEnabled()) pending.push_back({field, std::move(value)});
  }
  return pending;
}

// Writes the count of the record's fields for which TakesPart is true, then per such
// field its entry (key, tag and value).
template <class EntryFn>
void WriteEntries(const TCustomQKDBRecord& record, TObjectStream& stream, bool (TCustomQKField::*takesPart)() const,
                  EntryFn entry) {
  std::vector<const TCustomQKField*> fields;
  for (int32_t i = 0; i < record.GetFieldCount(); ++i)
    if (const TCustomQKField* f = record.GetField(i); f && (f->*takesPart)()) fields.push_back(f);
  stream.WriteInteger(static_cast<int32_t>(fields.size()));
  for (const TCustomQKField* f : fields) entry(*f);
}

}  // namespace

// ---- field ----

void TCustomQKField::LoadValue(TObjectStream& stream) { ApplyTagged(*this, ReadTaggedValue(stream)); }

void TCustomQKField::SkipFieldValue(TObjectStream& stream) { SkipTaggedValue(stream); }

void TCustomQKField::StoreValue(TObjectStream& stream) const {
  WriteTaggedValue(stream, {vtString, IsDefaultValue() ? std::string() : GetText()});
}

void TCustomQKField::StoreValueToXML(TObjectXMLStream& xml) const {
  xml.WriteXMLString(Name(), IsDefaultValue() ? std::string() : GetText());
}

void TCustomQKField::StoreResultText(TObjectStream& stream) const {
  WriteTaggedValue(stream, {vtString, GetDisplayText()});
}

void TCustomQKField::LoadSetting(const std::string& keyPath, int store) {
  SetAsString(ConfigReadString(keyPath + "\\" + Name(), "F", store, GetText()));
}

void TCustomQKField::SaveSetting(const std::string& keyPath, int store) const {
  ConfigWriteString(IsDefaultValue() ? std::string() : GetText(), keyPath + "\\" + Name(), "F", store);
}

// ---- record ----

void TCustomQKDBRecord::StoreValues(TObjectStream& stream) const {
  WriteEntries(*this, stream, &TCustomQKField::GetStoreEnabled, [&](const TCustomQKField& f) {
    stream.WriteCardinal(f.GetId());
    f.StoreValue(stream);
  });
}

void TCustomQKDBRecord::LoadValues(TObjectStream& stream, bool refreshViews, bool fireChanges) {
  const auto pending = ReadEntries(stream, kMinEntryById, [&](int32_t i) -> TCustomQKField* {
    const uint32_t id = stream.ReadCardinal();
    if (i < GetFieldCount())
      if (TCustomQKField* f = GetField(i); f && f->GetId() == id) return f;
    return FindFieldById(id);
  });
  for (const auto& p : pending) ApplyTagged(*p.Field, p.Value);
  NotifyValuesChanged(refreshViews, fireChanges);
}

void TCustomQKDBRecord::StoreValuesByName(TObjectStream& stream) const {
  WriteEntries(*this, stream, &TCustomQKField::GetStoreEnabled, [&](const TCustomQKField& f) {
    stream.WriteStr(f.Name());
    f.StoreValue(stream);
  });
}

void TCustomQKDBRecord::LoadValuesByName(TObjectStream& stream) {
  const auto pending = ReadEntries(stream, kMinEntryByName, [&](int32_t i) -> TCustomQKField* {
    const std::string name = stream.ReadStr();
    if (i < GetFieldCount())
      if (TCustomQKField* f = GetField(i); f && f->Name() == name) return f;
    return FindField(name);
  });
  for (const auto& p : pending) ApplyTagged(*p.Field, p.Value);
}

void TCustomQKDBRecord::StoreResultTexts(TObjectStream& stream) const {
  WriteEntries(*this, stream, &TCustomQKField::GetStoreForResEnabled, [&](const TCustomQKField& f) {
    stream.WriteCardinal(f.GetId());
    f.StoreResultText(stream);
  });
}

void TCustomQKDBRecord::StoreValuesOf(TObjectStream& stream, TStreamableObject* obj) {
  DoFor(obj, [&] { StoreValues(stream); });
}

void TCustomQKDBRecord::LoadValuesOf(TObjectStream& stream, TStreamableObject* obj, bool refreshViews,
                                     bool fireChanges) {
  DoFor(obj, [&] { LoadValues(stream, refreshViews, fireChanges); });
}

void TCustomQKDBRecord::StoreResultTextsOf(TObjectStream& stream, TStreamableObject* obj) {
  DoFor(obj, [&] { StoreResultTexts(stream); });
}

void TCustomQKDBRecord::LoadSettings(const std::string& path, int store) {
  const std::string prefix = IsBlankStr(path) ? Name() : path + "\\" + Name();
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i); f && f->GetStoreEnabled()) f->LoadSetting(prefix, store);
}

void TCustomQKDBRecord::SaveSettings(const std::string& path, int store) const {
  const std::string prefix = IsBlankStr(path) ? Name() : path + "\\" + Name();
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i); f && f->GetStoreEnabled()) f->SaveSetting(prefix, store);
}

void TCustomQKDBRecord::LoadSettingsOf(TStreamableObject* obj, const std::string& path, int store) {
  DoFor(obj, [&] { LoadSettings(path, store); });
}

void TCustomQKDBRecord::LoadSettingsOfComponent(TComponent& component, int store) {
  LoadSettingsOf(&component, component.Name(), store);
}

}  // namespace hqz
