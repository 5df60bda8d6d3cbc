#pragma once
// The timers of the controls (pull-down delay, auto-repeat of scroll and
// spin buttons). Each runs on a QTimer; while a test clock exists every
// timer started runs on that clock instead, so that a test steps time
// without waiting.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace hqz {

class TControlTimer {
 public:
  TControlTimer();
  ~TControlTimer();
  TControlTimer(const TControlTimer&) = delete;
  TControlTimer& operator=(const TControlTimer&) = delete;

  // Starts (or restarts) a repeating timer: OnTick runs every Interval ms
  // until Stop. OnTick may stop the timer or change its interval.
  void Start(int32_t intervalMs, std::function<void()> onTick);
  // The next tick comes Interval ms after the last tick (or the start).
  void SetInterval(int32_t intervalMs);
  void Stop();
  bool Active() const { return active_; }
  int32_t Interval() const { return interval_; }

 private:
  friend class TTestControlClock;
  void Tick();

  std::function<void()> onTick_;
  std::unique_ptr<QTimer> timer_;
  int64_t due_ = 0;  // on the test clock
  int32_t interval_ = 0;
  bool active_ = false;
  bool onTestClock_ = false;
};

// While it exists, timers started run on it; Advance fires the due ticks in
// time order. One at a time.
class TTestControlClock {
 public:
  TTestControlClock();
  ~TTestControlClock();
  TTestControlClock(const TTestControlClock&) = delete;
  TTestControlClock& operator=(const TTestControlClock&) = delete;
  void Advance(int32_t ms);
  int64_t Now() const { return now_; }
  static TTestControlClock* Current();

 private:
  friend class TControlTimer;
  void Add(TControlTimer* timer);
  void Remove(TControlTimer* timer);

  int64_t now_ = 0;
  std::vector<TControlTimer*> timers_;  // not owned
};

}  // namespace hqz
