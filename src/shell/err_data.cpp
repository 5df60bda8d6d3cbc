/*
 * Holds the list of errors a check produces and keeps the linked views in step with it. The check
 * methods hand the object to the writer, which collects the items, and then call NotifyChanged so
 * that each linked view rebuilds. Views are held as plain pointers, which the free notifications
 * remove in time. The clipboard methods number the items and strip their markup, measuring the
 * size before the text is built.
 */
#include "shell/err_data.h"

#include <algorithm>

#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/objects/dat_object.h"
#include "core/objects/published.h"
#include "core/text/markup_text.h"
#include "core/text/string_table.h"
#include "shell/err_list_data.h"
#include "shell/shell_globals.h"
#include "shell/shell_messages.h"

namespace hqz {

HQZ_DEFINE_CLASS(TErrData, TLinesDataSource)

// ---- the clipboard size ----

int64_t ErrClipboardSizeWith(int64_t size, int32_t number, int64_t textLength) {
  // The number, a tab, the text, CR LF.
  return size + static_cast<int64_t>(std::to_string(number).size()) + textLength + 3;
}

// A size exactly at the limit still passes.
void CheckErrClipboardSize(int64_t size) {
  if (size > kMaxErrClipboardSize) throw EErrListError(LoadStr(kStrErrClipboardTooLarge));
}

// ---- TErrData ----

void TErrData::Publish(TPropertyTable& t) {
  t.String("Caption", &TErrData::GetCaption, &TErrData::SetCaption);
  t.String("Hint", &TErrData::GetHint, &TErrData::SetHint);
  t.Boolean("ShowCheckBox", &TErrData::GetShowCheckBox, &TErrData::SetShowCheckBox);
  t.Boolean("ShowHelpBtn", &TErrData::GetShowHelpBtn, &TErrData::SetShowHelpBtn);
  t.Boolean("ShowUnderline", &TErrData::GetShowUnderline, &TErrData::SetShowUnderline);
  t.Boolean("ShowErrNumber", &TErrData::GetShowErrNumber, &TErrData::SetShowErrNumber);
  t.Add(ObjectProp("CheckedItem", &TErrData::GetCheckedItem, &TErrData::SetCheckedItem));
}

TErrData::TErrData() = default;

TErrData::~TErrData() = default;

// An empty own caption means the base class supplies it.
std::string TErrData::GetCaption() const { return caption_.empty() ? TLinesDataSource::GetCaption() : caption_; }

void TErrData::SetCaption(const std::string& caption) { caption_ = caption; }

std::string TErrData::GetHint() const { return hint_.empty() ? TLinesDataSource::GetHint() : hint_; }

// A hint equal to the current caption is stored as empty, so GetHint falls back to the base class.
// The comparison uses the caption at this moment, so the order of setting the two matters.
void TErrData::SetHint(const std::string& hint) { hint_ = hint == GetCaption() ? std::string() : hint; }

// Setting the value it already has returns early and spares the views a rebuild.
void TErrData::SetSwitch(bool& value, bool on) {
  if (value == on) return;
  value = on;
  NotifyChanged();
}

TErrorItem* TErrData::GetItem(int32_t index) const {
  return index >= 0 && index < Count() ? writer_.Item(index) : nullptr;
}

// Takes over the item but doesn't notify the views; they pick it up at their next rebuild.
void TErrData::AddItem(std::unique_ptr<TErrorItem> item) { writer_.Items().Insert(std::move(item)); }

uint8_t TErrData::CheckObject(TStreamableObject* obj, bool clearFirst) {
  auto* datObject = dynamic_cast<TDatObject*>(obj);
  // An object that is no TDatObject, or null, goes through an empty check procedure, so the writer
  // still receives clearFirst.
  const uint8_t level = datObject ? writer_.CheckDatObject(*datObject, clearFirst)
                                  : writer_.CheckWith(
                                        clearFirst, [](TStreamableObject*, TCustomErrorsWriter&) {}, obj);
  // Becomes null when the object is not a TLinesItem.
  checkedItem_ = dynamic_cast<TLinesItem*>(obj);
  NotifyChanged();
  return level;
}

uint8_t TErrData::CheckLinesItem(TLinesItem* item, bool clearFirst) {
  const uint8_t level = item ? writer_.CheckLinesItem(*item, clearFirst)
                             : writer_.CheckWith(
                                   clearFirst, [](TStreamableObject*, TCustomErrorsWriter&) {}, item);
  checkedItem_ = item;
  NotifyChanged();
  return level;
}

// Leaves checkedItem_ as it was, unlike the two checks above.
uint8_t TErrData::RunCheck(bool clearFirst, const TCustomErrorsWriter::TCheckProc& proc, TStreamableObject* obj) {
  const uint8_t level = writer_.CheckWith(clearFirst, proc, obj);
  NotifyChanged();
  return level;
}

void TErrData::Clear() {
  writer_.Reset();
  checkedItem_ = nullptr;
  NotifyChanged();
}

int64_t TErrData::ClipboardSize() const {
  // Starting at 1 makes an empty list measure 1, which CopyToClipboard takes as nothing to copy.
  // One item with five plain characters gives 1 + 1 + 5 + 3 = 10.
  int64_t size = 1;
  for (int32_t i = 0; i < Count(); ++i)
    size = ErrClipboardSizeWith(size, i + 1, static_cast<int64_t>(MarkupToPlainText(GetItem(i)->GetText()).size()));
  return size;
}

// The layout of each line must match what ErrClipboardSizeWith counts, or the limit would be
// tested against a wrong size.
std::string TErrData::ClipboardText() const {
  std::string text;
  for (int32_t i = 0; i < Count(); ++i) {
    text += std::to_string(i + 1);
    text += '\t';
    text += MarkupToPlainText(GetItem(i)->GetText());
    text += "\r\n";
  }
  return text;
}

bool TErrData::CopyToClipboard() {
  const TWaitCursorScope waitCursor;
  const int64_t size = ClipboardSize();
  // Throws for a list that is too large, before its text is built and before the clipboard is
  // touched.
  CheckErrClipboardSize(size);
  if (size <= 1) return false;
  IClipboard* clipboard = InstalledClipboard();
  if (!clipboard) return false;
  clipboard->SetData(TClipboardFormat::Text, ClipboardText());
  return true;
}

void TErrData::NotifyChanged() {
  // A change during the hold is not recorded here, so this call causes no rebuild later.
  if (ErrListUpdatesHeld()) return;
  // A view may link or unlink views while it rebuilds.
  const std::vector<TErrListData*> views = views_;
  // Walks the copy but looks each view up in the live list, so a view unlinked by an earlier
  // rebuild is skipped. One linked meanwhile waits for the next change.
  for (TErrListData* view : views)
    if (std::find(views_.begin(), views_.end(), view) != views_.end()) view->Rebuild();
}

std::string TErrData::GetLine(int32_t index) {
  const TErrorItem* item = GetItem(index);
  return item ? item->GetText() : std::string();
}

// Null and already linked views are ignored, so a view is rebuilt once per change and asks for one
// free notification.
void TErrData::LinkView(TErrListData* view) {
  if (!view || std::find(views_.begin(), views_.end(), view) != views_.end()) return;
  views_.push_back(view);
  FreeNotification(view);
}

void TErrData::UnlinkView(TErrListData* view) {
  if (std::find(views_.begin(), views_.end(), view) == views_.end()) return;
  std::erase(views_, view);
  RemoveFreeNotification(view);
}

// Drops the view before the base class handles the notice, so NotifyChanged won't call a view that
// is going away.
void TErrData::Notification(TComponent* component) {
  std::erase_if(views_, [component](TErrListData* view) { return view == component; });
  TLinesDataSource::Notification(component);
}

}  // namespace hqz
