#pragma once
// The program run without a display (the offscreen platform, as a batch is
// run on a server): nobody could answer a box, so every box is written to
// the error output and answered at once with its default button.
#include <cstdint>
#include <string>

#include "core/messages/message_box.h"

namespace hqz {

// True when the program's windows are shown on no screen.
bool WithoutDisplay();

class TErrorOutputBoxes final : public IMessageBoxes {
 public:
  // Writes the text without its markup, followed, when the box offers a
  // choice, by the caption of the button it answers in brackets; answers
  // the first button of the box, which the message window makes the
  // default.
  int Show(const std::string& text, const std::string& caption, uint32_t flags) override;
};

TErrorOutputBoxes& ErrorOutputBoxes();

}  // namespace hqz
