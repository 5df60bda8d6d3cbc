#pragma once
// A tab set for the tests: the tabs in one row along the top edge, from
// StartMargin + Margin to the width, without scroll buttons. Selection, drag
// and the layout store run through the real base class.
#include <algorithm>

#include "controls/gui/tabs/tab_set0.h"
#include "core/drawing/colours.h"

namespace hqz::test {

class TTabRow : public TCustomQKTabSet0 {
 public:
  explicit TTabRow(QWidget* parent = nullptr) : TCustomQKTabSet0(parent) { resize(400, 24); }

  // As a painting class lays out: once more after bringing the selected tab
  // into view when a resize asked for it.
  void Layout() {
    LayoutTabs(StartMargin() + Margin(), width(), firstIndex_);
    if (!makeSelectedVisible_) return;
    makeSelectedVisible_ = false;
    MakeSelectedVisible();
    LayoutTabs(StartMargin() + Margin(), width(), firstIndex_);
  }

  int32_t TabAtPos(QPoint point) override {
    Layout();
    if (point.y() < 0 || point.y() > TabHeight()) return -1;
    for (size_t i = 0; i < layout_.size(); ++i) {
      const int32_t position = firstIndex_ + static_cast<int32_t>(i);
      const TTabLayoutEntry& e = layout_[i];
      if (position > lastIndex_) break;
      if (e.Width == 0) continue;
      if (point.x() >= e.X - Margin() && point.x() < e.X + e.Width + Margin()) return position;
    }
    return -1;
  }
  TRect TabRect(int32_t position) override {
    const int32_t i = position - firstIndex_;
    if (i < 0 || i >= static_cast<int32_t>(layout_.size())) return {};
    return {layout_[i].X, 0, layout_[i].X + layout_[i].Width, TabHeight()};
  }
  void ScrollLeft() override {
    ++scrolledLeft;
    if (firstIndex_ > 0) SetFirstIndex(firstIndex_ - 1);
  }
  void ScrollRight() override {
    ++scrolledRight;
    SetFirstIndex(firstIndex_ + 1);
  }
  void MakeSelectedVisible() override { MakeSelectedVisibleIn(width()); }

  using TCustomQKTabSet0::BackgroundPattern;
  using TCustomQKTabSet0::CreateBitmaps;
  using TCustomQKTabSet0::FreeBitmaps;
  using TCustomQKTabSet0::PaintBackground;
  using TCustomQKTabSet0::dragTarget_;
  using TCustomQKTabSet0::DrawDropMarker;
  using TCustomQKTabSet0::DrawTabGlyph;
  using TCustomQKTabSet0::EffectiveBackgroundColor;
  using TCustomQKTabSet0::EffectiveUnselectedColor;

  int scrolledLeft = 0;
  int scrolledRight = 0;

 protected:
  void PaintTabs(TCanvas& canvas) override {
    Layout();
    PaintBackground(canvas, {0, 0, width(), height()});
    for (int32_t p = firstIndex_; p <= lastIndex_; ++p) {
      const TRect r = TabRect(p);
      if (r.Width() == 0) continue;
      const bool selected = p == SelectedPosition() && Tabs().VisibleAt(p);
      canvas.Brush.Style = TBrushStyle::bsSolid;
      canvas.Brush.Color = selected ? SelectedColor() : EffectiveUnselectedColor();
      canvas.Pen.Color = EdgeColor1();
      canvas.Rectangle({r.Left - Margin(), r.Top, r.Right + Margin(), r.Bottom});
      TRect content = r;
      const bool enabled = Tabs().EnabledAt(p);
      if (PaintStyle() == TPaintStyle::psGlyph || PaintStyle() == TPaintStyle::psCaptionGlyph)
        DrawTabGlyph(canvas, content, p, enabled);
      if (PaintStyle() != TPaintStyle::psGlyph) {
        canvas.Font.Color = enabled ? clWindowText : clGrayText;
        DrawTabCaption(canvas, content, p);
      }
    }
  }
};

}  // namespace hqz::test
