/*
 * Shows a tree of view formats as rows with check boxes per output device and writes the toggled
 * cells back to the format nodes. The tree list turns clicks and Space into CellToggled; the
 * editor answers it by setting the new value through cells_, rereading the rows and calling the
 * apply callback. Rows hold bare node pointers that they do not own, so they must be cleared or
 * replaced before a listed node is deleted. While selectionSuppressed_ is set, changes of the
 * current row made by the code itself do not reach the selection callback.
 */
#include "records/gui/controls/visibility_format.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/base/codepage.h"
#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/markup_text.h"
#include "records/lookups/lookup_glyphs.h"
#include "records/views/view_format.h"
#include "records/views/view_format_images.h"

namespace hqz {
namespace {

// Both roles are kept on column 0 of a row: the node's pointer and the level as it was given to
// SetNodes.
constexpr int kNodeRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
// The value under the setting's section, as Boolean settings are kept.
constexpr const char* kSettingValue = "V";
constexpr int kCheckColumnWidth = 28;
constexpr int kExtraColumnWidth = 80;

// The default branch serves C_IVNo but also catches columns that are no device columns, so callers
// must pass only C_IVAll to C_IVNo.
TDisplayDevice ColumnDevice(int column) {
  switch (column) {
    case C_IVAll: return iv_All;
    case C_IVScreen: return iv_Screen;
    case C_IVPrinter: return iv_Printer;
    case C_IVFile: return iv_File;
    case C_IVExcel: return iv_Excel;
    default: return iv_No;
  }
}

bool IsDeviceColumn(int column) { return column >= C_IVAll && column <= C_IVNo; }

// ---- the node's own visibility as the cells ----

using TGetter = bool (TCustomItemViewVisibilityFormat::*)() const;
using TSetter = void (TCustomItemViewVisibilityFormat::*)(bool);
struct TDeviceProperty {
  TGetter Get;
  TSetter Set;
};
using V = TCustomItemViewVisibilityFormat;
// By column, C_IVAll .. C_IVNo.
constexpr std::array<TDeviceProperty, 6> kDeviceProperties = {{{&V::GetIVAll, &V::SetIVAll},
                                                               {&V::GetIVScreen, &V::SetIVScreen},
                                                               {&V::GetIVPrinter, &V::SetIVPrinter},
                                                               {&V::GetIVFile, &V::SetIVFile},
                                                               {&V::GetIVExcel, &V::SetIVExcel},
                                                               {&V::GetIVNo, &V::SetIVNo}}};

class TNodeVisibilityCells final : public IFormatRowCells {
 public:
  std::string Text(TCustomItemViewFormat& node, TFormatColumn column) override {
    return column == C_Description ? node.GetCaption() : std::string();
  }
  bool IsBoolean(TCustomItemViewFormat& node, TFormatColumn column) override { return Visibility(node, column); }
  bool Value(TCustomItemViewFormat& node, TFormatColumn column) override {
    V* format = Visibility(node, column);
    return format && (format->*kDeviceProperties[column - C_IVAll].Get)();
  }
  void SetValue(TCustomItemViewFormat& node, TFormatColumn column, bool value) override {
    if (V* format = Visibility(node, column)) (format->*kDeviceProperties[column - C_IVAll].Set)(value);
  }

 private:
  // The gate for Value, SetValue and IsBoolean: null for a column outside the device range, a node
  // flagged iv_NoCheckBox or a node of another class. It also keeps the index column - C_IVAll
  // inside the six table entries; C_IVPrinter, for example, gives 2, the printer's getter and
  // setter.
  static V* Visibility(TCustomItemViewFormat& node, TFormatColumn column) {
    if (!IsDeviceColumn(column) || node.HasFlag(iv_NoCheckBox)) return nullptr;
    return dynamic_cast<V*>(&node);
  }
};

QIcon GlyphIcon(const TBitmap& glyph) { return QIcon(QPixmap::fromImage(ToQImage(glyph, kGlyphTransparent))); }

int LevelOf(const QTreeWidgetItem* item) { return item->data(0, kLevelRole).toInt(); }

}  // namespace

// One shared object is enough, as the cells hold no state and get the node with each call. The
// editor starts with it in cells_.
IFormatRowCells& NodeVisibilityCells() {
  static TNodeVisibilityCells cells;
  return cells;
}

// ---- the tree list ----

bool TFormatTreeList::ToggleAt(QMouseEvent* event) {
  // Clicks with Shift or Ctrl go on to the base class, which extends or changes the selection with
  // them.
  if (event->button() != Qt::LeftButton || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
    return false;
  const QModelIndex index = indexAt(event->position().toPoint());
  QTreeWidgetItem* item = itemFromIndex(index);
  if (!item || !IsCheckCell || !IsCheckCell(item, index.column())) return false;
  // A click on a row of the selection keeps the selection.
  if (item->isSelected())
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  else
    setCurrentItem(item, index.column(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // Sent after the current row and the selection are settled, because the editor's handler reads
  // the selected rows to decide which nodes change.
  emit CellToggled(item, index.column());
  event->accept();
  return true;
}

void TFormatTreeList::mousePressEvent(QMouseEvent* event) {
  // Remembered until the release: the base class never saw this press, so it must not see the
  // release that belongs to it either.
  pressToggled_ = ToggleAt(event);
  if (!pressToggled_) QTreeWidget::mousePressEvent(event);
}

void TFormatTreeList::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt delivers the second press of a quick pair as a double click. Toggling here too makes two
  // fast clicks on a check box count as two toggles.
  pressToggled_ = ToggleAt(event);
  if (!pressToggled_) QTreeWidget::mouseDoubleClickEvent(event);
}

void TFormatTreeList::mouseReleaseEvent(QMouseEvent* event) {
  if (pressToggled_) {
    pressToggled_ = false;
    event->accept();
    return;
  }
  QTreeWidget::mouseReleaseEvent(event);
}

void TFormatTreeList::keyPressEvent(QKeyEvent* event) {
  const QModelIndex index = currentIndex();
  QTreeWidgetItem* item = itemFromIndex(index);
  // Space on a cell without a check box falls through to the base class.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && item && IsCheckCell &&
      IsCheckCell(item, index.column())) {
    emit CellToggled(item, index.column());
    event->accept();
    return;
  }
  const bool next = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab) &&
                    event->modifiers() == Qt::NoModifier;
  if (next && item) {
    MoveToNextCell(item, index.column());
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

bool TFormatTreeList::focusNextPrevChild(bool next) {
  // Tab moves between cells, not out of the list (Shift+Tab still leaves it).
  if (next && currentItem()) return false;
  return QTreeWidget::focusNextPrevChild(next);
}

void TFormatTreeList::MoveToNextCell(QTreeWidgetItem* item, int column) {
  const QHeaderView* head = header();
  // The next shown column to the right, else the first shown column of the row below.
  for (int visual = head->visualIndex(column) + 1; visual < head->count(); ++visual) {
    const int logical = head->logicalIndex(visual);
    if (!head->isSectionHidden(logical)) {
      setCurrentIndex(indexFromItem(item, logical));
      return;
    }
  }
  // The next row on display, so the children of a collapsed row are passed over. On the last row
  // the current cell stays where it is.
  QTreeWidgetItem* below = itemBelow(item);
  if (!below) return;
  for (int visual = 0; visual < head->count(); ++visual) {
    const int logical = head->logicalIndex(visual);
    if (!head->isSectionHidden(logical)) {
      setCurrentIndex(indexFromItem(below, logical));
      return;
    }
  }
}

// ---- the editor ----

TF_VisibilityFormat::TF_VisibilityFormat(QWidget* parent, TCustomItemViewFormat& root)
    : QWidget(parent), root_(root), cells_(&NodeVisibilityCells()) {
  // The name is also the start of the section under which the word-wrap setting is read below and
  // written by the destructor, so changing it loses the stored choice.
  setObjectName("F_VisibilityFormat");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  toolBar_ = new QToolBar(this);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(toolBar_);
  tree_ = new TFormatTreeList(this);
  tree_->setObjectName("QKcx_TreeList");
  layout->addWidget(tree_);

  tree_->setColumnCount(kFormatColumnCount);
  tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->setSortingEnabled(false);
  tree_->setUniformRowHeights(false);
  tree_->setAllColumnsShowFocus(true);
  tree_->setTabKeyNavigation(true);
  tree_->setIconSize(QSize(16, 16));
  tree_->setToolTip(ToQString(MarkupToPlainText("Element zapisywany do pliku."_cp)));
  QTreeWidgetItem* header = tree_->headerItem();
  header->setText(C_Description, QString::fromUtf8("Opis"));
  header->setText(C_IVAdd, QString());
  for (int column = C_IVAll; column <= C_IVNo; ++column) {
    header->setText(column, QString());
    header->setIcon(column, GlyphIcon(DeviceGlyph(ColumnDevice(column))));
  }
  QHeaderView* headerView = tree_->header();
  headerView->setSectionsMovable(false);
  headerView->setStretchLastSection(false);
  // The description takes the width that the fixed check box columns leave over.
  headerView->setSectionResizeMode(C_Description, QHeaderView::Stretch);
  for (int column = C_IVAll; column <= C_IVAdd; ++column) {
    headerView->setSectionResizeMode(column, QHeaderView::Fixed);
    tree_->setColumnWidth(column, column == C_IVAdd ? kExtraColumnWidth : kCheckColumnWidth);
  }
  ShowVisibilityColumns(0x3F, false);
  // Both the mouse and the keyboard ask this before toggling. Hidden columns are refused because
  // the current index may still stand on one. cells_ is read at each call, so the answer follows
  // whichever cells are in use.
  tree_->IsCheckCell = [this](QTreeWidgetItem* item, int column) {
    TCustomItemViewFormat* node = NodeOf(item);
    return node && !tree_->isColumnHidden(column) && cells_->IsBoolean(*node, static_cast<TFormatColumn>(column));
  };

  act_FullExpand = AddAction("Rozwiń wszystkie", nullptr);
  act_FullCollapse = AddAction("Zwiń wszystkie", nullptr);
  act_FullExpandNode = AddAction("Rozwiń węzeł", nullptr);
  act_FullCollapseNode = AddAction("Zwiń węzeł", nullptr);
  act_MultiLine = AddAction("Zawija tekst", "Włącza zawijanie tekstu w liście w kolumnie !BOpis!b.");
  act_EditSelectFormat =
      AddAction("Wybierz format",
                "Umożliwia wybranie z !LF_CatViewFormatStyleItem¤katalogu formatów!l wcześniej zapisanego formatu.");
  act_AddStyle = AddAction("Zapamiętaj format",
                           "!LF_CatViewFormatStyleItemEdit¤Zapisuje bieżący format!l do "
                           "!LF_CatViewFormatStyleItem¤katalogu formatów!l.");
  act_ApplayFormat = AddAction("Zastosuj",
                               "Naciśnięcie tego przycisku spowoduje aktualizację wyglądu aktualnie formatowanego "
                               "elementu.");
  act_MultiLine->setCheckable(true);
  for (QAction* action : {act_FullExpand, act_FullCollapse, act_FullExpandNode, act_FullCollapseNode})
    toolBar_->addAction(action);
  toolBar_->addSeparator();
  toolBar_->addAction(act_MultiLine);
  toolBar_->addSeparator();
  for (QAction* action : {act_EditSelectFormat, act_AddStyle, act_ApplayFormat}) toolBar_->addAction(action);

  // The pop-up menu: format save, format choice, then expanding and collapsing.
  tree_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // The toolbar's own separators belong to the toolbar; the pop-up menu is built from the tree's
  // actions and needs a separator action of its own.
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  for (QAction* action : {act_AddStyle, act_EditSelectFormat, separator, act_FullExpand, act_FullCollapse,
                          act_FullExpandNode, act_FullCollapseNode})
    tree_->addAction(action);

  connect(act_FullExpand, &QAction::triggered, tree_, &QTreeWidget::expandAll);
  connect(act_FullCollapse, &QAction::triggered, tree_, &QTreeWidget::collapseAll);
  connect(act_FullExpandNode, &QAction::triggered, this, [this] {
    if (tree_->currentItem()) tree_->expandRecursively(tree_->currentIndex());
  });
  connect(act_FullCollapseNode, &QAction::triggered, this, [this] { CollapseWithDescendants(tree_->currentItem()); });
  connect(act_MultiLine, &QAction::toggled, tree_, &QTreeView::setWordWrap);
  connect(act_EditSelectFormat, &QAction::triggered, this, &TF_VisibilityFormat::ChooseFormat);
  connect(act_AddStyle, &QAction::triggered, this, [this] { TCustomItemViewFormat::SaveAsStyle(root_); });
  connect(act_ApplayFormat, &QAction::triggered, this, &TF_VisibilityFormat::Apply);
  connect(tree_, &TFormatTreeList::CellToggled, this, &TF_VisibilityFormat::CellToggled);
  // Clearing and rebuilding the rows changes the current item too, hence the check of the flag.
  // The expand and collapse actions are updated in either case.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    if (!selectionSuppressed_) NotifyFocusedFormat(current);
    UpdateActions();
  });
  connect(tree_, &QTreeWidget::itemExpanded, this, &TF_VisibilityFormat::UpdateActions);
  connect(tree_, &QTreeWidget::itemCollapsed, this, &TF_VisibilityFormat::UpdateActions);

  // Must come after the toggled connection above: setting a stored true then also switches on the
  // tree's word wrap.
  act_MultiLine->setChecked(
      ConfigReadBool(FromQString(objectName()) + kMultiLineSetting, kSettingValue, kWindowPlacementStore, false));
  UpdateActions();
}

TF_VisibilityFormat::~TF_VisibilityFormat() {
  // Clearing changes the current row, which runs the slots connected above. Done here, they still
  // find the editor's members and actions alive.
  tree_->clear();
  ConfigWriteBool(act_MultiLine->isChecked(), FromQString(objectName()) + kMultiLineSetting, kSettingValue,
                  kWindowPlacementStore);
}

// The hint is converted to code page 1250 first, as the markup functions work on such text, and
// then to plain text. Without a hint the action keeps Qt's default tooltip, made from its caption.
QAction* TF_VisibilityFormat::AddAction(const char* caption, const char* hint) {
  auto* action = new QAction(QString::fromUtf8(caption), this);
  if (hint) {
    const QString text = ToQString(MarkupToPlainText(ToCp1250(hint)));
    action->setToolTip(text);
    action->setStatusTip(text);
  }
  return action;
}

// The pointer went in as a void* made from the list's node pointer and must come out as the same
// type. A null item gives null, so callers can pass currentItem() directly.
TCustomItemViewFormat* TF_VisibilityFormat::NodeOf(const QTreeWidgetItem* item) {
  return item ? static_cast<TCustomItemViewFormat*>(item->data(0, kNodeRole).value<void*>()) : nullptr;
}

// The iterator goes through parents before their children and enters collapsed rows as well, so
// what the user has collapsed does not affect the comparison in SetNodes.
std::vector<TListedNode> TF_VisibilityFormat::ShownNodes() const {
  std::vector<TListedNode> nodes;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) nodes.push_back({LevelOf(*it), NodeOf(*it)});
  return nodes;
}

void TF_VisibilityFormat::SetNodes(const std::vector<TListedNode>& nodes) {
  // An unchanged list only has its rows reread, which keeps the expanded state, the selection and
  // the current row. A rebuild loses the first two and expands everything.
  if (nodes == ShownNodes()) {
    RefreshRows();
    return;
  }
  TCustomItemViewFormat* focused = NodeOf(tree_->currentItem());
  // The old value is put back at the end rather than false, since this can run inside
  // ChooseFormat's apply callback, where the flag must stay set.
  const bool suppressedBefore = selectionSuppressed_;
  selectionSuppressed_ = true;
  tree_->clear();
  QTreeWidgetItem* refocus = nullptr;
  std::vector<QTreeWidgetItem*> parents;  // the last row of each level
  for (const TListedNode& listed : nodes) {
    // A row can be at most one level below the row before it. Levels 0, 1, 3, 1 make the third row
    // a child of the second, clamped to 2, and the fourth a child of the first again. The first
    // row is always clamped to 0.
    const auto level = static_cast<size_t>(std::clamp<int32_t>(listed.Level, 0, static_cast<int32_t>(parents.size())));
    parents.resize(level);
    auto* item = level > 0 ? new QTreeWidgetItem(parents.back()) : new QTreeWidgetItem(tree_);
    item->setData(0, kNodeRole, QVariant::fromValue(static_cast<void*>(listed.Node)));
    // The level as given, not the clamped one; otherwise ShownNodes would differ from an identical
    // list next time and force a rebuild.
    item->setData(0, kLevelRole, listed.Level);
    // Without the user-checkable flag Qt does not flip the boxes itself, so the state shown always
    // comes from ReadRow.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    ReadRow(*item);
    parents.push_back(item);
    if (listed.Node == focused && !refocus) refocus = item;
  }
  tree_->expandAll();
  // Done before the flag is restored, so putting the same node back as current sends no selection
  // notice. A node listed twice gets its first row.
  if (refocus) tree_->setCurrentItem(refocus);
  selectionSuppressed_ = suppressedBefore;
  UpdateActions();
}

void TF_VisibilityFormat::Clear() {
  const bool suppressedBefore = selectionSuppressed_;
  selectionSuppressed_ = true;
  tree_->clear();
  selectionSuppressed_ = suppressedBefore;
  UpdateActions();
}

void TF_VisibilityFormat::RefreshRows() {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) ReadRow(**it);
}

void TF_VisibilityFormat::ReadRow(QTreeWidgetItem& item) {
  TCustomItemViewFormat* node = NodeOf(&item);
  if (!node) return;
  for (int column = 0; column < kFormatColumnCount; ++column) {
    const auto cell = static_cast<TFormatColumn>(column);
    if (IsDeviceColumn(column)) {
      // An empty value removes the check box altogether, while Unchecked would draw an empty box
      // on a cell that cannot be toggled.
      if (cells_->IsBoolean(*node, cell))
        item.setCheckState(column, cells_->Value(*node, cell) ? Qt::Checked : Qt::Unchecked);
      else
        item.setData(column, Qt::CheckStateRole, QVariant());
    } else {
      item.setText(column, ToQString(MarkupToPlainText(cells_->Text(*node, cell))));
    }
    if (column == C_Description) item.setIcon(column, GlyphIcon(node->GetBitmap()));
  }
}

void TF_VisibilityFormat::ShowVisibilityColumns(uint8_t deviceBits, bool extraColumn) {
  int shown = 0;
  for (int column = C_IVAll; column <= C_IVNo; ++column) {
    const bool show = (deviceBits & VisBit(ColumnDevice(column))) != 0;
    tree_->setColumnHidden(column, !show);
    shown += show ? 1 : 0;
  }
  // The extra column appears only on request and beside at most one device column: with one device
  // bit set shown is 1 and it can appear, with two it stays hidden.
  tree_->setColumnHidden(C_IVAdd, !(extraColumn && shown <= 1));
}

void TF_VisibilityFormat::CellToggled(QTreeWidgetItem* item, int column) {
  TCustomItemViewFormat* focused = NodeOf(item);
  const auto cell = static_cast<TFormatColumn>(column);
  if (!focused || !cells_->IsBoolean(*focused, cell)) return;
  // The toggled cell alone decides the value for the whole selection. If the rows hold on, off, on
  // and the first is clicked, all three become off.
  const bool value = !cells_->Value(*focused, cell);
  QList<QTreeWidgetItem*> rows = tree_->selectedItems();
  // The current row need not be part of the selection when Space is pressed; it is then changed
  // along with the selected rows.
  if (!rows.contains(item)) rows.prepend(item);
  {
    // The apply callback applies the whole tree once, in place of a notice per node.
    std::optional<TTreeNoticesMuted> muted;
    // Without an apply callback the notices are left on, as nothing else would report the change.
    // The block ends before Apply is called, so the muting object is gone by then.
    if (apply_) muted.emplace(root_);
    for (QTreeWidgetItem* row : rows)
      if (TCustomItemViewFormat* node = NodeOf(row); node && cells_->IsBoolean(*node, cell))
        cells_->SetValue(*node, cell, value);
  }
  // Read before applying: the apply may rebuild the rows.
  for (QTreeWidgetItem* row : rows) ReadRow(*row);
  Apply();
}

void TF_VisibilityFormat::Apply() {
  if (apply_) apply_();
}

void TF_VisibilityFormat::ChooseFormat() {
  // Only the pointer is kept, not the row, because the apply callbacks below may rebuild the rows.
  TCustomItemViewFormat* focused = NodeOf(tree_->currentItem());
  const bool suppressedBefore = selectionSuppressed_;
  selectionSuppressed_ = true;
  tree_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  bool applied = false;
  {
    std::optional<TTreeNoticesMuted> muted;
    // Either callback stands in for the single notices, so one of them is enough to mute.
    if (apply_ || printApply_) muted.emplace(root_);
    applied = TCustomItemViewFormat::ChooseAndApplyStyle(root_, std::string());
  }
  // When no style was applied, the rows and the callbacks are left alone and only the current row
  // is restored.
  if (applied) {
    RefreshRows();
    if (printApply_)
      printApply_();
    else
      Apply();
  }
  // Finds the row again by its node. If the node is no longer listed, no row is made current here.
  // NoUpdate leaves the selection as it is.
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if (focused && NodeOf(*it) == focused) {
      tree_->selectionModel()->setCurrentIndex(tree_->indexFromItem(*it), QItemSelectionModel::NoUpdate);
      break;
    }
  selectionSuppressed_ = suppressedBefore;
  UpdateActions();
}

// Goes up from the row to the nearest one with a page number of 0 or more and reports that node. A
// row with -1 under a parent with page 2 thus reports the parent; if no ancestor has a page,
// nothing is sent.
void TF_VisibilityFormat::NotifyFocusedFormat(QTreeWidgetItem* item) {
  if (selectionSuppressed_) return;
  for (QTreeWidgetItem* row = item; row; row = row->parent())
    if (TCustomItemViewFormat* node = NodeOf(row); node && node->PageNumber >= 0) {
      if (selection_) selection_(*node);
      return;
    }
}

void TF_VisibilityFormat::SelectNodeOfPage(int32_t page) {
  const bool suppressedBefore = selectionSuppressed_;
  // The page is already chosen by the caller, so moving the current row to it must not report a
  // selection back.
  selectionSuppressed_ = true;
  // The rows in display order: a collapsed row stands for the pages of its hidden rows.
  QTreeWidgetItem* remembered = nullptr;
  for (QTreeWidgetItem* row = tree_->topLevelItem(0); row; row = tree_->itemBelow(row)) {
    TCustomItemViewFormat* node = NodeOf(row);
    if (!node || node->PageNumber < 0) continue;
    const bool collapsed = row->childCount() > 0 && !row->isExpanded();
    if (node->PageNumber == page || collapsed) remembered = row;
    // Relies on page numbers rising in display order. With rows for pages 0, 1 (collapsed over 2
    // and 3) and 4, page 3 remembers row 1, stops at row 4 and selects row 1; page 4 selects its
    // own row.
    if (node->PageNumber >= page) {
      if (remembered) tree_->setCurrentItem(remembered);
      break;
    }
  }
  selectionSuppressed_ = suppressedBefore;
}

void TF_VisibilityFormat::CollapseWithDescendants(QTreeWidgetItem* item) {
  if (!item) return;
  // Descendants are collapsed too, so expanding the row again later shows only its direct
  // children.
  for (int i = 0; i < item->childCount(); ++i) CollapseWithDescendants(item->child(i));
  item->setExpanded(false);
}

// With no current row both actions are disabled. Collapsing needs the current row itself to be
// open, which is why the tree's expand and collapse signals also lead here.
void TF_VisibilityFormat::UpdateActions() {
  QTreeWidgetItem* current = tree_->currentItem();
  act_FullExpandNode->setEnabled(current && current->childCount() > 0);
  act_FullCollapseNode->setEnabled(current && current->isExpanded());
}

}  // namespace hqz
