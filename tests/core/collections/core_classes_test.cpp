/*
 * Checks that registering the core collection classes can be repeated without effect, and that
 * each listed id leads to its class through both lookups of the shared registry.
 */
#include "core/collections/core_classes.h"

#include <gtest/gtest.h>

#include "core/collections/sorted_collection.h"
#include "core/collections/tree_item.h"

namespace hqz {
namespace {

TEST(CoreClasses, RegisteredOnceUnderTheirIds) {
  RegisterCoreClasses();
  // The size is taken after a first call because the registry is shared, so it is compared only
  // with itself.
  const size_t once = StreamRegistry().Records().size();
  RegisterCoreClasses();  // again: nothing changes
  EXPECT_EQ(StreamRegistry().Records().size(), once);
  struct Case {
    uint32_t Code;
    const TClassRef* Class;
  };
  const Case cases[] = {{150, &TObjectCollection::StaticClass()},
                        {155, &TTreeItemObjectLink::StaticClass()},
                        {250, &TCompareObjectSortedCollection::StaticClass()},
                        {251, &TCompareEventSortedCollection::StaticClass()}};
  for (const Case& c : cases) {
    const TStreamRec* rec = StreamRegistry().Find(c.Code);
    // The test stops here on a missing record, because the next line reads through the pointer.
    ASSERT_NE(rec, nullptr) << c.Code;
    EXPECT_EQ(rec->ClassRef, c.Class) << c.Code;
    EXPECT_EQ(StreamRegistry().Find16(c.Code), rec) << c.Code;
  }
  // The other collection classes share id 150 and are never registered under it.
  EXPECT_THROW(RegisterStreamable(TCustomSortedCollection::StaticClass()), EObjectStream);
}

}  // namespace
}  // namespace hqz
