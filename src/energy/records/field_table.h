#pragma once
// A field table whose names are made at run time: it keeps the texts the
// entries point to for as long as the table lives.
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "project/common/field_defs.h"

namespace hqz {

class TFieldTable {
 public:
  // A copy of Text that lives as long as the table.
  const char* Keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }
  TFieldDef& Add(const TFieldDef& def) { return defs_.emplace_back(def); }
  std::span<const TFieldDef> Fields() const { return defs_; }

 private:
  std::deque<std::string> texts_;
  std::vector<TFieldDef> defs_;
};

}  // namespace hqz
