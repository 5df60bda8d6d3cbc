/*
 * Copies a field's state into a group box and a panel on each refresh. ShowFieldValue does the
 * copying, and the caption and colour setters run it again so that a change shows at once.
 * Switching one of these options off stops the copying but keeps the caption or colours last
 * taken.
 */
#include "controls/gui/fields/db_panels.h"

#include "records/binding/field.h"

namespace hqz {

// ---- group box ----

TCustomQKDBGroupBox::TCustomQKDBGroupBox(QWidget* parent)
    : TCustomQKGroupBox(parent), TFieldControlBase(*this, fckDisplay, true) {}

void TCustomQKDBGroupBox::SetFieldCaption(bool on) {
  if (on == fieldCaption_) return;
  fieldCaption_ = on;
  ShowFieldValue();
}

int TCustomQKDBGroupBox::FrameTop(TCanvas& canvas) const { return TCustomQKGroupBox::FrameTop(canvas) - 1; }

void TCustomQKDBGroupBox::ShowFieldValue() {
  if (!FollowField(true)) return;
  // FollowField returned true, so BoundField is not null here.
  if (fieldCaption_) Caption = BoundField()->GetCaption();
  if (!isHidden()) update();
}

// ---- panel ----

TCustomQKDBPanel::TCustomQKDBPanel(QWidget* parent) : TQKPanel(parent), TFieldControlBase(*this, fckDisplay, true) {}

void TCustomQKDBPanel::SetVisibleAsField(bool on) {
  if (on == visibleAsField_) return;
  visibleAsField_ = on;
  // Switching off leaves the visibility as it stands; after switching on, the hiding options count
  // from the next refresh.
  if (on)
    if (TCustomQKField* field = BoundField()) setVisible(field->GetVisible());
}

void TCustomQKDBPanel::SetFieldCaption(bool on) {
  if (on == fieldCaption_) return;
  fieldCaption_ = on;
  ShowFieldValue();
}

void TCustomQKDBPanel::SetFieldColor(bool on) {
  if (on == fieldColor_) return;
  fieldColor_ = on;
  ShowFieldValue();
}

void TCustomQKDBPanel::ShowFieldValue() {
  TCustomQKField* field = BoundField();
  if (!field) {
    setVisible(false);
    return;
  }
  if (visibleAsField_) setVisible(VisibleByFieldRule(*field));
  setEnabled(field->GetEnabled());
  if (fieldCaption_) Caption = field->GetCaption();
  if (fieldColor_) {
    // clNone means the field sets no colour of its own, and the panel keeps the one it has.
    if (const TColor c = field->GetBackGroundColor(); c != clNone) Color = c;
    if (const TColor c = field->GetFontColor(); c != clNone) FontColor = c;
  }
  if (!isHidden()) update();
}

}  // namespace hqz
