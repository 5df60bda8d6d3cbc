#pragma once
// The Qt fonts that canvases draw with, kept for the application: each font's
// metrics, the advances of the texts measured in it and the glyphs of the
// texts drawn in it. Lists paint every cell on a canvas of its own; through
// this cache each finds its fonts resolved and its texts measured and shaped.
// Entries are told apart by the whole Qt font (which carries the
// application font's settings); the cache empties itself when the fonts
// installed change.
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QObject>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <tuple>
#include <utility>

class QPaintDevice;

namespace hqz {

struct TQtFontEntry {
  struct TTextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <typename T>
  using TTextMap = std::unordered_map<std::string, T, TTextHash, std::equal_to<>>;

  // The metrics are the font's on the device.
  TQtFontEntry(const QFont& font, const QPaintDevice* device);

  QFont Font;
  QFontMetrics Metrics;
  // By engine text (the font's character set fixes how it converts).
  TTextMap<int> Advances;
  // The glyphs of a text with the origin on its baseline.
  TTextMap<QList<QGlyphRun>> Glyphs;
};

class TQtFontCache {
 public:
  // Following the application's fonts: a change of the installed fonts
  // empties the cache.
  explicit TQtFontCache(bool followApplicationFonts);

  // The entry of a font for engine texts of the character set on the device
  // (of the given logical resolution, which alone tells devices apart);
  // entries handed out stay valid for their holders after the cache lets
  // them go.
  std::shared_ptr<TQtFontEntry> Entry(const QFont& font, int charset, const QPaintDevice* device, int logicalDpi);
  size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  std::map<std::tuple<int, int, QFont>, std::shared_ptr<TQtFontEntry>> entries_;
  QObject watcher_;
};

// The application's cache on the GUI thread; null elsewhere or without a
// GUI application.
TQtFontCache* ApplicationFontCache();

}  // namespace hqz
