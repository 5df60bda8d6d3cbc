#pragma once
// The about box, which is also the splash while the program starts: the
// program's name and version, the firm's and the maker's blocks, the date of
// the installed version. Its pictures are drawn in code.
#include <QDialog>

class QLabel;
class QPushButton;

namespace hqz {

class TF_About : public QDialog {
  Q_OBJECT
 public:
  // A splash never shows its OK button.
  explicit TF_About(bool splash = false, QWidget* parent = nullptr);

  QLabel* L_ApplName = nullptr;
  QLabel* L_ApplVersion = nullptr;
  QLabel* L_FirmName = nullptr;
  QLabel* L_FirmAddress = nullptr;
  QLabel* L_FirmPhoneFax = nullptr;
  QLabel* L_FirmWWW = nullptr;
  QLabel* L_FirmEmail = nullptr;
  QLabel* L_ZelmorName = nullptr;
  QLabel* L_ZelmorAddress = nullptr;
  QLabel* L_ZelmorPhoneFax = nullptr;
  QLabel* L_ZelmorWWW = nullptr;
  QLabel* L_ZelmorEMail = nullptr;
  QLabel* L_ZelmorCopyRight = nullptr;
  QLabel* L_Authors = nullptr;
  QLabel* L_ProgramVersionDate = nullptr;
  QPushButton* Btn_Ok = nullptr;
  bool FirmLogoVisible = true;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool splash_;
};

}  // namespace hqz
