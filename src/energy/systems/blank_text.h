#pragma once
// Whether a typed text is blank. Most texts of a system are empty, and the
// year step asks at every field it resolves, so the empty text is answered
// inline before IsBlankStr looks for anything but spaces.
#include <string>

#include "core/text/text_utils.h"

namespace hqz {

inline bool IsBlankText(const std::string& text) { return text.empty() || IsBlankStr(text); }

}  // namespace hqz
