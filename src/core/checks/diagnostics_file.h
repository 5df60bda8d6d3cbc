#pragma once
// The diagnostics file of a calculation run: the versioned file of the
// diagnostics signature list ("HQZ__ERR4.00") followed by error items back to
// back. TCalcErrorsWriter writes it through a temporary file that replaces
// the old one only when it is complete; TCalcRunDiagnostics is the part a
// calculation run plays with it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/checks/error_writer.h"

namespace hqz {

class TObjectCollection;
class TObjectStream;
class TSafeFileWriter;

// The progress texts of writing and reading the file.
inline constexpr int kSavingErrorsMsgId = MakeMessageId(kLevelCodeProgramError, 1583);
inline constexpr int kLoadingErrorsMsgId = 1584;

// Writes the posted items to the diagnostics file while RunMode is 1 and its
// file is open; otherwise shows each as an error box. When the file cannot be
// written (a read-only file, a full disk) the failure is shown once and the
// run's later items are not shown one by one: they only raise the maximum
// level. The old file stays as it was then.
class TCalcErrorsWriter : public TCustomErrorsWriter {
 public:
  TCalcErrorsWriter();
  // A file still open is dropped; the old file stays.
  ~TCalcErrorsWriter() override;

  void Post(std::unique_ptr<TErrorItem> item) override;
  // Every field to its start value; then, unless FileName exists read-only
  // (after its error box), a temporary file beside it with the header of the
  // newest diagnostics signature.
  void Open(const std::string& fileName) override;
  // Puts the written file in place of FileName, the old file becoming its
  // backup with KeepBackup or being replaced otherwise; answers whether the
  // new file is in place. Without an open file: false, and no box (a failure
  // was reported when it happened).
  bool Close(bool keepBackup) override;
  // Nothing: Open resets the writer.
  void Reset() override {}

  const std::string& FileName() const { return fileName_; }
  // The temporary file being written; empty when no file is open.
  std::string TempName() const;
  bool IsOpen() const { return stream_ != nullptr; }

 private:
  // Shows the failure (the first one of the run only) and drops the file.
  void Fail(const std::string& text);
  bool Commit(bool keepBackup);

  std::string fileName_;
  std::unique_ptr<TSafeFileWriter> file_;
  std::unique_ptr<TObjectStream> stream_;
  bool failed_ = false;
};

// Reads items into Items up to the end of the stream. Each item is checked
// as it is read; a cut or damaged item raises EReadError, the items before it
// staying in Items.
void ReadErrorItems(TObjectStream& stream, TObjectCollection& items);
// Opens a diagnostics file (EFVersionError for another kind of file, an
// EStreamError when it cannot be opened) and reads its items as ReadErrorItems.
void ReadDiagnosticsFile(const std::string& fileName, TObjectCollection& items);

// A calculation run's diagnostics, for the length of the run: RunMode 1 and
// Writer opened on FileName and made the current writer. The run checks
// Fatal after each step and stops when it holds; Finish (or, when an
// exception ends the run, the destructor) closes the file, keeping a backup
// of the old one when asked, makes the writer that was current before
// current again and sets RunMode back to 0.
class TCalcRunDiagnostics {
 public:
  TCalcRunDiagnostics(TCalcErrorsWriter& writer, const std::string& fileName, bool keepBackup);
  ~TCalcRunDiagnostics();
  TCalcRunDiagnostics(const TCalcRunDiagnostics&) = delete;
  TCalcRunDiagnostics& operator=(const TCalcRunDiagnostics&) = delete;

  // A fatal item (level 8) was posted.
  bool Fatal() const;
  // Answers whether the new diagnostics file is in place; later calls false.
  bool Finish();

 private:
  TCalcErrorsWriter& writer_;
  TCustomErrorsWriter* previous_;
  bool keepBackup_;
  bool finished_ = false;
};

}  // namespace hqz
