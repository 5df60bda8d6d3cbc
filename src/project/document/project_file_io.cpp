// The project document's files: reading and writing the project file,
// the results file, the diagnostics file's name and the import of a part.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "catalog/base/catalog_globals.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/base/flag_scope.h"
#include "core/files/file_ops.h"
#include "core/files/safe_file.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "core/views/progress.h"
#include "project/common/dat_common.h"
#include "project/document/common_data_link.h"
#include "project/document/document_names.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "records/binding/record_globals.h"
#include "shell/err_file_data.h"
#include "shell/err_list_data.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

constexpr int32_t kPartViewSettings = 120;
constexpr int32_t kPartCatalogues = 130;
// The project file version (4.60) from which the results views end in the
// report section choices, after which the catalogues are sought by the directory.
constexpr int kCataloguesByDirectory = -1;

bool BackupWanted() {
  TDM_System* system = DM_System();
  return system && system->PF_BackUpData().GetAsBoolean();
}

// A backup that cannot be made would lose the old file when the new one
// replaces it: the write fails first (the box names the backup).
bool BackupPossible(const std::string& fileName) {
  uint32_t attr = 0;
  if (!GetFileAttr(fileName, attr)) return true;
  const std::string backup = BackupFileName(fileName);
  uint32_t backupAttr = 0;
  if (GetFileAttr(backup, backupAttr) && ((backupAttr & faDirectory) != 0 || IsReadOnlyFile(backup))) {
    ShowErrorId(kMsgFileNotWritable, {backup});
    return false;
  }
  return true;
}

// The reason a box passes on: the program's own text (code page 1250), not
// the UTF-8 copy that what() gives.
std::string ErrorText(const std::exception& e) {
  const auto* own = dynamic_cast<const Exception*>(&e);
  return own ? own->Message() : std::string(e.what());
}

// The project catalogues' readers pass over damaged data without a word: the
// file was read whole when the reading ended at its end and every part its
// directory names starts before that end (the last part, a catalogue, is
// never empty).
bool ReadToTheEnd(const TObjectStream& stream, const TPartDirectory::TEntries& entries) {
  const int64_t size = stream.GetSize();
  return stream.GetPosition() == size &&
         std::none_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.second >= size; });
}

// The stream's own text for damaged data, which names the file.
std::string DamagedText(const TObjectStream& stream) {
  try {
    stream.RaiseDamaged();
  } catch (const Exception& e) {
    return e.Message();
  }
}

// An object of a class the program does not know (or cannot make) is
// refused by the object stream in English words that name neither the file
// nor the part: Read's refusal is told as damaged data of the part PartAt
// gives (negative: not known).
void RefuseUnknownObjects(TObjectStream& stream, const std::function<void()>& read,
                          const std::function<int32_t()>& partAt) {
  constexpr int kUnregisteredClass = -6, kInvalidClass = -7;
  try {
    read();
  } catch (const EObjectStream& e) {
    if (e.ErrorCode() != kUnregisteredClass && e.ErrorCode() != kInvalidClass) throw;
    RaiseDamagedPart(stream, partAt());
  }
}

// The part that holds the byte before Position: the last one the directory
// names that starts before it (unused entries are at 0); -1 for none.
int32_t PartBefore(const TPartDirectory::TEntries& entries, int64_t position) {
  int32_t part = -1;
  for (const auto& [id, start] : entries)
    if (start > 0 && start < position) part = id;
  return part;
}

// The parts are written into memory at the positions they take in the file,
// which then gets them in one write: the directory and every collection
// seek back to enter positions, which a file pays with a write and a seek
// each time.
void WriteThroughMemory(TObjectStream& file, const std::function<void(TObjectStream&)>& write) {
  auto body = TObjectStream::CreateMemory();
  body->Version = file.Version;
  body->MessageId = file.MessageId;
  const int64_t start = file.GetPosition();
  body->SetPosition(start);
  write(*body);
  const std::string& bytes = body->MemoryData();
  file.Write(bytes.data() + start, bytes.size() - static_cast<size_t>(start));
}

}  // namespace

// ---- the directory ----

void TDM_Dat::WritePartPosition(TObjectStream& stream, int32_t part) { directory_.WritePartPosition(stream, part); }

bool TDM_Dat::SeekPart(TObjectStream& stream, int32_t part) { return directory_.SeekPart(stream, part); }

std::unique_ptr<TObjectStream> TDM_Dat::OpenDataStream(const std::string& fileName, int32_t part, bool& found) {
  TProjectFileKinds& kinds = ProjectFileKinds();
  std::unique_ptr<TObjectStream> stream;
  if (FileHasVersion(fileName, kinds.OldData)) {
    stream =
        TObjectStream::CreateVersionedNoFlag(static_cast<int>(kMsgLoadingData), fileName, kinds.OldData, fmOpenRead);
    stream->Version -= 5;
  } else {
    stream = TObjectStream::CreateVersionedNoFlag(static_cast<int>(kMsgLoadingData), fileName, kinds.Data, fmOpenRead);
  }
  directory_.BeginRead(*stream);
  found = SeekPart(*stream, part);
  return stream;
}

// ---- reading ----

void TDM_Dat::ReadOldFormat(TObjectStream& stream) {
  TBusyScope busy;
  RefuseUnknownObjects(
      stream, [&] { ReadOldFormatParts(stream, *this); }, [] { return -1; });
  ApplProgress().SetPosition(100);
  OldFormatLoaded = true;
}

void TDM_Dat::ReadParts(TObjectStream& stream) {
  const TPartDirectory::TEntries entries = directory_.ReadEntries(stream);
  RefuseUnknownObjects(
      stream, [&] { ReadDataParts(stream, *this); }, [&] { return PartBefore(entries, stream.GetPosition()); });
  ReadTrailer(stream, entries);
  OldFormatLoaded = false;
}

void TDM_Dat::ReadTrailer(TObjectStream& stream, const TPartDirectory::TEntries& entries) {
  const auto holds = [&](int32_t part) {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == part; });
  };
  bool read = false;
  std::string reason;
  const bool byDirectory = stream.Version >= kCataloguesByDirectory && holds(kPartCatalogues);
  bool cataloguesBegun = false;
  const auto readCatalogues = [&] {
    if (byDirectory) SeekPart(stream, kPartCatalogues);
    cataloguesBegun = true;
    ReadProjectCatalogues(stream);
    read = ReadToTheEnd(stream, entries);
    if (!read) reason = DamagedText(stream);
  };
  try {
    ReadSettingsPart(stream);
    ApplProgress().SetPosition(97);
    ReadViewSettingsPart(stream);
    // After a damaged section choice the list's view format cannot be found:
    // it keeps its defaults, and the catalogues are found through the directory.
    if (Modules().Results->ViewSettingsReadWhole()) errListData_->LoadFormat(stream);
    readCatalogues();
    ApplProgress().SetPosition(100);
  } catch (const std::exception& e) {
    ResetAll();
    reason = ErrorText(e);
    if (holds(kPartViewSettings))
      ShowMessageById(CoreGlobals().WarningCaption, kMsgSettingsNotRead, mbIconWarning, {GetFileName(), reason});
    // Settings that cannot be read never cost the catalogues the directory finds.
    // A failed second try tells the first reason.
    if (byDirectory && !cataloguesBegun) {
      const std::string first = reason;
      try {
        readCatalogues();
      } catch (const std::exception&) {
      }
      if (!read) reason = first;
    }
  }
  if (!read && holds(kPartCatalogues))
    ShowMessageById(CoreGlobals().WarningCaption, kMsgPartNotRead, mbIconWarning,
                    {kPartCatalogues, GetFileName(), reason});
}

void TDM_Dat::LoadFromFile(bool showErrors) {
  Modules().Global->LinkToBuilding(false);
  Loaded = false;
  Saved = false;
  Modules().CertOptions->SetChangeCallback(nullptr);
  CoreGlobals().DataVersion = 1;
  bool failed = false;
  std::string message;
  try {
    bool found = false;
    std::unique_ptr<TObjectStream> stream = OpenDataStream(GetFileName(), -1, found);
    TApplProgressScope progress(FormatMessageId(kMsgLoadingData, {GetFileName()}));
    TWaitCursorScope wait;
    TSecondProtectionByte key;
    TCounterRaise suspend(CheckSuspendCount);
    TBusyScope busy;
    ApplProgress().SetPosition(0);
    if (stream->Version < TPartDirectory::kOldestDirectoryVersion)
      ReadOldFormat(*stream);
    else
      ReadParts(*stream);
    Loaded = true;
    Untitled = false;
  } catch (const std::exception& e) {
    failed = true;
    message = ErrorText(e);
  }
  if (failed) {
    // Never a half-read project.
    New();
    if (showErrors) ShowErrorId(kMsgLoadingData, {message});
    return;
  }
  {
    TCounterRaise suspend(CheckSuspendCount);
    LinkRecords();
  }
  CheckAllData();
  {
    TCounterRaise suspend(CheckSuspendCount);
    RefreshGlobalRecords();
  }
  Modules().Components->AfterLoad();
  ++CoreGlobals().DataVersion;
  Modified = false;
}

bool TDM_Dat::ImportPartFromFile(int32_t part, std::string& fileName, const TReadPartProc& read) {
  if (fileName.empty()) {
    fileName = LastImportFileName;
    if (!SelectFileToOpen(fileName)) fileName.clear();
  }
  if (fileName.find_first_not_of(' ') == std::string::npos) return false;
  TSecondProtectionByte key;
  LastImportFileName = fileName;
  try {
    bool found = false;
    std::unique_ptr<TObjectStream> stream = OpenDataStream(fileName, part, found);
    if (found)
      RefuseUnknownObjects(
          *stream, [&] { read(*stream); }, [part] { return part; });
    return true;
  } catch (const std::exception& e) {
    ShowErrorId(kMsgLoadingData, {ErrorText(e)});
    return false;
  }
}

bool TDM_Dat::ImportPartFromNamedFile(int32_t part, std::string fileName, const TReadPartProc& read) {
  return ImportPartFromFile(part, fileName, read);
}

// ---- writing ----

void TDM_Dat::WriteProjectFile(TObjectStream& stream) {
  TApplProgress& progress = ApplProgress();
  directory_.BeginWrite(stream);
  WriteDataParts(stream, *this);
  WriteSettingsPart(stream);
  progress.SetPosition(97);
  WritePartPosition(stream, kPartViewSettings);
  WriteViewSettingsPart(stream);
  errListData_->StoreFormat(stream);
  WritePartPosition(stream, kPartCatalogues);
  WriteProjectCatalogues(stream, *this);
  progress.SetPosition(100);
}

void TDM_Dat::SaveToFile() {
  const std::string fileName = GetFileName();
  // A refused save is no save: Saved tells the last one's result.
  Saved = false;
  if (CheckFileWritable(fileName)) return;
  if (ui_) ui_->BeforeProjectWrite();
  const bool keepBackup = BackupWanted();
  if (keepBackup && !BackupPossible(fileName)) return;
  // The temporary name is claimed: the results and diagnostics writers of
  // the same project never share it.
  TSafeFileWriter writer(fileName, keepBackup);
  if (!writer.Open()) return;
  try {
    TApplProgressScope progress(FormatMessageId(kMsgSavingData, {fileName}));
    TWaitCursorScope wait;
    TProjectFileKinds& kinds = ProjectFileKinds();
    kinds.Data.WriteIndex = 0;
    bool compressed = false;
    std::unique_ptr<TObjectStream> stream = TObjectStream::CreateVersioned(
        static_cast<int>(kMsgSavingData), writer.TempName(), kinds.Data, fmCreate, compressed);
    TFlagScope saving(Saving);
    TSecondProtectionByte key;
    WriteThroughMemory(*stream, [this](TObjectStream& body) { WriteProjectFile(body); });
    stream->Close();
  } catch (const std::exception& e) {
    writer.Discard();
    ShowErrorId(kMsgSavingData, {ErrorText(e)});
    return;
  }
  Untitled = false;
  Modified = false;
  try {
    Saved = writer.Commit();
  } catch (const std::exception& e) {
    ShowErrorId(kMsgSavingData, {ErrorText(e)});
  }
}

void TDM_Dat::WriteResults(TObjectStream& stream) {
  directory_.BeginWrite(stream);
  stream.WriteDouble(static_cast<double>(Modules().Rooms->RoomCount()));
  common_->SetCalcDataTime(DateTimeNow());
  WriteResultParts(stream, *this);
}

bool TDM_Dat::WriteResultsFile() {
  Saved = false;
  const std::string fileName = ProjectNameWithExt(GetFileName(), ".hxr");
  if (CheckFileWritable(fileName)) return false;
  const bool keepBackup = BackupWanted();
  if (keepBackup && !BackupPossible(fileName)) return false;
  TSafeFileWriter writer(fileName, keepBackup);
  if (!writer.Open()) return false;
  try {
    TProjectFileKinds& kinds = ProjectFileKinds();
    kinds.Results.WriteIndex = 0;
    kinds.Data.WriteIndex = 0;
    bool compressed = false;
    std::unique_ptr<TObjectStream> stream = TObjectStream::CreateVersioned(
        static_cast<int>(kMsgSavingResults), writer.TempName(), kinds.Results, fmCreate, compressed);
    TSecondProtectionByte key;
    TWaitCursorScope wait;
    WriteThroughMemory(*stream, [this](TObjectStream& body) { WriteResults(body); });
    stream->Close();
  } catch (const std::exception& e) {
    writer.Discard();
    ShowErrorId(kMsgSavingResults, {ErrorText(e)});
    return false;
  }
  try {
    Saved = writer.Commit();
  } catch (const std::exception& e) {
    ShowErrorId(kMsgSavingResults, {ErrorText(e)});
  }
  return Saved;
}

void TDM_Dat::SetErrorFileName() {
  const std::string fileName = ProjectNameWithExt(GetFileName(), ".hxe");
  if (errFileData_->GetFilename() == fileName)
    errFileData_->LoadFromFile();
  else
    errFileData_->SetFilename(fileName);
}

bool TDM_Dat::Save() {
  Saved = false;
  if (Untitled) {
    SaveAs();
    return Saved;
  }
  StopAutoSave();
  struct TRestart {
    TDM_Dat* D;
    ~TRestart() { D->StartAutoSave(); }
  } restart{this};
  SaveToFile();
  return Saved;
}

void TDM_Dat::SaveAs() {
  std::string name = GetFileName();
  StopAutoSave();
  struct TRestart {
    TDM_Dat* D;
    ~TRestart() { D->StartAutoSave(); }
  } restart{this};
  if (!SelectFileToSave(name)) return;
  UpdateTitle(name);
  Modules().Results->DropResults();
  errFileData_->Clear();
  for (const char* ext : {".hxe", ".hxr"}) {
    const std::string other = ProjectNameWithExt(name, ext);
    uint32_t attr = 0;
    if (GetFileAttr(other, attr)) DeleteFileChecked(other);
  }
  SaveToFile();
}

}  // namespace hqz
