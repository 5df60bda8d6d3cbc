/*
 * Filters the events of attached controls to open a pop-up menu and to run its shortcuts. A model
 * menu takes precedence over the plain one, both for showing and for shortcuts. A key normally
 * arrives twice, as ShortcutOverride and then as KeyPress, and ranKey_ carries the fact that the
 * first one already ran the item.
 */
#include "controls/gui/bars/bar_popup_container.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "controls/bars/bar_routines.h"
#include "controls/gui/bars/qt_bar_manager.h"
#include "controls/gui/bars/shortcut_keys.h"

namespace hqz {

namespace {

// The first enabled action of the menu (sub-menus searched) with the
// sequence, triggered.
bool TriggerShortCut(QMenu& menu, const QKeySequence& sequence) {
  // Depth first in menu order. A disabled sub-menu is skipped whole, so shortcuts inside it do not
  // run.
  for (QAction* action : menu.actions()) {
    if (!action->isEnabled() || action->isSeparator()) continue;
    if (QMenu* sub = action->menu()) {
      if (TriggerShortCut(*sub, sequence)) return true;
    } else if (!action->shortcut().isEmpty() && action->shortcut() == sequence) {
      action->trigger();
      return true;
    }
  }
  return false;
}

}  // namespace

QPointer<QWidget>& PopupComponent() {
  static QPointer<QWidget> component;
  return component;
}

TdxBarPopupMenuContainer::TdxBarPopupMenuContainer(TQtBarManager& bars, QObject* parent)
    : QObject(parent), bars_(&bars) {}

void TdxBarPopupMenuContainer::Attach(QWidget& control) {
  control.setContextMenuPolicy(Qt::DefaultContextMenu);
  // Qt drops the filter by itself when the container is destroyed.
  control.installEventFilter(this);
}

QMenu* TdxBarPopupMenuContainer::ShownMenu() const {
  return dxBarPopupMenu ? bars_->MenuOf(*dxBarPopupMenu) : StandardMenu.data();
}

void TdxBarPopupMenuContainer::Popup(QWidget* component, const QPoint& at) {
  if (component && component->isEnabled() && component->isVisible() && (component->focusPolicy() & Qt::ClickFocus))
    component->setFocus(Qt::PopupFocusReason);
  // Recorded before the menu opens, because popup() can already run handlers that ask for the
  // component. A null component is recorded too.
  PopupComponent() = component;
  if (QMenu* menu = ShownMenu()) menu->popup(at);
}

bool TdxBarPopupMenuContainer::IsShortCut(const QKeyEvent& key) {
  if (!dxBarPopupMenu) {
    const QKeySequence sequence(key.keyCombination());
    return StandardMenu && TriggerShortCut(*StandardMenu, sequence);
  }
  const uint16_t shortCut = ShortCutOfKeyEvent(key);
  // A key that maps to 0 has no shortcut and must not be looked up, or it could match items
  // without one.
  return shortCut != 0 && ExecuteShortCutInLinks(dxBarPopupMenu->ItemLinks(), shortCut);
}

bool TdxBarPopupMenuContainer::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ContextMenu:
      Popup(qobject_cast<QWidget*>(watched), static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    case QEvent::ShortcutOverride: {
      // Before the window's own shortcuts: the menu's item runs and the
      // press that follows is eaten.
      auto* key = static_cast<QKeyEvent*>(event);
      if (IsShortCut(*key)) {
        // With F5 on an item, the override runs it and stores Qt::Key_F5; the F5 press that
        // follows is eaten and resets the mark to 0, so the item runs once.
        ranKey_ = key->key();
        event->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (ranKey_ != 0 && key->key() == ranKey_) {
        ranKey_ = 0;
        return true;
      }
      // Another key came first, so the mark is stale and must not eat a later press.
      ranKey_ = 0;
      return IsShortCut(*key);
    }
    default: return QObject::eventFilter(watched, event);
  }
}

}  // namespace hqz
