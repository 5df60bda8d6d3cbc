// Feeds arbitrary bytes to the project document as a project file: the
// first byte picks the signature (the five of the current format and the
// old one), the rest is the body behind the header. The document opens the
// file over the program's project modules (the common data, the global
// building data, the building, the building-physics modules in their slots,
// the ventilation module with the building's system, the floors, zones,
// room groups and rooms with their building tree, their ventilation systems
// and air items, stand-ins for the rest), so that the directory or
// the old slot table, the parts, the trailer and the project catalogues are
// read, then seeks every part id. A failed read must
// leave a new empty project; read or not, the project is saved and the
// saved file reads back. Anything escaping, a crash, a sanitizer report, a
// leak or a hang is a finding.
#include <cstdint>
#include <memory>
#include <string>

#include "../core/fuzz_support.h"
#include "project_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  static TDM_Dat* doc = &hqz::fuzz::ProjectProgram();
  if (size == 0) return 0;
  TProjectFileKinds& kinds = ProjectFileKinds();
  const int kind = data[0] % 6;
  TFileVerInfo& info = kind == 5 ? kinds.OldData : kinds.Data;
  info.WriteIndex = static_cast<uint8_t>(kind == 5 ? 0 : kind);
  static const std::string path = hqz::fuzz::RunDir() + "/projekt.hxd";
  hqz::fuzz::WriteVersionedFile(path + std::to_string(kind), info,
                                std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), false);
  info.WriteIndex = 0;
  const std::string file = path + std::to_string(kind);
  doc->OpenFile(file, false);
  // Read or not, a project is there afterwards, and it saves and reads back.
  if (!doc->Loaded) __builtin_trap();
  static const std::string saved = hqz::fuzz::RunDir() + "/zapis.hxd";
  doc->UpdateTitle(saved);
  doc->SaveToFile();
  if (!doc->Saved) __builtin_trap();
  doc->OpenFile(saved, false);
  if (doc->Untitled) __builtin_trap();
  for (int32_t part : {0, 10, 12, 14, 30, 42, 50, 60, 70, 82, 84, 115, 120, 130, 170, 180, 190, 200, 999}) {
    try {
      bool found = false;
      std::unique_ptr<TObjectStream> stream = doc->OpenDataStream(file, part, found);
    } catch (const std::exception&) {
      // A part the file does not hold, or a position outside it.
    }
  }
  return 0;
}
