#include "core/testing/recording_launcher.h"

namespace hqz {

TRecordingLauncher::TRecordingLauncher(bool Answer) : Answer(Answer), previous_(InstallLauncher(this)) {}

TRecordingLauncher::~TRecordingLauncher() {
  // Someone may have installed another launcher (or reset the globals) meanwhile.
  if (InstalledLauncher() == this) InstallLauncher(previous_);
}

bool TRecordingLauncher::OpenUrl(const std::string& Url) {
  Urls.push_back(Url);
  return Answer;
}

}  // namespace hqz
