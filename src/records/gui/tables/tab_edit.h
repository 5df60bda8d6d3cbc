#pragma once
// The in-place editor that the table window puts exactly over its cursor
// cell: one line of code-page-1250 text with its own caret and selection, a
// pull-down button when the cell asks for one, a one-step undo of its own and
// the fill handle. Keys that leave the cell go to the table window.
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "core/drawing/canvas.h"
#include "records/binding/field.h"
#include "records/tables/tab_commands.h"

namespace hqz {

class TTab;

class TTabEdit : public QWidget, public ITabInplaceEditor {
  Q_OBJECT
 public:
  // Everything the window decided for the cell when it entered it.
  struct TOptions {
    TPoint Cell;
    std::string Text;
    int32_t MaxLength = 1;
    uint16_t Style = 0;
    TBtnStyle BtnStyle = btnsNo;
    void* Params = nullptr;
    bool ReadOnly = false;
    int Charset = DEFAULT_CHARSET;
  };

  TTabEdit(TTab& tab, const TOptions& options, const QRect& rect);
  // A pull-down window the editor owns outlives it and frees itself.
  ~TTabEdit() override;

  TTab& Tab() const { return *tab_; }
  uint16_t Style() const { return style_; }
  TBtnStyle BtnStyle() const { return btnStyle_; }
  bool ReadOnly() const { return readOnly_; }
  bool NavigationMode() const { return navigationMode_; }
  bool PostedOnExit() const { return postedOnExit_; }
  bool LastPostAccepted() const { return lastPostAccepted_; }
  int32_t SelEnd() const { return selEnd_; }
  int32_t FirstShown() const { return firstShown_; }
  const TFont& EditFont() const { return font_; }
  // The window's popup menu (not owned; none without one).
  QMenu* PopupMenu() const { return popupMenu_; }
  // 0 no button is held, 1 the button or the spin's upper half, 2 its lower half.
  int PressedPart() const { return pressedPart_; }

  // ---- ITabInplaceEditor ----
  std::string GetText() const override { return text_; }
  // "\n\n" changes nothing.
  void SetText(const std::string& text) override { SetText(text, std::string()); }
  void SetText(const std::string& text, const std::string& extra);
  void InsertText(const std::string& text) override;
  bool IsModified() const override { return modified_; }
  int32_t CaretPos() const override { return caret_; }
  int32_t SelectionStart() const override { return selStart_; }
  void SetSel(int32_t a, int32_t b) override;
  void MoveCaret(int32_t pos) override;
  void SetKeepSelection(bool keep) override;
  void SetLastPostAccepted(bool accepted) override { lastPostAccepted_ = accepted; }
  void Refocus() override;
  TPoint EditorCell() const override { return cell_; }

  void SetTextSelectAll(const std::string& text, const std::string& extra) override;
  void InsertVariable(const std::string& symbol, const std::string& extra) override;
  // The commands of the edit actions (4045 to 4082 and 4064): the editor's
  // redo and the variables window here, the rest in the window; false for a
  // message neither takes.
  bool Command(int message);
  // Opens the variables window of the catalogue in Params (Style bit 32);
  // its choice is inserted.
  void OpenVariables();
  void InsertChar(char c);
  std::string GetSelText() const;
  int32_t SelLength() const { return selEnd_ - selStart_; }
  bool CanUndo() const;
  // Its own one step undone, or a step in its table's redo list.
  bool CanRedo() const;
  // The editor's own undo and redo (whole text, one step).
  void Undo();
  void Redo();
  void Copy();
  void Cut();
  void Paste();
  void PullDown();
  // The editor's rectangle follows the cell (scrolling, resizing).
  void PlaceAt(const QRect& rect);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int TextWidth(std::string_view text) const;
  int WWidth() const { return TextWidth("W"); }
  bool HasButton() const { return (style_ & (kEditPullDown | kEditButton)) != 0; }
  QRect ButtonRect() const;
  QRect FillHandleRect() const;
  // The character boundary nearest to X.
  int32_t PosAt(int x) const;
  void DeleteSelection();
  void TellWindow();
  void AdjustWidth();
  // The window's width less a vertical scroll bar: the editor never grows past it.
  int WidthLimit() const;
  bool Editable() const { return !readOnly_; }
  // The popup menu's items "Cut", "Copy", "Paste", "Del", "Vars" and "Sep"
  // follow the cell: editable, copyable, a variables catalogue given.
  void UpdateMenuItems();

  TTab* tab_;  // not owned: the window owns the editor
  std::string text_;
  std::string saved_;
  std::string redo_;
  bool modified_ = false;
  bool redoAvailable_ = false;
  bool readOnly_ = false;
  uint16_t style_ = 0;
  TBtnStyle btnStyle_ = btnsNo;
  int32_t capacity_ = 1;
  int32_t anchor_ = 0;
  int32_t selStart_ = 0;
  int32_t selEnd_ = 0;
  int32_t caret_ = 0;
  int32_t firstShown_ = 0;
  bool selecting_ = false;
  bool inPullDown_ = false;
  // The variables window is open (modal): losing the focus to it posts nothing.
  bool inVariables_ = false;
  int pressedPart_ = 0;
  QPointer<QMenu> popupMenu_;
  bool navigationMode_ = true;
  bool focused_ = false;
  bool keepSelection_ = false;
  TPoint cell_;
  int initialWidth_ = 0;
  int initialLeft_ = 0;
  void* params_ = nullptr;
  bool lastPostAccepted_ = false;
  bool postedOnExit_ = false;
  TFont font_;
};

}  // namespace hqz
