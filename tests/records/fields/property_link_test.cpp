/*
 * Checks that one TPropertyLink, which holds only a property name, answers correctly for objects
 * of different classes. It is used on a room, a wall and an object without the property, then on
 * the room again, so an answer kept from one class must not serve another.
 */
#include "records/fields/property_link.h"

#include <gtest/gtest.h>

#include "records/binding/field_fakes.h"

namespace hqz {
namespace {

using test::TFakeRoom;

// Publishes Area as an integer: a link that met a room must answer anew.
class TFakeWall : public TStreamableObject {
  HQZ_CLASS(TFakeWall)
 public:
  static void Publish(TPropertyTable& t) { t.Integer("Area", &TFakeWall::GetArea); }
  int32_t GetArea() const { return 12; }
};
HQZ_DEFINE_CLASS(TFakeWall, TStreamableObject)

TEST(PropertyLinkTest, AnswersPerClassOfObjectAsObjectsOfOtherClassesComeAndGo) {
  TPropertyLink link;
  // The published name is "Area": the link finds it regardless of case.
  link.SetName("area");
  TFakeRoom room("P1", 17.5);
  TFakeWall wall;
  TStreamableObject plain;
  EXPECT_EQ(link.GetFloat(room), 17.5);
  EXPECT_EQ(link.GetFloat(wall), 12.0);
  EXPECT_EQ(link.GetInteger(wall), 12);
  // A missing property shows in three ways: Resolve gives null, GetFloat throws, and Get gives a
  // none value.
  EXPECT_EQ(link.Resolve(plain), nullptr);
  EXPECT_THROW(link.GetFloat(plain), EConvertError);
  EXPECT_TRUE(link.Get(plain).IsNone());
  EXPECT_EQ(link.GetFloat(room), 17.5);
  EXPECT_TRUE(link.Set(room, 3.0));
  EXPECT_FALSE(link.Set(wall, 3));  // read-only
  EXPECT_EQ(room.Area, 3.0);
  link.SetName("Symbol");
  EXPECT_EQ(link.GetString(room), "P1");
}

}  // namespace
}  // namespace hqz
