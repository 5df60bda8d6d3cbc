#pragma once
// Moving items between a catalogue and a catalogue file of its kind: the
// import reads the file into a temporary catalogue (a damaged file gives
// nothing), the export writes given items through a temporary catalogue
// that lists them without taking them over. Both run with the protected-data
// check switched off and switch it back on every path.
#include <memory>
#include <string>
#include <vector>

namespace hqz {

class TCatItem;
class TCustomCat;
class TFileVerInfo;

// Text id of the reason shown when an imported file did not read whole.
inline constexpr int kTextImportFileDamaged = 4806;

// The protected-data check switched off for the guard's life.
class TProtectionCheckSuspended {
 public:
  TProtectionCheckSuspended();
  ~TProtectionCheckSuspended();
  TProtectionCheckSuspended(const TProtectionCheckSuspended&) = delete;
  TProtectionCheckSuspended& operator=(const TProtectionCheckSuspended&) = delete;

 private:
  bool saved_;
};

// An empty, unsorted catalogue of Like's class, with its compare object,
// type lookup and clipboard code.
std::unique_ptr<TCustomCat> MakeTemporaryCatalogue(const TCustomCat& like);

// The file read into a temporary catalogue of Like's kind: in the older
// form when Info names an older signature list that the file has (a 16-bit
// catalogue file). Null after the error box naming the file when the file
// could not be read whole.
std::unique_ptr<TCustomCat> ReadCatalogueForImport(const TCustomCat& like, const std::string& fileName,
                                                   TFileVerInfo& info);

// Writes Items (not owned; they stay where they are and are never freed) as
// a catalogue file of Like's kind, safely; false after the error box naming
// the file when it was not written.
bool WriteItemsToCatalogueFile(const TCustomCat& like, const std::vector<TCatItem*>& items, const std::string& fileName,
                               TFileVerInfo& info);

}  // namespace hqz
