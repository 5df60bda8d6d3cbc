/*
 * Builds the signature lists of the project file kinds and keeps them in one object that
 * ProjectFileKinds creates on its first call. InitProjectFileKinds assigns new lists into that
 * same object, so references taken earlier stay valid. It also sets the header version and the
 * fifth header id, leaving the other four ids alone.
 */
#include "core/stream/project_file_kinds.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace hqz {
namespace {

// A list of the given signatures only: the unused slots hold no signature,
// so that a blank one in a file is no version of the kind.
TFileVerInfo Signatures(std::initializer_list<std::string_view> names, const TFileVerInfo* older) {
  std::string_view s[5];
  size_t n = 0;
  for (std::string_view name : names)
    if (n < 5) s[n++] = name;
  TFileVerInfo info(s[0], s[1], s[2], s[3], s[4], true, older);
  // With one name, slots 1 to 6 of the seven are cleared here.
  for (size_t i = n; i < info.Signatures.size(); ++i) info.Signatures[i].clear();
  return info;
}

TFileVerInfo OldDataList() { return Signatures({"HQZA-DAT3.00"}, nullptr); }
TFileVerInfo DataList(const TFileVerInfo* older) {
  return Signatures({"HQZ__DAT4.70", "HQZ__DAT4.60", "HQZ__DAT4.50", "HQZ__DAT4.01", "HQZ__DAT4.00"}, older);
}
TFileVerInfo ResultsList() {
  return Signatures({"HQZ__RES4.70", "HQZ__RES4.60", "HQZ__RES4.50", "HQZ__RES4.00"}, nullptr);
}
TFileVerInfo DiagnosticsList() { return Signatures({"HQZ__ERR4.00"}, nullptr); }

}  // namespace

// Data keeps the address of OldData in the same object, which the deleted copy operations keep
// from ending up in another one.
TProjectFileKinds::TProjectFileKinds()
    : OldData(OldDataList()), Data(DataList(&OldData)), Results(ResultsList()), Diagnostics(DiagnosticsList()) {}

TProjectFileKinds& ProjectFileKinds() {
  static TProjectFileKinds kinds;
  return kinds;
}

void InitProjectFileKinds() {
  TFileHeaderIds& ids = FileHeaderIds();
  ids.HeaderVersion = 2;
  std::string compatibility = ">=2000";
  compatibility.resize(15, ' ');
  ids.Ids[4] = compatibility;
  TProjectFileKinds& kinds = ProjectFileKinds();
  kinds.OldData = OldDataList();
  kinds.Data = DataList(&kinds.OldData);
  kinds.Results = ResultsList();
  kinds.Diagnostics = DiagnosticsList();
}

}  // namespace hqz
