#include "core/gui/qt_clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <exception>

#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"

namespace hqz {

QString ClipboardMimeType(TClipboardFormat format) {
  switch (format) {
    case TClipboardFormat::Objects: return QString::fromLatin1(kObjectsMimeType);
    case TClipboardFormat::Text: return QStringLiteral("text/plain");
  }
  return {};
}

bool TQtClipboard::HasFormat(TClipboardFormat format) const {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  return data && data->hasFormat(ClipboardMimeType(format));
}

std::optional<std::string> TQtClipboard::GetData(TClipboardFormat format) const {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  if (!data || !data->hasFormat(ClipboardMimeType(format))) return std::nullopt;
  if (format == TClipboardFormat::Text) return FromQString(data->text());
  const QByteArray bytes = data->data(ClipboardMimeType(format));
  // Qt gives empty data when the owner does not deliver; no block is empty.
  if (bytes.isEmpty()) return std::nullopt;
  return bytes.toStdString();
}

void TQtClipboard::SetData(TClipboardFormat format, const std::string& bytes) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  auto* data = new QMimeData;
  if (format == TClipboardFormat::Text)
    data->setText(ToQString(bytes));
  else
    data->setData(ClipboardMimeType(format), QByteArray::fromStdString(bytes));
  own_ = data;  // before the hand-over: the desktop may notify at once
  clipboard->setMimeData(data);
}

void TQtClipboard::Listen() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (listening_ || !clipboard) return;
  QObject::connect(clipboard, &QClipboard::dataChanged, this, [this] { DataChanged(); });
  listening_ = true;
}

void TQtClipboard::DataChanged() {
  if (InstalledClipboard() != this) return;
  // Some desktops repeat the notice of the program's own copy later, when the
  // write counter is down again; while our data is still there, nothing changed.
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (own_ && clipboard && clipboard->mimeData() == own_.data()) return;
  // A notice must not carry an exception into Qt's event loop.
  try {
    ObjectClipboard().ClipboardChanged();
  } catch (const Exception& e) {
    ShowError(e.Message());
  } catch (const std::exception&) {
  }
}

IClipboard* InstallQtClipboard() {
  QtClipboard().Listen();
  return InstallClipboard(&QtClipboard());
}

TQtClipboard& QtClipboard() {
  static TQtClipboard clipboard;
  return clipboard;
}

}  // namespace hqz
