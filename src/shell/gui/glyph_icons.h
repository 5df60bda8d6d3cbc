#pragma once
// The images of the shared glyph list as icons of menus, tool bars and
// buttons.
#include <QIcon>

namespace hqz {

// The glyph of the index drawn through the canvas, with its embossed look
// for the disabled state; no icon for an index outside the list or a glyph
// without a pixel.
QIcon GlyphIcon(int index);

}  // namespace hqz
