#pragma once
// The texts of failed file operations: the file's name and the system's
// reason for an errno value, in code page 1250.
#include <string>

namespace hqz {

// The system's text for an errno value.
std::string SystemErrorText(int error);
// EStreamError "Nie można utworzyć pliku '%s'. %s".
[[noreturn]] void RaiseFileCreateError(const std::string& fileName, int error);
// EStreamError "Nie można otworzyć pliku '%s'. %s".
[[noreturn]] void RaiseFileOpenError(const std::string& fileName, int error);
// EWriteError "Błąd zapisu pliku '%s'. %s"; without a reason (0) the text ends after the name.
[[noreturn]] void RaiseFileWriteError(const std::string& fileName, int error);

}  // namespace hqz
