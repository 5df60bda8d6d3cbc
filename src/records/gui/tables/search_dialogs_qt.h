#pragma once
// The find dialog "Znajdź" and the replace dialog "Zastąp" of the table
// windows, over the shared search state: they show its texts, histories and
// options and write them back when confirmed.
#include <QDialog>
#include <string>

#include "records/tables/search_replace.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace hqz {

class TCustomQKField;

// A history as the dialogs keep it: Text first (unless blank), then the
// earlier entries without it, at most ten.
void AddToSearchHistory(TStringList& history, const std::string& text);

class TF_Search : public QDialog {
  Q_OBJECT
 public:
  // The find dialog on State (not owned; written only on confirmation).
  TF_Search(QWidget* owner, TSearchReplace& state);

  QComboBox* CB_Strings() const { return strings_; }
  QCheckBox* CaseSens() const { return caseSens_; }
  QCheckBox* WordsOnly() const { return wordsOnly_; }
  QRadioButton* Global() const { return global_; }
  QRadioButton* Selection() const { return selection_; }
  QRadioButton* Column() const { return column_; }
  QRadioButton* SearchUp() const { return searchUp_; }
  QRadioButton* SearchDown() const { return searchDown_; }
  QRadioButton* FromCaret() const { return fromCaret_; }
  QRadioButton* FromStart() const { return fromStart_; }
  QPushButton* Btn_OK() const { return ok_; }
  QPushButton* Btn_Cancel() const { return cancel_; }

  // Takes the controls over into the state and ends with 1.
  void accept() override;
  // Ends with 2 (cancelled), the state unchanged.
  void reject() override;

 protected:
  // Replace: the dialog with the replacement box, its options and "Wszystkie".
  TF_Search(QWidget* owner, TSearchReplace& state, bool replace, TCustomQKField* field);
  // Writes the controls into the state.
  virtual void TakeOver();
  TSearchReplace& state_;
  // The replace dialog's own controls (null in the find dialog).
  QComboBox* newStrings_ = nullptr;
  QCheckBox* question_ = nullptr;
  QPushButton* all_ = nullptr;
  QPushButton* symbol_ = nullptr;
  QPushButton* newSymbol_ = nullptr;

 private:
  void Build(bool replace, TCustomQKField* field);

  QComboBox* strings_ = nullptr;
  QCheckBox* caseSens_ = nullptr;
  QCheckBox* wordsOnly_ = nullptr;
  QRadioButton* global_ = nullptr;
  QRadioButton* selection_ = nullptr;
  QRadioButton* column_ = nullptr;
  QRadioButton* searchUp_ = nullptr;
  QRadioButton* searchDown_ = nullptr;
  QRadioButton* fromCaret_ = nullptr;
  QRadioButton* fromStart_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class TF_SearchReplace : public TF_Search {
  Q_OBJECT
 public:
  // Field (not owned; null for a plain table) offers its catalogue's
  // symbols on the two symbol buttons.
  TF_SearchReplace(QWidget* owner, TSearchReplace& state, TCustomQKField* field);

  QComboBox* CB_NewStrings() const { return newStrings_; }
  QCheckBox* Question() const { return question_; }
  QPushButton* Btn_All() const { return all_; }
  // The symbol buttons of the search and the replacement text (hidden
  // without a field that has a catalogue).
  QPushButton* Btn_Symbol() const { return symbol_; }
  QPushButton* Btn_NewSymbol() const { return newSymbol_; }

  // Takes the controls over and ends with 8.
  void AcceptAll();

 protected:
  void TakeOver() override;
};

// The dialogs as the search state shows them: modal on the active window,
// the focus given back to the widget that had it.
class TSearchDialogsQt final : public ISearchDialogs {
 public:
  int ShowFind(TSearchReplace& state) override;
  int ShowReplace(TSearchReplace& state, TComponent* field) override;
};

// Installs the dialogs for the life of the program, and takes them out again.
void InstallQtSearchDialogs();
void UninstallQtSearchDialogs();

}  // namespace hqz
