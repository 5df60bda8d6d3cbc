// Writes the test catalogues the build tree ships: producers, radiators,
// homogeneous and heterogeneous materials and thermal bridges of the size a
// maker's catalogue set has, so that start-up reads what it reads in use,
// the efficiency, auxiliary-power and hot-water catalogues
// (param_test_catalogues) and the gains and lighting catalogues
// (gains_catalogues).
//   catalogue_generator <catalogue folder>
// Every maker, product and value is invented here from formulas (no random
// numbers), so that the files come out the same on every build; they are
// written through the program's own modules and catalogue save, with the
// signatures and protection the program reads them with.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/modules/mat_record_fields.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "catalogs/physics/radiators/rad_series.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/codepage.h"
#include "core/collections/core_classes.h"
#include "core/utilities_startup.h"
#include "gains_catalogues.h"
#include "param_test_catalogues.h"

namespace {

using namespace hqz;

// Makers' names from two syllable lists: 8 × 5 = 40 invented names.
constexpr const char* kFirstSyllables[] = {"Bor", "Kal", "Wit", "Zel", "Dor", "Fen", "Lum", "Tar"};
constexpr const char* kSecondSyllables[] = {"tex", "var", "mis", "plon", "ur"};
// Must stay the product of the two list lengths: a larger count would make MakerName read past the
// end of kFirstSyllables.
constexpr int kMakers = 40;
// The first ones make radiators, the others materials and bridges.
constexpr int kRadiatorMakers = 24;

// Takes 0 to kMakers - 1. The second syllable changes fastest: 27 gives 27 / 5 = 5 and 27 % 5 = 2,
// so "Fen" and "mis" make "Fenmis".
std::string MakerName(int i) {
  const int n = static_cast<int>(std::size(kSecondSyllables));
  return std::string(kFirstSyllables[i / n]) + kSecondSyllables[i % n];
}

// Changes ASCII letters only, which is enough for the syllables above; any other byte passes
// through untouched.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The key that ties the catalogues together: products name their producer by this symbol and
// WriteProducers stores the maker under it. The longest has 7 letters, so the cuts to 8 characters
// further down keep it whole.
std::string MakerSymbol(int i) { return Upper(MakerName(i)); }

// A fraction 0..1 that walks through its range without a pattern the eye
// sees; the same for the same arguments.
double Spread(int i, int salt) {
  // Only the fractional part survives the large factor. Since floor() rounds down, the result is
  // not negative even when the sine is.
  const double x = std::sin(12.9898 * (i + 1) + 78.233 * (salt + 1)) * 43758.5453;
  return x - std::floor(x);
}

// Rounds to the nearest multiple of step, which must not be zero; halves go away from zero.
// Round(0.634, 0.01) gives 0.63.
double Round(double value, double step) { return std::round(value / step) * step; }

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Turns a failed save into an exception, so that the run stops with an error in main instead of
// going on without the file.
void Save(TCustomCat& cat, const std::string& path, TFileVerInfo& info) {
  if (!cat.SaveToFile(path, info)) throw std::runtime_error("cannot write " + path);
}

// An empty pictures library beside a catalogue that reads one.
void SavePictures(const std::string& path) {
  TCat pictures;
  Save(pictures, path, SymbolLibrarySignatures());
}

// The items stay in the order they are made.
void Prepare(TCat& cat) {
  cat.SetDataProtected(true);
  cat.SetSorted(false);
}

void WriteProducers(const std::string& folder) {
  TCat cat;
  Prepare(cat);
  for (int i = 0; i < kMakers; ++i) {
    const std::string name = MakerName(i);
    auto item = std::make_unique<TCatProdItem>();
    item->SetSymbol(MakerSymbol(i));
    // The same boundary, kRadiatorMakers, decides the description here, the Activities value below
    // and which makers the product writers draw on.
    item->SetDescription(ToCp1250(name + (i < kRadiatorMakers ? " Grzejniki sp. z o.o." : " Materiały Budowlane S.A.")));
    item->SetTyp(1);
    item->D_Address = ToCp1250("ul. Przemysłowa " + std::to_string(i + 1));
    // Keeps the form of two digits, a dash and three digits for all makers: 10-100 for the first,
    // 49-373 for the last.
    item->D_PostCode = std::to_string(10 + i) + "-" + std::to_string(100 + 7 * i);
    item->D_Locality = ToCp1250(i % 3 == 0 ? "Łódź" : i % 3 == 1 ? "Kraków" : "Poznań");
    item->D_Phone = std::to_string(12 + i) + " 555 " + std::to_string(1000 + 37 * i);
    item->D_WWW = Upper(name).substr(0, 1) + name.substr(1) + ".example";
    item->D_Email = "biuro@" + name + ".example";
    item->D_Country = 616;
    item->D_InvName = ToCp1250(name + " sp. z o.o.");
    item->D_InvNIP = std::to_string(500 + i) + "-000-" + std::to_string(10 + i);
    item->D_BankName = "Bank Testowy";
    item->D_BankAccount = "PL 00 0000 " + std::to_string(1000 + i);
    item->Activities = i < kRadiatorMakers ? 4 : 1;
    item->SetVisible(true);
    cat.InsertItem(std::move(item));
  }
  // The signatures are reached through a pointer in the radiator globals, so start-up has to come
  // before this call.
  Save(cat, folder + kProducersCatFile, *RadiatorsGlobals().ProducerSignatures);
  SavePictures(folder + kProducerPicturesFile);
}

// The connection variants a radiator is made for, each with its β3 (1 for
// the maker's reference connection); the item's set of variants follows its
// rows.
struct TConnVariant {
  std::string_view Code;
  double Beta3;
};
constexpr TConnVariant kPanelConnections[] = {{"AB", 1.00}, {"AD", 1.00}, {"BC", 1.10}, {"BD", 1.12}};
constexpr TConnVariant kSectionalConnections[] = {{"AB", 1.00}, {"AD", 0.98}, {"BA", 1.15}, {"BC", 1.10}};

// Sets one row per variant; N comes from the table, so tables of any length fit. A code absent
// from kRadConnCodes throws, since it has no row to go to.
template <size_t N>
void AddConnections(TCatRadItem& rad, const TConnVariant (&variants)[N]) {
  for (const TConnVariant& v : variants) {
    const auto at = std::find(kRadConnCodes.begin(), kRadConnCodes.end(), v.Code);
    if (at == kRadConnCodes.end()) throw std::invalid_argument(std::string(v.Code));
    // The position of the code within kRadConnCodes is the row number, so the order of the variant
    // tables above does not matter.
    rad.Conn(static_cast<int32_t>(at - kRadConnCodes.begin())).Beta3 = v.Beta3;
  }
  rad.Pack();
}

// A panel radiator: kind 11, 21, 22 or 33 (panels and convector sheets),
// with a size for every 100 mm of length from 400 to 3000 mm.
struct TPanelKind {
  const char* Code;
  int Panels;
  double C1;     // W/(m² K^(1+MC)) over the panel surface
  double Depth;  // m
};
constexpr TPanelKind kPanelKinds[] = {{"11", 1, 10.3, 0.063}, {"21", 2, 7.2, 0.078},
                                      {"22", 2, 8.8, 0.102}, {"33", 3, 8.4, 0.155}};
constexpr int kPanelHeights[] = {300, 400, 500, 600, 900};

// Builds one radiator for a maker, kind and height. The fields ending in "el" hold the share of
// one 100 mm element, so the sizes added at the end need only their element count.
std::unique_ptr<TCatRadItem> PanelRadiator(int maker, const TPanelKind& kind, int height) {
  const double h = height / 1000.0;
  // WriteRadiators builds the series name with the same expression, so the two must change
  // together. Maker 0 with kind 22 and height 600 becomes "BORTEX V22/600".
  const std::string model = (maker % 2 ? "K" : "V") + std::string(kind.Code);
  auto rad = std::make_unique<TCatRadItem>();
  rad->SetSymbol(MakerSymbol(maker).substr(0, 8) + " " + model + "/" + std::to_string(height));
  rad->SetDescription(ToCp1250("Grzejnik płytowy " + model + " " + MakerName(maker) + ", wysokość " +
                               std::to_string(height) + " mm"));
  rad->SetProducer(MakerSymbol(maker));
  rad->SetTyp(2);
  rad->SetPrefL(true);
  // Varies the kind's value by up to 5 % either way: 8.8 for kind 22 ends up between 8.36 and
  // 9.24. The height is the salt, so each height gets its own draw.
  rad->C1 = Round(kind.C1 * (0.95 + 0.1 * Spread(maker, height)), 0.001);
  rad->C2 = 1;
  // Salted with the panel count and not the height, so all heights of one kind share the exponent,
  // as do a maker's kinds 21 and 22, which both have two panels.
  rad->MC = Round(0.28 + 0.06 * Spread(maker, kind.Panels), 0.001);
  rad->A0 = 0, rad->A1 = 0;
  // One "element" is 100 mm of length.
  rad->F0 = 0, rad->Fel = Round(0.1 * h * kind.Panels, 0.0001);
  rad->L0 = 0, rad->Lel = 0.1;
  rad->H = h, rad->H0 = h - 0.05, rad->Hel = 0;
  rad->G0 = kind.Depth, rad->Gel = 0;
  // Needs the fine step because one element holds very little: for kind 22 at 600 mm, 0.0048 * 0.1
  // * 0.6 * 2 = 0.000576.
  rad->V0 = 0, rad->Vel = Round(0.0048 * 0.1 * h * kind.Panels, 0.000001);
  rad->M0 = 0.4, rad->Mel = Round(2.3 * h * kind.Panels, 0.01);
  // 27 sizes, appended in rising length. The size symbol ends in the length in millimetres: 12
  // elements of a V22 at height 600 give "V22-600-1200".
  for (int nel = 4; nel <= 30; ++nel) {
    auto size = std::make_unique<TRadNItem>();
    size->Nel = nel;
    size->SetCatSymbol(model + "-" + std::to_string(height) + "-" + std::to_string(nel * 100));
    rad->InsertSize(rad->SizeCount(), std::move(size));
  }
  AddConnections(*rad, kPanelConnections);
  return rad;
}

// A sectional radiator of 3 to 30 sections.
std::unique_ptr<TCatRadItem> SectionalRadiator(int maker, int height) {
  const double h = height / 1000.0;
  const std::string model = "CZ" + std::to_string(height);
  auto rad = std::make_unique<TCatRadItem>();
  rad->SetSymbol(MakerSymbol(maker).substr(0, 8) + " " + model);
  rad->SetDescription(ToCp1250("Grzejnik członowy aluminiowy " + MakerName(maker) + ", rozstaw " +
                               std::to_string(height - 80) + " mm"));
  rad->SetProducer(MakerSymbol(maker));
  rad->SetTyp(1);
  rad->C1 = Round(6.1 * (0.95 + 0.1 * Spread(maker, height)), 0.001);
  rad->C2 = 1;
  // The salt differs by one from that of C1, so the exponent is a separate draw and does not rise
  // and fall with C1.
  rad->MC = Round(0.30 + 0.04 * Spread(maker, height + 1), 0.001);
  rad->A0 = 0, rad->A1 = 0;
  rad->F0 = 0, rad->Fel = Round(0.21 * h, 0.0001);
  rad->L0 = 0.01, rad->Lel = 0.08;
  // The 80 mm taken off here is the same as in the description's "rozstaw": a height of 500 gives
  // 0.42 m and 420 mm. Change both together.
  rad->H = h, rad->H0 = h - 0.08, rad->Hel = 0;
  rad->G0 = 0.095, rad->Gel = 0;
  rad->V0 = 0, rad->Vel = Round(0.0006 * h, 0.000001);
  rad->M0 = 0.2, rad->Mel = Round(2.4 * h, 0.01);
  // 28 sizes, with the section count itself as the end of the symbol, for example "CZ500-10".
  for (int nel = 3; nel <= 30; ++nel) {
    auto size = std::make_unique<TRadNItem>();
    size->Nel = nel;
    size->SetCatSymbol(model + "-" + std::to_string(nel));
    rad->InsertSize(rad->SizeCount(), std::move(size));
  }
  AddConnections(*rad, kSectionalConnections);
  return rad;
}

// Writes 24 * 4 * 5 = 480 panel radiators, a series for each of the 96 maker and kind pairs, and
// 40 sectional radiators from the 8 makers whose number divides by three.
void WriteRadiators(const std::string& folder) {
  TCat cat;
  Prepare(cat);
  for (int maker = 0; maker < kRadiatorMakers; ++maker) {
    for (const TPanelKind& kind : kPanelKinds) {
      // The heights of one kind are one series.
      auto series = std::make_unique<TCatRadSeriesItem>();
      const std::string model = (maker % 2 ? "K" : "V") + std::string(kind.Code);
      series->SetSymbol(MakerSymbol(maker).substr(0, 8) + " " + model);
      series->SetDescription(ToCp1250("Seria grzejników płytowych " + model + " " + MakerName(maker)));
      series->SetProducer(MakerSymbol(maker));
      series->SetTyp(2);
      for (const int height : kPanelHeights) {
        auto rad = PanelRadiator(maker, kind, height);
        auto member = std::make_unique<TSeriesItem>();
        // A member refers to its radiator by symbol, not by pointer. The symbol has to be read
        // before the radiator is moved into the catalogue two lines below.
        member->SetSymbol(rad->GetSymbol());
        series->InsertMember(series->GetMemberCount(), std::move(member));
        cat.InsertItem(std::move(rad));
      }
      // Inserted after its members; as the catalogue is unsorted, each series follows its five
      // radiators in the file.
      cat.InsertItem(std::move(series));
    }
    // Every third maker also makes sectional radiators.
    if (maker % 3 == 0)
      for (const int height : {350, 500, 600, 700, 800}) cat.InsertItem(SectionalRadiator(maker, height));
  }
  Save(cat, folder + kRadCatFile, *RadiatorsGlobals().RadiatorSignatures);
  SavePictures(folder + kRadPicturesFile);
}

// A family of materials: its type, code, name and the ranges its products
// take (λ in W/(m K), ρ in kg/m³, c in J/(kg K), μ).
struct TMaterialFamily {
  int32_t Typ;
  const char* Code;
  const char* Name;
  double LambdaLow, LambdaHigh, RoLow, RoHigh, Cw, Mi;
};
// The position of a row feeds both the choice of maker and the spread of values, so a row inserted
// in the middle changes the products of all families after it. Add new families at the end to keep
// the existing ones. μ must not be zero, as it is divided by.
constexpr TMaterialFamily kFamilies[] = {
    {2, "BET", "Beton z kruszywa kamiennego", 1.30, 1.70, 2200, 2500, 840, 100},
    {2, "BETL", "Beton lekki z kruszywa keramzytowego", 0.35, 0.90, 900, 1600, 840, 10},
    {2, "BETK", "Beton komórkowy", 0.09, 0.25, 350, 700, 840, 8},
    {6, "CER", "Pustak ceramiczny szlifowany", 0.10, 0.30, 650, 900, 880, 8},
    {6, "CEG", "Mur z cegły ceramicznej pełnej", 0.60, 0.80, 1700, 1900, 880, 10},
    {6, "SIL", "Mur z bloczków silikatowych", 0.50, 1.00, 1400, 2000, 840, 20},
    {23, "STR", "Strop gęstożebrowy", 0.50, 0.90, 1000, 1400, 880, 20},
    {7, "EPS", "Płyta styropianowa EPS", 0.031, 0.045, 12, 30, 1460, 60},
    {7, "XPS", "Płyta z polistyrenu ekstrudowanego", 0.030, 0.038, 28, 40, 1460, 150},
    {7, "MW", "Wełna mineralna w płytach", 0.033, 0.045, 20, 150, 750, 1},
    {7, "PIR", "Płyta poliuretanowa PIR", 0.022, 0.026, 30, 40, 1400, 60},
    {24, "OP", "Płyta systemowa ogrzewania podłogowego", 0.033, 0.040, 25, 35, 1460, 60},
    {3, "DRW", "Drewno sosnowe i świerkowe", 0.13, 0.18, 450, 600, 2510, 50},
    {3, "OSB", "Płyta OSB", 0.10, 0.13, 550, 650, 1700, 200},
    {4, "GK", "Płyta gipsowo-kartonowa", 0.19, 0.25, 700, 900, 1000, 8},
    {8, "TC", "Tynk cementowo-wapienny", 0.70, 0.90, 1700, 1900, 840, 15},
    {8, "TG", "Tynk gipsowy", 0.35, 0.55, 1000, 1300, 1000, 8},
    {22, "JC", "Jastrych cementowy", 1.20, 1.40, 1900, 2100, 840, 50},
    {22, "JA", "Jastrych anhydrytowy", 1.10, 1.30, 1900, 2100, 1000, 30},
    {5, "KAM", "Kamień naturalny", 1.40, 3.50, 2000, 2800, 1000, 50},
    {9, "ZAS", "Zasypka keramzytowa", 0.10, 0.20, 300, 600, 840, 2},
    {10, "TW", "Płyta z tworzywa sztucznego", 0.17, 0.40, 900, 1400, 1500, 10000},
    {11, "STL", "Stal konstrukcyjna", 50, 58, 7800, 7850, 450, 1000000},
    {17, "WYK", "Wykładzina podłogowa", 0.06, 0.20, 200, 1300, 1300, 1000},
    {25, "PLT", "Płytki ceramiczne podłogowe", 1.00, 1.30, 2000, 2300, 840, 200},
    {15, "DAC", "Dachówka ceramiczna", 0.80, 1.00, 1800, 2000, 880, 40},
    {18, "PAP", "Papa asfaltowa", 0.17, 0.23, 1000, 1200, 1000, 50000},
};
// Has to be at least 2, because the step through the ranges divides by this number less one.
constexpr int kVariantsPerFamily = 24;

// Maps onto the makers from kRadiatorMakers up, wrapping round after 16. Family 2, variant 5 gives
// (14 + 5) % 16 = 3, so maker 27. The factor 7 lets neighbouring families start with different
// makers.
int MaterialMaker(int family, int variant) { return kRadiatorMakers + (family * 7 + variant) % (kMakers - kRadiatorMakers); }

void WriteHomogeneousMaterials(const std::string& folder) {
  TCat cat;
  Prepare(cat);
  int family = 0;
  for (const TMaterialFamily& f : kFamilies) {
    for (int v = 0; v < kVariantsPerFamily; ++v) {
      // Runs from 0 to 1 with both ends included. Conductivity and density use the same t, so they
      // rise together within a family.
      const double t = static_cast<double>(v) / (kVariantsPerFamily - 1);
      // Insulation needs the finer step: for EPS, variant 12 has t = 12/23 and gives 0.0383,
      // stored as 0.038. In steps of 0.01 its whole range would shrink to two or three values.
      const double lambda = Round(f.LambdaLow + t * (f.LambdaHigh - f.LambdaLow), f.LambdaLow < 0.1 ? 0.001 : 0.01);
      const double ro = Round(f.RoLow + t * (f.RoHigh - f.RoLow), 5);
      const int maker = MaterialMaker(family, v);
      auto item = std::make_unique<TCatMatLamItem>();
      // The family code and the running number already make the symbol unique; the maker's three
      // letters are for the reader, as in "BETK-6-FEN".
      item->SetSymbol(std::string(f.Code) + "-" + std::to_string(v + 1) + "-" + MakerSymbol(maker).substr(0, 3));
      item->SetDescription(ToCp1250(std::string(f.Name) + " " + Fixed(ro, 0) + " kg/m³ (" + MakerName(maker) + ")"));
      item->SetProducer(MakerSymbol(maker));
      item->SetTyp(f.Typ);
      item->LamSW = lambda;
      // Between 5 and 15 % above LamSW before rounding. The step follows this product's own value,
      // not the family's lower limit as above.
      item->D_LamW = Round(lambda * (1.05 + 0.1 * Spread(v, family)), lambda < 0.1 ? 0.001 : 0.01);
      item->Ro = ro;
      item->CW = f.Cw;
      item->DeltaSW = kMiDeltaProduct / f.Mi;
      // Takes 80 % of μ but not less than 1. For mineral wool, μ 1 would become 0.8 and is lifted
      // back to 1, so both permeabilities are equal there.
      item->D_DeltaW = kMiDeltaProduct / std::max(1.0, f.Mi * 0.8);
      // Built from the conductivity in thousandths, so 0.038 gives "EPS38". Variants that round to
      // the same conductivity share it, unlike the item symbol.
      item->SetCatSymbol(std::string(f.Code) + Fixed(lambda * 1000, 0));
      item->SetVisible(true);
      cat.InsertItem(std::move(item));
    }
    ++family;
  }
  Save(cat, folder + kMatLamFileName, *PhysicsGlobals().MatLamFileVerInfo);
}

// Heterogeneous layers given by their resistance: hollow blocks, ceilings
// and insulated panels of fixed thickness.
struct TLayerFamily {
  int32_t Typ;
  const char* Code;
  const char* Name;
  double RLow, RHigh;  // m² K/W
  double DLow, DHigh;  // m
};
// As with the materials, the row number selects makers and spreads, so the order of the rows is
// part of the result.
constexpr TLayerFamily kLayerFamilies[] = {
    {6, "PUS", "Pustak ceramiczny drążony", 0.40, 2.60, 0.18, 0.44},
    {6, "PBK", "Bloczek betonowy drążony", 0.20, 0.60, 0.19, 0.29},
    {23, "STK", "Strop z pustaków ceramicznych", 0.25, 0.45, 0.20, 0.34},
    {23, "STB", "Strop z płyt kanałowych", 0.15, 0.30, 0.20, 0.32},
    {7, "PWS", "Płyta warstwowa z rdzeniem izolacyjnym", 1.50, 6.00, 0.06, 0.25},
    {16, "OKL", "Okładzina wentylowana na ruszcie", 0.05, 0.20, 0.02, 0.06},
};
constexpr int kLayerVariants = 25;

// Follows the pattern of the homogeneous materials, but takes the version info from the module
// passed in, which must therefore still exist at the save.
void WriteHeterogeneousLayers(const std::string& folder, TDM_CatMatR& module) {
  TCat cat;
  Prepare(cat);
  int family = 0;
  for (const TLayerFamily& f : kLayerFamilies) {
    for (int v = 0; v < kLayerVariants; ++v) {
      const double t = static_cast<double>(v) / (kLayerVariants - 1);
      // Thickness moves in steps of 5 mm, which is why the description prints centimetres with one
      // decimal: 0.185 m reads "18.5 cm".
      const double d = Round(f.DLow + t * (f.DHigh - f.DLow), 0.005);
      const double r = Round(f.RLow + t * (f.RHigh - f.RLow), 0.01);
      const int maker = MaterialMaker(family, v);
      auto item = std::make_unique<TCatMatRItem>();
      item->SetSymbol(std::string(f.Code) + "-" + Fixed(d * 1000, 0) + "-" + MakerSymbol(maker).substr(0, 3));
      item->SetDescription(ToCp1250(std::string(f.Name) + " " + Fixed(d * 100, 1) + " cm (" + MakerName(maker) + ")"));
      item->SetProducer(MakerSymbol(maker));
      item->SetTyp(f.Typ);
      item->D = d;
      item->RSW = r;
      // Between 90 and 95 % of RSW before rounding, so it does not exceed RSW.
      item->RPSW = Round(r * (0.9 + 0.05 * Spread(v, family)), 0.01);
      // Lies between 600 and 1500. The offset of 50 keeps this salt apart from the plain family
      // numbers used for RPSW, so the two values vary independently.
      item->Ro = Round(600 + 900 * Spread(v, family + 50), 5);
      item->CW = 880;
      item->SetVisible(true);
      cat.InsertItem(std::move(item));
    }
    ++family;
  }
  Save(cat, folder + kMatRFileName, module.GetCatFileVerInfo());
}

// The bridge types of the bridges catalogue with the range of their linear
// heat transfer coefficients (W/(m K)) over the constructions.
struct TBridgeKind {
  int32_t Typ;
  const char* Code;
  const char* Name;
  double PsiLow, PsiHigh;
};
// Rows can be reordered without changing any value, since the spread is driven by Typ and not by
// position. Some lower limits are negative, so code using these coefficients must not assume a
// positive sign.
constexpr TBridgeKind kBridgeKinds[] = {
    {2, "C", "Naroże ścian zewnętrznych", -0.15, 0.10},
    {10, "CC", "Naroże wklęsłe", 0.05, 0.20},
    {4, "IW", "Ściana wewnętrzna przy ścianie zewnętrznej", 0.00, 0.20},
    {0, "R", "Dach przy ścianie zewnętrznej", 0.05, 0.75},
    {7, "IWR", "Dach przy ścianie wewnętrznej", 0.00, 0.20},
    {3, "F", "Strop przy ścianie zewnętrznej", 0.00, 0.95},
    {8, "FE", "Strop zewnętrzny przy ścianie zewnętrznej", 0.05, 0.65},
    {9, "IWFE", "Strop zewnętrzny przy ścianie wewnętrznej", 0.00, 0.30},
    {1, "B", "Płyta balkonowa", 0.20, 0.95},
    {5, "P", "Słup w ścianie", 0.00, 1.20},
    {6, "W", "Ościeże okna", 0.00, 0.45},
    {19, "D", "Ościeże drzwi", 0.00, 0.45},
    {11, "CG", "Naroże w gruncie", -0.10, 0.15},
    {13, "IWG", "Ściana wewnętrzna przy ścianie w gruncie", 0.00, 0.20},
    {14, "FG", "Strop przy ścianie w gruncie", 0.00, 0.50},
    {15, "GF", "Podłoga na gruncie przy ścianie zewnętrznej", 0.10, 0.70},
    {16, "GFG", "Podłoga w piwnicy przy ścianie w gruncie", 0.00, 0.50},
    {17, "IWGF", "Ściana wewnętrzna na podłodze na gruncie", 0.00, 0.40},
};
// Constructions each kind is given for: the wall, its insulation, its thickness.
constexpr const char* kWallKinds[] = {"mur jednowarstwowy", "mur z izolacją zewnętrzną",
                                      "mur z izolacją wewnętrzną", "ściana szkieletowa"};
// In centimetres; 0 stands for no insulation and selects the other wording in the description.
constexpr int kInsulationThicknesses[] = {0, 8, 12, 15, 20};

// Crosses 18 kinds with 4 walls and 5 insulation thicknesses, which makes 360 bridges, 20 for each
// kind.
void WriteBridges(const std::string& folder, TDM_CatThermalBridge& module) {
  TCat cat;
  Prepare(cat);
  for (const TBridgeKind& kind : kBridgeKinds) {
    // Starts again for each kind, so the symbols run from C1 to C20, then from CC1 to CC20 and so
    // on.
    int n = 0;
    for (const char* wall : kWallKinds) {
      for (const int cm : kInsulationThicknesses) {
        // n stays below 20 and types lie 31 apart, so no two kinds share a spread index.
        const double t = Spread(kind.Typ * 31 + n, cm);
        const double psi = Round(kind.PsiLow + t * (kind.PsiHigh - kind.PsiLow), 0.01);
        auto item = std::make_unique<TCatThermalBridgeItem>();
        item->SetSymbol(std::string(kind.Code) + std::to_string(n + 1));
        item->SetDescription(ToCp1250(std::string(kind.Name) + ", " + wall +
                                      (cm ? ", izolacja " + std::to_string(cm) + " cm" : ", bez izolacji")));
        item->SetTyp(kind.Typ);
        item->PsiE = psi;
        // Both values are offset from the rounded psi, which keeps PsiE below PsiOI and PsiOI
        // below PsiI for every bridge.
        item->PsiOI = Round(psi + 0.02, 0.01);
        item->PsiI = Round(psi + 0.05, 0.01);
        // Even at the lowest coefficient, -0.15, the base of 0.3 keeps this at 0.15 or more.
        item->L2D = Round(0.3 + 0.8 * Spread(n, kind.Typ + 100) + psi, 0.001);
        item->SetVisible(true);
        cat.InsertItem(std::move(item));
        ++n;
      }
    }
  }
  // The program reads the bridges with the second protection byte.
  TSecondProtectionByte second;
  // The object above lives until the function returns, so this save and that of the pictures both
  // take place while it exists.
  Save(cat, folder + kThermalBridgeCatFile, module.GetCatFileVerInfo());
  SavePictures(folder + kThermalBridgePicturesFile);
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when a step throws and 0 once all catalogues are
// written, so a build step can tell the cases apart.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: catalogue_generator <catalogue folder>\n";
    return 2;
  }
  try {
    std::string folder = argv[1];
    // The writers join folder and file name directly, so the slash is needed. empty() is tested
    // first because back() on an empty string is undefined.
    if (folder.empty() || folder.back() != '/') folder += '/';
    // Creates missing parent folders too and accepts a folder that already exists, so the tool can
    // be run again over its earlier output.
    std::filesystem::create_directories(folder);
    // All registration and start-up comes before the modules and writers, since the writers read
    // their signatures from the globals set up here.
    RegisterCoreClasses();
    StartCatalog();
    StartPhysics();
    StartRadiators();
    StartClimate();
    // The modules install the item fields and signatures the files are written with.
    CreateProdModule();
    // Only a reference: the module is released through FreeThermalBridgeModule below and must not
    // be used after that. The layers module, in contrast, is owned by the local variable.
    TDM_CatThermalBridge& bridges = CreateThermalBridgeModule();
    auto layers = CreateCatModule<TDM_CatMatR>();
    WriteProducers(folder);
    WriteRadiators(folder);
    WriteHomogeneousMaterials(folder);
    WriteHeterogeneousLayers(folder, *layers);
    WriteBridges(folder, bridges);
    hqz::tools::WriteParamTestCatalogues(folder);
    hqz::tools::WriteGainsAndLightingCatalogues(folder);
    // The modules go in the reverse order of their creation, and only after the last save, because
    // two of the writers ask them for the version info.
    layers.reset();
    FreeThermalBridgeModule();
    FreeProdModule();
    StopRadiators();
  } catch (const std::exception& e) {
    // A file that cannot be written and an unknown connection code both end here. Catalogues saved
    // before the failure stay in the folder.
    std::cerr << "catalogue_generator: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
