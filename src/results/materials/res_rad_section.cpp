/*
 * Collects the emitters of the rooms into a bill and passes that bill through a stream.
 * AddRoomMaterials hands each emitter with a catalogue radiator to items_, which drives the
 * callbacks set in the constructor: they find the used catalogue item, make or match the sub-line
 * of the emitter's size, and add its count, volume and mass. ClearAndLock binds the source
 * catalogue and has to come before the rooms are added; ClearAndUnlock empties everything again,
 * so the bill must be written before it. Reading rebuilds the same catalogue and lines without the
 * emitters.
 */
#include "results/materials/res_rad_section.h"

#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/codepage.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "results/components/res_radiator.h"
#include "results/modules/result_modules.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/rad_in_room.h"

namespace hqz {

HQZ_DEFINE_CLASS(TRadMatItem, TMatItem0, .Code = 400)
HQZ_DEFINE_CLASS(TRadMatSubItem, TMatSubItem0, .Code = 401)

namespace {

double ZeroIsNone(double value) { return value == 0 ? kNoValueFloat : value; }

// A sum of 0 becomes no value: 12 and 8 give 20, while 0 and 0 give kNoValueFloat.
double SumOrNone(double a, double b) {
  const double sum = AddValues(a, b);
  return sum == 0 ? kNoValueFloat : sum;
}

// The emitter's volume and mass into the designed or the existing totals
// (state 1 is an existing radiator).
void AddEmitter(const TDatRadCustom& emitter, TRadMatTotals& totals) {
  // The state picks one pair of totals: an existing emitter with 5 l adds 5 to VExi and leaves
  // VPro as it is.
  const bool existing = emitter.GetState() == 1;
  AddToFloatValue(existing ? totals.VExi : totals.VPro, emitter.GetR_V());
  AddToFloatValue(existing ? totals.MExi : totals.MPro, emitter.GetR_Mass());
}

}  // namespace

// ---- the line classes ----

double TRadMatTotals::V() const { return SumOrNone(VPro, VExi); }
double TRadMatTotals::M() const { return SumOrNone(MPro, MExi); }

void TRadMatTotals::Read(TObjectStream& s) {
  // A stored 0 is read as no value, so totals may differ from what Write was given. The order
  // VPro, VExi, MPro, MExi must match Write.
  for (double* value : {&VPro, &VExi, &MPro, &MExi}) *value = ZeroIsNone(s.ReadDouble());
}

void TRadMatTotals::Write(TObjectStream& s) const {
  for (const double value : {VPro, VExi, MPro, MExi}) s.WriteDouble(value);
}

void TRadMatItem::Load(TObjectStream& s) {
  TMatItem0::Load(s);
  Totals.Read(s);
}

void TRadMatItem::Store(TObjectStream& s) const {
  TMatItem0::Store(s);
  Totals.Write(s);
}

void TRadMatSubItem::Load(TObjectStream& s) {
  TMatSubItem0::Load(s);
  // Order and widths must match Store: Conn is a single byte, Nel and DN are integers, and the
  // totals come last.
  Nel = s.ReadInteger();
  L = s.ReadDouble();
  H = s.ReadDouble();
  G = s.ReadDouble();
  Conn = s.ReadByte();
  DN = s.ReadInteger();
  Totals.Read(s);
}

void TRadMatSubItem::Store(TObjectStream& s) const {
  TMatSubItem0::Store(s);
  s.WriteInteger(Nel);
  s.WriteDouble(L);
  s.WriteDouble(H);
  s.WriteDouble(G);
  s.WriteByte(Conn);
  s.WriteInteger(DN);
  Totals.Write(s);
}

// ---- the module ----

TResRadSection::TResRadSection() : cat_(std::make_unique<TMatCat>()) {
  RegisterMatClasses();
  RegisterStreamable(TRadMatItem::StaticClass());
  RegisterStreamable(TRadMatSubItem::StaticClass());
  cat_->SetCaption(ToCp1250("Katalog grzejników użytych w projekcie"));
  cat_->OnFindCatItem = [this](const std::string& symbol, TStreamableObject& element, TMatCatItem*& found,
                               TCatItem*& source) {
    // An item already used under this symbol wins; only when there is none does the emitter's
    // catalogue radiator become the source of a new one.
    found = cat_->FindUsed(symbol, {});
    if (const auto* emitter = ClassCast<TDatRadCustom>(&element); emitter && !found) source = emitter->GetCatRad();
  };
  cat_->OnGetItemType = [](TStreamableObject& element) {
    if (const auto* result = ClassCast<TResRadCustom>(&element)) return result->GetTyp();
    if (const auto* emitter = ClassCast<TDatRadCustom>(&element)) return emitter->GetTyp();
    return kNoValueInt;
  };
  items_.MatCat = cat_.get();
  items_.OnGetNewMatItem = [](TStreamableObject&) -> std::unique_ptr<TCustomMatItem> {
    return std::make_unique<TRadMatItem>();
  };
  items_.OnGetNewMatSubItem = [](TStreamableObject& element) -> std::unique_ptr<TCustomMatSubItem> {
    const auto* emitter = ClassCast<TDatRadCustom>(&element);
    if (!emitter) return nullptr;
    auto subItem = std::make_unique<TRadMatSubItem>();
    // The size is copied from the same getters that OnCompareInstItemAndSubItem reads, so a second
    // emitter of equal size finds this sub-line again. A size field added here must be added there
    // too.
    subItem->Nel = emitter->GetR_Nel();
    subItem->L = emitter->GetR_L();
    subItem->H = emitter->GetR_H();
    subItem->G = emitter->GetR_G();
    subItem->Conn = IntValueToByte(emitter->GetConn());
    subItem->CatSymbol = emitter->GetR_CatSymbol();
    return subItem;
  };
  items_.OnCompareInstItemAndSubItem = [](TStreamableObject& element, const TCustomMatSubItem& subItem) {
    const auto* emitter = ClassCast<TDatRadCustom>(&element);
    const auto* size = ClassCast<TRadMatSubItem>(&subItem);
    if (!emitter || !size) return 1;
    // The floats are compared exactly, which works because the sub-line holds unrounded copies of
    // the getters' values. Conn is narrowed to a byte first, as it was when the sub-line was made.
    const bool same = size->GetDisplaySymbol() == emitter->GetR_DisplaySymbol() && size->Nel == emitter->GetR_Nel() &&
                      size->L == emitter->GetR_L() && size->H == emitter->GetR_H() && size->G == emitter->GetR_G() &&
                      size->Conn == IntValueToByte(emitter->GetConn()) && size->CatSymbol == emitter->GetR_CatSymbol();
    return same ? 0 : 1;
  };
  items_.OnCompareMatItemSubItems = &TResRadSection::CompareSubItems;
  // The flat list takes the sub-lines of different radiators together, so here the display symbol
  // that CompareSubItems looks at first groups them by radiator.
  items_.SubItemsCompare = [](const TLinesItem& a, const TLinesItem& b) {
    const auto* subA = ClassCast<TCustomMatSubItem>(&a);
    const auto* subB = ClassCast<TCustomMatSubItem>(&b);
    return subA && subB ? CompareSubItems(*subA, *subB) : 0;
  };
  items_.OnIncMatSubItem = [](TStreamableObject& element, TCustomMatSubItem& subItem) {
    const auto* emitter = ClassCast<TDatRadCustom>(&element);
    auto* size = ClassCast<TRadMatSubItem>(&subItem);
    if (!emitter || !size) return;
    // State 1 raises ExiCount, any other state ProCount: with 2 designed and 1 existing, another
    // existing emitter gives 2 and 2.
    AddToIntValue(emitter->GetState() == 1 ? size->ExiCount : size->ProCount, 1);
    AddEmitter(*emitter, size->Totals);
  };
  // Adds volume and mass to the line as well, so its totals cover all its sizes; the piece count
  // is not touched here.
  items_.OnIncMatItem = [](TStreamableObject& element, TCustomMatItem& item) {
    const auto* emitter = ClassCast<TDatRadCustom>(&element);
    auto* line = ClassCast<TRadMatItem>(&item);
    if (emitter && line) AddEmitter(*emitter, line->Totals);
  };
  ResultModules().RadiatorBill = this;
}

TResRadSection::~TResRadSection() {
  if (ResultModules().RadiatorBill == this) ResultModules().RadiatorBill = nullptr;
  Clear();
}

int32_t TResRadSection::CompareSubItems(const TCustomMatSubItem& a, const TCustomMatSubItem& b) {
  if (const int byName = AnsiCompareStr(a.GetDisplaySymbol(), b.GetDisplaySymbol())) return byName;
  const auto* sizeA = ClassCast<TRadMatSubItem>(&a);
  const auto* sizeB = ClassCast<TRadMatSubItem>(&b);
  if (!sizeA || !sizeB) return 0;
  // The first difference decides: with equal symbol and Nel, sub-lines that differ in L are
  // ordered by L, whatever their H or G.
  const int order[] = {CompareInt(sizeA->Nel, sizeB->Nel),
                       CompareFloat(sizeA->L, sizeB->L),
                       CompareFloat(sizeA->H, sizeB->H),
                       CompareFloat(sizeA->G, sizeB->G),
                       CompareInt(sizeA->DN, sizeB->DN),
                       CompareInt(sizeA->Conn, sizeB->Conn),
                       AnsiCompareStr(sizeA->CatSymbol, sizeB->CatSymbol)};
  for (const int step : order)
    if (step != 0) return step;
  return 0;
}

void TResRadSection::BindSource() {
  TDM_CatRad* radiators = DM_CatRad();
  cat_->SourceCat = radiators ? &radiators->Cat() : nullptr;
}

void TResRadSection::Clear() {
  // Lines are dropped before the catalogue whose items they point to. The radiators are not owned,
  // so only the pointers are forgotten.
  items_.Clear();
  cat_->Clear();
  cat_->SourceCat = nullptr;
  radiators_.clear();
}

void TResRadSection::ClearAndLock() {
  Clear();
  // Has to follow Clear, which resets SourceCat.
  BindSource();
  busy_ = true;
}

void TResRadSection::ClearAndUnlock() {
  Clear();
  busy_ = false;
}

void TResRadSection::AddRoomMaterials(TDatRoom& room) {
  if (!room.EmitterSelection) return;
  ForEachOf<TDatRad_InRoom>(room.Emitters(), [this](TDatRad_InRoom& entry) {
    TDatRadItem& emitter = entry.Item();
    // Emitters without a catalogue radiator are left out; OnFindCatItem would have no source item
    // to give for them.
    if (emitter.GetCatRad()) items_.AddItemFor(emitter.GetR_DisplaySymbol(), emitter);
  });
}

void TResRadSection::WriteRadMaterials(TObjectStream& stream) const {
  cat_->StoreToStream(stream);
  items_.WriteItems(stream);
}

void TResRadSection::ReadRadMaterials(TObjectStream& stream) {
  // This also empties the list filled by AddRadiator, so radiators of the building have to be
  // added after this call.
  Clear();
  BindSource();
  // The catalogue is read and linked before the lines, in the order WriteRadMaterials stores them,
  // because the lines are bound to its items.
  cat_->LoadFromStream(stream);
  cat_->FinishLoading(stream);
  items_.ReadItems(stream, TRadMatItem::StaticClass(), &TRadMatSubItem::StaticClass());
}

}  // namespace hqz
