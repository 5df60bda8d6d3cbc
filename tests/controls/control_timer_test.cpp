/*
 * Runs control timers on a clock moved by hand, so time passes only in Advance() and no test
 * waits. The clock is declared before the timers and so outlives them.
 */
#include "controls/gui/base/control_timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace hqz {
namespace {

// The auto-repeat pattern of the controls: a first delay, then a shorter interval.
TEST(ControlTimerTest, TestClockFiresDueTicksInOrder) {
  TTestControlClock clock;
  TControlTimer repeat;
  TControlTimer once;
  std::vector<std::pair<char, int64_t>> ticks;
  repeat.Start(200, [&] {
    ticks.emplace_back('r', clock.Now());
    repeat.SetInterval(100);
  });
  once.Start(250, [&] {
    ticks.emplace_back('o', clock.Now());
    once.Stop();
  });
  clock.Advance(199);
  EXPECT_TRUE(ticks.empty());
  clock.Advance(251);
  // During a tick Now() is the tick's due time, not the end of the advance. The new interval
  // counts from the tick at 200, giving 300 and 400; 500 lies beyond 450.
  EXPECT_EQ(ticks, (std::vector<std::pair<char, int64_t>>{{'r', 200}, {'o', 250}, {'r', 300}, {'r', 400}}));
  repeat.Stop();
  EXPECT_FALSE(repeat.Active());
  EXPECT_FALSE(once.Active());
  clock.Advance(1000);
  EXPECT_EQ(ticks.size(), 4u);
}

TEST(ControlTimerTest, TimerLeavesTheClockWhenDestroyed) {
  TTestControlClock clock;
  int ticks = 0;
  {
    TControlTimer timer;
    timer.Start(10, [&] { ++ticks; });
  }
  clock.Advance(100);
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace hqz
