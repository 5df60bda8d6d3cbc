/*
 * Ties a catalogue to a clipboard code and decides what pasting an item does to an item of the
 * same symbol. The code must be registered before it is set, and pasting needs edit mode and a
 * matching code on the clipboard.
 */
#include "catalog/base/catalog_messages.h"
#include "catalog/cats/custom_cat.h"
#include "core/desktop/object_clipboard.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"

namespace hqz {

void TCustomCat::RegisterClipboardFormat(uint32_t code, const std::string& caption, const std::string& hint) {
  RegisterClipboardDataType(code, caption.empty() ? Caption : caption, hint.empty() ? Hint : hint);
  clipboardCode_ = code;
}

void TCustomCat::SetClipboardCode(uint32_t code) {
  if (!FindClipboardDataType(code))
    throw EObjectStream(Format("Attempt add to unregistered clipboard code %D", {static_cast<int64_t>(code)}));
  clipboardCode_ = code;
}

bool TCustomCat::CanPaste() const {
  return HasClipboardCode() && IsEditMode() && ObjectClipboard().CurrentCode() == clipboardCode_;
}

// On pdReplaceOwn, existing is changed to the item found, which the caller is to replace. A
// predefined item also leaves it changed, though the answer is pdRefuse; the other results leave
// the caller's item.
int32_t TCustomCat::CheckPasteItem(TCatItem*& existing, const TCatItem& newItem, bool ask) {
  if (existing && existing->GetSymbol() == newItem.GetSymbol()) return pdNothingToDecide;
  if (newItem.ObjectState == TCatItem::kStateRenamed) return pdNothingToDecide;
  TCatItem* const given = existing;
  // The search starts at the first catalogue of the chain, so the item found may belong to another
  // catalogue than this one.
  TCatItem* found = GetFirstInChain()->FindByDisplaySymbol(newItem.GetSymbol(), false);
  if (AllowDuplicates || !found) return given && TrimStr(given->GetSymbol()).empty() ? pdNothingToDecide : pdInsertNew;
  existing = found;
  if (found->GetPredefinied()) {
    if (ask) ShowErrorId(kMsgPredefiniedNotReplaced, {newItem.GetSymbol()});
    return pdRefuse;
  }
  // 6 is the Yes answer. With ask off the replacement goes ahead without a question.
  if (ask && AskYesNoId(kMsgReplaceExistingItem, {newItem.GetSymbol()}) != 6) {
    existing = given;
    return pdRefuse;
  }
  TCustomCat* owner = found->GetCat();
  if (owner == this) return pdReplaceOwn;
  // Project objects may still point at the replaced item: it leaves its
  // catalogue's look-ups but stays alive as long as the catalogue.
  if (owner) {
    if (std::unique_ptr<TCatItem> detached = owner->RemoveItem(found)) owner->detached_.push_back(std::move(detached));
  }
  existing = given;
  return pdReplacedInOther;
}

}  // namespace hqz
