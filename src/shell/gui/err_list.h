#pragma once
// The error-list control: the rows of a list data (TErrListData), each with
// its level-coloured check box, help button, "n)" and wrapped text, the
// current row framed, the row under the mouse underlined. A click checks an
// item (and the deeper items below it) or opens its help; a double click or
// Enter goes to the place that fixes the item (the list data's OnShowError).
//
// Rows have heights of their own, so the control scrolls by rows: the
// scroll position is the first row shown.
#include <QMenu>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "core/drawing/colours.h"
#include "core/gui/font_window.h"
#include "shell/err_list_data.h"
#include "shell/err_list_paint.h"
#include "shell/gui/action_targets.h"

class QImage;

namespace hqz {

class TErrData;
class TErrorItem;
class TQtCanvas;

// The program's error-list pop-up menu, which every list made afterwards
// takes (not owned; null: none). Returns the previous one.
QMenu* InstallErrListPopupMenu(QMenu* menu);

class TCustomErrList : public TFontWindow, public IErrListControl, public IErrListActionTarget {
  Q_OBJECT
 public:
  explicit TCustomErrList(QWidget* parent = nullptr);
  // Detaches from its list data.
  ~TCustomErrList() override;

  TErrListData* ErrListData() const { return listData_; }
  // Unlinks the old list data, links the new one, recomputes the scroll range and repaints.
  void SetErrListData(TErrListData* data);
  // The list data's error data; none without.
  TErrData* ErrData() const;

  // The colour of the current row and of the list.
  TColor ColorSelec() const { return colorSelec_; }
  void SetColorSelec(TColor color);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // The hint over the text of a row (code page 1250).
  std::string ListHint;
  QMenu* PopupMenu() const { return popupMenu_; }

  // The row and part under the mouse: -1 for no row; kErrPartCheckBox,
  // kErrPartHelpBtn or kErrPartText.
  int32_t HotRow() const { return hotRow_; }
  int32_t HotPart() const { return hotPart_; }
  int32_t CurrentRow() const;
  TErrorItem* CurrentItem() const;
  // The first row shown.
  int32_t TopRow() const;

  // The row at a point of the client area (-1 none) and the part of it there.
  int32_t RowAt(QPoint point);
  int32_t PartAt(int32_t row, QPoint point);
  // The place of a row in the client area (empty when it is not shown).
  QRect RowRect(int32_t row);
  // The row becomes current: scrolled into view, its index in the position
  // line, OnRowEnter.
  void GoToRow(int32_t row);
  // Goes to the place that fixes the current item.
  void ShowCurrentError();
  // The list's text to the clipboard (EErrListError for more than 1 GiB).
  bool CopyToClipboard();

  // ---- IErrListControl ----
  void ErrListRowsChanged() override;
  void ErrListDataGone() override;
  // ---- IErrListActionTarget ----
  TErrListData* ActionErrListData() const override { return listData_; }
  void ToggleRowChecked(int32_t row) override;
  void ShowRowHelp(int32_t row) override;

 protected:
  void Paint(TCanvas& canvas, const QRect& paintRect) override;
  void FocusChanged() override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TErrRowLook Look() const;
  // The canvas rows are measured on: an image of the screen's resolution
  // with the list's font, as the list paints.
  TQtCanvas& MeasureCanvas();
  // Measures every row once after the rows, the font or the width changed;
  // the heights are kept until the next change.
  void EnsureMeasured();
  // The kept height of a measured row.
  int32_t RowHeightOf(int32_t row) const;
  void UpdateScrollRange();
  void ScrollIntoView(int32_t row);
  // Rows that fit the client height from Row on, downwards or upwards (at least 1).
  int32_t RowsFitting(int32_t row, bool down);
  void SetHot(int32_t row, int32_t part);
  void RepaintRow(int32_t row);

  TErrListData* listData_ = nullptr;  // not owned
  QPointer<QMenu> popupMenu_;
  TColor colorSelec_ = clBtnFace;
  TColor color_ = clWindow;
  int32_t hotRow_ = -1;
  int32_t hotPart_ = kErrPartText;
  // What the kept row heights were measured for; the rows are measured
  // again when they changed (measuredWidth_ -1) or these differ.
  TFont measuredFont_;
  int32_t measuredWidth_ = -1;
  std::unique_ptr<QImage> measureImage_;
  std::unique_ptr<TQtCanvas> measureCanvas_;  // paints on measureImage_
};

class TErrList : public TCustomErrList {
  Q_OBJECT
 public:
  explicit TErrList(QWidget* parent = nullptr);
};

}  // namespace hqz
