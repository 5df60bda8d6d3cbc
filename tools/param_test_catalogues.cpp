/*
 * Fills efficiency, auxiliary power and hot-water catalogues with values computed from an item's
 * position or type number, and saves each one. WriteParamTestCatalogues creates the modules, hands
 * them one by one to a writer and frees them at the end. Ten catalogues share WriteRanges, which
 * differs between them only in label and bounds; the other three have item types and writers of
 * their own. Every writer labels its items through Name and ends with SaveParamCatalogue, which
 * throws on failure.
 */
#include "param_test_catalogues.h"

#include <cmath>
#include <memory>
#include <string>

#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/params/cooling_catalogs.h"
#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/qel_catalog.h"
#include "catalogs/climate/params/vcw_catalog.h"
#include "core/base/codepage.h"
#include "param_catalogue_save.h"

namespace hqz::tools {
namespace {

constexpr char kTestDescription[] = "Dane testowe: wartości wymyślone, nie z tabel rozporządzenia";
// Also the divisor of the step in WriteRanges, so more items there stay within the bounds.
// WriteHotWaterDistribution has a fixed step of 0.1 instead: a sixth item would reach 1.1.
constexpr int kRangeItems = 4;
constexpr int32_t kOtherType = 240;

// Removes the binary residue of the formulas: 0.05 * 3 is slightly more than 0.15 as a double and
// becomes 0.15 again.
double Round2(double value) { return std::round(value * 100) / 100; }

// The number keeps the symbols within one catalogue distinct, as in "Dane testowe H,g 1". The text
// is converted after it is joined, so what may hold Polish letters.
void Name(TCatItem& item, const std::string& what, int n) {
  item.SetSymbol(ToCp1250("Dane testowe " + what + " " + std::to_string(n)));
  item.SetDescription(ToCp1250(kTestDescription));
  item.SetVisible(true);
}

// Ranges spread over Lo..Hi: each item's minimum below its maximum, the
// last one with a typed recommended value between them.
void WriteRanges(TDM_CatRange& module, const char* what, double lo, double hi, const std::string& folder) {
  TCat& cat = module.Cat();
  cat.SetSorted(false);
  for (int n = 0; n < kRangeItems; ++n) {
    std::unique_ptr<TCatItem> made;
    // The module makes the item, since the concrete type depends on the catalogue while this
    // function knows only the base.
    module.CatGetNewItem(cat, made);
    // Ownership passes through release to the new pointer. The cast is unchecked: the module must
    // make items derived from TCatRangeItem.
    auto item = std::unique_ptr<TCatRangeItem>(static_cast<TCatRangeItem*>(made.release()));
    Name(*item, what, n + 1);
    item->SetTyp(kOtherType);
    // Minimums rise by an eighth of the span and each range is half the span wide, so the last
    // maximum is at seven eighths. For 0.5..1 the items are 0.5..0.75, 0.56..0.81, 0.63..0.88 and
    // 0.69..0.94.
    item->Min = Round2(lo + (hi - lo) * n / (2.0 * kRangeItems));
    item->Max = Round2(item->Min + (hi - lo) / 2);
    // Three quarters of the way from minimum to maximum: (0.69 + 3 * 0.94) / 4 = 0.8775, rounded
    // to 0.88.
    if (n == kRangeItems - 1) item->D_Rec = Round2((item->Min + 3 * item->Max) / 4);
    cat.InsertItem(std::move(item));
  }
  SaveParamCatalogue(module, folder);
}

void WriteHotWaterDistribution(TDM_CatEtaWd& module, const std::string& folder) {
  module.Cat().SetSorted(false);
  for (int n = 0; n < kRangeItems; ++n) {
    auto item = std::make_unique<TCatEtaWdItem>();
    Name(*item, "W,d", n + 1);
    item->SetTyp(kOtherType);
    item->EtaWd = Round2(0.6 + 0.1 * n);
    module.Cat().InsertItem(std::move(item));
  }
  SaveParamCatalogue(module, folder);
}

// One item of each kind of device, unit powers 0.05..0.85 W/m² and running
// times 500..8500 h.
void WriteAuxiliaryPower(TDM_CatQel& module, const std::string& folder) {
  module.Cat().SetSorted(false);
  // The position decides the values: qtFans, the twelfth, gets 0.6..0.65 and 6000..6500. A kind
  // inserted midway shifts all those after it.
  const int32_t kinds[] = {qtHeatingCirculationPumps,
                           qtHeatingBufferPumps,
                           qtHeatingBoilerDrives,
                           qtHeatingHeatPumpDrives,
                           qtHeatingSolarPumps,
                           qtHotWaterCirculationPumps,
                           qtHotWaterStorePumps,
                           qtHotWaterBoilerDrives,
                           qtHotWaterHeatPumpDrives,
                           qtHotWaterSolarPumps,
                           qtSubstationControl,
                           qtFans,
                           qtOtherHeating,
                           qtOtherHotWater,
                           qtOtherVentilation,
                           qtOtherSubstation};
  int n = 0;
  for (const int32_t kind : kinds) {
    auto item = std::make_unique<TCatQelItem>();
    // Incremented here, before the formulas below use it, so they start from 1 and no minimum is
    // zero.
    Name(*item, "q_el", ++n);
    item->SetTyp(kind);
    item->QelMin = Round2(0.05 * n);
    item->QelMax = Round2(item->QelMin + 0.05);
    item->TelMin = 500.0 * n;
    item->TelMax = item->TelMin + 500;
    module.Cat().InsertItem(std::move(item));
  }
  SaveParamCatalogue(module, folder);
}

// One item of each building type, its reference unit one of the eight.
void WriteHotWaterUse(TDM_CatVcw& module, const std::string& folder) {
  module.Cat().SetSorted(false);
  for (int32_t typ = 1; typ <= 12; ++typ) {
    auto item = std::make_unique<TCatVcwItem>();
    Name(*item, "V_cw", typ);
    item->SetTyp(typ);
    // The remainder runs 1 to 7, then 0 for type 8 and 1 to 4 for types 9 to 12, so each unit
    // occurs at least once.
    item->SetRUnit(typ % 8);
    item->Vcw = 10.0 * (typ + 2);
    item->RefVcw = item->Vcw + 10;
    item->Refa1 = 2.0 * typ;
    // Runs from 0.54 for type 1 to 0.98 for type 12, staying below 1.
    item->Refbt = Round2(0.5 + 0.04 * typ);
    module.Cat().InsertItem(std::move(item));
  }
  SaveParamCatalogue(module, folder);
}

}  // namespace

void WriteParamTestCatalogues(const std::string& folder) {
  CreateParamModules();
  WriteRanges(*DM_CatEtaHg(), "H,g", 0.5, 1.1, folder);
  WriteRanges(*DM_CatEtaHd(), "H,d", 0.8, 1, folder);
  WriteRanges(*DM_CatEtaHe(), "H,e", 0.8, 1, folder);
  WriteRanges(*DM_CatEtaHs(), "H,s", 0.8, 1, folder);
  WriteRanges(*DM_CatEtaWg(), "W,g", 0.75, 3, folder);
  WriteRanges(*DM_CatEtaWs(), "W,s", 0.5, 1, folder);
  WriteHotWaterDistribution(*DM_CatEtaWd(), folder);
  WriteRanges(*DM_CatESEER(), "ESEER", 2, 5, folder);
  WriteRanges(*DM_CatEtaCe(), "C,e", 0.8, 1, folder);
  WriteRanges(*DM_CatEtaCd(), "C,d", 0.8, 1, folder);
  WriteRanges(*DM_CatEtaCs(), "C,s", 0.8, 1, folder);
  WriteAuxiliaryPower(*DM_CatQel(), folder);
  WriteHotWaterUse(*DM_CatVcw(), folder);
  FreeParamModules();
}

}  // namespace hqz::tools
