#pragma once
// A message window that shows nothing: it records every box it is asked to
// show and answers a preset value. Tests install it in place of the gui.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/messages/message_box.h"

namespace hqz {

class TRecordingMessageBoxes : public IMessageBoxes {
 public:
  struct TCall {
    std::string Text;
    std::string Caption;
    uint32_t Flags = 0;
  };

  // Installs itself for its lifetime and puts the previous window back when
  // it ends.
  explicit TRecordingMessageBoxes(int answer = idOK);
  ~TRecordingMessageBoxes() override;
  TRecordingMessageBoxes(const TRecordingMessageBoxes&) = delete;
  TRecordingMessageBoxes& operator=(const TRecordingMessageBoxes&) = delete;

  int Show(const std::string& text, const std::string& caption, uint32_t flags) override;

  // The answer of every box once the queued answers are used up.
  int Answer;
  // Answers for the next boxes, first in first out.
  std::deque<int> QueuedAnswers;
  std::vector<TCall> Calls;

  // The text of the last box; empty when none was shown.
  std::string LastText() const { return Calls.empty() ? std::string() : Calls.back().Text; }
  void Clear() { Calls.clear(); }

 private:
  IMessageBoxes* previous_;
};

}  // namespace hqz
