#pragma once
// The program's owner-drawn grid of lookup items: cells laid out column
// after column, each with a glyph or picture column and a marked-up text, a
// hot item that follows the mouse and the arrow keys, and choosing that
// hands the item's text to OnSetText. Placed on a window it is a palette;
// created as a pop-up (popup_look_up.h) it is a pick list that frees itself
// after a choice.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "core/drawing/canvas.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TQtCanvas;

enum TLookUpListStyle : uint8_t { lsDefault, lsStandsrd, lsEnhanced, lsFlat };
enum TLookUpListBorderStyle : uint8_t { bsNone, bsSingle, bsEveryItem };

class TCustomLookUpList : public QWidget, public ILookUpItemControl {
  Q_OBJECT
 public:
  // placed: a list on a window (parent); otherwise a pop-up, a top-level
  // window that never takes the focus, placed next to its owner control or
  // its anchor rectangle.
  explicit TCustomLookUpList(QWidget* parent = nullptr, bool placed = true);
  ~TCustomLookUpList() override;

  bool IsLookUpList() const override { return true; }
  bool IsPopUp() const { return !placed_; }

  // ---- properties ----
  TReturnStr LookUpReturnStr = rsCaption;
  TSetTextEvent OnSetText;
  TLookUpDrawItemEvent OnDrawItem;
  TLookUpMeasureItemEvent OnMeasureItem;
  // Passed as TextPrefix to OnSetText.
  std::string TextPrefix;
  // Handed to a catalogue lookup's editor.
  std::string EditText;
  TDisplayStyle GetDisplayStyle() const { return displayStyle_; }
  void SetDisplayStyle(TDisplayStyle style);
  uint16_t GetColumns() const { return columns_; }
  void SetColumns(uint16_t columns);
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  TLookUpListStyle GetStyle() const { return style_; }
  void SetStyle(TLookUpListStyle style);
  TLookUpListBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TLookUpListBorderStyle style);
  int32_t GetPictureWidth() const { return fixedPictureWidth_; }
  void SetPictureWidth(int32_t width);
  int32_t GetItemHeight() const { return fixedItemHeight_; }
  void SetItemHeight(int32_t height);
  // The owner control of a pop-up (placement next to it; not owned).
  QWidget* OwnerControl() const { return owner_; }
  void SetOwnerControl(QWidget* control) { owner_ = control; }
  // Screen rectangle of a pop-up without owner.
  TRect AnchorRect;
  bool SlimRows = false;

  // ---- items (the base answers an empty list with the edit entry) ----
  virtual void SetAddEditItem(bool /*on*/) {}
  virtual bool GetAddEditItem() const { return false; }
  virtual int32_t Count() const { return 0; }
  virtual TCustomLookUpItem* ItemObject(int32_t /*index*/) const { return nullptr; }
  virtual std::string Caption(int32_t index) const;
  virtual std::string Hint(int32_t index) const;
  virtual std::string IdStr(int32_t /*index*/) const { return {}; }
  virtual int32_t Id(int32_t /*index*/) const { return -2147483647; }
  virtual const TBitmap* Glyph(int32_t index) const;
  virtual TItemPicture Picture(int32_t index) const;
  virtual bool ItemEnabled(int32_t index) const;
  // Hands the item's text on (or runs the editor) and frees a pop-up.
  virtual void Choose(int32_t index);
  virtual std::string ReturnCaption(int32_t index) const { return Caption(index); }
  virtual std::string ReturnHint(int32_t index) const { return Hint(index); }
  virtual std::string ReturnIdStr(int32_t index) const { return IdStr(index); }
  virtual void EditItems() {}
  // Count, plus the edit entry when AddEditItem.
  int32_t ItemCount() const { return Count() + (GetAddEditItem() ? 1 : 0); }

  // ---- layout and state ----
  // Lays the cells out again and sizes the control (the window's re-creation).
  void RecreateWindow();
  bool Flat() const;
  int32_t CellWidth() const { return cellWidth_; }
  int32_t CellHeight() const { return cellHeight_; }
  int32_t Rows() const { return rows_; }
  int32_t ColumnCount() const { return cols_; }
  int32_t PictureCellWidth() const { return pictureCellWidth_; }
  TRect CellRect(int32_t index) const;
  // The cell under (x, y) becomes the hot item; -1 for none.
  int32_t HitTest(int x, int y);
  int32_t HotItem() const { return hotItem_; }
  void SetHotItem(int32_t index);
  // A key going down (a Qt key code); whether the list consumed it.
  bool KeyDown(int key);
  // A pop-up closes (it is freed once control is back in the event loop).
  void ClosePopUp();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Measuring and drawing through the lookup, for lists bound to one.
  virtual bool LookUpMeasures() const { return false; }
  virtual bool LookUpDraws() const { return false; }
  virtual void LookUpMeasureItem(TCanvas& /*canvas*/, int32_t& /*textWidth*/, int32_t& /*itemHeight*/,
                                 int32_t& /*pictureWidth*/, int32_t /*index*/) {}
  virtual void LookUpDrawItem(TCanvas& /*canvas*/, const TRect& /*rect*/, TOwnerDrawState /*state*/,
                              int32_t /*index*/) {}
  // The text of a cell under the display style.
  std::string CellText(int32_t index) const;

 private:
  void Layout();
  int32_t AutomaticColumns(int32_t n) const;
  void DrawCell(TQtCanvas& canvas, int32_t index);
  TColor Background(bool hot) const;
  void ShowHotHint();

  bool placed_;
  TDisplayStyle displayStyle_ = dsCaptionGlyph;
  uint16_t columns_ = 0;
  bool autoSize_ = true;
  TLookUpListStyle style_ = lsDefault;
  TLookUpListBorderStyle borderStyle_ = bsSingle;
  int32_t fixedPictureWidth_ = 0;
  int32_t fixedItemHeight_ = 0;
  QPointer<QWidget> owner_;
  int32_t cellWidth_ = 0, cellHeight_ = 0, pictureWidth_ = 0, pictureCellWidth_ = 0;
  int32_t rows_ = 0, cols_ = 0;
  int32_t hotItem_ = -1;
  int32_t leftTextMargin_ = 0, rightTextMargin_ = 0, pictureMargin_ = 0;
  bool suspended_ = false;
};

class TLookUpListLink;

// The list bound to a lookup.
class TLookUpList : public TCustomLookUpList {
  Q_OBJECT
 public:
  explicit TLookUpList(QWidget* parent = nullptr, bool placed = true);
  ~TLookUpList() override;

  TCustomLookUp* LookUp() const;
  // Leaves the old lookup's clients, joins the new one's, takes its SlimRows
  // and lays the list out again.
  void SetLookUp(TCustomLookUp* lookUp);
  // A lookup the list owns (the two-entry list of a boolean value).
  void AdoptLookUp(std::unique_ptr<TCustomLookUp> lookUp);

  bool GetAddEditItem() const override;
  int32_t Count() const override;
  TCustomLookUpItem* ItemObject(int32_t index) const override;
  std::string Caption(int32_t index) const override;
  std::string Hint(int32_t index) const override;
  std::string IdStr(int32_t index) const override;
  int32_t Id(int32_t index) const override;
  const TBitmap* Glyph(int32_t index) const override;
  TItemPicture Picture(int32_t index) const override;
  bool ItemEnabled(int32_t index) const override;
  void Choose(int32_t index) override;
  std::string ReturnCaption(int32_t index) const override;
  std::string ReturnHint(int32_t index) const override;
  std::string ReturnIdStr(int32_t index) const override;
  void EditItems() override;

 protected:
  bool LookUpMeasures() const override;
  bool LookUpDraws() const override;
  void LookUpMeasureItem(TCanvas& canvas, int32_t& textWidth, int32_t& itemHeight, int32_t& pictureWidth,
                         int32_t index) override;
  void LookUpDrawItem(TCanvas& canvas, const TRect& rect, TOwnerDrawState state, int32_t index) override;

 private:
  // The three return texts after the lookup's OnBeforeLookUpSetText.
  void ReturnTexts(int32_t index, std::string& caption, std::string& hint, std::string& idStr) const;
  // A placed list of actions repaints the cells whose action changed state.
  void ActionsTick();

  std::unique_ptr<TLookUpListLink> link_;
  std::unique_ptr<TCustomLookUp> ownLookUp_;
  QTimer actionsTimer_;
};

}  // namespace hqz
