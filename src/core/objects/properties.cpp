#include "core/objects/properties.h"

#include "core/base/exception.h"
#include "core/objects/streamable.h"
#include "core/text/text_compare.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

[[noreturn]] void BadKind() { throw EConvertError("Invalid property value"); }

}  // namespace

TPropKind TPropValue::Kind() const {
  static constexpr TPropKind kInds[] = {TPropKind::None,   TPropKind::Boolean, TPropKind::Integer, TPropKind::Float,
                                        TPropKind::String, TPropKind::Object,  TPropKind::Event};
  return kInds[v_.index()];
}

bool TPropValue::AsBoolean() const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  if (auto* i = std::get_if<int64_t>(&v_)) return *i != 0;
  BadKind();
}

int64_t TPropValue::AsInteger() const {
  if (auto* i = std::get_if<int64_t>(&v_)) return *i;
  if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  if (auto* d = std::get_if<double>(&v_)) {
    if (!(*d >= -9.2e18 && *d <= 9.2e18)) RaiseRangeError();
    return static_cast<int64_t>(*d);
  }
  BadKind();
}

double TPropValue::AsFloat() const {
  if (auto* d = std::get_if<double>(&v_)) return *d;
  if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
  BadKind();
}

const std::string& TPropValue::AsString() const {
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  BadKind();
}

TStreamableObject* TPropValue::AsObject() const {
  if (auto* o = std::get_if<TStreamableObject*>(&v_)) return *o;
  BadKind();
}

const std::any& TPropValue::AsEvent() const {
  if (auto* a = std::get_if<std::any>(&v_)) return *a;
  BadKind();
}

void TPropertyTable::Add(TPropInfo info) {
  if (!info.Get) {
    if (auto g = info.GetBoolean)
      info.Get = [g](const TStreamableObject& o) { return TPropValue(g(o)); };
    else if (auto i = info.GetInteger)
      info.Get = [i](const TStreamableObject& o) { return TPropValue(i(o)); };
    else if (auto f = info.GetFloat)
      info.Get = [f](const TStreamableObject& o) { return TPropValue(f(o)); };
    else if (auto t = info.GetString)
      info.Get = [t](const TStreamableObject& o) { return TPropValue(t(o)); };
  }
  const std::string key = AnsiUpperCase(info.Name);
  if (auto it = index_.find(key); it != index_.end()) {
    items_[it->second] = std::move(info);  // a class may republish a name with other accessors
    return;
  }
  index_.emplace(key, items_.size());
  items_.push_back(std::move(info));
}

const TPropInfo* TPropertyTable::Find(std::string_view name) const {
  auto it = index_.find(AnsiUpperCase(name));
  return it == index_.end() ? nullptr : &items_[it->second];
}

const TPropInfo* GetPropInfo(const TClassRef& cls, std::string_view name) {
  for (const TClassRef* c = &cls; c; c = c->Parent())
    if (const TPropInfo* p = c->Properties().Find(name)) return p;
  return nullptr;
}

TPropValue GeneralPropValue(const TPropInfo* info, const TStreamableObject& obj) {
  return info && info->Get ? info->Get(obj) : TPropValue();
}

bool IsPublishedProp(const TClassRef& cls, std::string_view name) { return GetPropInfo(cls, name) != nullptr; }

TPropValue GetPropValue(const TStreamableObject& obj, std::string_view name) {
  const TPropInfo* p = GetPropInfo(obj.ClassType(), name);
  return p ? p->Get(obj) : TPropValue();
}

bool SetPropValue(TStreamableObject& obj, std::string_view name, const TPropValue& value) {
  const TPropInfo* p = GetPropInfo(obj.ClassType(), name);
  if (!p || p->ReadOnly()) return false;
  p->Set(obj, value);
  return true;
}

TPropValue VariantNoValueToZero(const TPropValue& value) {
  if (value.Kind() == TPropKind::Integer || value.Kind() == TPropKind::Float) {
    const double x = value.AsFloat();
    if (x == kNoValueFloat || x == static_cast<double>(kNoValueInt) || x == -3e17) return TPropValue(0);
  }
  return value;
}

}  // namespace hqz
