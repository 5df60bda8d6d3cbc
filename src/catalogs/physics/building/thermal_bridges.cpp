/*
 * Keeps catalogue thermal bridges, links project bridges to them and supplies simplified
 * allowances. A project bridge stores a display symbol and finds its catalogue item through the
 * lookup in PhysicsGlobals() on first use or when outdated, then keeps the pointer for later
 * calls. The catalogue item's own values travel through a field stream that must be installed in
 * PhysicsGlobals() before items are loaded or stored. The allowance functions are independent of
 * all this and work from constant tables.
 */
#include "catalogs/physics/building/thermal_bridges.h"

#include <algorithm>
#include <array>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/base/item_record.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "core/checks/check_result.h"
#include "core/objects/properties.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatThermalBridgeItem, TSDPPicCatItem, .Code = 383)
HQZ_DEFINE_CLASS(TDatCustomThermalBridge, TDatCustomProjectItem)
HQZ_DEFINE_CLASS(TDatDefThermalBridge, TDatCustomThermalBridge)
HQZ_DEFINE_CLASS(TDatDefBCThermalBridge, TDatDefThermalBridge)

// ---- TCatThermalBridgeItem ----

namespace {

// The stored fields of the bridge module's item record; only PsiE is shown.
constexpr TItemFieldDef kBridgeFields[] = {
    {"PF_L2D", "", TItemFieldKind::Float, "L2D", "", true},
    {"PF_PsiE", "", TItemFieldKind::Float, "PsiE", "", true},
    {"PF_PsiOI", "", TItemFieldKind::Float, "PsiOI", "", true},
    {"PF_PsiI", "", TItemFieldKind::Float, "PsiI", "", true},
};

const IItemFieldStream& BridgeFields(const char* action) {
  return InstalledFieldStream(PhysicsGlobals().ThermalBridgeFields, "Thermal-bridge items", action,
                              "the bridge module's item record");
}

}  // namespace

// The names hidden here must match entries of kBridgeFields, because the result of FindField is
// used without a null test.
std::unique_ptr<TItemRecord> MakeThermalBridgeItemRecord() {
  auto record = std::make_unique<TItemRecord>("DM_CatThermalBridge", "R_CatItem", kBridgeFields);
  for (const char* hidden : {"PF_L2D", "PF_PsiOI", "PF_PsiI"}) record->Record().FindField(hidden)->SetVisible(false);
  return record;
}

// The property names are the ones kBridgeFields refers to, so renaming one here breaks the binding
// of the item record.
void TCatThermalBridgeItem::Publish(TPropertyTable& t) {
  using B = TCatThermalBridgeItem;
  t.Add(FieldProp<&B::L2D>("L2D", TPropKind::Float));
  t.Add(FieldProp<&B::PsiE>("PsiE", TPropKind::Float));
  t.Add(FieldProp<&B::PsiOI>("PsiOI", TPropKind::Float));
  t.Add(FieldProp<&B::PsiI>("PsiI", TPropKind::Float));
}

void TCatThermalBridgeItem::Load(TObjectStream& s) {
  TSDPPicCatItem::Load(s);
  // Clears all four values first, so an item that is loaded again keeps no old number for a field
  // the stream does not set.
  L2D = PsiE = PsiOI = PsiI = kNoValueFloat;
  BridgeFields("read").LoadFields(s, *this);
}

void TCatThermalBridgeItem::Store(TObjectStream& s) const {
  // The field stream is fetched before the base part is written, so if that fetch fails, no
  // partial item has reached the stream.
  const IItemFieldStream& fields = BridgeFields("written");
  TSDPPicCatItem::Store(s);
  fields.StoreFields(s, *this);
}

void TCatThermalBridgeItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TSDPPicCatItem::GetCopy(dest);
  d.L2D = L2D, d.PsiE = PsiE, d.PsiOI = PsiOI, d.PsiI = PsiI;
}

// ---- project bridges ----

void TDatCustomThermalBridge::RelinkCatItem() {
  // Marked as linked even if the search finds nothing, so an unknown symbol is not looked up again
  // on every call. GetDisplaySymbol is virtual: a component's bridge with a blank symbol is
  // therefore linked to the project default of its type.
  linked_ = true;
  SetCalcState(false);
  const auto& find = PhysicsGlobals().FindThermalBridge;
  item_ = find ? find(GetDisplaySymbol()) : nullptr;
}

// Const for callers although it may relink, which is why the cached members are mutable. The
// pointer is not owned, so the catalogue item must outlive its use here.
TCatItem* TDatCustomThermalBridge::GetCatItem() const {
  if (!linked_ || NeedsCalc()) const_cast<TDatCustomThermalBridge*>(this)->RelinkCatItem();
  return item_;
}

void TDatCustomThermalBridge::SetCatItem(TCatItem* item) {
  auto* bridge = dynamic_cast<TCatThermalBridgeItem*>(item);
  // A null or an item of another class leaves the present link and symbol untouched, so this
  // method cannot be used to unlink a bridge.
  if (!bridge) return;
  SetD_DisplaySymbol(bridge->GetDisplaySymbol());
  item_ = bridge;
  linked_ = true;
  // Comes after the symbol change so that the item just given counts as current and is not
  // searched for again.
  SetCalcState(false);
}

// An item whose catalogue has no catalogue behind it also falls through to the module's, and the
// result can still be null.
TCustomCat* TDatCustomThermalBridge::GetCatForLookUps() const {
  const TCatItem* item = GetCatItem();
  if (TCustomCat* cat = item ? item->GetCat() : nullptr; cat && cat->GetIndCat()) return cat->GetIndCat();
  TCustomCat* module = PhysicsGlobals().ThermalBridgeCat;
  return module ? module->GetIndCat() : nullptr;
}

// The value kind of a catalogue-symbol field.
constexpr uint8_t kSymbolValueKind = 8;

// The result is written only on refusal; when the check passes, whatever it held before stays.
bool CheckDefaultBridgeSymbol(const std::string& text, int32_t rowBridgeTyp, TCheckResult& result) {
  const auto& find = PhysicsGlobals().FindThermalBridge;
  const TCatThermalBridgeItem* item = find ? find(text) : nullptr;
  if (!item || item->GetTyp() == rowBridgeTyp || item->GetTyp() == kBridgeTypNotCalculated) return true;
  const auto& caption = PhysicsGlobals().BridgeTypeCaption;
  const auto captionOf = [&caption](int32_t typ) { return caption ? caption(typ) : std::string(); };
  result.SetMessageId(kSymbolValueKind, kMsgBridgeOfAnotherType, {text, captionOf(item->GetTyp()), captionOf(rowBridgeTyp)});
  return false;
}

double TDatCustomThermalBridge::GetPsil() const {
  // The cast holds because both places that set item_ store a TCatThermalBridgeItem.
  const auto* item = static_cast<const TCatThermalBridgeItem*>(GetCatItem());
  return item ? item->PsiE : kNoValueFloat;
}

void TDatDefThermalBridge::Load(TObjectStream& s) {
  TDatCustomThermalBridge::Load(s);
  // Done on this path but not in LoadExt, which reads the symbol back without this conversion.
  ToDisplayForm(PhysicsGlobals().ThermalBridgeCat);
  typ_ = s.ReadInteger();
}

void TDatDefThermalBridge::Store(TObjectStream& s) const {
  TDatCustomThermalBridge::Store(s);
  s.WriteInteger(typ_);
}

void TDatDefThermalBridge::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatCustomThermalBridge::GetCopy(dest);
  d.typ_ = typ_;
}

// The type must be set before the fallback can find the right default. Without an installed
// project lookup the blank symbol itself is returned.
std::string TDatDefBCThermalBridge::GetDisplaySymbol() const {
  std::string own = TDatDefThermalBridge::GetDisplaySymbol();
  if (!TrimStr(own).empty()) return own;
  const auto& projectSymbol = PhysicsGlobals().ProjectDefaultBridgeSymbol;
  return projectSymbol ? projectSymbol(GetTyp()) : own;
}

// ---- allowances ----

namespace {
// The volume at which the second column of the wall table starts, m³.
constexpr double kWallAllowanceVolume = 100.0499;
// Rows are grouped by ceilings in threes, with walls counting up inside each group. The values do
// not rise throughout: index 5 has 0.30 but index 6 has 0.25, so the order must not be sorted.
constexpr std::array<std::array<double, 2>, 9> kWallAllowance{{
    {0.05, 0.00},
    {0.10, 0.00},
    {0.15, 0.05},
    {0.20, 0.10},
    {0.25, 0.15},
    {0.30, 0.20},
    {0.25, 0.15},
    {0.30, 0.20},
    {0.35, 0.25},
}};
constexpr std::array kRoofAllowance{0.0, 0.05, 0.10, 0.15, 0.20};
}  // namespace

double WallBridgeAllowance(int32_t index, double roomVolume) {
  if (IsNoValueInt(index) || IsNoValueFloat(roomVolume) || index < 0 || index > 8) return kNoValueFloat;
  return kWallAllowance[static_cast<size_t>(index)][roomVolume < kWallAllowanceVolume ? 0 : 1];
}

double WallBridgeAllowance(uint8_t ceilings, uint8_t walls, double roomVolume) {
  if (ceilings == kNoValueByte || walls == kNoValueByte) return kNoValueFloat;
  // One ceiling and four walls give 3 * 1 + 2 = 5, hence 0.30 in a room of 80 m³ and 0.20 in one
  // of 120 m³. The missing-value byte is tested earlier, since capping would turn 255 into 2.
  return WallBridgeAllowance(3 * std::min<int32_t>(ceilings, 2) + std::min<int32_t>(walls, 2), roomVolume);
}

// Beyond zero the count has no influence, so 1 and 5 give the same allowance. A kind past the
// table end, such as 9, takes the last entry, 0.20.
double RoofBridgeAllowance(uint8_t count, uint8_t kind) {
  if (count == kNoValueByte || kind == kNoValueByte) return kNoValueFloat;
  if (count == 0) return 0;
  return kRoofAllowance[std::min<size_t>(kind, kRoofAllowance.size() - 1)];
}

}  // namespace hqz
