#pragma once
// A window embedded in an MDI child of its own: the container takes the
// embedded window's caption, icon and tag, so that a command finds the
// container by the tag, and passes hiding and showing of the content on.
#include <QPointer>

#include "shell/gui/base_form.h"

class QFrame;

namespace hqz {

// The tag of a program window (its "Tag" property); 0 without one.
int32_t WindowTag(const QWidget& window);
void SetWindowTag(QWidget& window, int32_t tag);

class TF_MDIContainer : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_MDIContainer(QWidget* parent = nullptr);

  QFrame* Panel1() const { return panel1_; }
  QWidget* Embedded() const { return embedded_; }
  // The window fills Panel1 without a frame of its own.
  void Embed(QWidget* window);
  // A maximized container shows a lowered inner bevel, any other none.
  void Resizing(Qt::WindowStates state);
  void HideContent() override;
  void ShowContent() override;
  // Repaints every window inside the panel.
  void RepaintForms();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QFrame* panel1_;
  QPointer<QWidget> embedded_;
};

}  // namespace hqz
