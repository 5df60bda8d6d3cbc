// The program options window: the options shown, OK writing them and
// Cancel leaving them, the hint times, the font choice, the room
// numbering, and the page and placement kept.
#include "shell/gui/config_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "core/base/core_globals.h"
#include "project/common/dat_common.h"
#include "records/binding/field.h"
#include "records/fields/field_boolean.h"
#include "shell/system_test.h"

namespace hqz::test {
namespace {

class ConfigWindowTest : public TSystemTest {
 protected:
  TFont Font() const {
    TFont font;
    font.Name = "Courier New";
    font.Size = 9;
    return font;
  }
};

TEST_F(ConfigWindowTest, AFreshInstallationShowsTheDefaultOptionsOnFourPages) {
  TDM_System& m = Module();
  TDM_DatCommon common;
  TF_ConfigHQZ window(m, {common.PF_IncRoomNo100, common.PF_IncRoomNo1000}, Font());
  EXPECT_EQ(window.windowTitle(), "Parametry pracy programu");
  QStringList pages;
  for (int i = 0; i < window.Pages()->count(); ++i) pages << window.Pages()->tabText(i);
  EXPECT_EQ(pages, (QStringList{"&Zachowywanie", "&Widok", "Czcion&ki", "&Numeracja"}));
  struct TCase {
    TCustomQKField* Field;
    const char* Caption;
    bool Checked;
  };
  const TCase cases[] = {{&m.PF_DataAutoSave(), "Zachowuj plik danych", false},
                         {&m.PF_ConfigAutoSave(), "Zachowuj parametry programu", true},
                         {&m.PF_BackUpData(), "Twórz kopię zapasową", true},
                         {&m.PF_TimerDataAutoSave(), "Zachowuj dane co", true},
                         {&m.PF_SaveDataBeforeCalc(), "Zachowuj dane przed rozpoczęciem obliczeń", true},
                         {&m.PF_CompressDataFiles(), "Kompresuj plik z danymi do obliczeń", false},
                         {&m.PF_StatusLine(), "Linię stanu", true},
                         {&m.PF_ShowHints(), "Podpowiedzi do elementów wskazanych przez kursor", true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Caption);
    QCheckBox* check = window.CheckBoxOf(*c.Field);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text().toStdString(), c.Caption);
    EXPECT_EQ(check->isChecked(), c.Checked);
  }
  EXPECT_EQ(window.AutoSaveTime()->value(), 15);
  EXPECT_EQ(window.AutoSaveTime()->minimum(), 1);
  EXPECT_EQ(window.AutoSaveTime()->maximum(), 120);
  EXPECT_EQ(window.MinHintHidePause()->value(), 5);
  EXPECT_TRUE(window.IncRoomNo100()->isChecked());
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
    m.SetConfigDefaults();
    CoreGlobals().RoomNoStep1000 = false;
    TF_ConfigHQZ window(m, {common.PF_IncRoomNo100, common.PF_IncRoomNo1000}, Font());
    window.CheckBoxOf(m.PF_DataAutoSave())->setChecked(true);
    window.CheckBoxOf(m.PF_BackUpData())->setChecked(false);
    window.AutoSaveTime()->setValue(30);
    window.MinHintHidePause()->setValue(8);
    window.IncRoomNo1000()->setChecked(true);
    if (ok)
      window.accept();
    else
      window.reject();
    EXPECT_EQ(m.PF_DataAutoSave().GetAsBoolean(), ok);
    EXPECT_EQ(m.PF_BackUpData().GetAsBoolean(), !ok);
    EXPECT_EQ(m.PF_AutoSaveTime().GetAsInteger(), ok ? 30 : 15);
    EXPECT_EQ(CoreGlobals().MinHintHidePause, ok ? 8000 : 5000);
    EXPECT_EQ(CoreGlobals().RoomNoStep1000, ok);
  }
}

TEST_F(ConfigWindowTest, TheHintTrackBarRunsAgainstTheCharactersPerSecond) {
  TDM_System& m = Module();
  struct TCase {
    int32_t CharsPerSecond, Position;
  };
  for (const TCase c : {TCase{25, 65}, TCase{40, 50}, TCase{10, 80}, TCase{80, 10}}) {
    SCOPED_TRACE(c.CharsPerSecond);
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
  EXPECT_EQ(m.PF_ReadHintCharPS().GetAsInteger(), 60);
  // Without the common data there is no numbering page.
  EXPECT_EQ(window.Pages()->count(), 3);
}

TEST_F(ConfigWindowTest, TheHintTimesShowOnlyWhileHintsAre) {
  TDM_System& m = Module();
  TF_ConfigHQZ window(m, {}, Font());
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
  EXPECT_EQ(choice.StyleBox()->count(), 8);
  struct TCase {
    int StyleId;
    TFontStyles Style;
  };
  for (const TCase c : {TCase{0, 0}, TCase{1, fsItalic}, TCase{2, fsBold}, TCase{3, fsBold | fsItalic},
                        TCase{4, fsUnderline}, TCase{7, fsBold | fsItalic | fsUnderline}}) {
    SCOPED_TRACE(c.StyleId);
    choice.StyleBox()->setCurrentIndex(c.StyleId);
    TFont font;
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
  EXPECT_EQ(choice.StyleBox()->currentIndex(), 2);
  EXPECT_TRUE(choice.Mem_FontPreview()->font().bold());
}

TEST_F(ConfigWindowTest, ThePageAndThePlacementAreKept) {
  TDM_System& m = Module();
  {
    TF_ConfigHQZ window(m, {}, Font());
    EXPECT_EQ(window.Pages()->currentIndex(), 0);
    window.Pages()->setCurrentIndex(2);
    window.show();
    window.setGeometry(30, 40, 800, 500);
    window.reject();
  }
  EXPECT_EQ(ConfigReadInteger("F_ConfigHQZ", "PageIndex", 1, -1), 2);
  EXPECT_EQ(ConfigReadInteger("ControlSize\\F_ConfigHQZ", "Width", 1, -1), 800);
  TF_ConfigHQZ window(m, {}, Font());
  EXPECT_EQ(window.Pages()->currentIndex(), 2);
  EXPECT_EQ(window.size(), QSize(800, 500));
  window.reject();
}

}  // namespace
}  // namespace hqz::test
