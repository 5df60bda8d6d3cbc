#pragma once
// The one QApplication of the window benchmarks, on the offscreen platform
// unless the environment names another. It is made by the first benchmark
// that needs it and closed by the benchmarks' main before the program exits:
// a static application object would go in the exit handlers, after Qt's own
// globals that its input devices unregister from.
#include <QApplication>

namespace hqz::bench {

QApplication& App();

// Ends the application, if one was made; called once, after the last run.
void CloseApp();

}  // namespace hqz::bench
