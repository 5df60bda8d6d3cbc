/*
 * Builds and runs the editing window of one room group: its tabs, the pages behind them and the
 * certificate window docked on the last page. The constructor creates the pages in tab order,
 * restores the saved tabs and only then attaches the change handlers, so restoring has to do by
 * hand what those handlers do later. From then on a chosen tab moves the notebook, and a page
 * change moves the tab set back into step. Both routes end in UpdateECerPage, which makes, swaps
 * or refreshes the certificate window. The last functions enter the window in the item-form
 * factory and supply the hook through which the certificate record is reached.
 */
#include "project/gui/groups/room_group_item_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/gui/forms/field_rows.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_panels.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/popups/error_list_pull_down.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "core/base/core_globals.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "energy/certificate/custom0_ecer.h"
#include "energy/records/energy_records.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/heat_gains.h"
#include "project/energy/dm_dat_eo.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/gui/gains/field_watch.h"
#include "project/gui/groups/room_group_ecer_windows.h"
#include "records/base/scope_guards.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "shell/errors_module.h"
#include "shell/shell_globals.h"

namespace hqz {

namespace {

// The store used for reading and writing both tab indices; the read in ApplyStoredTabs and the
// writes in the destructor have to agree on it.
constexpr int kStore = 1;
constexpr int32_t kHelpContext = 60408;
constexpr uint32_t kMsgEnergyNotCalculated = 1230;
constexpr uint32_t kMsgNoCertificates = 1221;

// The inputs of the basic page, then its sums.
constexpr const char* kBasicInputs[] = {"PF_DefUseType",
                                        "PF_DefTight",
                                        "PF_DefN50",
                                        "PF_DefConstrType",
                                        "PF_DefCm",
                                        "PF_C_CM",
                                        "PF_ScheduleH",
                                        "PF_ScheduleC",
                                        "PF_DefHeatingType",
                                        "PF_DefCoolingType",
                                        "PF_DefHeatImpairment",
                                        "PF_DefHeatingTime",
                                        "PF_DefHeatImpairmentdT",
                                        "PF_Frh",
                                        "PF_LFhrErr",
                                        "PF_DefQregType",
                                        "PF_FlatsNo",
                                        "PF_ZType",
                                        "PF_Z",
                                        "PF_FrontShieldType"};
constexpr const char* kBasicSums[] = {"PF_Fh",     "PF_F",   "PF_F_use", "PF_Fh_use", "PF_Fc",
                                      "PF_Fc_use", "PF_Vh",  "PF_V",     "PF_Vc",     "PF_QT",
                                      "PF_QHL",    "PF_Q_F", "PF_Q_V",   "PF_Qrad",   "PF_Qdef"};

// Without the global module the energy calculation counts as switched off.
bool CalcE0() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetCalcE0();
}

// Appends a page, so the order of the calls sets the page index. That index has to equal the tab
// index and the kTab constants: the fourth call on the main notebook gives page 3, kTabECer.
QWidget* Page(TQKNotebook& notebook, const char* name) {
  auto* page = new QWidget(&notebook);
  page->setObjectName(name);
  notebook.addWidget(page);
  return page;
}

// The second column takes all spare width, so the first keeps its natural size when the window
// grows.
QGridLayout* FieldGrid(QWidget* parent) {
  auto* grid = new QGridLayout(parent);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setColumnStretch(1, 1);
  return grid;
}

TQKTabSetExt* TabSet(QWidget* parent, const char* name, const std::vector<std::string>& tabs) {
  auto* tabSet = new TQKTabSetExt(parent);
  tabSet->setObjectName(name);
  tabSet->setFixedHeight(24);
  tabSet->SetTabPosition(TQKTabPosition::tpTop);
  tabSet->Tabs().LoadDesign(tabs);
  return tabSet;
}

// The function of the group's certificate: the certificate module's
// PF_ObjFunction, or the function the certificate takes from its parents
// while the group has none of its own; no value without a certificate.
int32_t ECerFunction() {
  // The hook, the record it returns and the linked object may each be missing, and an object of
  // another class fails the cast; each case ends as "no value".
  const auto& record = RoomGroupHooks().ECerRecord;
  const TQKDBRecord* ecer = record ? record() : nullptr;
  const auto* object = ecer ? dynamic_cast<const TCustom0DatECer*>(ecer->LinkedObject()) : nullptr;
  if (!object) return kNoValueInt;
  const TCustomQKField* function = ecer->FindField("PF_ObjFunction");
  const int32_t own = function ? function->GetAsInteger() : kNoValueInt;
  // The group's own choice wins: with 2 in PF_ObjFunction the result is 2 whatever ObjFunction()
  // would give. A missing field is treated like an unset one.
  return IsNoValueInt(own) ? object->ObjFunction() : own;
}

}  // namespace

// Built on the first call, so a hook can be set before any window exists. The window reads both
// hooks only while it is being constructed; setting one later has no effect on a window already
// open.
TRoomGroupItemHooks& RoomGroupItemHooks() {
  static TRoomGroupItemHooks hooks;
  return hooks;
}

// Keeps a reference to the module, which therefore has to outlive the window; the destructor still
// writes to it.
TF_DatRoomGroupItem::TF_DatRoomGroupItem(QWidget* parent, TCustomCat* cat, TDM_DatRoomGroup& module)
    : TCatItemForm(parent, cat), module_(module) {
  setObjectName("F_DatRoomGroupItem");
  setWindowTitle(ToQString(std::string("Dane o grupie pomieszczeń"_cp)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* head = new QWidget(this);
  auto* headRow = new QHBoxLayout(head);
  headRow->setContentsMargins(0, 0, 0, 0);
  auto* names = new QWidget(head);
  QGridLayout* namesGrid = FieldGrid(names);
  ED_Symbol = AddFieldRow<TQKDBEdit>(*namesGrid, module.Field("PF_Symbol"), "ED_Symbol");
  ED_Description = AddFieldRow<TQKDBEdit>(*namesGrid, module.Field("PF_Description"), "ED_Description");
  headRow->addWidget(names, 1);
  P_Error = new TQKDBPanel(head);
  P_Error->setObjectName("P_Error");
  P_Error->setFixedSize(220, 18);
  P_Error->SetFieldColor(true);
  if (TDM_Errors* errors = DM_Errors()) P_Error->SetQKField(&errors->PF_ErrorLevel());
  // The panel has no click handler of its own here; presses on it arrive in eventFilter, which
  // opens the error list.
  P_Error->installEventFilter(this);
  headRow->addWidget(P_Error, 0, Qt::AlignTop);
  Sbtn_ErrList = new QToolButton(head);
  Sbtn_ErrList->setObjectName("Sbtn_ErrList");
  Sbtn_ErrList->setCheckable(true);
  Sbtn_ErrList->setToolTip(ToQString(std::string("Diagnostyka bieżących danych."_cp)));
  P_Help = new QWidget(head);
  P_Help->setObjectName("P_Help");
  auto* helpRow = new QHBoxLayout(P_Help);
  helpRow->setContentsMargins(0, 0, 0, 0);
  SB_Help = new QToolButton(P_Help);
  SB_Help->setObjectName("SB_Help");
  SB_Help->setText("?");
  helpRow->addWidget(SB_Help);
  // Hidden until showEvent can tell whether the window sits in an MDI child.
  P_Help->hide();
  headRow->addWidget(Sbtn_ErrList, 0, Qt::AlignTop);
  headRow->addWidget(P_Help, 0, Qt::AlignTop);
  layout->addWidget(head);
  // The button is checkable and Qt flips its state before sending clicked, so isChecked() already
  // tells the new state: checked opens the list, unchecked closes it.
  connect(Sbtn_ErrList, &QToolButton::clicked, this, [this] {
    TDM_Errors* errors = DM_Errors();
    if (!errors) return;
    if (Sbtn_ErrList->isChecked())
      errors->ShowItemErrList(nullptr, nullptr);
    else
      errors->CloseItemErrList();
  });
  connect(SB_Help, &QToolButton::clicked, this, [] {
    if (const auto& show = ShellGlobals().ShowHelpContext) show(kHelpContext);
  });

  // The order of the captions has to match kTabBasic to kTabECer and the order of the Page calls
  // below.
  QKTabSet = TabSet(this, "QKTabSet", {"Podstawowe dane"_cp, "Zużycie energii E"_cp, "Wentylacja"_cp, "Świadectwo"_cp});
  Notebook = new TQKNotebook(this);
  Notebook->setObjectName("Notebook");
  Notebook->SetQKTabSet(QKTabSet);
  layout->addWidget(QKTabSet);
  layout->addWidget(Notebook, 1);
  BuildBasicPage(Page(*Notebook, "Page_Basic"));
  QWidget* energy = Page(*Notebook, "Page_Energy");
  auto* energyLayout = new QVBoxLayout(energy);
  P_Eo = new QWidget(energy);
  P_Eo->setObjectName("P_Eo");
  new QVBoxLayout(P_Eo);
  energyLayout->addWidget(P_Eo);
  BuildVentilationPage(Page(*Notebook, "Page_Ventilation"));
  QWidget* certificate = Page(*Notebook, "Page_ECer");
  auto* certificateLayout = new QVBoxLayout(certificate);
  certificateLayout->setContentsMargins(0, 0, 0, 0);
  P_EcerDockPlace = new QWidget(certificate);
  P_EcerDockPlace->setObjectName("P_EcerDockPlace");
  auto* dock = new QVBoxLayout(P_EcerDockPlace);
  dock->setContentsMargins(0, 0, 0, 0);
  certificateLayout->addWidget(P_EcerDockPlace);

  // Decided once, at construction: if the calculation is off now, P_Eo stays empty for the life of
  // this window.
  if (CalcE0())
    if (const auto& make = RoomGroupItemHooks().MakeEoWindow) {
      // Norm 0 is passed when the energy module or its norm field is missing.
      const TDM_DatEo* eo = DM_DatEo();
      if (QWidget* window = make(P_Eo, eo && eo->PF_EoNorm ? eo->PF_EoNorm->GetAsInteger() : 0))
        P_Eo->layout()->addWidget(window);
    }
  // Another selected item may have another function, and so may need the other kind of certificate
  // window.
  OnItemSelChange = [this](TComponent&, TCatItem*, bool) { UpdateECerPage(); };
  // Runs before the OnChange handlers and the currentChanged connection exist, but after both
  // notebooks and tab sets are built, since it touches all four.
  ApplyStoredTabs();
  QKTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool& allow) { QKTabSetChange(tab, allow); };
  QKTabSetV->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool& allow) { QKTabSetVChange(tab, allow); };
  // A page shown for a control that takes the focus takes its tab along.
  connect(Notebook, &QStackedWidget::currentChanged, this, [this](int page) {
    // The comparison stops the two from calling each other in a circle: when the tab set started
    // the change and already holds this index, nothing is sent back.
    if (QKTabSet->TabIndex() != page) QKTabSet->SetTabIndex(page);
    MakeVentilationFields();
    UpdateECerPage();
  });
  // The filters catch presses on tabs, so that a message can explain why a tab cannot be opened.
  QKTabSet->installEventFilter(this);
  QKTabSetV->installEventFilter(this);
  // The callback holds this window's pointer and reports later changes only; the line after it
  // fetches the present state.
  module_.OnBalanceLabel = [this](bool shown) { L_VBalance->setVisible(shown); };
  L_VBalance->setVisible(module_.BalanceLabelShown());
  if (const auto& record = RoomGroupHooks().ECerRecord)
    if (TQKDBRecord* ecer = record()) {
      // After the event: the combo box that chose the function may sit in the window that goes.
      watches_.push_back(std::make_unique<TFieldWatch>(ecer->FindField("PF_ObjFunction"), [this] {
        QMetaObject::invokeMethod(
            this, [this] { UpdateECerPage(); }, Qt::QueuedConnection);
      }));
      // Runs directly, unlike the watch above, because it only refreshes the tabs and never
      // deletes the window that may be sending the change.
      watches_.push_back(std::make_unique<TFieldWatch>(ecer->FindField("PF_ObjMakeECer"), [this] {
        if (ecer_) ecer_->RefreshTabVisibility();
      }));
    }
  // The restored tab may be the certificate page, and no handler was attached yet to fill it.
  UpdateECerPage();
  resize(760, 620);
}

// The child widgets are still alive here, as Qt deletes them in the base destructor, so the tab
// sets can be read. The balance callback is dropped first, because the module would otherwise keep
// a lambda pointing to a destroyed window.
TF_DatRoomGroupItem::~TF_DatRoomGroupItem() {
  module_.OnBalanceLabel = nullptr;
  const std::string name = objectName().toStdString();
  ConfigWriteInteger(QKTabSet->TabIndex(), name, "TabIndex", kStore);
  ConfigWriteInteger(QKTabSetV->TabIndex(), name, "TabIndexV", kStore);
}

void TF_DatRoomGroupItem::showEvent(QShowEvent* event) {
  TCatItemForm::showEvent(event);
  P_Help->setVisible(IsInMDIChild());
}

void TF_DatRoomGroupItem::BuildBasicPage(QWidget* page) {
  auto* row = new QHBoxLayout(page);
  auto* inputs = new QWidget(page);
  QGridLayout* inputGrid = FieldGrid(inputs);
  // A name the module has no field for is skipped without a row, so the list may hold more than is
  // shown.
  for (const char* name : kBasicInputs)
    if (TCustomQKField* field = module_.Field(name)) AddFieldRowFor(*inputGrid, field);
  // The stretch goes to the row after the last one and holds the field rows together at the top.
  inputGrid->setRowStretch(inputGrid->rowCount(), 1);
  auto* sums = new QWidget(page);
  QGridLayout* sumGrid = FieldGrid(sums);
  for (const char* name : kBasicSums)
    if (TCustomQKField* field = module_.Field(name)) AddFieldRowFor(*sumGrid, field);
  sumGrid->setRowStretch(sumGrid->rowCount(), 1);
  row->addWidget(inputs, 3);
  row->addWidget(sums, 2);
}

// Lays out the page with an empty holder for the system's fields; MakeVentilationFields fills it
// later. The two balance tables are created at once, each on its own page of the inner notebook.
void TF_DatRoomGroupItem::BuildVentilationPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  ventFields_ = new QWidget(page);
  ventFields_->setObjectName("P_VentFields");
  new QGridLayout(ventFields_);
  ventFields_->layout()->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(ventFields_);
  L_VBalance = new QLabel(ToQString(std::string("Bilans strumieni - obciążenie cieplne"_cp)), page);
  L_VBalance->setObjectName("L_VBalance");
  layout->addWidget(L_VBalance);
  QKTabSetV = TabSet(page, "QKTabSetV",
                     {"Bilans strumieni - obciążenie cieplne"_cp, "Bilans strumieni - Świadectwa energetyczne"_cp});
  NotebookV = new TQKNotebook(page);
  NotebookV->setObjectName("NotebookV");
  NotebookV->SetQKTabSet(QKTabSetV);
  auto* heatLoad = new QVBoxLayout(Page(*NotebookV, "Page_VHeatLoad"));
  Tab_VBalance = new TTab(NotebookV->widget(0));
  Tab_VBalance->setObjectName("Tab_VBalance");
  Tab_VBalance->SetTabData(&module_.TD_VBalance());
  heatLoad->addWidget(Tab_VBalance);
  auto* certificate = new QVBoxLayout(Page(*NotebookV, "Page_VECer"));
  Tab_VBalanceECer = new TTab(NotebookV->widget(1));
  Tab_VBalanceECer->setObjectName("Tab_VBalanceECer");
  // Asked once. Without a hook or a table the tab control is still made, but gets no data.
  if (const auto& balance = RoomGroupItemHooks().ECerBalance)
    if (TDBTabData* data = balance()) Tab_VBalanceECer->SetTabData(data);
  certificate->addWidget(Tab_VBalanceECer);
  layout->addWidget(QKTabSetV);
  layout->addWidget(NotebookV, 1);
}

// The system's inputs in two columns of rows, made when the page is first shown.
void TF_DatRoomGroupItem::MakeVentilationFields() {
  // Called on each page change, yet it works once only, and only while the ventilation page is the
  // current one.
  if (ventFieldsMade_ || Notebook->currentIndex() != kTabVentilation) return;
  ventFieldsMade_ = true;
  auto* grid = static_cast<QGridLayout*>(ventFields_->layout());
  TQKDBRecord& vent = module_.R_DataVent();
  const int32_t count = vent.GetFieldCount();
  auto* left = new QWidget(ventFields_);
  auto* right = new QWidget(ventFields_);
  QGridLayout* leftGrid = FieldGrid(left);
  QGridLayout* rightGrid = FieldGrid(right);
  for (int32_t i = 0; i < count; ++i)
    if (TCustomQKField* field = vent.GetField(i)) AddFieldRowFor(i < (count + 1) / 2 ? *leftGrid : *rightGrid, field);
  grid->addWidget(left, 0, 0);
  grid->addWidget(right, 0, 1);
  left->show();
  right->show();
}

// Sets which tabs can be used under the present options, then moves the saved choices to tabs that
// are allowed. The order of the corrections matters: without EN 12831 a saved tab 3 first becomes
// 1, and if the energy calculation is off too, the next step turns that 1 into 0. With EN 12831
// but no certificates, 3 becomes 2.
void TF_DatRoomGroupItem::ApplyStoredTabs() {
  const bool en12831 = BuildPartIsEN12831(), calcE0 = CalcE0(), certificate = BuildPartMakeECer();
  const std::string name = objectName().toStdString();
  int32_t tab = std::max(0, ConfigReadInteger(name, "TabIndex", kStore, 0));
  int32_t tabV = std::max(0, ConfigReadInteger(name, "TabIndexV", kStore, 0));
  TTabs& tabs = QKTabSet->Tabs();
  tabs.TabObjectAt(kTabVentilation).SetVisible(en12831);
  tabs.TabObjectAt(kTabEnergy).SetEnabled(calcE0);
  tabs.TabObjectAt(kTabECer).SetEnabled(certificate);
  QKTabSetV->Tabs().TabObjectAt(kTabVECer).SetEnabled(certificate);
  if (!en12831) tab = std::min(tab, kTabEnergy);
  if (!calcE0 && tab == kTabEnergy) tab = kTabBasic;
  if (!certificate) {
    tab = std::min(tab, kTabVentilation);
    tabV = kTabVHeatLoad;
  }
  QKTabSet->SetTabIndex(tab);
  // Takes the index the tab set really ended on, which need not be the one asked for; a negative
  // one, for no tab, becomes page 0.
  Notebook->setCurrentIndex(std::max(0, QKTabSet->TabIndex()));
  QKTabSetV->SetTabIndex(tabV);
  NotebookV->setCurrentIndex(std::max(0, QKTabSetV->TabIndex()));
  // The page may already be the ventilation page, and currentChanged is not connected yet during
  // construction.
  MakeVentilationFields();
}

// A press on the error panel is used up here. A press on a tab set is only looked at and then
// passed on, so the tab set still handles it in the usual way.
bool TF_DatRoomGroupItem::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched == P_Error) {
    (new TF_ErrorListPullDown(P_Error))->show();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && (watched == QKTabSet || watched == QKTabSetV)) {
    auto* tabSet = static_cast<TQKTabSetExt*>(watched);
    const int32_t position = tabSet->TabAtPos(static_cast<QMouseEvent*>(event)->position().toPoint());
    // A negative position means the press hit no tab.
    if (position >= 0) {
      if (watched == QKTabSet)
        QKTabSetMouseDown(position);
      else
        QKTabSetVMouseDown(position);
    }
  }
  return TCatItemForm::eventFilter(watched, event);
}

// Refuses the certificate tab unless both EN 12831 and the certificates are on; the notebook then
// stays on its page. An index outside the notebook moves nothing, but is not refused.
void TF_DatRoomGroupItem::QKTabSetChange(int32_t tab, bool& allow) {
  if (tab == kTabECer && !(BuildPartIsEN12831() && BuildPartMakeECer())) {
    allow = false;
  } else if (tab >= 0 && tab < Notebook->count()) {
    Notebook->setCurrentIndex(tab);
  }
  // A real page change has already run this through currentChanged; the second run finds the
  // window in place and only refreshes it. After a refusal it does nothing unless the certificate
  // page is the current one.
  UpdateECerPage();
}

// Only explains; whether the tab opens is settled by its enabled state, set in ApplyStoredTabs.
void TF_DatRoomGroupItem::QKTabSetMouseDown(int32_t tab) {
  if (tab == kTabEnergy && !CalcE0()) ShowInfoId(kMsgEnergyNotCalculated);
}

void TF_DatRoomGroupItem::QKTabSetVChange(int32_t tab, bool& allow) {
  if (tab == kTabVECer && !BuildPartMakeECer()) {
    allow = false;
    // Besides refusing the balance tab, this sends the main tab set back to the basic data.
    QKTabSet->SetTabIndex(kTabBasic);
    return;
  }
  if (tab >= 0 && tab < NotebookV->count()) NotebookV->setCurrentIndex(tab);
}

void TF_DatRoomGroupItem::QKTabSetVMouseDown(int32_t tab) {
  if (tab == kTabVECer && !BuildPartMakeECer()) ShowInfoId(kMsgNoCertificates);
}

// Works only on the certificate page and while the program is not busy. Without a function value
// it returns early and leaves a window already docked as it is.
void TF_DatRoomGroupItem::UpdateECerPage() {
  if (Notebook->currentIndex() != kTabECer || CoreGlobals().BusyCounter > 0) return;
  const int32_t function = ECerFunction();
  if (IsNoValueInt(function)) return;
  TDM_DatHeatGains* gainsModule = DM_DatHeatGains();
  TDatHeatGains* gains = gainsModule ? gainsModule->GetCurrentGains() : nullptr;
  // Holds back updates of the current gains while windows are deleted and built. The guard keeps
  // the same pointer, so EndUpdate goes to the object that got BeginUpdate, also when building
  // throws.
  if (gains) gains->BeginUpdate();
  TFinally unlock([gains] {
    if (gains) gains->EndUpdate();
  });
  // Only 2 selects the non-residential window; each other value gives the residential one.
  const bool nonResidential = function == 2;
  // The kind is fixed when the window is built, so a change of kind means deleting it and making a
  // new one. This is why the watch on the function calls here through the event queue.
  if (ecer_ && ecer_->IsNonResidential() != nonResidential) {
    delete ecer_;
    ecer_ = nullptr;
  }
  if (!ecer_) {
    if (nonResidential)
      ecer_ = new TF_DatRoomGroupNonResidECer(P_EcerDockPlace);
    else
      ecer_ = new TF_DatRoomGroupResidECer(P_EcerDockPlace);
    ecer_->SetOwnerForm(this);
    P_EcerDockPlace->layout()->addWidget(ecer_);
    ecer_->show();
  }
  // Done for a kept window as well, since the selected group may have changed since it was built.
  ecer_->RefreshHeatGainsPage();
}

void TF_DatRoomGroupItem::ShowECerTab() { QKTabSet->SetTabIndex(kTabECer); }

// ---- registration ----

namespace {

// Start and Stop both take the key from here, so Stop replaces the very entry that Start made.
uint32_t RoomGroupClass() { return TDatRoomGroup::StaticClass().GetRegistrationCode(); }

}  // namespace

void StartRoomGroupForms() {
  CatItemFormFactory().Register(RoomGroupClass(),
                                [](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) -> TCatItemForm* {
                                  TDM_DatRoomGroup* module = DM_DatRoomGroup();
                                  // Without the room group module no window is made and the
                                  // factory's caller gets null.
                                  return module ? new TF_DatRoomGroupItem(parent, cat, *module) : nullptr;
                                });
  // Looks the record up on each call instead of keeping a pointer. The window sets its two watches
  // from this hook in its constructor, so it has to be in place before the first window opens.
  RoomGroupHooks().ECerRecord = []() -> TQKDBRecord* {
    TEnergyRecords* records = EnergyRecords();
    return records ? &records->RoomGroupData() : nullptr;
  };
}

// Puts an empty maker over the registered one and clears the hook; ECerFunction then reports no
// value.
void StopRoomGroupForms() {
  CatItemFormFactory().Register(RoomGroupClass(), nullptr);
  RoomGroupHooks().ECerRecord = nullptr;
}

}  // namespace hqz
