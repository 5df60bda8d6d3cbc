/*
 * Turns a text chosen in a lookup pop-up into the state of an action and runs it. TLookUpAction
 * hands its lookup and a callback to the installed pop-ups; the callback leads to SetText, which
 * finds the item, passes its values to a handler or to ChangeSelItem, and then executes. Loaded
 * must have stored the original hint and caption before Reset or a static hint can build on them.
 * The action and its lookup are linked by free notification, so either may go first.
 */
#include "records/lookups/pull_down_action.h"

#include <algorithm>

#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TAction, TComponent)
HQZ_DEFINE_CLASS(TCustomPullDownAction, TAction)
HQZ_DEFINE_CLASS(TLookUpAction, TCustomPullDownAction)

namespace {

IActionPopUps*& ActionPopUps() {
  // Created on first use, so installing pop-ups does not depend on the order in which static
  // objects are set up.
  static IActionPopUps* popUps = nullptr;
  return popUps;
}

// A hint split at its first "|" into the short and the long part.
struct THintParts {
  std::string Short, Long;
  bool HasBar = false;
};

THintParts SplitHint(const std::string& hint) {
  // Only the first bar splits: "a|b|c" gives "a" and "b|c". Without a bar both parts are the whole
  // hint.
  const size_t bar = hint.find('|');
  if (bar == std::string::npos) return {hint, hint, false};
  return {hint.substr(0, bar), hint.substr(bar + 1), true};
}

// The loaded hint with the choice's hint added to both of its parts.
std::string StaticHintOf(const std::string& loadedHint, const std::string& newHint) {
  const THintParts loaded = SplitHint(loadedHint);
  const THintParts added = SplitHint(newHint);
  return loaded.Short + " " + added.Short + "|" + loaded.Long + " " + added.Long;
}

std::string ComposedHint(bool staticHint, const std::string& loadedHint, const std::string& newCaption,
                         const std::string& newHint) {
  // With a static hint, "Pen|Choose pen" and the choice "Red" give "Pen Red|Choose pen Red";
  // without any bar the two are simply joined. Otherwise the caption becomes the short part:
  // caption "Red" gives "Red|Red" with no hint and "Red|Bright" with the hint "Bright". A new hint
  // that has its own bar is taken unchanged.
  if (staticHint) {
    const bool loadedBar = loadedHint.find('|') != std::string::npos;
    if (!loadedBar && newHint.find('|') == std::string::npos) return RemoveAccelChars(loadedHint + " " + newHint);
    return RemoveAccelChars(StaticHintOf(loadedHint, newHint));
  }
  if (newHint.empty()) return RemoveAccelChars(newCaption + "|" + newCaption);
  if (newHint.find('|') == std::string::npos) return RemoveAccelChars(newCaption + "|" + newHint);
  return newHint;
}

// A glyph of another size than the image list's, scaled (nearest pixel) to
// fit an image of the list's size with its proportions kept, centred on the
// transparent colour.
TBitmap FittedGlyph(const TBitmap& glyph, int width, int height) {
  TBitmap image(width, height, clFuchsia);
  // An empty glyph yields a plain background and never reaches the divisions by its size.
  if (glyph.Empty() || image.Empty()) return image;
  const int64_t gw = glyph.Width(), gh = glyph.Height();
  // A 32x16 glyph for a 16x16 image is bound by width (512 > 256): it becomes 16x8, placed at left
  // 0 and top 4. The lower limit of 1 keeps very flat or narrow glyphs visible, as 100x2 would
  // otherwise get height 0.
  const bool heightBound = gw * height <= gh * width;
  const int w = std::max(1, heightBound ? static_cast<int>(gw * height / gh) : width);
  const int h = std::max(1, heightBound ? height : static_cast<int>(gh * width / gw));
  const int left = (width - w) / 2, top = (height - h) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (const TColor c = glyph.Pixel(static_cast<int>(x * gw / w), static_cast<int>(y * gh / h)); c != clNone)
        image.SetPixel(left + x, top + y, c);
  return image;
}

}  // namespace

IActionPopUps* InstallActionPopUps(IActionPopUps* popUps) {
  // The caller gets the previous pop-ups back and can reinstall them later.
  IActionPopUps* previous = ActionPopUps();
  ActionPopUps() = popUps;
  return previous;
}

IActionPopUps* InstalledActionPopUps() { return ActionPopUps(); }

// ---- TAction ----

bool TAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(*this);
  return true;
}

// ---- TCustomPullDownAction ----

int32_t TCustomPullDownAction::GetItemType() const {
  return selectedItemType_ == -1 ? DefaultItemType : selectedItemType_;
}

void TCustomPullDownAction::SetText(TStreamableObject* /*sender*/, const std::string& newText,
                                    const std::string& /*textPrefix*/) {
  // The item type stays as it was, and nothing is executed here.
  selectedSymbol_ = newText;
  Hint = newText;
}

void TCustomPullDownAction::Reset() {
  selectedSymbol_.clear();
  selectedItemType_ = DefaultItemType;
  Hint = loadedHint_;
  Caption = loadedCaption_;
}

void TCustomPullDownAction::ChangeSelItem(const std::string& newSymbol, const std::string& newCaption,
                                          const TBitmap* newGlyph, int32_t newItemType, const std::string& newHint) {
  SetSelection(newSymbol, newItemType);
  // Built from the loaded hint, not the current one, so repeated choices do not pile up.
  Hint = ComposedHint(StaticHint, loadedHint_, newCaption, newHint);
  if (!StaticGlyph) ChangeGlyph(newGlyph);
  if (!StaticCaption) Caption = newCaption;
}

void TCustomPullDownAction::ChangeAndExecute(const std::string& newSymbol, const std::string& newCaption,
                                             const TBitmap* newGlyph, int32_t newItemType, const std::string& newHint) {
  ChangeSelItem(newSymbol, newCaption, newGlyph, newItemType, newHint);
  Execute();
}

void TCustomPullDownAction::Loaded() {
  TAction::Loaded();
  // Later changes to Hint or Caption are not picked up; Reset returns to the values held at this
  // point.
  loadedHint_ = Hint;
  loadedCaption_ = Caption;
}

TSetTextEvent TCustomPullDownAction::SetTextEvent() {
  // SetText is virtual, so a TLookUpAction runs its own version. The function keeps a bare pointer
  // to the action and must not be called after the action is gone.
  return [this](TStreamableObject* sender, const std::string& newText, const std::string& textPrefix) {
    SetText(sender, newText, textPrefix);
  };
}

void TCustomPullDownAction::SetSelection(const std::string& symbol, int32_t itemType) {
  selectedSymbol_ = symbol;
  selectedItemType_ = itemType;
}

void TCustomPullDownAction::ChangeGlyph(const TBitmap* newGlyph) {
  // The image is replaced in the list itself, so whatever else shows this index changes too. A
  // null glyph leaves a blank image.
  if (!Images || ImageIndex < 0 || ImageIndex >= Images->Count()) return;
  if (newGlyph && newGlyph->Width() == Images->Width() && newGlyph->Height() == Images->Height())
    Images->Replace(ImageIndex, *newGlyph);
  else if (newGlyph)
    Images->Replace(ImageIndex, FittedGlyph(*newGlyph, Images->Width(), Images->Height()));
  else
    Images->Replace(ImageIndex, TBitmap(Images->Width(), Images->Height(), clFuchsia));
}

// ---- TLookUpAction ----

TLookUpAction::~TLookUpAction() { SetLookUp(nullptr); }

void TLookUpAction::SetLookUp(TCustomLookUp* lookUp) {
  if (lookUp == lookUp_) return;
  if (lookUp_) lookUp_->RemoveFreeNotification(this);
  lookUp_ = lookUp;
  if (lookUp_) lookUp_->FreeNotification(this);
  // While loading, Reset would overwrite the Hint and Caption just read with strings that Loaded
  // has not yet filled.
  if (!IsLoading()) Reset();
  if (const auto* cat = dynamic_cast<const IPullDownCatLookUp*>(lookUp_))
    SetSelection(cat->LastChosenText(), cat->CurrentItemType());
}

int32_t TLookUpAction::GetItemType() const {
  const int32_t type = TCustomPullDownAction::GetItemType();
  if (type != -1 || !lookUp_) return type;
  // Nothing chosen and no default: the first item's id stands in, without being stored. A
  // catalogue lookup is asked for its sub-lookup, which may be null.
  const TCustomLookUp* items = lookUp_;
  if (dynamic_cast<const IPullDownCatLookUp*>(lookUp_)) items = lookUp_->GetSubLookUp();
  if (items && items->Count() > 0) return items->Items(0)->GetId();
  return type;
}

int32_t TLookUpAction::IndexOfText(const std::string& text) const {
  if (!lookUp_) return -1;
  switch (LookUpReturnStr) {
    case rsCaption: return lookUp_->IndexOfCaption(text);
    case rsHint: return lookUp_->IndexOfHint(text);
    case rsId: return lookUp_->IndexOfIdText(text);
    case rsIdStr: return lookUp_->IndexOfIdStr(text);
    // With rsNo nothing is found, so SetText resets the action before executing it.
    case rsNo: return -1;
  }
  return -1;
}

void TLookUpAction::SetText(TStreamableObject* /*sender*/, const std::string& newText,
                            const std::string& /*textPrefix*/) {
  const int32_t index = IndexOfText(newText);
  TCustomLookUpItem* item = index >= 0 ? lookUp_->Items(index) : nullptr;
  if (!item) {
    Reset();
  } else {
    int32_t itemType = item->GetId();
    // A catalogue lookup knows the type by the item's caption; if it finds none, the item's id
    // remains.
    if (const auto* cat = dynamic_cast<const IPullDownCatLookUp*>(lookUp_))
      itemType = cat->ItemTypeBySymbol(item->GetCaption()).value_or(itemType);
    // The symbol comes from the item found, not from newText, as the search may accept a text that
    // differs from it. With rsId and id 7 it is "7".
    std::string symbol;
    switch (LookUpReturnStr) {
      case rsHint: symbol = item->GetHint(); break;
      case rsId: symbol = std::to_string(item->GetId()); break;
      case rsIdStr: symbol = item->GetIdStr(); break;
      case rsCaption:
      case rsNo: symbol = item->GetCaption(); break;
    }
    const std::string caption = item->GetCaption();
    const std::string hint = item->GetHint();
    const TBitmap* glyph = item->GetGlyph();
    // The handler replaces ChangeSelItem, so the selection, caption and glyph stay as they are
    // unless the handler changes them.
    if (OnOnChangeSelItem)
      OnOnChangeSelItem(this, symbol, caption, hint, itemType, glyph);
    else
      ChangeSelItem(symbol, caption, glyph, itemType, hint);
  }
  // Runs after a reset as well, so OnExecute also hears of a text that matched no item.
  Execute();
}

void TLookUpAction::Reset() {
  TCustomPullDownAction::Reset();
  // Without a default type the first item's id is selected, while the symbol stays empty.
  if (DefaultItemType == -1 && lookUp_ && lookUp_->Count() > 0)
    SetSelection(SelectedSymbol(), lookUp_->Items(0)->GetId());
}

void TLookUpAction::PopUpAt(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (lookUp_ && ActionPopUps())
    ActionPopUps()->PopUpAt(*lookUp_, x, y, width, height, LookUpReturnStr, SetTextEvent());
}

void TLookUpAction::PopUpUnder(IPopUpControl& control) {
  if (lookUp_ && ActionPopUps()) ActionPopUps()->PopUpUnder(*lookUp_, control, LookUpReturnStr, SetTextEvent());
}

void TLookUpAction::Notification(TComponent* component) {
  TCustomPullDownAction::Notification(component);
  // Only the pointer is dropped; the current selection, hint and caption remain.
  if (component == lookUp_) lookUp_ = nullptr;
}

}  // namespace hqz
