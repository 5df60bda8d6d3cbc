#pragma once
// The engine's message boxes shown in the program's message window.
#include <cstdint>
#include <string>

#include "core/messages/message_box.h"

namespace hqz {

// Shows every engine message box as a TF_MessageBoxExt, modal to the whole
// program, centred on the screen of the active window; afterwards the window
// that was active and the control that had the focus get them back.
class TQtMessageBoxes : public IMessageBoxes {
 public:
  int Show(const std::string& text, const std::string& caption, uint32_t flags) override;
};

// Installs the program's one TQtMessageBoxes as the engine's message window
// and answers the previous one; the program calls it at start-up.
IMessageBoxes* InstallQtMessageBoxes();
// The program's instance.
TQtMessageBoxes& QtMessageBoxes();

}  // namespace hqz
