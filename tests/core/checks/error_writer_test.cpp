/*
 * Checks how an error writer treats posted items: shown at once in a message box, or kept in its
 * list while the global collecting flag is on. The cases build up from single items, with their
 * overrides, arguments and second messages, to whole checks run on an object. The current writer,
 * the collecting flag and the check result are global state, and a test that posts directly turns
 * the flag on first when it wants the items kept. A check run by a writer swaps in its own writer
 * and flag and puts the earlier ones back, which the last tests follow with an earlier writer,
 * without one, and when the check throws.
 */
#include "core/checks/error_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/objects/dat_object.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

// A data object whose check posts what the test asks for and records what it saw.
class TCheckedObject : public TDatObject {
 public:
  std::function<void(TCustomErrorsWriter&)> Check;
  int Calcs = 0, Calcs2 = 0;
  // Starts at a number that none of the tests expects, so a comparison can pass only after
  // SetErrorLevel was called.
  int32_t ErrorLevel = 12345;
  TCustomErrorsWriter* SeenWriter = nullptr;
  bool SeenCollecting = false;

  int32_t GetCalcValue(int32_t& flag, int32_t& value) override {
    ++Calcs;
    return TDatObject::GetCalcValue(flag, value);
  }
  int32_t GetCalcValue2(int32_t& flag, int32_t& value) override {
    ++Calcs2;
    return TDatObject::GetCalcValue2(flag, value);
  }
  int32_t AddErrors(TCustomErrorsWriter* writer) override {
    // The two globals are read during the check because the writer puts them back when the check
    // ends; afterwards the test could no longer see them.
    SeenWriter = ErrorsWriter();
    SeenCollecting = CollectingErrors();
    if (Check) Check(*writer);
    return 0;
  }
  void SetErrorLevel(int32_t level) override { ErrorLevel = level; }
};

class ErrorWriterTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    // Two marks let one posted pair prove both replacement and order: "okna" and "scianie" give
    // "Brak okna w scianie."
    StringTable().Set(60201, "Brak %S w %S.");
  }
};

// The level code sits above the low 16 bits: 0x704A2 >> 16 is 7. The level is one more than the
// code, and an id without a code has level 0.
constexpr int32_t kFatalMsg = 0x704A2;    // level code 7: level 8
constexpr int32_t kWarningMsg = 0x5EAD9;  // 60121 with level code 5: level 6
constexpr int32_t kTextsMsg = 60202;      // no level code

TEST_F(ErrorWriterTest, ShowsEachItemAtOnceWhileNothingCollects) {
  TErrorsWriter w;
  ASSERT_FALSE(CollectingErrors());
  w.AddErrorItemTexts(1, 2, 3, 4, 60201, "okna", "scianie");
  w.AddErrorItemId(kFatalMsg);
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(boxes.Calls[0].Text, "Brak okna w scianie.");
  EXPECT_EQ(boxes.Calls[0].Caption, CoreGlobals().ErrorCaption);
  EXPECT_EQ(boxes.Calls[0].Flags & 0xF0, mbIconError);
  EXPECT_EQ(w.Count(), 0);
  EXPECT_EQ(w.GetMaxLevel(), 0);  // nothing kept
  EXPECT_TRUE(w.Written);
}

TEST_F(ErrorWriterTest, CollectsWhileCollecting) {
  TErrorsWriter w;
  SetCollectingErrors(true);
  w.AddErrorItemTexts(1, 2, 3, 4, 60201, "okna", "scianie");
  w.AddErrorItemId(kFatalMsg);
  EXPECT_TRUE(boxes.Calls.empty());
  ASSERT_EQ(w.Count(), 2);
  EXPECT_EQ(w.Item(0)->GetText(), "Brak okna w scianie.");
  EXPECT_EQ(w.Item(0)->ErrorType, 1);
  EXPECT_EQ(w.Item(0)->ObjectRef, 2);
  EXPECT_EQ(w.Item(0)->SubRef, 3);
  EXPECT_EQ(w.Item(0)->FieldId, 4);
  EXPECT_EQ(w.Item(1)->MsgId, kFatalMsg);
  // 60201 has no level code and counts as 0, so the maximum comes from the second item.
  EXPECT_EQ(w.GetMaxLevel(), 8);

  w.Reset();
  EXPECT_EQ(w.Count(), 0);
  EXPECT_EQ(w.GetMaxLevel(), 0);
  EXPECT_FALSE(w.Written);
}

TEST_F(ErrorWriterTest, PostingGivesTheItemTheWritersLayout) {
  TErrorsWriter w;
  SetCollectingErrors(true);
  w.TreeLevel = 3;
  w.ShowNumber = false;
  w.CheckBox = false;
  // The item takes the writer's settings when it is posted. Changing them afterwards affects later
  // items only, so item 0 keeps tree level 3.
  w.AddErrorItemId(1);
  w.TreeLevel = 0;
  w.ShowNumber = true;
  w.AddErrorItemId(1);
  EXPECT_EQ(w.Item(0)->TreeLevel, 3);
  // Bit 0 is set in both items and ShowNumber adds 4, giving 1 with it off and 5 with it on.
  // CheckBox stays off for both, as nothing turns it on again.
  EXPECT_EQ(w.Item(0)->Flags, 1);
  EXPECT_EQ(w.Item(1)->TreeLevel, 0);
  EXPECT_EQ(w.Item(1)->Flags, 5);
}

TEST_F(ErrorWriterTest, OverridesReplaceOnlyWhenSet) {
  struct Case {
    const char* name;
    std::function<void(TCustomErrorsWriter&)> set;
    int32_t msgId, objectRef, errorType, subRef;
  };
  // Each row sets at most one override on a post with type 1, object 2 and sub 3. The last row
  // sets 0, which shows that 0 counts as a set value and that an unset override is marked in
  // another way.
  const Case cases[] = {
      {"none", [](TCustomErrorsWriter&) {}, 60201, 2, 1, 3},
      {"message", [](TCustomErrorsWriter& w) { w.MsgIdOverride = kFatalMsg; }, kFatalMsg, 2, 1, 3},
      {"object", [](TCustomErrorsWriter& w) { w.ObjectRefOverride = 70; }, 60201, 70, 1, 3},
      {"type", [](TCustomErrorsWriter& w) { w.ErrorTypeOverride = 9; }, 60201, 2, 9, 3},
      {"sub", [](TCustomErrorsWriter& w) { w.SubRefOverride = 0; }, 60201, 2, 1, 0},
  };
  for (const Case& c : cases) {
    TErrorsWriter w;
    SetCollectingErrors(true);
    c.set(w);
    w.AddErrorItemTexts(1, 2, 3, 4, 60201, "a", "b");
    ASSERT_EQ(w.Count(), 1) << c.name;
    const TErrorItem& item = *w.Item(0);
    EXPECT_EQ(item.MsgId, c.msgId) << c.name;
    EXPECT_EQ(item.ObjectRef, c.objectRef) << c.name;
    EXPECT_EQ(item.ErrorType, c.errorType) << c.name;
    EXPECT_EQ(item.SubRef, c.subRef) << c.name;
    EXPECT_EQ(w.GetMaxLevel(), c.msgId == kFatalMsg ? 8 : 0) << c.name;  // the level of the replaced id

    w.Reset();  // every override off again
    w.AddErrorItemTexts(1, 2, 3, 4, 60201, "a", "b");
    EXPECT_EQ(w.Item(0)->MsgId, 60201) << c.name;
    EXPECT_EQ(w.Item(0)->ObjectRef, 2) << c.name;
    EXPECT_EQ(w.Item(0)->ErrorType, 1) << c.name;
    EXPECT_EQ(w.Item(0)->SubRef, 3) << c.name;
  }
}

TEST_F(ErrorWriterTest, ADisabledWriterDropsItems) {
  TErrorsWriter w;
  w.Enabled = false;
  // Posted once with collecting off and once with it on, because the two paths end in different
  // places, a box and the list, and a disabled writer has to stop both.
  w.AddErrorItemId(kFatalMsg);
  SetCollectingErrors(true);
  w.AddErrorItemId(kFatalMsg);
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(w.Count(), 0);
  EXPECT_FALSE(w.Written);
  EXPECT_EQ(w.MaxLevel, 0);
}

TEST_F(ErrorWriterTest, CreatingOperationsAddTheirArgumentsInOrder) {
  // An item keeps its arguments in separate lists by type. The order inside each list is kept, but
  // not the order between texts, integers and floating values.
  struct Case {
    const char* name;
    std::function<void(TCustomErrorsWriter&)> add;
    std::vector<std::string> texts;
    std::vector<int32_t> ints;
    std::vector<double> floats;
  };
  const Case cases[] = {
      {"Id", [](TCustomErrorsWriter& w) { w.AddErrorItemId(kTextsMsg); }, {}, {}, {}},
      {"Text", [](TCustomErrorsWriter& w) { w.AddErrorItemText(1, 2, 3, 4, kTextsMsg, "t"); }, {"t"}, {}, {}},
      {"Texts",
       [](TCustomErrorsWriter& w) { w.AddErrorItemTexts(1, 2, 3, 4, kTextsMsg, "t1", "t2"); },
       {"t1", "t2"},
       {},
       {}},
      {"TextValue",
       [](TCustomErrorsWriter& w) { w.AddErrorItemTextValue(1, 2, 3, 4, kTextsMsg, "t", 1.5); },
       {"t"},
       {},
       {1.5}},
      {"TextValues",
       [](TCustomErrorsWriter& w) { w.AddErrorItemTextValues(1, 2, 3, 4, kTextsMsg, "t", 1, 2, 3); },
       {"t"},
       {},
       {1, 2, 3}},
      {"Values",
       [](TCustomErrorsWriter& w) { w.AddErrorItemValues(1, 2, 3, 4, kTextsMsg, "t1", "t2", 4, 5, 6); },
       {"t1", "t2"},
       {},
       {4, 5, 6}},
      // The open list: integers of up to 32 bits, characters and strings, floating
      // values and the wider integers (and unsigned 32-bit ones) as doubles;
      // Booleans and pointers dropped.
      {"OpenList",
       [](TCustomErrorsWriter& w) {
         const int64_t wide = int64_t{1} << 40;
         const std::string text = "s";
         const int* pointer = nullptr;
         // Of the twelve arguments ten arrive: three texts, three integers and four floating
         // values. int8_t{-1} has to arrive as the integer -1 and not as a character, and 2 to the
         // power 40 is exact in a double.
         w.AddErrorItem(1, 2, 3, 4, kTextsMsg,
                        {int32_t{-7}, 'c', "lit", text, 2.5, wide, true, uint16_t{65535}, uint32_t{4000000000u},
                         int8_t{-1}, 1.25f, static_cast<const void*>(pointer)});
       },
       {"c", "lit", "s"},
       {-7, 65535, -1},
       {2.5, 1099511627776.0, 4000000000.0, 1.25}},
  };
  for (const Case& c : cases) {
    TErrorsWriter w;
    SetCollectingErrors(true);
    c.add(w);
    ASSERT_EQ(w.Count(), 1) << c.name;
    const TErrorItem& item = *w.Item(0);
    EXPECT_EQ(item.MsgId, kTextsMsg) << c.name;
    EXPECT_EQ(item.Texts, c.texts) << c.name;
    EXPECT_EQ(item.Ints, c.ints) << c.name;
    EXPECT_EQ(item.Floats, c.floats) << c.name;
  }
}

TEST_F(ErrorWriterTest, CompletingFromTheCheckResultByKind) {
  struct Case {
    int32_t kind;
    uint8_t valueKind;
    int32_t msgId2;
    std::vector<std::string> texts;  // after the item's own "p", "c"
    std::vector<double> floats;
  };
  // For a missing value and a wrong text the message also depends on ValueKind: a missing float
  // gives 0x305D5, a missing Boolean 0x305D7. The last three rows leave MsgId2 at 0 and add no
  // arguments.
  const Case cases[] = {
      {ckMissingValue, 0, 0x305D9, {}, {}},
      {ckMissingValue, 1, 0x305D9, {}, {}},
      {ckMissingValue, vkLookup, 0x305D9, {}, {}},
      {ckMissingValue, vkBoolean, 0x305D7, {}, {}},
      {ckMissingValue, 8, 0x305C7, {}, {}},
      {ckMissingValue, 9, 0x305C7, {}, {}},
      {ckMissingValue, vkFloat, 0x305D5, {}, {}},
      {ckNoCatalogueElement, 0, 0x3081B, {"kat", "wpis"}, {}},
      {ckElementNotAllowed, 0, 0x3081D, {"wpis"}, {}},
      {ckInvalidSymbol, 0, 0x105CF, {"wpis"}, {}},
      {ckWrongText, 0, 0x305DB, {"wpis"}, {}},
      {ckWrongText, 1, 0x305DB, {"wpis"}, {}},
      {ckWrongText, vkBoolean, 0x305CB, {"wpis"}, {}},
      {ckWrongText, 8, 0x105CF, {"wpis"}, {}},
      {ckWrongText, vkLookup, 0x305DD, {"wpis"}, {}},
      {ckWrongText, vkFloat, 0x305C9, {"wpis"}, {}},
      {ckOutOfRange, vkFloat, 0x305D3, {"m"}, {5, 1, 2}},
      {ckUnknownVariable, 0, 0x30604, {"zm"}, {}},
      {ckFreeText, 0, 0x10705, {"wolny"}, {}},
      {ckVariableWithoutValue, 0, 0x30606, {"zm"}, {}},
      {ckNotInList, 0, 0x305DD, {"wpis"}, {}},
      {ckMessage, 0, 0x10705, {"komunikat"}, {}},
      {ckNone, 0, 0, {}, {}},
      {ckNotADate, 0, 0, {}, {}},
      {127, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    TCheckResult result;
    result.SetId(c.kind);
    result.ValueKind = c.valueKind;
    // The texts all differ, so a row fails if the completion takes its argument from the wrong
    // field. ckOutOfRange, for example, has to give the unit "m" and then 5, 1, 2: value, minimum,
    // maximum.
    result.EnteredText = "wpis";
    result.CatalogueName = "kat";
    result.VarSymbol = "zm";
    result.FreeText = "wolny";
    result.MessageText = "komunikat";
    result.Units = "m";
    result.Value = 5;
    result.MinValue = 1;
    result.MaxValue = 2;
    result.FieldCaption = "Pole";  // never used here
    result.Level = 6;
    TErrorItem item;
    // The item starts with two texts of its own, so the comparison also proves that the arguments
    // are appended and replace nothing.
    item.AddText("p");
    item.AddText("c");
    CompleteFromCheckResult(item, result);
    std::vector<std::string> texts = {"p", "c"};
    texts.insert(texts.end(), c.texts.begin(), c.texts.end());
    EXPECT_EQ(item.OwnLevel, 6) << c.kind;
    EXPECT_EQ(item.MsgId2, c.msgId2) << c.kind << "/" << int{c.valueKind};
    EXPECT_EQ(item.Texts, texts) << c.kind << "/" << int{c.valueKind};
    EXPECT_EQ(item.Floats, c.floats) << c.kind;
    EXPECT_TRUE(item.Ints.empty());
  }

  // A kind that is a message id: it becomes the second message, and every
  // argument of the result follows the item's own.
  TCheckResult result;
  result.SetId(0x30604);
  result.AddParamStr("x");
  result.AddIntParam(3);
  result.AddFloatParam(0.5);
  result.AddItemRef({1, 2, 3});
  result.Level = 4;
  TErrorItem item;
  item.AddText("p");
  item.AddIntParam(1);
  CompleteFromCheckResult(item, result);
  EXPECT_EQ(item.MsgId2, 0x30604);
  EXPECT_EQ(item.Texts, (std::vector<std::string>{"p", "x"}));
  EXPECT_EQ(item.Ints, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(item.Floats, std::vector<double>{0.5});
  ASSERT_EQ(item.ItemRefs.size(), 1u);
  EXPECT_EQ(item.ItemRefs[0].ItemNo, 3);
  EXPECT_EQ(item.OwnLevel, 4);
}

TEST_F(ErrorWriterTest, ACheckItemTakesTheLevelOfTheCheckResult) {
  TErrorsWriter w;
  SetCollectingErrors(true);
  w.AddErrorItemId(kFatalMsg);
  EXPECT_EQ(w.Item(0)->GetLevel(), 8);

  CheckResult().SetId(ckFreeText);
  CheckResult().FreeText = "zbyt duze";
  CheckResult().Level = 6;
  // The message id alone would give level 8, but the Level 6 of the result wins, although the
  // second message 0x10705 carries level code 1.
  w.AddCheckErrorItem(1, -1, -1, 77, kFatalMsg, "p", "c");
  w.AddErrorItemId(kFatalMsg);  // the completion is one-shot
  ASSERT_EQ(w.Count(), 3);
  EXPECT_EQ(w.Item(1)->GetLevel(), 6);
  EXPECT_EQ(w.Item(1)->MsgId2, 0x10705);
  EXPECT_EQ(w.Item(1)->Texts, (std::vector<std::string>{"p", "c", "zbyt duze"}));
  EXPECT_EQ(w.Item(1)->FieldId, 77);
  // If the writer still completed items from the check result, this plain item would have level 6
  // and a second message as well.
  EXPECT_EQ(w.Item(2)->GetLevel(), 8);
  EXPECT_EQ(w.Item(2)->MsgId2, 0);
  EXPECT_FALSE(w.FromCheckResult);
}

TEST_F(ErrorWriterTest, ACheckRunsWithTheWriterCurrentAndPutsTheOtherBack) {
  TErrorsWriter other, w;
  SetErrorsWriter(&other);
  TCheckedObject obj;
  obj.Check = [](TCustomErrorsWriter& writer) {
    ErrorsWriter()->AddErrorItemId(kWarningMsg);
    EXPECT_EQ(&writer, ErrorsWriter());
  };
  EXPECT_EQ(w.CheckDatObject(obj, false), 6);
  EXPECT_EQ(obj.SeenWriter, &w);
  EXPECT_TRUE(obj.SeenCollecting);
  EXPECT_EQ(obj.Calcs, 1);
  EXPECT_EQ(obj.ErrorLevel, 5);  // zero-based: level 6
  EXPECT_EQ(ErrorsWriter(), &other);
  EXPECT_FALSE(CollectingErrors());
  EXPECT_EQ(w.Count(), 1);
  EXPECT_TRUE(boxes.Calls.empty());

  // Without the reset flag the items add up; with it the check starts from 0.
  obj.Check = [](TCustomErrorsWriter& writer) { writer.AddErrorItemId(1); };
  // The new item has level 0, yet the result stays 6, because without a reset the maximum still
  // covers the warning from the first run.
  EXPECT_EQ(w.CheckDatObject(obj, false), 6);
  EXPECT_EQ(w.Count(), 2);
  EXPECT_EQ(w.CheckDatObject(obj, true), 0);
  EXPECT_EQ(w.Count(), 1);
  EXPECT_EQ(obj.ErrorLevel, kNoValueInt);  // level 0: no error

  // The second calculation for result items.
  obj.Check = [](TCustomErrorsWriter& writer) { writer.AddErrorItemId(kFatalMsg); };
  // CheckLinesItem reaches GetCalcValue2, which the CheckDatObject calls above left alone, so
  // Calcs2 is 1.
  EXPECT_EQ(w.CheckLinesItem(obj, true), 8);
  EXPECT_EQ(obj.Calcs2, 1);
  EXPECT_EQ(obj.ErrorLevel, 7);
  EXPECT_EQ(ErrorsWriter(), &other);
}

TEST_F(ErrorWriterTest, ACheckWithoutAnEarlierWriterLeavesItsWriterCurrent) {
  SetCollectingErrors(false);
  {
    TErrorsWriter w;
    TCheckedObject obj;
    w.CheckDatObject(obj, true);
    EXPECT_EQ(ErrorsWriter(), &w);
    // Nothing collects any more: a later item is shown at once.
    ErrorsWriter()->AddErrorItemId(kFatalMsg);
    EXPECT_EQ(boxes.Calls.size(), 1u);
  }
  EXPECT_EQ(ErrorsWriter(), nullptr);  // a writer that ends is current no more
}

TEST_F(ErrorWriterTest, CheckWithPutsTheStateBackWhenTheCheckRaises) {
  TErrorsWriter other, w;
  SetErrorsWriter(&other);
  TStreamableObject obj;
  TStreamableObject* seen = nullptr;
  // CheckWith takes a function as the check and hands it the pointer given as the last argument,
  // which "seen" proves.
  const uint8_t level = w.CheckWith(
      false,
      [&](TStreamableObject* o, TCustomErrorsWriter& writer) {
        seen = o;
        writer.AddErrorItemId(kWarningMsg);
      },
      &obj);
  EXPECT_EQ(level, 6);
  EXPECT_EQ(seen, &obj);
  // The first run left one item and this one asks for a reset, so the count of 0 below shows that
  // the reset came before the throw. The writer and the flag have to be put back on this path too,
  // or later items would be collected in w instead of being shown.
  EXPECT_THROW(w.CheckWith(
                   true, [](TStreamableObject*, TCustomErrorsWriter&) { throw std::runtime_error("check"); }, &obj),
               std::runtime_error);
  EXPECT_EQ(ErrorsWriter(), &other);
  EXPECT_FALSE(CollectingErrors());
  EXPECT_EQ(w.Count(), 0);  // the reset ran before the failure
}

}  // namespace
}  // namespace hqz::test
