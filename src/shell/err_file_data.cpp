/*
 * Fills an error list from a diagnostics file whenever its name is set or a reload is asked for,
 * and turns a failed read or an empty result into a message item.
 */
#include "shell/err_file_data.h"

#include "core/checks/diagnostics_file.h"
#include "core/text/text_utils.h"
#include "shell/shell_messages.h"

namespace hqz {

HQZ_DEFINE_CLASS(TErrFileData, TErrData)

TCalcErrorsWriter& CalcErrorsWriter() {
  static TCalcErrorsWriter writer;
  return writer;
}

void TErrFileData::Publish(TPropertyTable& t) {
  t.String("Filename", &TErrFileData::GetFilename, &TErrFileData::SetFilename);
}

void TErrFileData::SetFilename(const std::string& filename) {
  filename_ = filename;
  LoadFromFile();
}

void TErrFileData::LoadFromFile() {
  Writer().Reset();
  if (!IsBlankStr(filename_)) {
    try {
      ReadDiagnosticsFile(filename_, Writer().Items());
    } catch (const EStreamError&) {
      // The items read before the damage stay.
      AddItem(TErrorItem::CreateHelp(static_cast<int32_t>(kMsgNoErrorFile), kHelpNoErrorFile));
    }
  }
  // A failed read has already added its own item, so this one stands for a blank name or a file
  // without items.
  if (Count() == 0) AddItem(TErrorItem::CreateId(static_cast<int32_t>(kMsgNoCalcErrors)));
  NotifyChanged();
}

}  // namespace hqz
