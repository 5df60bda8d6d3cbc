#pragma once
// The update check at start-up, until the update module with its download,
// options and windows comes: it keeps that module's slot in the start-up
// order and its one start-up duty. It never downloads anything (so it is
// as quick offline as online) and never ends the program: when the answer
// of an earlier check, left in the user's cache folder, names a version
// newer than the installed one, it tells the user so and start-up goes on.
#include <cstdint>
#include <string>

#include "core/values/no_value.h"

namespace hqz {

// "pppp_ffff_llll": the program number, firm id and language id, each with
// at least four digits; the name of the update's files.
std::string UpdateFileStem(int32_t program, int32_t firm, int32_t language);
// The folder of the update's answer: "hqz/" in the user's own cache folder
// ($XDG_CACHE_HOME when it is absolute, else $HOME/.cache), which no other
// user can write, unlike the shared temporary folder; empty when the user
// has neither.
std::string UpdateCacheFolder();
// Field 5 of a version-stamp line: the text between the fifth and the sixth
// ";"; empty when the line has fewer than six.
std::string InstalledStampOf(const std::string& line);

class TUpdateCheckStandIn {
 public:
  // The number the update query carries; the start-up sets it. The no-value
  // stands for the program id found at start.
  int32_t ProgramNumber = kNoValueInt;

  // The answer file (cache folder; empty without one) and the version-stamp
  // file (program folder) of the current identifiers.
  std::string AnswerFile() const;
  std::string VersionStampFile() const;

  // Whether the last answer names a newer version: none without an answer
  // file, or when it is damaged (it is deleted) or says there is none; an
  // installed version that cannot be read counts as older.
  bool UpdateExists() const;

  // Tells the user (text 2330) when an update exists. Always false: the
  // start-up never ends here.
  bool StartupCheck();
  // A box was shown during this run.
  bool MessageShown = false;

 private:
  // The name both files share for the current identifiers.
  std::string Stem() const;
};

}  // namespace hqz
