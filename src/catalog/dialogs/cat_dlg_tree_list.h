#pragma once
// The catalogue dialog whose lists are trees: the settings its windows take
// over, and the extended window (the tree window, or the catalogue embedded
// in a panel) that the plain dialog lacks.
#include <cstdint>
#include <functional>
#include <string>

#include "catalog/dialogs/cat_dlg.h"
#include "core/views/tree_list_options.h"

namespace hqz {

class TCustomQKDBRecord;

// How a catalogue window arranges its list: in the left panel beside the
// item area, in a top panel above it, or alone.
enum TCatFormDisplayMode : int32_t { cfdm_ListLeft, cfdm_ListTop, cfdm_ListAll };

// Whether a tree dialog opens its tree windows or the plain list window.
enum TCatItemsListStyle : int32_t { clisStandard, clisTree };

class TCatDlgTreeList : public TCatDlg {
  HQZ_CLASS(TCatDlgTreeList)
 public:
  TCatItemsListStyle ItemsListStyle = clisTree;

  int32_t MaxDisplayTreeLevel = 0;
  // The columns of the tree list (not owned).
  TCustomQKDBRecord* QKDBColumnsRecord = nullptr;
  bool ShowUnits = false;
  bool DragEnabled = true;
  TTreeListGraphPaintStyle GraphPaintStyle = tlgp_Glyph;
  // The tree levels (0..31, bit n for level n) whose lines can be selected;
  // none: every level.
  uint32_t SelectableMaxLevelItems = 0;
  TCatFormDisplayMode DefaultCatFormDisplayMode = cfdm_ListLeft;
  TTreeListDisplayOptions TreeListDisplayOptions =
      static_cast<TTreeListDisplayOptions>(TreeListOptionBit(tlAutosize) | TreeListOptionBit(tlStoreColumsWidth));

  // Names the window class of the extended window (registered by the
  // windows' side, RegisterCatTreeFormClass); blank or unknown: the
  // standard extended window.
  std::function<void(TCatDlgTreeList& sender, std::string& catTreeFormClass)> OnGetCatTreeFormClass;

  bool HasExtendedWindow() const override { return true; }
  // The extended catalogue window on Symbol; Chosen is Symbol unless the
  // window ends with OK and a symbol. With Flag the window is shown without
  // modality (embedded in Panel, else on top of the main window).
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
