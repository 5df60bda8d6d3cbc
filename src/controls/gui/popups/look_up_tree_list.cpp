/*
 * Turns a flat list of lookup items with tree levels into a tree of standard items and offers
 * walking, folding and searching over it. SetLookUp stores the lookup and rebuilds the nodes; the
 * nodes are a copy, so later changes in the lookup show after another SetLookUp. AllNodes gives
 * the depth-first order on which both the focused index and the search rest. The two layout
 * options go through their setters even when loaded, so the view and its listeners follow.
 */
#include "controls/gui/popups/look_up_tree_list.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <optional>

#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"

namespace hqz {
namespace {

constexpr int kRowHeight = 30;

class TRowHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A minimum, not a fixed height: a wrapped caption that needs 45 pixels keeps them.
    size.setHeight(std::max(size.height(), kRowHeight));
    return size;
  }
};

// "0" and "1" (also as integers); anything else is no Boolean.
std::optional<bool> ReadBoolean(const std::string& section, const std::string& ident, int store) {
  const std::string text = ConfigReadString(section, ident, store, std::string());
  if (text == "0") return false;
  if (text == "1") return true;
  return std::nullopt;
}

// Appends the nodes below parent, each before its own children. The parent itself is not added,
// and an invalid index starts at the root.
void Collect(const QStandardItemModel& model, const QModelIndex& parent, std::vector<QModelIndex>& out) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    out.push_back(index);
    Collect(model, index, out);
  }
}

}  // namespace

TLookUpTreeList::TLookUpTreeList(QWidget* parent) : QTreeView(parent) {
  setModel(&model_);
  setItemDelegate(new TRowHeightDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  setMouseTracking(true);
  setFrameShape(QFrame::NoFrame);
  setUniformRowHeights(false);
  header()->setFirstSectionMovable(false);
  SetColumnAutoWidth(true);
  SetCellAutoHeight(true);
  // Connected after setModel, which gives the view a new selection model; a connection made
  // earlier would be to the old one.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit NodesChanged(); });
}

void TLookUpTreeList::SetLookUp(TCustomLookUp* lookUp) {
  lookUp_ = lookUp;
  Rebuild();
}

void TLookUpTreeList::Rebuild() {
  model_.clear();
  // lastAtLevel[n] is the latest node at depth n, the parent for a following item at depth n + 1.
  // Levels 0, 1, 3, 1 give a root, its child, a grandchild (3 is cut to 2) and a second child of
  // the root.
  std::vector<QStandardItem*> lastAtLevel;
  const int count = lookUp_ ? lookUp_->Count() : 0;
  for (int i = 0; i < count; ++i) {
    TCustomLookUpItem* item = lookUp_->Items(i);
    if (!item || !item->GetVisible()) continue;
    auto* caption = new QStandardItem(ToQString(item->GetPlainCaption()));
    // The item's index in the lookup. Hidden items get no node, so it can't be worked out from the
    // row.
    caption->setData(i, Qt::UserRole);
    const int level = std::clamp(item->GetTreeLevel(), 0, static_cast<int>(lastAtLevel.size()));
    QStandardItem* parent = level > 0 ? lastAtLevel[level - 1] : model_.invisibleRootItem();
    parent->appendRow(caption);
    // Drops the deeper nodes of the branch just left, so that they can't become parents of later
    // items.
    lastAtLevel.resize(level);
    lastAtLevel.push_back(caption);
  }
  // clear() also removed the column and its header; without this an empty lookup would show no
  // column.
  model_.setColumnCount(1);
  model_.setHorizontalHeaderLabels({lookUp_ ? ToQString(lookUp_->Caption) : QString()});
  emit NodesChanged();
}

void TLookUpTreeList::SetColumnAutoWidth(bool on) {
  columnAutoWidth_ = on;
  const int width = header()->sectionSize(0);
  header()->setStretchLastSection(on);
  header()->setSectionResizeMode(on ? QHeaderView::Stretch : QHeaderView::Interactive);
  if (!on && width > 0) header()->resizeSection(0, width);  // the column keeps the width it had
  emit LayoutChanged();
}

void TLookUpTreeList::SetCellAutoHeight(bool on) {
  cellAutoHeight_ = on;
  setWordWrap(on);
  setTextElideMode(on ? Qt::ElideNone : Qt::ElideRight);
  doItemsLayout();
  emit LayoutChanged();
}

void TLookUpTreeList::SaveLayout(const std::string& section, int store) const {
  ConfigWriteBool(columnAutoWidth_, section, "ColumnAutoWidth", store);
  ConfigWriteBool(cellAutoHeight_, section, "CellAutoHeight", store);
}

void TLookUpTreeList::LoadLayout(const std::string& section, int store) {
  if (const auto on = ReadBoolean(section, "ColumnAutoWidth", store)) SetColumnAutoWidth(*on);
  if (const auto on = ReadBoolean(section, "CellAutoHeight", store)) SetCellAutoHeight(*on);
}

std::vector<QModelIndex> TLookUpTreeList::AllNodes() const {
  std::vector<QModelIndex> out;
  Collect(model_, QModelIndex(), out);
  return out;
}

int TLookUpTreeList::FocusedAbsoluteIndex() const {
  // AllNodes holds column 0 indexes, so the current one is brought to that column before
  // comparing.
  const QModelIndex current = currentIndex().siblingAtColumn(0);
  if (!current.isValid()) return -1;
  const std::vector<QModelIndex> nodes = AllNodes();
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i] == current) return static_cast<int>(i);
  return -1;
}

std::string TLookUpTreeList::NodeText(const QModelIndex& index) const {
  return FromQString(model_.data(index.siblingAtColumn(0)).toString());
}

void TLookUpTreeList::FocusNode(const QModelIndex& index) {
  setCurrentIndex(index);
  scrollTo(index);
}

void TLookUpTreeList::ExpandNode(const QModelIndex& index) {
  if (index.isValid()) expandRecursively(index);
}

void TLookUpTreeList::CollapseNode(const QModelIndex& index) {
  if (!index.isValid()) return;
  // The nodes below are collapsed too; otherwise expanding this node again would show them open as
  // before.
  std::vector<QModelIndex> below;
  Collect(model_, index, below);
  for (const QModelIndex& node : below) collapse(node);
  collapse(index);
}

void TLookUpTreeList::keyboardSearch(const QString& text) {
  if (text.isEmpty()) return;
  // The typed text adds up: "a" and then "b" look for "ab". A miss leaves the focus where it is
  // and keeps the text until ResetSearch.
  search_ += text;
  // Starts from the first node each time and also covers nodes in collapsed branches; scrollTo
  // then opens the parents of the one found.
  for (const QModelIndex& node : AllNodes()) {
    if (model_.data(node).toString().startsWith(search_, Qt::CaseInsensitive)) {
      FocusNode(node);
      return;
    }
  }
}

}  // namespace hqz
