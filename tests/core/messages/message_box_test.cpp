/*
 * Calls the message box functions against a recording window and compares the text, caption, flags
 * and answer of what would have been shown. A call loads or takes a text, formats it, turns "|"
 * into line breaks and hands it to the installed window, whose answer it returns. With boxes
 * switched off, or with no window installed, nothing is shown and the answer is idOK. The
 * captions, the string table and the installed window are program-wide state, set up afresh by the
 * fixture. The last tests walk a chain of controls to show their hints as help.
 */
#include "core/messages/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/messages/program_ids.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "support/message_test.h"

namespace hqz {
namespace {

class MessageBoxTest : public test::TMessageTest {};

TEST_F(MessageBoxTest, CaptionsHaveFirmAndProgramFilledIn) {
  // The captions are kept in the program's code page, so they are converted to UTF-8 before they
  // are compared with the literals.
  const TCoreGlobals& g = CoreGlobals();
  EXPECT_EQ(ToUtf8(g.HelpCaption), "Velto HQZ - Pomoc");
  EXPECT_EQ(ToUtf8(g.ConfirmationCaption), "Velto HQZ - Potwierdzenie");
  EXPECT_EQ(ToUtf8(g.ErrorCaption), "Velto HQZ - Błąd");
  EXPECT_EQ(ToUtf8(g.WarningCaption), "Velto HQZ - Ostrzeżenie");
  EXPECT_EQ(ToUtf8(g.SeriousWarningCaption), "Velto HQZ - Poważne ostrzeżenie");
}

TEST_F(MessageBoxTest, ProgramIdentifiers) {
  // The fixture fills in the captions but not the identifiers, so they stay empty until
  // InitProgramIdentifiers runs.
  EXPECT_EQ(CoreGlobals().ProgramId, "");
  InitProgramIdentifiers();
  EXPECT_EQ(CoreGlobals().ProgramId, "HQZ_4_7Pro_Velto");
  EXPECT_EQ(CoreGlobals().ProgramFamilyId, "HQZ_4_7Pro");
}

TEST_F(MessageBoxTest, EachKindHasItsCaptionAndFlags) {
  const TCoreGlobals& g = CoreGlobals();
  struct Case {
    const char* name;
    // Holding the call as a function delays it until the loop has cleared the boxes, so each box
    // is matched to its own case.
    std::function<int()> show;
    const std::string& caption;
    uint32_t flags;
  };
  const uint32_t id = 1533;  // "Brak argumentu"
  // The flags are listed without mbTaskModal, which the loop adds for each kind. The questions
  // about an error carry the confirmation caption, not the error caption, and differ from a plain
  // question only in their flags: 20 against 36.
  const Case cases[] = {
      {"ShowHelpId", [&] { return ShowHelpId(id); }, g.HelpCaption, 64},
      {"ShowHelp", [] { return ShowHelp("t"); }, g.HelpCaption, 64},
      {"ShowInfoId", [&] { return ShowInfoId(id); }, g.ConfirmationCaption, 64},
      {"ShowInfo", [] { return ShowInfo("t"); }, g.ConfirmationCaption, 64},
      {"ShowErrorId", [&] { return ShowErrorId(id); }, g.ErrorCaption, 16},
      {"ShowErrorFmt", [] { return ShowErrorFmt("%s", {"t"}); }, g.ErrorCaption, 16},
      {"ShowError", [] { return ShowError("t"); }, g.ErrorCaption, 16},
      {"ConfirmWarning", [] { return ConfirmWarning("t"); }, g.WarningCaption, 49},
      {"ConfirmSeriousWarning", [] { return ConfirmSeriousWarning("t"); }, g.SeriousWarningCaption, 129},
      {"AskYesNoId", [&] { return AskYesNoId(id); }, g.ConfirmationCaption, 36},
      {"AskYesNoStr", [] { return AskYesNoStr("t"); }, g.ConfirmationCaption, 36},
      {"AskYesNoCancelId", [&] { return AskYesNoCancelId(id); }, g.ConfirmationCaption, 35},
      {"AskErrorYesNoId", [&] { return AskErrorYesNoId(1531, {"x"}); }, g.ConfirmationCaption, 20},
      {"AskErrorYesNoFmt", [] { return AskErrorYesNoFmt("%s", {"t"}); }, g.ConfirmationCaption, 20},
  };
  // idNo differs from the idOK given when nothing is shown, so getting it back proves that the
  // answer came from the window.
  boxes.Answer = idNo;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Clear();
    EXPECT_EQ(c.show(), idNo);
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.Calls[0].Caption, c.caption);
    EXPECT_EQ(boxes.Calls[0].Flags, c.flags | mbTaskModal);
  }
}

TEST_F(MessageBoxTest, TextsOfIdsAreLoadedAndFormatted) {
  // The low 16 bits hold the text id and the bits above them the level: 0x705FB splits into 7 and
  // 0x05FB, which is 1531. The level must be removed before the text is looked up.
  const uint32_t withLevel = 0x705FB;  // level code 7, text 1531
  ShowErrorId(withLevel, {"abc"});
  EXPECT_EQ(ToUtf8(boxes.LastText()),
            "Wprowadzona wielkość '!B"
            "abc"
            "!b' nie jest liczbą lub nie mieści się w dopuszczalnym zakresie.");
  // Without arguments the text is shown as stored, "%S" and all.
  ShowErrorId(1531);
  EXPECT_EQ(boxes.LastText(), LoadStr(1531));
  // A missing text gives an empty text, and the box is still shown.
  boxes.Clear();
  ShowErrorId(64999);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), "");
}

TEST_F(MessageBoxTest, BarBecomesLineBreakAfterFormattingForIdsBeforeForTexts) {
  StringTable().Set(60001, "one|two %s");
  // For an id, formatting comes first: "one|two a|b" is complete before the bars are replaced, so
  // the bar inside the argument breaks the line too.
  ShowInfoId(60001, {"a|b"});
  EXPECT_EQ(boxes.LastText(), "one\r\ntwo a\r\nb");
  ShowInfoId(60001);
  EXPECT_EQ(boxes.LastText(), "one\r\ntwo %s");
  // Here the bars of the format are replaced before the argument goes in, so the bar in "a|b" is
  // shown as it is.
  ShowErrorFmt("one|two %s", {"a|b"});
  EXPECT_EQ(boxes.LastText(), "one\r\ntwo a|b");
  ShowError("one|two %s");  // a plain text is not formatted
  EXPECT_EQ(boxes.LastText(), "one\r\ntwo %s");
}

TEST_F(MessageBoxTest, FormatErrorShowsTheRawText) {
  StringTable().Set(60002, "value %d of %s|end");
  // An argument that does not fit its placeholder must not throw out of a message call. The
  // unformatted text is shown instead, still with its bar turned into a line break.
  EXPECT_NO_THROW(ShowErrorId(60002, {"text instead of a number"}));
  EXPECT_EQ(boxes.LastText(), "value %d of %s\r\nend");
  EXPECT_NO_THROW(ShowErrorFmt("%s and %s", {"only one"}));
  EXPECT_EQ(boxes.LastText(), "%s and %s");
  // FormatMessageId leaves the bar in place; the line break is made only on the way to the window.
  EXPECT_EQ(FormatMessageId(60002, {}), "value %d of %s|end");
}

TEST_F(MessageBoxTest, SwitchedOffEveryBoxAnswersOneAndShowsNothing) {
  boxes.Answer = idNo;
  SetMessageBoxesEnabled(false);
  // The window would answer idNo, yet idOK comes back, so callers go on as if the question had
  // been confirmed.
  EXPECT_EQ(AskYesNoStr("?"), idOK);
  EXPECT_EQ(AskYesNoCancelId(1510), idOK);
  EXPECT_EQ(ShowErrorId(60002, {1}), idOK);
  EXPECT_TRUE(boxes.Calls.empty());
  SetMessageBoxesEnabled(true);
  EXPECT_EQ(AskYesNoStr("?"), idNo);
}

TEST_F(MessageBoxTest, SwitchRestoresThePreviousStateAlsoOnAnException) {
  try {
    TMessageBoxesSwitch off(false);
    EXPECT_FALSE(MessageBoxesEnabled());
    {
      // The inner switch has to restore "off", the state it found, and not a fixed "on". The outer
      // one restores "on" while the exception unwinds the block.
      TMessageBoxesSwitch on(true);
      EXPECT_TRUE(MessageBoxesEnabled());
    }
    EXPECT_FALSE(MessageBoxesEnabled());
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(MessageBoxesEnabled());
}

TEST_F(MessageBoxTest, AnswersComeFromTheWindow) {
  // Queued answers are used up in order; the third question finds the queue empty and gets the
  // standing answer.
  boxes.QueuedAnswers = {idCancel, idYes};  // Esc in a question gives 2
  EXPECT_EQ(AskYesNoStr("?"), idCancel);
  EXPECT_EQ(AskYesNoStr("?"), idYes);
  EXPECT_EQ(AskYesNoStr("?"), idOK);
}

TEST_F(MessageBoxTest, RightToLeftAddsTheReadingFlag) {
  CoreGlobals().RightToLeftReading = true;
  ShowError("x");
  EXPECT_EQ(boxes.Calls.back().Flags, 16u | mbTaskModal | mbRtlReading);
}

// A plain TEST, because the fixture would install a window. It therefore has to reset the globals
// itself.
TEST(MessageBoxNoWindow, WithoutAWindowEveryBoxAnswersOne) {
  ResetCoreGlobals();
  EXPECT_EQ(AskYesNoStr("?"), idOK);
  {
    // The recorder installs itself when constructed and is removed when the block ends, leaving no
    // pointer to a destroyed object.
    TRecordingMessageBoxes boxes(idNo);
    EXPECT_EQ(InstalledMessageBoxes(), &boxes);
    EXPECT_EQ(AskYesNoStr("?"), idNo);
  }
  EXPECT_EQ(InstalledMessageBoxes(), nullptr);
}

// A control for the help functions to work on. The parent is a plain pointer that is not owned, so
// parents must be declared before their children and outlive them.
class TTestControl : public IHelpControl {
 public:
  TTestControl(std::string hint, int context, TTestControl* parent = nullptr, bool windowed = true)
      : hint_(std::move(hint)), context_(context), parent_(parent), windowed_(windowed) {}
  std::string Hint() const override { return hint_; }
  int HelpContext() const override { return context_; }
  // A context of -1 means help is switched off for the moment. Counting these calls reveals it
  // afterwards, when the old context is already back.
  void SetHelpContext(int c) override {
    context_ = c;
    if (c == -1) ++suppressed;
  }
  IHelpControl* Parent() const override { return parent_; }
  bool IsWindowed() const override { return windowed_; }
  int suppressed = 0;

 private:
  std::string hint_;
  int context_;
  TTestControl* parent_;
  bool windowed_;
};

TEST_F(MessageBoxTest, F1ShowsTheLongHintAndConsumesTheKey) {
  TTestControl form("", 0);
  TTestControl panel("", 7, &form);
  // The search for a help context goes upwards from the edit, whose 0 means none, and stops at the
  // panel with 7, so the form is never touched. The part of the hint after "|" is the long text.
  TTestControl edit("Short|Long help text", 0, &panel);
  uint16_t key = kKeyF1;
  boxes.Answer = idOK;
  EXPECT_EQ(ControlF1Hint(edit, key), idOK);
  EXPECT_EQ(key, 0);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Text, "Long help text");
  EXPECT_EQ(boxes.Calls[0].Caption, CoreGlobals().HelpCaption);
  EXPECT_EQ(boxes.Calls[0].Flags, 64u | mbTaskModal);
  // The nearest control with a help context had it switched off meanwhile, and back.
  EXPECT_EQ(panel.suppressed, 1);
  EXPECT_EQ(panel.HelpContext(), 7);
  EXPECT_EQ(form.suppressed, 0);
}

TEST_F(MessageBoxTest, F1WithABlankLongHintLeavesTheKey) {
  TTestControl edit("Short|   ", 0);
  uint16_t key = kKeyF1;
  // The context is switched off and restored even though there is nothing to show. The key stays
  // set, so other code can still handle it.
  EXPECT_EQ(ControlF1Hint(edit, key), idOK);
  EXPECT_EQ(key, kKeyF1);
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(edit.suppressed, 1);  // the topmost control stood in
  EXPECT_EQ(edit.HelpContext(), 0);

  // A key other than F1 is left alone, even on a control with a long hint.
  uint16_t other = 113;
  TTestControl full("Short|Long", 0);
  EXPECT_EQ(ControlF1Hint(full, other), idOK);
  EXPECT_EQ(other, 113);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(MessageBoxTest, ControlHelpHint) {
  TTestControl windowed("Short|Long", 0);
  // The last argument makes this a control without a window of its own, for which the hint is not
  // split.
  TTestControl label("Short|Long", 0, nullptr, false);
  ShowControlHelpHint(windowed);
  ShowControlHelpHint(label);
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(boxes.Calls[0].Text, "Long");
  EXPECT_EQ(boxes.Calls[1].Text, "Short\r\nLong");  // the whole hint, its "|" a line break
}

}  // namespace
}  // namespace hqz
