#pragma once
// A desktop clipboard inside the process: it keeps what is put there by
// format and tells the program-wide clipboard of every change, as the desktop
// does, also of the program's own copies. Tests install it in place of the
// gui's and play the other programs with PutObjects and PutOtherData.
#include <map>
#include <optional>
#include <string>

#include "core/desktop/object_clipboard.h"

namespace hqz {

class TRecordingClipboard : public IClipboard {
 public:
  // Installs itself for its lifetime and puts the previous clipboard back when
  // it ends.
  TRecordingClipboard();
  ~TRecordingClipboard() override;
  TRecordingClipboard(const TRecordingClipboard&) = delete;
  TRecordingClipboard& operator=(const TRecordingClipboard&) = delete;

  bool HasFormat(TClipboardFormat format) const override;
  // Counts the call; none while Unreadable.
  std::optional<std::string> GetData(TClipboardFormat format) const override;
  // Counts the call, keeps Bytes as the only format and notifies.
  void SetData(TClipboardFormat format, const std::string& bytes) override;

  // Another program puts a block in the program's format there.
  void PutObjects(const std::string& block);
  // Another program puts data of some other format there.
  void PutOtherData();

  // What the clipboard holds, by format.
  std::map<TClipboardFormat, std::string> Formats;
  // The data of every format is there but cannot be read.
  bool Unreadable = false;
  int SetDataCalls = 0;
  mutable int GetDataCalls = 0;

  // The block in the program's format; empty when there is none.
  std::string Block() const;

 private:
  IClipboard* previous_;
};

}  // namespace hqz
