/*
 * Lets the program-wide progress reporter and position line drive Qt widgets through small
 * adaptors, and builds the panel that owns those adaptors. Binding hands the adaptors' addresses
 * to the two reporters; unbinding takes them back, and must happen before the panel's members go.
 */
#include "core/gui/progress_window.h"

#include <QHBoxLayout>

#include "core/base/codepage.h"

namespace hqz {

// ---- adaptors ----

void TQtProgressControl::SetVisible(bool visible) {
  if (widget_) widget_->setVisible(visible);
}

void TQtProgressControl::Repaint() {
  if (widget_) widget_->repaint();
}

void TQtProgressText::SetVisible(bool visible) {
  if (label_) label_->setVisible(visible);
}

void TQtProgressText::Repaint() {
  if (label_) label_->repaint();
}

void TQtProgressText::SetText(const std::string& text) {
  // The bytes go from code page 1250 by way of UTF-8 to Qt's string.
  if (label_) label_->setText(QString::fromStdString(ToUtf8(text)));
}

void TQtProgressBar::SetVisible(bool visible) {
  if (bar_) bar_->setVisible(visible);
}

void TQtProgressBar::Repaint() {
  if (bar_) bar_->repaint();
}

void TQtProgressBar::SetRange(int32_t min, int32_t max) {
  if (bar_) bar_->setRange(min, max);
}

void TQtProgressBar::SetPosition(int32_t position) {
  if (bar_) bar_->setValue(position);
}

// ---- panel ----

TProgressPanel::TProgressPanel(QWidget* parent)
    : QWidget(parent),
      caption_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      percent_(new QLabel(this)),
      panelControl_(this),
      captionControl_(caption_),
      percentControl_(percent_),
      barControl_(bar_) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Plain text keeps a caption with "<" or "&" in it from being read as markup.
  caption_->setTextFormat(Qt::PlainText);
  percent_->setTextFormat(Qt::PlainText);
  // The percentage has a label of its own.
  bar_->setTextVisible(false);
  bar_->setRange(0, 100);
  bar_->setFixedWidth(160);
  // Room for the longest percentage is reserved at once, so that the bar does not shift as the
  // digits grow.
  percent_->setMinimumWidth(percent_->fontMetrics().horizontalAdvance(QStringLiteral("100.0%")) + 4);
  percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(caption_, 1);
  layout->addWidget(bar_);
  layout->addWidget(percent_);
  bar_->hide();
  hide();
}

// The destructor's body runs while the adaptors still exist, so the reporters are not left
// pointing at destroyed ones.
TProgressPanel::~TProgressPanel() { Unbind(); }

void TProgressPanel::Bind(QLabel* positionPanel, QWidget* statusPanel) {
  positionControl_ = positionPanel ? std::make_unique<TQtProgressText>(positionPanel) : nullptr;
  statusControl_ = statusPanel ? std::make_unique<TQtProgressControl>(statusPanel) : nullptr;
  ApplProgress().SetControls(statusControl_.get(), &captionControl_, &percentControl_, &barControl_, &panelControl_,
                             positionControl_.get());
  ApplPosLine().SetPanel(positionControl_.get());
}

void TProgressPanel::Unbind() {
  // The bar's address tells whose controls are set: when another panel has been bound since, its
  // controls stay.
  if (ApplProgress().Bar() == &barControl_)
    ApplProgress().SetControls(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The position line is tested on its own, as its panel can be set apart from the reporter's
  // controls.
  if (positionControl_ && ApplPosLine().Panel() == positionControl_.get()) ApplPosLine().SetPanel(nullptr);
}

bool TProgressPanel::Bound() const { return ApplProgress().Bar() == &barControl_; }

}  // namespace hqz
