/*
 * Handles markers that stand for a replaced symbol, and search-and-replace pairs with the function
 * that runs them over a text. A marker keeps its new symbol in the producer field, so both stream
 * forms carry it there and add only the replace type. ApplyReplacements walks a catalogue in order
 * and feeds the result of each pair to the next, so the order of the pairs affects the outcome.
 */
#include "catalog/items/replace_items.h"

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalog_messages.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatReplaceItem, TSDPCatItem, .Code = 387)
HQZ_DEFINE_CLASS(TReplacerItem, TSDCatItem, .Code = 378)
HQZ_DEFINE_CLASS(TReplacerCat, TCustomCat)

// ---- TCatReplaceItem ----

void TCatReplaceItem::Publish(TPropertyTable& t) {
  t.String("NewSymbol", &TCatReplaceItem::GetNewSymbol);
  t.Integer("ReplaceType", &TCatReplaceItem::GetReplaceType, &TCatReplaceItem::SetReplaceType);
}

TCatReplaceItem::TCatReplaceItem() : ReplaceType(kNoValueInt) {
  SetTyp(kTyp);
  SetVisible(false);
}

void TCatReplaceItem::SetSymbol(const std::string& text) {
  const std::string trimmed = TrimStr(text);
  // "A1" becomes "~A1", "~A1" stays as it is, and a blank text becomes empty without a tilde.
  TSDPCatItem::SetSymbol(trimmed.empty() || trimmed[0] == '~' ? trimmed : "~" + trimmed);
}

bool TCatReplaceItem::IsEmpty() const { return TSDPCatItem::IsEmpty() && ReplaceType == kNoValueInt; }

TColor TCatReplaceItem::GetBackgroundColor() const { return CatalogGlobals().ReplacementColor; }

void TCatReplaceItem::ShowInformation(IEditorHost*) {
  ShowInfoId(kMsgItemReplaced, {GetDisplaySymbol(), GetNewSymbol()});
}

void TCatReplaceItem::Load(TObjectStream& s) {
  TSDPCatItem::Load(s);
  ReplaceType = s.ReadInteger();
  // Set again because the base class has just loaded its own fields; a marker must keep this type
  // whatever the stream held.
  SetTyp(kTyp);
}

void TCatReplaceItem::Store(TObjectStream& s) const {
  TSDPCatItem::Store(s);
  s.WriteInteger(ReplaceType);
}

void TCatReplaceItem::Load16(TObjectStream& s) {
  TSDCatItem::Load16(s);
  // The writer of the 16-bit form puts the new symbol here, where the
  // producer of other items stands.
  TSDPCatItem::SetProducer(s.ReadStr());
  // Writers of the plain item layout end the record here; this program adds the replace type.
  const bool hasReplaceType = s.RecordEnd < 0 || s.GetPosition() < s.RecordEnd;
  // A negative RecordEnd sets no limit, so the type is then read. Otherwise it is read only while
  // bytes remain, which keeps a shorter record from running into the next one.
  ReplaceType = hasReplaceType ? s.ReadSmallIntValue() : kNoValueInt;
  SetTyp(kTyp);
}

void TCatReplaceItem::Store16(TObjectStream& s) const {
  TSDCatItem::Store16(s);
  s.WriteStr(GetNewSymbol());
  s.WriteSmallIntValue(ReplaceType);
}

void TCatReplaceItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPCatItem::GetCopy(dest);
  static_cast<TCatReplaceItem&>(*dest).ReplaceType = ReplaceType;
}

// ---- TReplacerItem ----

void TReplacerItem::Publish(TPropertyTable& t) {
  t.String("NewSymbol", &TReplacerItem::GetNewSymbol, &TReplacerItem::SetNewSymbol);
  t.Boolean("WholeWords", &TReplacerItem::GetWholeWords, &TReplacerItem::SetWholeWords);
}

bool TReplacerItem::IsEmpty() const { return TSDCatItem::IsEmpty() && TrimStr(NewSymbol).empty(); }

// In whole-words mode the entire text, trimmed, must equal the symbol, and case matters. Otherwise
// each occurrence is replaced regardless of case: with "ab" to "x", "1AB2ab" becomes "1x2x".
std::string TReplacerItem::Apply(const std::string& text) const {
  const std::string symbol = GetSymbol();
  if (GetWholeWords()) return TrimStr(text) == TrimStr(symbol) ? NewSymbol : text;
  // An empty symbol would be found at every position without moving on, and the loop below would
  // not end. Pairs that differ only in case change nothing.
  if (GetDisabled() || symbol.empty() || AnsiSameText(symbol, NewSymbol)) return text;
  // Positions found in the upper-case copies are applied to the original text, so this relies on
  // upper-casing keeping the length.
  const std::string upperText = AnsiUpperCase(text), upperSymbol = AnsiUpperCase(symbol);
  std::string result;
  size_t from = 0;
  for (size_t at = upperText.find(upperSymbol); at != std::string::npos; at = upperText.find(upperSymbol, from)) {
    result.append(text, from, at - from).append(NewSymbol);
    // The search goes on behind the match in the source text, so inserted text is not searched
    // again by the same pair.
    from = at + symbol.size();
  }
  return result.append(text, from, std::string::npos);
}

void TReplacerItem::Load(TObjectStream& s) {
  TSDCatItem::Load(s);
  NewSymbol = s.ReadStr();
}

void TReplacerItem::Store(TObjectStream& s) const {
  TSDCatItem::Store(s);
  s.WriteStr(NewSymbol);
}

void TReplacerItem::Load16(TObjectStream& s) {
  TSDCatItem::Load16(s);
  NewSymbol = s.ReadStr();
}

void TReplacerItem::Store16(TObjectStream& s) const {
  TSDCatItem::Store16(s);
  s.WriteStr(NewSymbol);
}

void TReplacerItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDCatItem::GetCopy(dest);
  auto& d = static_cast<TReplacerItem&>(*dest);
  d.NewSymbol = NewSymbol;
  d.displayText_ = displayText_;
}

// ---- TReplacerCat ----

TReplacerCat::TReplacerCat() {
  // Sorting would change the order of the pairs and with it the result of ApplyReplacements.
  SetSorted(false);
  // New entries must be TReplacerItem, since ApplyReplacements passes over items of other classes.
  OnGetNewItem = [](TCustomCat&, std::unique_ptr<TCatItem>& item) { item = std::make_unique<TReplacerItem>(); };
}

// With the pairs "a" to "b" and "b" to "c", the text "a|b" gives "c", TAB, "c": the first part
// runs through both pairs. Cutting first also lets a whole-words pair match a single part.
std::string ApplyReplacements(const TCustomCat& cat, const std::string& text) {
  if (TrimStr(text).empty()) return text;
  auto applyAll = [&cat](std::string part) {
    for (int32_t i = 0; i < cat.GetCount(); ++i)
      if (auto* pair = dynamic_cast<const TReplacerItem*>(cat.GetItemAt(i))) part = pair->Apply(part);
    return part;
  };
  if (text.find_first_of("|\t") == std::string::npos) return applyAll(text);
  std::string result;
  size_t from = 0;
  for (;;) {
    const size_t cut = text.find_first_of("|\t", from);
    // An empty part between two separators is processed too, so the number of parts stays the
    // same.
    result += applyAll(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
    if (cut == std::string::npos) return result;
    result += '\t';
    from = cut + 1;
  }
}

}  // namespace hqz
