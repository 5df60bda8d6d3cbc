#pragma once
// The rename window ("Zmiana symbolu elementu katalogu"): the old symbol,
// read-only, and the new one in upper case; OK only for a non-blank text.
#include <string>

#include "shell/gui/base_form.h"

class QPushButton;

namespace hqz {

class TQKEdit;

class TF_RenameCatItem : public TdxBar_Form {
  Q_OBJECT
 public:
  TF_RenameCatItem(QWidget* owner, const std::string& oldSymbol, const std::string& proposal);

  TQKEdit* ED_OldSymbol() const { return oldSymbol_; }
  TQKEdit* ED_NewSymbol() const { return newSymbol_; }
  QPushButton* Btn_Ok() const { return ok_; }
  QPushButton* Btn_Cancel() const { return cancel_; }
  std::string NewSymbol() const;

 private:
  TQKEdit* oldSymbol_;
  TQKEdit* newSymbol_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

// Shows the window modally: true with the accepted symbol.
bool AskNewCatItemSymbol(const std::string& oldSymbol, const std::string& proposal, std::string& newSymbol);
// CatalogGlobals().AskNewSymbol becomes AskNewCatItemSymbol.
void InstallRenameCatItemWindow();

}  // namespace hqz
