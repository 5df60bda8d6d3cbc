/*
 * Resolves a system's typed values against its parent systems and sums its items into the usable,
 * final and primary energy totals. A typed value wins; an empty one is asked of the parent system,
 * and so on upward until a value or a default is found. DataChanged drives the calculation: it
 * stops where the system cannot calculate, announces the memory, then lets SumItems refresh the
 * counted items, add up their energies and rewrite the summary text. NotifyChanged evaluates
 * formulas and then drops the answers remembered for a fixed tree. Load and Store share one field
 * order, so a change to either needs its match in the other.
 */
#include "energy/systems/common_system.h"

#include "core/base/core_globals.h"
#include "core/base/format.h"
#include "core/objects/published.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "energy/systems/blank_text.h"
#include "energy/systems/prefetch.h"
#include "energy/systems/system_globals.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatCommonSystem, TDatObject)

void TDatCommonSystem::Publish(TPropertyTable& t) {
  using S = TDatCommonSystem;
  // Typed values are published with a way to set them, resolved ones with a getter only. QN_System
  // is the one total with a setter, and that setter raises while StoredTotals is false.
  t.Add(FieldProp<&S::StoredTotals>("StoredTotals", TPropKind::Boolean));
  t.Integer("D_InstExist", &S::GetD_InstExist, &S::SetD_InstExist);
  t.Integer("D_MultiSystem", &S::GetD_MultiSystem, &S::SetD_MultiSystem);
  t.Add(FieldProp<&S::DontInherMultiSystemData>("DontInherMultiSystemData", TPropKind::Boolean));
  t.Add(FieldProp<&S::D_InstDescription>("D_InstDescription", TPropKind::String));
  t.Add(FieldProp<&S::D_ForInstYearBuild>("D_ForInstYearBuild", TPropKind::String));
  t.Add(FieldProp<&S::D_InstYearBuild>("D_InstYearBuild", TPropKind::Integer));
  t.Add(ReadOnlyFieldProp<&S::InstSumDescription>("InstSumDescription", TPropKind::String));
  t.Integer("InstExist", &S::GetInstExist);
  t.Integer("MultiSystem", &S::GetMultiSystem);
  t.String("InstDescription", &S::GetInstDescription);
  t.Integer("InstYearBuild", &S::GetInstYearBuild);
  t.Integer("OwnerFunction", &S::OwnerFunction);
  t.Boolean("IsNotLocal", &S::IsNotLocal);
  t.Boolean("IsLocalSystem", &S::IsLocalSystem);
  t.Float("QN_System", &S::GetQN_System, &S::SetQN_System);
  t.Float("QK_System", &S::GetQK_System);
  t.Float("QP_System", &S::GetQP_System);
  t.Float("QN", &S::GetQN);
  t.Float("QK", &S::GetQK);
  t.Float("QP", &S::GetQP);
  t.Float("Wequ", &S::GetWequ);
  t.Float("Wequ_System", &S::GetWequ_System);
}

// No first item is added here: during this constructor the virtual ItemClass still answers the
// base's null, so AddNewItem would add nothing.
TDatCommonSystem::TDatCommonSystem(bool storedTotals) : StoredTotals(storedTotals) {}

TDatCommonSystem::~TDatCommonSystem() = default;

// Both interface lookups are kept together with the Owner they were made for, so FindOwner repeats
// the casts only after Owner changes. A null Owner gives two null interfaces.
void TDatCommonSystem::FindOwnerOf() const {
  ownerSeen_ = Owner;
  ownerFound_ = true;
  ecerOwner_ = dynamic_cast<IDatECerOwner*>(Owner);
  systemsOwner_ = dynamic_cast<IDatECerSystemsOwner*>(Owner);
}

// Outside a fixed-tree scope (0) the parent is looked up afresh and nothing is remembered. Inside
// one, the answer is kept under the scope's number, a null parent included, so ParentSystem can
// return it without a second lookup.
TDatCommonSystem* TDatCommonSystem::ParentSystemOf(uint32_t fixed) const {
  if (fixed == 0) return FindParentSystem();
  // Brings ownerSeen_ up to date first, because ParentSystem accepts the remembered parent only
  // while ownerSeen_ equals Owner.
  FindOwner();
  fixedParent_ = FindParentSystem();
  fixedSameClass_ = fixedParent_ && &fixedParent_->ClassType() == &ClassType();
  fixedTree_ = fixed;
  return fixedParent_;
}

// A top system with nothing typed counts as existing (1), so an untouched installation is still
// calculated.
int32_t TDatCommonSystem::InstExistOf() const {
  if (D_InstExist != kNoValueByte) return D_InstExist;
  if (const TDatCommonSystem* parent = ParentSystem()) return parent->GetInstExist();
  return 1;
}

int32_t TDatCommonSystem::GetMultiSystem() const {
  return multiSystem_.Get([this] {
    if (D_MultiSystem != kNoValueByte) return static_cast<int32_t>(D_MultiSystem);
    // The parent answers through its own memo, so a deep chain is walked once per scope. With
    // nothing typed anywhere the answer is 0, and only the first item counts.
    if (const TDatCommonSystem* parent = ParentSystem()) return parent->GetMultiSystem();
    return 0;
  });
}

// The parent's text is borrowed only when both systems agree on existence; otherwise a part
// without an installation would show the description of an existing one. The reference points into
// whichever system holds the text, so it must not outlive that system or a change of its
// description.
const std::string& TDatCommonSystem::InstDescriptionText() const {
  if (IsBlankText(D_InstDescription))
    if (const TDatCommonSystem* parent = ParentSystem(); parent && parent->GetInstExist() == GetInstExist())
      return parent->InstDescriptionText();
  return D_InstDescription;
}

// The owner's building year is asked only by a system without a parent; a lower system takes
// whatever its parent answers, even no value.
int32_t TDatCommonSystem::GetInstYearBuild() const {
  if (!IsNoValueInt(D_InstYearBuild)) return D_InstYearBuild;
  if (const TDatCommonSystem* parent = ParentSystem()) return parent->GetInstYearBuild();
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? owner->ObjYearBuild() : kNoValueInt;
}

int32_t TDatCommonSystem::OwnerFunction() const {
  // Only a certificate object that owns all six systems.
  const IDatECerOwner* owner = SystemsOwner() ? ECerOwner() : nullptr;
  return owner ? owner->ObjFunction() : kNoValueInt;
}

std::string TDatCommonSystem::GetSymbol() const {
  const auto* owner = ClassCast<TLinesItem>(Owner);
  return owner ? owner->GetSymbol() : std::string();
}

double TDatCommonSystem::GetQN() const { return StoredTotals ? qnSystem_ : kNoValueFloat; }
double TDatCommonSystem::GetQK() const { return StoredTotals ? qkSystem_ : kNoValueFloat; }
double TDatCommonSystem::GetQP() const { return StoredTotals ? qpSystem_ : kNoValueFloat; }

namespace {
// A divisor of zero or below gives no value instead of a division. For example, QP 250 over QK 100
// gives 2.5, while QK 0 gives no value.
double Ratio(double a, double b) { return IsNoValueFloat(a) || IsNoValueFloat(b) || !(b > 0) ? kNoValueFloat : a / b; }
}  // namespace

double TDatCommonSystem::GetWequ() const { return Ratio(GetQP(), GetQK()); }
double TDatCommonSystem::GetWequ_System() const { return Ratio(GetQP_System(), GetQK_System()); }

void TDatCommonSystem::CheckWritable() const {
  if (!StoredTotals) throw EReadOnlyException(Format("Class %S read only field Set error.", {GetClassNameStr()}));
}

void TDatCommonSystem::SetQN_System(double v) {
  CheckWritable();
  qnSystem_ = v;
}

// The list owns the new item; the returned pointer is only for use. Owner is set before the item
// joins the list, so no listed item made here lacks its system.
TDatCommonSystemItem* TDatCommonSystem::AddNewItem() {
  const TClassRef* cls = ItemClass();
  if (!cls) return nullptr;
  std::unique_ptr<TStreamableObject> item = cls->CreateInstance();
  static_cast<TDatCommonSystemItem&>(*item).Owner = this;
  return static_cast<TDatCommonSystemItem*>(Items.Add(std::move(item)));
}

// Only lengthens the list: with 1 item here and 3 in the parent, 2 are added, while a longer list
// stays as it is. The return on a failed AddNewItem keeps the loop from running forever when the
// class names no item class.
void TDatCommonSystem::GrowItemsToParent() {
  const TDatCommonSystem* parent = ParentSystem();
  if (!parent) return;
  while (ItemCount() < parent->ItemCount())
    if (!AddNewItem()) return;
}

void TDatCommonSystem::ClearCalcValues() {
  qnSystem_ = qkSystem_ = qpSystem_ = kNoValueFloat;
  // Zero marks the summary as outdated, so the next child's sums rebuild it even within the same
  // data version.
  sumsSummaryStamp_ = 0;
  for (TStreamableObject* item : Items) static_cast<TDatCommonSystemItem*>(item)->ClearEnergies();
}

void TDatCommonSystem::SumItems() {
  if (CanCalc()) SumCalcItems();
}

void TDatCommonSystem::SumCalcItems() {
  // The totals restart from no value, so repeating the calculation does not add the items twice.
  qnSystem_ = qkSystem_ = qpSystem_ = kNoValueFloat;
  const bool all = CountsAllItems();
  for (int32_t i = 0; i < ItemCount(); ++i) {
    TDatCommonSystemItem* item = Item(i);
    // The item must be brought up to date before its energies are read below, or the totals would
    // take up results of the previous calculation.
    item->DataChanged();
    AddToFloatValue(qnSystem_, item->GetQN_System());
    AddToFloatValue(qkSystem_, item->GetQK_System());
    AddToFloatValue(qpSystem_, item->GetQP_System());
    // Without several systems in an existing installation the loop ends after the first item;
    // later items are neither refreshed nor added.
    if (!all) break;
  }
  UpdateInstSumDescription();
}

// Reads the other system's stored fields directly, not its virtual getters, so an overridden
// GetQN_System has no say in the sum.
void TDatCommonSystem::AddSystemSums(const TDatCommonSystem& other) {
  AddToFloatValue(qnSystem_, other.qnSystem_);
  AddToFloatValue(qkSystem_, other.qkSystem_);
  AddToFloatValue(qpSystem_, other.qpSystem_);
  UpdateSummaryOfSums();
}

void TDatCommonSystem::UpdateSummaryOfSums() {
  const uint32_t version = CoreGlobals().DataVersion;
  // With stamp 7 and data version 7 the text is kept, so a parent with many children builds it
  // once. A stamp of 0 forces a rebuild.
  if (sumsSummaryStamp_ != 0 && sumsSummaryStamp_ == version) return;
  UpdateInstSumDescription();
  sumsSummaryStamp_ = version;
}

// Written into Text in place, for the summary is made again at every
// calculation and mostly comes out as it was.
void TDatCommonSystem::WriteSummaryText(std::string& text) const {
  const std::string& description = InstDescriptionText();
  if (IsBlankText(description)) {
    text.clear();
    return;
  }
  text = description;
  const int32_t count = GetMultiSystem() == 1 ? ItemCount() : std::min(ItemCount(), 1);
  bool any = false;
  for (int32_t i = 0; i < count; ++i) {
    const std::string& p = Item(i)->WorkParametersText();
    if (IsBlankStr(p)) continue;
    bool seen = false;
    // Each text is compared with those of the earlier items, so a repeated one is written once:
    // parameters A, A, B come out as "A; B" after the heading.
    for (int32_t j = 0; j < i && !seen; ++j) seen = Item(j)->WorkParametersText() == p;
    if (seen) continue;
    text += any ? std::string_view("; ") : std::string_view("\r\nParametry: "_cp);
    text += p;
    any = true;
  }
}

void TDatCommonSystem::UpdateInstSumDescription() {
  if (GetInstExist() == 0)
    InstSumDescription = std::string_view("Brak."_cp);
  else
    WriteSummaryText(InstSumDescription);
}

namespace {
// About the size of the largest system and item objects.
constexpr size_t kSystemBytes = 1152, kItemBytes = 576;
}  // namespace

void TDatCommonSystem::AnnounceOwnCalcData(TCalcDataStep step) const {
  switch (step) {
    case TCalcDataStep::Object: PrefetchBytes(this, kSystemBytes); return;
    case TCalcDataStep::Lists: AnnounceList(Items); return;
    case TCalcDataStep::Entries:
      for (const TStreamableObject* item : Items) PrefetchBytes(item, kItemBytes);
      return;
  }
}

void TDatCommonSystem::AnnounceOwnCalcData() const {
  for (TCalcDataStep step : {TCalcDataStep::Object, TCalcDataStep::Lists, TCalcDataStep::Entries})
    AnnounceOwnCalcData(step);
}

// The announcement comes before any calculation, since prefetching helps only ahead of the reads.
// SumItems is virtual, so derived systems put their own calculation in here.
void TDatCommonSystem::DataChanged() {
  if (!CanCalc()) return;
  AnnounceCalcData();
  TDatObject::DataChanged();
  SumItems();
}

void TDatCommonSystem::NotifyChanged() {
  TDatObject::NotifyChanged();
  const auto& evaluate = SystemGlobals().EvaluateFormulas;
  // Without an installed evaluator the method ends here, and the remembered answers stay.
  if (!evaluate) return;
  evaluate(*this);
  for (TStreamableObject* item : Items) evaluate(static_cast<TDatObject&>(*item));
  // Dropped last, so that nothing remembered while the formulas ran, perhaps from values not yet
  // evaluated, survives.
  DropMemos();
}

void TDatCommonSystem::DropMemos() {
  instExist_.Drop();
  multiSystem_.Drop();
  for (int32_t i = 0; i < Items.Count(); ++i) Item(i)->DropMemos();
}

void TDatCommonSystem::Load(TObjectStream& s) {
  TDatObject::Load(s);
  StoredTotals = s.ReadBoolean();
  D_InstExist = s.ReadByte();
  D_MultiSystem = s.ReadByte();
  // Streams older than this version do not hold the flag; reading it from them would shift every
  // later field. Versions count up to 0, so -1 and 0 read it and -2 takes false.
  DontInherMultiSystemData = s.Version >= kSystemsVersion460 ? s.ReadBoolean() : false;
  D_InstDescription = s.ReadStr();
  D_ForInstYearBuild = s.ReadStr();
  // The stream carries only the year's text, so the number starts as no value after loading.
  D_InstYearBuild = kNoValueInt;
  qnSystem_ = s.ReadDouble();
  qkSystem_ = s.ReadDouble();
  qpSystem_ = s.ReadDouble();
  const TClassRef* cls = ItemClass();
  if (!cls) s.RaiseDamaged();
  LoadObjectList(s, Items, TDatCommonSystemItem::kMinStoredBytes, [&] {
    std::unique_ptr<TStreamableObject> item = cls->CreateInstance();
    // Owner is set before the item reads its own data, so the system is already reachable during
    // the item's Load.
    static_cast<TDatObject&>(*item).Owner = this;
    return item;
  });
}

void TDatCommonSystem::Store(TObjectStream& s) const {
  TDatObject::Store(s);
  s.WriteBoolean(StoredTotals);
  s.WriteByte(D_InstExist);
  s.WriteByte(D_MultiSystem);
  s.WriteBoolean(DontInherMultiSystemData);
  s.WriteStr(D_InstDescription);
  s.WriteStr(D_ForInstYearBuild);
  s.WriteDouble(qnSystem_);
  s.WriteDouble(qkSystem_);
  s.WriteDouble(qpSystem_);
  StoreObjectList(s, Items);
}

// Only typed values decide; items, totals and the inheritance flag are not looked at.
bool TDatCommonSystem::IsEmpty() const {
  return D_InstExist == kNoValueByte && D_MultiSystem == kNoValueByte && IsBlankStr(D_InstDescription) &&
         IsBlankStr(D_ForInstYearBuild);
}

void TDatCommonSystem::Pack() {
  Items.Pack();
  // Keeps at least one item in the list, because the calculation works on the first one.
  if (Items.Count() == 0) AddNewItem();
}

// A given dest must already be of a system class, as the cast below does not check it. Remembered
// answers are not copied.
void TDatCommonSystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  auto& d = static_cast<TDatCommonSystem&>(*dest);
  d.StoredTotals = StoredTotals;
  d.qnSystem_ = qnSystem_;
  d.qkSystem_ = qkSystem_;
  d.qpSystem_ = qpSystem_;
  d.D_InstExist = D_InstExist;
  d.D_MultiSystem = D_MultiSystem;
  d.DontInherMultiSystemData = DontInherMultiSystemData;
  d.D_InstDescription = D_InstDescription;
  d.D_ForInstYearBuild = D_ForInstYearBuild;
  d.D_InstYearBuild = D_InstYearBuild;
  CopyObjectList(Items, d.Items, &d);
}

void StoreObjectList(TObjectStream& s, const TObjectCollection& list) {
  s.WriteInteger(list.Count());
  for (const TStreamableObject* obj : list) obj->Store(s);
}

void CopyObjectList(const TObjectCollection& from, TObjectCollection& to, TStreamableObject* owner) {
  // The target is emptied first, so from and to must be different lists.
  to.FreeAll();
  for (const TStreamableObject* obj : from) {
    std::unique_ptr<TStreamableObject> copy = CopyObject(*obj);
    static_cast<TDatObject&>(*copy).Owner = owner;
    to.Insert(std::move(copy));
  }
}

}  // namespace hqz
