// The shading dialog: the kinds of shading exclude each other as the
// pictures say, the picture follows the edit entered, and OK hands back the
// factor of the tables as ">Z<" while Cancel and Escape leave the shading.
#include "rooms/gui/select_z_dialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/pages/notebook.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "rooms/gui/room_windows_test_support.h"
#include "rooms/modules/zac_record.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/shading.h"

namespace hqz::test {
namespace {

using D = TF_SelectZ;

// The tests work on one shading object, zac, which the dialog edits directly. The picture tests
// show the dialog without a modal loop, send it clicks or focus events and read the notebook's
// page. The OK and Cancel tests call SelectZ, which returns only after the dialog closes, so
// WhileOpen queues their input beforehand. The factor comes back as text in forZ, the chosen kinds
// and lengths in zac.
class SelectZDialog : public TRoomWindowsTest {
 protected:
  void SetUp() override {
    TRoomWindowsTest::SetUp();
    // The table factor depends on the facing; the 0.40 expected for the loggia belongs to this
    // one.
    component.SetD_Orient(4);
    zac.Component = &component;
  }
  // While the next modal dialog runs: Act on it.
  static void WhileOpen(std::function<void(D&)> act) { TRoomWindowsTest::WhileOpen<D>(std::move(act)); }
  // Turns a decimal comma into a dot, so that ">0,40<" and ">0.40<" compare equal under either
  // separator.
  static std::string Dotted(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
  }
  // Declared before zac, which points to it, so it is destroyed after zac.
  TDatBC_Data component;
  TDatZac zac;
};

TEST_F(SelectZDialog, TheKindsChooseThePicture) {
  D dialog(nullptr, DM_DatBC()->ZacRecord(), zac);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Współczynnik zacienienia Z"));
  EXPECT_EQ(dialog.Notebook1->count(), 4);
  EXPECT_EQ(dialog.Notebook1->currentIndex(), D::kPageNone);
  // The states expected after the click, each step building on the one before. The building
  // combines with either of the others: unchecking it in the fourth step brings back the loggia's
  // picture.
  struct TStep {
    TQKDBCheckBox* Box;
    bool Logia, Balkon, Budynek;
    int32_t Page;
  };
  // Balcony and loggia exclude each other; unchecking shows the remaining choice.
  for (const TStep& s : {TStep{dialog.CB_Balkon, false, true, false, D::kPageBalkon},
                         TStep{dialog.CB_Logia, true, false, false, D::kPageLogia},
                         TStep{dialog.CB_Budynek, true, false, true, D::kPageBudynek},
                         TStep{dialog.CB_Budynek, true, false, false, D::kPageLogia},
                         TStep{dialog.CB_Balkon, false, true, false, D::kPageBalkon},
                         TStep{dialog.CB_Budynek, false, true, true, D::kPageBudynek},
                         TStep{dialog.CB_Balkon, false, false, true, D::kPageBudynek},
                         TStep{dialog.CB_Budynek, false, false, false, D::kPageNone}}) {
    // The point lies near the box's left edge; without one, QTest clicks the centre of the widget.
    QTest::mouseClick(s.Box, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(zac.GetLogia(), s.Logia) << s.Box->objectName().toStdString();
    EXPECT_EQ(zac.GetBalkon(), s.Balkon) << s.Box->objectName().toStdString();
    EXPECT_EQ(zac.GetBudynek(), s.Budynek) << s.Box->objectName().toStdString();
    // The object and the marks are checked separately, since a click on one box must also clear
    // the other's mark.
    EXPECT_EQ(dialog.CB_Logia->GetChecked(), s.Logia);
    EXPECT_EQ(dialog.CB_Balkon->GetChecked(), s.Balkon);
    EXPECT_EQ(dialog.Notebook1->currentIndex(), s.Page) << s.Box->objectName().toStdString();
  }
}

TEST_F(SelectZDialog, EnteringAnEditShowsItsPicture) {
  zac.SetBalkon(true);
  zac.SetBudynek(true);
  D dialog(nullptr, DM_DatBC()->ZacRecord(), zac);
  dialog.show();
  QApplication::processEvents();
  // With both kinds set, the dialog opens on the balcony's picture.
  EXPECT_EQ(dialog.Notebook1->currentIndex(), D::kPageBalkon);
  // The rows alternate between the two pages, so each event has to change the page to pass.
  struct TCase {
    TQKDBEdit* Edit;
    int32_t Page;
  };
  for (const TCase& c : {TCase{dialog.ED_L3, D::kPageBudynek}, TCase{dialog.ED_L, D::kPageBalkon},
                         TCase{dialog.ED_H, D::kPageBudynek}, TCase{dialog.ED_L1, D::kPageBalkon},
                         TCase{dialog.ED_Alfa, D::kPageBudynek}, TCase{dialog.ED_L2, D::kPageBalkon}}) {
    // Sent straight to the edit, the event does not depend on the window being active.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(c.Edit, &in);
    EXPECT_EQ(dialog.Notebook1->currentIndex(), c.Page) << c.Edit->objectName().toStdString();
  }
  // With a loggia the projection is the loggia's.
  zac.SetBalkon(false);
  // The object changes without the dialog being told, so the loggia's page can appear only if
  // entering the edit reads the kinds anew.
  zac.SetLogia(true);
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(dialog.ED_L, &in);
  EXPECT_EQ(dialog.Notebook1->currentIndex(), D::kPageLogia);
  for (int page = 0; page < 3; ++page) {
    dialog.Notebook1->setCurrentIndex(page);
    Shoot(dialog, "select_z_dialog_" + std::to_string(page));
  }
}

TEST_F(SelectZDialog, OkHandsBackTheFactorOfTheTables) {
  // A loggia 1.5 m deep before a window facing south: 0.4 in the table.
  zac.SetLogia(true);
  // The typed text and its number are separate fields and are set together.
  zac.ForL = "1.5", zac.L = 1.5;
  std::string forZ = "unchanged";
  // Queued before the call: the timer fires inside the modal loop that SelectZ runs.
  WhileOpen([](D& dialog) { dialog.Btn_Ok->click(); });
  ASSERT_TRUE(SelectZ(nullptr, zac, forZ));
  EXPECT_EQ(Dotted(forZ), ">0.40<");
  EXPECT_TRUE(zac.GetLogia());
  // A balcony 1.2 m deep, 2 m long on a 4 m wall (ratio 0.5): 0.8; the
  // loggia goes.
  WhileOpen([](D& dialog) {
    QTest::mouseClick(dialog.CB_Balkon, Qt::LeftButton, {}, QPoint(6, 8));
    // Typed as the user types them, each edit entered and left.
    for (const auto& [edit, text] :
         {std::pair<TQKDBEdit*, const char*>{dialog.ED_L1, "2"}, {dialog.ED_L2, "4"}, {dialog.ED_L, "1.2"}}) {
      edit->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      // The depth edit still holds the loggia's 1.5; selecting it all lets the typed 1.2 replace
      // it.
      edit->selectAll();
      QTest::keyClicks(edit, text);
    }
    // click() does not move the focus, so it is moved by hand to leave the last edit as a user
    // would.
    dialog.Btn_Ok->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    dialog.Btn_Ok->click();
  });
  ASSERT_TRUE(SelectZ(nullptr, zac, forZ));
  EXPECT_FALSE(zac.GetLogia());
  EXPECT_TRUE(zac.GetBalkon());
  // The typed "2" is kept as text with two decimals, while L1 holds the plain number.
  EXPECT_EQ(Dotted(zac.ForL1), "2.00");
  EXPECT_EQ(Dotted(zac.ForL2), "4.00");
  EXPECT_DOUBLE_EQ(zac.L1, 2);
  EXPECT_EQ(Dotted(forZ), ">0.80<");
}

TEST_F(SelectZDialog, CancelAndEscapeLeaveTheShading) {
  zac.SetLogia(true);
  zac.ForL = "1.5", zac.L = 1.5;
  // A marker text, so that any write to the string on a cancelled run shows.
  std::string forZ = "unchanged";
  WhileOpen([](D& dialog) {
    // This click switches the loggia off in favour of the balcony, so Cancel has something to
    // restore.
    QTest::mouseClick(dialog.CB_Balkon, Qt::LeftButton, {}, QPoint(6, 8));
    dialog.Btn_Cancel->click();
  });
  EXPECT_FALSE(SelectZ(nullptr, zac, forZ));
  WhileOpen([](D& dialog) {
    QTest::mouseClick(dialog.CB_Budynek, Qt::LeftButton, {}, QPoint(6, 8));
    // The key goes to an edit, not to the dialog, so Escape must also work from inside a field.
    QTest::keyClick(dialog.ED_Z, Qt::Key_Escape);
  });
  EXPECT_FALSE(SelectZ(nullptr, zac, forZ));
  EXPECT_EQ(forZ, "unchanged");
  EXPECT_TRUE(zac.GetLogia());
  EXPECT_FALSE(zac.GetBalkon());
  EXPECT_FALSE(zac.GetBudynek());
}

}  // namespace
}  // namespace hqz::test
