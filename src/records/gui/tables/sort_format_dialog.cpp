/*
 * Lets the user tick the columns of a table (mode 0) or pick one sort key (mode 1). Both modes
 * share mask_: in mode 0 bit i stands for check box i, in mode 1 the value is the index of the
 * radio button. The constructor turns the item texts into choices and finishes with LayOut, which
 * places everything by hand and needs the choices and the visible groups settled first. Accepting
 * writes mask_ and, if offered, firstLineOnly_; cancelling leaves them as they were passed in.
 */
#include "records/gui/tables/sort_format_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "records/tables/tab_data.h"

namespace hqz {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// "caption|hint": the caption, and the hint after the bar.
void CaptionAndHint(QWidget& widget, const std::string& text, void (*setCaption)(QWidget&, const QString&)) {
  // Without a bar the whole text is the caption and the tool tip is emptied. The npos test is
  // needed because npos + 1 wraps to 0 and would repeat the caption as the hint.
  const size_t bar = text.find('|');
  setCaption(widget, ToQString(text.substr(0, bar)));
  widget.setToolTip(bar == std::string::npos ? QString() : ToQString(text.substr(bar + 1)));
}

}  // namespace

// Returned by reference, so a caller can assign the handler. The dialog enables its help button
// from it once, at construction, and checks it again on the click.
THelpContextHandler& HelpContextHandler() {
  static THelpContextHandler handler;
  return handler;
}

TF_SortFormat::TF_SortFormat(QWidget* owner, int mode, bool firstLineOnly, uint32_t maskLow, uint32_t maskHigh,
                             const std::vector<std::string>& items)
    : QDialog(owner),
      mode_(mode),
      mask_((static_cast<uint64_t>(maskHigh) << 32) | maskLow),
      firstLineOnly_(firstLineOnly),
      helpContext_(mode == 0 ? kHelpTabFormat : kHelpTabSort) {
  setObjectName("F_SortFormat");
  radioGroup_ = new QGroupBox(Text("Klucz sortowania"), this);
  checkBoxGroup_ = new QGroupBox(Text("Umieść w tabeli następujące kolumny"), this);
  firstLineGroup_ = new QGroupBox(this);
  firstLineBox_ = new QCheckBox(firstLineGroup_);
  radios_ = new QButtonGroup(this);
  buttons_ = new QWidget(this);
  auto* buttonRow = new QHBoxLayout(buttons_);
  okButton_ = new QPushButton(Text("OK"), buttons_);
  auto* cancel = new QPushButton(Text("Anuluj"), buttons_);
  auto* help = new QPushButton(Text("Pomo&c"), buttons_);
  okButton_->setDefault(true);
  buttonRow->addWidget(okButton_);
  buttonRow->addWidget(cancel);
  buttonRow->addWidget(help);
  connect(okButton_, &QPushButton::clicked, this, &TF_SortFormat::accept);
  connect(cancel, &QPushButton::clicked, this, &TF_SortFormat::reject);
  help->setEnabled(static_cast<bool>(HelpContextHandler()));
  connect(help, &QPushButton::clicked, this, [this] {
    if (HelpContextHandler()) HelpContextHandler()(helpContext_);
  });

  radioGroup_->setVisible(mode_ == 1);
  checkBoxGroup_->setVisible(mode_ == 0);
  firstLineGroup_->hide();
  if (mode_ == 0) {
    for (const std::string& item : items) {
      // Items such as "%GTitle|Hint" set the title of the option group; another letter after the
      // percent sign sets the text of its check box. They take no mask bit, so the columns after
      // them keep consecutive bits. A lone "%" is an ordinary column.
      if (item.size() > 1 && item[0] == '%') {
        firstLineGroup_->show();
        firstLineBox_->setChecked(firstLineOnly_);
        const std::string rest = item.substr(2);
        if (item[1] == 'G')
          CaptionAndHint(*firstLineGroup_, rest,
                         [](QWidget& w, const QString& t) { static_cast<QGroupBox&>(w).setTitle(t); });
        else
          CaptionAndHint(*firstLineBox_, rest,
                         [](QWidget& w, const QString& t) { static_cast<QCheckBox&>(w).setText(t); });
        ++optionItems_;
        continue;
      }
      auto* box = new QCheckBox(ToQString(item), checkBoxGroup_);
      // choices_.size() is still the index of this box, as it is appended afterwards. The test
      // against 64 avoids a shift by the full width, which is undefined; later boxes start
      // unticked.
      box->setChecked(choices_.size() < 64 && (mask_ >> choices_.size()) & 1);
      choices_.push_back(box);
    }
    connect(firstLineBox_, &QCheckBox::toggled, this, &TF_SortFormat::FirstLineToggled);
    // The box was set before the signal was connected, so the initial state is applied by hand.
    FirstLineToggled();
  } else {
    for (const std::string& item : items) {
      auto* radio = new QRadioButton(ToQString(item), radioGroup_);
      radios_->addButton(radio, static_cast<int>(choices_.size()));
      choices_.push_back(radio);
    }
    // An index without a button gives null, and no radio button starts checked.
    if (QAbstractButton* chosen = radios_->button(static_cast<int>(mask_ & 0xFFFF))) chosen->setChecked(true);
  }
  LayOut();
}

void TF_SortFormat::FirstLineToggled() {
  // isVisibleTo answers correctly before the dialog is shown, when isVisible would still be false.
  if (firstLineGroup_->isVisibleTo(this)) checkBoxGroup_->setEnabled(!firstLineBox_->isChecked());
}

void TF_SortFormat::LayOut() {
  const QFontMetrics metrics(font());
  const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
  const int buttonsWidth = buttons_->sizeHint().width();
  const int buttonsHeight = buttons_->sizeHint().height();
  QGroupBox* list = mode_ == 0 ? checkBoxGroup_ : radioGroup_;
  int widest = 0;
  for (QWidget* choice : choices_) widest = std::max(widest, choice->sizeHint().width());
  const bool option = firstLineGroup_->isVisibleTo(this);
  const int optionWidth =
      option ? std::max(metrics.horizontalAdvance(firstLineGroup_->title()), firstLineBox_->sizeHint().width()) + 56
             : 0;
  double rowFactor = 1.5;
  // Every pass lays out the whole dialog and shrinks the rows if it is taller than 80% of the
  // screen. At height 1200 on a screen of 1000 the factor goes from 1.5 to 1.0. Margins and
  // buttons do not shrink along, so one pass may not be enough; after the fourth the last layout
  // stands.
  for (int pass = 0; pass < 4; ++pass) {
    const int row = static_cast<int>(std::lround(rowFactor * metrics.height()));
    const int count = static_cast<int>(choices_.size());
    const int w1 = widest + 48;
    int perColumn = count;
    int listWidth = w1;
    int listHeight = (count + 1) * row;
    // A list too tall for its width is split in two. With 20 choices, rows of 24 and w1 of 148,
    // 504 exceeds 222, so there are 10 rows a column, height 264 and width 312. An odd count puts
    // the extra choice in the first column.
    if (listHeight > rowFactor * w1 && count > 1) {
      perColumn = (count + 1) / 2;
      listHeight = (perColumn + 1) * row;
      listWidth = 2 * w1 + 16;
    }
    const int width = std::max({listWidth, buttonsWidth, optionWidth});
    int top = 8;
    if (option) {
      firstLineGroup_->setGeometry(8, top, width, 2 * row + 8);
      // Relative to the group, not the dialog; the first row is left for the title. The choices
      // are placed the same way in their list.
      firstLineBox_->setGeometry(12, row, width - 24, row);
      top += 2 * row + 16;
    }
    list->setGeometry(8, top, width, listHeight);
    for (int i = 0; i < count; ++i) {
      const int column = i / std::max(1, perColumn);
      choices_[static_cast<size_t>(i)]->setGeometry(12 + column * (w1 + 16), row + (i % std::max(1, perColumn)) * row,
                                                    w1 - 8, row);
    }
    top += listHeight + 8;
    buttons_->setGeometry(8 + (width - buttonsWidth) / 2, top, buttonsWidth, buttonsHeight);
    const int height = top + buttonsHeight + 8;
    setFixedSize(width + 16, height);
    if (height <= 0.8 * screenHeight) break;
    rowFactor *= 0.8 * screenHeight / height;
  }
}

void TF_SortFormat::accept() {
  if (mode_ == 1) {
    // The ids were given out from 0 in item order, so the checked id is the index of the item.
    mask_ = static_cast<uint64_t>(static_cast<int64_t>(radios_->checkedId()));
    QDialog::accept();
    return;
  }
  uint64_t mask = 0;
  // Boxes greyed out by the first-line option still count, so at least one must be ticked even
  // then.
  for (size_t i = 0; i < choices_.size() && i < 64; ++i)
    if (static_cast<QCheckBox*>(choices_[i])->isChecked()) mask |= uint64_t{1} << i;
  if (mask == 0) {
    ShowErrorId(kMsgTableNeedsColumn);
    // The dialog stays open and mask_ keeps its former value.
    return;
  }
  mask_ = mask;
  if (firstLineGroup_->isVisibleTo(this)) firstLineOnly_ = firstLineBox_->isChecked();
  QDialog::accept();
}

}  // namespace hqz
