/*
 * Asks for the name of a toolbar, for a new one or a renaming, and accepts it when it is neither
 * empty nor taken. EditBarName runs the dialog modally; the OK button leads to the accept
 * override, which consults the caller's check before it lets the dialog close.
 */
#include "controls/gui/customizing/bar_name_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/codepage.h"
#include "core/base/format.h"
#include "core/messages/message_box.h"
#include "core/text/cp1250_literal.h"

namespace hqz {

TBarNameDialog::TBarNameDialog(bool newBar, const QString& name, TTakenCheck taken, QWidget* parent)
    : QDialog(parent), taken_(std::move(taken)), name_(new QLineEdit(name, this)) {
  setObjectName(QStringLiteral("dxBarNameForm"));
  setWindowTitle(newBar ? QStringLiteral("Nowy pasek narzędzi ") : QStringLiteral("Zmień nazwę paska narzędzi"));
  auto* label = new QLabel(QStringLiteral("Nazwa &paska narzędzi:"), this);
  // The buddy makes Alt+P, from the label's ampersand, move the focus to the name field.
  label->setBuddy(name_);
  name_->setObjectName(QStringLiteral("EName"));
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("BOK"));
  ok_->setDefault(true);
  buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &TBarNameDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TBarNameDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(name_);
  layout->addWidget(buttons);
  auto update = [this] { ok_->setEnabled(!name_->text().isEmpty()); };
  connect(name_, &QLineEdit::textChanged, this, update);
  // The start text was set before the connection and sent no signal, so the button's first state
  // is set by hand.
  update();
  name_->selectAll();
}

QString TBarNameDialog::Name() const { return name_->text(); }

void TBarNameDialog::accept() {
  // Guards ways of accepting other than the disabled button.
  if (Name().isEmpty()) return;
  // The check is optional. It also gets an unchanged name on renaming, so the caller decides
  // whether the bar's own name counts as taken.
  if (taken_ && taken_(Name())) {
    ShowErrorFmt("Pasek narzędzi o nazwie '%s' już istnieje. Wprowadź inną nazwę."_cp,
                 {ToCp1250(Name().toStdString())});
    // The dialog stays open with the text as typed.
    return;
  }
  QDialog::accept();
}

bool EditBarName(bool newBar, QString& name, const TBarNameDialog::TTakenCheck& taken, QWidget* parent) {
  TBarNameDialog dialog(newBar, name, taken, parent);
  // On cancel the caller's name is left untouched.
  if (dialog.exec() != QDialog::Accepted) return false;
  name = dialog.Name();
  return true;
}

}  // namespace hqz
