// A window of display-only bound controls over one record: shown, then with
// a field hidden and another's caption and colour changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_misc.h"
#include "controls/gui/fields/db_panels.h"
#include "core/base/codepage.h"
#include "fields_base_support.h"

namespace hqz {
namespace {

using test::Shown;

// Binds six display-only controls to four fields of one record and checks that they follow later
// changes of those fields. What a control shows comes from its field: captions, units, colour,
// visibility and enabled state all arrive through the binding. The test changes fields after
// binding, shows the window once, changes fields again and reads the controls back.
class DisplayWindowTest : public test::TFieldsBaseTest {};

TEST_F(DisplayWindowTest, TheControlsOfAWindowFollowTheirFields) {
  QWidget& window = Parent;
  window.resize(360, 200);
  auto* box = new TQKDBGroupBox(&window);
  box->setGeometry(8, 8, 344, 120);
  box->SetFieldCaption(true);
  box->SetQKField(Count);
  auto* caption = new TQKDBCaptionLabel(box);
  caption->move(16, 30);
  caption->SetQKField(Area);
  auto* units = new TQKDBUnitsLabel(box);
  units->move(200, 30);
  units->SetQKField(Area);
  auto* bevel = new TQKDBBevel(box);
  bevel->setGeometry(16, 60, 312, 2);
  bevel->SetShape(bsTopLine);
  bevel->SetQKField(Area);
  auto* panel = new TQKDBPanel(box);
  panel->setGeometry(16, 72, 312, 36);
  panel->SetFieldCaption(true);
  panel->SetFieldColor(true);
  panel->SetQKField(Flag);
  auto* button = new TQKDBSpeedButton(&window);
  button->setGeometry(8, 140, 80, 24);
  button->setText("Oblicz");
  button->SetQKField(Kind);
  // Both changes come after the controls were bound, so the panel's caption checked below must
  // have arrived through the field.
  Count->SetAsInteger(3);
  Flag->SetCaption(ToCp1250("Ogrzewanie podłogowe"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(box->Caption, "Liczba");
  EXPECT_EQ(caption->Caption, "Powierzchnia");
  EXPECT_EQ(units->Caption, "m2");
  EXPECT_EQ(panel->Caption, ToCp1250("Ogrzewanie podłogowe"));
  test::SaveShot(window, "fields_base_display_window");

  // The two labels and the bevel share this field, so hiding it must hide all three, while the
  // panel, bound to another field, stays shown.
  Area->SetVisible(false);
  Area->RefreshControls(false, false);
  // Nothing refreshes this field's controls explicitly, so the button must be disabled by the
  // setter's own notification.
  Kind->SetEnabled(false);
  Flag->SetBackGroundColor(RGB(255, 230, 180));
  Count->SetCaption(ToCp1250("Liczba pomieszczeń"));
  EXPECT_FALSE(Shown(*caption));
  EXPECT_FALSE(Shown(*units));
  EXPECT_FALSE(Shown(*bevel));
  EXPECT_TRUE(Shown(*panel));
  EXPECT_EQ(panel->Color, RGB(255, 230, 180));
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(box->Caption, ToCp1250("Liczba pomieszczeń"));
  test::SaveShot(window, "fields_base_display_window_changed");
}

}  // namespace
}  // namespace hqz
