#pragma once
// The one QApplication of the window benchmarks, on the offscreen platform
// unless the environment names another.
#include <QApplication>

namespace hqz::bench {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "hqz_bench";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

}  // namespace hqz::bench
