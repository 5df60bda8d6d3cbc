#include "energy/records/carrier_field_defs.h"

#include <set>
#include <string>

#include "core/objects/properties.h"
#include "energy/carriers/carrier_set.h"

namespace hqz {
namespace {

// The values the carrier table shows; the others (per-area values, the
// humidifying ventilation, cooling, most of the heating with ventilation
// and of the lighting, the sums with lighting) are kept hidden.
bool Shown(const std::string& property) {
  static const std::set<std::string> shown = [] {
    std::set<std::string> names{"QPHV_system", "QNHV",      "QNL_system", "QKL_system", "QPL_system",
                                "ENL_Ah",      "EKL_Ah",    "EPL_Ah",     "QN_system",  "QK_system",
                                "QP_system",   "QK_stools", "QP_stools"};
    for (const char* use : {"H", "V", "W"})
      for (const char* kind : {"N_system", "K_system", "P_system", "K_stools", "P_stools", "N", "K", "P"}) {
        const std::string k = kind;
        names.insert("Q" + k.substr(0, 1) + use + k.substr(1));
      }
    return names;
  }();
  return shown.count(property) != 0;
}

TFieldTable MakeCarrierItem() {
  TFieldTable t;
  // The carrier's look-up is the catalogue of primary-energy factors, which
  // comes with the catalogue modules.
  t.Add({.Name = "PF_R_WSymbolCRC32",
         .Kind = TFieldKind::LookUp,
         .Value = "WSymbolCRC32",
         .Caption = "Nośnik energii"_cp,
         .Flags = kFieldReadOnly});
  for (const TPropInfo& info : TDatEnergyCarrierSetItem::StaticClass().Properties().Items()) {
    if (info.Kind != TPropKind::Float) continue;
    const bool perArea = info.Name[0] == 'E';
    t.Add({.Name = t.Keep("PF_R_" + info.Name),
           .Value = t.Keep(info.Name),
           .Units = perArea ? "kWh/m!+2!=·rok"_cp : "kWh/rok"_cp,
           .Decimals = 1,
           .Flags = static_cast<uint8_t>(kFieldResult | (Shown(info.Name) ? 0 : kFieldHidden))});
  }
  return t;
}

}  // namespace

const TFieldTable& DatEnergyCarrierItemFields() {
  static const TFieldTable table = MakeCarrierItem();
  return table;
}

}  // namespace hqz
