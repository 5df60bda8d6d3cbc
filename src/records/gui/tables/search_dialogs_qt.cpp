/*
 * Builds the find dialog and the replace dialog from one shared search state and writes the
 * controls back to that state on confirmation. Build lays out both dialogs, its replace flag
 * adding the second text box, the symbol buttons, the question option and the button for replacing
 * all. A confirming button runs the virtual TakeOver, then done() with a result code that Run
 * hands back to the caller; cancelling skips TakeOver. Callers reach the dialogs through a single
 * service object, which creates a new dialog for every call and is put in or taken out by pointer.
 */
#include "records/gui/tables/search_dialogs_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "core/gui/qt_canvas.h"
#include "records/binding/field.h"
#include "records/fields/field_pull_down.h"

namespace hqz {
namespace {

constexpr int kHistoryLength = 10;
// Equals QDialog::Accepted, so done() with it also emits accepted().
constexpr int kFoundResult = 1;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Qt makes the first entry added to an empty box current and shows it as the edit text, so the
// wanted text is set after the entries. NoInsert keeps Enter from adding the typed text to the
// list; the history grows in TakeOver instead.
QComboBox* HistoryBox(QWidget* parent, const char* name, const TStringList& history, const std::string& text) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setMinimumContentsLength(30);
  for (const std::string& entry : history.Items()) box->addItem(ToQString(entry));
  box->setEditText(ToQString(text));
  return box;
}

// The parent decides which radio buttons exclude one another, so the buttons of one choice must
// share a group box. Should the state hold two true flags of a group, the button created later
// stays checked.
QRadioButton* Radio(QWidget* parent, QLayout* layout, const char* name, const char* caption, bool checked) {
  auto* button = new QRadioButton(Text(caption), parent);
  button->setObjectName(name);
  button->setChecked(checked);
  layout->addWidget(button);
  return button;
}

QCheckBox* Check(QWidget* parent, QLayout* layout, const char* name, const char* caption, bool checked) {
  auto* box = new QCheckBox(Text(caption), parent);
  box->setObjectName(name);
  box->setChecked(checked);
  layout->addWidget(box);
  return box;
}

// The layout is attached to the group here because callers fetch it again through layout().
QGroupBox* Group(QWidget* parent, const char* caption) {
  auto* group = new QGroupBox(Text(caption), parent);
  new QVBoxLayout(group);
  return group;
}

// For an editable box currentText() is the text in the edit line, whether or not it is an entry of
// the list.
std::string BoxText(const QComboBox* box) { return FromQString(box->currentText()); }

TStringList History(const TStringList& earlier, const QComboBox* box) {
  TStringList history = earlier;
  AddToSearchHistory(history, BoxText(box));
  return history;
}

// The symbol button of a text box: the field's pull-down (its catalogue)
// on the box's text; a chosen symbol goes into the box.
QPushButton* SymbolButton(QWidget* parent, const char* name, QComboBox* box, TCustomQKField* field) {
  auto* button = new QPushButton(Text("..."), parent);
  button->setObjectName(name);
  // Without focus of its own, a click leaves the caret in the text box.
  button->setFocusPolicy(Qt::NoFocus);
  button->setVisible(field && field->GetCat());
  // The dialog is the context object, so the connection ends with it and box may be a plain
  // pointer. Field must outlive the dialog.
  QObject::connect(button, &QPushButton::clicked, parent, [box, field] {
    if (!field) return;
    TFieldPullDownRequest request;
    request.Text = BoxText(box);
    // Screen coordinates of the whole box, so that the pull-down can be placed against it.
    const QRect at(box->mapToGlobal(QPoint(0, 0)), box->size());
    request.X = at.x();
    request.Y = at.y();
    request.W = at.width();
    request.H = at.height();
    // The callback is kept in the request and guards itself against running after the box is
    // destroyed. The chosen text replaces the whole content of the box.
    const QPointer<QComboBox> alive(box);
    request.OnSetText = [alive](TStreamableObject*, const std::string& newText, const std::string& textPrefix) {
      if (alive) alive->setEditText(ToQString(textPrefix + newText));
    };
    PullDown(*field, request);
  });
  return button;
}

// Runs the dialog modally and gives the focus back to the widget that had it.
int Run(TF_Search& dialog) {
  // The modal loop can destroy the widget that had the focus; the guarded pointer then turns null
  // and the focus is left alone.
  const QPointer<QWidget> focused = QApplication::focusWidget();
  const int result = dialog.exec();
  if (focused) {
    focused->activateWindow();
    focused->setFocus();
  }
  return result;
}

}  // namespace

void AddToSearchHistory(TStringList& history, const std::string& text) {
  // The new list is gathered apart, since history is read while it is built. With a, b, c stored,
  // adding b gives b, a, c; a new text on ten entries drops the last one. A blank text adds
  // nothing.
  std::vector<std::string> entries;
  if (!text.empty()) entries.push_back(text);
  for (const std::string& entry : history.Items())
    if (entry != text && static_cast<int>(entries.size()) < kHistoryLength) entries.push_back(entry);
  history.Clear();
  for (std::string& entry : entries) history.Add(std::move(entry));
}

// ---- the find dialog ----

TF_Search::TF_Search(QWidget* owner, TSearchReplace& state) : TF_Search(owner, state, false, nullptr) {}

// Build runs in the base constructor, so the controls exist by the time TF_SearchReplace connects
// to them.
TF_Search::TF_Search(QWidget* owner, TSearchReplace& state, bool replace, TCustomQKField* field)
    : QDialog(owner), state_(state) {
  Build(replace, field);
}

void TF_Search::Build(bool replace, TCustomQKField* field) {
  setObjectName(replace ? "F_SearchReplace" : "F_Search");
  setWindowTitle(Text(replace ? "Zastąp" : "Znajdź"));
  auto* layout = new QVBoxLayout(this);

  auto* texts = new QGridLayout();
  layout->addLayout(texts);
  strings_ = HistoryBox(this, "CB_Strings", state_.SearchHistory, state_.SearchText);
  auto* label = new QLabel(Text("&Szukany tekst:"), this);
  // The buddy lets the label's Alt shortcut move the focus to the box.
  label->setBuddy(strings_);
  texts->addWidget(label, 0, 0);
  texts->addWidget(strings_, 0, 1);
  if (replace) {
    symbol_ = SymbolButton(this, "Btn_Symbol", strings_, field);
    texts->addWidget(symbol_, 0, 2);
    newStrings_ = HistoryBox(this, "CB_NewStrings", state_.ReplaceHistory, state_.ReplaceText);
    auto* newLabel = new QLabel(Text("&Zamień na:"), this);
    newLabel->setBuddy(newStrings_);
    texts->addWidget(newLabel, 1, 0);
    texts->addWidget(newStrings_, 1, 1);
    newSymbol_ = SymbolButton(this, "Btn_NewSymbol", newStrings_, field);
    texts->addWidget(newSymbol_, 1, 2);
  }

  auto* groups = new QGridLayout();
  layout->addLayout(groups);
  QGroupBox* options = Group(this, "Opcje");
  caseSens_ = Check(options, options->layout(), "CaseSens", "&Uwzględniaj wielkość liter", state_.CaseSens);
  wordsOnly_ = Check(options, options->layout(), "WordsOnly", "Tylko &całe wyrazy", state_.WordsOnly);
  if (replace) question_ = Check(options, options->layout(), "Question", "&Pytaj przed zamianą", state_.Question);
  QGroupBox* scope = Group(this, "Zakres");
  global_ = Radio(scope, scope->layout(), "Global", "Cała &tabela", state_.Global);
  selection_ = Radio(scope, scope->layout(), "Selection", "Zaznaczony &blok", state_.Selection);
  column_ = Radio(scope, scope->layout(), "Column", "Bieżąca k&olumna", state_.Column);
  QGroupBox* direction = Group(this, "Kierunek");
  searchUp_ = Radio(direction, direction->layout(), "SearchUp", "W &górę", state_.SearchUp);
  searchDown_ = Radio(direction, direction->layout(), "SearchDown", "W &dół", state_.SearchDown);
  QGroupBox* origin = Group(this, "Początek");
  fromCaret_ = Radio(origin, origin->layout(), "FromCaret", "Od &kursora", state_.FromCaret);
  fromStart_ = Radio(origin, origin->layout(), "FromStart", "Od pocz&ątku", state_.FromStart);
  groups->addWidget(options, 0, 0);
  groups->addWidget(scope, 0, 1);
  groups->addWidget(direction, 1, 0);
  groups->addWidget(origin, 1, 1);

  auto* buttons = new QHBoxLayout();
  layout->addLayout(buttons);
  buttons->addStretch();
  ok_ = new QPushButton(Text(replace ? "Za&mień" : "&Znajdź"), this);
  ok_->setObjectName("Btn_OK");
  // Enter in a text box presses this button.
  ok_->setDefault(true);
  buttons->addWidget(ok_);
  connect(ok_, &QPushButton::clicked, this, &TF_Search::accept);
  if (replace) {
    // Left unconnected here, as its slot belongs to TF_SearchReplace, whose constructor connects
    // it.
    all_ = new QPushButton(Text("&Wszystkie"), this);
    all_->setObjectName("Btn_All");
    buttons->addWidget(all_);
  }
  cancel_ = new QPushButton(Text("Anuluj"), this);
  cancel_->setObjectName("Btn_Cancel");
  buttons->addWidget(cancel_);
  connect(cancel_, &QPushButton::clicked, this, &TF_Search::reject);
  strings_->setFocus();
  // With the old text selected, typing replaces it at once.
  strings_->lineEdit()->selectAll();
}

// Every flag of a radio group is written, the false ones too, so a choice made earlier does not
// stay set beside the new one.
void TF_Search::TakeOver() {
  state_.SearchHistory = History(state_.SearchHistory, strings_);
  state_.SearchText = BoxText(strings_);
  state_.CaseSens = caseSens_->isChecked();
  state_.WordsOnly = wordsOnly_->isChecked();
  state_.Global = global_->isChecked();
  state_.Selection = selection_->isChecked();
  state_.Column = column_->isChecked();
  state_.SearchUp = searchUp_->isChecked();
  state_.SearchDown = searchDown_->isChecked();
  state_.FromCaret = fromCaret_->isChecked();
  state_.FromStart = fromStart_->isChecked();
}

void TF_Search::accept() {
  // Virtual: in the replace dialog this also stores the replacement text, its history and the
  // question option.
  TakeOver();
  done(kFoundResult);
}

// Escape and closing the window also arrive here, so they give the same result as the cancel
// button instead of QDialog's 0.
void TF_Search::reject() { done(kSearchCancelled); }

// ---- the replace dialog ----

TF_SearchReplace::TF_SearchReplace(QWidget* owner, TSearchReplace& state, TCustomQKField* field)
    : TF_Search(owner, state, true, field) {
  connect(all_, &QPushButton::clicked, this, &TF_SearchReplace::AcceptAll);
}

void TF_SearchReplace::TakeOver() {
  TF_Search::TakeOver();
  state_.ReplaceHistory = History(state_.ReplaceHistory, newStrings_);
  state_.ReplaceText = BoxText(newStrings_);
  state_.Question = question_->isChecked();
}

// Stores the same values as accept(); the result code alone tells the caller to replace
// everything.
void TF_SearchReplace::AcceptAll() {
  TakeOver();
  done(kReplaceAllResult);
}

// ---- installed ----

int TSearchDialogsQt::ShowFind(TSearchReplace& state) {
  TF_Search dialog(QApplication::activeWindow(), state);
  return Run(dialog);
}

int TSearchDialogsQt::ShowReplace(TSearchReplace& state, TComponent* field) {
  // A null component, or one that is no TCustomQKField, gives a null field, and the symbol buttons
  // stay hidden.
  TF_SearchReplace dialog(QApplication::activeWindow(), state, dynamic_cast<TCustomQKField*>(field));
  return Run(dialog);
}

namespace {
// Created on first use and kept until the program ends, so the installed pointer stays valid.
TSearchDialogsQt& Dialogs() {
  static TSearchDialogsQt dialogs;
  return dialogs;
}
}  // namespace

void InstallQtSearchDialogs() { InstallSearchDialogs(&Dialogs()); }

void UninstallQtSearchDialogs() {
  // Installing null returns the dialogs in use, which is how they are compared with ours; a
  // different one is put back.
  ISearchDialogs* current = InstallSearchDialogs(nullptr);
  if (current != &Dialogs()) InstallSearchDialogs(current);  // others' dialogs stay
}

}  // namespace hqz
