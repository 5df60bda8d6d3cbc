/*
 * Keeps a component's moisture condition, catalogue symbol and result sets, and streams, copies
 * and searches its data. A change of type goes through SetTyp, which passes it on to the result
 * sets, since those look up their captions and hints by type in PhysicsGlobals. The result sets
 * are copied with the component but not stored with it; Load just gives them the type again.
 */
#include "catalogs/physics/building/bc_base.h"

#include <charconv>
#include <functional>

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/base/physics_globals.h"
#include "core/collections/int_set.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TBCQ_EResSetItem, TLinesItem)
HQZ_DEFINE_CLASS(TCustomBC0, TSDPPicCatItem)

// ---- TBCQ_EResSetItem ----

void TBCQ_EResSetItem::AddValues(const TBCQ_EResSetItem& other) {
  // Three values are left out of the sum and keep what this item holds.
  for (int i = 0; i < kValueCount; ++i)
    if (i != vQTop && i != vQEoTop && i != vQEoproc)
      AddToFloatValue(Values[static_cast<size_t>(i)], other.Values[static_cast<size_t>(i)]);
}

namespace {

// The text of the type's entry, empty without an entry or without the list.
std::string TypeEntryText(const std::function<std::string(int32_t)>& text, int32_t typ) {
  return text && !IsNoValueInt(typ) ? text(typ) : std::string();
}

}  // namespace

std::string TBCQ_EResSetItem::GetCaption() const {
  const std::string caption = TypeEntryText(PhysicsGlobals().BCTypeCaption, GetTyp());
  return caption.empty() ? TLinesItem::GetCaption() : caption;
}

std::string TBCQ_EResSetItem::GetHint() const {
  // The list's hint is used only where the list also has a caption, so both come from the same
  // source.
  if (TypeEntryText(PhysicsGlobals().BCTypeCaption, GetTyp()).empty()) return TLinesItem::GetHint();
  return TypeEntryText(PhysicsGlobals().BCTypeHint, GetTyp());
}

void TBCQ_EResSetItem::Clear() {
  typ_ = kNoValueByte;
  Values.fill(kNoValueFloat);
}

void TBCQ_EResSetItem::Load(TObjectStream& s) {
  TLinesItem::Load(s);
  // Same order and widths as Store; changing kValueCount or the order of Values changes the stored
  // format.
  typ_ = s.ReadByte();
  for (double& v : Values) v = s.ReadDouble();
}

void TBCQ_EResSetItem::Store(TObjectStream& s) const {
  TLinesItem::Store(s);
  s.WriteByte(typ_);
  for (double v : Values) s.WriteDouble(v);
}

void TBCQ_EResSetItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TLinesItem::GetCopy(dest);
  d.typ_ = typ_;
  d.Values = Values;
}

// ---- TCustomBC0 ----

TCustomBC0::TCustomBC0() {
  // Created before SetTyp, which may reach RetypeResultSets, where every set is dereferenced.
  for (auto& set : resultSets_) set = std::make_unique<TBCQ_EResSetItem>();
  SetTyp(kNoValueInt);
}

TCustomBC0::~TCustomBC0() = default;

void TCustomBC0::SetHumCond(int32_t value) {
  humCond_ = IntValueToByte(value);
  ResetCalc();
}

void TCustomBC0::SetCatSymbol(const std::string& text) { catSymbol_ = TrimStr(text); }

void TCustomBC0::SetTyp(int32_t value) {
  // Compared before the base call, while GetTyp still gives the old type.
  const bool changed = value != GetTyp();
  TSDPPicCatItem::SetTyp(value);
  if (changed) RetypeResultSets();
}

void TCustomBC0::RetypeResultSets() {
  for (auto& set : resultSets_) set->SetTyp(GetTyp());
}

void TCustomBC0::ClearResultSets() {
  for (auto& set : resultSets_) set->Clear();
}

void TCustomBC0::Reset() {
  ClearResultSets();
  TSDPPicCatItem::Reset();
}

void TCustomBC0::ResetAndRecalc() {
  ClearResultSets();
  TSDPPicCatItem::ResetAndRecalc();
}

bool TCustomBC0::SearchText(const std::string& text, int32_t options, const TIntSet& fields) const {
  return TSDPPicCatItem::SearchText(text, options, fields) ||
         (fields.Contains(kSearchCatNumber) && ContainsText(text, catSymbol_, options));
}

bool TCustomBC0::IsEmpty() const {
  return TSDPPicCatItem::IsEmpty() && IsNoValueInt(GetTyp()) && TrimStr(catSymbol_).empty() && humCond_ == 0;
}

void TCustomBC0::Load(TObjectStream& s) {
  // Goes straight to TSDPCatItem, past the direct base TSDPPicCatItem, as Store does; the two must
  // change together.
  TSDPCatItem::Load(s);
  const std::string slot = s.ReadStr();
  humCond_ = kNoValueByte;
  if (!slot.empty()) {
    int value = 0;
    const auto [end, ec] = std::from_chars(slot.data(), slot.data() + slot.size(), value);
    // The whole text must be a number: "1" is taken, while "1x" or a value beyond the int range
    // leaves humCond_ without a value.
    if (ec == std::errc() && end == slot.data() + slot.size()) humCond_ = IntValueToByte(value);
  }
  catSymbol_ = s.ReadStr();
  RetypeResultSets();
}

void TCustomBC0::Store(TObjectStream& s) const {
  TSDPCatItem::Store(s);
  // No value is written as an empty text, which Load turns back into no value.
  s.WriteStr(humCond_ == kNoValueByte ? std::string() : std::to_string(humCond_));
  s.WriteStr(catSymbol_);
}

void TCustomBC0::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TSDPPicCatItem::GetCopy(dest);
  d.humCond_ = humCond_;
  d.errorLevel_ = errorLevel_;
  d.catSymbol_ = catSymbol_;
  d.readConstrType_ = readConstrType_;
  for (size_t i = 0; i < resultSets_.size(); ++i) {
    // GetCopy takes a pointer of the base class, so the set is moved out, copied into and put
    // back. The cast relies on the result being a TBCQ_EResSetItem.
    std::unique_ptr<TStreamableObject> set = std::move(d.resultSets_[i]);
    resultSets_[i]->GetCopy(set);
    d.resultSets_[i].reset(static_cast<TBCQ_EResSetItem*>(set.release()));
  }
}

}  // namespace hqz
