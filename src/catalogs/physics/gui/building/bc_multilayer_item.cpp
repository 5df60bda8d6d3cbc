/*
 * Builds the editing window of a layered component and keeps it in step with the component shown.
 * The constructor binds controls to the fields of the two modules, lays them out on P_Data and
 * hooks Relayout into the component module's item-changed callback. Relayout then shows or hides
 * groups by type and FSet and refreshes the move actions. Layer moves go to the table entered
 * last, held in activeTable_. The callback slot is shared by the windows of this class, so
 * callbackOwner records whose callback is in it.
 */
#include "catalogs/physics/gui/building/bc_multilayer_item.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/gui/building/bc_window_rules.h"
#include "catalogs/physics/gui/diagram/bc_tp_diagram.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

namespace {

constexpr int kLayerTableHeight = 110, kBridgeTableHeight = 120;

// The window whose item-changed callback the component module holds; a
// window closing clears only its own.
const TF_CatBCExtMultyLayerItem* callbackOwner = nullptr;

TTab* LayerTable(QWidget* parent, const char* name, TDBTabData& data) {
  auto* table = NewControl<TTab>(parent, name);
  table->SetTabData(&data);
  return table;
}

}  // namespace

// The base constructor runs first, so P_Data, CB_Typ, the dimension and glass groups, the bridge
// table and Btn_WT2008 are used here as already made.
TF_CatBCExtMultyLayerItem::TF_CatBCExtMultyLayerItem(QWidget* parent, TCustomCat* cat, TDM_CatBCMultyLayer& module)
    : TF_CustomCatBCItem(parent, cat, module, kBCMultyLayerItemFormName) {
  setWindowTitle(ToQString("Charakterystyka przegrody wielowarstwowej"_cp));
  TDM_CatBC& bc = module.BC();
  TDM_CatBCMultyLayer& m = module;
  CB_Typ->SetQKField(m.PF_Typ);
  CB_HumCond = NewControl<TQKDBLookUpComboBox>(P_Data, "CB_HumCond");
  CB_HumCond->SetQKField(m.PF_HumCond);
  CB_HumCond->SetFieldDataOnSelChange = true;
  CB_ConstrType = NewControl<TQKDBLookUpComboBox>(P_Data, "CB_ConstrType");
  CB_ConstrType->SetQKField(bc.PF_ConstrType);
  CB_ConstrType->SetFieldDataOnSelChange = true;

  Tab_MatLayers = LayerTable(P_Data, "Tab_MatLayers", m.TD_MatLayers());
  Tab_MatLayersStdTop = LayerTable(P_Data, "Tab_MatLayersStdTop", m.TD_MatLayersStdTop());
  activeTable_ = Tab_MatLayers;
  // Each handler captures its own table, so entering a cell makes that table the target of the
  // moves. The actions are refreshed at once because the two tables may allow different moves.
  for (TTab* table : {Tab_MatLayers, Tab_MatLayersStdTop})
    table->OnCellEnter = [this, table](TCustomTab&, int32_t, int32_t) {
      activeTable_ = table;
      UpdateMoveActions();
    };
  Act_LayerUp = new QAction(ToQString("Przesuń warstwę w górę"_cp), this);
  Act_LayerUp->setObjectName("Act_LayerUp");
  Act_LayerDown = new QAction(ToQString("Przesuń warstwę w dół"_cp), this);
  Act_LayerDown->setObjectName("Act_LayerDown");
  QObject::connect(Act_LayerUp, &QAction::triggered, this, [this] { MoveLayers(-1); });
  QObject::connect(Act_LayerDown, &QAction::triggered, this, [this] { MoveLayers(1); });
  // The buttons take their enabled state from the actions, so UpdateMoveActions touches only the
  // actions. The arrow replaces the icon of the action.
  Btn_LayerUp = NewControl<QToolButton>(P_Data, "Btn_LayerUp");
  Btn_LayerUp->setDefaultAction(Act_LayerUp);
  Btn_LayerUp->setArrowType(Qt::UpArrow);
  Btn_LayerDown = NewControl<QToolButton>(P_Data, "Btn_LayerDown");
  Btn_LayerDown->setDefaultAction(Act_LayerDown);
  Btn_LayerDown->setArrowType(Qt::DownArrow);

  GB_FlatRoof = Group(P_Data, "GB_FlatRoof", {});
  int row = 0;
  for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{m.PF_HWP, m.PF_RWP, m.PF_RPDcor})
    AddBoundEdit(*GB_FlatRoof, field, row++);

  GB_Ground = Group(P_Data, "GB_Ground", bc.PF_GroundType->GetCaption());
  row = 0;
  for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{
           m.PF_SZOnPGDisplaySymbol, m.PF_SZGOnPGPiwDisplaySymbol, m.PF_PGPiwBySZGDisplaySymbol, m.PF_ZPG, m.PF_ZPGPiw,
           m.PF_HSZG, m.PF_HPGpiw, m.PF_BPG2, bc.PF_A, bc.PF_P})
    AddBoundEdit(*GB_Ground, field, row++);
  // The count starts again for the second column: the six insulation fields stand beside rows 0 to
  // 5 of the ten ground fields.
  row = 0;
  for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{
           m.PF_HorizInsulationDisplaySymbol, m.PF_HorizInsulationThickness, m.PF_HorizInsulationLength,
           m.PF_VertInsulationDisplaySymbol, m.PF_VertInsulationThickness, m.PF_VertInsulationLength})
    AddBoundEdit(*GB_Ground, field, row++, 1);

  GB_Result = Group(P_Data, "GB_Result", {});
  ED_D = AddBoundEdit(*GB_Result, m.PF_D, 0);
  ED_U = AddBoundEdit(*GB_Result, m.PF_U, 1);
  ED_Ri = AddBoundEdit(*GB_Result, m.PF_Ri, 2);
  ED_Re = AddBoundEdit(*GB_Result, m.PF_Re, 3);
  ED_R = AddBoundEdit(*GB_Result, m.PF_R, 4);
  Btn_Chart = NewControl<QPushButton>(GB_Result, "Btn_Chart", "Wykres temperatury i ciśnienia pary wodnej"_cp);
  Btn_Chart->setText(ToQString("Wykres"_cp));
  // Row 5 is the first below the five results (rows 0 to 4); the span of 3 covers caption, edit
  // and units.
  GridOf(*GB_Result)->addWidget(Btn_Chart, 5, 0, 1, 3);
  QObject::connect(Btn_Chart, &QPushButton::clicked, this, [this] { Btn_ChartClick(); });

  P_Picture = NewControl<QWidget>(P_Data, "P_Picture");
  TS_Picture = NewControl<TQKTabSetExt>(P_Picture, "TS_Picture", m.PF_PaintCurrentCrossOnly->GetHint());
  TS_Picture->SetTabPosition(TQKTabPosition::tpBottom);
  TS_Picture->Tabs().LoadDesign(std::vector<std::string>{"Wszystkie przekroje"_cp, "Bieżący przekrój"_cp});
  // The tab is chosen from the stored setting before OnChange is attached, so opening the window
  // doesn't write the setting back.
  TS_Picture->SetTabIndex(m.PF_PaintCurrentCrossOnly->GetAsBoolean() ? 1 : 0);
  TS_Picture->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { TS_PictureChange(tab); };
  (new QVBoxLayout(P_Picture))->addWidget(TS_Picture);
  // The picture of the cross is drawn nowhere yet.
  P_Picture->hide();

  auto* grid = new QGridLayout(P_Data);
  grid->addWidget(CB_Typ, 0, 0);
  grid->addWidget(CB_HumCond, 0, 1);
  grid->addWidget(CB_ConstrType, 0, 2);
  grid->addWidget(Btn_WT2008, 0, 3);
  auto* moves = new QVBoxLayout();
  moves->addWidget(Btn_LayerUp);
  moves->addWidget(Btn_LayerDown);
  moves->addStretch(1);
  // A hidden roof-deck table leaves its room to list 1.
  auto* tables = new QVBoxLayout();
  // The stretches share the height 1 to 2: with 360 pixels for both tables the roof deck gets
  // about 120 and list 1 about 240.
  tables->addWidget(Tab_MatLayersStdTop, 1);
  tables->addWidget(Tab_MatLayers, 2);
  grid->addLayout(tables, 1, 0, 1, 3);
  grid->addLayout(moves, 1, 3);
  grid->addWidget(GB_Result, 3, 2, 1, 2);
  grid->addWidget(GB_FlatRoof, 3, 0);
  grid->addWidget(GB_Dimensions, 3, 1);
  grid->addWidget(GB_Ground, 4, 0, 1, 3);
  grid->addWidget(GB_Glass, 5, 0, 1, 3);
  grid->addWidget(Tab_DefBridges, 6, 0, 1, 3);
  grid->addWidget(P_Picture, 7, 0, 1, 3);
  // Spare height goes to the layer tables and the bridges, but the bridge table is capped below,
  // so a tall window mainly gains layer rows.
  grid->setRowStretch(1, 2);
  grid->setRowStretch(6, 1);
  for (TTab* table : {Tab_MatLayers, Tab_MatLayersStdTop}) table->setMinimumHeight(kLayerTableHeight);
  Tab_DefBridges->setMaximumHeight(kBridgeTableHeight);

  // The module reports changes of its items, and only the one on display needs a new layout.
  // Relayout touches both layer tables and the groups, so this is set after all of them exist.
  bc.OnItemChanged = [this](TCatDataModule&, TCatBCItem* item) {
    if (item && item == CurrentBCItem()) Relayout();
  };
  // Recorded together with the callback: if a second window takes the slot over, the first one, on
  // closing, sees another owner and leaves the newer callback in place.
  callbackOwner = this;
  resize(720, 640);
  FinishCreate();
  // A newly selected component shows its first cross.
  auto showItem = std::move(OnItemSelChange);
  // Wraps the handler installed so far, which is called without a test and so must already be set.
  // The cross is reset before that call, so the handler works with cross 0. A null item, another
  // class or a component without crosses skips the reset.
  OnItemSelChange = [this, showItem](TComponent& sender, TCatItem* item, bool getData) {
    if (auto* layered = dynamic_cast<TCatBCMultylayerItem*>(item); layered && layered->CrossCount() > 0)
      layered->SetCurrentCross(0);
    showItem(sender, item, getData);
  };
}

// Covers a window destroyed without a close event. After closeEvent the second release finds
// another owner or none and does nothing.
TF_CatBCExtMultyLayerItem::~TF_CatBCExtMultyLayerItem() { ReleaseCallback(); }

// The callback captures this, so it must not stay in the module once the window is gone.
void TF_CatBCExtMultyLayerItem::ReleaseCallback() {
  if (callbackOwner != this) return;
  BC().OnItemChanged = nullptr;
  callbackOwner = nullptr;
}

// The cast holds because the constructor takes this module type and hands that same object to the
// base.
TDM_CatBCMultyLayer& TF_CatBCExtMultyLayerItem::MultiLayer() const {
  return static_cast<TDM_CatBCMultyLayer&>(Module());
}

// Visibility is asked relative to P_Data, so a page hidden behind the documentation tab doesn't
// count as a hidden table. If the roof-deck list was entered last and the type then changes to one
// without it, the moves fall back to list 1.
TTab* TF_CatBCExtMultyLayerItem::ActiveLayerTable() const {
  return activeTable_ && activeTable_->isVisibleTo(P_Data) ? activeTable_ : Tab_MatLayers;
}

// The sign of delta picks the test, and a move the table doesn't allow is dropped. The actions are
// refreshed afterwards, since a layer that has just reached the first row can't go up again.
void TF_CatBCExtMultyLayerItem::MoveLayers(int32_t delta) {
  TTab* table = ActiveLayerTable();
  if (delta < 0 ? !table->CanMoveRowsUp() : !table->CanMoveRowsDown()) return;
  table->MoveRows(delta);
  UpdateMoveActions();
}

void TF_CatBCExtMultyLayerItem::UpdateMoveActions() {
  const TTab* table = ActiveLayerTable();
  Act_LayerUp->setEnabled(table->CanMoveRowsUp());
  Act_LayerDown->setEnabled(table->CanMoveRowsDown());
}

void TF_CatBCExtMultyLayerItem::Btn_ChartClick() {
  TDM_CatBCMultyLayer& m = MultiLayer();
  // The refresh comes before the component is fetched and tested, so HasUAndRi judges the
  // refreshed state.
  m.CurrentItemChanged();
  auto* item = dynamic_cast<TCatBCMultylayerItem*>(m.CurrentBCItem());
  if (!item) return;
  // Without both results there is nothing to plot: the user gets a message with the trimmed symbol
  // and no diagram opens.
  if (!item->HasUAndRi()) {
    ShowErrorId(kMsgNoChartData, {TrimStr(item->GetDisplaySymbol())});
    return;
  }
  ShowBCTPDiagram(this, *item);
}

void TF_CatBCExtMultyLayerItem::TS_PictureChange(int32_t tab) {
  MultiLayer().PF_PaintCurrentCrossOnly->SetAsBoolean(tab == 1);
}

void TF_CatBCExtMultyLayerItem::Relayout() {
  TCatBCItem* item = CurrentBCItem();
  // With no component the rules are asked about type -1.
  const int32_t typ = item ? item->GetTyp() : -1;
  TDM_CatBCMultyLayer& m = MultiLayer();
  const bool roof = ShowsRoofDeckLayers(typ);
  Tab_MatLayersStdTop->setVisible(roof);
  // List 1 shows its units only while it stands alone, without the roof-deck table above it.
  m.TD_MatLayers().SetShowUnits(!roof);
  GB_FlatRoof->setVisible(roof);
  GB_Ground->setVisible(ShowsGroundGroup(typ));
  GB_Glass->setVisible(item && item->GetFSet());
  TF_CustomCatBCItem::Relayout();
  // Comes after the visibility changes, because ActiveLayerTable chooses by what is visible.
  UpdateMoveActions();
}

// A closed window can live on until it is deleted, so the callback is given up here and not only
// in the destructor.
void TF_CatBCExtMultyLayerItem::closeEvent(QCloseEvent* event) {
  ReleaseCallback();
  TF_CustomCatBCItem::closeEvent(event);
}

}  // namespace hqz
