/*
 * Turns a picture into an image of the list's size and finds or makes a slot for it.
 * AddPictureToImageList masks the picture first, then tries an equal image, a slot free by its
 * usage count and an append, in that order; the file variant only puts the loading before it.
 */
#include "controls/icons/image_list_import.h"

#include <algorithm>

#include "controls/icons/picture_file.h"
#include "core/drawing/button_drawing.h"

namespace hqz {

TBitmap MaskedListImage(const TBitmap& picture, const TImageList& list) {
  // Read from the unscaled picture, so scaling cannot change which colour counts as the mask.
  const TColor mask = picture.Pixel(0, picture.Height() - 1);
  TBitmap image = picture.Width() == list.Width() && picture.Height() == list.Height()
                      ? picture
                      : ScaleBitmap(picture, list.Width(), list.Height());
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.Pixel(x, y) == mask) image.SetPixel(x, y, clNone);
  return image;
}

bool SameListImage(const TImageList& list, const TBitmap& a, const TBitmap& b) {
  // The size check also keeps std::equal from running past the end of b.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  auto plain = [&](TColor c) { return c == list.TransparentColor ? clNone : c; };
  return std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin(),
                    [&](TColor p, TColor q) { return plain(p) == plain(q); });
}

int AddPictureToImageList(const TBitmap& picture, int firstIndex, TImageList& list, std::vector<int>* usageCounts) {
  const TBitmap image = MaskedListImage(picture, list);
  const int first = std::max(firstIndex, 0);
  int index = -1;
  for (int i = first; i < list.Count() && index < 0; ++i)
    if (SameListImage(list, list.Image(i), image)) index = i;
  if (index < 0 && usageCounts) {
    // With counts {1, 0, 2}, a start at 0 and no equal image, slot 1 is overwritten and its count
    // becomes 1.
    for (int i = first; i < list.Count() && index < 0; ++i)
      if (i >= static_cast<int>(usageCounts->size()) || (*usageCounts)[static_cast<size_t>(i)] <= 0) index = i;
    if (index >= 0) list.Replace(index, image);
  }
  if (index < 0) index = list.Add(image);
  if (usageCounts) {
    // The count grows from at least 0: a slot at -3 ends at 1, not at -2.
    if (static_cast<int>(usageCounts->size()) <= index) usageCounts->resize(static_cast<size_t>(index) + 1, 0);
    (*usageCounts)[static_cast<size_t>(index)] = std::max((*usageCounts)[static_cast<size_t>(index)], 0) + 1;
  }
  return index;
}

int AddPictureFileToImageList(const std::filesystem::path& fileName, int firstIndex, TImageList& list,
                              std::vector<int>* usageCounts) {
  return AddPictureToImageList(LoadPictureFile(fileName, TPictureKind::Bitmap), firstIndex, list, usageCounts);
}

}  // namespace hqz
