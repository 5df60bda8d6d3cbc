#pragma once
// Test doubles of the records tests: a data object with published values, a
// text field that keeps its value in a published property of the linked
// object (or in itself without one), a recording control and a recording view.
#include <stdexcept>
#include <string>
#include <vector>

#include "records/binding/field.h"
#include "records/binding/field_control.h"
#include "records/binding/record_viewer.h"
#include "records/fields/property_link.h"

namespace hqz::test {

class TFakeRoom : public TStreamableObject {
  HQZ_CLASS(TFakeRoom)
 public:
  static void Publish(TPropertyTable& t);
  TFakeRoom() = default;
  explicit TFakeRoom(std::string symbol, double area = 0) : Symbol(std::move(symbol)), Area(area) {}
  std::string Symbol;
  double Area = 0;
  std::string Remarks;
  // The setters raise.
  bool Locked = false;
  const std::string& GetSymbol() const { return Symbol; }
  void SetSymbol(const std::string& s) {
    if (Locked) throw std::runtime_error("locked");
    Symbol = s;
  }
  double GetArea() const { return Area; }
  void SetArea(double a) { Area = a; }
  const std::string& GetRemarks() const { return Remarks; }
  void SetRemarks(const std::string& s) { Remarks = s; }
};

// Kind 1. A text starting with "#" does not parse (EConvertError); a text
// equal to BadText fails the check with CheckLevel; an empty value shows
// DefaultText as a default.
class TFakeTextField : public TQKField {
  HQZ_CLASS(TFakeTextField)
 public:
  TPropertyLink ValueProperty;
  std::string OwnText;
  std::string DefaultText;
  std::string BadText = "bad";
  uint8_t CheckLevel = 8;
  int SetCount = 0;

  uint8_t GetValueKind() const override { return fvkString; }
  bool IsPropertyBound() const override { return !ValueProperty.Name().empty(); }
  bool CanAccessValue() const override { return !IsPropertyBound() || GetLinkedObject(); }
  std::string GetAsString() const override;
  void SetAsString(const std::string& text) override;
  void SetAsInteger(int32_t i) override { SetAsString(std::to_string(i)); }
  void GetAsVariant(TPropValue& value) const override { value = GetAsString(); }
  void SetVariantValue(const TPropValue& value) override { SetAsString(value.AsString()); }
  bool IsEmpty() const override { return Stored().empty(); }
  uint8_t CheckText(const std::string& text, bool validateStrict, bool showErrMsg) override;

 private:
  std::string Stored() const;
};

class TRecordingControl : public IFieldControl {
 public:
  explicit TRecordingControl(TFieldControlKind kind = fckInput, bool window = true) : kind_(kind), window_(window) {}
  TFieldControlKind ControlKind() const override { return kind_; }
  bool HasWindow() const override { return window_; }
  void RefreshMessage() override { ++Messages; }
  void ShowField() override { ++Shows; }
  void ApplyFieldAppearance() override { ++Appearances; }
  bool TakeFocus() override { return ++Focused, true; }
  void FieldGone(TQKField0&) override { ++Gone; }
  int Messages = 0, Shows = 0, Appearances = 0, Focused = 0, Gone = 0;

 private:
  TFieldControlKind kind_;
  bool window_;
};

class TRecordingViewer : public IRecordViewer {
 public:
  void RecordChanged(TCustomQKDBRecord&, bool visible, uint8_t mode) override { Calls.push_back({visible, mode}); }
  void RecordGone(TCustomQKDBRecord&) override { ++Gone; }
  struct TCall {
    bool Visible;
    uint8_t Mode;
  };
  std::vector<TCall> Calls;
  int Gone = 0;
};

}  // namespace hqz::test
