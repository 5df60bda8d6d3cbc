/*
 * Checks that a default-constructed TSoilHeatTransfer returns exactly 0.001 from Z().
 */
#include "catalogs/physics/soil_heat_transfer.h"

#include <gtest/gtest.h>

namespace hqz {
namespace {
TEST(SoilHeatTransferTest, Placeholder) { EXPECT_EQ(TSoilHeatTransfer().Z(), 0.001); }
}  // namespace
}  // namespace hqz
