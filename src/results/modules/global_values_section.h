#pragma once
// The global results' section of the results file (the field values of
// their record), held as read until the module of the global results tables
// takes it.
#include <string>

#include "results/modules/result_field_values.h"
#include "results/modules/result_module.h"

namespace hqz {

class TResGlobalValuesSection : public IResultModule {
 public:
  std::string ModuleName() const override { return "DM_ResGlobalHQZ"; }
  void ReadResults(TObjectStream& stream) override { values_.Read(stream); }
  void ClearResults() override { values_.Clear(); }
  const TResFieldValues& Values() const { return values_; }
  // The value of the field of that name; null when the section had none.
  const TTaggedValue* Find(const char* fieldName) const { return values_.Find(fieldName); }

 private:
  TResFieldValues values_;
};

}  // namespace hqz
