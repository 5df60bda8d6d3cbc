#pragma once
// The global results' section of the results file (the field values of
// their record), held as read until the module of the global results tables
// takes it: each entry's field id and tagged value.
#include <cstdint>
#include <utility>
#include <vector>

#include "records/base/value_tags.h"
#include "results/modules/result_module.h"

namespace hqz {

class TResGlobalValuesSection : public IResultModule {
 public:
  using TEntries = std::vector<std::pair<uint32_t, TTaggedValue>>;

  std::string ModuleName() const override { return "DM_ResGlobalHQZ"; }
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override { entries_.clear(); }
  const TEntries& Entries() const { return entries_; }
  // The value of the field of that name; null when the section had none.
  const TTaggedValue* Find(const char* fieldName) const;

 private:
  TEntries entries_;
};

}  // namespace hqz
