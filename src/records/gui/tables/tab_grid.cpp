/*
 * Shows a text table in a plain Qt grid by putting a small item model over the table's lines. The
 * model stores only the row and column counts; the texts are cut out of the table's lines by
 * GridCellText whenever Qt asks for them. RebuildLayout recomputes counts and sizes and resets the
 * model, and the table's layout notices lead to it. Hints and F1 help also come from the table,
 * whose body rows are numbered without the header lines.
 */
#include "records/gui/tables/tab_grid.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/views/progress.h"
#include "records/tables/tab_line.h"

namespace hqz {

// The table as the grid's model: texts asked for when a cell is painted.
class TTabGridModel : public QAbstractTableModel {
 public:
  explicit TTabGridModel(TTabGrid& grid) : grid_(grid) {}
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) return ToQString(grid_.GridCellText(index.column(), index.row()));
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == Qt::BackgroundRole && index.row() < grid_.FixedRows()) return ToQColor(clBtnFace);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }
  // The counts change between the begin and end calls, so that attached views drop their old
  // indexes and never see new counts with old ones.
  void Reset(int rows, int columns) {
    beginResetModel();
    rows_ = rows;
    columns_ = columns;
    endResetModel();
  }

 private:
  TTabGrid& grid_;
  int rows_ = 1;
  int columns_ = 1;
};

TTabGrid::TTabGrid(QWidget* parent) : QTableView(parent), model_(std::make_unique<TTabGridModel>(*this)) {
  setModel(model_.get());
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setMouseTracking(true);
  RebuildLayout();
}

TTabGrid::~TTabGrid() {
  if (data_) data_->DetachView(this);
  ApplPosLine().SetText(std::string());
  // The model is a member and is destroyed before the QTableView base, so the view lets go of it
  // here.
  setModel(nullptr);
}

// Does not set data_ itself: that happens in SetTabData, the ITabView call through which a view
// receives its table.
void TTabGrid::SetTabDataOf(TCustomTabData* data) {
  if (data == data_) return;
  if (data_) data_->DetachView(this);
  if (data) data->AttachView(this);
}

void TTabGrid::SetTabData(TCustomTabData* data) {
  data_ = data;
  RebuildLayout();
}

int32_t TTabGrid::CharWidth() const { return QFontMetrics(font()).horizontalAdvance(QLatin1Char('W')); }
int32_t TTabGrid::RowHeight() const { return verticalHeader()->defaultSectionSize(); }

TPoint TTabGrid::ScreenOrigin() const {
  const QPoint origin = viewport()->mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y()};
}

std::string TTabGrid::GridCellText(int column, int row) const {
  if (!data_) return {};
  const int32_t headers = data_->GetHeaderCount();
  const std::string line = row < headers ? data_->GetRawHeaderLine(row) : data_->GetLine(row - headers);
  // Skips one separator per column to the left: column 2 starts after the second separator. A line
  // with fewer columns gives an empty text.
  size_t pos = 0;
  for (int c = 0; c < column; ++c) {
    pos = line.find(kTabSeparator, pos);
    if (pos == std::string::npos) return {};
    ++pos;
  }
  pos += static_cast<size_t>(StylePrefixLength(line, pos));
  const size_t end = line.find(kTabSeparator, pos);
  // The start is capped because substr raises when it lies past the end. Without a further
  // separator the cell runs to the end of the line.
  return line.substr(std::min(pos, line.size()), end == std::string::npos ? std::string::npos : end - pos);
}

void TTabGrid::RebuildLayout() {
  const QFontMetrics metrics(font());
  verticalHeader()->setDefaultSectionSize(static_cast<int>(std::nearbyint(metrics.height() * 1.3)));
  if (!data_) {
    fixedRows_ = 0;
    model_->Reset(1, 1);
    setColumnWidth(0, metrics.horizontalAdvance(QLatin1Char('i')));
    return;
  }
  const int32_t headers = data_->GetHeaderCount();
  const int rows = data_->GetCount() + headers;
  // Header rows count as fixed only when body rows follow: 2 headers with 3 body lines give 2, but
  // 2 headers with no body give 0.
  fixedRows_ = headers < rows ? headers : 0;
  const std::string first = data_->GetRawHeaderLine(0);
  // The first header line sets the column count for the whole grid: two separators in it make
  // three columns.
  const int columns = 1 + static_cast<int>(std::count(first.begin(), first.end(), kTabSeparator));
  model_->Reset(rows, columns);
  for (int c = 0; c < columns; ++c) {
    int width = metrics.horizontalAdvance(QLatin1Char('i'));
    // Measures the cells of all rows, so the cost of a rebuild grows with rows times columns, and
    // each measurement fetches its line again.
    for (int r = 0; r < rows; ++r) width = std::max(width, metrics.horizontalAdvance(ToQString(GridCellText(c, r))));
    setColumnWidth(c, width + metrics.horizontalAdvance(QLatin1Char('W')));
  }
}

void TTabGrid::mouseMoveEvent(QMouseEvent* event) {
  if (data_) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
      // Grid rows include the headers, so with 2 header lines grid row 5 is body row 3 and grid
      // row 0 is passed as -2.
      const std::string hint =
          data_->GetCellHint(index.row() - data_->GetHeaderCount(), index.column(), FromQString(toolTip()));
      // A hint is split at its bar: "Name|Longer text" shows "Name" here, and F1 shows the rest.
      // Without a bar, find gives npos and the whole hint is kept.
      setToolTip(ToQString(hint.substr(0, hint.find('|'))));
    }
  }
  QTableView::mouseMoveEvent(event);
}

void TTabGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && data_) {
    const QModelIndex index = currentIndex();
    const int32_t row = index.row() - data_->GetHeaderCount();
    bool showDefault = true;
    data_->Help(nullptr, row, index.column(), showDefault);
    const std::string hint = data_->GetCellHint(row, index.column(), std::string());
    if (!hint.empty()) {
      const size_t bar = hint.find('|');
      ShowHelp(bar == std::string::npos ? hint : hint.substr(bar + 1));
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

}  // namespace hqz
