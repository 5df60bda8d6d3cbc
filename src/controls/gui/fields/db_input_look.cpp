/*
 * Applies a field's alignment, colours and placeholder to a plain widget, and gives the input
 * controls one way to write checked text and to build pull-down requests. The functions keep no
 * state of their own.
 */
#include "controls/gui/fields/db_input_look.h"

#include <QPalette>

#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/binding/record_globals.h"

namespace hqz {

TLookUpAlignment ControlAlignmentOf(const TCustomQKField& field) {
  switch (TCustomQKField::AlignmentExToAlignment(field.GetAlignment())) {
    case taRightJustify: return laRightJustify;
    case taCenter: return laCenter;
    default: return laLeftJustify;
  }
}

void SetFaceColour(QWidget& widget, TColor colour) {
  // Setting a palette makes Qt send a change event and repaint, so an unchanged colour returns
  // early; state refreshes call this often.
  if (widget.palette().color(QPalette::Base) == ToQColor(colour)) return;
  QPalette p = widget.palette();
  p.setColor(QPalette::Base, ToQColor(colour));
  widget.setPalette(p);
}

void SetTextColour(QWidget& widget, TColor colour) {
  if (widget.palette().color(QPalette::Text) == ToQColor(colour)) return;
  QPalette p = widget.palette();
  p.setColor(QPalette::Text, ToQColor(colour));
  widget.setPalette(p);
}

bool SetCheckedText(TCustomQKField& field, const std::string& text) { return field.SetTextFromControl(text, false); }

void DrawFieldPlaceholder(QWidget& widget, const TCustomQKField& field, const TRect& rect, unsigned flags) {
  const std::string shown = TrimStr(field.GetDisplayText());
  // A display text of spaces alone counts as empty and draws nothing.
  if (shown.empty()) return;
  TQtCanvas canvas(&widget);
  canvas.Font = ToEngineFont(widget.font());
  canvas.Font.Color = RecordsGlobals().ValueStyles.FocusedDefaultText;
  // A clear brush leaves the background the control has already painted visible behind the text.
  canvas.Brush.Style = TBrushStyle::bsClear;
  TRect r = rect;
  DrawMarkupTextRect(canvas, shown, r, 0, flags, 1.0);
}

TFieldPullDownRequest ControlPullDownRequest(TCustomQKField& field, const std::string& text,
                                             const TSetTextEvent& onSetText) {
  TFieldPullDownRequest request;
  request.Text = text;
  request.OnSetText = onSetText;
  // Only the address is kept, so the request must not outlive the field.
  request.Target = &field;
  return request;
}

}  // namespace hqz
