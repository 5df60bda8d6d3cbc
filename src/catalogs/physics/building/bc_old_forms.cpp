// The older stored forms of building components: the 16-bit catalogue and
// project form, and the single cross of older project files.
#include <cmath>
#include <utility>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/values/numeric.h"

namespace hqz {
namespace {

constexpr int kOldTypPG2 = 6;
constexpr int kSizeDecimals = 3;
constexpr double kOldDoorH = 2.0, kOldWallH = 3.0, kOldOtherH = 1.0;
// The height of a window stored by its area alone.
constexpr double kOldWindowRatio = 1.25;

// Fills a blank text from the value read beside it.
void FillBlank(TFormulaInput& input, double value, int decimals) {
  if (input.IsBlank()) input.SetValue(value, decimals);
}

}  // namespace

void TCatBCItem::Load16(TObjectStream& s) {
  const uint32_t flags = s.ReadCardinal();
  TSDPCatItem::Load16(s);
  kindFlags_ = flags;
  const uint8_t typ = s.ReadByte();
  // The 16-bit files numbered the second floor zone 6.
  SetTyp(typ == kNoValueByte ? kNoValueInt : typ == kOldTypPG2 ? static_cast<int32_t>(bcPG2) : typ);
  // The catalogue part has read the same Typ already, so SetTyp saw no change.
  RetypeResultSets();
  OldU = s.ReadReal48();
  D_ConstrType = D_GlTyp = D_FshglTyp = D_ExternalSurfaceTyp = D_CalcNonTransparentQsolTyp = kNoValueInt;
  ResetCalc();
}

void TCatBCStandardItem::Load16(TObjectStream& s) {
  TCatBCItem::Load16(s);
  const double ggl = s.ReadReal48(), glassShare = s.ReadReal48();
  const bool fSet = s.ReadByte() != 0;
  const double area = s.ReadReal48(), fGlass = s.ReadReal48();
  ForU.SetText(s.ReadStr8());
  ForL.SetText(s.ReadStr8());
  D_ForGlassShare.SetText(s.ReadStr8());
  D_ForFGlass.SetText(s.ReadStr8());
  D_ForGgl.SetText(s.ReadStr8());
  for (TFormulaInput* input : {&ForUp, &ForD, &D_ForDforLadd, &ForH}) input->SetText({});
  FillBlank(ForU, OldU, 3);
  FillBlank(D_ForGlassShare, glassShare, 1);
  FillBlank(D_ForFGlass, fGlass, 2);
  FillBlank(D_ForGgl, ggl, 2);
  D_GlTyp = GlazingTypOfG(D_ForGgl.GetValue());
  SetFSet(fSet);
  SplitOldArea(area);
  ResetCalc();
}

void TCatBCStandardItem::SplitOldArea(double area) {
  if (IsNoValueFloat(area)) {
    ForL.SetValue(ForL.GetValue(), kSizeDecimals);
    ForH.SetValue(ForH.GetValue(), kSizeDecimals);
    return;
  }
  const int32_t typ = GetTyp();
  const bool door = typ == bcDW || typ == bcDZ, window = typ == bcOKW || typ == bcOKZ;
  std::string left, right;
  if (ParseProductFormula(ForL.GetText(), left, right)) {
    ForL.SetText(TrimStr(left));
    ForH.SetText(TrimStr(right));
    const double l = ForL.GetValue(), h = ForH.GetValue();
    const bool swap = !IsNoValueFloat(l) && !IsNoValueFloat(h) && ((door && h < l) || (window && l < h));
    if (swap) std::swap(ForL, ForH);
    return;
  }
  double h = kOldOtherH;
  if (door) {
    h = kOldDoorH;
  } else if (window) {
    // Kept as the earlier program computed it, so that an old file converts
    // to the same L and H as the files it converted before.
    h = RoundToDecimals(std::sqrt(std::max(area, 0.0)) / kOldWindowRatio, 2);
  } else if (typ == bcSZG || typ == bcSW || typ == bcSZ) {
    h = kOldWallH;
  }
  ForH.SetValue(h, kSizeDecimals);
  ForL.SetValue(h == 0 ? kNoValueFloat : area / h, kSizeDecimals);
}

void TBCCross::SetLists(std::unique_ptr<TObjectCollection> list1, std::unique_ptr<TObjectCollection> list2) {
  list1_ = std::move(list1);
  list2_ = std::move(list2);
}

void TCatBCMultylayerItem::SetSingleCross(std::unique_ptr<TObjectCollection> list1,
                                          std::unique_ptr<TObjectCollection> list2) {
  crosses_.clear();
  TBCCross* cross = AddCross();
  cross->SetLists(std::move(list1), std::move(list2));
  currentCross_ = 0;
  SetSubItemOwners();
  LayersChanged();
}

void TCatBCMultylayerItem::Load16(TObjectStream& s) {
  TCatBCItem::Load16(s);
  const double bpg = s.ReadReal48(), dz = s.ReadReal48(), hsg = s.ReadReal48(), hwp = s.ReadReal48();
  s.ReadReal48();  // Re and Ri: computed again
  s.ReadReal48();
  const uint8_t humCond = s.ReadByte();
  SetHumCond(humCond == kNoValueByte ? kNoValueInt : humCond);
  // Three sections, each behind a 16-bit word: list 1, list 2, the texts.
  s.ReadWord();
  auto list1 = std::make_unique<TObjectCollection>();
  list1->Load16(s);
  s.ReadWord();
  auto list2 = std::make_unique<TObjectCollection>();
  list2->Load16(s);
  s.ReadWord();
  for (TFormulaInput* input : {&ForBPG, &ForD_Z, &ForHSG, &ForHWP}) input->SetText(s.ReadStr8());
  FillBlank(ForBPG, bpg, 1);
  FillBlank(ForD_Z, dz, 1);
  FillBlank(ForHSG, hsg, 2);
  FillBlank(ForHWP, hwp, 2);
  SetSingleCross(std::move(list1), std::move(list2));
}

}  // namespace hqz
