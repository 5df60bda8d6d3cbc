/*
 * Connects the main window with the project document, the calculation and the data and result
 * windows. A single static host works in both directions: the window calls it and is passed on to
 * the document, and the document calls it for dialogs, the caption and the recent files. The
 * window class attaches itself to that host and fills the shared hooks with lambdas that capture
 * it. Its destructor must therefore empty those hooks and detach itself before the window is gone,
 * as the host and the modules live longer.
 */
#include "app/main_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "app/catalogue_loading.h"
#include "app/main_bars.h"
#include "app/no_display.h"
#include "catalog/cats/custom_cat.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/gui/wait_cursor.h"
#include "core/messages/message_box.h"
#include "project/common/dat_common.h"
#include "project/document/data_windows.h"
#include "project/document/project_document.h"
#include "project/global/dat_global.h"
#include "records/fields/field_boolean.h"
#include "results/gui/result_windows.h"
#include "results/modules/res_module.h"
#include "rooms/calc/calc_common.h"
#include "rooms/gui/calc_window.h"
#include "rooms/modules/dat_room_module.h"
#include "shell/gui/actions.h"
#include "shell/gui/base_form.h"
#include "shell/gui/dm_actions.h"
#include "shell/gui/main_window.h"
#include "shell/gui/program_hints.h"
#include "shell/options/gui/config_window.h"
#include "shell/system_fonts.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// "Pliki danych (*.hxd)|*.hxd|Wszystkie pliki (*.*)|*.*" as Qt writes a filter.
QString QtFilter(const std::string& filter) {
  // The parts come in pairs of description and pattern, and only the descriptions are kept. The
  // example gives four parts, of which 0 and 2 are joined to "Pliki danych (*.hxd);;Wszystkie
  // pliki (*.*)". Qt takes the patterns from the parentheses, so a description without them would
  // lose its pattern. A last part without a partner is dropped.
  const QStringList parts = QString::fromStdString(ToUtf8(filter)).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i];
  return filters.join(";;");
}

// The window and bars pointers are null while no window exists, so the methods that use them test
// them first. Calls that go through Doc() need the document module to exist.
class TProgramMainHost final : public IMainWindowHost, public IProjectDocumentUi {
 public:
  // The autosave timer lives with the window and counts the minutes of
  // the common data; it runs from the start, as the document left it.
  void SetWindow(TF_Main* window) {
    // A null window only clears the pointer. The timer is the window's child and is deleted with
    // it, which also makes the QPointer null.
    window_ = window;
    if (!window) return;
    autoSave_ = new QTimer(window);
    autoSave_->setObjectName(QStringLiteral("AutoSaveTimer"));
    autoSave_->setInterval(kAutoSaveInterval);
    // Captures nothing and asks for the common data at each tick, so a module that has gone in the
    // meantime is simply skipped.
    QObject::connect(autoSave_, &QTimer::timeout, [] {
      if (DM_DatCommon()) DM_DatCommon()->AutoSaveTimerTimer();
    });
    autoSave_->start();
  }

  // ---- IMainWindowHost ----
  bool NewProject() override { return Doc().NewProject(); }
  bool OpenWithDialog() override { return Doc().OpenWithDialog(); }
  bool Save() override { return Doc().Save(); }
  void SaveAs() override { Doc().SaveAs(); }
  bool QuerySave(const std::string& fileName) override { return Doc().QuerySave(fileName); }
  void NewFromTemplate() override { Doc().RenewFromDefault(); }
  void OpenFile(const std::string& fileName, bool showErrors) override { Doc().OpenFile(fileName, showErrors); }
  bool ProjectHasParts() override { return DM_DatRoom() && DM_DatRoom()->CatAll().GetCount() > 0; }
  void PrepareBatchCalculation() override {
    TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
    // The field is written only when it is on, so a project where it is already off is not
    // touched.
    if (Doc().OldFormatLoaded && global && global->PF_CalcE0->GetAsBoolean()) global->PF_CalcE0->SetAsBoolean(false);
  }
  std::string ProjectFileName() override { return Doc().GetFileName(); }
  bool ProjectUntitled() override { return Doc().Untitled; }
  bool ProjectBusy() override { return Doc().Saving; }
  void LinkRecords() override { Doc().LinkRecords(); }
  void LoadConfig() override { Doc().LoadConfig(); }
  void SaveConfig() override { Doc().SaveConfig(); }
  void SaveErrListLayout() override { Doc().SaveErrListLayout(); }
  bool EditConfig() override { return Doc().EditConfig(); }
  void ClearProject() override { Doc().ClearAll(false); }
  void StopAutoSave() override {
    // The QPointer is null before the first window and after the last, so both timer calls do
    // nothing then.
    if (autoSave_) autoSave_->stop();
  }
  void StartAutoSave() override {
    if (autoSave_) autoSave_->start();
  }
  uint8_t RunCalculation(QWidget* owner) override {
    // The calculation module must exist here. The end state is read after either way of running
    // has returned; an exception from the run passes through and no state is given back.
    TDM_CalcCommon& calc = *DM_CalcCommon();
    if (WithoutDisplay())
      RunWithoutWindow(calc);
    else
      ShowCalcWindow(owner, calc, Doc());
    return calc.EndState;
  }
  void LoadResultsAfterRun() override {
    if (TDM_Res* results = DM_Res()) results->EnsureResultsLoaded(false);
  }
  TErrListData& DiagnosticsList() override { return Doc().ErrListData(); }
  // The document is tested first because OpenDataWindow goes straight to it.
  bool HasDataWindow(int32_t id) override { return DM_Dat() && DataWindowAvailable(id); }
  void OpenDataWindow(int32_t id, QWidget* panel) override {
    // An id outside these five opens nothing and reports nothing.
    switch (id) {
      case kDataGlobal: Doc().OpenGlobalDataWindow("act_DataGlobal", nullptr, panel); break;
      case kDataMaterials: Doc().OpenMaterialsWindow(nullptr, panel); break;
      case kDataSchedules: Doc().OpenSchedulesWindow(nullptr, panel); break;
      case kDataComponents: Doc().OpenBCWindow(nullptr, panel); break;
      case kDataRooms: Doc().OpenRoomsWindow(nullptr, panel); break;
      default: break;
    }
  }
  void LoadCatalogues() override { LoadProgramCatalogues(); }
  void StoreCatalogues() override { StoreProgramCatalogues(); }
  bool EndAfterBatch() override { return WithoutDisplay(); }
  void CustomizeToolBars() override {
    if (bars_) bars_->Customize();
  }
  void SetBars(TMainWindowBars* bars) { bars_ = bars; }

  // ---- IProjectDocumentUi ----
  int AskSaveCurrent(const std::string& text) override {
    return ShowMessageWindow(text, ProgramTitle(), mbYesNoCancel | mbIconQuestion);
  }
  bool SelectFile(const TDocumentFileDialog& dialog, std::string& fileName) override {
    // A batch runs unattended: nobody is there to choose a file.
    if (window_ && window_->Batch) return false;
    const QString title = QString::fromStdString(ToUtf8(dialog.Title));
    // QString::fromStdString reads UTF-8. The title and the filter are converted to it first,
    // while the file name is taken as it stands, and is given back as UTF-8 below.
    const QString start = QString::fromStdString(fileName);
    const QString filter = QtFilter(dialog.Filter);
    QString chosen = dialog.Save ? QFileDialog::getSaveFileName(window_, title, start, filter)
                                 : QFileDialog::getOpenFileName(window_, title, start, filter);
    // After a cancelled dialog the caller's file name is unchanged.
    if (chosen.isEmpty()) return false;
    if (dialog.Save && !dialog.DefaultExt.empty() && !chosen.contains('.'))
      chosen += "." + QString::fromStdString(dialog.DefaultExt);
    fileName = chosen.toStdString();
    return true;
  }
  bool EditOptions(TFontObject& font) override {
    if (!DM_System()) return false;
    TRoomNumbering numbering;
    // Without the common data the numbering keeps its default value.
    if (TDM_DatCommon* common = DM_DatCommon()) numbering = {common->PF_IncRoomNo100, common->PF_IncRoomNo1000};
    // An optional, so that the window can be built inside the inner block and live on after it.
    // The wait cursor thus covers only the construction and not the time the dialog is open.
    std::optional<TF_ConfigHQZ> window;
    {
      TWaitCursorScope wait;
      window.emplace(*DM_System(), numbering, font.Font(), window_);
    }
    // Only an accepted dialog has its font copied back to the caller's object.
    if (window->exec() != QDialog::Accepted) return false;
    window->SelectFont()->GetFont(font.Font());
    return true;
  }
  void TableFontChanged() override {
    if (!window_) return;
    for (QMdiSubWindow* child : window_->MdiArea()->subWindowList()) {
      // sendEvent delivers before it returns, so the event can be a local; postEvent would need
      // one on the heap. A fresh event is made for each child window.
      QEvent changed(QEvent::FontChange);
      QApplication::sendEvent(child->widget(), &changed);
    }
  }
  void SetCaption(const std::string& caption) override {
    if (window_) window_->setWindowTitle(QString::fromStdString(ToUtf8(caption)));
  }
  void AddRecentFile(const std::string& fileName) override {
    if (window_) window_->AddRecentFile(fileName);
  }
  void RemoveRecentFile(const std::string& fileName) override {
    if (window_) window_->RemoveRecentFile(fileName);
  }
  void CloseAllWindows() override {
    if (DM_Actions()) DM_Actions()->CloseAllChildWindows();
  }
  void BeforeProjectWrite() override {
    if (!window_) return;
    // An edit still open in the active child window is committed before the file is written. Only
    // the active window is asked.
    if (QMdiSubWindow* active = window_->MdiArea()->activeSubWindow())
      if (auto* form = qobject_cast<TdxBar_Form*>(active->widget())) form->CommitEdits(false);
  }

 private:
  // Dereferences without a test, so callers that can run without a document check DM_Dat() first.
  static TDM_Dat& Doc() { return *DM_Dat(); }

  // Without a display the progress window is on no screen, nobody can press
  // its button, and it would hold every project of a batch until its start
  // timer fires: the run goes without it. The diagnostics list is reloaded
  // as the window's closing reloads it, also when the run raised.
  static void RunWithoutWindow(TDM_CalcCommon& calc) {
    try {
      calc.RunCalculation(nullptr);
    } catch (...) {
      // The same reload as after a normal run, done before the exception travels on to the caller.
      Doc().SetErrorFileName();
      throw;
    }
    Doc().SetErrorFileName();
  }

  // In milliseconds, so the timer ticks once a minute.
  static constexpr int kAutoSaveInterval = 60 * 1000;

  TF_Main* window_ = nullptr;
  TMainWindowBars* bars_ = nullptr;
  QPointer<QTimer> autoSave_;  // owned by the window
};

TProgramMainHost& Host() {
  // Made on first use and kept until the program exits, so the document never holds a pointer to a
  // host that went with its window.
  static TProgramMainHost host;
  return host;
}

// The window tells the document it is gone before the document outlives it.
class TProgramMainWindow final : public TF_Main {
 public:
  // The base class is complete before the bars are built, which is needed because they describe
  // its menus and actions.
  TProgramMainWindow() : TF_Main(Host()), bars_(std::make_unique<TMainWindowBars>(*this)) {
    Host().SetWindow(this);
    Host().SetBars(bars_.get());
    // Set after the host knows the window and the bars, so that a call from the document finds
    // both.
    if (DM_Dat()) DM_Dat()->SetUi(&Host());
    if (TDM_Res* results = DM_Res()) results->WindowHooks.HideResultContents = [this] { HideResultContents(); };
    FillDataWindowHooks();
    FillResultCommands();
  }
  ~TProgramMainWindow() override {
    // The lambdas in these hooks hold this window, and the hooks are shared objects that outlive
    // it; one left filled would call into a destroyed window.
    TDataWindowHooks& hooks = DataWindowHooks();
    hooks.PressButton = nullptr;
    hooks.DataContainerPanel = nullptr;
    hooks.ClosePanelForm = nullptr;
    hooks.RunCommand = nullptr;
    if (TDM_Res* results = DM_Res()) {
      results->WindowHooks.HideResultContents = nullptr;
      results->WindowSeams.ActivateByTag = nullptr;
      results->WindowSeams.OpenByTag = nullptr;
    }
    // Cleared only if the document still uses this host; an interface set by others stays.
    if (DM_Dat() && DM_Dat()->Ui() == &Host()) DM_Dat()->SetUi(nullptr);
    // The host forgets the bars before they are destroyed, so a customise command arriving late
    // finds null and does nothing.
    Host().SetBars(nullptr);
    // The bars store their state while they and the window's tool bars still exist. This body runs
    // before the base destructor, which is why the bars are reset here.
    bars_->WindowGoes();
    bars_.reset();
    Host().SetWindow(nullptr);
  }

 private:
  // The result commands open their windows by tag in this window's MDI area.
  void FillResultCommands() {
    if (TDM_Res* results = DM_Res()) {
      results->WindowSeams.ActivateByTag = [this](int32_t tag) { return ActivateResultWindow(tag, MdiArea()); };
      results->WindowSeams.OpenByTag = [this](int32_t tag) { OpenResultWindow(tag, MdiArea()); };
    }
    const std::pair<const char*, int32_t> commands[] = {{"act_ResRoomsSet", kTagRoomsSummary},
                                                        {"act_ResRooms", kTagRoomResults},
                                                        {"act_ResForCo", kTagDataForInstallation},
                                                        {"act_ResBCSet", kTagBCSummary},
                                                        {"act_ResBC", kTagBCDetails},
                                                        {"act_ResRadiators", kTagRadiators},
                                                        {"act_ResMatRadTab", kTagRadiatorMaterialsSummary},
                                                        {"act_ResMatRad", kTagRadiatorMaterials}};
    // A command the window does not have is skipped. The handlers hold only their tag and ask for
    // the results module at each use, so unlike the seams above they need no clearing.
    for (const auto& [name, tag] : commands)
      if (TActionBase* action = Command(QString::fromLatin1(name)))
        action->OnExecute = [tag](TActionBase&) {
          if (TDM_Res* results = DM_Res()) results->ShowResultWindow(tag);
        };
  }
  // The document's data-window operations reach this window's data
  // container and commands.
  void FillDataWindowHooks() {
    TDataWindowHooks& hooks = DataWindowHooks();
    hooks.PressButton = [this](const char* button) {
      // Commands that cannot be checked are left alone, as is a name the window does not know.
      if (TActionBase* command = Command(button); command && command->isCheckable()) command->setChecked(true);
    };
    hooks.DataContainerPanel = [this](int32_t id, const char* button, void*& panel) {
      // The hook passes the panel as void*, which a QWidget* reference cannot bind to, so a local
      // stands between them. ClosePanelForm casts back to QWidget*, so exactly that type has to be
      // stored. The panel is set even when the answer is false.
      QWidget* widget = nullptr;
      const bool answer = GetDataContainerPanel(id, button ? Command(button) : nullptr, widget);
      panel = widget;
      return answer;
    };
    // The data container goes at once, not on the next turn of the event
    // loop: a window opened right after (Yes to the question) must get a
    // container of its own, not the one about to be freed.
    hooks.ClosePanelForm = [this](void* panel) {
      // Climbs from the panel to the nearest enclosing form; a null panel ends the loop at once.
      for (QWidget* widget = static_cast<QWidget*>(panel); widget; widget = widget->parentWidget()) {
        auto* form = qobject_cast<TdxBar_Form*>(widget);
        if (!form) continue;
        if (form != DataContainer()) {
          // A form other than the data container is only asked to close and is not deleted here.
          form->CloseForm();
        } else if (form->CloseForm()) {
          // Reached only when the container agreed to close. Deleting the frame takes the form
          // with it as its child; a form outside a frame is deleted itself.
          if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            delete frame;
          else
            delete form;
        }
        // Leaves at the first form found. The loop must not go on, since the widget may have been
        // deleted just above and its parent could no longer be read.
        return;
      }
    };
    hooks.RunCommand = [this](const char* name) {
      if (TActionBase* command = Command(name)) command->ExecuteFor(nullptr);
    };
  }

  // The bars go before the window's tool bars and menus.
  std::unique_ptr<TMainWindowBars> bars_;
};

}  // namespace

std::unique_ptr<TF_Main> MakeMainWindow() {
  auto window = std::make_unique<TProgramMainWindow>();
  const QStringList arguments = QCoreApplication::arguments();
  // Starts at 1 to leave out the program's own name: a call with one project file gives one entry
  // in Params. They are added after construction, so the constructors cannot see them.
  for (qsizetype i = 1; i < arguments.size(); ++i) window->Params.push_back(arguments[i].toStdString());
  // The program's hint window serves every hint from now on.
  InstallProgramHints();
  return window;
}

}  // namespace hqz
