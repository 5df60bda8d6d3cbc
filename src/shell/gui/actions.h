#pragma once
// The program's actions over Qt's: every command is one, bound to menu
// items, tool buttons and buttons. An action either has its own handlers
// (OnExecute, OnUpdate) or finds its work in a target control: the update
// pass offers each action the focused widget, the action says whether it
// handles it and sets its state from it; triggering runs the same update
// first and executes only while it stays enabled.
//
// TQKAction takes caption, hint, image, help context, shortcut, state and
// handler from a source action wherever it keeps its own default, so that a
// window can show a shared action on its own tool bar.
#include <QAction>
#include <QPointer>
#include <functional>
#include <vector>

class QMdiArea;

namespace hqz {

class TCustomUndoRedo;

class TActionBase : public QAction {
  Q_OBJECT
 public:
  using THandler = std::function<void(TActionBase& sender)>;

  explicit TActionBase(QObject* parent = nullptr);
  ~TActionBase() override;

  // The image in the shared glyph list (-1 none), which is also the action's
  // icon, and the help context (0 none).
  int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int32_t index);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context);
  THandler OnExecute;
  THandler OnUpdate;

  // Brings the state up to date for the focused widget Focus (none: nothing
  // has the focus): OnUpdate when set; else a target action asks its
  // target; a plain action without OnExecute is disabled.
  void UpdateFor(QWidget* focus);
  // UpdateFor(Focus), then, while enabled, OnExecute or the target's
  // command. A failure of the command is shown as an error.
  void ExecuteFor(QWidget* focus);

 protected:
  // The target dispatch of the standard actions: whether the action works on
  // the control, its state from it, and its command on it.
  virtual bool IsTargetAction() const { return false; }
  // The control the action works on when Focus is offered (the edit and
  // drawing families use the current drawing window in some cases).
  virtual QWidget* CorrectTarget(QWidget* focus) const { return focus; }
  virtual bool HandlesTarget(QWidget*) const { return false; }
  virtual void UpdateTarget(QWidget*) {}
  virtual void ExecuteTarget(QWidget*) {}
  // No target the action handles: disabled.
  virtual void TargetMissing() { setEnabled(false); }
  // The state of an action without handlers and targets: disabled.
  virtual void UpdatePlain() { setEnabled(static_cast<bool>(OnExecute)); }

 private:
  int32_t imageIndex_ = -1;
  int helpContext_ = 0;
};

// The update pass over the focused widget: every action of the program.
void UpdateAllActions(QWidget* focus);
// Runs the update pass over the focused widget whenever the program goes
// idle after input or a change of the focus (from its call on).
void StartIdleActionUpdates();

// Sets the destination's caption, hint, image, help context and shortcut to
// the source's.
void CopyActionAppearance(const TActionBase& source, TActionBase& dest);

class TQKAction : public TActionBase {
  Q_OBJECT
 public:
  explicit TQKAction(QObject* parent = nullptr);
  ~TQKAction() override;

  // The source (not owned; forgotten when it goes). Setting one copies the
  // defaults from it and follows its changes in every linked property.
  TActionBase* Action() const { return source_; }
  void SetAction(TActionBase* source);
  // After the window built the action: the defaults copied again.
  void Loaded();

 protected:
  // With a source the state follows the source's.
  void UpdatePlain() override;

  // Whether a property follows the source (its value equals the source's).
  bool CaptionLinked() const { return source_ && text() == last_.Caption; }
  // While set, nothing is copied (the window is being built).
  void SetLoading(bool loading) { loading_ = loading; }

 private:
  // The source's properties as last seen.
  struct TSnapshot {
    QString Caption;
    QString Hint;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    int HelpContext = 0;
    int32_t ImageIndex = -1;
    QKeySequence ShortCut;
  };
  static TSnapshot Take(const TActionBase& action);
  void CopyDefaults();
  // The source changed: every linked property takes its new value.
  void SourceChanged();

  QPointer<TActionBase> source_;
  QMetaObject::Connection changed_, destroyed_;
  TSnapshot last_;
  bool loading_ = false;
  bool followsHandler_ = false;
};

// Program-wide values of the actions.
struct TActionGlobals {
  // The current undo and redo lists: those of the table or drawing window
  // the undo and redo actions were last enabled for (not owned).
  TCustomUndoRedo* CurrentUndoList = nullptr;
  TCustomUndoRedo* CurrentRedoList = nullptr;
  // The current drawing window and picture window of the drawing settings,
  // which set them (none until then).
  QPointer<QWidget> CurrentDrawWindow;
  QPointer<QWidget> CurrentPictureWindow;
  // Opens the text of an edit or table editor in the separate text window;
  // the drawing editor installs it.
  std::function<void(QWidget& control)> OpenTextWindow;
};
TActionGlobals& ActionGlobals();
void ResetActionGlobals();

// The MDI area of the program's main window: the first top-level main
// window whose central widget is one; none without.
QMdiArea* MainMdiArea();

}  // namespace hqz
