/*
 * Gives radiator tests clean program-wide state and radiators whose output can be worked out by
 * hand. The fixture resets the globals first, then registers the core classes, the catalogue and
 * the radiators, and resets both sets of globals again after the test. MakeRadiator builds a type
 * with simple coefficients, and SetOutputOfSize then tunes one of its sizes to a wanted output.
 */
#include "catalogs/physics/radiators/rad_test_support.h"

#include <cmath>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/collections/core_classes.h"
#include "core/values/property_formulas.h"

namespace hqz::test {

void TRadTest::SetUp() {
  TMessageTest::SetUp();
  ResetCatalogGlobals();
  ResetRadiatorsGlobals();
  RegisterCoreClasses();
  StartCatalog();
  StartRadiators();
}

void TRadTest::TearDown() {
  ResetRadiatorsGlobals();
  ResetCatalogGlobals();
  TMessageTest::TearDown();
}

std::unique_ptr<TCatRadItem> MakeRadiator(const std::string& symbol, std::initializer_list<int32_t> nels,
                                          double height) {
  auto rad = std::make_unique<TCatRadItem>();
  rad->SetSymbol(symbol);
  rad->C1 = 5, rad->C2 = 1, rad->MC = 0.3, rad->A0 = 0, rad->A1 = 0;
  rad->F0 = 0, rad->Fel = 0.1, rad->L0 = 0.05, rad->Lel = 0.06;
  rad->H = height, rad->H0 = height - 0.1, rad->Hel = 0, rad->G0 = 0.1, rad->Gel = 0;
  rad->V0 = 0.0005, rad->Vel = 0.0002, rad->M0 = 2, rad->Mel = 1.5;
  for (int32_t nel : nels) {
    auto size = std::make_unique<TRadNItem>();
    size->Nel = nel;
    rad->InsertSize(rad->SizeCount(), std::move(size));
  }
  return rad;
}

void SetOutputOfSize(TCatRadItem& rad, int32_t i, double q) {
  const double delta = kTestTs - kTestTi, c = kWaterHeatCapacity;
  // With MC = 0.3 and delta = 50 K, cooling along the radiator gives (1 - q / (flow · c ·
  // delta))^-MC - 1 = k · w, solved here for k. Q must stay below flow · c · delta, or the power
  // has a zero or negative base and Qcor is not finite.
  const double w = rad.MC * std::pow(delta, rad.MC) * std::pow(kTestFlow, -1.0) / c;
  const double k = (std::pow(1 - q / (kTestFlow * c * delta), -rad.MC) - 1) / w;
  rad.Size(i).Qcor = k / (rad.C1 * std::pow(rad.GetSurface(i), rad.C2));
}

}  // namespace hqz::test
