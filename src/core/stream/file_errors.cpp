/*
 * Turns an errno value into an exception whose Polish text names the file and gives the system's
 * reason. The literals are converted to code page 1250 before Format, so the file name goes in as
 * it was passed.
 */
#include "core/stream/file_errors.h"

#include <system_error>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/base/format.h"

namespace hqz {

std::string SystemErrorText(int error) { return ToCp1250(std::generic_category().message(error)); }

void RaiseFileCreateError(const std::string& fileName, int error) {
  throw EStreamError(Format(ToCp1250("Nie można utworzyć pliku '%s'. %s"), {fileName, SystemErrorText(error)}));
}

void RaiseFileOpenError(const std::string& fileName, int error) {
  throw EStreamError(Format(ToCp1250("Nie można otworzyć pliku '%s'. %s"), {fileName, SystemErrorText(error)}));
}

void RaiseFileWriteError(const std::string& fileName, int error) {
  // Zero means no reason is known, so none is looked up.
  if (error == 0) throw EWriteError(Format(ToCp1250("Błąd zapisu pliku '%s'."), {fileName}));
  throw EWriteError(Format(ToCp1250("Błąd zapisu pliku '%s'. %s"), {fileName, SystemErrorText(error)}));
}

}  // namespace hqz
