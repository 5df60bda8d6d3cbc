#pragma once
// The error of the table window's commands: a table that would grow past its
// row limit, a block too large for the clipboard.
#include <cstdint>

#include "core/base/exception.h"
#include "records/base/records_messages.h"

namespace hqz {

HQZ_EXCEPTION(ETabError, Exception);

// The most rows a table may hold.
inline constexpr int32_t kMaxTabRows = 134217727;
// The most bytes a copied block may take.
inline constexpr int64_t kMaxTabClipboardSize = 1073741824;

}  // namespace hqz
