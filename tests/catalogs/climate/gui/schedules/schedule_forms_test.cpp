// The schedule item windows: made by the item forms' factory for the
// module of the catalogue, their controls and day table, the layout of the
// picture over the hour columns, the calculation timer, and the off-mode
// check shown when a value is typed.
#include "catalogs/climate/gui/schedules/schedule_forms.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <memory>

#include "catalog/catalog_startup.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

// Grabbing renders the window as it is laid out at that moment, so callers resize and show it
// first. Nothing is compared with a stored picture: the result is false only when the image can't
// be written, for instance because mkpath could not make the directory.
bool SaveShot(QWidget& window, const QString& name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
}

// A block of the given extents that draws nothing.
class TQuietBlock : public IScheduleBlock {
 public:
  bool SetObjectText(const std::string&, const std::string&) override { return false; }
  void SetObjectVisible(const std::string&, bool) override {}
  bool RectangleOf(const std::string&, TScheduleBlockRect&) const override { return false; }
  void SetRectangle(const std::string&, TColor, double) override {}
  void MoveObjectTo(const std::string&, double) override {}
  // Counts the calls; the other methods ignore what they are given, and the two that return a
  // value report that nothing was found.
  void Changed() override { ++Changes; }
  int Changes = 0;
};

class TScheduleFormsTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    // The globals are reset before anything registers itself. The factory is emptied before it is
    // installed, so registrations of an earlier test don't carry over, and TearDown undoes the
    // steps in the opposite order.
    ResetRecordsGlobals();
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    CreateScheduleModules();
    CatItemFormFactory() = TCatItemFormFactory();
    InstallCatItemFormFactory();
    StartScheduleForms();
    heating = DM_CatScheduleH();
    heating->Cat().ViewEx = true;
    heating->Cat().DisplayMode = cdmEditItems;
  }
  void TearDown() override {
    // Windows released with deleteLater are deleted here, while the modules they are bound to
    // still exist. Qt leaves such deletions pending until an event loop runs or they are sent
    // explicitly, as here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StopScheduleForms();
    UninstallCatItemFormFactory();
    CatItemFormFactory() = TCatItemFormFactory();
    // Clears a MakeBlock set by a test. The test without a block depends on finding the hook
    // empty.
    ScheduleFormHooks() = {};
    FreeScheduleModules();
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }
  // The factory hands the window back through the reference argument, which stays null if no
  // window was made. The callers put the result in a unique_ptr and so delete it themselves.
  TCatItemForm* FormOf(TDM_CatSchedule& module, TCatItem& item) {
    TCustomCatItemForm0* form = nullptr;
    module.CatGetFormEx(&owner, cdmEditItems, &item, form);
    return AsCatItemForm(form);
  }
  // Raises the catalogue's selection event by hand, so an item on the test's stack that was never
  // inserted becomes the one the module's fields read and write.
  void Select(TCatScheduleItem& item) { heating->Cat().OnItemSelChange(heating->Cat(), &item, false); }

  TDM_CatSchedule* heating = nullptr;
  QWidget window;
  // Holds the address of window, so window is declared first and destroyed after it.
  TItemFormOwner owner{&window};
};

TEST_F(TScheduleFormsTest, EachModuleGetsItsOwnWindowAndATimerOf200Milliseconds) {
  TDM_CatSchedule& cooling = *DM_CatScheduleC();
  TCatItem& warm = *heating->Cat().GetItem(heating->Cat().InsertItem(std::make_unique<TCatScheduleItem>()));
  TCatItem& cool = *cooling.Cat().GetItem(cooling.Cat().InsertItem(std::make_unique<TCatScheduleItem>()));
  std::unique_ptr<TCatItemForm> h(FormOf(*heating, warm));
  EXPECT_NE(dynamic_cast<TF_CatScheduleHItem*>(h.get()), nullptr);
  std::unique_ptr<TCatItemForm> c(FormOf(cooling, cool));
  EXPECT_NE(dynamic_cast<TF_CatScheduleCItem*>(c.get()), nullptr);
  EXPECT_EQ(h->objectName(), "F_CatScheduleHItem");
  EXPECT_EQ(c->objectName(), "F_CatScheduleCItem");
  for (TDM_CatSchedule* module : {heating, &cooling}) {
    // The module hands out its timer by a more general type. A timer of another class gives null
    // here, and the assertion stops the test before it is used.
    auto* timer = dynamic_cast<TScheduleCalcTimer*>(module->CalcTimer());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Timer().interval(), 200);
    EXPECT_TRUE(timer->Timer().isSingleShot());
  }
}

TEST_F(TScheduleFormsTest, TheWindowShowsTheScheduleItsValuesAndItsDays) {
  TCatScheduleItem item;
  item.SetSymbol("NOC");
  TF_CatScheduleHItem form(nullptr, &heating->Cat(), *heating);
  Select(item);
  for (const char* name : {"ED_Symbol", "MB_Description", "CB_Typ", "ED_WorkValue", "ED_LowValue", "ED_OffValue",
                           "ED_AverValue", "ED_ReductionTimeMin", "ED_ReductionTimeMax", "CB_ShowLabelsOnPicture",
                           "CB_ShowValuesOnPicture", "CB_ShowLabelsOnTab", "PW_Schedule", "Bevel", "TD_Days", "L_Day"})
    EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
  EXPECT_EQ(form.ED_Symbol->Text(), "NOC");
  EXPECT_EQ(form.Tab_Days->TabData(), &heating->TD_Days());
  // A new schedule covers one week of 7 day rows; switching the type to four weeks below gives 4 x
  // 7 = 28 rows.
  EXPECT_EQ(heating->TD_Days().GetCount(), 7);
  // Hours typed in the table change the schedule.
  heating->TD_Days().LinkRow(0);
  // HourField addresses the hours of the row linked last, so LinkRow has to come before the
  // writes. This loop fills hours 0 to 5 of the first day, the next one those of the second day.
  for (int32_t t = 0; t < 6; ++t) heating->HourField(t).SetAsInteger(kScheduleModeOff);
  heating->TD_Days().LinkRow(1);
  for (int32_t t = 0; t < 6; ++t) heating->HourField(t).SetAsInteger(kScheduleModeReduced);
  form.resize(760, 460);
  form.show();
  EXPECT_TRUE(SaveShot(form, "schedule_heating_item"));
  // Written through the module's fields while the window is open, without selecting the item
  // again, so the second picture shows how the window follows such changes.
  heating->PF_ShowLabelsOnTab().SetAsBoolean(true);
  heating->PF_Typ().SetAsInteger(kScheduleFourWeeks);
  EXPECT_EQ(heating->TD_Days().GetCount(), 28);
  EXPECT_TRUE(SaveShot(form, "schedule_heating_item_four_weeks_labels"));
}

TEST_F(TScheduleFormsTest, ThePictureStandsOverTheHourColumnsWithTheAspectOfItsBlock) {
  // Set before the window is constructed, because the block is already expected right after the
  // constructor. The hook reports the block's natural extents through width and height, and their
  // ratio decides the height of the picture.
  ScheduleFormHooks().MakeBlock = [](const char* name, QWidget&, double& width, double& height) {
    EXPECT_STREQ(name, "HARMONOGRAM_C");
    width = 480;
    height = 200;
    return std::unique_ptr<IScheduleBlock>(new TQuietBlock);
  };
  TDM_CatSchedule& cooling = *DM_CatScheduleC();
  TF_CatScheduleCItem form(nullptr, &cooling.Cat(), cooling);
  EXPECT_EQ(cooling.Picture(), form.PictureWindow->Block());
  form.resize(900, 560);
  form.show();
  form.ArrangeItemForm();
  // Expected positions are derived from the table's character width, since fonts differ between
  // machines. With a unit of 7, the width is 1 + 24 x 3 x 7 = 505, x is 4 + 116 + 2 = 122 (115.5
  // rounds away from zero), and the height is 210 + 1 = 211 (505 x 200 / 480 = 210.4).
  const int unit = form.Tab_Days->CharWidth();
  const int width = 1 + 24 * 3 * unit;
  EXPECT_EQ(form.PictureWindow->width(), width);
  EXPECT_EQ(form.PictureWindow->x(), 4 + static_cast<int>(std::lround(16.5 * unit)) + 2);
  EXPECT_EQ(form.PictureWindow->height(), static_cast<int>(std::lround(width * 200.0 / 480)) + 1);
  // QRect::bottom() is the last row inside the rectangle, so the added 1 reaches the first row
  // below the label and the 2 is the gap.
  EXPECT_EQ(form.L_Day->geometry().bottom() + 1 + 2, form.Bevel->y());
  // The last row of the window is height - 1, so a bottom at height - 5 leaves a margin of 4
  // pixels.
  EXPECT_EQ(form.Bevel->geometry().bottom(), form.height() - 5);
  EXPECT_TRUE(SaveShot(form, "schedule_cooling_item"));
}

TEST_F(TScheduleFormsTest, WithoutABlockThePictureStaysEmptyAndTheTableTakesThePage) {
  TF_CatScheduleHItem form(nullptr, &heating->Cat(), *heating);
  EXPECT_EQ(heating->Picture(), nullptr);
  form.resize(760, 460);
  form.show();
  form.ArrangeItemForm();
  // A child of a hidden window is never visible, so this check says something only because the
  // form was shown first.
  EXPECT_FALSE(form.PictureWindow->isVisible());
  EXPECT_GT(form.Bevel->height(), 250);
}

TEST_F(TScheduleFormsTest, AReducedChangeAboveTheOffChangeTypedInTheWindowShowsMessage1881) {
  TCatScheduleItem item;
  // Text and number are both set directly on the item, which gives a reduced change of 4 K without
  // passing through the edits and their checks.
  item.D_ForLowValue = "4";
  item.D_LowValue = 4;
  TF_CatScheduleHItem form(nullptr, &heating->Cat(), *heating);
  // Gives the focus somewhere to go: the typed value is checked when its edit is left.
  auto* other = new QLineEdit(&form);
  other->setGeometry(4, 400, 60, 20);
  form.show();
  form.activateWindow();
  // Qt gives keyboard focus only to widgets of the active window, so without activation the focus
  // steps below would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Select(item);
  const auto typeAndLeave = [&](const char* text) {
    form.ED_OffValue->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    form.ED_OffValue->selectAll();
    // With the old text selected, insert replaces it as typing would.
    form.ED_OffValue->insert(text);
    other->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  };
  // 3 lies below the reduced change of 4, so the value is refused: the message names 4 K as the
  // minimum and 3 K as the maximum, and the item stays without an off value.
  typeAndLeave("3");
  // The message box tells why, and the edit keeps the focus and the text.
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Text,
            FormatMessageId(kMsgRangeMinAboveMax, {"!^Dq!~!-O!=", 4.0, "K", "!^Dq!~!-W!=", 3.0, "K"}));
  EXPECT_TRUE(form.ED_OffValue->hasFocus());
  EXPECT_TRUE(IsNoValueFloat(item.D_OffValue));
  EXPECT_TRUE(SaveShot(form, "schedule_off_value_refused"));
  // Emptied so that the second entry is judged alone. 5 is not below 4, so it is accepted without
  // a box and reaches the item.
  boxes.Calls.clear();
  typeAndLeave("5");
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_DOUBLE_EQ(item.D_OffValue, 5);
}

TEST_F(TScheduleFormsTest, TheTimerRefreshesTheComputedValuesOnceAfterTheLastChange) {
  TCatScheduleItem item;
  TF_CatScheduleHItem form(nullptr, &heating->Cat(), *heating);
  Select(item);
  auto& timer = dynamic_cast<TScheduleCalcTimer&>(*heating->CalcTimer());
  // Read after the selection, so only runs caused by the changes below are counted.
  const int32_t runs = heating->CalcRuns();
  heating->TD_Days().LinkRow(0);
  for (int32_t t = 0; t < 5; ++t) heating->HourField(t).SetAsInteger(kScheduleModeOff);
  EXPECT_TRUE(timer.Timer().isActive());
  EXPECT_EQ(heating->CalcRuns(), runs);
  // Fires the timer by hand instead of waiting 200 milliseconds; the braces build the private
  // argument of QTimer's signal. Five changes must lead to a single run.
  emit timer.Timer().timeout({});
  EXPECT_EQ(heating->CalcRuns(), runs + 1);
  // Emitting the signal does not itself stop a QTimer, so an inactive timer shows that the
  // calculation stopped it and no second run follows.
  EXPECT_FALSE(timer.Timer().isActive());
}

}  // namespace
}  // namespace hqz::test
