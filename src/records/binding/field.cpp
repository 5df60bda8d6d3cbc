/*
 * Implements the behaviour shared by field entries: membership in a record, the list of controls
 * that show a field, visibility, and the typed-field base with its source, catalogues and change
 * events. Text typed into a control goes through letter case, replacer and check before it is
 * stored; in the other direction RefreshControls pushes the value or its look to the controls. The
 * record keeps a count of its entries' controls, so attaching an entry and adding or removing a
 * control must keep that count in step. References to other components are not owned: setters ask
 * for a free notification and Notification clears the pointer. The RefreshSuspend, ValueLoading
 * and ChangeMute counters in RecordsGlobals silence refreshes or OnChange for the whole program.
 */
#include "records/binding/field.h"

#include <algorithm>

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/messages/message_box.h"
#include "core/objects/published.h"
#include "core/text/crc32.h"
#include "core/values/no_value.h"
#include "records/base/cat_referrers.h"
#include "records/base/records_messages.h"
#include "records/binding/field_control.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/binding/record_view_format.h"
#include "records/lookups/lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TQKField0, TComponent)
HQZ_DEFINE_CLASS(TQKFieldContainer, TQKField0)
HQZ_DEFINE_CLASS(TCustomQKField, TQKField0)

// ---- TQKField0 ----

void TQKField0::Publish(TPropertyTable& t) {
  // Renaming a field goes through its own setter, which forgets the ids.
  t.Add({"Name", TPropKind::String,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const TQKField0&>(o).Name()); },
         [](TStreamableObject& o, const TPropValue& v) { static_cast<TQKField0&>(o).SetName(v.AsString()); }});
}

TQKField0::TQKField0() = default;

TQKField0::~TQKField0() {
  if (TQKDBRecord0* r = EntryRecord()) r->UnregisterRecordField(this);
  // Each control is taken off the list before it is told, and the list is read anew on every turn,
  // so a control that calls RemoveControl from FieldGone neither upsets the loop nor is told
  // twice.
  while (!controls_.empty()) {
    IFieldControl* c = controls_.back();
    controls_.pop_back();
    c->FieldGone(*this);
  }
}

void TQKField0::SetName(const std::string& name) {
  // An unchanged name returns early, so the computed ids and the record's name index survive.
  if (name == Name()) return;
  TComponent::SetName(name);
  // The new name is in place before the record forgets its index, so an index built from here on
  // finds the field under it.
  if (TQKDBRecord0* r = EntryRecord()) r->ForgetNameIndex();
  NameChanged();
}

int32_t TQKField0::GetIndex() const {
  if (TQKDBRecord0* r = EntryRecord()) return r->IndexOfEntry(this);
  return -1;
}

void TQKField0::SetIndex(int32_t index) {
  if (TQKDBRecord0* r = EntryRecord()) r->MoveEntry(this, index);
}

void TQKField0::SetVisible(bool value) { SetOption(kOptVisible, value); }
// Does the same as SetVisible at this level. The difference arises in TCustomQKField, which
// overrides SetVisible to refresh the controls but leaves this one alone.
void TQKField0::SetVisibleQuiet(bool value) { SetOption(kOptVisible, value); }

bool TQKField0::GetVisible() const { return HasOption(kOptVisible) && (!record_ || record_->GetVisible()); }

void TQKField0::SetColumnVisible(bool value) { SetOption(kOptColumnVisible, value); }

bool TQKField0::GetColumnVisible() const {
  // GetVisible is virtual, so a derived field's own rule for being visible also governs its
  // column.
  return HasOption(kOptColumnVisible) && GetVisible() && (!record_ || record_->GetVisible());
}

void TQKField0::Assign(const TStreamableObject* source) {
  const std::string from = source ? std::string(source->ClassType().Name()) : std::string("nil");
  throw EConvertError(Format("Cannot assign a %s to a %s", {from, std::string(ClassType().Name())}));
}

// Changes the bit and nothing else; a caller whose controls must follow refreshes them itself.
// Example: 0x401 (visible and column visible) with kOptVisible switched off leaves 0x400.
void TQKField0::SetOption(uint32_t bit, bool on) { options_ = on ? (options_ | bit) : (options_ & ~bit); }

// Const on a mutable member, because merely reading a value can note that a default is being
// shown.
void TQKField0::SetState(uint8_t bit, bool on) const {
  state_ = static_cast<uint8_t>(on ? (state_ | bit) : (state_ & ~bit));
}

// The unchecked downcast holds because record_ is set only in AttachRecord, which takes a
// TQKDBRecord0, and is otherwise only nulled.
TQKDBRecord0* TQKField0::EntryRecord() const { return static_cast<TQKDBRecord0*>(record_); }

void TQKField0::FormulaModeChanged() const {
  if (TQKDBRecord0* r = EntryRecord()) r->ForgetFormulaEntries();
}

// record_ is not written here: the record does that through AttachRecord as it takes an entry in
// or lets it go. A record whose AsEntryRecord is null cannot hold entries, so the field then
// leaves its old record and joins none.
void TQKField0::SetRecord(TCustomQKDBRecord* record) {
  if (record == record_) return;
  if (TQKDBRecord0* old = EntryRecord()) old->UnregisterRecordField(this);
  if (TQKDBRecord0* r = record ? record->AsEntryRecord() : nullptr) r->RegisterRecordField(this);
}

// Moves this entry's share of the control count along with it. With 3 controls, an old record
// counting 5 drops to 2 and a new one counting 0 rises to 3. The old record must be charged before
// record_ is overwritten.
void TQKField0::AttachRecord(TQKDBRecord0* record) {
  const auto count = static_cast<int32_t>(controls_.size());
  if (TQKDBRecord0* old = EntryRecord()) old->entryControls_ -= count;
  record_ = record;
  // Keeps the address of the record's slot, not the object in it, so when the record links another
  // object GetLinkedObject sees it without the field being told.
  linkedObject_ = record ? record->LinkedObjectSlot() : nullptr;
  if (record) record->entryControls_ += count;
}

void TQKField0::AddControl(IFieldControl* control) {
  // Null and duplicates are ignored; a control listed twice would be counted twice and shown
  // twice.
  if (!control || std::find(controls_.begin(), controls_.end(), control) != controls_.end()) return;
  controls_.push_back(control);
  if (TQKDBRecord0* r = EntryRecord()) ++r->entryControls_;
}

void TQKField0::RemoveControl(IFieldControl* control) {
  // Subtracts what was really erased, so removing an unknown control takes 0 off the record's
  // count.
  const auto removed = static_cast<int32_t>(std::erase(controls_, control));
  if (TQKDBRecord0* r = EntryRecord()) r->entryControls_ -= removed;
}

IFieldControl* TQKField0::FirstWinControl() const {
  for (IFieldControl* c : controls_)
    if (c->HasWindow()) return c;
  return nullptr;
}

bool TQKField0::FocusFirstControl() const {
  IFieldControl* c = FirstWinControl();
  return c && c->TakeFocus();
}

void TQKField0::ShowInControls(bool appearanceOnly, bool sendRefreshMessage) const {
  const TRecordsGlobals& g = RecordsGlobals();
  // IsDefaultValue relies on this test: it raises ValueLoading so that its trial read cannot
  // redraw anything.
  if (g.RefreshSuspend > 0 || g.ValueLoading != 0) return;
  // A control may leave the field while it shows it, and the refresh of one
  // control may destroy another: only controls still listed are shown.
  const std::vector<IFieldControl*> controls = controls_;
  for (IFieldControl* c : controls) {
    if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) continue;
    if (sendRefreshMessage && c->HasWindow()) c->RefreshMessage();
    // Only input controls have the lighter appearance update; other kinds show the field in full
    // even when just the look changed.
    if (appearanceOnly && c->ControlKind() == fckInput)
      c->ApplyFieldAppearance();
    else
      c->ShowField();
  }
}

void TQKField0::DoControlEnter(IFieldControl* control) {
  if (OnControlEnter) OnControlEnter(*this, control);
}

void TQKField0::DoControlExit(IFieldControl* control) {
  if (OnControlExit) OnControlExit(*this, control);
}

// Works on the typed field, which for a container is the field it holds; a container without one
// refuses the text.
bool TQKField0::SetTextFromControl(const std::string& text, bool showErrMsg) {
  TCustomQKField* f = AsField();
  if (!f) return false;
  if (f->GetReadOnly()) return true;
  // Case and replacer run before the check, so what is checked is exactly the text that SetText
  // then receives.
  const std::string typed = f->ReplaceTyped(f->ApplyCharCaseTo(text));
  if (f->CheckText(typed, false, showErrMsg) != 0) return false;
  f->SetText(typed);
  return true;
}

bool TQKField0::SetTextToLinkedField(const std::string& text, bool showErrMsg) {
  return linkedQKField_ && linkedQKField_->SetTextFromControl(text, showErrMsg);
}

// An entry without a typed field disables the target. SetEnabled refreshes only the look, and only
// on a change, so the full refresh follows in any case.
void TQKField0::UpdateEnabledFrom(TCustomQKField& target) {
  TCustomQKField* f = AsField();
  target.SetEnabled(f && !f->IsEmptyForCheck());
  target.RefreshControls(false, false);
}

void TQKField0::SetLinkedQKField(TCustomQKField* field) {
  if (field == linkedQKField_) return;
  if (linkedQKField_) RemoveFreeNotification(linkedQKField_);
  linkedQKField_ = field;
  if (field) FreeNotification(field);
}

void TQKField0::Notification(TComponent* component) {
  if (component == linkedQKField_) linkedQKField_ = nullptr;
  // The record is going away, so the field does not unregister. linkedObject_ points into that
  // record and must be cleared with it, or GetLinkedObject would read freed memory.
  if (component == record_) {
    record_ = nullptr;
    linkedObject_ = nullptr;
  }
}

// ---- TQKFieldContainer ----

void TQKFieldContainer::Publish(TPropertyTable& t) {
  t.Add({"Caption", TPropKind::String,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const TQKFieldContainer&>(o).GetCaption()); },
         nullptr});
  t.Add(ObjectProp<TQKFieldContainer, TCustomQKField>("QKField", &TQKFieldContainer::GetQKField,
                                                      &TQKFieldContainer::SetQKField));
  t.Boolean("Visible", &TQKFieldContainer::GetVisible, &TQKFieldContainer::SetVisible);
  // Setting Visible switches ParentVisibility off, so a true value here lasts only when it is set
  // after Visible. The column pair below behaves the same way.
  t.Boolean("ParentVisibility", &TQKFieldContainer::GetParentVisibility, &TQKFieldContainer::SetParentVisibility);
  t.Boolean("ColumnVisible", &TQKFieldContainer::GetColumnVisible, &TQKFieldContainer::SetColumnVisible);
  t.Boolean("ParentColumnVisibility", &TQKFieldContainer::GetParentColumnVisibility,
            &TQKFieldContainer::SetParentColumnVisibility);
  t.Add(ObjectProp<TQKField0, TCustomQKField>("LinkedQKField", &TQKField0::GetLinkedQKField,
                                              &TQKField0::SetLinkedQKField));
}

std::string TQKFieldContainer::GetCaption() const { return asField_ ? asField_->GetCaption() : std::string(); }

int32_t TQKFieldContainer::GetIndex() const { return TQKField0::GetIndex(); }

void TQKFieldContainer::SetVisible(bool value) {
  // An explicit value ends the following of the held field; from now on the container's own flag
  // decides.
  parentVisibility_ = false;
  TQKField0::SetVisible(value);
}

void TQKFieldContainer::SetVisibleQuiet(bool value) {
  parentVisibility_ = false;
  TQKField0::SetVisibleQuiet(value);
}

// An empty container is never visible. Neither branch asks the container's own record: while
// following, the answer comes from the held field and that field's record.
bool TQKFieldContainer::GetVisible() const {
  if (!asField_) return false;
  return parentVisibility_ ? asField_->GetVisible() : HasOption(kOptVisible);
}

void TQKFieldContainer::SetColumnVisible(bool value) {
  parentColumnVisibility_ = false;
  TQKField0::SetColumnVisible(value);
}

bool TQKFieldContainer::GetColumnVisible() const {
  if (!asField_) return false;
  const bool own = parentColumnVisibility_ ? asField_->GetColumnVisible() : HasOption(kOptColumnVisible);
  return own && GetVisible();
}

// asField_ is what AsField hands to the record and the controls, so swapping it changes the value
// they show; hence the full refresh.
void TQKFieldContainer::SetQKField(TCustomQKField* field) {
  if (field == asField_) return;
  if (asField_) RemoveFreeNotification(asField_);
  asField_ = field;
  if (field) FreeNotification(field);
  RefreshControls(false, false);
}

// Switching on also copies the field's present visibility into the own flag, which takes over when
// following is switched off by this setter. Example: switched on while the field is visible, then
// the field is hidden, then switched off: the container shows again, because its flag still holds
// true.
void TQKFieldContainer::SetParentVisibility(bool on) {
  if (on && asField_) SetOption(kOptVisible, asField_->GetVisible());
  parentVisibility_ = on;
}

void TQKFieldContainer::SetParentColumnVisibility(bool on) {
  if (on && asField_) SetOption(kOptColumnVisible, asField_->GetColumnVisible());
  parentColumnVisibility_ = on;
}

void TQKFieldContainer::Notification(TComponent* component) {
  TQKField0::Notification(component);
  if (component == asField_) asField_ = nullptr;
}

// ---- TCustomQKField ----

TCustomQKField::TCustomQKField() {
  // Lets AsField answer without a virtual call. The options below replace the base's set rather
  // than add to it, so a new typed field starts enabled, required and stored.
  asField_ = this;
  options_ = kOptVisible | kOptEnabled | kOptRequired | kOptStoreEnabled | kOptStoreForResEnabled |
             kOptColumnVisible;
}

// The base destructor still calls the record and the controls with this entry, after the typed
// part is gone. With asField_ null they can no longer reach that part through AsField.
TCustomQKField::~TCustomQKField() {
  viewFormat_.reset();
  asField_ = nullptr;  // the entry that remains while it goes is no typed field
}

void TCustomQKField::SetVisible(bool value) {
  // Compares the own flag, not GetVisible, so a change is noticed even while the record is hidden.
  // It must be read before the base setter overwrites it.
  const bool changed = HasOption(kOptVisible) != value;
  TQKField0::SetVisible(value);
  if (changed) RefreshControls(true, false);
}

void TCustomQKField::SetColumnVisible(bool value) {
  const bool changed = HasOption(kOptColumnVisible) != value;
  TQKField0::SetColumnVisible(value);
  if (changed) RefreshControls(true, false);
}

void TCustomQKField::NameChanged() {
  // 0 marks an id as not yet computed; GetId and GetGlobalId fill it in on their next call.
  id_ = 0;
  globalId_ = 0;
}

uint32_t TCustomQKField::GetId() const {
  if (id_ == 0)
    id_ = Name().empty() ? static_cast<uint32_t>(kNoValueInt) : static_cast<uint32_t>(StrCrc32(Name()));
  return id_;
}

uint32_t TCustomQKField::GetGlobalId() const {
  if (globalId_ == 0) globalId_ = static_cast<uint32_t>(StrCrc32(GlobalName()));
  return globalId_;
}

void TCustomQKField::SetLookUp(TCustomLookUp* lookUp) {
  if (lookUp == lookUp_) return;
  if (lookUp_) RemoveFreeNotification(lookUp_);
  lookUp_ = lookUp;
  if (lookUp) FreeNotification(lookUp);
  RefreshControls(false, false);
}

void TCustomQKField::SetStoreEnabled(bool on) {
  SetOption(kOptStoreEnabled, on);
  // Switching storing on drops the kept id, so the next GetId computes it from the name again; the
  // global id stays.
  if (on) id_ = 0;
}

void TCustomQKField::SetStoreForResEnabled(bool on) {
  SetOption(kOptStoreForResEnabled, on);
  if (on) id_ = 0;
}

void TCustomQKField::WrongType(const char* typeWord) const {
  ShowErrorId(kMsgFieldWrongType, {QualifiedName(), std::string(typeWord)});
}

void TCustomQKField::GetAsVariant(TPropValue& value) const {
  WrongType("Variant");
  value = TPropValue();
}
void TCustomQKField::SetAsBoolean(bool) { WrongType("Boolean"); }
void TCustomQKField::SetAsBooleanExt(int8_t) { WrongType("BooleanExt"); }
void TCustomQKField::SetAsFloat(double) { WrongType("Float"); }
void TCustomQKField::SetAsInteger(int32_t) { WrongType("Integer"); }
void TCustomQKField::SetAsWord(uint16_t) { WrongType("Word"); }
void TCustomQKField::SetAsByte(uint8_t) { WrongType("Byte"); }
void TCustomQKField::SetAsString(const std::string&) { WrongType("String"); }
void TCustomQKField::SetVariantValue(const TPropValue&) { WrongType("Variant"); }

bool TCustomQKField::GetAsBoolean() const {
  WrongType("Boolean");
  return false;
}
int8_t TCustomQKField::GetAsBooleanExt() const {
  WrongType("BooleanExt");
  return -1;
}
double TCustomQKField::GetAsFloat() const {
  WrongType("Double");
  return kNoValueFloat;
}
int32_t TCustomQKField::GetAsInteger() const {
  WrongType("Integer");
  return kNoValueInt;
}
uint16_t TCustomQKField::GetAsWord() const {
  WrongType("Word");
  return kNoValueWord;
}
uint8_t TCustomQKField::GetAsByte() const {
  WrongType("Byte");
  return kNoValueByte;
}
std::string TCustomQKField::GetAsString() const {
  WrongType("String");
  return {};
}

bool TCustomQKField::EvaluateText(const std::string& text) {
  const bool result = SetValueFromFormula(text);
  // The change event and the refresh follow even when the formula failed; the caller learns of the
  // failure only from the result.
  DoChange();
  RefreshControls(false, false);
  return result;
}

void TCustomQKField::SetAsVariant(const TPropValue& value) {
  // Goes through Reset, so an empty variant leaves a read-only field's value as it is.
  if (value.IsNone()) {
    Reset();
    return;
  }
  try {
    SetVariantValue(value);
  } catch (const EConvertError&) {
    ShowErrorId(kMsgFieldWrongValue, {QualifiedName()});
  }
}

bool TCustomQKField::IsDefaultValue() const {
  // A test, not a change: the read notes the default anew, which must not
  // refresh the controls meanwhile (a control hidden while its field shows
  // its default asks this in its refresh). Only a changed answer refreshes.
  constexpr uint8_t noted = kStateDefaultShown | kStateDefaultColour;
  // Example: shown (2) and colour (32) give 34. A read that notes the default again ends at 34 and
  // nothing is redrawn; a read that ends at 0 refreshes once and the answer is false.
  const uint8_t before = state_ & noted;
  SetState(kStateDefaultShown | kStateDefaultGuard, false);
  {
    // The block ends before the comparison because ValueLoading must be lowered again by then;
    // otherwise the refresh below would be swallowed.
    TCounterRaise quiet(RecordsGlobals().ValueLoading);
    TPropValue v;
    GetAsVariant(v);
  }
  if ((state_ & noted) != before) RefreshControls(true, false);
  return HasState(kStateDefaultShown);
}

void TCustomQKField::Reset() {
  if (!IsEmptyForCheck() && !GetReadOnly()) SetAsString(std::string());
  // Runs even when nothing was cleared, so controls of an empty or read-only field show its value
  // again.
  RefreshControls(false, false);
}

void TCustomQKField::LoadValueFor(TObjectStream& stream, TStreamableObject* obj) {
  if (!Record()) return;
  Record()->DoFor(obj, [&] {
    // A field that is not stored still has its tag and value read and dropped, which leaves the
    // stream at the next field. Without a record nothing is read at all.
    if (GetStoreEnabled()) LoadValue(stream);
    else SkipFieldValue(stream);
  });
}

void TCustomQKField::StoreValueFor(TObjectStream& stream, TStreamableObject* obj) {
  if (!Record()) return;
  Record()->DoFor(obj, [&] { StoreValue(stream); });
}

void TCustomQKField::DoChange() {
  // HasState is true when either bit is set, so busy or loading alone is enough to hold the event
  // back.
  if (RecordsGlobals().ChangeMute != 0 || HasState(kStateBusy | kStateLoading) || !OnChange) return;
  OnChange(*this);
}

void TCustomQKField::SetDefaultValueShown(bool b) const {
  // Typed reads may call this on every read; refreshing only on a change keeps a redraw that reads
  // the value from starting another.
  if (HasState(kStateDefaultShown) == b) return;
  SetState(kStateDefaultShown, b);
  RefreshControls(true, false);
}

// True also when there is nothing to calculate: no formula mode, a kind that is not numeric, or a
// value out of reach. Unlike EvaluateText it adds no change event and no refresh of its own.
bool TCustomQKField::RecalculateFormula() {
  if (FormulaEnabled() && IsNumericValueKind(GetValueKind()) && CanAccessValue())
    return SetValueFromFormula(GetFormula());
  return true;
}

bool TCustomQKField::RecalculateFormulaFor(TStreamableObject* obj) {
  TCustomQKDBRecord* r = Record();
  if (!r) return RecalculateFormula();
  // Made before the link is changed and alive until the recalculation has returned, so the formula
  // runs with obj linked.
  TLinkedObjectSave save(*r, false);
  r->SetLinkedObject(obj);
  return RecalculateFormula();
}

// One refusing input control decides the answer; a field with no input controls accepts.
bool TCustomQKField::ControlsAcceptInput(bool flag) const {
  for (int32_t i = 0; i < ControlCount(); ++i) {
    IFieldControl* c = Control(i);
    if (c->ControlKind() == fckInput && !c->AcceptsInput(flag)) return false;
  }
  return true;
}

void TCustomQKField::PostControlInput() {
  if (GetReadOnly()) return;
  // The count is read again on each turn, so a control that leaves during UpdateField cannot push
  // the index past the end.
  for (int32_t i = 0; i < ControlCount(); ++i) {
    IFieldControl* c = Control(i);
    if (c->ControlKind() == fckInput) c->UpdateField();
  }
}

void TCustomQKField::SetHasViewFormat(bool on) {
  if (on == (viewFormat_ != nullptr)) return;
  if (on)
    viewFormat_ = std::make_unique<TQKFieldViewVisibilityFormat>(this);
  else
    viewFormat_.reset();
  // Needed both ways: the record must pick up a new node and must let go of one just freed.
  if (Record()) Record()->AttachFieldFormats();
}

bool TCustomQKField::IsVisibleNow() const {
  const TQKFieldViewVisibilityFormat* format = GetViewFormat();
  return GetVisible() && (!format || format->IsVisibleNow());
}

bool TCustomQKField::IsVisibleOnDevice(TDisplayDevice device) const {
  const TQKFieldViewVisibilityFormat* format = GetViewFormat();
  return GetVisible() && (!format || format->IsVisibleOn(device));
}

// With a view format only the node changes and the Visible flag stays. IsVisibleNow wants both, so
// a field hidden by its flag remains hidden.
void TCustomQKField::SetVisibleOnDevices(bool b) {
  if (TQKFieldViewVisibilityFormat* format = GetViewFormat())
    format->SetVisibleOnCurrentDevice(b);
  else
    SetVisible(b);
}

int32_t TCustomQKField::GetTabWidth() const {
  // Asks the source, which may ask its own source in turn; this ends because SetSourceField
  // refuses loops. Without inheritance a width of 0 means unset: tab 0 and display 12 give 12, tab
  // 8 gives 8.
  if (InheritsOption(io_TabDisplayLength)) return sourceField_->GetTabWidth();
  return tabDisplayLength_ > 0 ? tabDisplayLength_ : displayLength_;
}

int32_t TCustomQKField::GetColumnWidth() const {
  // The column width has no inherit option of its own and follows the one for the tab display
  // length.
  if (InheritsOption(io_TabDisplayLength)) return sourceField_->GetColumnWidth();
  return columnWidth_ > 0 ? columnWidth_ : displayLength_;
}

void TCustomQKField::SetTabDisplayLength(int32_t n) {
  if (n < 0) n = 0;
  tabDisplayLength_ = n;
  // Overwrites a width set through SetColumnWidth, so a spread column width must be applied after
  // this call.
  columnWidth_ = n;
  RefreshControls(false, false);
}

void TCustomQKField::SetMaxLength(int32_t n) {
  const uint8_t kind = GetValueKind();
  const bool numeric = (kind >= 2 && kind <= 5) || kind == fvkFloat || kind == fvkCalculated;
  // Example: 5000 becomes 1024 on a float field and stays 5000 on a text field. The kind is asked
  // at the time of the call, and a limit already stored is not cut later.
  SetValueLook(maxLength_, numeric && n > 1024 ? 1024 : n);
}

void TCustomQKField::SetCharCase(TEditCharCase c) {
  if (c == charCase_) return;
  charCase_ = c;
  // A field without a value kind, or whose value cannot be reached now, only notes the case; its
  // text is not rewritten.
  if (GetValueKind() != fvkNone && CanAccessValue()) SetText(GetText());
}

void TCustomQKField::SetAppearanceOption(uint32_t bit, bool on) {
  if (HasOption(bit) == on) return;
  SetOption(bit, on);
  RefreshControls(true, false);
}

void TCustomQKField::SetCat(TComponent* cat) {
  if (cat == cat_) return;
  if (cat_) {
    // A catalogue that keeps no list of referrers fails the cast and is skipped; the free
    // notification alone then guards the pointer.
    if (auto* referrers = dynamic_cast<ICatReferrers*>(cat_)) referrers->RemoveReferrer(this);
    RemoveFreeNotification(cat_);
  }
  cat_ = cat;
  // The cached interface pointers belong to the previous catalogue; left in place, checks and
  // formulas would go on using it.
  ForgetCatCasts();
  if (cat) {
    FreeNotification(cat);
    if (auto* referrers = dynamic_cast<ICatReferrers*>(cat)) referrers->AddReferrer(this);
  }
}

void TCustomQKField::SetReplacerCat(TComponent* cat) {
  if (cat == replacerCat_) return;
  if (replacerCat_) RemoveFreeNotification(replacerCat_);
  replacerCat_ = cat;
  if (cat) FreeNotification(cat);
}

std::string TCustomQKField::ReplaceTyped(const std::string& text) const {
  // The cast gives null both for no catalogue and for one that is no replacer, and the text then
  // passes unchanged.
  auto* replacer = dynamic_cast<IFieldReplacer*>(replacerCat_);
  return replacer ? replacer->ReplaceText(text) : text;
}

void TCustomQKField::SetSourceField(TCustomQKField* field) {
  if (field == sourceField_) return;
  // Example: A takes B as its source, then B is given A. B is already a source of A, so the call
  // is refused. A field may name itself; InheritsOption treats that as having no source.
  if (field && field != this && IsSourceOf(field)) return;
  if (sourceField_) RemoveFreeNotification(sourceField_);
  sourceField_ = field;
  if (field) FreeNotification(field);
  CopyInheritedProperties();
}

void TCustomQKField::SetInherOptions(TInherOptions options) {
  inherOptions_ = options;
  CopyInheritedProperties();
}

void TCustomQKField::SetInherEventOptions(TInherEventOptions options) {
  inherEventOptions_ = options;
  CopyInheritedProperties();
}

void TCustomQKField::SetInherNumOptions(TInherNumOptions options) {
  inherNumOptions_ = options;
  CopyInheritedProperties();
}

// Guards the inherited getters: a true answer means sourceField_ is set and is another field, so
// they can use it without a test. An option outside the known range counts as not inherited.
bool TCustomQKField::InheritsOption(TInherOption option) const {
  return sourceField_ && sourceField_ != this && option < kInherOptionCount &&
         (inherOptions_ & InherBit(option)) != 0;
}

void TCustomQKField::Loaded() {
  // Noted before inheritance is applied, so the design colours are those the field was built with,
  // whatever the copying does to the current ones.
  designFontColor_ = fontColor_;
  designBackColor_ = backColor_;
  CopyInheritedProperties();
  const std::string tab = GetTabCaption();
  // "!BPrice" becomes "Price". The text comes through the getter but is written to the field's own
  // tab caption, directly and without a refresh.
  if (tab.starts_with("!B")) tabCaption_ = tab.substr(2);
  // Cleared last, so nothing above can fire OnChange.
  SetState(kStateLoading, false);
}

void TCustomQKField::Notification(TComponent* component) {
  TQKField0::Notification(component);
  // Separate tests rather than a chain, because one component may fill several of these roles and
  // each pointer to it must go. The cached catalogue casts point into the same object and are
  // forgotten with it.
  if (component == cat_) {
    cat_ = nullptr;
    ForgetCatCasts();
  }
  if (component == replacerCat_) replacerCat_ = nullptr;
  if (component == sourceField_) sourceField_ = nullptr;
  if (component == lookUp_) lookUp_ = nullptr;
}

}  // namespace hqz
