/*
 * Decides for each standard command which widget it acts on, whether it is enabled there and how
 * it is carried out. ViewTarget sorts a widget into a TTargetView once, and the Handles, Enabled
 * and Run of the edit family read that view. Edit commands go through RunEditCommand, most table
 * commands through SendTableMessage, and controls with a command interface of their own get
 * RunAction. The drawing and error-list families cast the target to its interface instead. Enabled
 * of undo and redo also stores the current list in ActionGlobals, so it is more than a query.
 */
#include "shell/gui/standard_actions.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/desktop/launcher.h"
#include "core/desktop/object_clipboard.h"
#include "core/gui/qt_canvas.h"
#include "records/gui/controls/qk_controls.h"
#include "records/gui/tables/tab_edit.h"
#include "records/gui/tables/tab_window.h"
#include "shell/err_data.h"
#include "shell/err_list_data.h"

namespace hqz {

// ---- the target ----

TTargetView ViewTarget(QWidget* widget) {
  TTargetView t;
  t.Widget = widget;
  if (!widget) return t;
  // The casts do not exclude each other: a line edit that implements IFieldEditActionTarget fills
  // both FieldEdit and LineEdit. The order in which later code tests the fields therefore decides
  // which side of a control answers.
  t.FieldEdit = dynamic_cast<IFieldEditActionTarget*>(widget);
  t.ErrList = dynamic_cast<IErrListActionTarget*>(widget);
  t.Other = dynamic_cast<IActionTarget*>(widget);
  t.TabEdit = qobject_cast<TTabEdit*>(widget);
  t.Tab = qobject_cast<TTab*>(widget);
  t.Combo = qobject_cast<QComboBox*>(widget);
  t.PlainEdit = qobject_cast<QPlainTextEdit*>(widget);
  t.TextEdit = qobject_cast<QTextEdit*>(widget);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    // The edit of an editable combo box stands for the combo box.
    auto* combo = qobject_cast<QComboBox*>(widget->parentWidget());
    // Comparing with lineEdit() matters: another line edit that merely has a combo box as its
    // parent remains a line edit of its own.
    if (combo && combo->lineEdit() == line)
      t.Combo = combo;
    else
      t.LineEdit = line;
  }
  return t;
}

// A table editor stands for the table it works in, so rules about rows, sorting or printing need
// not tell the editor from the table window.
TTab* TTargetView::Table() const { return Tab ? Tab : TabEdit ? &TabEdit->Tab() : nullptr; }

// Commands are redirected only to a drawing window that is visible, enabled and able to take the
// focus. On null the callers stay with the focused widget.
QWidget* FocusableDrawWindow() {
  QWidget* window = ActionGlobals().CurrentDrawWindow;
  if (!window || !window->isVisible() || !window->isEnabled() || window->focusPolicy() == Qt::NoFocus) return nullptr;
  return window;
}

namespace {

bool ClipboardHoldsText() {
  IClipboard* clipboard = InstalledClipboard();
  return clipboard && clipboard->HasFormat(TClipboardFormat::Text);
}

// ---- edits: line edits, plain and rich text edits ----

bool EditHasSelection(const TTargetView& t) {
  // The helpers for edits test line, plain and rich edit in this order and answer false or an
  // empty text when the view holds none of them. A false from EditReadOnly thus does not mean that
  // there is an edit to write to; callers check IsEdit first.
  if (t.LineEdit) return t.LineEdit->hasSelectedText();
  if (t.PlainEdit) return t.PlainEdit->textCursor().hasSelection();
  return t.TextEdit && t.TextEdit->textCursor().hasSelection();
}

bool EditReadOnly(const TTargetView& t) {
  if (t.LineEdit) return t.LineEdit->isReadOnly();
  if (t.PlainEdit) return t.PlainEdit->isReadOnly();
  return t.TextEdit && t.TextEdit->isReadOnly();
}

bool EditCanUndo(const TTargetView& t) {
  if (t.LineEdit) return t.LineEdit->isUndoAvailable();
  // The document keeps its undo steps when the edit turns read-only, so that state has to be
  // tested separately.
  if (t.PlainEdit) return !t.PlainEdit->isReadOnly() && t.PlainEdit->document()->isUndoAvailable();
  return t.TextEdit && !t.TextEdit->isReadOnly() && t.TextEdit->document()->isUndoAvailable();
}

QString EditText(const TTargetView& t) {
  if (t.LineEdit) return t.LineEdit->text();
  if (t.PlainEdit) return t.PlainEdit->toPlainText();
  return t.TextEdit ? t.TextEdit->toPlainText() : QString();
}

QString EditSelectedText(const TTargetView& t) {
  if (t.LineEdit) return t.LineEdit->selectedText();
  // Between paragraphs of a selection Qt puts the character U+2029, not a newline, unlike
  // toPlainText in EditText.
  if (t.PlainEdit) return t.PlainEdit->textCursor().selectedText();
  return t.TextEdit ? t.TextEdit->textCursor().selectedText() : QString();
}

enum class TEditOp { Copy, Cut, Clear, Paste, Undo, SelectAll };

// The edit command on an edit, or on the edit of a combo box.
void RunEditOp(QLineEdit* line, TEditOp op) {
  switch (op) {
    case TEditOp::Copy: line->copy(); break;
    case TEditOp::Cut: line->cut(); break;
    // Without a selection del would remove the character after the cursor; CutEnabled requires a
    // selection, so the action removes just that.
    case TEditOp::Clear: line->del(); break;
    case TEditOp::Paste: line->paste(); break;
    case TEditOp::Undo: line->undo(); break;
    case TEditOp::SelectAll: line->selectAll(); break;
  }
}

// One template serves both text edits, which have these members under the same names but no common
// base that declares them.
template <class TEdit>
void RunTextEditOp(TEdit* edit, TEditOp op) {
  switch (op) {
    case TEditOp::Copy: edit->copy(); break;
    case TEditOp::Cut: edit->cut(); break;
    case TEditOp::Clear: {
      // textCursor returns a copy. Removing the text changes the document at once, and setting the
      // copy back brings the edit's own cursor in line.
      QTextCursor cursor = edit->textCursor();
      cursor.removeSelectedText();
      edit->setTextCursor(cursor);
      break;
    }
    case TEditOp::Paste: edit->paste(); break;
    case TEditOp::Undo: edit->undo(); break;
    case TEditOp::SelectAll: edit->selectAll(); break;
  }
}

// Copy, cut, clear, paste and undo on an edit-like control or a control
// that answers the command itself.
void RunEditCommand(const TTargetView& t, TEditOp op, TActionCommand command) {
  // The first kind that matches takes the command, so a control that is both an edit and an
  // IActionTarget is treated as an edit. The op drives the known controls; the command serves only
  // the last branch, where the control carries it out itself.
  if (t.LineEdit) {
    RunEditOp(t.LineEdit, op);
  } else if (t.PlainEdit) {
    RunTextEditOp(t.PlainEdit, op);
  } else if (t.TextEdit) {
    RunTextEditOp(t.TextEdit, op);
  } else if (t.Combo) {
    // A combo box that is not editable has no line edit, and the command then does nothing.
    if (t.Combo->lineEdit()) RunEditOp(t.Combo->lineEdit(), op);
  } else if (t.TabEdit) {
    switch (op) {
      case TEditOp::Copy: t.TabEdit->Copy(); break;
      case TEditOp::Cut: t.TabEdit->Cut(); break;
      case TEditOp::Clear: {
        // The table editor is cleared through a Delete key press. sendEvent delivers it before
        // returning and does not take ownership, so the event can live on the stack.
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(t.TabEdit, &del);
        break;
      }
      case TEditOp::Paste: t.TabEdit->Paste(); break;
      case TEditOp::Undo: t.TabEdit->Undo(); break;
      // Selects from 0 to the length of the text: for "abcde" that is 0 to 5.
      case TEditOp::SelectAll: t.TabEdit->SetSel(0, static_cast<int32_t>(t.TabEdit->GetText().size())); break;
    }
  } else if (t.Tab) {
    switch (op) {
      case TEditOp::Copy: t.Tab->Copy(); break;
      case TEditOp::Cut: t.Tab->Cut(); break;
      case TEditOp::Clear: t.Tab->Clear(); break;
      case TEditOp::Paste: t.Tab->Paste(); break;
      case TEditOp::Undo: t.Tab->Undo(); break;
      // Nothing to do for a table window, for which TEditExSelectAll::Enabled answers false as
      // well.
      case TEditOp::SelectAll: break;
    }
  } else if (t.Other) {
    t.Other->RunAction(command, 0);
  }
}

// A table message to a table editor (which passes what it does not take to
// its window) or a table window.
void SendTableMessage(const TTargetView& t, int message) {
  // A view with neither editor nor table drops the message, so an action that also handles plain
  // edits can call this without a test.
  if (t.TabEdit)
    t.TabEdit->Command(message);
  else if (t.Tab)
    t.Tab->Command(message);
}

bool OtherEnabled(const TTargetView& t, TActionTargetKind kind, TActionCommand command) {
  // The order counts: Other is used only once Is has confirmed the kind.
  return t.Is(kind) && t.Other->ActionEnabled(command);
}

// The text a web search or call takes: the selection, else the whole text.
std::string SelectionOrText(const TTargetView& t) {
  // With "beam" selected in "steel beam" the result is "beam"; with nothing selected it is the
  // whole text.
  if (t.TabEdit) return t.TabEdit->SelLength() > 0 ? t.TabEdit->GetSelText() : t.TabEdit->GetText();
  const QString selected = EditSelectedText(t);
  return FromQString(selected.isEmpty() ? EditText(t) : selected);
}

bool HoldsNonBlankText(const TTargetView& t) {
  // A table editor needs one character other than a space, whereas trimmed() drops all white space
  // of an edit: a lone tab counts as text in the first and not in the second. Targets of other
  // kinds answer false.
  if (t.TabEdit) return t.TabEdit->GetText().find_first_not_of(' ') != std::string::npos;
  return t.IsEdit() && !EditText(t).trimmed().isEmpty();
}

// Drawing commands a plot preview takes, and those of a picture window.
bool PlotPreviewCommand(TActionCommand c) {
  using C = TActionCommand;
  // Plot is in this list and in that of PictureCommand, so a preview and a picture window both
  // take it.
  return c == C::ZoomIn || c == C::ZoomOut || c == C::ZoomValue || c == C::ZoomAll || c == C::Repaint ||
         c == C::Plot || c == C::PlotPreview || c == C::PlotFormat || c == C::EditLayers || c == C::EditLabels;
}

bool PictureCommand(TActionCommand c) {
  using C = TActionCommand;
  return c == C::Plot || c == C::CopyMetafile || c == C::SaveMetafile || c == C::SaveDxfDwg;
}

}  // namespace

// ---- the edit family ----

TTargetView TEditExAction::View(QWidget* target) { return ViewTarget(target); }

QWidget* TEditExAction::CorrectTarget(QWidget* focus) const {
  const TTargetView t = ViewTarget(focus);
  // The focus keeps the command when it is edit-like, a drawing window or a kind the action
  // handles. Otherwise, as with the focus on a push button, the command goes to the current
  // drawing window. Handles is asked so that an action can keep kinds of its own, as copy does
  // with error lists.
  if (t.IsEditLike() || t.Is(TActionTargetKind::DrawWindow) || Handles(t)) return focus;
  QWidget* draw = FocusableDrawWindow();
  return draw ? draw : focus;
}

bool TEditExCopy::Handles(const TTargetView& t) const {
  // Handles tells whether the action concerns the target at all, Enabled whether it can run now. A
  // handled target that is not enabled greys the action and does not pass it on to the drawing
  // window.
  return t.IsEditLike() || t.Is(TActionTargetKind::DrawWindow) || t.Is(TActionTargetKind::CatTreeList) ||
         t.ErrList != nullptr;
}

bool TEditExCopy::Enabled(const TTargetView& t) const {
  // The first matching kind decides, so a control that fits several is judged by one rule only.
  if (t.IsEdit()) return EditHasSelection(t);
  if (t.Combo) return t.Combo->lineEdit() && t.Combo->lineEdit()->hasSelectedText();
  if (t.TabEdit) return t.TabEdit->SelLength() > 0;
  if (t.Tab) return t.Tab->HasRangeSelection();
  if (t.ErrList) {
    // Each step may be null: the list may have no data, and the data no error data. An empty list
    // disables copying too.
    const TErrListData* data = t.ErrList->ActionErrListData();
    return data && data->GetErrData() && data->GetErrData()->Count() > 0;
  }
  return OtherEnabled(t, TActionTargetKind::DrawWindow, TActionCommand::Copy) ||
         OtherEnabled(t, TActionTargetKind::CatTreeList, TActionCommand::Copy);
}

void TEditExCopy::Run(const TTargetView& t) {
  // Error lists are dealt with here because RunEditCommand has no branch for them.
  if (t.ErrList) {
    if (TErrListData* data = t.ErrList->ActionErrListData(); data && data->GetErrData())
      data->GetErrData()->CopyToClipboard();
    return;
  }
  RunEditCommand(t, TEditOp::Copy, TActionCommand::Copy);
}

bool TEditExCut::Handles(const TTargetView& t) const {
  return t.IsEditLike() || t.Is(TActionTargetKind::DrawWindow) || t.Is(TActionTargetKind::CatTreeList);
}

// Cut and delete: the same rule.
static bool CutEnabled(const TTargetView& t, TActionCommand command) {
  // The command makes a difference only for a CatTreeList target, which is asked about cut and
  // delete separately. For the text and table controls both need the same selection.
  if (t.IsEdit()) return !EditReadOnly(t) && EditHasSelection(t);
  if (t.Combo) return t.Combo->lineEdit() && t.Combo->lineEdit()->hasSelectedText();
  if (t.TabEdit) return !t.TabEdit->ReadOnly() && t.TabEdit->SelLength() > 0;
  if (t.Tab) return !t.Tab->ReadOnly && t.Tab->HasRangeSelection();
  // A drawing window cuts what it can delete.
  return OtherEnabled(t, TActionTargetKind::DrawWindow, TActionCommand::Delete) ||
         OtherEnabled(t, TActionTargetKind::CatTreeList, command);
}

bool TEditExCut::Enabled(const TTargetView& t) const { return CutEnabled(t, TActionCommand::Cut); }
void TEditExCut::Run(const TTargetView& t) { RunEditCommand(t, TEditOp::Cut, TActionCommand::Cut); }

bool TEditExDelete::Handles(const TTargetView& t) const {
  return t.IsEditLike() || t.Is(TActionTargetKind::DrawWindow) || t.Is(TActionTargetKind::CatTreeList);
}
bool TEditExDelete::Enabled(const TTargetView& t) const { return CutEnabled(t, TActionCommand::Delete); }
void TEditExDelete::Run(const TTargetView& t) { RunEditCommand(t, TEditOp::Clear, TActionCommand::Delete); }

bool TEditExPaste::Handles(const TTargetView& t) const {
  return t.IsEditLike() || t.Is(TActionTargetKind::DrawWindow) || t.Is(TActionTargetKind::CatTreeList);
}

bool TEditExPaste::Enabled(const TTargetView& t) const {
  // These two kinds judge the paste themselves. They have to come before the clipboard test, which
  // would refuse them whenever the clipboard holds no text.
  if (t.Is(TActionTargetKind::DrawWindow)) return t.Other->ActionEnabled(TActionCommand::Paste);
  if (t.Is(TActionTargetKind::CatTreeList)) return t.Other->ActionEnabled(TActionCommand::Paste);
  if (!ClipboardHoldsText()) return false;
  // From here on the clipboard is known to hold text, so only the control's readiness to accept it
  // remains to be tested.
  if (t.IsEdit()) return !EditReadOnly(t);
  if (t.Combo) return t.Combo->isEditable();
  if (t.TabEdit) return !t.TabEdit->ReadOnly();
  return t.Tab && t.Tab->CanPaste();
}

void TEditExPaste::Run(const TTargetView& t) { RunEditCommand(t, TEditOp::Paste, TActionCommand::Paste); }

bool TEditExUndo::Handles(const TTargetView& t) const {
  return t.IsEditLike() || t.Is(TActionTargetKind::DrawWindow);
}

// The undo or redo list of a table or drawing window while the action is
// enabled for it; none otherwise.
static void SetCurrentList(TCustomUndoRedo* TActionGlobals::* list, const TTargetView& t, bool enabled, bool redo) {
  // Starts as null and is written in each case, so a disabled action does not leave the list of an
  // earlier target behind. The pointer to member lets undo and redo share the function, each with
  // its own field of ActionGlobals.
  TCustomUndoRedo* current = nullptr;
  if (enabled) {
    if (TTab* tab = t.Table(); tab && tab->TabData())
      current = redo ? tab->TabData()->RedoList() : tab->TabData()->UndoList();
    else if (t.Is(TActionTargetKind::DrawWindow))
      current = redo ? t.Other->ActionRedoList() : t.Other->ActionUndoList();
  }
  ActionGlobals().*list = current;
}

bool TEditExUndo::Enabled(const TTargetView& t) const {
  bool enabled = false;
  if (t.IsEdit())
    enabled = EditCanUndo(t);
  else if (t.Combo)
    enabled = t.Combo->lineEdit() && t.Combo->lineEdit()->isUndoAvailable();
  else if (t.TabEdit)
    enabled = t.TabEdit->CanUndo();
  else if (t.Tab)
    enabled = t.Tab->CanUndo();
  else
    enabled = OtherEnabled(t, TActionTargetKind::DrawWindow, TActionCommand::Undo);
  // Text edits have no list to show: a line edit with something to undo enables the action, yet
  // CurrentUndoList becomes null.
  SetCurrentList(&TActionGlobals::CurrentUndoList, t, enabled && (t.IsTable() || t.Other), false);
  return enabled;
}

void TEditExUndo::TargetMissing() {
  TEditExAction::TargetMissing();
  // Without a target there is no list to offer, so the one stored by an earlier Enabled call is
  // dropped.
  ActionGlobals().CurrentUndoList = nullptr;
}

void TEditExUndo::Run(const TTargetView& t) { RunEditCommand(t, TEditOp::Undo, TActionCommand::Undo); }

QWidget* TEditExRedo::CorrectTarget(QWidget* focus) const {
  const TTargetView t = ViewTarget(focus);
  // Stricter than the rule of the base class: a text edit does not keep the focus here, because
  // redo handles only tables and drawing windows. With the focus in a line edit, redo goes to the
  // drawing window if one can take it. With CorrectTargetOn off the focus is left as it is.
  if (!CorrectTargetOn || t.IsTable() || t.Is(TActionTargetKind::DrawWindow)) return focus;
  QWidget* draw = FocusableDrawWindow();
  return draw ? draw : focus;
}

void TEditExRedo::TargetMissing() {
  TEditExAction::TargetMissing();
  ActionGlobals().CurrentRedoList = nullptr;
}

bool TEditExRedo::Handles(const TTargetView& t) const { return t.IsTable() || t.Is(TActionTargetKind::DrawWindow); }

bool TEditExRedo::Enabled(const TTargetView& t) const {
  bool enabled = false;
  if (t.TabEdit)
    enabled = t.TabEdit->CanRedo();
  else if (t.Tab)
    enabled = t.Tab->CanRedo();
  else
    enabled = OtherEnabled(t, TActionTargetKind::DrawWindow, TActionCommand::Redo);
  // No further condition as in undo, since a table or a drawing window is all that can have
  // enabled the action.
  SetCurrentList(&TActionGlobals::CurrentRedoList, t, enabled, true);
  return enabled;
}

void TEditExRedo::Run(const TTargetView& t) {
  // TEditOp has no redo, so tables get it as a message and not through RunEditCommand.
  if (t.IsTable())
    SendTableMessage(t, kTabMsgRedo);
  else if (t.Other)
    t.Other->RunAction(TActionCommand::Redo, 0);
}

bool TEditExSelectAll::Handles(const TTargetView& t) const { return t.IsEditLike(); }

bool TEditExSelectAll::Enabled(const TTargetView& t) const {
  // A control that holds text; the table window holds none of its own.
  if (t.IsEdit()) return !EditText(t).isEmpty();
  if (t.Combo) return !t.Combo->currentText().isEmpty();
  return t.TabEdit && !t.TabEdit->GetText().empty();
}

void TEditExSelectAll::Run(const TTargetView& t) {
  RunEditCommand(t, TEditOp::SelectAll, TActionCommand::SelectAll);
}

bool TEditExTextEditor::Handles(const TTargetView& t) const { return t.IsEdit() || t.TabEdit; }
// The same answer for each target: the action depends only on whether OpenTextWindow has been set.
bool TEditExTextEditor::Enabled(const TTargetView&) const { return static_cast<bool>(ActionGlobals().OpenTextWindow); }
void TEditExTextEditor::Run(const TTargetView& t) {
  if (ActionGlobals().OpenTextWindow) ActionGlobals().OpenTextWindow(*t.Widget);
}

bool TEditExEditReplacer::Handles(const TTargetView& t) const { return t.FieldEdit || t.TabEdit; }
// A table editor that is no field edit is handled but never enabled, so the action is greyed for
// it.
bool TEditExEditReplacer::Enabled(const TTargetView& t) const { return t.FieldEdit && t.FieldEdit->HasTextReplacer(); }
// The window that uses the action does the work in its OnExecute.
void TEditExEditReplacer::Run(const TTargetView&) {}

bool TEditExVar::Handles(const TTargetView& t) const { return t.IsEditLike(); }
bool TEditExVar::Enabled(const TTargetView& t) const { return t.FieldEdit && t.FieldEdit->HasVariables(); }
void TEditExVar::Run(const TTargetView& t) {
  if (t.FieldEdit) t.FieldEdit->OpenVariables();
}

bool TEditExSearch::Handles(const TTargetView& t) const { return t.IsEditLike(); }
// A table editor can start a search at any time, a table window only with at least one row.
bool TEditExSearch::Enabled(const TTargetView& t) const { return t.TabEdit || (t.Tab && t.Tab->RowCount() > 0); }
void TEditExSearch::Run(const TTargetView& t) { SendTableMessage(t, kTabMsgFind); }
void TEditExSearchNext::Run(const TTargetView& t) { SendTableMessage(t, kTabMsgFindNext); }

bool TEditExReplace::Handles(const TTargetView& t) const { return t.IsEditLike(); }
bool TEditExReplace::Enabled(const TTargetView& t) const {
  // For an editor the ReadOnly of its table counts, not the editor's own state, since the replace
  // message may be passed on to the table.
  if (t.TabEdit) return !t.TabEdit->Tab().ReadOnly;
  return t.Tab && !t.Tab->ReadOnly && t.Tab->RowCount() > 0;
}
void TEditExReplace::Run(const TTargetView& t) { SendTableMessage(t, kTabMsgReplace); }

bool TEditExInsRow::Handles(const TTargetView& t) const {
  return t.IsTable() || t.Is(TActionTargetKind::CatListBox) || t.Is(TActionTargetKind::CatTreeList);
}
bool TEditExInsRow::Enabled(const TTargetView& t) const {
  if (TTab* tab = t.Table()) return tab->CanInsertRows();
  // The remaining targets that Handles lets through are the two list kinds, which answer for
  // themselves.
  return t.Other && t.Other->ActionEnabled(TActionCommand::InsertRow);
}
void TEditExInsRow::Run(const TTargetView& t) {
  if (t.IsTable())
    SendTableMessage(t, kTabMsgInsRow);
  else if (t.Other)
    t.Other->RunAction(TActionCommand::InsertRow, 0);
}

// Handles is wider than Enabled here, as it is for sorting, formatting and printing: only a table
// can enable the action, but a focused text edit is handled too and so shows it greyed.
bool TEditExDelRow::Handles(const TTargetView& t) const { return t.IsEditLike(); }
bool TEditExDelRow::Enabled(const TTargetView& t) const {
  TTab* tab = t.Table();
  return tab && tab->CanDeleteRows();
}
void TEditExDelRow::Run(const TTargetView& t) { SendTableMessage(t, kTabMsgDelRow); }

bool TEditExSort::Handles(const TTargetView& t) const { return t.IsEditLike(); }
bool TEditExSort::Enabled(const TTargetView& t) const {
  TTab* tab = t.Table();
  return tab && tab->CanSort();
}
void TEditExSort::Run(const TTargetView& t) { SendTableMessage(t, kTabMsgSort); }

bool TEditExFormat::Handles(const TTargetView& t) const { return t.IsEditLike(); }
bool TEditExFormat::Enabled(const TTargetView& t) const {
  TTab* tab = t.Table();
  return tab && tab->CanFormat();
}
void TEditExFormat::Run(const TTargetView& t) { SendTableMessage(t, kTabMsgFormat); }

bool TTabPrint::Handles(const TTargetView& t) const { return t.IsEditLike(); }
bool TTabPrint::Enabled(const TTargetView& t) const {
  TTab* tab = t.Table();
  return tab && tab->CanPrint();
}
void TTabPrint::Run(const TTargetView& t) {
  if (TTab* tab = t.Table()) tab->PrintTable();
}

// The qualified call applies exactly the rule of copying. Drawing windows and error lists are
// therefore handled, although only a target with text of its own enables the search.
bool TEditGoogleSearch::Handles(const TTargetView& t) const { return TEditExCopy::Handles(t); }
// Text is enough and no selection is needed, because SelectionOrText falls back to the whole text.
bool TEditGoogleSearch::Enabled(const TTargetView& t) const { return HoldsNonBlankText(t); }
void TEditGoogleSearch::Run(const TTargetView& t) { WebSearch(SelectionOrText(t), false); }

bool TEditSkypePhone::Handles(const TTargetView& t) const { return TEditExCopy::Handles(t); }
bool TEditSkypePhone::Enabled(const TTargetView& t) const { return HoldsNonBlankText(t); }
void TEditSkypePhone::Run(const TTargetView& t) { SkypeCall(SelectionOrText(t)); }

bool TEditAddPhrase::Handles(const TTargetView& t) const { return t.IsEditLike(); }
bool TEditAddPhrase::Enabled(const TTargetView&) const { return false; }
void TEditAddPhrase::Run(const TTargetView&) {}

bool TEditCatPhrase::Handles(const TTargetView& t) const { return t.IsEditLike(); }
bool TEditCatPhrase::Enabled(const TTargetView&) const { return false; }
void TEditCatPhrase::Run(const TTargetView&) {}

bool TEditSpellCheck::Handles(const TTargetView& t) const { return t.IsEdit() || t.IsTable(); }
bool TEditSpellCheck::Enabled(const TTargetView&) const { return false; }
void TEditSpellCheck::Run(const TTargetView&) {}

bool TEditPullDown::Handles(const TTargetView& t) const {
  // A plain QComboBox is not taken, only a TQKCustomComboBox; the cast of a null Combo gives null.
  return t.FieldEdit || t.TabEdit || qobject_cast<TQKCustomComboBox*>(t.Combo);
}

bool TEditPullDown::Enabled(const TTargetView& t) const {
  // Needs the pull-down bit in the editor's style as well as an editor that can be written to.
  if (t.TabEdit) return (t.TabEdit->Style() & kEditPullDown) != 0 && !t.TabEdit->ReadOnly();
  if (t.FieldEdit) {
    const TFieldEditButton button = t.FieldEdit->ActionButton();
    // A field without a button has nothing to open, and neither has one with a spin button.
    return t.Widget->isEnabled() && button != TFieldEditButton::None && button != TFieldEditButton::Spin;
  }
  auto* combo = qobject_cast<TQKCustomComboBox*>(t.Combo);
  return combo && combo->AcceptsInput();
}

void TEditPullDown::Run(const TTargetView& t) {
  // The kinds are tested in the same order as in Enabled, so the part that was asked is the part
  // that opens.
  if (t.TabEdit)
    t.TabEdit->PullDown();
  else if (t.FieldEdit)
    t.FieldEdit->ActionPullDown();
  else if (t.Combo)
    t.Combo->showPopup();
}

bool TExcelExportAction::Handles(const TTargetView& t) const { return t.IsTable(); }
// Table() is used without a null test here and in Run; both rely on Handles having accepted the
// target, which it does only for tables.
bool TExcelExportAction::Enabled(const TTargetView& t) const { return t.Table()->CanExport(); }
void TExcelExportAction::Run(const TTargetView& t) { t.Table()->ExportTable(); }

// ---- the command families ----

TCommandAction::TCommandAction(TActionCommand command, QObject* parent) : TActionBase(parent), command_(command) {}

bool TCommandAction::HandlesTarget(QWidget* target) const {
  auto* other = dynamic_cast<IActionTarget*>(target);
  // Three conditions: the target has the command interface, the action family takes its kind, and
  // the target knows this very command. A null target fails the first.
  return other && TakesKind(other->ActionTargetKind()) && other->HandlesAction(command_);
}

void TCommandAction::UpdateTarget(QWidget* target) {
  auto* other = dynamic_cast<IActionTarget*>(target);
  // The cast is not tested, so HandlesTarget must have accepted the target before this or
  // ExecuteTarget is called.
  setEnabled(other->ActionEnabled(command_));
  if (IsSwitch()) {
    // Made checkable along with the state, since a QAction shows a check mark only when it is
    // checkable.
    setCheckable(true);
    setChecked(other->ActionChecked(command_));
  }
}

void TCommandAction::ExecuteTarget(QWidget* target) { dynamic_cast<IActionTarget*>(target)->RunAction(command_, Value()); }

QWidget* TDrawAction::CorrectTarget(QWidget* focus) const {
  const TTargetView t = ViewTarget(focus);
  if (t.Is(TActionTargetKind::DrawWindow) || t.Is(TActionTargetKind::PlotPreview)) return focus;
  // Picture commands prefer a picture window, first the focused one and then the current one,
  // before they fall back to the drawing window. With the focus in a line edit, SaveMetafile goes
  // to the current picture window if there is one, ZoomIn to the drawing window.
  if (PictureCommand(Command())) {
    if (t.Is(TActionTargetKind::PictureWindow)) return focus;
    if (QWidget* picture = ActionGlobals().CurrentPictureWindow) return picture;
  }
  QWidget* draw = FocusableDrawWindow();
  return draw ? draw : focus;
}

bool TDrawAction::TakesKind(TActionTargetKind kind) const {
  switch (kind) {
    // A drawing window is accepted for each drawing command at this point; its HandlesAction can
    // still refuse a single one.
    case TActionTargetKind::DrawWindow: return true;
    case TActionTargetKind::PlotPreview: return PlotPreviewCommand(Command());
    case TActionTargetKind::PictureWindow: return PictureCommand(Command());
    default: return false;
  }
}

// ---- the error-list family ----

bool TErrListAction::HandlesTarget(QWidget* target) const {
  auto* list = dynamic_cast<IErrListActionTarget*>(target);
  TErrListData* data = list ? list->ActionErrListData() : nullptr;
  // Accepts a list only when both its data and the error data behind it exist. UpdateTarget,
  // ExecuteTarget and the switches use these pointers without testing them again.
  return data && data->GetErrData();
}

void TErrListAction::UpdateTarget(QWidget* target) {
  auto* list = dynamic_cast<IErrListActionTarget*>(target);
  Update(*list, *list->ActionErrListData());
}

void TErrListAction::ExecuteTarget(QWidget* target) {
  auto* list = dynamic_cast<IErrListActionTarget*>(target);
  Run(*list, *list->ActionErrListData());
}

void TErrListAction::Update(IErrListActionTarget&, TErrListData& data) {
  // The default rule for commands on one entry: the current row has to stand for an item.
  setEnabled(data.RowItem(data.CurrentRow()) != nullptr);
}

void TErrListSwitchAction::Update(IErrListActionTarget&, TErrListData& data) {
  // A switch concerns the whole list, so it is enabled without a current row, unlike the default
  // rule.
  setEnabled(true);
  setCheckable(true);
  setChecked(Get(*data.GetErrData()));
}

void TErrListSwitchAction::Run(IErrListActionTarget&, TErrListData& data) {
  // The state is read from the error data and not from the action's check mark, which Qt flips by
  // itself when a checkable action is triggered.
  Set(*data.GetErrData(), !Get(*data.GetErrData()));
}

bool TErrListShowCheckBox::Get(const TErrData& errData) const { return errData.GetShowCheckBox(); }
void TErrListShowCheckBox::Set(TErrData& errData, bool on) const { errData.SetShowCheckBox(on); }
bool TErrListShowHelpBtn::Get(const TErrData& errData) const { return errData.GetShowHelpBtn(); }
void TErrListShowHelpBtn::Set(TErrData& errData, bool on) const { errData.SetShowHelpBtn(on); }
bool TErrListShowUnderline::Get(const TErrData& errData) const { return errData.GetShowUnderline(); }
void TErrListShowUnderline::Set(TErrData& errData, bool on) const { errData.SetShowUnderline(on); }

void TErrListCheckItem::Update(IErrListActionTarget& list, TErrListData& data) {
  // The base sets the enabled state first; without an item the action is then disabled and keeps
  // its last text and icon.
  TErrListAction::Update(list, data);
  const TErrorItem* item = data.RowItem(data.CurrentRow());
  if (!item) return;
  // The text names what a click will do, not the present state: a checked item offers to be
  // unchecked.
  setText(item->Checked() ? QStringLiteral("Odznacz") : QStringLiteral("Zaznacz"));
  SetImageIndex(item->Checked() ? 254 : 257);
}

void TErrListCheckItem::Run(IErrListActionTarget& list, TErrListData& data) { list.ToggleRowChecked(data.CurrentRow()); }

void TErrListHelpItem::Update(IErrListActionTarget&, TErrListData& data) {
  const TErrorItem* item = data.RowItem(data.CurrentRow());
  // Replaces the default rule without calling it, as the test for an item is included here.
  setEnabled(item && item->HasHelp());
}

void TErrListHelpItem::Run(IErrListActionTarget& list, TErrListData& data) { list.ShowRowHelp(data.CurrentRow()); }

void TErrListShowError::Run(IErrListActionTarget&, TErrListData& data) { data.ShowError(); }

}  // namespace hqz
