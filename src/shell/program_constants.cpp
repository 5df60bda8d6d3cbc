#include "shell/program_constants.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

constexpr int kStrDefaultProject = 750;
constexpr int kStrCatalogueFolder = 752;
constexpr int kStrReportsFolder = 753;
constexpr int kStrDocumentationFolder = 754;
constexpr int kStrFormatsFolder = 755;
constexpr char kProjectExtension[] = ".hxd";
constexpr char kHelpFile[] = "HQZ.chm";
// The maker's shared documentation, below the user's data folder.
constexpr char kSharedDocumentation[] = "Vantrel/Documentation/";

std::string WithoutSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share, with
// a trailing "/"; empty when no home folder is known.
std::string UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return WithoutSlash(ToCp1250(xdg)) + "/";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return WithoutSlash(ToCp1250(home)) + "/.local/share/";
  return {};
}

int32_t FindId(const TLookUp* list, const char* text, const char* missing) {
  const TCustomLookUpItem* item = list ? list->ItemByIdStrPart(text, 0) : nullptr;
  if (item) return item->GetId();
  ShowErrorFmt(missing, {text});
  return kNoValueInt;
}

}  // namespace

TProgramConstants& ProgramConstants() {
  static TProgramConstants constants;
  return constants;
}

void ResetProgramConstants() { ProgramConstants() = TProgramConstants{}; }

std::string ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : WithoutSlash(ToCp1250(exe.parent_path().string()));
}

void SetProgramFolders(const std::string& programFolder, const std::string& dataFolder) {
  TCoreGlobals& g = CoreGlobals();
  g.ProgramFolder = WithoutSlash(programFolder);
  // "Dane katalogowe HQZ": the folder's name holds a blank.
  g.CatalogueFolder = WithoutSlash(dataFolder) + "/" + LoadStr(kStrCatalogueFolder) + " " + ProgramWord() + "/";
  g.CatalogueDocFolder = g.CatalogueFolder + LoadStr(kStrDocumentationFolder) + "/";
  g.ReportsFolder = g.CatalogueFolder + LoadStr(kStrReportsFolder) + "/";
  g.FormatsFolder = g.CatalogueFolder + LoadStr(kStrFormatsFolder) + "/";
  // Without a home folder there is no shared documentation: the folder stays
  // empty and every document counts as missing.
  const std::string user = UserDataFolder();
  g.SharedDocFolder = user.empty() ? std::string() : user + kSharedDocumentation;
  g.DefaultSharedDocFolder = g.SharedDocFolder;
}

void InitProgramConstants() {
  SetProgramFolders(ExecutableFolder(), DefaultDataDir());
  TProgramConstants& c = ProgramConstants();
  c.ApplicationTitle = FirmName() + " " + ProgramWord();
  c.ProgramCaption = c.ApplicationTitle + " " + LoadStr(kStrVersion);
  c.MetafileCreator.clear();
  c.DefaultProjectName = LoadStr(kStrDefaultProject) + kProjectExtension;
  c.HelpFile = kHelpFile;
  OpenConfigStores();
  // Ignores a failed write: the folder is only told to other programs. The
  // store is rewritten (and forced to disk) only when the folder moved, not
  // on every start.
  const std::string& folder = CoreGlobals().ProgramFolder;
  if (ConfigReadString("Path", "Program", 0, std::string()) != folder) ConfigWriteString(folder, "Path", "Program", 0);
}

void ResolveProgramIds(const TLookUp* languages, const TLookUp* firms, const TLookUp* programs) {
  TProgramConstants& c = ProgramConstants();
  c.LanguageId = FindId(languages, kStartupLanguage, "Language %S not found.");
  c.FirmId = FindId(firms, kStartupFirm, "Firm %S not found.");
  c.ProgramId = FindId(programs, kStartupProgram, "Program %S not found.");
}

}  // namespace hqz
