#pragma once
// The bar model realised on a main window: the window's tool bars, menus and
// actions described into the model as its design, tool bars and actions made
// for what the user adds, and the model's changes shown at once. In the
// customising mode a click on a bar button or menu entry selects its item
// instead of running it, and buttons are dragged between bars, onto bars from the
// customising window's command lists (kBarItemMimeType) and off bars.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolBar>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/bars/bar_model.h"

class QAction;
class QMainWindow;
class QMenu;
class QMimeData;
class QToolButton;

namespace hqz {

// Drag data naming an item: its Name (UTF-8 of the engine text).
inline constexpr const char* kBarItemMimeType = "application/x-hqz-bar-item";
// Drag data of a link dragged from a bar: bar Name, "\n", link index.
inline constexpr const char* kBarLinkMimeType = "application/x-hqz-bar-link";

// The icon of a bar button: the manager's image at ImageIndex, else its own
// glyph, else its action's icon; a null icon when none has one.
QIcon GetBarButtonIcon(const TBarItem& item, const QAction* action);

class TQtBarManager : public QObject, public IBarManagerListener {
  Q_OBJECT
 public:
  // The model must outlive the realisation; the window may be destroyed
  // just before it (nothing is told to it in between).
  TQtBarManager(TBarManager& model, QMainWindow& window);
  ~TQtBarManager() override;

  TBarManager& Model() const { return *model_; }
  QMainWindow& Window() const { return *window_; }

  // ---- the window's design ----
  // The kind the item of the action of that name gets when it is described
  // (without one: a button, or a sub-item for an action with a menu).
  void DescribeKind(const QString& actionName, TBarItemKind kind) { kinds_[actionName] = kind; }
  // The item of the action (found by Name when described before): Name the
  // action's objectName, caption, hint and shortcut from the action, a
  // sub-item for an action with a menu (its links: the menu's actions as
  // they are now), a click that triggers the action.
  TBarItem& DescribeAction(QAction& action, int32_t category = -1);
  // A designed bar per tool bar of the window, in their order.
  void DescribeToolBars();
  // The menu bar as the designed main-menu bar (Name "MainMenu"): its menus
  // must be filled before.
  void DescribeMenuBar();
  // A pop-up menu of the model for the menu (Name its objectName).
  TBarPopupMenu& DescribePopupMenu(QMenu& menu);

  // ---- the realisation ----
  // The action of an item; one is made for an item that has none.
  QAction* ActionOf(TBarItem& item);
  TBarItem* ItemOf(const QAction* action) const;
  // The action that shows item from now on (not owned), as a lookup combo's.
  void BindAction(TBarItem& item, QAction& action);
  QToolBar* ToolBarOf(const TBar& bar) const;
  TBar* BarOf(const QToolBar* toolBar) const;
  // The menu of a pop-up menu or sub-item, made when it has none.
  QMenu* MenuOf(TBarPopupMenu& menu);
  QMenu* MenuOf(TBarItem& subItem);
  // The button that shows link index of bar; none for a hidden link.
  QToolButton* ButtonOf(const TBar& bar, int index) const;
  // Takes the user bars' placement from their tool bars into the model.
  void CapturePlacement();

  // ---- the customising mode ----
  // The item last picked on a bar, or none.
  TBarItem* SelectedItem() const { return selected_; }
  // The link position a drop at pos (tool-bar coordinates) takes.
  int DropIndex(const TBar& bar, const QPoint& pos) const;
  // A drop of data on the bar at pos: an item inserted, a link moved from
  // this or another bar. False when the data names neither.
  bool Drop(TBar& bar, const QPoint& pos, const QMimeData& data);
  // The end of a drag of link index from bar: dropped on no bar, the link
  // leaves the bar.
  void LinkDragEnded(TBar& bar, int index, bool droppedOnBar);

  // IBarManagerListener
  void BarsChanged() override;
  void BarChanged(TBar& bar) override;
  void ItemsChanged() override;
  void LinksChanged(TBarItemLinks& links) override;
  void OptionsChanged() override;
  void CustomizingChanged() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TBarView {
    QPointer<QToolBar> ToolBar;
    bool Own = false;                              // made for a user bar
    std::vector<QPointer<QAction>> WidgetActions;  // holding the buttons of the pull-down kinds
    std::vector<QAction*> Shown;                   // per link: its action on the tool bar, or none
  };
  struct TMenuView {
    QPointer<QMenu> Menu;
    std::unique_ptr<QMenu> OwnMenu;     // made for a menu the window has none for
    const TBarItem* SubItem = nullptr;  // the sub-item it shows, none for a pop-up menu
  };

  void RealiseBar(TBar& bar);
  void FollowVisibility(QToolBar& toolBar);

  void FillToolBar(TBar& bar);
  void FillMenu(QMenu& menu, const TBarItemLinks& links);
  void FillMenuBar(const TBar& bar);
  void ClearProxies(const TBarItemLinks& links);
  // The item an action on a bar or in a menu shows (its own or a link's entry).
  TBarItem* ItemShownBy(const QAction* action) const;
  void DescribeLinks(TBarItemLinks& links, const QList<QAction*>& actions);
  // The action a link shows in a bar or menu: the item's, or an entry of
  // its own for a caption or style of its own or a second place in one widget.
  QAction* LinkAction(const TBarItemLink& link, const TBarItemLinks& links, const QWidget& into);
  void SyncAction(TBarItem& item, QAction& action, bool own);
  void Watch(QWidget* widget);
  bool FilterBarEvent(QToolBar& toolBar, QWidget* target, QEvent* event);
  void ShowBarHint(QWidget& button, const QPoint& at);
  int LinkIndexOf(const TBar& bar, const QWidget* button) const;
  void StartLinkDrag(TBar& bar, int index);

  TBarManager* model_;
  QMainWindow* window_;
  std::map<QString, TBarItemKind> kinds_;
  std::map<const TBarItem*, QPointer<QAction>> actions_;
  std::map<const TBarItem*, std::unique_ptr<QAction>> ownActions_;
  std::map<const TBar*, TBarView> bars_;
  std::map<const void*, TMenuView> menus_;  // by pop-up menu or sub-item
  // The entries of links with a caption of their own, by their links.
  std::map<const TBarItemLinks*, std::vector<std::unique_ptr<QAction>>> proxies_;
  std::map<const QAction*, TBarItem*> proxyItems_;
  TBarItem* selected_ = nullptr;
  QPoint pressAt_;
  QPointer<QWidget> pressed_;
  bool describing_ = false;
  bool droppedOnBar_ = false;
};

}  // namespace hqz
