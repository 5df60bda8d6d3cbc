#pragma once
// The standard actions: each finds its work in the focused control (the
// target) and sets its state from it. The edit family works on edits, combo
// boxes, the table window and its editor, and on the kinds of control that
// answer their commands themselves (action_targets.h); the catalogue-list,
// drawing, plot-preview and print-preview families work only on the latter;
// the error-list family on the error-list control.
#include <QWidget>

#include "shell/gui/action_targets.h"
#include "shell/gui/actions.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace hqz {

class TErrData;
class TTab;
class TTabEdit;

// What a widget is, as the standard actions tell the kinds apart.
struct TTargetView {
  QWidget* Widget = nullptr;
  // An edit: a line edit (not a combo box's own), a plain or rich text edit.
  QLineEdit* LineEdit = nullptr;
  QPlainTextEdit* PlainEdit = nullptr;
  QTextEdit* TextEdit = nullptr;
  QComboBox* Combo = nullptr;
  TTabEdit* TabEdit = nullptr;
  TTab* Tab = nullptr;
  IFieldEditActionTarget* FieldEdit = nullptr;
  IErrListActionTarget* ErrList = nullptr;
  IActionTarget* Other = nullptr;

  bool IsEdit() const { return LineEdit || PlainEdit || TextEdit; }
  bool IsEditLike() const { return IsEdit() || Combo || TabEdit || Tab; }
  bool IsTable() const { return TabEdit || Tab; }
  bool Is(TActionTargetKind kind) const { return Other && Other->ActionTargetKind() == kind; }
  // The table of a table window or of a table editor's window.
  TTab* Table() const;
};
TTargetView ViewTarget(QWidget* widget);

// The current drawing window when it can take the focus, else none.
QWidget* FocusableDrawWindow();

// ---- the edit family ----

class TEditExAction : public TActionBase {
  Q_OBJECT
 public:
  using TActionBase::TActionBase;

 protected:
  bool IsTargetAction() const override { return true; }
  // Edits, combo boxes, tables and drawing windows are taken as offered, and
  // so is every control the action handles; any other falls back to the
  // current drawing window.
  QWidget* CorrectTarget(QWidget* focus) const override;
  bool HandlesTarget(QWidget* target) const override { return Handles(View(target)); }
  void UpdateTarget(QWidget* target) override { setEnabled(Enabled(View(target))); }
  void ExecuteTarget(QWidget* target) override { Run(View(target)); }

  // The target seen as it is; an edit-like control only while it has the focus.
  static TTargetView View(QWidget* target);
  virtual bool Handles(const TTargetView& t) const = 0;
  virtual bool Enabled(const TTargetView& t) const = 0;
  virtual void Run(const TTargetView& t) = 0;
};

// An edit action whose handles, enabled and run are its own.
#define HQZ_EDIT_ACTION(Name, Base)                            \
  class Name : public Base {                                   \
   public:                                                     \
    using Base::Base;                                          \
                                                               \
   protected:                                                  \
    bool Handles(const TTargetView& t) const override;         \
    bool Enabled(const TTargetView& t) const override;         \
    void Run(const TTargetView& t) override;                   \
  }

HQZ_EDIT_ACTION(TEditExCopy, TEditExAction);
HQZ_EDIT_ACTION(TEditExCut, TEditExAction);
HQZ_EDIT_ACTION(TEditExDelete, TEditExAction);
HQZ_EDIT_ACTION(TEditExPaste, TEditExAction);
HQZ_EDIT_ACTION(TEditExSelectAll, TEditExAction);
HQZ_EDIT_ACTION(TEditExTextEditor, TEditExAction);
HQZ_EDIT_ACTION(TEditExEditReplacer, TEditExAction);
HQZ_EDIT_ACTION(TEditExVar, TEditExAction);
HQZ_EDIT_ACTION(TEditExSearch, TEditExAction);
HQZ_EDIT_ACTION(TEditExReplace, TEditExAction);
HQZ_EDIT_ACTION(TEditExInsRow, TEditExAction);
HQZ_EDIT_ACTION(TEditExDelRow, TEditExAction);
HQZ_EDIT_ACTION(TEditExSort, TEditExAction);
HQZ_EDIT_ACTION(TEditExFormat, TEditExAction);
HQZ_EDIT_ACTION(TTabPrint, TEditExAction);
HQZ_EDIT_ACTION(TEditGoogleSearch, TEditExCopy);
HQZ_EDIT_ACTION(TEditSkypePhone, TEditExCopy);
HQZ_EDIT_ACTION(TEditAddPhrase, TEditExAction);
HQZ_EDIT_ACTION(TEditCatPhrase, TEditExAction);

// Undo makes the undo list of the table or drawing window it is enabled
// for the program's current one.
class TEditExUndo : public TEditExAction {
  Q_OBJECT
 public:
  using TEditExAction::TEditExAction;

 protected:
  void TargetMissing() override;
  bool Handles(const TTargetView& t) const override;
  bool Enabled(const TTargetView& t) const override;
  void Run(const TTargetView& t) override;
};

// Redo does the same with the redo list, and falls back to the current drawing window from every control but a
// table, its editor and a drawing window (CorrectTarget off: never).
class TEditExRedo : public TEditExAction {
  Q_OBJECT
 public:
  using TEditExAction::TEditExAction;
  bool CorrectTargetOn = true;

 protected:
  QWidget* CorrectTarget(QWidget* focus) const override;
  void TargetMissing() override;
  bool Handles(const TTargetView& t) const override;
  bool Enabled(const TTargetView& t) const override;
  void Run(const TTargetView& t) override;
};

// Search next sends its own message.
class TEditExSearchNext : public TEditExSearch {
  Q_OBJECT
 public:
  using TEditExSearch::TEditExSearch;

 protected:
  void Run(const TTargetView& t) override;
};

// The phrase actions carry only their enabling: the phrase catalogue is not
// part of the program.
class TEditAddPhraseToReplace : public TEditAddPhrase {
  Q_OBJECT
 public:
  using TEditAddPhrase::TEditAddPhrase;
};
class TEditTranslatePhrase : public TEditAddPhrase {
  Q_OBJECT
 public:
  using TEditAddPhrase::TEditAddPhrase;
};
class TEditDeletePhrase : public TEditTranslatePhrase {
  Q_OBJECT
 public:
  using TEditTranslatePhrase::TEditTranslatePhrase;
};
class TEditSearchTextInPhrases : public TEditAddPhrase {
  Q_OBJECT
 public:
  using TEditAddPhrase::TEditAddPhrase;
};

// The spelling check is not part of the program: never enabled.
class TEditSpellCommon : public TEditExAction {
  Q_OBJECT
 public:
  using TEditExAction::TEditExAction;
};
HQZ_EDIT_ACTION(TEditSpellCheck, TEditSpellCommon);

// Pull-down of a field edit, the program's combo box or a table editor, and
// the spreadsheet export of a table: their own targets, no fallback.
class TTableAction : public TEditExAction {
  Q_OBJECT
 public:
  using TEditExAction::TEditExAction;

 protected:
  QWidget* CorrectTarget(QWidget* focus) const override { return focus; }
};
HQZ_EDIT_ACTION(TEditPullDown, TTableAction);
HQZ_EDIT_ACTION(TExcelExportAction, TTableAction);

#undef HQZ_EDIT_ACTION

// ---- the families over controls that answer their commands ----

// Works on a control of its kinds, which says whether the command can run
// (and whether a switch is on) and runs it.
class TCommandAction : public TActionBase {
  Q_OBJECT
 public:
  TCommandAction(TActionCommand command, QObject* parent);
  TActionCommand Command() const { return command_; }

 protected:
  bool IsTargetAction() const override { return true; }
  bool HandlesTarget(QWidget* target) const override;
  void UpdateTarget(QWidget* target) override;
  void ExecuteTarget(QWidget* target) override;
  // Whether the family works on a control of the kind.
  virtual bool TakesKind(TActionTargetKind kind) const = 0;
  // The zoom of TDrawZoomValue.
  virtual int32_t Value() const { return 0; }
  // A switch shows the control's state checked.
  virtual bool IsSwitch() const { return false; }

 private:
  TActionCommand command_;
};

class TEditKatLBAction : public TCommandAction {
  Q_OBJECT
 public:
  using TCommandAction::TCommandAction;

 protected:
  bool TakesKind(TActionTargetKind kind) const override {
    return kind == TActionTargetKind::CatListBox || kind == TActionTargetKind::CatTreeList;
  }
};

class TDrawAction : public TCommandAction {
  Q_OBJECT
 public:
  using TCommandAction::TCommandAction;

 protected:
  // A drawing window or plot preview as offered; the picture commands also
  // a picture window (the offered one, else the current one); any other
  // control falls back to the current drawing window.
  QWidget* CorrectTarget(QWidget* focus) const override;
  bool TakesKind(TActionTargetKind kind) const override;
};

class TPlotPrevAction : public TCommandAction {
  Q_OBJECT
 public:
  using TCommandAction::TCommandAction;

 protected:
  bool TakesKind(TActionTargetKind kind) const override { return kind == TActionTargetKind::PlotPreview; }
  bool IsSwitch() const override { return true; }
};

class TPrintPrevAction : public TCommandAction {
  Q_OBJECT
 public:
  using TCommandAction::TCommandAction;

 protected:
  bool TakesKind(TActionTargetKind kind) const override { return kind == TActionTargetKind::PrintPreview; }
};

// A member of a command family: the family and its command.
#define HQZ_COMMAND_ACTION(Name, Family, Cmd) \
  class Name : public Family {                 \
   public:                                     \
    explicit Name(QObject* parent = nullptr) : Family(TActionCommand::Cmd, parent) {} \
  }

HQZ_COMMAND_ACTION(TEditKatLBOk, TEditKatLBAction, ListOk);
HQZ_COMMAND_ACTION(TEditKatLBCancel, TEditKatLBAction, ListCancel);
HQZ_COMMAND_ACTION(TEditKatLBInsert, TEditKatLBAction, ListInsert);
HQZ_COMMAND_ACTION(TEditKatLBDelete, TEditKatLBAction, ListDelete);
HQZ_COMMAND_ACTION(TEditKatLBSelectAll, TEditKatLBAction, ListSelectAll);
HQZ_COMMAND_ACTION(TEditKatLBOpen, TEditKatLBAction, ListOpen);
HQZ_COMMAND_ACTION(TEditKatLBSave, TEditKatLBAction, ListSave);

HQZ_COMMAND_ACTION(TDrawZoomIn, TDrawAction, ZoomIn);
HQZ_COMMAND_ACTION(TDrawZoomOut, TDrawAction, ZoomOut);
HQZ_COMMAND_ACTION(TDrawZoomExt, TDrawAction, ZoomExt);
HQZ_COMMAND_ACTION(TDrawZoomAll, TDrawAction, ZoomAll);
HQZ_COMMAND_ACTION(TDrawZoomWindow, TDrawAction, ZoomWindow);
HQZ_COMMAND_ACTION(TDrawZoomPrev, TDrawAction, ZoomPrev);
HQZ_COMMAND_ACTION(TDrawZoomDynamic, TDrawAction, ZoomDynamic);
HQZ_COMMAND_ACTION(TDrawPan, TDrawAction, Pan);
HQZ_COMMAND_ACTION(TDrawRepaint, TDrawAction, Repaint);
HQZ_COMMAND_ACTION(TDrawPlot, TDrawAction, Plot);
HQZ_COMMAND_ACTION(TDrawCopyEMFToClipboard, TDrawAction, CopyMetafile);
HQZ_COMMAND_ACTION(TDrawDXFDWGSave, TDrawAction, SaveDxfDwg);
HQZ_COMMAND_ACTION(TDrawEMFWMFSave, TDrawAction, SaveMetafile);
HQZ_COMMAND_ACTION(TDrawPlotPrev, TDrawAction, PlotPreview);
HQZ_COMMAND_ACTION(TDrawPlotFormat, TDrawAction, PlotFormat);
HQZ_COMMAND_ACTION(TDrawEditProperties, TDrawAction, EditProperties);
HQZ_COMMAND_ACTION(TDrawEditLayers, TDrawAction, EditLayers);
HQZ_COMMAND_ACTION(TDrawEditLabels, TDrawAction, EditLabels);
HQZ_COMMAND_ACTION(TDrawChangeLayer, TDrawAction, ChangeLayer);
HQZ_COMMAND_ACTION(TDrawGroup, TDrawAction, Group);
HQZ_COMMAND_ACTION(TDrawUnGroup, TDrawAction, UnGroup);
HQZ_COMMAND_ACTION(TDrawMirrorL, TDrawAction, MirrorLeft);
HQZ_COMMAND_ACTION(TDrawMirrorR, TDrawAction, MirrorRight);
HQZ_COMMAND_ACTION(TDrawMirrorT, TDrawAction, MirrorTop);
HQZ_COMMAND_ACTION(TDrawMirrorB, TDrawAction, MirrorBottom);
HQZ_COMMAND_ACTION(TDrawNextTop, TDrawAction, NextTop);
HQZ_COMMAND_ACTION(TDrawNextLeft, TDrawAction, NextLeft);
HQZ_COMMAND_ACTION(TDrawNextRight, TDrawAction, NextRight);

HQZ_COMMAND_ACTION(TPlotPrevShowPagination, TPlotPrevAction, ShowPagination);
HQZ_COMMAND_ACTION(TPlotPrevShowPageNumbers, TPlotPrevAction, ShowPageNumbers);

HQZ_COMMAND_ACTION(TPrintPrevPageUp, TPrintPrevAction, PageUp);
HQZ_COMMAND_ACTION(TPrintPrevPageDown, TPrintPrevAction, PageDown);
HQZ_COMMAND_ACTION(TPrintPrevFirstPage, TPrintPrevAction, FirstPage);
HQZ_COMMAND_ACTION(TPrintPrevLastPage, TPrintPrevAction, LastPage);
HQZ_COMMAND_ACTION(TPrintPrevGoToPage, TPrintPrevAction, GoToPage);
HQZ_COMMAND_ACTION(TPrintPrevPrint, TPrintPrevAction, Print);
HQZ_COMMAND_ACTION(TPrintPrevFormat, TPrintPrevAction, PrintFormat);

#undef HQZ_COMMAND_ACTION

// A scale given in per cent: a drawing window shows 100 / ZoomValue, a plot
// preview ZoomValue.
class TDrawZoomValue : public TDrawAction {
  Q_OBJECT
 public:
  explicit TDrawZoomValue(QObject* parent = nullptr) : TDrawAction(TActionCommand::ZoomValue, parent) {}
  int32_t ZoomValue = 100;

 protected:
  int32_t Value() const override { return ZoomValue; }
};

// ---- the error-list family ----

class TErrListAction : public TActionBase {
  Q_OBJECT
 public:
  using TActionBase::TActionBase;

 protected:
  bool IsTargetAction() const override { return true; }
  // An error-list control that shows an error list.
  bool HandlesTarget(QWidget* target) const override;
  void UpdateTarget(QWidget* target) override;
  void ExecuteTarget(QWidget* target) override;
  // Enabled while the list has items and a current item (the list is the
  // focused control: the actions find no other).
  virtual void Update(IErrListActionTarget& list, TErrListData& data);
  virtual void Run(IErrListActionTarget& list, TErrListData& data) = 0;
};

// The three switches of the shown error list.
class TErrListSwitchAction : public TErrListAction {
  Q_OBJECT
 public:
  using TErrListAction::TErrListAction;

 protected:
  void Update(IErrListActionTarget& list, TErrListData& data) override;
  void Run(IErrListActionTarget& list, TErrListData& data) override;
  virtual bool Get(const TErrData& errData) const = 0;
  virtual void Set(TErrData& errData, bool on) const = 0;
};

class TErrListShowCheckBox : public TErrListSwitchAction {
  Q_OBJECT
 public:
  using TErrListSwitchAction::TErrListSwitchAction;

 protected:
  bool Get(const TErrData& errData) const override;
  void Set(TErrData& errData, bool on) const override;
};
class TErrListShowHelpBtn : public TErrListSwitchAction {
  Q_OBJECT
 public:
  using TErrListSwitchAction::TErrListSwitchAction;

 protected:
  bool Get(const TErrData& errData) const override;
  void Set(TErrData& errData, bool on) const override;
};
class TErrListShowUnderline : public TErrListSwitchAction {
  Q_OBJECT
 public:
  using TErrListSwitchAction::TErrListSwitchAction;

 protected:
  bool Get(const TErrData& errData) const override;
  void Set(TErrData& errData, bool on) const override;
};

// Checks or unchecks the current item; its caption says which.
class TErrListCheckItem : public TErrListAction {
  Q_OBJECT
 public:
  using TErrListAction::TErrListAction;

 protected:
  void Update(IErrListActionTarget& list, TErrListData& data) override;
  void Run(IErrListActionTarget& list, TErrListData& data) override;
};

class TErrListHelpItem : public TErrListAction {
  Q_OBJECT
 public:
  using TErrListAction::TErrListAction;

 protected:
  void Update(IErrListActionTarget& list, TErrListData& data) override;
  void Run(IErrListActionTarget& list, TErrListData& data) override;
};

// Goes to the cause of the current item.
class TErrListShowError : public TErrListAction {
  Q_OBJECT
 public:
  using TErrListAction::TErrListAction;

 protected:
  void Run(IErrListActionTarget& list, TErrListData& data) override;
};

}  // namespace hqz
