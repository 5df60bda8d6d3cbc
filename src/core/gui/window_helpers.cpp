/*
 * Works on Qt's widget tree for the program's windows. The lookups by tag start from one stored
 * main form, find its MDI area and walk the sub-windows, comparing a tag kept as a dynamic
 * property on each form; until SetMainForm has been called they find nothing. The main form and
 * the help-key filter are held in static QPointers, which turn null by themselves when their
 * object is destroyed.
 */
#include "core/gui/window_helpers.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <exception>

#include "core/gui/qt_canvas.h"
#include "core/text/text_compare.h"
#include "core/values/no_value.h"

namespace hqz {

namespace {

constexpr const char* kTagProperty = "Tag";

class THelpKeyHook : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Whatever event comes first uses the hook up. Deletion is deferred because the filter is still
  // running, and Installed is cleared at once so that a new hook can be installed before the old
  // one is deleted.
  bool eventFilter(QObject* watched, QEvent* event) override {
    qApp->removeEventFilter(this);
    deleteLater();
    Installed() = nullptr;
    if (event->type() == QEvent::WhatsThis) return true;
    return QObject::eventFilter(watched, event);
  }

 public:
  static QPointer<THelpKeyHook>& Installed() {
    static QPointer<THelpKeyHook> hook;
    return hook;
  }
};

QPointer<QWidget>& MainFormRef() {
  static QPointer<QWidget> form;
  return form;
}

QMdiArea* MainMdiArea() {
  QWidget* main = MainForm();
  if (!main) return nullptr;
  if (auto* window = qobject_cast<QMainWindow*>(main))
    if (auto* area = qobject_cast<QMdiArea*>(window->centralWidget())) return area;
  // Reached when the central widget is not itself the MDI area; searches all depths.
  return main->findChild<QMdiArea*>();
}

// The child window with the tag and the sub-window that holds it.
QMdiSubWindow* FindSubWindow(int64_t tag, QWidget*& form) {
  form = nullptr;
  QMdiArea* area = MainMdiArea();
  if (!area) return nullptr;
  const QList<QMdiSubWindow*> list = area->subWindowList(QMdiArea::StackingOrder);
  // StackingOrder lists the topmost window last, hence the walk from the end.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    QWidget* candidate = (*it)->widget() ? (*it)->widget() : *it;
    // A form without a tag reads as 0, so a search for 0 can find an untagged one.
    if (FormTag(candidate) == tag) {
      form = candidate;
      return *it;
    }
  }
  return nullptr;
}

}  // namespace

void InstallHelpKeyHook() {
  if (!qApp || THelpKeyHook::Installed()) return;
  auto* hook = new THelpKeyHook(qApp);
  THelpKeyHook::Installed() = hook;
  qApp->installEventFilter(hook);
}

bool HelpKeyHookInstalled() { return !THelpKeyHook::Installed().isNull(); }

void ShowParentPages(QWidget* control) {
  if (!control) return;
  QWidget* child = control;
  for (QWidget* parent = control->parentWidget(); parent; child = parent, parent = parent->parentWidget()) {
    // A QTabWidget keeps its pages in an inner QStackedWidget. The change goes through the tab
    // widget so that its tab bar follows.
    if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
      if (auto* shows = dynamic_cast<IShowsPage*>(stack); shows && stack->indexOf(child) >= 0)
        shows->ShowControl(child);
      else if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(child) >= 0)
        tabs->setCurrentWidget(child);
      else
        stack->setCurrentWidget(child);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(parent); tabs && tabs->indexOf(child) >= 0) {
      tabs->setCurrentWidget(child);
    }
  }
}

bool TrySetFocus(QWidget* control) {
  if (!control) return false;
  try {
    // Must come first: a control on a hidden page is not visible and would fail the test below.
    ShowParentPages(control);
    if (control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
      control->setFocus(Qt::OtherFocusReason);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void SetMainForm(QWidget* mainForm) { MainFormRef() = mainForm; }

QWidget* MainForm() { return MainFormRef().data(); }

void SetFormTag(QObject* form, int64_t tag) {
  if (form) form->setProperty(kTagProperty, QVariant::fromValue<qlonglong>(tag));
}

int64_t FormTag(const QObject* form) { return form ? form->property(kTagProperty).toLongLong() : 0; }

QWidget* FindFormByTag(int64_t tag) {
  QWidget* form = nullptr;
  FindSubWindow(tag, form);
  return form;
}

bool ActivateFormByTag(int64_t tag) {
  QWidget* form = nullptr;
  QMdiSubWindow* sub = FindSubWindow(tag, form);
  if (!sub) return false;
  form->show();
  sub->show();
  if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  sub->raise();
  return true;
}

void CenterControlH(QWidget* control, const QWidget* parent) {
  if (!control || !parent) return;
  // Dividing by 2.0 leaves the half to the rounding: widths 207 and 100 give 53.5, which integer
  // division would have cut to 53. A control wider than its parent gets a negative left edge.
  control->move(static_cast<int>(RoundHalfEven((parent->width() - control->width()) / 2.0)), control->y());
}

// With Edit1 and EDIT2 taken, the base Edit gives Edit3; without an owner the first number is
// free.
std::string UniqueComponentName(const QObject* owner, std::string_view base) {
  const QList<QObject*> owned = owner ? owner->findChildren<QObject*>() : QList<QObject*>();
  for (int i = 1;; ++i) {
    const std::string name = std::string(base) + std::to_string(i);
    bool taken = false;
    for (const QObject* object : owned)
      if (AnsiSameText(FromQString(object->objectName()), name)) {
        taken = true;
        break;
      }
    if (!taken) return name;
  }
}

}  // namespace hqz
