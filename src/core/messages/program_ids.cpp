#include "core/messages/program_ids.h"

#include "core/base/core_globals.h"
#include "core/text/string_table.h"

namespace hqz {

void InitProgramIdentifiers() {
  CoreGlobals().ProgramId = kProgramId;
  CoreGlobals().ProgramFamilyId = kProgramFamilyId;
}

std::string FirmName() { return LoadStr(700); }
std::string ProgramWord() { return LoadStr(720); }

void InitMessageCaptions() {
  const std::vector<std::string> pairs = {"{Firm}", FirmName(), "{Program}", ProgramWord()};
  TCoreGlobals& g = CoreGlobals();
  g.HelpCaption = LoadStrReplace(746, pairs);
  g.ConfirmationCaption = LoadStrReplace(747, pairs);
  g.ErrorCaption = LoadStrReplace(745, pairs);
  g.WarningCaption = LoadStrReplace(743, pairs);
  g.SeriousWarningCaption = LoadStrReplace(744, pairs);
}

}  // namespace hqz
