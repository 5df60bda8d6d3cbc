// The wait cursor the gui gives the engine.
#include "core/gui/wait_cursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <thread>

#include "core/base/core_globals.h"

namespace hqz {
namespace {

// With no override set, overrideCursor() is null, hence the check before the shape is read.
bool Waiting() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursor, NestedCallsKeepItUntilTheLastIsTakenBack) {
  ResetCoreGlobals();
  InstallQtWaitCursor();
  void (*set)(bool) = CoreGlobals().SetWaitCursor;
  // The engine's calls go through this pointer in the globals, so the nesting below runs on the
  // same path.
  ASSERT_EQ(set, &QtSetWaitCursor);
  set(true);
  set(true);
  EXPECT_TRUE(Waiting());
  set(false);
  EXPECT_TRUE(Waiting());
  set(false);
  EXPECT_FALSE(Waiting());
  // A false too many takes no cursor of anybody else's.
  QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
  set(false);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
  QGuiApplication::restoreOverrideCursor();
  ResetCoreGlobals();
}

TEST(WaitCursor, AnotherThreadChangesItOnTheGuiThread) {
  std::thread([] { QtSetWaitCursor(true); }).join();
  // The other thread's request only waits in the gui thread's queue. Nothing changes until
  // qWaitFor lets events run, so join() alone is not enough.
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(QTest::qWaitFor(Waiting, 2000));
  std::thread([] { QtSetWaitCursor(false); }).join();
  EXPECT_TRUE(QTest::qWaitFor([] { return !Waiting(); }, 2000));
}

}  // namespace
}  // namespace hqz
