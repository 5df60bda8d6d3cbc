// The program options window: the options shown in bound controls, OK
// writing them only when every entry is accepted and Cancel leaving them,
// the hint times, the font choice, the room numbering, and the page and
// placement kept.
#include "shell/options/gui/config_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_edits.h"
#include "core/base/core_globals.h"
#include "core/gui/qt_canvas.h"
#include "core/text/text_utils.h"
#include "project/common/dat_common.h"
#include "records/binding/field.h"
#include "records/fields/field_boolean.h"
#include "shell/system_test.h"

namespace hqz::test {
namespace {

// Each test builds its own TF_ConfigHQZ over the options of Module(). A change can then be looked
// for in two places: in the window's controls, and in the fields and core globals that OK writes.
class ConfigWindowTest : public TSystemTest {
 protected:
  // A font with a known name and size, needed by the window's constructor and compared in the font
  // choice test.
  TFont Font() const {
    TFont font;
    font.Name = "Courier New";
    font.Size = 9;
    return font;
  }
  // Trimmed, so that blanks around a number do not affect the comparison.
  static std::string Shown(const TQKDBEdit& edit) { return TrimStr(edit.Text()); }
  // The user's way: the edit's page shown, the edit focused, its text
  // replaced by typing.
  static void Type(TF_ConfigHQZ& window, TQKDBEdit& edit, const char* text) {
    // Climbs from the edit through its parents. indexOf gives -1 for a widget that is not a page,
    // so the page is found however deeply the edit is nested.
    for (QWidget* w = &edit; w; w = w->parentWidget())
      if (const int page = window.Pages()->indexOf(w); page >= 0) window.Pages()->setCurrentIndex(page);
    edit.setFocus(Qt::MouseFocusReason);
    // Lets pending focus handling finish before the text is selected, so that it cannot disturb
    // the selection which the first typed key replaces.
    QApplication::processEvents();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
  }
  // The button must be one the dialog's button box has, since the pointers are dereferenced
  // unchecked.
  static QPushButton& Button(TF_ConfigHQZ& window, QDialogButtonBox::StandardButton which) {
    return *window.findChild<QDialogButtonBox*>()->button(which);
  }
  // An edit can hold the keyboard focus only in an active window, so the tests that type or check
  // hasFocus wait here first.
  static void ShowActive(TF_ConfigHQZ& window) {
    window.resize(520, 420);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

TEST_F(ConfigWindowTest, AFreshInstallationShowsTheDefaultOptionsOnFourPages) {
  TDM_System& m = Module();
  TDM_DatCommon common;
  // The two room number fields bring the fourth page; with an empty list the window has three.
  TF_ConfigHQZ window(m, {common.PF_IncRoomNo100, common.PF_IncRoomNo1000}, Font());
  EXPECT_EQ(window.windowTitle(), "Parametry pracy programu");
  QStringList pages;
  for (int i = 0; i < window.Pages()->count(); ++i) pages << window.Pages()->tabText(i);
  EXPECT_EQ(pages, (QStringList{"&Zachowywanie", "&Widok", "Czcion&ki", "&Numeracja"}));
  struct TCase {
    TCustomQKField* Field;
    const char* Caption;
    bool Checked;
    // Tells which kind of control shows the field: a bound box or a plain QCheckBox. The lookup
    // for the other kind must return null.
    bool Bound;
  };
  const TCase cases[] = {{&m.PF_DataAutoSave(), "Zachowuj plik danych", false, true},
                         {&m.PF_ConfigAutoSave(), "Zachowuj parametry programu", true, true},
                         {&m.PF_BackUpData(), "Twórz kopię zapasową", true, true},
                         {&m.PF_TimerDataAutoSave(), "Zachowuj dane co", true, true},
                         {&m.PF_SaveDataBeforeCalc(), "Zachowuj dane przed rozpoczęciem obliczeń", true, true},
                         {&m.PF_CompressDataFiles(), "Kompresuj plik z danymi do obliczeń", false, true},
                         {&m.PF_StatusLine(), "Linię stanu", true, false},
                         {&m.PF_ShowHints(), "Podpowiedzi do elementów wskazanych przez kursor", true, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Caption);
    if (c.Bound) {
      EXPECT_EQ(window.CheckBoxOf(*c.Field), nullptr);
      TQKDBCheckBox* check = window.BoundCheckBoxOf(*c.Field);
      ASSERT_NE(check, nullptr);
      EXPECT_EQ(ToQString(check->GetCaption()).toStdString(), c.Caption);
      EXPECT_EQ(check->GetChecked(), c.Checked);
      // With this off, a click changes only the box, and the field keeps its value until OK.
      EXPECT_FALSE(check->SetFieldDataAfterClick);
    } else {
      EXPECT_EQ(window.BoundCheckBoxOf(*c.Field), nullptr);
      QCheckBox* check = window.CheckBoxOf(*c.Field);
      ASSERT_NE(check, nullptr);
      EXPECT_EQ(check->text().toStdString(), c.Caption);
      EXPECT_EQ(check->isChecked(), c.Checked);
    }
  }
  EXPECT_EQ(Shown(*window.AutoSaveTime()), "15");
  EXPECT_EQ(window.AutoSaveTime()->GetValMin(), 1);
  EXPECT_EQ(window.AutoSaveTime()->GetValMax(), 120);
  EXPECT_EQ(window.AutoSaveTime()->BoundField(), &m.PF_AutoSaveTime());
  // Shown in seconds, while the core global holds milliseconds: 5 here stands for 5000 there.
  EXPECT_EQ(Shown(*window.MinHintHidePause()), "5");
  EXPECT_TRUE(window.IncRoomNo100()->GetChecked());
  EXPECT_FALSE(window.IncRoomNo1000()->GetChecked());
  EXPECT_FALSE(window.IncRoomNo100()->SetFieldDataAfterClick);
  window.resize(520, 420);
  window.show();
  window.Pages()->setCurrentIndex(0);
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/options_window.png"));
  window.reject();
}

TEST_F(ConfigWindowTest, OkWritesTheOptionsAndCancelLeavesThem) {
  TDM_System& m = Module();
  TDM_DatCommon common;
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    // The second pass must start from the same values as the first. RoomNoStep1000 is a core
    // global and is set by hand.
    m.SetConfigDefaults();
    CoreGlobals().RoomNoStep1000 = false;
    TF_ConfigHQZ window(m, {common.PF_IncRoomNo100, common.PF_IncRoomNo1000}, Font());
    // One click flips each box. DataAutoSave starts false and BackUpData true, so after OK they
    // have swapped, which shows that both directions are written.
    window.BoundCheckBoxOf(m.PF_DataAutoSave())->Click();
    window.BoundCheckBoxOf(m.PF_BackUpData())->Click();
    window.AutoSaveTime()->setText("30");
    window.MinHintHidePause()->setText("8");
    window.IncRoomNo1000()->SetChecked(true);
    // The two steps exclude each other inside the window at once, though the global changes only
    // with OK.
    EXPECT_FALSE(window.IncRoomNo100()->GetChecked());
    EXPECT_FALSE(m.PF_DataAutoSave().GetAsBoolean()) << "a click writes nothing before OK";
    EXPECT_TRUE(m.PF_BackUpData().GetAsBoolean());
    EXPECT_FALSE(CoreGlobals().RoomNoStep1000);
    if (ok)
      window.accept();
    else
      window.reject();
    EXPECT_EQ(m.PF_DataAutoSave().GetAsBoolean(), ok);
    EXPECT_EQ(m.PF_BackUpData().GetAsBoolean(), !ok);
    EXPECT_EQ(m.PF_AutoSaveTime().GetAsInteger(), ok ? 30 : 15);
    // Seconds become milliseconds on writing: 8 gives 8000, and the default of 5 stays 5000 after
    // Cancel.
    EXPECT_EQ(CoreGlobals().MinHintHidePause, ok ? 8000 : 5000);
    EXPECT_EQ(CoreGlobals().RoomNoStep1000, ok);
  }
}

TEST_F(ConfigWindowTest, OkIsRefusedWhileAnEntryIsRefusedAndThenWritesNothing) {
  TDM_System& m = Module();
  TDM_DatCommon common;
  // One window serves all the cases, so a refusal must leave it usable for the next attempt; only
  // the last row closes it.
  TF_ConfigHQZ window(m, {common.PF_IncRoomNo100, common.PF_IncRoomNo1000}, Font());
  window.resize(520, 420);
  window.show();
  // A valid change made once and left pending. It must not reach the field through any of the four
  // refused attempts, and must be written by the last one.
  window.BoundCheckBoxOf(m.PF_DataAutoSave())->Click();
  struct TCase {
    const char* AutoSaveTime;
    const char* MinHintHidePause;
    bool Closes;
  } const cases[] = {
      {"500", "5", false},  // above 120
      {"0", "5", false},    // below 1
      {"abc", "5", false},  // no number
      {"30", "61", false},  // the hint time above 60, on another page
      {"30", "8", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.AutoSaveTime) + " " + c.MinHintHidePause);
    window.AutoSaveTime()->setText(c.AutoSaveTime);
    window.MinHintHidePause()->setText(c.MinHintHidePause);
    window.accept();
    EXPECT_EQ(window.isVisible(), !c.Closes);
    // Rejected is also the value a dialog has before it finishes, so for a refused OK it is the
    // visible window that shows nothing was closed.
    EXPECT_EQ(window.result(), c.Closes ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(m.PF_DataAutoSave().GetAsBoolean(), c.Closes) << "nothing is written while one entry is refused";
    EXPECT_EQ(m.PF_AutoSaveTime().GetAsInteger(), c.Closes ? 30 : 15);
    EXPECT_EQ(CoreGlobals().MinHintHidePause, c.Closes ? 8000 : 5000);
    if (std::string(c.AutoSaveTime) == "500") {
      window.Pages()->setCurrentIndex(0);
      ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
      EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/options_window_refused.png"));
    }
  }
}

// Typed, then another page shown and OK clicked: the window stays open,
// the edit's page comes to the front with the focus in the edit, which
// keeps the refused text in the error colour, and no option changes, the
// clicked box's neither.
TEST_F(ConfigWindowTest, AClickedOkThatAnEntryRefusesKeepsTheTypedTextInTheErrorLook) {
  TDM_System& m = Module();
  TDM_DatCommon common;
  struct TCase {
    const char* Name;
    // Points to the accessor of the edit to type into, so that one loop covers edits on different
    // pages.
    TQKDBEdit* (TF_ConfigHQZ::*Edit)() const;
    const char* Typed;
  } const cases[] = {
      {"above the maximum", &TF_ConfigHQZ::AutoSaveTime, "500"},
      {"below the minimum", &TF_ConfigHQZ::AutoSaveTime, "0"},
      {"no number", &TF_ConfigHQZ::AutoSaveTime, "abc"},
      {"the hint time above 60", &TF_ConfigHQZ::MinHintHidePause, "61"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The case before ended with an accepted OK that wrote its values, so the defaults have to be
    // put back.
    m.SetConfigDefaults();
    TF_ConfigHQZ window(m, {common.PF_IncRoomNo100, common.PF_IncRoomNo1000}, Font());
    ShowActive(window);
    window.BoundCheckBoxOf(m.PF_DataAutoSave())->Click();
    TQKDBEdit& edit = *(window.*c.Edit)();
    Type(window, edit, c.Typed);
    // Puts another page in front, so that the refusal has to bring the edit's own page back for
    // the edit to be visible and focused.
    window.Pages()->setCurrentIndex(2);
    // Drops what was recorded up to now, so that the single call counted below belongs to the
    // click on OK.
    boxes.Clear();
    QTest::mouseClick(&Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(boxes.Calls.size(), 1u);
    EXPECT_TRUE(edit.isVisible());
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(Shown(edit), c.Typed);
    // The refused text stays in the edit and the background takes the field's error colour, so the
    // user sees which entry to put right.
    EXPECT_EQ(edit.palette().color(QPalette::Base), ToQColor(edit.BoundField()->GetErrorColor()));
    EXPECT_FALSE(m.PF_DataAutoSave().GetAsBoolean());
    EXPECT_EQ(m.PF_AutoSaveTime().GetAsInteger(), 15);
    EXPECT_EQ(CoreGlobals().MinHintHidePause, 5000);
    if (std::string(c.Typed) == "500") {
      ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
      EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/options_window_refused_typed.png"));
    }
    // Put right, OK closes and writes.
    Type(window, edit, edit.BoundField() == &m.PF_AutoSaveTime() ? "30" : "8");
    QTest::mouseClick(&Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(m.PF_DataAutoSave().GetAsBoolean());
  }
}

// Typing into both edits, leaving each for the next control, then Cancel:
// no option has changed.
TEST_F(ConfigWindowTest, CancelAfterTypedAndLeftEntriesWritesNothing) {
  TDM_System& m = Module();
  TDM_DatCommon common;
  TF_ConfigHQZ window(m, {common.PF_IncRoomNo100, common.PF_IncRoomNo1000}, Font());
  ShowActive(window);
  Type(window, *window.AutoSaveTime(), "30");
  // Tab takes the focus out of the edit, the moment at which a bound edit could hand its text to
  // the field. Here the entry has to wait for OK.
  QTest::keyClick(window.AutoSaveTime(), Qt::Key_Tab);
  Type(window, *window.MinHintHidePause(), "8");
  QTest::keyClick(window.MinHintHidePause(), Qt::Key_Tab);
  EXPECT_EQ(m.PF_AutoSaveTime().GetAsInteger(), 15) << "leaving an edit writes nothing before OK";
  EXPECT_EQ(CoreGlobals().MinHintHidePause, 5000);
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/options_window_typed.png"));
  QTest::mouseClick(&Button(window, QDialogButtonBox::Cancel), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Rejected);
  EXPECT_EQ(m.PF_AutoSaveTime().GetAsInteger(), 15);
  EXPECT_EQ(CoreGlobals().MinHintHidePause, 5000);
}

TEST_F(ConfigWindowTest, TheAutoSaveTimeIsEditableOnlyWhileTimedSavingIsOn) {
  TDM_System& m = Module();
  TF_ConfigHQZ window(m, {}, Font());
  EXPECT_TRUE(window.AutoSaveTime()->isEnabled());
  // The edit follows the box in the window, not the stored option, which a click does not write.
  // Timed saving is on by default, so the first click turns it off.
  window.BoundCheckBoxOf(m.PF_TimerDataAutoSave())->Click();
  EXPECT_FALSE(window.AutoSaveTime()->isEnabled());
  window.BoundCheckBoxOf(m.PF_TimerDataAutoSave())->Click();
  EXPECT_TRUE(window.AutoSaveTime()->isEnabled());
  window.reject();
}

TEST_F(ConfigWindowTest, TheHintTrackBarRunsAgainstTheCharactersPerSecond) {
  TDM_System& m = Module();
  struct TCase {
    int32_t CharsPerSecond, Position;
  };
  // The position is 90 less the characters per second: 25 gives 65 and 40 gives 50. The ends
  // change places, 10 giving 80 and 80 giving 10, so the bar has the same range as the option.
  for (const TCase c : {TCase{25, 65}, TCase{40, 50}, TCase{10, 80}, TCase{80, 10}}) {
    SCOPED_TRACE(c.CharsPerSecond);
    // Set before the window is built, because the bar takes its position at construction.
    m.PF_ReadHintCharPS().SetAsInteger(c.CharsPerSecond);
    TF_ConfigHQZ window(m, {}, Font());
    EXPECT_EQ(window.HintTrackBar()->minimum(), 10);
    EXPECT_EQ(window.HintTrackBar()->maximum(), 80);
    EXPECT_EQ(window.HintTrackBar()->value(), c.Position);
    window.reject();
  }
  TF_ConfigHQZ window(m, {}, Font());
  window.HintTrackBar()->setValue(30);
  window.accept();
  // The same rule backwards: position 30 is written as 90 - 30 = 60.
  EXPECT_EQ(m.PF_ReadHintCharPS().GetAsInteger(), 60);
  // Without the common data there is no numbering page.
  EXPECT_EQ(window.Pages()->count(), 3);
}

TEST_F(ConfigWindowTest, TheHintTimesShowOnlyWhileHintsAre) {
  TDM_System& m = Module();
  TF_ConfigHQZ window(m, {}, Font());
  // The window is not shown in this test, so isVisible would be false in any case; isHidden tells
  // whether the panel itself was hidden.
  EXPECT_FALSE(window.PL_Hints()->isHidden());
  window.CheckBoxOf(m.PF_ShowHints())->setChecked(false);
  EXPECT_TRUE(window.PL_Hints()->isHidden());
  window.CheckBoxOf(m.PF_ShowHints())->setChecked(true);
  EXPECT_FALSE(window.PL_Hints()->isHidden());
  window.reject();
}

TEST_F(ConfigWindowTest, TheFontChoiceHandsBackNameStyleAndSize) {
  TF_SelectFont choice;
  choice.SetFont(Font());
  EXPECT_EQ(choice.NameBox()->currentText(), "Courier New");
  EXPECT_EQ(choice.SizeBox()->value(), 9);
  EXPECT_EQ(choice.SizeBox()->minimum(), 2);
  EXPECT_EQ(choice.SizeBox()->maximum(), 73);
  // Bold, italic and underline, each on or off, make 8 combinations.
  EXPECT_EQ(choice.StyleBox()->count(), 8);
  struct TCase {
    int StyleId;
    TFontStyles Style;
  };
  // The index adds up from 1 for italic, 2 for bold and 4 for underline, so 3 is bold italic and 7
  // has all three.
  for (const TCase c : {TCase{0, 0}, TCase{1, fsItalic}, TCase{2, fsBold}, TCase{3, fsBold | fsItalic},
                        TCase{4, fsUnderline}, TCase{7, fsBold | fsItalic | fsUnderline}}) {
    SCOPED_TRACE(c.StyleId);
    choice.StyleBox()->setCurrentIndex(c.StyleId);
    TFont font;
    // Set to another value first, so that the 238 below shows that GetFont fills in the character
    // set itself.
    font.Charset = 0;
    choice.GetFont(font);
    EXPECT_EQ(font.Style, c.Style);
    EXPECT_EQ(font.Name, "Courier New");
    EXPECT_EQ(font.Size, 9);
    EXPECT_EQ(font.Charset, 238);
  }
  TFont bold = Font();
  bold.Style = fsBold;
  choice.SetFont(bold);
  // The way back: a bold font given to SetFont selects index 2, and the preview follows.
  EXPECT_EQ(choice.StyleBox()->currentIndex(), 2);
  EXPECT_TRUE(choice.Mem_FontPreview()->font().bold());
}

TEST_F(ConfigWindowTest, ThePageAndThePlacementAreKept) {
  TDM_System& m = Module();
  {
    // Kept in a block of its own, so that this window is closed and destroyed before the stored
    // values are read.
    TF_ConfigHQZ window(m, {}, Font());
    EXPECT_EQ(window.Pages()->currentIndex(), 0);
    window.Pages()->setCurrentIndex(2);
    window.show();
    // Set after show, so that this geometry is the one in force when the window closes.
    window.setGeometry(30, 40, 800, 500);
    window.reject();
  }
  // The default of -1 cannot be mistaken for a stored page, so a missing entry fails the check.
  EXPECT_EQ(ConfigReadInteger("F_ConfigHQZ", "PageIndex", 1, -1), 2);
  EXPECT_EQ(ConfigReadInteger("ControlSize\\F_ConfigHQZ", "Width", 1, -1), 800);
  TF_ConfigHQZ window(m, {}, Font());
  // The page and size are back before the second window is shown, so they are restored while it is
  // being built.
  EXPECT_EQ(window.Pages()->currentIndex(), 2);
  EXPECT_EQ(window.size(), QSize(800, 500));
  window.reject();
}

}  // namespace
}  // namespace hqz::test
