#pragma once
// The viewer's list of picture files: a wrapping list of fixed rows in a
// number of columns, each row the picture (decoded once, when it is first
// painted or asked for) and the file's name as the options show it. A row
// whose file is gone is not painted.
#include <QDir>
#include <QListWidget>
#include <QString>

#include "controls/icons/picture_file.h"
#include "core/drawing/canvas.h"

namespace hqz {

class TBmpRow;
class TBmpViewOptions;

// A row's name as the options show it: its first 12 characters, lower-cased
// with lowerCase, cut before its first "." without showExt.
QString BmpListRowText(const QString& name, bool showExt, bool lowerCase);

// Where a picture of the height goes in a row of the height, from the row's
// top-left corner, and the side of the square part shown (side).
TPoint BmpListPictureOffset(int pictureHeight, int rowHeight, int& side);

class TBmpList : public QListWidget {
  Q_OBJECT
 public:
  TBmpList(const TBmpViewOptions& options, QWidget* parent = nullptr);

  // Rows laid out in columns of the list's width divided by Columns.
  void SetLayout(int columns, int rowHeight);
  int Columns() const { return columns_; }
  int RowHeight() const { return rowHeight_; }

  // Adds the file Name of Folder; its picture is read when first needed
  // (none when it does not decode or passes the bounds).
  void AddFile(const QDir& folder, const QString& name);
  QString FileName(int row) const;
  QString FullName(int row) const;
  TPictureKind Kind(int row) const;
  // The decoded picture; null when it did not decode.
  const TBitmap* Picture(int row) const;
  // The text height of "X" in the window's font, the names' vertical place.
  int TextHeight = 13;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TBmpListDelegate;
  const TBmpRow* Row(int row) const;
  const TBmpViewOptions& options_;
  int columns_ = 2;
  int rowHeight_ = 20;
};

}  // namespace hqz
