#pragma once
// The base of the global data pages and the columns they are laid out in.
// A page holds its controls in a scrolled area, since the container is
// often smaller than the fields a page shows; the columns hold group boxes
// of field rows (caption, control, units) and check boxes, skipping the
// fields of modules that do not exist.
#include <memory>
#include <string>

#include "shell/gui/base_form.h"

class QScrollArea;

namespace hqz {

class TCustomQKField;
class TFieldRows;
class TQKDBCheckBox;
class TQKGroupBox;

class TGlobalDataPage : public TdxBar_Form {
  Q_OBJECT
 public:
  // Name: the window's name.
  TGlobalDataPage(QWidget* parent, const char* name);
  // The widget the page's controls lie on.
  QWidget* Content() const { return content_; }
  // The content's size once its controls are placed.
  void FitContent();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QScrollArea* scroll_;
  QWidget* content_;
};

class TPageColumn {
 public:
  static constexpr int kWidth = 330;
  // The column from Left on Page's content.
  TPageColumn(TGlobalDataPage& page, int left, int captionWidth = 170, int editWidth = 80, int unitsWidth = 50);
  ~TPageColumn();
  TPageColumn(const TPageColumn&) = delete;
  TPageColumn& operator=(const TPageColumn&) = delete;

  // A group box named Name with Caption that the next rows go into, until
  // the next group or EndGroup; rows outside a group go straight below.
  TQKGroupBox* Group(const char* name, const std::string& caption);
  void EndGroup();
  // Space before the next row.
  void Skip(int height) {
    EndGroup();
    top_ += height;
  }
  // A row of the field: a look-up as combo box, any other as edit. None: nothing.
  void Add(TCustomQKField* field);
  // A check box of the field over the row (none: nothing).
  TQKDBCheckBox* Check(TCustomQKField* field);
  // A label field's text over the row, Lines high.
  void Text(TCustomQKField* field, int lines);
  // A control of the column's width placed as a row.
  void Wide(QWidget& control, int height);
  int Bottom() const { return top_; }

 private:
  // The rows of the open group, or of a plain strip made for the rows
  // outside a group.
  TFieldRows& Rows();
  QWidget& Holder();

  TGlobalDataPage& page_;
  int left_, captionWidth_, editWidth_, unitsWidth_;
  int top_ = 4;
  QWidget* holder_ = nullptr;
  bool framed_ = false;
  std::unique_ptr<TFieldRows> rows_;
};

}  // namespace hqz
