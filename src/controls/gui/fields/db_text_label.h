#pragma once
// TQKDBTextLabel: the field's value as text, glyph, picture or both, the way
// the field's lookup or display style prescribes, sized to it.
#include <string>

#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/text_label_drawing.h"

namespace hqz {

class TQKDBTextLabel : public TCustomDBCaptionLabel {
  Q_OBJECT
 public:
  explicit TQKDBTextLabel(QWidget* parent = nullptr);

  TDisplayStyle GetDisplayStyle() const { return look_.Style; }
  void SetDisplayStyle(TDisplayStyle style);
  // Take the display style and the colours from the field.
  bool GetFieldDisplayStyle() const { return fieldDisplayStyle_; }
  void SetFieldDisplayStyle(bool on);
  // Take the alignment from the field.
  bool GetFieldAlignment() const { return fieldAlignment_; }
  void SetFieldAlignment(bool on);
  // Below 1: the natural width of the glyph or picture.
  int32_t GetPictureWidth() const { return look_.PictureWidth; }
  void SetPictureWidth(int32_t width) { look_.PictureWidth = width; }
  bool GetWordWrap() const { return look_.WordWrap; }
  void SetWordWrap(bool on) { look_.WordWrap = on; }
  bool GetTransparent() const { return look_.Transparent; }
  void SetTransparent(bool on) { look_.Transparent = on; }
  TColor GetColor() const { return look_.Color; }
  TColor GetFontColor() const { return fontColor_; }

  // The field's display text when its display style is the label's, else
  // its text for the label's display style; empty without a field.
  std::string FieldText() const override;
  // The field's look (display style and colours, alignment) first, then the
  // caption label's refresh; with a field and AutoSize the label takes the
  // size of the value, keeping its vertical centre and aligned edge.
  void ShowFieldValue() override;

  // The label's painting with a field (the widget's painting; tests paint on
  // a recording canvas).
  void DrawTextLabel(TCanvas& canvas);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void TakeFieldLook(const TCustomQKField& field);
  void SizeToValue(const TCustomQKField& field);

  TTextLabelLook look_;
  TColor fontColor_ = clWindowText;
  bool fieldDisplayStyle_ = true;
  bool fieldAlignment_ = true;
};

}  // namespace hqz
