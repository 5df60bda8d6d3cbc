/*
 * Looks up a property by name and keeps the answer for one class.
 */
#include "records/fields/property_link.h"

#include "core/objects/streamable.h"

namespace hqz {

void TPropertyLink::SetName(std::string name) {
  name_ = std::move(name);
  // Forgetting the type forces the next Resolve to look the new name up.
  type_ = nullptr;
  info_ = nullptr;
}

void TPropertyLink::ResolveFor(const TStreamableObject& obj) const {
  // A null answer is kept too, so an unpublished name is not searched again for each object.
  info_ = GetPropInfo(obj.ClassType(), name_);
  type_ = &typeid(obj);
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
