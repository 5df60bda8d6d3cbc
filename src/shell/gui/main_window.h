#pragma once
// The main window: the MDI frame of the program with its menus, tool bars
// and status line, the commands of the File, Data, Calculations, Results
// and Help menus, the recent-files list, the one data container, the
// command line handled at the first paint, the batch run, and the close
// query and close that end the program. What it needs of the project and
// the run it asks of the host the program installs (main_host.h).
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "shell/gui/data_container.h"
#include "shell/gui/main_host.h"

class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;

namespace hqz {

class TActionBase;
class TDM_Actions;

// The longest recent-files list.
inline constexpr int kRecentFilesMax = 9;

class TF_Main : public QMainWindow {
  Q_OBJECT
 public:
  // Host: not owned; it outlives the window.
  explicit TF_Main(IMainWindowHost& host, QWidget* parent = nullptr);
  ~TF_Main() override;
  QMdiArea* MdiArea() const { return mdi_; }

  // ---- components ----
  // A top menu ("&Plik", "&Edycja", …) with its items and those of its
  // submenus: a menu makes them when it first opens or is first asked for here.
  QMenu* Menu(const QString& name);
  // A context menu the window hands to the shared containers ("PM_EDIT",
  // "PM_ErrList", …); none for another name.
  QMenu* PopupMenu(const QString& name) const;
  QToolBar* TB_Program() const { return tbProgram_; }
  QToolBar* TB_Data() const { return tbData_; }
  QToolBar* TB_Res() const { return tbRes_; }
  QLabel* P_Main() const { return pMain_; }
  QLabel* P_StatusBar() const { return pStatusBar_; }
  // The settings section of the window's bar manager (store 2): the menus'
  // linked items and the user's bars.
  std::string BarManagerSection() const;
  // The window's command of a name ("act_FileSave", "M_DataGlobal"), none when absent.
  TActionBase* Command(const QString& name) const;
  TF_MDIDataContainer* DataContainer() const { return container_; }

  // ---- the program's parameters and flags ----
  // The parameters the first paint reads (without the program's name).
  std::vector<std::string> Params;
  bool FirstPaint = true;
  bool Batch = false;
  bool Ready = false;
  bool Closing = false;
  // Projects of the last batch that did not open or calculate, with why.
  std::vector<std::string> BatchFailures;
  // The end state of the last calculation.
  uint8_t LastEndState = 0;

  // ---- the recent-files list ----
  const std::vector<std::string>& RecentFiles() const { return recent_; }
  void AddRecentFile(const std::string& fileName);
  void RemoveRecentFile(const std::string& fileName);

  // ---- the data container ----
  // The panel into which the caller builds the data window of Id: true when
  // it must be built (Panel none in the classic display mode), false when
  // the container already shows the id or its content refused to close.
  bool OpenInDataContainer(int32_t id, QAction* button, QWidget*& panel);
  // The same, but an id already shown answers its panel and true.
  bool GetDataContainerPanel(int32_t id, QAction* button, QWidget*& panel);
  bool ClassicMode() const;
  void SetClassicMode(bool classic);

  // ---- commands ----
  // The first paint's handling of the command line (once; the flag is cleared first).
  void FormPaint();
  void RunBatch(const std::vector<std::string>& files, int32_t mode);
  void Calculate();
  // Every result window among the MDI children (or embedded in one) hides its content.
  void HideResultContents();
  // The close query: whether the program may close now.
  bool FormCloseQuery();

  // ---- showing ----
  // A screen smaller than 1024 x 768 gives the error box 1781; true when it did.
  static bool CheckScreenSize(const QSize& screen);

  // ---- the hidden test mode ----
  // Ctrl+F10 while F11 and F12 are both held: the message, the program's
  // test flag, the bars as designed, the window fixed at 1200 x 850, the
  // test results command in the results menu, every window closed and the
  // global data window opened.
  void TestModeClick();
  bool TestKeysHeld() const { return heldF11_ && heldF12_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeCommands();
  void MakeMenus();
  // The menu's items come from Fill when it first opens or is filled here.
  QMenu* FillLater(QMenu* menu, std::function<void(QMenu&)> fill);
  void FillNow(QMenu& menu);
  void AddItems(QMenu& menu, std::span<const char* const> names);
  void MakeToolBars();
  void MakePopupMenus();
  void ReleasePopupMenus();
  void MakeStatusLine();
  TActionBase* Add(const char* name, const char* caption, const QKeySequence& shortcut = {}, int32_t image = -1);
  void OpenData(int32_t id, const char* button);
  void ReopenData(int32_t id);
  bool CloseContainerContent();
  void ResetTabAndOpenGlobal();
  void ReadRecentFiles();
  void WriteRecentFiles() const;
  void FillWindowList(QMenu& menu);
  void FormClose();
  void FormShow();
  // Records the certificate items linked into their menus.
  void LinkCertificateItems();
  // One project of a batch; false when the user ends the batch.
  bool BatchFile(size_t index, const std::string& file, int32_t mode, const std::string& logName);

  IMainWindowHost& host_;
  std::unique_ptr<TDM_Actions> ownActions_;  // only when the program has no shared module
  QMdiArea* mdi_;
  std::map<QString, TActionBase*> commands_;
  std::map<QString, QMenu*> menus_;
  std::vector<std::unique_ptr<QMenu>> ownMenus_;
  std::map<QMenu*, std::function<void(QMenu&)>> unfilled_;
  std::map<QString, QMenu*> popups_;
  // The menus installed before this window's, given back when it goes.
  QPointer<QMenu> previousTableMenu_, previousErrListMenu_;
  QToolBar* tbProgram_ = nullptr;
  QToolBar* tbData_ = nullptr;
  QToolBar* tbRes_ = nullptr;
  QLabel* pMain_ = nullptr;
  QLabel* pStatusBar_ = nullptr;
  QPointer<TF_MDIDataContainer> container_;
  std::vector<std::string> recent_;
  int32_t calcDepth_ = 0;
  bool firstPaintQueued_ = false;
  bool firstPaintDone_ = false;
  bool shown_ = false;
  bool heldF11_ = false, heldF12_ = false;
  // The bars as designed, for the test mode.
  QByteArray designLayout_;
};

// A hint as the status line shows it: its long text (after "|", else all)
// on one line, without markup.
QString StatusLineHint(const QString& hint);

// Makes sure the item is in the menu: an item already there stays where it
// is; a missing one goes before the item named Before, or after the one
// named After when Before is not in the menu, else at the end. Either way
// the item is recorded in store 2 under Section, key its name, value true.
void LinkMenuItem(QMenu& menu, QAction& item, const QString& before, const QString& after, const std::string& section);

// The web page the Help menu opens: store 1, section "F_Main", key
// "HelpWWW"; without one the program's own page.
inline constexpr const char* kDefaultHelpWebAddress = "https://hqz.example/";
std::string HelpWebAddress();

// The catalogue browsers the Catalogues menu opens (materials, radiators,
// thermal bridges, producers). The catalogue windows install them at
// start-up; a command without one stays disabled.
struct TMainCatalogueCommands {
  std::function<void()> Materials, Radiators, ThermalBridges, Producers;
};
TMainCatalogueCommands& MainCatalogueCommands();

// The program's title: the firm, the program and its edition ("Velto HQZ 4.7 Pro").
std::string ProgramTitle();

}  // namespace hqz
