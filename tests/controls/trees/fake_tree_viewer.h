/*
 * Implements the viewer side of the link between a tree list and its data, with public state for
 * tests to read. Show registers the viewer, has the data build the columns and then refills;
 * Refill empties the nodes and has the linked data fill them again.
 */
#pragma once
// A tree list without a window: it keeps the columns, bands and nodes the
// data gives it and counts what the data asks of it.
#include <climits>
#include <string>
#include <vector>

#include "controls/trees/tree_list_data.h"
#include "controls/trees/tree_list_viewer.h"

namespace hqz::test {

class TFakeTreeViewer : public ITreeListViewer {
 public:
  // DataGone leaves the link as it is, so data that dies first must clear it through SetDataLink,
  // or this would call into a dead object.
  ~TFakeTreeViewer() {
    if (data) data->RemoveViewer(*this);
  }
  // As the tree list does when its data is set.
  void Show(TQKCustomTreeListData& d) {
    // Registering comes first: Refill fills nothing until SetDataLink has stored the data.
    d.AddViewer(*this);
    d.BuildColumns(*this);
    Refill();
  }

  void BeginUpdate() override { ++updateDepth; }
  void EndUpdate() override { --updateDepth; }
  bool ColumnAutoWidth() const override { return columnAutoWidth; }
  void SetColumnAutoWidth(bool on) override {
    columnAutoWidth = on;
    autoWidthLog.push_back(on);
  }
  bool CellAutoHeight() const override { return cellAutoHeight; }
  void SetCellAutoHeight(bool on) override { cellAutoHeight = on; }
  bool AutoCreateColumns() const override { return autoCreateColumns; }
  std::vector<TTreeListColumn>& Columns() override { return columns; }
  std::vector<TTreeListBand>& Bands() override { return bands; }
  void DeleteAllColumnsAndBands() override {
    columns.clear();
    bands.clear();
  }
  void ColumnsChanged() override {
    ++columnsChanged;
    // Keeps the nesting at the moment of the change: 1 means inside one BeginUpdate, and the
    // initial -1 means no change came.
    updateDepthAtChange = updateDepth;
  }
  // 15 pixels for "Wi".
  int32_t TextWidth(const std::string& text) const override { return static_cast<int32_t>(text.size()) * 15 / 2; }
  void RecomputeExtraRowHeight() override { ++rowHeightRecomputed; }
  TTreeListNodes& Nodes() override { return nodes; }
  int32_t MaxDisplayLevel() const override { return maxDisplayLevel; }
  void SetMaxDisplayLevel(int32_t level) override {
    // A negative level means no limit. The refill lets the data see the new limit at once.
    maxDisplayLevel = level < 0 ? INT_MAX : level;
    Refill();
  }
  void SetShowRoot(bool on) override { showRoot = on; }
  void Refill() override {
    ++refills;
    nodes.Clear();
    if (data) data->FillNodes(*this);
  }
  void SetDragAutomatic(bool on) override { dragAutomatic = on; }
  void SetDataLink(TQKCustomTreeListData* d) override { data = d; }
  void DataGone() override {
    ++dataGone;
    nodes.Clear();
  }

  TQKCustomTreeListData* data = nullptr;
  bool columnAutoWidth = true;
  bool cellAutoHeight = false;
  bool autoCreateColumns = true;
  bool showRoot = false;
  bool dragAutomatic = false;
  int32_t maxDisplayLevel = 0;
  std::vector<TTreeListColumn> columns;
  std::vector<TTreeListBand> bands;
  TTreeListNodes nodes;
  std::vector<bool> autoWidthLog;
  int updateDepth = 0;
  int updateDepthAtChange = -1;
  int columnsChanged = 0;
  int rowHeightRecomputed = 0;
  int refills = 0;
  int dataGone = 0;
};

}  // namespace hqz::test
