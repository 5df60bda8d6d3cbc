// The program's widget style keeps the tool bars' extension arrows.
#include "core/gui/program_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

namespace hqz {
namespace {

QImage ImageOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

TEST(ProgramStyle, KeepsEachExtensionArrowAndDrawsItAsTheBaseStyle) {
  TProgramStyle style;
  const std::unique_ptr<QStyle> base(QStyleFactory::create(QApplication::style()->name()));
  struct TCase {
    QStyle::StandardPixmap Pixmap;
    Qt::LayoutDirection Direction;
    bool Kept;
  };
  const TCase cases[] = {
      {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight, true},
      {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft, true},
      {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight, true},
      {QStyle::SP_ToolBarVerticalExtensionButton, Qt::RightToLeft, true},
      {QStyle::SP_ArrowRight, Qt::LeftToRight, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Pixmap) * 10 + static_cast<int>(c.Direction));
    QStyleOption option;
    option.direction = c.Direction;
    const QIcon first = style.standardIcon(c.Pixmap, &option);
    const QIcon second = style.standardIcon(c.Pixmap, &option);
    EXPECT_EQ(first.cacheKey() == second.cacheKey(), c.Kept);
    EXPECT_EQ(ImageOf(first), ImageOf(base->standardIcon(c.Pixmap, &option)));
  }
  // The two directions of one arrow are kept apart.
  QStyleOption ltr, rtl;
  ltr.direction = Qt::LeftToRight;
  rtl.direction = Qt::RightToLeft;
  EXPECT_NE(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &ltr).cacheKey(),
            style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rtl).cacheKey());
  EXPECT_NE(ImageOf(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &ltr)),
            ImageOf(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rtl)));
}

TEST(ProgramStyle, IsInstalledOnceOverTheApplicationsStyle) {
  const QString name = QApplication::style()->name();
  InstallProgramStyle();
  QStyle* installed = QApplication::style();
  auto* program = dynamic_cast<TProgramStyle*>(installed);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->baseStyle()->name(), name);
  InstallProgramStyle();
  EXPECT_EQ(QApplication::style(), installed);
}

}  // namespace
}  // namespace hqz
