/*
 * Feeds typed text to the functions that turn it into numbers, booleans and dates, and compares
 * three results of a call: the return value, the variable passed by reference, and the report kept
 * in the shared CheckResult() or shown in a message box. Text goes through parsing, then a
 * conversion or range check, and only a success writes the variable. A refused entry leaves the
 * old value standing and records its reason, even when boxes are suppressed. Boxes and the check
 * result live on from one call to the next within a test, so steps that count boxes clear them
 * first.
 */
#include "core/input/value_entry.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/input/calc_express.h"
#include "core/messages/message_box.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "support/message_test.h"

namespace hqz {
namespace {

class ValueEntryTest : public test::TMessageTest {};

// A blank text is a successful entry that yields the no-value marker, not an error. No case
// expects 0, the starting value of x, so a call that returned true without writing x would be
// noticed.
TEST_F(ValueEntryTest, Doubles) {
  struct Case {
    const char* text;
    double want;
  };
  // Comma and point both work as the decimal sign, and blanks are dropped even inside a number: "1
  // 000" is 1000. The exponent applies to the comma form too: "-1,5e2" is -1.5 * 100 = -150.
  const Case cases[] = {
      {"  ", kNoValueFloat}, {"", kNoValueFloat}, {"2,5", 2.5},    {"2.5", 2.5},     {"=3*4", 12},
      {" = 3 * 4 ", 12},     {"3*4=", 12},        {"1 000", 1000}, {"-1,5e2", -150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double x = 0;
    EXPECT_TRUE(StrToFloatValue(c.text, x));
    EXPECT_EQ(x, c.want);
    EXPECT_EQ(StrToFloatOrNoValue(c.text), c.want);
  }
  EXPECT_TRUE(boxes.Calls.empty());
  // This form has no success flag, so a refused text and a blank one give the caller the same
  // marker.
  EXPECT_EQ(StrToFloatOrNoValue("abc"), kNoValueFloat);
}

TEST_F(ValueEntryTest, BothSeparatorsOnACommaLocale) {
  // The separator is a program-wide setting; the fixture's TearDown resets it, so the comma does
  // not reach the next test.
  CoreGlobals().DecimalSeparator = ",";
  double x = 0;
  EXPECT_TRUE(StrToFloatValue("2.5", x));
  EXPECT_EQ(x, 2.5);
  EXPECT_TRUE(StrToFloatValue("2,5*2", x));
  EXPECT_EQ(x, 5);
}

TEST_F(ValueEntryTest, FailedEntryKeepsTheOldValueAndSaysWhy) {
  // A start value that is neither 0 nor the marker shows that the failure left x alone.
  double x = 7.5;
  EXPECT_FALSE(StrToFloatValue("12a", x));
  EXPECT_EQ(x, 7.5);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.Calls[0].Text),
            "Wprowadzona wielkość '!B12a!b' nie jest liczbą lub nie mieści się w dopuszczalnym zakresie.");
  // The box and the check result word the same failure differently: the box speaks of an entered
  // value, GetText() of an entered expression.
  EXPECT_EQ(CheckResult().Kind(), ckWrongText);
  EXPECT_EQ(ToUtf8(CheckResult().GetText()), "Wprowadzone wyrażenie '!B12a!b' nie jest liczbą.");
  // Without message boxes the check result still tells.
  boxes.Clear();
  // The false argument silences the box for this call only; the global switch is still on
  // afterwards. Division by zero has no kind of its own, so its sentence is carried in FreeText.
  EXPECT_FALSE(StrToFloatValueMsg("2/0", false, x));
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_TRUE(MessageBoxesEnabled());
  EXPECT_EQ(CheckResult().Kind(), ckFreeText);
  EXPECT_EQ(CheckResult().FreeText, "Dzielenie przez zero");
  EXPECT_EQ(x, 7.5);
}

// A text that is no number: message 1531 with the text, and a check result
// of kind 5 (wrong text) whose own wording names the entered text.
TEST_F(ValueEntryTest, TextThatIsNoNumber) {
  struct Case {
    const char* text;
    const char* quoted;  // the part the message names
  };
  // The box quotes only the part that could not be read, while the check result keeps the whole
  // entry: for " 2 + Abc " the box names "Abc" and EnteredText holds all of it, outer blanks
  // included.
  const Case cases[] = {{"abc", "abc"}, {"x", "x"}, {" 2 + Abc ", "Abc"}, {"12a", "12a"}, {"#", "#"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Both parsers must report alike. Clearing the boxes in each pass lets the size check mean
    // exactly one box per call.
    for (const bool simple : {false, true}) {
      boxes.Clear();
      double x = 3;
      EXPECT_FALSE(simple ? ParseExpressionSimple(c.text, x) : StrToFloatValue(c.text, x));
      EXPECT_EQ(x, 3);
      ASSERT_EQ(boxes.Calls.size(), 1u);
      EXPECT_EQ(boxes.Calls[0].Text, FormatMessageId(kMsgNotANumber, {c.quoted}));
      EXPECT_EQ(CheckResult().Kind(), ckWrongText);
      EXPECT_EQ(CheckResult().ValueKind, vkFloat);
      EXPECT_EQ(CheckResult().EnteredText, c.text);
      EXPECT_EQ(CheckResult().GetText(), FormatMessageId(kMsgNotANumberExpression, {c.text}));
    }
  }
}

// Typing the no-value marker (in any form) must not clear a value silently.
TEST_F(ValueEntryTest, NoValueMarkerIsRefused) {
  // The marker is refused by its computed value, not its spelling: "-1e17*1" and "-(1e17)" only
  // arrive at it after evaluation. The message then quotes the full text, as no single part of it
  // is wrong.
  for (const char* text : {"-1e17", "-1E+17", " = -100000000000000000", "-1e17*1", "-(1e17)"}) {
    SCOPED_TRACE(text);
    for (const bool simple : {false, true}) {
      boxes.Clear();
      double x = 3;
      EXPECT_FALSE(simple ? ParseExpressionSimple(text, x) : StrToFloatValue(text, x));
      EXPECT_EQ(x, 3);
      ASSERT_EQ(boxes.Calls.size(), 1u);
      EXPECT_EQ(boxes.Calls[0].Text, FormatMessageId(kMsgNotANumber, {text}));
      EXPECT_EQ(CheckResult().Kind(), ckWrongText);
    }
  }
  double x = 0;
  // Doubles near 1e17 lie 16 apart, so adding 100 moves the result by 96, off the marker, and it
  // counts as an ordinary number. Adding less than 8 would round back to the marker.
  EXPECT_TRUE(StrToFloatValue("-1e17+100", x));
  EXPECT_EQ(x, -1e17 + 100);
}

// Value entry and the simple parser share the parse and the messages; they
// differ only in the "=" signs they drop and in the length they read.
TEST_F(ValueEntryTest, EntryAndSimpleParserDifferOnlyInTheirRule) {
  struct Case {
    const char* text;
    bool entryOk, simpleOk;
    double value;
  };
  // Value entry drops "=" wherever it stands, so "2=3" joins up to 23. The simple parser accepts a
  // leading "=" but refuses one in the middle or at the end.
  const Case cases[] = {
      {"=3*4", true, true, 12},    {"3*4=", true, false, 12}, {"2=3", true, false, 23},
      {"1 000", true, true, 1000}, {"5.", true, true, 5},     {"2*3,5", true, true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double entered = 0, simple = 0;
    EXPECT_EQ(StrToFloatValue(c.text, entered), c.entryOk);
    EXPECT_EQ(ParseExpressionSimple(c.text, simple), c.simpleOk);
    // A refused text leaves the variable at its initial 0, hence the 0 expected for those cases.
    EXPECT_EQ(entered, c.entryOk ? c.value : 0);
    EXPECT_EQ(simple, c.simpleOk ? c.value : 0);
  }
  boxes.Clear();
  double x = 0;
  // A closing bracket with none open is reported as an invalid operator, and FreeText repeats the
  // sentence of the box.
  EXPECT_FALSE(StrToFloatValue("1)+(2", x));
  EXPECT_EQ(ToUtf8(boxes.LastText()), "Nieprawidłowy operator '!B)!b'");
  EXPECT_EQ(CheckResult().Kind(), ckFreeText);
  EXPECT_EQ(ToUtf8(CheckResult().FreeText), "Nieprawidłowy operator '!B)!b'");
}

TEST_F(ValueEntryTest, SimpleParserOwnNormalisation) {
  double x = 0;
  EXPECT_TRUE(ParseExpressionSimple("  =2 * 3", x));
  EXPECT_EQ(x, 6);
  EXPECT_FALSE(ParseExpressionSimple("2=3", x));
  EXPECT_EQ(ToUtf8(boxes.LastText()), "Nieprawidłowy operator '!B=!b'");
  // The text is 1019 blanks, five ones and "999", 1027 characters in all. The cut at 1024 comes
  // before the blanks are dropped; the other way round, all eight digits would survive and give
  // 11111999.
  EXPECT_TRUE(ParseExpressionSimple(std::string(1024, '1').replace(0, 1019, std::string(1019, ' ')) + "999", x));
  EXPECT_EQ(x, 11111);  // the text is cut after 1024 characters
  EXPECT_TRUE(ParseExpressionSimple(" ", x));
  EXPECT_EQ(x, kNoValueFloat);
}

TEST_F(ValueEntryTest, WholeNumbers) {
  struct Case {
    const char* text;
    bool ok;
    // 64 bits let one table type hold negative values as well as 4294967295, the largest unsigned
    // 32-bit value.
    int64_t want;  // the value after the call; all start at their marker
  };
  // Fractions are rounded, with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  // The lowest accepted value is -2147483646; one less is refused.
  const Case ints[] = {
      {"", true, kNoValueInt},
      {"2,5", true, 2},
      {"3.5", true, 4},
      {"-2147483646", true, -2147483646},
      {"2147483647", true, 2147483647},
      {"1e12", false, kNoValueInt},
      {"-2147483647", false, kNoValueInt},
      {"x", false, kNoValueInt},
  };
  for (const auto& c : ints) {
    SCOPED_TRACE(c.text);
    int32_t i = kNoValueInt;
    EXPECT_EQ(StrToIntValue(c.text, i), c.ok);
    EXPECT_EQ(i, c.want);
  }
  // 255 is the byte marker, so entry ends at 254 and a typed "255" is refused. The range is
  // checked on the rounded number, which is why "-0,4" passes as 0.
  const Case bytes[] = {{"254", true, 254},  {"0", true, 0},     {"", true, 255},  {"255", false, 255},
                        {"300", false, 255}, {"-3", false, 255}, {"-0,4", true, 0}};
  for (const auto& c : bytes) {
    SCOPED_TRACE(c.text);
    uint8_t b = kNoValueByte;
    EXPECT_EQ(StrToByteValue(c.text, b), c.ok);
    EXPECT_EQ(b, c.want);
  }
  // As with bytes, the highest value of the type is the marker, so 65535 can result from a blank
  // text but cannot be typed.
  const Case words[] = {{"65534", true, 65534},
                        {"65535", false, 0xFFFF},
                        {"70000", false, 0xFFFF},
                        {"-1", false, 0xFFFF},
                        {"", true, 0xFFFF}};
  for (const auto& c : words) {
    SCOPED_TRACE(c.text);
    uint16_t w = kNoValueWord;
    EXPECT_EQ(StrToWordValue(c.text, w), c.ok);
    EXPECT_EQ(w, c.want);
  }
  const Case longWords[] = {{"4294967294", true, 4294967294},
                            {"4294967295", false, 4294967295},
                            {"-1", false, 4294967295},
                            {"", true, 4294967295}};
  for (const auto& c : longWords) {
    SCOPED_TRACE(c.text);
    uint32_t l = 4294967295u;
    EXPECT_EQ(StrToLongWordValue(c.text, l), c.ok);
    EXPECT_EQ(l, c.want);
  }
}

TEST_F(ValueEntryTest, OverRangeWholeNumberFailsWithTheRangeMessage) {
  uint8_t b = 17;
  EXPECT_FALSE(StrToByteValue("300", b));
  EXPECT_EQ(b, 17);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.Calls[0].Text), "Wprowadzona wartość !B300!b nie mieści się w przedziale 0 .. 254.");
  EXPECT_EQ(CheckResult().Kind(), ckOutOfRange);
  // Value keeps the number as entered, 300, although it would not fit the byte it was meant for.
  EXPECT_EQ(CheckResult().Value, 300);
  EXPECT_EQ(CheckResult().MaxValue, 254);

  int32_t i = 5;
  boxes.Clear();
  // 1e12 is a readable number that is too large for 32 bits, so the kind is out of range and not
  // wrong text.
  EXPECT_FALSE(StrToIntValueMsg("1e12", false, i));
  EXPECT_EQ(i, 5);
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(CheckResult().Kind(), ckOutOfRange);
}

TEST_F(ValueEntryTest, FloatRange) {
  struct Case {
    double x, min, max;
    bool ok;
  };
  // Both limits belong to the range, and the marker passes whatever the limits are, because a
  // missing value is not judged here.
  const Case cases[] = {
      {kNoValueFloat, 0, 1, true},
      {0, 0, 1, true},
      {1, 0, 1, true},
      {5, 3, 1, true},  // an empty range checks nothing
      {1.5, 0, 1, false},
      {-0.1, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // A kind left over from an earlier failure is planted first, so a passing check has to reset
    // it to ckNone.
    CheckResult().SetId(ckWrongText);
    EXPECT_EQ(CheckFloatRange(-1, c.x, c.min, c.max), c.ok);
    EXPECT_EQ(CheckResult().Kind(), c.ok ? ckNone : ckOutOfRange);
  }
  EXPECT_TRUE(boxes.Calls.empty());  // a negative id shows nothing

  EXPECT_FALSE(CheckFloatRange(0, 1.5, 0, 1));
  EXPECT_EQ(ToUtf8(boxes.LastText()), "Wprowadzona wartość !B1.5!b nie mieści się w przedziale 0 .. 1.");
  // Id 0 selects the built-in range message; a positive id selects a text from the string table,
  // formatted with the value, the minimum and the maximum in that order.
  StringTable().Set(60200, "%g poza %g..%g");
  EXPECT_FALSE(CheckFloatRange(60200, 1.5, 0, 1));
  EXPECT_EQ(boxes.LastText(), "1.5 poza 0..1");
  EXPECT_EQ(CheckResult().ValueKind, vkFloat);
  EXPECT_EQ(CheckResult().MinValue, 0);

  boxes.Clear();
  EXPECT_TRUE(CheckFloatRequired(0, 0.5, 0, 1));
  // The required form refuses the marker that CheckFloatRange lets through, and reports it as
  // missing instead of out of range.
  EXPECT_FALSE(CheckFloatRequired(0, kNoValueFloat, 0, 1));
  EXPECT_EQ(CheckResult().Kind(), ckMissingValue);
  EXPECT_EQ(ToUtf8(boxes.LastText()), "W polu nie została podana prawidłowa wartość liczbowa.");
  EXPECT_FALSE(CheckFloatRequired(0, 2, 0, 1));
  EXPECT_EQ(CheckResult().Kind(), ckOutOfRange);
}

TEST_F(ValueEntryTest, FloatInRangeKeepsTheEnteredText) {
  EXPECT_TRUE(StrToFloatInRange("0,5", 0, 0, 1));
  // "2*1" evaluates to 2, above the limit of 1. The report keeps the typed expression, not its
  // result, and does so for the unreadable "2*" as well.
  EXPECT_FALSE(StrToFloatInRange("2*1", 0, 0, 1));
  EXPECT_EQ(CheckResult().Kind(), ckOutOfRange);
  EXPECT_EQ(CheckResult().EnteredText, "2*1");
  EXPECT_FALSE(StrToFloatInRange("2*", 0, 0, 1));
  EXPECT_EQ(CheckResult().EnteredText, "2*");
}

TEST_F(ValueEntryTest, Booleans) {
  const TBoolCaptions captions{"Nie", "Tak"};
  struct Case {
    const char* text;
    bool ok, want;
  };
  // Case and outer blanks do not matter. Besides true, false, 1, -1 and 0, a text matches when it
  // begins a caption: "ta" fits "Tak", but "takk" is longer than the caption and fails. Blank
  // counts as false.
  const Case cases[] = {
      {"true", true, true}, {"TRUE", true, true}, {" FaLsE ", true, false}, {"1", true, true},
      {"-1", true, true},   {"0", true, false},   {"", true, false},        {"ta", true, true},
      {"n", true, false},   {"TAK", true, true},  {"takk", false, false},   {"2", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    bool b = false;
    EXPECT_EQ(StrToBoolValue(c.text, captions, b), c.ok);
    EXPECT_EQ(b, c.want);
  }
  bool b = true;
  boxes.Clear();
  EXPECT_FALSE(StrToBoolValue(ToCp1250("może"), captions, b));
  EXPECT_TRUE(b);
  EXPECT_EQ(CheckResult().Kind(), ckWrongText);
  EXPECT_EQ(CheckResult().ValueKind, vkBoolean);
  EXPECT_EQ(ToUtf8(boxes.LastText()), "Wprowadzony tekst '!Bmoże!b' nie jest wartością logiczną");
  // A success clears the kind left by the failure before it.
  EXPECT_TRUE(StrToBoolValue("n", captions, b));
  EXPECT_EQ(CheckResult().Kind(), ckNone);
  // The text is trimmed before it is checked and shown.
  EXPECT_FALSE(StrToBoolValue(" 2 ", captions, b));
  EXPECT_EQ(CheckResult().EnteredText, "2");
  EXPECT_EQ(ToUtf8(boxes.LastText()), "Wprowadzony tekst '!B2!b' nie jest wartością logiczną");
  EXPECT_EQ(ToUtf8(CheckResult().GetText()), "Wprowadzony tekst '!B2!b' nie jest wartością logiczną");

  // A false caption is tried first.
  EXPECT_TRUE(StrToBoolValue("t", TBoolCaptions{ToCp1250("Tło"), "Tak"}, b));
  // "t" begins both "Tło" and "Tak", so the order of the two comparisons decides the answer.
  EXPECT_FALSE(b);

  // Blank text, which StrToBoolValue takes as false, is a missing value here.
  EXPECT_FALSE(StrToBoolRequired(" ", captions, b));
  EXPECT_EQ(CheckResult().Kind(), ckMissingValue);
  EXPECT_EQ(ToUtf8(boxes.LastText()), "W polu nie została podana prawidłowa wartość logiczna.");
  EXPECT_TRUE(StrToBoolRequired("tak", captions, b));
  EXPECT_TRUE(b);
}

TEST_F(ValueEntryTest, Dates) {
  struct Case {
    const char* text;
    bool required, want;
  };
  // The required flag matters for blank text only. Parts are separated by points, the year may be
  // short or left out, and the day must exist in its month: 29.02 passes for 2008, a leap year,
  // and fails for 2009.
  const Case cases[] = {
      {"", false, true},          {"  ", true, false},         {"31.12.2009", true, true},  {"1.2.2010", true, true},
      {"29.02.2008", true, true}, {"29.02.2009", true, false}, {"31.04.2010", true, false}, {"5.6.10", true, true},
      {"12.5", true, true},       {"2009-12-31", true, false}, {"1.13.2000", true, false},  {"1..2000", true, false},
      {"1.2.3.4", true, false},   {"a.b.c", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsDateText(c.text, c.required), c.want);
  }
  // IsDateText only answers; even the refused texts above showed no box.
  EXPECT_TRUE(boxes.Calls.empty());
}

}  // namespace
}  // namespace hqz
