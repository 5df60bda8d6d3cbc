#pragma once
// Start-up and shut-down of the object framework's program-wide values
// (CoreGlobals()): what exists from the program's start to its end, with which
// start value, and what is freed when it ends.
#include <string>
#include <string_view>

namespace hqz {

class TFileVerInfo;
class TImageList;

// Sets every program-wide value of the utilities to its start value and
// creates their shared objects, before any window exists: hint timing, the
// symbol-library signatures, folders and numbering options, the calculator,
// the platform flags, the locale's decimal separator, the check result, the
// four fonts, the run mode, the work bitmap and image list, the pull-down
// timer interval, the message-box and download switches; then registers the
// framework's stream classes, loads the string table and fills the message
// captions, the program identifiers and the file-header values. A second call
// does nothing until StopUtilities has run. A failure (the string table cannot
// be read) raises and leaves the utilities not started, so that the call may
// be repeated.
void StartUtilities();

// Frees what StartUtilities created, in reverse order: the file-header values,
// the program identifiers and captions, the settings stores, the work bitmap
// and image list, the check result, the calculator and the symbol-library
// signatures; empties the folder and project texts. Switches and options keep
// their last values. Does nothing while the utilities are not started.
void StopUtilities();

bool UtilitiesStarted();

// The decimal separator of the user's locale (locale name "" : the
// environment's) as engine text; "." when the locale gives none, cannot be
// read, or gives one that code page 1250 cannot hold.
std::string LocaleDecimalSeparator(const char* localeName = "");
// The rule applied to the locale's answer (its bytes in the locale's own
// encoding, UTF-8 or not).
std::string DecimalSeparatorFromLocale(std::string_view localeText, bool utf8);

// How long a hint stays shown, in milliseconds: the time to read its text
// (link markup removed) at ReadHintCharPS characters per second, rounded
// halves to even, but at least MinHintHidePause.
int HintHidePause(std::string_view hintText);

// The signature chain of symbol-library picture files, newest (written)
// first; created on first use when the utilities have not started.
TFileVerInfo& SymbolLibrarySignatures();
// The shared work image list (empty, 16 x 16 at start); created on first use
// when the utilities have not started.
TImageList& WorkImageList();

}  // namespace hqz
