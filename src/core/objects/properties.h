#pragma once
// Published properties and events: the one mechanism by which an object's
// named values are found and used at run time. Every class may publish a table
// of name, kind, getter and setter; a class sees its own table and those of
// its ancestors, names compare without regard to case, and asking for a name
// that a class does not publish gives "none" (an empty TPropValue).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace hqz {

class TStreamableObject;
class TClassRef;

enum class TPropKind : uint8_t { None, Boolean, Integer, Float, String, Object, Event };

// A property value: nothing, a Boolean, an integer of any width, a double, a
// code-page-1250 text, an object reference (not owned) or an event handler (a
// std::function of the event's own signature, held in std::any).
class TPropValue {
 public:
  TPropValue() = default;
  TPropValue(bool v) : v_(v) {}                            // NOLINT
  TPropValue(int v) : v_(static_cast<int64_t>(v)) {}       // NOLINT
  TPropValue(int64_t v) : v_(v) {}                         // NOLINT
  TPropValue(uint32_t v) : v_(static_cast<int64_t>(v)) {}  // NOLINT
  TPropValue(double v) : v_(v) {}                          // NOLINT
  TPropValue(std::string v) : v_(std::move(v)) {}          // NOLINT
  TPropValue(const char* v) : v_(std::string(v)) {}        // NOLINT
  TPropValue(TStreamableObject* v) : v_(v) {}              // NOLINT
  static TPropValue Event(std::any handler) {
    TPropValue p;
    p.v_ = std::move(handler);
    return p;
  }

  TPropKind Kind() const;
  bool IsNone() const { return v_.index() == 0; }
  // Conversions between the numeric kinds; a text or a missing value raises
  // EConvertError.
  bool AsBoolean() const;
  int64_t AsInteger() const;
  double AsFloat() const;
  const std::string& AsString() const;
  TStreamableObject* AsObject() const;
  const std::any& AsEvent() const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, TStreamableObject*, std::any> v_;
};

// A property: its general getter and setter, and beside them the getter of
// the property's own kind (Boolean, Integer, Float or String), which readers
// that know the kind call without building a TPropValue. Add fills the
// general getter from the typed one when it is not given.
struct TPropInfo {
  std::string Name;
  TPropKind Kind = TPropKind::None;
  std::function<TPropValue(const TStreamableObject&)> Get{};
  std::function<void(TStreamableObject&, const TPropValue&)> Set{};  // empty: read-only
  std::function<bool(const TStreamableObject&)> GetBoolean{};
  std::function<int64_t(const TStreamableObject&)> GetInteger{};
  std::function<double(const TStreamableObject&)> GetFloat{};
  std::function<std::string(const TStreamableObject&)> GetString{};
  bool ReadOnly() const { return !Set; }
};

// Typed reads of a property (null: not published): the typed getter of that
// kind when the property has one, else what the general getter's value
// converts to (TPropValue::AsBoolean and the others; none raises
// EConvertError). GeneralPropValue is the general getter's value, none
// without info.
TPropValue GeneralPropValue(const TPropInfo* info, const TStreamableObject& obj);
inline bool ReadBooleanProp(const TPropInfo* info, const TStreamableObject& obj) {
  return info && info->GetBoolean ? info->GetBoolean(obj) : GeneralPropValue(info, obj).AsBoolean();
}
inline int64_t ReadIntegerProp(const TPropInfo* info, const TStreamableObject& obj) {
  return info && info->GetInteger ? info->GetInteger(obj) : GeneralPropValue(info, obj).AsInteger();
}
inline double ReadFloatProp(const TPropInfo* info, const TStreamableObject& obj) {
  return info && info->GetFloat ? info->GetFloat(obj) : GeneralPropValue(info, obj).AsFloat();
}
inline std::string ReadStringProp(const TPropInfo* info, const TStreamableObject& obj) {
  return info && info->GetString ? info->GetString(obj) : GeneralPropValue(info, obj).AsString();
}

class TPropertyTable {
 public:
  void Add(TPropInfo info);
  // This table only, without regard to case; null when absent.
  const TPropInfo* Find(std::string_view name) const;
  const std::vector<TPropInfo>& Items() const { return items_; }

  // Typed helpers for member functions of a class C: Bool("Visible", &C::GetVisible, &C::SetVisible).
  template <class C, class R>
  void Boolean(std::string name, R (C::*get)() const, void (C::*set)(bool) = nullptr) {
    AddTyped<C, R, bool>(std::move(name), TPropKind::Boolean, get, set);
  }
  template <class C, class R, class A = R>
  void Integer(std::string name, R (C::*get)() const, void (C::*set)(A) = nullptr) {
    AddTyped<C, R, A>(std::move(name), TPropKind::Integer, get, set);
  }
  template <class C, class R, class A = R>
  void Float(std::string name, R (C::*get)() const, void (C::*set)(A) = nullptr) {
    AddTyped<C, R, A>(std::move(name), TPropKind::Float, get, set);
  }
  template <class C, class R, class A = const std::string&>
  void String(std::string name, R (C::*get)() const, void (C::*set)(A) = nullptr) {
    AddTyped<C, R, A>(std::move(name), TPropKind::String, get, set);
  }
  // An event: Handler is the std::function type of the event; the member is
  // read and written directly.
  template <class C, class Handler>
  void Event(std::string name, Handler C::*member) {
    Add({std::move(name), TPropKind::Event,
         [member](const TStreamableObject& o) { return TPropValue::Event(static_cast<const C&>(o).*member); },
         [member](TStreamableObject& o, const TPropValue& v) {
           static_cast<C&>(o).*member = v.IsNone() ? Handler{} : std::any_cast<Handler>(v.AsEvent());
         }});
  }

 private:
  template <class C, class R, class A>
  void AddTyped(std::string name, TPropKind kind, R (C::*get)() const, void (C::*set)(A)) {
    TPropInfo info{std::move(name), kind,
                   [get](const TStreamableObject& o) { return Wrap((static_cast<const C&>(o).*get)()); }, nullptr};
    using V = std::decay_t<R>;
    if constexpr (std::is_same_v<V, bool>)
      info.GetBoolean = [get](const TStreamableObject& o) { return (static_cast<const C&>(o).*get)(); };
    else if constexpr (std::is_floating_point_v<V>)
      info.GetFloat = [get](const TStreamableObject& o) {
        return static_cast<double>((static_cast<const C&>(o).*get)());
      };
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
      info.GetInteger = [get](const TStreamableObject& o) {
        return static_cast<int64_t>((static_cast<const C&>(o).*get)());
      };
    else
      info.GetString = [get](const TStreamableObject& o) { return std::string((static_cast<const C&>(o).*get)()); };
    if (set)
      info.Set = [set, kind](TStreamableObject& o, const TPropValue& v) {
        (static_cast<C&>(o).*set)(Unwrap<std::decay_t<A>>(v, kind));
      };
    Add(std::move(info));
  }
  template <class R>
  static TPropValue Wrap(const R& r) {
    if constexpr (std::is_same_v<R, bool> || std::is_floating_point_v<R>)
      return TPropValue(static_cast<std::conditional_t<std::is_same_v<R, bool>, bool, double>>(r));
    else if constexpr (std::is_integral_v<R> || std::is_enum_v<R>)
      return TPropValue(static_cast<int64_t>(r));
    else
      return TPropValue(std::string(r));
  }
  template <class A>
  static A Unwrap(const TPropValue& v, TPropKind) {
    if constexpr (std::is_same_v<A, bool>)
      return v.AsBoolean();
    else if constexpr (std::is_floating_point_v<A>)
      return static_cast<A>(v.AsFloat());
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
      return static_cast<A>(v.AsInteger());
    else
      return A(v.AsString());
  }

  std::vector<TPropInfo> items_;
  std::unordered_map<std::string, size_t> index_;  // upper-case name -> item
};

// The property Name of a class or its ancestors (the class's own first); null
// when none publishes it.
const TPropInfo* GetPropInfo(const TClassRef& cls, std::string_view name);
// The value of a published property, or none when the class does not publish it.
TPropValue GetPropValue(const TStreamableObject& obj, std::string_view name);
// Sets a published property; false when the class does not publish it or it is
// read-only. A value of the wrong kind raises EConvertError.
bool SetPropValue(TStreamableObject& obj, std::string_view name, const TPropValue& value);
bool IsPublishedProp(const TClassRef& cls, std::string_view name);

// 0 for a number that equals -1e17, NoValueInt or -3e17; else a copy.
TPropValue VariantNoValueToZero(const TPropValue& value);

}  // namespace hqz
