// The lists of the thermal-bridge module: the bridge types in their display
// order and the simplified allowances ΔUtb (the value of an entry is its
// identifier text).
#include "catalogs/physics/modules/bridge_module.h"
#include "core/values/no_value.h"

namespace hqz {

void TDM_CatThermalBridge::BuildLists() {
  types_ = CreateComponent<TCatTypesLookUp>("LUp_Types");
  FillLookUp(*types_, {
                          {"ZAM", 255, "ZAM"},
                          {"Nie obliczaj mostka dla takiego przypadku", 254, "NC"},
                          {"C (Naroże)", 2, "C"},
                          {"CC (Naroże wklęsłe)", 10, "CC"},
                          {"IW (Ściana zewnętrzna / Ściana wewnętrzna)", 4, "IW"},
                          {"R (Dach / Ściana zewnętrzna)", 0, "R"},
                          {"RIW (Dach / ściana wewnętrzna)", 7, "IWR"},
                          {"F (Strop / Ściana zewnętrzna)", 3, "F"},
                          {"FE (Strop zewnętrzny / Ściana zewnętrzna)", 8, "FE"},
                          {"FEIW (Strop zewnętrzny / Ściana wewnętrzna)", 9, "IWFE"},
                          {"B (Balkon / Ściana zewnętrzna)", 1, "B"},
                          {"P (Słup)", 5, "P"},
                          {"W (Otwór okienny lub drzwiowy)", 6, "W"},
                          {"D (Otwór drzwiowy)", 19, "D"},
                          {"CG (Naroże w gruncie)", 11, "CG"},
                          {"CCG (Naroże wklęsłe w gruncie)", 12, "CCG"},
                          {"IWG (Ściana wewnętrzna / Ściana zewnętrzna przy gruncie)", 13, "IWG"},
                          {"FG (Strop / Ściana zewnętrzna przy gruncie)", 14, "FG"},
                          {"IWGF (Ściana wewnętrzna / Podłoga na gruncie lub w piwnicy)", 17, "IWGF"},
                          {"GF (Podłoga na gruncie / Ściana zewnętrzna)", 15, "GF"},
                          {"GFG (Podłoga w piwnicy / Ściana zewnętrzna przy gruncie)", 16, "GFG"},
                          {"PG (Słup w ścianie przy gruncie)", 18, "PG"},
                      });

  constexpr int32_t kDefault = kNoValueInt;
  pnB03406_ = CreateComponent<TLookUp>("LUp_TBPN_B_03406");
  FillLookUp(*pnB03406_, {
                             {"Domyślny", kDefault},
                             {"!^D!~U!-tb!= = 0.05  Ściana zewnętrzna z wbudowanym oknem ", 0, "0.05"},
                             {"!^D!~U!-tb!= = 0.10  Ściana zewnętrzna z wbudowanymi drzwiami balkonowymi ", 1, "0.10"},
                         });
  teGlass_ = CreateComponent<TLookUp>("LUp_TBEN_12831_TeGlass");
  FillLookUp(*teGlass_, {
                            {"Domyślny", kDefault},
                            {"!^D!~U!-tb!= = 0.50  Otwór o powierzchni A <= 2 m2 ", 0, "0.50"},
                            {"!^D!~U!-tb!= = 0.40  Otwór o powierzchni 2 < A <= 4 m2 ", 1, "0.40"},
                            {"!^D!~U!-tb!= = 0.30  Otwór o powierzchni 4 < A <= 9 m2 ", 2, "0.30"},
                            {"!^D!~U!-tb!= = 0.20  Otwór o powierzchni 9 < A <= 20 m2 ", 3, "0.20"},
                            {"!^D!~U!-tb!= = 0.10  Otwór o powierzchni A > 20 m2 ", 4, "0.10"},
                        });
  strNP_ = CreateComponent<TLookUp>("LUp_TBEN_12831_StrNP");
  FillLookUp(*strNP_,
             {
                 {"Domyślny", kDefault},
                 {"!^D!~U!-tb!= = 0.00  Strop lekki ", 0, "0.00"},
                 {"!^D!~U!-tb!= = 0.00  Strop ciężki, 0 boków w kontakcie z powietrzem zewnętrznym ", 1, "0.00"},
                 {"!^D!~U!-tb!= = 0.05  Strop ciężki, 1 bok w kontakcie z powietrzem zewnętrznym ", 2, "0.05"},
                 {"!^D!~U!-tb!= = 0.10  Strop ciężki, 2 boki w kontakcie z powietrzem zewnętrznym ", 3, "0.10"},
                 {"!^D!~U!-tb!= = 0.15  Strop ciężki, 3 boki w kontakcie z powietrzem zewnętrznym ", 4, "0.15"},
                 {"!^D!~U!-tb!= = 0.20  Strop ciężki, 4 boki w kontakcie z powietrzem zewnętrznym ", 5, "0.20"},
             });
  dachSTD_ = CreateComponent<TLookUp>("LUp_TBEN_12831_DachSTD");
  FillLookUp(*dachSTD_,
             {
                 {"Domyślny", kDefault},
                 {"!^D!~U!-tb!= = 0.00  Dach lekki ", 0, "0.00"},
                 {"!^D!~U!-tb!= = 0.00  Dach ciężki, 0 boków w kontakcie z powietrzem zewnętrznym ", 1, "0.00"},
                 {"!^D!~U!-tb!= = 0.05  Dach ciężki, 1 bok w kontakcie z powietrzem zewnętrznym ", 2, "0.05"},
                 {"!^D!~U!-tb!= = 0.10  Dach ciężki, 2 boki w kontakcie z powietrzem zewnętrznym ", 3, "0.10"},
                 {"!^D!~U!-tb!= = 0.15  Dach ciężki, 3 boki w kontakcie z powietrzem zewnętrznym ", 4, "0.15"},
                 {"!^D!~U!-tb!= = 0.20  Dach ciężki, 4 boki w kontakcie z powietrzem zewnętrznym ", 5, "0.20"},
             });
  // Ceilings (first digit) and walls (second digit) crossing the insulation;
  // the id is the index of the wall allowance table.
  szAndSZG_ = CreateComponent<TLookUp>("LUp_TBEN_12831_SZAndSZG");
  FillLookUp(*szAndSZG_, {
                             {"Domyślny", kDefault},
                             {"#0/0", 0},
                             {"#0/1", 1},
                             {"#0/2", 2},
                             {"#1/0", 3},
                             {"#1/1", 4},
                             {"#1/2", 5},
                             {"#2/0", 6},
                             {"#2/1", 7},
                             {"#2/2", 8},
                         });
}

}  // namespace hqz
