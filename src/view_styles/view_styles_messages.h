#pragma once
// Message and text ids of the view-format styles.
#include <cstdint>

#include "core/messages/message_ids.h"

namespace hqz {

// "Format": the start of the symbol proposed for a new format.
inline constexpr uint32_t kMsgStyleSymbol = MakeMessageId(kLevelCodeProgram, 2081);
// "Formaty ": the start of the catalogue's caption for one view.
inline constexpr uint32_t kMsgStylesCaption = MakeMessageId(kLevelCodeProgram, 2082);
// "Nie podany symbol formatu."
inline constexpr uint32_t kMsgNoStyleSymbol = MakeMessageId(kLevelCodeProgram, 2083);

// Help contexts of the catalogue and of its dialogs.
inline constexpr int32_t kHelpCatViewFormatStyle = 62090;
inline constexpr int32_t kHelpCatDlgViewFormatStyle = 62520;

}  // namespace hqz
