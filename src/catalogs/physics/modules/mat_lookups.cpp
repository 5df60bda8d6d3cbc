/*
 * Writes the fixed entries of the material module's look-up lists and turns the text of a surface
 * material back into numbers. The fill functions keep no state and do not depend on one another;
 * the constructor of TDM_CatMat calls each once on a list it has just created. In the lists other
 * code works with the numeric ids, so captions and the order of entries can change more freely
 * than ids. The surface table and ParseSurfaceText are the two ends of one text format and have to
 * change together.
 */
#include "catalogs/physics/modules/mat_lookups.h"

#include <charconv>
#include <memory>

#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// The "other" entry of the material types, the component types and the data sources has the
// no-value integer as its id. By id alone, a value never set and a deliberate choice of "other"
// are therefore the same.
constexpr int32_t kNone = kNoValueInt;

// An entry holds no id, because its row number serves as one. Inserting, deleting or sorting rows
// would shift the id of every later row and make a kept id point to another material, so a new row
// belongs at the end. The caption does not identify a row either: "Mączka torfowa" occurs twice,
// with 0,76 and 0,8 as the last number. In "0,04|0,06|0,5" the lower ε is 0.04, the upper 0.06 and
// αS,c 0.5, while "||" gives no number at all.
struct TSurfaceEntry {
  TCpText Caption;
  const char* IdStr;
};

// The external-surface materials by id (their position).
constexpr TSurfaceEntry kSurfaceMaterials[] = {
    {"Inny"_cp, "||"},
    {"Aluminium gołe"_cp, "0,1||0,4"},
    {"Aluminium pierwotne"_cp, "0,04|0,06|0,5"},
    {"Aluminium silnie utlenione"_cp, "0,2|0,3|0,75"},
    {"Aluminium utlenione"_cp, "0,2|0,4|0,7"},
    {"Aluminium z chropowatą powierzchnią"_cp, "0,06|0,07|0,7"},
    {"Asfalt lany"_cp, "0,91||0,9"},
    {"Asfalt ponaftowy"_cp, "0,93||0,9"},
    {"Asfaltobeton"_cp, "0,85||0,9"},
    {"Azbest"_cp, "0,96||0,6"},
    {"Azbest bubuła"_cp, "0,93|0,95|0,38"},
    {"Azbest sypki włóknisty"_cp, "0,9||0,38"},
    {"Bakelit"_cp, "0,9||0,8"},
    {"Bazalt"_cp, "0,7||0,8"},
    {"Beton"_cp, "0,94||0,6"},
    {"Beton z kruszywa keramzytowego"_cp, "0,9||0,65"},
    {"Beton z żużla paleniskowego"_cp, "0,9||0,75"},
    {"Beton z żużla pumeksowego lub granulowanego"_cp, "0,9||0,75"},
    {"Beton zwykły z kruszywa kamiennego"_cp, "0,9||0,6"},
    {"Bitumen"_cp, "0,9||0,9"},
    {"Blacha stalowa goła"_cp, "0,65||0,5"},
    {"Blacha stalowa niklowana"_cp, "0,11||0,3"},
    {"Blacha stalowa ocynkowana błyszcząca"_cp, "0,23||0,4"},
    {"Blacha stalowa pokryta lśniącą warstwą tlenku"_cp, "0,82||0,4"},
    {"Blacha stalowa przetoczona goła"_cp, "0,3||0,4"},
    {"Blacha stalowa walcowana"_cp, "0,56||0,4"},
    {"Blacha trapezowa lub dachówkowa"_cp, "0,9||0,5"},
    {"Bloczki ścienne KONTRA-40 z trocinowiórobetonem"_cp, "0,9||0,7"},
    {"Bloczki ścienne mikrosferopopiołowe"_cp, "0,9||0,7"},
    {"Brąz chropowaty"_cp, "0,55||0,4"},
    {"Brąz polerowany"_cp, "0,1||0,4"},
    {"Cegla szamotowa"_cp, "0,75||0,7"},
    {"Cegła czerwona porowata"_cp, "0,88|0,96|0,75"},
    {"Cegła dziurawka"_cp, "0,9||0,75"},
    {"Cegła klinkierowa"_cp, "0,9||0,7"},
    {"Cegła kratówka"_cp, "0,9||0,75"},
    {"Cegła silikatowa"_cp, "0,9||0,46"},
    {"Cegła z glazurą"_cp, "0,75||0,7"},
    {"Cegły ceramiczna pełna"_cp, "0,9||0,75"},
    {"Cement"_cp, "0,9|0,96|0,6"},
    {"Ceramika"_cp, "0,9|0,95|0,75"},
    {"Chrom polerowany"_cp, "0,1||0,3"},
    {"Cynk utleniony"_cp, "0,1||0,4"},
    {"Dachówka cementowa"_cp, "0,9||0,6"},
    {"Dachówka ceramiczna"_cp, "0,9||0,75"},
    {"Drewno"_cp, "0,9|0,95|0,36"},
    {"Ebonit"_cp, "||0,8"},
    {"Emalia"_cp, "0,9||0,75"},
    {"Estrichgips"_cp, "0,9||0,75"},
    {"Farba aluminiowa"_cp, "0,52||0,4"},
    {"Farba błyszcząca"_cp, "0,9||0,7"},
    {"Farba matowa"_cp, "0,95||0,7"},
    {"Filc izolacyjny"_cp, "0,9||0,75"},
    {"Folia polietylenowa."_cp, "0,9||0,2"},
    {"Gazogips"_cp, "0,8||0,7"},
    {"Gips"_cp, "0,8|0,9|0,75"},
    {"Glazura"_cp, "0,9||0,6"},
    {"Glina"_cp, "0,95||0,39"},
    {"Glina piaszczysta"_cp, "0,9||0,39"},
    {"Grafit"_cp, "0,7|0,8|0,8"},
    {"Granit"_cp, "0,9||0,55"},
    {"Granulowane odpady pianki poliuretanowej"_cp, "0,9||0,5"},
    {"Granulowane odpady włókien syntetycznych"_cp, "0,9||0,5"},
    {"Grunt rodzimy pod budynkiem"_cp, "0,9||0,39"},
    {"Grunt roślinny"_cp, "0,9||0,39"},
    {"Gruzobeton"_cp, "0,9||0,68"},
    {"Guma"_cp, "0,95||0,75"},
    {"Ił"_cp, "0,9||0,39"},
    {"Izolacyjny wkład z włókniny syntetycznej"_cp, "0,9||0,75"},
    {"Jastrych gipsowy"_cp, "0,9||0,7"},
    {"Kamień"_cp, "0,9||0,6"},
    {"Lakier biały"_cp, "0,8|0,95|0,4"},
    {"Lakier czarny błyszczący"_cp, "0,875||0,8"},
    {"Lakier czarny matowy"_cp, "0,96|0,98|0,8"},
    {"Lakier emaliowany"_cp, "0,85|0,95|0,75"},
    {"Lastriko"_cp, "0,9||0,65"},
    {"Lód"_cp, "0,96|0,985|0,05"},
    {"Marmur"_cp, "0,93|0,94|0,46"},
    {"Maty z włókna szklanego"_cp, "0,9||0,5"},
    {"Mączka torfowa"_cp, "0,9||0,76"},
    {"Mączka torfowa"_cp, "0,9||0,8"},
    {"Miedź polerowana"_cp, "0,02||0,4"},
    {"Miedź utleniona"_cp, "0,6|0,9|0,4"},
    {"Miedź walcowana"_cp, "0,64||0,4"},
    {"Mosiądz utleniony"_cp, "0,5||0,4"},
    {"Mur z betonu komórkowego"_cp, "0,9||0,5"},
    {"Mur z cegły ceramicznej pełnej"_cp, "0,9||0,75"},
    {"Mur z cegły dziurawki"_cp, "0,9||0,75"},
    {"Mur z cegły klinkierowej"_cp, "0,9||0,7"},
    {"Mur z cegły kratówki"_cp, "0,9||0,75"},
    {"Mur z cegły silikatowej"_cp, "0,9||0,46"},
    {"Mur z kamienia łamanego"_cp, "0,9||0,6"},
    {"Niekiel utleniony"_cp, "0,2|0,5|0,4"},
    {"Nikiel nie utleniony"_cp, "0,15||0,4"},
    {"Odlew żelazny nie utleniony"_cp, "0,2||0,4"},
    {"Odlew żelazny przetoczony"_cp, "0,45||0,4"},
    {"Odlew żelazny utleniony"_cp, "0,6|0,95|0,4"},
    {"Ołów utleniony"_cp, "0,2|0,6|0,4"},
    {"Papa asfaltowa"_cp, "0,9||0,9"},
    {"Papa dachowa"_cp, "0,93|0,94|0,9"},
    {"Papier"_cp, "0,95||0,4"},
    {"Papier biały"_cp, "0,7|0,9|0,4"},
    {"Papier czarny matowy"_cp, "0,94||0,8"},
    {"PCW"_cp, "0,9||0,6"},
    {"Pianka poliuretanowa"_cp, "0,9||0,5"},
    {"Piasek"_cp, "0,9||0,76"},
    {"Piaskowiec"_cp, "0,9||0,66"},
    {"Plastik"_cp, "0,9||0,75"},
    {"Pleksiglas"_cp, "||0,3"},
    {"Płyta z włókien drzew"_cp, "0,95||0,36"},
    {"Płyty gipsowo-kartonowe"_cp, "0,9||0,7"},
    {"Płyty i bloki z gipsu"_cp, "0,9||0,75"},
    {"Płyty izolacyjne z odpadów z trzciny"_cp, "0,9||0,75"},
    {"Płyty korkowe asfaltowane"_cp, "0,9||0,8"},
    {"Płyty korkowe ekspandowane"_cp, "0,9||0,75"},
    {"Płyty okładzinowe ceramiczne"_cp, "0,9||0,75"},
    {"Płyty styrowiórowe"_cp, "0,9||0,65"},
    {"Płyty wiórkowo-cementowe"_cp, "0,9||0,65"},
    {"Płyty wiórowe"_cp, "0,9||0,36"},
    {"Płyty z paździerzy lnianych"_cp, "0,9||0,7"},
    {"Płyty z trzciny"_cp, "0,9||0,7"},
    {"Płyty z wełny mineralnej"_cp, "0,9||0,75"},
    {"Płyty ze słomy"_cp, "0,9||0,7"},
    {"Popioły lotne (ubijane)"_cp, "0,9||0,77"},
    {"Porcelana glazurowana"_cp, "0,92||0,7"},
    {"Sadza"_cp, "0,95|1|0,9"},
    {"Stal budowlana"_cp, "0,87||0,4"},
    {"Stal nierdzewna"_cp, "0,1|0,8|0,4"},
    {"Stal sprężynowa"_cp, "0,87||0,4"},
    {"Stal świeżo przetarta papierem ściernym"_cp, "0,24||0,4"},
    {"Styropian"_cp, "0,9||0,5"},
    {"Szamot"_cp, "0,75||0,7"},
    {"Szkło"_cp, "0,85|0,95|0,04"},
    {"Szkło organiczne (pleksiglas)"_cp, "0,9||0,3"},
    {"Szkło piankowe białe"_cp, "0,9||0,2"},
    {"Szkło piankowe czarne"_cp, "0,9||0,3"},
    {"Ściana z bloczków z betonu komórkowego"_cp, "0,9||0,5"},
    {"Śnieg"_cp, "0,83|0,9|0,3"},
    {"Śrut gumowy"_cp, "0,9||0,79"},
    {"Tektura"_cp, "0,9||0,4"},
    {"Terakota"_cp, "0,9|0,95|0,75"},
    {"Tlenek aluminium"_cp, "0,26|0,42|0,4"},
    {"Tynk"_cp, "0,8|0,91|0,75"},
    {"Tynk wapienny"_cp, "0,8||0,73"},
    {"Wapień zwykły"_cp, "0,9||0,47"},
    {"Wapno"_cp, "0,95||0,5"},
    {"Warstwa wody na powierzchni metalowej"_cp, "0,98||0,4"},
    {"Węgiel"_cp, "0,8|0,9|0,9"},
    {"Winidur"_cp, "0,9||0,5"},
    {"Wiórotrocinobeton i wiórobeton"_cp, "0,9||0,62"},
    {"Wióry drzewne luzem"_cp, "0,9||0,82"},
    {"Wióry drzewne ubijane"_cp, "0,9||0,83"},
    {"Włóknina syntetyczna"_cp, "0,9||0,75"},
    {"Włóknina syntetyczna prasowana"_cp, "0,9||0,75"},
    {"Woda"_cp, "0,92|0,98|0,04"},
    {"WOJŁOK"_cp, "0,9||0,75"},
    {"Wykładzina podłogowa PVC"_cp, "0,9||0,6"},
    {"Zaprawa"_cp, "0,89|0,91|0,75"},
    {"Ziemia"_cp, "0,92|0,96|0,39"},
    {"Żelazo nie utlenione"_cp, "0,1|0,2|0,4"},
    {"Żelazo utlenione"_cp, "0,5|0,9|0,4"},
    {"Żelazo ze rdzą"_cp, "0,5|0,7|0,6"},
    {"Żelbet"_cp, "0,9||0,6"},
    {"Żeliwo"_cp, "0,9||0,4"},
    {"Żeliwo chropowate utlenione"_cp, "0,95||0,6"},
    {"Żeliwo obtoczone"_cp, "0,44||0,6"},
    {"Żużel paleniskowy"_cp, "0,9||0,85"},
    {"Żużel wielkopiecowy granulat lub keramzyt"_cp, "0,9||0,86"},
    {"Żwir"_cp, "0,9||0,3"},
    {"Żywica anilinowa"_cp, "0,9||0,5"},
    {"Żywica fenolowa"_cp, "0,9||0,5"},
    {"Żywica kazeinowa"_cp, "0,9||0,5"},
    {"Żywica mocznikowa"_cp, "0,9||0,5"},
};

// Reads one part of a surface text, for example "0,985" as 0.985. Empty or unreadable text gives
// kNoValueFloat and not 0, since 0 would pass for a real emissivity.
double SurfaceNumber(const std::string& text) {
  if (text.empty()) return kNoValueFloat;
  std::string dotted = text;
  // from_chars accepts only a point as decimal separator, whatever the locale, so the commas are
  // replaced in a copy first. Without this step "0,9" would be read as 0 and stop at the comma.
  for (char& c : dotted)
    if (c == ',') c = '.';
  double value = 0;
  const auto [end, error] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
  // The whole text must have been used up. A number followed by anything else, such as "0,9 x",
  // counts as no value and is not cut down to 0.9.
  return error == std::errc() && end == dotted.data() + dotted.size() ? value : kNoValueFloat;
}

}  // namespace

// Like FillBCTypesLookUp, this also sets the caption of the list itself; the other fill functions
// leave that caption alone.
void FillHumCondLookUp(TLookUp& lookUp) {
  lookUp.Caption = "Warunki wilgotności"_cp;
  // An entry gives the caption, the id and then, where present, the id text and a hint.
  FillLookUp(lookUp, {{"Średnio wilgotne"_cp, 0, "SW"_cp}, {"Wilgotne"_cp, 1, "ISO6946"_cp}});
}

// The ids rise with the roughness, from 0 for very smooth to 5 for very rough, so the order of the
// numbers carries meaning and a new grade cannot simply take the next free id. The entries have no
// id text. Both material catalogues use this one list for their roughness field.
void FillRoughnessLookUp(TLookUp& lookUp) {
  FillLookUp(lookUp, {{"Bardzo gładka"_cp, 0},
                      {"Gładka"_cp, 1},
                      {"Średnio gładka"_cp, 2},
                      {"Średnio chropowata"_cp, 3},
                      {"Chropowata"_cp, 4},
                      {"Bardzo chropowata"_cp, 5}});
}

// The entries stand in the order in which they are listed, not by id: 32 comes third, 22 follows 2
// and 23 follows 6. A new type can therefore go anywhere in the list but needs an id not used yet.
// The numbers 12 and 14 have no entry, so code that runs through the ids must expect gaps. The
// type and its id text, such as 7 and "IZOL", belong together and should be moved as a pair.
void FillMatTypesLookUp(TLookUp& lookUp) {
  FillLookUp(lookUp, {{"Inny"_cp, kNone, "INN"_cp},
                      {"Zamieniacz"_cp, kMatTypReplacement, "ZAM"_cp},
                      {"Materiały różne"_cp, 32, "ROZ"_cp},
                      {"Asfalty"_cp, 1, "ASF"_cp},
                      {"Beton i ściany z betonu"_cp, 2, "BET"_cp},
                      {"Jastrychy"_cp, 22, "JASTR"_cp},
                      {"Drewno i materiały drewnopodobne"_cp, 3, "DREW"_cp},
                      {"Wyroby gipsowe"_cp, 4, "GIPS"_cp},
                      {"Kamienie i kruszywa"_cp, 5, "KAM"_cp},
                      {"Mury i stropy"_cp, 6, "MUR"_cp},
                      {"Stropy"_cp, 23, "STROP"_cp},
                      {"Materiały termoizolacyjne"_cp, 7, "IZOL"_cp},
                      {"Izolacje systemowe grzejnika podłogowego"_cp, 24, "PLYTAOP"_cp},
                      {"Tynki i zaprawy"_cp, 8, "TYNK"_cp},
                      {"Zasypki"_cp, 9, "ZAS"_cp},
                      {"Tworzywa sztuczne"_cp, 10, "TWSZT"_cp},
                      {"Metale"_cp, 11, "MET"_cp},
                      {"Szkło budowlane"_cp, 13, "SZKLO"_cp},
                      {"Pokrycia dachowe"_cp, 15, "DACH"_cp},
                      {"Okładziny ścienne"_cp, 16, "PLYT"_cp},
                      {"Wykładziny podłogowe"_cp, 17, "WYKL"_cp},
                      {"Pokrycia podłogowe"_cp, 25, "POKRP"_cp},
                      {"Izolacje wodochronne"_cp, 18, "IZWOD"_cp},
                      {"Warstwy powietrzne niewentylowane"_cp, 19, "WP"_cp},
                      {"Warstwy powietrzne słabo wentylowane"_cp, 20, "WPSW"_cp},
                      {"Warstwy powietrzne dobrze wentylowane"_cp, 21, "WPDW"_cp}});
}

// The ids form two runs, 0 to 19 and 100 to 108. Entries 17 to 19 are not single components but
// sums for results: walls and floors on the ground together, heat for ventilation, and the total.
// TDM_CatMat serves captions and hints from this list to other code by id, so the entries must
// exist even where nobody picks them.
void FillBCTypesLookUp(TLookUp& lookUp) {
  lookUp.Caption = "Typy przegród budowlanych"_cp;
  // Several captions are shortened, and the hint then holds the full wording, as for id 10. A hint
  // split over two lines is one text: neighbouring literals are joined by the compiler, with the
  // suffix repeated on each piece. Entry 16 has to stay in this table, because the line after the
  // call looks it up and uses the result without testing for null.
  FillLookUp(
      lookUp,
      {{"Inny typ przegrody"_cp, kNone, "INNY"_cp},
       {"Drzwi wewnętrzne"_cp, 0, "DW"_cp},
       {"Drzwi zewnętrzne"_cp, 1, "DZ"_cp},
       {"Okno (świetlik) wewnętrzne"_cp, 2, "OKW"_cp},
       {"Okno (świetlik) zewnętrzne"_cp, 3, "OKZ"_cp},
       {"Dach"_cp, 4, "DACH"_cp},
       {"Podłoga na gruncie"_cp, 5, "PG"_cp},
       {"Podłoga w piwnicy"_cp, 6, "PGP"_cp},
       {"Strop ciepło do dołu"_cp, 7, "STRD"_cp},
       {"Strop ciepło do góry"_cp, 8, "STRG"_cp},
       {"Strop zewnętrzny"_cp, 9, "STRZ"_cp},
       {"Strop pod nieogrz. poddaszem"_cp, 10, "STRPP"_cp, "Strop pod nieogrzewanym poddaszem"_cp},
       {"Stropodach niewentylowany"_cp, 11, "STDNW"_cp},
       {"Stropodach wentylowany"_cp, 12, "STDW"_cp},
       {"Ściana zewnętrzna przy gruncie"_cp, 13, "SZG"_cp},
       {"Ściana wewnętrzna"_cp, 14, "SW"_cp},
       {"Ściana zewnętrzna"_cp, 15, "SZ"_cp},
       {"Podłoga na gruncie II strefa"_cp, 16, "PG2"_cp},
       {"Ściany i podłogi na gruncie"_cp, 17},
       {"Ciepło na wentylację"_cp, 18, ""_cp, "Energia cieplna potrzebna na ogrzanie powietrza wentylacyjnego."_cp},
       {"Razem"_cp, 19},
       {"Strop nad nieogrzew. piwnicą"_cp, 100, "STRNNP"_cp,
        "Strop nad nieogrzewanym podziemiem lub nad zamkniętymi przestrzeniami podpodłogowymi."_cp},
       {"Strop nad ogrzewaną piwnicą"_cp, 101, "STRNOP"_cp, "Strop nad ogrzewaną piwnicą."_cp},
       {"Okna zewnętrzne połaciowe"_cp, 102, "OKZP"_cp, "Okna zewnętrzne połaciowe."_cp},
       {"Okna zewnętrzne w pom. nieogrzew."_cp, 103, "OKZPN"_cp, "Okna w pomieszczeniach nieogrzewanych."_cp},
       {"Ściana dylatacyjna szcz. do 5 cm"_cp, 104, "SWD"_cp,
        "Ściana przyległa do szczeliny dylatacyjnej o szerokości do 5 cm, trwale zamkniętych i wypełnionych "_cp
        "izolacja cieplna na\r\ngłębokości co najmniej 20 cm."_cp},
       {"Ściana dylatacyjna szcz. powyżej 5 cm"_cp, 105, "SWD5"_cp,
        "Ściana przyległa do szczeliny dylatacyjnej o szerokości powyżej 5 cm, niezależnie od przyjętego sposobu "_cp
        "zamknięcia i\r\nzaizolowania szczeliny."_cp},
       {"Okno do przestrzeni nieogrzewanej"_cp, 106, "OKWUH"_cp,
        "Okno wewnętrzne oddzielające pomieszczenie ogrzewane od nieogrzewanego."_cp},
       {"Ściana do przestrzeni nieogrzewanej"_cp, 107, "SWUH"_cp,
        "Ściana wewnętrzna oddzielająca przestrzeń ogrzewaną od przestrzeni nieogrzewanej."_cp},
       {"Strop do przestrzeni nieogrzewanej"_cp, 108, "STRUH"_cp,
        "Strop wewnętrzny oddzielający przestrzeń ogrzewaną od przestrzeni nieogrzewanej."_cp}});
  // Read from older catalogues, no longer offered.
  lookUp.ItemById(16)->SetVisible(false);
}

// The ids are 1, 2, 4 and 5 besides the "other" entry; 3 has no entry, so the id is not the
// position in the list. The same list is given to the data source fields of both material
// catalogues.
void FillDataSourceLookUp(TLookUp& lookUp) {
  FillLookUp(lookUp, {{"Inne"_cp, kNone, ""_cp, "Element wprowadzony poprawnie"_cp},
                      {"PN-EN 12524"_cp, 1},
                      {"PN-82 B-02020"_cp, 2, ""_cp, "PN-82 B-02020"_cp},
                      {"PN-EN 6496"_cp, 4},
                      {"PN-EN 1745"_cp, 5}});
}

// The id 2 has no entry. The project's norm field does not use this list directly but a sub-list,
// into which TDM_CatMat includes only kUNormEN6946. A norm added here is therefore known by id and
// caption, yet cannot be chosen until the module includes it as well.
void FillUNormLookUp(TLookUp& lookUp) {
  FillLookUp(lookUp, {{"PN-91/B-02020"_cp, kUNormPN91, "PN"_cp},
                      {"PN-EN ISO 6946"_cp, 1, "EN"_cp},
                      {"SNIP-Białoruś"_cp, kUNormSNIPBelarus, "SNIP BIA"_cp},
                      {"SNIP-Rosja"_cp, kUNormSNIPRussia, "SNIP-RUS"_cp},
                      {"SNIP-Ukraina"_cp, kUNormSNIPUkraine, "SNIP-UKR"_cp},
                      {"DIN-Niemcy"_cp, kUNormDIN, "DIN"_cp}});
}

// Adds the items one by one, because their ids come from the position and are not written in the
// table. The first row gets 0, "Aluminium gołe" 1 and "Aluminium pierwotne" 2. Each item is handed
// over as a unique_ptr, so the list owns it. The third argument keeps the unparsed numbers as id
// text, which the module later returns through its ExternalSurfaceText hook.
void FillExternalSurfaceMatLookUp(TLookUp& lookUp) {
  int32_t id = 0;
  for (const TSurfaceEntry& e : kSurfaceMaterials)
    lookUp.GetItemList().Add(std::make_unique<TLookUpItem>(std::string(e.Caption), id++, e.IdStr));
}

// Splits the text at the bars into three parts and converts each on its own, so one missing number
// does not affect the others. "0,1||0,4" gives a lower ε of 0.1, no upper ε, αS,c of 0.4 and
// therefore ε 0.1. An empty text, which the module's hook returns for an unknown id, gives no
// value in all four members.
TSurfaceValues ParseSurfaceText(const std::string& idStr) {
  std::string parts[3];
  size_t start = 0;
  // After a bar at the very end, start equals the size, and substr then returns an empty part
  // instead of throwing. Parts not reached stay empty, and text after a third bar is ignored.
  for (int i = 0; i < 3 && start <= idStr.size(); ++i) {
    const size_t bar = idStr.find('|', start);
    parts[i] = idStr.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // The rest of the text was the last part. Without the break, npos + 1 would wrap round to 0
    // and the next pass would read the first part again.
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  // The values follow the order of the members in TSurfaceValues, so reordering that struct would
  // silently swap them. The first is only a placeholder until the next statement.
  TSurfaceValues v{kNoValueFloat, SurfaceNumber(parts[0]), SurfaceNumber(parts[1]), SurfaceNumber(parts[2])};
  // The mean is taken only when both limits are present, since the no-value number must not enter
  // the sum: "0,9|0,95|0,75" gives 0.925. Otherwise the lower limit is used as it is, so "||0,8"
  // has no ε but still has its αS,c.
  v.Emissivity = IsNoValueFloat(v.EmissivityLow) || IsNoValueFloat(v.EmissivityHigh)
                     ? v.EmissivityLow
                     : (v.EmissivityLow + v.EmissivityHigh) / 2;
  return v;
}

}  // namespace hqz
