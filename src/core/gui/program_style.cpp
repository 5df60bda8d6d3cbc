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

// A main window's tool bar: from a lighter shade of the window colour at the
// window's edge to the window colour, one solid strip per pixel across the
// bar, and a dark line along the side that faces the window's middle.
void TProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  const bool mainBar = element == CE_ToolBar && widget && qobject_cast<const QMainWindow*>(widget->parentWidget());
  if (!mainBar || !option || !painter) return QProxyStyle::drawControl(element, option, painter, widget);
  const QRect r = option->rect;
  const bool horizontal = (option->state & State_Horizontal) != 0;
  const int across = horizontal ? r.height() : r.width();
  const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
  const bool fromFarSide =
      bar && (bar->toolBarArea == Qt::BottomToolBarArea || bar->toolBarArea == Qt::RightToolBarArea);
  const QColor to = option->palette.window().color(), from = to.lighter(104), line = to.darker(110);
  const auto mix = [](float a, float b, double t) { return static_cast<float>(a + (b - a) * t); };
  // The last strip inwards is the line; the shading ends on the window colour before it.
  const int shaded = std::max(across - 1, 1);
  for (int i = 0; i < across; ++i) {
    const double t = shaded > 1 ? static_cast<double>(std::min(i, shaded - 1)) / (shaded - 1) : 0;
    const QColor c = i == shaded ? line
                                 : QColor::fromRgbF(mix(from.redF(), to.redF(), t), mix(from.greenF(), to.greenF(), t),
                                                    mix(from.blueF(), to.blueF(), t));
    const int at = fromFarSide ? across - 1 - i : i;
    painter->fillRect(
        horizontal ? QRect(r.left(), r.top() + at, r.width(), 1) : QRect(r.left() + at, r.top(), 1, r.height()), c);
  }
}

void InstallProgramStyle() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (!dynamic_cast<TProgramStyle*>(QApplication::style())) QApplication::setStyle(new TProgramStyle);
}

}  // namespace hqz
