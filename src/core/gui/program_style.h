#pragma once
// The program's widget style: the platform's own, with the tool bars'
// extension arrows read from their image files once (Qt's styles read those
// files again for each tool bar and menu bar they make), and the main
// window's tool bars shaded in strips of one colour each: a gradient brush
// over a tall bar makes Qt's raster engine split the fill over its thread
// pool at every paint, which costs more than the fill itself.
#include <QProxyStyle>

namespace hqz {

class TProgramStyle : public QProxyStyle {
 public:
  TProgramStyle();
  QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

 private:
  // The two extension arrows, each per layout direction (left-to-right first).
  mutable QIcon extension_[2][2];
};

// Makes TProgramStyle, over the style the application uses now, the
// application's style; once only.
void InstallProgramStyle();

}  // namespace hqz
