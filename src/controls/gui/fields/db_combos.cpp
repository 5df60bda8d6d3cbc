#include "controls/gui/fields/db_combos.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <functional>

#include "controls/gui/fields/db_input_look.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/text/text_utils.h"
#include "records/fields/field_pull_down.h"

namespace hqz {
namespace {

constexpr int32_t kUnlimitedLength = 32768;

using TIdOf = std::function<int32_t(int32_t index)>;

// The position the field's value denotes; -1 when it denotes no item.
int32_t IndexOfValue(const TCustomQKField& field, TValueMode mode, int32_t count, const TIdOf& idOf) {
  const int32_t value = field.GetAsInteger();
  if (mode == vmItemIndex) return value >= 0 && value < count ? value : -1;
  for (int32_t i = 0; i < count; ++i)
    if (idOf(i) == value) return i;
  return -1;
}

// Hands the choice back by the mode: the text (through the field's check),
// the position or the item's id; no item empties the field.
void WriteChoice(TCustomQKField& field, TValueMode mode, int32_t index, int32_t count, const std::string& text,
                 const TIdOf& idOf) {
  if (mode == vmDefault) {
    SetCheckedText(field, text);
  } else if (index < 0 || index >= count) {
    field.SetText({});
  } else {
    field.SetAsInteger(mode == vmItemIndex ? index : idOf(index));
  }
}

// The state every choice control takes from its field.
void ShowCommonState(QWidget& control, const TCustomQKField& field) {
  if (!IsBlankStr(field.GetOwnHint())) control.setToolTip(ToQString(field.GetHintOrCaption()));
  control.setProperty("HelpContext", field.HelpContext);
  control.setVisible(VisibleByFieldRule(field));
  control.setEnabled(field.GetEnabled());
}

void SetComboMaxLength(QComboBox& combo, const TCustomQKField& field) {
  if (combo.lineEdit())
    combo.lineEdit()->setMaxLength(field.GetMaxLength() == 0 ? kUnlimitedLength : field.GetMaxLength());
}

void ShowOwnBackground(QWidget& control, const TCustomQKField& field) {
  const TColor back = field.GetBackGroundColor();
  if (back != clNone) SetFaceColour(control, NearestScreenColor(back));
}

void ShowEffectiveColours(QWidget& control, const TCustomQKField& field) {
  SetFaceColour(control, field.GetEffectiveBackColor());
  SetTextColour(control, field.GetEffectiveFontColor());
}

int32_t SelectedRow(const QListWidget& list) { return list.selectedItems().isEmpty() ? -1 : list.currentRow(); }

std::string RowText(const QListWidget& list, int32_t row) {
  return row >= 0 && row < list.count() ? FromQString(list.item(row)->text()) : std::string();
}

// Selects the row of the text (none when absent).
void SelectRowOfText(QListWidget& list, const std::string& text) {
  const QList<QListWidgetItem*> found = list.findItems(ToQString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found.isEmpty()) {
    list.setCurrentRow(-1);
    list.clearSelection();
  } else {
    list.setCurrentItem(found.first());
  }
}

void SelectRow(QListWidget& list, int32_t row) {
  list.setCurrentRow(row);
  if (row < 0) list.clearSelection();
}

}  // namespace

TValueMode ChoiceModeOf(const TCustomQKField& field, bool hasIds) {
  const TValueMode mode = field.GetValueMode();
  if (mode == vmItemIndex) return vmItemIndex;
  if (mode == vmItemId) return hasIds ? vmItemId : vmItemIndex;
  return vmDefault;
}

// ---- TQKDBComboBox ----

TQKDBComboBox::TQKDBComboBox(QWidget* parent) : TQKCustomComboBox(parent), TFieldControlBase(*this, fckInput, true) {
  connect(this, &QComboBox::activated, this, [this] { SelChanged(); });
}

std::string TQKDBComboBox::Text() const {
  if (isEditable()) return FromQString(currentText());
  return currentIndex() >= 0 ? FromQString(itemText(currentIndex())) : shownText_;
}

void TQKDBComboBox::SetText(const std::string& text) {
  if (isEditable()) {
    setEditText(ToQString(text));
  } else {
    setCurrentIndex(findText(ToQString(text), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    shownText_ = text;
    update();
  }
}

void TQKDBComboBox::SelectItemOfText() {
  setCurrentIndex(findText(ToQString(Text()), Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void TQKDBComboBox::ShowFieldValue() {
  if (Busy()) return;
  TCustomQKField* f = BoundField();
  if (!f) {
    setVisible(false);
    return;
  }
  const int32_t indexBefore = currentIndex();
  const std::string textBefore = Text();
  {
    TBusyFlag showing(showing_);
    const QSignalBlocker quiet(this);
    if (ChoiceModeOf(*f, false) == vmDefault) {
      SetText(TrimRightSpaces(f->GetDisplayText()));
    } else {
      const int32_t index = IndexOfValue(*f, vmItemIndex, count(), {});
      setCurrentIndex(index);
      if (index < 0) SetText({});
    }
  }
  ShowFieldState();
  if (currentIndex() != indexBefore) emit currentIndexChanged(currentIndex());
  if (Text() != textBefore) emit currentTextChanged(ToQString(Text()));
}

void TQKDBComboBox::ShowFieldState() {
  TCustomQKField* f = BoundField();
  if (Busy() || !f || refreshing_) return;
  // Reading the field may refresh its controls again.
  const TBusyFlag refreshing(refreshing_);
  ShowCommonState(*this, *f);
  SetComboMaxLength(*this, *f);
  SetShowsDefault(f->IsDefaultValue());
  ShowOwnBackground(*this, *f);
  update();
}

void TQKDBComboBox::UpdateField() {
  TCustomQKField* f = BoundField();
  if (!f || Busy() || ShowsDefault()) return;
  WriteToField([&](TCustomQKField& field) {
    WriteChoice(field, ChoiceModeOf(field, false), currentIndex(), count(), Text(), {});
  });
}

bool TQKDBComboBox::AcceptsInput(bool showMessages) {
  TCustomQKField* f = BoundField();
  return !f || !f->GetRequired() || CheckItemSelected(showMessages);
}

void TQKDBComboBox::SelChanged() {
  TCustomQKField* f = BoundField();
  if (showing_ || !f) return;
  if (f->GetValueMode() != vmDefault) ClearEdited();
  if (!SetFieldDataOnSelChange) return;
  if (ChoiceModeOf(*f, false) != vmDefault) SelectItemOfText();
  SetShowsDefault(false);
  UpdateField();
}

void TQKDBComboBox::focusInEvent(QFocusEvent* event) {
  TQKCustomComboBox::focusInEvent(event);
  if (TCustomQKField* f = BoundField()) {
    ShowEffectiveColours(*this, *f);
    f->DoControlEnter(this);
  }
}

void TQKDBComboBox::focusOutEvent(QFocusEvent* event) {
  QPointer<TQKDBComboBox> self(this);
  TCustomQKField* f = BoundField();
  if (f && ChoiceModeOf(*f, false) != vmDefault) SelectItemOfText();
  if (SetFieldDataOnExit) UpdateField();
  if (!self) return;
  TQKCustomComboBox::focusOutEvent(event);
  if ((f = BoundField()) != nullptr) {
    ShowEffectiveColours(*this, *f);
    setToolTip(ToQString(f->GetHint()));
    f->DoControlExit(this);
  }
}

// ---- TQKDBListBox ----

TQKDBListBox::TQKDBListBox(QWidget* parent) : TQKCustomListBox(parent), TFieldControlBase(*this, fckInput, true) {
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelChanged(); });
}

void TQKDBListBox::ShowFieldValue() {
  if (Busy()) return;
  TCustomQKField* f = BoundField();
  if (!f) {
    setVisible(false);
    return;
  }
  {
    TBusyFlag showing(showing_);
    if (ChoiceModeOf(*f, false) == vmDefault) {
      text_ = TrimRightSpaces(f->GetDisplayText());
      SelectRowOfText(*this, text_);
    } else {
      SelectRow(*this, IndexOfValue(*f, vmItemIndex, count(), {}));
      text_ = RowText(*this, SelectedRow(*this));
    }
  }
  ShowFieldState();
}

void TQKDBListBox::ShowFieldState() {
  TCustomQKField* f = BoundField();
  if (Busy() || !f || refreshing_) return;
  // Reading the field may refresh its controls again.
  const TBusyFlag refreshing(refreshing_);
  ShowCommonState(*this, *f);
  ShowOwnBackground(*this, *f);
  viewport()->update();
}

void TQKDBListBox::UpdateField() {
  TCustomQKField* f = BoundField();
  if (!f || Busy()) return;
  WriteToField([&](TCustomQKField& field) {
    const int32_t row = SelectedRow(*this);
    WriteChoice(field, ChoiceModeOf(field, false), row, count(), RowText(*this, row), {});
  });
}

bool TQKDBListBox::AcceptsInput(bool showMessages) {
  TCustomQKField* f = BoundField();
  return !f || !f->GetRequired() || CheckItemSelected(showMessages);
}

void TQKDBListBox::SelChanged() {
  if (showing_ || !BoundField()) return;
  text_ = RowText(*this, SelectedRow(*this));
  if (SetFieldDataOnSelChange) UpdateField();
}

void TQKDBListBox::focusInEvent(QFocusEvent* event) {
  TQKCustomListBox::focusInEvent(event);
  if (TCustomQKField* f = BoundField()) f->DoControlEnter(this);
}

void TQKDBListBox::focusOutEvent(QFocusEvent* event) {
  QPointer<TQKDBListBox> self(this);
  TCustomQKField* f = BoundField();
  if (f && ChoiceModeOf(*f, false) != vmDefault) SelectRowOfText(*this, text_);
  if (SetFieldDataOnExit) UpdateField();
  if (!self) return;
  TQKCustomListBox::focusOutEvent(event);
  if ((f = BoundField()) != nullptr) f->DoControlExit(this);
}

// ---- TQKDBLookUpComboBox ----

TQKDBLookUpComboBox::TQKDBLookUpComboBox(QWidget* parent)
    : TLookUpComboBox0(parent), TFieldControlBase(*this, fckInput, true) {
  setVisible(false);
  connect(this, &QComboBox::activated, this, [this] { SelChanged(); });
}

void TQKDBLookUpComboBox::ShowFieldValue() {
  if (Busy()) return;
  TCustomQKField* f = BoundField();
  if (!f) {
    setVisible(false);
    return;
  }
  const int32_t indexBefore = currentIndex();
  {
    TBusyFlag showing(showing_);
    const QSignalBlocker quiet(this);
    if (LookUp() != f->GetLookUp()) SetLookUp(f->GetLookUp());
    const TValueMode mode = ChoiceModeOf(*f, LookUp() != nullptr);
    if (mode == vmDefault) {
      SetText(f->GetDisplayText());
    } else {
      const int32_t index = IndexOfValue(*f, mode, Count(), [this](int32_t i) { return Id(i); });
      setCurrentIndex(index);
      shownText_ = index < 0 ? std::string() : Text();
      update();
    }
  }
  ShowFieldState();
  if (isVisible() && currentIndex() != indexBefore) emit currentIndexChanged(currentIndex());
}

void TQKDBLookUpComboBox::ShowFieldState() {
  TCustomQKField* f = BoundField();
  if (Busy() || !f || refreshing_) return;
  // Reading the field may refresh its controls again.
  const TBusyFlag refreshing(refreshing_);
  ShowCommonState(*this, *f);
  SetComboMaxLength(*this, *f);
  // A read-only lookup combo is disabled.
  SetReadOnly(f->GetReadOnly());
  setEnabled(f->GetEnabled() && !f->GetReadOnly());
  SetShowsDefault(f->IsDefaultValue());
  if (FieldDisplayStyle) {
    SetDisplayStyle(f->GetDisplayStyle());
    ShowEffectiveColours(*this, *f);
  }
  if (FieldAlignment) SetAlignment(ControlAlignmentOf(*f));
  update();
}

void TQKDBLookUpComboBox::UpdateField() {
  TCustomQKField* f = BoundField();
  if (!f || Busy() || ShowsDefault()) return;
  WriteToField([&](TCustomQKField& field) {
    WriteChoice(field, ChoiceModeOf(field, LookUp() != nullptr), currentIndex(), Count(), Text(),
                [this](int32_t i) { return Id(i); });
  });
}

bool TQKDBLookUpComboBox::AcceptsInput(bool showMessages) {
  TCustomQKField* f = BoundField();
  return !f || !f->GetRequired() || CheckItemSelected(showMessages);
}

void TQKDBLookUpComboBox::SelChanged() {
  TCustomQKField* f = BoundField();
  if (showing_ || !f) return;
  if (f->IsDefaultValue()) lastText_.clear();
  if (FieldDisplayStyle) ShowEffectiveColours(*this, *f);
  setToolTip(ToQString(f->GetHint()));
  if (!SetFieldDataOnSelChange) return;
  SetShowsDefault(false);
  UpdateField();
}

bool TQKDBLookUpComboBox::FieldPullsDown() const {
  const TCustomQKField* f = BoundField();
  if (!f || !LookUpDropDown) return false;
  if (f->OnPullDown || !f->GetReadOnly()) return true;
  return f->GetCat() || f->GetValueKind() == fvkString || !IsBlankStr(f->GetOwnHint());
}

void TQKDBLookUpComboBox::showPopup() {
  if (FieldPullsDown()) {
    TCustomQKField& f = *BoundField();
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    TFieldPullDownRequest request = ControlPullDownRequest(
        f, Text(), [this](TStreamableObject* sender, const std::string& text, const std::string& prefix) {
          SetChosenText(sender, text, prefix);
        });
    request.X = corner.x(), request.Y = corner.y(), request.W = width(), request.H = height();
    if (PullDown(f, request)) return;
  }
  TLookUpComboBox0::showPopup();
}

void TQKDBLookUpComboBox::focusInEvent(QFocusEvent* event) {
  TLookUpComboBox0::focusInEvent(event);
  if (TCustomQKField* f = BoundField()) {
    if (FieldDisplayStyle) ShowEffectiveColours(*this, *f);
    f->DoControlEnter(this);
  }
}

void TQKDBLookUpComboBox::focusOutEvent(QFocusEvent* event) {
  QPointer<TQKDBLookUpComboBox> self(this);
  TCustomQKField* f = BoundField();
  if (f && ChoiceModeOf(*f, LookUp() != nullptr) != vmDefault) SetText(Text());
  if (SetFieldDataOnExit) UpdateField();
  if (!self) return;
  TLookUpComboBox0::focusOutEvent(event);
  if ((f = BoundField()) != nullptr) {
    if (FieldDisplayStyle) ShowEffectiveColours(*this, *f);
    setToolTip(ToQString(f->GetHint()));
    f->DoControlExit(this);
  }
}

// ---- TQKDBLookUpListBox ----

TQKDBLookUpListBox::TQKDBLookUpListBox(QWidget* parent)
    : TLookUpListBox0(parent), TFieldControlBase(*this, fckInput, true) {
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelChanged(); });
}

void TQKDBLookUpListBox::ShowFieldValue() {
  if (Busy()) return;
  TCustomQKField* f = BoundField();
  if (!f) {
    setVisible(false);
    return;
  }
  {
    TBusyFlag showing(showing_);
    if (LookUp() != f->GetLookUp()) SetLookUp(f->GetLookUp());
    const TValueMode mode = ChoiceModeOf(*f, LookUp() != nullptr);
    if (mode == vmDefault) {
      text_ = f->GetText();
      SelectRowOfText(*this, text_);
    } else {
      SelectRow(*this, IndexOfValue(*f, mode, Count(), [this](int32_t i) { return Id(i); }));
      text_ = RowText(*this, SelectedRow(*this));
    }
  }
  ShowFieldState();
}

void TQKDBLookUpListBox::ShowFieldState() {
  TCustomQKField* f = BoundField();
  if (Busy() || !f || refreshing_) return;
  // Reading the field may refresh its controls again.
  const TBusyFlag refreshing(refreshing_);
  ShowCommonState(*this, *f);
  if (FieldDisplayStyle) {
    SetDisplayStyle(f->GetDisplayStyle());
    ShowEffectiveColours(*this, *f);
  }
  if (FieldAlignment) SetAlignment(ControlAlignmentOf(*f));
  viewport()->update();
}

void TQKDBLookUpListBox::UpdateField() {
  TCustomQKField* f = BoundField();
  if (!f || Busy()) return;
  WriteToField([&](TCustomQKField& field) {
    const int32_t row = SelectedRow(*this);
    WriteChoice(field, ChoiceModeOf(field, LookUp() != nullptr), row, Count(), RowText(*this, row),
                [this](int32_t i) { return Id(i); });
  });
}

bool TQKDBLookUpListBox::AcceptsInput(bool showMessages) {
  TCustomQKField* f = BoundField();
  return !f || !f->GetRequired() || CheckItemSelected(showMessages);
}

void TQKDBLookUpListBox::SelChanged() {
  if (showing_ || !BoundField()) return;
  if (SetFieldDataOnSelChange) UpdateField();
}

void TQKDBLookUpListBox::focusInEvent(QFocusEvent* event) {
  TLookUpListBox0::focusInEvent(event);
  if (TCustomQKField* f = BoundField()) {
    if (FieldDisplayStyle) ShowEffectiveColours(*this, *f);
    f->DoControlEnter(this);
  }
}

void TQKDBLookUpListBox::focusOutEvent(QFocusEvent* event) {
  QPointer<TQKDBLookUpListBox> self(this);
  text_ = RowText(*this, SelectedRow(*this));
  if (SetFieldDataOnExit) UpdateField();
  if (!self) return;
  TLookUpListBox0::focusOutEvent(event);
  if (TCustomQKField* f = BoundField()) {
    if (FieldDisplayStyle) ShowEffectiveColours(*this, *f);
    f->DoControlExit(this);
  }
}

}  // namespace hqz
