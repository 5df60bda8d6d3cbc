/*
 * Runs the life of a pull-down: Init closes the pop-up that is open, ShowPullDown makes this one
 * current and installs the application-wide filter, and closing or destruction undoes both. The
 * filter keeps no pull-down of its own but asks CurrentPullDown at each event, so one filter
 * serves whichever window is current. Closes caused by mouse presses and activation changes are
 * queued, so the event that caused them is delivered first. TPullDownDockPlaceForm adds a hosted
 * form and forwards the selection hooks to it.
 */
#include "controls/gui/popups/pull_down_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "records/gui/controls/popup_look_up.h"

namespace hqz {
namespace {

constexpr int kSizeStore = 1;

class TPullDownFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// A non-null pointer means installed. InstallFilter and RemoveFilter keep that true and may be
// called repeatedly.
std::unique_ptr<TPullDownFilter>& Filter() {
  static std::unique_ptr<TPullDownFilter> filter;
  return filter;
}

void InstallFilter() {
  if (Filter()) return;
  Filter() = std::make_unique<TPullDownFilter>();
  qApp->installEventFilter(Filter().get());
}

// On Esc this can run inside the filter's own eventFilter, through close(), and destroy the
// filter. Code after that close must therefore not use the filter's members.
void RemoveFilter() {
  if (!Filter()) return;
  qApp->removeEventFilter(Filter().get());
  Filter().reset();
}

// The pull-down itself, a widget inside it or a window it owns.
bool BelongsTo(const QWidget* widget, const QWidget* pullDown) {
  // parentWidget also leads from a window to the one that owns it, so a dialog opened from the
  // pull-down counts as part of it. A null widget gives false.
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w == pullDown) return true;
  return false;
}

void ClosePullDown(TPullDownForm* pullDown) {
  // The pull-down is the timer's context, so the call is dropped if the window is destroyed first.
  if (pullDown) QTimer::singleShot(0, pullDown, [pullDown] { pullDown->close(); });
}

bool TPullDownFilter::eventFilter(QObject* watched, QEvent* event) {
  TPullDownForm* pullDown = CurrentPullDown();
  if (!pullDown) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
      // Closed at once and the key swallowed, so that the same Esc doesn't also act on the window
      // below.
      pullDown->close();
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget) return false;  // the window's copy of the event; the widget's follows
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!(mouse->button() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) return false;
      if (BelongsTo(widget, pullDown)) return false;
      const QRect area(pullDown->mapToGlobal(QPoint(0, 0)), pullDown->size());
      // A left press within the window's rectangle is let pass even if another widget receives it.
      // Right and middle presses and double clicks on a foreign widget close the pull-down there
      // too.
      if (mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress &&
          area.contains(mouse->globalPosition().toPoint()))
        return false;
      ClosePullDown(pullDown);
      return false;  // the press still reaches its target
    }
    case QEvent::WindowDeactivate: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || !widget->isWindow()) return false;
      if (widget == pullDown) {
        ClosePullDown(pullDown);  // it lost the keyboard focus
        return false;
      }
      // Another window goes inactive: close unless the pull-down took the activation.
      QPointer<TPullDownForm> guard(pullDown);
      // The new active window isn't settled during the deactivation, so the test waits for the
      // next turn of the event loop. If no window is active then, BelongsTo gets null and the
      // pull-down closes.
      QTimer::singleShot(0, pullDown, [guard] {
        if (guard && !BelongsTo(QApplication::activeWindow(), guard)) guard->close();
      });
      return false;
    }
    case QEvent::ApplicationDeactivate: ClosePullDown(pullDown); return false;
    default: return false;
  }
}

}  // namespace

TPullDownForm* CurrentPullDown() { return qobject_cast<TPullDownForm*>(CurrentPopUpWindow()); }

bool PullDownFilterInstalled() { return static_cast<bool>(Filter()); }

int ClampPullDownExtent(int stored, int minimum, int screen) {
  // On a screen smaller than the minimum the minimum wins, which also keeps the bounds of
  // std::clamp in order. With a minimum of 300 and a screen of 1920, 100 gives 300 and 5000 gives
  // 1920.
  const int upper = std::max(minimum, screen);
  return std::clamp(stored, minimum, upper);
}

TPullDownForm::TPullDownForm(QWidget* owner) : TdxBar_Form(owner) { Init(owner); }

TPullDownForm::TPullDownForm(QWidget* owner, bool rememberSize, const std::string& initialText, const std::string& key,
                             TDockableForm::TSetTextCallback setText, QWidget* linkedControl)
    : TdxBar_Form(owner),
      rememberSize_(rememberSize),
      initialText_(initialText),
      setText_(std::move(setText)),
      linkedControl_(linkedControl) {
  Init(owner);
  // Without an owner an empty key stays empty.
  if (rememberSize_) key_ = key.empty() && owner ? owner->objectName().toStdString() : key;
}

void TPullDownForm::Init(QWidget* owner) {
  if (CurrentPopUpWindow()) MakePopUpCurrent(nullptr);  // the one open closes first
  ownerControl_ = owner;
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty(kOwnedPopUpProperty, true);
  // Matches paintEvent: at the left the outline takes column 0 and column 1 stays free; at the
  // right one free column, the outline and the two shadow columns make four.
  setContentsMargins(2, 2, 4, 4);
  if (owner) connect(owner, &QObject::destroyed, this, [this] { close(); });
  PlayPopupSound();
}

TPullDownForm::~TPullDownForm() {
  // closeEvent has usually done this already; the repeat covers a window destroyed without being
  // closed, such as one going with its owner.
  StopBeingCurrent();
  SaveSize();
}

void TPullDownForm::StopBeingCurrent() {
  PopUpWindowGone(this);
  // The filter stays if another pull-down has become current meanwhile.
  if (!CurrentPullDown()) RemoveFilter();
}

void TPullDownForm::SetDesignedSize(int width, int height) {
  int w = width;
  int h = height;
  if (rememberSize_) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The designed size is the default of the read and is clamped in the same way. The minimum
    // size has to be set before this call to count.
    w = ClampPullDownExtent(ConfigReadInteger(key_, "Width", kSizeStore, width), minimumWidth(), screen.width());
    h = ClampPullDownExtent(ConfigReadInteger(key_, "Height", kSizeStore, height), minimumHeight(), screen.height());
  }
  resize(w, h);
}

void TPullDownForm::SaveSize() {
  if (!rememberSize_) return;
  ConfigWriteInteger(width(), key_, "Width", kSizeStore);
  ConfigWriteInteger(height(), key_, "Height", kSizeStore);
}

void TPullDownForm::ShowPullDown() {
  MakePopUpCurrent(this);
  InstallFilter();
  // Placed before show(), so that the window doesn't appear elsewhere first.
  PlaceWindowNearControl(*this, ownerControl_);
  if (ownerControl_) {
    for (QWidget* top : QApplication::topLevelWidgets())
      for (QMdiArea* area : top->findChildren<QMdiArea*>())
        connect(
            area, &QMdiArea::subWindowActivated, this, [this] { close(); }, Qt::UniqueConnection);
  }
  show();
  raise();
}

bool TPullDownForm::event(QEvent* event) {
  // Another pop-up may have become current while this window stayed open; activating it takes the
  // place back, and the filter with it.
  if (event->type() == QEvent::WindowActivate && CurrentPopUpWindow() != this) {
    MakePopUpCurrent(this);
    InstallFilter();
  }
  return TdxBar_Form::event(event);
}

void TPullDownForm::closeEvent(QCloseEvent* event) {
  TdxBar_Form::closeEvent(event);
  // WA_DeleteOnClose deletes the window later, so it gives up its place now; otherwise the filter
  // would go on acting for a closed window. A refused close changes nothing.
  if (event->isAccepted()) StopBeingCurrent();
}

void TPullDownForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  // In a window of 100 x 50 the outline's far corner is at (97, 47). The shadow fills columns 98
  // and 99 from row 2 and rows 48 and 49 from column 2, leaving the corners at the top right and
  // bottom left in the window's colour.
  painter.fillRect(rect(), ToQColor(clWindow));
  // The one-pixel outline from (0, 0) to (w - 3, h - 3), as four strips.
  const QColor outline = ToQColor(clBtnText);
  painter.fillRect(0, 0, w - 2, 1, outline);
  painter.fillRect(0, h - 3, w - 2, 1, outline);
  painter.fillRect(0, 0, 1, h - 2, outline);
  painter.fillRect(w - 3, 0, 1, h - 2, outline);
  const QColor grey(0x80, 0x80, 0x80);
  painter.fillRect(w - 2, 2, 2, h - 2, grey);
  painter.fillRect(2, h - 2, w - 2, 2, grey);
}

TPullDownDockPlaceForm::TPullDownDockPlaceForm(QWidget* owner, bool rememberSize, const std::string& initialText,
                                               const std::string& key, TDockableForm::TSetTextCallback setText,
                                               QWidget* linkedControl, const THostedFactory& factory)
    : TPullDownForm(owner, rememberSize, initialText, key, setText, linkedControl) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The callback is used a second time here, which is why the base constructor above got a copy
  // and not a moved one.
  hosted_ = factory(this, setText, linkedControl);
  // A factory may return null; the window then stays empty and the forwarding methods below do
  // nothing or answer false.
  if (!hosted_) return;
  layout->addWidget(hosted_);
  hosted_->DockNotify(2);
  hosted_->show();
}

void TPullDownDockPlaceForm::SetMultiSelect(bool value) {
  if (hosted_) hosted_->SetMultiSelect(value);
}
bool TPullDownDockPlaceForm::GetMultiSelect() { return hosted_ && hosted_->GetMultiSelect(); }
void TPullDownDockPlaceForm::LocateText(const std::string& text) {
  if (hosted_) hosted_->LocateText(text);
}
bool TPullDownDockPlaceForm::HasLocateText() { return hosted_ && hosted_->HasLocateText(); }
void TPullDownDockPlaceForm::SetHotTrackSelect(bool value) {
  if (hosted_) hosted_->SetHotTrackSelect(value);
}
bool TPullDownDockPlaceForm::GetHotTrackSelect() { return hosted_ && hosted_->GetHotTrackSelect(); }
void TPullDownDockPlaceForm::SetClickSelect(bool value) {
  if (hosted_) hosted_->SetClickSelect(value);
}
bool TPullDownDockPlaceForm::GetClickSelect() { return hosted_ && hosted_->GetClickSelect(); }
void TPullDownDockPlaceForm::SetCloseHostOnSelect(bool value) {
  if (hosted_) hosted_->SetCloseHostOnSelect(value);
}
bool TPullDownDockPlaceForm::GetCloseHostOnSelect() { return hosted_ && hosted_->GetCloseHostOnSelect(); }

}  // namespace hqz
