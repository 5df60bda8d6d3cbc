#pragma once
// The program's hints: every tooltip of the program shows in the program's
// hint window (TQKHintWindow: "!" markup, catalogue item pictures) below
// the mouse, and stays as long as its text takes to read (HintHidePause),
// until the mouse leaves the control, a key or button is pressed or the
// wheel turns.
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace hqz {

class TProgramHints : public QObject {
  Q_OBJECT
 public:
  explicit TProgramHints(QObject* parent = nullptr);
  // The time the shown hint stays, in milliseconds (0 when none is shown).
  int HidePause() const { return hidePause_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Hide();
  QTimer hideTimer_;
  QPointer<QWidget> shownFor_;
  int hidePause_ = 0;
};

// Installs the program's hints on the application (once; later calls
// answer the installed one).
TProgramHints& InstallProgramHints();

}  // namespace hqz
