/*
 * Fills the program's identifiers and message-box captions in CoreGlobals(). The identifiers are
 * plain constants, while the captions are put together from string-table texts, with the firm name
 * and program word loaded once for all five.
 */
#include "core/messages/program_ids.h"

#include "core/base/core_globals.h"
#include "core/text/string_table.h"

namespace hqz {

void InitProgramIdentifiers() {
  CoreGlobals().ProgramId = kProgramId;
  CoreGlobals().ProgramFamilyId = kProgramFamilyId;
}

std::string FirmName() { return LoadStr(kStrFirmName); }
std::string ProgramWord() { return LoadStr(kStrProgramWord); }

void InitMessageCaptions() {
  // Placeholder and replacement alternate, so entries must be added in pairs.
  const std::vector<std::string> pairs = {"{Firm}", FirmName(), "{Program}", ProgramWord()};
  TCoreGlobals& g = CoreGlobals();
  g.HelpCaption = LoadStrReplace(kStrHelpCaption, pairs);
  g.ConfirmationCaption = LoadStrReplace(kStrConfirmationCaption, pairs);
  g.ErrorCaption = LoadStrReplace(kStrErrorCaption, pairs);
  g.WarningCaption = LoadStrReplace(kStrWarningCaption, pairs);
  g.SeriousWarningCaption = LoadStrReplace(kStrSeriousWarningCaption, pairs);
}

}  // namespace hqz
