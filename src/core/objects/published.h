#pragma once
// Publishing data members and component references through the property
// table (core/objects/properties.h): the forms the records subsystem needs
// besides the table's getter and setter helpers.
#include <string>
#include <type_traits>

#include "core/base/exception.h"
#include "core/objects/properties.h"
#include "core/objects/streamable.h"

namespace hqz {

template <class T>
struct TMemberOf;
template <class C, class V>
struct TMemberOf<V C::*> {
  using Class = C;
  using Value = V;
};

// A Boolean, integer, double or text data member read and written directly.
template <auto Member>
TPropInfo FieldProp(std::string name, TPropKind kind) {
  using C = typename TMemberOf<decltype(Member)>::Class;
  using V = typename TMemberOf<decltype(Member)>::Value;
  return {std::move(name), kind,
          [](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).*Member); },
          [](TStreamableObject& o, const TPropValue& v) {
            if constexpr (std::is_same_v<V, bool>)
              static_cast<C&>(o).*Member = v.AsBoolean();
            else if constexpr (std::is_integral_v<V>)
              static_cast<C&>(o).*Member = static_cast<V>(v.AsInteger());
            else if constexpr (std::is_floating_point_v<V>)
              static_cast<C&>(o).*Member = v.AsFloat();
            else
              static_cast<C&>(o).*Member = v.AsString();
          }};
}

// A data member published for reading only (a computed result).
template <auto Member>
TPropInfo ReadOnlyFieldProp(std::string name, TPropKind kind) {
  using C = typename TMemberOf<decltype(Member)>::Class;
  return {std::move(name), kind,
          [](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).*Member); }, nullptr};
}

// A reference to an object of class T (not owned). Every published object
// reference follows one rule: setting an object of another class raises
// EConvertError and changes nothing (none sets null).
// The getter may be one of a base class G of the setter's class C.
template <class C, class T, class G>
TPropInfo ObjectProp(std::string name, T* (G::*get)() const, void (C::*set)(T*)) {
  return {std::move(name), TPropKind::Object,
          [get](const TStreamableObject& o) {
            return TPropValue(static_cast<TStreamableObject*>((static_cast<const C&>(o).*get)()));
          },
          [set](TStreamableObject& o, const TPropValue& v) {
            TStreamableObject* obj = v.IsNone() ? nullptr : v.AsObject();
            T* target = obj ? dynamic_cast<T*>(obj) : nullptr;
            if (obj && !target) throw EConvertError("Invalid property value");
            (static_cast<C&>(o).*set)(target);
          }};
}

// A read-only reference to an object the object holds or refers to (its view
// format, a sub-node).
template <class C, class T>
TPropInfo ObjectProp(std::string name, T* (C::*get)() const) {
  return {std::move(name), TPropKind::Object,
          [get](const TStreamableObject& o) {
            return TPropValue(static_cast<TStreamableObject*>((static_cast<const C&>(o).*get)()));
          },
          nullptr};
}
// The same for a getter that is not const because it fills a cache first.
template <class C, class T>
TPropInfo ObjectProp(std::string name, T* (C::*get)()) {
  return {std::move(name), TPropKind::Object,
          [get](const TStreamableObject& o) {
            return TPropValue(static_cast<TStreamableObject*>((const_cast<C&>(static_cast<const C&>(o)).*get)()));
          },
          nullptr};
}

}  // namespace hqz
