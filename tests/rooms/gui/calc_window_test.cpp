// The progress window of the calculation run over a project of the
// document: a run to its end, and the abort button pressed while the rooms
// are calculated.
#include "rooms/gui/calc_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "core/base/codepage.h"
#include "core/gui/progress_window.h"
#include "core/gui/qt_canvas.h"
#include "core/views/progress.h"
#include "rooms/calc/calc_project.h"
#include "shell/err_file_data.h"

namespace hqz::test {
namespace {

QString Text(int32_t id) { return ToQString(LoadStr(id)); }

TF_Calc* OpenCalcWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<TF_Calc*>(widget); window && window->isVisible()) return window;
  return nullptr;
}

class CalcWindow : public TCalcProjectTest {
 protected:
  void SetUp() override {
    TCalcProjectTest::SetUp();
    document->UpdateTitle(dir.File("dom.hxd"));
    document->SaveToFile();
    // The main window's status bar, whose stage bar the run's bar follows.
    panel.Bind(nullptr);
  }

  TProgressPanel panel;
};

TEST_F(CalcWindow, ShowsTheStagesOfARunAndClosesWhenItEnds) {
  TF_Calc* seen = nullptr;
  QString stageWhileRunning, percentWhileRunning;
  // The room pass's first step text, as the run shows it.
  rooms->ProgressText = [&, shown = rooms->ProgressText](int percent, int32_t textId) {
    shown(percent, textId);
    if (textId != 1299 || seen) return;
    seen = OpenCalcWindow();
    if (seen) {
      stageWhileRunning = seen->M_CalcProgress()->toPlainText();
      percentWhileRunning = seen->L_CalcProgress()->text();
    }
  };
  TF_Calc window(nullptr, *calc);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Obliczenia"));
  EXPECT_EQ(window.L_CalcProgress()->text(), "0 %");
  EXPECT_EQ(window.PB_CalcProgress()->maximum(), 100);
  EXPECT_EQ(window.Btn_AbortCalc()->text(), QString::fromUtf8("Przerwij obliczenia"));
  EXPECT_TRUE(window.M_CalcProgress()->isReadOnly());
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window.property("HelpContext").toInt(), 62280);
  EXPECT_EQ(window.exec(), QDialog::Accepted);
  ASSERT_EQ(seen, &window);
  EXPECT_EQ(stageWhileRunning, Text(1299));
  EXPECT_EQ(percentWhileRunning, ToQString(ProgressPercentText(42.8)));
  EXPECT_EQ(window.M_CalcProgress()->toPlainText(), Text(1305));
  EXPECT_EQ(window.PB_CalcProgress()->value(), 100);
  EXPECT_EQ(calc->EndState, ceFinished);
  EXPECT_EQ(calc->Ui(), nullptr);
}

TEST_F(CalcWindow, TheAbortButtonEndsTheRunAndTheListSaysSo) {
  rooms->ProgressText = [&, shown = rooms->ProgressText](int percent, int32_t textId) {
    shown(percent, textId);
    if (textId != 1299) return;
    if (TF_Calc* window = OpenCalcWindow()) QTest::mouseClick(window->Btn_AbortCalc(), Qt::LeftButton);
  };
  ShowCalcWindow(nullptr, *calc, *document);
  EXPECT_EQ(OpenCalcWindow(), nullptr);
  EXPECT_EQ(calc->EndState, ceAborted);
  // The diagnostics list is read again from the file the run wrote.
  TErrFileData& list = document->ErrFileData();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetItem(0)->GetText(), LoadStr(1658));
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

}  // namespace
}  // namespace hqz::test
