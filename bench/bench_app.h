#pragma once
// The one QApplication of the window benchmarks, on the offscreen platform
// unless the environment names another. It is made by the first benchmark
// that needs it and closed by the benchmarks' main before the program exits:
// a static application object would go in the exit handlers, after Qt's own
// globals that its input devices unregister from.
#include <QApplication>
#include <functional>
#include <memory>

namespace benchmark {
class State;
}

namespace hqz::bench {

QApplication& App();

// Ends the application, if one was made; called once, after the last run.
void CloseApp();

// A window's first paint: shown, painted once, and the events that follow.
void FirstPaint(QWidget& window);
// Each iteration makes a window, gives it Width x Height (when Width > 0),
// brings it to its first paint and frees it.
void RunFirstPaint(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make, int width = 0,
                   int height = 0);

}  // namespace hqz::bench
