#pragma once
// The bound controls that only follow their field's visibility: bevel,
// image, notebook, extended tab set, and the speed button, which also
// follows its field's enabled state.
#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "controls/gui/fields/field_control_base.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

class TCanvas;

enum TBevelStyle : uint8_t { bsLowered, bsRaised };
enum TBevelShape : uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

class TQKDBBevel : public QWidget, public TFieldControlBase {
  Q_OBJECT
 public:
  // 50 by 50 pixels, a lowered box.
  explicit TQKDBBevel(QWidget* parent = nullptr);
  TBevelStyle GetStyle() const { return style_; }
  void SetStyle(TBevelStyle style);
  TBevelShape GetShape() const { return shape_; }
  void SetShape(TBevelShape shape);
  // Paints the bevel on the canvas (the widget's painting; tests paint on a
  // recording canvas). A spacer paints nothing.
  void DrawBevel(TCanvas& canvas) const;
  void ShowFieldValue() override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TBevelStyle style_ = bsLowered;
  TBevelShape shape_ = bsBox;
};

// A picture at the top-left corner of the control.
class TQKDBImage : public QWidget, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBImage(QWidget* parent = nullptr);
  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  void ShowFieldValue() override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

class TQKDBNotebook : public TQKNotebook, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBNotebook(QWidget* parent = nullptr);
  void ShowFieldValue() override;
};

class TQKDBTabSetExt : public TQKTabSetExt, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBTabSetExt(QWidget* parent = nullptr);
  void ShowFieldValue() override;
};

class TQKDBSpeedButton : public TQKSpeedButton, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBSpeedButton(QWidget* parent = nullptr);
  // With a field visibility by the rule and Enabled; without one hidden.
  void ShowFieldValue() override;
};

}  // namespace hqz
