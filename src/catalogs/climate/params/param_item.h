#pragma once
// The items of the energy-parameter catalogues: one row of norm values
// (doubles, no value -1e17; a few bytes, none 255) written after the
// inherited item fields, in a fixed order. Each catalogue's item class names
// its values and its module; the stream forms, emptiness, copying and the
// item check are done here once.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "catalog/cats/cat_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TDM_CatParams;

// The recommended value of a range triple: the typed value, else the mean
// of minimum and maximum, else whichever of them is given, else no value.
double RecommendedValue(double min, double typedRec, double max);

// One stored value of an item: a double or a byte (none kNoValueByte),
// written as it is held.
using TStoredValue = std::variant<double*, uint8_t*>;

class TCatParamItem : public TSDPPicCatItem {
  HQZ_CLASS(TCatParamItem)
 public:
  // Reads, resp. writes the inherited fields, then the own values in order.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // Inherited emptiness and no own value given.
  bool IsEmpty() const override;
  // Creates an item of the item's own class when Dest is empty.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // The item check: a predefined item passes; otherwise the module's record
  // checks every visible field of the item, the errors located by the
  // item's key (the CRC-32 of its symbol).
  int32_t GetCalcValue(int32_t& flag, int32_t& value) override;
  // Puts the focus on the field an error item names; true for anything but
  // an error item, else whether the focus could be put there.
  bool FocusErrorItem(TStreamableObject* errorItem);

  // The module of the item's catalogue (the program's singleton; null
  // while it does not exist).
  virtual TDM_CatParams* ParamModule() const { return nullptr; }

 protected:
  // The own stored values in stored order (pointers into the item).
  virtual std::vector<TStoredValue> StoredValues() { return {}; }
  std::vector<TStoredValue> StoredValues() const;
};

}  // namespace hqz
