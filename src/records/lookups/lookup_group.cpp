#include "records/lookups/lookup_group.h"

#include <algorithm>
#include <cstring>

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/stream/object_stream.h"
#include "records/lookups/lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomLookUpGroup, TComponent)
HQZ_DEFINE_CLASS(TLookUpGroup, TCustomLookUpGroup)

namespace {

constexpr size_t kSignatureSize = 12;
// End position, kind and the name's length: the least a member record holds.
constexpr int64_t kMinRecordSize = 4 + 4 + 2;

int32_t AsPosition(int64_t pos) {
  if (pos > INT32_MAX) RaiseRangeError();
  return static_cast<int32_t>(pos);
}

}  // namespace

TCustomLookUpGroup::~TCustomLookUpGroup() {
  const std::vector<TCustomLookUp*> members = std::move(members_);
  members_.clear();
  for (TCustomLookUp* member : members)
    if (member->GetLookUpGroup() == this) member->SetLookUpGroup(nullptr);
}

void TCustomLookUpGroup::Add(TCustomLookUp* lookUp) {
  if (!lookUp || std::find(members_.begin(), members_.end(), lookUp) != members_.end()) return;
  members_.push_back(lookUp);
  FreeNotification(lookUp);
}

void TCustomLookUpGroup::Remove(TCustomLookUp* lookUp) { std::erase(members_, lookUp); }

TCustomLookUp* TCustomLookUpGroup::Get(int32_t index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return members_[static_cast<size_t>(index)];
}

void TCustomLookUpGroup::Notification(TComponent* component) {
  TComponent::Notification(component);
  std::erase(members_, component);
}

void TCustomLookUpGroup::ClearAll() {
  for (TCustomLookUp* member : std::vector<TCustomLookUp*>(members_)) member->Clear();
}

TCustomLookUp* TCustomLookUpGroup::FindById(int32_t id) const {
  for (TCustomLookUp* member : members_) {
    const TCustomLookUp* sub = member->GetSubLookUp();
    if (sub ? sub->HasId(id) : member->HasId(id)) return member;
  }
  return nullptr;
}

TCustomLookUp* TCustomLookUpGroup::FindByTag(int32_t tag) const {
  for (TCustomLookUp* member : members_)
    if (member->Tag() == tag) return member;
  return nullptr;
}

void TCustomLookUpGroup::WriteToStream(TObjectStream& stream) const {
  stream.Write(kSignature, kSignatureSize);
  stream.WriteInteger(Count());
  for (const TCustomLookUp* member : members_) {
    const int64_t start = stream.GetPosition();
    stream.WriteInteger(-1);
    stream.WriteCardinal(member->GetGroupKind());
    stream.WriteStr(member->Name());
    member->StoreToGroupStream(stream);
    // A compressing stream cannot go back: the record keeps -1 and a reader
    // then goes on where the member's state ends.
    if (stream.Compressing()) continue;
    const int64_t end = stream.GetPosition();
    stream.SetPosition(start);
    stream.WriteInteger(AsPosition(end));
    stream.SetPosition(end);
  }
}

void TCustomLookUpGroup::ReadFromStream(TObjectStream& stream) {
  const int64_t start = stream.GetPosition();
  try {
    char signature[kSignatureSize + 1] = {};
    stream.Read(signature, kSignatureSize);
    if (std::strcmp(signature, kSignature) != 0) {
      stream.SetPosition(start);
      return;
    }
    const int32_t count = stream.ReadInteger();
    stream.CheckCount(count, kMinRecordSize);
    for (int32_t i = 0; i < count; ++i) {
      const int32_t end = stream.ReadInteger();
      const uint32_t kind = stream.ReadCardinal();
      const std::string name = stream.ReadStr();
      // An end position must lie past the record's head and within the data:
      // one before it would read the same records again.
      if (end >= 0 && (end < stream.GetPosition() || end > stream.GetSize())) stream.RaiseDamaged();
      auto member = std::find_if(members_.begin(), members_.end(), [&](const TCustomLookUp* m) {
        return m->Name() == name && m->GetGroupKind() == kind;
      });
      if (member != members_.end()) (*member)->LoadFromGroupStream(stream);
      if (end >= 0) stream.SetPosition(end);
    }
  } catch (...) {
    // Whatever a member's read raised (not only the program's own errors),
    // the stream goes back to where the group began.
    stream.SetPosition(start);
  }
}

}  // namespace hqz
