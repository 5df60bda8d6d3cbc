/*
 * Keeps several combo boxes for one bar item in step. The action holds the settings, copies them
 * to a box in createWidget and pushes each later change to the boxes already made; index changes
 * and committed text come back from a box through the connections made there. A hidden list of its
 * own answers questions about rows even while no box exists.
 */
#include "controls/gui/bars/bar_lookup_combo.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>

#include "core/gui/qt_canvas.h"

namespace hqz {

TQkdxBarLookupComboControl::TQkdxBarLookupComboControl(QWidget* parent) : TLookUpComboBox0(parent) {}

// The qualified call steps past TLookUpComboBox0, so a plain virtual call would not give the same
// width.
int32_t TQkdxBarLookupComboControl::GetPictureWidth() const { return TCustomLookUpComboBox::GetPictureWidth(); }

void TQkdxBarLookupComboControl::showPopup() {
  const int picture = GetPictureWidth();
  if (picture > 0) {
    const QFontMetrics metrics(font());
    // A widest text of 120 pixels with 16-pixel pictures gives 120 + 16 + 8 = 144. The old
    // DropDownWidth takes part in the maximum, so shorter rows later leave it at 144.
    for (int32_t i = 0; i < Count(); ++i)
      DropDownWidth = std::max(DropDownWidth, metrics.horizontalAdvance(ToQString(DisplayText(i))) + picture + 8);
    view()->setMinimumWidth(DropDownWidth);
  }
  TLookUpComboBox0::showPopup();
}

void TQkdxBarLookupComboControl::keyPressEvent(QKeyEvent* event) {
  // Set before the base class handles the key, so that a focus loss it causes already counts as
  // cancelled.
  if (event->key() == Qt::Key_Escape) escapeHeld_ = true;
  TLookUpComboBox0::keyPressEvent(event);
}

void TQkdxBarLookupComboControl::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) escapeHeld_ = false;
  TLookUpComboBox0::keyReleaseEvent(event);
}

void TQkdxBarLookupComboControl::focusOutEvent(QFocusEvent* event) {
  // Runs before the base class sees the focus loss, while the box still has the text as typed.
  // Boxes that are not editable commit nothing.
  if (isEditable() && !escapeHeld_ && OnCommitText) OnCommitText(FromQString(currentText()));
  TLookUpComboBox0::focusOutEvent(event);
}

TQkdxBarLookupCombo::TQkdxBarLookupCombo(TBarItem& item, QObject* parent)
    : QWidgetAction(parent), item_(&item), list_(std::make_unique<TQkdxBarLookupComboControl>()) {}

TQkdxBarLookupCombo::~TQkdxBarLookupCombo() = default;

void TQkdxBarLookupCombo::Apply(TQkdxBarLookupComboControl& box) const {
  box.SetDisplayStyle(displayStyle_);
  box.PictureWidth = pictureWidth_;
  box.ItemHeight = itemHeight_;
  box.SetLookUp(lookUp_);
  // The index comes after the lookup, because it can only select a row that is already there.
  box.setCurrentIndex(itemIndex_);
}

QWidget* TQkdxBarLookupCombo::createWidget(QWidget* parent) {
  auto* box = new TQkdxBarLookupComboControl(parent);
  Apply(*box);
  // Connected after Apply, so index changes during the filling do not overwrite itemIndex_.
  connect(box, &QComboBox::currentIndexChanged, this, [this](int index) { itemIndex_ = index; });
  // SetText also passes the committed text on to the item's other editable boxes.
  box->OnCommitText = [this](const std::string& text) { SetText(text); };
  return box;
}

void TQkdxBarLookupCombo::SetLookUp(TCustomLookUp* lookUp) {
  lookUp_ = lookUp;
  list_->SetLookUp(lookUp);
  for (QWidget* widget : createdWidgets())
    if (auto* box = qobject_cast<TQkdxBarLookupComboControl*>(widget)) box->SetLookUp(lookUp);
}

void TQkdxBarLookupCombo::SetDisplayStyle(TDisplayStyle style) {
  displayStyle_ = style;
  list_->SetDisplayStyle(style);
  for (QWidget* widget : createdWidgets())
    if (auto* box = qobject_cast<TQkdxBarLookupComboControl*>(widget)) {
      box->SetDisplayStyle(style);
      // The boxes are on screen already, so each is asked to repaint with the new style.
      box->update();
    }
}

void TQkdxBarLookupCombo::SetPictureWidth(int32_t width) {
  pictureWidth_ = width;
  list_->PictureWidth = width;
  for (QWidget* widget : createdWidgets())
    if (auto* box = qobject_cast<TQkdxBarLookupComboControl*>(widget)) {
      box->PictureWidth = width;
      box->update();
    }
}

int32_t TQkdxBarLookupCombo::GetPictureWidth() const { return list_->GetPictureWidth(); }

std::string TQkdxBarLookupCombo::ItemText(int32_t index) const {
  return index >= 0 && index < list_->Count() ? list_->DisplayText(index) : std::string();
}

QStringList TQkdxBarLookupCombo::Items() const {
  QStringList items;
  for (int i = 0; i < list_->count(); ++i) items << list_->itemText(i);
  return items;
}

void TQkdxBarLookupCombo::SetItemHeight(int32_t height) {
  itemHeight_ = height;
  list_->ItemHeight = height;
  for (QWidget* widget : createdWidgets())
    if (auto* box = qobject_cast<TQkdxBarLookupComboControl*>(widget)) {
      box->ItemHeight = height;
      box->update();
    }
}

void TQkdxBarLookupCombo::SetText(const std::string& text) {
  text_ = text;
  for (QWidget* widget : createdWidgets())
    if (auto* box = qobject_cast<TQkdxBarLookupComboControl*>(widget); box && box->isEditable())
      box->setEditText(ToQString(text));
}

void TQkdxBarLookupCombo::SetItemIndex(int32_t index) {
  // Stored first, since with no box made yet nothing else would record it; createWidget applies it
  // later.
  itemIndex_ = index;
  for (QWidget* widget : createdWidgets())
    if (auto* box = qobject_cast<TQkdxBarLookupComboControl*>(widget)) box->setCurrentIndex(index);
}

}  // namespace hqz
