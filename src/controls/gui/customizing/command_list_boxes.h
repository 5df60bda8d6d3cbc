#pragma once
// The lists of the customising window: commands drawn as the bars show them
// (TCommands2ListBox, and TCommandsListBox, whose commands are dragged onto
// bars), the links of a context menu with their group separators
// (TMenuListBox) and the tool bars with their visibility check boxes
// (TCheckListBox). The rows hold the model's items, links and bars.
#include <QListWidget>
#include <functional>

#include "controls/gui/bars/qt_bar_manager.h"
#include "controls/gui/customizing/command_row_paint.h"

class QMimeData;

namespace hqz {

class TBar;
class TBarItem;
class TBarItemLink;
class TBarManager;

// The drag of a menu row (its row); a command drags its item's name
// (kBarItemMimeType), which the bars take too.
inline constexpr const char* kMenuRowMimeType = "application/x-hqz-menu-row";

TRowLook RowLookOf(const TBarManager& manager);
// What a row shows of an item, or of a menu's link to it.
TCommandRow CommandRowOf(const TBarItem& item, const TBarItemLink* link = nullptr);

// The common base: owner-drawn rows, the bars' look, no focus rectangle
// but the look's own, row 0 chosen when the focus comes without a row.
class TCommandsListBox0 : public QListWidget {
  Q_OBJECT
 public:
  explicit TCommandsListBox0(QWidget* parent = nullptr);
  TRowLook Look() const { return look_; }
  void SetLook(TRowLook look);
  // Empties the list without repainting its selection first: the rows may
  // point at items or links that are already freed.
  void ClearRows();
  // The row under a point of the viewport; -1 below the last row.
  int RowAt(const QPoint& at) const;
  // What row Row shows.
  virtual TCommandRow Row(int row) const = 0;
  // The drop position under a point: the row there, the row count below the last.
  int DropRowAt(const QPoint& at) const;

 signals:
  // A row chosen by the mouse or the keyboard (the window's click).
  void Clicked();
  // The right button over the list, after the row under it was chosen.
  void RightClicked(QPoint globalAt);

 public:
  // Runs around a drag that starts here (the window's scroll timer).
  std::function<void(bool dragging)> OnDragging;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TRowLook look_ = TRowLook::Flat;
};

class TCommands2ListBox : public TCommandsListBox0 {
  Q_OBJECT
 public:
  explicit TCommands2ListBox(QWidget* parent = nullptr);
  void AddItem(TBarItem& item);
  TBarItem* ItemAt(int row) const;
  // The row of the item, -1 when absent.
  int RowOf(const TBarItem& item) const;
  TCommandRow Row(int row) const override;

  // A menu row dropped here (it leaves its menu).
  std::function<void(int menuRow)> OnMenuRowDropped;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QPoint pressAt_;
  bool pressed_ = false;
};

// The command list of the commands page: its commands go onto bars by drag.
class TCommandsListBox : public TCommands2ListBox {
  Q_OBJECT
 public:
  explicit TCommandsListBox(QWidget* parent = nullptr);
};

class TMenuListBox : public TCommandsListBox0 {
  Q_OBJECT
 public:
  explicit TMenuListBox(QWidget* parent = nullptr);
  void AddLink(TBarItemLink& link);
  TBarItemLink* LinkAt(int row) const;
  TCommandRow Row(int row) const override;
  // Every row measured again with its own link (after a group start changed).
  void Remeasure();

  // The row showing the insertion marker, -1 for none.
  int MarkerRow() const { return marker_; }
  void SetMarkerRow(int row);
  // Whether a drag of Mime may end here, and its drop at a row position.
  std::function<bool(const QMimeData& mime)> AcceptsDrop;
  std::function<void(const QMimeData& mime, int row)> OnDrop;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The marker's row for a drop at Row, -1 where nothing would change.
  int MarkerFor(const QMimeData& mime, int row) const;
  int marker_ = -1;
  QPoint pressAt_;
  bool pressed_ = false;
};

class TCheckListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit TCheckListBox(QWidget* parent = nullptr);
  void AddBar(TBar& bar);
  TBar* BarAt(int row) const;
  // Rows as high as the text plus 2; the check column as wide.
  void SetRowHeight(int height);
  int RowHeight() const { return rowHeight_; }
  // Shows or hides the bar of the row; a bar that may not close beeps.
  void Toggle(int row);

  // The system's beep (replaced by tests).
  std::function<void()> Beep;

 signals:
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool InCheckColumn(const QPoint& at) const;
  int rowHeight_ = 16;
};

}  // namespace hqz
