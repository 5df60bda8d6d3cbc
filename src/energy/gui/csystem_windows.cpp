/*
 * Builds the two cooling windows over one shared data module: controls are bound to the module's
 * fields by name, so values pass between control and field without code here. The main window
 * embeds the item form, and both edit whatever objects the module's records are linked to. The
 * module decides what is shown and reports changes through its StateChanged callback, which leads
 * to RefreshState. The chosen tab is kept in the settings and restored at construction. The module
 * is held by reference and must outlive both windows.
 */
#include "energy/gui/csystem_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "records/binding/field.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

namespace {

// The settings store used for the tab index; reading and writing must name the same one, or the
// stored tab is not found again.
constexpr int kStore = 1;
constexpr TCpText kTitle = "System chłodzenia"_cp;

// Makes a control as a child of parent, which therefore deletes it, and ties it to its field. The
// object name is the one it can be found by with findChild.
template <class T>
T* Bound(QWidget* parent, const char* name, TCustomQKField* field) {
  auto* control = new T(parent);
  control->setObjectName(name);
  control->SetQKField(field);
  return control;
}

// A caption, the control and the units of a field in Grid's row.
template <class T>
T* AddRow(QGridLayout& grid, TDM_DatEcerCSystem& module, const char* field, const char* name) {
  // Grid must already be installed on a widget, because the controls get that widget as their
  // parent; a loose layout would give null.
  QWidget* parent = grid.parentWidget();
  TCustomQKField* f = module.Field(field);
  // Read once, before anything is added: each addWidget below can raise rowCount, and all three
  // cells must share one row.
  const int row = grid.rowCount();
  // The labels paint their field's texts and ask the layout for no room of their own.
  auto* caption = Bound<TQKDBCaptionLabel>(parent, (std::string("L_") + (field + 3)).c_str(), f);
  caption->setMinimumSize(230, 20);
  grid.addWidget(caption, row, 0);
  T* control = Bound<T>(parent, name, f);
  grid.addWidget(control, row, 1);
  // field + 3 skips the "PF_" prefix, so "PF_WC" names its caption L_WC and its units U_WC. Every
  // field name passed in must start with a prefix of that length.
  auto* units = Bound<TQKDBUnitsLabel>(parent, (std::string("U_") + (field + 3)).c_str(), f);
  units->setMinimumSize(40, 20);
  grid.addWidget(units, row, 2);
  return control;
}

// Field is dereferenced for its caption, so its name must be one that the module's Field finds; an
// unknown name gives null there.
TQKDBCheckBox* Check(QWidget* parent, const char* name, TCustomQKField* field) {
  auto* box = Bound<TQKDBCheckBox>(parent, name, field);
  box->SetCaption(field->GetCaption());
  box->SetFieldDataAfterClick = true;
  box->setMinimumHeight(20);
  return box;
}

}  // namespace

// ---- one system ----

TF_DatCSystemItem::TF_DatCSystemItem(TDM_DatEcerCSystem& module, QWidget* parent)
    : TdxBar_Form(parent), module_(module) {
  setObjectName("F_DatCSystemItem");
  setWindowTitle(ToQString(std::string(kTitle)));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setColumnStretch(1, 1);
  // The rows appear in the order of these calls. Each catalogue choice stands directly above the
  // value whose limits the module sets from it, such as PF_WCSymbolCRC32 above PF_WC.
  ED_CSymbol = AddRow<TQKDBEdit>(*grid, module, "PF_CSymbol", "ED_CSymbol");
  ED_CWorkParameters = AddRow<TQKDBEdit>(*grid, module, "PF_CWorkParameters", "ED_CWorkParameters");
  ED_CShare = AddRow<TQKDBEdit>(*grid, module, "PF_CShare", "ED_CShare");
  CB_WCSymbolCRC32 = AddRow<TQKDBLookUpComboBox>(*grid, module, "PF_WCSymbolCRC32", "CB_WCSymbolCRC32");
  ED_WC = AddRow<TQKDBEdit>(*grid, module, "PF_WC", "ED_WC");
  CB_ESEERSymbolCRC32 = AddRow<TQKDBLookUpComboBox>(*grid, module, "PF_ESEERSymbolCRC32", "CB_ESEERSymbolCRC32");
  ED_ESEER = AddRow<TQKDBEdit>(*grid, module, "PF_ESEER", "ED_ESEER");
  CB_EtaCeSymbolCRC32 = AddRow<TQKDBLookUpComboBox>(*grid, module, "PF_EtaCeSymbolCRC32", "CB_EtaCeSymbolCRC32");
  ED_EtaCe = AddRow<TQKDBEdit>(*grid, module, "PF_EtaCe", "ED_EtaCe");
  CB_EtaCdSymbolCRC32 = AddRow<TQKDBLookUpComboBox>(*grid, module, "PF_EtaCdSymbolCRC32", "CB_EtaCdSymbolCRC32");
  ED_EtaCd = AddRow<TQKDBEdit>(*grid, module, "PF_EtaCd", "ED_EtaCd");
  CB_EtaCsSymbolCRC32 = AddRow<TQKDBLookUpComboBox>(*grid, module, "PF_EtaCsSymbolCRC32", "CB_EtaCsSymbolCRC32");
  ED_EtaCs = AddRow<TQKDBEdit>(*grid, module, "PF_EtaCs", "ED_EtaCs");
  // The empty row after the last one takes the spare height, which keeps the inputs together at
  // the top.
  grid->setRowStretch(grid->rowCount(), 1);
}

// ---- the installation ----

TF_DatCSystem::TF_DatCSystem(TDM_DatEcerCSystem& module, QWidget* parent) : TdxBar_Form(parent), module_(module) {
  setObjectName("F_DatCSystem");
  setWindowTitle(ToQString(std::string(kTitle)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* head = new QWidget(this);
  head->setObjectName("P_Installation");
  auto* grid = new QGridLayout(head);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setColumnStretch(1, 1);
  CB_CInstExist = AddRow<TQKDBLookUpComboBox>(*grid, module, "PF_CInstExist", "CB_CInstExist");
  CB_CMultySystem = AddRow<TQKDBLookUpComboBox>(*grid, module, "PF_CMultySystem", "CB_CMultySystem");
  ED_CInstDescription = AddRow<TQKDBEdit>(*grid, module, "PF_CInstDescription", "ED_CInstDescription");
  ED_CInstYearBuild = AddRow<TQKDBEdit>(*grid, module, "PF_CInstYearBuild", "ED_CInstYearBuild");
  layout->addWidget(head);

  QKTabSet = new TQKTabSetExt(this);
  QKTabSet->setObjectName("QKTabSet");
  QKTabSet->setFixedHeight(24);
  // The order of the captions must match kTabSystems = 0 and kTabTools = 1 and the order in which
  // the pages are added below, since a tab number is used directly as a page number.
  QKTabSet->Tabs().LoadDesign(std::vector<std::string>{"Systemy instalacji"_cp, "Urządzenia pomocnicze"_cp});
  Notebook = new TQKNotebook(this);
  Notebook->setObjectName("Notebook");
  Notebook->SetQKTabSet(QKTabSet);
  layout->addWidget(QKTabSet);
  layout->addWidget(Notebook, 1);

  auto* systems = new QWidget(Notebook);
  systems->setObjectName("Page_Systems");
  auto* systemsLayout = new QVBoxLayout(systems);
  CB_CDontInherMultiSystemData =
      Check(systems, "CB_CDontInherMultiSystemData", module.Field("PF_CDontInherMultiSystemData"));
  Tab_CSystemItems = NamedTab(systems, "TD_CSystemItems", module.TD_CSystemItems());
  P_Item = new QWidget(systems);
  P_Item->setObjectName("P_Item");
  auto* itemLayout = new QVBoxLayout(P_Item);
  itemLayout->setContentsMargins(0, 0, 0, 0);
  // The embedded form gets the same module, so it follows the item record: entering a cell of the
  // table changes what it edits, with no link between table and form here.
  ItemForm = new TF_DatCSystemItem(module, P_Item);
  ItemForm->SetOwnerForm(this);
  itemLayout->addWidget(ItemForm);
  systemsLayout->addWidget(CB_CDontInherMultiSystemData);
  // Spare height is split one part to the table and two to the item panel; when the table is
  // hidden the panel gets it all.
  systemsLayout->addWidget(Tab_CSystemItems, 1);
  systemsLayout->addWidget(P_Item, 2);
  Notebook->addWidget(systems);

  auto* tools = new QWidget(Notebook);
  tools->setObjectName("Page_Tools");
  auto* toolsLayout = new QVBoxLayout(tools);
  CB_DontInherSToolsTableData =
      Check(tools, "CB_DontInherSToolsTableData", module.Field("PF_DontInherSToolsTableData"));
  CB_TelFromL = Check(tools, "CB_TelFromL", module.Field("PF_TelFromL"));
  CB_TelFromL->OnClick = [this] { TelFromLClicked(); };
  Tab_DataSToolItems = NamedTab(tools, "TD_DataSToolItems", module.TD_DataSToolItems());
  toolsLayout->addWidget(CB_DontInherSToolsTableData);
  toolsLayout->addWidget(CB_TelFromL);
  toolsLayout->addWidget(Tab_DataSToolItems, 1);
  Notebook->addWidget(tools);

  // The stored tab goes to the tab set, which keeps it to a usable tab (one
  // beyond the last gives the last, one below the first the first); the
  // notebook shows the page of the tab the set took.
  QKTabSet->SetTabIndex(std::max(0, ConfigReadInteger(kCSystemTabKey, "TabIndex", kStore, kTabSystems)));
  // With no tab selected the index can be negative; page 0 is shown then.
  Notebook->setCurrentIndex(std::max(0, QKTabSet->TabIndex()));
  // Assigned after the stored tab is restored, so restoring it cannot reach TabChanged and write
  // the setting again.
  QKTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { TabChanged(tab); };
  // The module has one such callback, so it serves one window at a time.
  module.StateChanged = [this] { RefreshState(); };
  // The module reports only later changes, so the first state has to be fetched here.
  RefreshState();
  resize(560, 520);
}

// The callback captures this window, so it is cleared before anything else goes. The tab set is
// still alive here, because Qt deletes child widgets only in the base destructor.
TF_DatCSystem::~TF_DatCSystem() {
  module_.StateChanged = nullptr;
  ConfigWriteInteger(QKTabSet->TabIndex(), kCSystemTabKey, "TabIndex", kStore);
}

// A tab without a page is neither shown nor stored: with two pages, -1 and 2 are ignored.
void TF_DatCSystem::TabChanged(int32_t tab) {
  if (tab < 0 || tab >= Notebook->count()) return;
  Notebook->setCurrentIndex(tab);
  ConfigWriteInteger(tab, kCSystemTabKey, "TabIndex", kStore);
}

// The head panel is left visible in every state, since it holds the choice that says whether there
// is an installation. The item panel does not depend on the table: without the table the module
// links the first system to it.
void TF_DatCSystem::RefreshState() {
  const bool installation = module_.InstallationShown();
  const bool table = module_.SystemsTableShown();
  Tab_CSystemItems->setVisible(table);
  P_Item->setVisible(installation);
  Notebook->setVisible(installation);
  QKTabSet->setVisible(installation);
}

// Changes nothing itself; it only explains a click on a read-only option. The module makes the
// option read-only when the system has a parent of the same class.
void TF_DatCSystem::TelFromLClicked() {
  const TCustomQKField* field = module_.Field("PF_TelFromL");
  if (field && field->GetReadOnly()) ShowInfo(LoadStr(kTextOptionFixedGlobally));
}

}  // namespace hqz
