#pragma once
// The base of the program's tab sets: a strip of owner-painted tabs addressed
// by tab index (identifier, or position when none), with hidden and disabled
// tabs, glyphs, pictures, hints, Alt+letter and the user's customising drag
// (move a tab, drag it off to delete it). The painting classes lay the tabs
// out and paint them: TabAtPos, TabRect, ScrollLeft, ScrollRight and
// PaintTabs are theirs.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/gui/base/control_timer.h"
#include "controls/tabs/tab_set_layout.h"
#include "controls/tabs/tabs.h"
#include "core/base/exception.h"
#include "core/drawing/canvas.h"

class QStackedWidget;

namespace hqz {

class TComponent;
class TImageList;

enum class TTabStyle : uint8_t { tsStandard, tsEnhanced, tsFlat };
enum class TPaintStyle : uint8_t { psCaption, psGlyph, psCaptionGlyph, psPicture, psCaptionPicture, psOwnerDraw };

// Raised by an OnChange handler to select another position instead.
class ESetTabError : public Exception {
 public:
  explicit ESetTabError(int32_t position);
  int32_t Position;
};

class TCustomQKTabSet0;

using TTabSetNotifyEvent = std::function<void(TCustomQKTabSet0& sender)>;
using TChangeTabEvent = std::function<void(TCustomQKTabSet0& sender, int32_t oryginalNewTab, bool& allowChange)>;
using TMeasureTabEvent = std::function<void(TCustomQKTabSet0& sender, int32_t index, int32_t& tabWidth)>;
using TDrawTabEvent =
    std::function<void(TCustomQKTabSet0& sender, TCanvas& tabCanvas, const TRect& r, int32_t index, bool selected)>;
using TInsertTabEvent =
    std::function<void(TCustomQKTabSet0& sender, int32_t index, bool& allowInsert, std::string& tabCaption)>;
using TTabEvent = std::function<void(TCustomQKTabSet0& sender, int32_t index)>;
using TDeleteTabEvent =
    std::function<void(TCustomQKTabSet0& sender, int32_t index, bool& allowDelete, bool& showDefaultMsg)>;
using TMoveTabEvent =
    std::function<void(TCustomQKTabSet0& sender, int32_t curIndex, int32_t newIndex, bool& allowMove)>;
using TGetNewTabObjectEvent =
    std::function<void(TCustomQKTabSet0& sender, int32_t index, std::unique_ptr<TTabObject>& aTabObject)>;

// One laid-out position from the first shown: start x and width (0 for a
// hidden tab).
struct TTabLayoutEntry {
  uint16_t X = 0;
  uint16_t Width = 0;
};

class TCustomQKTabSet0 : public QWidget, public ITabsOwner, public ITabSetLayout {
  Q_OBJECT
 public:
  explicit TCustomQKTabSet0(QWidget* parent = nullptr);
  ~TCustomQKTabSet0() override;

  // ---- the tabs ----
  TTabs& Tabs() { return tabs_; }
  const TTabs& Tabs() const { return tabs_; }
  // Copies the lines, clears the selection, then selects position 0 when
  // there are tabs.
  void SetTabs(const std::vector<std::string>& lines);
  int32_t TabIndex() const;
  void SetTabIndex(int32_t tabIndex) override;
  TTabObject* GetTabObject(int32_t tabIndex);
  // The tab object of the selected tab; null when none is selected.
  TTabObject* GetSelectedTabObject();
  // The tab under a client point, -1 when none.
  int32_t TabIndexAtPos(QPoint point);
  TTabObject* FindTabBySymbol(const std::string& symbol);
  int32_t VisibleTabCount();
  std::string GetTabCaption(int32_t tabIndex) const;
  std::string GetTabHint(int32_t tabIndex) const;
  // Null when the tab has none (valid until the shared work bitmap is used
  // again for an image of the image list).
  const TBitmap* GetTabGlyph(int32_t tabIndex);
  bool IsCustomizingAllowed() const;

  // ---- by position: the user's operations, also used by the layout store ----
  bool InsertTab(int32_t position) override;
  bool DeleteTab(int32_t position);
  bool MoveTab(int32_t from, int32_t to) override;

  // ---- properties ----
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle style);
  TPaintStyle PaintStyle() const { return paintStyle_; }
  void SetPaintStyle(TPaintStyle style);
  int32_t TabHeight() const { return tabHeight_; }
  virtual void SetTabHeight(int32_t height);
  int32_t StartMargin() const { return startMargin_; }
  void SetStartMargin(int32_t margin);
  int32_t Margin() const { return margin_; }
  void SetMargin(int32_t margin);
  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor color);
  TColor UnselectedColor() const { return unselectedColor_; }
  void SetUnselectedColor(TColor color);
  TColor BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(TColor color);
  bool DitherBackground() const { return ditherBackground_; }
  void SetDitherBackground(bool dither);
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool autoScroll);
  int32_t NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int32_t count);
  const TImageList* Images() const { return images_; }
  void SetImages(const TImageList* images);  // not owned
  TComponent* PicturesCat() const override { return picturesCat_; }
  void SetPicturesCat(TComponent* cat);  // not owned; an ILookUpPicturesCat
  int32_t PictureWidth() const { return pictureWidth_; }
  void SetPictureWidth(int32_t width);
  int32_t GlyphHMargin() const { return glyphHMargin_; }
  void SetGlyphHMargin(int32_t margin);
  bool AllowCustomizing = false;
  bool AllowCustomizingOnCustomizing = false;
  // Visible tabs laid out on screen by the last paint.
  int32_t VisibleOnScreenTabs() const { return visibleOnScreen_; }
  // A stacked widget whose page follows the selected tab when no OnChange
  // handler is assigned (not owned; cleared when it is destroyed).
  QStackedWidget* LinkedControl() const;
  void SetLinkedControl(QStackedWidget* control);
  // The control's own hint, shown while the mouse is over no tab.
  const std::string& OwnHint() const { return ownHint_; }
  void SetOwnHint(const std::string& hint);
  // The hint shown now: the hovered tab's or the own hint.
  const std::string& Hint() const { return hint_; }

  // ---- events ----
  TTabSetNotifyEvent OnClick;
  TChangeTabEvent OnChange;
  TMeasureTabEvent OnMeasureTab;
  TDrawTabEvent OnDrawTab;
  TInsertTabEvent OnInsertTab;
  TTabEvent OnEditTab;
  TDeleteTabEvent OnDeleteTab;
  TMoveTabEvent OnMoveTab;
  TGetNewTabObjectEvent OnGetNewTabObject;

  // ---- selection ----
  // Selects a position (clamped; an unusable tab gives way to a usable one);
  // OnChange may refuse or redirect. No exception leaves it.
  void SelectPosition(int32_t position) override;
  // The nearest enabled and visible tab, looking forward first or backward
  // first; -1 when none (or fewer than 2 lines).
  int32_t FindUsableTab(int32_t position, bool forward) const;
  // Width of a tab by position as it is laid out (0 for a hidden tab).
  int32_t TabWidth(int32_t position);
  // Lays out from the first shown position between start x and end x;
  // returns the number of visible tabs laid out; allFit tells whether all
  // remaining tabs fit.
  int32_t LayoutTabs(int32_t startX, int32_t endX, int32_t firstIndex, bool* allFit = nullptr);
  // The first shown position: 0 .. line count - 1, else ignored.
  void SetFirstIndex(int32_t position);
  int32_t FirstIndex() const { return firstIndex_; }
  int32_t LastIndex() const { return lastIndex_; }
  int32_t SelectedPosition() const override { return selected_; }
  const std::vector<TTabLayoutEntry>& LayoutList() const { return layout_; }

  // ---- the painting class's part, in slot order ----
  virtual void CreateBitmaps();
  virtual void FreeBitmaps();
  virtual void CreateScroller() {}
  virtual void BuildEdgeImages() {}
  virtual void MakeSelectedVisible() {}
  // OnMeasureTab's answer for the owner-drawn style (it gets the caption width).
  virtual int32_t MeasureTab(int32_t position, int32_t captionWidth);
  // The absolute position of the tab under a client point, -1 when none.
  virtual int32_t TabAtPos(QPoint point) = 0;
  // The rectangle of a laid-out position.
  virtual TRect TabRect(int32_t position) = 0;
  virtual void ScrollLeft() = 0;
  virtual void ScrollRight() = 0;

  // ---- tab list owner and layout store ----
  void InvalidateTabs() override;
  void RepaintTabs() override;
  bool MovingTab() const override { return moving_; }
  TTabs& TabList() override { return tabs_; }
  int32_t GetTabIndex() const override { return TabIndex(); }

 protected:
  // The strip itself, called by paintEvent inside a guard; the drag marker
  // is drawn after it.
  virtual void PaintTabs(TCanvas& canvas) = 0;
  // A left press in the strip: selects the tab under it. The painting classes
  // add their scrolling.
  virtual void PressTab(QPoint point);
  // The drop target of a drag inside the control: the tab under the point;
  // line count for the end of the list; -1 for none.
  virtual int32_t DropTargetAt(QPoint point);
  // Where the drop marker of a target stands: its left x, top and height
  // (from TabRect); false when none is drawn.
  virtual bool MarkerPlace(int32_t target, int& x, int& top, int& height);
  // The cursor of a drag: the move cursor inside the control, else the
  // remove cursor.
  virtual void SetDragCursor(bool inside, int32_t target);

  // MakeSelectedVisible over the available width the painting class
  // defines: the first shown position moves so that the selected tab shows.
  void MakeSelectedVisibleIn(int32_t availableWidth);

  // The steps of the customising drag, for painting classes with mouse
  // handlers of their own.
  void StartCustomDrag(QPoint point);
  void ContinueCustomDrag(QPoint point);
  void FinishCustomDrag(QPoint point);
  // The hint of the tab under a point (absolute position, -1 none).
  void TrackHint(QPoint point, int32_t position);

  // ---- paint helpers ----
  // The strip background: the 8 x 8 pattern of the background colour, white
  // where row and column parity agree while dithering.
  void PaintBackground(TCanvas& canvas, const TRect& rect);
  const TBitmap& BackgroundPattern() const { return pattern_; }
  // The colours with clNone resolved: button face shifted by 10 per part.
  TColor EffectiveUnselectedColor() const;
  TColor EffectiveBackgroundColor() const;
  // Edge colours of the style: standard window frame twice, enhanced window
  // frame and button shadow, flat button shadow twice.
  TColor EdgeColor1() const { return edgeColor1_; }
  TColor EdgeColor2() const { return edgeColor2_; }
  // Glyph of a position (see GetTabGlyph); null when none.
  const TBitmap* GlyphAt(int32_t position);
  // Picture of a position: the tab object's picture, else the glyph.
  TItemPicture PictureAt(int32_t position);
  // Draws the glyph of a position at the rectangle's left, vertically
  // centred; the rectangle's left moves past it.
  void DrawTabGlyph(TCanvas& canvas, TRect& rect, int32_t position, bool enabled);
  // The same for the picture (a catalogue drawing through its painter).
  void DrawTabPicture(TCanvas& canvas, TRect& rect, int32_t position, bool enabled);
  // The effective caption centred in the rectangle with the "!" markup.
  void DrawTabCaption(TCanvas& canvas, const TRect& rect, int32_t position);
  // The black drop marker: 5 pixels wide at x, from top, height high.
  static void DrawDropMarker(TCanvas& canvas, int x, int top, int height);
  // The engine font of the widget.
  TFont TabFont() const;
  // A drag is going on (source set and moved at least once).
  bool Dragging() const;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

  // ---- state the painting classes share ----
  int32_t selected_ = -1;
  int32_t firstIndex_ = 0;
  int32_t lastIndex_ = -1;
  int32_t visibleCount_ = -1;  // -1: to be counted
  int32_t visibleOnScreen_ = 0;
  std::vector<TTabLayoutEntry> layout_;
  int32_t dragSource_ = -1;
  int32_t dragTarget_ = -1;
  int32_t hintPosition_ = -1;
  bool moving_ = false;
  bool dragMoved_ = false;
  bool makeSelectedVisible_ = false;

 private:
  void SetSelectedPosition(int32_t position) override { selected_ = position; }
  void FireClick() override;
  std::unique_ptr<TTabObject> NewTabObject(int32_t position) override;
  void BeginTabsUpdate() override;
  void EndTabsUpdate() override;
  bool CanChange(int32_t position);
  void RebuildPattern();
  void ApplyStyleEdges();
  // Runs an event handler; an exception is logged and goes no further.
  void GuardedEvent(const std::function<void()>& handler);
  void DrawGlyphBitmap(TCanvas& canvas, TRect& rect, const TBitmap& glyph, bool enabled);
  // Alt + the "&" letters of the lines as the widget's shortcuts.
  void RefreshAccelerators();
  bool SelectAccelerator(QChar letter);

  TTabs tabs_;
  TTabStyle style_ = TTabStyle::tsEnhanced;
  TPaintStyle paintStyle_ = TPaintStyle::psCaption;
  int32_t tabHeight_ = 20;
  int32_t startMargin_ = 5;
  int32_t margin_ = 5;
  TColor selectedColor_;
  TColor unselectedColor_;
  TColor backgroundColor_;
  bool ditherBackground_ = true;
  bool autoScroll_ = true;
  int32_t numGlyphs_ = 1;
  const TImageList* images_ = nullptr;
  TComponent* picturesCat_ = nullptr;
  int32_t pictureWidth_ = 0;
  int32_t glyphHMargin_ = 0;
  TColor edgeColor1_;
  TColor edgeColor2_;
  std::string ownHint_;
  std::string hint_;
  TBitmap pattern_;
  TControlTimer clickThrottle_;  // the drag's scroll outside the control
  struct TLinked;
  std::unique_ptr<TLinked> linked_;
  int32_t updating_ = 0;
};

}  // namespace hqz
