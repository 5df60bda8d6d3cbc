#pragma once
// The bound labels: TQKDBLabel keeps its own caption and follows only its
// field's visibility; the caption and units labels show the field's caption
// or units and follow its visibility and enabled state.
#include <QFont>
#include <string>

#include "controls/gui/fields/field_control_base.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

class TQKDBLabel : public TCustomQKLabel, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBLabel(QWidget* parent = nullptr);
  // With a field visibility by the rule; without one hidden.
  void ShowFieldValue() override;
};

class TCustomDBCaptionLabel : public TCustomQKLabel, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TCustomDBCaptionLabel(QWidget* parent = nullptr);
  // The text shown: the field's caption; empty without a field.
  virtual std::string FieldText() const;
  // The caption becomes FieldText; with a field visibility by the rule and
  // Enabled from the field (without one the label keeps its visibility);
  // then the label sizes itself to its text (when AutoSize) and repaints.
  void ShowFieldValue() override;

 private:
  // The caption's extent in the label's font, measured again only when the
  // text or the font changed.
  TSize TextExtent();
  bool measured_ = false;
  std::string measuredText_;
  QFont measuredFont_;
  TSize measuredSize_{};
};

class TQKDBCaptionLabel : public TCustomDBCaptionLabel {
  Q_OBJECT
 public:
  using TCustomDBCaptionLabel::TCustomDBCaptionLabel;
};

class TQKDBUnitsLabel : public TCustomDBCaptionLabel {
  Q_OBJECT
 public:
  using TCustomDBCaptionLabel::TCustomDBCaptionLabel;
  // The field's units.
  std::string FieldText() const override;
};

}  // namespace hqz
