#pragma once
// The catalogue window divided into a list area and an item area: the list
// in the left panel beside the item area, in a top panel above it, or alone.
// Two splitters divide the panels: cxS_Left between the left panel and the
// right part, cxS_Top between the top panel and the item area. The window
// keeps the item area at least as large as the forms embedded in it need,
// and stores the arrangement and the panel sizes under the dialog key.
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/gui/windows/cat_form.h"

class QSplitter;
class QToolBar;
class QToolButton;

namespace hqz {

class TF_CustomCatSplitForm : public TF_CustomCatForm {
  Q_OBJECT
 public:
  // The splitters' least sizes of the list panels.
  static constexpr int kLeftMinSize = 200, kTopMinSize = 120;

  TF_CustomCatSplitForm(QWidget* owner, TCatDlg* dialog);
  ~TF_CustomCatSplitForm() override;

  TCatFormDisplayMode DisplayMode() const { return displayMode_; }
  TCatFormDisplayMode PreviousDisplayMode() const { return previousDisplayMode_; }
  // The user cannot change the arrangement (voDontChangeFormDisplayMode).
  bool FixedDisplayMode() const { return fixed_; }
  // The opening dialog's default arrangement (list-left for a plain dialog).
  TCatFormDisplayMode DefaultDisplayMode() const;
  int32_t MinItemWidth() const { return minItemWidth_; }
  int32_t MinItemHeight() const { return minItemHeight_; }
  // Height kept free under the bar panel in the list's panel.
  int32_t BarPanelMargin = 0;

  // ---- components ----
  QSplitter* cxS_Left() const { return sLeft_; }
  QSplitter* cxS_Top() const { return sTop_; }
  QWidget* P_Left() const { return pLeft_; }
  QWidget* P_Right() const { return pRight_; }
  QWidget* P_Top() const { return pTop_; }
  // The item area.
  QWidget* P_Bottom() const { return pBottom_; }
  QWidget* P_MenuDown() const { return pMenuDown_; }
  QToolBar* dxBarDockControl1() const { return dock1_; }
  QToolBar* dxBarDockControl2() const { return dock2_; }
  QAction* M_ListLeft() const { return mListLeft_; }
  QAction* M_ListTop() const { return mListTop_; }
  QAction* M_ListAll() const { return mListAll_; }
  QAction* M_ListPos() const { return mListPos_; }
  QMenu* PM_ListPos() const { return pmListPos_; }
  TCatBarGroup& G_DisplayMode() { return gDisplayMode_; }
  // Whether the handle of cxS_Left shows (the stored "LeftListVisible").
  bool LeftSplitterVisible() const;

  // ---- virtual operations added ----
  virtual void SetDisplayMode(TCatFormDisplayMode mode);
  // Moves to the next arrangement: list-left, list-top, list-only, list-left.
  void NextDisplayMode();

  // ---- hooks added ----
  // Puts the bar panel (and, in the tree windows, the list) into Panel.
  virtual void PlaceList(QWidget* panel);
  virtual void ArrangePanels();
  virtual void UpdateMinimumSizes();

  // The panel that holds the list in the arrangement.
  QWidget* ListPanel() const;

  // TF_CustomCatForm
  void UpdateCommandGroups() override;
  void UpdateActionStates() override;
  void CatChanged() override;
  // The window's minimum size, then the owner is told.
  void NotifyOwnerForm() override;

 protected:
  void FormCreate() override;
  void FirstActivation() override;
  void LayoutForm() override;
  // The minimum size of the window's client area the arrangement needs.
  virtual QSize MinimumClientSize();
  // The pressed arrangement button and the next one's look on M_ListPos.
  void UpdatePositionButton();
  // The minimum item size becomes at least Width x Height.
  void RaiseMinimumItemSize(int32_t width, int32_t height);
  // A stored width or height of a panel: the default when out of range.
  static int32_t StoredPanelSize(int32_t stored, int32_t minimum, int32_t def);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* ModeButton(TCatFormDisplayMode mode) const;
  // The stored arrangement, or the default when it names none.
  TCatFormDisplayMode StoredDisplayMode(TCatFormDisplayMode def) const;
  void SaveSettings();

  TCatFormDisplayMode displayMode_ = cfdm_ListLeft;
  TCatFormDisplayMode previousDisplayMode_ = cfdm_ListLeft;
  bool fixed_ = false;
  int32_t minItemWidth_ = 0, minItemHeight_ = 0;
  bool bottomPanelSized_ = false;
  bool inLayout_ = false;
  // What the splitters restore the panels to.
  int32_t leftRestore_ = 0, topRestore_ = 0;

  QSplitter* sLeft_;
  QSplitter* sTop_;
  QWidget* pLeft_;
  QWidget* pRight_;
  QWidget* pTop_;
  QWidget* pBottom_;
  QWidget* pMenuDown_;
  QToolBar* dock1_;
  QToolBar* dock2_;
  QAction* mListLeft_;
  QAction* mListTop_;
  QAction* mListAll_;
  QAction* mListPos_;
  QMenu* pmListPos_;
  TCatBarGroup gDisplayMode_{"G_DisplayMode"};
};

}  // namespace hqz
