#pragma once
// The rooms tree window: the catalogue tree window of CatAll with the
// actions that expand the building tree to a level or collapse it, the
// next-floor copy and the switch of the rooms module's live calculation.
#include <cstdint>

#include "catalog/gui/editing/cat_tree_ex.h"

class QToolButton;

namespace hqz {

class TDM_DatRoom;

class TF_CatTreeExDatRoom : public TF_CatTreeEx {
  Q_OBJECT
 public:
  static constexpr char kClassName[] = "TF_CatTreeExDatRoom";
  // The glyphs of M_LifeCalc, off and on.
  static constexpr int kGlyphLifeCalcOff = 454, kGlyphLifeCalcOn = 455;

  TF_CatTreeExDatRoom(QWidget* owner, TCatDlg* dialog);
  ~TF_CatTreeExDatRoom() override;

  QAction *act_ExpandFloor, *act_ExpandZone, *act_ExpandGroup, *act_ExpandRoom, *act_CollapseAll, *act_ExpandAll,
      *act_CollapseNode, *act_ExpandNode, *act_NextFloor;
  QToolButton* M_LifeCalc;

  // Level 0 collapses the whole tree; otherwise every node whose item's
  // tree level lies below Level is expanded and every other collapsed.
  void ExpandToLevel(int32_t level);
  void M_LifeCalcClick();
  // The glyph of M_LifeCalc for the module's live calculation.
  void ShowLifeCalc();

  // The catalogue's caption, " - " and the caption of the item form shown;
  // the owning program window takes it too.
  void ShowCaption();

  // TF_CatTreeEx
  void CreateForDialog() override;
  void UpdateActionStates() override;

 private:
  void BuildActions();
  // The rooms module's current floor is this tree's.
  bool registered_ = false;
};

}  // namespace hqz
