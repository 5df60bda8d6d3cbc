#pragma once
// The way a property-flavour field reaches one published property of the
// object linked to its record: the name is looked up in the class's property
// table once per class of object and the answer is kept, so reading a field
// of a record linked to object after object of the same class costs one
// pointer comparison besides the getter.
#include <string>

#include "core/objects/properties.h"

namespace hqz {

class TPropertyLink {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name);

  // The property of the object's class; null when the class does not publish it.
  const TPropInfo* Resolve(const TStreamableObject& obj) const;
  // None when the class does not publish the name.
  TPropValue Get(const TStreamableObject& obj) const;
  // False when the class does not publish the name or it is read-only; a
  // value of the wrong kind raises EConvertError.
  bool Set(TStreamableObject& obj, const TPropValue& value) const;

 private:
  std::string name_;
  mutable const TClassRef* class_ = nullptr;  // the class the answer belongs to
  mutable const TPropInfo* info_ = nullptr;
};

}  // namespace hqz
