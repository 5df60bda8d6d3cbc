/*
 * Reads and writes a property by name through a one-entry cache: Resolve looks the name up when
 * the object's class differs from the last one, and Get and Set go through it.
 */
#include "records/property_link.h"

#include "core/objects/streamable.h"

namespace hqz {

void TPropertyLink::SetName(std::string name) {
  name_ = std::move(name);
  class_ = nullptr;
  info_ = nullptr;
}

const TPropInfo* TPropertyLink::Resolve(const TStreamableObject& obj) const {
  const TClassRef* cls = &obj.ClassType();
  if (cls != class_) {
    // A null answer is kept as well, so a missing name is not searched for again while the class
    // stays the same.
    info_ = GetPropInfo(*cls, name_);
    class_ = cls;
  }
  return info_;
}

TPropValue TPropertyLink::Get(const TStreamableObject& obj) const {
  const TPropInfo* p = Resolve(obj);
  return p ? p->Get(obj) : TPropValue();
}

bool TPropertyLink::Set(TStreamableObject& obj, const TPropValue& value) const {
  const TPropInfo* p = Resolve(obj);
  if (!p || p->ReadOnly()) return false;
  p->Set(obj, value);
  return true;
}

}  // namespace hqz
