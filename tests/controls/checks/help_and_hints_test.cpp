// F1 and the program's hint switch on the check boxes, group buttons and
// shapes: F1 shows the help part of the hint and is consumed; while hints
// are off no tooltip request gets through.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "checks_test_support.h"
#include "controls/gui/checks/button_groups.h"
#include "controls/gui/checks/qk_check_box.h"
#include "controls/gui/checks/qk_shape.h"
#include "core/base/core_globals.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

// Make creates the control inside the given window, which then owns it. The result is the widget
// that gets the hint and the events, and this may be a button within a group instead of the group
// itself.
struct TControlCase {
  const char* Name;
  std::function<QWidget*(QWidget& window)> Make;
};

std::vector<TControlCase> Controls() {
  return {
      {"check box", [](QWidget& w) { return new TQKCheckBox(&w); }},
      {"painted check box", [](QWidget& w) { return new TQKExtCheckBox(&w); }},
      {"check-box group line",
       [](QWidget& w) {
         auto* group = new TQKCheckBoxGroup(&w);
         group->resize(150, 60);
         group->SetItems({"Linia"});
         // The line's button exists only once the items are set. It is returned in place of the
         // group so that the key and the tooltip request go to the line.
         return group->Button(0);
       }},
      {"radio group line",
       [](QWidget& w) {
         auto* group = new TQKRadioGroup(&w);
         group->resize(150, 60);
         group->SetItems({"Linia"});
         return group->Button(0);
       }},
  };
}

TEST(ChecksHelpTest, F1ShowsTheHelpPartOfTheHintAndIsConsumed) {
  LoadDefaultStringTable();
  for (const TControlCase& c : Controls()) {
    // Made anew for each control, so the count of calls below starts at zero.
    TRecordingMessageBoxes boxes;
    QWidget window;
    window.resize(200, 100);
    QWidget* control = c.Make(window);
    // The bar splits the hint: the part before it is the short hint and the part after it is the
    // text F1 shows.
    control->setToolTip("Krótko|Pomoc do opcji.");
    ShowActive(window);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
    ASSERT_EQ(boxes.Calls.size(), 1u) << c.Name;
    EXPECT_EQ(boxes.LastText(), "Pomoc do opcji.") << c.Name;
  }
}

TEST(ChecksHelpTest, TooltipRequestsAreRefusedWhileHintsAreOff) {
  std::vector<TControlCase> controls = Controls();
  controls.push_back({"shape", [](QWidget& w) { return new TQKShape(&w); }});
  for (const TControlCase& c : controls)
    for (const bool hints : {true, false}) {
      // This switch is global, so it outlives the window and the control of each round.
      CoreGlobals().ShowHints = hints;
      QWidget window;
      QWidget* control = c.Make(window);
      control->setToolTip("Podpowied\xC5\xBA");
      QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
      QToolTip::hideText();
      // The request is sent directly and handled before sendEvent returns, so no hovering or
      // waiting is needed.
      QApplication::sendEvent(control, &event);
      EXPECT_EQ(QToolTip::isVisible(), hints) << c.Name << " hints " << hints;
      if (hints) {
        EXPECT_EQ(QToolTip::text(), control->toolTip()) << c.Name;
      }
      QToolTip::hideText();
    }
  // The last round leaves hints off, so they are switched on again for later tests. The loop uses
  // only EXPECT, which lets a failed check still get here.
  CoreGlobals().ShowHints = true;
}

}  // namespace
}  // namespace hqz
