#pragma once
// The images of the format trees' nodes that the visibility-format module
// hands to its lookups and tree lists: 0 a page format, 1 a page header, 2 a
// page footer, 3 to 8 the format editor's images of the same indexes (8 the
// default node), 9 the sort key. Drawn in code, so none is missing.
#include <cstdint>
#include <memory>

namespace hqz {

class TImageList;

inline constexpr int32_t kImagePageFormat = 0;
inline constexpr int32_t kImagePageHeader = 1;
inline constexpr int32_t kImagePageFooter = 2;
inline constexpr int32_t kImageDefaultNode = 8;
inline constexpr int32_t kImageSortKey = 9;
inline constexpr int32_t kFormatNodeImageCount = 10;

std::unique_ptr<TImageList> MakeFormatNodeImages();

}  // namespace hqz
