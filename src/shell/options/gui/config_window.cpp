/*
 * Runs the options window as a form that holds input back until OK. The constructor builds the
 * pages and fills the controls from the option fields; from then on the controls keep what the
 * user enters. Closing goes through done(): on OK it asks ControlsAccept, then lets WriteOptions
 * move the values into their fields, while Cancel skips both. checks_ and boundChecks_ link
 * building to writing, so a check box not made through AddCheck or AddBoundCheck is not written.
 */
#include "shell/options/gui/config_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/window_helpers.h"
#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "records/base/records_messages.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "shell/system_fonts.h"
#include "shell/system_module.h"

namespace hqz {

namespace {

constexpr int kConfigStore = 1;
// Names the window and is also the key of its saved page and placement, so a new name loses what
// users have stored.
const char* const kWindowName = "F_ConfigHQZ";

QString Caption(const TCustomQKField& field) { return ToQString(field.GetCaption()); }

}  // namespace

// ---- the font choice ----

TF_SelectFont::TF_SelectFont(QWidget* parent)
    : QWidget(parent),
      name_(new QComboBox(this)),
      style_(new QComboBox(this)),
      size_(new QSpinBox(this)),
      preview_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("F_SelectFont"));
  for (const QString& family : QFontDatabase::families())
    if (QFontDatabase::isFixedPitch(family)) name_->addItem(family);
  // The ids run in step with the row numbers, 0 to 7, which lets SetFont and GetFont use the
  // current index as the style id. The names need eight consecutive entries in the string table.
  for (int id = 0; id < 8; ++id) style_->addItem(ToQString(LoadStr(kStrFontStyleNormal + id)), id);
  size_->setRange(2, 73);
  preview_->setObjectName(QStringLiteral("Mem_FontPreview"));
  preview_->setPlainText(QStringLiteral("AaBbĄąĘęŁłŃńÓóŚśŹźŻż 0123456789"));
  auto* form = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Czcion&ka"), this));
  row->addWidget(name_, 1);
  row->addWidget(new QLabel(QStringLiteral("&Styl czcionki"), this));
  row->addWidget(style_);
  row->addWidget(new QLabel(QStringLiteral("&Wielkość"), this));
  row->addWidget(size_);
  form->addLayout(row);
  form->addWidget(preview_, 1);
  // Connected once the boxes are filled, since the first item added to an empty box already
  // changes its index.
  connect(name_, &QComboBox::currentIndexChanged, this, &TF_SelectFont::UpdatePreview);
  connect(style_, &QComboBox::currentIndexChanged, this, &TF_SelectFont::UpdatePreview);
  connect(size_, &QSpinBox::valueChanged, this, &TF_SelectFont::UpdatePreview);
}

void TF_SelectFont::SetFont(const TFont& font) {
  const QString name = ToQString(font.Name);
  // A font that is not fixed-pitch or not installed is added at the top, so that it can be
  // selected and read back by GetFont. The name is looked up again because the insertion moves the
  // rows.
  if (name_->findText(name) < 0) name_->insertItem(0, name);
  name_->setCurrentIndex(name_->findText(name));
  style_->setCurrentIndex(StyleIdOfStyle(font.Style));
  // The spin box clamps to its range: a size of 80 becomes 73.
  size_->setValue(font.Size);
  // The setters signal only a real change; this call covers a font equal to the one already
  // chosen.
  UpdatePreview();
}

void TF_SelectFont::GetFont(TFont& font) const {
  // Starts from the caller's font, so that what the page does not offer is carried along.
  TFont chosen = font;
  chosen.Name = FromQString(name_->currentText());
  chosen.Style = StyleOfStyleId(style_->currentIndex());
  chosen.Size = size_->value();
  TakeChosenFont(chosen, font);
}

void TF_SelectFont::UpdatePreview() {
  QFont font(name_->currentText());
  font.setPointSize(size_->value());
  const TFontStyles style = StyleOfStyleId(style_->currentIndex());
  font.setBold(style & fsBold);
  font.setItalic(style & fsItalic);
  font.setUnderline(style & fsUnderline);
  preview_->setFont(font);
}

// Reads the field once and remembers the pair; nothing links the two until WriteOptions copies the
// tick back. The box must already have a layout, as group() gives it.
QCheckBox* TF_ConfigHQZ::AddCheck(QWidget* box, TCustomQKField& field) {
  auto* check = new QCheckBox(Caption(field), box);
  check->setChecked(field.GetAsBoolean());
  box->layout()->addWidget(check);
  checks_.emplace_back(check, &field);
  return check;
}

TQKDBCheckBox* TF_ConfigHQZ::AddBoundCheck(QWidget* box, TCustomQKField& field) {
  auto* check = new TQKDBCheckBox(box);
  check->SetQKField(&field);
  // Measured after binding, so the layout can't squeeze the control below the size it has with its
  // field.
  check->setMinimumSize(check->size());
  box->layout()->addWidget(check);
  boundChecks_.push_back(check);
  return check;
}

// ---- the options window ----

TConfigDBEdit::TConfigDBEdit(QWidget* parent) : TQKDBEdit(parent) {
  // textEdited fires for the user's typing only, not for text set by the program, so typed_ marks
  // text that is not yet the field's.
  connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

void TConfigDBEdit::ShowFieldValue() {
  typed_ = false;
  TQKDBEdit::ShowFieldValue();
}

void TConfigDBEdit::DoEnter() {
  // Taken before the base call, which may replace the text with the formula.
  const std::string typed = Text();
  TQKDBEdit::DoEnter();
  if (typed_) SetTextQuietly(typed);
}

bool TConfigDBEdit::AcceptsInput(bool showMessages) {
  const bool accepted = TQKDBEdit::AcceptsInput(showMessages);
  // The refused entry is put in front (its page shown, the focus in it),
  // which gives it its normal look on entering: the error look comes after.
  if (!accepted && showMessages) {
    TrySetFocus(this);
    MarkInputError();
    SetValid(false);
  }
  return accepted;
}

// The edit of an integer option between its caption and its units.
TConfigDBEdit* TF_ConfigHQZ::AddEdit(QWidget* box, TCustomQKField& field) {
  auto* row = new QHBoxLayout;
  auto* caption = new TQKDBCaptionLabel(box);
  auto* edit = new TConfigDBEdit(box);
  auto* units = new TQKDBUnitsLabel(box);
  edit->setFixedWidth(60);
  for (TFieldControlBase* control : std::initializer_list<TFieldControlBase*>{caption, edit, units}) {
    control->SetQKField(&field);
    if (control != edit) control->Widget().setMinimumSize(control->Widget().size());
    row->addWidget(&control->Widget());
  }
  row->addStretch();
  static_cast<QVBoxLayout*>(box->layout())->addLayout(row);
  return edit;
}

TF_ConfigHQZ::TF_ConfigHQZ(TDM_System& system, const TRoomNumbering& numbering, const TFont& tableFont, QWidget* parent)
    : QDialog(parent), system_(system), numbering_(numbering), pages_(new QTabWidget(this)) {
  setObjectName(QString::fromLatin1(kWindowName));
  setWindowTitle(QStringLiteral("Parametry pracy programu"));
  // The page needs its own layout before the first group is added, and the layout made here is the
  // one AddCheck, AddBoundCheck and AddEdit reach through the box.
  auto group = [](const QString& title, QWidget* page) {
    auto* box = new QGroupBox(title, page);
    new QVBoxLayout(box);
    page->layout()->addWidget(box);
    return box;
  };

  // Saving.
  auto* saving = new QWidget;
  new QVBoxLayout(saving);
  QGroupBox* atExit = group(QStringLiteral("Automatycznie zachowaj przy wyjściu z programu"), saving);
  for (TCustomQKField* field : {&system.PF_DataAutoSave(), &system.PF_ConfigAutoSave(), &system.PF_DeskTopAutoSave()})
    AddBoundCheck(atExit, *field);
  QGroupBox* files = group(QStringLiteral("Opcje przy zachowywaniu plików"), saving);
  AddBoundCheck(files, system.PF_BackUpData());
  TQKDBCheckBox* timer = AddBoundCheck(files, system.PF_TimerDataAutoSave());
  autoSaveTime_ = AddEdit(files, system.PF_AutoSaveTime());
  // Sets the state for the stored option; OnChange below handles later clicks. WriteOptions
  // commits the edit even while it is disabled.
  autoSaveTime_->setEnabled(timer->GetChecked());
  timer->OnChange = [this](TQKCustomExtCheckBox&, bool checked) { autoSaveTime_->setEnabled(checked); };
  for (TCustomQKField* field :
       {&system.PF_SaveDataBeforeCalc(), &system.PF_CompressDataFiles(), &system.PF_CompressResFiles()})
    AddBoundCheck(files, *field);
  static_cast<QVBoxLayout*>(saving->layout())->addStretch();
  pages_->addTab(saving, QStringLiteral("&Zachowywanie"));

  // View, with the hint times shown while hints are.
  auto* view = new QWidget;
  new QVBoxLayout(view);
  QGroupBox* show = group(QStringLiteral("Wyświetlaj"), view);
  AddCheck(show, system.PF_StatusLine());
  AddCheck(show, system.PF_StatusLineHint());
  QCheckBox* hints = AddCheck(show, system.PF_ShowHints());
  hintsGroup_ = group(Caption(system.PL_Hints()), view);
  hintsGroup_->setObjectName(QStringLiteral("PL_Hints"));
  auto* hintsLayout = static_cast<QVBoxLayout*>(hintsGroup_->layout());
  hintsLayout->addWidget(new QLabel(QStringLiteral("Czas wyświetlania długich podpowiedzi"), hintsGroup_));
  minHintHidePause_ = AddEdit(hintsGroup_, system.PF_MinHintHidePause());
  hintTrackBar_ = new QSlider(Qt::Horizontal, hintsGroup_);
  // The range goes first: a slider starts at 0 to 99 and would clip a position beyond that.
  hintTrackBar_->setRange(system.HintTrackBarMin(), system.HintTrackBarMax());
  hintTrackBar_->setValue(system.HintTrackBarPosition());
  hintsLayout->addWidget(hintTrackBar_);
  auto* marks = new QHBoxLayout;
  marks->addWidget(new QLabel(QStringLiteral("Krótko"), hintsGroup_));
  marks->addStretch();
  marks->addWidget(new QLabel(QStringLiteral("Normalnie"), hintsGroup_));
  marks->addStretch();
  marks->addWidget(new QLabel(QStringLiteral("Długo"), hintsGroup_));
  hintsLayout->addLayout(marks);
  // The toggled signal reports changes only, so the first state is set by hand.
  hintsGroup_->setVisible(hints->isChecked());
  connect(hints, &QCheckBox::toggled, hintsGroup_, &QWidget::setVisible);
  static_cast<QVBoxLayout*>(view->layout())->addStretch();
  pages_->addTab(view, QStringLiteral("&Widok"));

  // Fonts.
  selectFont_ = new TF_SelectFont;
  selectFont_->SetFont(tableFont);
  pages_->addTab(selectFont_, QStringLiteral("Czcion&ki"));

  // Room numbers.
  if (numbering.IncRoomNo100 && numbering.IncRoomNo1000) {
    auto* numbers = new QWidget;
    new QVBoxLayout(numbers);
    QGroupBox* next = group(QStringLiteral("Numery pomieszczeń na następnej kondygnacji"), numbers);
    incRoomNo100_ = new TQKDBRadioButton(next);
    incRoomNo1000_ = new TQKDBRadioButton(next);
    for (TQKDBRadioButton* button : {incRoomNo100_, incRoomNo1000_}) next->layout()->addWidget(button);
    incRoomNo100_->SetQKField(numbering.IncRoomNo100);
    incRoomNo1000_->SetQKField(numbering.IncRoomNo1000);
    static_cast<QVBoxLayout*>(numbers->layout())->addStretch();
    pages_->addTab(numbers, QStringLiteral("&Numeracja"));
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addWidget(buttons);

  // An index with no page, such as a stored 3 when the numbering page is absent, is ignored and
  // the first page stays in front.
  pages_->setCurrentIndex(ConfigReadInteger(kWindowName, "PageIndex", kConfigStore, 0));
  LoadFormPlacementNamed(*this, kWindowName, true, kConfigStore);
}

QCheckBox* TF_ConfigHQZ::CheckBoxOf(const TCustomQKField& field) const {
  for (const auto& [check, bound] : checks_)
    if (bound == &field) return check;
  return nullptr;
}

TQKDBCheckBox* TF_ConfigHQZ::BoundCheckBoxOf(const TCustomQKField& field) const {
  for (TQKDBCheckBox* check : boundChecks_)
    if (check->BoundField() == &field) return check;
  return nullptr;
}

bool TF_ConfigHQZ::ControlsAccept() const {
  // The records are asked one after the other, stopping at the first that refuses, so the second
  // can't pull the focus away from that error. The second record is reached through IncRoomNo100
  // alone, which relies on both numbering fields belonging to it.
  if (!system_.R_Config().AllControlsAccept(true)) return false;
  const TCustomQKDBRecord* dataConfig = numbering_.IncRoomNo100 ? numbering_.IncRoomNo100->Record() : nullptr;
  return !dataConfig || dataConfig->AllControlsAccept(true);
}

void TF_ConfigHQZ::WriteOptions() {
  for (const auto& [check, field] : checks_) field->SetAsBoolean(check->isChecked());
  for (TQKDBCheckBox* check : boundChecks_) check->UpdateField();
  // UpdateField does nothing in these edits, so their values have to go through Commit.
  autoSaveTime_->Commit();
  minHintHidePause_->Commit();
  system_.SetHintTrackBarPosition(hintTrackBar_->value());
  // With the thousand chosen, IncRoomNo100 is written first and IncRoomNo1000 last.
  if (incRoomNo100_) {
    // The one chosen last, so that a field that clears the other leaves it right.
    const bool thousand = incRoomNo1000_->GetChecked();
    (thousand ? incRoomNo100_ : incRoomNo1000_)->UpdateField();
    (thousand ? incRoomNo1000_ : incRoomNo100_)->UpdateField();
  }
}

// OK, Cancel and Escape all end here. A refusal returns before QDialog::done, so the window stays
// open with nothing written; Cancel leaves the options alone but still stores the page and the
// placement.
void TF_ConfigHQZ::done(int result) {
  if (result == Accepted) {
    if (!ControlsAccept()) return;
    WriteOptions();
  }
  ConfigWriteInteger(pages_->currentIndex(), kWindowName, "PageIndex", kConfigStore);
  SaveFormPlacementNamed(*this, kWindowName, kConfigStore);
  QDialog::done(result);
}

}  // namespace hqz
