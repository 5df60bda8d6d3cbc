/*
 * Implements catalogue items: type, state flags, symbols and texts, the walk through a tree or
 * list, and reading and writing in three stream forms. The classes down from TCatItem add fields,
 * and their stream methods call the base first, so the chain of calls is the layout of the record.
 * TIndCatItem reads just the head of a record and has its catalogue fetch the rest from the
 * remembered position. Setters of symbols and types end in KeysChanged, which lets the catalogue
 * keep its indexes in step.
 */
#include "catalog/cats/cat_item.h"

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalog_messages.h"
#include "catalog/cats/custom_cat.h"
#include "core/collections/int_set.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/objects/building_number.h"
#include "core/stream/object_stream.h"
#include "core/text/date_text.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr int32_t kDefaultMaxSymbolLength = 32768;
constexpr char kTab = '\t';

// A text of a stub record that ends at End; one that would reach beyond is damage.
std::string ReadStrWithin(TObjectStream& s, int64_t end) {
  const uint16_t n = s.ReadWord();
  // Tested before reading, so a wrong length cannot pull in bytes of the next record. A text that
  // ends exactly at End is fine.
  if (s.GetPosition() + n > end) s.RaiseDamaged();
  std::string text(n, '\0');
  s.Read(text.data(), n);
  return text;
}

// Passes over the skipped part of a stub record (its length word first).
void SkipWithin(TObjectStream& s, int64_t end) {
  const uint16_t skip = s.ReadWord();
  if (s.GetPosition() + skip > end) s.RaiseDamaged();
  // The skipped bytes are not read, which keeps the loading of many stubs cheap.
  s.SetPosition(s.GetPosition() + skip);
}

// Items store a producer behind the description from TSDPCatItem on; a
// class the program does not know is read as one that does.
bool StoresProducer(uint32_t classId) {
  const TStreamRec* rec = StreamRegistry().Find(classId);
  return !rec || rec->ClassRef->InheritsFrom(TSDPCatItem::StaticClass());
}

}  // namespace

HQZ_DEFINE_CLASS(TCatItem, TDatObject)
HQZ_DEFINE_CLASS(TSCatItem, TCatItem)
HQZ_DEFINE_CLASS(TSDCatItem, TSCatItem)
HQZ_DEFINE_CLASS(TSDPCatItem, TSDCatItem)
HQZ_DEFINE_CLASS(TSDPPicCatItem, TSDPCatItem)
HQZ_DEFINE_CLASS(TSDPBloCatItem, TSDPCatItem)
HQZ_DEFINE_CLASS(TSDPPicBloCatItem, TSDPBloCatItem)
HQZ_DEFINE_CLASS(TIndCatItem, TCatItem)

void TCatItem::Publish(TPropertyTable& t) {
  t.Integer("Typ", &TCatItem::GetTyp, &TCatItem::SetTyp);
  t.Integer("TypExt", &TCatItem::GetTypExt);
  t.Integer("D_TypExt", &TCatItem::GetD_TypExt, &TCatItem::SetD_TypExt);
  t.String("DisplaySymbol", &TCatItem::GetDisplaySymbol, &TCatItem::SetDisplaySymbol);
  t.String("Description", &TCatItem::GetDescription, &TCatItem::SetDescription);
  // Differs from Description in reading only; both write through SetDescription.
  t.String("D_Description", &TCatItem::GetD_Description, &TCatItem::SetDescription);
  t.String("Producer", &TCatItem::GetProducer, &TCatItem::SetProducer);
  t.String("DisplayProducer", &TCatItem::GetDisplayProducer, &TCatItem::SetDisplayProducer);
  t.String("PipeSymbol", &TCatItem::GetPipeSymbol);
  t.String("PictureSymbol", &TCatItem::GetPictureSymbol, &TCatItem::SetPictureSymbol);
  t.String("BlockForDiagramSymbol", &TCatItem::GetBlockForDiagramSymbol, &TCatItem::SetBlockForDiagramSymbol);
  t.String("BlockForPlanSymbol", &TCatItem::GetBlockForPlanSymbol, &TCatItem::SetBlockForPlanSymbol);
  t.Integer("BackgroundColor", &TCatItem::GetBackgroundColor);
  t.Boolean("DocVisible", &TCatItem::GetDocVisible, &TCatItem::SetDocVisible);
  t.Boolean("AddToMat", &TCatItem::GetAddToMat);
  t.Boolean("Series", &TCatItem::GetSeries);
  t.String("LastUpdateDateStr", &TCatItem::GetLastUpdateDateStr, &TCatItem::SetLastUpdateDateStr);
}

// With no extended type set, GetTypExt falls back on the plain one.
TCatItem::TCatItem() : typExt_(kNoValueInt) { Id = kNoValueInt; }

// The node and the catalogue refer to the item and must hear of its end. The descendants' parts
// are already gone here, so a virtual call back reaches TCatItem's version and no longer finds
// their symbol or producer.
TCatItem::~TCatItem() {
  if (treeNode_) treeNode_->ItemDestroyed();
  if (TCustomCat* cat = GetCat()) cat->ItemDestroyed(this);
}

// ---- type ----

int32_t TCatItem::GetTyp() const { return typ_ == kNoTyp ? kNoValueInt : typ_; }

void TCatItem::SetTyp(int32_t value) {
  // -1 and 70000 both become kNoTyp, which GetTyp reports as kNoValueInt.
  typ_ = value < 0 || value > 65534 ? kNoTyp : static_cast<uint16_t>(value);
  KeysChanged();
}

// An extended type carries the plain one in its last three digits: 12007 is kept whole and gives
// type 7. A value below 1000 only clears the extended type and leaves typ_ alone.
void TCatItem::SetD_TypExt(int32_t value) {
  if (value >= 1000 && value != kNoTyp) {
    typExt_ = value;
    typ_ = static_cast<uint16_t>(value % 1000);
  } else {
    typExt_ = kNoValueInt;
  }
  KeysChanged();
}

void TCatItem::SetTypRead(uint16_t value) {
  // Stored before the split, because SetD_TypExt leaves typ_ as it is for small values: 42 stays
  // 42 with no extended type, while 3042 becomes type 42 with extended type 3042. The word for no
  // type is kept unsplit too.
  typ_ = value;
  SetD_TypExt(value);
}

int32_t TCatItem::GetTypExt() const { return typExt_ != kNoValueInt && typExt_ >= 0 ? typExt_ : GetTyp(); }

// Writes the extended type where there is one, since SetTypRead can derive the plain type from it
// again. A value too large for a word raises an error instead of being cut.
uint16_t TCatItem::TypToWrite() const {
  const int32_t t = GetTypExt();
  if (t == kNoValueInt) return kNoTyp;
  if (t < 0 || t > 65535) RaiseRangeError();
  return static_cast<uint16_t>(t);
}

// ---- flags ----

void TCatItem::SetFlag(uint32_t bit, bool on) { flags_ = on ? flags_ | bit : flags_ & ~bit; }

void TCatItem::SetRemoved(bool v) {
  SetFlag(kRemoved, v);
  // Removed and recommended exclude each other, but only through the two setters; a flag word read
  // from a stream is taken as stored. Switching one off does not switch the other on.
  if (v) SetFlag(kRecommended, false);
}

void TCatItem::SetRecommended(bool v) {
  SetFlag(kRecommended, v);
  if (v) SetFlag(kRemoved, false);
}

// ---- symbols and texts ----

std::string TCatItem::GetDisplaySymbol() const { return displaySymbol_.empty() ? GetSymbol() : displaySymbol_; }

void TCatItem::SetDisplaySymbol(const std::string& text) {
  // Cleared before SetSymbol, which may report the change at once: the index then asks for the
  // display symbol and must get the new symbol, not the old text. Afterwards both are the same;
  // SetDisplaySymbolText is the way to a separate one.
  displaySymbol_.clear();
  SetSymbol(text);
  KeysChanged();
}

void TCatItem::SetDisplaySymbolText(const std::string& text) {
  displaySymbol_ = text;
  KeysChanged();
}

// The global look-up may give a nicer name; without one, or when it answers with an empty text,
// the stored producer is shown.
std::string TCatItem::GetDisplayProducer() const {
  const std::string producer = GetProducer();
  if (const auto& find = CatalogGlobals().ProducerDisplaySymbol; find && !producer.empty()) {
    std::string shown = find(producer);
    if (!shown.empty()) return shown;
  }
  return producer;
}

void TCatItem::SetDisplayProducer(const std::string& text) {
  // The producer of a predefined item cannot be changed this way; the call is then ignored
  // silently.
  if (!GetPredefinied()) SetProducer(text);
}

void TCatItem::ShowProducerInfo(IEditorHost* form) const {
  const auto& show = CatalogGlobals().ShowProducer;
  // The message appears both when there is no handler and when the handler reports failure.
  if (!show || !show(GetDisplayProducer(), form)) ShowErrorId(kMsgNoProducerInfo, {GetProducer()});
}

bool TCatItem::HasProducer() const { return !TrimStr(GetDisplayProducer()).empty(); }

std::string TCatItem::GetUniqueSymbol() const { return GetSymbol() + "/" + GetProducer(); }

std::string TCatItem::GetPlainHint() const {
  std::string d = GetDescription();
  return d.empty() ? GetDisplaySymbol() : d;
}

// No type means no CRC, which keeps the item out of the catalogue's CRC index.
int32_t TCatItem::GetSymbolCRC() const { return GetTyp() == kNoValueInt ? kNoValueInt : TLinesItem::GetSymbolCRC(); }

std::string TCatItem::GetCatNumberCaption(int32_t index, const std::string& text) const {
  if (index >= 0 && index <= 2) return "NUM KAT " + std::to_string(index);
  return text;
}

TColor TCatItem::GetBackgroundColor() const {
  const TCatalogGlobals& g = CatalogGlobals();
  // The first state that applies decides: an item that both needs ordering and is recommended gets
  // the need-order colour.
  if (!GetVisible()) return g.HiddenColor;
  if (GetRemoved()) return g.RemovedColor;
  if (GetNeedOrder()) return g.NeedOrderColor;
  if (GetRecommended()) return g.RecommendedColor;
  return clNone;
}

// ---- catalogue ----

void TCatItem::SetCat(TCustomCat* cat) {
  cat_ = cat;
  // A weak pointer, so the item does not keep the token alive; it expires with the catalogue.
  catAlive_ = cat ? cat->AliveToken() : std::weak_ptr<const void>();
}

void TCatItem::ForgetCat() {
  cat_ = nullptr;
  catAlive_.reset();
}

// To be called after the new value is stored, because the index reads the keys back from the item.
// An item in no list has nobody to tell.
void TCatItem::KeysChanged() {
  if (list_) list_->ItemKeysChanged(*this);
}

// Without a catalogue there is no limit to report; a limit of 0 in the catalogue stands for the
// default.
int32_t TCatItem::GetMaxSymbolLength() const {
  const TCustomCat* cat = GetCat();
  if (!cat) return kNoValueInt;
  return cat->MaxSymbolLength == 0 ? kDefaultMaxSymbolLength : cat->MaxSymbolLength;
}

int32_t TCatItem::GetTypImageIndex() const {
  const TCustomCat* cat = GetCat();
  if (!cat || !cat->GetItemsTypeLookUp()) return 0;
  const TCatTypeInfo* type = cat->GetItemsTypeLookUp()->FindType(GetTypExt());
  return type ? type->ImageIndex : 0;
}

// The picture is looked up by display symbol in the pictures catalogue, and an item found there
// counts only if it is a block item.
TCatItem* TCatItem::GetBlockPicture() const {
  const std::string picture = GetPictureSymbol();
  const TCustomCat* cat = GetCat();
  if (!cat || !cat->GetPicturesCat() || picture.empty()) return nullptr;
  TCatItem* found = cat->GetPicturesCat()->FindByDisplaySymbol(picture, true);
  return found && found->IsBlockItem() ? found : nullptr;
}

TObjectCollection* TCatItem::GetDocItems() const {
  TObjectCollection* docs = nullptr;
  const TCustomCat* cat = GetCat();
  if (cat && cat->OnGetDocItems) cat->OnGetDocItems(const_cast<TCatItem*>(this), docs);
  return docs;
}

std::string TCatItem::GetLastUpdateDateStr() const {
  return lastUpdate_ == 0 ? std::string() : ShortDateText(lastUpdate_);
}

void TCatItem::SetLastUpdateDateStr(const std::string& text) {
  double date = 0;
  // A text that is no date clears the date, and 0 reads back as an empty text.
  lastUpdate_ = ParseShortDate(text, date) ? date : 0;
}

// ---- tree navigation ----

int32_t TCatItem::GetTreeLevel() const {
  // Without a node, or with one of another kind of tree, the base's level answers.
  if (const auto* node = dynamic_cast<const ICatTreeNode*>(treeNode_)) return node->Level();
  return TDatObject::GetTreeLevel();
}

// Goes from this item, itself left out, in one direction and asks test about each item: Take
// returns it, Skip goes on, Stop ends the walk with null. An item with a tree node moves over the
// visible nodes; the others move through the catalogue's list.
TCatItem* TCatItem::Walk(bool forward, const std::function<TStep(TCatItem&)>& test) const {
  auto answer = [&](TCatItem* item, bool& stop) {
    const TStep step = test(*item);
    stop = step == TStep::Stop;
    return step == TStep::Take;
  };
  bool stop = false;
  if (treeNode_) {
    // A node of another kind of tree cannot be walked.
    const auto* start = dynamic_cast<const ICatTreeNode*>(treeNode_);
    auto step = [forward](const ICatTreeNode* n) { return forward ? n->NextVisible() : n->PrevVisible(); };
    for (const ICatTreeNode* node = start ? step(start) : nullptr; node && !stop; node = step(node))
      if (TCatItem* item = node->Item(); item && answer(item, stop)) return item;
    return nullptr;
  }
  const TCustomCat* cat = GetCat();
  if (!cat) return nullptr;
  // An item that its catalogue's list does not hold has no neighbours.
  const int32_t at = cat->IndexOfItem(this);
  if (at < 0) return nullptr;
  for (int32_t i = at + (forward ? 1 : -1); i >= 0 && i < cat->GetCount() && !stop; i += forward ? 1 : -1)
    if (TCatItem* item = cat->GetItemAt(i); answer(item, stop)) return item;
  return nullptr;
}

// The parent is the nearest earlier item of a smaller level. With levels 0, 1, 2, 2 the walk from
// the last one skips the other 2 and takes the 1.
TLinesItem* TCatItem::GetParentItem() {
  const int32_t level = GetTreeLevel();
  if (level <= 0) return nullptr;
  return Walk(false, [level](TCatItem& i) { return i.GetTreeLevel() < level ? TStep::Take : TStep::Skip; });
}

TLinesItem* TCatItem::GetPrevSibling() {
  const int32_t level = GetTreeLevel();
  return Walk(false, [level](TCatItem& i) { return i.GetTreeLevel() == level ? TStep::Take : TStep::Skip; });
}

TLinesItem* TCatItem::GetNextSibling() {
  const int32_t level = GetTreeLevel();
  return Walk(true, [level](TCatItem& i) { return i.GetTreeLevel() == level ? TStep::Take : TStep::Skip; });
}

TLinesItem* TCatItem::GetPrevAtSubLevel() {
  const int32_t group = GetSubLevel();
  return Walk(false, [group](TCatItem& i) { return i.GetSubLevel() == group ? TStep::Take : TStep::Skip; });
}

TLinesItem* TCatItem::GetNextAtSubLevel() {
  const int32_t group = GetSubLevel();
  return Walk(true, [group](TCatItem& i) { return i.GetSubLevel() == group ? TStep::Take : TStep::Skip; });
}

TLinesItem* TCatItem::GetPrevItem() {
  return Walk(false, [](TCatItem&) { return TStep::Take; });
}

TLinesItem* TCatItem::GetNextItem() {
  return Walk(true, [](TCatItem&) { return TStep::Take; });
}

// From level 1, followed by levels 2, 3, 2, 1, the two items of level 2 are collected, the 3 is
// skipped as a grandchild and the final 1 ends the walk. With clearFirst false the children are
// added to those already there.
void TCatItem::CollectChildren(bool clearFirst, TItemRefs& children) {
  if (clearFirst) children.clear();
  const int32_t level = GetTreeLevel();
  Walk(true, [&](TCatItem& i) {
    const int32_t itemLevel = i.GetTreeLevel();
    if (itemLevel <= level) return TStep::Stop;
    if (itemLevel == level + 1) children.push_back(&i);
    return TStep::Skip;
  });
}

// ---- search ----

bool TCatItem::SearchText(const std::string& text, int32_t options, const TIntSet& fields) const {
  // The getters are called through member pointers, which still reach a descendant's override.
  const std::pair<int32_t, std::string (TCatItem::*)() const> kFields[] = {
      {kSearchSymbol, &TCatItem::GetSymbol},
      {kSearchDisplaySymbol, &TCatItem::GetDisplaySymbol},
      {kSearchDescription, &TCatItem::GetDescription},
      {kSearchProducer, &TCatItem::GetProducer},
  };
  for (const auto& [id, get] : kFields)
    if (fields.Contains(id) && ContainsText(text, (this->*get)(), options)) return true;
  return false;
}

// The 16 form has no flag word, so the producer's first character carries a state: "~Foo" sets
// need-order and leaves "Foo". Just one character is taken, so in "~-Foo" the minus stays in the
// name.
std::string TCatItem::ApplyProducerPrefix(const std::string& producer) {
  if (producer.empty()) return producer;
  switch (producer[0]) {
    case '~': SetNeedOrder(true); break;
    case '-': SetRemoved(true); break;
    case '^': SetRecommended(true); break;
    default: return producer;
  }
  return producer.substr(1);
}

// ---- streams ----

void TCatItem::Load(TObjectStream& s) {
  // The class id of 4 bytes has been read already; stepping back over it gives the start of the
  // record, the same place that LoadStub remembers.
  streamPos_ = static_cast<int32_t>(s.GetPosition() - 4);
  SetTypRead(s.ReadWord());
  flags_ = s.ReadCardinal();
  lastUpdate_ = s.ReadDouble();
}

void TCatItem::Store(TObjectStream& s) const {
  s.WriteWord(TypToWrite());
  s.WriteCardinal(flags_);
  s.WriteDouble(lastUpdate_);
}

void TCatItem::Load16(TObjectStream& s) {
  // This form stores no flags, so the item starts as visible with all others off. It has to come
  // before the producer is read, whose prefix may add a flag.
  flags_ = kVisible;
  // The class id is only 2 bytes long in this form.
  streamPos_ = static_cast<int32_t>(s.GetPosition() - 2);
  SetTypRead(s.ReadWord());
}

void TCatItem::Store16(TObjectStream& s) const { s.WriteWord(TypToWrite()); }

void TCatItem::LoadExt(TObjectStream& s) {
  // The same fields as in Load, but the stream position is not remembered.
  SetTypRead(s.ReadWord());
  flags_ = s.ReadCardinal();
  lastUpdate_ = s.ReadDouble();
}

// The item fields only: the descendants add theirs in their own results form.
void TCatItem::StoreExt(TObjectStream& s) const { TCatItem::Store(s); }

void TCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // The outermost GetCopy creates an object of the real class and hands it down, so the base
  // versions find dest filled and only add their part.
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TCatItem&>(*dest);
  // The catalogue goes first: SetDescription below asks the copy's catalogue whether line breaks
  // are kept.
  d.cat_ = cat_;
  d.catAlive_ = catAlive_;
  d.SetSymbol(GetSymbol());
  // The level the tree shows now is stored in the copy as a plain number.
  d.SetTreeLevel(GetTreeLevel());
  d.displaySymbol_ = displaySymbol_;
  d.SetDescription(GetD_Description());
  d.SetProducer(GetProducer());
  d.lastUpdate_ = lastUpdate_;
  // Type and flags are copied as fields, since the setters would derive or switch off values.
  d.typ_ = typ_;
  d.flags_ = flags_;
  d.typExt_ = typExt_;
}

// ---- TSCatItem ----

std::string TSCatItem::GetSymbol() const { return symbol_.empty() ? DisplaySymbolText() : symbol_; }

void TSCatItem::SetSymbol(const std::string& text) { SetSymbolRaw(TrimStr(text)); }

// Keeps blanks at the ends, unlike SetSymbol.
void TSCatItem::SetSymbolRaw(const std::string& text) {
  symbol_ = text;
  KeysChanged();
}

// A predefined item is never empty, whatever its texts. The descendants keep this, as they join
// their own tests to this one with "and".
bool TSCatItem::IsEmpty() const { return !GetPredefinied() && TrimStr(GetSymbol()).empty(); }

// One stored text holds both symbols: "K1\tCable 1" gives the symbol "K1" and the display symbol
// "Cable 1". Without a tab the whole text is the symbol.
void TSCatItem::SplitSymbolField(const std::string& field) {
  const size_t tab = field.find(kTab);
  if (tab == std::string::npos) {
    SetSymbol(field);
    return;
  }
  SetSymbol(field.substr(0, tab));
  SetDisplaySymbolText(field.substr(tab + 1));
}

void TSCatItem::Load(TObjectStream& s) {
  TCatItem::Load(s);
  SplitSymbolField(s.ReadStr());
}

void TSCatItem::Store(TObjectStream& s) const {
  TCatItem::Store(s);
  s.WriteStr(SymbolField());
}

void TSCatItem::Load16(TObjectStream& s) {
  TCatItem::Load16(s);
  // The 16 form has no separate display symbol, so the text is not split.
  SetSymbol(s.ReadStr());
}

void TSCatItem::Store16(TObjectStream& s) const {
  TCatItem::Store16(s);
  s.WriteStr(GetSymbol());
}

void TSCatItem::LoadExt(TObjectStream& s) {
  TCatItem::LoadExt(s);
  SplitSymbolField(s.ReadStr());
}

void TSCatItem::StoreExt(TObjectStream& s) const {
  TCatItem::StoreExt(s);
  s.WriteStr(SymbolField());
}

void TSCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TCatItem::GetCopy(dest);
}

// ---- TSDCatItem ----

void TSDCatItem::SetDescription(const std::string& text) {
  std::string value = text;
  // Without a catalogue, line breaks are replaced as well: "a\r\nb" becomes "a b".
  if (!GetCat() || !GetCat()->KeepLineBreaks) {
    for (size_t at = value.find("\r\n"); at != std::string::npos; at = value.find("\r\n", at + 1))
      value.replace(at, 2, " ");
  }
  value = TrimStr(value);
  // A text that GetDescription gives already is not stored, which leaves description_ as it was.
  if (value != GetDescription()) description_ = value;
}

std::string TSDCatItem::GetNextSymbol() const {
  std::string next;
  return NextBuildingItemNo(GetDisplaySymbol(), GetMaxSymbolLength(), 0, next) ? next : std::string();
}

// Moves the symbol on to the next number, and the symbol of the like item with it where that has a
// next one. Only the own symbol decides the result; when it has no next number, nothing changes.
bool TSDCatItem::Renumber() {
  const std::string next = GetNextSymbol();
  if (next.empty()) return false;
  SetSymbol(next);
  std::string like;
  if (NextBuildingItemNo(GetD_LikeItemDisplaySymbol(), GetMaxSymbolLength(), 0, like)) SetD_LikeItemDisplaySymbol(like);
  return true;
}

bool TSDCatItem::IsEmpty() const { return TSCatItem::IsEmpty() && TrimStr(description_).empty(); }

void TSDCatItem::Load(TObjectStream& s) {
  TSCatItem::Load(s);
  // Set directly, past SetDescription, so stored line breaks survive the loading.
  description_ = s.ReadStr();
  // What follows the first \x01 is dropped. The other two forms take the text whole.
  if (const size_t cut = description_.find('\x01'); cut != std::string::npos) description_.resize(cut);
}

void TSDCatItem::Store(TObjectStream& s) const {
  TSCatItem::Store(s);
  s.WriteStr(description_);
}

void TSDCatItem::Load16(TObjectStream& s) {
  TSCatItem::Load16(s);
  description_ = s.ReadStr();
}

void TSDCatItem::Store16(TObjectStream& s) const {
  TSCatItem::Store16(s);
  s.WriteStr(description_);
}

void TSDCatItem::LoadExt(TObjectStream& s) {
  TSCatItem::LoadExt(s);
  description_ = s.ReadStr();
}

void TSDCatItem::StoreExt(TObjectStream& s) const {
  TSCatItem::StoreExt(s);
  // Writes the description as shown, where Store writes the field itself.
  s.WriteStr(GetDescription());
}

void TSDCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  // The base copied the description through SetDescription, which cleans
  // it as the copy's catalogue wants.
  TSCatItem::GetCopy(dest);
}

// ---- TSDPCatItem ----

void TSDPCatItem::SetProducer(const std::string& text) {
  producer_ = TrimStr(text);
  ProducerChanged();
}

bool TSDPCatItem::IsEmpty() const { return TSDCatItem::IsEmpty() && TrimStr(producer_).empty(); }

void TSDPCatItem::Load(TObjectStream& s) {
  TSDCatItem::Load(s);
  producer_ = s.ReadStr();
}

void TSDPCatItem::Store(TObjectStream& s) const {
  TSDCatItem::Store(s);
  s.WriteStr(producer_);
}

void TSDPCatItem::Load16(TObjectStream& s) {
  TSDCatItem::Load16(s);
  // The flags were reset by the base's Load16, so the state in the prefix is added to a fresh flag
  // word.
  producer_ = ApplyProducerPrefix(s.ReadStr());
}

void TSDPCatItem::Store16(TObjectStream& s) const {
  TSDCatItem::Store16(s);
  s.WriteStr(producer_);
}

void TSDPCatItem::LoadExt(TObjectStream& s) {
  TSDCatItem::LoadExt(s);
  producer_ = s.ReadStr();
}

void TSDPCatItem::StoreExt(TObjectStream& s) const {
  TSDCatItem::StoreExt(s);
  s.WriteStr(producer_);
}

void TSDPCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDCatItem::GetCopy(dest);
}

// ---- picture and block symbols ----

void TSDPPicCatItem::SetPictureSymbol(const std::string& text) { picture_ = TrimStr(text); }

bool TSDPPicCatItem::IsEmpty() const { return TSDPCatItem::IsEmpty() && TrimStr(picture_).empty(); }

void TSDPPicCatItem::Load(TObjectStream& s) {
  TSDPCatItem::Load(s);
  picture_ = s.ReadStr();
}

void TSDPPicCatItem::Store(TObjectStream& s) const {
  TSDPCatItem::Store(s);
  s.WriteStr(picture_);
}

void TSDPPicCatItem::LoadExt(TObjectStream& s) {
  TSDPCatItem::LoadExt(s);
  picture_ = s.ReadStr();
}

void TSDPPicCatItem::StoreExt(TObjectStream& s) const {
  TSDPCatItem::StoreExt(s);
  s.WriteStr(picture_);
}

void TSDPPicCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPCatItem::GetCopy(dest);
  // The base copies what it has setters for in TCatItem::GetCopy; the picture is not among them
  // and is copied here.
  static_cast<TSDPPicCatItem&>(*dest).picture_ = picture_;
}

void TSDPBloCatItem::SetBlockForDiagramSymbol(const std::string& text) { blockForDiagram_ = TrimStr(text); }
void TSDPBloCatItem::SetBlockForPlanSymbol(const std::string& text) { blockForPlan_ = TrimStr(text); }

bool TSDPBloCatItem::IsEmpty() const {
  return TSDPCatItem::IsEmpty() && TrimStr(blockForDiagram_).empty() && TrimStr(blockForPlan_).empty();
}

void TSDPBloCatItem::Load(TObjectStream& s) {
  TSDPCatItem::Load(s);
  // Both are plain texts, so a changed order would raise no error and just exchange the two
  // blocks; Store must write them the same way round.
  blockForDiagram_ = s.ReadStr();
  blockForPlan_ = s.ReadStr();
}

void TSDPBloCatItem::Store(TObjectStream& s) const {
  TSDPCatItem::Store(s);
  s.WriteStr(blockForDiagram_);
  s.WriteStr(blockForPlan_);
}

void TSDPBloCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPCatItem::GetCopy(dest);
  auto& d = static_cast<TSDPBloCatItem&>(*dest);
  d.blockForDiagram_ = blockForDiagram_;
  d.blockForPlan_ = blockForPlan_;
}

// This class descends from the block branch, not from TSDPPicCatItem, and so has a picture field
// and methods of its own.
void TSDPPicBloCatItem::SetPictureSymbol(const std::string& text) { picture_ = TrimStr(text); }

bool TSDPPicBloCatItem::IsEmpty() const { return TSDPBloCatItem::IsEmpty() && TrimStr(picture_).empty(); }

void TSDPPicBloCatItem::Load(TObjectStream& s) {
  TSDPBloCatItem::Load(s);
  picture_ = s.ReadStr();
}

void TSDPPicBloCatItem::Store(TObjectStream& s) const {
  TSDPBloCatItem::Store(s);
  s.WriteStr(picture_);
}

void TSDPPicBloCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPBloCatItem::GetCopy(dest);
  static_cast<TSDPPicBloCatItem&>(*dest).picture_ = picture_;
}

// ---- TIndCatItem ----

std::string TIndCatItem::GetSymbol() const { return symbol_.empty() ? DisplaySymbolText() : symbol_; }

void TIndCatItem::SetSymbol(const std::string& text) {
  symbol_ = TrimStr(text);
  KeysChanged();
}

void TIndCatItem::SetProducer(const std::string& text) {
  producer_ = TrimStr(text);
  ProducerChanged();
}

void TIndCatItem::LoadStub(TObjectStream& s, int64_t end) {
  ObjectState = kStateIndexStub;
  // Taken before the class id is read, so that the full item can later be read from the start of
  // the record.
  SetStreamPosition(static_cast<int32_t>(s.GetPosition()));
  const uint32_t classId = s.ReadCardinal();
  SetTypRead(s.ReadWord());
  SetFlagWord(s.ReadCardinal());
  SetLastUpdate(s.ReadDouble());
  const std::string field = ReadStrWithin(s, end);
  const size_t tab = field.find(kTab);
  // Without a tab this takes the whole field, since substr accepts npos as a length.
  SetSymbol(field.substr(0, tab));
  if (tab != std::string::npos) SetDisplaySymbolText(field.substr(tab + 1));
  // Passes over the description, which GetFullDescription fetches when it is wanted.
  SkipWithin(s, end);
  // In a class that stores no producer, the bytes here belong to something else and must not be
  // read as one.
  producer_ = StoresProducer(classId) ? ReadStrWithin(s, end) : std::string();
}

void TIndCatItem::LoadStub16(TObjectStream& s, int64_t end) {
  ObjectState = kStateIndexStub;
  SetStreamPosition(static_cast<int32_t>(s.GetPosition()));
  s.ReadWord();
  // Has to stand before the producer is read: its prefix adds flags that this line would wipe out.
  SetFlagWord(kVisible);
  SetTypRead(s.ReadWord());
  SetSymbol(ReadStrWithin(s, end));
  SkipWithin(s, end);
  producer_ = ApplyProducerPrefix(ReadStrWithin(s, end));
}

std::string TIndCatItem::GetFullDescription() const {
  TCustomCat* cat = GetCat();
  if (!cat) return {};
  return cat->ReadStubDescription(*this);
}

// The caller owns the new item. Null without a catalogue, since the catalogue does the reading.
std::unique_ptr<TCatItem> TIndCatItem::LoadFullItem() const {
  TCustomCat* cat = GetCat();
  if (!cat) return nullptr;
  return cat->ReadFullItem(*this);
}

TCatItem* TIndCatItem::GetBlockPicture() const {
  // The full item answers, with the stub's catalogue, and is freed again;
  // a block picture is an item of the pictures catalogue, which outlives it.
  std::unique_ptr<TCatItem> full = LoadFullItem();
  if (!full) return nullptr;
  // The full item finds the pictures catalogue through this one.
  full->SetCat(GetCat());
  TCatItem* picture = full->GetBlockPicture();
  // Detached before it is freed; otherwise its destructor would report the end of an item to a
  // catalogue that never held it.
  full->SetCat(nullptr);
  return picture;
}

void TIndCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TCatItem::GetCopy(dest);
  auto& d = static_cast<TIndCatItem&>(*dest);
  d.symbol_ = symbol_;
  d.producer_ = producer_;
  // The copy is a stub as well and keeps the position, so it can load its full item through the
  // same catalogue.
  d.ObjectState = ObjectState;
  d.SetStreamPosition(StreamPosition());
}

}  // namespace hqz
