#include "core/testing/recording_message_boxes.h"

namespace hqz {

TRecordingMessageBoxes::TRecordingMessageBoxes(int Answer)
    : Answer(Answer), previous_(InstallMessageBoxes(this)) {}

TRecordingMessageBoxes::~TRecordingMessageBoxes() {
  // Someone may have installed another window (or reset the globals) meanwhile.
  if (InstalledMessageBoxes() == this) InstallMessageBoxes(previous_);
}

int TRecordingMessageBoxes::Show(const std::string& Text, const std::string& Caption, uint32_t Flags) {
  Calls.push_back({Text, Caption, Flags});
  if (QueuedAnswers.empty()) return Answer;
  const int answer = QueuedAnswers.front();
  QueuedAnswers.pop_front();
  return answer;
}

}  // namespace hqz
