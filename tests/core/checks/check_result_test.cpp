/*
 * Checks how a TCheckResult turns a recorded validation failure into text and a message box. A
 * test sets the kind, then fills the fields that the kind's wording uses, and GetText builds the
 * message from them. ShowCheckResult presents the shared CheckResult() instance, with the level
 * choosing caption and flags. The order matters: switching to another kind clears the fields, so
 * values set earlier are lost. Polish texts are held in CP1250 and converted on the way in and
 * out.
 */
#include "core/checks/check_result.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "support/message_test.h"

namespace hqz {
namespace {

class CheckResultTest : public test::TMessageTest {};

TEST_F(CheckResultTest, TextsOfTheKinds) {
  struct Case {
    int32_t kind;
    uint8_t valueKind;
    const char* caption;
    const char* want;
  };
  // An empty caption selects a wording without a field name, and valueKind picks among variants:
  // ckMissingValue with vkBoolean speaks of a logical value, with vkFloat of a number. Kinds 12
  // and 100 have no wording and give an empty text, 12 even with a caption.
  const Case cases[] = {
      {ckNone, 0, "", ""},
      {ckMissingValue, 0, "", "Pole nie może pozostać puste."},
      {ckMissingValue, vkLookup, "Typ", "Pole '!BTyp!_!b' nie może pozostać puste."},
      {ckMissingValue, vkBoolean, "Aktywne", "W polu '!BAktywne!_!b' nie została podana prawidłowa wartość logiczna."},
      {ckMissingValue, 8, "", "W polu nie został podany symbol."},
      {ckMissingValue, vkFloat, "", "W polu nie została podana prawidłowa wartość liczbowa."},
      {ckNoCatalogueElement, 8, "", "W katalogu '!BRury!b' nie ma elementu o symbolu '!BX1!b'."},
      {ckNoCatalogueElement, 8, "Rura", "Pole '!BRura!_!b': W katalogu '!BRury!b' nie ma elementu o symbolu 'X1'."},
      {ckElementNotAllowed, 8, "", "Element o symbolu '!BX1!b' nie może być zastosowany w tym miejscu."},
      {ckInvalidSymbol, 8, "Rura", "Wprowadzony w polu '!BRura!_!b' tekst '!BX1!b' nie jest prawidłowym symbolem."},
      {ckWrongText, 1, "", "W polu podano nieprawidłową wartość '!BX1!b'."},
      {ckWrongText, vkBoolean, "", "Wprowadzony tekst '!BX1!b' nie jest wartością logiczną"},
      {ckWrongText, 9, "", "Wprowadzony tekst '!BX1!b' nie jest prawidłowym symbolem."},
      {ckWrongText, vkLookup, "Typ",
       "Wprowadzony tekst '!BX1!b' nie występuje w liście tekstów związanych z polem  'Typ!_'."},
      {ckWrongText, vkFloat, "L", "Wprowadzone w polu '!BL!_!b' wyrażenie '!BX1!b' nie jest liczbą."},
      {ckOutOfRange, vkFloat, "",
       "W polu podana została liczba !B12.5!b nie mieszcząca się w dopuszczalnym zakresie 0 .. 10 m."},
      {ckOutOfRange, vkFloat, "L",
       "W polu '!BL!_!b' podana została liczba !B12.5!b nie mieszcząca się w dopuszczalnym zakresie 0 .. 10 m."},
      {ckUnknownVariable, vkFloat, "", "W wyrażeniu podano nieistniejący symbol zmiennej '!Bzz!b'."},
      {ckFreeText, vkFloat, "", "wolny tekst"},
      {ckFreeText, vkFloat, "L", "Pole  '!BL!_!b': wolny tekst"},
      {ckVariableWithoutValue, vkFloat, "L",
       "W wyrażeniu w polu '!BL!_!b' zmienna o symbolu '!Bzz!b' nie ma przypisanej wartości."},
      {ckNotInList, 0, "", "Wprowadzony tekst '!BX1!b' nie występuje w liście tekstów związanych z polem."},
      {ckNotADate, 0, "", "Wprowadzony tekst '!BX1!b' nie jest datą"},
      {12, 0, "L", ""},
      {100, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    TCheckResult r;
    // The kind goes first: setting it later would clear the fields filled below.
    r.SetId(c.kind);
    r.ValueKind = c.valueKind;
    r.FieldCaption = ToCp1250(c.caption);
    // These values are the same for all rows; the expected text shows which of them a kind uses.
    // ckOutOfRange prints 12.5, 0, 10 and m, but not X1.
    r.EnteredText = "X1";
    r.CatalogueName = "Rury";
    r.VarSymbol = "zz";
    r.FreeText = ToCp1250("wolny tekst");
    r.Value = 12.5;
    r.MinValue = 0;
    r.MaxValue = 10;
    r.Units = "m";
    EXPECT_EQ(ToUtf8(r.GetText()), c.want);
  }
}

TEST_F(CheckResultTest, MessageKinds) {
  TCheckResult r;
  // The part above the low 16 bits is a level code that is mapped, not copied: code 6 gives level
  // 7 here, while code 1 in 0x105FB gives level 1.
  r.SetMessageId(vkFloat, 0x605FF);  // text 1535 at level code 6
  EXPECT_EQ(r.Kind(), ckMessage);
  EXPECT_EQ(r.Level, 7);
  EXPECT_EQ(r.ValueKind, vkFloat);
  EXPECT_EQ(r.GetText(), "Dzielenie przez zero");
  r.SetMessageId(0, 0x105FB, {"2x"});
  EXPECT_EQ(r.Level, 1);
  EXPECT_EQ(ToUtf8(r.GetText()),
            "Wprowadzona wielkość '!B2x!b' nie jest liczbą lub nie mieści się w dopuszczalnym zakresie.");

  // From 128 on the kind is a message id formatted with the parameter lists.
  TCheckResult m;
  m.SetId(1516);
  // Parameters are used in the order added: 9 is the value, 1 and 5 are the limits.
  m.AddIntParam(9);
  m.AddIntParam(1);
  m.AddIntParam(5);
  EXPECT_EQ(ToUtf8(m.GetText()), "Liczba kopii !B9!b nie mieści się w zakresie 1 .. 5.");
}

TEST_F(CheckResultTest, SameKindKeepsFieldsOtherKindClearsThem) {
  TCheckResult r;
  r.SetId(ckWrongText);
  r.EnteredText = "abc";
  r.Level = 3;
  r.SetId(ckWrongText);
  EXPECT_EQ(r.EnteredText, "abc");
  r.SetId(ckOutOfRange);
  EXPECT_EQ(r.EnteredText, "");
  EXPECT_EQ(r.Level, 0);
  // Cleared numbers go back to the no-value marker, whereas the level goes back to 0.
  EXPECT_EQ(r.Value, kNoValueFloat);

  r.SetMessageId(0, 1535);
  r.EnteredText = "x";
  r.AddParamStr("p");
  r.Clear();
  EXPECT_EQ(r.Kind(), ckNone);
  EXPECT_EQ(r.EnteredText, "");
  EXPECT_EQ(r.TextCount(), 0);
  EXPECT_EQ(r.MessageText, "Dzielenie przez zero");  // left for the next SetMessageId
  // Without a failure Clear leaves everything alone.
  r.EnteredText = "kept";
  r.Clear();
  EXPECT_EQ(r.EnteredText, "kept");
}

TEST_F(CheckResultTest, CopyTo) {
  TCheckResult r;
  r.SetId(ckOutOfRange);
  r.ValueKind = vkFloat;
  r.Value = 5;
  r.MinValue = 1;
  r.MaxValue = 2;
  r.EnteredText = "5";
  r.FieldCaption = "L";
  r.Units = "m";
  r.FreeText = "f";
  r.Level = 6;
  r.MessageText = "not copied";
  r.AddParamStr("not copied");

  // CopyTo gets an empty pointer and creates the TCheckResult itself; the caller owns it through
  // dest.
  std::unique_ptr<TParamsObject> dest;
  r.CopyTo(dest);
  auto* copy = dynamic_cast<TCheckResult*>(dest.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Kind(), ckOutOfRange);
  EXPECT_EQ(copy->Value, 5);
  EXPECT_EQ(copy->MaxValue, 2);
  EXPECT_EQ(copy->FieldCaption, "L");
  EXPECT_EQ(copy->Level, 6);
  EXPECT_EQ(copy->MessageText, "");
  EXPECT_EQ(copy->TextCount(), 0);
  // The texts match without MessageText and the parameters, because ckOutOfRange is worded from
  // the fields that are copied.
  EXPECT_EQ(copy->GetText(), r.GetText());
}

TEST_F(CheckResultTest, ShownInTheBoxOfItsLevel) {
  const TCoreGlobals& g = CoreGlobals();
  struct Case {
    uint8_t level;
    const std::string* caption;  // none: nothing is shown
    uint32_t flags;
  };
  // Levels 0 and 8 share the box of level 4, 5 that of 1, and 6 that of 3. Levels 9 and 255 lie
  // beyond the known ones and show no box.
  const Case cases[] = {
      {0, &g.ErrorCaption, 16},   {1, &g.ConfirmationCaption, 64},
      {2, &g.HelpCaption, 64},    {3, &g.WarningCaption, 49},
      {4, &g.ErrorCaption, 16},   {5, &g.ConfirmationCaption, 64},
      {6, &g.WarningCaption, 49}, {7, &g.SeriousWarningCaption, 129},
      {8, &g.ErrorCaption, 16},   {9, nullptr, 0},
      {255, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    // The recorder keeps calls across rows, so it is emptied first; a size of 1 then means the box
    // of this row.
    boxes.Clear();
    CheckResult().SetId(ckFreeText);
    CheckResult().FreeText = "a|b";
    CheckResult().Level = c.level;
    ShowCheckResult();
    if (!c.caption) {
      EXPECT_TRUE(boxes.Calls.empty());
      continue;
    }
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.Calls[0].Caption, *c.caption);
    EXPECT_EQ(boxes.Calls[0].Flags, c.flags | mbTaskModal);
    // The | in the text becomes a line break, CR LF, in the box.
    EXPECT_EQ(boxes.Calls[0].Text, "a\r\nb");
  }
}

TEST_F(CheckResultTest, SharedInstanceIsResetWithTheGlobals) {
  // Separate calls of CheckResult() reach the same object, so a failure left by one test would be
  // seen by the next without the reset.
  CheckResult().SetId(ckWrongText);
  EXPECT_EQ(CheckResult().Kind(), ckWrongText);
  ResetCoreGlobals();
  EXPECT_EQ(CheckResult().Kind(), ckNone);
}

}  // namespace
}  // namespace hqz
