/*
 * Shows one result table in a window, with a small help panel that appears in the table's lower
 * right corner while the mouse is over that spot. Mouse moves over the table and the panel both
 * reach eventFilter, which lets UpdateHelpPanel decide on visibility. Placement is done by hand:
 * LayOutPanel sizes the outer panel and the table, and PlaceHelpPanel follows the table's size.
 * Table data are attached with SetTabData and detached in the destructor.
 */
#include "results/gui/res_table_window.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>

#include "core/base/codepage.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/tab_data.h"
#include "shell/shell_globals.h"

namespace hqz {

TF_ResTable::TF_ResTable(QWidget* parent)
    : TCustomResForm(parent),
      panel1_(new QFrame(this)),
      tab_(new TTab(panel1_)),
      help_(new QFrame(tab_)),
      helpButton_(new QToolButton(help_)) {
  setObjectName(QStringLiteral("F_ResTable"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(538, 375);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  tab_->setObjectName(QStringLiteral("Tab"));
  // Without tracking, Qt reports mouse moves only while a button is pressed, and the help panel
  // would not appear on hovering.
  tab_->setMouseTracking(true);
  tab_->installEventFilter(this);
  help_->setObjectName(QStringLiteral("P_Help"));
  help_->setFrameShape(QFrame::Panel);
  help_->setMouseTracking(true);
  help_->installEventFilter(this);
  helpButton_->setObjectName(QStringLiteral("SB_Help"));
  helpButton_->setText(QString::fromStdString(ToUtf8(ToCp1250("Pomoc"))));
  helpButton_->setAutoRaise(true);
  (new QHBoxLayout(help_))->addWidget(helpButton_);
  help_->layout()->setContentsMargins(1, 1, 1, 1);
  help_->adjustSize();
  help_->hide();
  connect(helpButton_, &QToolButton::clicked, this, &TF_ResTable::SB_HelpClick);
}

QSize TF_ResTable::sizeHint() const { return {538, 375}; }

// The table still exists here, since Qt deletes child widgets later, in the base destructor; it
// lets go of the data before that.
TF_ResTable::~TF_ResTable() { tab_->SetTabData(nullptr); }

void TF_ResTable::SetTabData(TCustomTabData* data) {
  tab_->SetTabData(data);
  // Data with help context 0 leave the window's present context in place.
  if (data && data->HelpContext != 0) HelpContext = data->HelpContext;
}

TCustomTabData* TF_ResTable::TabData() const { return tab_->TabData(); }

void TF_ResTable::SetContentVisible(bool visible) {
  panel1_->setVisible(visible);
  // With data attached, visibility is switched through the data object; the widget is switched
  // directly only when there is none.
  if (TCustomTabData* data = tab_->TabData())
    data->SetVisible(visible);
  else
    tab_->setVisible(visible);
}

void TF_ResTable::SB_HelpClick() {
  if (const auto& show = ShellGlobals().ShowHelpContext) show(HelpContext);
}

void TF_ResTable::LayOutPanel() {
  panel1_->setGeometry(rect());
  // Leaves one pixel free on each side: a panel 538 wide holds a table 536 wide.
  tab_->setGeometry(1, 1, panel1_->width() - 2, panel1_->height() - 2);
  PlaceHelpPanel();
}

void TF_ResTable::PlaceHelpPanel() {
  const QRect client = tab_->contentsRect();
  // QRect::right() is the last pixel inside, hence the + 1. With a client area from 0 to 535 and a
  // panel 60 wide, x is 474; the panel ends at 533 and two pixels stay free.
  help_->move(client.right() - help_->width() - 2 + 1, client.bottom() - help_->height() - 2 + 1);
}

void TF_ResTable::resizeEvent(QResizeEvent* event) {
  TCustomResForm::resizeEvent(event);
  LayOutPanel();
  // The no-results text is centred in the window.
  if (!ShellGlobals().ResultsExist) update();
}

void TF_ResTable::changeEvent(QEvent* event) {
  TCustomResForm::changeEvent(event);
  if (event->type() == QEvent::FontChange) tab_->FontChanged();
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) LayOutPanel();
}

void TF_ResTable::UpdateHelpPanel(const QPoint& globalPos) {
  // Global coordinates are used because the moves come from two widgets with different origins. A
  // hidden panel keeps its position and size, so its spot can be tested before it shows.
  const bool over = QRect(help_->mapToGlobal(QPoint(0, 0)), help_->size()).contains(globalPos);
  if (over == help_->isVisible()) return;
  help_->setVisible(over);
  if (over) help_->raise();
}

bool TF_ResTable::eventFilter(QObject* watched, QEvent* event) {
  // Once shown, the panel covers its spot and gets the moves in place of the table, so both are
  // watched.
  if ((watched == tab_ || watched == help_) && event->type() == QEvent::MouseMove)
    UpdateHelpPanel(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
  if (watched == help_ && event->type() == QEvent::Leave) help_->hide();
  if (watched == tab_ && event->type() == QEvent::Resize) PlaceHelpPanel();
  // The events handled above are not consumed; they still go to the base filter.
  return TCustomResForm::eventFilter(watched, event);
}

}  // namespace hqz
