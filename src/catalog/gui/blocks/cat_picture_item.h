#pragma once
// The item form of the picture and block catalogues ("Charakterystyka
// bloku"): the block's properties bound to the drawing editor's block
// record (CatModuleHooks().BlockRecord), the other blocks of its catalogue
// with a types filter, the sample sizes, the split kept as percentages and
// the drawing tool bar with its marker tools.
//
// The drawing window, the tables window, the drawing tools' actions and the
// layer box belong to the drawing editor: until it exists the panes that
// host them stay empty, the block's picture is not loaded
// (BlockPictureHooks()), and the tool bar holds the marker tools only.
#include <QCursor>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "catalog/gui/forms/cat_item_form.h"

class QSplitter;
class QAction;
class QToolBar;

namespace hqz {

class TCatListBox;
class TCustomQKDBRecord;
class TCustomQKField;
class TNumEdit;
class TQKCheckBox;
class TQKComboBox;
class TQKListBox;
class TQKDBCaptionLabel;
class TQKDBCheckBox;
class TQKDBDescriptionMemo;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKLabel;
class TQKNotebook;
class TQKSpeedButton;
class TQKTabSetExt;
class TTypesComboBox;

// The split percentages of the form: "PercentX" and "PercentY" under
// "ControlSize\" and the form's name (store 1); a stored value outside
// 0..100 gives its default (40, 70).
inline constexpr int32_t kDefaultPercentX = 40, kDefaultPercentY = 70;
int32_t StoredSplitPercent(const std::string& formName, const char* ident, int32_t def);

// What the form reaches of the drawing editor; none until it exists.
struct TBlockPictureHooks {
  // Shows the block's picture in the drawing pane (null item: none); the
  // editor's loading of a block (its layers, events and tables) runs there.
  std::function<void(QWidget& drawingPane, TCatItem* item)> LoadBlock;
  // Scales every object of the shown picture by Factor.
  std::function<void(TCatItem& item, double factor)> ScaleBlock;
  // Asks the block scale window; the chosen percentage, 0 when cancelled.
  std::function<int32_t(QWidget* parent)> AskBlockScale;
  // The editor's marker mode for a marker point's object class (34..39)
  // with the tool's cursor (the editor's screen cursors 15 to 17 and its
  // pickable classes follow).
  std::function<void(int32_t objectClass, const QCursor& cursor)> SetMarkerMode;
  // Set while a block loads (the editor's layer box does not open its layer editor meanwhile).
  bool Loading = false;
};
TBlockPictureHooks& BlockPictureHooks();

// The marker tools in tool-bar order and the object class each selects.
struct TMarkerTool {
  const char* Name;
  int32_t ObjectClass;
  bool Grouped;  // a checked button of the tool group
  bool Checkable;
};
extern const std::array<TMarkerTool, 6> kMarkerTools;

// The picture catalogues (id 121) give their items this form through the
// item forms' factory; none takes it back.
inline constexpr uint8_t kPictureCatalogueId = 121;
void RegisterCatPictureItemForm();
void UnregisterCatPictureItemForm();

class TF_CatPictureItem : public TCatItemForm {
  Q_OBJECT
 public:
  TF_CatPictureItem(QWidget* parent, TCustomCat* cat);
  ~TF_CatPictureItem() override;

  QSplitter* oxSplit;
  QWidget* oxP_Properties;
  QSplitter* oxSplit1;
  QWidget* oxPane1;
  QWidget* oxPane2;
  QWidget* oxP_DrawRight;
  QSplitter* oxSplit2;
  QWidget* oxPane3;
  QWidget* oxPane4;
  QWidget* oxP_Tab;
  TQKNotebook* Notebook;
  QWidget* Page_Default;
  QWidget* Page_GL;
  TQKTabSetExt* QKTabSetExt;
  TQKLabel* L_AvaiableBlocks;
  TTypesComboBox* CB_SelAvaiableBlocksTyp;
  TCatListBox* LB_Blocks;
  QToolBar* Toolbar;

  TQKDBCaptionLabel* L_Symbol;
  TQKDBEdit* ED_Symbol;
  TQKSpeedButton* Sbtn_Rename;
  TQKSpeedButton* Sbtn_Scale;
  TQKSpeedButton* Sbtn_Test;
  TQKCheckBox* PF_AutoScale;
  TQKDBCaptionLabel* L_Description;
  TQKDBDescriptionMemo* MB_Description;
  TQKDBLookUpComboBox* CB_BlockTyp;
  TQKDBEdit* QKDBEdit1;
  TQKDBLookUpComboBox* QKDBLookUpComboBox1;
  TQKDBLookUpComboBox* CB_DefaulLayerId;
  TNumEdit* NumEdit1;
  TNumEdit* NumEdit2;
  TQKComboBox* CB_SamplePicture;
  TQKListBox* LUpL_SamplePicture;
  TQKSpeedButton* SpeedButton1;

  // The shown block (not owned; none when it went).
  TCatItem* BlockItem() const;
  void SetBlockItem(TCatItem* item);
  // The item-selection handler.
  void BlockItemSelChange(TCatItem* item);

  void Sbtn_RenameClick();
  void Sbtn_ScaleClick();
  void NumEdit1Change();
  void NumEdit2Change();
  void MarkerToolClick(int32_t tool);
  // The marker cursor of a tool's glyph, hot spot (7, 7).
  static QCursor MarkerCursor(int32_t tool);
  QAction* MarkerAction(int32_t tool) const { return markers_.at(static_cast<size_t>(tool)); }
  // The sample list's row height and picture width; the combo box's row height.
  int32_t SampleListSize() const { return sampleListSize_; }
  int32_t SampleComboSize() const { return sampleComboSize_; }
  // The split percentages now.
  int32_t PercentX() const;
  int32_t PercentY() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildDefaultPage();
  void BuildGLPage();
  void BuildToolbar();
  void TabChanged(int32_t tab);
  void ApplyPercents();
  // The bound control of the block record's field (null without a record or field).
  TCustomQKField* BlockField(const char* name) const;

  TCatItem* block_ = nullptr;  // not owned
  std::weak_ptr<const void> blockCatAlive_;
  TCustomQKDBRecord* record_ = nullptr;  // the block record when made, not owned
  std::array<QAction*, 6> markers_{};
  int32_t sampleListSize_ = 30;
  int32_t sampleComboSize_ = 20;
  int32_t percentX_ = kDefaultPercentX, percentY_ = kDefaultPercentY;
};

}  // namespace hqz
