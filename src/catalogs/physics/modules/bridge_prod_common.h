#pragma once
// What the thermal-bridge, producers and radiator modules share: the
// item-type list that also answers their catalogues, lists built from tables
// of texts (the records' FillLookUp), the writing of the dialog settings of a
// catalogue, the block picture of a symbol and the dialogs that leave no
// current item behind.
#include <cstdint>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "records/lookups/lookup_entries.h"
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

// The block item of the symbol in Pictures (read in full when only indexed);
// null for a blank symbol or an item that is no block.
TCatItem* PictureBlock(TCustomCat& pictures, const std::string& symbol);

// The catalogue's select, view or edit entry (by Mode) on the symbol: the
// symbol chosen, or Symbol when it was cancelled. The catalogue has no
// current item afterwards, also when the dialog fails.
std::string RunCatDialog(TCustomCat& cat, TCatDisplayMode mode, const std::string& symbol);

}  // namespace hqz
