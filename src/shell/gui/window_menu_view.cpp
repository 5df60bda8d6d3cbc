/*
 * Fills a window's menu anew each time it opens and turns a click on an item into an action on
 * that window. InstallWindowMenu puts an empty menu on an MDI frame; when it is about to show,
 * BuildWindowMenu passes the frame's entries and present state to the shared window menu and
 * copies the resulting items into Qt actions. An action carries its item's command, which
 * SendSystemCommand carries out on the frame.
 */
#include "shell/gui/window_menu_view.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include "shell/gui/base_form.h"

namespace hqz {

namespace {

// An unlisted glyph name gives a null icon, and the item then shows its caption alone.
QIcon GlyphIcon(const QWidget& frame, const std::string& glyph) {
  QStyle* style = frame.style();
  if (glyph == "DXBARMINIMIZE") return style->standardIcon(QStyle::SP_TitleBarMinButton);
  if (glyph == "DXBARMAXIMIZE") return style->standardIcon(QStyle::SP_TitleBarMaxButton);
  if (glyph == "DXBARCLOSE") return style->standardIcon(QStyle::SP_TitleBarCloseButton);
  if (glyph == "DXBARRESTORE") return style->standardIcon(QStyle::SP_TitleBarNormalButton);
  return {};
}

void FillItems(QMenu& menu, QWidget& frame, const std::vector<TWindowMenuItem>& items) {
  for (const TWindowMenuItem& item : items) {
    if (item.BeginGroup && !menu.isEmpty()) menu.addSeparator();
    const QString caption = QString::fromStdString(item.Caption);
    if (item.SubItem) {
      QMenu* sub = menu.addMenu(caption);
      sub->setEnabled(item.Enabled);
      // The submenu's items act on the same frame; its own tag, glyph and shortcut are not used.
      FillItems(*sub, frame, item.Items);
      continue;
    }
    QAction* action = menu.addAction(GlyphIcon(frame, item.Glyph), caption);
    action->setEnabled(item.Enabled);
    action->setCheckable(item.Checked);
    action->setChecked(item.Checked);
    action->setData(item.Tag);
    if (!item.ShortCut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(item.ShortCut)));
    // The guarded pointer makes a click do nothing once the frame is gone. The command is copied
    // because the item belongs to a list that need not outlive this call.
    QObject::connect(action, &QAction::triggered, &menu, [target = QPointer<QWidget>(&frame), command = item.Tag] {
      if (target) SendSystemCommand(*target, command);
    });
  }
}

}  // namespace

std::vector<TSystemMenuEntry> StandardSystemMenu(const QWidget& frame) {
  const bool mdi = qobject_cast<const QMdiSubWindow*>(&frame) != nullptr;
  auto command = [](uint32_t id, const char* text, bool grayed) {
    TSystemMenuEntry entry;
    entry.Command = id;
    entry.Text = text;
    entry.Grayed = grayed;
    return entry;
  };
  TSystemMenuEntry separator;
  separator.Separator = true;
  std::vector<TSystemMenuEntry> menu = {command(kScRestore, "&Przywróć", false),
                                        command(kScMinimize, "Mi&nimalizuj", false),
                                        command(kScMaximize, "Ma&ksymalizuj", false), separator,
                                        command(kScClose, mdi ? "&Zamknij\tCtrl+F4" : "&Zamknij\tAlt+F4", false)};
  if (mdi) {
    menu.push_back(separator);
    menu.push_back(command(kScNextWindow, "Nas&tępne\tCtrl+F6", false));
  }
  return menu;
}

TWindowMenuState WindowMenuStateOf(const QWidget& frame) {
  const Qt::WindowFlags flags = frame.windowFlags();
  TWindowMenuState state;
  state.MinimizeIcon = flags.testFlag(Qt::WindowMinimizeButtonHint);
  state.MaximizeIcon = flags.testFlag(Qt::WindowMaximizeButtonHint);
  state.Minimized = frame.isMinimized();
  state.Maximized = frame.isMaximized();
  return state;
}

void BuildWindowMenu(QMenu& menu, QWidget& frame, const std::vector<TSystemMenuEntry>& systemMenu) {
  menu.clear();
  // The state is read at this moment, so a menu opened after maximising is built for a maximised
  // window.
  const auto& items =
      SharedWindowMenu().Build(reinterpret_cast<uintptr_t>(&frame), systemMenu, WindowMenuStateOf(frame));
  FillItems(menu, frame, items);
}

void SendSystemCommand(QWidget& frame, uint32_t command) {
  switch (command) {
    case kScMinimize: frame.showMinimized(); break;
    case kScMaximize: frame.showMaximized(); break;
    case kScRestore: frame.showNormal(); break;
    case kScClose: frame.close(); break;
    // The step to the next window belongs to the MDI area; a frame that is no subwindow, or is in
    // no area, ignores the command.
    case kScNextWindow:
      if (auto* child = qobject_cast<QMdiSubWindow*>(&frame))
        if (QMdiArea* area = child->mdiArea()) area->activateNextSubWindow();
      break;
    default: break;
  }
}

void InstallWindowMenu(QMdiSubWindow& frame) {
  // The property marks a frame already served: a second call would otherwise create another menu.
  if (frame.property("hqzWindowMenu").toBool()) return;
  frame.setProperty("hqzWindowMenu", true);
  auto* menu = new QMenu(&frame);
  menu->setObjectName(QStringLiteral("PM_SysMenu"));
  // Runs at each opening, so it sees the widget the frame holds then, even one set after the
  // installation. A program form brings its own entries, other content gets the standard ones.
  QObject::connect(menu, &QMenu::aboutToShow, &frame, [menu, frame = QPointer<QMdiSubWindow>(&frame)] {
    if (!frame) return;
    auto* form = qobject_cast<TdxBar_Form*>(frame->widget());
    BuildWindowMenu(*menu, *frame, form ? form->SystemMenu() : StandardSystemMenu(*frame));
  });
  frame.setSystemMenu(menu);
}

}  // namespace hqz
