// The item walk of a multilayer component reaches the layers of its
// current cross one level below the component.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/physics_test.h"
#include "core/collections/int_set.h"
#include "core/collections/object_collection.h"

namespace hqz::test {
namespace {

using TVisits = std::vector<std::pair<int32_t, std::string>>;

TVisits Walk(TLinesItem& item, int32_t level, int32_t limit, bool skip) {
  TVisits visits;
  item.ForEachSubItem(level, limit, skip,
                      [&](int32_t at, TLinesItem& visited) { visits.emplace_back(at, visited.GetDisplaySymbol()); });
  return visits;
}

TEST_F(TPhysicsTest, WalkReachesTheLayersOfTheCurrentCross) {
  TCatBCMultylayerItem& roof = AddComponent("STDW", bcSTDW);
  roof.AddLayer(roof.CurrentLayers(), "STROP", "0.2");
  roof.AddLayer(roof.CurrentLayers(), "TYNK", "0.01");
  roof.AddLayer(roof.CurrentRoofLayers(), "PAPA", "0.005");
  roof.AddCross();  // another cross is not walked

  EXPECT_EQ(Walk(roof, 2, 3, false), (TVisits{{2, "STDW"}, {3, "PAPA"}, {3, "STROP"}, {3, "TYNK"}}));
  EXPECT_EQ(Walk(roof, 0, 1, true), (TVisits{{1, "PAPA"}, {1, "STROP"}, {1, "TYNK"}}));
  EXPECT_EQ(Walk(roof, 1, 1, false), (TVisits{{1, "STDW"}}));  // at the limit: the item alone

  TCatBCMultylayerItem empty;
  empty.SetSymbol("X");
  EXPECT_EQ(Walk(empty, 0, 5, false), (TVisits{{0, "X"}}));
}

// Materials and components match their catalogue number only when the
// search asks for it, and only after the fields of every item.
TEST_F(TPhysicsTest, CatalogueNumberIsSearchedUnderItsField) {
  TCatMatLamItem material;
  material.SetSymbol("STYRO");
  material.SetCatSymbol("EPS-100");
  TCatBCStandardItem component;
  component.SetSymbol("SZ1");
  component.SetCatSymbol("KAT-7");
  TIntSet symbolOnly, withNumber;
  symbolOnly.Include(kSearchSymbol);
  withNumber.Include(kSearchSymbol);
  withNumber.Include(kSearchCatNumber);
  EXPECT_FALSE(material.SearchText("EPS", 0, symbolOnly));
  EXPECT_TRUE(material.SearchText("EPS", 0, withNumber));
  EXPECT_TRUE(material.SearchText("STYRO", 0, symbolOnly));
  EXPECT_FALSE(component.SearchText("KAT", 0, symbolOnly));
  EXPECT_TRUE(component.SearchText("KAT", 0, withNumber));
  EXPECT_FALSE(component.SearchText("EPS", 0, withNumber));
}

}  // namespace
}  // namespace hqz::test
