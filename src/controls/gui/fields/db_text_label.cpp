/*
 * Shows a field's value in a chosen display style and sizes the label to it. A refresh runs in a
 * fixed order: TakeFieldLook fills look_, the inherited refresh turns FieldText into Caption, and
 * SizeToValue measures the result. Painting later reads the same look_ and Caption; without a
 * field the inherited label does the sizing and painting.
 */
#include "controls/gui/fields/db_text_label.h"

#include <QImage>

#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/field.h"

namespace hqz {

namespace {

TLookUpAlignment LabelAlignment(TAlignmentEx alignment) {
  if (alignment == taRightJustify) return laRightJustify;
  if (alignment == taCenter) return laCenter;
  return laLeftJustify;
}

}  // namespace

TQKDBTextLabel::TQKDBTextLabel(QWidget* parent) : TCustomDBCaptionLabel(parent) {}

void TQKDBTextLabel::SetDisplayStyle(TDisplayStyle style) {
  if (style == look_.Style) return;
  look_.Style = style;
  update();
}

void TQKDBTextLabel::SetFieldDisplayStyle(bool on) {
  fieldDisplayStyle_ = on;
  if (!on) return;
  if (const TCustomQKField* field = BoundField()) look_.Style = field->GetDisplayStyle();
  update();
}

void TQKDBTextLabel::SetFieldAlignment(bool on) {
  fieldAlignment_ = on;
  if (!on) return;
  if (const TCustomQKField* field = BoundField()) Alignment = LabelAlignment(field->GetAlignment());
}

std::string TQKDBTextLabel::FieldText() const {
  const TCustomQKField* field = BoundField();
  if (!field) return {};
  return field->GetDisplayStyle() == look_.Style ? field->GetDisplayText() : field->GetDisplayTextByStyle(look_.Style);
}

void TQKDBTextLabel::TakeFieldLook(const TCustomQKField& field) {
  if (fieldDisplayStyle_) {
    look_.Style = field.GetDisplayStyle();
    // An unset background leaves the label's colour as it was, while an unset font colour returns
    // to clWindowText.
    if (field.GetBackGroundColor() != clNone) look_.Color = NearestScreenColor(field.GetBackGroundColor());
    fontColor_ = field.GetFontColor() != clNone ? NearestScreenColor(field.GetFontColor()) : clWindowText;
  }
  if (fieldAlignment_) Alignment = LabelAlignment(field.GetAlignment());
}

void TQKDBTextLabel::ShowFieldValue() {
  const TCustomQKField* field = BoundField();
  // Must come before the inherited refresh, whose FieldText call reads look_.Style.
  if (field) TakeFieldLook(*field);
  // With a field the label measures the value itself.
  const bool autoSize = AutoSize;
  // AutoSize is off during the inherited refresh so that it does not resize to the plain caption
  // first; the setting is restored right after.
  AutoSize = autoSize && !field;
  TCustomDBCaptionLabel::ShowFieldValue();
  AutoSize = autoSize;
  if (autoSize && field) SizeToValue(*field);
}

void TQKDBTextLabel::SizeToValue(const TCustomQKField& field) {
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(font());
  const TSize size = MeasureTextLabel(canvas, field, look_.PictureWidth, Caption);
  // Right and bottom are exclusive: a label at 10,20 of 100 by 16 gives 10,20,110,36.
  const TRect old{x(), y(), x() + width(), y() + height()};
  const TRect bounds = AutoSizedBounds(old, size, Alignment);
  setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

void TQKDBTextLabel::DrawTextLabel(TCanvas& canvas) {
  const TCustomQKField* field = BoundField();
  if (!field) return;
  // The alignment in use is the label's own Alignment, so a copy of look_ is completed with it for
  // drawing.
  TTextLabelLook look = look_;
  look.Alignment = Alignment;
  canvas.Font.Color = fontColor_;
  // The hqz:: is needed because the method's own name hides the free function.
  hqz::DrawTextLabel(canvas, *field, look, {0, 0, width(), height()}, Caption);
}

void TQKDBTextLabel::paintEvent(QPaintEvent* event) {
  if (!BoundField()) {
    TCustomDBCaptionLabel::paintEvent(event);
    return;
  }
  TQtCanvas canvas(this);
  // This replaces the whole canvas font, so the colour has to be set afterwards, in DrawTextLabel.
  canvas.Font = ToEngineFont(font());
  DrawTextLabel(canvas);
}

}  // namespace hqz
