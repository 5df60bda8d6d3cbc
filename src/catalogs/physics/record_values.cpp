/*
 * Keeps field values in a flat list keyed by a hash of the field name and moves that list to and
 * from a stream. Read fills the list, and the setters add to it or replace in it. The typed
 * getters go through Number, which turns what was stored into a double or into nothing, and then
 * fall back on the caller's default.
 */
#include "catalogs/physics/record_values.h"

#include "core/input/calc_express.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

enum : uint8_t {
  kTagString = 1,
  kTagInteger = 3,
  kTagWord = 4,
  kTagByte = 5,
  kTagBoolean = 6,
  kTagFloat = 7,
  kTagInteger8 = 8,
  kTagInteger9 = 9,
  kTagInteger11 = 11,
  kTagBooleanExt = 12
};
// Id and tag.
constexpr int64_t kMinEntry = 5;

// Only the hash is kept, so a value stored under a renamed field is no longer found.
uint32_t FieldId(std::string_view field) { return static_cast<uint32_t>(StrCrc32(field)); }

}  // namespace

void TRecordValues::Read(TObjectStream& s) {
  // Clearing first and reading into a local list means that a read that throws leaves no values at
  // all, not half of them.
  entries_.clear();
  const int32_t count = s.ReadInteger();
  s.CheckCount(count, kMinEntry);
  std::vector<TEntry> read;
  for (int32_t i = 0; i < count; ++i) {
    // Braced initialisation runs left to right, which fixes the id before the tag. The zero stays
    // as the value for an unlisted tag, so such a field reads as 0 and not as the default.
    TEntry e{s.ReadCardinal(), s.ReadByte(), int64_t{0}};
    switch (e.Tag) {
      case kTagString: e.Value = s.ReadStr(); break;
      case kTagInteger:
      case kTagInteger8:
      case kTagInteger9:
      case kTagInteger11: e.Value = int64_t{s.ReadInteger()}; break;
      case kTagWord: e.Value = int64_t{s.ReadWord()}; break;
      case kTagByte: e.Value = int64_t{s.ReadByte()}; break;
      case kTagBoolean: e.Value = s.ReadByte() != 0; break;
      // Kept as a number, not a bool, so that the three states stay distinct.
      case kTagBooleanExt: e.Value = int64_t{s.ReadShortInt()}; break;
      case kTagFloat: e.Value = s.ReadDouble(); break;
      default: break;  // nothing follows other tags
    }
    read.push_back(std::move(e));
  }
  entries_ = std::move(read);
}

void TRecordValues::Write(TObjectStream& s) const {
  s.WriteInteger(static_cast<int32_t>(entries_.size()));
  for (const TEntry& e : entries_) {
    s.WriteCardinal(e.Id);
    s.WriteByte(e.Tag);
    switch (e.Tag) {
      case kTagInteger: s.WriteInteger(static_cast<int32_t>(std::get<int64_t>(e.Value))); break;
      case kTagBoolean: s.WriteBoolean(std::get<bool>(e.Value)); break;
      case kTagFloat: s.WriteDouble(std::get<double>(e.Value)); break;
      default: break;
    }
  }
}

// A replaced field keeps its place in the list, so the order is that of first setting.
void TRecordValues::Set(std::string_view field, uint8_t tag, TValue value) {
  const uint32_t id = FieldId(field);
  for (TEntry& e : entries_)
    if (e.Id == id) {
      e.Tag = tag;
      e.Value = std::move(value);
      return;
    }
  entries_.push_back({id, tag, std::move(value)});
}

void TRecordValues::SetFloat(std::string_view field, double value) { Set(field, kTagFloat, value); }
void TRecordValues::SetInteger(std::string_view field, int32_t value) { Set(field, kTagInteger, int64_t{value}); }
void TRecordValues::SetBoolean(std::string_view field, bool value) { Set(field, kTagBoolean, value); }

const TRecordValues::TEntry* TRecordValues::Find(std::string_view field) const {
  const uint32_t id = FieldId(field);
  for (const TEntry& e : entries_)
    if (e.Id == id) return &e;
  return nullptr;
}

std::optional<double> TRecordValues::Number(std::string_view field) const {
  const TEntry* e = Find(field);
  if (!e) return std::nullopt;
  if (const auto* d = std::get_if<double>(&e->Value)) return *d;
  if (const auto* i = std::get_if<int64_t>(&e->Value)) return static_cast<double>(*i);
  if (const auto* b = std::get_if<bool>(&e->Value)) return *b ? 1.0 : 0.0;
  const std::string text = TrimStr(std::get<std::string>(e->Value));
  double v = 0;
  // A true result from EvaluateExpression means no usable number, the same outcome as a blank
  // text.
  if (text.empty() || EvaluateExpression(text, v)) return std::nullopt;
  return v;
}

double TRecordValues::Float(std::string_view field, double defaultValue) const {
  return Number(field).value_or(defaultValue);
}

int32_t TRecordValues::Integer(std::string_view field, int32_t defaultValue) const {
  const std::optional<double> v = Number(field);
  // Checked before the cast, since converting a double outside the int32_t range is undefined: 3e9
  // gives the default, while 3.9 is cut to 3.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return defaultValue;
  return static_cast<int32_t>(*v);
}

bool TRecordValues::Boolean(std::string_view field, bool defaultValue) const {
  const std::optional<double> v = Number(field);
  return v ? *v != 0 : defaultValue;
}

}  // namespace hqz
