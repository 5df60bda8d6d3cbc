/*
 * Builds the ventilation page from fields the ventilation module looks up by name, in two columns
 * of group boxes. Names are listed in the order their rows appear, and a name that yields no field
 * adds no row. Without the module the page has no controls at all.
 */
#include "project/gui/global/vent_page.h"

#include <initializer_list>

#include "core/text/cp1250_literal.h"
#include "project/ventilation/dm_dat_vent.h"

namespace hqz {

TF_DatVent::TF_DatVent(QWidget* parent) : TGlobalDataPage(parent, "F_DatVent") {
  TDM_DatVent* vent = DM_DatVent();
  if (!vent) {
    FitContent();
    return;
  }
  const auto add = [vent](TPageColumn& column, std::initializer_list<const char*> names) {
    for (const char* name : names) column.Add(vent->Field(name));
  };
  TPageColumn left(*this, 4);
  add(left, {"PF_Vtype"});
  left.Group("GB_Recovery", "Odzysk ciepła"_cp);
  add(left, {"PF_EtaRecup", "PF_EtaRecupEo", "PF_EtaWG", "PF_EtaWGEo", "PF_TsuRecup", "PF_TexForRec", "PF_Etaoc",
             "PF_EtaocEo"});
  // Closing the recovery group first puts the check box in an unframed strip below it.
  left.EndGroup();
  left.Check(vent->Field("PF_ShowAllSystemsData"));

  TPageColumn right(*this, 4 + TPageColumn::kWidth + 8);
  right.Group("GB_Flows", "Parametry strumieni"_cp);
  add(right, {"PF_Tsu", "PF_Tc", "PF_BetaV", "PF_VRedType", "PF_VoRed"});
  right.Group("GB_Recirculation", "Recyrkulacja"_cp);
  add(right, {"PF_EtaRecir", "PF_EtaRecirEo", "PF_TsuRecir"});
  right.Group("GB_Hygiene", "Wymagania higieniczne"_cp);
  add(right, {"PF_Vc"});
  // Closes the hygiene group so that FitContent counts its final size.
  right.EndGroup();
  FitContent();
}

}  // namespace hqz
