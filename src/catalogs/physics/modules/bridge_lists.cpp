// The lists of the thermal-bridge module: the bridge types in their display
// order and the simplified allowances ΔUtb (the value of an entry is its
// identifier text).
#include "catalogs/physics/modules/bridge_module.h"
#include "core/values/no_value.h"

namespace hqz {

// Called by the constructor before it hands out a list, since types_ and the other list pointers
// stay null until their CreateComponent call here. The lists belong to the module as components,
// so the members merely borrow them.
void TDM_CatThermalBridge::BuildLists() {
  types_ = CreateComponent<TCatTypesLookUp>("LUp_Types");
  // An entry reads caption, id, code. The id is what a bridge's type is compared with, while the
  // row's place sets the display order: R has id 0 but stands sixth. Moving a row changes the
  // order that BridgeTypes reports; changing an id cuts the bridges of that type off from their
  // caption. Caption and code can differ too: id 7 shows RIW and has the code IWR.
  FillLookUp(*types_, {
                          {"ZAM"_cp, 255, "ZAM"_cp},
                          {"Nie obliczaj mostka dla takiego przypadku"_cp, 254, "NC"_cp},
                          {"C (Naroże)"_cp, 2, "C"_cp},
                          {"CC (Naroże wklęsłe)"_cp, 10, "CC"_cp},
                          {"IW (Ściana zewnętrzna / Ściana wewnętrzna)"_cp, 4, "IW"_cp},
                          {"R (Dach / Ściana zewnętrzna)"_cp, 0, "R"_cp},
                          {"RIW (Dach / ściana wewnętrzna)"_cp, 7, "IWR"_cp},
                          {"F (Strop / Ściana zewnętrzna)"_cp, 3, "F"_cp},
                          {"FE (Strop zewnętrzny / Ściana zewnętrzna)"_cp, 8, "FE"_cp},
                          {"FEIW (Strop zewnętrzny / Ściana wewnętrzna)"_cp, 9, "IWFE"_cp},
                          {"B (Balkon / Ściana zewnętrzna)"_cp, 1, "B"_cp},
                          {"P (Słup)"_cp, 5, "P"_cp},
                          {"W (Otwór okienny lub drzwiowy)"_cp, 6, "W"_cp},
                          {"D (Otwór drzwiowy)"_cp, 19, "D"_cp},
                          {"CG (Naroże w gruncie)"_cp, 11, "CG"_cp},
                          {"CCG (Naroże wklęsłe w gruncie)"_cp, 12, "CCG"_cp},
                          {"IWG (Ściana wewnętrzna / Ściana zewnętrzna przy gruncie)"_cp, 13, "IWG"_cp},
                          {"FG (Strop / Ściana zewnętrzna przy gruncie)"_cp, 14, "FG"_cp},
                          {"IWGF (Ściana wewnętrzna / Podłoga na gruncie lub w piwnicy)"_cp, 17, "IWGF"_cp},
                          {"GF (Podłoga na gruncie / Ściana zewnętrzna)"_cp, 15, "GF"_cp},
                          {"GFG (Podłoga w piwnicy / Ściana zewnętrzna przy gruncie)"_cp, 16, "GFG"_cp},
                          {"PG (Słup w ścianie przy gruncie)"_cp, 18, "PG"_cp},
                      });

  // The default entry carries the no-value integer because 0 is the id of a real entry in each
  // list below.
  constexpr int32_t kDefault = kNoValueInt;
  pnB03406_ = CreateComponent<TLookUp>("LUp_TBPN_B_03406");
  // The allowance stands twice in an entry, in the caption for the reader and in the identifier
  // text as the value, so both have to change together. The !^D in the captions draws the Greek
  // delta from the symbol font.
  FillLookUp(*pnB03406_, {
                             {"Domyślny"_cp, kDefault},
                             {"!^D!~U!-tb!= = 0.05  Ściana zewnętrzna z wbudowanym oknem "_cp, 0, "0.05"_cp},
                             {"!^D!~U!-tb!= = 0.10  Ściana zewnętrzna z wbudowanymi drzwiami balkonowymi "_cp, 1, "0.10"_cp},
                         });
  teGlass_ = CreateComponent<TLookUp>("LUp_TBEN_12831_TeGlass");
  // An upper area bound belongs to its own band: an opening of exactly 4 m2 takes id 1 with 0.40,
  // one just above it id 2 with 0.30.
  FillLookUp(*teGlass_, {
                            {"Domyślny"_cp, kDefault},
                            {"!^D!~U!-tb!= = 0.50  Otwór o powierzchni A <= 2 m2 "_cp, 0, "0.50"_cp},
                            {"!^D!~U!-tb!= = 0.40  Otwór o powierzchni 2 < A <= 4 m2 "_cp, 1, "0.40"_cp},
                            {"!^D!~U!-tb!= = 0.30  Otwór o powierzchni 4 < A <= 9 m2 "_cp, 2, "0.30"_cp},
                            {"!^D!~U!-tb!= = 0.20  Otwór o powierzchni 9 < A <= 20 m2 "_cp, 3, "0.20"_cp},
                            {"!^D!~U!-tb!= = 0.10  Otwór o powierzchni A > 20 m2 "_cp, 4, "0.10"_cp},
                        });
  strNP_ = CreateComponent<TLookUp>("LUp_TBEN_12831_StrNP");
  // Ids 0 and 1 share the text 0.00, so only the id tells these two entries apart. For heavy
  // ceilings the id is the number of exposed sides plus one and the allowance is 0.05 per side:
  // two sides give id 3 and 0.10.
  FillLookUp(*strNP_,
             {
                 {"Domyślny"_cp, kDefault},
                 {"!^D!~U!-tb!= = 0.00  Strop lekki "_cp, 0, "0.00"_cp},
                 {"!^D!~U!-tb!= = 0.00  Strop ciężki, 0 boków w kontakcie z powietrzem zewnętrznym "_cp, 1, "0.00"_cp},
                 {"!^D!~U!-tb!= = 0.05  Strop ciężki, 1 bok w kontakcie z powietrzem zewnętrznym "_cp, 2, "0.05"_cp},
                 {"!^D!~U!-tb!= = 0.10  Strop ciężki, 2 boki w kontakcie z powietrzem zewnętrznym "_cp, 3, "0.10"_cp},
                 {"!^D!~U!-tb!= = 0.15  Strop ciężki, 3 boki w kontakcie z powietrzem zewnętrznym "_cp, 4, "0.15"_cp},
                 {"!^D!~U!-tb!= = 0.20  Strop ciężki, 4 boki w kontakcie z powietrzem zewnętrznym "_cp, 5, "0.20"_cp},
             });
  dachSTD_ = CreateComponent<TLookUp>("LUp_TBEN_12831_DachSTD");
  // The ids climb as in the ceiling list, so id 4 is a heavy roof with three exposed sides and
  // 0.15.
  FillLookUp(*dachSTD_,
             {
                 {"Domyślny"_cp, kDefault},
                 {"!^D!~U!-tb!= = 0.00  Dach lekki "_cp, 0, "0.00"_cp},
                 {"!^D!~U!-tb!= = 0.00  Dach ciężki, 0 boków w kontakcie z powietrzem zewnętrznym "_cp, 1, "0.00"_cp},
                 {"!^D!~U!-tb!= = 0.05  Dach ciężki, 1 bok w kontakcie z powietrzem zewnętrznym "_cp, 2, "0.05"_cp},
                 {"!^D!~U!-tb!= = 0.10  Dach ciężki, 2 boki w kontakcie z powietrzem zewnętrznym "_cp, 3, "0.10"_cp},
                 {"!^D!~U!-tb!= = 0.15  Dach ciężki, 3 boki w kontakcie z powietrzem zewnętrznym "_cp, 4, "0.15"_cp},
                 {"!^D!~U!-tb!= = 0.20  Dach ciężki, 4 boki w kontakcie z powietrzem zewnętrznym "_cp, 5, "0.20"_cp},
             });
  // Ceilings (first digit) and walls (second digit) crossing the insulation;
  // the id is the index of the wall allowance table.
  szAndSZG_ = CreateComponent<TLookUp>("LUp_TBEN_12831_SZAndSZG");
  // The id is three times the first digit plus the second: #1/2 has id 3 * 1 + 2 = 5. These
  // entries have no identifier text, so the id alone carries the choice, and a row inserted in the
  // middle must not renumber the others.
  FillLookUp(*szAndSZG_, {
                             {"Domyślny"_cp, kDefault},
                             {"#0/0"_cp, 0},
                             {"#0/1"_cp, 1},
                             {"#0/2"_cp, 2},
                             {"#1/0"_cp, 3},
                             {"#1/1"_cp, 4},
                             {"#1/2"_cp, 5},
                             {"#2/0"_cp, 6},
                             {"#2/1"_cp, 7},
                             {"#2/2"_cp, 8},
                         });
}

}  // namespace hqz
