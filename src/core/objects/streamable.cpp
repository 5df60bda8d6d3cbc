/*
 * Builds class descriptors and keeps the registered ones in a vector sorted by class id, which the
 * lookups search. A descriptor settles its ids once, from its own codes or its parent's, so the
 * parent's must be complete first. The copy and read-back checks compare descriptors by address,
 * never by name.
 */
#include "core/objects/streamable.h"

#include <algorithm>

#include "core/base/codepage.h"

namespace hqz {

TClassRef::TClassRef(std::string_view name, const TClassRef* parent, TCreateFn create, TClassCodes codes,
                     TPublishFn publish)
    : name_(name), parent_(parent), create_(create) {
  if (publish) publish(properties_);
  code_ = codes.Code ? *codes.Code : (parent ? parent->code_ : 0);
  // An explicit 16-bit id passes down to descendants that give none, even those with a Code of
  // their own: under a parent with Code 150 and Code16 12, a child giving only Code 151 gets 12.
  // If the parent's were not explicit, the child would get 151.
  if (codes.Code16) {
    code16_ = *codes.Code16;
    explicitCode16_ = true;
  } else if (parent && parent->explicitCode16_) {
    code16_ = parent->code16_;
    explicitCode16_ = true;
  } else {
    code16_ = code_;
    explicitCode16_ = false;
  }
}

const TClassRef& TStreamableObject::MakeStaticClass() {
  static const TClassRef kRef("TStreamableObject", nullptr, nullptr, TClassCodes{.Code = 0});
  classRef_.store(&kRef, std::memory_order_release);
  return kRef;
}

void TStreamableObject::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) return;
  if (!dest->ClassType().InheritsFrom(ClassType())) throw EObjectStream("Class mismatch.");
}

void TStreamableObject::StoreTagged(TObjectStream& stream, TStoreForm form) const {
  switch (form) {
    case TStoreForm::Current: Store(stream); break;
    case TStoreForm::Old: Store16(stream); break;
    case TStoreForm::Results: StoreExt(stream); break;
  }
}

// A class that merely inherits its registered parent's id yields false, since the record names the
// parent's descriptor.
bool TStreamableObject::IsReadBackAsItself(TStoreForm form) const {
  const TStreamRec* rec = StreamRegistry().Find(GetRegistrationCode());
  // The old form is read by its 16-bit id, which another class may carry first.
  if (rec && form == TStoreForm::Old) rec = StreamRegistry().Find16(rec->Code16);
  return rec && rec->ClassRef == &ClassType();
}

std::unique_ptr<TStreamableObject> CopyObject(const TStreamableObject& obj) {
  std::unique_ptr<TStreamableObject> dest;
  obj.GetCopy(dest);
  return dest;
}

void TStreamRegistry::Register(const TClassRef& cls) {
  const uint32_t code = cls.GetRegistrationCode();
  auto it = std::lower_bound(records_.begin(), records_.end(), code,
                             [](const TStreamRec& r, uint32_t c) { return r.Code < c; });
  if (it != records_.end() && it->Code == code) {
    if (it->ClassRef == &cls) return;
    throw EObjectStream(-4, {cls.Name(), it->ClassRef->Name(), static_cast<int64_t>(code)});
  }
  // Inserting at the lower bound keeps the order the binary searches rely on. It can move records,
  // so pointers from earlier lookups go stale.
  records_.insert(it, TStreamRec{code, cls.GetRegistrationCode16(), &cls});
  ++generation_;
}

const TStreamRec* TStreamRegistry::Find(uint32_t code) const {
  auto it = std::lower_bound(records_.begin(), records_.end(), code,
                             [](const TStreamRec& r, uint32_t c) { return r.Code < c; });
  return it != records_.end() && it->Code == code ? &*it : nullptr;
}

// Records are ordered by Code, not Code16, hence the linear scan.
const TStreamRec* TStreamRegistry::Find16(uint32_t code16) const {
  for (const TStreamRec& r : records_)
    if (r.Code16 == code16) return &r;
  return nullptr;
}

}  // namespace hqz
