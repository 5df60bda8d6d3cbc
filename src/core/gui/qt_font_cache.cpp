/*
 * Hands out one shared entry for each combination of resolution, character set and font, so
 * metrics are built only on a miss. The GUI thread uses a single application-wide cache, while
 * other threads get null from ApplicationFontCache.
 */
#include "core/gui/qt_font_cache.h"

#include <QGuiApplication>
#include <QThread>

#include "core/gui/application_cache.h"

namespace hqz {
namespace {

constexpr size_t kMaxFonts = 64;

struct TApplicationFonts {
  TQtFontCache Cache{true};
};

}  // namespace

TQtFontEntry::TQtFontEntry(const QFont& font, const QPaintDevice* device) : Font(font), Metrics(font, device) {}

TQtFontCache::TQtFontCache(bool followApplicationFonts) {
  if (!followApplicationFonts || !qGuiApp) return;
  QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, &watcher_, [this] { Clear(); });
}

std::shared_ptr<TQtFontEntry> TQtFontCache::Entry(const QFont& font, int charset, const QPaintDevice* device,
                                                  int logicalDpi) {
  auto key = std::make_tuple(logicalDpi, charset, font);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  // At the limit the whole map goes, not one victim: with 64 entries held, the next unknown key
  // empties it first. Shared ownership keeps entries that callers still hold.
  if (entries_.size() >= kMaxFonts) entries_.clear();
  auto entry = std::make_shared<TQtFontEntry>(font, device);
  entries_.emplace(std::move(key), entry);
  return entry;
}

TQtFontCache* ApplicationFontCache() {
  if (!qGuiApp || QThread::currentThread() != qGuiApp->thread()) return nullptr;
  return &ApplicationCache<TApplicationFonts>().Cache;
}

}  // namespace hqz
