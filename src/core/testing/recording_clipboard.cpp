#include "core/testing/recording_clipboard.h"

namespace hqz {

TRecordingClipboard::TRecordingClipboard() : previous_(InstallClipboard(this)) {}

TRecordingClipboard::~TRecordingClipboard() {
  // Someone may have installed another clipboard (or reset the globals) meanwhile.
  if (InstalledClipboard() == this) InstallClipboard(previous_);
}

bool TRecordingClipboard::HasFormat(TClipboardFormat Format) const { return Formats.count(Format) != 0; }

std::optional<std::string> TRecordingClipboard::GetData(TClipboardFormat Format) const {
  ++GetDataCalls;
  auto it = Formats.find(Format);
  if (it == Formats.end() || Unreadable) return std::nullopt;
  return it->second;
}

void TRecordingClipboard::SetData(TClipboardFormat Format, const std::string& Bytes) {
  ++SetDataCalls;
  Formats.clear();
  Formats[Format] = Bytes;
  ObjectClipboard().ClipboardChanged();
}

void TRecordingClipboard::PutObjects(const std::string& Block) {
  Formats.clear();
  Formats[TClipboardFormat::Objects] = Block;
  ObjectClipboard().ClipboardChanged();
}

void TRecordingClipboard::PutOtherData() {
  Formats.clear();
  ObjectClipboard().ClipboardChanged();
}

std::string TRecordingClipboard::Block() const {
  auto it = Formats.find(TClipboardFormat::Objects);
  return it == Formats.end() ? std::string() : it->second;
}

}  // namespace hqz
