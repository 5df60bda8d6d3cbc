/*
 * Checks how the containers wrapped around a result build part derive symbol, description, type,
 * tree level, certificate and image index from that part. A stub part with a chosen kind, level,
 * owner and optional certificate feeds them, so no results have to be read. The containers are
 * given plain pointers to parts that live on the test's stack. One test covers a container without
 * a part, the other two run tables of expected levels and images.
 */
#include "results/ecer/res_part_containers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/drawing/colours.h"
#include "core/text/string_table.h"
#include "results/buildparts/res_build_part.h"
#include "results/ecer/res_ecer.h"

namespace hqz::test {
namespace {

// Minimal concrete part: the kind is fixed at construction, and the certificate stays null until a
// test fills the public ecer_, which the part owns.
class TPart : public TCustomResBuildPart {
 public:
  TPart(TResPartKind kind, int32_t level, TCustomResBuildPart* owner = nullptr) : kind_(kind) {
    TreeLevel = static_cast<uint16_t>(level);
    SetOwnerPart(owner);
  }
  TResPartKind Kind() const override { return kind_; }
  TResObjectECer* GetECerResult() const override { return ecer_.get(); }
  std::unique_ptr<TResObjectECer> ecer_;

 private:
  TResPartKind kind_;
};

TEST(ResPartContainers, WithoutAPartAContainerStandsForTheBuilding) {
  // The expected symbol is string 1121, so the table has to be loaded before the comparison.
  LoadDefaultStringTable();
  const TResEcerBuildPartContainer none;
  EXPECT_EQ(none.GetSymbol(), LoadStr(1121));
  EXPECT_EQ(none.GetDescription(), "");
  EXPECT_EQ(none.GetBackgroundColor(), clWindow);
  EXPECT_EQ(none.GetTyp(), 4);
  EXPECT_EQ(none.GetTreeLevel(), 0);
  EXPECT_EQ(none.Certificate(), nullptr);
  EXPECT_FALSE(none.HasPrintout());
  EXPECT_EQ(none.ImageIndex(), 0);

  TPart zone(TResPartKind::Zone, 2);
  zone.SetSymbol("S1");
  zone.SetDescription("Strefa mieszkalna");
  zone.SetTyp(2);
  const TResDiagramBuildPartContainer diagram(&zone);
  EXPECT_EQ(diagram.GetSymbol(), "S1");
  EXPECT_EQ(diagram.GetDescription(), "Strefa mieszkalna");
  EXPECT_EQ(diagram.GetTyp(), 2);
  EXPECT_EQ(diagram.Part(), &zone);
}

TEST(ResPartContainers, TheTreeLevelFollowsThePartsKindAndPlace) {
  // Each owner is declared before its parts and therefore outlives them.
  TPart building(TResPartKind::Building, 0);
  TPart floor(TResPartKind::Floor, 1, &building);
  TPart zoneOnFloor(TResPartKind::Zone, 2, &floor);
  TPart zone(TResPartKind::Zone, 1, &building);
  TPart groupOnFloor(TResPartKind::RoomGroup, 2, &floor);
  TPart groupInFloorZone(TResPartKind::RoomGroup, 3, &zoneOnFloor);
  TPart groupInZone(TResPartKind::RoomGroup, 2, &zone);
  TPart groupInBuilding(TResPartKind::RoomGroup, 1, &building);
  TPart room(TResPartKind::Room, 3, &groupInZone);
  TPart topRoom(TResPartKind::Room, 0);
  const struct {
    const char* Name;
    TCustomResBuildPart* Part;
    // The expected level often differs from the part's own TreeLevel: the floor has 1 and gives 2,
    // while both zones give 1 although theirs are 2 and 1. A group gives 3 under a zone and 2
    // elsewhere; the rooms give 3 + 1 = 4 and 0 + 1 = 1.
    int32_t Level;
  } cases[] = {{"building", &building, 0},
               {"zone on a floor", &zoneOnFloor, 1},
               {"zone", &zone, 1},
               {"floor", &floor, 2},
               {"group on a floor", &groupOnFloor, 2},
               {"group in a zone on a floor", &groupInFloorZone, 3},
               {"group in a zone", &groupInZone, 3},
               {"group in the building", &groupInBuilding, 2},
               {"room", &room, 4},
               {"room at the top", &topRoom, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(TCustomResBuildPartContainer(c.Part).GetTreeLevel(), c.Level);
  }
}

TEST(ResPartContainers, APartWithAPrintoutShowsTheDefaultPictureElseItsTypesImage) {
  const struct {
    int32_t Typ;
    int32_t HasReport;  // no value: no certificate
    int32_t Image;
  } cases[] = {{1, kNoValueInt, 1},
               {2, kNoValueInt, 2},
               {4, kNoValueInt, 0},
               {3, kNoValueInt, TResEcerBuildPartContainer::kNoImage},
               {2, 0, 2},
               {2, 1, TResEcerBuildPartContainer::kDefaultPicture},
               {3, 2, TResEcerBuildPartContainer::kDefaultPicture}};
  // A certificate alone changes nothing: type 2 with HasReport 0 keeps image 2. With 1 or 2 the
  // default picture wins, even for type 3, which otherwise has no image.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Typ) + "/" + std::to_string(c.HasReport));
    TPart part(TResPartKind::RoomGroup, 1);
    part.SetTyp(c.Typ);
    if (!IsNoValueInt(c.HasReport)) {
      part.ecer_ = std::make_unique<TResRoomGroupECer>();
      part.ecer_->SetValue("HasReport", int64_t{c.HasReport});
    }
    const TResEcerBuildPartContainer container(&part);
    EXPECT_EQ(container.Certificate(), part.ecer_.get());
    // The table has no printout column; the default picture is expected exactly where a printout
    // is.
    EXPECT_EQ(container.HasPrintout(), c.Image == TResEcerBuildPartContainer::kDefaultPicture);
    EXPECT_EQ(container.ImageIndex(), c.Image);
  }
}

}  // namespace
}  // namespace hqz::test
