#pragma once
// What the standard actions need of the controls they work on. The action
// list finds its target in the focused widget: Qt's edits and combo boxes,
// the table window and its editor are known by class; every other kind of
// control offers one of these interfaces (a widget derives from it), so
// that the actions reach it without knowing its class.
#include <cstdint>

class QWidget;

namespace hqz {

class TCustomUndoRedo;
class TErrListData;
class TErrorItem;

// The error-list control.
class IErrListActionTarget {
 public:
  // The list data the control shows (its rows, current row and error
  // data); none while it shows nothing.
  virtual TErrListData* ActionErrListData() const = 0;
  // What a click on the row's check box does: the check of its item (and
  // of the deeper items below it) inverted, the list repainted.
  virtual void ToggleRowChecked(int32_t row) = 0;
  // What a click on the row's help button does: the help of its item.
  virtual void ShowRowHelp(int32_t row) = 0;

 protected:
  ~IErrListActionTarget() = default;
};

// The field edit of the controls library (a line edit that shows one
// field): its button and the catalogues of its field.
enum class TFieldEditButton : uint8_t { None, Spin, Dots, ArrowDown, ArrowUp, ArrowRight, ArrowLeft };
class IFieldEditActionTarget {
 public:
  virtual TFieldEditButton ActionButton() const = 0;
  // Opens its list or dialog below the edit, as the button does.
  virtual void ActionPullDown() = 0;
  // The field has a text-replacement catalogue.
  virtual bool HasTextReplacer() const = 0;
  // The edit's catalogue is a variables catalogue; opening its selection
  // starts from the edit's trimmed text.
  virtual bool HasVariables() const = 0;
  virtual void OpenVariables() = 0;

 protected:
  ~IFieldEditActionTarget() = default;
};

// The kinds of control whose commands the control answers itself: the
// catalogue's edit list box and edit tree list, the drawing window, the
// picture window, the plot preview and the print preview.
enum class TActionTargetKind : uint8_t { CatListBox, CatTreeList, DrawWindow, PictureWindow, PlotPreview, PrintPreview };

// The commands of the standard actions as such a control takes them.
enum class TActionCommand : uint8_t {
  // edit
  Copy, Cut, Delete, Paste, Undo, Redo, SelectAll, InsertRow,
  // catalogue lists
  ListOk, ListCancel, ListInsert, ListDelete, ListSelectAll, ListOpen, ListSave,
  // drawing and plot preview
  ZoomIn, ZoomOut, ZoomValue, ZoomExt, ZoomAll, ZoomWindow, ZoomPrev, ZoomDynamic, Pan, Repaint, Plot,
  CopyMetafile, SaveDxfDwg, SaveMetafile, PlotPreview, PlotFormat, EditProperties, EditLayers, EditLabels,
  ChangeLayer, Group, UnGroup, MirrorLeft, MirrorRight, MirrorTop, MirrorBottom, NextTop, NextLeft, NextRight,
  ShowPagination, ShowPageNumbers,
  // print preview
  PageUp, PageDown, FirstPage, LastPage, GoToPage, Print, PrintFormat,
};

class IActionTarget {
 public:
  virtual TActionTargetKind ActionTargetKind() const = 0;
  // Whether the control takes the command at all (a drawing window takes the
  // previous view only while it has one); an action of a command not taken
  // leaves the control to the next target.
  virtual bool HandlesAction(TActionCommand) const { return true; }
  // Whether the command can run now, and the checked state of a switch.
  virtual bool ActionEnabled(TActionCommand command) const = 0;
  virtual bool ActionChecked(TActionCommand) const { return false; }
  // Runs the command; Value is the zoom in per cent of ZoomValue.
  virtual void RunAction(TActionCommand command, int32_t value) = 0;
  // The undo and redo lists of a drawing window (none by default).
  virtual TCustomUndoRedo* ActionUndoList() const { return nullptr; }
  virtual TCustomUndoRedo* ActionRedoList() const { return nullptr; }

 protected:
  ~IActionTarget() = default;
};

}  // namespace hqz
