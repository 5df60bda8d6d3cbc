#include "core/gui/program_style.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace hqz {

TProgramStyle::TProgramStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QIcon TProgramStyle::standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const {
  const bool horizontal = pixmap == SP_ToolBarHorizontalExtensionButton;
  if (!horizontal && pixmap != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(pixmap, option, widget);
  // The arrow's image depends on the layout direction alone.
  const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
  QIcon& kept = extension_[horizontal ? 0 : 1][rightToLeft ? 1 : 0];
  if (kept.isNull()) kept = QProxyStyle::standardIcon(pixmap, option, widget);
  return kept;
}

// A main window's tool bar: from a lighter shade of the window colour at its
// leading edge to the window colour at the other, one solid strip per pixel
// across the bar, and a dark line along the far edge.
void TProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  const bool mainBar = element == CE_ToolBar && widget && qobject_cast<const QMainWindow*>(widget->parentWidget());
  if (!mainBar || !option || !painter) return QProxyStyle::drawControl(element, option, painter, widget);
  const QRect r = option->rect;
  const bool horizontal = (option->state & State_Horizontal) != 0;
  const int across = horizontal ? r.height() : r.width();
  if (across <= 0) return;
  const QColor to = option->palette.window().color(), from = to.lighter(104);
  const auto mix = [](float a, float b, double t) { return static_cast<float>(a + (b - a) * t); };
  // The last pixel across is the line; the shading ends on the window colour before it.
  const int shaded = std::max(across - 1, 1);
  for (int i = 0; i < shaded; ++i) {
    const double t = shaded > 1 ? static_cast<double>(i) / (shaded - 1) : 0;
    const QColor c = QColor::fromRgbF(mix(from.redF(), to.redF(), t), mix(from.greenF(), to.greenF(), t),
                                      mix(from.blueF(), to.blueF(), t));
    painter->fillRect(
        horizontal ? QRect(r.left(), r.top() + i, r.width(), 1) : QRect(r.left() + i, r.top(), 1, r.height()), c);
  }
  if (across > 1)
    painter->fillRect(horizontal ? QRect(r.left(), r.bottom(), r.width(), 1) : QRect(r.right(), r.top(), 1, r.height()),
                      to.darker(110));
}

void InstallProgramStyle() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (!dynamic_cast<TProgramStyle*>(QApplication::style())) QApplication::setStyle(new TProgramStyle);
}

}  // namespace hqz
