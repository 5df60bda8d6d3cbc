#pragma once
// The generated drawing-attribute lookups: colours (16 standard ones, with an
// optional as-layer and custom entry), the drawing formats' 256 colour
// numbers, brush styles, pen widths and pen styles, each item with a sample
// glyph (magenta transparent). Pen widths and styles draw their items as lines.
#include <cstdint>

#include "core/drawing/canvas.h"
#include "records/lookups/generated_lookups.h"

namespace hqz {

class TCustomGDILookUp : public TCustomLookUp2 {
  HQZ_CLASS(TCustomGDILookUp)
 public:
  static void Publish(TPropertyTable& t);
  TCustomGDILookUp() = default;
  // Begins the list with the as-layer item (id -1); the other items follow.
  bool GetAddByLayer() const { return addByLayer_; }
  void SetAddByLayer(bool on);

 protected:
  // 1 with the as-layer item, else 0.
  int32_t Extra() const { return addByLayer_ ? 1 : 0; }
  // Caption "Jak warstwa", id -1, the as-layer glyph; hint as given.
  void FillAsLayer(TLookUpItemId64& item, const std::string& hint) const;

 private:
  bool addByLayer_ = false;
};

enum TColorLookGlyphShape : uint8_t { lgs_Square, lgs_Line };

class TColorLookUp : public TCustomGDILookUp {
  HQZ_CLASS(TColorLookUp)
 public:
  static void Publish(TPropertyTable& t);
  int32_t Count() const override;
  TColorLookGlyphShape GetGlyphShape() const { return glyphShape_; }
  void SetGlyphShape(TColorLookGlyphShape shape);
  // The last item is the custom colour.
  bool GetRGBColors() const { return rgbColors_; }
  void SetRGBColors(bool on);
  bool WindowsColors = false;  // stored only
  TColor GetCustomColor() const { return customColor_; }
  void SetCustomColor(TColor color);
  // The table entry of the colour; any other colour becomes the custom
  // colour and answers the last index.
  int32_t IndexOfId(int32_t color) const override;
  // The search by caption, else the text as a colour number.
  int32_t IndexOfCaption(std::string_view text) const override;
  // The custom-colour item (when RGBColors).
  bool IsCustomColorIndex(int32_t index) const { return rgbColors_ && index == Count() - 1; }

 protected:
  void FillItem(int32_t index, TLookUpItemId64& item) const override;

 private:
  TColorLookGlyphShape glyphShape_ = lgs_Square;
  bool rgbColors_ = false;
  mutable TColor customColor_ = clBlack;
};

class TDWGColorLookUp : public TColorLookUp {
  HQZ_CLASS(TDWGColorLookUp)
 public:
  int32_t Count() const override { return Extra() + 256; }
  // The item of colour number N (the as-layer item for -1); -1 when none.
  int32_t IndexOfId(int32_t n) const override;

 protected:
  void FillItem(int32_t index, TLookUpItemId64& item) const override;
};

class TBrushStyleLookUp : public TCustomGDILookUp {
  HQZ_CLASS(TBrushStyleLookUp)
 public:
  int32_t Count() const override { return Extra() + 8; }

 protected:
  void FillItem(int32_t index, TLookUpItemId64& item) const override;
};

// Pen widths 0..16 and pen styles 0..4 (solid, dash, dot, dash-dot,
// dash-dot-dot), drawn by the lookup.
class TPenLookUp : public TCustomGDILookUp {
  HQZ_CLASS(TPenLookUp)
 public:
  TPenLookUp();
  void MeasureItem(ILookUpItemControl* control, TCanvas& canvas, int32_t& pictureWidth, int32_t& itemHeight,
                   int32_t& textWidth, int32_t index, TDisplayStyle style) override;
  void DrawItem(ILookUpItemControl* control, TCanvas& canvas, int32_t pictureWidth, TOwnerDrawState state,
                TLookUpAlignment alignment, const TRect& rect, int32_t margin, int32_t index,
                TDisplayStyle style) override;

 protected:
  // The sample line of value v from x1 to x2 at height y.
  virtual void DrawSample(TCanvas& canvas, int32_t value, int x1, int x2, int y, TColor color) const = 0;
  // Half the sample's width (the line's ends stay clear of it).
  virtual int SampleHalfWidth(int32_t /*value*/) const { return 0; }
  // Items are only their line, in lists and elsewhere (pen styles).
  virtual bool LineOnly() const { return false; }
  void FillItem(int32_t index, TLookUpItemId64& item) const override;
};

class TPenWidthLookUp : public TPenLookUp {
  HQZ_CLASS(TPenWidthLookUp)
 public:
  int32_t Count() const override { return Extra() + 17; }

 protected:
  void DrawSample(TCanvas& canvas, int32_t value, int x1, int x2, int y, TColor color) const override;
  int SampleHalfWidth(int32_t value) const override;
};

class TPenStyleLookUp : public TPenLookUp {
  HQZ_CLASS(TPenStyleLookUp)
 public:
  int32_t Count() const override { return Extra() + 5; }

 protected:
  void DrawSample(TCanvas& canvas, int32_t value, int x1, int x2, int y, TColor color) const override;
  bool LineOnly() const override { return true; }
};

// The sample glyph of a colour: 16 x 16 (height 11 for the colour numbers)
// magenta, white where the colour itself is magenta, with a black-framed
// rectangle in the colour.
TBitmap ColorSampleGlyph(TColor color, TColorLookGlyphShape shape, bool dwg);

}  // namespace hqz
