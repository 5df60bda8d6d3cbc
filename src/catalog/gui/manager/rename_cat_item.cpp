/*
 * Asks for a new symbol for a catalogue item and offers a proposal to edit. AskNewCatItemSymbol
 * builds the window, runs it modally and copies the text out only after OK.
 * InstallRenameCatItemWindow puts that function into the catalogue globals, so callers can reach
 * the window through the hook without knowing its class. It has to run before the hook is first
 * used.
 */
#include "catalog/gui/manager/rename_cat_item.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "catalog/base/catalog_globals.h"
#include "controls/gui/edits/qk_edit.h"
#include "core/text/text_utils.h"

namespace hqz {

TF_RenameCatItem::TF_RenameCatItem(QWidget* owner, const std::string& oldSymbol, const std::string& proposal)
    : TdxBar_Form(owner),
      oldSymbol_(new TQKEdit(this)),
      newSymbol_(new TQKEdit(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Anuluj"), this)) {
  setObjectName(QStringLiteral("F_RenameCatItem"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8("Zmiana symbolu elementu katalogu"));
  CloseOnEsc = true;
  oldSymbol_->setObjectName(QStringLiteral("ED_OldSymbol"));
  oldSymbol_->setReadOnly(true);
  oldSymbol_->setFrame(false);
  oldSymbol_->setBackgroundRole(QPalette::Button);
  oldSymbol_->setAutoFillBackground(true);
  oldSymbol_->setStyleSheet(QStringLiteral("background: palette(button);"));
  newSymbol_->setObjectName(QStringLiteral("ED_NewSymbol"));
  newSymbol_->SetCharCase(ecUpperCase);
  ok_->setObjectName(QStringLiteral("Btn_Ok"));
  ok_->setToolTip(QString::fromUtf8("Wybranie elementu"));
  ok_->setDefault(true);
  cancel_->setObjectName(QStringLiteral("Btn_Cancel"));
  cancel_->setToolTip(QString::fromUtf8("Anulowanie"));

  auto* grid = new QGridLayout(this);
  auto* oldLabel = new QLabel(QString::fromUtf8("Stary symbol:"), this);
  oldLabel->setBuddy(oldSymbol_);
  auto* newLabel = new QLabel(QString::fromUtf8("Nowy symbol:"), this);
  newLabel->setBuddy(newSymbol_);
  grid->addWidget(oldLabel, 0, 0);
  grid->addWidget(oldSymbol_, 0, 1);
  grid->addWidget(newLabel, 1, 0);
  grid->addWidget(newSymbol_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  grid->addLayout(buttons, 2, 0, 1, 2);
  resize(360, 120);

  // Keeps OK in step with each edit, so a text of blanks alone cannot be accepted with the button.
  connect(newSymbol_, &QLineEdit::textChanged, this,
          [this] { ok_->setEnabled(!IsBlankStr(newSymbol_->Text())); });
  connect(ok_, &QPushButton::clicked, this, [this] { CloseModal(kModalOk); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
  oldSymbol_->SetText(oldSymbol);
  newSymbol_->SetText(proposal);
  // Needed besides the connection: Qt sends textChanged only for a real change, so an empty
  // proposal put into the empty field would leave OK enabled.
  ok_->setEnabled(!IsBlankStr(newSymbol_->Text()));
  newSymbol_->setFocus();
}

std::string TF_RenameCatItem::NewSymbol() const { return newSymbol_->Text(); }

bool AskNewCatItemSymbol(const std::string& oldSymbol, const std::string& proposal, std::string& newSymbol) {
  TF_RenameCatItem window(nullptr, oldSymbol, proposal);
  // On any result but OK newSymbol keeps the caller's value. The accepted text is not compared
  // with the old symbol, so the caller must expect that they may be equal.
  if (window.ShowModal() != kModalOk) return false;
  newSymbol = window.NewSymbol();
  return true;
}

void InstallRenameCatItemWindow() { CatalogGlobals().AskNewSymbol = AskNewCatItemSymbol; }

}  // namespace hqz
