#pragma once
// The view-format nodes of records and fields: a record's node (its
// children are the nodes of its fields), a field's visibility node, and the
// nodes that keep a field's value in a format tree. A record and a field own
// their node; a field's node hangs under its record's node as a child.
#include <memory>
#include <string>

#include "records/views/view_format.h"

namespace hqz {

class TCustomQKDBRecord;
class TCustomQKField;

// The node of a record (its component).
class TDBRecordViewFormat : public TCustomObjectViewVisibilityFormat {
  HQZ_CLASS(TDBRecordViewFormat)
 public:
  explicit TDBRecordViewFormat(TCustomQKDBRecord* record = nullptr);
  TCustomQKDBRecord* GetFormatRecord() const;
  // Hidden with its record.
  bool GetVisible() const override;
};

// The visibility node of a field (its component).
class TCustomQKFieldViewVisibilityFormat : public TCustomObjectViewVisibilityFormat {
  HQZ_CLASS(TCustomQKFieldViewVisibilityFormat)
 public:
  explicit TCustomQKFieldViewVisibilityFormat(TCustomQKField* field = nullptr);
  TCustomQKField* GetFormatField() const;
  // The field's name.
  std::string GetSymbol() const override;
  // Hidden with its field, whatever its devices.
  bool GetVisible() const override;
  // The line of the visibility editor: the field's tab caption, and, when the
  // first line of the hint says something else, "!B", the caption, "!b!_ - "
  // and that hint line.
  std::string GetPlainCaption() const override;
};

class TQKFieldViewVisibilityFormat : public TCustomQKFieldViewVisibilityFormat {
  HQZ_CLASS(TQKFieldViewVisibilityFormat)
 public:
  using TCustomQKFieldViewVisibilityFormat::TCustomQKFieldViewVisibilityFormat;
};

// A node that keeps the value of a field (not owned; it outlives the node)
// for the node's object.
class TCustomQKFieldValueViewFormat : public TCustomObjectValueViewFormat {
  HQZ_CLASS(TCustomQKFieldValueViewFormat)
 public:
  using TCustomObjectValueViewFormat::TCustomObjectValueViewFormat;
  TCustomQKField* GetFormatField() const { return field_; }
  void SetFormatField(TCustomQKField* field) { field_ = field; }
  // The field's name.
  std::string GetSymbol() const override;
  bool GetVisible() const override;
  // The field's record when a field is kept.
  TCustomQKDBRecord* GetRecord() override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  IViewFormatValueField* ValueField() const override;

 private:
  TCustomQKField* field_ = nullptr;  // not owned
};

// A value node whose value belongs to another object (not owned), e.g. the
// table whose sort key the field shows.
class TCustomQKFieldObjectValueViewFormat : public TCustomQKFieldValueViewFormat {
  HQZ_CLASS(TCustomQKFieldObjectValueViewFormat)
 public:
  using TCustomQKFieldValueViewFormat::TCustomQKFieldValueViewFormat;
  TStreamableObject* GetOwnerItem2() override { return object_; }
  void SetOwnerItem2(TStreamableObject* object) { object_ = object; }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  TStreamableObject* object_ = nullptr;  // not owned
};

class TQKFieldObjectValueViewFormat : public TCustomQKFieldObjectValueViewFormat {
  HQZ_CLASS(TQKFieldObjectValueViewFormat)
 public:
  using TCustomQKFieldObjectValueViewFormat::TCustomQKFieldObjectValueViewFormat;
};

}  // namespace hqz
