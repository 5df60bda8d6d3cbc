/*
 * Binds combo boxes and list boxes, plain or fed by a lookup, to record fields. TQKDBChoice holds
 * the shared course: ShowFieldValue calls ValueShowing, ShowValue, ShowFieldState and ValueShown
 * in that order, and UpdateField writes the choice back. The field's value mode decides whether
 * the text, the item's position or its id travels between field and control. The concrete classes
 * supply the steps that differ, and their SelChanged handlers use the Showing() flag to tell a
 * value being shown from a choice by the user. Leaving the control settles the selection in
 * PrepareExit before the optional write.
 */
#include "controls/gui/fields/db_combos.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <type_traits>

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
  // With three items, position 2 is accepted and position 3 gives -1. Ids are searched in order,
  // so the first of two equal ids wins. An empty idOf may be passed with vmItemIndex alone,
  // because calling an empty std::function throws.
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
  // The text mode is tested before the index, since a text that matches no item is still a value
  // to write.
  if (mode == vmDefault) {
    SetCheckedText(field, text);
  } else if (index < 0 || index >= count) {
    field.SetText({});
  } else {
    // With ids 10, 20 and 30, choosing the last item writes 2 by position and 30 by id.
    field.SetAsInteger(mode == vmItemIndex ? index : idOf(index));
  }
}

void SetComboMaxLength(QComboBox& combo, const TCustomQKField& field) {
  // A field length of 0 means no limit, but a line edit given 0 would accept no characters. A
  // combo that is not editable has no line edit.
  if (combo.lineEdit())
    combo.lineEdit()->setMaxLength(field.GetMaxLength() == 0 ? kUnlimitedLength : field.GetMaxLength());
}

void ShowOwnBackground(QWidget& control, const TCustomQKField& field) {
  const TColor back = field.GetBackGroundColor();
  // Without a colour of its own the field leaves the control's background alone, whereas
  // ShowEffectiveColours sets both colours unconditionally.
  if (back != clNone) SetFaceColour(control, NearestScreenColor(back));
}

void ShowEffectiveColours(QWidget& control, const TCustomQKField& field) {
  SetFaceColour(control, field.GetEffectiveBackColor());
  SetTextColour(control, field.GetEffectiveFontColor());
}

// A list can keep a current row that is not selected, so the selection is asked first and -1
// stands for no choice.
int32_t SelectedRow(const QListWidget& list) { return list.selectedItems().isEmpty() ? -1 : list.currentRow(); }

std::string RowText(const QListWidget& list, int32_t row) {
  return row >= 0 && row < list.count() ? FromQString(list.item(row)->text()) : std::string();
}

// Selects the row of the text (none when absent).
void SelectRowOfText(QListWidget& list, const std::string& text) {
  // The match is on the whole text with its case; of several equal rows the first is taken.
  const QList<QListWidgetItem*> found = list.findItems(ToQString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found.isEmpty()) {
    list.setCurrentRow(-1);
    // The current row and the selection are separate states in Qt, so both are reset.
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

// Ids are used when the field asks for them and the control has them; otherwise vmItemId falls
// back to the position. The plain boxes pass false, so they never work by id.
TValueMode ChoiceModeOf(const TCustomQKField& field, bool hasIds) {
  const TValueMode mode = field.GetValueMode();
  if (mode == vmItemIndex) return vmItemIndex;
  if (mode == vmItemId) return hasIds ? vmItemId : vmItemIndex;
  return vmDefault;
}

// ---- the shared protocol ----

template <class TBase>
TQKDBChoice<TBase>::TQKDBChoice(QWidget* parent) : TBase(parent), TFieldControlBase(*this, fckInput, true) {}

template <class TBase>
void TQKDBChoice<TBase>::ShowFieldValue() {
  if (Busy()) return;
  TCustomQKField* f = BoundField();
  if (!f) {
    this->setVisible(false);
    return;
  }
  // Runs before anything changes, so that a class can remember the old state and compare it in
  // ValueShown.
  ValueShowing();
  {
    // The flag covers ShowValue alone. Selection signals raised inside it reach SelChanged while
    // Showing() is true and are not taken for a user's choice.
    TBusyFlag showing(showing_);
    ShowValue(*f);
  }
  ShowFieldState();
  ValueShown();
}

template <class TBase>
void TQKDBChoice<TBase>::ShowFieldState() {
  TCustomQKField* f = BoundField();
  if (Busy() || !f || refreshing_) return;
  // Reading the field may refresh its controls again.
  const TBusyFlag refreshing(refreshing_);
  // A field without a hint of its own leaves the present tooltip in place.
  if (!IsBlankStr(f->GetOwnHint())) this->setToolTip(ToQString(f->GetHintOrCaption()));
  this->setProperty("HelpContext", f->HelpContext);
  this->setVisible(VisibleByFieldRule(*f));
  this->setEnabled(f->GetEnabled());
  // Comes after the common state, so a class can override it, as the lookup combo does with the
  // enabled state.
  ShowOwnState(*f);
  // A scroll area paints its contents on the viewport, which an update of the outer widget does
  // not repaint.
  if constexpr (std::is_base_of_v<QAbstractScrollArea, TBase>)
    this->viewport()->update();
  else
    this->update();
}

template <class TBase>
void TQKDBChoice<TBase>::UpdateField() {
  TCustomQKField* f = BoundField();
  // A default on display is not written back as if it had been chosen. A handler that does want to
  // write must first call SetShowsDefault(false).
  if (!f || Busy() || ShowsDefault()) return;
  WriteToField([this](TCustomQKField& field) {
    WriteChoice(field, ChoiceModeOf(field, HasIds()), ChosenIndex(), ItemCount(), ChosenText(),
                [this](int32_t i) { return ItemId(i); });
  });
}

template <class TBase>
bool TQKDBChoice<TBase>::AcceptsInput(bool showMessages) {
  TCustomQKField* f = BoundField();
  // Without a field, or with one that is not required, any state passes; otherwise an item must be
  // selected.
  return !f || !f->GetRequired() || this->CheckItemSelected(showMessages);
}

template <class TBase>
void TQKDBChoice<TBase>::focusInEvent(QFocusEvent* event) {
  TBase::focusInEvent(event);
  if (TCustomQKField* f = BoundField()) {
    TakeEnteredLook(*f);
    f->DoControlEnter(this);
  }
}

template <class TBase>
void TQKDBChoice<TBase>::focusOutEvent(QFocusEvent* event) {
  // The write may end with this control destroyed, so the pointer is tested before the base class
  // or a member is used again.
  QPointer<QObject> self(this);
  // Must precede the write, which reads the selection this step settles. It is called with null
  // when no field is bound.
  PrepareExit(BoundField());
  if (SetFieldDataOnExit) UpdateField();
  if (!self) return;
  TBase::focusOutEvent(event);
  // The field is fetched again, because the binding may have changed during the write.
  if (TCustomQKField* f = BoundField()) {
    TakeLeftLook(*f);
    f->DoControlExit(this);
  }
}

// The bodies of the shared templates are in this source file, so each base class in use is
// instantiated here.
template class TQKDBChoice<TQKCustomComboBox>;
template class TQKDBChoice<TQKCustomListBox>;
template class TQKDBChoice<TLookUpComboBox0>;
template class TQKDBChoice<TLookUpListBox0>;

template <class TBase>
void TQKDBLookUpChoice<TBase>::TakeEnteredLook(TCustomQKField& f) {
  if (FieldDisplayStyle) ShowEffectiveColours(*this, f);
}

template <class TBase>
void TQKDBLookUpChoice<TBase>::ShowLookUpLook(TCustomQKField& f) {
  if (FieldDisplayStyle) {
    this->SetDisplayStyle(f.GetDisplayStyle());
    ShowEffectiveColours(*this, f);
  }
  if (FieldAlignment) this->SetAlignment(ControlAlignmentOf(f));
}

template class TQKDBLookUpChoice<TLookUpComboBox0>;
template class TQKDBLookUpChoice<TLookUpListBox0>;

// ---- TQKDBComboBox ----

TQKDBComboBox::TQKDBComboBox(QWidget* parent) : TQKDBChoice(parent) {
  // Qt emits activated for a choice by the user and not when the program sets the index.
  connect(this, &QComboBox::activated, this, [this] { SelChanged(); });
}

std::string TQKDBComboBox::Text() const {
  if (isEditable()) return FromQString(currentText());
  // With no current item the remembered text stands in, so a value outside the list can still be
  // read.
  return currentIndex() >= 0 ? FromQString(itemText(currentIndex())) : shownText_;
}

void TQKDBComboBox::SetText(const std::string& text) {
  if (isEditable()) {
    setEditText(ToQString(text));
  } else {
    // Without the case flag, Qt's fixed-string match would ignore case. With items Red and Green,
    // setting Blue gives index -1, and Text() then returns Blue from shownText_.
    setCurrentIndex(findText(ToQString(text), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    shownText_ = text;
    update();
  }
}

// Brings the index in line with the text; a text that matches no item gives index -1.
void TQKDBComboBox::SelectItemOfText() {
  setCurrentIndex(findText(ToQString(Text()), Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void TQKDBComboBox::ValueShowing() {
  indexBefore_ = currentIndex();
  textBefore_ = Text();
}

void TQKDBComboBox::ShowValue(TCustomQKField& f) {
  // Index and text can change in several steps below. The signals are held back, and ValueShown
  // reports the net change once.
  const QSignalBlocker quiet(this);
  if (ChoiceModeOf(f, false) == vmDefault) {
    SetText(TrimRightSpaces(f.GetDisplayText()));
  } else {
    const int32_t index = IndexOfValue(f, vmItemIndex, count(), {});
    setCurrentIndex(index);
    // Clears the remembered text too, or Text() would go on returning the value shown before.
    if (index < 0) SetText({});
  }
}

void TQKDBComboBox::ValueShown() {
  // Emitted by hand because the blocker in ShowValue swallowed Qt's own signals; a value shown
  // again unchanged emits nothing.
  if (currentIndex() != indexBefore_) emit currentIndexChanged(currentIndex());
  if (Text() != textBefore_) emit currentTextChanged(ToQString(Text()));
}

void TQKDBComboBox::ShowOwnState(TCustomQKField& f) {
  SetComboMaxLength(*this, f);
  SetShowsDefault(f.IsDefaultValue());
  ShowOwnBackground(*this, f);
}

void TQKDBComboBox::SelChanged() {
  TCustomQKField* f = BoundField();
  if (Showing() || !f) return;
  if (f->GetValueMode() != vmDefault) ClearEdited();
  setToolTip(ToQString(f->GetHint()));
  if (!SetFieldDataOnSelChange) return;
  if (ChoiceModeOf(*f, false) != vmDefault) SelectItemOfText();
  // UpdateField returns early while the default is shown, so the flag has to be cleared before it.
  SetShowsDefault(false);
  UpdateField();
}

void TQKDBComboBox::TakeEnteredLook(TCustomQKField& f) { ShowEffectiveColours(*this, f); }

void TQKDBComboBox::TakeLeftLook(TCustomQKField& f) {
  ShowEffectiveColours(*this, f);
  setToolTip(ToQString(f.GetHint()));
}

void TQKDBComboBox::PrepareExit(TCustomQKField* f) {
  // In the position mode a typed text is matched to its item here, before the write on exit.
  if (f && ChoiceModeOf(*f, false) != vmDefault) SelectItemOfText();
}

// ---- TQKDBListBox ----

TQKDBListBox::TQKDBListBox(QWidget* parent) : TQKDBChoice(parent) {
  // This signal also comes from selections made by the program, which is why SelChanged tests
  // Showing().
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelChanged(); });
}

void TQKDBListBox::ShowValue(TCustomQKField& f) {
  if (ChoiceModeOf(f, false) == vmDefault) {
    // The text is kept even when no row matches it and the list shows no selection.
    text_ = TrimRightSpaces(f.GetDisplayText());
    SelectRowOfText(*this, text_);
  } else {
    SelectRow(*this, IndexOfValue(f, vmItemIndex, count(), {}));
    text_ = RowText(*this, SelectedRow(*this));
  }
}

void TQKDBListBox::ShowOwnState(TCustomQKField& f) { ShowOwnBackground(*this, f); }

int32_t TQKDBListBox::ChosenIndex() const { return SelectedRow(*this); }

std::string TQKDBListBox::ChosenText() const { return RowText(*this, SelectedRow(*this)); }

void TQKDBListBox::SelChanged() {
  if (Showing() || !BoundField()) return;
  text_ = RowText(*this, SelectedRow(*this));
  if (SetFieldDataOnSelChange) UpdateField();
}

void TQKDBListBox::PrepareExit(TCustomQKField* f) {
  // Selects the row of the remembered text again, so the write on exit works from that row.
  if (f && ChoiceModeOf(*f, false) != vmDefault) SelectRowOfText(*this, text_);
}

// ---- TQKDBLookUpComboBox ----

TQKDBLookUpComboBox::TQKDBLookUpComboBox(QWidget* parent) : TQKDBLookUpChoice(parent) {
  setVisible(false);
  connect(this, &QComboBox::activated, this, [this] { SelChanged(); });
}

void TQKDBLookUpComboBox::ShowValue(TCustomQKField& f) {
  const QSignalBlocker quiet(this);
  // The lookup is set only when it differs from the present one, and before the items are counted
  // or searched.
  if (LookUp() != f.GetLookUp()) SetLookUp(f.GetLookUp());
  const TValueMode mode = ChoiceModeOf(f, HasIds());
  if (mode == vmDefault) {
    SetText(f.GetDisplayText());
  } else {
    const int32_t index = IndexOfValue(f, mode, Count(), [this](int32_t i) { return Id(i); });
    setCurrentIndex(index);
    // The remembered text follows the item found, and is emptied when the value denotes none.
    shownText_ = index < 0 ? std::string() : Text();
    update();
  }
}

void TQKDBLookUpComboBox::ValueShown() {
  // Visibility has already been updated from the field by this point, so a combo the field hides
  // stays silent.
  if (isVisible() && currentIndex() != indexBefore_) emit currentIndexChanged(currentIndex());
}

void TQKDBLookUpComboBox::ShowOwnState(TCustomQKField& f) {
  SetComboMaxLength(*this, f);
  // A read-only lookup combo is disabled.
  SetReadOnly(f.GetReadOnly());
  // Replaces the enabled state ShowFieldState has just set, which looks at GetEnabled() alone.
  setEnabled(f.GetEnabled() && !f.GetReadOnly());
  SetShowsDefault(f.IsDefaultValue());
  ShowLookUpLook(f);
}

void TQKDBLookUpComboBox::SelChanged() {
  TCustomQKField* f = BoundField();
  if (Showing() || !f) return;
  if (f->IsDefaultValue()) lastText_.clear();
  if (FieldDisplayStyle) ShowEffectiveColours(*this, *f);
  setToolTip(ToQString(f->GetHint()));
  if (!SetFieldDataOnSelChange) return;
  SetShowsDefault(false);
  UpdateField();
}

// Decides whether the field's own pull-down is tried before the item list. A field that can be
// written, or has an OnPullDown handler, qualifies at once; a read-only one needs GetCat(), a
// string value or a hint of its own.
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
    // The request carries a callback, so a text picked in the pull-down returns through
    // SetChosenText. Its position is the combo's top left corner in screen coordinates.
    TFieldPullDownRequest request = ControlPullDownRequest(
        f, Text(), [this](TStreamableObject* sender, const std::string& text, const std::string& prefix) {
          SetChosenText(sender, text, prefix);
        });
    request.X = corner.x(), request.Y = corner.y(), request.W = width(), request.H = height();
    // When the field's pull-down reports false, the ordinary item list opens instead.
    if (PullDown(f, request)) return;
  }
  TLookUpComboBox0::showPopup();
}

void TQKDBLookUpComboBox::TakeLeftLook(TCustomQKField& f) {
  TakeEnteredLook(f);
  setToolTip(ToQString(f.GetHint()));
}

void TQKDBLookUpComboBox::PrepareExit(TCustomQKField* f) {
  if (f && ChoiceModeOf(*f, HasIds()) != vmDefault) SetText(Text());
}

std::string TQKDBLookUpComboBox::FaceText(int32_t index) const {
  const TCustomQKField* f = BoundField();
  // With a field bound, the closed combo shows the field's display text and ignores the index.
  return f ? f->GetDisplayText() : TQKDBLookUpChoice::FaceText(index);
}

const TBitmap* TQKDBLookUpComboBox::FaceGlyph(int32_t index) const {
  const TBitmap* glyph = TQKDBLookUpChoice::FaceGlyph(index);
  const TCustomQKField* f = BoundField();
  // The item's glyph is used unless it is missing or the field has an OnGetGlyph handler; in those
  // cases the field supplies it.
  return f && (!glyph || f->OnGetGlyph) ? f->GetGlyph() : glyph;
}

// ---- TQKDBLookUpListBox ----

TQKDBLookUpListBox::TQKDBLookUpListBox(QWidget* parent) : TQKDBLookUpChoice(parent) {
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelChanged(); });
}

void TQKDBLookUpListBox::ShowValue(TCustomQKField& f) {
  if (LookUp() != f.GetLookUp()) SetLookUp(f.GetLookUp());
  const TValueMode mode = ChoiceModeOf(f, HasIds());
  if (mode == vmDefault) {
    // Takes the field's plain text, where the combo takes its display text.
    text_ = f.GetText();
    SelectRowOfText(*this, text_);
  } else {
    SelectRow(*this, IndexOfValue(f, mode, Count(), [this](int32_t i) { return Id(i); }));
    text_ = RowText(*this, SelectedRow(*this));
  }
}

int32_t TQKDBLookUpListBox::ChosenIndex() const { return SelectedRow(*this); }

std::string TQKDBLookUpListBox::ChosenText() const { return RowText(*this, SelectedRow(*this)); }

void TQKDBLookUpListBox::SelChanged() {
  if (Showing() || !BoundField()) return;
  if (SetFieldDataOnSelChange) UpdateField();
}

// SelChanged does not touch text_, so it is brought up to date here from the selected row, and is
// empty when none is selected.
void TQKDBLookUpListBox::PrepareExit(TCustomQKField*) { text_ = RowText(*this, SelectedRow(*this)); }

}  // namespace hqz
