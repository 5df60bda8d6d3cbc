/*
 * Lays out and runs a modal message box. The constructor measures the button row first, gives the
 * panel the room the screen has left, and fixes the window to the size that results. Execute runs
 * the dialog's event loop and returns answer_, which a button click or a rejection sets before the
 * dialog ends. Both ways out pass through done, where the position is stored. Key presses that the
 * focused child leaves unused become a rejection, a focus move or a button click.
 */
#include "shell/gui/message_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "core/base/codepage.h"
#include "core/gui/form_placement.h"
#include "core/messages/message_box.h"
#include "shell/gui/message_canvas.h"
#include "shell/gui/message_panel.h"

namespace hqz {
namespace {

// The room the window manager's frame takes around a top-level window; known
// only for windows already shown, so taken from the window the box belongs to.
QSize FrameExtra(const QWidget* reference) {
  if (!reference || !reference->isVisible()) return {0, 0};
  const QWidget* window = reference->window();
  const QSize extra = window->frameGeometry().size() - window->geometry().size();
  // A negative difference counts as 0, so it cannot add to the room the constructor works out for
  // the text.
  return {std::max(0, extra.width()), std::max(0, extra.height())};
}

}  // namespace

// The loop stops one character early, so an "&" at the very end is no accelerator. A doubled "&&"
// is a literal ampersand and both characters are skipped: "A && &B" gives "b".
QChar CaptionAccelerator(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return QChar();
}

TF_MessageBoxExt::TF_MessageBoxExt(QWidget* owner, std::span<const int> extraButtons, uint32_t flags,
                                   const std::string& caption, const std::string& text)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      panel_(new TF_CustomMessage(this)),
      buttons_(std::make_unique<TSystemButtonsCreator>(this)) {
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(QString::fromStdString(ToUtf8(caption)));
  const QWidget* reference = owner ? owner : QApplication::activeWindow();
  if (!owner && reference) setScreen(reference->screen());

  panel_->SetMessageText(text);
  // The mask keeps bits 4 to 7 in place: flags of 0x34 give 48, which is mtWarning.
  panel_->SetMessageType(static_cast<int>(flags & 0xF0));

  const auto onClick = [this](int id) { ButtonClicked(id); };
  buttons_->AddStandardButtons(flags, false, onClick);
  buttons_->AddButtons(extraButtons, onClick, false);
  buttons_->SetHorzAlignment(2);
  buttons_->SetVertAlignment(3);

  // The buttons have to exist by now: the row's width is the least width of the panel, and its
  // height comes off the height left for the text.
  const TSize row = buttons_->GetSize();
  const int rowWidth = row.cx + 2 * TSystemButtonsCreator::kMargin;
  const int rowHeight = row.cy + 2 * TSystemButtonsCreator::kMargin;
  const QRect screen = MessageScreenRect(reference ? reference : this);
  const QSize frame = FrameExtra(reference);
  const TSize panelSize =
      panel_->CalcSize(rowWidth, screen.width() - frame.width(), 6, screen.height() - frame.height() - rowHeight);

  // The row's width is applied once more because CalcSize is also bound by the screen's width,
  // which may be the smaller of the two.
  const int width = std::max(panelSize.cx, rowWidth);
  const int height = panelSize.cy + rowHeight + 2;
  setFixedSize(width, height);
  // The panel gets its final size before ArrangeControls, which places the contents within it.
  panel_->setGeometry(0, 0, width, panelSize.cy);
  panel_->ArrangeControls();
  buttons_->Arrange();
  panel_->show();

  setObjectName(QStringLiteral("F_MessageBoxExt"));
  // Centres the window with its frame: on a 1920 pixel wide screen, a 400 pixel window with 16
  // pixels of frame starts at 752. A stored position replaces this one, so the load comes after
  // the move, and after the object name it is stored under.
  move(screen.left() + (screen.width() - width - frame.width()) / 2,
       screen.top() + (screen.height() - height - frame.height()) / 2);
  LoadFormPosition(*this, kWindowPlacementStore);

  if (!buttons_->Buttons().empty()) {
    QPushButton* first = buttons_->Buttons().front();
    first->setDefault(true);
    first->setFocus();
  }
}

TF_MessageBoxExt::~TF_MessageBoxExt() = default;

// The result of exec is of no use here, since ButtonClicked ends the dialog as rejected for each
// button; only answer_ tells them apart.
int TF_MessageBoxExt::Execute() {
  exec();
  return answer_;
}

QPushButton* TF_MessageBoxExt::Button(int id) const {
  for (QPushButton* b : buttons_->Buttons())
    if (ButtonId(b) == id) return b;
  return nullptr;
}

void TF_MessageBoxExt::ButtonClicked(int id) {
  answer_ = id;
  // Goes straight to done, because reject would overwrite the id with idCancel.
  done(QDialog::Rejected);
}

void TF_MessageBoxExt::done(int result) {
  // Stored before QDialog::done, which hides the window.
  SaveFormPosition(*this, kWindowPlacementStore);
  QDialog::done(result);
}

void TF_MessageBoxExt::reject() {
  answer_ = idCancel;
  // QDialog::reject calls done in turn, so a cancelled window keeps its position too.
  QDialog::reject();
}

void TF_MessageBoxExt::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    reject();
    return;
  }
  // As in the system's dialogs, the arrow keys move between the buttons (the
  // buttons take left and right themselves) and an accelerator letter pressed
  // alone presses its button.
  if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && event->modifiers() == Qt::NoModifier) {
    focusNextPrevChild(event->key() == Qt::Key_Down);
    return;
  }
  // Shift and the keypad are ignored, so "Y" and "y" press the same button, while Ctrl or Alt
  // combinations pass on to QDialog.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const QString typed = event->text();
  if (mods == Qt::NoModifier && typed.size() == 1 && typed[0].isPrint()) {
    const QChar key = typed[0].toLower();
    for (QPushButton* b : buttons_->Buttons()) {
      // A caption without accelerator gives the null character, which no printable key equals.
      if (b->isEnabled() && CaptionAccelerator(b->text()) == key) {
        b->setFocus();
        b->click();
        return;
      }
    }
  }
  QDialog::keyPressEvent(event);
}

}  // namespace hqz
