#include "core/gui/qt_launcher.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

namespace hqz {

bool TQtLauncher::OpenUrl(const std::string& url) {
  // The engine's links are encoded already: taken strictly, as they stand, so
  // that Qt neither re-encodes nor repairs them.
  const QUrl link = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
  if (!link.isValid() || link.scheme().isEmpty()) return false;
  return QDesktopServices::openUrl(link);
}

ILauncher* InstallQtLauncher() { return InstallLauncher(&QtLauncher()); }

TQtLauncher& QtLauncher() {
  static TQtLauncher launcher;
  return launcher;
}

}  // namespace hqz
