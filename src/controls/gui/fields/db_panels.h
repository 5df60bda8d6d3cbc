#pragma once
// The bound group box and panel: they follow their field's visibility and
// enabled state, and on request its caption (and, the panel, its colours).
#include "controls/gui/fields/field_control_base.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

class TCustomQKDBGroupBox : public TCustomQKGroupBox, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TCustomQKDBGroupBox(QWidget* parent = nullptr);
  // The caption follows the field's caption.
  bool GetFieldCaption() const { return fieldCaption_; }
  void SetFieldCaption(bool on);
  // With a field: visibility by the rule, Enabled, and with FieldCaption the
  // caption; without one hidden. The single refresh for both kinds.
  void ShowFieldValue() override;

 protected:
  // One pixel above the plain group box's frame.
  int FrameTop(TCanvas& canvas) const override;

 private:
  bool fieldCaption_ = false;
};

class TQKDBGroupBox : public TCustomQKDBGroupBox {
  Q_OBJECT
 public:
  using TCustomQKDBGroupBox::TCustomQKDBGroupBox;
};

class TCustomQKDBPanel : public TQKPanel, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TCustomQKDBPanel(QWidget* parent = nullptr);
  // Visibility follows the field; switched on with a field, the panel takes
  // the field's Visible at once (without the two hiding options).
  bool GetVisibleAsField() const { return visibleAsField_; }
  void SetVisibleAsField(bool on);
  bool GetFieldCaption() const { return fieldCaption_; }
  void SetFieldCaption(bool on);
  // The panel's colour and caption colour follow the field's colours that
  // are set.
  bool GetFieldColor() const { return fieldColor_; }
  void SetFieldColor(bool on);
  void ShowFieldValue() override;

 private:
  bool visibleAsField_ = true;
  bool fieldCaption_ = false;
  bool fieldColor_ = false;
};

class TQKDBPanel : public TCustomQKDBPanel {
  Q_OBJECT
 public:
  using TCustomQKDBPanel::TCustomQKDBPanel;
};

}  // namespace hqz
