#pragma once
// The engine's desktop clipboard over QClipboard. Program objects travel under
// a MIME type of the program's own, so that running copies of the program
// exchange them through the desktop; the desktop's change notices reach the
// program-wide clipboard of program objects.
#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "core/desktop/object_clipboard.h"

namespace hqz {

// The MIME type of the program's objects on the desktop clipboard.
inline constexpr char kObjectsMimeType[] = "application/x-hqz-objects";
// The MIME type under which Format travels.
QString ClipboardMimeType(TClipboardFormat format);

class TQtClipboard : public QObject, public IClipboard {
 public:
  bool HasFormat(TClipboardFormat format) const override;
  // None also when the data cannot be fetched from the program that holds them.
  std::optional<std::string> GetData(TClipboardFormat format) const override;
  void SetData(TClipboardFormat format, const std::string& bytes) override;

  // From now on, while this is the installed clipboard, every change of the
  // desktop clipboard is passed on to ObjectClipboard().ClipboardChanged(),
  // except the notices of the data this program put there itself.
  void Listen();

 private:
  void DataChanged();

  // The data this program put on the clipboard last (owned by QClipboard;
  // null once it is replaced).
  QPointer<QMimeData> own_;
  bool listening_ = false;
};

// Installs the program's one TQtClipboard as the engine's desktop clipboard,
// listening to the desktop, and answers the previous one; the program calls it
// at start-up (a QGuiApplication must exist) and InstallClipboard(nullptr) at exit.
IClipboard* InstallQtClipboard();
// The program's instance.
TQtClipboard& QtClipboard();

}  // namespace hqz
