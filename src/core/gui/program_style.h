#pragma once
// The program's widget style: the platform's own, with the tool bars'
// extension arrows read from their image files once. Qt's styles read those
// files again for each tool bar and menu bar they make.
#include <QProxyStyle>

namespace hqz {

class TProgramStyle : public QProxyStyle {
 public:
  TProgramStyle();
  QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  // The two extension arrows, each per layout direction (left-to-right first).
  mutable QIcon extension_[2][2];
};

// Makes TProgramStyle, over the style the application uses now, the
// application's style; once only.
void InstallProgramStyle();

}  // namespace hqz
