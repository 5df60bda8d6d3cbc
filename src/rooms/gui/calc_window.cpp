/*
 * Runs the calculation behind a modal progress window and hands any exception back to the caller.
 * Showing the window starts a one-shot timer, whose handler calls RunCalculation() with the window
 * as its progress interface, so the run works on the GUI thread inside exec(). The run drives the
 * bar, label and stage text, pumps messages and polls AbortPressed(). ShowCalcWindow() is the
 * entry point.
 */
#include "rooms/gui/calc_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "project/document/project_document.h"

namespace hqz {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TF_Calc::TF_Calc(QWidget* owner, TDM_CalcCommon& calc)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      calc_(calc),
      memo_(new QPlainTextEdit(this)),
      bar_(new QProgressBar(this)),
      percent_(new QLabel(Text("0 %"), this)),
      abort_(new QPushButton(Text("Przerwij obliczenia"), this)),
      timer_(new QTimer(this)),
      barControl_(bar_),
      percentControl_(percent_) {
  setObjectName("F_Calc");
  setWindowTitle(Text("Obliczenia"));
  setModal(true);
  setProperty("HelpContext", kHelpContext);
  auto* wait = new QLabel(Text("Proszę czekać na wyniki obliczeń"), this);
  QFont bold = wait->font();
  bold.setBold(true);
  wait->setFont(bold);
  auto* stage = new QLabel(Text("Etap obliczeń"), this);
  memo_->setObjectName("M_CalcProgress");
  memo_->setReadOnly(true);
  memo_->setFont(bold);
  memo_->setToolTip(Text("Informacja na temat wykonywanego etapu obliczeń."));
  bar_->setObjectName("PB_CalcProgress");
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  bar_->setToolTip(Text("Stopień zawansowania obliczeń."));
  percent_->setObjectName("L_CalcProgress");
  percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  abort_->setObjectName("Btn_AbortCalc");
  abort_->setToolTip(Text("Przerwanie wykonywanie obliczeń."));
  abort_->setDefault(true);
  connect(abort_, &QPushButton::clicked, this, &TF_Calc::Btn_AbortCalcClick);
  timer_->setObjectName("Timer");
  timer_->setSingleShot(true);
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &TF_Calc::TimerTimer);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(wait);
  layout->addWidget(stage);
  layout->addWidget(memo_);
  layout->addWidget(bar_);
  layout->addWidget(percent_);
  layout->addWidget(abort_, 0, Qt::AlignHCenter);
  abort_->setFocus();
}

void TF_Calc::ShowStageText(const std::string& text) {
  memo_->setPlainText(ToQString(text));
  // Painted at once, since the run holds the GUI thread and a normal update would wait for its
  // next message pump.
  memo_->repaint();
}

void TF_Calc::ProcessMessages() { QCoreApplication::processEvents(); }

void TF_Calc::reject() {
  if (running_)
    Btn_AbortCalcClick();
  else
    QDialog::reject();
}

void TF_Calc::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  // Once: the run starts when the window is on screen.
  if (timer_) timer_->start();
}

void TF_Calc::TimerTimer() {
  // The pointer is cleared along with the timer, so showing the window again finds no timer and
  // cannot start a second run.
  timer_->deleteLater();
  timer_ = nullptr;
  running_ = true;
  try {
    calc_.RunCalculation(this);
  } catch (...) {
    // Kept here because an exception must not travel through Qt's event loop. The window still
    // closes as Accepted unless abort was pressed, so a caller learns of the failure from
    // RunError(), not from the dialog result.
    runError_ = std::current_exception();
  }
  running_ = false;
  done(abortPressed_ ? QDialog::Rejected : QDialog::Accepted);
}

void TF_Calc::Btn_AbortCalcClick() {
  // The run notices the button at its next message pump; the window closes
  // when the run has returned.
  abortPressed_ = true;
  // Pressed within the first 100 ms, before the run starts, the button closes the window directly;
  // no run follows, as the timer goes with the window.
  if (!running_) QDialog::reject();
}

void ShowCalcWindow(QWidget* owner, TDM_CalcCommon& calc, TDM_Dat& document) {
  std::exception_ptr error;
  {
    // The inner block destroys the window before the diagnostics are reloaded and before a stored
    // exception is thrown again.
    TF_Calc window(owner, calc);
    window.exec();
    error = window.RunError();
  }
  document.SetErrorFileName();
  if (error) std::rethrow_exception(error);
}

}  // namespace hqz
