// What rooms read of a component's outer surface and position: emissivity,
// absorptance and shading, the solar gains through opaque parts, the shares
// of a door, the orientation rules and the product description.
#include <algorithm>
#include <cmath>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/base/codepage.h"
#include "core/input/value_entry.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"

namespace hqz {
namespace {

constexpr double kDefaultEmis = 0.9;
constexpr double kDefaultSolAbs = 0.4;
constexpr double kDefaultPanelShare = 50;
constexpr double kOpaqueGainsMinSolAbs = 0.6;
constexpr double kOpaqueGainsMinU = 2;
constexpr size_t kProductDescriptionLength = 60;
constexpr int32_t kOrientationHorizontal = 8, kOrientationOther = 9, kOrientationNone = 10;

// The types whose opaque parts may take solar gains.
bool TakesOpaqueGains(int32_t typ) { return typ == bcDZ || typ == bcOKZ || typ == bcDACH || typ == bcSZ; }

// A number of a list text ("0,5" or "0.5"); no value when blank or no number.
double ListNumber(const std::string& text, int index) {
  const std::string field = TrimStr(PipeField(text, index));
  return field.empty() ? kNoValueFloat : StrToFloatOrNoValue(field);
}

std::string ListText(const std::function<std::string(int32_t)>& list, int32_t id) {
  return list && !IsNoValueInt(id) ? list(id) : std::string();
}

std::string Cm(double metres) { return TrimStr(FloatValueToStr(0, 1, metres * 100)); }

}  // namespace

// A typed emissivity wins over the surface list. Otherwise fields 0 and 1 are averaged: 0.8 and
// 0.9 give 0.85, and 0.8 alone stays 0.8. Without field 0 the default applies, even if field 1
// holds a number.
double TCatBCItem::GetEmis() const {
  if (!D_ForEmis.IsBlank()) return D_ForEmis.GetValue();
  const std::string text = ListText(PhysicsGlobals().ExternalSurfaceText, D_ExternalSurfaceTyp);
  const double e1 = ListNumber(text, 0), e2 = ListNumber(text, 1);
  if (IsNoValueFloat(e1)) return kDefaultEmis;
  return IsNoValueFloat(e2) ? e1 : (e1 + e2) / 2;
}

// Reads field 2 of the same surface text that GetEmis uses, after any typed value. The fallback of
// 0.4 lies below kOpaqueGainsMinSolAbs, so an external wall with no surface chosen gets no opaque
// gains by default.
double TCatBCItem::GetSolAbs() const {
  if (!D_ForSolAbs.IsBlank()) return D_ForSolAbs.GetValue();
  const double alpha = ListNumber(ListText(PhysicsGlobals().ExternalSurfaceText, D_ExternalSurfaceTyp), 2);
  return IsNoValueFloat(alpha) ? kDefaultSolAbs : alpha;
}

// Not a plain read: with shading type 0 a typed factor is erased and 1 returned, so the text is
// gone if the type changes later. With another type the typed factor wins, then field 0 of the
// shading text, then 1.
double TCatBCItem::GetFshgl() {
  if (!D_ForFshgl.IsBlank()) {
    if (GetFshglTyp() != 0) return D_ForFshgl.GetValue();
    D_ForFshgl.SetText({});
    return 1;
  }
  if (GetFshglTyp() == 0) return 1;
  const double f = ListNumber(ListText(PhysicsGlobals().ShadingTypeText, D_FshglTyp), 0);
  return IsNoValueFloat(f) ? 1 : f;
}

bool TCatBCItem::CalcNonTransparentQsolByDefault() {
  switch (GetTyp()) {
    case bcDZ:
    case bcOKZ: return true;
    case bcDACH:
    case bcSTDNW:
    case bcSTDW:
    case bcSZ: {
      // A missing value passes, a value equal to its limit does not: absorptance 0.7 with U 2.5
      // gives true, 0.7 with U 2.0 false.
      const double solAbs = GetSolAbs(), u = GetU();
      return (IsNoValueFloat(solAbs) || solAbs > kOpaqueGainsMinSolAbs) && (IsNoValueFloat(u) || u > kOpaqueGainsMinU);
    }
    default: return false;
  }
}

int32_t TCatBCItem::GetCalcNonTransparentQsolTyp() {
  if (!IsNoValueInt(D_CalcNonTransparentQsolTyp)) return D_CalcNonTransparentQsolTyp;
  return CalcNonTransparentQsolByDefault() && TakesOpaqueGains(GetTyp()) ? 1 : 0;
}

// A stored choice reaches this point without a type test, so the type is tested again here: a
// stored 1 has no effect on an internal wall.
bool TCatBCItem::IsCalcNonTransparentQsol() {
  return GetCalcNonTransparentQsolTyp() == 1 && TakesOpaqueGains(GetTyp());
}

double TCatBCItem::GetPanelShare() const {
  if (GetTyp() != bcDZ) return kNoValueFloat;
  const double glass = GetGlassShare();
  return IsNoValueFloat(glass) ? kDefaultPanelShare : (100 - glass) * kDefaultPanelShare / 100;
}

// A door with 60 % glass has a panel share of 20, which leaves 100 - 60 - 20 = 20 for the frame.
// Unknown glass counts as 100 here while the panel is 50; the lower bound turns the resulting -50
// into 0.
double TCatBCItem::GetFrameShare() const {
  const double glass = GetGlassShare(), panel = GetPanelShare();
  double frame = 100 - (IsNoValueFloat(glass) ? 100 : glass);
  if (!IsNoValueFloat(panel)) frame -= panel;
  return std::max(frame, 0.0);
}

int32_t TCatBCItem::NormalizeOrientation(int32_t code) const {
  const int32_t typ = GetTyp();
  if (IsNoValueInt(code) || IsNoValueInt(typ)) return kOrientationOther;
  switch (typ) {
    case bcSTRZ:
    case bcSTDNW:
    case bcSTDW: return kOrientationHorizontal;
    case bcOKZ:
    case bcDACH: return code;
    case bcDZ:
    case bcSZG:
    case bcSZ: return code == kOrientationHorizontal ? kOrientationOther : code;
    default: return kOrientationOther;
  }
}

// Codes below 9 pass unchanged; the rest are resolved from type and temperatures. A bcSTRG ceiling
// with ti 20 gives 8 at te 5, 9 at te 25, and 10 when both are equal.
int32_t TCatBCItem::HeatFlowOrientation(int32_t code, double te, double ti) const {
  if (IsNoValueInt(code)) return kOrientationNone;
  if (code < kOrientationOther) return code;
  const int32_t typ = GetTyp();
  if (typ == bcDACH || typ == bcSTRPP) return kOrientationHorizontal;
  if ((typ == bcSTRG && te < ti) || (typ == bcSTRD && te > ti)) return kOrientationHorizontal;
  if (typ == bcSTRZ || (typ == bcSTRG && te > ti) || (typ == bcSTRD && te < ti)) return kOrientationOther;
  return kOrientationNone;
}

std::string TCatBCItem::GetProductDescription() {
  if (!TrimStr(GetD_Description()).empty()) return GetDescription();
  const int32_t typ = GetTyp();
  const auto& caption = PhysicsGlobals().BCTypeCaption;
  std::string text = caption ? caption(typ) : std::string();
  const double d = GetD();
  // Relies on the order of the enum: the types up to bcOKZ are doors and windows, which get no
  // thickness.
  if (!IsNoValueInt(typ) && typ > bcOKZ && !IsNoValueFloat(d)) text += " " + Cm(d) + " cm";
  if (GetFSet()) {
    const double l = GetL(), h = GetH();
    if (!IsNoValueFloat(l) && !IsNoValueFloat(h))
      text += " L" + ToCp1250("×") + "H= " + Cm(l) + ToCp1250("×") + Cm(h) + " cm";
    else if (!IsNoValueFloat(l))
      text += " L= " + Cm(l) + " cm";
    else if (!IsNoValueFloat(h))
      text += " H= " + Cm(h) + " cm";
  }
  // The limit counts bytes. The multiplication sign takes one byte in code page 1250, so the cut
  // cannot split it.
  return text.substr(0, std::min(text.size(), kProductDescriptionLength));
}

}  // namespace hqz
