#pragma once
// The name dialog of a tool bar: a new bar's name or a bar's new name. OK
// is enabled only while the name is not empty and is refused with an error
// box while another bar has that caption.
#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;

namespace hqz {

class TBarNameDialog : public QDialog {
  Q_OBJECT
 public:
  // Taken answers whether another bar (not the one being renamed) has the caption.
  using TTakenCheck = std::function<bool(const QString& caption)>;
  TBarNameDialog(bool newBar, const QString& name, TTakenCheck taken, QWidget* parent = nullptr);

  QString Name() const;
  QLineEdit* NameBox() const { return name_; }
  QPushButton* OkButton() const { return ok_; }

  void accept() override;

 private:
  TTakenCheck taken_;
  QLineEdit* name_;
  QPushButton* ok_;
};

// Opens the dialog modally; true with the chosen name in Name after OK.
bool EditBarName(bool newBar, QString& name, const TBarNameDialog::TTakenCheck& taken, QWidget* parent);

}  // namespace hqz
