#include "catalogs/physics/modules/mat_lookups.h"

#include <charconv>
#include <memory>

#include "core/base/codepage.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

struct TEntry {
  const char* Caption;
  int32_t Id;
  const char* IdStr;
  const char* Hint;
  bool Visible;
};

void Fill(TLookUp& lookUp, std::initializer_list<TEntry> entries) {
  for (const TEntry& e : entries) {
    auto item = std::make_unique<TLookUpItem>(ToCp1250(e.Caption), e.Id, ToCp1250(e.IdStr), ToCp1250(e.Hint));
    if (!e.Visible) item->SetVisible(false);
    lookUp.GetItemList().Add(std::move(item));
  }
}

constexpr int32_t kNone = kNoValueInt;

struct TSurfaceEntry {
  const char* Caption;
  const char* IdStr;
};

// The external-surface materials by id (their position).
constexpr TSurfaceEntry kSurfaceMaterials[] = {
    {"Inny", "||"},
    {"Aluminium gołe", "0,1||0,4"},
    {"Aluminium pierwotne", "0,04|0,06|0,5"},
    {"Aluminium silnie utlenione", "0,2|0,3|0,75"},
    {"Aluminium utlenione", "0,2|0,4|0,7"},
    {"Aluminium z chropowatą powierzchnią", "0,06|0,07|0,7"},
    {"Asfalt lany", "0,91||0,9"},
    {"Asfalt ponaftowy", "0,93||0,9"},
    {"Asfaltobeton", "0,85||0,9"},
    {"Azbest", "0,96||0,6"},
    {"Azbest bubuła", "0,93|0,95|0,38"},
    {"Azbest sypki włóknisty", "0,9||0,38"},
    {"Bakelit", "0,9||0,8"},
    {"Bazalt", "0,7||0,8"},
    {"Beton", "0,94||0,6"},
    {"Beton z kruszywa keramzytowego", "0,9||0,65"},
    {"Beton z żużla paleniskowego", "0,9||0,75"},
    {"Beton z żużla pumeksowego lub granulowanego", "0,9||0,75"},
    {"Beton zwykły z kruszywa kamiennego", "0,9||0,6"},
    {"Bitumen", "0,9||0,9"},
    {"Blacha stalowa goła", "0,65||0,5"},
    {"Blacha stalowa niklowana", "0,11||0,3"},
    {"Blacha stalowa ocynkowana błyszcząca", "0,23||0,4"},
    {"Blacha stalowa pokryta lśniącą warstwą tlenku", "0,82||0,4"},
    {"Blacha stalowa przetoczona goła", "0,3||0,4"},
    {"Blacha stalowa walcowana", "0,56||0,4"},
    {"Blacha trapezowa lub dachówkowa", "0,9||0,5"},
    {"Bloczki ścienne KONTRA-40 z trocinowiórobetonem", "0,9||0,7"},
    {"Bloczki ścienne mikrosferopopiołowe", "0,9||0,7"},
    {"Brąz chropowaty", "0,55||0,4"},
    {"Brąz polerowany", "0,1||0,4"},
    {"Cegla szamotowa", "0,75||0,7"},
    {"Cegła czerwona porowata", "0,88|0,96|0,75"},
    {"Cegła dziurawka", "0,9||0,75"},
    {"Cegła klinkierowa", "0,9||0,7"},
    {"Cegła kratówka", "0,9||0,75"},
    {"Cegła silikatowa", "0,9||0,46"},
    {"Cegła z glazurą", "0,75||0,7"},
    {"Cegły ceramiczna pełna", "0,9||0,75"},
    {"Cement", "0,9|0,96|0,6"},
    {"Ceramika", "0,9|0,95|0,75"},
    {"Chrom polerowany", "0,1||0,3"},
    {"Cynk utleniony", "0,1||0,4"},
    {"Dachówka cementowa", "0,9||0,6"},
    {"Dachówka ceramiczna", "0,9||0,75"},
    {"Drewno", "0,9|0,95|0,36"},
    {"Ebonit", "||0,8"},
    {"Emalia", "0,9||0,75"},
    {"Estrichgips", "0,9||0,75"},
    {"Farba aluminiowa", "0,52||0,4"},
    {"Farba błyszcząca", "0,9||0,7"},
    {"Farba matowa", "0,95||0,7"},
    {"Filc izolacyjny", "0,9||0,75"},
    {"Folia polietylenowa.", "0,9||0,2"},
    {"Gazogips", "0,8||0,7"},
    {"Gips", "0,8|0,9|0,75"},
    {"Glazura", "0,9||0,6"},
    {"Glina", "0,95||0,39"},
    {"Glina piaszczysta", "0,9||0,39"},
    {"Grafit", "0,7|0,8|0,8"},
    {"Granit", "0,9||0,55"},
    {"Granulowane odpady pianki poliuretanowej", "0,9||0,5"},
    {"Granulowane odpady włókien syntetycznych", "0,9||0,5"},
    {"Grunt rodzimy pod budynkiem", "0,9||0,39"},
    {"Grunt roślinny", "0,9||0,39"},
    {"Gruzobeton", "0,9||0,68"},
    {"Guma", "0,95||0,75"},
    {"Ił", "0,9||0,39"},
    {"Izolacyjny wkład z włókniny syntetycznej", "0,9||0,75"},
    {"Jastrych gipsowy", "0,9||0,7"},
    {"Kamień", "0,9||0,6"},
    {"Lakier biały", "0,8|0,95|0,4"},
    {"Lakier czarny błyszczący", "0,875||0,8"},
    {"Lakier czarny matowy", "0,96|0,98|0,8"},
    {"Lakier emaliowany", "0,85|0,95|0,75"},
    {"Lastriko", "0,9||0,65"},
    {"Lód", "0,96|0,985|0,05"},
    {"Marmur", "0,93|0,94|0,46"},
    {"Maty z włókna szklanego", "0,9||0,5"},
    {"Mączka torfowa", "0,9||0,76"},
    {"Mączka torfowa", "0,9||0,8"},
    {"Miedź polerowana", "0,02||0,4"},
    {"Miedź utleniona", "0,6|0,9|0,4"},
    {"Miedź walcowana", "0,64||0,4"},
    {"Mosiądz utleniony", "0,5||0,4"},
    {"Mur z betonu komórkowego", "0,9||0,5"},
    {"Mur z cegły ceramicznej pełnej", "0,9||0,75"},
    {"Mur z cegły dziurawki", "0,9||0,75"},
    {"Mur z cegły klinkierowej", "0,9||0,7"},
    {"Mur z cegły kratówki", "0,9||0,75"},
    {"Mur z cegły silikatowej", "0,9||0,46"},
    {"Mur z kamienia łamanego", "0,9||0,6"},
    {"Niekiel utleniony", "0,2|0,5|0,4"},
    {"Nikiel nie utleniony", "0,15||0,4"},
    {"Odlew żelazny nie utleniony", "0,2||0,4"},
    {"Odlew żelazny przetoczony", "0,45||0,4"},
    {"Odlew żelazny utleniony", "0,6|0,95|0,4"},
    {"Ołów utleniony", "0,2|0,6|0,4"},
    {"Papa asfaltowa", "0,9||0,9"},
    {"Papa dachowa", "0,93|0,94|0,9"},
    {"Papier", "0,95||0,4"},
    {"Papier biały", "0,7|0,9|0,4"},
    {"Papier czarny matowy", "0,94||0,8"},
    {"PCW", "0,9||0,6"},
    {"Pianka poliuretanowa", "0,9||0,5"},
    {"Piasek", "0,9||0,76"},
    {"Piaskowiec", "0,9||0,66"},
    {"Plastik", "0,9||0,75"},
    {"Pleksiglas", "||0,3"},
    {"Płyta z włókien drzew", "0,95||0,36"},
    {"Płyty gipsowo-kartonowe", "0,9||0,7"},
    {"Płyty i bloki z gipsu", "0,9||0,75"},
    {"Płyty izolacyjne z odpadów z trzciny", "0,9||0,75"},
    {"Płyty korkowe asfaltowane", "0,9||0,8"},
    {"Płyty korkowe ekspandowane", "0,9||0,75"},
    {"Płyty okładzinowe ceramiczne", "0,9||0,75"},
    {"Płyty styrowiórowe", "0,9||0,65"},
    {"Płyty wiórkowo-cementowe", "0,9||0,65"},
    {"Płyty wiórowe", "0,9||0,36"},
    {"Płyty z paździerzy lnianych", "0,9||0,7"},
    {"Płyty z trzciny", "0,9||0,7"},
    {"Płyty z wełny mineralnej", "0,9||0,75"},
    {"Płyty ze słomy", "0,9||0,7"},
    {"Popioły lotne (ubijane)", "0,9||0,77"},
    {"Porcelana glazurowana", "0,92||0,7"},
    {"Sadza", "0,95|1|0,9"},
    {"Stal budowlana", "0,87||0,4"},
    {"Stal nierdzewna", "0,1|0,8|0,4"},
    {"Stal sprężynowa", "0,87||0,4"},
    {"Stal świeżo przetarta papierem ściernym", "0,24||0,4"},
    {"Styropian", "0,9||0,5"},
    {"Szamot", "0,75||0,7"},
    {"Szkło", "0,85|0,95|0,04"},
    {"Szkło organiczne (pleksiglas)", "0,9||0,3"},
    {"Szkło piankowe białe", "0,9||0,2"},
    {"Szkło piankowe czarne", "0,9||0,3"},
    {"Ściana z bloczków z betonu komórkowego", "0,9||0,5"},
    {"Śnieg", "0,83|0,9|0,3"},
    {"Śrut gumowy", "0,9||0,79"},
    {"Tektura", "0,9||0,4"},
    {"Terakota", "0,9|0,95|0,75"},
    {"Tlenek aluminium", "0,26|0,42|0,4"},
    {"Tynk", "0,8|0,91|0,75"},
    {"Tynk wapienny", "0,8||0,73"},
    {"Wapień zwykły", "0,9||0,47"},
    {"Wapno", "0,95||0,5"},
    {"Warstwa wody na powierzchni metalowej", "0,98||0,4"},
    {"Węgiel", "0,8|0,9|0,9"},
    {"Winidur", "0,9||0,5"},
    {"Wiórotrocinobeton i wiórobeton", "0,9||0,62"},
    {"Wióry drzewne luzem", "0,9||0,82"},
    {"Wióry drzewne ubijane", "0,9||0,83"},
    {"Włóknina syntetyczna", "0,9||0,75"},
    {"Włóknina syntetyczna prasowana", "0,9||0,75"},
    {"Woda", "0,92|0,98|0,04"},
    {"WOJŁOK", "0,9||0,75"},
    {"Wykładzina podłogowa PVC", "0,9||0,6"},
    {"Zaprawa", "0,89|0,91|0,75"},
    {"Ziemia", "0,92|0,96|0,39"},
    {"Żelazo nie utlenione", "0,1|0,2|0,4"},
    {"Żelazo utlenione", "0,5|0,9|0,4"},
    {"Żelazo ze rdzą", "0,5|0,7|0,6"},
    {"Żelbet", "0,9||0,6"},
    {"Żeliwo", "0,9||0,4"},
    {"Żeliwo chropowate utlenione", "0,95||0,6"},
    {"Żeliwo obtoczone", "0,44||0,6"},
    {"Żużel paleniskowy", "0,9||0,85"},
    {"Żużel wielkopiecowy granulat lub keramzyt", "0,9||0,86"},
    {"Żwir", "0,9||0,3"},
    {"Żywica anilinowa", "0,9||0,5"},
    {"Żywica fenolowa", "0,9||0,5"},
    {"Żywica kazeinowa", "0,9||0,5"},
    {"Żywica mocznikowa", "0,9||0,5"},
};

double SurfaceNumber(const std::string& text) {
  if (text.empty()) return kNoValueFloat;
  std::string dotted = text;
  for (char& c : dotted)
    if (c == ',') c = '.';
  double value = 0;
  const auto [end, error] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
  return error == std::errc() && end == dotted.data() + dotted.size() ? value : kNoValueFloat;
}

}  // namespace

void FillHumCondLookUp(TLookUp& lookUp) {
  lookUp.Caption = ToCp1250("Warunki wilgotności");
  Fill(lookUp, {{"Średnio wilgotne", 0, "SW", "", true}, {"Wilgotne", 1, "ISO6946", "", true}});
}

void FillRoughnessLookUp(TLookUp& lookUp) {
  Fill(lookUp, {{"Bardzo gładka", 0, "", "", true},
                {"Gładka", 1, "", "", true},
                {"Średnio gładka", 2, "", "", true},
                {"Średnio chropowata", 3, "", "", true},
                {"Chropowata", 4, "", "", true},
                {"Bardzo chropowata", 5, "", "", true}});
}

void FillMatTypesLookUp(TLookUp& lookUp) {
  Fill(lookUp, {{"Inny", kNone, "INN", "", true},
                {"Zamieniacz", kMatTypReplacement, "ZAM", "", true},
                {"Materiały różne", 32, "ROZ", "", true},
                {"Asfalty", 1, "ASF", "", true},
                {"Beton i ściany z betonu", 2, "BET", "", true},
                {"Jastrychy", 22, "JASTR", "", true},
                {"Drewno i materiały drewnopodobne", 3, "DREW", "", true},
                {"Wyroby gipsowe", 4, "GIPS", "", true},
                {"Kamienie i kruszywa", 5, "KAM", "", true},
                {"Mury i stropy", 6, "MUR", "", true},
                {"Stropy", 23, "STROP", "", true},
                {"Materiały termoizolacyjne", 7, "IZOL", "", true},
                {"Izolacje systemowe grzejnika podłogowego", 24, "PLYTAOP", "", true},
                {"Tynki i zaprawy", 8, "TYNK", "", true},
                {"Zasypki", 9, "ZAS", "", true},
                {"Tworzywa sztuczne", 10, "TWSZT", "", true},
                {"Metale", 11, "MET", "", true},
                {"Szkło budowlane", 13, "SZKLO", "", true},
                {"Pokrycia dachowe", 15, "DACH", "", true},
                {"Okładziny ścienne", 16, "PLYT", "", true},
                {"Wykładziny podłogowe", 17, "WYKL", "", true},
                {"Pokrycia podłogowe", 25, "POKRP", "", true},
                {"Izolacje wodochronne", 18, "IZWOD", "", true},
                {"Warstwy powietrzne niewentylowane", 19, "WP", "", true},
                {"Warstwy powietrzne słabo wentylowane", 20, "WPSW", "", true},
                {"Warstwy powietrzne dobrze wentylowane", 21, "WPDW", "", true}});
}

void FillBCTypesLookUp(TLookUp& lookUp) {
  lookUp.Caption = ToCp1250("Typy przegród budowlanych");
  Fill(lookUp,
       {{"Inny typ przegrody", kNone, "INNY", "", true},
        {"Drzwi wewnętrzne", 0, "DW", "", true},
        {"Drzwi zewnętrzne", 1, "DZ", "", true},
        {"Okno (świetlik) wewnętrzne", 2, "OKW", "", true},
        {"Okno (świetlik) zewnętrzne", 3, "OKZ", "", true},
        {"Dach", 4, "DACH", "", true},
        {"Podłoga na gruncie", 5, "PG", "", true},
        {"Podłoga w piwnicy", 6, "PGP", "", true},
        {"Strop ciepło do dołu", 7, "STRD", "", true},
        {"Strop ciepło do góry", 8, "STRG", "", true},
        {"Strop zewnętrzny", 9, "STRZ", "", true},
        {"Strop pod nieogrz. poddaszem", 10, "STRPP", "Strop pod nieogrzewanym poddaszem", true},
        {"Stropodach niewentylowany", 11, "STDNW", "", true},
        {"Stropodach wentylowany", 12, "STDW", "", true},
        {"Ściana zewnętrzna przy gruncie", 13, "SZG", "", true},
        {"Ściana wewnętrzna", 14, "SW", "", true},
        {"Ściana zewnętrzna", 15, "SZ", "", true},
        {"Podłoga na gruncie II strefa", 16, "PG2", "", false},
        {"Ściany i podłogi na gruncie", 17, "", "", true},
        {"Ciepło na wentylację", 18, "", "Energia cieplna potrzebna na ogrzanie powietrza wentylacyjnego.", true},
        {"Razem", 19, "", "", true},
        {"Strop nad nieogrzew. piwnicą", 100, "STRNNP",
         "Strop nad nieogrzewanym podziemiem lub nad zamkniętymi przestrzeniami podpodłogowymi.", true},
        {"Strop nad ogrzewaną piwnicą", 101, "STRNOP", "Strop nad ogrzewaną piwnicą.", true},
        {"Okna zewnętrzne połaciowe", 102, "OKZP", "Okna zewnętrzne połaciowe.", true},
        {"Okna zewnętrzne w pom. nieogrzew.", 103, "OKZPN", "Okna w pomieszczeniach nieogrzewanych.", true},
        {"Ściana dylatacyjna szcz. do 5 cm", 104, "SWD",
         "Ściana przyległa do szczeliny dylatacyjnej o szerokości do 5 cm, trwale zamkniętych i wypełnionych "
         "izolacja cieplna na\r\ngłębokości co najmniej 20 cm.",
         true},
        {"Ściana dylatacyjna szcz. powyżej 5 cm", 105, "SWD5",
         "Ściana przyległa do szczeliny dylatacyjnej o szerokości powyżej 5 cm, niezależnie od przyjętego sposobu "
         "zamknięcia i\r\nzaizolowania szczeliny.",
         true},
        {"Okno do przestrzeni nieogrzewanej", 106, "OKWUH",
         "Okno wewnętrzne oddzielające pomieszczenie ogrzewane od nieogrzewanego.", true},
        {"Ściana do przestrzeni nieogrzewanej", 107, "SWUH",
         "Ściana wewnętrzna oddzielająca przestrzeń ogrzewaną od przestrzeni nieogrzewanej.", true},
        {"Strop do przestrzeni nieogrzewanej", 108, "STRUH",
         "Strop wewnętrzny oddzielający przestrzeń ogrzewaną od przestrzeni nieogrzewanej.", true}});
}

void FillDataSourceLookUp(TLookUp& lookUp) {
  Fill(lookUp, {{"Inne", kNone, "", "Element wprowadzony poprawnie", true},
                {"PN-EN 12524", 1, "", "", true},
                {"PN-82 B-02020", 2, "", "PN-82 B-02020", true},
                {"PN-EN 6496", 4, "", "", true},
                {"PN-EN 1745", 5, "", "", true}});
}

void FillUNormLookUp(TLookUp& lookUp) {
  Fill(lookUp, {{"PN-91/B-02020", kUNormPN91, "PN", "", true},
                {"PN-EN ISO 6946", 1, "EN", "", true},
                {"SNIP-Białoruś", kUNormSNIPBelarus, "SNIP BIA", "", true},
                {"SNIP-Rosja", kUNormSNIPRussia, "SNIP-RUS", "", true},
                {"SNIP-Ukraina", kUNormSNIPUkraine, "SNIP-UKR", "", true},
                {"DIN-Niemcy", kUNormDIN, "DIN", "", true}});
}

void FillExternalSurfaceMatLookUp(TLookUp& lookUp) {
  int32_t id = 0;
  for (const TSurfaceEntry& e : kSurfaceMaterials)
    lookUp.GetItemList().Add(std::make_unique<TLookUpItem>(ToCp1250(e.Caption), id++, e.IdStr));
}

TSurfaceValues ParseSurfaceText(const std::string& idStr) {
  std::string parts[3];
  size_t start = 0;
  for (int i = 0; i < 3 && start <= idStr.size(); ++i) {
    const size_t bar = idStr.find('|', start);
    parts[i] = idStr.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  TSurfaceValues v{kNoValueFloat, SurfaceNumber(parts[0]), SurfaceNumber(parts[1]), SurfaceNumber(parts[2])};
  v.Emissivity = IsNoValueFloat(v.EmissivityLow) || IsNoValueFloat(v.EmissivityHigh)
                     ? v.EmissivityLow
                     : (v.EmissivityLow + v.EmissivityHigh) / 2;
  return v;
}

}  // namespace hqz
