/*
 * Keeps one current pop-up window for the program and opens, places and retires lookup lists in
 * that role. The openers build a list, give it its callback and anchor, and pass it to ShowPopUp,
 * which lays it out, makes it current, places it, installs the event filter and shows it. The
 * filter looks up the current list for each event, so it lets everything through while that
 * pointer is empty. Closing, destruction and the two scope guards work by changing the same
 * pointer.
 */
#include "records/gui/controls/popup_look_up.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <memory>

#include "core/gui/qt_canvas.h"
#include "core/values/no_value.h"
#include "records/gui/controls/look_up_list_control.h"
#include "records/lookups/lookup_glyphs.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Halves go to the even neighbour: 60.5 gives 60, 61.5 gives 62.
int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

class TPopUpFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

struct TPopUpState {
  // Becomes null by itself when the window is destroyed, so a stale pointer is never compared or
  // closed.
  QPointer<QWidget> Current;
  // Exists exactly while it is installed on the application; PopUpFilterInstalled relies on that.
  std::unique_ptr<TPopUpFilter> Filter;
};

TPopUpState& State() {
  static TPopUpState state;
  return state;
}

void InstallFilter() {
  if (State().Filter) return;
  State().Filter = std::make_unique<TPopUpFilter>();
  qApp->installEventFilter(State().Filter.get());
}

void RemoveFilter() {
  if (!State().Filter) return;
  qApp->removeEventFilter(State().Filter.get());
  State().Filter.reset();
}

// PopUpClosing can destroy this filter while it is handling an event, so no member may be touched
// after KeyDown or ClosePopUp.
bool TPopUpFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* popUp = qobject_cast<TCustomLookUpList*>(State().Current.data());
  if (!popUp) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Shift and Control pass through to the focused control. Other keys are swallowed on press
      // and release, even when the list has no use for them, so the owner control does not react
      // too.
      if (key == Qt::Key_Shift || key == Qt::Key_Control) return false;
      if (event->type() == QEvent::KeyPress) popUp->KeyDown(key);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget) return false;  // the window's copy of the event; the widget's follows
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!(mouse->button() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) return false;
      const QPoint at = popUp->mapFromGlobal(mouse->globalPosition().toPoint());
      // The position alone is not enough: another window may cover the same point, so the clicked
      // widget must also belong to the list.
      const bool inside = popUp->rect().contains(at) && (widget == popUp || popUp->isAncestorOf(widget));
      // A left click inside is the list's own business; a right or middle click closes it even
      // inside. The click is never swallowed, so the widget under it still gets it.
      if (inside && mouse->button() == Qt::LeftButton) return false;
      popUp->ClosePopUp();
      return false;
    }
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationDeactivate:
      if (watched != popUp) popUp->ClosePopUp();
      return false;
    default: return false;
  }
}

QRect DesktopRect() {
  QRect desktop;
  for (QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
  return desktop;
}

// Cancels a mouse capture, so that the pop-up gets the mouse.
void ReleaseCapture() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

TLookUpList* NewPopUp(TCustomLookUp& lookUp, TReturnStr returnStr, TSetTextEvent onSetText) {
  auto* list = new TLookUpList(nullptr, false);  // frees itself when it closes
  list->LookUpReturnStr = returnStr;
  list->OnSetText = std::move(onSetText);
  list->SetDisplayStyle(lookUp.GetDisplayStyle());
  list->SetColumns(static_cast<uint16_t>(std::max(0, lookUp.Columns)));
  // Comes after the display style and columns, because binding the lookup lays the list out with
  // them.
  list->SetLookUp(&lookUp);
  return list;
}

}  // namespace

TCustomLookUpList* CurrentPopUp() { return qobject_cast<TCustomLookUpList*>(State().Current.data()); }

QWidget* CurrentPopUpWindow() { return State().Current; }

void MakePopUpCurrent(QWidget* window) {
  QWidget* before = State().Current;
  // The new window is entered before the old one closes; PopUpClosing for the old one then finds a
  // different current window and leaves it alone.
  State().Current = window;
  if (!before || before == window) return;
  if (auto* list = qobject_cast<TCustomLookUpList*>(before))
    list->ClosePopUp();
  else
    before->close();
  // A pull-down window needs no filter. For a lookup list ShowPopUp installs it again afterwards.
  if (!CurrentPopUp()) RemoveFilter();
}

void PopUpWindowGone(QWidget* window) {
  if (window && State().Current == window) State().Current = nullptr;
}

void ReleaseOwnedPopUpWindows(QWidget& owner) {
  // The flags are handed over because setParent without them would reset the window flags.
  // findChildren answers a list of its own, so changing parents does not disturb the loop.
  for (QWidget* child : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->property(kOwnedPopUpProperty).toBool()) child->setParent(nullptr, child->windowFlags());
}

bool PopUpFilterInstalled() { return static_cast<bool>(State().Filter); }

void PlayPopupSound() {}

void ShowPopUp(TCustomLookUpList& list) {
  // Must come first, since the placing below reads the list's width and height.
  list.RecreateWindow();
  PlayPopupSound();
  MakePopUpCurrent(&list);
  if (list.OwnerControl())
    PlacePopupNearControl(list);
  else
    PlacePopupAtRect(list, list.AnchorRect);
  InstallFilter();
  list.show();
  list.raise();
}

void PopUpClosing(TCustomLookUpList* list) {
  if (State().Current == list) State().Current = nullptr;
  if (!CurrentPopUp()) RemoveFilter();
}

void PopUpDestroyed(TCustomLookUpList* list) {
  if (list && list->IsPopUp()) PopUpClosing(list);
}

// The filter stays installed but lets events through while nothing is current.
TPopUpPause::TPopUpPause(TCustomLookUpList* list) : list_(list), before_(State().Current) { State().Current = nullptr; }

TPopUpPause::~TPopUpPause() {
  // list_ is only compared, never followed, as the choosing list may be gone by now. A pop-up
  // opened during the choice stays current.
  if (before_.data() != list_ && !State().Current) State().Current = before_.data();
  if (!CurrentPopUp()) RemoveFilter();
}

TPopUpSuspension::TPopUpSuspension(TCustomLookUpList* list) : list_(list), wasCurrent_(list && CurrentPopUp() == list) {
  if (!wasCurrent_) return;
  State().Current = nullptr;
  RemoveFilter();
}

TPopUpSuspension::~TPopUpSuspension() {
  // Nothing is restored when the list was destroyed or another pop-up took its place meanwhile.
  if (!wasCurrent_ || !list_ || State().Current) return;
  State().Current = list_.data();
  InstallFilter();
}

TLookUpList* PopUpAt(TCustomLookUp& lookUp, int x, int y, int width, int height, TReturnStr returnStr,
                     TSetTextEvent onSetText) {
  lookUp.Refresh();
  TLookUpList* list = NewPopUp(lookUp, returnStr, std::move(onSetText));
  list->AnchorRect = {x, y, x + width, y + height};
  ShowPopUp(*list);
  return list;
}

TLookUpList* PopUpUnder(TCustomLookUp& lookUp, QWidget* control, TReturnStr returnStr, TSetTextEvent onSetText) {
  lookUp.UpdateItems();
  ReleaseCapture();
  TLookUpList* list = NewPopUp(lookUp, returnStr, std::move(onSetText));
  list->SetOwnerControl(control);
  if (control) list->setFont(control->font());
  // One pixel is enough: the canvas only measures. It needs the list's font, taken from the
  // control just before, or the item height would not fit the text.
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(list->font());
  list->SetPictureWidth(lookUp.GetPictureWidth());
  list->SetItemHeight(lookUp.GetItemHeight(canvas));
  ShowPopUp(*list);
  return list;
}

TLookUpList* PopUpBooleanList(QWidget* control, const std::pair<std::string, std::string>& texts,
                              TSetTextEvent onSetText) {
  ReleaseCapture();
  auto* list = new TLookUpList(nullptr, false);
  list->OnSetText = std::move(onSetText);
  list->SetOwnerControl(control);
  auto lookUp = std::make_unique<TLookUp>();
  auto yes = std::make_unique<TLookUpItem>(texts.second, 1);
  yes->SetGlyph(GetStateGlyph(2));
  auto no = std::make_unique<TLookUpItem>(texts.first, 0);
  no->SetGlyph(GetStateGlyph(4));
  lookUp->GetItemList().Add(std::move(yes));
  lookUp->GetItemList().Add(std::move(no));
  lookUp->PopUpOwned = true;
  list->AdoptLookUp(std::move(lookUp));
  ShowPopUp(*list);
  return list;
}

void PlacePopupNearControl(TCustomLookUpList& list) { PlaceWindowNearControl(list, list.OwnerControl()); }

void PlaceWindowNearControl(QWidget& list, QWidget* control) {
  if (!control || control->width() <= 0) return;
  const QPoint origin = control->mapToGlobal(QPoint(0, 0));
  const int anchorWidth = control->width();
  const int anchorHeight = control->height();
  const int w = list.width();
  const int h = list.height();
  // A narrower list is moved right until the right edges meet: control at x 300, 200 wide, list
  // 120 wide gives 300 + 80 = 380. A wider list starts at the control's left edge.
  const QPoint start = control->mapToGlobal(QPoint(w < anchorWidth ? anchorWidth - w : 0, anchorHeight));
  int x = start.x();
  int y = start.y();
  const QRect desktop = DesktopRect();
  // Flips above the control: y 420, list 150 and control 20 high give 250, so the list ends at
  // 400, the control's top.
  if (y + h > desktop.height()) y = y - h - anchorHeight;
  // No room above either: the list starts at the top edge and moves sideways by the control's
  // width, so as not to cover it.
  if (y < 0) {
    y = 0;
    x += anchorWidth;
  }
  const int cursorX = QCursor::pos().x();
  // With the mouse left of the list, the list is centred on it, but not beyond the control's left
  // edge: mouse 350, width 120 gives 290, raised to 300.
  if (cursorX < x) x = std::max(cursorX - Round(w / 2.0), origin.x());
  if (x + w > desktop.width()) x = desktop.width() - w;
  if (x < 0) x = 0;
  list.move(x, y);
}

void PlacePopupAtRect(TCustomLookUpList& list, const TRect& rect) {
  // An empty rectangle leaves the list where it is.
  if (rect.Width() <= 0) return;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  int y = rect.Bottom;
  int x = rect.Left;
  if (y + list.height() > screen.height()) y = rect.Top - list.height();
  if (y < 0) {
    y = 0;
    x = rect.Right;
  }
  if (x + list.width() > screen.width()) x = screen.width() - list.width();
  x = std::max(x, 0);
  list.move(x, y);
}

}  // namespace hqz
