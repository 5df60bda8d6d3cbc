#pragma once
// Publishing the data members of a result class from a table of names and
// member pointers: the result classes publish long lists of stored values,
// which a table states once beside their names.
#include <string>
#include <type_traits>
#include <utility>

#include "core/objects/properties.h"
#include "core/objects/streamable.h"

namespace hqz {

// A Boolean, integer, double or text member; read-only unless Writable.
template <class C, class V>
TPropInfo MemberProp(std::string name, V C::*member, bool writable = false) {
  constexpr TPropKind kind = std::is_same_v<V, bool>       ? TPropKind::Boolean
                             : std::is_integral_v<V>       ? TPropKind::Integer
                             : std::is_floating_point_v<V> ? TPropKind::Float
                                                           : TPropKind::String;
  TPropInfo info{std::move(name), kind,
                 [member](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).*member); },
                 nullptr};
  if constexpr (kind == TPropKind::Boolean)
    info.GetBoolean = [member](const TStreamableObject& o) { return static_cast<const C&>(o).*member; };
  else if constexpr (kind == TPropKind::Integer)
    info.GetInteger = [member](const TStreamableObject& o) {
      return static_cast<int64_t>(static_cast<const C&>(o).*member);
    };
  else if constexpr (kind == TPropKind::Float)
    info.GetFloat = [member](const TStreamableObject& o) { return static_cast<const C&>(o).*member; };
  else
    info.GetString = [member](const TStreamableObject& o) { return static_cast<const C&>(o).*member; };
  if (writable)
    info.Set = [member](TStreamableObject& o, const TPropValue& v) {
      if constexpr (kind == TPropKind::Boolean)
        static_cast<C&>(o).*member = v.AsBoolean();
      else if constexpr (kind == TPropKind::Integer)
        static_cast<C&>(o).*member = static_cast<V>(v.AsInteger());
      else if constexpr (kind == TPropKind::Float)
        static_cast<C&>(o).*member = v.AsFloat();
      else
        static_cast<C&>(o).*member = v.AsString();
    };
  return info;
}

// Every member of a table of {name, member pointer}.
template <class C, class V, size_t N>
void PublishMembers(TPropertyTable& t, const std::pair<const char*, V C::*> (&members)[N], bool writable = false) {
  for (const auto& entry : members) t.Add(MemberProp<C, V>(entry.first, entry.second, writable));
}

// A value that a getter of an object the result holds answers (its
// ventilation result, say); Get maps the holder to that value.
template <class C, class Get>
TPropInfo FloatProp(std::string name, Get get) {
  TPropInfo info{std::move(name), TPropKind::Float,
                 [get](const TStreamableObject& o) { return TPropValue(get(static_cast<const C&>(o))); }, nullptr};
  info.GetFloat = [get](const TStreamableObject& o) { return get(static_cast<const C&>(o)); };
  return info;
}

}  // namespace hqz
