#pragma once
// The way a property-flavour field reaches one published property of the
// object linked to its record: the name is looked up in the class's property
// table once per class of object and the answer is kept, so reading a field
// of a record linked to object after object of the same class costs one
// pointer comparison besides the getter.
#include <string>
#include <typeinfo>

#include "core/objects/properties.h"
#include "core/objects/streamable.h"

namespace hqz {

class TPropertyLink {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name);

  // The property of the object's class; null when the class does not publish it.
  const TPropInfo* Resolve(const TStreamableObject& obj) const {
    // The C++ type tells the class without a call; on a change of type the
    // class's table is asked.
    if (&typeid(obj) != type_) ResolveFor(obj);
    return info_;
  }
  // None when the class does not publish the name.
  TPropValue Get(const TStreamableObject& obj) const;
  // The value of a known kind, through the property's typed getter when it
  // has one (no TPropValue is built); else as Get(obj).AsFloat() and the
  // others convert it (EConvertError when the class does not publish the name).
  bool GetBoolean(const TStreamableObject& obj) const { return ReadBooleanProp(Resolve(obj), obj); }
  int64_t GetInteger(const TStreamableObject& obj) const { return ReadIntegerProp(Resolve(obj), obj); }
  double GetFloat(const TStreamableObject& obj) const { return ReadFloatProp(Resolve(obj), obj); }
  std::string GetString(const TStreamableObject& obj) const { return ReadStringProp(Resolve(obj), obj); }
  // False when the class does not publish the name or it is read-only; a
  // value of the wrong kind raises EConvertError.
  bool Set(TStreamableObject& obj, const TPropValue& value) const;

 private:
  void ResolveFor(const TStreamableObject& obj) const;

  std::string name_;
  mutable const std::type_info* type_ = nullptr;  // the type the answer belongs to
  mutable const TPropInfo* info_ = nullptr;
};

}  // namespace hqz
