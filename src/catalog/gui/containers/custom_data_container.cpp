/*
 * Hosts several program windows behind one tab set and shows one at a time, with OK, Cancel and
 * Help beside or below it. AddWindow stores a window at its tab's index and either embeds it in a
 * notebook page or makes it a child placed by PlaceWindow. A tab change passes through
 * QKTabSetChange, which may refuse it, hides the window shown last and remembers the new one. Tab
 * index, window list index and notebook page index must therefore stay in step.
 */
#include "catalog/gui/containers/custom_data_container.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>

#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/drawing/colours.h"
#include "core/gui/control_placing.h"
#include "core/text/string_table.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

constexpr int kTextNewTab = 1763;
constexpr int kHelpContext = 62310;
constexpr int kTabSetHeight = 26;
constexpr int kButtonGap = 6;

}  // namespace

TF_CustomDataContainer::TF_CustomDataContainer(QWidget* parent)
    : TdxBar_Form(parent),
      tabSet_(new TQKTabSetExt(this)),
      ok_(new QPushButton(QStringLiteral("Ok"), this)),
      cancel_(new QPushButton(QStringLiteral("Anuluj"), this)),
      help_(new QPushButton(QStringLiteral("Pomo&c"), this)) {
  setObjectName(QStringLiteral("F_CustomDataContainer"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  tabSet_->setObjectName(QStringLiteral("QKTabSet"));
  tabSet_->SetTabPosition(TQKTabPosition::tpBottom);
  tabSet_->SetStyle(TTabStyle::tsFlat);
  tabSet_->SetTabs({LoadStr(kTextNewTab)});
  tabSet_->SetUnselectedColor(clBtnHighlight);
  // The tab set asks here before a change counts; the handler answers through the reference allow.
  tabSet_->OnChange = [this](TCustomQKTabSet0&, int32_t newTab, bool& allow) { QKTabSetChange(newTab, allow); };
  ok_->setObjectName(QStringLiteral("Btn_Ok"));
  ok_->setDefault(true);
  cancel_->setObjectName(QStringLiteral("Btn_Cancel"));
  help_->setObjectName(QStringLiteral("Btn_Help"));
  connect(help_, &QPushButton::clicked, this, [] {
    if (ShellGlobals().ShowHelpContext) ShellGlobals().ShowHelpContext(kHelpContext);
  });
  connect(ok_, &QPushButton::clicked, this, [this] { CloseModal(kModalOk); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
  resize(600, 400);
  // A resize of a hidden widget delivers its resize event only at showing, so the first placement
  // is done here.
  PlaceControls();
}

TF_CustomDataContainer::~TF_CustomDataContainer() {
  // The hosted windows are not the container's: they leave it before it goes.
  for (const QPointer<TdxBar_Form>& window : windows_)
    if (window && isAncestorOf(window)) {
      // Without a null parent, Qt would delete the window together with the container. The guarded
      // pointer skips windows that were destroyed earlier.
      window->hide();
      window->setParent(nullptr);
    }
}

TQKNotebook* TF_CustomDataContainer::Notebook() const { return notebook_; }

void TF_CustomDataContainer::SetNotebook(TQKNotebook* notebook) {
  notebook_ = notebook;
  if (notebook_) notebook_->SetQKTabSet(tabSet_);
  PlaceControls();
}

void TF_CustomDataContainer::AddWindow(TdxBar_Form* window, int32_t index) {
  if (!window) return;
  // An index outside the list appends: with 3 windows, -1 and 7 both give 3, while 1 inserts
  // before the second window.
  const int32_t at = index < 0 || index > WindowCount() ? WindowCount() : index;
  windows_.insert(windows_.begin() + at, window);
  if (notebook_) {
    while (notebook_->count() <= at) notebook_->addWidget(new QWidget);
    EmbedFormInPanel(window, notebook_->widget(at));
  } else {
    // A child of the container: borderless, placed by the container.
    window->setParent(this, Qt::Widget);
    PlaceWindow(*window);
    // Only the window of the current tab may be visible, otherwise the children would cover each
    // other in the same area.
    window->setVisible(ActiveWindow() == window);
  }
  NotifyOwnerForm();
}

// Gives null for an index outside the list and also for an entry whose window has been destroyed,
// as such entries stay in the list and keep the later indices unchanged.
TdxBar_Form* TF_CustomDataContainer::WindowAt(int32_t index) const {
  return index < 0 || index >= WindowCount() ? nullptr : windows_[static_cast<size_t>(index)].data();
}

TdxBar_Form* TF_CustomDataContainer::ActiveWindow() const { return WindowAt(tabSet_->TabIndex()); }

// While the container is hidden the object just waits; showEvent hands it to ShowPendingObject.
void TF_CustomDataContainer::SetPendingObject(TStreamableObject* object) {
  pending_ = object;
  if (pending_ && isVisible()) ShowPendingObject(pending_);
}

void TF_CustomDataContainer::ShowPendingObject(TStreamableObject*) {}

void TF_CustomDataContainer::TabWindowShown(TdxBar_Form&) {}

void TF_CustomDataContainer::NotifyOwnerForm() {
  // Comes before the base call, so the owner is told when the container's minimum size is already
  // final.
  TakeOverMinimumSizes();
  TdxBar_Form::NotifyOwnerForm();
}

void TF_CustomDataContainer::QKTabSetChange(int32_t newTab, bool& allowChange) {
  // Refusing an index without a window keeps the tab set from standing on a tab that has nothing
  // to show.
  if (Loading || newTab < 0 || newTab >= WindowCount()) {
    allowChange = false;
    return;
  }
  // The tab set already answers the new index: the old window is the one shown last.
  TdxBar_Form* shown = WindowAt(newTab);
  if (TdxBar_Form* old = shown_; old && old != shown) {
    // The focused field gives up the focus while its window is still visible, so its focus-out
    // handling runs before the hide.
    if (QWidget* focus = old->focusWidget()) focus->clearFocus();
    old->hide();
  }
  if (notebook_) notebook_->setCurrentIndex(newTab);
  if (!notebook_) PlaceWindow(*shown);
  shown->show();
  shown->raise();
  shown_ = shown;
  TabWindowShown(*shown);
  allowChange = true;
}

void TF_CustomDataContainer::TakeOverMinimumSizes() {
  // Height the container needs besides the hosted window. With bottom tabs the buttons share the
  // tab row, so it is 26 and a window minimum of 300 asks for 326; with top tabs the button row
  // and its gap of 6 are added.
  const int extraHeight =
      kTabSetHeight + (tabSet_->TabPosition() == TQKTabPosition::tpTop ? ok_->sizeHint().height() + kButtonGap : 0);
  QSize minimum = minimumSize();
  for (const QPointer<TdxBar_Form>& window : windows_) {
    if (!window) continue;
    const QSize own = window->minimumSize();
    // A minimum of 0 means the window sets none in that direction.
    if (own.width() > 0) minimum.setWidth(std::max(minimum.width(), own.width()));
    if (own.height() > 0) minimum.setHeight(std::max(minimum.height(), own.height() + extraHeight));
    // The limit now lives in the container; a window keeping its own could refuse the geometry
    // that PlaceWindow gives it.
    window->setMinimumSize(0, 0);
  }
  setMinimumSize(minimum);
}

void TF_CustomDataContainer::showEvent(QShowEvent* event) {
  // The placement is the container's own only while it is a window with a border.
  StorePlacement = isWindow() && !windowFlags().testFlag(Qt::FramelessWindowHint);
  TdxBar_Form::showEvent(event);
  // A tab must be selected before the loop below, because ActiveWindow reads the tab index.
  if (tabSet_->TabIndex() < 0) tabSet_->SetTabIndex(0);
  for (const QPointer<TdxBar_Form>& window : windows_)
    if (window && !notebook_) window->setVisible(window == ActiveWindow());
  // Gives the first tab change an old window to hide.
  if (!shown_) shown_ = ActiveWindow();
  if (pending_) {
    TStreamableObject* object = pending_;
    // Cleared before the call, so an object that an override sets as pending meanwhile is not
    // lost.
    pending_ = nullptr;
    ShowPendingObject(object);
  }
}

void TF_CustomDataContainer::resizeEvent(QResizeEvent* event) {
  TdxBar_Form::resizeEvent(event);
  PlaceControls();
}

void TF_CustomDataContainer::PlaceControls() {
  const int w = width(), h = height();
  const QSize button = ok_->sizeHint().expandedTo(QSize(75, 25));
  const int buttonsTop = h - button.height() - 4;
  // The buttons are laid from the right edge. With a width of 600 and buttons 75 wide, Help starts
  // at 521, Cancel at 442 and OK at 363; x ends at 359, which is the width left for a bottom tab
  // set.
  int x = w - 4;
  for (QPushButton* b : {help_, cancel_, ok_}) {
    x -= button.width();
    b->setGeometry(x, buttonsTop, button.width(), button.height());
    x -= 4;
  }
  if (tabSet_->TabPosition() == TQKTabPosition::tpBottom)
    tabSet_->setGeometry(0, h - kTabSetHeight, x, kTabSetHeight);
  else
    tabSet_->setGeometry(0, 0, w, kTabSetHeight);
  if (notebook_) {
    const bool bottom = tabSet_->TabPosition() == TQKTabPosition::tpBottom;
    // The height reads the tab set's new position, so the tab set has to be placed first.
    notebook_->setGeometry(0, bottom ? 0 : kTabSetHeight, w,
                           bottom ? tabSet_->y() : buttonsTop - kButtonGap - kTabSetHeight);
  }
  for (const QPointer<TdxBar_Form>& window : windows_)
    if (window && !notebook_ && window->parentWidget() == this) PlaceWindow(*window);
}

// Relies on the geometry of the tab set and the OK button, so PlaceControls must have placed both.
// With top tabs, OK at y 371 leaves 371 - 6 - 26 = 339 for the window.
void TF_CustomDataContainer::PlaceWindow(TdxBar_Form& window) {
  if (tabSet_->TabPosition() == TQKTabPosition::tpBottom)
    window.setGeometry(0, 0, width(), tabSet_->y());
  else
    window.setGeometry(0, tabSet_->height(), width(), ok_->y() - kButtonGap - tabSet_->height());
}

}  // namespace hqz
