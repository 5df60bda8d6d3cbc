#pragma once
// The internet gate that every use of the internet asks first, and the
// download of one URL into one file.
//
// Gate file: "config.ini" in the program's folder, an INI file; in its section
// "internet" the key "BlockInternet" with the value "true" (exactly that, lower
// case) closes the gate. Section and key names compare without case, as in any
// INI file; the value does not. The file is UTF-8 (a byte-order mark allowed)
// or UTF-16 with its byte-order mark; a file that is there but cannot be read
// closes the gate.
#include <cstdint>
#include <string>

namespace hqz {

// True when the gate file beside the running program closes the gate.
bool InternetBlockedByConfig();
// The same for the gate file in programFolder (code page 1250).
bool InternetBlockedByConfig(const std::string& programFolder);

// True when the system has a network connection other than the loopback.
bool InternetConnected();

// True when the internet may be used now: not when honourConfig is set and the
// gate file closes the gate (then nothing else is asked); otherwise the system
// must have a connection and the server of CoreGlobals().InternetProbeUrl (when
// one is set) must accept a connection within 3 s. The wait cursor shows while
// the system is asked; on a download thread CoreGlobals().SetWaitCursor is
// called from that thread.
bool InternetAllowed(bool honourConfig);
bool InternetAllowed(bool honourConfig, const std::string& programFolder);

// Downloads an http or https URL into fileName (both code page 1250) on the
// calling thread. True only when the server answered with a success status and
// the whole body arrived without CoreGlobals().DownloadCancelled being set;
// that flag is cleared at the start and may be set from another thread. The
// body goes to a new file in the target's folder that takes the target's name
// only on success: a failed or cancelled download leaves an existing file as
// it was and no partial file behind. Raises EStreamError when the file cannot
// be created (also when the target is read-only or a folder) and EWriteError
// when it cannot be written; network failures give false. A body of more than
// maxBytes fails, and so does a transfer that brings less than 1024 bytes a
// second for 3 s (a server that stalls or drips). The replaced file keeps its
// permissions.
bool DownloadUrlToFile(const std::string& url, const std::string& fileName, int64_t maxBytes);

}  // namespace hqz
