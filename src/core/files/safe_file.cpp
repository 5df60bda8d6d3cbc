#include "core/files/safe_file.h"

#include <unistd.h>

#include <cerrno>
#include <memory>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/files/file_ops.h"
#include "core/files/file_replacement.h"
#include "core/messages/message_box.h"
#include "core/stream/byte_stream.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

// Each retry means another process took the name just found free.
constexpr int kClaimAttempts = 100;

}  // namespace

TSafeFileWriter::TSafeFileWriter(std::string fileName, bool keepBackup, mode_t newFileMode)
    : fileName_(std::move(fileName)), newFileMode_(newFileMode), keepBackup_(keepBackup) {}

TSafeFileWriter::~TSafeFileWriter() = default;

void TSafeFileWriter::Step(TSafeWriteStep step) const {
  if (BeforeStep) BeforeStep(step);
}

bool TSafeFileWriter::Open() {
  if (file_) return true;
  auto file = std::make_unique<TFileReplacement>(ToUtf8(fileName_), newFileMode_);
  try {
    file->Create();
  } catch (const EStreamError&) {
    ShowErrorId(kMsgFileNotWritable, {fileName_});
    return false;
  }
  tempName_ = ToCp1250(file->TempPath().string());
  target_ = ToCp1250(file->Target().string());
  file_ = std::move(file);
  Step(TSafeWriteStep::Write);
  return true;
}

void TSafeFileWriter::Discard() {
  if (file_) file_->Discard();
}

bool TSafeFileWriter::MakeBackup() {
  const std::string backup = BackupFileName(target_);
  if (IsReadOnlyFile(backup)) {
    ShowErrorId(kMsgFileNotWritable, {backup});
    return false;
  }
  // A second link to the old file becomes the backup, so the target keeps
  // the old file until the new one replaces it in one step. The link is made
  // under the backup's own name, an older backup removed first: a link under
  // any other name would stay behind a writer killed before renaming it.
  for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
    if (::link(ToUtf8(target_).c_str(), ToUtf8(backup).c_str()) == 0) return false;
    if (errno != EEXIST) break;
    if (::unlink(ToUtf8(backup).c_str()) != 0 && errno != ENOENT) {
      ShowErrorId(kMsgFileNotWritable, {backup});
      return false;
    }
    Step(TSafeWriteStep::BackupLink);
  }
  // No hard links here: the old file moves to its backup name, whole, and
  // the replacement follows at once.
  return BackupFile(target_);
}

bool TSafeFileWriter::Commit() {
  if (!file_ || done_) return false;
  Step(TSafeWriteStep::Sync);
  file_->Sync();
  // Checked again before a backup moves anything: the target may have
  // changed since Open.
  if (file_->TargetRefusal() != 0) {
    ShowErrorId(kMsgFileNotWritable, {fileName_});
    file_->Discard();
    done_ = true;
    return false;
  }
  bool movedAway = false;
  if (keepBackup_ && ::access(ToUtf8(target_).c_str(), F_OK) == 0) {
    Step(TSafeWriteStep::Backup);
    movedAway = MakeBackup();
  }
  Step(TSafeWriteStep::Replace);
  if (file_->Replace() != 0) {
    ShowErrorId(kMsgFileNotWritable, {fileName_});
    if (movedAway && ::rename(ToUtf8(BackupFileName(target_)).c_str(), ToUtf8(target_).c_str()) != 0) {
      // The old file stays under its backup name; the temporary file is the
      // only copy of the new one and is kept too.
      file_->Keep();
    } else {
      file_->Discard();
    }
    done_ = true;
    return false;
  }
  done_ = true;
  Step(TSafeWriteStep::SyncFolder);
  file_->SyncFolder();
  return true;
}

bool SafeWriteFile(const std::string& fileName, bool keepBackup, const std::function<void(TObjectStream&)>& write) {
  TSafeFileWriter writer(fileName, keepBackup);
  if (!writer.Open()) return false;
  {
    std::unique_ptr<TObjectStream> stream = TObjectStream::CreateFile(writer.TempName(), fmCreate);
    write(*stream);
    stream->Close();
  }
  return writer.Commit();
}

}  // namespace hqz
