#pragma once
// What the thermal-bridge and producers modules share: the item-type list
// that also answers their catalogues, lists built from tables of texts, and
// the writing of the dialog settings of a catalogue.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "records/lookups/lookup_list.h"

namespace hqz {

// A lookup of item types that the catalogues ask for a type's caption.
class TCatTypesLookUp : public TLookUp, public ICatTypeLookUp {
  HQZ_CLASS(TCatTypesLookUp)
 public:
  const TCatTypeInfo* FindType(int32_t id) const override;

 private:
  mutable TCatTypeInfo info_;
};

// One entry of a list: caption, id and identifier text (UTF-8).
struct TListEntry {
  const char* Caption;
  int32_t Id;
  const char* IdStr = "";
};

// Fills List with Entries in their order.
void FillLookUp(TLookUp0& list, std::initializer_list<TListEntry> entries);


}  // namespace hqz
