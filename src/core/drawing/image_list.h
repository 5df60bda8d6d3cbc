#pragma once
// Lists of equal-sized images (the glyphs of lists, buttons and tab sets), the
// shared work bitmap that one image at a time is drawn into, and copying
// between bitmaps.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/drawing/canvas.h"

namespace hqz {

class TImageList {
 public:
  explicit TImageList(int width = 16, int height = 16);
  virtual ~TImageList() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }
  // Appends an image of the list's size and returns its index; an image of
  // another size raises ERangeError.
  int Add(const TBitmap& image);
  // ERangeError outside 0..Count - 1.
  const TBitmap& Image(int index) const;
  // Puts image in place of image index; ERangeError outside 0..Count - 1 or
  // for an image of another size.
  void Replace(int index, const TBitmap& image);
  void Clear();
  // Draws image index at (x, y), pixels of TransparentColor left out.
  void Draw(TCanvas& canvas, int x, int y, int index) const;

  // Pixels of this colour are transparent (clNone: none are).
  TColor TransparentColor = clNone;
  // Told after every Add, Replace and Clear (through Change).
  std::function<void()> OnChange;

 protected:
  virtual void Change();

 private:
  int width_;
  int height_;
  std::vector<TBitmap> images_;
};

// The source pixels copied into dest with the source's top-left pixel at
// (x, y); pixels of the transparent colour and clNone pixels are left out.
void CopyBitmap(TBitmap& dest, int x, int y, const TBitmap& source, TColor transparent = clNone);

// The program's shared work bitmap (created on first use).
TBitmap& WorkBitmap();
// The key of image index of the list, as ImageListBitmap remembers it.
uint64_t ImageListImageKey(const TImageList& list, int index);
// The work bitmap, sized as the list and filled with fuchsia (the transparent
// colour), with image index drawn on it; none when index is not an image of
// the list. DrawingGlobals().WorkBitmapImageKey becomes the image's key, so that
// callers can see that the bitmap still holds it. Valid until the work bitmap
// is used again.
const TBitmap* ImageListBitmap(const TImageList& list, int index);

}  // namespace hqz
