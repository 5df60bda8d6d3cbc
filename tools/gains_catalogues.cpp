// Every row here is test data, invented so that start-up reads catalogues of
// the shape it reads in use; each item says so in its description. The
// values are round numbers of plausible size, not norm values.
#include "gains_catalogues.h"

#include <functional>
#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/climate/params/hot_water_reference.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "core/base/codepage.h"
#include "param_catalogue_save.h"

namespace hqz::tools {
namespace {

// Plain ASCII, so Write passes it on without the ToCp1250 conversion that the symbols with Polish
// letters go through.
constexpr char kTestData[] = "Dane testowe";

// One catalogue row: the symbol in the source's encoding, the type number, and a callback that
// sets the fields peculiar to Item. The rows pass generic lambdas, whose "auto& i" becomes Item&
// through the signature of Fill.
template <class Item>
struct TRow {
  const char* Symbol;
  int32_t Typ;
  std::function<void(Item&)> Fill;
};

// Fills one catalogue and saves it. Item has to be named at each call, because it cannot be
// deduced from the nested braces of the rows.
template <class Item>
void Write(const std::string& folder, TDM_CatParams& module, std::initializer_list<TRow<Item>> rows) {
  TCat& cat = module.Cat();
  // Turned off before the first insert, so that the rows go in as they are listed.
  cat.SetSorted(false);
  for (const TRow<Item>& row : rows) {
    auto item = std::make_unique<Item>();
    item->SetSymbol(ToCp1250(row.Symbol));
    item->SetDescription(kTestData);
    item->SetTyp(row.Typ);
    item->SetVisible(true);
    // Runs after the common setters, so a row could override them, and before InsertItem, because
    // the move leaves the local pointer empty.
    row.Fill(*item);
    cat.InsertItem(std::move(item));
  }
  SaveParamCatalogue(module, folder);
}

// Sets a minimum, recommended value and maximum in one expression, so that a row's lambda stays on
// one line. The three targets are references and must be double fields. Nothing checks their
// order, and each of the three values may be kNoValueFloat.
void Range(double& min, double& rec, double& max, double lo, double typed, double hi) {
  min = lo, rec = typed, max = hi;
}

}  // namespace

// The DM_ accessors are dereferenced only between the Create and Free calls. Each Write fills and
// saves one catalogue before the next begins.
void WriteGainsAndLightingCatalogues(const std::string& folder) {
  CreateBuildingModule();
  CreateParamModules();
  // The lambdas use n without capturing it. That compiles because n is constexpr and Range takes
  // its values as plain double; a const reference parameter there would require a capture.
  constexpr double n = kNoValueFloat;
  Write<TCatQintItem>(folder, *DM_CatQint(),
                      {{"Budynek mieszkalny", 1, [](auto& i) { Range(i.QintMin, i.D_QintRec, i.QintMax, 4, n, 6); }},
                       {"Budynek biurowy", 1, [](auto& i) { Range(i.QintMin, i.D_QintRec, i.QintMax, 5, 6, 8); }},
                       {"Szkoła", 1, [](auto& i) { Range(i.QintMin, i.D_QintRec, i.QintMax, 3, n, 5); }}});
  // The rows cover three cases: all three values given, no recommended value (Drukarka), and a
  // recommended value alone (Lodówka: n, 80, n).
  Write<TCatQDevItem>(folder, *DM_CatQDev(),
                      {{"Komputer", 240, [](auto& i) { Range(i.QDevMin, i.D_QDevRec, i.QDevMax, 100, 150, 250); }},
                       {"Drukarka", 240, [](auto& i) { Range(i.QDevMin, i.D_QDevRec, i.QDevMax, 50, n, 400); }},
                       {"Lodówka", 240, [](auto& i) { Range(i.QDevMin, i.D_QDevRec, i.QDevMax, n, 80, n); }}});
  // The type here is a pg constant, a different one in each row. PNL stays above RefPNL in every
  // row, for example 20 against 15 for Biura.
  Write<TCatPNLItem>(folder, *DM_CatPNL(),
                     {{"Biura", pgOffices, [](auto& i) { i.PNL = 20, i.RefPNL = 15, i.Reft0 = 2500; }},
                      {"Szkoły", pgSchools, [](auto& i) { i.PNL = 20, i.RefPNL = 15, i.Reft0 = 2000; }},
                      {"Szpitale", pgHospitals, [](auto& i) { i.PNL = 25, i.RefPNL = 15, i.Reft0 = 3000; }},
                      {"Restauracje", pgRestaurants, [](auto& i) { i.PNL = 25, i.RefPNL = 20, i.Reft0 = 2500; }},
                      {"Sport", pgSports, [](auto& i) { i.PNL = 20, i.RefPNL = 15, i.Reft0 = 2000; }},
                      {"Handel", pgShopping, [](auto& i) { i.PNL = 30, i.RefPNL = 25, i.Reft0 = 3000; }}});
  // The two times add up to Reft0 of the row with the same symbol in the PNL catalogue: 2250 + 250
  // = 2500 for Biura, 1750 + 250 = 2000 for Szkoły. Change them together.
  Write<TCatTLUsageItem>(folder, *DM_CatTLUsage(),
                         {{"Biura", 240, [](auto& i) { i.TDUsage = 2250, i.TNUsage = 250; }},
                          {"Szkoły", 240, [](auto& i) { i.TDUsage = 1750, i.TNUsage = 250; }}});
  Write<TCatFDItem>(folder, *DM_CatFD(),
                    {{"Regulacja ręczna", 240, [](auto& i) { i.FD = 1; }},
                     {"Regulacja automatyczna", 240, [](auto& i) { i.FD = 0.9; }}});
  Write<TCatFOItem>(
      folder, *DM_CatFO(),
      {{"Regulacja ręczna", 240, [](auto& i) { i.FO = 1; }}, {"Czujnik obecności", 240, [](auto& i) { i.FO = 0.9; }}});
  // Both rows span 0.8 to 1; only the second has a recommended value, 0.9, the middle of the span.
  Write<TCatMFItem>(folder, *DM_CatMF(),
                    {{"Bez regulacji", 240, [](auto& i) { Range(i.MFMin, i.D_MFRec, i.MFMax, 0.8, n, 1); }},
                     {"Stałe natężenie", 240, [](auto& i) { Range(i.MFMin, i.D_MFRec, i.MFMax, 0.8, 0.9, 1); }}});
  Write<TCatBetaLItem>(folder, *DM_CatBetaL(),
                       {{"Oprawa otwarta - świetlówka", 240, [](auto& i) { i.Beta = 0.8; }},
                        {"Oprawa wpuszczana - LED", 240, [](auto& i) { i.Beta = 0.5; }}});
  Write<TCatQLightItem>(
      folder, *DM_CatQLight(),
      {{"Biuro", 240, [](auto& i) { Range(i.QLightMin, i.D_QLightRec, i.QLightMax, 8, n, 12), i.Lux = 500; }},
       {"Korytarz", 240, [](auto& i) { Range(i.QLightMin, i.D_QLightRec, i.QLightMax, 3, n, 5), i.Lux = 100; }}});
  Write<TCatEPWItem>(
      folder, *DM_CatEPW(),
      {{"Budynek mieszkalny", 1,
        [](auto& i) { i.AreaForPerson = 30, i.HotWater = 50, i.QKWRef = 25, i.EPWRef = 40, i.TReduct = 1; }},
       {"Biuro", 1,
        [](auto& i) { i.AreaForPerson = 20, i.HotWater = 5, i.QKWRef = 5, i.EPWRef = 10, i.TReduct = 0.6; }}});
  Write<TCatQPersonItem>(folder, *DM_CatQPerson(),
                         {{"Praca siedząca", 240,
                           [](auto& i) {
                             // Gives a value for each whole t from 15 to 35, both ends included,
                             // 21 in all. It falls by 2 a step: 130 at 15, 120 at 20, 90 at 35.
                             for (int32_t t = 15; t <= 35; ++t) i.SetValueAt(t, 130 - 2 * (t - 15));
                           }},
                          {"Praca lekka", 240, [](auto& i) {
                             // The same slope started 30 higher: 160 at 15, 150 at 20, 120 at 35.
                             for (int32_t t = 15; t <= 35; ++t) i.SetValueAt(t, 160 - 2 * (t - 15));
                           }}});
  // QUsed is typed, not calculated, yet stays close to FiDev times QDevAv: 0.5 * 12 = 6 for Biuro,
  // 0.6 * 7 = 4.2 entered as 4 for Sklep.
  Write<TCatBuildingsUsageTypesItem>(folder, *DM_CatBuildingsUsageTypes(),
                                     {{"Biuro", 240, [](auto& i) { i.QUsed = 6, i.FiDev = 0.5, i.QDevAv = 12; }},
                                      {"Sklep", 240, [](auto& i) { i.QUsed = 4, i.FiDev = 0.6, i.QDevAv = 7; }}});
  // Freed in the reverse order of creation, once the last catalogue is saved.
  FreeParamModules();
  FreeBuildingModule();
}

}  // namespace hqz::tools
