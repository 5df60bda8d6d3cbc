#pragma once
// The program's check boxes: TQKCheckBox, Qt's check box with a read-only
// switch, and TQKCustomExtCheckBox, a check box the program paints itself
// (its box from the shared cell strip or from two own pictures, its caption
// with the "!" markup) that can be grouped with the boxes of its parent so
// that checking one unchecks the others.
#include <QCheckBox>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "core/drawing/canvas.h"

namespace hqz {

class TQKCustomCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit TQKCustomCheckBox(QWidget* parent = nullptr);
  // Clicks and the space bar do not toggle a read-only box.
  bool ReadOnly = false;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void nextCheckState() override;
};

class TQKCheckBox : public TQKCustomCheckBox {
  Q_OBJECT
 public:
  using TQKCustomCheckBox::TQKCustomCheckBox;
};

enum class TQKCBAlignment : uint8_t { taLeftJustify, taRightJustify };

class TQKCustomExtCheckBox;
using TQKCheckBoxChangeEvent = std::function<void(TQKCustomExtCheckBox& sender, bool checked)>;

class TQKCustomExtCheckBox : public QWidget {
  Q_OBJECT
 public:
  explicit TQKCustomExtCheckBox(QWidget* parent = nullptr);

  bool GetChecked() const { return checked_; }
  void SetChecked(bool checked);
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  TQKCBAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TQKCBAlignment alignment);
  int GroupIndex = 0;
  bool AllowAllUp = true;
  const TBitmap& GetGlyphChecked() const { return glyphChecked_; }
  void SetGlyphChecked(const TBitmap& glyph);
  const TBitmap& GetGlyphUnChecked() const { return glyphUnChecked_; }
  void SetGlyphUnChecked(const TBitmap& glyph);
  int GetStyle() const { return style_; }
  // Clamped to the styles of the shared strip (1 .. 14 without a strip).
  void SetStyle(int style);
  bool ReadOnly = false;
  const std::string& GetCaption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TColor GetColor() const { return color_; }
  void SetColor(TColor color);
  // The caption's colour (the font's colour).
  TColor FontColor;
  std::function<void()> OnClick;
  TQKCheckBoxChangeEvent OnChange;

  // A click: toggles unless read-only, OnClick, the focus, OnChange.
  void Click();
  // The size the box takes with AutoSize, measured on the canvas.
  TSize MeasureSize(TCanvas& canvas) const;
  // Paints the box on the canvas at the control's size; the caption's rectangle.
  TRect DrawBox(TCanvas& canvas) const;
  // The strip cell the box shows when it has no own picture for its state.
  int StripCell() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Runs the click; the bound box wraps it.
  virtual void DoClick();
  // Another box of the parent was checked in a positive group.
  void ButtonPressed(int groupIndex, TQKCustomExtCheckBox& sender);

 private:
  void Remeasure();
  TSize GlyphSize() const;

  bool checked_ = false;
  bool autoSize_ = true;
  TQKCBAlignment alignment_ = TQKCBAlignment::taRightJustify;
  TBitmap glyphChecked_;
  TBitmap glyphUnChecked_;
  int style_ = 3;
  std::string caption_;
  TColor color_;
  // Off only while a click toggles the box: Checked then fires no OnClick.
  bool clicksOn_ = true;
  bool pressed_ = false;
};

class TQKExtCheckBox : public TQKCustomExtCheckBox {
  Q_OBJECT
 public:
  using TQKCustomExtCheckBox::TQKCustomExtCheckBox;
};

// The paint buffer all painted check boxes share; it grows, never shrinks.
const QImage& CheckBoxPaintBuffer();

}  // namespace hqz
