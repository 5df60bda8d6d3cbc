#include "core/gui/qt_launcher.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

namespace hqz {

bool TQtLauncher::OpenUrl(const std::string& Url) {
  // The engine's links are encoded already: taken strictly, as they stand, so
  // that Qt neither re-encodes nor repairs them.
  const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(Url), QUrl::StrictMode);
  if (!url.isValid() || url.scheme().isEmpty()) return false;
  return QDesktopServices::openUrl(url);
}

ILauncher* InstallQtLauncher() { return InstallLauncher(&QtLauncher()); }

TQtLauncher& QtLauncher() {
  static TQtLauncher launcher;
  return launcher;
}

}  // namespace hqz
