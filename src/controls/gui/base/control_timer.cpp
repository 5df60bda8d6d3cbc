/*
 * Runs repeating control timers on a QTimer each, or on a manually advanced clock if one exists
 * when the timer starts. The clock registers itself in a static pointer that Start, Stop and
 * SetInterval consult, and it keeps a list of the timers running on it.
 */
#include "controls/gui/base/control_timer.h"

#include <QTimer>
#include <algorithm>

namespace hqz {

namespace {

TTestControlClock*& TestClock() {
  static TTestControlClock* clock = nullptr;
  return clock;
}

}  // namespace

TControlTimer::TControlTimer() = default;

TControlTimer::~TControlTimer() { Stop(); }

void TControlTimer::Start(int32_t intervalMs, std::function<void()> onTick) {
  // Stopping first takes the timer off whichever clock it ran on, which may differ from the one
  // chosen below.
  Stop();
  onTick_ = std::move(onTick);
  interval_ = std::max<int32_t>(intervalMs, 0);
  active_ = true;
  if (TTestControlClock* clock = TestClock()) {
    onTestClock_ = true;
    due_ = clock->Now() + interval_;
    clock->Add(this);
    return;
  }
  if (!timer_) {
    timer_ = std::make_unique<QTimer>();
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
  }
  timer_->start(interval_);
}

void TControlTimer::SetInterval(int32_t intervalMs) {
  interval_ = std::max<int32_t>(intervalMs, 0);
  if (!active_) return;
  if (onTestClock_) {
    if (TTestControlClock* clock = TestClock()) due_ = clock->Now() + interval_;
  } else if (timer_) {
    timer_->setInterval(interval_);
  }
}

void TControlTimer::Stop() {
  if (!active_) return;
  active_ = false;
  if (onTestClock_) {
    if (TTestControlClock* clock = TestClock()) clock->Remove(this);
    onTestClock_ = false;
  } else if (timer_) {
    timer_->stop();
  }
}

void TControlTimer::Tick() {
  if (!active_) return;
  // A copy: the handler may start the timer again with another one.
  const std::function<void()> tick = onTick_;
  if (tick) tick();
}

TTestControlClock::TTestControlClock() { TestClock() = this; }

TTestControlClock::~TTestControlClock() {
  // Stop removes the timer from timers_, so the loop walks a copy, and the pointer is cleared only
  // afterwards because Stop reaches the clock through it.
  for (TControlTimer* timer : std::vector<TControlTimer*>(timers_)) timer->Stop();
  TestClock() = nullptr;
}

TTestControlClock* TTestControlClock::Current() { return TestClock(); }

void TTestControlClock::Add(TControlTimer* timer) {
  if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
}

void TTestControlClock::Remove(TControlTimer* timer) { std::erase(timers_, timer); }

// With an interval of 50 started at 0, Advance(120) ticks at 50 and 100, then leaves the time at
// 120 and the next tick due at 150.
void TTestControlClock::Advance(int32_t ms) {
  const int64_t end = now_ + std::max<int32_t>(ms, 0);
  // The list is searched afresh after each tick, since a handler may start or stop timers.
  for (;;) {
    TControlTimer* next = nullptr;
    for (TControlTimer* timer : timers_)
      if (timer->due_ <= end && (!next || timer->due_ < next->due_)) next = timer;
    if (!next) break;
    now_ = std::max(now_, next->due_);
    // A zero interval would tick for ever within one step of time.
    next->due_ = now_ + std::max<int32_t>(next->interval_, 1);
    next->Tick();
  }
  now_ = end;
}

}  // namespace hqz
