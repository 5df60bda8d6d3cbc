#pragma once
// Small bitmap (".bmp") and icon (".ico") files decoded into the program's
// bitmaps. Pictures are for glyphs: one larger than kMaxPictureSide in
// either direction is refused from its header, before any pixel is read,
// and so is every header, palette or pixel run that points past the data.
// Pixels that an icon's mask or alpha leaves out are clNone.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/base/exception.h"
#include "core/drawing/canvas.h"

namespace hqz {

// A file that is no picture of its kind, or one beyond the program's bounds.
HQZ_EXCEPTION(EInvalidGraphic, Exception);

inline constexpr int kMaxPictureSide = 256;
// Files are read whole up to this size; a larger one is refused unread.
inline constexpr int64_t kMaxPictureFileBytes = 1 << 20;

enum class TPictureKind { Bitmap, Icon };

// A bitmap whose extension, upper-cased, is ".BMP"; every other file counts as an icon.
TPictureKind PictureKindOfName(const std::filesystem::path& name);

// Width and height from the header alone (an icon: of its first image);
// false for data that is no picture of the kind or one beyond the bounds.
bool PictureSize(std::string_view data, TPictureKind kind, TSize& size);
// The whole picture (an icon: its first image); false as for PictureSize,
// and for pixel data that is cut short or damaged (Picture is then left as
// it was).
bool DecodePicture(std::string_view data, TPictureKind kind, TBitmap& picture);

// The picture of a file; EInvalidGraphic naming the file when it cannot be
// read or decoded.
TBitmap LoadPictureFile(const std::filesystem::path& fileName, TPictureKind kind);

}  // namespace hqz
