/*
 * Runs the main window: it makes the commands by name, lays them out in menus, bars and context
 * menus, and passes their work to the host. A data command goes through OpenInDataContainer, which
 * empties or makes the one shared MDI container before the host builds the data window into its
 * panel; in classic mode there is no container. Calculate empties that container, runs the host's
 * calculation and brings the data window back. The first paint queues FormPaint, which opens a
 * project or starts a batch. Closing asks in FormCloseQuery and stores in FormClose.
 */
#include "shell/gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>
#include <climits>
#include <cstdio>
#include <fstream>
#include <span>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/desktop/launcher.h"
#include "core/gui/form_placement.h"
#include "core/gui/progress_window.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/settings/config_store.h"
#include "core/text/markup_text.h"
#include "core/text/string_table.h"
#include "records/binding/field.h"
#include "records/gui/tables/tab_window.h"
#include "records/lookups/command_glyphs.h"
#include "records/tables/tab_format_form.h"
#include "shell/command_line.h"
#include "shell/gui/about_box.h"
#include "shell/gui/data_container.h"
#include "shell/gui/diagnostics_window.h"
#include "shell/gui/dm_actions.h"
#include "shell/gui/err_list.h"
#include "shell/resource_modules.h"
#include "shell/shell_globals.h"
#include "shell/shell_messages.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// The string table's texts are in code page 1250 while fromStdString expects UTF-8, so Polish
// letters would be garbled without the conversion. The captions written in this file are UTF-8
// already and go through fromUtf8 instead.
QString Qs(const std::string& cp1250) { return QString::fromStdString(ToUtf8(cp1250)); }

constexpr int kMainStore = 1;
constexpr int kRecentStore = 2;
const char* const kRecentSection = "M_FileMRU";
const QString kClassicKey = QStringLiteral("ToolBars\\M_ClasicDisplayMode");

// The data commands with the window id each shows.
struct TDataCommand {
  const char* Name;
  int32_t Id;
};
// This table drives the handlers, the check marks, the data bar and ReopenData. Each name must
// also be given to Add in MakeCommands, because the other users look it up with commands_.at,
// which throws for an unknown name.
constexpr TDataCommand kDataCommands[] = {{"act_DataGlobal", kDataGlobal},
                                          {"M_DataMat", kDataMaterials},
                                          {"act_CatBC", kDataComponents},
                                          {"act_DataRoom", kDataRooms},
                                          {"M_CatSchedule", kDataSchedules}};

// The catalogue item being edited is committed first: a refusal (an empty
// symbol) keeps the designer on it instead of saving or calculating.
bool CatalogueEditCommitted() {
  // With no handler installed there is nothing to commit, and the answer is true.
  const auto& commit = ShellGlobals().CommitCatalogueEdit;
  return !commit || commit();
}

}  // namespace

TMainCatalogueCommands& MainCatalogueCommands() {
  // One set for the whole program. The catalogue commands read it each time they run or update, so
  // a handler may be installed after the main window was made.
  static TMainCatalogueCommands commands;
  return commands;
}

std::string ProgramTitle() {
  return LoadStr(kStrFirmName) + " " + LoadStr(kStrProgramWord) + " " + LoadStr(kStrVersion) + " " +
         LoadStr(kStrEdition);
}

std::string HelpWebAddress() { return ConfigReadString("F_Main", "HelpWWW", kMainStore, kDefaultHelpWebAddress); }

TF_Main::TF_Main(IMainWindowHost& host, QWidget* parent) : QMainWindow(parent), host_(host), mdi_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("F_Main"));
  setCentralWidget(mdi_);
  setWindowTitle(Qs(ProgramTitle()));
  // MakeToolBars and FormShow dereference DM_Actions() without a test, so an action module has to
  // exist before they run. The window makes its own when the program has none yet.
  if (!DM_Actions()) ownActions_ = std::make_unique<TDM_Actions>(0);
  // The commands come first: the menus, the bars and the status line look them up by name. The
  // menus come before the tool bars, since the data bar takes the variables' menu out of the data
  // menu.
  MakeCommands();
  MakeMenus();
  MakeToolBars();
  MakePopupMenus();
  MakeStatusLine();
  resize(1024, 700);
  LoadFormPlacement(*this, kWindowPlacementStore);
  // The catalogues first: the project's options and data refer to them.
  host_.LoadCatalogues();
  commands_.at("M_ClasicDisplayMode")
      ->setChecked(ConfigReadBool(objectName().toStdString(), kClassicKey.toStdString(), kMainStore, false));
  ReadRecentFiles();
  host_.LoadConfig();
  Ready = true;
  // The check mark was only read back above; this call applies it to the data commands, which are
  // checkable outside classic mode. It passes the mark's own value, so the mode itself does not
  // change.
  SetClassicMode(ClassicMode());
  LinkCertificateItems();
  // The arrangement of the bars as it stands at the end of construction; TestModeClick goes back
  // to it with restoreState.
  designLayout_ = saveState();
  // F11 and F12 held down are watched program-wide for the test mode.
  qApp->installEventFilter(this);
}

// The menu bar goes before the menus it shows: it would lay out its items
// anew as each menu left it.
TF_Main::~TF_Main() {
  delete menuWidget();
  // The context menus belong to ownMenus_ and are still alive in this body. The shared containers
  // and the installed table and error-list menus must let go of them now, or they would keep
  // pointers to destroyed menus.
  ReleasePopupMenus();
}

// Finds a menu of the menu bar by its title, ampersand included, such as "&Wyniki", and gives
// nullptr for an unknown one. Menus are normally filled when they first open, so the menu and its
// submenus are filled here first and the caller can search their items. FillNow returns at once
// for a menu already filled, so repeated calls add nothing twice.
QMenu* TF_Main::Menu(const QString& name) {
  auto it = menus_.find(name);
  if (it == menus_.end()) return nullptr;
  const std::function<void(QMenu&)> fillWhole = [&](QMenu& menu) {
    FillNow(menu);
    for (QAction* item : menu.actions())
      if (QMenu* sub = item->menu()) fillWhole(*sub);
  };
  fillWhole(*it->second);
  return it->second;
}

// The window's own commands win over those of the action module with the same name. A name known
// to neither gives nullptr.
TActionBase* TF_Main::Command(const QString& name) const {
  auto it = commands_.find(name);
  if (it != commands_.end()) return it->second;
  return DM_Actions() ? DM_Actions()->FindAction(name) : nullptr;
}

TActionBase* TF_Main::Add(const char* name, const char* caption, const QKeySequence& shortcut, int32_t image) {
  auto* action = new TActionBase(this);
  action->setObjectName(QString::fromLatin1(name));
  action->setText(QString::fromUtf8(caption));
  // The status line's hint, set before any menu or bar shows the command.
  action->setStatusTip(action->text().remove('&'));
  action->setShortcut(shortcut);
  action->SetImageIndex(image);
  // The window owns the action as its parent and the map holds a plain pointer. A second Add of
  // the same name would take over the entry while the first action lived on as a child of the
  // window.
  commands_[action->objectName()] = action;
  return action;
}

// Commands without a handler stay disabled until what they open is built.
void TF_Main::MakeCommands() {
  Add("act_FileNewData", "Nowe dane", {}, kGlyphFileNew)->OnExecute = [this](TActionBase&) {
    if (host_.NewProject()) ResetTabAndOpenGlobal();
  };
  Add("act_FileOpen", "&Otwórz dane...", QKeySequence(Qt::CTRL | Qt::Key_O), kGlyphFileOpen)->OnExecute =
      [this](TActionBase&) {
        if (host_.OpenWithDialog()) ResetTabAndOpenGlobal();
      };
  Add("act_FileSave", "&Zachowaj dane", QKeySequence(Qt::CTRL | Qt::Key_S), kGlyphFileSave)->OnExecute =
      [this](TActionBase&) {
        if (CatalogueEditCommitted()) host_.Save();
      };
  Add("act_FileSaveAs", "Zachowaj dane &jako...", {}, kGlyphFileSaveAs)->OnExecute = [this](TActionBase&) {
    if (CatalogueEditCommitted()) host_.SaveAs();
  };
  Add("act_FilePrintFormat", "&Format wydruku...", {}, kGlyphPrintFormat);
  Add("act_FilePrintPrev", "&Podgląd wydruku", {}, kGlyphPrintPreview);
  Add("act_FilePrint", "&Drukuj ...", {}, kGlyphPrinter);
  Add("M_PrintEcer", "Świadectwa");
  Add("M_PrintEcerCalcRaport", "Raport z obliczeń świadectwa");
  Add("M_PrintEChar", "Charakterystyka energetyczna");
  Add("act_FileClose", "&Zamknij")->OnExecute = [this](TActionBase&) { close(); };

  Add("act_DataGlobal", "&Ogólne ...", {}, kGlyphGlobalData);
  Add("M_DataMat", "Materiały", {}, kGlyphMaterials);
  Add("act_CatBC", "Katalog typowych przegród", {}, kGlyphComponents);
  Add("act_DataRoom", "&Pomieszczenia", {}, kGlyphRooms);
  Add("M_CatSchedule", "Harmonogramy", {}, kGlyphSchedules);
  for (const TDataCommand& data : kDataCommands) {
    TActionBase* action = commands_.at(data.Name);
    const char* name = data.Name;
    const int32_t id = data.Id;
    // The id and the name are copied into the handler, which runs long after this loop. The name
    // points to a string literal and so stays valid.
    action->OnExecute = [this, id, name](TActionBase&) { OpenData(id, name); };
    action->OnUpdate = [this, id](TActionBase& self) { self.setEnabled(host_.HasDataWindow(id)); };
  }
  Add("act_DataVarGlobal", "&Globalne");
  Add("act_DataVarDim", "&Wymiary");
  Add("act_DataVarTemp", "&Temperatury");
  Add("act_DataVarQPower", "Moce");
  struct TCatalogueCommand {
    const char* Name;
    const char* Caption;
    std::function<void()> TMainCatalogueCommands::*Open;
  };
  for (const TCatalogueCommand& c : {TCatalogueCommand{"Act_CatMat", "Materiały", &TMainCatalogueCommands::Materials},
                                     {"act_DataRad", "Grzejniki", &TMainCatalogueCommands::Radiators},
                                     {"M_CatThermalBridges", "Mostki cieplne", &TMainCatalogueCommands::ThermalBridges},
                                     {"act_DataCatProd", "Producenci", &TMainCatalogueCommands::Producers}}) {
    TActionBase* action = Add(c.Name, c.Caption);
    // The handler keeps a pointer to the member, not a copy of the function in it. Whatever
    // function the member holds at the time of the click is run, and while it is empty OnUpdate
    // keeps the command disabled.
    const auto open = c.Open;
    action->OnExecute = [open](TActionBase&) {
      if (const auto& run = MainCatalogueCommands().*open) run();
    };
    action->OnUpdate = [open](TActionBase& self) { self.setEnabled(static_cast<bool>(MainCatalogueCommands().*open)); };
  }

  Add("act_Calculations", "Obliczenia", QKeySequence(Qt::Key_F9), kGlyphCalculation)->OnExecute = [this](TActionBase&) {
    if (CatalogueEditCommitted()) Calculate();
  };

  Add("act_ResGlobal", "Ogólne");
  Add("act_ResEoH", "Sezonowe zapotrzebowanie na energię - ogrzewanie");
  Add("M_ResEcer", "Świadectwa");
  Add("M_ResEcer_E", "Świadectwa - ogrzewanie");
  Add("M_ResEcer_EC", "Świadectwa - chłodzenie");
  Add("M_ResEcerCalcRaport", "Raport z obliczeń świadectwa");
  Add("M_ResEChar", "Charakterystyka energetyczna");
  Add("act_ResBCSet", "Zestawienie przegród");
  Add("act_ResBC", "Przegrody");
  Add("act_ResFloorSet", "Kondygnacje");
  Add("act_ResBuildingZoneSet", "Strefy");
  Add("act_ResRoomGroupSet", "Grupy pomieszczeń");
  Add("act_ResRoomsSet", "Zestawienie pomieszczeń");
  Add("act_ResRooms", "Pomieszczenia");
  Add("act_ResRadiators", "Grzejniki");
  Add("act_ResForCo", "Dane do programu instalacji c.o.");
  Add("act_ResMatRadTab", "Tabela grzejników");
  Add("act_ResMatRad", "Grzejniki");
  Add("act_ResMatProdTab", "Tabela producentów");
  Add("act_ResMatProd", "Producenci");
  Add("act_ResErrList", "Diagnostyka", {}, kGlyphDiagnostics)->OnExecute = [this](TActionBase&) {
    ShowDiagnosticsWindow(host_.DiagnosticsList(), mdi_);
  };

  Add("M_Parameters", "P&arametry")->OnExecute = [this](TActionBase&) { host_.EditConfig(); };
  Add("act_HelpWhatThis", "Co to jest?")->OnExecute = [](TActionBase&) { QWhatsThis::enterWhatsThisMode(); };
  Add("act_HelpWWW", "Internet...", {}, kGlyphWebPage)->OnExecute = [](TActionBase&) { OpenUrl(HelpWebAddress()); };
  Add("act_HelpMail", "Wyślij list..", {}, kGlyphMail);
  Add("act_HelpAbout", "&O programie...", {}, kGlyphAbout)->OnExecute = [this](TActionBase&) {
    TF_About about(false, this);
    about.exec();
  };
  Add("M_AutoUpdate", "Aktualizacje");
  Add("M_ViewCustomizeToolbars", "Dostosuj paski &narzędzi...")->OnExecute = [this](TActionBase&) {
    host_.CustomizeToolBars();
  };
  Add("M_Customize", "&Dostosuj...")->OnExecute = [this](TActionBase&) { host_.CustomizeToolBars(); };
  TActionBase* testMode = Add("M_TestMode", "Tryb testowania", QKeySequence(Qt::CTRL | Qt::Key_F10));
  testMode->OnExecute = [this](TActionBase&) { TestModeClick(); };
  addAction(testMode);  // hidden: in no menu, its shortcut still works
  Add("M_TestResult", "Wyniki do testu");
  TActionBase* classic = Add("M_ClasicDisplayMode", "Klasyczny tryb pracy");
  // The check mark is itself the state of the classic mode: ClassicMode() reads it here and
  // FormClose stores it.
  classic->setCheckable(true);
  classic->OnExecute = [this](TActionBase& self) { SetClassicMode(self.isChecked()); };
}

namespace {

// The items of the menus, by command name ("" a separator).
constexpr const char* kFileItems[] = {"act_FileNewData",
                                      "act_FileOpen",
                                      "act_FileSave",
                                      "act_FileSaveAs",
                                      "",
                                      "act_FilePrintFormat",
                                      "act_FilePrintPrev",
                                      "act_FilePrint",
                                      "",
                                      "M_PrintEcer",
                                      "M_PrintEcerCalcRaport",
                                      "M_PrintEChar",
                                      "",
                                      "act_FileClose"};
constexpr const char* kEditItems[] = {"act_EditExUndo",
                                      "act_EditExRedo",
                                      "",
                                      "act_EditExCut",
                                      "act_EditExCopy",
                                      "act_EditExPaste",
                                      "act_EditExDelete",
                                      "",
                                      "act_EditExInsRow",
                                      "act_EditExDelRow",
                                      "",
                                      "act_EditExSearch",
                                      "act_EditExReplace",
                                      "act_EditExSearchNext"};
constexpr const char* kViewItems[] = {"M_ClasicDisplayMode", "", "act_ViewEditFormat", "act_ViewSort"};
constexpr const char* kDataItems[] = {"act_DataGlobal", "M_DataMat", "act_CatBC", "act_DataRoom", "", "M_CatSchedule"};
constexpr const char* kVariableItems[] = {"act_DataVarGlobal", "act_DataVarDim", "act_DataVarTemp",
                                          "act_DataVarQPower"};
constexpr const char* kCatalogueItems[] = {"Act_CatMat", "act_DataRad", "M_CatThermalBridges", "", "act_DataCatProd"};
constexpr const char* kResultItems[] = {"act_ResGlobal",
                                        "act_ResEoH",
                                        "",
                                        "M_ResEcer",
                                        "M_ResEcer_E",
                                        "M_ResEcer_EC",
                                        "M_ResEcerCalcRaport",
                                        "M_ResEChar",
                                        "",
                                        "act_ResBCSet",
                                        "act_ResBC",
                                        "",
                                        "act_ResFloorSet",
                                        "act_ResBuildingZoneSet",
                                        "act_ResRoomGroupSet",
                                        "act_ResRoomsSet",
                                        "act_ResRooms",
                                        "",
                                        "act_ResRadiators",
                                        "act_ResForCo"};
constexpr const char* kMaterialItems[] = {"act_ResMatRadTab", "act_ResMatRad", "", "act_ResMatProdTab",
                                          "act_ResMatProd"};
constexpr const char* kResultEndItems[] = {"", "act_ResErrList", "", "act_ViewEditFormat", "act_ViewSort"};
constexpr const char* kWindowItems[] = {"act_WindowTile",
                                        "act_WindowCascade",
                                        "act_WindowTileHorizontal",
                                        "act_WindowTileVertical",
                                        "act_WindowArrangeIcons",
                                        "",
                                        "act_Windowrestore",
                                        "act_WindowMinimize",
                                        "act_WindowMaximize",
                                        "act_WindowClose",
                                        "",
                                        "act_WindowMinimizeAll",
                                        "act_WindowCloseAll",
                                        ""};
constexpr const char* kHelpItems[] = {"act_HelpIndex", "act_HelpOnHelp", "", "act_HelpWWW",
                                      "act_HelpMail",  "M_AutoUpdate",   "", "act_HelpAbout"};
// MakeMenus goes through this list to give the window every item up front. A new item table has to
// be added here as well, or a shortcut in it may not work until its menu has been filled.
constexpr std::span<const char* const> kMenuItems[] = {kFileItems,      kEditItems,      kViewItems,   kDataItems,
                                                       kVariableItems,  kCatalogueItems, kResultItems, kMaterialItems,
                                                       kResultEndItems, kWindowItems,    kHelpItems};

// The certificate items and where each goes in its menu when missing.
struct TLink {
  const char* Menu;
  const char* Item;
  const char* Before;
  const char* After;
};
// FillNow compares Menu with the title of the menu, so the ampersand belongs to it. Item must be a
// command of this window. Before is tried first and After counts when Before is not in the menu;
// an item that the menu already holds stays where it is.
constexpr TLink kLinks[] = {{"&Plik", "M_PrintEcer", "act_FileClose", "act_FilePrint"},
                            {"&Wyniki", "M_ResEcerCalcRaport", "act_ResBCSet", "M_ResEcer_E"},
                            {"&Wyniki", "M_ResEChar", "act_ResBCSet", "M_ResEcerCalcRaport"},
                            {"&Plik", "M_PrintEcerCalcRaport", "act_FileClose", "M_PrintEcer"},
                            {"&Plik", "M_PrintEChar", "act_FileClose", "M_PrintEcerCalcRaport"},
                            {"&Wyniki", "M_ResEcer_EC", "M_ResEcerCalcRaport", "M_ResEcer_E"}};

void PlaceMenuItem(QMenu& menu, QAction& item, const QString& before, const QString& after);

}  // namespace

QMenu* TF_Main::FillLater(QMenu* menu, std::function<void(QMenu&)> fill) {
  // The fill is kept until the menu first opens or Menu() asks for it. The connection stays for
  // the menu's life, but FillNow does nothing once the entry is gone.
  unfilled_[menu] = std::move(fill);
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillNow(*menu); });
  return menu;
}

void TF_Main::FillNow(QMenu& menu) {
  auto it = unfilled_.find(&menu);
  if (it == unfilled_.end()) return;
  // The entry is taken out before the fill runs. The fill of "&Dane" calls FillLater for its
  // catalogue submenu and so adds to unfilled_ meanwhile, and a fill that is asked for again finds
  // no entry and does not add its items twice.
  const std::function<void(QMenu&)> fill = std::move(it->second);
  unfilled_.erase(it);
  fill(menu);
  // The links are placed after the fill because PlaceMenuItem looks for their neighbours among the
  // items already in the menu.
  for (const TLink& link : kLinks)
    if (menu.title() == QString::fromUtf8(link.Menu))
      PlaceMenuItem(menu, *commands_.at(link.Item), link.Before, link.After);
}

// The menus' items are made when each menu first opens: most starts open
// few of them. The window itself holds every item, so that its shortcut
// works before its menu was ever opened.
void TF_Main::MakeMenus() {
  // The menus are windows of their own, held here rather than as children
  // of the menu bar: a render of the main window (its first grab) would
  // otherwise lay out every hidden menu and measure all its items.
  QMenuBar* bar = menuBar();
  // The menu fills take this lambda by value, since they run after MakeMenus has returned and a
  // reference to it would dangle.
  auto add = [this](QMenu& m, std::span<const char* const> names) { AddItems(m, names); };
  auto menu = [this, bar](const char* title, std::function<void(QMenu&)> fill) {
    QMenu* m = ownMenus_.emplace_back(std::make_unique<QMenu>(QString::fromUtf8(title))).get();
    bar->addMenu(m);
    menus_[m->title()] = m;
    return FillLater(m, std::move(fill));
  };

  // The call to menu() connects FillNow to aboutToShow first, and Qt runs slots in the order they
  // were connected. At the first opening the fixed items are therefore in place before the handler
  // below appends the recent projects after them.
  QMenu* file = menu("&Plik", [add](QMenu& m) { add(m, kFileItems); });
  // The recent projects follow, made anew each time the menu opens.
  connect(file, &QMenu::aboutToShow, this, [this, file] {
    // actions() returns a copy of the list, so deleting an item, which also takes it out of the
    // menu, does not disturb the loop. The "mru" property marks the separator too, so it goes with
    // the names it introduces.
    for (QAction* item : file->actions())
      if (item->property("mru").toBool()) delete item;
    int n = 0;
    for (const std::string& name : recent_) {
      // The separator is added with the first name, so an empty list leaves none at the end of the
      // menu. The names are numbered from 1: the newest project reads "&1 name" and opens with the
      // key 1.
      if (n == 0) file->addSeparator()->setProperty("mru", true);
      QAction* item = file->addAction(QString("&%1 %2").arg(++n).arg(QString::fromStdString(name)));
      item->setProperty("mru", true);
      // The name is captured by value, because recent_ may be reordered or shortened while this
      // item still exists.
      connect(item, &QAction::triggered, this, [this, name] {
        if (host_.QuerySave(name)) ResetTabAndOpenGlobal();
      });
    }
  });

  menu("&Edycja", [add](QMenu& m) { add(m, kEditItems); });

  menu("&Widok", [this, add](QMenu& m) {
    QMenu* bars = m.addMenu(QStringLiteral("Paski narzędzi"));
    bars->setObjectName(QStringLiteral("M_ViewToolBars"));
    // Every tool bar, the user's too, and the customising of them all.
    connect(bars, &QMenu::aboutToShow, this, [this, bars] {
      // clear() deletes actions that the menu itself owns, such as the old separator. The bars'
      // toggle actions and the customise command have other owners and survive to be added again.
      bars->clear();
      for (QToolBar* toolBar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        bars->addAction(toolBar->toggleViewAction());
      bars->addSeparator();
      bars->addAction(commands_.at("M_ViewCustomizeToolbars"));
    });
    add(m, kViewItems);
  });

  QMenu* data = menu("&Dane", [this, add](QMenu& m) {
    add(m, kDataItems);
    // This runs when the menu is first filled, after the code below has made M_DataVar as a child
    // of the data menu, so the search finds it although it is created further down.
    m.addMenu(m.findChild<QMenu*>(QStringLiteral("M_DataVar"), Qt::FindDirectChildrenOnly));
    QMenu* cats = m.addMenu(QStringLiteral("Katalogi"));
    cats->setObjectName(QStringLiteral("M_DataCat"));
    FillLater(cats, [add](QMenu& sub) { add(sub, kCatalogueItems); });
  });
  // The variables' menu is also a button of the data bar: there from the start.
  auto* vars = new QMenu(QStringLiteral("&Zmienne"), data);
  vars->setObjectName(QStringLiteral("M_DataVar"));
  FillLater(vars, [add](QMenu& m) { add(m, kVariableItems); });

  // The calculation stands in the menu bar by its caption alone.
  auto* calc = new TQKAction(this);
  calc->setObjectName(QStringLiteral("M_Calc"));
  calc->SetAction(commands_.at("act_Calculations"));
  calc->setIcon({});
  bar->addAction(calc);

  menu("&Wyniki", [this, add](QMenu& m) {
    add(m, kResultItems);
    QMenu* materials = m.addMenu(QStringLiteral("Zestawienia materiałów"));
    FillLater(materials, [add](QMenu& sub) { add(sub, kMaterialItems); });
    add(m, kResultEndItems);
  });

  bar->addAction(commands_.at("M_Parameters"));

  menu("&Okno", [this, add](QMenu& m) {
    add(m, kWindowItems);
    QMenu* list = m.addMenu(QStringLiteral("Lista otwartych okien"));
    list->setObjectName(QStringLiteral("M_WindowMDIList"));
    // Not filled through FillLater, which works once: the open windows change, so this list is
    // made anew at each opening.
    connect(list, &QMenu::aboutToShow, this, [this, list] { FillWindowList(*list); });
  });

  menu("Pomo&c", [add](QMenu& m) { add(m, kHelpItems); });

  QList<QAction*> items;
  for (std::span<const char* const> names : kMenuItems)
    for (const char* name : names)
      if (QAction* item = *name ? Command(QString::fromLatin1(name)) : nullptr; item && !items.contains(item))
        items << item;
  // Separators and names that no command answers to were skipped, and an action that stands in two
  // menus, such as act_ViewSort, was taken once.
  addActions(items);
}

void TF_Main::AddItems(QMenu& menu, std::span<const char* const> names) {
  for (const char* name : names) {
    // Each other name should be known to Command(), which asks this window first and then the
    // action module.
    if (!*name)
      menu.addSeparator();
    else
      menu.addAction(Command(QString::fromLatin1(name)));
  }
}

namespace {

// The context menus the window hands to the shared containers, with their
// items ("" a separator).
constexpr const char* kPopupEditItems[] = {
    "act_EditExUndo",  "act_EditExRedo",   "", "act_EditExCut",      "act_EditExCopy",
    "act_EditExPaste", "act_EditExDelete", "", "act_EditExSelectAll"};
constexpr const char* kPopupComboBoxItems[] = {
    "act_EditExCut",   "act_EditExCopy", "act_EditExPaste", "act_EditExDelete", "", "act_EditExSelectAll", "",
    "act_EditPullDown"};
constexpr const char* kPopupTableItems[] = {"act_EditExUndo",
                                            "act_EditExRedo",
                                            "",
                                            "act_EditExCut",
                                            "act_EditExCopy",
                                            "act_EditExPaste",
                                            "act_EditExDelete",
                                            "",
                                            "act_EditExInsRow",
                                            "act_EditExDelRow",
                                            "",
                                            "act_EditExSearch",
                                            "act_EditExReplace",
                                            "act_EditExSearchNext",
                                            "",
                                            "act_ViewEditFormat",
                                            "act_ViewSort",
                                            "",
                                            "act_PrintTab",
                                            "act_ExcelExport"};
constexpr const char* kPopupPrintPreviewItems[] = {"act_PrintPrevFirstPage", "act_PrintPrevPageUp",
                                                   "act_PrintPrevPageDown",  "act_PrintPrevLastPage",
                                                   "act_PrintPrevGoToPage",  "",
                                                   "act_PrintPrevPrint",     "act_PrintPrevFormat"};
constexpr const char* kPopupErrListItems[] = {
    "act_ErrListShowError",    "act_ErrListCheckItem",   "act_ErrListHelpItem",     "",
    "act_ErrListShowCheckBox", "act_ErrListShowHelpBtn", "act_ErrListShowUnderline"};
constexpr const char* kPopupPictureItems[] = {"act_EditExCut", "act_EditExCopy", "act_EditExPaste", "act_EditExDelete"};
constexpr const char* kPopupDrawItems[] = {"act_EditExUndo",
                                           "act_EditExRedo",
                                           "",
                                           "act_EditExCut",
                                           "act_EditExCopy",
                                           "act_EditExPaste",
                                           "act_EditExDelete",
                                           "",
                                           "act_ViewZoomIn",
                                           "act_ViewZoomOut",
                                           "act_ViewZoomAll",
                                           "act_ViewZoomExt",
                                           "act_ViewZoomWindow",
                                           "act_ViewZoomPrev",
                                           "",
                                           "act_ViewRepaint",
                                           "act_ViewDrawProperties"};

struct TPopupMenu {
  const char* Name;
  const char* Container;
  std::span<const char* const> Items;
};
constexpr TPopupMenu kPopupMenus[] = {
    {"PM_EDIT", "PMC_Edit", kPopupEditItems},          {"PM_ComboBox", "PMC_ComboBox", kPopupComboBoxItems},
    {"PM_Tab", "PMC_Tab", kPopupTableItems},           {"PM_PrnPrev", "PMC_PrnPrev", kPopupPrintPreviewItems},
    {"PM_ErrList", "PMC_ErrList", kPopupErrListItems}, {"PM_Picture", "PMC_Picture", kPopupPictureItems},
    {"PM_Draw", "PMC_Draw", kPopupDrawItems}};

}  // namespace

QMenu* TF_Main::PopupMenu(const QString& name) const {
  auto it = popups_.find(name);
  return it == popups_.end() ? nullptr : it->second;
}

// The tables and the error lists made from now on take their menus.
void TF_Main::MakePopupMenus() {
  // The containers may be missing. The menus are made all the same, since PopupMenu() and the two
  // install calls below use them too.
  TDM_dxBarPopUpMenus* containers = DM_dxBarPopUpMenus();
  for (const TPopupMenu& popup : kPopupMenus) {
    QMenu* menu = ownMenus_.emplace_back(std::make_unique<QMenu>()).get();
    menu->setObjectName(QString::fromLatin1(popup.Name));
    AddItems(*menu, popup.Items);
    popups_[menu->objectName()] = menu;
    if (containers) containers->Container(popup.Container)->Menu = menu;
  }
  // The menus that were installed before are remembered, so that ReleasePopupMenus can put them
  // back.
  previousTableMenu_ = InstallTablePopupMenu(PopupMenu(QStringLiteral("PM_Tab")));
  previousErrListMenu_ = InstallErrListPopupMenu(PopupMenu(QStringLiteral("PM_ErrList")));
}

void TF_Main::ReleasePopupMenus() {
  // The table menu can be asked for, so it is exchanged only while this window's is still
  // installed. For the error lists the exchange itself is the question: the previous menu goes in,
  // and when the one that comes out is not this window's, it is put straight back.
  if (InstalledTablePopupMenu() == PopupMenu(QStringLiteral("PM_Tab"))) InstallTablePopupMenu(previousTableMenu_);
  // A menu installed after this window's stays.
  if (QMenu* current = InstallErrListPopupMenu(previousErrListMenu_);
      current != PopupMenu(QStringLiteral("PM_ErrList")))
    InstallErrListPopupMenu(current);
  // A container is emptied only if it still holds this window's menu, so a menu that someone else
  // put there since then is kept.
  if (TDM_dxBarPopUpMenus* containers = DM_dxBarPopUpMenus())
    for (const TPopupMenu& popup : kPopupMenus)
      if (TDM_dxBarPopUpMenus::TContainer* container = containers->Container(popup.Container);
          container->Menu == PopupMenu(QString::fromLatin1(popup.Name)))
        container->Menu = nullptr;
}

void TF_Main::FillWindowList(QMenu& menu) {
  menu.clear();
  QMdiSubWindow* active = mdi_->activeSubWindow();
  for (QMdiSubWindow* child : mdi_->subWindowList()) {
    QAction* item = menu.addAction(child->windowTitle());
    item->setCheckable(true);
    item->setChecked(child == active);
    // A guarded pointer, because the child may be closed between the filling of the list and the
    // click; the item then does nothing.
    connect(item, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
      if (!child) return;
      child->showNormal();
      mdi_->setActiveSubWindow(child);
    });
  }
}

void TF_Main::MakeToolBars() {
  TDM_Actions& a = *DM_Actions();
  auto bar = [this](const char* name, const char* title, Qt::ToolBarArea area) {
    QToolBar* b = new QToolBar(QString::fromUtf8(title), this);
    // saveState and restoreState recognise a bar by its object name, so without one the design
    // layout could not be brought back.
    b->setObjectName(QString::fromLatin1(name));
    addToolBar(area, b);
    return b;
  };
  tbProgram_ = bar("TB_Program", "Program", Qt::LeftToolBarArea);
  for (const char* name : {"act_FileNewData", "act_FileOpen", "act_FileSave"})
    tbProgram_->addAction(commands_.at(name));
  tbProgram_->addSeparator();
  for (const char* name : {"act_FilePrintFormat", "act_FilePrintPrev", "act_FilePrint"})
    tbProgram_->addAction(commands_.at(name));
  tbProgram_->addActions({a.act_EditExUndo, a.act_EditExRedo, a.act_EditExCut, a.act_EditExCopy, a.act_EditExPaste,
                          a.act_EditExDelete, a.act_EditExSearch, a.act_EditExReplace});
  tbProgram_->addAction(commands_.at("act_Calculations"));

  tbData_ = bar("TB_Data", "Dane", Qt::TopToolBarArea);
  for (const TDataCommand& data : kDataCommands) tbData_->addAction(commands_.at(data.Name));
  // The data menu was made by MakeMenus and owns this submenu. Its menuAction becomes a button
  // that opens the same menu, which fills itself on first opening from either place.
  if (QMenu* vars = menus_.at(QStringLiteral("&Dane"))->findChild<QMenu*>(QStringLiteral("M_DataVar")))
    tbData_->addAction(vars->menuAction());

  tbRes_ = bar("TB_Res", "Wyniki", Qt::TopToolBarArea);
  for (const char* name : {"act_ResGlobal", "act_ResEoH", "act_ResBCSet", "act_ResRoomsSet", "act_ResRooms",
                           "act_ResRadiators", "act_ResErrList"})
    tbRes_->addAction(commands_.at(name));
  tbRes_->addActions({a.act_ViewEditFormat, a.act_ViewSort});
}

void TF_Main::MakeStatusLine() {
  auto* progress = new TProgressPanel(this);
  // RunBatch finds this panel and the position label again by their object names, so a renaming
  // must be carried over there.
  progress->setObjectName(QStringLiteral("P_Progress"));
  progress->setFixedWidth(95);
  progress->hide();
  auto* position = new QLabel(this);
  position->setObjectName(QStringLiteral("P_Position"));
  position->setFixedWidth(95);
  position->setFrameShape(QFrame::Panel);
  position->setFrameShadow(QFrame::Sunken);
  pStatusBar_ = new QLabel(this);
  pStatusBar_->setObjectName(QStringLiteral("P_StatusBar"));
  statusBar()->addWidget(progress);
  statusBar()->addWidget(position);
  statusBar()->addWidget(pStatusBar_, 1);
  progress->Bind(position, progress);
  // The hints of the commands go to the status line as one line.
  for (auto& [name, action] : commands_) {
    connect(action, &QAction::hovered, this,
            [this, action = action] { pStatusBar_->setText(StatusLineHint(action->statusTip())); });
  }

  // The cover shown while the program closes. It is in no layout: FormCloseQuery stretches it over
  // the whole window and raises it above everything else.
  pMain_ = new QLabel(Qs(LoadStr(kStrClosingProgram)), this);
  pMain_->setObjectName(QStringLiteral("P_Main"));
  QFont font = pMain_->font();
  font.setBold(true);
  font.setPixelSize(13);
  pMain_->setFont(font);
  pMain_->setAlignment(Qt::AlignCenter);
  pMain_->setAutoFillBackground(true);
  pMain_->hide();
}

// ---- the recent-files list ----

void TF_Main::AddRecentFile(const std::string& fileName) {
  // Removing the name first keeps the list free of duplicates and moves a known file to the front:
  // with a, b, c in the list, adding b gives b, a, c. Beyond kRecentFilesMax names the oldest at
  // the end is dropped.
  RemoveRecentFile(fileName);
  recent_.insert(recent_.begin(), fileName);
  if (recent_.size() > static_cast<size_t>(kRecentFilesMax)) recent_.resize(kRecentFilesMax);
}

void TF_Main::RemoveRecentFile(const std::string& fileName) { std::erase(recent_, fileName); }

void TF_Main::ReadRecentFiles() {
  recent_.clear();
  // Read from the last slot to the first, because AddRecentFile puts each name in front. With A in
  // "File 0" and B in "File 1", B is added first and A then goes before it, which gives the stored
  // order A, B. Blank slots are skipped and so leave no gap.
  for (int n = kRecentFilesMax - 1; n >= 0; --n) {
    const std::string name = ConfigReadString(kRecentSection, "File " + std::to_string(n), kRecentStore, "");
    if (name.find_first_not_of(" \t") != std::string::npos) AddRecentFile(name);
  }
}

void TF_Main::WriteRecentFiles() const {
  // Every slot is written, the unused ones with an empty text. Otherwise a list that became
  // shorter would leave old names behind, and the next start would read them again.
  for (int n = 0; n < kRecentFilesMax; ++n)
    ConfigWriteString(n < static_cast<int>(recent_.size()) ? recent_[n] : "", kRecentSection,
                      "File " + std::to_string(n), kRecentStore);
}

// ---- the data container ----

bool TF_Main::ClassicMode() const { return commands_.at("M_ClasicDisplayMode")->isChecked(); }

void TF_Main::SetClassicMode(bool classic) {
  commands_.at("M_ClasicDisplayMode")->setChecked(classic);
  for (const TDataCommand& data : kDataCommands) {
    TActionBase* action = commands_.at(data.Name);
    action->setCheckable(!classic);
    // Outside classic mode the checked command tells which data window the container shows.
    // Classic mode has no container, so the commands are not checkable there.
    action->setChecked(!classic && container_ && container_->ShownId == data.Id);
  }
  // Classic mode has no use for the container. Deleting its MDI frame deletes the container with
  // it, as the frame is its parent; a container without such a frame is deleted by itself.
  if (classic && container_) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(container_->parentWidget()))
      delete frame;
    else
      delete container_.data();
  }
}

// Prepares the place for a data window and returns true when the caller is to build the window.
// Panel is then the container's panel, or nullptr in classic mode, where the host opens an MDI
// child of its own. False means that the window is already shown and was just activated, or that
// the present content did not let itself be cleared. The id -1 without a button empties the
// container, as Calculate needs it.
bool TF_Main::OpenInDataContainer(int32_t id, QAction* button, QWidget*& panel) {
  panel = nullptr;
  TabFormatForms().Release();
  if (ClassicMode()) return true;
  bool result = true;
  if (container_) {
    if (id == container_->ShownId) {
      mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(container_->parentWidget()));
      return false;
    }
    // When the clearing is refused, Panel is still set and the container still comes to the front,
    // but ShownId, the title and the check marks go on describing the old content. Callers must
    // therefore go by the result, not by Panel.
    result = container_->ClearContent();
    panel = container_->Panel();
    mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(container_->parentWidget()));
  } else {
    container_ = new TF_MDIDataContainer;
    QMdiSubWindow* frame = mdi_->addSubWindow(container_);
    // Closing the frame deletes it together with the container inside, and the next data command
    // then makes a new one.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->showMaximized();
    panel = container_->Panel();
  }
  if (result) {
    container_->Tag = 1;
    container_->ShownId = id;
    container_->Button = button;
    QWidget* frame = container_->parentWidget();
    if (frame->isMinimized()) frame->showMaximized();
    // Without a button the title and the icon stay as they were.
    if (button) container_->setWindowTitle(button->text().remove('&'));
    if (button && !button->icon().isNull()) container_->setWindowIcon(button->icon());
    // One command at most ends up checked. For the id -1 no row matches, so all the marks go out.
    for (const TDataCommand& data : kDataCommands) {
      TActionBase* action = commands_.at(data.Name);
      action->setChecked(action->isCheckable() && data.Id == id);
    }
  }
  return result;
}

bool TF_Main::GetDataContainerPanel(int32_t id, QAction* button, QWidget*& panel) {
  // The difference from OpenInDataContainer: a container that already stands at this id gives its
  // panel and true, without being cleared, where the other method would answer false.
  if (!ClassicMode() && container_ && container_->ShownId == id) {
    panel = container_->Panel();
    return true;
  }
  return OpenInDataContainer(id, button, panel);
}

void TF_Main::OpenData(int32_t id, const char* button) {
  QWidget* panel = nullptr;
  if (OpenInDataContainer(id, commands_.at(button), panel)) host_.OpenDataWindow(id, panel);
}

void TF_Main::ReopenData(int32_t id) {
  // The schedules are not opened again, and -1, which stands for no container or an emptied one,
  // matches no row. For 120 the row of M_DataMat matches and its window is built anew. If the
  // container had refused to be emptied, its ShownId is still the same and OpenData merely
  // activates it.
  for (const TDataCommand& data : kDataCommands)
    if (data.Id == id && id != kDataSchedules) {
      if (id == kDataGlobal) host_.LinkRecords();
      OpenData(id, data.Name);
    }
}

void TF_Main::ResetTabAndOpenGlobal() {
  // Written before OpenData, so that the setting is in place when the host builds the window.
  ConfigWriteInteger(0, "F_DatGlobalContainer", "TabIndex", kMainStore);
  OpenData(kDataGlobal, "act_DataGlobal");
}

// ---- the calculation command ----

void TF_Main::Calculate() {
  // Noted before the container is emptied, which sets its ShownId to -1; ReopenData needs the old
  // id afterwards.
  const int32_t shownId = container_ ? container_->ShownId : -1;
  // Incrementing a signed counter past INT_MAX is undefined behaviour. The check stands before
  // anything has been changed, so this exception leaves nothing for finish to restore.
  if (calcDepth_ == INT_MAX) throw Exception("calculation counter overflow");
  ++calcDepth_;
  // The focused control may be destroyed together with the container's content. The guarded
  // pointer is then null, and finish leaves the focus alone.
  QPointer<QWidget> focus = QApplication::focusWidget();
  QWidget* panel = nullptr;
  if (container_) OpenInDataContainer(-1, nullptr, panel);
  host_.StopAutoSave();
  for (QMdiSubWindow* child : mdi_->subWindowList()) child->update();
  bool showDiagnostics = false;
  // The windows, the timer and the results come back also when the run raises.
  auto finish = [&] {
    --calcDepth_;
    ReopenData(shownId);
    if (focus) focus->setFocus();
    for (QMdiSubWindow* child : mdi_->subWindowList()) child->update();
    // The diagnostics open after the data window has come back, because reopening activates the
    // container and would put it in front of them.
    if (showDiagnostics) commands_.at("act_ResErrList")->ExecuteFor(nullptr);
    host_.StartAutoSave();
  };
  uint8_t state = 0;
  try {
    state = host_.RunCalculation(this);
    // Stored for BatchFile, which reads it after Calculate has returned.
    LastEndState = state;
    host_.LoadResultsAfterRun();
    // A batch asks nothing here. Otherwise the end states 2 and 3 each put their own question, and
    // a yes makes finish open the diagnostics; other states end quietly.
    if (!Batch) {
      if (state == 2) showDiagnostics = AskYesNoId(kMsgCalcEndedStopped) == idYes;
      if (state == 3) showDiagnostics = AskYesNoId(kMsgCalcEndedWithList) == idYes;
    }
  } catch (...) {
    // finish runs exactly once on either path: here before the exception goes on to the caller, or
    // below after a normal end.
    finish();
    throw;
  }
  finish();
}

void TF_Main::HideResultContents() {
  for (QMdiSubWindow* child : mdi_->subWindowList()) {
    QWidget* widget = child->widget();
    if (!widget) continue;
    QList<TdxBar_Form*> forms = widget->findChildren<TdxBar_Form*>();
    // findChildren does not return the widget it starts from, so a child window that is a form
    // itself has to be added by hand.
    if (auto* form = qobject_cast<TdxBar_Form*>(widget)) forms.prepend(form);
    for (TdxBar_Form* form : forms)
      if (form->IsResultWindow()) form->HideContent();
  }
}

// ---- the first paint and the batch ----

void TF_Main::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  // Handled after the paint: it may open windows and ask questions.
  if (FirstPaint && !firstPaintQueued_) {
    // Several paints may arrive before the queued call runs; this flag lets just the first of them
    // queue FormPaint.
    firstPaintQueued_ = true;
    QMetaObject::invokeMethod(this, &TF_Main::FormPaint, Qt::QueuedConnection);
  }
}

void TF_Main::FormPaint() {
  if (!FirstPaint || firstPaintDone_) return;
  // Both flags are set before the repaint and the work below, which may process further paints; a
  // second call then returns at once. FirstPaint may be set again at the end of a batch, and
  // firstPaintDone_ still keeps the start-up from running twice.
  FirstPaint = false;
  firstPaintDone_ = true;
  repaint();
  const TCommandLine line = ParseCommandLine(Params);
  if (!line.IsMask()) {
    // Without a mask the text is one file to open, or, when empty, the project template is taken.
    // The folder and batch handling below is for masks.
    if (line.Text.empty())
      host_.NewFromTemplate();
    else
      host_.OpenFile(line.Text, true);
    if (line.OpenGlobal) ResetTabAndOpenGlobal();
    return;
  }
  const std::string folder = FolderOf(line.Text);
  const size_t slash = line.Text.rfind('/');
  // The mask is what follows the last slash: "dane/a*" gives "a*", and a text without a slash is
  // the mask as a whole.
  const std::string mask = slash == std::string::npos ? line.Text : line.Text.substr(slash + 1);
  std::vector<std::string> files;
  const bool collected = CollectFilesByMask(folder, mask, line.Recursive, files);
  if (collected) RunBatch(files, line.BatchMode);
  if (host_.EndAfterBatch()) {
    // A mask that found nothing calculated nothing either.
    if (!collected) BatchFailures = {line.Text};
    // Nothing to stay open on: the program ends without questions, its
    // exit status telling whether every project opened and calculated.
    for (const std::string& failed : BatchFailures)
      std::fprintf(stderr, "%s\n", ToUtf8(Format(LoadStr(kStrBatchFileFailed), {failed})).c_str());
    // FormCloseQuery puts its save questions only while FirstPaint is false. Setting it again lets
    // the window close without them, which matters where nobody can answer.
    FirstPaint = true;
    const int code = BatchFailures.empty() ? 0 : 1;
    // Queued, so that this method returns to the event loop before the program is told to end. The
    // exit status is 1 when at least one file failed, otherwise 0.
    QMetaObject::invokeMethod(
        qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
  }
}

namespace {

void AppendLog(const std::string& logName, const std::string& line) {
  // The log is opened and closed for each line, so the lines written so far are in the file even
  // if a later project ends the program.
  std::ofstream log(logName, std::ios::app | std::ios::binary);
  log << line << '\n';
}

const char* const kReadProblem = "     ****** Problem z wcztaniem tego pliku. ******";
const char* const kCalcProblem = "     ****** Problem z obliczeniem tego pliku. ******";

}  // namespace

// Mode is a set of bits: kBatchLog writes a log and silences the message boxes, kBatchCalculate
// runs the calculation for each file. The option and the progress binding that are changed for the
// batch are put back after the loop. Files must not be empty when a log is wanted and Params is
// empty, because the first file then names the log's folder.
void TF_Main::RunBatch(const std::vector<std::string>& files, int32_t mode) {
  const bool log = (mode & kBatchLog) != 0;
  std::string logName;
  if (log) {
    logName = FolderOf(Params.empty() ? files.front() : Params.front()) + "/HQZ.log";
    // This unnamed stream creates the log or empties an old one and closes it at once; AppendLog
    // adds the lines later.
    std::ofstream(logName, std::ios::trunc | std::ios::binary);
    SetMessageBoxesEnabled(false);
  }
  TCustomQKField* saveBefore = DM_System() ? &DM_System()->PF_SaveDataBeforeCalc() : nullptr;
  // The user's option is read before it is switched off for the batch, and written back after the
  // loop.
  const bool savedBefore = saveBefore && saveBefore->GetAsBoolean();
  // Without a display nobody sees the status line, and painting each step
  // of the runs' progress into it would take longer than the runs.
  auto* progress = host_.EndAfterBatch() ? findChild<TProgressPanel*>(QStringLiteral("P_Progress")) : nullptr;
  const bool unbound = progress && progress->Bound();
  // A panel that was not bound before the batch is not bound after it either.
  if (unbound) progress->Unbind();
  Batch = true;
  if (saveBefore) saveBefore->SetAsBoolean(false);
  BatchFailures.clear();
  // BatchFile turns a std::exception from opening or calculating a project into a failed entry, so
  // one bad file does not keep the loop from going on. It returns false when the user declines the
  // next file.
  for (size_t i = 0; i < files.size(); ++i)
    if (!BatchFile(i, files[i], mode, logName)) break;
  if (saveBefore) saveBefore->SetAsBoolean(savedBefore);
  if (unbound) progress->Bind(findChild<QLabel*>(QStringLiteral("P_Position")), progress);
  Batch = false;
  if (log) SetMessageBoxesEnabled(true);
}

// A project that fails, by a reported problem or by what it raised, is
// named in the log when there is one and kept in BatchFailures either way,
// and the batch goes on with the next.
bool TF_Main::BatchFile(size_t index, const std::string& file, int32_t mode, const std::string& logName) {
  const bool log = !logName.empty(), calculate = (mode & kBatchCalculate) != 0;
  // Named keeps the file's heading in the log from being written twice, and opened tells the
  // handler below whether reading or calculating raised.
  bool named = false, opened = false;
  auto fail = [&](const char* problem) {
    if (log) AppendLog(logName, problem);
    // One project can fail twice, first for having no parts and then in the calculation. The log
    // gets both lines, but BatchFailures names the file once, because the last entry is compared
    // first.
    if (BatchFailures.empty() || BatchFailures.back() != file) BatchFailures.push_back(file);
  };
  auto name = [&] {
    char number[16];
    // The index counts from 0 and is right-aligned to four places, so index 7 and the file a give
    // the line "   7 Plik: "a"".
    std::snprintf(number, sizeof number, "%4zu", index);
    AppendLog(logName, std::string(number) + " Plik: \"" + file + "\"");
    named = true;
  };
  try {
    host_.OpenFile(file, true);
    opened = true;
    if (log) name();
    if (!host_.ProjectHasParts()) fail(kReadProblem);
    // Unattended with a log: no window opens.
    if (!log) ResetTabAndOpenGlobal();
    if (calculate) {
      if (log) host_.PrepareBatchCalculation();
      Calculate();
      // The end states 1 and 2 count as failures; the state 3, after which Calculate would offer
      // the diagnostics, does not.
      if (LastEndState == 2 || LastEndState == 1) fail(kCalcProblem);
    }
  } catch (const std::exception&) {
    // When OpenFile raised, the heading is not written yet. It goes first, so that the problem
    // line stands under the right file.
    if (log && !named) name();
    fail(opened ? kCalcProblem : kReadProblem);
  }
  if (log) {
    AppendLog(logName, "");
    return true;
  }
  // Without a log the user is asked after each file, and any answer but No goes on.
  return AskYesNoId(kMsgBatchNextFile) != idNo;
}

// ---- showing ----

bool TF_Main::CheckScreenSize(const QSize& screen) {
  // Both sides must reach the limit: 1024x768 passes, while 1280x720 is too low and brings the
  // message. The result is true when the screen is too small.
  if (screen.width() >= 1024 && screen.height() >= 768) return false;
  ShowErrorId(kMsgScreenTooSmall, {"1024x768"});
  return true;
}

void TF_Main::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  // Show events come again whenever the window is hidden and shown. The flag is set before
  // FormShow, whose message may let further events in.
  shown_ = true;
  FormShow();
}

void TF_Main::FormShow() {
  // Without a display there is no screen to be too small.
  if (!host_.EndAfterBatch() && screen()) CheckScreenSize(screen()->size());
  // The alternative edit shortcuts, after the ones the menus show.
  TDM_Actions& a = *DM_Actions();
  const std::pair<QAction*, QKeySequence> alternatives[] = {
      {a.act_EditExCut, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
      {a.act_EditExCopy, QKeySequence(Qt::CTRL | Qt::Key_Insert)},
      {a.act_EditExPaste, QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
      {a.act_EditExUndo, QKeySequence(Qt::ALT | Qt::Key_Backspace)}};
  for (const auto& [action, shortcut] : alternatives) {
    QList<QKeySequence> shortcuts = action->shortcuts();
    // An action module that the program made can serve more than one main window in turn; the test
    // keeps a later window from adding the same shortcut twice.
    if (!shortcuts.contains(shortcut)) action->setShortcuts(shortcuts << shortcut);
  }
}

// ---- linking menu items ----

namespace {

void PlaceMenuItem(QMenu& menu, QAction& item, const QString& before, const QString& after) {
  const QList<QAction*> items = menu.actions();
  if (items.contains(&item)) return;
  auto named = [&](const QString& name) -> qsizetype {
    for (qsizetype i = 0; i < items.size(); ++i)
      if (items[i]->objectName() == name) return i;
    return -1;
  };
  const qsizetype first = named(before), second = named(after);
  // Before wins over After. With the items a, b, c and Before not found, After = b gives index 1,
  // and the new item goes in front of c. After = c has no item behind it, so the new one is
  // appended, which is the same place. When neither is found it goes to the end as well.
  if (first >= 0)
    menu.insertAction(items[first], &item);
  else if (second >= 0 && second + 1 < items.size())
    menu.insertAction(items[second + 1], &item);
  else
    menu.addAction(&item);
}

// The items not recorded yet are recorded in one write: every write replaces
// the settings file and waits for the disk.
void RecordLinkedItems(const std::string& section, const std::vector<const QAction*>& items) {
  std::vector<std::string> unrecorded;
  for (const QAction* item : items) {
    const std::string key = item->objectName().toStdString();
    // Once all the items are recorded, later starts find nothing to write.
    if (!ConfigReadBool(section, key, kRecentStore, false)) unrecorded.push_back(key);
  }
  if (!unrecorded.empty()) ConfigWriteBools(true, section, unrecorded, kRecentStore);
}

}  // namespace

void LinkMenuItem(QMenu& menu, QAction& item, const QString& before, const QString& after, const std::string& section) {
  PlaceMenuItem(menu, item, before, after);
  RecordLinkedItems(section, {&item});
}

// The items go into their menus as each menu is filled.
void TF_Main::LinkCertificateItems() {
  std::vector<const QAction*> linked;
  for (const TLink& link : kLinks) linked.push_back(commands_.at(link.Item));
  // This merely records the links in the settings; the menus are not filled yet, and FillNow
  // places the items.
  RecordLinkedItems(BarManagerSection(), linked);
}

// The settings section of the menus' item links.
std::string TF_Main::BarManagerSection() const { return objectName().toStdString() + "\\BarManager"; }

// ---- the test mode ----

QString StatusLineHint(const QString& hint) {
  const qsizetype bar = hint.indexOf('|');
  // A hint may have a short part and a long part with a bar between them, and the status line
  // takes the long one: "a|b" gives "b", while a hint without a bar is taken whole. Each line
  // break becomes a space. MarkupToPlainText gets code page 1250 text, hence the conversions
  // around it.
  QString text = bar < 0 ? hint : hint.mid(bar + 1);
  text.replace('\n', ' ').replace('\r', ' ');
  return QString::fromStdString(ToUtf8(MarkupToPlainText(ToCp1250(text.toStdString()))));
}

// Installed on the application, so it sees the events of other windows and controls as well. It
// just observes and hands each event on to the base class. It uses pStatusBar_, which is why the
// constructor installs it after the status line was made.
bool TF_Main::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    // The hint of the control under the mouse goes to the status line.
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->toolTip().isEmpty())
      pStatusBar_->setText(StatusLineHint(widget->toolTip()));
  } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool down = event->type() == QEvent::KeyPress;
    // The held state changes with real presses and releases; the repeats of a key kept down are
    // passed over. The same stroke may come by for more than one object, which sets the same value
    // again.
    if (!key->isAutoRepeat() && key->key() == Qt::Key_F11) heldF11_ = down;
    if (!key->isAutoRepeat() && key->key() == Qt::Key_F12) heldF12_ = down;
  } else if (event->type() == QEvent::ApplicationDeactivate) {
    heldF11_ = heldF12_ = false;  // the releases go to another program
  }
  return QMainWindow::eventFilter(watched, event);
}

void TF_Main::TestModeClick() {
  // The shortcut alone does nothing; the watched keys must be held down at the same time.
  if (!TestKeysHeld()) return;
  ShowInfo(ToCp1250("Włączam tryb testowania aplikacji."));
  CoreGlobals().TestMode = true;
  // The layout is restored before the bars are shown, since the restored state also decides which
  // bars are visible. The window then leaves the maximised state before it gets its fixed size.
  restoreState(designLayout_);
  for (QToolBar* bar : {tbProgram_, tbData_, tbRes_}) bar->show();
  menuBar()->show();
  showNormal();
  setFixedSize(1200, 850);
  // Menu() fills the results menu first. On a menu that was never opened, the item to insert
  // before would not be found yet.
  LinkMenuItem(*Menu(QStringLiteral("&Wyniki")), *commands_.at("M_TestResult"), "act_ViewEditFormat", "",
               BarManagerSection());
  if (DM_Actions()) DM_Actions()->CloseAllChildWindows();
  ResetTabAndOpenGlobal();
}

// ---- closing ----

bool TF_Main::FormCloseQuery() {
  // False keeps the window open. While the project is being read or written nothing is asked.
  if (host_.ProjectBusy()) return false;
  // FirstPaint still set means that the start-up has not opened a project yet, or that an
  // unattended batch has ended, so there is no question about saving.
  if (!FirstPaint) {
    TDM_System* system = DM_System();
    const std::string name = host_.ProjectFileName();
    // Without automatic saving the user chooses: Cancel keeps the window open, Yes saves and No
    // closes without saving. With it the project is saved unasked, and a question follows only if
    // that failed; No to it keeps the window open.
    if (!system || !system->PF_DataAutoSave().GetAsBoolean()) {
      const int answer = AskYesNoCancelId(kMsgCloseSaveChanges, {name});
      if (answer == idCancel) return false;
      if (answer == idYes) host_.Save();
    } else if (!host_.Save() && AskYesNoId(kMsgCloseSaveFailed, {name}) == idNo) {
      return false;
    }
    if (system && system->PF_ConfigAutoSave().GetAsBoolean()) host_.SaveConfig();
  }
  // The child windows are closed once no answer can stop the closing any more, so a cancelled
  // close leaves them open.
  if (DM_Actions()) DM_Actions()->CloseAllChildWindows();
  pMain_->setGeometry(rect());
  pMain_->raise();
  pMain_->show();
  // Painted at once, because the closing work that follows keeps the event loop from delivering
  // the paint.
  pMain_->repaint();
  return true;
}

void TF_Main::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  // The settings and the project are dealt with while the window is still whole, and the placement
  // is stored before the base class accepts the close.
  FormClose();
  SaveFormPlacement(*this, kWindowPlacementStore);
  QMainWindow::closeEvent(event);
}

void TF_Main::FormClose() {
  Closing = true;
  Ready = false;
  host_.SaveErrListLayout();
  host_.StoreCatalogues();
  // The name has to be taken before ClearProject empties the project, and added before
  // WriteRecentFiles stores the list. A project that has no file name of its own yet is not
  // remembered.
  if (!host_.ProjectUntitled()) AddRecentFile(host_.ProjectFileName());
  const std::string section = objectName().toStdString();
  ConfigWriteBool(ClassicMode(), section, kClassicKey.toStdString(), kMainStore);
  WriteRecentFiles();
  host_.ClearProject();
}

}  // namespace hqz
