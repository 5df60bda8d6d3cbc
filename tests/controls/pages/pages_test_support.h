#pragma once
// What the window tests of the tab and page controls share.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace hqz {

// A mouse move with no button held, sent to the widget.
inline void MoveMouse(QWidget* widget, const QPoint& at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

inline void SaveShot(QWidget& window, const std::string& name) {
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png"));
}

}  // namespace hqz
