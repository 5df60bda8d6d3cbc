#pragma once
// The template form of a generated table: a text of one line per row, its
// cells separated by "|". A cell "{Module.Record.Field}" shows the value of
// that field, "{Module.Record.Field:C}" its caption and
// "{Module.Record.Field:U}" its units; any other cell is shown as written.
// The last line is the column layout: per column its caption and, after
// ":", its width. Lines starting with "#" and blank lines are skipped.
//
// Generating makes one record per line (the column-layout line's last): a
// row record has one field per cell, which reads its text when the row is
// shown. A reference that finds no field shows its name. A line whose
// references all name fields that are hidden makes no record.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hqz {

class TCustomQKDBRecord;
class TCustomQKField;
class TQKDBRecord;

// The field "Module.Record.Field" of the template's records; null when none.
using TTemplateFieldResolver = std::function<TCustomQKField*(const std::string& name)>;

class TTemplateRecords {
 public:
  TTemplateRecords();
  ~TTemplateRecords();

  // The records of Text made anew; the old ones are freed first.
  void Generate(const std::string& text, const TTemplateFieldResolver& resolve);
  void Clear();
  int32_t Count() const { return static_cast<int32_t>(records_.size()); }
  TQKDBRecord* Record(int32_t index) const;
  // The last record (the column layout); null without records.
  TQKDBRecord* LayoutRecord() const { return records_.empty() ? nullptr : records_.back().get(); }

 private:
  std::vector<std::unique_ptr<TQKDBRecord>> records_;
};

// A template file of at most MaxBytes; empty when it cannot be read or is larger.
std::string ReadTemplateFile(const std::string& fileName, int64_t maxBytes);

}  // namespace hqz
