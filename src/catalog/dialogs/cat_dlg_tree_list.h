#pragma once
// The catalogue dialog whose lists are trees: the settings its windows take
// over, and the extended window (the tree window, or the catalogue embedded
// in a panel) that the plain dialog lacks.
#include <cstdint>

#include "catalog/dialogs/cat_dlg.h"
#include "core/views/tree_list_options.h"

namespace hqz {

class TCustomQKDBRecord;

class TCatDlgTreeList : public TCatDlg {
  HQZ_CLASS(TCatDlgTreeList)
 public:
  int32_t MaxDisplayTreeLevel = 0;
  // The columns of the tree list (not owned).
  TCustomQKDBRecord* QKDBColumnsRecord = nullptr;
  bool ShowUnits = false;
  bool DragEnabled = true;
  TTreeListGraphPaintStyle GraphPaintStyle = tlgp_Glyph;

  bool HasExtendedWindow() const override { return true; }
  // The extended catalogue window on Symbol; Chosen is Symbol unless the
  // window ends with OK and a symbol.
  void ExecuteEx(const std::string& symbol, bool saveModes, std::string& chosen, TCatItem* item, void* panel,
                 bool flag) override;

  // The levels a tree expands after a fill: -1 all (a negative value is
  // kept as -1), 0 none, n the nodes whose item lies above level n.
  int32_t GetExpandLevel() const { return expandLevel_; }
  void SetExpandLevel(int32_t value) { expandLevel_ = value < 0 ? -1 : value; }

 private:
  int32_t expandLevel_ = -1;
};

}  // namespace hqz
