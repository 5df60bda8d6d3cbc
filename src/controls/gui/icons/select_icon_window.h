#pragma once
// The icon picker "Wybór ikony": every image of an image list in a grid of
// ten columns; the user chooses one, or imports further images from bitmap
// files through the file viewer (an identical image already in the list is
// reused).
#include <functional>
#include <memory>

#include "controls/gui/icons/modal_bar_form.h"

class QPushButton;

namespace hqz {

class TF_BMPViewAppl;
class TImageList;
class TLookUp;
class TLookUpListBox;

class TF_SelectIcon : public TModalBarForm {
  Q_OBJECT
 public:
  TF_SelectIcon(TImageList& images, QWidget* parent = nullptr);
  ~TF_SelectIcon() override;

  TLookUp& LookUp() const { return *lookUp_; }
  TLookUpListBox* LookUpListBox() const { return listBox_; }
  QPushButton* Btn_Ok() const { return btnOk_; }
  QPushButton* Btn_Cancel() const { return btnCancel_; }
  QPushButton* Btn_Help() const { return btnHelp_; }
  QPushButton* Btn_Open() const { return btnOpen_; }
  QPushButton* Btn_Delete() const { return btnDelete_; }

  int ChosenIndex() const { return chosenIndex_; }
  // One item per image, in index order; the chosen image's row selected
  // (row 0 when it is beyond the rows).
  void FillIcons();
  void UpdateButtons();
  // The selected icon becomes the choice and the window closes with OK.
  void Choose();
  // Opens the file viewer and adds the files selected in it.
  void Import();

  // Runs the file viewer modally: true for OK. Tests put in their own.
  std::function<bool(TF_BMPViewAppl& viewer)> RunViewer;

 protected:
  void showEvent(QShowEvent* event) override;
  void FormClose() override;

 private:
  TImageList& images_;
  std::unique_ptr<TLookUp> lookUp_;
  TLookUpListBox* listBox_;
  QPushButton* btnOk_;
  QPushButton* btnCancel_;
  QPushButton* btnHelp_;
  QPushButton* btnOpen_;
  QPushButton* btnDelete_;
  int chosenIndex_ = 0;
};

// Opens the picker owned by Owner over the images: true with the chosen
// index in Index when the user chose one; false, Index unchanged,
// otherwise. The picker always starts on the first icon.
bool SelectIconFromImageList(QWidget* owner, TImageList& images, int& index);
// The same as a plain answer: the chosen index, -1 when none was chosen.
int SelectIcon(QWidget* owner, TImageList& images);

}  // namespace hqz
