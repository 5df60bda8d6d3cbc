#pragma once
// The producers module's item record R_CatItem, built in code: the fields
// of the current producer, each bound to its published property, the firm
// fields to their stored D_ value with the effective value as default. Its
// stored fields are the firm data a producer writes behind its picture-item
// fields, in the record value stream by field name.
#include <memory>

#include "catalogs/physics/prod_item.h"

namespace hqz {

class TComponent;
class TQKDBRecord;

class TProducerItemRecord : public IProducerFieldStream {
 public:
  TProducerItemRecord();
  ~TProducerItemRecord() override;
  TProducerItemRecord(const TProducerItemRecord&) = delete;
  TProducerItemRecord& operator=(const TProducerItemRecord&) = delete;

  TQKDBRecord& Record() const { return *record_; }

  // The stored fields, in record order, of the item linked for the while.
  void StoreFields(TObjectStream& s, const TCatProdItem& item) const override;
  // Read whole before any value is set; entries of other fields are skipped.
  void LoadFields(TObjectStream& s, TCatProdItem& item) const override;

 private:
  std::unique_ptr<TComponent> owner_;  // owns the record and its fields
  TQKDBRecord* record_ = nullptr;      // not owned
};

}  // namespace hqz
