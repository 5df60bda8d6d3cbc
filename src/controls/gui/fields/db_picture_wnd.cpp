/*
 * Chooses a picture and hint for the bound field and paints the picture through the drawing
 * engine. A value refresh sets visibility, enabled state and hint, then ChooseFieldPicture picks
 * from the field, the source and that hint. A state refresh leaves picture and hint alone.
 */
#include "controls/gui/fields/db_picture_wnd.h"

#include "core/gui/qt_canvas.h"
#include "records/binding/field.h"

namespace hqz {

TQKDBPictureWnd::TQKDBPictureWnd(QWidget* parent) : QWidget(parent), TFieldControlBase(*this, fckInput, true) {}

void TQKDBPictureWnd::SetPictureSymbolSource(TPictureSymbolSource source) {
  if (source == source_) return;
  source_ = source;
  ChooseFieldPicture();
  update();
}

void TQKDBPictureWnd::SetHint(const std::string& hint) {
  hint_ = hint;
  setToolTip(ToQString(hint));
}

void TQKDBPictureWnd::ShowFieldValue() {
  // The hint must be set before the choice, which takes hint_ as an input and then replaces it
  // with its own.
  if (FollowField(true)) SetHint(PictureWndHint(BoundField()->GetHint()));
  ChooseFieldPicture();
  update();
}

void TQKDBPictureWnd::ChooseFieldPicture() {
  TCustomQKField* field = BoundField();
  const TPictureChoice choice = ChoosePicture(field, source_, hint_);
  picture_ = choice.Picture;
  SetHint(choice.Hint);
  if (choice.ShowHint) showHint_ = true;
  // With HideIfEmpty this step has the last word on visibility, replacing what FollowField set
  // before.
  if (!HideIfEmpty) return;
  if (!picture_)
    setVisible(false);
  else
    setVisible(VisibleAsField && field ? field->GetVisible() : true);
}

void TQKDBPictureWnd::ShowFieldState() {
  if (TCustomQKField* field = BoundField()) {
    if (VisibleAsField) setVisible(field->GetVisible());
    setEnabled(field->GetEnabled());
  } else {
    if (VisibleAsField) setVisible(true);
    setEnabled(true);
  }
  update();
}

void TQKDBPictureWnd::DrawPicture(TCanvas& canvas) {
  // The painter may be unset, so it is tested before the call; nothing is drawn then.
  const auto& paint = PictureEngine().PaintPicture;
  if (picture_ && paint) paint(canvas, {0, 0, width(), height()}, *picture_, !isEnabled());
}

void TQKDBPictureWnd::paintEvent(QPaintEvent*) {
  TQtCanvas canvas(this);
  DrawPicture(canvas);
}

}  // namespace hqz
