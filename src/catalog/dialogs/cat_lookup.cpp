/*
 * Presents a catalogue to look-up controls through a list of texts paired with items. The change
 * stamp decides when the list is out of date; Count and Items then run Revalidate, which looks
 * every text up again and sorts it into found entries and missing ones. Items hands out one shared
 * presenter object instead of an object per item. Opening the look-up resets the stamp, checks the
 * list and then chooses between a drop-down, the variables window, the manager dialog and the
 * catalogue's own dialogs, and each of these routes reports a choice through onSetText.
 */
#include "catalog/dialogs/cat_lookup.h"

#include <algorithm>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/cat_item.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "catalog/dialogs/cat_windows.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalog/variables/var_select.h"
#include "core/base/core_globals.h"
#include "core/base/format.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {

// ---- the item ----

HQZ_DEFINE_CLASS(TCatItemLookUpItem, TCustomLookUpItem)

void TCatItemLookUpItem::Present(TCustomLookUp* presenter, TCatItem* item) {
  // The same object is reused for item after item, so the cached picture must go or it would be
  // that of the previous item.
  presenter_ = presenter;
  item_ = item;
  cachedPicture_ = nullptr;
}

// Needs an item: item_ is not tested here, so callers check it first.
bool TCatItemLookUpItem::Hidden() const {
  return CatalogGlobals().UntypedItemsHidden() && item_->GetTyp() == kNoValueInt;
}

std::string TCatItemLookUpItem::GetCaption() const {
  if (!item_) return {};
  if (const auto* variable = dynamic_cast<const TCatVarItem*>(item_)) {
    const auto* lookUp = dynamic_cast<const TCatLookUp*>(presenter_);
    const auto* varCat = lookUp ? dynamic_cast<const TVarCat*>(lookUp->GetCat()) : nullptr;
    // The catalogue's own number of decimals applies only when the presenter is a look-up on a
    // variables catalogue; otherwise the general format is used.
    const std::string value =
        varCat ? FloatValueToStr(10, varCat->NumFp, variable->GetValue()) : FormatGeneral(variable->GetValue());
    return variable->GetSymbol() + " = " + value;
  }
  return Hidden() ? std::string() : item_->GetDisplaySymbol();
}

std::string TCatItemLookUpItem::GetHint() const {
  if (!item_ || Hidden()) return {};
  const TCustomCat* cat = item_->GetCat();
  return "\xA4@" + IntToCatStr(cat ? cat->Id : 0) + "." + item_->GetSymbol() + "\xA4!B" + item_->GetDisplaySymbol() +
         "!b\r\n" + item_->GetDescription();
}

int32_t TCatItemLookUpItem::GetId() const {
  if (!item_) return kNoValueInt;
  const TCustomCat* cat = item_->GetCat();
  return cat && cat->CRC32Search ? item_->GetSymbolCRC() : item_->GetTypExt();
}

std::string TCatItemLookUpItem::GetIdStr() const {
  if (!item_) return {};
  const TCustomCat* cat = item_->GetCat();
  return cat && cat->GetItemsTypeLookUp() ? cat->GetTypHint(item_->GetTypExt()) : item_->GetDisplaySymbol();
}

int32_t TCatItemLookUpItem::GetImageIndex() const { return !item_ || Hidden() ? -1 : item_->GetTypImageIndex(); }

TItemPicture TCatItemLookUpItem::GetPicture() {
  TItemPicture picture;
  if (item_ && !Hidden()) picture.Object = item_->GetBlockPicture();
  return picture;
}

bool TCatItemLookUpItem::ShowItemHelp(bool /*flag*/) {
  if (!item_) return false;
  item_->ShowInformation(nullptr);
  return true;
}

// ---- the look-up ----

HQZ_DEFINE_CLASS(TCatLookUp, TCustomLookUp)

TCatLookUp::TCatLookUp() : shown_(std::make_unique<TCatItemLookUpItem>()) {}

TCatLookUp::~TCatLookUp() = default;

void TCatLookUp::SetCat(TCustomCat* cat) {
  if (cat == cat_) return;
  if (cat_) RemoveFreeNotification(cat_);
  cat_ = cat;
  FreeNotification(cat_);
  entries_.clear();
  // Taking over the stamp makes the emptied list count as checked until the catalogue changes
  // again.
  stamp_ = cat_ ? cat_->ChangeStamp : 0;
}

void TCatLookUp::SetCatManagerDlg(TCatManagerDlg* dialog) {
  if (catManagerDlg_ && catManagerDlg_ != dialog) RemoveFreeNotification(catManagerDlg_);
  catManagerDlg_ = dialog;
  FreeNotification(dialog);
  SetAddEditItem(dialog != nullptr);
}

TCustomLookUp* TCatLookUp::GetSubLookUp() const { return subLookUp_; }

void TCatLookUp::SetSubLookUp(TCustomLookUp* subLookUp) {
  // A look-up of another class casts to null and so clears the link.
  auto* sub = dynamic_cast<TSubLookUp*>(subLookUp);
  if (sub == subLookUp_) return;
  if (subLookUp_) RemoveFreeNotification(subLookUp_);
  subLookUp_ = sub;
  FreeNotification(subLookUp_);
}

const TIntSet* TCatLookUp::SubLookUpTypes() const { return subLookUp_ ? &subLookUp_->GetSubSet() : nullptr; }

void TCatLookUp::Notification(TComponent* component) {
  TCustomLookUp::Notification(component);
  if (component == cat_) {
    cat_ = nullptr;
    // The entries hold plain pointers to the catalogue's items, so they are dropped together with
    // it.
    entries_.clear();
  }
  if (component == catManagerDlg_) catManagerDlg_ = nullptr;
  if (component == subLookUp_) subLookUp_ = nullptr;
}

// Rebuilds the list from the whole chain in catalogue order, without sorting, and forgets the
// missing texts. Visibility is tested only when a sub-lookup restricts the types.
void TCatLookUp::FillItems() {
  entries_.clear();
  missing_.clear();
  const TIntSet* types = SubLookUpTypes();
  if (types) {
    std::unique_ptr<TIntSet> copy;
    types->AssignTo(copy);
    itemTypes_ = std::move(*copy);
  }
  int guard = 0;
  for (TCustomCat* cat = cat_; cat && guard < 1000; cat = cat->GetLinkedCat(), ++guard)
    for (int32_t i = 0; i < cat->GetCount(); ++i) {
      TCatItem* item = cat->GetItemAt(i);
      if (types && (!itemTypes_.Contains(item->GetTyp()) || !item->GetVisible())) continue;
      entries_.push_back({item->GetSymbol(), item});
    }
}

void TCatLookUp::SetStamp(bool reset) { stamp_ = reset ? 0 : CoreGlobals().DataVersion; }

void TCatLookUp::Revalidate() {
  // Never below the catalogue's stamp, so that a check is not repeated
  // until the catalogue changes again.
  stamp_ = CoreGlobals().DataVersion;
  // With a data version of 5 and a catalogue stamp of 7 the result is 7, and IsStale turns false.
  // This is settled before NotifyClients, so a client that calls Count or Items from there does
  // not start another check.
  if (cat_) stamp_ = std::max(stamp_, cat_->ChangeStamp);
  TCatAuxList kept;
  std::vector<std::string> missing;
  const auto take = [&](const std::string& text) {
    if (TCatItem* item = cat_ ? cat_->FindByDisplaySymbol(text, true) : nullptr)
      kept.push_back({text, item});
    else
      missing.push_back(text);
  };
  // Entries go first and missing texts after them, so a returning item lands at the end. With
  // entries A, B and missing C, if B has gone and C is back, the entries become A, C and B is
  // missing.
  for (const TCatAuxEntry& entry : entries_) take(entry.Text);
  for (const std::string& text : missing_) take(text);
  entries_ = std::move(kept);
  missing_ = std::move(missing);
  NotifyClients();
}

int32_t TCatLookUp::Count() const {
  if (IsStale()) const_cast<TCatLookUp*>(this)->Revalidate();
  // With a manager dialog an empty list is a valid selection of nothing and counts 0, instead of
  // standing for the whole catalogue.
  if (catManagerDlg_ || !entries_.empty()) return static_cast<int32_t>(entries_.size());
  return cat_ ? cat_->GetCount() : 0;
}

// The result is the shared object and shows another item after the next call, so read it before
// asking for the next index.
TCustomLookUpItem* TCatLookUp::Items(int32_t index) const {
  if (IsStale()) const_cast<TCatLookUp*>(this)->Revalidate();
  if (index < 0) return nullptr;
  TCatItem* item = nullptr;
  if (!entries_.empty())
    item = static_cast<size_t>(index) < entries_.size() ? entries_[static_cast<size_t>(index)].Item : nullptr;
  else if (!catManagerDlg_) {
    int guard = 0;
    for (TCustomCat* cat = cat_; cat && !item && guard < 1000; cat = cat->GetLinkedCat(), ++guard) {
      if (index < cat->GetCount()) item = cat->GetItemAt(index);
      // Makes the index relative to the next catalogue: with 3 items in the first, index 4 becomes
      // index 1 of the second.
      index -= cat->GetCount();
    }
  }
  if (!item) return nullptr;
  auto* self = const_cast<TCatLookUp*>(this);
  shown_->Present(self, item);
  shown_->SetLookUp(self);
  return shown_.get();
}

void TCatLookUp::Clear() {
  entries_.clear();
  missing_.clear();
  CurrentText.clear();
}

void TCatLookUp::LoadFromGroupStream(TObjectStream& stream) {
  entries_.clear();
  missing_.clear();
  CurrentText = stream.ReadStr();
  const int32_t count = stream.ReadInteger();
  // Checks the count before the loop; an entry takes at least two bytes, the length of its string.
  stream.CheckCount(count, 2);
  // All texts start as missing; Revalidate then moves those the catalogue knows into the entries.
  for (int32_t i = 0; i < count; ++i) missing_.push_back(stream.ReadStr());
  Revalidate();
}

void TCatLookUp::StoreToGroupStream(TObjectStream& stream) const {
  stream.WriteStr(CurrentText);
  // Counts both lists, since the missing texts are written too and must survive a save and reload.
  stream.WriteInteger(static_cast<int32_t>(entries_.size() + missing_.size()));
  for (const TCatAuxEntry& entry : entries_) stream.WriteStr(entry.Text);
  for (const std::string& text : missing_) stream.WriteStr(text);
}

void TCatLookUp::Refresh() {
  // With stamp 0, any catalogue whose change stamp is above 0 counts as stale, which forces a new
  // check.
  SetStamp(true);
  TCustomLookUp::Refresh();
}

int32_t TCatLookUp::GetCurrentTyp() const {
  if (!cat_ || IsBlankStr(CurrentText)) return -1;
  const TCatItem* item = cat_->FindBySymbol(CurrentText, true);
  return item ? item->GetTyp() : -1;
}

std::optional<int32_t> TCatLookUp::ItemTypeBySymbol(const std::string& symbol) const {
  const TCatItem* item = cat_ ? cat_->FindByDisplaySymbol(symbol, true) : nullptr;
  if (!item) return std::nullopt;
  return item->GetTyp();
}

bool TCatLookUp::AddEntry(TCatItem& item) {
  // Brings back missing texts first, so that an item waiting among them is found as a duplicate
  // below instead of being added twice.
  Revalidate();
  for (const TCatAuxEntry& entry : entries_)
    if (entry.Item == &item) return false;
  const std::string text = item.GetDisplaySymbol();
  auto at = entries_.begin();
  while (at != entries_.end() && !(at->Item && at->Item->GetDisplaySymbol() > text)) ++at;
  // Goes before the first entry with a greater display symbol: B lands between A and C, and an
  // equal symbol stays in front of the new one.
  entries_.insert(at, {text, &item});
  NotifyClients();
  return true;
}

bool TCatLookUp::HasOwnEditor() const { return dynamic_cast<const TVarCat*>(cat_) || catManagerDlg_; }

// Needs a catalogue; cat_ is used untested, and the callers return early without one. The edit
// modes pass no type restriction.
void TCatLookUp::OpenDialog(const std::string& currentText, const TSetTextEvent& onSetText) {
  const TCustomCat::TCatChangeEvent onChange = [onSetText](TComponent& sender, const std::string& chosen) {
    if (onSetText) onSetText(&sender, chosen, {});
  };
  if (CatDisplayMode == cdmEditItems || CatDisplayMode == cdmEditandSelectItems)
    cat_->EditItemsNotify(currentText, onChange);
  else
    cat_->SelectItemNotify(currentText, SubLookUpTypes(), onChange);
}

bool TCatLookUp::OpenList(void* control, const TSetTextEvent& onSetText) {
  // 48 entries still drop down, 49 open a window. An empty list drops down as well.
  if (static_cast<int32_t>(entries_.size()) <= kMaxDropDownEntries) {
    // Without a control (a table's editor names only its place) or without
    // the windows the caller drops its own list down where it stands.
    ICatWindows* windows = CatWindows();
    if (!control || !windows) return false;
    windows->DropDown(control, *this, onSetText);
    return true;
  }
  if (dynamic_cast<TVarCat*>(cat_)) {
    AddEditItem(nullptr, CurrentText, onSetText);
    return true;
  }
  const bool editing = CatDisplayMode == cdmEditItems || CatDisplayMode == cdmEditandSelectItems;
  // Selecting starts from a blank symbol, so picking the current text again still counts as a
  // change and is reported. When editing, the current text is passed, and the same result stays
  // silent.
  OpenDialog(editing ? CurrentText : std::string(), onSetText);
  return true;
}

bool TCatLookUp::PullDown(void* control, const TSetTextEvent& onSetText) {
  Refresh();
  if (!cat_) return false;
  if (IsStale()) Revalidate();
  return OpenList(control, onSetText);
}

bool TCatLookUp::PopUp(void* control, const TSetTextEvent& onSetText) {
  Refresh();
  if (!cat_) return false;
  if (IsStale()) Revalidate();
  // Without entries the list key goes straight to the editor, where PullDown would drop down.
  if (!entries_.empty()) return OpenList(control, onSetText);
  AddEditItem(nullptr, CurrentText, onSetText);
  return true;
}

void TCatLookUp::AddEditItem(TComponent* owner, const std::string& currentText, const TSetTextEvent& onSetText) {
  if (!cat_) return;
  if (auto* varCat = dynamic_cast<TVarCat*>(cat_)) {
    SelectCatVar(
        *varCat, owner, CatDisplayMode, nullptr, {},
        [this, onSetText](void*, TComponent*, const std::string& symbol) {
          if (onSetText) onSetText(this, symbol, {});
        },
        nullptr);
  } else if (TCatManagerDlg* dialog = catManagerDlg_ ? catManagerDlg_ : cat_->GetCatManagerDlg()) {
    dialog->SetCat(cat_);
    // Lends the dialog the entry list itself, so its edits act on entries_ directly; the loan ends
    // after Execute.
    dialog->SetList(&entries_);
    if (const TIntSet* types = SubLookUpTypes()) dialog->SetItemTypes(*types);
    // Captures the callback by value, because OnChange stays set on the dialog after this call
    // returns.
    dialog->OnChange = [onSetText](TComponent& sender, const std::string& chosen) {
      if (onSetText) onSetText(&sender, chosen, {});
    };
    dialog->Execute();
    dialog->SetList(nullptr);
  } else {
    OpenDialog(currentText, onSetText);
  }
  // Calls the base's refresh, not the override, so the stamp is not reset and the list just edited
  // is not forced through another check.
  if (!PopUpOwned) TCustomLookUp::Refresh();
}

void TCatLookUp::EditItems(TStreamableObject* /*sender*/, const TSetTextEvent& onSetText, const std::string& editText,
                           const std::string& /*ownerText*/) {
  AddEditItem(nullptr, editText, onSetText);
}

}  // namespace hqz
