/*
 * Refreshes three kinds of bound label. The plain one only shows or hides itself, while the others
 * copy a text supplied by the virtual FieldText into Caption and then take its size. TextExtent
 * keeps the last measurement, so a refresh with the same text and font needs no scratch canvas.
 */
#include "controls/gui/fields/db_labels.h"

#include <QImage>

#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/field.h"

namespace hqz {

TQKDBLabel::TQKDBLabel(QWidget* parent) : TCustomQKLabel(parent), TFieldControlBase(*this, fckDisplay, false) {}

void TQKDBLabel::ShowFieldValue() { FollowField(false); }

TCustomDBCaptionLabel::TCustomDBCaptionLabel(QWidget* parent)
    : TCustomQKLabel(parent), TFieldControlBase(*this, fckDisplay, false) {}

std::string TCustomDBCaptionLabel::FieldText() const {
  const TCustomQKField* field = BoundField();
  return field ? field->GetCaption() : std::string();
}

std::string TQKDBUnitsLabel::FieldText() const {
  const TCustomQKField* field = BoundField();
  return field ? field->GetUnits() : std::string();
}

void TCustomDBCaptionLabel::ShowFieldValue() {
  Caption = FieldText();
  if (const TCustomQKField* field = BoundField()) {
    setVisible(VisibleByFieldRule(*field));
    setEnabled(field->GetEnabled());
  }
  // Sizing comes after setEnabled because the extra pixel depends on isEnabled: a text of 40 by 13
  // gives a label of 41 by 14 when disabled.
  if (AutoSize) {
    const TSize size = TextExtent();
    const int grow = isEnabled() ? 0 : 1;  // the disabled look's shifted copy
    resize(size.cx + grow, size.cy + grow);
  }
  update();
}

TSize TCustomDBCaptionLabel::TextExtent() {
  // One blank keeps an empty label as high as a line of text.
  const std::string text = Caption.empty() ? std::string(" ") : Caption;
  if (measured_ && text == measuredText_ && font() == measuredFont_) return measuredSize_;
  // The image only lends the canvas a paint device to measure with; its content is dropped.
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(font());
  measuredSize_ = MarkupTextExtent(canvas, text, 0, false);
  measuredText_ = text;
  measuredFont_ = font();
  measured_ = true;
  return measuredSize_;
}

}  // namespace hqz
