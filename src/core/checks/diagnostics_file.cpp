#include "core/checks/diagnostics_file.h"

#include "core/collections/object_collection.h"
#include "core/files/file_ops.h"
#include "core/files/safe_file.h"
#include "core/messages/message_box.h"
#include "core/messages/message_ids.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"

namespace hqz {

// ---- the writer ----

TCalcErrorsWriter::TCalcErrorsWriter() = default;

TCalcErrorsWriter::~TCalcErrorsWriter() = default;

std::string TCalcErrorsWriter::TempName() const { return stream_ && file_ ? file_->TempName() : std::string(); }

void TCalcErrorsWriter::Fail(const std::string& text) {
  stream_.reset();
  file_.reset();  // removes the temporary file
  if (failed_) return;
  failed_ = true;
  ShowError(text);
}

void TCalcErrorsWriter::Open(const std::string& fileName) {
  stream_.reset();
  file_.reset();
  SetDefaults();
  failed_ = false;
  TFileVerInfo& info = ProjectFileKinds().Diagnostics;
  info.SetWriteVersion(0);
  fileName_ = fileName;
  auto file = std::make_unique<TSafeFileWriter>(fileName, false);
  if (!file->Open()) {
    failed_ = true;  // its box is shown
    return;
  }
  try {
    bool compressed = false;
    stream_ = TObjectStream::CreateVersioned(kSavingErrorsMsgId, file->TempName(), info, fmCreate, compressed);
    file_ = std::move(file);
  } catch (const EStreamError& e) {
    Fail(e.Message());
  }
}

void TCalcErrorsWriter::Post(std::unique_ptr<TErrorItem> item) {
  if (!Enabled) return;
  ApplyOverrides(*item);
  RaiseMaxLevel(*item);
  if (RunMode() == 1 && stream_) {
    try {
      item->Store(*stream_);
      Written = true;
    } catch (const EStreamError& e) {
      Fail(e.Message());
    }
  } else if (RunMode() == 1 && failed_) {
    // The run's file failed and said so once; one box per item would follow otherwise.
  } else {
    ShowError(item->GetText());
    Written = true;
  }
}

bool TCalcErrorsWriter::Close(bool keepBackup) {
  TreeLevel = 0;
  if (!stream_) return false;
  try {
    stream_->Close();
    stream_.reset();
    return Commit(keepBackup);
  } catch (const EStreamError& e) {
    Fail(e.Message());
    return false;
  }
}

bool TCalcErrorsWriter::Commit(bool keepBackup) {
  std::unique_ptr<TSafeFileWriter> file = std::move(file_);
  file->SetKeepBackup(keepBackup);
  return file->Commit();
}

// ---- reading ----

void ReadErrorItems(TObjectStream& stream, TObjectCollection& items) {
  while (stream.GetPosition() < stream.GetSize()) {
    auto item = std::make_unique<TErrorItem>();
    item->Load(stream);
    items.Insert(std::move(item));
  }
}

void ReadDiagnosticsFile(const std::string& fileName, TObjectCollection& items) {
  bool compressed = false;
  auto stream = TObjectStream::CreateVersioned(kLoadingErrorsMsgId, fileName, ProjectFileKinds().Diagnostics,
                                               fmOpenRead, compressed);
  // Items are read up to the end of the file, which a compressed content
  // does not give; the program never writes one.
  if (compressed) stream->RaiseDamaged();
  ReadErrorItems(*stream, items);
}

// ---- the calculation run ----

TCalcRunDiagnostics::TCalcRunDiagnostics(TCalcErrorsWriter& writer, const std::string& fileName, bool keepBackup)
    : writer_(writer), previous_(ErrorsWriter()), keepBackup_(keepBackup) {
  if (previous_ == &writer) previous_ = nullptr;
  SetRunMode(1);
  writer.Open(fileName);
  SetErrorsWriter(&writer);
}

TCalcRunDiagnostics::~TCalcRunDiagnostics() {
  try {
    Finish();
  } catch (...) {
    // An exception is ending the run already.
  }
}

bool TCalcRunDiagnostics::Fatal() const { return writer_.GetMaxLevel() >= kMessageLevelFatal; }

bool TCalcRunDiagnostics::Finish() {
  if (finished_) return false;
  finished_ = true;
  struct TRestore {
    TCalcRunDiagnostics& run;
    ~TRestore() {
      if (ErrorsWriter() == &run.writer_) SetErrorsWriter(run.previous_);
      SetRunMode(0);
    }
  } restore{*this};
  return writer_.Close(keepBackup_);
}

}  // namespace hqz
