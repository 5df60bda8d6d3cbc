#pragma once
// The items of a lookup: a caption, a hint, a numeric id, an id string and an
// optional glyph or picture. TCustomLookUpItem answers neutral values and
// keeps only flags; TLookUpItem stores the values; TLookUpItemId64 carries
// fixed glyph and picture identities for generated lookups.
#include <cstdint>
#include <memory>
#include <string>

#include "core/objects/lines_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TBitmap;
class TCustomLookUp;

// How a value with a lookup item is shown.
enum TDisplayStyle : uint8_t {
  dsCaption, dsGlyph, dsCaptionGlyph, dsIdStr, dsIdStrGlyph, dsId, dsIdGlyph,
  dsPicture, dsCaptionPicture, dsIdStrPicture, dsIdPicture
};
// Which text of a chosen item goes back to the caller.
enum TReturnStr : uint8_t { rsCaption, rsHint, rsId, rsIdStr, rsNo };

bool IsGlyphStyle(TDisplayStyle style);
bool IsPictureStyle(TDisplayStyle style);
// All but dsGlyph and dsPicture.
bool IsTextStyle(TDisplayStyle style);

// What an item shows as its picture: a picture object of a catalogue item or,
// failing that, a glyph. Neither is owned.
struct TItemPicture {
  const TStreamableObject* Object = nullptr;
  const TBitmap* Glyph = nullptr;
  bool Empty() const { return !Object && !Glyph; }
};

class TCustomLookUpItem : public TLinesItem {
  HQZ_CLASS(TCustomLookUpItem)
 public:
  static constexpr uint16_t kEnabled = 1, kPredefinied = 2, kThirdMark = 4, kVisible = 8;

  TCustomLookUpItem() = default;
  // An item still in a lookup's list leaves it first.
  ~TCustomLookUpItem() override;

  // The lookup whose list holds the item; null for a free item (not owned).
  TCustomLookUp* LookUp() const { return lookUp_; }
  // Used by the item lists that take the item in and give it up.
  void SetLookUp(TCustomLookUp* lookUp) { lookUp_ = lookUp; }
  // A further object callers attach to the item (not owned).
  void* ItemData = nullptr;
  uint16_t Flags() const { return flags_; }

  // ---- storage, overridden by the storing classes ----
  virtual void StoreGlyph(const TBitmap* /*glyph*/) {}
  virtual void StoreCaption(const std::string& /*text*/) {}
  virtual void StoreHint(const std::string& /*text*/) {}
  virtual void StoreId(int32_t /*id*/) {}
  // Forgets the cached picture.
  virtual void StoreIdStr(const std::string& /*text*/) { cachedPicture_ = nullptr; }
  virtual void SetThirdMark(bool on);
  virtual void StoreImageIndex(int32_t /*index*/) {}
  virtual int32_t GetImageIndex() const { return -1; }
  // The item's id; kNoValueInt means none.
  int32_t GetId() const override { return kNoValueInt; }
  virtual std::string GetIdStr() const { return {}; }
  // The owner lookup's OnGetGlyph is asked (without a bitmap); the base has no glyph.
  const TBitmap* GetGlyph() override;
  // The lookup's OnGetPicture, else the catalogue picture; when neither gives
  // one, the cached picture, else the glyph.
  virtual TItemPicture GetPicture();
  // -1 when there is no glyph.
  virtual int64_t GetGlyphId();
  virtual int64_t GetPictureId();
  // Shows help for the item; whether it did.
  virtual bool ShowItemHelp(bool /*flag*/) { return false; }

  // ---- setters: store only a changed value, then notify the lookup's clients ----
  void SetCaption(const std::string& text) override;
  void SetHint(const std::string& text) override;
  void SetId(int32_t id);
  void SetIdStr(const std::string& text);
  bool GetEnabled() const { return (flags_ & kEnabled) != 0; }
  void SetEnabled(bool on);
  bool GetVisible() const override { return (flags_ & kVisible) != 0; }
  void SetVisible(bool on) override;
  bool GetPredefinied() const override { return (flags_ & kPredefinied) != 0; }
  void SetPredefinied(bool on) override;
  bool GetThirdMark() const { return (flags_ & kThirdMark) != 0; }
  void SetImageIndex(int32_t index);
  void SetGlyph(const TBitmap* glyph);

  // Part N (from 0) of the texts, parts separated by "|".
  std::string GetIdStrPart(int32_t n) const;
  std::string GetCaptionPart(int32_t n) const;
  double GetIdStrNumber(int32_t n) const;
  void CutIdStrAtBar();

 protected:
  void NotifyLookUp();
  // True and the handler's Id when the lookup's OnGetGlyph answers for the identity.
  bool GlyphIdFromHandler(int64_t& id);
  // The picture of the owner lookup's PicturesCat for the id string, cached
  // when that catalogue item is predefined; none without such a catalogue.
  const TStreamableObject* CatalogPicture();

  const TStreamableObject* cachedPicture_ = nullptr;  // not owned

 private:
  TCustomLookUp* lookUp_ = nullptr;  // not owned
  uint16_t flags_ = kEnabled | kThirdMark | kVisible;
};

class TLookUpItem : public TCustomLookUpItem {
  HQZ_CLASS(TLookUpItem)
 public:
  TLookUpItem();
  ~TLookUpItem() override;
  TLookUpItem(std::string caption, int32_t id, std::string idStr = {}, std::string hint = {});

  std::string GetCaption() const override { return caption_; }
  // An empty stored hint reads as the caption.
  std::string GetHint() const override { return hint_.empty() ? caption_ : hint_; }
  // The hint as stored: empty when it equals the caption.
  const std::string& StoredHint() const { return hint_; }
  int32_t GetId() const override { return id_; }
  std::string GetIdStr() const override { return idStr_; }
  int32_t GetImageIndex() const override { return imageIndex_; }
  const TBitmap* OwnGlyph() const { return glyph_.get(); }

  void StoreGlyph(const TBitmap* glyph) override;
  void StoreCaption(const std::string& text) override { caption_ = text; }
  void StoreHint(const std::string& text) override;
  void StoreId(int32_t id) override { id_ = id; }
  void StoreIdStr(const std::string& text) override;
  void StoreImageIndex(int32_t index) override;

  // The base's question to the lookup, then the own glyph, else the image of
  // the image index in the lookup's image list.
  const TBitmap* GetGlyph() override;
  int64_t GetGlyphId() override;

 private:
  std::string caption_;
  std::string hint_;
  std::unique_ptr<TBitmap> glyph_;
  int32_t imageIndex_ = -1;
  int32_t id_ = kNoValueInt;
  std::string idStr_;
};

class TLookUpItemId64 : public TLookUpItem {
  HQZ_CLASS(TLookUpItemId64)
 public:
  using TLookUpItem::TLookUpItem;
  int64_t GlyphId = -1;
  int64_t PictureId = -1;
  int64_t GetGlyphId() override { return GlyphId; }
  int64_t GetPictureId() override { return PictureId; }
};

}  // namespace hqz
