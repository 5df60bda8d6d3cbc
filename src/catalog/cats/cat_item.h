#pragma once
// Catalogue items: every entry of every catalogue. An item has a 16-bit type
// (65535 none; 1000 and more carry an extended type whose remainder modulo
// 1000 is the plain type), a flag word, the date of its last update, a
// symbol (the key project data refer to it by), a display symbol, a
// description, a producer and picture and block symbols, and is written in
// three stream forms: the current form of catalogue files, the older 16-bit
// form and the ext form.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/drawing/canvas.h"
#include "core/objects/dat_object.h"
#include "core/values/no_value.h"

namespace hqz {

class TCatCollection;
class TCustomCat;
class TIntSet;
class TObjectCollection;
class TCatItem;

// A node of the catalogue tree lists, which implement it: its level, its
// visible neighbours in the tree's order and the item it carries.
class ICatTreeNode : public ITreeNode {
 public:
  virtual int32_t Level() const = 0;
  // Null at the ends.
  virtual ICatTreeNode* PrevVisible() const = 0;
  virtual ICatTreeNode* NextVisible() const = 0;
  // Null for a node that carries no item.
  virtual TCatItem* Item() const = 0;
};

// Field ids of the search-field set of SearchText.
inline constexpr int32_t kSearchSymbol = 0, kSearchDescription = 1, kSearchProducer = 2, kSearchDisplaySymbol = 37;
// "Numer Katalogowy": the items that carry catalogue numbers match them under it.
inline constexpr int32_t kSearchCatNumber = 3;

class TCatItem : public TDatObject {
  HQZ_CLASS(TCatItem)
 public:
  static constexpr uint16_t kNoTyp = 65535;
  // Bits of the flag word.
  static constexpr uint32_t kVisible = 1, kNeedOrder = 2, kRemoved = 4, kPredefinied = 8, kDisabled = 16,
                            kDocHidden = 32, kWholeWords = 128, kRecommended = 256, kIsDefault = 512, kSelected = 1024;
  // Values of the object state word.
  static constexpr uint32_t kStateIndexStub = 1, kStateUsed = 2, kStateRenamed = 4;

  static void Publish(TPropertyTable& t);

  TCatItem();
  ~TCatItem() override;

 private:
  // First, in the two bytes the base leaves on the first cache line.
  uint16_t typ_ = 0;

 public:
  // The object state word (index stub, used mark, renamed).
  uint32_t ObjectState = 0;

 protected:
  // What a project item bound to the item reads of its kind after every
  // look-up, kept on the item's first cache line beside its type: a kind's
  // own members lie behind all of its bases' members, lines further on.
  // The kind's own flag word, apart from the common one.
  uint32_t kindFlags_ = 0;
  // The kind's first computed value.
  double kindValue_ = kNoValueFloat;
  // Whether the kind's computed values are those of its inputs.
  bool calcDone_ = false;

 public:

  // ---- type ----
  // The type, 65535 read as the integer no-value marker.
  virtual int32_t GetTyp() const;
  // Values below 0 or above 65534 store none.
  virtual void SetTyp(int32_t value);
  int32_t GetD_TypExt() const { return typExt_; }
  // 1000 and more (but not 65535): the extended type, the plain type its
  // remainder modulo 1000; anything else: no extended type, type unchanged.
  void SetD_TypExt(int32_t value);
  // The extended type when set, else the type (none for 65535).
  int32_t GetTypExt() const;

  // ---- flags ----
  uint32_t FlagWord() const { return flags_; }
  void SetFlagWord(uint32_t flags) { flags_ = flags; }
  bool HasFlag(uint32_t bit) const { return (flags_ & bit) != 0; }
  void SetFlag(uint32_t bit, bool on);
  bool GetVisible() const override { return HasFlag(kVisible); }
  void SetVisible(bool v) override { SetFlag(kVisible, v); }
  bool GetNeedOrder() const override { return HasFlag(kNeedOrder); }
  void SetNeedOrder(bool v) override { SetFlag(kNeedOrder, v); }
  bool GetRemoved() const override { return HasFlag(kRemoved); }
  // Setting it clears Recommended.
  void SetRemoved(bool v) override;
  bool GetRecommended() const override { return HasFlag(kRecommended); }
  // Setting it clears Removed.
  void SetRecommended(bool v) override;
  bool GetIsDefault() const override { return HasFlag(kIsDefault); }
  void SetIsDefault(bool v) override { SetFlag(kIsDefault, v); }
  bool GetSelected() const override { return HasFlag(kSelected); }
  void SetSelected(bool v) override { SetFlag(kSelected, v); }
  bool GetDisabled() const override { return HasFlag(kDisabled); }
  void SetDisabled(bool v) override { SetFlag(kDisabled, v); }
  bool GetPredefinied() const override { return HasFlag(kPredefinied); }
  void SetPredefinied(bool v) override { SetFlag(kPredefinied, v); }
  bool GetDocVisible() const { return !HasFlag(kDocHidden); }
  void SetDocVisible(bool v) { SetFlag(kDocHidden, !v); }

  // ---- symbols and texts ----
  std::string GetSymbol() const override { return {}; }
  void SetSymbol(const std::string&) override {}
  // The display symbol text when set, else the symbol.
  std::string GetDisplaySymbol() const override;
  // Clears the display symbol text, then sets the symbol.
  virtual void SetDisplaySymbol(const std::string& text);
  const std::string& DisplaySymbolText() const { return displaySymbol_; }
  void SetDisplaySymbolText(const std::string& text);
  virtual std::string GetListSymbol() const { return GetDisplaySymbol(); }
  virtual std::string GetDescription() const { return GetD_Description(); }
  virtual std::string GetD_Description() const { return {}; }
  virtual void SetDescription(const std::string&) {}
  virtual std::string GetFullDescription() const { return GetDescription(); }
  virtual std::string GetProducer() const { return {}; }
  virtual void SetProducer(const std::string&) {}
  // The producer catalogue's display symbol of the producer, else the producer.
  virtual std::string GetDisplayProducer() const;
  // Sets the producer unless the item is predefined.
  void SetDisplayProducer(const std::string& text);
  bool HasProducer() const;
  virtual std::string GetPipeSymbol() const { return {}; }
  virtual std::string GetPictureSymbol() const { return {}; }
  virtual void SetPictureSymbol(const std::string&) {}
  virtual std::string GetBlockForDiagramSymbol() const { return {}; }
  virtual void SetBlockForDiagramSymbol(const std::string&) {}
  virtual std::string GetBlockForPlanSymbol() const { return {}; }
  virtual void SetBlockForPlanSymbol(const std::string&) {}
  // Symbol + "/" + producer.
  std::string GetUniqueSymbol() const override;
  std::string GetPlainCaption() const override { return GetDisplaySymbol(); }
  // The description, or the display symbol when it is empty.
  virtual std::string GetPlainHint() const;
  // The no-value marker without type, else the CRC-32 of the symbol.
  int32_t GetSymbolCRC() const override;

  double LastUpdate() const { return lastUpdate_; }
  void SetLastUpdate(double date) { lastUpdate_ = date; }

  // ---- catalogue ----
  // Null once the catalogue is gone (or going): an item may outlive it.
  TCustomCat* GetCat() const { return catAlive_.expired() ? nullptr : cat_; }
  virtual void SetCat(TCustomCat* cat);
  // Forgets the catalogue without asking the item's class (SetCat is not called).
  void ForgetCat();
  // The item was linked to Cat, gone or not (the address is only compared).
  bool WasLinkedTo(const void* cat) const { return cat && cat_ == cat; }
  // The catalogue list that holds the item (set by the list; null while
  // none does): it is told when a key of the item changes.
  void SetList(TCatCollection* list) { list_ = list; }
  TCatCollection* GetList() const { return list_; }
  // Second pass after every item knows its catalogue.
  virtual void ResolveLinks(TCustomCat*) {}
  // Told to every item of the catalogue after an item was renamed.
  virtual void SymbolRenamed(const std::string& /*oldSymbol*/, TCatItem* /*changed*/) {}
  // The catalogue's maximum (32768 when it sets none), none without catalogue.
  int32_t GetMaxSymbolLength() const;
  // Position of the class id in front of the item in the stream it was read
  // from; -1 for an item that was created.
  int32_t StreamPosition() const { return streamPos_; }
  void SetStreamPosition(int32_t pos) { streamPos_ = pos; }
  ITreeNode* GetTreeNode() const override { return treeNode_; }
  void SetTreeNode(ITreeNode* node) override { treeNode_ = node; }
  // The level of the bound tree node, else that of the item base.
  int32_t GetTreeLevel() const override;

  // ---- tree navigation ----
  // Through the nodes of the tree the item is bound to (only nodes that carry
  // an item count), else through its catalogue's order with the items' tree
  // levels; none without either.
  TLinesItem* GetParentItem() override;
  TLinesItem* GetPrevSibling() override;
  TLinesItem* GetNextSibling() override;
  // The nearest earlier / later item of the same group number (GetSubLevel).
  TLinesItem* GetPrevAtSubLevel() override;
  TLinesItem* GetNextAtSubLevel() override;
  TLinesItem* GetPrevItem() override;
  TLinesItem* GetNextItem() override;
  // The following items one level deeper, up to the first one that is not
  // deeper than this item.
  void CollectChildren(bool clearFirst, TItemRefs& children) override;

  // ---- search ----
  // Whether Text (upper case unless Options holds ctCaseSensitive) occurs in
  // one of the fields of Fields (kSearch...), tried in the order symbol,
  // display symbol, description, producer; Options as ContainsText takes them.
  virtual bool SearchText(const std::string& text, int32_t options, const TIntSet& fields) const;

  // ---- kinds and answers for lists and windows ----
  virtual int32_t GetCatNumberCount() const { return 3; }
  virtual std::string GetCatNumberCaption(int32_t index, const std::string& text) const;
  // The item state colour, clNone for a plain item.
  virtual TColor GetBackgroundColor() const;
  // The image index of the item's type in the catalogue's type lookup; 0 without.
  virtual int32_t GetTypImageIndex() const;
  virtual bool GetSeries() const { return false; }
  virtual bool GetAddToMat() const { return true; }
  virtual int32_t GetSizeParam1() const { return 1024; }
  virtual int32_t GetSizeParam2() const { return 400; }
  virtual bool GetOptionFlag() const { return true; }
  virtual int32_t GetExtraValue1() const { return 0; }
  virtual int32_t GetExtraValue2() const { return 0; }
  virtual bool IsCatalogueItem() const { return true; }
  // Whether the item's fields may be edited in the catalogue windows;
  // classes of items the program predefines answer false for those.
  virtual bool IsEditable() const { return true; }
  // Block items of the drawing editor answer true.
  virtual bool IsBlockItem() const { return false; }
  // The block item of the picture symbol in the catalogue's pictures
  // catalogue; null when there is none.
  virtual TCatItem* GetBlockPicture() const;
  // Shows what the item is about; the item windows install the answer of
  // plain items, a replacement marker answers with its message.
  virtual void ShowInformation(IEditorHost* /*owner*/) {}
  // The producer catalogue shows the producer on Form (not owned); when it
  // cannot, the error box says that nothing is known of the producer.
  void ShowProducerInfo(IEditorHost* form) const;
  // The documents of the item from the catalogue's OnGetDocItems; null without.
  virtual TObjectCollection* GetDocItems() const;
  // "dd.mm.yyyy", empty for no date; a blank text or one that is no date sets 0.
  std::string GetLastUpdateDateStr() const;
  void SetLastUpdateDateStr(const std::string& text);

  // ---- streams ----
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void Pack() override {}
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // Answers of the test of Walk.
  enum class TStep { Skip, Take, Stop };
  // The first item before (Forward false) or behind this one for which Test
  // answers Take; none when it answers Stop first or the walk ends.
  TCatItem* Walk(bool forward, const std::function<TStep(TCatItem&)>& test) const;
  // Splits a type read from a stream.
  void SetTypRead(uint16_t value);
  uint16_t TypToWrite() const;
  // Tells the list that holds the item that a key of the item (symbol,
  // display symbol, type) changed.
  void KeysChanged();
  // The producer of a replacement marker (type 255) is the symbol it points
  // to, which look-ups follow: a key as well.
  void ProducerChanged() {
    if (GetTyp() == 255) KeysChanged();
  }
  // Applies a leading "~", "-" or "^" of a 16-bit producer as a flag; the text without it.
  std::string ApplyProducerPrefix(const std::string& producer);
  // Creates Dest of this class when empty and copies the item fields.
  template <class T>
  static T& Target(std::unique_ptr<TStreamableObject>& dest) {
    if (!dest) dest = std::make_unique<T>();
    return static_cast<T&>(*dest);
  }

 private:
  int32_t typExt_;
  ITreeNode* treeNode_ = nullptr;       // not owned
  TCustomCat* cat_ = nullptr;           // not owned
  std::weak_ptr<const void> catAlive_;  // expires when the catalogue goes
  TCatCollection* list_ = nullptr;      // not owned
  int32_t streamPos_ = -1;
  uint32_t flags_ = kVisible;
  std::string displaySymbol_;
  double lastUpdate_ = 0;
};

// Obj as a catalogue item; null when it is none. Decided by its class
// reference, which is cheaper than a dynamic_cast on the loading path.
inline TCatItem* AsCatItem(TStreamableObject* obj) {
  return obj && obj->ClassType().InheritsFrom(TCatItem::StaticClass()) ? static_cast<TCatItem*>(obj) : nullptr;
}

// The item is the stub of an indexed catalogue (read in full on demand).
inline bool IsIndexStub(const TCatItem* item) { return item && (item->ObjectState & TCatItem::kStateIndexStub) != 0; }

class TSCatItem : public TCatItem {
  HQZ_CLASS(TSCatItem)
 public:
  // The symbol, or the display symbol text when the symbol is empty.
  std::string GetSymbol() const override;
  // Stores the trimmed text.
  void SetSymbol(const std::string& text) override;
  const std::string& SymbolText() const { return symbol_; }
  // The text written as the symbol field: the symbol in the base.
  virtual std::string SymbolField() const { return GetSymbol(); }
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // A symbol field: the part before the first TAB is the symbol, the rest the display symbol text.
  void SplitSymbolField(const std::string& field);
  void SetSymbolRaw(const std::string& text);

 private:
  std::string symbol_;
};

class TSDCatItem : public TSCatItem {
  HQZ_CLASS(TSDCatItem)
 public:
  std::string GetD_Description() const override { return description_; }
  // Trimmed; CR LF pairs become blanks unless the catalogue keeps line breaks.
  void SetDescription(const std::string& text) override;
  void SetD_DescriptionRaw(const std::string& text) { description_ = text; }
  // The display symbol with its number advanced by the default step, within
  // the maximum symbol length; empty for a blank display symbol.
  std::string GetNextSymbol() const;
  // The symbol becomes GetNextSymbol and the like-item display symbol is
  // advanced the same way; false (nothing changed) without a next symbol.
  bool Renumber();
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string description_;
};

class TSDPCatItem : public TSDCatItem {
  HQZ_CLASS(TSDPCatItem)
 public:
  std::string GetProducer() const override { return producer_; }
  void SetProducer(const std::string& text) override;
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string producer_;
};

class TSDPPicCatItem : public TSDPCatItem {
  HQZ_CLASS(TSDPPicCatItem)
 public:
  std::string GetPictureSymbol() const override { return picture_; }
  void SetPictureSymbol(const std::string& text) override;
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string picture_;
};

class TSDPBloCatItem : public TSDPCatItem {
  HQZ_CLASS(TSDPBloCatItem)
 public:
  std::string GetBlockForDiagramSymbol() const override { return blockForDiagram_; }
  void SetBlockForDiagramSymbol(const std::string& text) override;
  std::string GetBlockForPlanSymbol() const override { return blockForPlan_; }
  void SetBlockForPlanSymbol(const std::string& text) override;
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string blockForDiagram_, blockForPlan_;
};

class TSDPPicBloCatItem : public TSDPBloCatItem {
  HQZ_CLASS(TSDPPicBloCatItem)
 public:
  std::string GetPictureSymbol() const override { return picture_; }
  void SetPictureSymbol(const std::string& text) override;
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string picture_;
};

// The stub of one item of an indexed catalogue file: what lists need (type,
// flags, date, symbol, producer); the description and the full item are read
// from the file on demand. Never written.
class TIndCatItem : public TCatItem {
  HQZ_CLASS(TIndCatItem)
 public:
  std::string GetSymbol() const override;
  void SetSymbol(const std::string& text) override;
  std::string GetProducer() const override { return producer_; }
  void SetProducer(const std::string& text) override;
  // The description read from the catalogue's file.
  std::string GetFullDescription() const override;
  std::string GetDescription() const override { return GetFullDescription(); }
  // Reads the stub of the record at the current position (its class id
  // first) that ends at End: no text of it may reach beyond.
  void LoadStub(TObjectStream& s, int64_t end);
  void LoadStub16(TObjectStream& s, int64_t end);
  // The complete item of the record, read from the catalogue's file; owned by the caller.
  std::unique_ptr<TCatItem> LoadFullItem() const;
  TCatItem* GetBlockPicture() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string symbol_, producer_;
};

}  // namespace hqz
