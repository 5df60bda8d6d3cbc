#pragma once
// The progress window of the calculation run: the stage text, the bar of the
// whole run with its percentage, and the button that aborts the run. It
// starts the run 100 ms after it is shown and closes when the run returns.
#include <QDialog>
#include <exception>

#include "core/gui/progress_window.h"
#include "rooms/calc/calc_common.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace hqz {

class TDM_Dat;

class TF_Calc : public QDialog, public ICalcProgressUi {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 62280;

  TF_Calc(QWidget* owner, TDM_CalcCommon& calc);

  QPlainTextEdit* M_CalcProgress() const { return memo_; }
  QProgressBar* PB_CalcProgress() const { return bar_; }
  QLabel* L_CalcProgress() const { return percent_; }
  QPushButton* Btn_AbortCalc() const { return abort_; }
  bool Running() const { return running_; }
  // What the run raised, carried past the window's event loop; none when it returned.
  std::exception_ptr RunError() const { return runError_; }

  void ShowStageText(const std::string& text) override;
  IProgressBar* RunBar() override { return &barControl_; }
  IProgressText* RunLabel() override { return &percentControl_; }
  void ProcessMessages() override;
  bool AbortPressed() const override { return abortPressed_; }

  // While the run goes on, Escape presses the abort button instead.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void TimerTimer();
  void Btn_AbortCalcClick();

  TDM_CalcCommon& calc_;
  QPlainTextEdit* memo_;
  QProgressBar* bar_;
  QLabel* percent_;
  QPushButton* abort_;
  QTimer* timer_;
  TQtProgressBar barControl_;
  TQtProgressText percentControl_;
  std::exception_ptr runError_;
  bool abortPressed_ = false;
  bool running_ = false;
};

// The window shown modally over Owner; after it closes (also when the run
// raised) the document reloads the diagnostics list from the ".hxe" file.
void ShowCalcWindow(QWidget* owner, TDM_CalcCommon& calc, TDM_Dat& document);

}  // namespace hqz
