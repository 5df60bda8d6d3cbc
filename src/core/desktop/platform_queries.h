#pragma once
// What the program asks of the system it runs on: which platform it is, and
// where the machine keeps files that several programs share.
#include <string>

namespace hqz {

// Platform ids of the system's version query.
enum : int { PlatformIdWin32s = 0, PlatformIdWin9x = 1, PlatformIdNT = 2 };

// The platform id of the running system, -1 when the version query (uname)
// fails. A POSIX system answers PlatformIdNT, the id of the current systems
// that callers tell apart from the old 9x line.
int WindowsPlatformId();

// Sets the platform flags IsWin9x, IsWin95 and IsWin98OrNT5 of CoreGlobals()
// (start-up). They mark old Windows versions (the 9x line; Windows 95; Windows
// 98 and the NT versions 5) whose quirks the program worked around; the system
// the program runs on is none of them, so all three become false.
void DetectWindowsVersion();

// The machine-wide folder for files that several programs share (engine text,
// code page 1250, no trailing separator): the first absolute folder of
// $XDG_DATA_DIRS, else "/usr/local/share", where software installed beside the
// system's own packages keeps its shared data.
std::string CommonFilesDir();

// An environment variable (at most 1000 characters); empty when it is not set.
std::string GetEnvVar(std::string_view name);
// The command-line parameters, each followed by a blank, cut one character
// after the first ".hxd" (any case) when they hold one.
std::string CommandLineProjectFile();

}  // namespace hqz
