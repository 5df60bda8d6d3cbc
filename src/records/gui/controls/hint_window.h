#pragma once
// The program's hint window: hints with "!" markup are sized and painted by
// the markup renderer, and hints that name a catalogue item ("¤symbol¤text",
// optionally "¤symbol%S<factor>¤text") show the item's block picture beside
// the text through the shared TCatItemQKHint.
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "core/drawing/canvas.h"

namespace hqz {

// The block picture of a catalogue item as a hint shows it.
class IHintBlockItem {
 public:
  // The picture's rectangle fitted into the rectangle, keeping its top-left corner.
  virtual TRect FitPictureRect(const TRect& rect) const = 0;
  virtual void DrawPicture(TCanvas& canvas, const TRect& rect) const = 0;

 protected:
  ~IHintBlockItem() = default;
};

// Finds the block item of the catalogue item a hint names (the item itself
// when it is a block, else its picture item); installed by the catalogues.
// None installed, or none answered: the hint shows no picture.
using THintItemResolver = std::function<const IHintBlockItem*(const std::string& symbol, double factor)>;
THintItemResolver& HintItemResolver();

// Splits a hint that names an item: the symbol and the factor after "%S"
// (kNoValueFloat when there is none or it is no number). False, an empty
// symbol and no value for any other text (also one beginning with "¤¤").
bool ParseItemHint(std::string_view text, std::string& symbol, double& factor);
bool ParseItemHint(std::string_view text);

class TCustomQKHint {
 public:
  virtual ~TCustomQKHint() = default;
  double GetScale() const { return scale_; }
  // Negative or no number: 1; limited to 0.001..1000.
  void SetScale(double scale);
  // round(scale x 130).
  int PictureSize() const;
  virtual void Paint(TCanvas& /*canvas*/, const TRect& /*rect*/, std::string_view /*text*/) {}
  virtual void CalcRect(TCanvas& /*canvas*/, int /*maxWidth*/, TRect& rect, std::string_view /*text*/) { rect = {}; }

 private:
  double scale_ = 1.0;
};

class TCatItemQKHint : public TCustomQKHint {
 public:
  const IHintBlockItem* Item = nullptr;  // not owned
  // The text without link markup (and so without the item reference).
  static std::string HintText(std::string_view text);
  void Paint(TCanvas& canvas, const TRect& rect, std::string_view text) override;
  // Narrows a long text beside a picture in steps of 20 % until it is less
  // than four times as wide as high, or would become narrower than the picture.
  void CalcRect(TCanvas& canvas, int maxWidth, TRect& rect, std::string_view text) override;
  int TextLimit() const { return textLimit_; }

 private:
  int textLimit_ = 0;
};

// The shared item hint.
TCatItemQKHint& CatItemHint();
// The shared item hint set to the item the text names (scale: the factor,
// at most 3, 1 without one); none when the text names no item.
TCatItemQKHint* CatItemHintFor(std::string_view text);

class TQKHintWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TQKHintWindow(QWidget* parent = nullptr);
  // The size of the window for the text (hint data: a hint object, or none).
  TRect CalcHintRect(int maxWidth, const std::string& text, TCustomQKHint* hintData);
  // Sizes the window for the text and shows it at the point (screen), moved
  // back inside the screen where it would run off it.
  void ActivateHint(const QPoint& at, const std::string& text, TCustomQKHint* hintData = nullptr);
  const std::string& Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string caption_;
  TCustomQKHint* hint_ = nullptr;  // not owned
};

// The program's one hint window: shows the short hint (the part before "|")
// at the point, resp. hides it.
void ShowQKHint(const QPoint& at, const std::string& text, QWidget* forWidget);
void HideQKHint();
// The shown hint window, or none.
TQKHintWindow* ShownQKHint();

}  // namespace hqz
