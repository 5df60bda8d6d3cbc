#pragma once
// A lookup group (components named LUpG_...) gathers lookups whose own state
// is stored together in one stream: catalogue modules keep the lookups that
// hold the user's selections in a group and write it into their files.
//
// The group stream, little-endian: the signature "LOOKUP_4.00" and a zero
// byte (12 bytes), a signed 32-bit member count, then per member its end
// position (signed 32-bit, absolute), its kind (GetGroupKind, unsigned
// 32-bit), its name (16-bit length and the bytes) and its own state.
#include <cstdint>
#include <vector>

#include "core/objects/component.h"

namespace hqz {

class TCustomLookUp;
class TObjectStream;

class TCustomLookUpGroup : public TComponent {
  HQZ_CLASS(TCustomLookUpGroup)
 public:
  static constexpr char kSignature[] = "LOOKUP_4.00";

  TCustomLookUpGroup() = default;
  // Members that still name this group forget it.
  ~TCustomLookUpGroup() override;

  // Joining and leaving; a lookup's LookUpGroup setter calls them.
  void Add(TCustomLookUp* lookUp);
  void Remove(TCustomLookUp* lookUp);
  int32_t Count() const { return static_cast<int32_t>(members_.size()); }
  // EListError outside 0..Count - 1.
  TCustomLookUp* Get(int32_t index) const;
  // Clear on every member.
  void ClearAll();
  // The first member that lists the id (through its sub-lookup when it has one).
  TCustomLookUp* FindById(int32_t id) const;
  TCustomLookUp* FindByTag(int32_t tag) const;

  void WriteToStream(TObjectStream& stream) const;
  // Reads a group stream at the stream's position; a record goes to the first
  // member of its name (with case) and kind. Without the signature, and on
  // damaged data, the position goes back to where it was and nothing is
  // raised; members keep what they read before the damage.
  void ReadFromStream(TObjectStream& stream);

 protected:
  void Notification(TComponent* component) override;

 private:
  std::vector<TCustomLookUp*> members_;  // not owned
};

class TLookUpGroup : public TCustomLookUpGroup {
  HQZ_CLASS(TLookUpGroup)
};

}  // namespace hqz
