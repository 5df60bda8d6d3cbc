// Which common fields a component shows: by its type, its dimensions and
// glass, and the project's switches.
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/modules/bc_module.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/sub_lookup.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// The limit itself does not count: a share of 10 keeps the fields hidden, 10.5 shows them.
constexpr double kGlassShareForG = 10;

bool OneOf(int32_t typ, std::initializer_list<int32_t> typs) {
  for (int32_t t : typs)
    if (t == typ) return true;
  return false;
}

}  // namespace

// The flags build on one another, so their order matters: glass leads to g and g to shading, while
// nonTransparent leads to surface. Type 1 with a share of 40 and EnergyCertificate on shows all
// the glass fields; a share of 10 hides PF_Ggl, PF_GlTyp and the shading fields.
void TDM_CatBC::UpdateCommonFieldVisibility(TCatBCItem& item, TCustomLookUp* constrTypes, bool withGlass) {
  const int32_t typ = item.GetTyp();
  const TBCProjectSwitches& sw = ProjectSwitches;
  PF_ConstrType->SetVisible(sw.SimplifiedThermalBridges && OneOf(typ, {4, 9, 10, 11, 12}));
  PF_ConstrType->SetLookUp(constrTypes);

  const bool bridges = item.BridgesViewCount() > 0;
  PF_DTB_Typ->SetVisible(bridges);
  PF_DTB_Typ2->SetVisible(bridges);
  defBridgeTable_->SetVisible(bridges);
  PFL_DefhermalBridges->SetVisible(bridges && PhysicsGlobals().DetailedThermalBridges);

  const bool glass = withGlass && OneOf(typ, {1, 3}) && (sw.CalcE || sw.EnergyCertificate);
  PFL_Glass->SetVisible(glass);
  for (TCustomQKField* f : {static_cast<TCustomQKField*>(PF_HasGlass), static_cast<TCustomQKField*>(PF_GlassShare)})
    f->SetVisible(glass);
  // The glass area is entered against the total area, so it is offered only for given dimensions
  // with a known PF_F.
  PF_FGlass->SetVisible(glass && item.GetFSet() && !PF_F->IsEmpty());
  const double share = item.GetGlassShare();
  // The no-value marker is ruled out first, so that it is never compared as if it were a share.
  const bool g = glass && !IsNoValueFloat(share) && share > kGlassShareForG;
  PF_Ggl->SetVisible(g);
  PF_GlTyp->SetVisible(g);

  const bool nonTransparent = OneOf(typ, {1, 3, 4, 11, 12, 15}) && sw.CoolingOpaqueSolar;
  PF_CalcNonTransparentQsolTyp->SetVisible(nonTransparent);
  const bool surface = nonTransparent && item.D_CalcNonTransparentQsolTyp != 0;
  for (TCustomQKField* f : {static_cast<TCustomQKField*>(PF_ExternalSurfaceTyp), static_cast<TCustomQKField*>(PF_Emis),
                            static_cast<TCustomQKField*>(PF_SolAbs)})
    f->SetVisible(surface);
  const bool shading = g && (sw.EnergyCertificate || sw.EnergyDemandISO13790);
  PF_FshglTyp->SetVisible(shading);
  PF_Fshgl->SetVisible(shading);
  PFL_QsolData->SetVisible(nonTransparent || shading);
  // Comes last, so that the views are updated with the new visibility already in place.
  defBridgeTable_->UpdateViews();
}

}  // namespace hqz
