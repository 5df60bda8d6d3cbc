/*
 * Links a set of fields to one object at a time and runs bulk work over them: reading, checking,
 * copying, comparing and refreshing. To look at another object the record is relinked, so
 * comparisons and copies switch linkedObject_ back and forth, and child records follow. The lists
 * of visible fields and columns are made on demand; a null visibleFields_ means they must be built
 * again. TQKDBRecord0 adds the entry list, with a name index and a formula list derived from it,
 * which must be dropped whenever the entries or their order change.
 */
#include "records/binding/record.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/messages/message_box.h"
#include "core/objects/building_number.h"
#include "core/objects/lines_item.h"
#include "core/objects/published.h"
#include "core/text/string_list.h"
#include "core/text/text_compare.h"
#include "core/values/no_value.h"
#include "records/base/records_messages.h"
#include "records/binding/field.h"
#include "records/binding/record_globals.h"
#include "records/binding/record_view_format.h"
#include "records/binding/record_viewer.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomQKDBRecord, TComponent)
HQZ_DEFINE_CLASS(TQKDBRecord0, TCustomQKDBRecord)
HQZ_DEFINE_CLASS(TQKDBRecord, TQKDBRecord0)

namespace {

// Clears a flag when it ends, also when an exception passes.
class TGuard {
 public:
  explicit TGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~TGuard() { flag_ = false; }
  TGuard(const TGuard&) = delete;
  TGuard& operator=(const TGuard&) = delete;

 private:
  bool& flag_;
};

// A lines item is compared through its owner item. Other objects, and null, come back as they are.
TStreamableObject* OwnerItemOf(TStreamableObject* obj) {
  if (auto* item = dynamic_cast<TLinesItem*>(obj)) return item->GetOwnerItem2();
  return obj;
}

}  // namespace

void TCustomQKDBRecord::Publish(TPropertyTable& t) {
  // Caption and the colours are written straight to their members, while Visible goes through its
  // setter and so refreshes the views.
  t.Add(FieldProp<&TCustomQKDBRecord::Caption>("Caption", TPropKind::String));
  t.String("Hint", &TCustomQKDBRecord::GetHint, &TCustomQKDBRecord::SetHint);
  t.Add(FieldProp<&TCustomQKDBRecord::BackGroundColor>("BackGroundColor", TPropKind::Integer));
  t.Add(FieldProp<&TCustomQKDBRecord::FontColor>("FontColor", TPropKind::Integer));
  t.Boolean("HasViewFormat", &TCustomQKDBRecord::HasViewFormat, &TCustomQKDBRecord::SetHasViewFormat);
  t.Boolean("Visible", &TCustomQKDBRecord::GetVisible, &TCustomQKDBRecord::SetVisible);
  t.Add(ObjectProp("ViewFormat", &TCustomQKDBRecord::GetViewFormat));
  t.Event("OnLinkObject", &TCustomQKDBRecord::OnLinkObject);
  t.Event("OnFLinkObject", &TCustomQKDBRecord::OnFLinkObject);
  t.Event("OnVarCatModify", &TCustomQKDBRecord::OnVarCatModify);
}

TCustomQKDBRecord::TCustomQKDBRecord() = default;

TCustomQKDBRecord::~TCustomQKDBRecord() {
  // The derived parts, with the entries of a TQKDBRecord0, are already destroyed here, so a viewer
  // told by RecordGone can no longer reach the fields. Each viewer leaves the list before it is
  // told; one that calls RemoveViewer in answer then finds nothing to erase, and the loop still
  // ends.
  destroying_ = true;
  while (!viewers_.empty()) {
    IRecordViewer* v = viewers_.back();
    viewers_.pop_back();
    v->RecordGone(*this);
  }
}

// ---- fields ----

TCustomQKField* TCustomQKDBRecord::FindField(std::string_view name) const {
  // The first match in index order wins. GetField may give null for an index, so it is tested
  // before the name is read.
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i); f && AnsiSameText(f->Name(), name)) return f;
  return nullptr;
}

TCustomQKField* TCustomQKDBRecord::FindFieldById(uint32_t id) const {
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i); f && f->GetId() == id) return f;
  return nullptr;
}

TCustomQKField* TCustomQKDBRecord::FindFieldByGlobalId(uint32_t id) const {
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i); f && f->GetGlobalId() == id) return f;
  return nullptr;
}

TCustomQKField* TCustomQKDBRecord::FindFieldByPath(std::string_view path) const {
  for (int32_t i = 0; i < GetFieldCount(); ++i) {
    TCustomQKField* f = GetField(i);
    if (!f) continue;
    // The path is the owner's name, a backslash and the field's name, without regard to case:
    // "orderform\price" finds Price owned by OrderForm. A field without an owner is found as
    // "\price".
    const std::string ownerName = f->Owner() ? f->Owner()->Name() : std::string();
    if (AnsiCompareText(ownerName + "\\" + f->Name(), path) == 0) return f;
  }
  return nullptr;
}

bool TCustomQKDBRecord::FocusFieldByGlobalId(uint32_t id) const {
  TCustomQKField* f = FindFieldByGlobalId(id);
  return f && f->FocusFirstControl();
}

// ---- linking ----

void TCustomQKDBRecord::LinkObject(TStreamableObject* obj) {
  // A handler that links again while this call runs is turned away by linking_, even when it asks
  // for a different object.
  if (obj == linkedObject_ || linking_) return;
  TGuard guard(linking_);
  // Set before the events, so that handlers already see the new object when they ask the record
  // for it.
  linkedObject_ = obj;
  // OnFLinkObject stands in only when OnLinkObject is not set; the two never both run here. They
  // also run when the object is null, but then no refresh follows.
  if (OnLinkObject)
    OnLinkObject(*this);
  else if (OnFLinkObject)
    OnFLinkObject(*this);
  // Walks a copy, because handlers run by a child may add or remove child records, which would
  // invalidate iterators of children_.
  for (TCustomQKDBRecord* child : std::vector(children_)) child->LinkObject(obj);
  if (obj) RefreshViews(-1, false);
}

void TCustomQKDBRecord::FastLinkObject(TStreamableObject* obj) {
  if (obj == linkedObject_ || linking_) return;
  TGuard guard(linking_);
  linkedObject_ = obj;
  // The fast way differs from LinkObject in two points: OnLinkObject is not called even when set,
  // and the views are not refreshed at the end.
  if (OnFLinkObject) OnFLinkObject(*this);
  for (TCustomQKDBRecord* child : std::vector(children_)) child->FastLinkObject(obj);
}

void TCustomQKDBRecord::ForceLinkedObject(TStreamableObject* obj) {
  if (obj == linkedObject_) return;
  TGuard guard(linking_);
  linkedObject_ = obj;
  for (TCustomQKDBRecord* child : std::vector(children_)) child->ForceLinkedObject(obj);
}

void TCustomQKDBRecord::SetLinkedObject(TStreamableObject* obj) {
  // The quiet switch: no event and no refresh. CopyValues and the comparisons rely on this, as
  // they change the object several times in one call and the screen must not follow.
  if (linking_ || obj == linkedObject_) return;
  TGuard guard(linking_);
  linkedObject_ = obj;
  for (TCustomQKDBRecord* child : std::vector(children_)) child->SetLinkedObject(obj);
}

void TCustomQKDBRecord::PushLinkedObject() {
  PushLinkedObjectLocal();
  for (TCustomQKDBRecord* child : children_) child->PushLinkedObject();
}

void TCustomQKDBRecord::PopLinkedObject() {
  // The record pops before its children, because its SetLinkedObject also passes its object down
  // to them. With A saved here and B in the child, both first get A, then the child's own pop puts
  // B back. The other way round, A would overwrite B.
  PopLinkedObjectLocal();
  for (TCustomQKDBRecord* child : children_) child->PopLinkedObject();
}

void TCustomQKDBRecord::PushLinkedObjectLocal() { stack_.push_back(linkedObject_); }

void TCustomQKDBRecord::PopLinkedObjectLocal() {
  // A pop with nothing saved links null.
  TStreamableObject* obj = nullptr;
  if (!stack_.empty()) {
    obj = stack_.back();
    stack_.pop_back();
  }
  SetLinkedObject(obj);
}

// ---- children and views ----

void TCustomQKDBRecord::AddChildRecord(TCustomQKDBRecord* record) {
  // A repeated child would be linked, pushed and popped twice, so duplicates are refused, as are
  // null and the record itself.
  if (!record || record == this || std::find(children_.begin(), children_.end(), record) != children_.end())
    return;
  children_.push_back(record);
  // Lets Notification take the pointer out when the child record is freed; children are not owned
  // here.
  FreeNotification(record);
}

void TCustomQKDBRecord::AddViewer(IRecordViewer* viewer) {
  if (viewer && std::find(viewers_.begin(), viewers_.end(), viewer) == viewers_.end()) viewers_.push_back(viewer);
}

void TCustomQKDBRecord::RemoveViewer(IRecordViewer* viewer) { std::erase(viewers_, viewer); }

void TCustomQKDBRecord::Notification(TComponent* component) { std::erase(children_, component); }

// ---- values ----

void TCustomQKDBRecord::NotifyValuesChanged(bool refreshViews, bool fireChanges) {
  // With both flags set, each field fires its change and refreshes its controls in one pass, and
  // the viewers are not called from here. Only the refresh without changes goes through
  // RefreshViews, which tells them too.
  if (refreshViews && fireChanges) {
    FireChangeAndRefreshAll();
  } else if (refreshViews) {
    RefreshViews(-1, false);
  } else if (fireChanges) {
    FireChangeAll();
  }
}

void TCustomQKDBRecord::FireChangeAll() {
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->DoChange();
}

void TCustomQKDBRecord::FireChangeAndRefreshAll() {
  for (int32_t i = 0; i < GetFieldCount(); ++i) {
    TCustomQKField* f = GetField(i);
    if (!f) continue;
    f->DoChange();
    // Asked again after each DoChange, since a change handler may suspend or resume refreshing.
    // The change itself fires in either case.
    if (RecordsGlobals().RefreshSuspend == 0) f->RefreshControls(false, false);
  }
}

void TCustomQKDBRecord::ResetValues(bool refreshViews, bool fireChanges) {
  {
    // The counter is raised only for the inner block. It is down again before NotifyValuesChanged,
    // so change handlers do not run as part of a loading step.
    TCounterRaise loading(RecordsGlobals().ValueLoading);
    for (int32_t i = 0; i < GetFieldCount(); ++i) {
      TCustomQKField* f = GetField(i);
      if (!f) continue;
      TFieldBusy busy(*f);
      f->Reset();
    }
  }
  NotifyValuesChanged(refreshViews, fireChanges);
}

void TCustomQKDBRecord::ResetValuesOf(TStreamableObject* obj, bool refreshViews, bool fireChanges) {
  DoFor(obj, [&] { ResetValues(refreshViews, fireChanges); });
}

bool TCustomQKDBRecord::IsEmpty(bool includeBooleans, bool includeHidden) const {
  for (int32_t i = 0; i < GetFieldCount(); ++i) {
    TCustomQKField* f = GetField(i);
    if (!f) continue;
    // A field counts only if it passes all three tests. A record whose one filled field is a
    // Boolean is therefore empty unless includeBooleans is set, and a record with no relevant
    // field is always empty.
    const bool relevant = (includeBooleans || f->GetValueKind() != fvkBoolean) &&
                          (includeHidden || f->GetVisible()) && !f->GetDontCheckIsEmpty();
    if (relevant && !f->IsEmptyForCheck()) return false;
  }
  return true;
}

bool TCustomQKDBRecord::IsEmptyFor(TStreamableObject* obj, bool includeBooleans, bool includeHidden) {
  // Null means the object linked at present, not an unlinked record.
  if (!obj) return IsEmpty(includeBooleans, includeHidden);
  bool empty = true;
  DoFor(obj, [&] { empty = IsEmpty(includeBooleans, includeHidden); });
  return empty;
}

bool TCustomQKDBRecord::CheckValues(uint16_t errorType, bool onlyVisible, int32_t messageId,
                                    const std::string& prefix, bool includeReadOnly) {
  bool ok = true;
  for (int32_t i = 0; i < GetFieldCount(); ++i) {
    TCustomQKField* f = GetField(i);
    if (!f || (!includeReadOnly && f->GetReadOnly()) || (onlyVisible && !f->GetVisible())) continue;
    // The loop goes on after a failure, so that the errors of all the fields are gathered in one
    // run and not just the first.
    if (!f->AddCheckErrors(errorType, messageId, prefix)) ok = false;
  }
  return ok;
}

bool TCustomQKDBRecord::CheckValuesOf(TStreamableObject* obj, uint16_t errorType, bool onlyVisible,
                                      int32_t messageId, const std::string& prefix, bool fireChangesFirst,
                                      bool includeReadOnly) {
  bool ok = true;
  DoFor(obj, [&] {
    // Change handlers may set other fields; firing them first lets the check see those values.
    if (fireChangesFirst) FireChangeAll();
    ok = CheckValues(errorType, onlyVisible, messageId, prefix, includeReadOnly);
  });
  return ok;
}

void TCustomQKDBRecord::CopyValues(TStreamableObject* source, TStreamableObject* target, bool includeReadOnly) {
  TLinkedObjectSave save(*this, true);
  for (int32_t i = 0; i < GetFieldCount(); ++i) {
    TCustomQKField* f = GetField(i);
    // The turn before may have left the target linked, so the source is linked anew before
    // anything is read from the field.
    SetLinkedObject(source);
    if (!f || !f->IsPropertyBound() || (f->GetReadOnly() && !includeReadOnly)) continue;
    TFieldBusy busy(*f);
    const bool withFormula = f->FormulaEnabled();
    // Formula, value and default state all belong to the source and must be read before the record
    // is switched to the target below.
    const std::string formula = withFormula ? f->GetFormula() : std::string();
    TPropValue value;
    f->GetAsVariant(value);
    const bool wasDefault = f->HasState(TQKField0::kStateDefaultShown);
    SetLinkedObject(target);
    if (wasDefault) {
      // A default shown in the source is not copied as a value: the target is reset, so that it
      // shows its own default and does not hold a copy of it as if it had been entered.
      f->Reset();
    } else {
      f->SetAsVariant(value);
      if (withFormula) f->SetFormula(formula);
    }
  }
}

void TCustomQKDBRecord::RecalculateFormulas() {
  // A record with entries keeps a short list of those that can have a formula; other records have
  // to ask each field.
  if (TQKDBRecord0* own = AsEntryRecord()) {
    own->RecalculateEntryFormulas();
    return;
  }
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->RecalculateFormula();
}

void TCustomQKDBRecord::RecalculateFormulasOf(TStreamableObject* obj) { DoFor(obj, [&] { RecalculateFormulas(); }); }

bool TCustomQKDBRecord::AllControlsAccept(bool flag) const {
  for (int32_t i = 0; i < GetFieldCount(); ++i) {
    TCustomQKField* f = GetField(i);
    // Hidden fields have no say, so a record with no visible field accepts.
    if (f && f->GetVisible() && !f->ControlsAcceptInput(flag)) return false;
  }
  return true;
}

void TCustomQKDBRecord::SetFieldsReadOnlyFlag(bool readOnly, bool refresh) {
  for (int32_t i = 0; i < GetFieldCount(); ++i) {
    TCustomQKField* f = GetField(i);
    // Calculated fields keep their own read-only state, so calling this with false does not open
    // them for input.
    if (f && f->GetValueKind() != fvkCalculated) f->SetReadOnly(readOnly);
  }
  if (refresh) RefreshViews(-1, false);
}

void TCustomQKDBRecord::PostControlInputs() {
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->PostControlInput();
}

// ---- visibility of fields ----

void TCustomQKDBRecord::ShowAllFields() {
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->SetVisible(true);
}

void TCustomQKDBRecord::HideAllFields() {
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->SetVisible(false);
}

void TCustomQKDBRecord::ShowAllFieldsQuiet() {
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->SetVisibleQuiet(true);
}

void TCustomQKDBRecord::HideAllFieldsQuiet() {
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i)) f->SetVisibleQuiet(false);
}

void TCustomQKDBRecord::GetFieldList(TStringList& list) const {
  for (int32_t i = 0; i < GetFieldCount(); ++i) {
    TCustomQKField* f = GetField(i);
    if (!f) continue;
    std::string hint = f->GetHint();
    // Only the first line of the hint is used. Caption "Price" with the hint "Net price", a
    // carriage return and "per unit" gives "Price - Net price"; if hidden, "%-Price - Net price".
    // A hint that is empty, or begins with the carriage return, gives "Price - Price".
    if (const size_t cr = hint.find('\r'); cr != std::string::npos) hint.resize(cr);
    const std::string caption = f->GetCaption();
    std::string line = caption + " - " + (hint.empty() ? caption : hint);
    list.Add(f->GetVisible() ? line : "%-" + line);
  }
}

// ---- texts and comparison ----

std::string TCustomQKDBRecord::GetFieldsText(bool displayText, bool visibleOnly, uint8_t textStyle,
                                             const std::string& outerSeparator,
                                             const std::string& innerSeparator) const {
  // Counting the visible fields may first build the lists, so those methods are not const.
  auto& self = const_cast<TCustomQKDBRecord&>(*this);
  std::string result;
  bool first = true;
  auto add = [&](const std::string& part) {
    // A flag is used and not a test for an empty result, so that an empty first text keeps its
    // place: "" and "A" joined with ";" give ";A".
    if (!first) result += outerSeparator;
    result += part;
    first = false;
  };
  if (visibleOnly) {
    for (int32_t i = 0; i < self.VisibleFieldCount(); ++i) {
      TCustomQKField* f = self.VisibleField(i);
      if (!f) continue;
      add(displayText ? f->ComposeTabText(true, textStyle, innerSeparator)
                      : f->ComposeText(false, textStyle, innerSeparator));
    }
  } else {
    for (int32_t i = 0; i < GetFieldCount(); ++i) {
      TCustomQKField* f = GetField(i);
      if (f && f->GetVisible()) add(f->ComposeText(displayText, textStyle, innerSeparator));
    }
  }
  return result;
}

int TCustomQKDBRecord::CompareByText(TStreamableObject* a, TStreamableObject* b, TCustomQKField* field,
                                     bool display) {
  auto textOf = [&](TStreamableObject* obj) {
    // Reading a text relinks the record, and b stays linked afterwards. The callers hold a
    // TLinkedObjectSave around this for that reason.
    SetLinkedObject(obj);
    return display ? field->GetDisplayText() : field->GetText();
  };
  const std::string textA = textOf(a);
  const std::string textB = textOf(b);
  int result = 0;
  // Each rule decides only if the one before found the texts equal. With the length rule "9" comes
  // before "10", as it is shorter; by plain text order "10" would come first. The length is
  // counted in bytes.
  if (field->GetBuildingItemNoCompare()) result = CompareBuildingItemNo(textA, textB);
  if (result == 0 && field->GetLenCompare())
    result = textA.size() > textB.size() ? 1 : (textA.size() < textB.size() ? -1 : 0);
  if (result == 0) result = CompareStrLocale(textA, textB);
  return result;
}

int TCustomQKDBRecord::CompareObjectsByField(TStreamableObject* a, TStreamableObject* b, TCustomQKField* field) {
  // Zero is the answer for equal, so without a field the objects keep no order between them.
  if (!field) return 0;
  TLinkedObjectSave save(*this, false);
  a = OwnerItemOf(a);
  b = OwnerItemOf(b);
  if (IsNumericValueKind(field->GetValueKind())) {
    auto valueOf = [&](TStreamableObject* obj) {
      SetLinkedObject(obj);
      TPropValue v;
      field->GetAsVariant(v);
      // Booleans compare as 1 and 0. A value that is neither Boolean, Integer nor Float, such as a
      // missing one, counts as 0: it equals a real 0 and is greater than -5.
      if (v.Kind() == TPropKind::Boolean) return v.AsBoolean() ? 1.0 : 0.0;
      return v.Kind() == TPropKind::Integer || v.Kind() == TPropKind::Float ? v.AsFloat() : 0.0;
    };
    const double x = valueOf(a);
    const double y = valueOf(b);
    return x > y ? 1 : (x < y ? -1 : 0);
  }
  return CompareByText(a, b, field, false);
}

int TCustomQKDBRecord::CompareObjectsByDisplayText(TStreamableObject* a, TStreamableObject* b,
                                                   TCustomQKField* field) {
  if (!field) return 0;
  TLinkedObjectSave save(*this, false);
  return CompareByText(a, b, field, true);
}

int TCustomQKDBRecord::CompareObjectsByFieldIndex(TStreamableObject* a, TStreamableObject* b, int32_t index,
                                                  bool amongVisible) {
  const int32_t count = amongVisible ? VisibleFieldCount() : GetFieldCount();
  // An index outside the chosen list makes the objects equal instead of reaching for a field that
  // is not there.
  if (index < 0 || index >= count) return 0;
  return CompareObjectsByField(a, b, amongVisible ? VisibleField(index) : GetField(index));
}

int TCustomQKDBRecord::CompareObjectsByDisplayTextIndex(TStreamableObject* a, TStreamableObject* b, int32_t index,
                                                        bool amongVisible) {
  const int32_t count = amongVisible ? VisibleFieldCount() : GetFieldCount();
  if (index < 0 || index >= count) return 0;
  return CompareObjectsByDisplayText(a, b, amongVisible ? VisibleField(index) : GetField(index));
}

// ---- refresh ----

void TCustomQKDBRecord::RefreshViews(int32_t fieldIndex, bool skipTables) {
  const TRecordsGlobals& g = RecordsGlobals();
  if (g.RefreshSuspend > 0) return;
  // A negative index means the whole record; skipTables then leaves out the viewers but still
  // refreshes the controls. RefreshViews(3, false) touches the controls of field 3 and tells no
  // viewer. The viewers are walked on a copy, as one may remove itself while it is told.
  if (fieldIndex < 0 && !skipTables)
    for (IRecordViewer* v : std::vector(viewers_)) v->RecordChanged(*this, visible_, g.TabRefreshMode);
  if (fieldIndex < 0)
    RefreshAllFieldControls();
  else if (fieldIndex < GetFieldCount())
    if (TCustomQKField* f = GetField(fieldIndex)) f->RefreshControls(false, false);
}

void TCustomQKDBRecord::RefreshAllFieldControls() {
  const int32_t count = GetFieldCount();
  for (int32_t i = 0; i < count; ++i)
    if (TCustomQKField* f = GetField(i)) f->RefreshControls(false, false);
}

void TCustomQKDBRecord::RefreshReadOnlyFields() {
  if (RecordControlsDisabled()) return;
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (TCustomQKField* f = GetField(i); f && f->GetReadOnly()) f->RefreshControls(false, false);
}

void TCustomQKDBRecord::DoVarCatModify(TComponent* varCat) {
  if (OnVarCatModify) OnVarCatModify(*this, varCat);
}

// ---- devices and visible lists ----

void TCustomQKDBRecord::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  RefreshViews(-1, false);
}

TDisplayDevice TCustomQKDBRecord::CurrentDevice() const {
  // Without a view format the record counts as shown on the screen, and the visible lists for the
  // screen apply.
  return viewFormat_ ? viewFormat_->GetDevice() : iv_Screen;
}

bool TCustomQKDBRecord::IsVisibleOn(TDisplayDevice device) const {
  return visible_ && (!viewFormat_ || viewFormat_->IsVisibleOn(device));
}

void TCustomQKDBRecord::ClearVisibleLists() {
  // Both go together, because EnsureVisibleLists tests only visibleFields_ to see whether they
  // must be built.
  visibleFields_.reset();
  visibleColumns_.reset();
}

namespace {
bool TakesPartInLists(const TCustomQKField* f) { return f && f->GetVisible() && f->GetColumnVisible(); }
}  // namespace

void TCustomQKDBRecord::BuildVisibleLists() {
  // While loading no lists are made, and callers fall back to the plain field order.
  if (loading_) return;
  // Fields get their nodes first: a new node attaches the field nodes anew,
  // which throws the lists away.
  if (!updating_ && visible_)
    for (int32_t i = 0; i < GetFieldCount(); ++i)
      if (TCustomQKField* f = GetField(i); TakesPartInLists(f) && !f->HasViewFormat()) f->SetHasViewFormat(true);
  if (!visibleFields_) visibleFields_ = std::make_unique<TVisibleItemsCollections<TCustomQKField>>();
  if (!visibleColumns_) visibleColumns_ = std::make_unique<TVisibleItemsCollections<TCustomQKField>>();
  // During an update existing lists keep their old contents, and newly made collections stay
  // empty.
  if (updating_) return;
  visibleFields_->Clear();
  visibleColumns_->Clear();
  if (!visible_) return;
  // Each list is allocated once, at the length it can reach; a device gets
  // a list only when an item is on it.
  constexpr std::array<TDisplayDevice, 4> kDevices{iv_Screen, iv_Printer, iv_File, iv_Excel};
  const int32_t count = GetFieldCount();
  std::vector<TCustomQKField*> columns;
  std::array<std::vector<TCustomQKField*>, kDevices.size()> fields;
  for (int32_t i = 0; i < count; ++i) {
    TCustomQKField* f = GetField(i);
    if (!TakesPartInLists(f)) continue;
    // Reserving at the first hit avoids room for the fields already passed over: of 10 fields with
    // the first one listed at index 4, 6 places are enough.
    if (columns.empty()) columns.reserve(static_cast<size_t>(count - i));
    columns.push_back(f);
    for (size_t d = 0; d < kDevices.size(); ++d) {
      if (!f->IsVisibleOnDevice(kDevices[d])) continue;
      if (fields[d].empty()) fields[d].reserve(static_cast<size_t>(count - i));
      fields[d].push_back(f);
    }
  }
  if (columns.empty()) return;
  for (size_t d = 0; d < kDevices.size(); ++d) {
    // Each device gets the same columns, also those whose field is not visible on it; only the
    // field lists are filtered by device. PrevVisibleColumn and NextVisibleColumn depend on this
    // difference.
    visibleColumns_->Set(kDevices[d], columns);
    if (!fields[d].empty()) visibleFields_->Set(kDevices[d], std::move(fields[d]));
  }
}

bool TCustomQKDBRecord::EnsureVisibleLists() {
  // After this the pointer can be null only because the record is loading, so false tells the
  // callers to use all the fields.
  if (!visibleFields_) BuildVisibleLists();
  return visibleFields_ != nullptr;
}

int32_t TCustomQKDBRecord::VisibleFieldCountOn(TDisplayDevice device) {
  if (!EnsureVisibleLists()) return GetFieldCount();
  return visibleFields_->CountOn(device);
}

TCustomQKField* TCustomQKDBRecord::VisibleFieldOn(TDisplayDevice device, int32_t i) {
  if (!EnsureVisibleLists() || !visibleFields_->Get(device)) return GetField(i);
  return visibleFields_->ItemOn(device, i);
}

int32_t TCustomQKDBRecord::VisibleColumnCountOn(TDisplayDevice device) {
  if (!EnsureVisibleLists()) return GetFieldCount();
  return visibleColumns_->CountOn(device);
}

TCustomQKField* TCustomQKDBRecord::VisibleColumnOn(TDisplayDevice device, int32_t i) {
  if (!EnsureVisibleLists() || !visibleColumns_->Get(device)) return GetField(i);
  return visibleColumns_->ItemOn(device, i);
}

namespace {

// The neighbour at Step of the current device's column that shows the i-th visible field.
TCustomQKField* NeighbourColumn(const std::vector<TCustomQKField*>* columns, TCustomQKField* field, int step) {
  if (!columns) return nullptr;
  auto it = std::find(columns->begin(), columns->end(), field);
  if (it == columns->end()) return nullptr;
  // Signed, so that a step back from position 0 gives -1 and is refused; a step on from the last
  // position gives the size and is refused too.
  const auto p = (it - columns->begin()) + step;
  return p >= 0 && p < static_cast<std::ptrdiff_t>(columns->size()) ? (*columns)[static_cast<size_t>(p)] : nullptr;
}

}  // namespace

TCustomQKField* TCustomQKDBRecord::PrevVisibleColumn(int32_t i) {
  // The index counts visible fields, but the neighbour is looked up among the columns. With
  // columns A, B and C, where B is not visible on the current device, the visible fields are A and
  // C, and the column before index 1 is B, not A.
  if (!EnsureVisibleLists() || i < 0 || i >= VisibleFieldCount()) return nullptr;
  return NeighbourColumn(visibleColumns_->Get(CurrentDevice()), VisibleField(i), -1);
}

TCustomQKField* TCustomQKDBRecord::NextVisibleColumn(int32_t i) {
  if (!EnsureVisibleLists() || i < 0 || i >= VisibleFieldCount()) return nullptr;
  return NeighbourColumn(visibleColumns_->Get(CurrentDevice()), VisibleField(i), 1);
}

int32_t TCustomQKDBRecord::IndexOfField(const TCustomQKField* field) const {
  for (int32_t i = 0; i < GetFieldCount(); ++i)
    if (GetField(i) == field) return i;
  return -1;
}

int32_t TCustomQKDBRecord::IndexOfVisibleField(const TCustomQKField* field) {
  // While loading, the place among all fields is given. Later on, a device without a list gives
  // -1.
  if (!EnsureVisibleLists()) return IndexOfField(field);
  const auto* list = visibleFields_->Get(CurrentDevice());
  if (!list) return -1;
  auto it = std::find(list->begin(), list->end(), field);
  return it == list->end() ? -1 : static_cast<int32_t>(it - list->begin());
}

void TCustomQKDBRecord::CopyLayoutTo(TCustomQKDBRecord& record) {
  // Fields are paired by position, not by name, and the surplus of the longer record is left
  // alone.
  for (int32_t i = 0; i < GetFieldCount() && i < record.GetFieldCount(); ++i) {
    TCustomQKField* from = GetField(i);
    TCustomQKField* to = record.GetField(i);
    if (!from || !to) continue;
    to->SetVisible(from->HasOption(TQKField0::kOptVisible));
    to->SetColumnVisible(from->HasOption(TQKField0::kOptColumnVisible));
    to->SetTabDisplayLength(from->GetTabWidth());
    to->SetDisplayLength(from->GetDisplayLength());
    if (const TQKFieldViewVisibilityFormat* format = from->GetViewFormat()) {
      // The target needs a node of its own before it can take over the visibility; the source's
      // node is only read.
      if (!to->HasViewFormat()) to->SetHasViewFormat(true);
      if (TQKFieldViewVisibilityFormat* target = to->GetViewFormat()) target->SetVisibility(format->GetVisibility());
    }
  }
  // Builds the lists even if the target has some, since the options they were made from have just
  // changed.
  record.BuildVisibleLists();
}

// ---- view format ----

TDBRecordViewFormat* TCustomQKDBRecord::GetViewFormat() {
  // Asking for the format can thus build the lists, and building them can give fields their view
  // format nodes. Code that is itself attaching or detaching nodes uses OwnViewFormat instead.
  EnsureVisibleLists();
  return viewFormat_.get();
}

void TCustomQKDBRecord::SetHasViewFormat(bool on) {
  if (on == HasViewFormat()) return;
  if (on)
    viewFormat_ = std::make_unique<TDBRecordViewFormat>(this);
  else
    viewFormat_.reset();
  // Needed when the format is removed as well, because this also drops the visible lists that were
  // built with it.
  AttachFieldFormats();
}

void TCustomQKDBRecord::SetViewFormat(std::unique_ptr<TDBRecordViewFormat> format) {
  // Only replaces a format that is there. Otherwise the one passed in is destroyed on return, as
  // this method owns it.
  if (!viewFormat_ || !format) return;
  // The field nodes must leave the old format before the assignment below destroys it.
  DetachFieldFormats();
  viewFormat_ = std::move(format);
  viewFormat_->Component = this;
  AttachFieldFormats();
}

// ---- column widths ----

int32_t TCustomQKDBRecord::TotalTabWidth() {
  int32_t total = 0;
  const int32_t n = VisibleFieldCount();
  for (int32_t i = 0; i < n; ++i)
    if (TCustomQKField* f = VisibleField(i)) total += f->GetTabWidth() + 1;
  // One unit of space lies between two columns, none after the last: widths 10, 5 and 8 give 11 +
  // 6 + 9 - 1 = 25. With no visible field the sum stays 0, and nothing is taken off.
  return total > 0 ? total - 1 : 0;
}

int32_t TCustomQKDBRecord::TotalColumnWidth() {
  int32_t total = 0;
  const int32_t n = VisibleFieldCount();
  for (int32_t i = 0; i < n; ++i)
    if (TCustomQKField* f = VisibleField(i)) total += f->GetColumnWidth() + 1;
  return total > 0 ? total - 1 : 0;
}

void TCustomQKDBRecord::ApplyShare(TCustomQKField& field, int32_t share, int32_t& rest) {
  const int32_t width = field.GetTabWidth();
  // No column gets narrower than 1. A width of 4 with a share of -6 takes only -3; rest goes down
  // by just that, so the remaining -3 is left for the columns after it.
  if (width + share < 1) share = 1 - width;
  field.SetInherOptions(field.GetInherOptions() & ~InherBit(io_TabDisplayLength));
  field.SetTabDisplayLength(width + share);
  rest -= share;
}

void TCustomQKDBRecord::SetColumnsWidth(int32_t newTotal, const std::vector<TCustomQKField*>& fields) {
  const int32_t old = TotalTabWidth();
  if (newTotal == old) return;
  // Example: tab and column widths of 10, 20 and 30 make a total of 62 with the two gaps. A new
  // total of 74 gives a delta of 12, and the columns get 2, 4 and the remaining 6, which makes 12,
  // 24 and 36.
  const int32_t delta = newTotal - TotalColumnWidth();
  int32_t rest = delta;
  const int32_t n = VisibleFieldCount();
  // The delta is measured from the column widths, so the tab widths are first brought to the same
  // start.
  for (int32_t i = 0; i < n; ++i)
    if (TCustomQKField* f = VisibleField(i)) f->SetTabDisplayLength(f->GetColumnWidth());
  std::vector<TCustomQKField*> participants;
  if (fields.empty()) {
    for (int32_t i = 0; i < n; ++i)
      if (TCustomQKField* f = VisibleField(i)) participants.push_back(f);
  } else {
    // Given fields take part only if they are shown as columns. Their order matters, as the last
    // one takes what rounding leaves over.
    const int32_t columns = VisibleColumnCount();
    for (TCustomQKField* f : fields)
      for (int32_t i = 0; i < columns; ++i)
        if (VisibleColumn(i) == f) {
          participants.push_back(f);
          break;
        }
  }
  int32_t sum = 0;
  for (TCustomQKField* f : participants) sum += f->GetColumnWidth();
  // The shares are divided by sum, so a sum of 0 must stop here.
  if (sum == 0 || participants.empty()) return;
  for (size_t i = 0; i + 1 < participants.size() && rest != 0; ++i) {
    TCustomQKField* f = participants[i];
    int32_t share = static_cast<int32_t>(
        RoundHalfEven(static_cast<double>(f->GetColumnWidth()) / sum * delta));
    // Rounded shares can add up to more than the delta. Seven equal columns and a delta of 11 give
    // 1.57 each, rounded to 2: after five columns only 1 is left, the sixth gets that, and the
    // loop ends.
    if (std::abs(rest) < std::abs(share)) share = rest;
    ApplyShare(*f, share, rest);
  }
  // The last column takes the remainder: a delta of 5 on two equal columns gives 2.5, rounded to
  // the even 2, and then 3. The share is passed by value, so clamping it does not alter rest.
  if (rest != 0) ApplyShare(*participants.back(), rest, rest);
}

// ---- TQKDBRecord0 ----

void TQKDBRecord0::Publish(TPropertyTable& /*t*/) {}

TQKDBRecord0::~TQKDBRecord0() {
  // Keeps AttachFieldFormats from hanging field nodes under a record that is going away.
  destroying_ = true;
  FreeFields();
}

void TQKDBRecord0::SetField(int32_t index, const TStreamableObject* value) {
  // The value is assigned to the entry at that index; the entry itself stays in its place.
  if (index < 0 || index >= GetFieldCount()) RaiseListIndexError(index);
  entries_[static_cast<size_t>(index)]->Assign(value);
}

// The field's own record pointer tells whether it is an entry already. A
// field leaves its record in its destructor and the record unhooks its
// entries in its own, so the two need no free notification.
void TQKDBRecord0::RegisterRecordField(TQKField0* field) {
  if (!field) return;
  // ClaimName comes last because a yes from it may already have put the name into the index, which
  // must not happen for a field that is refused.
  if (field->EntryRecord() == this || !ClaimName(field)) {
    ShowErrorId(kMsgFieldDuplicate, {field->QualifiedName()});
  } else {
    // A field is an entry of one record at a time. The old record clears the field's record
    // pointer as it lets go, so this must come before AttachRecord.
    if (TQKDBRecord0* old = field->EntryRecord()) old->UnregisterRecordField(field);
    entries_.push_back(field);
    ForgetFormulaEntries();
    field->AttachRecord(this);
    TQKFieldContainer* container = field->AsContainer();
    if (container) {
      ++containers_;
      ForgetNameIndex();
    }
    // While loading, the source of a container is taken up later, by Loaded.
    if (!loading_ && container) AdoptContainerSource(container);
  }
  AttachFieldFormats();
}

void TQKDBRecord0::UnregisterRecordField(TQKField0* field) {
  // Must come while the field is still in entries_, as the nodes to remove are found through that
  // list; afterwards its node would stay under this record's format.
  DetachFieldFormats();
  auto it = std::find(entries_.begin(), entries_.end(), field);
  if (it != entries_.end()) {
    entries_.erase(it);
    ForgetNameIndex();
    ForgetFormulaEntries();
    field->AttachRecord(nullptr);
    if (field->AsContainer()) --containers_;
  }
  AttachFieldFormats();
}

void TQKDBRecord0::EnsureNameIndex() const {
  if (nameIndexValid_) return;
  byName_.Clear();
  for (TQKField0* entry : entries_) IndexName(entry);
  nameIndexValid_ = true;
}

TCustomQKField* TQKDBRecord0::FindField(std::string_view name) const {
  // The index holds only entries that are fields themselves. With a container present, whose field
  // comes from elsewhere, each entry has to be asked.
  if (name.empty() || containers_ > 0) return TCustomQKDBRecord::FindField(name);
  EnsureNameIndex();
  return byName_.Find(name);
}

bool TQKDBRecord0::ClaimName(TQKField0* entry) {
  const std::string& name = entry->Name();
  // Any number of unnamed fields may be entries; only real names must differ.
  if (name.empty()) return true;
  if (containers_ > 0 || entry->AsField() != entry) return !FindField(name);
  EnsureNameIndex();
  // The new entry is the last, so an earlier one of its name stays first.
  return byName_.Insert(entry->AsField());
}

void TQKDBRecord0::IndexName(TQKField0* entry) const {
  if (TCustomQKField* f = entry->AsField(); f == entry && !f->Name().empty()) byName_.Insert(f);
}

void TQKDBRecord0::AdoptContainerSource(TQKFieldContainer* container) {
  TCustomQKField* f = container ? container->GetQKField() : nullptr;
  // The source field belongs to another record. Making that a child lets it follow when this
  // record is linked to an object. Several containers on the same source record still add it once.
  if (f && f->Record() && f->Record() != this) AddChildRecord(f->Record());
}

void TQKDBRecord0::Loaded() {
  // Cleared first, because AttachFieldFormats attaches nothing while it is set.
  loading_ = false;
  for (TQKField0* entry : entries_)
    if (TQKFieldContainer* container = entry->AsContainer()) AdoptContainerSource(container);
  AttachFieldFormats();
}

void TQKDBRecord0::MoveEntry(TQKField0* field, int32_t index) {
  auto it = std::find(entries_.begin(), entries_.end(), field);
  if (it == entries_.end()) return;
  entries_.erase(it);
  // The index counts places after the entry was taken out: with A, B, C, D, moving A to 2 gives B,
  // C, A, D. An index beyond the end puts the entry last.
  index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(entries_.size()));
  entries_.insert(entries_.begin() + index, field);
  ForgetNameIndex();
  ForgetFormulaEntries();
  AttachFieldFormats();
}

int32_t TQKDBRecord0::IndexOfEntry(const TQKField0* field) const {
  auto it = std::find(entries_.begin(), entries_.end(), field);
  return it == entries_.end() ? -1 : static_cast<int32_t>(it - entries_.begin());
}

void TQKDBRecord0::FreeFields() {
  while (!entries_.empty()) {
    TQKField0* last = entries_.back();
    entries_.pop_back();
    ForgetNameIndex();
    ForgetFormulaEntries();
    // The field is out of the list and has no record any more before it is freed, so its
    // destructor does not come back to this one. The container test also needs the object alive. A
    // field without an owner is only let go, not freed.
    last->AttachRecord(nullptr);
    if (last->AsContainer()) --containers_;
    if (TComponent* owner = last->Owner()) owner->FreeComponent(last);
  }
}

void TQKDBRecord0::MakeFormulaEntries() {
  formulaEntries_.clear();
  for (TQKField0* entry : entries_) {
    const TCustomQKField* f = entry->AsField();
    // A container is listed even if its present field has no formula, since the walk asks it for
    // its field again at the time of recalculation.
    if (entry->AsContainer() || (f && f->FormulaEnabled())) formulaEntries_.push_back(entry);
  }
  formulaEntriesValid_ = true;
}

void TQKDBRecord0::RecalculateEntryFormulas() {
  // A recalculation may change the entries or a field's mode; the list is
  // then made again and the walk goes on at the same place.
  for (size_t i = 0;; ++i) {
    // Validity is tested before the size on each turn, so the bound always belongs to the list in
    // use.
    if (!formulaEntriesValid_) MakeFormulaEntries();
    if (i >= formulaEntries_.size()) return;
    if (TCustomQKField* f = formulaEntries_[i]->AsField()) f->RecalculateFormula();
  }
}

void TQKDBRecord0::RefreshAllFieldControls() {
  if (entryControls_ == 0 && containers_ == 0) return;
  // A control may take its field out of the record while it shows it.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (TCustomQKField* f = entries_[i]->AsField()) f->RefreshControls(false, false);
}

void TQKDBRecord0::Notification(TComponent* component) {
  TCustomQKDBRecord::Notification(component);
  // Only the pointer is compared; the component is on its way out, so nothing is asked of it.
  if (std::erase(entries_, component) != 0) {
    ForgetNameIndex();
    ForgetFormulaEntries();
  }
}

namespace {
// A field entry's own node (a row field's answer is its source's node, which
// stays under the source's record).
TQKFieldViewVisibilityFormat* OwnFormatOf(TQKField0* entry) {
  TCustomQKField* f = entry->AsField();
  return f ? f->OwnViewFormat() : nullptr;
}
}  // namespace

void TQKDBRecord0::DetachFieldFormats() {
  TDBRecordViewFormat* format = OwnViewFormat();
  if (!format) return;
  for (TQKField0* entry : entries_)
    if (TQKFieldViewVisibilityFormat* own = OwnFormatOf(entry)) format->RemoveChild(own);
}

void TQKDBRecord0::AttachFieldFormats() {
  // Comes before the early return: the lists hold plain field pointers and must go after a change
  // of entries, whether or not there is a format to attach to.
  ClearVisibleLists();
  TDBRecordViewFormat* format = OwnViewFormat();
  if (!format || loading_ || destroying_) return;
  // Taking all nodes out first puts them back in the order of the entries, with none in twice.
  DetachFieldFormats();
  for (TQKField0* entry : entries_)
    if (TQKFieldViewVisibilityFormat* own = OwnFormatOf(entry)) format->AddChild(own);
}

}  // namespace hqz
