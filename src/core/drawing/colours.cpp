/*
 * Turns colours into other colours for output: a system colour is resolved to RGB first, then
 * weighed into a grey, cut to black or white, or combined bit by bit with another colour. Fixed
 * tables answer for the standard colours, the first and last palette indexes, the code swap and
 * the line weights, and input outside a table gets a fixed fallback instead of an error. The only
 * state read from outside is the lightening factor in CoreGlobals() and whatever resolves system
 * colours.
 */
#include "core/drawing/colours.h"

#include <algorithm>

#include "core/base/core_globals.h"
#include "core/values/no_value.h"

namespace hqz {

namespace {

// Parallel to kStdColors, so both must keep the same order: clYellow has index 6 there and becomes
// clSilver here.
constexpr std::array<TColor, 16> kStdGrays = {clBlack,  clBlack, clSilver, clSilver, clGray, clBlack,
                                              clSilver, clWhite, clBlack,  clGray,   clGray, clBlack,
                                              clBlack,  clGray,  clGray,   clSilver};

// Index -1 sits in slot 0, so a weight is found at index + 1: index 3 reads slot 4, which is 25.
constexpr std::array<int, 18> kLineWeights = {-1, 0,  13, 18,  25,  30,  35,  50,  60,
                                              70, 80, 90, 100, 120, 140, 158, 200, 211};

// Channel c (0..1) of the fully saturated colour of a hue in degrees.
double HueChannel(int hue, int channel) {
  // Red peaks at 0, green at 120, blue at 240 degrees.
  int d = ((hue - channel * 120) % 360 + 360) % 360;
  // Folds the angle to the shorter way round the circle, 0..180. Hue 30 for green gives 270,
  // folded to 90, and so (120 - 90) / 60 = 0.5.
  if (d > 180) d = 360 - d;
  if (d <= 60) return 1.0;
  if (d >= 120) return 0.0;
  return (120 - d) / 60.0;
}

}  // namespace

// Compares the raw value, so a system colour is not found even when it resolves to a standard one.
int StdColorIndex(TColor color) {
  const auto it = std::find(kStdColors.begin(), kStdColors.end(), color);
  return it == kStdColors.end() ? -1 : static_cast<int>(it - kStdColors.begin());
}

TColor ColorToGray(TColor color) {
  const int i = StdColorIndex(color);
  return i < 0 ? ColorToMono(color) : kStdGrays[static_cast<size_t>(i)];
}

TColor ColorToMono(TColor color) {
  const TColor rgb = ColorToRGB(color);
  // The weights add up to 1, so white stays 255; pure red gives 76.5, rounded to the even 76.
  int l = static_cast<int>(RoundHalfEven(0.3 * GetRValue(rgb) + 0.59 * GetGValue(rgb) + 0.11 * GetBValue(rgb)));
  const int f = CoreGlobals().ColorLighteningFactor;
  // Moves the grey towards white by f parts of 255: f = 51 and l = 100 give 51 + 0.8 * 100 = 131.
  // The clamp below catches factors outside 0..255.
  if (f != 0) l = static_cast<int>(RoundHalfEven((f / 255.0 + (1 - f / 255.0) * l / 255.0) * 255));
  l = std::clamp(l, 0, 255);
  return RGB(l, l, l);
}

TColor ColorBlackOrWhite(TColor color) { return (ColorToRGB(color) & 0xFFFFFF) == clWhite ? clWhite : clBlack; }

TColor BlendColor(TColor dest, TColor pen, int mode) {
  const uint32_t d = static_cast<uint32_t>(ColorToRGB(dest)) & 0xFFFFFF;
  const uint32_t p = static_cast<uint32_t>(ColorToRGB(pen)) & 0xFFFFFF;
  uint32_t r = d;
  switch (mode) {
    case pmBlack: r = 0; break;
    case pmWhite: r = 0xFFFFFF; break;
    case pmNop: r = d; break;
    case pmNot: r = ~d; break;
    case pmCopy: r = p; break;
    case pmNotCopy: r = ~p; break;
    case pmMergePenNot: r = p | ~d; break;
    case pmMaskPenNot: r = p & ~d; break;
    case pmMergeNotPen: r = ~p | d; break;
    case pmMaskNotPen: r = ~p & d; break;
    case pmMerge: r = p | d; break;
    case pmNotMerge: r = ~(p | d); break;
    case pmMask: r = p & d; break;
    case pmNotMask: r = ~(p & d); break;
    case pmXor: r = p ^ d; break;
    case pmNotXor: r = ~(p ^ d); break;
    // Returned as passed in, whereas pmNop returns dest with a system colour resolved.
    default: return dest;
  }
  // The complements set the high byte too; unmasked, the result would be negative and read as a
  // system colour.
  return static_cast<TColor>(r & 0xFFFFFF);
}

TColor AciColor(int index) {
  static constexpr std::array<TColor, 10> kFirst = {clBlack, clRed,     clYellow, clLime,   clAqua,
                                                    clBlue,  clFuchsia, clWhite,  0x989898, 0xC0C0C0};
  static constexpr std::array<TColor, 6> kGreys = {0x545454, 0x767676, 0x989898, 0xBBBBBB, 0xDDDDDD, 0xFFFFFF};
  static constexpr std::array<int, 5> kValues = {255, 204, 153, 127, 76};
  if (index < 0 || index > 255) return clBlack;
  if (index < 10) return kFirst[static_cast<size_t>(index)];
  if (index >= 250) return kGreys[static_cast<size_t>(index - 250)];
  // 24 hues 15 degrees apart, each in five shades, every shade full and pale
  // (half-way to white).
  const int hue = (index - 10) / 10 * 15;
  // Index 43 has hue 45 and shade 3, the pale form of 204. The channel strengths 1, 0.75 and 0
  // become 204, 178 (178.5 cut off) and 102.
  const int shade = (index - 10) % 10;
  const double value = kValues[static_cast<size_t>(shade / 2)];
  const bool pale = shade % 2 == 1;
  int channels[3];
  for (int c = 0; c < 3; ++c) {
    const double h = HueChannel(hue, c);
    channels[c] = static_cast<int>(value * (pale ? 0.5 + 0.5 * h : h));
  }
  return RGB(channels[0], channels[1], channels[2]);
}

int SwapCode12And56(int code) {
  static constexpr std::array<int, 8> kSwapped = {0, 2, 1, 3, 4, 6, 5, 7};
  // The table is its own inverse, so swapping twice gives back any code in 0..7.
  return code < 0 || code > 7 ? 0 : kSwapped[static_cast<size_t>(code)];
}

int LineWeightOfIndex(int index) {
  if (index < -1) return -3;
  if (index > 16) return 200;
  return kLineWeights[static_cast<size_t>(index + 1)];
}

int IndexOfLineWeight(int weight) {
  // Stops before index 16, so its weight 211 is treated like an unlisted one and gives index 1.
  for (int i = -1; i <= 15; ++i)
    if (kLineWeights[static_cast<size_t>(i + 1)] == weight) return i;
  return 1;
}

bool RectsIntersect(const TRect& a, const TRect& b) {
  return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

bool PtInRectIncl(int x, int y, const TRect& r) { return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom; }

}  // namespace hqz
