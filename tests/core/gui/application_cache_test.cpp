#include "core/gui/application_cache.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace hqz {
namespace {

int alive = 0;

struct TCounted {
  TCounted() { ++alive; }
  ~TCounted() { --alive; }
  TCounted(const TCounted&) = delete;
  TCounted& operator=(const TCounted&) = delete;
  int Value = 0;
};

// The object lives as long as its application and is made anew under the next one.
TEST(ApplicationCacheTest, KeptWhileTheApplicationRunsAndDroppedAsItGoes) {
  int argc = 1;
  char name[] = "test_core_application_cache";
  char* argv[] = {name, nullptr};
  {
    QCoreApplication app(argc, argv);
    ApplicationCache<TCounted>().Value = 7;
    EXPECT_EQ(ApplicationCache<TCounted>().Value, 7);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
  {
    QCoreApplication app(argc, argv);
    EXPECT_EQ(ApplicationCache<TCounted>().Value, 0);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace hqz
