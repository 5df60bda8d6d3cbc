/*
 * Changes letter case one character at a time through two maps, built once from the byte-wise
 * AnsiUpperChar and AnsiLowerChar. InCharCase looks characters up in them, and ForwardKeyInCase
 * uses it to rebuild a key event before handing it on.
 */
#include "controls/gui/edits/char_case.h"

#include <QKeyEvent>
#include <string>
#include <unordered_map>

#include "core/gui/qt_canvas.h"
#include "core/text/text_compare.h"

namespace hqz {
namespace {

struct TCaseMaps {
  std::unordered_map<char16_t, char16_t> Upper, Lower;
};

// The engine's byte mapping of the code page, as characters.
TCaseMaps MakeCaseMaps() {
  TCaseMaps maps;
  for (int b = 1; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const QString from = ToQString(std::string(1, c));
    // A byte that does not decode to exactly one UTF-16 unit gets no entry, which keeps every
    // replacement one for one.
    if (from.size() != 1) continue;
    const QString upper = ToQString(std::string(1, AnsiUpperChar(c)));
    const QString lower = ToQString(std::string(1, AnsiLowerChar(c)));
    // Only real changes are stored; a character missing from the map is its own counterpart.
    if (upper.size() == 1 && upper != from) maps.Upper.emplace(from[0].unicode(), upper[0].unicode());
    if (lower.size() == 1 && lower != from) maps.Lower.emplace(from[0].unicode(), lower[0].unicode());
  }
  return maps;
}

const TCaseMaps& CaseMaps() {
  static const TCaseMaps maps = MakeCaseMaps();
  return maps;
}

}  // namespace

QString InCharCase(const QString& text, TEditCharCase charCase) {
  if (charCase == ecNormal) return text;
  const std::unordered_map<char16_t, char16_t>& map =
      charCase == ecUpperCase ? CaseMaps().Upper : CaseMaps().Lower;
  QString result = text;
  for (QChar& c : result) {
    const auto found = map.find(c.unicode());
    if (found != map.end()) c = QChar(found->second);
  }
  return result;
}

void ForwardKeyInCase(QKeyEvent* event, TEditCharCase charCase, const std::function<void(QKeyEvent*)>& forward) {
  const QString text = InCharCase(event->text(), charCase);
  // A key the case leaves alone goes on as the original event, without a copy.
  if (text == event->text()) return forward(event);
  QKeyEvent converted(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), text, event->isAutoRepeat(),
                      static_cast<quint16>(event->count()), event->device());
  forward(&converted);
  // The receiver accepts or ignores the copy, while Qt looks at the original to decide whether the
  // parent gets the key.
  event->setAccepted(converted.isAccepted());
}

}  // namespace hqz
