/*
 * Builds two modal windows over tables and records supplied by the component and component-results
 * modules, and hooks them into those modules. Installing gives the component module a shared
 * IBCModuleWindows object and the results module a callback; both create their window on the stack
 * and run ShowModal, so a window exists only during that call. The failure window keeps a
 * reference to its tables, which must outlive it. It restores the height of its details panel on
 * the first show and stores it on closing.
 */
#include "results/gui/bc_wt_windows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "catalogs/physics/modules/bc_module.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "results/tables/res_bc_module.h"
#include "results/tables/res_bc_wt_errors.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

// Settings are looked up by this key under the window's object name; changing either one leaves
// heights stored earlier unread.
constexpr const char* kDetailsKey = "P_Details";
constexpr int kDesignedDetailsHeight = 200;

// The parent owns the button, so callers keep plain pointers and never delete them. The object
// name is an identifier, apart from the visible caption.
QPushButton* Button(QWidget* parent, const char* name, const std::string& caption) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setObjectName(name);
  return button;
}

TQKDBEdit* Edit(QWidget* parent, const char* name, TCustomQKField* field) {
  auto* edit = new TQKDBEdit(parent);
  edit->setObjectName(name);
  edit->SetQKField(field);
  return edit;
}

void ShowHelp(int context) {
  // Help is optional: without a handler in the shell the button does nothing.
  if (const auto& show = ShellGlobals().ShowHelpContext) show(context);
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  // The stretch in front takes the spare width and pushes the buttons to the right. The row has no
  // owner until the caller adds it to a layout.
  row->addStretch(1);
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

// The window the installed modules open (not owned; freed with its parent's end).
struct TBCWTWindows final : IBCModuleWindows {
  void ShowBCWTRequirements() override {
    // The module is looked up at each call instead of being remembered, so a call made while none
    // exists opens nothing.
    if (TDM_CatBC* components = DM_CatBC()) {
      TF_CatBCWTRequirements window(*components);
      window.ShowModal();
    }
  }
};

TBCWTWindows& Windows() {
  // One instance serves the whole program. Its fixed address lets UninstallBCWTWindows recognise
  // its own pointer, and it stays valid for modules that still hold it.
  static TBCWTWindows windows;
  return windows;
}

}  // namespace

// ---- the requirements ----

TF_CatBCWTRequirements::TF_CatBCWTRequirements(TDM_CatBC& module, QWidget* parent) : TdxBar_Form(parent) {
  setObjectName("F_CatBCWTRequirements");
  setWindowTitle(ToQString(std::string("Wymagania WT2008")));
  setProperty("HelpContext", kHelpContext);
  CloseOnEsc = true;
  StorePlacement = true;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  QKTabSet = new TQKTabSetExt(this);
  QKTabSet->setObjectName("QKTabSet");
  QKTabSet->setFixedHeight(24);
  // The order of these tabs must match the pages array below, because the tab index is used
  // unchanged as the page index.
  QKTabSet->Tabs().LoadDesign(std::vector<std::string>{
      "Budynek mieszkalny i zamieszkania zbiorowego|Zakładka zawiera tabelę prezentującą wymagania techniczne dla "
      "przegród budowlanych znajdujących się w budynku mieszkalnym lub zamieszkania zbiorowego."_cp,
      "Budynek użyteczności publicznej|Zakładka zawiera tabelę prezentującą wymagania techniczne dla przegród "
      "budowlanych znajdujących się w budynku użyteczności publicznej."_cp,
      "Budynek produkcyjny, magazynowy i gospodarczy|Zakładka zawiera tabelę prezentującą wymagania techniczne dla "
      "przegród budowlanych znajdujących się w budynku produkcyjnym, magazynowym lub gospodarczym."_cp});
  Notebook = new TQKNotebook(this);
  Notebook->setObjectName("Notebook");
  const char* pages[] = {"WT_Residental", "WT_PublicUse", "WT_Factory"};
  for (int kind = 0; kind < 3; ++kind) {
    // The same index picks the page name, the module's table and the tab, so a new kind of
    // building needs an entry in each, and a larger Tabs array.
    Tabs[kind] = NamedTab(Notebook, pages[kind], module.TD_WT(kind));
    Notebook->addWidget(Tabs[kind]);
  }
  Notebook->SetQKTabSet(QKTabSet);
  QKTabSet->SetTabIndex(0);
  // The change handler is attached only after this first selection, so the first page is chosen
  // directly here.
  Notebook->setCurrentIndex(0);
  QKTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { Notebook->setCurrentIndex(tab); };
  layout->addWidget(QKTabSet);
  layout->addWidget(Notebook, 1);
  BT_Close = Button(this, "BT_Close", "&Zamknij");
  BT_Help = Button(this, "BT_Help", "Pomo&c");
  connect(BT_Close, &QPushButton::clicked, this, [this] { CloseModal(kModalOk); });
  connect(BT_Help, &QPushButton::clicked, this, [] { ShowHelp(kHelpContext); });
  layout->addLayout(ButtonRow({BT_Close, BT_Help}));
  resize(720, 420);
}

// ---- the failures of a component ----

TF_ResBCWTErrors::TF_ResBCWTErrors(TResBCWTErrorTables& tables, QWidget* parent)
    : TdxBar_Form(parent), tables_(tables) {
  setObjectName("F_ResBCWTErrors");
  setWindowTitle(ToQString(std::string("Przypadki niespełnienia wymagań WT2008 przez przegrodę"_cp)));
  setToolTip(ToQString(std::string("Okno to służy do podglądu listy pomieszczeń, w których bieżąca przegroda "
                                   "budowlana nie spełnia wymagań WT2008."_cp)));
  setProperty("HelpContext", kHelpContext);
  // Replaces the whole set of flags: the window gets minimize and close buttons but no maximize
  // button. Qt hides a widget whose flags change, so this belongs before the first show.
  setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  CloseOnEsc = true;
  StorePlacement = true;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  cxTBSplitter = new QSplitter(Qt::Vertical, this);
  cxTBSplitter->setObjectName("cxTBSplitter");
  // Neither panel can be dragged down to nothing.
  cxTBSplitter->setChildrenCollapsible(false);
  layout->addWidget(cxTBSplitter, 1);

  P_Name = new QWidget(cxTBSplitter);
  P_Name->setObjectName("P_Name");
  auto* name = new QGridLayout(P_Name);
  name->setContentsMargins(0, 0, 0, 0);
  TQKDBRecord& bc = tables.R_BC();
  // Fields are found by name at run time, so the compiler does not notice when one is renamed in
  // the record.
  ED_Symbol = Edit(P_Name, "ED_Symbol", bc.FindField("PF_DisplaySymbol2"));
  ED_Description = Edit(P_Name, "ED_Description", bc.FindField("PF_Description2"));
  name->addWidget(new QLabel(QStringLiteral("Symbol"), P_Name), 0, 0);
  name->addWidget(ED_Symbol, 0, 1);
  name->addWidget(new QLabel(QStringLiteral("Opis"), P_Name), 1, 0);
  name->addWidget(ED_Description, 1, 1);
  Tab1 = NamedTab(P_Name, "Tab1", tables.TD_BCWTErrors());
  // The table spans both columns, and its row takes all the spare height of the upper panel.
  name->addWidget(Tab1, 2, 0, 1, 2);
  name->setRowStretch(2, 1);
  name->setColumnStretch(1, 1);
  cxTBSplitter->addWidget(P_Name);

  P_Details = new QWidget(cxTBSplitter);
  P_Details->setObjectName("P_Details");
  // The same minimum is the lower bound in ClampedDetailsHeight, so a restored height never
  // conflicts with the panel.
  P_Details->setMinimumHeight(kMinDetailsHeight);
  auto* details = new QGridLayout(P_Details);
  details->setContentsMargins(0, 0, 0, 0);
  L_BCWTLabel = new TQKDBLabel(P_Details);
  L_BCWTLabel->setObjectName("L_BCWTLabel");
  L_BCWTLabel->setMinimumHeight(20);
  L_BCWTLabel->SetQKField(tables.PF_BCWTLabel);
  details->addWidget(L_BCWTLabel, 0, 0, 1, 3);
  Tab2 = NamedTab(P_Details, "Tab2", tables.TD_RoomListItem());
  // The room table spans rows 1 to 4 on the left, beside the room's fields in rows 1 to 3.
  details->addWidget(Tab2, 1, 0, 4, 1);
  TQKDBRecord& room = tables.R_RoomRes();
  ED_RoomSymbol = Edit(P_Details, "ED_RoomSymbol", room.FindField("PF_RoomSymbol"));
  ED_RoomTi = Edit(P_Details, "ED_RoomTi", room.FindField("PF_RoomTi"));
  ED_RoomDescription = Edit(P_Details, "ED_RoomDescription", room.FindField("PF_RoomDescription"));
  auto* units = new TQKDBUnitsLabel(P_Details);
  units->setObjectName("U_RoomTi");
  // Bound to the same field as ED_RoomTi, so that the units shown belong to the value beside them.
  units->SetQKField(room.FindField("PF_RoomTi"));
  details->addWidget(ED_RoomSymbol, 1, 1, 1, 2);
  details->addWidget(ED_RoomTi, 2, 1);
  details->addWidget(units, 2, 2);
  details->addWidget(ED_RoomDescription, 3, 1, 1, 2);
  details->setColumnStretch(0, 1);
  details->setColumnStretch(1, 1);
  cxTBSplitter->addWidget(P_Details);
  // Index 0 is the upper panel and 1 the details. When the window grows, the upper panel takes the
  // extra height and the details keep theirs.
  cxTBSplitter->setStretchFactor(0, 1);
  cxTBSplitter->setStretchFactor(1, 0);

  BT_Close = Button(this, "BT_Close", "Zamknij");
  BT_Help = Button(this, "BT_Help", "Pomoc");
  BT_WT = Button(this, "BT_WT", "Wytyczne techniczne 2008");
  connect(BT_Close, &QPushButton::clicked, this, [this] { CloseModal(kModalOk); });
  connect(BT_Help, &QPushButton::clicked, this, [] { ShowHelp(kHelpContext); });
  connect(BT_WT, &QPushButton::clicked, this, [] {
    // Goes through the component module rather than creating the window here, so this button uses
    // the same entry point as the module's own callers.
    if (TDM_CatBC* components = DM_CatBC()) components->ShowBCWTRequirements();
  });
  layout->addLayout(ButtonRow({BT_WT, BT_Close, BT_Help}));
  L_BCWTLabel->Caption = tables.LabelText();
  resize(640, 480);
}

TF_ResBCWTErrors::~TF_ResBCWTErrors() = default;

// With a window 480 high and an upper panel needing 150, the most is 330: a stored 400 becomes 330
// and a stored 50 becomes 120. In a window only 200 high the difference is 50, and max raises the
// bound to 120; without it std::clamp would get an upper bound below the lower one, which is
// undefined.
int TF_ResBCWTErrors::ClampedDetailsHeight(int stored) const {
  const int upper = P_Name ? P_Name->minimumSizeHint().height() : 0;
  const int most = std::max(kMinDetailsHeight, height() - upper);
  return std::clamp(stored, kMinDetailsHeight, most);
}

void TF_ResBCWTErrors::showEvent(QShowEvent* event) {
  TdxBar_Form::showEvent(event);
  // Restored once per window, so a later show keeps the divider where the user left it. It waits
  // for the show because the clamping needs the window's actual height.
  if (!detailsRestored_) {
    detailsRestored_ = true;
    const int stored = ConfigReadInteger(FromQString(objectName()), kDetailsKey, kStore, kDesignedDetailsHeight);
    const int details = ClampedDetailsHeight(stored);
    cxTBSplitter->setSizes({std::max(0, height() - details), details});
  }
  // Runs at each show, not just the first: the details start from the first failure. With an empty
  // table there is no row 0 to enter.
  if (tables_.TD_BCWTErrors().GetCount() > 0) tables_.EnterError(0);
}

void TF_ResBCWTErrors::StoreDetailsHeight() {
  // A hidden or not yet laid out panel has no meaningful height, so the value stored before is
  // kept.
  if (P_Details->isVisible() && P_Details->height() > 0)
    ConfigWriteInteger(P_Details->height(), FromQString(objectName()), kDetailsKey, kStore);
}

void TF_ResBCWTErrors::closeEvent(QCloseEvent* event) {
  // Must come before the base handler, while the panel is still visible; StoreDetailsHeight skips
  // a hidden one.
  StoreDetailsHeight();
  TdxBar_Form::closeEvent(event);
}

// ---- installing ----

void InstallBCWTWindows(TDM_CatBC* components, TDM_ResBC* results) {
  // Either module may be null; only the one given is hooked. The pointer is not owned by the
  // module.
  if (components) components->Windows = &Windows();
  if (results)
    results->ShowWTErrorsWindow = [results] {
      // The tables are asked for when the window opens, not at installing. The captured module
      // pointer is stored in that same module, so it does not outlive it there.
      TF_ResBCWTErrors window(results->WTErrors());
      window.ShowModal();
    };
}

void UninstallBCWTWindows(TDM_CatBC* components, TDM_ResBC* results) {
  // The pointer is cleared only if it is still the one installed here, so another implementation
  // set in the meantime stays. The results callback below is cleared in any case.
  if (components && components->Windows == &Windows()) components->Windows = nullptr;
  if (results) results->ShowWTErrorsWindow = nullptr;
}

}  // namespace hqz
