/*
 * Splits a window into a left pane and a right area and keeps the left width in the settings. The
 * width is read once, at the first showing, and written back by the destructor if it was read.
 * Both go through SettingsKey, so the form's name and its owners must be the same at both times,
 * or the width lands under another key.
 */
#include "catalog/gui/containers/vsplit_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QSplitter>
#include <algorithm>

#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"

namespace hqz {
namespace {

constexpr int kSettingsStore = 1;
constexpr int kMinLeftWidth = 200;
constexpr int kDefaultLeftWidth = 100;
constexpr char kLeftListWidth[] = "LeftListWidth";

}  // namespace

std::string SplitFormSettingsKey(const TdxBar_Form& form, const std::string& settingsName) {
  if (!settingsName.empty()) return settingsName;
  std::string key = FromQString(form.objectName());
  // Each step puts one more owner in front: C owned by B, itself owned by A, grows from "C" to
  // "B.C" and then "A.B.C".
  for (const TdxBar_Form* owner = form.OwnerForm(); owner; owner = owner->OwnerForm())
    key = FromQString(owner->objectName()) + "." + key;
  return key;
}

TF_CustomVSplitForm::TF_CustomVSplitForm(QWidget* parent)
    : TdxBar_Form(parent),
      panel1_(new QFrame(this)),
      left_(new QFrame),
      splitter_(new QSplitter(Qt::Horizontal)),
      right_(new QFrame) {
  setObjectName(QStringLiteral("F_CustomVSplitForm"));
  panel1_->setObjectName(QStringLiteral("Panel1"));
  left_->setObjectName(QStringLiteral("P_Left"));
  splitter_->setObjectName(QStringLiteral("cxS_Left"));
  right_->setObjectName(QStringLiteral("P_Right"));
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel1_);
  auto* inner = new QHBoxLayout(panel1_);
  inner->setContentsMargins(0, 0, 0, 0);
  inner->addWidget(splitter_);
  splitter_->addWidget(left_);
  splitter_->addWidget(right_);
  splitter_->setOpaqueResize(true);
  splitter_->setChildrenCollapsible(false);
  // Extra width goes to the right area when the window grows; the left pane keeps its own.
  splitter_->setStretchFactor(1, 1);
  left_->setMinimumWidth(kMinLeftWidth);
  left_->resize(kDefaultLeftWidth, left_->height());
  panel1_->setFrameShape(QFrame::NoFrame);
  panel1_->setFrameShadow(QFrame::Sunken);
}

TF_CustomVSplitForm::~TF_CustomVSplitForm() {
  // A window that was never shown has no real width, so it must not overwrite the stored one.
  // During destruction this call reaches this class's SaveSplitLayout, not a derived override.
  if (splitLoaded_) SaveSplitLayout();
}

void TF_CustomVSplitForm::SetContentVisible(bool visible) { panel1_->setVisible(visible); }

void TF_CustomVSplitForm::LoadSplitLayout() {
  const int current = splitter_->sizes().value(0, left_->width());
  leftWidth_ = ConfigReadInteger(SettingsKey(), kLeftListWidth, kSettingsStore, current);
  // A stored width below the pane's minimum is raised to it: with the minimum of 200, 120 becomes
  // 200.
  if (leftWidth_ < left_->minimumWidth()) leftWidth_ = left_->minimumWidth();
  // Leaves at least 1 pixel for the right area even if the splitter is still narrower than the
  // left pane: 150 wide with a left width of 200 gives 200 and 1.
  const int total = std::max(splitter_->width(), leftWidth_ + 1);
  splitter_->setSizes({leftWidth_, total - leftWidth_});
}

void TF_CustomVSplitForm::SaveSplitLayout() {
  const int width = splitter_->sizes().value(0, 0);
  // A splitter that reports 0 for the left pane leaves the last known width to be saved.
  if (width > 0) leftWidth_ = width;
  ConfigWriteInteger(leftWidth_, SettingsKey(), kLeftListWidth, kSettingsStore);
}

void TF_CustomVSplitForm::showEvent(QShowEvent* event) {
  TdxBar_Form::showEvent(event);
  // Later showings keep the width the user has set since.
  if (splitLoaded_) return;
  splitLoaded_ = true;
  LoadSplitLayout();
}

void TF_CustomVSplitForm::changeEvent(QEvent* event) {
  TdxBar_Form::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // A lowered inner bevel only while maximized.
  panel1_->setFrameShape(FrameWidget()->isMaximized() ? QFrame::Panel : QFrame::NoFrame);
}

}  // namespace hqz
