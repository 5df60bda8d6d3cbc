#pragma once
// Links opened in the desktop's default programs: a web search, two map
// searches and a voice call. The engine builds each link and hands it to the
// one launcher the program installs (the gui's opens it through the desktop,
// tests record it).
//
// The texts come from project and catalogue data, so every part taken from
// them is percent-encoded and can never change the link's scheme, host or
// query keys.
#include <string>
#include <string_view>

namespace hqz {

class ILauncher {
 public:
  virtual ~ILauncher() = default;
  // Opens a finished link (ASCII, already encoded); false when it could not
  // be handed to a program.
  virtual bool OpenUrl(const std::string& url) = 0;
};

// Installs the launcher (not owned; none is allowed) and returns the previous one.
ILauncher* InstallLauncher(ILauncher* launcher);
ILauncher* InstalledLauncher();
// Hands Url to the installed launcher; false when none is installed.
bool OpenUrl(const std::string& url);

// The services the links go to.
inline constexpr std::string_view kWebSearchAddress = "https://www.google.com";
inline constexpr std::string_view kMapSearchAddress = "https://www.zumi.pl";
inline constexpr std::string_view kMapQueryAddress = "https://www.google.com";

// Bytes as they may stand in a link: the unreserved characters of RFC 3986
// (letters, digits, "-", ".", "_", "~") stay, every other byte becomes "%XX".
std::string PercentEncode(std::string_view bytes);

// A search text (code page 1250) for a query value, in UTF-8. As phrase: the
// text between "%22" marks, its blanks kept (as "%20"); otherwise every "-",
// blank and "/" becomes "+", so that the service splits the words there.
// Every other character is percent-encoded.
std::string QueryEncode(std::string_view text, bool asPhrase);
// A place or street (code page 1250) for the map search, in the ISO 8859-2
// code page that service reads: trimmed and lower-cased, every "-", blank and
// "/" becomes "+", every other character but the unreserved ones becomes the
// percent code of its ISO 8859-2 byte ("ł" gives "%B3"). A character that
// code page lacks (dashes, typographic quotes, symbols) counts as a blank.
std::string MapQueryEncode(std::string_view text);
// The digits and "+" signs of a phone number, in their order; all else dropped.
std::string PhoneNumberChars(std::string_view number);

// Each builds its link and opens it; false when nothing was opened.
bool WebSearch(std::string_view text, bool asPhrase);
// The map search for a street in a place.
bool OpenMapSearch(std::string_view place, std::string_view street);
// The map query for two texts (say a place and an address) joined by a blank.
bool OpenMapQuery(std::string_view first, std::string_view second);
// A voice call to the number; a number without a digit opens nothing.
bool SkypeCall(std::string_view number);

}  // namespace hqz
