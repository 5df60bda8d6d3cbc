/*
 * Moves and sizes widgets, turns a window into a child of a panel, and paints a colour sample.
 * NextLeft and NextTop work out where the following control goes from the one just placed, so a
 * row or column is laid out by passing each result on. The sample is drawn in the shared work
 * bitmap.
 */
#include "core/gui/control_placing.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/drawing/drawing_globals.h"
#include "core/drawing/image_list.h"
#include "core/values/no_value.h"

namespace hqz {

namespace {

// The control's own visibility flag, whether or not its window is shown.
bool IsShown(const QWidget* control) {
  const QWidget* parent = control->parentWidget();
  return parent ? control->isVisibleTo(parent) : control->isVisible();
}

}  // namespace

void SetControlBounds(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
}

void SetControlLeftTopWidth(QWidget* control, int left, int top, int width) {
  control->setGeometry(left, top, width, control->height());
}

void SetControlPos(QWidget* control, int left, int top) { control->move(left, top); }

int NextLeft(const QWidget* control, int x, int width) {
  // A hidden control yields 0, not x. A shown one at x = 10 with width 80 yields 90.
  if (!IsShown(control)) return 0;
  return x + (IsNoValueInt(width) ? control->width() : width);
}

int NextTop(const QWidget* control, int y, int height) {
  if (!IsShown(control)) return 0;
  return y + (IsNoValueInt(height) ? control->height() : height);
}

void EmbedFormInPanel(QWidget* form, QWidget* panel) {
  form->setWindowState(Qt::WindowNoState);
  // setParent hides the widget, so the show() at the end is needed even for a form that was
  // visible.
  form->setParent(panel, Qt::Widget);
  QLayout* layout = panel->layout();
  if (!layout) {
    layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  form->setGeometry(panel->contentsRect());
  layout->addWidget(form);
  form->show();
}

const TBitmap& ColorSampleBitmap(TColor color, TColor defaultColor, int width, int height) {
  const TColor sample = ColorToRGB(IsNoValueInt(color) ? defaultColor : color) & 0xFFFFFF;
  TBitmap& bitmap = WorkBitmap();
  bitmap = TBitmap(width, height, sample == clFuchsia ? clWhite : clFuchsia);
  // The frame covers columns 0..width - 2 and rows 0..height - 2.
  const int right = width - 1, bottom = height - 1;
  // For 16 x 12, right is 15 and bottom 11: black fills columns 0..14, the sample columns 1..13,
  // and column 15 stays background. A width or height of 1 leaves background only.
  if (right > 0 && bottom > 0) {
    bitmap.Fill({0, 0, right, bottom}, clBlack);
    bitmap.Fill({1, 1, right - 1, bottom - 1}, sample);
  }
  // The work bitmap no longer holds an image of a list.
  DrawingGlobals().WorkBitmapImageKey = 0;
  return bitmap;
}

}  // namespace hqz
