#pragma once
// The engine's drawing surface. Engine code that paints (marked-up text, table
// lines, print pages) paints on a TCanvas; the gui implements it over its
// painter, tests over a recording canvas. Texts are code-page-1250 bytes; in a
// font of the symbol character set they are the font's own byte codes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hqz {

// Colours in the system's form: 0x00BBGGRR for an RGB colour; a negative value
// (high byte 0xFF) names a system colour by the index in its low byte.
using TColor = int32_t;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);

constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
constexpr bool IsSystemColor(TColor c) { return c < 0; }

// The RGB value of a system colour index: the program's installed resolver
// (CoreGlobals().SystemColorResolver) when there is one, else the system's
// standard palette; an unknown index gives black.
TColor SysColorRGB(int index);
// A system colour resolved to its RGB value; any other value unchanged.
TColor ColorToRGB(TColor color);

// Font character sets the program names.
inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int SYMBOL_CHARSET = 2;
inline constexpr int EASTEUROPE_CHARSET = 238;

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

struct TFont {
  std::string Name = "Arial";
  int Size = 10;  // points
  TFontStyles Style = 0;
  TColor Color = clBlack;
  int Charset = DEFAULT_CHARSET;

  bool Has(TFontStyle s) const { return (Style & s) != 0; }
  void Set(TFontStyle s, bool on) { Style = on ? (Style | s) : (Style & ~s); }
  friend bool operator==(const TFont&, const TFont&) = default;
};

// Metrics of the current font in device units. Height = Ascent + Descent.
struct TFontMetrics {
  int Ascent = 0;
  int Descent = 0;
  int Height = 0;
  int ExternalLeading = 0;
  friend bool operator==(const TFontMetrics&, const TFontMetrics&) = default;
};

enum class TBrushStyle : uint8_t { bsSolid, bsClear };
enum class TPenStyle : uint8_t { psSolid, psClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  friend bool operator==(const TPen&, const TPen&) = default;
};

// A picture of pixels in the colour form above (RGB values; clNone marks a
// pixel that drawing leaves out), row by row from the top. A bitmap of width
// or height 0 is empty.
class TBitmap {
 public:
  TBitmap() = default;
  // Sizes below 0 count as 0.
  TBitmap(int width, int height, TColor fill = clWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // clNone outside the bitmap.
  TColor Pixel(int x, int y) const;
  // Ignored outside the bitmap.
  void SetPixel(int x, int y, TColor color);
  // Every pixel of the rectangle (right and bottom edges excluded) that lies
  // inside the bitmap.
  void Fill(const TRect& rect, TColor color);
  // Width x height pixels, row by row.
  const std::vector<TColor>& Pixels() const { return pixels_; }
  friend bool operator==(const TBitmap&, const TBitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
};

// ExtTextOut options.
inline constexpr unsigned ETO_OPAQUE = 0x2;
inline constexpr unsigned ETO_CLIPPED = 0x4;

// DrawText format bits (the system's values).
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_VCENTER = 0x4;
inline constexpr unsigned DT_BOTTOM = 0x8;
inline constexpr unsigned DT_WORDBREAK = 0x10;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_NOCLIP = 0x100;
inline constexpr unsigned DT_CALCRECT = 0x400;
inline constexpr unsigned DT_NOPREFIX = 0x800;

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  // Drawing state, read by every primitive when it draws.
  TFont Font;
  TBrush Brush;
  TPen Pen;

  // Text with its top-left corner at (x, y) in the current font; the cell
  // behind it is filled with the brush colour unless the brush is clear.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // TextOut clipped to the rectangle.
  virtual void TextRect(const TRect& clip, int x, int y, std::string_view text) = 0;
  // Width and height of the text in the current font.
  virtual TSize TextExtent(std::string_view text) = 0;
  virtual TFontMetrics FontMetrics() = 0;
  // The device's resolution in dots per inch, by which font points become pixels.
  virtual int PixelsPerInch() { return 96; }
  // The rectangle (right and bottom edges excluded) filled with the brush.
  virtual void FillRect(const TRect& rect) = 0;
  // A frame in the pen, its inside filled with the brush.
  virtual void Rectangle(const TRect& rect) = 0;
  // A line in the pen from one point up to, not including, the other.
  virtual void Line(TPoint from, TPoint to) = 0;

  // The shapes below have portable forms built on FillRect and Line; a canvas
  // overrides them when its device draws them better.
  // The closed polygon through the points: its inside (alternate filling)
  // filled with the brush, its edges in the pen.
  virtual void Polygon(const std::vector<TPoint>& points);
  // The ellipse that fits the rectangle (right and bottom edges excluded):
  // inside filled with the brush, outline in the pen.
  virtual void Ellipse(const TRect& rect);
  // The bitmap with its top-left pixel at (x, y); pixels of the transparent
  // colour and clNone pixels are left out.
  virtual void Draw(int x, int y, const TBitmap& bitmap, TColor transparent = clNone);
  // The bitmap stretched (nearest pixel) onto the rectangle, transparent
  // pixels left out as in Draw.
  virtual void StretchDraw(const TRect& rect, const TBitmap& bitmap, TColor transparent = clNone);

  int TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).cy; }
  void MoveTo(int x, int y) { PenPos = {x, y}; }
  void LineTo(int x, int y);
  TPoint PenPos;

  // ETO_OPAQUE fills the rectangle with the brush colour first, ETO_CLIPPED
  // clips the text to it; rect may be null when neither is given.
  void ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text);
  // The system's DrawText over the primitives above: lines at CR, LF or CR LF
  // (one line with DT_SINGLELINE), DT_WORDBREAK breaking at blanks, DT_LEFT,
  // DT_CENTER, DT_RIGHT, with DT_SINGLELINE also DT_VCENTER and DT_BOTTOM,
  // "&" accelerators unless DT_NOPREFIX, clipping unless DT_NOCLIP, and
  // DT_CALCRECT (nothing drawn; Right and Bottom set to the text's extent).
  // Returns the height of the text.
  int DrawText(std::string_view text, TRect& rect, unsigned format);
};

}  // namespace hqz
