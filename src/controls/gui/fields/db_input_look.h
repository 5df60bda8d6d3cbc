#pragma once
// What the field-bound input controls share: the colours and alignment they
// take from the field, the busy guard around their writes, and the checked
// way a typed text reaches the field.
#include <QWidget>
#include <string>

#include "core/drawing/canvas.h"
#include "records/base/field_kinds.h"
#include "records/fields/field_pull_down.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TCustomQKField;

// The field's alignment as a control shows it: right and centre kept,
// anything else left.
TLookUpAlignment ControlAlignmentOf(const TCustomQKField& field);
// The control's face (QPalette::Base) and its text colour.
void SetFaceColour(QWidget& widget, TColor colour);
void SetTextColour(QWidget& widget, TColor colour);
// The text goes through the field's check; a refused text leaves the value
// as it was. False when refused.
bool SetCheckedText(TCustomQKField& field, const std::string& text);
// Draws the field's display text, trimmed, in the focused-default colour
// into Rect of the widget (the placeholder of an empty focused control).
void DrawFieldPlaceholder(QWidget& widget, const TCustomQKField& field, const TRect& rect, unsigned flags);

// A pull-down or help request of the control over its bound field: the
// control's text and the callback that puts a chosen text into it.
TFieldPullDownRequest ControlPullDownRequest(TCustomQKField& field, const std::string& text,
                                             const TSetTextEvent& onSetText);

// Sets a flag for its lifetime, also when the field raises meanwhile.
class TBusyFlag {
 public:
  explicit TBusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~TBusyFlag() { flag_ = false; }
  TBusyFlag(const TBusyFlag&) = delete;
  TBusyFlag& operator=(const TBusyFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace hqz
