#pragma once
// Lookups filled in code from tables of fixed texts.
#include <cstdint>
#include <initializer_list>

#include "core/text/cp1250_literal.h"
#include "records/lookups/lookup_list.h"

namespace hqz {

// One entry of a list: caption, id, identifier text, hint and image index
// (-1: none).
struct TListEntry {
  TCpText Caption;
  int32_t Id;
  TCpText IdStr = ""_cp;
  TCpText Hint = ""_cp;
  int32_t ImageIndex = -1;
};

// Fills List with Entries in their order.
void FillLookUp(TLookUp0& list, std::initializer_list<TListEntry> entries);

}  // namespace hqz
