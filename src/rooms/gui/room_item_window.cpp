/*
 * Builds and drives the room editor: a notebook of pages steered by a tab set below it, with
 * check, error and help buttons above. The scrolling field pages are stored as builder functions
 * and made when first needed; the constructor lays out the rest and then restores the stored tab
 * and bridge panel height. Room tables and the lighting window come from RoomWindowPlaces(), whose
 * functions must be set before an editor is made. The editor created last also answers the rooms
 * module when it asks to end table edits or whether tables changed.
 */
#include "rooms/gui/room_item_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/cats/custom_cat.h"
#include "catalog/gui/forms/field_rows.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/field_control_base.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/popups/error_list_pull_down.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/window_helpers.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/tab_data.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/dat_room.h"
#include "shell/errors_module.h"
#include "shell/gui/data_container.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

constexpr int kTabSetHeight = 22;
constexpr int kCaptionHeight = 21, kTableHeight = 120;
constexpr int32_t kHeatingTypeNone = 8;
constexpr uint32_t kMsgNoSelectionForHeating = 1195, kMsgNoSelectionForShares = 1196, kMsgNoCertificate = 1221,
                   kMsgSelectionOff = 1228;

// The editor whose grids answer the rooms module.
const TF_DatRoomItemWithECerNew* tablesOwner = nullptr;

// Without the module or its field the selection counts as off; the two queries below treat a
// missing global module the same way.
bool EmitterSelectionOn() {
  const TDM_DatCommon* common = DM_DatCommon();
  return common && common->PF_RadSelect && common->PF_RadSelect->GetAsBoolean();
}

bool MakesCertificate() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetMakeECer();
}

bool DetailedBridges() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->UseDetailedThermalBridges();
}

QWidget* NewPage(QWidget* parent, const char* name) {
  auto* page = new QWidget(parent);
  page->setObjectName(name);
  return page;
}

// One row per field found in Record: a check box for a Boolean, a combo box
// for a look-up, else an edit with its units.
void AddRows(TFieldRows& rows, QWidget& page, const TQKDBRecord& record, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    TCustomQKField* field = record.FindField(name);
    // A name the record does not have is passed over without leaving a gap in the rows.
    if (!field) continue;
    if (dynamic_cast<TCustomBooleanField*>(field)) {
      // Skipping three characters drops the "PF_" prefix, so a Boolean "PF_SelectRad" would get
      // the control name "CB_SelectRad". Names in the list must therefore start with a
      // three-character prefix.
      auto* box = NewControl<TQKDBCheckBox>(&page, (std::string("CB_") + (name + 3)).c_str());
      box->SetQKField(field);
      box->SetFieldDataAfterClick = true;
      box->setGeometry(4, rows.Top(), rows.EditLeft(1), 21);
      rows.AddWide(*box, 1, 21);
    } else if (dynamic_cast<TCustomLookUpField*>(field)) {
      rows.AddLookUp(field, 2);
    } else {
      rows.Add(field);
    }
  }
}

// A table of the rooms module below its caption (a label field "PFL_…",
// shown by the label "L_…"; none when the table has no caption), both
// across the edit columns of the rows.
void AddTable(TFieldRows& rows, QWidget& page, const TQKDBRecord& record, const char* caption, const char* table) {
  // Four characters are the "PFL_" prefix: "PFL_VV" gives the label "L_VV". A null caption is
  // tested before the lookup, as for the emitter table, which has none.
  if (TCustomQKField* field = caption ? record.FindField(caption) : nullptr)
    rows.AddWide(*BoundControl<TQKDBCaptionLabel>(&page, std::string("L_") + (caption + 4), field), 2, kCaptionHeight);
  const auto& make = RoomWindowPlaces().MakeRoomTable;
  if (QWidget* grid = make ? make(&page, table) : nullptr) rows.AddWide(*grid, 2, kTableHeight);
}

// A place a later window fills, or an empty panel in its stead.
QWidget* Place(QWidget* parent, const char* name, const std::function<QWidget*(QWidget*)>& make) {
  QWidget* made = make ? make(parent) : nullptr;
  // Callers get a widget in either case, so they can lay it out, name it and hide it without
  // testing for null.
  if (!made) made = new QWidget(parent);
  made->setObjectName(name);
  return made;
}

}  // namespace

TF_DatRoomItemWithECerNew::TF_DatRoomItemWithECerNew(QWidget* parent, TCustomCat* cat, TDM_DatRoom& module)
    : TCatItemForm(parent, cat), module_(module) {
  setObjectName(kFormName);
  setWindowTitle(ToQString("Dane o pomieszczeniu"_cp));
  if (cat) HelpContext = cat->HelpContext;

  auto* top = new QWidget(this);
  top->setObjectName("P_Top");
  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(2, 2, 2, 2);
  P_Error = NewControl<QPushButton>(top, "P_Error");
  P_Error->setFlat(true);
  Sbtn_ErrList = NewControl<QToolButton>(top, "Sbtn_ErrList");
  Sbtn_ErrList->setCheckable(true);
  Sbtn_ErrList->setText("!");
  BtnFRsi = NewControl<QPushButton>(top, "BtnFRsi");
  Btn_CheckFRsi = NewControl<QPushButton>(top, "Btn_CheckFRsi");
  Btn_CheckWT = NewControl<QPushButton>(top, "Btn_CheckWT");
  Btn_CheckWT->setText(ToQString("Sprawdź WT2008"_cp));
  P_Help = NewControl<QWidget>(top, "P_Help");
  auto* helpLayout = new QHBoxLayout(P_Help);
  helpLayout->setContentsMargins(0, 0, 0, 0);
  SB_Help = NewControl<QToolButton>(P_Help, "SB_Help");
  SB_Help->setText("?");
  helpLayout->addWidget(SB_Help);
  P_Help->hide();
  topLayout->addWidget(Sbtn_ErrList);
  topLayout->addWidget(P_Error, 1);
  for (QWidget* w : {static_cast<QWidget*>(BtnFRsi), static_cast<QWidget*>(Btn_CheckFRsi),
                     static_cast<QWidget*>(Btn_CheckWT), P_Help})
    topLayout->addWidget(w);

  Notebook = NewControl<TQKNotebook>(this, "Notebook");
  QKTabSet = NewControl<TQKTabSetExt>(this, "QKTabSet");
  QKTabSet->SetTabPosition(TQKTabPosition::tpBottom);
  Notebook->SetQKTabSet(QKTabSet);
  // The order of these captions has to match the order of the notebook pages, because the handlers
  // use a tab index directly as a page index.
  QKTabSet->Tabs().LoadDesign(std::vector<std::string>{"Podstawowe dane"_cp, "Przegrody"_cp, "Wentylacja"_cp,
                                                       "Grzejniki"_cp, "Oświetlenie"_cp});
  // The pages go in before the handlers below are connected: a stacked widget makes its first page
  // current and signals it, at a moment when that page's builder is not stored yet.
  BuildPages();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top);
  layout->addWidget(Notebook, 1);
  QKTabSet->setFixedHeight(kTabSetHeight);
  layout->addWidget(QKTabSet);

  connect(Sbtn_ErrList, &QToolButton::clicked, this, [this] { Sbtn_ErrListClick(); });
  connect(P_Error, &QPushButton::clicked, this, [this] { P_ErrorClick(); });
  connect(Btn_CheckWT, &QPushButton::clicked, this, [this] { Btn_CheckWTClick(); });
  connect(SB_Help, &QToolButton::clicked, this, [this] {
    if (const auto& show = ShellGlobals().ShowHelpContext) show(HelpContext);
  });
  connect(Notebook, &QStackedWidget::currentChanged, this, [this](int page) {
    // Whatever changes the page, its content is built here before the tab is brought in line. Qt
    // reports -1 when no page is current; EnsurePage() ignores it and the tab set is left alone.
    EnsurePage(page);
    if (page >= 0 && QKTabSet->TabIndex() != page) QKTabSet->SetTabIndex(page);
  });
  QKTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool& allow) { QKTabSetChange(tab, allow); };
  QKTabSet->installEventFilter(this);
  OnItemSelChange = [this](TComponent&, TCatItem*, bool) { UpdateBCRowActions(); };

  // Comes last because restoring the tab goes through OnChange and touches the pages, buttons and
  // actions made above.
  FormCreate();
  resize(760, 560);
}

// The child widgets still exist at this point, so the tab and splitter height can be read and
// stored.
TF_DatRoomItemWithECerNew::~TF_DatRoomItemWithECerNew() { FormDestroy(); }

void TF_DatRoomItemWithECerNew::BuildPages() {
  TRoomRecords& records = module_.Records();
  const TRoomWindowPlaces& places = RoomWindowPlaces();

  // The fill functions run after BuildPages() has returned, so they capture only the editor and
  // reach the records through module_ instead of the local reference.
  FieldPage(kTabBasic, "TS_Basic", [this](TFieldRows& rows, QWidget& page) {
    AddRows(rows, page, module_.Records().R_Data(), {"PF_Symbol",      "PF_Description", "PF_DataRoomTypeStr",
                                                     "PF_Ti",          "PF_TiC",         "PF_HeatingType",
                                                     "PF_CoolingType", "PF_Storey",      "PF_FloorLevel",
                                                     "PF_Hs",          "PF_F",           "PF_V",
                                                     "PF_ScheduleH",   "PF_ScheduleC",   "PF_QT",
                                                     "PF_Qv",          "PF_QHL",         "PF_Q_F",
                                                     "PF_Q_V",         "PF_Remarks"});
    AddTable(rows, page, module_.Records().R_Data(), "PFL_R_DivideTo", "TD_DivideTo");
    AddTable(rows, page, module_.Records().R_Data(), "PFL_OtherRoomsDatDivideTo", "TD_OtherRoomsDivideTo");
  });

  // The components below the bridge panel, which the splitter sizes.
  QWidget* components = NewPage(Notebook, "TS_Components");
  auto* componentsLayout = new QVBoxLayout(components);
  componentsLayout->setContentsMargins(2, 2, 2, 2);
  auto* rowButtons = new QHBoxLayout();
  act_BCRowUp = new QAction(ToQString("W górę"_cp), this);
  act_BCRowUp->setObjectName("act_BCRowUp");
  act_BCRowDown = new QAction(ToQString("W dół"_cp), this);
  act_BCRowDown->setObjectName("act_BCRowDown");
  connect(act_BCRowUp, &QAction::triggered, this, [this] { act_BCRowUpExecute(); });
  connect(act_BCRowDown, &QAction::triggered, this, [this] { act_BCRowDownExecute(); });
  for (QAction* action : {act_BCRowUp, act_BCRowDown}) {
    auto* button = new QToolButton(components);
    button->setObjectName("Btn_" + action->objectName());
    button->setDefaultAction(action);
    rowButtons->addWidget(button);
  }
  if (TCustomQKField* field = records.R_Data().FindField("PF_NoTBDetailedAutoGenerate")) {
    auto* box = NewControl<TQKDBCheckBox>(components, "CB_NoTBDetailedAutoGenerate");
    box->SetQKField(field);
    box->SetFieldDataAfterClick = true;
    box->setMinimumSize(320, 21);
    rowButtons->addWidget(box);
  }
  rowButtons->addStretch();
  componentsLayout->addLayout(rowButtons);
  cxTBSplitter = NewControl<QSplitter>(components, "cxTBSplitter");
  cxTBSplitter->setOrientation(Qt::Vertical);
  cxTBSplitter->installEventFilter(this);
  P_TB = NewControl<QWidget>(cxTBSplitter, "P_TB");
  auto* bridgeLayout = new QVBoxLayout(P_TB);
  bridgeLayout->setContentsMargins(0, 0, 0, 0);
  T_ThermalBridge = Place(P_TB, "T_ThermalBridge", places.MakeThermalBridgeTable);
  bridgeLayout->addWidget(T_ThermalBridge);
  // The bridge panel is pane 0 and the component grid pane 1. TBHeight() reads the first size and
  // PlaceBridgePanel() sets it, so the order must stay.
  cxTBSplitter->addWidget(P_TB);
  cxTBSplitter->addWidget(Place(cxTBSplitter, "T_BCItem", places.MakeBCItemTable));
  // When the window grows, the extra height goes to the components while the bridge panel keeps
  // the height the user gave it.
  cxTBSplitter->setStretchFactor(0, 0);
  cxTBSplitter->setStretchFactor(1, 1);
  componentsLayout->addWidget(cxTBSplitter, 1);
  // Added at the end of the notebook, so this call has to stay between the basic and the
  // ventilation page for the index to match the tab.
  Notebook->addWidget(components);

  FieldPage(kTabVentilation, "TS_Ventilation", [this](TFieldRows& rows, QWidget& page) {
    AddRows(rows, page, module_.Records().R_VBalance(),
            {"PF_VBNmin", "PF_VBVmin", "PF_VBVa", "PF_VBVeminShare", "PF_VBVemin", "PF_VBVea", "PF_VBTight", "PF_VBN50",
             "PF_VBWindowAndDorCount", "PF_VBEtaRecup", "PF_VBTsu", "PF_VBVsu", "PF_VBVex", "PF_VBVInf", "PF_VBVv",
             "PF_VBN", "PF_VBHv", "PF_VBTv", "PF_VBQv"});
    AddTable(rows, page, module_.Records().R_Data(), "PFL_VV", "TD_VVent");
  });
  FieldPage(kTabEmitters, "TS_Emitters", [this](TFieldRows& rows, QWidget& page) {
    AddRows(rows, page, module_.Records().R_Data(),
            {"PF_SelectRad", "PF_RadTVIncFProc", "PF_QHEAddQProc", "PF_QHEAddQ", "PF_Qprad", "PF_Qrad", "PF_Qdefrad",
             "PF_QallHE", "PF_Qdef"});
    AddTable(rows, page, module_.Records().R_Data(), nullptr, "TD_RadInRoom");
    TDM_DatRad* rad = DM_DatRad();
    TCustomQKField* symbol = rad ? rad->R_Data_Room().FindField("PF_RDisplaySymbol") : nullptr;
    // Without the emitter module or its field the page ends here, and ED_RadSymbol and
    // Sbtn_RadChar stay null; their handlers test for that.
    if (!symbol) return;
    ED_RadSymbol = rows.Add(symbol);
    ED_RadSymbol->setObjectName("ED_RadSymbol");
    Sbtn_RadChar = NewControl<QToolButton>(&page, "Sbtn_RadChar");
    Sbtn_RadChar->setText("...");
    Sbtn_RadChar->setGeometry(rows.EditLeft(1), rows.LastRowTop(), 24, 21);
    connect(Sbtn_RadChar, &QToolButton::clicked, this, [this] { Sbtn_RadCharClick(); });
    connect(ED_RadSymbol, &QLineEdit::textChanged, this, [this] { ED_RadSymbolChange(); });
    // Called once by hand, since textChanged reports only later changes and the button needs its
    // first state now.
    ED_RadSymbolChange();
  });

  // Stays an empty page with a layout until FormCreate() puts the lighting window into it, which
  // happens only when the project makes a certificate.
  P_Ecer = NewPage(Notebook, "P_Ecer");
  new QVBoxLayout(P_Ecer);
  P_Ecer->layout()->setContentsMargins(0, 0, 0, 0);
  Notebook->addWidget(P_Ecer);
}

void TF_DatRoomItemWithECerNew::FormCreate() {
  Notebook->setCurrentIndex(kTabBasic);
  QKTabSet->SetTabIndex(kTabBasic);
  BtnFRsi->hide();
  Btn_CheckFRsi->hide();
  Btn_CheckWT->setVisible(HeatLoadNormIsEN12831());

  int32_t tab = ConfigReadInteger(kFormName, "TabIndex", kStore, 0);
  const bool selection = EmitterSelectionOn();
  QKTabSet->Tabs().TabObjectAt(kTabEmitters).SetEnabled(selection);
  // A stored tab may have become unusable since it was saved, because the project settings decide
  // which tabs are enabled. The emitter tab falls back to the basic data.
  if (!selection && tab == kTabEmitters) tab = kTabBasic;
  const bool certificate = MakesCertificate();
  if (!certificate) {
    QKTabSet->Tabs().TabObjectAt(kTabLighting).SetEnabled(false);
    // A stored lighting tab drops to the emitter tab just before it; if that one is disabled too,
    // the tab set settles the choice below.
    tab = std::min(tab, kTabEmitters);
  }
  // Only remembered here, with a negative stored value raised to 0; PlaceBridgePanel() applies it
  // once the splitter has a height.
  tbHeight_ = std::max(0, ConfigReadInteger(kFormName, "TBHeight", kStore, kDefaultTBHeight));
  if (certificate && !LightWindow) {
    const auto& make = RoomWindowPlaces().MakeLightingWindow;
    if ((LightWindow = make ? make(P_Ecer) : nullptr)) {
      LightWindow->setObjectName("F_DatLightECer");
      P_Ecer->layout()->addWidget(LightWindow);
    }
  }
  // The tab set limits the index and passes over unusable tabs; the page
  // follows its answer.
  QKTabSet->SetTabIndex(std::max(tab, 0));
  Notebook->setCurrentIndex(std::max(QKTabSet->TabIndex(), 0));

  const bool bridges = DetailedBridges();
  P_TB->setVisible(bridges);
  T_ThermalBridge->setVisible(bridges);
  // Qt numbers a splitter handle by the pane after it, so handle 1 is the one between the bridge
  // panel and the components.
  cxTBSplitter->handle(1)->setVisible(bridges);
  if (TCustomQKField* field = module_.Records().R_Data().FindField("PF_NoTBDetailedAutoGenerate"))
    field->SetVisible(bridges);
  UpdateBCRowActions();
  // Needed even after setCurrentIndex(): if the restored page is already current, Qt sends no
  // signal and nothing else would build it.
  EnsurePage(Notebook->currentIndex());
  // A newer editor takes the module's callbacks over from an older one. The guarded pointers make
  // a callback harmless once its editor is gone: edits are not ended and no change is reported.
  tablesOwner = this;
  module_.EndTableEdits = [self = QPointer(this)] {
    if (self) self->EndTableEdits();
  };
  module_.TablesModified = [self = QPointer(this)] { return self && self->TakeTablesModified(); };
}

void TF_DatRoomItemWithECerNew::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Only the current owner clears the callbacks, so closing an older editor leaves those of a
  // newer one in place.
  if (tablesOwner == this) {
    tablesOwner = nullptr;
    // The global pointer is compared first, so module_ is written to only while it is still the
    // registered rooms module.
    if (DM_DatRoom() == &module_) {
      module_.EndTableEdits = nullptr;
      module_.TablesModified = nullptr;
    }
  }
  ConfigWriteInteger(QKTabSet->TabIndex(), kFormName, "TabIndex", kStore);
  const int height = TBHeight();
  // isHidden() is true only for a panel hidden explicitly, not for one on a page that is not
  // showing. With detailed bridges off, or the panel dragged to zero height, the height stored
  // earlier is kept.
  if (!P_TB->isHidden() && height > 0) ConfigWriteInteger(height, kFormName, "TBHeight", kStore);
}

int TF_DatRoomItemWithECerNew::TBHeight() const {
  // Until the saved height has been applied, the splitter's own sizes are not the user's, so the
  // loaded value is returned and an editor whose components page was never opened stores it
  // unchanged.
  if (!tbPlaced_) return tbHeight_;
  const QList<int> sizes = cxTBSplitter->sizes();
  return sizes.isEmpty() ? 0 : sizes.front();
}

void TF_DatRoomItemWithECerNew::EndTableEdits() {
  // An edit taken is closed, so that it counts as one change.
  for (TTab* grid : findChildren<TTab*>()) grid->EndEdit(true);
}

bool TF_DatRoomItemWithECerNew::TakeTablesModified() {
  bool modified = false;
  // Reading takes the flags: a second call returns false until another edit. The loop does not
  // stop at the first modified grid, or the flags of the others would survive and report the same
  // change again.
  for (TTab* grid : findChildren<TTab*>())
    if (TCustomTabData* data = grid->TabData(); data && data->Modified) {
      data->Modified = false;
      modified = true;
    }
  return modified;
}

void TF_DatRoomItemWithECerNew::PlaceBridgePanel() {
  // The splitter gets its height only when its page is first laid out.
  if (tbPlaced_ || cxTBSplitter->height() <= 0 || !cxTBSplitter->isVisible()) return;
  // Done once, as the event filter calls this at each resize or show and a repeat would undo the
  // user's dragging. From here on TBHeight() reads the splitter.
  tbPlaced_ = true;
  // With a stored height of 120, a splitter 500 high and a handle of 5, the panes get 120 and 375.
  // At a height of 100 the rest would be -25, so the lower pane is given 1 instead.
  cxTBSplitter->setSizes({tbHeight_, std::max(1, cxTBSplitter->height() - tbHeight_ - cxTBSplitter->handleWidth())});
}

void TF_DatRoomItemWithECerNew::FillPages() {
  for (int32_t page = 0; page < kTabCount; ++page) EnsurePage(page);
}

bool TF_DatRoomItemWithECerNew::FocusField(const TCustomQKField& field) {
  // Controls on pages not opened yet do not exist, so all pages are built before the search.
  FillPages();
  for (QWidget* control : findChildren<QWidget*>()) {
    const auto* bound = dynamic_cast<const TFieldControlBase*>(control);
    // Labels can be bound to the same field, so only input controls count. The first match
    // decides, and the result says whether it took the focus.
    if (bound && bound->BoundField() == &field && bound->ControlKind() == fckInput) return TrySetFocus(control);
  }
  return false;
}

void TF_DatRoomItemWithECerNew::FieldPage(int32_t index, const char* name,
                                          std::function<void(TFieldRows& rows, QWidget& page)> fill) {
  auto* area = new QScrollArea(Notebook);
  area->setObjectName(QString(name) + "_Area");
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // The empty scroll area takes its place in the notebook at once, so page indices match the tabs
  // before any content exists.
  Notebook->insertWidget(index, area);
  // The builder keeps the bare name pointer, so callers must pass a string that lives as long as
  // the editor, such as a literal.
  pageBuilders_[index] = [area, name, fill = std::move(fill)] {
    // Made without a parent; setWidget() below hands the page to the scroll area, which then owns
    // it.
    QWidget* page = NewPage(nullptr, name);
    TFieldRows rows(*page, 4, 360);
    fill(rows, *page);
    // The area resizes its page to fit, but not below this minimum, so scroll bars appear when the
    // window is smaller than the rows.
    page->setMinimumSize(rows.EditLeft(2), rows.Top() + 4);
    area->setWidget(page);
  };
}

void TF_DatRoomItemWithECerNew::EnsurePage(int32_t index) {
  if (index < 0 || index >= kTabCount || !pageBuilders_[index]) return;
  // The builder is taken out before it runs, so a nested request for the same page finds nothing
  // to do and the page is built once. The explicit null is needed because a moved-from
  // std::function has no guaranteed state.
  const std::function<void()> build = std::move(pageBuilders_[index]);
  pageBuilders_[index] = nullptr;
  build();
}

TDatRoom* TF_DatRoomItemWithECerNew::Room() const { return module_.CurrentRoom(); }

void TF_DatRoomItemWithECerNew::QKTabSetChange(int32_t newTab, bool& allowChange) {
  // The two emitter messages only inform: a room of heating type 8 shows the caption and text of
  // that type, and the page still opens if the tab set allowed it. The lighting tab, by contrast,
  // replaces the tab set's answer with its own.
  if (newTab == kTabEmitters) {
    if (const TDatRoom* room = Room()) {
      if (room->GetHeatingType() == kHeatingTypeNone) {
        const TCustomQKField* type = module_.Records().R_Data().FindField("PF_HeatingType");
        ShowInfoId(kMsgNoSelectionForHeating,
                   {type ? type->GetCaption() : std::string(), type ? type->GetDisplayText() : std::string()});
      } else if (room->GetHasLoadShares()) {
        ShowInfoId(kMsgNoSelectionForShares);
      }
    }
  } else if (newTab == kTabLighting) {
    allowChange = HeatLoadNormIsEN12831() && MakesCertificate();
  }
  if (allowChange && newTab >= 0 && newTab < Notebook->count()) Notebook->setCurrentIndex(newTab);
}

// Explains on a click why a tab is unavailable. The emitter test asks the project setting afresh,
// while the lighting test uses the state FormCreate() gave the tab.
void TF_DatRoomItemWithECerNew::QKTabSetMouseDown(int32_t tab) {
  if (tab == kTabEmitters && !EmitterSelectionOn())
    ShowInfoId(kMsgSelectionOff);
  else if (tab == kTabLighting && !QKTabSet->Tabs().TabObjectAt(kTabLighting).Enabled())
    ShowInfoId(kMsgNoCertificate);
}

bool TF_DatRoomItemWithECerNew::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cxTBSplitter && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) PlaceBridgePanel();
  if (watched == QKTabSet && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) QKTabSetMouseDown(QKTabSet->TabIndexAtPos(mouse->position().toPoint()));
  }
  // The event is passed on in each case, so the splitter and the tab set still handle it
  // themselves.
  return TCatItemForm::eventFilter(watched, event);
}

void TF_DatRoomItemWithECerNew::showEvent(QShowEvent* event) {
  TCatItemForm::showEvent(event);
  TF_MDIDataContainer* container = DataContainer();
  // The help button shows only while the editor sits inside the data container, which is checked
  // at each show because the window may have been moved.
  P_Help->setVisible(container && container->isAncestorOf(this));
  if (const auto& refresh = RoomWindowPlaces().RefreshRoomCertificate) refresh();
}

void TF_DatRoomItemWithECerNew::Btn_CheckWTClick() {
  if (TDatRoom* room = Room()) room->CheckWT2008(true, true);
}

void TF_DatRoomItemWithECerNew::Sbtn_RadCharClick() {
  if (!ED_RadSymbol) return;
  // The pull-down takes screen coordinates, so the edit's corner is converted; its size places the
  // list against the edit, not the button.
  const QPoint at = ED_RadSymbol->mapToGlobal(QPoint(0, 0));
  ED_RadSymbol->DoPullDown(at.x(), at.y(), ED_RadSymbol->width(), ED_RadSymbol->height());
}

void TF_DatRoomItemWithECerNew::ED_RadSymbolChange() {
  if (Sbtn_RadChar) Sbtn_RadChar->setEnabled(ED_RadSymbol && !IsBlankStr(FromQString(ED_RadSymbol->text())));
}

void TF_DatRoomItemWithECerNew::Sbtn_ErrListClick() {
  TDM_Errors* errors = DM_Errors();
  if (!errors) return;
  // The button is checkable and Qt toggles it before sending clicked, so this is the new state:
  // pressed in opens the list, released closes it.
  if (Sbtn_ErrList->isChecked())
    errors->ShowItemErrList(nullptr, nullptr);
  else
    errors->CloseItemErrList();
}

void TF_DatRoomItemWithECerNew::P_ErrorClick() {
  auto* list = new TF_ErrorListPullDown(P_Error);
  list->show();
}

void TF_DatRoomItemWithECerNew::act_BCRowUpExecute() {
  if (const auto& move = RoomWindowPlaces().MoveBCRows) move(-1);
  // The moved row may now be first or last, so both actions are evaluated again.
  UpdateBCRowActions();
}

void TF_DatRoomItemWithECerNew::act_BCRowDownExecute() {
  if (const auto& move = RoomWindowPlaces().MoveBCRows) move(1);
  UpdateBCRowActions();
}

void TF_DatRoomItemWithECerNew::UpdateBCRowActions() {
  const auto& can = RoomWindowPlaces().CanMoveBCRows;
  // With no function in the place both actions are disabled; -1 asks about moving up and 1 about
  // moving down.
  act_BCRowUp->setEnabled(can && can(-1));
  act_BCRowDown->setEnabled(can && can(1));
}

}  // namespace hqz
