/*
 * Answers font and printer queries through Qt and keeps no copy of the results. A printer is
 * addressed by its position in Qt's list of names, the list Names() returns, so an index holds
 * only while that list stays the same.
 */
#include "records/gui/controls/std_look_ups_qt.h"

#include <QFontDatabase>
#include <QPageSize>
#include <QPrinterInfo>

#include "core/gui/qt_canvas.h"

namespace hqz {
namespace {

// A negative index means the default printer. An index past the end gives a null info instead of
// reading outside the list: with two names, 1 is the second printer and 2 gives null.
QPrinterInfo PrinterOf(int32_t printer) {
  if (printer < 0) return QPrinterInfo::defaultPrinter();
  const QStringList names = QPrinterInfo::availablePrinterNames();
  return printer < names.size() ? QPrinterInfo::printerInfo(names[printer]) : QPrinterInfo();
}

}  // namespace

std::vector<TSystemFontFace> TQtSystemFonts::Faces() {
  std::vector<TSystemFontFace> faces;
  for (const QString& family : QFontDatabase::families()) {
    TSystemFontFace face;
    face.Name = FromQString(family);
    face.TrueType = QFontDatabase::isSmoothlyScalable(family);
    face.FixedPitch = QFontDatabase::isFixedPitch(family);
    face.Symbol = QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol);
    faces.push_back(std::move(face));
  }
  return faces;
}

bool TQtSystemFonts::Scalable(const std::string& family) { return QFontDatabase::isScalable(ToQString(family)); }

std::vector<int32_t> TQtSystemFonts::PointSizes(const std::string& family) {
  std::vector<int32_t> sizes;
  for (int size : QFontDatabase::pointSizes(ToQString(family))) sizes.push_back(size);
  return sizes;
}

std::vector<std::string> TQtSystemPrinters::Names() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(FromQString(name));
  return names;
}

std::vector<TPaperEntry> TQtSystemPrinters::PaperSizes(int32_t printer) {
  std::vector<TPaperEntry> sizes;
  const QPrinterInfo info = PrinterOf(printer);
  // An unknown printer, or a system without a default one, gives an empty list.
  if (info.isNull()) return sizes;
  for (const QPageSize& size : info.supportedPageSizes()) sizes.push_back({FromQString(size.name()), size.windowsId()});
  return sizes;
}

std::vector<TPaperEntry> TQtSystemPrinters::PaperSources(int32_t) { return {}; }

void InstallSystemLookUpHooks() {
  // Static, because the globals keep bare pointers to both objects; a second call installs the
  // same two again.
  static TQtSystemFonts fonts;
  static TQtSystemPrinters printers;
  LookUpGlobals().Fonts = &fonts;
  LookUpGlobals().Printers = &printers;
}

}  // namespace hqz
