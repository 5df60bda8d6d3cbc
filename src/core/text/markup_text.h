#pragma once
// Plain-text forms of "!"-marked-up texts: what a marked-up label, hint or
// message says once its codes are gone (for files, the clipboard, sorting).
#include <string>
#include <string_view>

namespace hqz {

// The byte that closes every argument of a markup code (code page 1250).
inline constexpr char kMarkupArgEnd = '\xA4';

// The text without its markup codes: "!!" becomes "!", the codes vanish (an
// argument code with its argument up to the closing byte), a "!" before any
// other character stays; a hidden key prefix is dropped as RemoveLinkMarkup
// does. "&" is left alone.
std::string MarkupToPlainText(std::string_view text);

// The text without link markup: each link head (the code and its hidden
// target up to the closing byte) and link end go, the link text stays. A text
// that begins with one closing byte carries a hidden key prefix up to the
// last closing byte before any link; only the part after it remains.
std::string RemoveLinkMarkup(std::string_view text);

}  // namespace hqz
