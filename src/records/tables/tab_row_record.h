#pragma once
// Table row records: one row kind of a table (header, units, body, empty
// line). Header and units rows generate, for every field of a source
// record, a read-only row field that shows the source field's tab caption
// or units.
#include <cstdint>

#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz {

enum TTabRowRecordType : uint8_t { trt_Header, trt_Units, trt_Body, trt_EmptyLine };

class TQKDBTabRowRecord : public TQKDBRecord0 {
  HQZ_CLASS(TQKDBTabRowRecord)
 public:
  TTabRowRecordType GetRowType() const { return rowType_; }
  void SetRowType(TTabRowRecordType type);
  TCustomQKDBRecord* GetSourceQKDBRecord() const { return source_; }
  void SetSourceQKDBRecord(TCustomQKDBRecord* record);
  // Header and units rows: the row fields anew, owned by the row record's
  // owner and named "PF_Temp" with the first free number; other rows keep theirs.
  void RebuildRowFields();

 protected:
  void Notification(TComponent* component) override;

 private:
  TTabRowRecordType rowType_ = trt_Header;
  TCustomQKDBRecord* source_ = nullptr;  // not owned
};

class TQKTabRowField : public TQKField {
  HQZ_CLASS(TQKTabRowField)
 public:
  // The source's tab caption in a header row, its units in any other.
  void ValueToText(std::string& text, bool display) const override;
  bool GetColumnVisible() const override;
  // The source field's node.
  TQKFieldViewVisibilityFormat* GetViewFormat() const override;
};

}  // namespace hqz
