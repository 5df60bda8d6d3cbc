/*
 * Resolves the share, energy carrier and w_i of a system's item and computes its energies from
 * them. A blank value is sought through the inherited item's own getter, so the search climbs from
 * parent to parent until a value or the top is reached. DataChanged applies the resolved values to
 * the system's usable energy and keeps three energies, which Store writes out. While a
 * TECerTreeFixed scope lives, memos spare the repeated climb.
 */
#include "energy/systems/system_item.h"

#include "catalogs/climate/params/wi_catalog.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "energy/systems/blank_text.h"
#include "energy/systems/common_system.h"
#include "energy/systems/pom_system.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatCommonSystemItem, TDatObject)

void TDatCommonSystemItem::Publish(TPropertyTable& t) {
  using I = TDatCommonSystemItem;
  t.Add(FieldProp<&I::D_Symbol>("D_Symbol", TPropKind::String));
  t.Add(FieldProp<&I::D_WorkParameters>("D_WorkParameters", TPropKind::String));
  t.Add(FieldProp<&I::D_ForShare>("D_ForShare", TPropKind::String));
  t.Add(FieldProp<&I::D_Share>("D_Share", TPropKind::Float));
  t.Add(FieldProp<&I::D_ForW>("D_ForW", TPropKind::String));
  t.Add(FieldProp<&I::D_W>("D_W", TPropKind::Float));
  // Goes through the setter: another carrier written here clears D_ForW and D_W, so a typed w_i
  // has to be set after it.
  t.Integer("D_WSymbolCRC32", &I::GetD_WSymbolCRC32, &I::SetD_WSymbolCRC32);
  // From here on the properties have a getter and no setter. StoreResFields looks properties up by
  // name, and a name it does not find is written as no value.
  t.Float("Share", &I::GetShare);
  t.Integer("WSymbolCRC32", &I::GetWSymbolCRC32);
  t.Float("W", &I::GetW);
  t.String("WorkParameters", &I::GetWorkParameters);
  t.Float("Etatot", &I::GetEtatot);
  t.Float("Fh", &I::GetFh);
  t.Float("Fh_use", &I::GetFh_use);
  t.Float("F_use", &I::GetF_use);
  t.Float("QN_System", &I::GetQN_System);
  t.Float("QK_System", &I::GetQK_System);
  t.Float("QP_System", &I::GetQP_System);
  t.Float("QN_STools", &I::GetQN_STools);
  t.Float("QK_STools", &I::GetQK_STools);
  t.Float("QP_STools", &I::GetQP_STools);
  t.Float("QN", &I::GetQN);
  t.Float("QK", &I::GetQK);
  t.Float("QP", &I::GetQP);
}

TDatCommonSystemItem::TDatCommonSystemItem(TDatCommonSystem* system) { Owner = system; }

// Remembers which owner the cast was made for, so System() casts again once Owner changes.
void TDatCommonSystemItem::FindSystem() const {
  systemSeen_ = Owner;
  system_ = ClassCast<TDatCommonSystem>(Owner);
  systemFound_ = true;
}

TDatCommonSystemItem* TDatCommonSystemItem::InheritedItem() const {
  return inherited_.Get([this] { return FindInheritedItem(); });
}

// Only this item's memos are dropped; an item that inherits from it keeps what it resolved in the
// same scope.
void TDatCommonSystemItem::DropMemos() {
  inherited_.Drop();
  shareMemo_.Drop();
  wMemo_.Drop();
  wSymbolMemo_.Drop();
}

TDatCommonSystemItem* TDatCommonSystemItem::FindInheritedItem() const {
  const TDatCommonSystem* system = System();
  if (!system) return nullptr;
  const TDatCommonSystem* parent = system->ParentSystem();
  if (!parent || (system->DontInherMultiSystemData && system->GetMultiSystem() != 0)) return nullptr;
  // Place alone pairs the items: the item at index 2 has no inherited item when the parent system
  // holds only two.
  const int32_t index = system->Items.IndexOf(this);
  return index >= 0 && index < parent->ItemCount() ? parent->Item(index) : nullptr;
}

double TDatCommonSystemItem::GetShare() const {
  return shareMemo_.Get([this] {
    const TDatCommonSystem* system = System();
    // Unless InstExist and MultiSystem are both 1 the item carries the whole, whatever D_Share
    // holds. The inherited getter applies the same test to its own system, so a blank share below
    // a parent with MultiSystem 0 comes out as 100.
    if (!system || system->GetInstExist() != 1 || system->GetMultiSystem() != 1) return 100.0;
    if (IsNoValueFloat(D_Share))
      if (const TDatCommonSystemItem* inherited = InheritedItem()) return inherited->GetShare();
    return D_Share;
  });
}

std::string TDatCommonSystemItem::GetSymbol() const {
  if (IsBlankStr(D_Symbol))
    if (const TDatCommonSystemItem* inherited = InheritedItem()) return inherited->GetSymbol();
  return D_Symbol;
}

// The reference is to the text of the item that supplied it, so it lasts only while that item
// lives and its text is not changed.
const std::string& TDatCommonSystemItem::WorkParametersText() const {
  if (IsBlankText(D_WorkParameters))
    if (const TDatCommonSystemItem* inherited = InheritedItem()) return inherited->WorkParametersText();
  return D_WorkParameters;
}

int32_t TDatCommonSystemItem::GetWSymbolCRC32() const {
  return wSymbolMemo_.Get([this] {
    // Only no value is inherited. A stored 0 counts as a choice and ends the search, and with no
    // typed w_i WOf then answers no value.
    if (IsNoValueInt(D_WSymbolCRC32))
      if (const TDatCommonSystemItem* inherited = InheritedItem()) return inherited->GetWSymbolCRC32();
    return D_WSymbolCRC32;
  });
}

double TDatCommonSystemItem::GetW() const {
  return wMemo_.Get([this] { return WOf(); });
}

double TDatCommonSystemItem::WOf() const {
  // A typed text wins over carrier and parent. D_W is answered as it stands, which after Load is
  // no value until the texts are evaluated.
  if (!IsBlankText(D_ForW)) return D_W;
  // Without a carrier of its own the item takes the parent's finished w_i, which may be a typed
  // one; inheriting the carrier alone would lose that.
  if (IsNoValueInt(D_WSymbolCRC32))
    if (const TDatCommonSystemItem* inherited = InheritedItem()) return inherited->GetW();
  const int32_t crc = GetWSymbolCRC32();
  TDM_CatWi* cat = DM_CatWi();
  return crc != 0 && !IsNoValueInt(crc) && cat ? cat->GetWi(crc) : kNoValueFloat;
}

void TDatCommonSystemItem::SetD_WSymbolCRC32(int32_t crc) {
  // Choosing the same carrier again must not wipe a typed w_i.
  if (crc == D_WSymbolCRC32) return;
  D_WSymbolCRC32 = crc;
  D_ForW.clear();
  D_W = kNoValueFloat;
}

namespace {
// Shares are in percent: a share of 25 and a value of 200 give 25 * 200 / 100 = 50.
double ShareOf(double share, double value) { return DivValues(MulValues(share, value), 100.0); }
}  // namespace

double TDatCommonSystemItem::GetFh() const {
  const TDatCommonSystem* system = System();
  const IDatECerOwner* owner = system ? system->ECerOwner() : nullptr;
  return owner ? ShareOf(GetShare(), owner->GetFh()) : kNoValueFloat;
}

double TDatCommonSystemItem::GetFh_use() const {
  const TDatCommonSystem* system = System();
  const IDatECerOwner* owner = system ? system->ECerOwner() : nullptr;
  return owner ? ShareOf(GetShare(), owner->GetFh_use()) : kNoValueFloat;
}

double TDatCommonSystemItem::GetF_use() const {
  const TDatCommonSystem* system = System();
  const IDatECerOwner* owner = system ? system->ECerOwner() : nullptr;
  return owner ? ShareOf(GetShare(), owner->GetF_use()) : kNoValueFloat;
}

double TDatCommonSystemItem::GetQN_STools() const {
  const auto* system = ClassCast<TDatCommonPomSystem>(Owner);
  return system ? ShareOf(GetShare(), system->StoredEel()) : kNoValueFloat;
}

double TDatCommonSystemItem::GetQP_STools() const {
  const auto* system = ClassCast<TDatCommonPomSystem>(Owner);
  return system ? ShareOf(GetShare(), system->GetQP_stools()) : kNoValueFloat;
}

void TDatCommonSystemItem::DataChanged() {
  if (!CanCalc()) return;
  TDatObject::DataChanged();
  const TDatCommonSystem* system = System();
  if (!system) return;
  const double qn = system->GetQN_System();
  // Without a usable energy the earlier results stay as they are; RecalcRoot is what clears them.
  if (IsNoValueFloat(qn)) return;
  // With a share of 50, a usable energy of 1000, an efficiency of 0.8 and a w_i of 1.1, the three
  // energies become 500, 625 and 687.5.
  qnSystem_ = ShareOf(GetShare(), qn);
  const double eta = GetEtatot();
  qkSystem_ = IsNoValueFloat(eta) || eta == 0 ? kNoValueFloat : DivValues(qnSystem_, eta);
  // A missing w_i leaves the final energy as the primary energy.
  qpSystem_ = qkSystem_;
  MulFloatValueBy(qpSystem_, GetW());
}

void TDatCommonSystemItem::Load(TObjectStream& s) {
  // The reads follow the order of Store exactly; a field added to one belongs at the same place in
  // the other.
  TDatObject::Load(s);
  D_Symbol = s.ReadStr();
  D_ForShare = s.ReadStr();
  D_WorkParameters = s.ReadStr();
  D_WSymbolCRC32 = s.ReadInteger();
  D_ForW = s.ReadStr();
  qnSystem_ = s.ReadDouble();
  qkSystem_ = s.ReadDouble();
  qpSystem_ = s.ReadDouble();
  // The typed values come back from their texts.
  D_Share = D_W = kNoValueFloat;
}

void TDatCommonSystemItem::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  s.WriteStr(D_Symbol);
  s.WriteStr(D_ForShare);
  s.WriteStr(D_WorkParameters);
  s.WriteInteger(D_WSymbolCRC32);
  s.WriteStr(D_ForW);
  s.WriteDouble(qnSystem_);
  s.WriteDouble(qkSystem_);
  s.WriteDouble(qpSystem_);
}

bool TDatCommonSystemItem::IsEmpty() const {
  // An item with an inherited counterpart is never empty, even with blank fields. The typed share
  // and w_i are judged by their texts, not by D_Share and D_W.
  return !InheritedItem() && IsNoValueInt(D_WSymbolCRC32) && IsBlankStr(D_ForW) && IsBlankStr(D_Symbol) &&
         IsBlankStr(D_ForShare) && IsBlankStr(D_WorkParameters) && IsNoValueFloat(qnSystem_) &&
         IsNoValueFloat(qkSystem_) && IsNoValueFloat(qpSystem_);
}

void TDatCommonSystemItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // A new copy gets the class of this object, not of this method. An object passed in must already
  // be an item, since the cast below is unchecked.
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  CopyFieldsTo(static_cast<TDatCommonSystemItem&>(*dest));
}

void TDatCommonSystemItem::CopyFieldsTo(TDatCommonSystemItem& d) const {
  d.D_Symbol = D_Symbol;
  d.D_WorkParameters = D_WorkParameters;
  d.D_ForShare = D_ForShare;
  d.D_Share = D_Share;
  d.D_ForW = D_ForW;
  d.D_W = D_W;
  // Assigned directly, because the setter would clear the D_ForW and D_W copied just above.
  d.D_WSymbolCRC32 = D_WSymbolCRC32;
  d.qnSystem_ = qnSystem_;
  d.qkSystem_ = qkSystem_;
  d.qpSystem_ = qpSystem_;
}

}  // namespace hqz
