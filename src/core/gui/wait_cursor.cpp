#include "core/gui/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include "core/base/core_globals.h"

namespace hqz {

namespace {

// The wait cursors shown by this function and not yet taken back; only the
// gui thread touches it.
int& WaitDepth() {
  static int depth = 0;
  return depth;
}

void ChangeWaitCursor(bool wait) {
  int& depth = WaitDepth();
  if (wait) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++depth;
  } else if (depth > 0) {
    QGuiApplication::restoreOverrideCursor();
    --depth;
  }
}

}  // namespace

void QtSetWaitCursor(bool wait) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  if (QThread::currentThread() == app->thread())
    ChangeWaitCursor(wait);
  else
    QMetaObject::invokeMethod(
        app, [wait] { ChangeWaitCursor(wait); }, Qt::QueuedConnection);
}

void InstallQtWaitCursor() { CoreGlobals().SetWaitCursor = &QtSetWaitCursor; }

}  // namespace hqz
