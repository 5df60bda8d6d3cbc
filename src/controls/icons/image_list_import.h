#pragma once
// Pictures taken into an image list as glyphs: scaled to the list's size and
// masked with the colour of their bottom-left pixel, an identical image
// already in the list is reused instead of adding another.
#include <filesystem>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/drawing/image_list.h"

namespace hqz {

// The picture as the list would store it: scaled to the list's size, the
// pixels of the picture's bottom-left colour left out (clNone).
TBitmap MaskedListImage(const TBitmap& picture, const TImageList& list);

// Whether two images of the list show the same: equal pixels, where clNone
// and the list's transparent colour count as the same.
bool SameListImage(const TImageList& list, const TBitmap& a, const TBitmap& b);

// The index of the picture in the list: an identical image from firstIndex
// on when there is one; otherwise, with usage counts, the first slot from
// firstIndex whose count is 0 or less is replaced; otherwise the image is
// appended. With usage counts (one per image; missing ones count 0) the
// count of the returned index grows by one.
int AddPictureToImageList(const TBitmap& picture, int firstIndex, TImageList& list, std::vector<int>* usageCounts);

// The same for a bitmap file; EInvalidGraphic naming the file when it is no
// bitmap the program reads, and the list is left as it was.
int AddPictureFileToImageList(const std::filesystem::path& fileName, int firstIndex, TImageList& list,
                              std::vector<int>* usageCounts);

}  // namespace hqz
