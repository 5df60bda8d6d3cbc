// The handlers of the generic catalogue module: new items, selection, the
// item form, taking the input of the item form, the symbol check and the
// item table.
#include <algorithm>

#include "catalog/cats/cat_item.h"
#include "catalog/items/mat_cat_item.h"
#include "catalog/modules/cat_custom_module.h"
#include "core/checks/check_result.h"
#include "core/objects/streamable.h"
#include "core/values/no_value.h"
#include "records/base/field_kinds.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// Every field of the record takes the input of its controls; true when a
// field's value changed by it.
bool TakeControlInputs(TCustomQKDBRecord& record) {
  // The texts are copied before the post because the post is what changes them. A missing field
  // counts as an empty text, which keeps index i on the same field in both loops.
  std::vector<std::string> before;
  for (int32_t i = 0; i < record.GetFieldCount(); ++i) {
    TCustomQKField* f = record.GetField(i);
    before.push_back(f ? f->GetText() : std::string());
  }
  record.PostControlInputs();
  // The loop stops at the smaller count, so a post that alters the number of fields cannot lead
  // past the copied texts: with 5 texts before and 7 fields after, indexes 0 to 4 are compared.
  for (int32_t i = 0; i < record.GetFieldCount() && i < static_cast<int32_t>(before.size()); ++i)
    if (TCustomQKField* f = record.GetField(i); f && f->GetText() != before[static_cast<size_t>(i)]) return true;
  return false;
}

}  // namespace

void TDM_CatCustom::CatGetNewItem(TCustomCat&, std::unique_ptr<TCatItem>& newItem) {
  const int32_t classId = cat_->NewCatItemClassTypeId;
  const TStreamRec* rec = classId == kNoValueInt ? nullptr : StreamRegistry().Find(static_cast<uint32_t>(classId));
  // newItem stays as it came when no class is set, the code is not registered or the class is no
  // catalogue item. The InheritsFrom test is what makes the static_cast of the new instance valid.
  if (!rec || !rec->ClassRef->InheritsFrom(TCatItem::StaticClass())) return;
  newItem.reset(static_cast<TCatItem*>(rec->ClassRef->CreateInstance().release()));
}

void TDM_CatCustom::IndCatFindCatItemEx(const std::string& symbol, TCatItem*& item) { FindItem(symbol, item); }

// Serves two kinds of call. With getDataFromItem it takes the pending input of the controls and
// leaves the link alone; otherwise it drops the old link and, for a new item in a catalogue that
// shows or edits details, links it, fires the changes, recalculates and tells the item form.
void TDM_CatCustom::CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem) {
  if (getDataFromItem) {
    TCatModuleBusy busy(*this);
    const bool wasModified = sender.GetModified();
    bool modified = wasModified;
    // The earlier mark is joined in, so taking input that changed nothing cannot clear a
    // modification made before.
    if (sender.GetDataFromControls(nullptr, modified, false, false)) sender.SetModified(wasModified || modified);
    return;
  }
  UnlinkItem();
  if (!newItem) return;
  if (!sender.ViewEx && !sender.SelectEx && sender.DisplayMode != cdmEditItems) return;
  if (dynamic_cast<TMatCatItem*>(newItem)) {
    record_->LinkObject(newItem);
    return;
  }
  {
    // The bracket must close before the calls below: CurrentItemChanged does nothing while the
    // module is busy, so a wider scope would skip the check and the recalculation of the new item.
    TCatModuleBusy busy(*this);
    LinkItem(newItem);
  }
  FireItemChanges();
  CurrentItemChanged();
  if (ICatItemForms* forms = CatModuleHooks().ItemForms)
    if (TCustomCatItemForm0* form = forms->CatForm(sender); form && form->OnItemSelChange)
      form->OnItemSelChange(*this, newItem, false);
}

void TDM_CatCustom::CatGetDataFromControls(TCatItem* item, bool validate, int32_t mode, bool& modified,
                                           bool& accepted) {
  if (item) LinkItem(item);
  const auto take = [&] {
    const bool changed = TakeControlInputs(*record_);
    modified = modified || changed;
  };
  switch (mode) {
    case 0:
      take();
      accepted = true;
      break;
    case 1:
      // On acceptance the flag keeps the value the caller gave it; here it is written only on a
      // refusal, and then no input is taken.
      if (record_->AllControlsAccept(validate))
        take();
      else
        accepted = false;
      break;
    case 2: accepted = record_->AllControlsAccept(validate); break;
    default: break;
  }
}

void TDM_CatCustom::LockFields() {
  for (int32_t i = 0; i < record_->GetFieldCount(); ++i) {
    TCustomQKField* f = record_->GetField(i);
    // Only fields switched here enter the list. A second call adds no duplicates, since the fields
    // locked by the first are read-only by then and are skipped.
    if (!f || f->GetValueKind() == fvkCalculated || f->GetReadOnly()) continue;
    f->SetReadOnly(true);
    lockedFields_.push_back(f);
  }
  record_->RefreshViews(-1, false);
}

void TDM_CatCustom::UnlockFields() {
  if (lockedFields_.empty()) return;
  // Goes through the fields the record has now and looks them up in the list, so an entry whose
  // field is gone is dropped without being dereferenced.
  for (int32_t i = 0; i < record_->GetFieldCount(); ++i)
    if (TCustomQKField* f = record_->GetField(i);
        f && std::find(lockedFields_.begin(), lockedFields_.end(), f) != lockedFields_.end())
      f->SetReadOnly(false);
  lockedFields_.clear();
  record_->RefreshViews(-1, false);
}

void TDM_CatCustom::CatGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item,
                                 TCustomCatItemForm0*& form) {
  UnlinkItem();
  if (!item) {
    form = nullptr;
    return;
  }
  const uint32_t classId = item->GetRegistrationCode();
  // Tag holds the class code the form was made for: a further item of that class reuses the form,
  // another class asks the hook for one and hands over the old form.
  if (!form || form->Tag != classId) {
    ICatItemForms* forms = CatModuleHooks().ItemForms;
    form = forms ? forms->CreateItemForm(*item, sender, form, displayMode) : nullptr;
    if (!form) return;
  }
  form->SetDisplayMode(displayMode);
  form->Tag = classId;
  const bool editing = displayMode == cdmEditItems || displayMode == cdmEditandSelectItems;
  // Fields made read-only for an item shown before are writable again for
  // an edited one; the fields read-only by design stay so.
  if (editing && item->IsEditable())
    UnlockFields();
  else
    LockFields();
}

void TDM_CatCustom::PF_SymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                       const std::string& text, uint8_t& result, bool& useDefaultProc) {
  useDefaultProc = false;
  result = 0;
  if (sender.GetReadOnly()) return;
  // The duplicate search runs only for a text that passed the field's own check, and starts at the
  // first catalogue of the chain, not at the item's own.
  result = sender.DefaultCheckText(text, validateStrict, false);
  if (result == 0)
    if (TCatItem* item = CurrentItem())
      if (TCustomCat* cat = item->GetCat())
        result = static_cast<uint8_t>(cat->GetFirstInChain()->CheckDuplicateSymbol(text, item));
  if (showErrMsg && result != 0) ShowCheckResult();
}

void TDM_CatCustom::OnChangeCheckcurrentItem(TCustomQKField&) {
  CheckCurrentItem();
  description_->RefreshControls(false, false);
}

void TDM_CatCustom::OnChangeCalccurrentItem(TCustomQKField&) { RecalcCurrentItem(); }

// ---- the item table ----

void TDM_CatCustom::TD_CatItemsGetCount(int32_t& count) { count = cat_->GetCount(); }

void TDM_CatCustom::TD_CatItemsGetRecordLinkedObject(int32_t row, TStreamableObject*& object) {
  object = cat_->GetItemAt(row);
}

void TDM_CatCustom::TD_CatItemsDelRow(int32_t row, bool& isOk) {
  cat_->FreeItemAt(row);
  isOk = true;
}

void TDM_CatCustom::TD_CatItemsInsRow(int32_t row, bool& isOk) {
  isOk = false;
  // Asking through the event lets a replaced handler choose the class. When it yields no item, as
  // while NewCatItemClassTypeId is kNoValueInt, the catalogue is untouched and isOk stays false.
  if (!cat_->OnGetNewItem) return;
  std::unique_ptr<TCatItem> item;
  cat_->OnGetNewItem(*cat_, item);
  if (!item) return;
  cat_->InsertItemAt(row, std::move(item));
  isOk = true;
}

}  // namespace hqz
