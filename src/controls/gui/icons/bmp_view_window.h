#pragma once
// The bitmap and icon file viewer "Otwórz ikony": the user browses a folder
// for small bitmaps (and icons, when the options list them), sees them with
// previews and picks one or more. The folder is always read by its path; the
// process's current folder stays as it is.
#include <QString>
#include <memory>
#include <set>
#include <string>

#include "controls/gui/icons/modal_bar_form.h"

class QFileSystemModel;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeView;

namespace hqz {

class TBmpList;
class TBmpViewOptions;
class TControlTimer;
class TCustomQKField;
class TQKDBCaptionLabel;
class TQKDBCheckBox;
class TQKDBEdit;
class TQKEdit;

class TF_BMPViewAppl : public TModalBarForm {
  Q_OBJECT
 public:
  explicit TF_BMPViewAppl(QWidget* parent = nullptr);
  ~TF_BMPViewAppl() override;

  TBmpViewOptions& Options() const { return *options_; }
  TQKEdit* Edit1() const { return edit1_; }
  QFrame* Panel1() const { return panel1_; }
  // The folder tree, made when it first drops down (none before).
  QTreeView* ShellTree1() const { return shellTree1_; }
  QLabel* Label2() const { return label2_; }
  QToolButton* BtnBitBtnSampleEnab() const { return sampleEnab_; }
  QToolButton* BtnBitBtnSampleDisab() const { return sampleDisab_; }
  TBmpList* BmpList() const { return bmpList_; }
  TQKDBEdit* QKDBEdit1() const { return columnsEdit_; }
  TQKDBEdit* QKDBEdit2() const { return itemSizeEdit_; }
  TQKDBCheckBox* QKDBCheckBox(int index) const { return checks_[index]; }
  QPushButton* Btn_Ok() const { return btnOk_; }
  QPushButton* Btn_Cancel() const { return btnCancel_; }
  QPushButton* Btn_Help() const { return btnHelp_; }

  // The folder's picture files anew (a folder that does not exist: none, OK disabled).
  void ReadList();
  // The folder watch's tick: the list is read again when a file is new or changed.
  void WatchFolder();
  // The previews and the size of the focused row; OK while rows are selected.
  void SelectionChanged();
  // Drops the folder tree down under the folder box.
  void DropDownTree();
  // The tree's folder became Path: it is the options' folder and the list is read.
  void TreeFolderChanged(const QString& path);
  // The folder as the options hold it, as a path of the file system.
  QString Folder() const;
  // The file names of the selected rows, in list order.
  QStringList SelectedFiles() const;

  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormClose() override;

 private:
  // The settings, the folder box and the list, read as the window is shown.
  void PrepareShow();
  void OptionChanged(TCustomQKField& field);
  void ShowShortFolder();
  void MoveTreeTo(const QString& path);
  void EnsureTree();
  void EnsureCompletion();
  void ClearPreview(const QString& size);

  std::unique_ptr<TBmpViewOptions> options_;
  std::unique_ptr<TControlTimer> timer_;
  std::set<std::string> remembered_;
  TQKEdit* edit1_;
  QFrame* panel1_;
  QTreeView* shellTree1_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QLabel* label2_;
  QToolButton* sampleEnab_;
  QToolButton* sampleDisab_;
  TBmpList* bmpList_;
  TQKDBEdit* columnsEdit_;
  TQKDBEdit* itemSizeEdit_;
  TQKDBCheckBox* checks_[3];
  QPushButton* btnOk_;
  QPushButton* btnCancel_;
  QPushButton* btnHelp_;
  bool movingTree_ = false;
};

}  // namespace hqz
