// The message window: buttons of each flag word, kinds, keyboard answers,
// layout, the engine's message boxes shown through it, and a screenshot.
#include "shell/gui/message_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "shell/gui/message_boxes.h"
#include "shell/gui/message_buttons.h"
#include "shell/gui/message_panel.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Builds message windows from a flag word, a caption and a text, then checks the buttons, colours,
// layout and the numeric answer they give. Most tests hold a TF_MessageBoxExt on the stack and
// press its buttons directly, without a blocking call. The QtMessageBoxesTest fixture instead
// installs the window as the engine's message boxes; there a test arms AnswerNextBox first and
// then makes the blocking call that opens the box. Saved positions, captions and the installed
// boxes are shared state, so the tests that change them reset them at the end.
std::string Cp(const char* utf8) { return ToCp1250(utf8); }

// The ids come in the creator's order, so comparing the result checks the order of the buttons as
// well as the set.
std::vector<int> IdsOf(const TF_MessageBoxExt& box) {
  std::vector<int> ids;
  for (const QPushButton* b : box.ButtonsCreator().Buttons()) ids.push_back(ButtonId(b));
  return ids;
}

std::vector<QString> CaptionsOf(const TF_MessageBoxExt& box) {
  std::vector<QString> captions;
  for (const QPushButton* b : box.ButtonsCreator().Buttons()) captions.push_back(b->text());
  return captions;
}

// A TColor keeps red in its lowest byte: 0xC1C1FF splits into red 255, green 193 and blue 193, a
// light red.
QColor Rgb(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Answers the next modal message window by calling Answer on it once it runs;
// gives up (closing it) after about five seconds so a broken test cannot hang.
void AnswerNextBox(std::function<void(TF_MessageBoxExt&)> answer, int tries = 500) {
  // The timer fires once an event loop runs, normally the one inside the blocking call, so this
  // must be armed before that call. With the default count there are 501 shots 10 ms apart, about
  // five seconds. Whatever the callback captured by reference has to live until it has run.
  QTimer::singleShot(10, qApp, [answer = std::move(answer), tries] {
    // Until the box is up the active modal widget is null or something else; the cast then gives
    // null and the next shot is armed.
    if (auto* box = qobject_cast<TF_MessageBoxExt*>(QApplication::activeModalWidget())) {
      answer(*box);
      return;
    }
    if (tries > 0) AnswerNextBox(answer, tries - 1);
  });
}

// Keys go to the first button. Flag words such as 13 give no buttons, and then the window itself
// takes the key.
QWidget* KeyTarget(TF_MessageBoxExt& box) {
  return box.ButtonsCreator().Buttons().empty() ? static_cast<QWidget*>(&box) : box.ButtonsCreator().Buttons()[0];
}

struct TButtonCase {
  uint32_t Flags;
  std::vector<int> Ids;
};

TEST(MessageWindow, ButtonSetsOfEveryFlagWord) {
  // The low four bits choose the set and the bits above do not change it: 35 is 32 + 3 and gives
  // the buttons of 3, 129 is 128 + 1 and gives those of 1, and 20 | 0x2000 ends in 4 and gives Yes
  // and No.
  const std::vector<TButtonCase> cases = {
      {0, {1}},
      {1, {1, 2}},
      {2, {3, 4, 5}},
      {3, {6, 7, 2}},
      {4, {6, 7}},
      {5, {4, 2}},
      {6, {6, 7, 10, 2}},
      {7, {6, 7, 10, 11, 2}},
      {8, {6, 7, 5, 12, 2}},
      {9, {6, 14, 7, 13, 2}},
      {10, {6, 14, 7, 13, 10, 2}},
      {11, {6, 14, 7, 13, 10, 11, 2}},
      {12, {6, 14, 7, 13, 5, 12, 2}},
      {13, {}},
      {15, {}},
      {35, {6, 7, 2}},
      {36, {6, 7}},
      {49, {1, 2}},
      {129, {1, 2}},
      {20 | 0x2000, {6, 7}},
  };
  for (const TButtonCase& c : cases) {
    // The empty list means no extra buttons, so the ids come from the flag word alone.
    TF_MessageBoxExt box(nullptr, {}, c.Flags, "Caption", "Text");
    EXPECT_EQ(IdsOf(box), c.Ids) << "flags " << c.Flags;
  }
}

TEST(MessageWindow, ButtonCaptionsAndGlyphs) {
  // Flag word 12 brings seven buttons; the extra ids 8 and 9 are appended after them as &Zamknij
  // and Pomo&c.
  TF_MessageBoxExt box(nullptr, std::vector<int>{8, 9}, 12, "C", "T");
  const std::vector<QString> expected = {"&Tak",     "Tak na wszystkie",  "&Nie",   "Nie na wszystkie",
                                         "&Ignoruj", "Ignoruj wszystkie", "Anuluj", "&Zamknij",
                                         "Pomo&c"};
  EXPECT_EQ(CaptionsOf(box), expected);
  for (const QPushButton* b : box.ButtonsCreator().Buttons()) {
    EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
    EXPECT_GE(b->width(), 70);
    // Widths start at 70 and grow in steps of ten, so a changed caption or font moves a button's
    // width by whole tens.
    EXPECT_EQ(b->width() % 10, 0) << b->text().toStdString();
  }
  // The standard table holds its captions in the code page, so they are converted before being
  // compared with Qt strings.
  EXPECT_EQ(QString::fromStdString(ToUtf8(FindStandardButton(10)->Caption)), QString("P&omiń"));
  EXPECT_EQ(QString::fromStdString(ToUtf8(FindStandardButton(4)->Caption)), QString("&Ponów"));
  EXPECT_EQ(QString::fromStdString(ToUtf8(FindStandardButton(3)->Caption)), QString("P&rzerwij"));
  EXPECT_EQ(QString::fromStdString(ToUtf8(FindStandardButton(11)->Caption)), QString("Pomiń wszystkie"));
  EXPECT_EQ(FindStandardButton(1)->ImageIndex, 18);
  EXPECT_EQ(FindStandardButton(8)->ImageIndex, 17);
  // An id outside the table gives null, so a caller with an unchecked id has to test the pointer
  // before using it.
  EXPECT_EQ(FindStandardButton(0), nullptr);
  EXPECT_EQ(FindStandardButton(15), nullptr);
}

TEST(MessageWindow, UnknownExtraButtonIsLeftOut) {
  // Of the four extra ids 8 alone is known. It lands after 1 and 2 of the flag word, and the
  // others leave no gap.
  TF_MessageBoxExt box(nullptr, std::vector<int>{99, 8, 0, -1}, 1, "C", "T");
  EXPECT_EQ(IdsOf(box), (std::vector<int>{1, 2, 8}));
}

TEST(MessageWindow, WideCaptionMakesAWiderButton) {
  TF_MessageBoxExt box(nullptr, {}, 9, "C", "T");
  const int yes = box.Button(6)->width();
  const int yesToAll = box.Button(14)->width();
  EXPECT_EQ(yes, 70);
  EXPECT_GT(yesToAll, 70);
}

struct TKindCase {
  uint32_t Flags;
  TColor Colour;  // 0: the button face
  int Icon;
};

TEST(MessageWindow, KindGivesColourAndIcon) {
  // The face is a system colour index, which has to be resolved to real colour bytes before Rgb
  // can split it.
  const TColor face = ColorToRGB(clSystemColor | 15);
  // The kind is matched as a whole value, not bit by bit: 80 is 64 + 16 but is neither of those
  // kinds, so it gets the plain face and icon index -1, as 0xF0 does.
  const std::vector<TKindCase> cases = {
      {16, 0xC1C1FF, 0},  {32, face, 1}, {48, 0xD9FFFF, 2}, {64, face, 3},
      {128, 0xFFCEFF, 4}, {0, face, -1}, {80, face, -1},    {0xF0, face, -1},
  };
  for (const TKindCase& c : cases) {
    // Adding 1 picks the OK and Cancel buttons; the mask 0xF0 takes it out again, so the kind is
    // unaffected.
    TF_MessageBoxExt box(nullptr, {}, c.Flags | 1, "C", "Tekst komunikatu");
    TF_CustomMessage* panel = box.Panel();
    EXPECT_EQ(panel->MessageType(), static_cast<int>(c.Flags & 0xF0));
    EXPECT_EQ(TF_CustomMessage::MessageTypeImageIndex(panel->MessageType()), c.Icon) << c.Flags;
    // The box is never shown here, so isVisible would be false for every kind; isVisibleTo asks
    // whether the icon would appear with its panel.
    EXPECT_EQ(panel->Pic_MsgType->isVisibleTo(panel), c.Icon >= 0) << c.Flags;
    // What the screen shows: the panel's corner has the kind's colour.
    const QImage image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), Rgb(c.Colour)) << "flags " << c.Flags;
    // Together with the pixel near the top left, this one near the bottom right shows that the
    // colour fills the panel and not just the area round the icon.
    EXPECT_EQ(image.pixelColor(panel->width() - 3, panel->height() - 3), Rgb(c.Colour)) << c.Flags;
  }
}

TEST(MessageWindow, ErrorFlagsGiveLightRedPanelWithOneOkButton) {
  TF_MessageBoxExt box(nullptr, {}, 16, Cp("Velto HQZ - Błąd"), "Nie można zapisać pliku.");
  EXPECT_EQ(box.windowTitle(), QString("Velto HQZ - Błąd"));
  EXPECT_EQ(CaptionsOf(box), std::vector<QString>{"OK"});
  EXPECT_EQ(TF_CustomMessage::MessageTypeColor(16), 0xC1C1FF);
  EXPECT_EQ(box.Panel()->palette().color(QPalette::Window), QColor(0xFF, 0xC1, 0xC1));
}

// How each answer is given: a key on the focused button or a click.
struct TAnswerCase {
  uint32_t Flags;
  std::function<void(TF_MessageBoxExt&)> Act;
  int Answer;
  const char* What;
};

TEST(MessageWindow, KeyboardAndClickAnswers) {
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    // Key and modifiers are captured by value because the returned function runs long after this
    // call has ended.
    return [k, m](TF_MessageBoxExt& box) { QTest::keyClick(KeyTarget(box), k, m); };
  };
  // Keys one after the other, each to the button that has the focus then.
  const auto keys = [](std::vector<Qt::Key> ks) {
    return [ks](TF_MessageBoxExt& box) {
      for (Qt::Key k : ks) {
        // The focus is read again before every key, since an arrow moves it. With flags 35, Down
        // and Down go from 6 to 7 to 2, and Space then presses 2.
        QWidget* target = box.focusWidget() ? box.focusWidget() : KeyTarget(box);
        QTest::keyClick(target, k);
      }
    };
  };
  const auto click = [](int id) { return [id](TF_MessageBoxExt& box) { box.Button(id)->click(); }; };
  // Esc answers 2 even where no button has that id, as with flags 36 and 0. In the wrap-round case
  // Down, Up, Up goes 6, 7, 6 and then past the start to the last button, 7.
  const std::vector<TAnswerCase> cases = {
      {35, key(Qt::Key_Escape), 2, "Esc in Yes/No/Cancel"},
      {36, key(Qt::Key_Escape), 2, "Esc in Yes/No"},
      {0, key(Qt::Key_Escape), 2, "Esc with only OK"},
      {16, key(Qt::Key_Return), 1, "Enter presses OK"},
      {35, key(Qt::Key_Return), 6, "Enter presses the first button"},
      {36, key(Qt::Key_Enter, Qt::KeypadModifier), 6, "keypad Enter"},
      {35, key(Qt::Key_N), 7, "accelerator of &Nie"},
      {35, key(Qt::Key_N, Qt::ShiftModifier), 7, "accelerator in upper case"},
      {35, key(Qt::Key_T), 6, "accelerator of &Tak"},
      {2, key(Qt::Key_R), 3, "accelerator of P&rzerwij"},
      {2, key(Qt::Key_P), 4, "accelerator of &Ponów"},
      {2, key(Qt::Key_I), 5, "accelerator of &Ignoruj"},
      {6, key(Qt::Key_O), 10, "accelerator of P&omiń"},
      {35, keys({Qt::Key_Right, Qt::Key_Return}), 7, "right arrow, then Enter"},
      {35, keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}), 2, "down arrow twice, then Space"},
      {35, keys({Qt::Key_Right, Qt::Key_Left, Qt::Key_Return}), 6, "right and back left"},
      {36, keys({Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}), 7, "up from the first wraps round"},
      {35, key(Qt::Key_X), 2, "a key without a button answers nothing (then closing gives 2)"},
      {35, click(7), 7, "click on &Nie"},
      {35, click(2), 2, "click on Anuluj"},
      {5, click(4), 4, "click on Ponów"},
      {12, click(12), 12, "click on Ignoruj wszystkie"},
      {12, click(14), 14, "click on Tak na wszystkie"},
      {12, click(13), 13, "click on Nie na wszystkie"},
      {7, click(11), 11, "click on Pomiń wszystkie"},
  };
  for (const TAnswerCase& c : cases) {
    TF_MessageBoxExt box(nullptr, {}, c.Flags, "C", "Pytanie?");
    // Shown without a modal loop: the simulated keys and clicks are delivered at once, so the
    // answer can be read straight after.
    box.show();
    c.Act(box);
    // A key that belongs to no button leaves the box open. The 2 expected for Key_X therefore
    // comes from this close, not from the key.
    if (box.isVisible()) box.close();
    EXPECT_FALSE(box.isVisible()) << c.What;
    EXPECT_EQ(box.Answer(), c.Answer) << c.What;
  }
}

TEST(MessageWindow, AKeyWithoutButtonLeavesTheWindowOpen) {
  TF_MessageBoxExt box(nullptr, {}, 35, "C", "T");
  box.show();
  QTest::keyClick(KeyTarget(box), Qt::Key_X);
  // T alone would answer 6 as the accelerator of &Tak; with Ctrl held it must not count as one.
  QTest::keyClick(KeyTarget(box), Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(box.isVisible());
  box.close();
  EXPECT_EQ(box.Answer(), 2);
}

TEST(MessageWindow, FirstButtonIsTheDefault) {
  TF_MessageBoxExt box(nullptr, {}, 4, "C", "T");
  EXPECT_TRUE(box.Button(6)->isDefault());
  EXPECT_FALSE(box.Button(7)->isDefault());
}

TEST(MessageWindow, LayoutOfPanelAndButtonRow) {
  TF_MessageBoxExt box(nullptr, {}, 35, "C", Cp("Czy zapisać zmiany w projekcie?"));
  const auto& buttons = box.ButtonsCreator().Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  const TSize row = box.ButtonsCreator().GetSize();
  int sum = 0;
  for (const QPushButton* b : buttons) sum += b->width();
  // Three buttons have two gaps of 4 pixels between them.
  EXPECT_EQ(row.cx, sum + 2 * 4);
  EXPECT_EQ(row.cy, buttons[0]->height());

  const TF_CustomMessage* panel = box.Panel();
  EXPECT_EQ(panel->geometry().topLeft(), QPoint(0, 0));
  // The wider of the two decides: the text panel, or the button row with 6 pixels on either side.
  EXPECT_EQ(box.width(), std::max(panel->width(), row.cx + 12));
  // With the row 6 pixels above the bottom edge, the 14 extra pixels leave 8 between the panel and
  // the buttons.
  EXPECT_EQ(box.height(), panel->height() + row.cy + 12 + 2);
  // Centred at the bottom, 6 pixels from the edge, 4 pixels apart.
  EXPECT_EQ(buttons[0]->y(), box.height() - row.cy - 6);
  // An odd remainder is rounded as the layout does it: a window of 301 and a row of 218 leave 83,
  // half of which is 41.5, so the row starts at 42.
  EXPECT_EQ(buttons[0]->x(), static_cast<int>(std::lround((box.width() - row.cx) / 2.0)));
  EXPECT_EQ(buttons[1]->x(), buttons[0]->x() + buttons[0]->width() + 4);
  EXPECT_EQ(buttons[2]->x(), buttons[1]->x() + buttons[1]->width() + 4);
  // Icon at (6, 6), text beside it after the icon column.
  EXPECT_EQ(panel->Pic_MsgType->geometry(), QRect(6, 6, 32, 32));
  // The icon ends at 38, so the text starts 12 pixels to the right of it, at 50.
  EXPECT_EQ(panel->L_Help->x(), 6 + 12 + 32);
  // Starting at 50 and 56 narrower than the panel, the label ends 6 pixels before the panel's
  // right edge.
  EXPECT_EQ(panel->L_Help->width(), panel->width() - (12 + 32) - 12);
}

TEST(MessageWindow, VeryLongTextStaysOnTheScreen) {
  std::string text;
  // Sixty times 30 characters make 1800, far too many for one line, so the text has to wrap.
  for (int i = 0; i < 60; ++i) text += "Bardzo długi tekst komunikatu ";
  TF_MessageBoxExt box(nullptr, {}, 48, "C", Cp(text.c_str()));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(box.width(), screen.width());
  EXPECT_LE(box.height(), screen.height());
  // The lower bound rules out a narrow, tall column: long text must use the width of the screen
  // before it grows downwards.
  EXPECT_GT(box.width(), screen.width() / 2);
  // Centred on the screen.
  EXPECT_NEAR(box.x() + box.width() / 2, screen.center().x(), 1);
}

TEST(MessageWindow, CentredOnTheScreen) {
  TF_MessageBoxExt box(nullptr, {}, 0, "C", "Krótki tekst.");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // QRect::center rounds down, hence the tolerance: on a screen 1920 wide a box of 300 at 810 has
  // its middle at 960, while center() gives 959.
  EXPECT_NEAR(box.x() + box.width() / 2.0, screen.center().x(), 1.5);
  EXPECT_NEAR(box.y() + box.height() / 2.0, screen.center().y(), 1.5);
  EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
  // Equal minimum and maximum sizes keep the user from resizing the window.
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
}

// A message window comes up where the user last moved one; its size stays
// the text's, and it is kept on the desktop.
TEST(MessageWindow, ComesBackWhereItWasMoved) {
  const test::TTempDir dir("hqz_message_window");
  // The stores lie in a temporary folder, so the saved position neither comes from the user's
  // settings nor changes them.
  OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
  const std::string section = "ControlSize\\F_MessageBoxExt";
  QSize size;
  {
    TF_MessageBoxExt box(nullptr, {}, 0, "C", "Krótki tekst.");
    size = box.size();
    box.move(30, 40);
    // The box is answered and destroyed before the store is read, so its position has been written
    // by then.
    box.Button(1)->click();
  }
  EXPECT_EQ(ConfigReadInteger(section, "Left", 2, -1), 30);
  EXPECT_EQ(ConfigReadInteger(section, "Top", 2, -1), 40);
  EXPECT_FALSE(ConfigStore(2)->ValueExists(section, "Width"));
  {
    // Other buttons and another text still give the same place: the position belongs to the kind
    // of window, not to one message.
    TF_MessageBoxExt box(nullptr, {}, 1, "C", "Krótki tekst, inny przycisk.");
    EXPECT_EQ(box.pos(), QPoint(30, 40));
  }
  const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
  // A saved place off the desktop is pulled back until the right edge fits: on a desktop of 1920
  // with a box of 300, Left 2020 becomes 1620. Top was in range and stays 40.
  ConfigWriteInteger(desktop.width() + 100, section, "Left", 2);
  TF_MessageBoxExt box(nullptr, {}, 0, "C", "Krótki tekst.");
  EXPECT_EQ(box.size(), size);
  EXPECT_EQ(box.pos(), QPoint(desktop.width() - size.width(), 40));
  // There is no fixture here, so the test itself resets the shared core globals for those that
  // follow.
  ResetCoreGlobals();
}

TEST(MessageWindow, AcceleratorOfACaption) {
  EXPECT_EQ(CaptionAccelerator("&Tak"), QChar('t'));
  EXPECT_EQ(CaptionAccelerator("P&omiń"), QChar('o'));
  // A doubled ampersand is a literal one and marks nothing. In the next case the first two are
  // literal and the third marks B, which is returned in lower case.
  EXPECT_EQ(CaptionAccelerator("A&&B"), QChar());
  EXPECT_EQ(CaptionAccelerator("A&&&B"), QChar('b'));
  EXPECT_EQ(CaptionAccelerator("OK"), QChar());
  // An ampersand at the end has no letter to mark, so the result is the null character.
  EXPECT_EQ(CaptionAccelerator("Tail&"), QChar());
}

// ---- the engine's message boxes through the window ----

class QtMessageBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    // The captions are set after the reset, which would otherwise clear them.
    CoreGlobals().ConfirmationCaption = Cp("Velto HQZ - Potwierdzenie");
    CoreGlobals().ErrorCaption = Cp("Velto HQZ - Błąd");
    // The install call returns the boxes used before; TearDown puts them back so that later tests
    // do not open real windows.
    previous_ = InstallQtMessageBoxes();
  }
  void TearDown() override {
    InstallMessageBoxes(previous_);
    ResetCoreGlobals();
  }
  IMessageBoxes* previous_ = nullptr;
};

TEST_F(QtMessageBoxesTest, InstalledAsTheEngineMessageWindow) { EXPECT_EQ(InstalledMessageBoxes(), &QtMessageBoxes()); }

TEST_F(QtMessageBoxesTest, EscInAYesNoQuestionAnswers2) {
  QString caption, text;
  uint32_t buttons = 0;
  // Capturing locals by reference works because the question below blocks until this callback has
  // run.
  AnswerNextBox([&](TF_MessageBoxExt& box) {
    caption = box.windowTitle();
    text = QString::fromStdString(ToUtf8(box.Panel()->MessageText()));
    buttons = static_cast<uint32_t>(box.ButtonsCreator().Buttons().size());
    QTest::keyClick(KeyTarget(box), Qt::Key_Escape);
  });
  // The "|" in the text becomes a line break in the window, and Esc answers 2 although the
  // question has just two buttons, Yes and No.
  EXPECT_EQ(AskYesNoStr(Cp("Usunąć pomieszczenie?|Tej operacji nie można cofnąć.")), 2);
  EXPECT_EQ(caption, QString("Velto HQZ - Potwierdzenie"));
  EXPECT_EQ(text, QString("Usunąć pomieszczenie?\r\nTej operacji nie można cofnąć."));
  EXPECT_EQ(buttons, 2u);
}

TEST_F(QtMessageBoxesTest, AnswersOfTheWrappers) {
  // One call arms one answer, so each blocking call below needs its own just before it.
  AnswerNextBox([](TF_MessageBoxExt& box) { box.Button(7)->click(); });
  EXPECT_EQ(ShowMessageFmt("C", "Zapisać?", mbIconQuestion | mbYesNoCancel), idNo);
  AnswerNextBox([](TF_MessageBoxExt& box) { QTest::keyClick(KeyTarget(box), Qt::Key_Return); });
  EXPECT_EQ(ConfirmWarning("Uwaga"), idOK);
  int kind = -1;
  AnswerNextBox([&](TF_MessageBoxExt& box) {
    kind = box.Panel()->MessageType();
    box.Button(2)->click();
  });
  EXPECT_EQ(ConfirmSeriousWarning("Uwaga"), idCancel);
  EXPECT_EQ(kind, 128);
}

TEST_F(QtMessageBoxesTest, SwitchedOffShowsNothingAndAnswers1) {
  bool shown = false;
  // Five tries make six shots 10 ms apart, about 60 ms. The wait of 100 ms below outlasts them, so
  // a box that did appear would be caught and no timer is left holding a reference to the local
  // flag.
  AnswerNextBox(
      [&](TF_MessageBoxExt& box) {
        shown = true;
        box.close();
      },
      5);
  {
    TMessageBoxesSwitch off(false);
    // The silent answer is 1 even for a Yes/No question, whose own buttons answer 6 and 7.
    EXPECT_EQ(AskYesNoStr("Pytanie?"), 1);
  }
  QTest::qWait(100);
  EXPECT_FALSE(shown);
}

TEST_F(QtMessageBoxesTest, FocusComesBack) {
  QWidget window;
  auto* first = new QLineEdit(&window);
  auto* second = new QLineEdit(&window);
  second->move(0, 40);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) GTEST_SKIP() << "the platform does not activate windows";
  // The second edit is used so that focus falling back to the window's first field would not pass
  // for a proper return.
  second->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), second);
  QWidget* focusDuringBox = nullptr;
  AnswerNextBox([&](TF_MessageBoxExt& box) {
    // The box takes the focus through the event loop too.
    const bool moved = QTest::qWaitFor([&] { return QApplication::focusWidget() != second; }, 5000);
    EXPECT_TRUE(moved);
    focusDuringBox = QApplication::focusWidget();
    box.Button(1)->click();
  });
  EXPECT_EQ(ShowError("Błąd"), 1);
  EXPECT_NE(focusDuringBox, second);
  // The focus comes back through the event loop; a loaded machine may take a while.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == second; }, 5000));
  (void)first;
}

// ---- a screenshot for people to look at ----

TEST(MessageWindowShot, SavesAPng) {
  // !C255¤ starts a run in colour 255, which is pure red because red is the lowest byte, and !c
  // ends it; the pixel search below looks for that run.
  const std::string text =
      Cp("Projekt !Bbudynek_A.hxd!b został zmieniony.\r\n"
         "Czy zapisać zmiany przed zamknięciem?\r\n"
         "!C255¤Niezapisane zmiany zostaną utracone.!c Wartość U = 0,25 W/(m!+2!=·K).");
  TF_MessageBoxExt box(nullptr, {}, mbIconQuestion | mbYesNoCancel, Cp("Velto HQZ 4.7 Pro - Potwierdzenie"), text);
  const QImage image = box.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  const QString path = QString(HQZ_SHOT_DIR) + "/message_window.png";
  ASSERT_TRUE(image.save(path, "PNG"));
  // The picture is read back from disk, so the checks cover the written file and not just the
  // image in memory.
  const QImage back(path);
  EXPECT_EQ(back.size(), box.size());
  EXPECT_GE(back.width(), 250);
  EXPECT_LE(back.width(), 800);
  EXPECT_GE(back.height(), 80);
  EXPECT_LE(back.height(), 400);
  // The red run of the text is on the picture.
  bool red = false;
  for (int y = 0; y < box.Panel()->height() && !red; ++y)
    for (int x = 0; x < back.width() && !red; ++x) {
      const QColor c = back.pixelColor(x, y);
      // The limits allow for smoothed letter edges, and x > 40 skips the icon, which ends at 38,
      // so red in the icon cannot satisfy the search.
      red = c.red() > 200 && c.green() < 60 && c.blue() < 60 && x > 40;
    }
  EXPECT_TRUE(red);
}

}  // namespace
}  // namespace hqz
