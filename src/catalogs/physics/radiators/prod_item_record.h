#pragma once
// The producers module's item record R_CatItem, built in code: the fields
// of the current producer, each bound to its published property, the firm
// fields to their stored D_ value with the effective value as default. Its
// stored fields are the firm data a producer writes behind its picture-item
// fields, in the record value stream.
#include <span>

#include "catalogs/physics/base/item_record.h"

namespace hqz {

// The firm fields of a producer, in record order (the order of the stored
// values): those that follow the fields every catalogue item has.
std::span<const TItemFieldDef> ProducerFirmFields();

class TProducerItemRecord : public TItemRecord {
 public:
  TProducerItemRecord();
};

}  // namespace hqz
