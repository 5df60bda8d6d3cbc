#pragma once
// The images of the format editor: one per kind of view-format node (the
// node's Index picks it) and one per output device for the device columns.
// Drawn in code (16 x 16, transparent kGlyphTransparent), so none is missing.
#include <cstdint>

#include "core/drawing/canvas.h"
#include "records/views/visibility.h"

namespace hqz {

class TImageList;

// The node images: 1 body, 3 header, 4 legend, 5 columns, 6 rows of a table;
// 0 an item, 2 a field, 7 a page; 8 stands for any index outside the list.
inline constexpr int32_t kFormatImageOther = 8;
const TImageList& FormatEditorImages();
// The image of a node index (kFormatImageOther outside the list).
const TBitmap& FormatNodeImage(int32_t index);
// The glyph caption of a device column (iv_No: the crossed-out glyph).
const TBitmap& DeviceGlyph(TDisplayDevice device);

}  // namespace hqz
