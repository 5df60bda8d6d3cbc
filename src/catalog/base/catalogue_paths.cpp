/*
 * Turns a folder kind and a plain file name into a full path, in the program's code page; names
 * are converted to UTF-8 just where the file system is asked. Loading and saving both build the
 * user's path first, which is why a saved catalogue is found again before the shipped one. An
 * empty string means unknown at each level and is passed upwards.
 */
#include "catalog/base/catalogue_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

// The name of the format folder.
constexpr int kStrFormatsFolder = 755;

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string UserCatalogueFolder() {
  std::string base;
  // A relative XDG_DATA_HOME is ignored and HOME is tried instead. With HOME=/home/u and no family
  // id the result is /home/u/.local/share/Zelmor/HQZ.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    base = ToCp1250(xdg);
  else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    base = ToCp1250(home) + "/.local/share";
  if (base.empty()) return {};
  const std::string& family = CoreGlobals().ProgramFamilyId;
  return WithSlash(base) + "Zelmor/" + (family.empty() ? std::string("HQZ") : family);
}

std::string CatalogueFolderOf(TCatalogueFolder where) {
  switch (where) {
    case TCatalogueFolder::Program: return WithSlash(CoreGlobals().CatalogueFolder);
    case TCatalogueFolder::Documents: return WithSlash(CoreGlobals().CatalogueDocFolder);
    case TCatalogueFolder::User: return WithSlash(UserCatalogueFolder());
    case TCatalogueFolder::Formats: {
      const std::string user = UserCatalogueFolder(), name = LoadStr(kStrFormatsFolder);
      // Both parts must be known: with an empty user folder the name alone would become a path
      // relative to the working folder.
      return user.empty() || name.empty() ? std::string() : WithSlash(WithSlash(user) + name);
    }
  }
  return {};
}

std::string CatalogueFilePath(TCatalogueFolder where, const std::string& fileName) {
  if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos ||
      fileName.find('\\') != std::string::npos)
    return {};
  const std::string folder = CatalogueFolderOf(where);
  return folder.empty() ? std::string() : folder + fileName;
}

std::string CatalogueFileToLoad(TCatalogueFolder shipped, const std::string& fileName) {
  const std::string user = CatalogueFilePath(TCatalogueFolder::User, fileName);
  std::error_code ignored;
  // The error code overload keeps an unreadable folder from throwing; such a file counts as absent
  // and the shipped one is taken.
  if (!user.empty() && std::filesystem::is_regular_file(std::filesystem::path(ToUtf8(user)), ignored)) return user;
  return CatalogueFilePath(shipped, fileName);
}

std::string CatalogueFileToSave(const std::string& fileName) {
  const std::string user = CatalogueFilePath(TCatalogueFolder::User, fileName);
  if (user.empty()) return {};
  std::error_code ignored;
  // A failure to make the folder is not reported here: the path is returned all the same, and the
  // caller meets the error when it opens the file.
  std::filesystem::create_directories(std::filesystem::path(ToUtf8(user)).parent_path(), ignored);
  return user;
}

}  // namespace hqz
