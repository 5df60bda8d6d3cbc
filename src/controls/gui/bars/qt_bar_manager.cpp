/*
 * Ties a main window's tool bars, menu bar and menus to a TBarManager model. The Describe methods
 * read the window's own actions into the model while describing_ makes BarsChanged, ItemsChanged
 * and LinksChanged ignore the notices this raises. After that the model leads: its notices reach
 * RealiseBar, SyncAction and the Fill methods, which bring the widgets up to date. Maps keyed by
 * the addresses of model objects lead to their actions, tool bars, menus and proxies. An event
 * filter on bars, buttons and menus adds hints and, while customising, selection and dragging.
 */
#include "controls/gui/bars/qt_bar_manager.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>
#include <set>

#include "controls/bars/shortcut_word.h"
#include "controls/gui/bars/bar_hint_window.h"
#include "controls/gui/bars/pull_down_bar_buttons.h"
#include "controls/gui/bars/shortcut_keys.h"
#include "core/base/core_globals.h"
#include "core/gui/image_helpers.h"
#include "core/gui/qt_canvas.h"
#include "core/text/text_utils.h"
#include "shell/gui/actions.h"

namespace hqz {

namespace {

// DescribeMenuBar finds its earlier work by this name, so a second call adds no second main menu.
constexpr const char* kMainMenuName = "MainMenu";

TBarDockingStyle DockingOf(Qt::ToolBarArea area) {
  switch (area) {
    case Qt::BottomToolBarArea: return dsBottom;
    case Qt::LeftToolBarArea: return dsLeft;
    case Qt::RightToolBarArea: return dsRight;
    // Also covers a tool bar that is not docked in the window, for which Qt reports no area.
    default: return dsTop;
  }
}

Qt::ToolBarArea AreaOf(TBarDockingStyle style) {
  switch (style) {
    case dsBottom: return Qt::BottomToolBarArea;
    case dsLeft: return Qt::LeftToolBarArea;
    case dsRight: return Qt::RightToolBarArea;
    default: return Qt::TopToolBarArea;
  }
}

// The short hint: the part before the first "|".
std::string ShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

bool Contains(const TBarManager& model, const TBar* bar) {
  for (int i = 0; i < model.BarCount(); ++i)
    if (&model.Bar(i) == bar) return true;
  return false;
}

}  // namespace

// The image list wins over the item's glyph, and the glyph over the action's own icon. An image
// index counts only while the manager has an image list.
QIcon GetBarButtonIcon(const TBarItem& item, const QAction* action) {
  if (item.ImageIndex >= 0 && item.Manager().Images) return ImageListIcon(*item.Manager().Images, item.ImageIndex);
  if (!item.Glyph.Empty()) return BitmapToIcon(item.Glyph);
  return ActionIcon(action);
}

TQtBarManager::TQtBarManager(TBarManager& model, QMainWindow& window) : model_(&model), window_(&window) {
  model_->AddListener(*this);
}

TQtBarManager::~TQtBarManager() {
  // The notices stop first, so that the model does not call into an object that is being taken
  // down.
  model_->RemoveListener(*this);
  HideBarHint();
  // Tool bars made by RealiseBar are deleted here; those found in the window stay with it. The
  // guarded pointer is null when the window has already destroyed the bar.
  for (auto& entry : bars_)
    if (entry.second.Own && entry.second.ToolBar) delete entry.second.ToolBar.data();
}

// ---- the window's design ----

TBarItem& TQtBarManager::DescribeAction(QAction& action, int32_t category) {
  // The object name is the identity: an action met again in another menu or bar gives the item
  // made the first time. An action without a name gets a new item on each call.
  const std::string name = FromQString(action.objectName());
  if (TBarItem* known = name.empty() ? nullptr : model_->FindItem(name)) return *known;
  // DescribeAction calls itself through DescribeLinks for sub-menus, so the old value is put back
  // at the end; a plain false would let notices through while the outer call is still describing.
  const bool oldDescribing = describing_;
  describing_ = true;
  // A kind registered for the name comes first; without one, an action with a menu becomes a
  // sub-item and the rest become buttons.
  const auto kind = kinds_.find(action.objectName());
  TBarItem& item = model_->AddItem(kind != kinds_.end() ? kind->second
                                   : action.menu()      ? TBarItemKind::SubItem
                                                        : TBarItemKind::Button,
                                   name);
  item.Caption = FromQString(action.text());
  item.Hint = FromQString(action.statusTip().isEmpty() ? action.toolTip() : action.statusTip());
  item.ShortCut = KeySequenceToShortCut(action.shortcut());
  item.Category = category;
  item.Enabled = action.isEnabled();
  item.ButtonStyle = action.isCheckable() ? bsChecked : bsDefault;
  // The handlers below live in the model's item, which may outlast the window's action; with the
  // action gone they do nothing.
  QPointer<QAction> guarded(&action);
  if (auto* known = qobject_cast<TActionBase*>(&action)) {
    item.ImageIndex = known->ImageIndex();
    item.OnUpdate = [guarded](TBarItem& self) {
      if (auto* a = qobject_cast<TActionBase*>(guarded.data())) {
        // The action first works out its state for the focused control, and only then is the
        // result copied to the item.
        a->UpdateFor(QApplication::focusWidget());
        self.Enabled = a->isEnabled();
      }
    };
  } else {
    item.OnUpdate = [guarded](TBarItem& self) {
      if (guarded) self.Enabled = guarded->isEnabled();
    };
  }
  item.OnClick = [guarded](TBarItem&) {
    if (guarded) guarded->trigger();
  };
  // ActionOf looks here first, so a described item goes on using the window's own action instead
  // of getting a new one.
  actions_[&item] = &action;
  if (QMenu* menu = action.menu()) {
    // OwnMenu stays empty, as the menu belongs to the window. SubItem lets ItemsChanged drop the
    // entry when the item goes.
    menus_[&item].Menu = menu;
    menus_[&item].SubItem = &item;
    menu->installEventFilter(this);
    DescribeLinks(item.ItemLinks(), menu->actions());
  }
  describing_ = oldDescribing;
  return item;
}

// Separators turn into the BeginGroup flag of the next link. The actions separator, A, separator,
// separator, B give two links: A without the flag, since nothing stood before it, and B with it.
// Invisible actions are linked as well, with Visible false, so that the model can show them later.
void TQtBarManager::DescribeLinks(TBarItemLinks& links, const QList<QAction*>& actions) {
  bool group = false;
  for (QAction* action : actions) {
    if (action->isSeparator()) {
      group = links.Count() > 0;
      continue;
    }
    TBarItem& item = DescribeAction(*action);
    // A menu that contains its own action would otherwise link the sub-item into itself.
    if (&item == links.SubItem()) continue;
    TBarItemLink& link = links.Add(item);
    link.BeginGroup = group;
    link.Visible = action->isVisible();
    group = false;
  }
}

void TQtBarManager::DescribeToolBars() {
  describing_ = true;
  for (QToolBar* toolBar : window_->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
    const std::string name = FromQString(toolBar->objectName());
    // Bars without a name cannot be found again and are left out; known ones are not described
    // twice.
    if (name.empty() || model_->FindBar(name)) continue;
    TBar& bar = model_->AddBar(name);
    bar.Caption = FromQString(toolBar->windowTitle());
    // isHidden() tells whether the bar itself was hidden, while isVisible() would be false for all
    // bars as long as the window is not shown.
    bar.Visible = !toolBar->isHidden();
    bar.DockingStyle = DockingOf(window_->toolBarArea(toolBar));
    DescribeLinks(bar.ItemLinks(), toolBar->actions());
    TBarView& view = bars_[&bar];
    view.ToolBar = toolBar;
    // Shown runs parallel to the links: entry i belongs to link i, with null for an invisible one.
    // ButtonOf relies on this.
    for (int i = 0; i < bar.ItemLinks().Count(); ++i)
      view.Shown.push_back(bar.ItemLinks()[i].Visible ? ActionOf(bar.ItemLinks()[i].Item()) : nullptr);
    Watch(toolBar);
    for (QAction* action : toolBar->actions()) Watch(toolBar->widgetForAction(action));
    FollowVisibility(*toolBar);
  }
  describing_ = false;
}

void TQtBarManager::DescribeMenuBar() {
  if (model_->FindBar(kMainMenuName)) return;
  describing_ = true;
  TBar& bar = model_->AddBar(kMainMenuName);
  bar.IsMainMenu = true;
  bar.AllowClose = false;
  // The customising window lists no main menu: it has no caption of its own.
  bar.Hidden = true;
  // The main menu gets no entry in bars_: its links go to the window's menu bar through
  // FillMenuBar, and BarsChanged passes over it for the same reason.
  DescribeLinks(bar.ItemLinks(), window_->menuBar()->actions());
  describing_ = false;
}

TBarPopupMenu& TQtBarManager::DescribePopupMenu(QMenu& menu) {
  const std::string name = FromQString(menu.objectName());
  if (TBarPopupMenu* known = model_->FindPopupMenu(name)) return *known;
  describing_ = true;
  TBarPopupMenu& popup = model_->AddPopupMenu(name);
  DescribeLinks(popup.ItemLinks(), menu.actions());
  // SubItem stays unset for a pop-up menu, so ItemsChanged does not drop this entry.
  menus_[&popup].Menu = &menu;
  menu.installEventFilter(this);
  describing_ = false;
  return popup;
}

// ---- the realisation ----

QAction* TQtBarManager::ActionOf(TBarItem& item) {
  // Looks for the window's or a bound action, then for one made earlier, then for a sub-item's
  // menu action, and makes a new one last. An action destroyed by its owner leaves a null pointer
  // here and the search goes on.
  if (auto it = actions_.find(&item); it != actions_.end() && it->second) return it->second;
  if (auto it = ownActions_.find(&item); it != ownActions_.end()) return it->second.get();
  // MenuOf enters the menu action in actions_, so the next call ends at the first test.
  if (item.Kind() == TBarItemKind::SubItem) return MenuOf(item)->menuAction();
  auto action = std::make_unique<QAction>();
  action->setObjectName(ToQString(item.Name));
  TBarItem* target = &item;
  // The raw pointer holds as long as the item does; ItemsChanged erases the action, and this
  // connection with it, once the item has left the model.
  connect(action.get(), &QAction::triggered, this, [target] { target->Click(); });
  // Added to the window, so that its shortcut works wherever it is shown.
  window_->addAction(action.get());
  SyncAction(item, *action, true);
  return ownActions_.emplace(&item, std::move(action)).first->second.get();
}

void TQtBarManager::BindAction(TBarItem& item, QAction& action) {
  actions_[&item] = &action;
  // Erasing destroys the action ActionOf may have made, and Qt takes it out of the widgets that
  // show it. From here on ActionOf returns the bound action.
  ownActions_.erase(&item);
}

// Searches both maps from end to end. Proxy actions are not in them; ItemShownBy resolves those as
// well.
TBarItem* TQtBarManager::ItemOf(const QAction* action) const {
  for (const auto& [item, known] : actions_)
    if (known == action) return const_cast<TBarItem*>(item);
  for (const auto& [item, own] : ownActions_)
    if (own.get() == action) return const_cast<TBarItem*>(item);
  return nullptr;
}

QToolBar* TQtBarManager::ToolBarOf(const TBar& bar) const {
  auto it = bars_.find(&bar);
  return it == bars_.end() ? nullptr : it->second.ToolBar.data();
}

TBar* TQtBarManager::BarOf(const QToolBar* toolBar) const {
  for (const auto& [bar, view] : bars_)
    if (view.ToolBar == toolBar) return const_cast<TBar*>(bar);
  return nullptr;
}

QMenu* TQtBarManager::MenuOf(TBarPopupMenu& menu) {
  TMenuView& view = menus_[&menu];
  // The menu is built on first request. LinksChanged can therefore pass over a menu that does not
  // exist yet, as this filling reads the links as they are by then.
  if (!view.Menu) {
    view.OwnMenu = std::make_unique<QMenu>();
    view.OwnMenu->setObjectName(ToQString(menu.Name));
    // Entered before the filling, because FillMenu comes back to MenuOf for sub-items and must
    // find a menu that is already under way.
    view.Menu = view.OwnMenu.get();
    view.Menu->installEventFilter(this);
    FillMenu(*view.Menu, menu.ItemLinks());
  }
  return view.Menu;
}

QMenu* TQtBarManager::MenuOf(TBarItem& subItem) {
  TMenuView& view = menus_[&subItem];
  view.SubItem = &subItem;
  if (!view.Menu) {
    view.OwnMenu = std::make_unique<QMenu>(ToQString(subItem.Caption));
    view.OwnMenu->setObjectName(ToQString(subItem.Name));
    view.Menu = view.OwnMenu.get();
    // Makes the menu's action the item's action, so SyncAction carries later changes of caption
    // and shortcut to it.
    actions_[&subItem] = view.Menu->menuAction();
    view.Menu->installEventFilter(this);
    FillMenu(*view.Menu, subItem.ItemLinks());
  }
  return view.Menu;
}

// index counts links, not the actions of the tool bar, which also holds separators. Null comes
// back for an invisible link, an index out of range, or a place whose widget is not a tool button.
QToolButton* TQtBarManager::ButtonOf(const TBar& bar, int index) const {
  auto it = bars_.find(&bar);
  if (it == bars_.end() || !it->second.ToolBar || index < 0 || index >= static_cast<int>(it->second.Shown.size()))
    return nullptr;
  QAction* shown = it->second.Shown[static_cast<size_t>(index)];
  return shown ? qobject_cast<QToolButton*>(it->second.ToolBar->widgetForAction(shown)) : nullptr;
}

int TQtBarManager::LinkIndexOf(const TBar& bar, const QWidget* button) const {
  // ButtonOf gives null for invisible links, so without the test a null button would match the
  // first of them.
  for (int i = 0; i < bar.ItemLinks().Count(); ++i)
    if (button && ButtonOf(bar, i) == button) return i;
  return -1;
}

void TQtBarManager::Watch(QWidget* widget) {
  if (widget) widget->installEventFilter(this);
}

// Copies the item's state to its action. An action made by ActionOf (own) takes everything from
// the item; the window's actions take caption, shortcut and image, and keep their own tool tip,
// enabled and checked state.
void TQtBarManager::SyncAction(TBarItem& item, QAction& action, bool own) {
  // Compared as engine texts: a character the code page lacks stays as it was.
  if (FromQString(action.text()) != item.Caption) action.setText(ToQString(item.Caption));
  // Every change repaints the bars that show the action: only what differs is set.
  if (KeySequenceToShortCut(action.shortcut()) != item.ShortCut)
    action.setShortcut(ShortCutToKeySequence(item.ShortCut));
  // The action remembers in a dynamic property which image index its icon was made from, so the
  // icon is made anew only when the index changes. A glyph has no such mark and is set on every
  // call.
  const QVariant image = QVariant::fromValue(item.ImageIndex);
  if (own) {
    // The hint whole, "short|long", as the program's hints are kept (the
    // window's own actions keep theirs).
    if (const QString tip = ToQString(item.Hint); action.toolTip() != tip && !item.Hint.empty()) action.setToolTip(tip);
    if (!item.Glyph.Empty() || action.property("hqzImageIndex") != image) {
      action.setIcon(GetBarButtonIcon(item, nullptr));
      action.setProperty("hqzImageIndex", image);
    }
    action.setEnabled(item.Enabled);
    action.setCheckable(item.ButtonStyle == bsChecked);
    // setChecked() emits toggled and not triggered, so following the model does not click the
    // item.
    action.setChecked(item.Down);
  } else if (auto* known = qobject_cast<TActionBase*>(&action)) {
    if (known->ImageIndex() != item.ImageIndex) known->SetImageIndex(item.ImageIndex);
  } else if (item.ImageIndex >= 0 && model_->Images && action.property("hqzImageIndex") != image) {
    action.setIcon(GetBarButtonIcon(item, &action));
    action.setProperty("hqzImageIndex", image);
  }
}

// Chooses the action that stands for a link in one widget. The item's own action serves its first
// plain place; a link with its own caption or paint style, or a second place in the same widget,
// gets a proxy. Two plain links to one item in a menu therefore give the action and then one
// proxy. The widget must be cleared before it is filled, or the old entries would count as first
// places.
QAction* TQtBarManager::LinkAction(const TBarItemLink& link, const TBarItemLinks& links, const QWidget& into) {
  TBarItem& item = link.Item();
  QAction* action = ActionOf(item);
  // A widget holds an action once: a second place gets an entry of its own.
  if (!link.UserCaption && !link.UserPaintStyle && !into.actions().contains(action)) return action;
  auto proxy = std::make_unique<QAction>(ToQString(link.Caption()));
  if (link.PaintStyle() != psCaption) proxy->setIcon(action->icon());
  proxy->setEnabled(action->isEnabled());
  proxy->setCheckable(action->isCheckable());
  proxy->setChecked(action->isChecked());
  proxy->setMenu(action->menu());
  // A click on the proxy goes through the item's action, so both places run the same command.
  connect(proxy.get(), &QAction::triggered, action, &QAction::trigger);
  // ItemOf does not know proxies; this entry lets ItemShownBy find the item behind one.
  proxyItems_[proxy.get()] = &item;
  // Kept under the link list, so that the next filling of that list can free them together.
  return proxies_[&links].emplace_back(std::move(proxy)).get();
}

void TQtBarManager::ClearProxies(const TBarItemLinks& links) {
  auto it = proxies_.find(&links);
  if (it == proxies_.end()) return;
  // The lookup entries go before the proxies they are keyed by, so no key is left pointing at a
  // destroyed action.
  for (const auto& proxy : it->second) proxyItems_.erase(proxy.get());
  it->second.clear();
}

TBarItem* TQtBarManager::ItemShownBy(const QAction* action) const {
  if (auto it = proxyItems_.find(action); it != proxyItems_.end()) return it->second;
  return ItemOf(action);
}

void TQtBarManager::FillMenu(QMenu& menu, const TBarItemLinks& links) {
  menu.clear();
  ClearProxies(links);
  // Prevents a separator at the top. With A invisible and both B and C beginning a group, the menu
  // shows B, a separator and C.
  bool any = false;
  for (int i = 0; i < links.Count(); ++i) {
    const TBarItemLink& link = links[i];
    if (!link.Visible) continue;
    if (link.BeginGroup && any) menu.addSeparator();
    menu.addAction(LinkAction(link, links, menu));
    any = true;
  }
}

void TQtBarManager::FillMenuBar(const TBar& bar) {
  QMenuBar* menuBar = window_->menuBar();
  menuBar->clear();
  ClearProxies(bar.ItemLinks());
  // Group flags have no effect here; the menu bar shows its entries without separators.
  for (int i = 0; i < bar.ItemLinks().Count(); ++i)
    if (bar.ItemLinks()[i].Visible) menuBar->addAction(LinkAction(bar.ItemLinks()[i], bar.ItemLinks(), *menuBar));
}

void TQtBarManager::FillToolBar(TBar& bar) {
  TBarView& view = bars_[&bar];
  QToolBar* toolBar = view.ToolBar;
  if (!toolBar) return;
  // Later: the button may be the one whose press or pull-down got here.
  for (QPointer<QAction>& held : view.WidgetActions)
    if (held) held->deleteLater();
  view.WidgetActions.clear();
  toolBar->clear();
  ClearProxies(bar.ItemLinks());
  // Sized by all links, invisible ones included, so that positions in Shown remain link indices.
  view.Shown.assign(static_cast<size_t>(bar.ItemLinks().Count()), nullptr);
  bool any = false;
  for (int i = 0; i < bar.ItemLinks().Count(); ++i) {
    const TBarItemLink& link = bar.ItemLinks()[i];
    if (!link.Visible) continue;
    if (link.BeginGroup && any) toolBar->addSeparator();
    any = true;
    TBarItem& item = link.Item();
    QAction* action = LinkAction(link, bar.ItemLinks(), *toolBar);
    QAction* shown = action;
    if (item.Kind() == TBarItemKind::PullDownButton) {
      TBarItem* target = &item;
      // Asked at the moment of the pull-down, so a later change of DropDownMenu takes effect
      // without refilling the bar. The split button below is given its menu once, when the bar is
      // filled.
      auto menu = [this, target]() -> QMenu* { return target->DropDownMenu ? MenuOf(*target->DropDownMenu) : nullptr; };
      shown = toolBar->addWidget(new TdxPullDownBarButtonControl(item, action, menu));
      view.WidgetActions.push_back(shown);
    } else if (item.Kind() == TBarItemKind::PullDown2Button) {
      QMenu* menu = item.DropDownMenu ? MenuOf(*item.DropDownMenu) : nullptr;
      shown = toolBar->addWidget(new TdxPullDown2BarButtonControl(item, action, menu));
      view.WidgetActions.push_back(shown);
    } else {
      toolBar->addAction(action);
    }
    // For the pull-down kinds this is the widget action that holds the button, not the item's
    // action, because widgetForAction() finds the button only through the former.
    view.Shown[static_cast<size_t>(i)] = shown;
    if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(shown))) {
      switch (link.PaintStyle()) {
        case psCaption: button->setToolButtonStyle(Qt::ToolButtonTextOnly); break;
        case psCaptionGlyph: button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon); break;
        // Without an icon an icon-only button would be blank, so the caption is shown instead.
        default: button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
      }
      // A sub-item has nothing to click, so a press anywhere on the button opens its menu.
      if (item.Kind() == TBarItemKind::SubItem) button->setPopupMode(QToolButton::InstantPopup);
      // Each filling makes new buttons, so the event filter must be installed again every time.
      Watch(button);
    }
  }
}

// The user shows or hides a tool bar through its view action.
void TQtBarManager::FollowVisibility(QToolBar& toolBar) {
  QToolBar* watched = &toolBar;
  connect(toolBar.toggleViewAction(), &QAction::toggled, this, [this, watched](bool on) {
    // The comparison breaks the circle: when the model hides a bar, BarChanged hides the widget,
    // this slot is told false, finds Visible already false and sends no further notice. BarOf
    // gives null once the bar has left the map.
    if (TBar* shown = BarOf(watched); shown && shown->Visible != on) {
      shown->Visible = on;
      model_->NotifyBarChanged(*shown);
    }
  });
}

void TQtBarManager::RealiseBar(TBar& bar) {
  TBarView& view = bars_[&bar];
  if (view.ToolBar) return;
  auto* toolBar = new QToolBar(ToQString(bar.Caption), window_);
  toolBar->setObjectName(ToQString(bar.Name));
  // Set before FillToolBar, which returns at once when the view has no tool bar. Own makes this
  // class responsible for deleting it.
  view.ToolBar = toolBar;
  view.Own = true;
  if (bar.Floating) {
    // Changing the window flags hides a widget; setVisible below brings it to the state the model
    // asks for.
    toolBar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    toolBar->move(bar.FloatLeft, bar.FloatTop);
  } else {
    window_->addToolBar(AreaOf(bar.DockingStyle), toolBar);
  }
  toolBar->setAcceptDrops(model_->Customizing());
  Watch(toolBar);
  FillToolBar(bar);
  toolBar->setVisible(bar.Visible);
  // Connected after the first setVisible, so that the initial state is not reported back as a
  // change by the user.
  FollowVisibility(*toolBar);
}

// Writes the present places of the tool bars made here back into the model; bars that came from
// the window are passed over. Only the fields of the current state are written: a floating bar
// keeps its last docking side and a docked one its last floating position.
void TQtBarManager::CapturePlacement() {
  for (auto& [bar, view] : bars_) {
    if (!view.Own || !view.ToolBar) continue;
    TBar& b = *const_cast<TBar*>(bar);
    b.Visible = !view.ToolBar->isHidden();
    b.Floating = view.ToolBar->isWindow();
    if (b.Floating) {
      b.FloatLeft = view.ToolBar->x();
      b.FloatTop = view.ToolBar->y();
    } else {
      b.DockingStyle = DockingOf(window_->toolBarArea(view.ToolBar));
    }
  }
}

// ---- the model's notices ----

void TQtBarManager::BarsChanged() {
  if (describing_) return;
  // First drops the views of bars the model no longer has. A tool bar of the window's own loses
  // its entry but is not deleted.
  for (auto it = bars_.begin(); it != bars_.end();) {
    if (Contains(*model_, it->first)) {
      ++it;
      continue;
    }
    if (it->second.Own && it->second.ToolBar) delete it->second.ToolBar.data();
    ClearProxies(it->first->ItemLinks());
    proxies_.erase(&it->first->ItemLinks());
    it = bars_.erase(it);
  }
  // An entry in bars_ means the bar has its view, whether described or realised, so only new bars
  // are built.
  for (int i = 0; i < model_->BarCount(); ++i)
    if (!model_->Bar(i).IsMainMenu && !bars_.count(&model_->Bar(i))) RealiseBar(model_->Bar(i));
}

void TQtBarManager::BarChanged(TBar& bar) {
  QToolBar* toolBar = ToolBarOf(bar);
  if (!toolBar) return;
  const QString caption = ToQString(bar.Caption);
  if (toolBar->windowTitle() != caption) toolBar->setWindowTitle(caption);
  // Equal values mean the two disagree: hidden while Visible is true, or shown while it is false.
  if (toolBar->isHidden() == bar.Visible) toolBar->setVisible(bar.Visible);
}

// Clears away what belongs to items that left the model, then synchronises the rest. The first
// part compares addresses only and does not look into the items. Erasing an own action destroys
// it, and Qt removes it from the widgets showing it.
void TQtBarManager::ItemsChanged() {
  if (describing_) return;
  std::set<const TBarItem*> present;
  for (int i = 0; i < model_->ItemCount(); ++i) present.insert(&model_->Item(i));
  for (auto it = ownActions_.begin(); it != ownActions_.end();)
    it = present.count(it->first) ? std::next(it) : ownActions_.erase(it);
  for (auto it = actions_.begin(); it != actions_.end();)
    it = present.count(it->first) ? std::next(it) : actions_.erase(it);
  // The menus made for sub-items that went.
  for (auto it = menus_.begin(); it != menus_.end();)
    it = it->second.SubItem && !present.count(it->second.SubItem) ? menus_.erase(it) : std::next(it);
  for (int i = 0; i < model_->ItemCount(); ++i) {
    TBarItem& item = model_->Item(i);
    // An action made here takes the whole state of its item; one of the window, or a sub-item's
    // menu action, takes only the part SyncAction allows.
    if (auto own = ownActions_.find(&item); own != ownActions_.end())
      SyncAction(item, *own->second, true);
    else if (auto known = actions_.find(&item); known != actions_.end() && known->second)
      SyncAction(item, *known->second, false);
  }
}

// Refills the one widget that shows these links: the menu bar, a tool bar, or the menu of a pop-up
// menu or sub-item. Bars without a view and menus not yet made are passed over.
void TQtBarManager::LinksChanged(TBarItemLinks& links) {
  if (describing_) return;
  if (TBar* bar = links.Bar()) {
    if (bar->IsMainMenu)
      FillMenuBar(*bar);
    else if (bars_.count(bar))
      FillToolBar(*bar);
    return;
  }
  // menus_ holds pop-up menus and sub-items under their plain addresses, so both kinds of owner
  // are looked up the same way.
  const void* owner = links.Menu() ? static_cast<const void*>(links.Menu()) : links.SubItem();
  if (auto it = menus_.find(owner); it != menus_.end() && it->second.Menu) FillMenu(*it->second.Menu, links);
}

void TQtBarManager::OptionsChanged() {
  if (!model_->ShowHint) HideBarHint();
}

void TQtBarManager::CustomizingChanged() {
  const bool on = model_->Customizing();
  // A selection has a meaning only while customising; a half-made press is forgotten on entering
  // as well as on leaving.
  if (!on) selected_ = nullptr;
  pressed_ = nullptr;
  HideBarHint();
  for (auto& entry : bars_)
    if (entry.second.ToolBar) entry.second.ToolBar->setAcceptDrops(on);
}

// ---- the customising mode ----

int TQtBarManager::DropIndex(const TBar& bar, const QPoint& pos) const {
  QToolBar* toolBar = ToolBarOf(bar);
  if (!toolBar) return bar.ItemLinks().Count();
  const bool across = toolBar->orientation() == Qt::Horizontal;
  for (int i = 0; i < bar.ItemLinks().Count(); ++i) {
    const QWidget* button = ButtonOf(bar, i);
    if (!button) continue;
    const QPoint centre = button->geometry().center();
    if (across ? pos.x() < centre.x() : pos.y() < centre.y()) return i;
  }
  return bar.ItemLinks().Count();
}

bool TQtBarManager::Drop(TBar& bar, const QPoint& pos, const QMimeData& data) {
  const int to = DropIndex(bar, pos);
  // Tested first, because a dragged link carries both formats; taken as an item it would be added
  // a second time instead of moved.
  if (data.hasFormat(kBarLinkMimeType)) {
    // StartLinkDrag writes the bar's name, a line break and the link index. Anything that does not
    // parse, or names an unknown bar or index, falls through to the item format.
    const QStringList parts = QString::fromUtf8(data.data(kBarLinkMimeType)).split('\n');
    TBar* source = parts.size() == 2 ? model_->FindBar(FromQString(parts[0])) : nullptr;
    bool number = false;
    const int from = parts.size() == 2 ? parts[1].toInt(&number) : -1;
    if (source && number && from >= 0 && from < source->ItemLinks().Count()) {
      if (source == &bar) {
        // The drop index still counts the dragged link. In A, B, C, dropping B behind C gives from
        // 1 and to 3; with B taken out the target is 2, and the order becomes A, C, B.
        bar.ItemLinks().Move(from, to > from ? to - 1 : to);
      } else {
        const TBarItemLink& old = source->ItemLinks()[from];
        // Inserted and copied before the deletion below, as old refers to the link in the source
        // bar.
        TBarItemLink& link = bar.ItemLinks().Insert(to, old.Item());
        link.UserCaption = old.UserCaption;
        link.UserPaintStyle = old.UserPaintStyle;
        link.BeginGroup = old.BeginGroup;
        // The three fields were set after Insert had already run, so the change is announced for
        // them separately.
        bar.ItemLinks().Changed();
        source->ItemLinks().Delete(from);
      }
      // Tells StartLinkDrag, which is still waiting in exec(), that the link has found its place.
      droppedOnBar_ = true;
      return true;
    }
  }
  if (data.hasFormat(kBarItemMimeType)) {
    if (TBarItem* item = model_->FindItem(FromQString(QString::fromUtf8(data.data(kBarItemMimeType))))) {
      bar.ItemLinks().Insert(to, *item);
      droppedOnBar_ = true;
      return true;
    }
  }
  return false;
}

void TQtBarManager::LinkDragEnded(TBar& bar, int index, bool droppedOnBar) {
  // A link that no bar took is removed from its bar.
  if (!droppedOnBar) bar.ItemLinks().Delete(index);
}

void TQtBarManager::StartLinkDrag(TBar& bar, int index) {
  QToolBar* toolBar = ToolBarOf(bar);
  QToolButton* button = ButtonOf(bar, index);
  if (!toolBar || !button) return;
  auto* data = new QMimeData;
  data->setData(kBarLinkMimeType, (ToQString(bar.Name) + '\n' + QString::number(index)).toUtf8());
  data->setData(kBarItemMimeType, ToQString(bar.ItemLinks()[index].Item().Name).toUtf8());
  auto* drag = new QDrag(toolBar);
  drag->setMimeData(data);
  drag->setPixmap(button->grab());
  // Kept by name, because exec() runs an event loop in which the bar object itself may go away.
  const QString barName = ToQString(bar.Name);
  // Reset before exec(), since Drop sets it while exec() is running.
  droppedOnBar_ = false;
  drag->exec(Qt::MoveAction);
  // The bar and its links may have changed while the drag ran.
  if (TBar* source = model_->FindBar(FromQString(barName)); source && index < source->ItemLinks().Count())
    LinkDragEnded(*source, index, droppedOnBar_);
}

void TQtBarManager::ShowBarHint(QWidget& button, const QPoint& at) {
  auto* toolBar = qobject_cast<QToolBar*>(button.parentWidget());
  TBar* bar = BarOf(toolBar);
  const int index = bar ? LinkIndexOf(*bar, &button) : -1;
  // Buttons that stand for no link of the bar get no hint.
  if (index < 0) return;
  const TBarItemLink& link = bar->ItemLinks()[index];
  // A hint "Save|Saves the drawing" with the shortcut text Ctrl+S shows as "Save (Ctrl+S)".
  // Without a hint the caption is used, less its accelerator marks.
  std::string text = link.Item().Hint.empty() ? RemoveAccelChars(link.Caption()) : ShortHint(link.Item().Hint);
  if (model_->ShowShortCutInHint && link.Item().ShortCut) text += " (" + ShortCutToText(link.Item().ShortCut) + ")";
  BarHintWindow().ActivateBarHint(at, text);
}

bool TQtBarManager::eventFilter(QObject* watched, QEvent* event) {
  if (auto* menu = qobject_cast<QMenu*>(watched)) {
    // Customising: a command picked in a menu is selected, not run.
    if (!model_->Customizing() || event->type() != QEvent::MouseButtonRelease)
      return QObject::eventFilter(watched, event);
    const QAction* action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // Entries with a sub-menu are left to Qt, so that the user can still open them and reach the
    // commands inside.
    TBarItem* item = action && !action->menu() ? ItemShownBy(action) : nullptr;
    if (!item) return QObject::eventFilter(watched, event);
    selected_ = item;
    model_->SelectItemForCustomizing(*item);
    // Eating the release keeps the menu from running the command.
    return true;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  auto* toolBar = qobject_cast<QToolBar*>(watched);
  // The filter sits on the bars and on their buttons; a button's bar is its parent widget.
  if (!toolBar && widget) toolBar = qobject_cast<QToolBar*>(widget->parentWidget());
  if (!toolBar || !BarOf(toolBar)) return QObject::eventFilter(watched, event);
  return FilterBarEvent(*toolBar, widget, event) || QObject::eventFilter(watched, event);
}

bool TQtBarManager::FilterBarEvent(QToolBar& toolBar, QWidget* target, QEvent* event) {
  // eventFilter has checked that the tool bar belongs to a bar of the map.
  TBar& bar = *BarOf(&toolBar);
  const bool onButton = target && target != &toolBar;
  switch (event->type()) {
    case QEvent::ToolTip:
      // The program's hint option and the manager's both switch hints off.
      if (onButton && model_->ShowHint && CoreGlobals().ShowHints && !model_->Customizing())
        ShowBarHint(*target, static_cast<QHelpEvent*>(event)->globalPos());
      // Eaten on a button even when no hint is shown, so that Qt's own tool tip does not appear in
      // its place.
      return onButton;
    case QEvent::Leave:
    case QEvent::Hide: HideBarHint(); return false;
    default: break;
  }
  if (!model_->Customizing()) {
    // The press goes on to the button; only the hint in its way is removed.
    if (event->type() == QEvent::MouseButtonPress) HideBarHint();
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int index = onButton ? LinkIndexOf(bar, target) : -1;
      // While customising, any press on a button is eaten so that no command runs. Presses on the
      // bar itself pass, so it can still be moved.
      if (index < 0 || mouse->button() != Qt::LeftButton) return onButton;
      selected_ = &bar.ItemLinks()[index].Item();
      // In the button's coordinates, like the later moves, which count only while they come from
      // the same button.
      pressAt_ = mouse->position().toPoint();
      pressed_ = target;
      model_->SelectItemForCustomizing(*selected_);
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!onButton || pressed_ != target || !(mouse->buttons() & Qt::LeftButton)) return onButton;
      // With a drag distance of 10, a move from (5, 5) to (9, 8) adds up to 4 + 3 = 7 and does not
      // start a drag yet.
      if ((mouse->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) return true;
      // Cleared before the drag, whose event loop could otherwise deliver another move and start a
      // second one.
      pressed_ = nullptr;
      const int index = LinkIndexOf(bar, target);
      if (index >= 0) StartLinkDrag(bar, index);
      return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: pressed_ = nullptr; return onButton;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const QMimeData* data = drag->mimeData();
      if (data && (data->hasFormat(kBarItemMimeType) || data->hasFormat(kBarLinkMimeType)))
        drag->acceptProposedAction();
      else
        drag->ignore();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      QPoint pos = drop->position().toPoint();
      // A drop on a button arrives in that button's coordinates, while DropIndex compares with
      // button positions inside the tool bar.
      if (onButton) pos = target->mapTo(&toolBar, pos);
      // The drop is accepted only when Drop has changed a bar; data that names no known link or
      // item is refused.
      if (drop->mimeData() && Drop(bar, pos, *drop->mimeData()))
        drop->acceptProposedAction();
      else
        drop->ignore();
      return true;
    }
    default: return false;
  }
}

}  // namespace hqz
