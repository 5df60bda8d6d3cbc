#include "core/testing/recording_message_boxes.h"

namespace hqz {

TRecordingMessageBoxes::TRecordingMessageBoxes(int answer) : Answer(answer), previous_(InstallMessageBoxes(this)) {}

TRecordingMessageBoxes::~TRecordingMessageBoxes() {
  // Someone may have installed another window (or reset the globals) meanwhile.
  if (InstalledMessageBoxes() == this) InstallMessageBoxes(previous_);
}

int TRecordingMessageBoxes::Show(const std::string& text, const std::string& caption, uint32_t flags) {
  Calls.push_back({text, caption, flags});
  if (QueuedAnswers.empty()) return Answer;
  const int answer = QueuedAnswers.front();
  QueuedAnswers.pop_front();
  return answer;
}

}  // namespace hqz
