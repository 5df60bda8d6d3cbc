#pragma once
// Painting the small visual parts of the program's own controls on a canvas:
// the buttons inside edit fields, spin buttons, glyphs (enabled, disabled,
// grey, raised) and glyphs with captions. Colours are taken from the system
// colours (button face, shadow, highlight, 3-D light and dark shadow, grey text).
#include <cstdint>
#include <string_view>

#include "core/drawing/canvas.h"
#include "core/drawing/image_list.h"

namespace hqz {

// A one-pixel frame inside the rectangle, the top and left lines in one
// colour and the bottom and right lines in the other; the rectangle shrinks
// to the inside of the frame (a raised edge: highlight over shadow; a sunken
// one the other way round).
void Frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight);

// Kinds of edit-field buttons: below 2 nothing is drawn, other kinds are a
// frame without glyph.
inline constexpr int kEditButtonEllipsis = 2;
inline constexpr int kEditButtonDown = 3;
inline constexpr int kEditButtonUp = 4;
inline constexpr int kEditButtonRight = 5;
inline constexpr int kEditButtonLeft = 6;

// An edit-field button filling the rectangle: face, frame (flat, sunken when
// pressed, else raised) and the glyph of its kind, black when enabled, else
// embossed in the shadow and highlight colours.
void DrawEditButtonGlyph(TCanvas& canvas, const TRect& rect, int kind, bool flat, bool enabled, bool pressed);
// One half of a spin button: kinds EditButtonDown and EditButtonUp only.
void DrawSpinButton(TCanvas& canvas, const TRect& rect, int kind, bool enabled, bool pressed);

// The embossed look of a disabled glyph at (x, y): the glyph's monochrome copy
// (every pixel that is neither the bitmap's transparent colour, its
// bottom-left pixel, nor white) in the highlight colour one pixel lower
// right, then in the shadow colour in place.
void DrawBitmapDisabled(TCanvas& canvas, int x, int y, const TBitmap& bitmap);
// The first glyph of a strip of equal glyphs (their number the width divided
// by the height, rounded) at the rectangle's left, centred vertically, its
// bottom-left colour transparent; disabled: the strip's second glyph when it
// has one, else the first one embossed.
void DrawBitmapGlyph(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, bool enabled);
// Every pixel of the top-left width x height part of the bitmap that is not
// the transparent colour becomes the average of its red, green and blue.
void GrayBitmapDIB(TBitmap& bitmap, int width, int height, TColor transparent);
// One glyph painted into glyphRect inside area through an off-screen bitmap
// of the area (filled with the background first and drawn in one step). The
// glyph is the bitmap when it is not empty, else image index of the list
// drawn on imageBackColor; its bottom-left colour is transparent. Enabled: as
// it is (grey: in greys; hot and raised and not down: one pixel up and left
// over its shadow); disabled: its silhouette embossed (no highlight copy when
// raised).
void DrawImageListGlyph(TCanvas& canvas, const TBrush& background, const TRect& area, TColor imageBackColor, bool down,
                        bool hot, bool raised, bool grey, bool enabled, int index, const TImageList* imageList,
                        const TBitmap* bitmap, const TRect& glyphRect);

// States of DrawButtonFace (owner-draw state bits).
inline constexpr unsigned kButtonFaceHot = 0x1;
inline constexpr unsigned kButtonFaceGrayed = 0x2;
inline constexpr unsigned kButtonFaceDisabled = 0x4;
inline constexpr unsigned kButtonFaceSmallGlyph = 0x400;

// A glyph and a marked-up caption laid out in the rectangle, as list entries
// and menu items are drawn. align 0: glyph at the left after the spacing, the
// caption 2 pixels after it; 1: glyph at the right, the caption right-aligned
// before it; 2: glyph and trimmed caption centred together. The glyph is
// glyphWidth wide (the bitmap's width when glyphWidth is not above 0), keeps
// its proportions and is centred vertically; ButtonFaceSmallGlyph makes it 70 %
// of the rectangle's height. The caption is one line centred on the height of
// "Wy", or with DT_WORDBREAK in textFlags wrapped and centred on its height.
// Grayed or disabled: grey caption, embossed glyph; hot: raised glyph.
// bitmap may be null.
void DrawButtonFace(TCanvas& canvas, int spacing, const TRect& rect, unsigned textFlags, int glyphWidth, unsigned state,
                    int align, std::string_view caption, const TBitmap* bitmap);

// The bitmap scaled to width x height by the nearest pixel.
TBitmap ScaleBitmap(const TBitmap& bitmap, int width, int height);

}  // namespace hqz
