/*
 * Checks the lookup lists of building types and the way they sort a type into a WT type. The
 * fixture builds a fresh set of lists under its own component for each test. One test asks the set
 * about single types, including absent and unknown ones, another proves that the three category
 * lists split types 0 to 18 without gap or overlap, and the last compares the lists' order, texts
 * and sizes.
 */
#include "catalogs/climate/params/building_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/objects/component.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

class BuildingTypes : public ::testing::Test {
 protected:
  // Declared before l, whose initializer passes it to the builder; the lists can then be found in
  // it by name.
  TComponent owner;
  TBuildingTypeLookUps l = BuildBuildingTypeLookUps(owner);

  static std::vector<int32_t> Ids(const TCustomLookUp& lookUp) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < lookUp.Count(); ++i) ids.push_back(lookUp.Items(i)->GetId());
    return ids;
  }
};

TEST_F(BuildingTypes, CategoryAndResidentialTest) {
  struct TCase {
    int32_t Type;
    bool Residential;
    int32_t WTType;
  };
  // The two answers are independent: a hospital counts as residential and yet has the public-use
  // type. 19 is one past the last type and is treated like a missing value.
  const TCase cases[] = {
      {btHospital, true, wtPublicUse},  // lives in, but a public-use building
      {btOtherNonResidential, false, wtFactory},
      {btNoBuilding, false, kNoValueInt},
      {kNoValueInt, false, kNoValueInt},
      {btSingleFamily, true, wtResidental},
      {btHotelWithRestaurant, true, wtResidental},
      {btOffice, false, wtPublicUse},
      {btPrison, true, wtResidental},
      {19, false, kNoValueInt},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(l.IsResidentialBuilding(c.Type), c.Residential) << c.Type;
    EXPECT_EQ(l.GetWTType(c.Type), c.WTType) << c.Type;
  }
}

TEST_F(BuildingTypes, EveryBuildingTypeHasOneCategory) {
  for (int32_t type = 0; type <= 18; ++type) {
    // HasId adds 0 or 1 per list, so a sum of 1 rules out both a type left out and a type listed
    // twice.
    int32_t members = 0;
    for (const TSubLookUp* sub : {l.SLUp_Residental, l.SLUp_PublicUse, l.SLUp_Factory}) members += sub->HasId(type);
    EXPECT_EQ(members, 1) << type;
  }
}

TEST_F(BuildingTypes, LookUpsListTheirItemsInOrder) {
  // The order is not numeric: 15 follows 4, and 16 to 18 follow 5.
  EXPECT_EQ(Ids(*l.LUp_Type),
            (std::vector<int32_t>{kNoValueInt, 0, 1, 2, 3, 4, 15, 5, 16, 17, 18, 6, 9, 10, 11, 12, 13, 14, 7, 8, 254}));
  const TCustomLookUpItem* hostel = l.LUp_Type->Items(l.LUp_Type->IndexOfId(btHostel));
  EXPECT_EQ(hostel->GetCaption(), "Schronisko");
  EXPECT_EQ(hostel->GetIdStr(), "BUILDINGTYPE_16");
  EXPECT_EQ(hostel->GetHint(), "Schronisko lub pensjonat");
  EXPECT_EQ(l.LUp_Type->Items(0)->GetIdStr(), "DEFAULT");
  EXPECT_EQ(l.LUp_Type->Items(l.LUp_Type->IndexOfId(btNoBuilding))->GetCaption(), "Brak");
  EXPECT_EQ(l.LUp_WTType->Items(1)->GetCaption(), ToCp1250("Budynek mieszkalny i zamieszkania zbiorowego"));
  EXPECT_EQ(l.LUp_WTType->Items(3)->GetIdStr(), "WT_FACTORY");

  std::vector<int32_t> zone = Ids(*l.SLUp_ZoneBuildingType);
  // The full list has 21 entries. The zone list has 20, starting with the no-value entry, and the
  // building list 19.
  EXPECT_EQ(zone.size(), 20u);
  EXPECT_EQ(zone.front(), kNoValueInt);
  EXPECT_EQ(Ids(*l.SLUp_BuildingType).size(), 19u);
  EXPECT_EQ(l.SLUp_BuildingType->Columns, 2);
  EXPECT_EQ(Ids(*l.SLUp_ResidentialBuildings), (std::vector<int32_t>{0, 1, 4, 15, 16, 17, 18, 6, 7}));
  EXPECT_EQ(Ids(*l.SLUp_ZoneWTType), (std::vector<int32_t>{kNoValueInt, 0, 1, 2}));
  EXPECT_EQ(Ids(*l.SLUp_WTType), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(l.LUpG_TypeToWTType->Count(), 3);
  // The tag of a sub-list in the group is the WT type its members belong to.
  EXPECT_EQ(l.LUpG_TypeToWTType->FindByTag(wtFactory), l.SLUp_Factory);
  EXPECT_EQ(owner.FindComponent("SLUp_PublicUse"), l.SLUp_PublicUse);
}

}  // namespace
}  // namespace hqz
