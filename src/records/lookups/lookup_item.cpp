/*
 * Holds the behaviour of a single lookup item: its texts, id, flags, glyph and picture. The
 * property setters compare first, then store, then tell the lookup so that its clients hear of the
 * change; the Store methods of TLookUpItem do not notify by themselves. Glyphs and pictures are
 * found in a fixed order, beginning with the lookup's handler. The matching id methods follow the
 * same order and return a number for what would be shown, or -1 for nothing. An item can exist
 * without a lookup, so lookup_ is tested before use.
 */
#include "records/lookups/lookup_item.h"

#include "core/drawing/canvas.h"
#include "core/drawing/image_list.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "records/lookups/lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomLookUpItem, TLinesItem)
HQZ_DEFINE_CLASS(TLookUpItem, TCustomLookUpItem)
HQZ_DEFINE_CLASS(TLookUpItemId64, TLookUpItem)

bool IsGlyphStyle(TDisplayStyle style) {
  return style == dsGlyph || style == dsCaptionGlyph || style == dsIdStrGlyph || style == dsIdGlyph;
}

bool IsPictureStyle(TDisplayStyle style) {
  return style == dsPicture || style == dsCaptionPicture || style == dsIdStrPicture || style == dsIdPicture;
}

bool IsTextStyle(TDisplayStyle style) { return style != dsGlyph && style != dsPicture; }

namespace {

// Part N of a text whose parts are separated by "|"; empty when it has fewer parts.
std::string BarPart(const std::string& text, int32_t n) {
  // Skips n bars, then takes the text up to the next bar or the end. For "a|b|c" and part 1, start
  // moves to 2 and the next bar is at 3, which gives "b".
  size_t start = 0;
  for (int32_t i = 0; i < n; ++i) {
    const size_t bar = text.find('|', start);
    if (bar == std::string::npos) return {};
    start = bar + 1;
  }
  const size_t end = text.find('|', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The number identifies an object only while it lives, since a later object may get the same
// address.
int64_t AddressId(const void* p) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(p)); }

}  // namespace

// ---- TCustomLookUpItem ----

TCustomLookUpItem::~TCustomLookUpItem() {
  // The tree node and the lookup are told, so that neither goes on using this item. The derived
  // part is already destroyed here, so virtual calls on the item reach only the base versions.
  if (treeNode_) treeNode_->ItemDestroyed();
  if (lookUp_) lookUp_->RemoveItem(this);
}

void TCustomLookUpItem::NotifyLookUp() {
  if (lookUp_) lookUp_->NotifyClients();
}

void TCustomLookUpItem::SetThirdMark(bool on) {
  // Changes the flag without notifying the lookup, as SetPredefinied does too.
  flags_ = on ? (flags_ | kThirdMark) : (flags_ & ~kThirdMark);
}

void TCustomLookUpItem::SetCaption(const std::string& text) {
  // Setting the same value again ends here, so clients are not notified for nothing.
  if (text == GetCaption()) return;
  StoreCaption(text);
  NotifyLookUp();
}

void TCustomLookUpItem::SetHint(const std::string& text) {
  if (text == GetHint()) return;
  StoreHint(text);
  NotifyLookUp();
}

void TCustomLookUpItem::SetId(int32_t id) {
  if (id == GetId()) return;
  StoreId(id);
  NotifyLookUp();
}

void TCustomLookUpItem::SetIdStr(const std::string& text) {
  if (text == GetIdStr()) return;
  StoreIdStr(text);
  NotifyLookUp();
}

void TCustomLookUpItem::SetEnabled(bool on) {
  if (on == GetEnabled()) return;
  flags_ = on ? (flags_ | kEnabled) : (flags_ & ~kEnabled);
  NotifyLookUp();
}

void TCustomLookUpItem::SetVisible(bool on) {
  if (on == GetVisible()) return;
  flags_ = on ? (flags_ | kVisible) : (flags_ & ~kVisible);
  NotifyLookUp();
}

void TCustomLookUpItem::SetPredefinied(bool on) {
  flags_ = on ? (flags_ | kPredefinied) : (flags_ & ~kPredefinied);
}

void TCustomLookUpItem::SetImageIndex(int32_t index) {
  if (index == GetImageIndex()) return;
  StoreImageIndex(index);
  NotifyLookUp();
}

void TCustomLookUpItem::SetGlyph(const TBitmap* glyph) {
  const TBitmap* current = GetGlyph();
  // Compares contents as well as pointers. An equal bitmap that came from the image list thus
  // leaves the image index in use, with no private copy made.
  if (current == glyph || (current && glyph && *current == *glyph)) return;
  StoreGlyph(glyph);
  NotifyLookUp();
}

std::string TCustomLookUpItem::GetIdStrPart(int32_t n) const { return BarPart(GetIdStr(), n); }

std::string TCustomLookUpItem::GetCaptionPart(int32_t n) const { return BarPart(GetCaption(), n); }

double TCustomLookUpItem::GetIdStrNumber(int32_t n) const {
  // Keeps the conversion from showing a message box when the part is missing or not a number; the
  // caller gets the no-value number.
  TMessageBoxesSwitch quiet(false);
  return StrToFloatOrNoValue(GetIdStrPart(n));
}

void TCustomLookUpItem::CutIdStrAtBar() {
  const std::string idStr = GetIdStr();
  const size_t bar = idStr.find('|');
  // Turns "12|x" into "12". Going through SetIdStr means that the lookup is notified.
  if (bar != std::string::npos) SetIdStr(idStr.substr(0, bar));
}

const TBitmap* TCustomLookUpItem::GetGlyph() {
  if (lookUp_ && lookUp_->OnGetGlyph) {
    int64_t id = -1;
    bool useDefault = false;
    lookUp_->OnGetGlyph(*lookUp_, false, this, nullptr, id, useDefault);
  }
  return nullptr;
}

bool TCustomLookUpItem::GlyphIdFromHandler(int64_t& id) {
  // The result tells whether the handler decided. One that leaves useDefault false has answered,
  // even with an id of -1. The true passed below marks a request for the id; GetGlyph passes
  // false.
  if (!lookUp_ || !lookUp_->OnGetGlyph) return false;
  id = -1;
  bool useDefault = false;
  lookUp_->OnGetGlyph(*lookUp_, true, this, nullptr, id, useDefault);
  return !useDefault;
}

int64_t TCustomLookUpItem::GetGlyphId() {
  int64_t id = -1;
  return GlyphIdFromHandler(id) ? id : -1;
}

const TStreamableObject* TCustomLookUpItem::CatalogPicture() {
  auto* cat = lookUp_ ? dynamic_cast<ILookUpPicturesCat*>(lookUp_->GetPicturesCat()) : nullptr;
  const std::string idStr = GetIdStr();
  if (!cat || idStr.empty()) return nullptr;
  const auto found = cat->FindItemPicture(idStr);
  if (!found) return nullptr;
  // Only a predefinied picture is remembered, and while it is, the callers below do not ask the
  // catalogue again. Any other picture is looked up each time. The pointer is not owned.
  cachedPicture_ = found->Predefinied ? found->Picture : nullptr;
  return found->Picture;
}

TItemPicture TCustomLookUpItem::GetPicture() {
  TItemPicture result;
  bool useDefault = true;
  if (lookUp_ && lookUp_->OnGetPicture) {
    const TStreamableObject* picture = nullptr;
    int64_t id = -1;
    bool handlerDefault = false;
    lookUp_->OnGetPicture(*lookUp_, false, this, picture, id, handlerDefault);
    // A handler that does not ask for the default has decided, even with no picture: the catalogue
    // is then skipped and the steps below look for a substitute.
    if (!handlerDefault) {
      result.Object = picture;
      useDefault = false;
    }
  }
  if (useDefault) result.Object = cachedPicture_ ? cachedPicture_ : CatalogPicture();
  // Last resort: the remembered picture if the handler gave none, else the item's glyph.
  if (result.Empty()) {
    if (cachedPicture_)
      result.Object = cachedPicture_;
    else
      result.Glyph = GetGlyph();
  }
  return result;
}

int64_t TCustomLookUpItem::GetPictureId() {
  int64_t id = -1;
  bool useDefault = true;
  if (lookUp_ && lookUp_->OnGetPicture) {
    const TStreamableObject* picture = nullptr;
    bool handlerDefault = false;
    lookUp_->OnGetPicture(*lookUp_, true, this, picture, id, handlerDefault);
    useDefault = handlerDefault;
    // Discards whatever id the handler wrote before it asked for the default.
    if (useDefault) id = -1;
  }
  if (useDefault) {
    const TStreamableObject* picture = cachedPicture_ ? cachedPicture_ : CatalogPicture();
    if (picture) id = AddressId(picture);
  }
  // Mirrors the end of GetPicture, so the id belongs to the picture or glyph that would be drawn.
  if (id == -1) id = cachedPicture_ ? AddressId(cachedPicture_) : GetGlyphId();
  return id;
}

// ---- TLookUpItem ----

TLookUpItem::TLookUpItem() = default;
TLookUpItem::~TLookUpItem() = default;

TLookUpItem::TLookUpItem(std::string caption, int32_t id, std::string idStr, std::string hint)
    : caption_(std::move(caption)), id_(id), idStr_(std::move(idStr)) {
  // Compares with the field because the caption parameter has already been moved from. An equal
  // hint is kept as none, as in StoreHint.
  if (hint != caption_) hint_ = std::move(hint);
}

void TLookUpItem::StoreGlyph(const TBitmap* glyph) {
  // The item keeps its own copy, so the caller's bitmap may go away afterwards.
  glyph_ = glyph ? std::make_unique<TBitmap>(*glyph) : nullptr;
  // A glyph and an image index exclude each other. Storing no glyph leaves the index alone, so the
  // image from the list can show again.
  if (glyph) imageIndex_ = -1;
}

// A hint equal to the caption is kept as none.
void TLookUpItem::StoreHint(const std::string& text) {
  if (text == caption_)
    hint_.clear();
  else
    hint_ = text;
}

void TLookUpItem::StoreIdStr(const std::string& text) {
  // The base method runs while idStr_ still holds the old text.
  TCustomLookUpItem::StoreIdStr(text);
  idStr_ = text;
}

void TLookUpItem::StoreImageIndex(int32_t index) {
  // The own glyph would otherwise hide the image. It goes for an index of -1 too, which leaves the
  // item with neither.
  glyph_.reset();
  imageIndex_ = index;
}

const TBitmap* TLookUpItem::GetGlyph() {
  // The return value is ignored; the call runs the lookup's handler, which receives this item and
  // can change it before the glyph is read below.
  TCustomLookUpItem::GetGlyph();
  if (glyph_) return glyph_.get();
  const TImageList* images = LookUp() ? LookUp()->GetImages() : nullptr;
  // An index beyond the end of the list counts as no glyph.
  if (imageIndex_ >= 0 && images && imageIndex_ < images->Count()) return ImageListBitmap(*images, imageIndex_);
  return nullptr;
}

int64_t TLookUpItem::GetGlyphId() {
  int64_t id = -1;
  // A handler's answer is final here, even -1; the item's own glyph and then the list image follow
  // only without one.
  if (GlyphIdFromHandler(id)) return id;
  if (glyph_) return AddressId(glyph_.get());
  const TImageList* images = LookUp() ? LookUp()->GetImages() : nullptr;
  if (imageIndex_ >= 0 && images && imageIndex_ < images->Count())
    return static_cast<int64_t>(ImageListImageKey(*images, imageIndex_));
  return -1;
}

}  // namespace hqz
