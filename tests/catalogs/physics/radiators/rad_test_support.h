#pragma once
// Fixture and builders of the radiator and producer tests.
#include <initializer_list>
#include <memory>
#include <string>

#include "catalogs/physics/radiators/rad_item.h"
#include "catalogs/physics/radiators/rad_series.h"
#include "core/stream/object_stream.h"
#include "support/message_test.h"

namespace hqz::test {

// The water flow, temperatures and correction of the builders' radiators.
inline constexpr double kTestFlow = 0.05;
inline constexpr double kTestTs = 70, kTestTi = 20;

// Program-wide values reset; catalogue and radiator classes registered.
class TRadTest : public TMessageTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A radiator type of thermal characteristic C1 = 5, C2 = 1, MC = 0.3,
// A0 = A1 = 0, F = 0.1 m² per element, L = 0.05 + 0.06 × Nel m,
// height Height, with one size per element count.
std::unique_ptr<TCatRadItem> MakeRadiator(const std::string& symbol, std::initializer_list<int32_t> nels,
                                          double height = 0.6);
// Sets the correction factor of size I so that its output at kTestTs,
// kTestTi, kTestFlow and β = 1 is Q watts (through the closed form of the model).
void SetOutputOfSize(TCatRadItem& rad, int32_t i, double q);

}  // namespace hqz::test
