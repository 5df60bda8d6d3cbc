#pragma once
// The engine's links opened in the desktop's default programs (browser,
// telephony program) through Qt.
#include <string>

#include "core/desktop/launcher.h"

namespace hqz {

class TQtLauncher : public ILauncher {
 public:
  // Hands the link to the desktop's handler of its scheme; false when the
  // link is not a well-formed URL or no program takes it.
  bool OpenUrl(const std::string& url) override;
};

// Installs the program's one TQtLauncher as the engine's launcher and answers
// the previous one; the program calls it at start-up.
ILauncher* InstallQtLauncher();
// The program's instance.
TQtLauncher& QtLauncher();

}  // namespace hqz
