#include "shell/gui/message_boxes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "shell/gui/message_window.h"

namespace hqz {
namespace {

// Gives the active window and the focus back when the box ends, also when an
// exception passes.
class TActivationGuard {
 public:
  TActivationGuard() : active_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
  ~TActivationGuard() {
    if (active_) active_->activateWindow();
    if (focus_) focus_->setFocus();
  }
  TActivationGuard(const TActivationGuard&) = delete;
  TActivationGuard& operator=(const TActivationGuard&) = delete;

 private:
  QPointer<QWidget> active_;
  QPointer<QWidget> focus_;
};

}  // namespace

int TQtMessageBoxes::Show(const std::string& text, const std::string& caption, uint32_t flags) {
  // Without a widget application there is no window to show (a tool run without a display).
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return idOK;
  TActivationGuard guard;
  TF_MessageBoxExt box(nullptr, {}, flags, caption, text);
  return box.Execute();
}

TQtMessageBoxes& QtMessageBoxes() {
  static TQtMessageBoxes boxes;
  return boxes;
}

IMessageBoxes* InstallQtMessageBoxes() { return InstallMessageBoxes(&QtMessageBoxes()); }

}  // namespace hqz
