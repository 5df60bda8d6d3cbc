#pragma once
// The abstract lookup: a non-visual component that offers a list of items
// (TCustomLookUpItem) by index, searches them, keeps the components that show
// it (its clients) and tells them when its items change.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/component.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

class TBitmap;
class TCanvas;
class TImageList;
struct TRect;
class TObjectStream;
class TCustomLookUp;
class TCustomLookUpGroup;

enum TLookUpDrawStyle : uint8_t { ldsStandard, ldsLookUpDraw };

using TUpdateEvent = std::function<void(TCustomLookUp& sender)>;
// Picture and Id are answers; UseDefaultProc starts false, a handler that
// wants the default processing sets it.
using TLookUpGetPictureEvent =
    std::function<void(TCustomLookUp& sender, bool onlyId, TCustomLookUpItem* item, const TStreamableObject*& picture,
                       int64_t& id, bool& useDefaultProc)>;
using TLookUpGetGlyphEvent = std::function<void(TCustomLookUp& sender, bool onlyId, TCustomLookUpItem* item,
                                                TBitmap* glyph, int64_t& id, bool& useDefaultProc)>;
using TBeforeLookUpSetTextEvent = std::function<void(TCustomLookUp& sender, int32_t index, std::string& caption,
                                                     std::string& hint, std::string& idStr)>;
using TSetTextEvent =
    std::function<void(TStreamableObject* sender, const std::string& newText, const std::string& textPrefix)>;
using TEditItemsEvent = std::function<void(TStreamableObject* sender, const TSetTextEvent& onSetText)>;

// The control a lookup measures or paints an item for (not owned); the gui's
// lists and boxes implement it.
class ILookUpItemControl {
 public:
  // The program's lookup list control, which paints glyphs and pictures itself.
  virtual bool IsLookUpList() const = 0;

 protected:
  ~ILookUpItemControl() = default;
};

// Owner-draw state of an item (the bits DrawButtonFace takes, and focus);
// odComboBoxEdit: the face of a closed combo box, not a row of its list.
enum TOwnerDrawStateFlag : uint32_t {
  odSelected = 0x1,
  odGrayed = 0x2,
  odDisabled = 0x4,
  odFocused = 0x10,
  odComboBoxEdit = 0x1000
};
using TOwnerDrawState = uint32_t;
// Item text placement, as DrawButtonFace aligns.
enum TLookUpAlignment : uint8_t { laLeftJustify, laRightJustify, laCenter };

using TLookUpMeasureItemEvent =
    std::function<void(ILookUpItemControl* control, TCanvas& canvas, TDisplayStyle style, int32_t index,
                       int32_t& textWidth, int32_t& itemHeight, int32_t& pictureWidth)>;
using TLookUpDrawItemEvent =
    std::function<void(ILookUpItemControl* control, TCanvas& canvas, TDisplayStyle style, int32_t index, int32_t margin,
                       const TRect& rect, TLookUpAlignment alignment, TOwnerDrawState state, int32_t pictureWidth)>;

// A component that shows a lookup (list controls, combo and list boxes, the
// bar combo, sub-lookups): told when the lookup's items changed. When the
// lookup goes away a client gets its free notification.
class ILookUpClient {
 public:
  virtual void LookUpChanged(TCustomLookUp& lookUp) = 0;
  // Item is leaving the lookup (freed or taken out), told at once, also in
  // update mode: a client that keeps the lookup's items drops it.
  virtual void LookUpItemLeaving(TCustomLookUp& /*lookUp*/, const TCustomLookUpItem& /*item*/) {}

 protected:
  ~ILookUpClient() = default;
};

// Seam for the catalogue framework: a catalogue set as a lookup's
// PicturesCat implements this to give the picture of the catalogue item
// with a symbol (its FindBySymbol).
class ILookUpPicturesCat {
 public:
  struct TFound {
    const TStreamableObject* Picture = nullptr;  // not owned
    bool Predefinied = false;                    // the item belongs to the system catalogue
  };
  // None when no item has the symbol.
  virtual std::optional<TFound> FindItemPicture(const std::string& symbol) = 0;

 protected:
  ~ILookUpPicturesCat() = default;
};

class TCustomLookUp : public TComponent {
  HQZ_CLASS(TCustomLookUp)
 public:
  static void Publish(TPropertyTable& t);

  TCustomLookUp() = default;
  // Leaves its group; its clients get their free notification.
  ~TCustomLookUp() override;

  // 0 or less: computed.
  int32_t PictureWidth = 0;
  int32_t ItemHeight = 0;
  // Column count offered to lists (0 automatic).
  int32_t Columns = 0;
  std::string Caption;
  // True while a list control asks for an item.
  bool DrawingInList = false;
  // Set on lookups a pop-up list created for itself.
  bool PopUpOwned = false;
  TUpdateEvent OnUpdateItems;
  TLookUpGetPictureEvent OnGetPicture;
  TLookUpGetGlyphEvent OnGetGlyph;
  TEditItemsEvent OnEditItems;
  TBeforeLookUpSetTextEvent OnBeforeLookUpSetText;
  TLookUpMeasureItemEvent OnMeasureItem;
  TLookUpDrawItemEvent OnDrawItem;

  // ---- properties whose change notifies the clients ----
  TDisplayStyle GetDisplayStyle() const { return displayStyle_; }
  void SetDisplayStyle(TDisplayStyle style);
  bool GetAddEditItem() const { return addEditItem_; }
  void SetAddEditItem(bool on);
  bool GetSlimRows() const { return slimRows_; }
  void SetSlimRows(bool on);
  TLookUpDrawStyle GetDrawStyle() const { return drawStyle_; }
  void SetDrawStyle(TLookUpDrawStyle style);

  // ---- references, cleared when their target goes away (not owned) ----
  // The catalogue whose items give pictures by symbol (ILookUpPicturesCat).
  TComponent* GetPicturesCat() const { return picturesCat_; }
  void SetPicturesCat(TComponent* cat);
  TCustomLookUp* GetNextLookUp() const { return nextLookUp_; }
  void SetNextLookUp(TCustomLookUp* lookUp);
  TCustomLookUpGroup* GetLookUpGroup() const { return group_; }
  // Leaves the old group and joins the end of the new one.
  void SetLookUpGroup(TCustomLookUpGroup* group);
  // The record (a TCustomQKDBRecord) that describes the columns when the
  // lookup is shown as a tree list: the stored one, else the program-wide
  // default (LookUpGlobals().DefaultColumnsRecord).
  TComponent* GetQKDBColumnsRecord() const;
  // None or a record is stored and the clients are told; any other
  // component is refused with an error box and the old record stays.
  void SetQKDBColumnsRecord(TComponent* record);

  // ---- virtual operations ----
  // A sub-lookup that narrows this lookup (none; the catalogue lookup keeps one).
  virtual TCustomLookUp* GetSubLookUp() const { return nullptr; }
  virtual void SetSubLookUp(TCustomLookUp* /*subLookUp*/) {}
  // The kind written for the lookup in a group stream (0; catalogue lookups 1).
  virtual uint32_t GetGroupKind() const { return 0; }
  // The stored width when above 0; 30 for picture styles; the image list's
  // width (16 without one) for glyph styles; else 0.
  virtual int32_t GetPictureWidth() const;
  // The stored height when above 0; else the height of "Śy" on the canvas
  // (none for dsGlyph and dsPicture), at least 30 for picture styles and at
  // least the image height (16 without images) for glyph styles.
  virtual int32_t GetItemHeight(TCanvas& canvas) const;
  // Enlarges the sizes so that item Index fits under the style (for the
  // duration the lookup's DisplayStyle is that style), then OnMeasureItem.
  virtual void MeasureItem(ILookUpItemControl* control, TCanvas& canvas, int32_t& pictureWidth, int32_t& itemHeight,
                           int32_t& textWidth, int32_t index, TDisplayStyle style);
  // Paints item Index into Rect: OnDrawItem alone when assigned, else a
  // button face or a catalogue picture by the style.
  virtual void DrawItem(ILookUpItemControl* control, TCanvas& canvas, int32_t pictureWidth, TOwnerDrawState state,
                        TLookUpAlignment alignment, const TRect& rect, int32_t margin, int32_t index,
                        TDisplayStyle style);
  virtual const TImageList* GetImages() const { return nullptr; }
  virtual void SetImages(const TImageList* /*images*/) {}
  virtual int32_t Count() const { return 0; }
  // The item at Index, or null.
  virtual TCustomLookUpItem* Items(int32_t /*index*/) const { return nullptr; }
  virtual void Clear() {}
  // The lookup's own state in a group stream (none here).
  virtual void LoadFromGroupStream(TObjectStream& /*stream*/) {}
  virtual void StoreToGroupStream(TObjectStream& /*stream*/) const {}
  // UpdateItems, then NotifyClients.
  virtual void Refresh();
  // Fires OnUpdateItems; lookups that build their items rebuild them here.
  virtual void UpdateItems();
  virtual void RemoveItem(TCustomLookUpItem* /*item*/) {}
  virtual void RemoveItemById(int32_t /*id*/) {}
  // The searches walk the items from the first. IndexOfCaption: the caption
  // without case, else for a one-character text the first non-empty caption
  // whose part before "|" begins with it (without case); else -1.
  virtual int32_t IndexOfCaption(std::string_view text) const;
  // Without case; kNoValueInt (not -1) when none has the hint.
  virtual int32_t IndexOfHint(std::string_view text) const;
  // Exactly, with case; -1 when none.
  virtual int32_t IndexOfIdStr(std::string_view text) const;
  // -1 when none.
  virtual int32_t IndexOfId(int32_t id) const;
  // The text as an integer, read with message boxes off, then IndexOfId; -1
  // when the text is no integer.
  virtual int32_t IndexOfIdText(std::string_view text) const;
  virtual bool HasId(int32_t id) const { return IndexOfId(id) >= 0; }
  // Fires OnEditItems. EditText and OwnerText (the list's edit text or the
  // combo box's text, and the owner's text or the combo box's hint) are what
  // a catalogue lookup's editor starts from; other lookups ignore them.
  virtual void EditItems(TStreamableObject* sender, const TSetTextEvent& onSetText, const std::string& editText = {},
                         const std::string& ownerText = {});
  // The caption of the item a list just chose from this lookup: a catalogue
  // lookup keeps it as its last chosen text; other lookups ignore it.
  virtual void SetLastChosenText(const std::string& /*caption*/) {}
  // A control opens the list: PullDown from its button, PopUp from the list
  // key. A lookup with windows of its own (a catalogue's) opens them and
  // answers true; the base answers false and the control drops down its
  // plain list.
  virtual bool PullDown(void* /*control*/, const TSetTextEvent& /*onSetText*/) { return false; }
  virtual bool PopUp(void* /*control*/, const TSetTextEvent& /*onSetText*/) { return false; }

  // ---- clients and change notification ----
  // Each client once; a client gets a free notification when the lookup goes away.
  void AddClient(TComponent* client);
  void RemoveClient(TComponent* client);
  int32_t ClientCount() const { return static_cast<int32_t>(clients_.size()); }
  // EListError outside 0..ClientCount - 1.
  TComponent* Client(int32_t index) const;
  // Every client that is an ILookUpClient is told; others are left alone.
  void NotifyClients();
  // Tells the clients that Item leaves the lookup (ILookUpClient::LookUpItemLeaving).
  void ItemLeaving(const TCustomLookUpItem& item);
  void BeginUpdate() { updating_ = true; }
  // Notifies the clients when it ends an update.
  void EndUpdate();
  bool Updating() const { return updating_; }

  // ---- further searches ----
  TCustomLookUpItem* ItemById(int32_t id) const;
  TCustomLookUpItem* ItemByIdStr(std::string_view text) const;
  // By GetIdStrPart(N), falling back to the whole id string where that part
  // is blank; with case.
  int32_t IndexOfIdStrPart(std::string_view text, int32_t n) const;
  TCustomLookUpItem* ItemByIdStrPart(std::string_view text, int32_t n) const;
  // The attached data of the item at Index; null when there is no item.
  void* ItemData(int32_t index) const;
  void SetAllPredefinied(bool on);
  void CutAllIdStrsAtBar();

 protected:
  void Notification(TComponent* component) override;
  // For a one-character text, the first item whose non-empty caption part
  // before "|" begins with it (without case); else -1.
  int32_t IndexOfInitial(std::string_view text) const;
  // The item at Index when Index is in range, else null.
  TCustomLookUpItem* ItemAt(int32_t index) const;

 private:
  TDisplayStyle displayStyle_ = dsCaptionGlyph;
  TLookUpDrawStyle drawStyle_ = ldsStandard;
  bool addEditItem_ = false;
  bool slimRows_ = false;
  bool updating_ = false;
  std::vector<TComponent*> clients_;     // not owned
  TComponent* picturesCat_ = nullptr;    // not owned
  TComponent* columnsRecord_ = nullptr;  // not owned
  TCustomLookUp* nextLookUp_ = nullptr;  // not owned
  TCustomLookUpGroup* group_ = nullptr;  // not owned
};

}  // namespace hqz
