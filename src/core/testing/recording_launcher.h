#pragma once
// A launcher that opens nothing: it records every link it is asked to open and
// answers a preset result. Tests install it in place of the gui's.
#include <string>
#include <vector>

#include "core/desktop/launcher.h"

namespace hqz {

class TRecordingLauncher : public ILauncher {
 public:
  // Installs itself for its lifetime and puts the previous launcher back when
  // it ends.
  explicit TRecordingLauncher(bool answer = true);
  ~TRecordingLauncher() override;
  TRecordingLauncher(const TRecordingLauncher&) = delete;
  TRecordingLauncher& operator=(const TRecordingLauncher&) = delete;

  bool OpenUrl(const std::string& url) override;

  bool Answer;
  std::vector<std::string> Urls;

  // The last link; empty when none was opened.
  std::string LastUrl() const { return Urls.empty() ? std::string() : Urls.back(); }

 private:
  ILauncher* previous_;
};

}  // namespace hqz
