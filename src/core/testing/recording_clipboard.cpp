/*
 * Holds clipboard contents in a map and reports each change to ObjectClipboard() only after the
 * map is updated, so whoever looks in response finds the new contents.
 */
#include "core/testing/recording_clipboard.h"

namespace hqz {

// previous_ is the last member, so the others are already initialised when the object is
// installed.
TRecordingClipboard::TRecordingClipboard() : previous_(InstallClipboard(this)) {}

TRecordingClipboard::~TRecordingClipboard() {
  // Someone may have installed another clipboard (or reset the globals) meanwhile.
  if (InstalledClipboard() == this) InstallClipboard(previous_);
}

bool TRecordingClipboard::HasFormat(TClipboardFormat format) const { return Formats.count(format) != 0; }

std::optional<std::string> TRecordingClipboard::GetData(TClipboardFormat format) const {
  // Counted before the checks, so failed reads count too.
  ++GetDataCalls;
  auto it = Formats.find(format);
  if (it == Formats.end() || Unreadable) return std::nullopt;
  return it->second;
}

void TRecordingClipboard::SetData(TClipboardFormat format, const std::string& bytes) {
  ++SetDataCalls;
  Formats.clear();
  Formats[format] = bytes;
  ObjectClipboard().ClipboardChanged();
}

// Leaves SetDataCalls alone, so that count covers only copies made through SetData.
void TRecordingClipboard::PutObjects(const std::string& block) {
  Formats.clear();
  Formats[TClipboardFormat::Objects] = block;
  ObjectClipboard().ClipboardChanged();
}

void TRecordingClipboard::PutOtherData() {
  // With the map empty, HasFormat denies every format.
  Formats.clear();
  ObjectClipboard().ClipboardChanged();
}

std::string TRecordingClipboard::Block() const {
  auto it = Formats.find(TClipboardFormat::Objects);
  return it == Formats.end() ? std::string() : it->second;
}

}  // namespace hqz
