/*
 * Wires a tree list to a tool bar, a menu and an event filter, so that Return, a click or the
 * select action ends in Choose, which passes the focused node's text to the callback and may close
 * the host. SetTreeList attaches the tree, watches its views and connects the signals that keep
 * check marks and enabled states in step. The tree pointer is null before that and after
 * DeleteTreeList. Mode flags and a start timer decide which mouse events count. The look-up form
 * adds a tree fed from its own data and a label with the position and count.
 */
#include "controls/gui/popups/dockable_tree.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdlib>

#include "controls/gui/popups/tree_view_texts.h"
#include "controls/gui/trees/tree_list.h"
#include "controls/gui/trees/tree_list_fixed_view.h"
#include "controls/trees/tree_list_data.h"
#include "core/gui/qt_canvas.h"
#include "core/text/markup_text.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

constexpr int kStartDelayMs = 500;
constexpr int kSearchResetMs = 1000;
constexpr int kHeaderEdge = 3;

// True within 3 pixels of the right end of a visible section. In an unscrolled header with
// sections 100 and 50 wide the ends are at 100 and 150, so x from 97 to 103 and from 147 to 153
// match.
bool OnHeaderEdge(const QHeaderView& header, int x) {
  for (int i = 0; i < header.count(); ++i) {
    if (header.isSectionHidden(i)) continue;
    const int edge = header.sectionViewportPosition(i) + header.sectionSize(i);
    if (std::abs(x - edge) <= kHeaderEdge) return true;
  }
  return false;
}

}  // namespace

// Builds everything except the tree, which the derived form attaches later, so the handlers
// connected here test the tree pointer before they use it.
TF_DockableCustomTree::TF_DockableCustomTree(QWidget* owner, TSetTextCallback setText, QWidget* linkedControl)
    : TDockableForm(owner, std::move(setText), linkedControl),
      toolBar_(new QToolBar(this)),
      popupMenu_(new QMenu(this)) {
  setMinimumSize(200, 100);
  setContextMenuPolicy(Qt::CustomContextMenu);
  select_ = NewAction(kTextSelect, {});
  multiLine_ = NewAction(kTextMultiLine, {});
  multiLine_->setCheckable(true);
  multiLine_->setToolTip(ToQString(MarkupToPlainText(LoadStr(kHintMultiLine))));
  columnAutoWidth_ = NewAction(kTextColumnAutoWidth, {});
  columnAutoWidth_->setCheckable(true);
  fullCollapse_ = NewAction(kTextFullCollapse, QKeySequence(Qt::CTRL | Qt::Key_Z));
  fullExpand_ = NewAction(kTextFullExpand, QKeySequence(Qt::CTRL | Qt::Key_R));
  fullCollapseNode_ = NewAction(kTextFullCollapseNode, QKeySequence(Qt::ALT | Qt::Key_Z));
  fullExpandNode_ = NewAction(kTextFullExpandNode, QKeySequence(Qt::ALT | Qt::Key_R));
  toolBar_->setObjectName("TB_Options");
  toolBar_->setFixedHeight(24);
  for (QAction* action :
       {select_, multiLine_, columnAutoWidth_, fullCollapse_, fullExpand_, fullCollapseNode_, fullExpandNode_})
    toolBar_->addAction(action);
  for (QAction* action : {select_, fullExpand_, fullCollapse_, fullExpandNode_, fullCollapseNode_})
    popupMenu_->addAction(action);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Raised);
  layout->addWidget(bevel);
  layout->addWidget(toolBar_);

  connect(select_, &QAction::triggered, this, [this] { Choose(); });
  connect(fullExpand_, &QAction::triggered, this, [this] {
    if (tree_) tree_->ExpandAll();
    UpdateActions();
  });
  connect(fullCollapse_, &QAction::triggered, this, [this] {
    if (tree_) tree_->CollapseAll();
    UpdateActions();
  });
  connect(fullExpandNode_, &QAction::triggered, this, [this] {
    if (tree_) tree_->ExpandNode(tree_->FocusedNode());
  });
  connect(fullCollapseNode_, &QAction::triggered, this, [this] {
    if (tree_) tree_->CollapseNode(tree_->FocusedNode());
  });
  connect(columnAutoWidth_, &QAction::toggled, this, [this](bool on) {
    if (tree_ && !inLayout_) tree_->SetColumnAutoWidth(on);
  });
  connect(multiLine_, &QAction::toggled, this, [this](bool on) {
    if (tree_ && !inLayout_) tree_->SetCellAutoHeight(on);
  });
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popupMenu_->popup(mapToGlobal(at)); });

  // Runs once. Released ignores the mouse while this timer is active, so a release in the first
  // half second, such as the end of the click that opened the form, chooses nothing.
  startTimer_.Start(kStartDelayMs, [this] { startTimer_.Stop(); });
}

QAction* TF_DockableCustomTree::NewAction(int textId, const QKeySequence& shortcut) {
  auto* action = new QAction(ToQString(LoadStr(textId)), this);
  action->setShortcut(shortcut);
  // The shortcut works only while the form or one of its children has the focus, and for that the
  // action must also be added to the form itself.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(action);
  return action;
}

void TF_DockableCustomTree::SetTreeList(TQKCustomcxTreeList* tree) {
  tree_ = tree;
  // Position 0 puts the tree above the line and the tool bar, and stretch 1 gives it the spare
  // height.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, tree, 1);
  WatchView(*tree);
  // The fixed band's view may exist already or be made later; the signal connected next covers the
  // second case.
  if (tree->FixedView()) WatchView(*tree->FixedView());
  connect(tree, &TQKCustomcxTreeList::FixedViewCreated, this, [this](QTreeView* view) { WatchView(*view); });
  connect(tree, &TQKCustomcxTreeList::LayoutChanged, this, [this] { UpdateLayout(); });
  connect(tree, &TQKCustomcxTreeList::NodesChanged, this, [this] {
    UpdateActions();
    TreeChanged();
  });
  connect(tree, &QTreeView::expanded, this, [this] { UpdateActions(); });
  connect(tree, &QTreeView::collapsed, this, [this] { UpdateActions(); });
  connect(tree, &QAbstractItemView::doubleClicked, this, [this] {
    if (!clickSelect_) Choose();
  });
  UpdateLayout();
  UpdateActions();
}

void TF_DockableCustomTree::DeleteTreeList() {
  // Nothing the tree list tells or filters while it goes reaches the form.
  TQKCustomcxTreeList* tree = tree_;
  tree_ = nullptr;
  if (!tree) return;
  tree->disconnect(this);
  // With the pointer already null, eventFilter passes events on without touching the views being
  // destroyed. Deleting the tree also takes it out of its parent's children, so the parent does
  // not delete it a second time.
  delete tree;
}

// Keys arrive at the view but mouse events at its viewport, and a header is split the same way, so
// the filter goes on all four objects.
void TF_DockableCustomTree::WatchView(QTreeView& view) {
  view.installEventFilter(this);
  view.viewport()->installEventFilter(this);
  view.header()->installEventFilter(this);
  view.header()->viewport()->installEventFilter(this);
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports the menu position in the coordinates of its viewport, so the point is
  // mapped from there and not from the view, which would be off by the header's height.
  QWidget* rows = view.viewport();
  connect(&view, &QWidget::customContextMenuRequested, this,
          [this, rows](const QPoint& at) { popupMenu_->popup(rows->mapToGlobal(at)); });
}

// This and IsRows use the tree pointer without a test, so they may be called only while a tree is
// attached; eventFilter checks that first. Both accept the fixed band's view as well as the main
// one.
bool TF_DockableCustomTree::IsHeader(QObject* watched) const {
  for (const QTreeView* view :
       {static_cast<const QTreeView*>(tree_), static_cast<const QTreeView*>(tree_->FixedView())})
    if (view && (watched == view->header() || watched == view->header()->viewport())) return true;
  return false;
}

bool TF_DockableCustomTree::IsRows(QObject* watched) const {
  return watched == tree_->viewport() || (tree_->FixedView() && watched == tree_->FixedView()->viewport());
}

void TF_DockableCustomTree::UpdateLayout() {
  if (!tree_ || inLayout_) return;
  // setChecked fires toggled when the mark changes. The flag keeps those handlers from writing the
  // value back to the tree, and a nested call returns at once.
  inLayout_ = true;
  multiLine_->setChecked(tree_->CellAutoHeight());
  columnAutoWidth_->setChecked(tree_->ColumnAutoWidth());
  inLayout_ = false;
}

void TF_DockableCustomTree::UpdateActions() {
  const TTreeListNode* focused = tree_ ? tree_->FocusedNode() : nullptr;
  // With several rows selectable the selection decides; otherwise a focused node is enough.
  if (multiSelect_)
    select_->setEnabled(tree_ && !tree_->selectionModel()->selectedRows().isEmpty());
  else
    select_->setEnabled(focused != nullptr);
  // Expanding needs only children, since nodes further down may be closed even when this one is
  // open. Collapsing needs the node itself to be open.
  fullExpandNode_->setEnabled(focused && focused->HasChildren());
  fullCollapseNode_->setEnabled(focused && tree_->isExpanded(tree_->IndexOf(focused)));
}

void TF_DockableCustomTree::DockNotify(int32_t code) {
  TDockableForm::DockNotify(code);
  // Code 2 turns on closing the host after a leaf is chosen; other codes leave the flag as it is.
  if (code == 2) closeHost_ = true;
}

void TF_DockableCustomTree::SetMultiSelect(bool value) {
  if (value) {
    // Focus that follows the mouse and choosing by click do not go with picking several rows, so
    // both are turned off here, and their setters ignore calls while this flag is set.
    multiSelect_ = true;
    hotTrack_ = false;
    clickSelect_ = false;
  }
  if (tree_) tree_->setSelectionMode(value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  UpdateActions();
}

bool TF_DockableCustomTree::GetMultiSelect() {
  return tree_ && tree_->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TF_DockableCustomTree::SetHotTrackSelect(bool value) {
  if (!multiSelect_) hotTrack_ = value;
}

void TF_DockableCustomTree::SetClickSelect(bool value) {
  if (!multiSelect_) clickSelect_ = value;
}

void TF_DockableCustomTree::LocateText(const std::string& text) {
  located_ = false;
  if (text.empty() || !tree_) return;
  const std::string plain = MarkupToPlainText(text);
  // Set whether or not a node matches; only an empty text or a missing tree leaves it false.
  located_ = true;
  // The first node in display order with the same plain text gets the focus; later ones with that
  // text are not reached, and without a match the focus is not touched.
  for (TTreeListNode* node = tree_->Nodes().First(); node; node = node->NextInDisplayOrder()) {
    if (tree_->PlainNodeText(node) == plain) {
      tree_->FocusNode(node);
      return;
    }
  }
}

void TF_DockableCustomTree::LoadTreeState(const std::string& key, int store) {
  if (tree_) tree_->LoadLayout(key + "\\TreeListState", store);
  // Brings the check marks in line with the settings the tree has after the load.
  UpdateLayout();
}

void TF_DockableCustomTree::SaveTreeState(const std::string& key, int store) const {
  if (tree_) tree_->SaveLayout(key + "\\TreeListState", store);
}

void TF_DockableCustomTree::Choose() {
  if (!tree_) return;
  const TTreeListNode* focused = tree_->FocusedNode();
  if (!focused) return;
  // Read before the callback, which may change the tree and so free the node.
  const bool leaf = !focused->HasChildren();
  // The callback may delete this form. The guarded pointer is then null, and it is tested before
  // any member is read.
  QPointer<TF_DockableCustomTree> self(this);
  if (SetTextCallback()) SetTextCallback()(*this, tree_->PlainNodeText(focused));
  // The closing flag is read after the callback, so a change the callback makes to it already
  // counts. A node with children never closes the host.
  if (!self || !closeHost_ || !leaf) return;
  // Climbs the parents and closes the nearest host form only; without one, nothing is closed.
  for (QWidget* host = parentWidget(); host; host = host->parentWidget()) {
    if (auto* form = qobject_cast<TdxBar_Form*>(host)) {
      form->close();
      return;
    }
  }
}

void TF_DockableCustomTree::Released(const QPoint& global) {
  // The mark of an edge press is used up by this release even when another guard stops it, so it
  // cannot block a later click.
  const bool onEdge = pressOnEdge_;
  pressOnEdge_ = false;
  if (startTimer_.Active() || multiSelect_ || onEdge) return;
  if (tree_->IndexAtGlobal(global).isValid()) Choose();
}

bool TF_DockableCustomTree::eventFilter(QObject* watched, QEvent* event) {
  // Events can arrive before the tree is attached and while it is being deleted.
  if (!tree_) return TDockableForm::eventFilter(watched, event);
  const bool onHeader = IsHeader(watched);
  const bool onRows = IsRows(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      if (watched == tree_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          Choose();
          // Handled here, so the tree does not act on the key as well.
          return true;
        }
        // Other keys still go on to the tree. A printable one also starts the timer, whose
        // callback stops it and clears the tree's search, so that typing after a pause begins a
        // new search.
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
          searchResetTimer_.Start(kSearchResetMs, [this] {
            searchResetTimer_.Stop();
            tree_->ResetSearch();
          });
      }
      break;
    case QEvent::MouseMove:
      if (onRows && hotTrack_ && !multiSelect_) {
        const QModelIndex under = tree_->IndexAtGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // Nodes are compared rather than indexes, so moving across the columns of the focused row
        // changes nothing. Column 0 is made current whichever column the mouse is over.
        if (under.isValid() && tree_->NodeOf(under) != tree_->FocusedNode())
          tree_->setCurrentIndex(under.siblingAtColumn(0));
      }
      break;
    case QEvent::MouseButtonPress:
      if (onHeader) {
        const auto* header = qobject_cast<QHeaderView*>(watched);
        // The watched object is either the header or its viewport; for the viewport, the parent is
        // the header.
        if (!header) header = qobject_cast<QHeaderView*>(qobject_cast<QWidget*>(watched)->parentWidget());
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        // Dragging an edge resizes a column, and the release that ends the drag must not choose a
        // node.
        pressOnEdge_ = header && OnHeaderEdge(*header, x);
      } else if (onRows) {
        // Clears a mark left by an edge press whose release did not come through this filter.
        pressOnEdge_ = false;
      }
      break;
    case QEvent::MouseButtonRelease:
      // Only the left button chooses; the right one opens the context menu.
      if ((onHeader || onRows) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Released(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      break;
    default: break;
  }
  return TDockableForm::eventFilter(watched, event);
}

TF_DocableLookUpTree::TF_DocableLookUpTree(QWidget* owner, TSetTextCallback setText, QWidget* linkedControl)
    : TF_DockableCustomTree(owner, std::move(setText), linkedControl),
      itemsNo_(new QLabel(this)),
      data_(std::make_unique<TQKLookUpTreeListData>()) {
  auto* tree = new TQKcxTreeList(this);
  tree->setObjectName("TL_LookUpItems");
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setFrameShape(QFrame::NoFrame);
  tree->SetColumnAutoWidth(true);
  tree->SetCellAutoHeight(true);
  // The tree gets a plain pointer, while the form keeps ownership of the data.
  tree->SetTreeListData(data_.get());
  itemsNo_->setObjectName("L_ItemsNo");
  itemsNo_->setFrameShape(QFrame::Panel);
  itemsNo_->setFrameShadow(QFrame::Sunken);
  itemsNo_->setToolTip(ToQString(LoadStr(kHintItemsNo)));
  TB_Options()->addWidget(itemsNo_);
  // Attached last, so that the first UpdateLayout finds the settings made above and signals sent
  // during the set-up do not reach the form.
  SetTreeList(tree);
}

// The constructor attaches a TQKcxTreeList, so the cast holds. The result is null once
// DeleteTreeList has run.
TQKcxTreeList* TF_DocableLookUpTree::TL_LookUpItems() const { return static_cast<TQKcxTreeList*>(TreeList()); }

// The tree list goes before the data: it leaves the data as it goes,
// without emptying its rows first.
TF_DocableLookUpTree::~TF_DocableLookUpTree() { DeleteTreeList(); }

// The data refills the tree list.
void TF_DocableLookUpTree::SetLookUp(TCustomLookUp* lookUp) { data_->SetLookUp(lookUp); }

void TF_DocableLookUpTree::TreeChanged() {
  // The index counts from 0 and is shown from 1: index 4 of 20 nodes reads 5 : 20. Without a
  // focused node or with an empty list the label is cleared.
  const int focused = TL_LookUpItems()->TreeListFocusedAbsoluteIndex();
  const int count = TL_LookUpItems()->Nodes().Count();
  if (focused < 0 || count == 0)
    itemsNo_->clear();
  else
    itemsNo_->setText(QString("%1 : %2").arg(focused + 1).arg(count));
}

}  // namespace hqz
