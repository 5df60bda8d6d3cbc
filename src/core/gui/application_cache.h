#pragma once
// One object of type T kept while the application runs and dropped as it
// goes, before Qt's own globals: what it holds (fonts, laid-out texts) must
// not outlive them. Made again when asked for under a later application.
// For the GUI thread.
#include <QCoreApplication>
#include <optional>

namespace hqz {

template <typename T>
T& ApplicationCache() {
  static std::optional<T> cache;
  if (!cache) {
    cache.emplace();
    qAddPostRoutine([] { cache.reset(); });
  }
  return *cache;
}

}  // namespace hqz
