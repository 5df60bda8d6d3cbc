/*
 * Starts the program, runs the event loop on the main window, and destroys that window before
 * StopProgram, since its destructor uses the modules.
 */
#include <QApplication>
#include <QWidget>

#include "app/startup.h"
#include "core/base/exception.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  try {
    hqz::StartProgram();
  } catch (const hqz::Exception& e) {
    qCritical("HQZ cannot start: %s", e.what());
    return 1;
  }
  auto window = hqz::CreateMainWindow();
  window->show();
  const int rc = app.exec();
  window.reset();
  hqz::StopProgram();
  return rc;
}
