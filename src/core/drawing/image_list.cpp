/*
 * Keeps equal-sized images in a list and copies one at a time into a single work bitmap shared
 * through DrawingGlobals(). The bitmap is remembered by a key made of the list's address and the
 * image index, so a replaced image has to cancel a matching key. Changes to a list are reported
 * after they are stored, so a handler sees the new contents.
 */
#include "core/drawing/image_list.h"

#include <memory>

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/drawing/colours.h"
#include "core/drawing/drawing_globals.h"

namespace hqz {

TImageList::TImageList(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {}

int TImageList::Add(const TBitmap& image) {
  if (image.Width() != width_ || image.Height() != height_) RaiseRangeError();
  images_.push_back(image);
  Change();
  return Count() - 1;
}

const TBitmap& TImageList::Image(int index) const {
  if (index < 0 || index >= Count()) RaiseRangeError();
  return images_[static_cast<size_t>(index)];
}

void TImageList::Replace(int index, const TBitmap& image) {
  if (index < 0 || index >= Count() || image.Width() != width_ || image.Height() != height_) RaiseRangeError();
  images_[static_cast<size_t>(index)] = image;
  // The work bitmap no longer shows this image.
  if (DrawingGlobals().WorkBitmapImageKey == ImageListImageKey(*this, index)) DrawingGlobals().WorkBitmapImageKey = 0;
  Change();
}

void TImageList::Clear() {
  images_.clear();
  Change();
}

void TImageList::Change() {
  if (OnChange) OnChange();
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  canvas.Draw(x, y, Image(index), TransparentColor);
}

void CopyBitmap(TBitmap& dest, int x, int y, const TBitmap& source, TColor transparent) {
  for (int sy = 0; sy < source.Height(); ++sy)
    for (int sx = 0; sx < source.Width(); ++sx) {
      const TColor c = source.Pixel(sx, sy);
      if (c != transparent && c != clNone) dest.SetPixel(x + sx, y + sy, c);
    }
}

TBitmap& WorkBitmap() {
  auto& bitmap = DrawingGlobals().WorkBitmap;
  if (!bitmap) bitmap = std::make_unique<TBitmap>();
  return *bitmap;
}

// The key names a place, not its contents: index 3 of a list at address 0x1000 gives 0x10000003.
uint64_t ImageListImageKey(const TImageList& list, int index) {
  // User-space addresses use at most 48 bits, which leaves 16 for the index.
  return (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&list)) << 16) ^ static_cast<uint16_t>(index);
}

const TBitmap* ImageListBitmap(const TImageList& list, int index) {
  // Checked before anything is touched, so a bad index leaves the work bitmap and its key as they
  // were.
  if (index < 0 || index >= list.Count()) return nullptr;
  TBitmap& bitmap = WorkBitmap();
  // Assigns into the existing object, so every successful call returns the same address while the
  // bitmap lives.
  bitmap = TBitmap(list.Width(), list.Height(), clFuchsia);
  CopyBitmap(bitmap, 0, 0, list.Image(index), list.TransparentColor);
  DrawingGlobals().WorkBitmapImageKey = ImageListImageKey(list, index);
  return &bitmap;
}

}  // namespace hqz
