// Feeds arbitrary files to the picture readers: as a bitmap file through
// AddPictureFileToImageList (with usage counts, into a list of 16 x 16
// glyphs), and as an icon through the viewer's decoding. A file that is no
// picture must raise EInvalidGraphic and leave the list as it was; a
// decoded picture is never larger than the glyph bound, and its size agrees
// with what the header alone says. Anything else (another exception, a
// crash, a sanitizer report, a hang) is a finding.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "../core/fuzz_support.h"
#include "controls/icons/image_list_import.h"
#include "controls/icons/picture_file.h"
#include "core/drawing/image_list.h"

namespace {

void CheckDecoding(std::string_view data, hqz::TPictureKind kind) {
  hqz::TBitmap picture;
  hqz::TSize size;
  const bool sized = hqz::PictureSize(data, kind, size);
  if (!hqz::DecodePicture(data, kind, picture)) return;
  if (!sized || size.cx != picture.Width() || size.cy != picture.Height()) std::abort();
  if (picture.Width() < 1 || picture.Width() > hqz::kMaxPictureSide || picture.Height() < 1 ||
      picture.Height() > hqz::kMaxPictureSide)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  fuzz::StartUtilitiesOnce();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckDecoding(bytes, TPictureKind::Bitmap);
  CheckDecoding(bytes, TPictureKind::Icon);

  static TImageList list(16, 16);
  if (list.Count() > 64) list.Clear();
  std::vector<int> counts(static_cast<size_t>(list.Count()), 1);
  if (!counts.empty()) counts.front() = 0;
  const int before = list.Count();
  try {
    const int index = AddPictureFileToImageList(fuzz::WriteRunFile("picture.bmp", data, size), 0, list, &counts);
    if (index < 0 || index >= list.Count() || list.Count() > before + 1) std::abort();
  } catch (const EInvalidGraphic&) {
    if (list.Count() != before) std::abort();
  }
  return 0;
}
