#pragma once
// The room editor ("Dane o pomieszczeniu"): the tab set over the notebook
// of five pages (basic data, components with the thermal-bridge panel
// below a splitter, ventilation, emitters, certificate lighting), the
// diagnostics panel and the buttons of the WT2008 check. The basic page
// ends with the load shares and the shares received, the ventilation page
// with the air streams, the emitter page holds the emitters (grids of the
// rooms module's tables, RoomWindowPlaces().MakeRoomTable). The stored tab and
// the bridge panel's height live in store 1 under the window's name.
#include <QPointer>
#include <cstdint>
#include <functional>

#include "catalog/gui/forms/cat_item_form.h"

class QPushButton;
class QSplitter;
class QToolButton;

namespace hqz {

class TCustomQKField;
class TDM_DatRoom;
class TFieldRows;
class TDatRoom;
class TQKDBEdit;
class TQKNotebook;
class TQKTabSetExt;

class TF_DatRoomItemWithECerNew : public TCatItemForm {
  Q_OBJECT
 public:
  static constexpr char kFormName[] = "TF_DatRoomItemWithECerNew";
  static constexpr int32_t kStore = 1;
  static constexpr int32_t kTabBasic = 0, kTabComponents = 1, kTabVentilation = 2, kTabEmitters = 3, kTabLighting = 4,
                           kTabCount = 5;
  // The designed height of the bridge panel.
  static constexpr int kDefaultTBHeight = 120;

  TF_DatRoomItemWithECerNew(QWidget* parent, TCustomCat* cat, TDM_DatRoom& module);
  // The help context of SB_Help: the catalogue's.
  int32_t HelpContext = 0;
  ~TF_DatRoomItemWithECerNew() override;

  TQKTabSetExt* QKTabSet = nullptr;
  TQKNotebook* Notebook = nullptr;
  QSplitter* cxTBSplitter = nullptr;
  QWidget* P_TB = nullptr;
  QWidget* P_Ecer = nullptr;
  QPushButton* P_Error = nullptr;
  QWidget* P_Help = nullptr;
  QToolButton* Sbtn_ErrList = nullptr;
  QToolButton* SB_Help = nullptr;
  QPushButton* BtnFRsi = nullptr;
  QPushButton* Btn_CheckFRsi = nullptr;
  QPushButton* Btn_CheckWT = nullptr;
  TQKDBEdit* ED_RadSymbol = nullptr;
  QToolButton* Sbtn_RadChar = nullptr;
  QAction* act_BCRowUp = nullptr;
  QAction* act_BCRowDown = nullptr;
  // The bridge table's place and the lighting window (none until made).
  QWidget* T_ThermalBridge = nullptr;
  QWidget* LightWindow = nullptr;

  // The tab set's change: the information texts of tab 3, the refusal of tab 4.
  void QKTabSetChange(int32_t newTab, bool& allowChange);
  // A click on tab 3 while emitter selection is off, or on a disabled tab 4.
  void QKTabSetMouseDown(int32_t tab);
  void Btn_CheckWTClick();
  // The pull-down of ED_RadSymbol; enabled while the symbol is not blank.
  void Sbtn_RadCharClick();
  void ED_RadSymbolChange();
  void Sbtn_ErrListClick();
  void P_ErrorClick();
  void act_BCRowUpExecute();
  void act_BCRowDownExecute();
  void UpdateBCRowActions();
  // The first input control of Field takes the focus, its page shown; false
  // when the editor has none.
  bool FocusField(const TCustomQKField& field);
  // Every page not shown yet is filled with its controls.
  void FillPages();
  // The bridge panel's height as the splitter gives it.
  int TBHeight() const;
  // Every grid of the editor ends its cell edit; whether one of them was
  // edited since the last asking (the rooms module asks both before it
  // takes the editor's data).
  void EndTableEdits();
  bool TakeTablesModified();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormDestroy();
  void BuildPages();
  // A page of field rows at Index, filled when it first shows.
  void FieldPage(int32_t index, const char* name, std::function<void(TFieldRows& rows, QWidget& page)> fill);
  void EnsurePage(int32_t index);
  // The bridge panel at its stored height once the splitter is laid out.
  void PlaceBridgePanel();
  TDatRoom* Room() const;

  TDM_DatRoom& module_;
  bool destroyed_ = false;
  int tbHeight_ = kDefaultTBHeight;
  bool tbPlaced_ = false;
  std::function<void()> pageBuilders_[kTabCount];
};

}  // namespace hqz
