#pragma once
// The table's format dialog: the table's view-format tree in the format
// editor, every change applied to the table at once. It stays open beside
// the table (not modal, on top) and frees itself when it closes; one is open
// at a time in the program, held by TabFormatForms().
#include <QDialog>
#include <QTimer>
#include <memory>

#include "records/tables/tab_format_form.h"

class QPushButton;

namespace hqz {

class TCustomItemViewFormat;
class TCustomTabData;
class TF_VisibilityFormat;
class TViewFormatObjectLink;

class TF_TabFormat : public QDialog, public ITabFormatForm {
  Q_OBJECT
 public:
  // ViewFormat null: the table's own (prepared as for the sort dialog), which
  // the dialog follows when the table rebuilds or replaces it; a given
  // format must outlive the dialog. The new dialog becomes the program's
  // open one; one open before is freed.
  TF_TabFormat(QWidget* owner, TCustomItemViewFormat* viewFormat, TCustomTabData& table);
  // Clears the program's reference when it is this dialog.
  ~TF_TabFormat() override;

  // The open format dialog of the program, or null.
  static TF_TabFormat* Current();
  // The holder frees it: Release.
  void FreeForm() override { Release(); }

  TCustomTabData& Table() const { return table_; }
  TCustomItemViewFormat* ViewFormat() const { return viewFormat_; }
  TF_VisibilityFormat* Editor() const { return editor_; }
  QPushButton* Btn_Close() const { return close_; }
  QTimer& FocusTimer() { return focusTimer_; }

  // The table's format change "format dialog applied".
  void Apply();
  // Lists the tree's nodes again: the rows keep their selection and focus
  // while the listed nodes stay the same. Without a format any more the
  // dialog is released.
  void RefreshTree();
  // Closes without applying (the table or its format goes away): the rows
  // and links go at once, the dialog itself once control is back in the
  // event loop.
  void Release();

 protected:
  // Applies once more, empties the rows, frees the links, stores the
  // placement; the dialog is freed.
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void reject() override { close(); }

 private:
  // The links of the listed nodes under a new top link: neither the root nor
  // a table's body lists itself, only their children.
  void CollectNodes();
  // An editor of the shown format in Panel, applying through the dialog.
  TF_VisibilityFormat* MakeEditor(QWidget& panel);
  // The dialog lets go of the table: no more applies, no rows, no links.
  void Finish();

  TCustomTabData& table_;
  // The format given to the dialog, or null for the table's own.
  TCustomItemViewFormat* givenFormat_;
  TCustomItemViewFormat* viewFormat_;  // not owned
  std::unique_ptr<TViewFormatObjectLink> links_;
  TF_VisibilityFormat* editor_ = nullptr;
  QPushButton* close_;
  QTimer focusTimer_;
  bool released_ = false;
};

}  // namespace hqz
