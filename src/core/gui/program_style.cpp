#include "core/gui/program_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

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

void InstallProgramStyle() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (!dynamic_cast<TProgramStyle*>(QApplication::style())) QApplication::setStyle(new TProgramStyle);
}

}  // namespace hqz
