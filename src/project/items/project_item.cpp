/*
 * Implements the project items that refer to a catalogue item by symbol, as a data pair (TDat) and
 * a result pair (TRes) of base and derived class. Questions about caption, description, picture or
 * producer go to the linked catalogue item through shared helpers that accept a missing link. The
 * data items have two stream forms: Load and Store keep the entered data, while LoadExt and
 * StoreExt carry the calculated values, which the result items read in the same field order.
 * Several const getters first run the change handling through a const_cast, so reading a value can
 * alter the object.
 */
#include "project/items/project_item.h"

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "core/base/exception.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatCustomProjectItem, TDatObject)
HQZ_DEFINE_CLASS(TDatProjectItem, TDatCustomProjectItem)
HQZ_DEFINE_CLASS(TResCustomProjectItem, TResObject)
HQZ_DEFINE_CLASS(TResProjectItem, TResCustomProjectItem)

namespace {

// What the data and the result items answer of their linked catalogue item.
TCustomCat* CatalogueOf(const TCatItem* item) { return item ? item->GetCat() : nullptr; }

// The caption comes from the catalogue and not from the item, so without a linked item there is no
// caption, even when the type is known.
std::string TypeCaptionIn(const TCustomCat* cat, int32_t typ) { return cat ? cat->GetTypCaption(typ) : std::string(); }

std::string DescriptionOf(const TCatItem* item) { return item ? item->GetDescription() : std::string(); }

// Without an item the answer is image index 0, not a "no value" mark.
int32_t TypImageIndexOf(const TCatItem* item) { return item ? item->GetTypImageIndex() : 0; }

TCatItem* BlockPictureOf(const TCatItem* item) { return item ? item->GetBlockPicture() : nullptr; }

bool HasProducerOf(const TCatItem* item) { return item && item->HasProducer(); }

void ShowInformationOf(TCatItem* item, IEditorHost* owner) {
  if (item) item->ShowInformation(owner);
}

void ShowProducerOf(const TCatItem* item, IEditorHost* form) {
  if (item) item->ShowProducerInfo(form);
}

// Gives GetCopy its target. An empty dest gets a new object of the class self reports, so a call
// that starts in a derived class makes the full object and the base levels then reuse it. A dest
// that is already filled has to be of class T or derived from it, because the cast does not check.
template <class T>
T& CopyTargetOf(std::unique_ptr<TStreamableObject>& dest, const T& self) {
  if (!dest) dest = self.ClassType().CreateInstance();
  return static_cast<T&>(*dest);
}

}  // namespace

// ---- TDatCustomProjectItem ----

void TDatCustomProjectItem::Publish(TPropertyTable& t) {
  using P = TDatCustomProjectItem;
  // Entries without a setter can only be read; here the symbol (as D_DisplaySymbol) and the type
  // can be written.
  t.String("DisplaySymbol", &P::GetDisplaySymbol);
  t.String("D_DisplaySymbol", &P::GetD_DisplaySymbol, &P::SetD_DisplaySymbol);
  t.Float("R_Price", &P::GetR_Price);
  t.Integer("Typ", &P::GetTyp, &P::SetTyp);
  t.String("TypeCaption", &P::GetTypeCaption);
  t.String("Description", &P::GetDescription);
  t.String("R_DisplaySymbol", &P::GetR_DisplaySymbol);
}

TCustomCat* TDatCustomProjectItem::GetItemCatalogue() const { return CatalogueOf(GetCatItem()); }

std::string TDatCustomProjectItem::GetTypeCaption() const { return TypeCaptionIn(GetItemCatalogue(), GetTyp()); }

std::string TDatCustomProjectItem::GetDescription() const {
  // With no link yet, DataChanged runs first and the link is then read a second time. If there is
  // still none, the text is empty.
  if (!GetCatItem()) const_cast<TDatCustomProjectItem*>(this)->DataChanged();
  return DescriptionOf(GetCatItem());
}

// Compares after trimming, so entering " A1 " over "A1" starts no recalculation. The stored
// catalogue symbol belonged to the old text and has to go, or ToDisplayForm would put it in front
// of the new one. Changed comes last, when the symbol and the calculation state are both set.
void TDatCustomProjectItem::SetD_DisplaySymbol(const std::string& text) {
  const std::string trimmed = TrimStr(text);
  if (trimmed == displaySymbol_) return;
  WriteDisplaySymbol(trimmed);
  storedCatSymbol_.clear();
  ResetCalc();
  SetCalcState(true);
  Changed();
}

int32_t TDatCustomProjectItem::GetTypImageIndex() const { return TypImageIndexOf(GetCatItem()); }

TCatItem* TDatCustomProjectItem::GetBlockPicture() const { return BlockPictureOf(GetCatItem()); }

bool TDatCustomProjectItem::HasProducer() const { return HasProducerOf(GetCatItem()); }

void TDatCustomProjectItem::ShowInformation(IEditorHost* owner) const { ShowInformationOf(GetCatItem(), owner); }

void TDatCustomProjectItem::ShowProducerInfo(IEditorHost* form) const { ShowProducerOf(GetCatItem(), form); }

// Rebuilds the tab-joined form that Load took apart, so the catalogue gets both symbols: "K1" and
// "abc" are passed as "K1", a tab, "abc". Without a catalogue the symbol stays as it is.
void TDatCustomProjectItem::ToDisplayForm(TCustomCat* cat) {
  if (!cat) return;
  const std::string text = storedCatSymbol_.empty() ? displaySymbol_ : storedCatSymbol_ + '\t' + displaySymbol_;
  WriteDisplaySymbol(CatSymbolToDisplaySymbol(text, cat));
}

// Resets the price only; the symbols are left for the caller, and both load methods set them.
void TDatCustomProjectItem::Clear() { price_ = kNoValueFloat; }

bool TDatCustomProjectItem::IsEmpty() const { return TrimStr(displaySymbol_).empty(); }

void TDatCustomProjectItem::Load(TObjectStream& s) {
  Clear();
  TDatObject::Load(s);
  std::string text = s.ReadStr();
  // The text is either a display symbol alone or a catalogue symbol, a tab and the display symbol.
  // Only the first tab splits; a later one stays in the display symbol.
  const size_t tab = text.find('\t');
  if (tab == std::string::npos) {
    storedCatSymbol_.clear();
    WriteDisplaySymbol(std::move(text));
  } else {
    storedCatSymbol_ = text.substr(0, tab);
    WriteDisplaySymbol(text.substr(tab + 1));
  }
}

void TDatCustomProjectItem::Store(TObjectStream& s) const {
  // The link decides which form is written below, so it is brought up to date first.
  if (NeedsCalc()) const_cast<TDatCustomProjectItem*>(this)->RelinkCatItem();
  TDatObject::Store(s);
  // The catalogue symbol is added only when it differs from a non-empty display symbol: item "K1"
  // shown as "abc" is written as both, item "K1" shown as "K1" only once. Load depends on this
  // form.
  if (const TCatItem* item = GetCatItem(); item && !displaySymbol_.empty() && item->GetSymbol() != displaySymbol_)
    s.WriteStr(item->GetSymbol() + '\t' + displaySymbol_);
  else
    s.WriteStr(displaySymbol_);
}

// This form holds one symbol without a tab part, so the text is not split and the stored catalogue
// symbol is emptied.
void TDatCustomProjectItem::LoadExt(TObjectStream& s) {
  Clear();
  TDatObject::LoadExt(s);
  storedCatSymbol_.clear();
  WriteDisplaySymbol(s.ReadStr());
  price_ = s.ReadDouble();
}

void TDatCustomProjectItem::StoreExt(TObjectStream& s) const {
  TDatObject::StoreExt(s);
  // Writes the result symbol, not the entered one, so after LoadExt it stands in displaySymbol_.
  s.WriteStr(GetR_DisplaySymbol());
  s.WriteDouble(price_);
}

void TDatCustomProjectItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // The target has to exist before the base class copies into it.
  auto& d = CopyTargetOf(dest, *this);
  TDatObject::GetCopy(dest);
  d.WriteDisplaySymbol(displaySymbol_);
  d.storedCatSymbol_ = storedCatSymbol_;
  d.price_ = price_;
}

// ---- TDatProjectItem ----

void TDatProjectItem::Publish(TPropertyTable& t) {
  using P = TDatProjectItem;
  t.Integer("D_State", &P::GetD_State, &P::SetD_State);
  t.Integer("State", &P::GetState);
  t.String("Remarks", &P::GetRemarks, &P::SetRemarks);
  t.String("R_CatSymbol", &P::GetR_CatSymbol);
}

int32_t TDatProjectItem::GetTyp() const {
  // Runs before typ_ is read, so that the change handling can act first; calling this getter is
  // therefore not free of effects.
  const_cast<TDatProjectItem*>(this)->Changed();
  return typ_;
}

// Accepts up to 255 and raises a range error above that, before anything is changed. Any negative
// number means "no value": -1 is kept as kNoValueByte, 7 as 7.
void TDatProjectItem::SetD_State(int32_t value) {
  if (value > 255) RaiseRangeError();
  state_ = value < 0 ? kNoValueByte : static_cast<uint8_t>(value);
  Changed();
}

// Stores the text untrimmed and reports a change even when it is the same as before.
void TDatProjectItem::SetRemarks(const std::string& text) {
  Remarks = text;
  Changed();
}

// Falls back on the entered symbol while no result symbol is set. That also covers an item read by
// LoadExt, which does not fill rDisplaySymbol_.
std::string TDatProjectItem::GetR_DisplaySymbol() const {
  return rDisplaySymbol_.empty() ? GetDisplaySymbol() : rDisplaySymbol_;
}

// Drops the calculated symbols; type, state and remarks keep their values until a load overwrites
// them.
void TDatProjectItem::Clear() {
  TDatCustomProjectItem::Clear();
  rDisplaySymbol_.clear();
  rCatSymbol_.clear();
}

bool TDatProjectItem::IsEmpty() const { return TDatCustomProjectItem::IsEmpty() && TrimStr(Remarks).empty(); }

void TDatProjectItem::Load(TObjectStream& s) {
  TDatCustomProjectItem::Load(s);
  typ_ = s.ReadInteger();
  state_ = s.ReadByte();
  Remarks = s.ReadStr();
}

// Writes the raw fields, whereas StoreExt goes through GetTyp and GetState and so writes the
// effective values. The order has to match Load.
void TDatProjectItem::Store(TObjectStream& s) const {
  TDatCustomProjectItem::Store(s);
  s.WriteInteger(typ_);
  s.WriteByte(state_);
  s.WriteStr(Remarks);
}

void TDatProjectItem::LoadExt(TObjectStream& s) {
  TDatCustomProjectItem::LoadExt(s);
  typ_ = s.ReadInteger();
  state_ = s.ReadByte();
  Remarks = s.ReadStr();
  rCatSymbol_ = s.ReadStr();
}

void TDatProjectItem::StoreExt(TObjectStream& s) const {
  TDatCustomProjectItem::StoreExt(s);
  s.WriteInteger(GetTyp());
  s.WriteByte(IntValueToByte(GetState()));
  s.WriteStr(Remarks);
  // The catalogue symbol travels only in this form; Load and Store do not know it.
  s.WriteStr(rCatSymbol_);
}

void TDatProjectItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTargetOf(dest, *this);
  TDatCustomProjectItem::GetCopy(dest);
  d.typ_ = typ_;
  d.state_ = state_;
  d.Remarks = Remarks;
  d.rDisplaySymbol_ = rDisplaySymbol_;
  d.rCatSymbol_ = rCatSymbol_;
}

// ---- TResCustomProjectItem ----

void TResCustomProjectItem::Publish(TPropertyTable& t) {
  using P = TResCustomProjectItem;
  t.String("DisplaySymbol", &P::GetDisplaySymbol);
  t.Float("Price", &P::GetPrice);
  t.Integer("Typ", &P::GetTyp);
  t.String("TypeCaption", &P::GetTypeCaption);
  t.String("Description", &P::GetDescription);
}

TCustomCat* TResCustomProjectItem::GetItemCatalogue() const { return CatalogueOf(GetCatItem()); }

std::string TResCustomProjectItem::GetTypeCaption() const { return TypeCaptionIn(GetItemCatalogue(), GetTyp()); }

std::string TResCustomProjectItem::GetDescription() const {
  if (!GetCatItem()) const_cast<TResCustomProjectItem*>(this)->DataChanged();
  return DescriptionOf(GetCatItem());
}

int32_t TResCustomProjectItem::GetTypImageIndex() const { return TypImageIndexOf(GetCatItem()); }

TCatItem* TResCustomProjectItem::GetBlockPicture() const { return BlockPictureOf(GetCatItem()); }

bool TResCustomProjectItem::HasProducer() const { return HasProducerOf(GetCatItem()); }

void TResCustomProjectItem::ShowInformation(IEditorHost* owner) const { ShowInformationOf(GetCatItem(), owner); }

void TResCustomProjectItem::ShowProducerInfo(IEditorHost* form) const { ShowProducerOf(GetCatItem(), form); }

// Clearing Loaded marks the values held here as no longer loaded.
void TResCustomProjectItem::DataChanged() {
  TResObject::DataChanged();
  Loaded = false;
}

// Acts only while a calculation is due. Getters can therefore call it on each read without
// throwing away results that are still valid.
void TResCustomProjectItem::Changed() {
  if (NeedsCalc()) DataChanged();
}

// Unlike the data item, a result with a blank symbol still counts as filled when it has a price.
bool TResCustomProjectItem::IsEmpty() const { return TrimStr(displaySymbol_).empty() && IsNoValueFloat(price_); }

// Symbol, then price: the order in which TDatCustomProjectItem::StoreExt writes them, so the two
// have to change together.
void TResCustomProjectItem::LoadExt(TObjectStream& s) {
  TResObject::LoadExt(s);
  displaySymbol_ = s.ReadStr();
  price_ = s.ReadDouble();
}

void TResCustomProjectItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTargetOf(dest, *this);
  TResObject::GetCopy(dest);
  d.displaySymbol_ = displaySymbol_;
  d.price_ = price_;
}

// ---- TResProjectItem ----

void TResProjectItem::Publish(TPropertyTable& t) {
  using P = TResProjectItem;
  t.Integer("State", &P::GetState);
  t.String("CatSymbol", &P::GetCatSymbol);
  t.String("Remarks", &P::GetRemarks);
}

int32_t TResProjectItem::GetTyp() const {
  const_cast<TResProjectItem*>(this)->Changed();
  return typ_;
}

bool TResProjectItem::IsEmpty() const { return TResCustomProjectItem::IsEmpty() && TrimStr(remarks_).empty(); }

// The tail follows TDatProjectItem::StoreExt: type, state byte, remarks, catalogue symbol. A field
// added on one side only would shift all that is read after it.
void TResProjectItem::LoadExt(TObjectStream& s) {
  TResCustomProjectItem::LoadExt(s);
  typ_ = s.ReadInteger();
  state_ = s.ReadByte();
  remarks_ = s.ReadStr();
  catSymbol_ = s.ReadStr();
}

// Copies the private fields directly, so no change handling runs on the copy at this level.
void TResProjectItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTargetOf(dest, *this);
  TResCustomProjectItem::GetCopy(dest);
  d.typ_ = typ_;
  d.state_ = state_;
  d.remarks_ = remarks_;
  d.catSymbol_ = catSymbol_;
}

}  // namespace hqz
