#include "core/testing/recording_launcher.h"

namespace hqz {

TRecordingLauncher::TRecordingLauncher(bool answer) : Answer(answer), previous_(InstallLauncher(this)) {}

TRecordingLauncher::~TRecordingLauncher() {
  // Someone may have installed another launcher (or reset the globals) meanwhile.
  if (InstalledLauncher() == this) InstallLauncher(previous_);
}

bool TRecordingLauncher::OpenUrl(const std::string& url) {
  Urls.push_back(url);
  return Answer;
}

}  // namespace hqz
