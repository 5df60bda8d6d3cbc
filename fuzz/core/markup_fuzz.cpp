// Feeds arbitrary text with "!" markup to the markup readers and to the
// markup renderer on a recording canvas: plain text, link removal, measuring
// with and without wrapping, drawing into a rectangle. Nothing here raises;
// anything that goes wrong (an exception, a crash, a sanitizer report, a hang)
// is a finding.
//
// Input: one byte for the wrapping width and the flags, then the text.
#include <cstdint>
#include <string_view>

#include "core/drawing/markup.h"
#include "core/testing/recording_canvas.h"
#include "core/text/markup_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  fuzz::StartUtilitiesOnce();
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  MarkupToPlainText(text);
  RemoveLinkMarkup(text);

  TRecordingCanvas canvas;
  canvas.Font = TFont{"Arial", 8 + (mode & 7)};
  const int maxWidth = 1 + (mode >> 3) * 16;
  MarkupTextExtent(canvas, text, maxWidth, true);
  MarkupTextExtent(canvas, text, maxWidth, false);
  TRect rect{0, 0, maxWidth, 400};
  const unsigned flags = DT_WORDBREAK | ((mode & 0x80) ? DT_CENTER : DT_LEFT);
  MarkupDrawText(canvas, text, -1, rect, flags | DT_CALCRECT);
  MarkupDrawText(canvas, text, -1, rect, flags);
  MarkupTextOut(canvas, 0, 0, text);
  return 0;
}
