#pragma once
// What tree-list data asks of a tree list that shows it. The Qt tree list
// implements it; tests use a fake. The data changes the columns and bands in
// place and then calls ColumnsChanged, so that the view rereads them.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/trees/tree_list_column.h"
#include "controls/trees/tree_list_node.h"

namespace hqz {

class TQKCustomTreeListData;

class ITreeListViewer {
 public:
  // Repainting stops until the matching EndUpdate (calls nest).
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual bool ColumnAutoWidth() const = 0;
  virtual void SetColumnAutoWidth(bool on) = 0;
  virtual bool CellAutoHeight() const = 0;
  virtual void SetCellAutoHeight(bool on) = 0;
  // The data creates and deletes the columns itself.
  virtual bool AutoCreateColumns() const = 0;
  virtual std::vector<TTreeListColumn>& Columns() = 0;
  virtual std::vector<TTreeListBand>& Bands() = 0;
  virtual void DeleteAllColumnsAndBands() = 0;
  // Called after the data has changed Columns() or Bands().
  virtual void ColumnsChanged() = 0;
  // Width in pixels of a plain text in the tree list's font.
  virtual int32_t TextWidth(const std::string& text) const = 0;
  virtual void RecomputeExtraRowHeight() = 0;
  virtual TTreeListNodes& Nodes() = 0;
  virtual int32_t MaxDisplayLevel() const = 0;
  // Stores the level (a negative one as 2147483647) and refills the nodes.
  virtual void SetMaxDisplayLevel(int32_t level) = 0;
  // Root lines (the lines joining the top-level nodes) shown.
  virtual void SetShowRoot(bool on) = 0;
  // Deletes all nodes and has the data fill them again.
  virtual void Refill() = 0;
  // True: dragging starts by itself; false: only when the program starts it.
  virtual void SetDragAutomatic(bool on) = 0;
  // The back pointer to the data that shows through this tree list; set by
  // AddViewer, cleared (null) by RemoveViewer.
  virtual void SetDataLink(TQKCustomTreeListData* data) = 0;
  // The data goes away (after it has cleared the back pointer): the tree
  // list drops its nodes and stays without data.
  virtual void DataGone() = 0;

 protected:
  ~ITreeListViewer() = default;
};

}  // namespace hqz
