/*
 * Builds the building page in its constructor, as two columns of field rows over the fields of the
 * material, boundary and common data modules. A module that does not exist leaves out its rows,
 * while the group boxes stay. The two map buttons read the place and address when clicked, so they
 * use what the fields hold at that moment. FitContent comes last, once the groups have their
 * sizes.
 */
#include "project/gui/global/global_hqz_page.h"

#include <string>

#include "catalog/gui/forms/cat_item_form.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/desktop/launcher.h"
#include "core/text/cp1250_literal.h"
#include "project/common/dat_common.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {
namespace {

// A missing field reads as an empty string, so the map calls need no check of their own.
std::string Text(const TCustomQKField* field) { return field ? field->GetAsString() : std::string(); }

}  // namespace

TF_DatGlobalHQZ::TF_DatGlobalHQZ(QWidget* parent) : TGlobalDataPage(parent, "F_DatGlobalHQZ") {
  TDM_CatMat* mat = DM_CatMat();
  TDM_CatBC* bc = DM_CatBC();
  TDM_DatCommon* common = DM_DatCommon();

  TPageColumn left(*this, 4);
  left.Group("GB_Norms", "Normy"_cp);
  if (mat) left.Add(&mat->PF_UNorm());
  if (bc) left.Add(bc->PF_QNorm);
  left.Group("GB_Climate", "Strefa klimatyczna"_cp);
  if (common) {
    left.Add(common->PF_ClimatZone);
    left.Add(common->PF_TeUser);
    left.Add(common->PF_TemUser);
  }
  left.Group("GB_Ground", "Grunt"_cp);
  if (bc) {
    left.Add(bc->PF_GroundType);
    left.Add(bc->PF_HPeridicPenetration);
    left.Add(bc->PF_LambdaGr);
    left.Add(bc->PF_HeatCapacity);
  }
  left.EndGroup();

  // The right column starts at 4 + 330 + 8 = 342, clear of the left one. Its rows trade units
  // width for edit width: 110 + 180 + 0 against the default 170 + 80 + 50.
  TPageColumn right(*this, 4 + TPageColumn::kWidth + 8, 110, 180, 0);
  right.Group("P_Project", "Projekt"_cp);
  if (common) {
    for (TCustomQKField* field :
         std::initializer_list<TCustomQKField*>{(common->PF_ProjectName1), common->PF_ProjectName2, common->PF_Place1,
                                                common->PF_Place2, common->PF_Designer})
      right.Add(field);
  }
  // The place and the address on the two map services.
  const auto place = [] { return DM_DatCommon() ? Text(DM_DatCommon()->PF_Place1) : std::string(); };
  // The module is looked up again on each click and nothing is captured, so the copies held by the
  // connections do not depend on the constructor's locals.
  const auto address = [] { return DM_DatCommon() ? Text(DM_DatCommon()->PF_Place2) : std::string(); };
  // Made without a parent: Wide gives the strip to the open group box, which then owns it and both
  // buttons.
  auto* buttons = new QWidget;
  buttons->setObjectName(QStringLiteral("P_MapButtons"));
  mapSearch_ =
      NewControl<TQKSpeedButton>(buttons, "SBtn_MapSearch", "Pokaż lokalizację na mapie serwisu internetowego"_cp);
  mapQuery_ = NewControl<TQKSpeedButton>(buttons, "SBtn_MapQuery",
                                         "Pokaż lokalizację na mapie drugiego serwisu internetowego"_cp);
  mapSearch_->setGeometry(0, 0, 24, 21);
  mapQuery_->setGeometry(28, 0, 24, 21);
  for (TQKSpeedButton* button : {mapSearch_, mapQuery_}) button->setText(QStringLiteral("..."));
  right.Wide(*buttons, 21);
  connect(mapSearch_, &QToolButton::clicked, this, [place, address] { OpenMapSearch(place(), address()); });
  connect(mapQuery_, &QToolButton::clicked, this, [place, address] { OpenMapQuery(place(), address()); });
  right.EndGroup();

  // The zone chosen shows its temperatures.
  if (common && common->PF_ClimatZone) common->PF_ClimatZoneChange(*common->PF_ClimatZone);
  // Both columns have had EndGroup by now. Their destructors run after this call, too late for a
  // group still open to be measured at its final size.
  FitContent();
}

}  // namespace hqz
