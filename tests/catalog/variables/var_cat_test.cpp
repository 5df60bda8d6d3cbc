/*
 * Checks the variables catalogue from three sides: turning formula texts into typed values,
 * checking symbols and items, and reading and writing streams. Most tests fill the fixture's
 * catalogue through Add and then look at the outcome in two shared places, the CheckResult()
 * object and the list of message boxes in boxes. CheckItems reports to an errors writer instead,
 * which a test installs for the call and takes out again. The stream tests compare exact bytes
 * first and then load them back, in the current form and in the 16-bit one.
 */
#include "catalog/variables/var_cat.h"

#include <gtest/gtest.h>

#include "catalog/base/catalog_messages.h"
#include "catalog/variables/var_express.h"
#include "catalog/variables/var_item.h"
#include "catalog/variables/var_test.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Bytes;
using test::Hex;
using test::MakeVar;

class VarCatTest : public test::TVarCatTest {};

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Results beyond the width are
// clamped and still count as success. The lower int32 limit is -2147483646, two above the smallest
// value the type can hold. Each typed call also leaves its own ValueKind in the shared result.
TEST_F(VarCatTest, WholeFormsClampAndRoundAsTheirWidthsNeed) {
  int32_t i = 0;
  EXPECT_TRUE(cat->GetIntValue("2.5", i));
  EXPECT_EQ(i, 2);
  EXPECT_EQ(CheckResult().ValueKind, 3);
  EXPECT_TRUE(cat->GetIntValue("3.5", i));
  EXPECT_EQ(i, 4);
  EXPECT_TRUE(cat->GetIntValue("1e12", i));
  EXPECT_EQ(i, 2147483647);
  EXPECT_TRUE(cat->GetIntValue("0-1e12", i));
  EXPECT_EQ(i, -2147483646);
  EXPECT_TRUE(cat->GetIntValue("", i));
  EXPECT_EQ(i, kNoValueInt);
  // A result that is no number is an error of the evaluation.
  EXPECT_THROW(cat->GetIntValue("sqrt(0-1)", i), EFormulaException);
  uint8_t b = 0;
  EXPECT_TRUE(cat->GetByteValue("300", b));
  EXPECT_EQ(b, 255);
  EXPECT_EQ(CheckResult().ValueKind, 5);
  EXPECT_TRUE(cat->GetByteValue("-4", b));
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(cat->GetByteValue("2.5", b));
  EXPECT_EQ(b, 2);
  uint16_t w = 0;
  // An empty text succeeds and gives 65535, the same number that 70000 is clamped to, so the word
  // alone does not tell a missing value from a large one.
  EXPECT_TRUE(cat->GetWordValue("", w));
  EXPECT_EQ(w, 65535);
  EXPECT_EQ(CheckResult().ValueKind, 4);
  EXPECT_TRUE(cat->GetWordValue("70000", w));
  EXPECT_EQ(w, 65535);
  EXPECT_FALSE(cat->GetWordValue("X", w));
  EXPECT_EQ(w, 65535);
}

// The same evaluation has two contracts. Called on the catalogue it throws, while through the
// IVariablesCatalogue interface it returns false, sets the value to none and describes the error
// in CheckResult() without showing a box.
TEST_F(VarCatTest, TheCatalogueEntryPointsLetADivisionByZeroThroughAndTheFieldSeamDescribesIt) {
  double x = 0;
  EXPECT_THROW(cat->GetValue("1/0", x), EFormulaException);
  // The minus belongs to the 2, so the power has the base -2 and is refused instead of giving -4
  // or 4.
  EXPECT_THROW(cat->CheckValue("-2^2", -1, 0, 10), EFormulaException);
  IVariablesCatalogue& seam = *cat;
  EXPECT_FALSE(seam.GetFieldValue("1/0", x));
  EXPECT_TRUE(IsNoValueFloat(x));
  EXPECT_EQ(CheckResult().Kind(), ckFreeText);
  EXPECT_EQ(CheckResult().FreeText, FormatMessageId(kMsgVarDivisionByZero, {}));
  EXPECT_EQ(CheckResult().EnteredText, "1/0");
  EXPECT_FALSE(seam.CheckFieldValue("-2^2", 0, 10));
  EXPECT_EQ(CheckResult().FreeText, FormatMessageId(kMsgVarNegativeBase, {-2.0}));
  EXPECT_TRUE(boxes.Calls.empty());
  // The range check.
  EXPECT_TRUE(seam.CheckFieldValue("5", 0, 10));
  EXPECT_FALSE(seam.CheckFieldValue("11", 0, 10));
  EXPECT_EQ(CheckResult().Kind(), ckOutOfRange);
  EXPECT_EQ(CheckResult().EnteredText, "11");
  EXPECT_TRUE(boxes.Calls.empty());
  // Here the catalogue's own CheckValue shows a box for the value out of range. The interface
  // calls before it showed none, so the count of one belongs to this call.
  EXPECT_FALSE(cat->CheckValue("11", 0, 0, 10));
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

TEST_F(VarCatTest, SymbolsBeginWithALetterAndHoldLettersDigitsAndUnderscores) {
  Add("TE", "-20", -20);
  const TCatItem* te = cat->GetItemAt(0);
  // MsgId 0 marks a symbol that is accepted. Named is the text put into the message, either the
  // offending character or the symbol already taken; when it is empty the message has no parameter
  // and is loaded as it stands. The Polish letters are written as single CP1250 bytes.
  const struct {
    const char* Text;
    uint32_t MsgId;
    const char* Named;
  } cases[] = {
      {"", 0, ""},
      {"  ", 0, ""},
      {"1A", kMsgVarSymbolFirstChar, ""},
      {"_A", kMsgVarSymbolFirstChar, ""},
      {"A-B", kMsgVarSymbolWrongChar, "-"},
      {"A B", kMsgVarSymbolWrongChar, " "},
      {"\xAF\xD3\xA3W_1A", 0, ""},  // ŻÓŁW_1A
      {"TE", kMsgVarDuplicateSymbol, "TE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    CheckResult().Clear();
    // With nullptr no item is exempt from the duplicate check, so TE collides with the variable
    // added above.
    const uint8_t verdict = CheckVarSymbol(*cat, c.Text, nullptr, 8, false);
    EXPECT_EQ(verdict, c.MsgId ? ckMessage : 0);
    if (!c.MsgId) continue;
    EXPECT_EQ(CheckResult().Kind(), ckMessage);
    EXPECT_EQ(CheckResult().MessageText,
              c.Named[0] ? FormatMessageId(c.MsgId, {c.Named}) : LoadStr(MessageStrId(c.MsgId)));
  }
  // The item's own symbol is no duplicate; the error is shown when asked.
  EXPECT_EQ(CheckVarSymbol(*cat, "TE", te, 8, true), 0);
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(CheckVarSymbol(*cat, "1A", te, 8, true), ckMessage);
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

// The six rows cover one outcome each. -20 and 20+1 are evaluated and stored, 2+ is a faulty
// formula, the blank formula of TN leaves it without a value, the row without a symbol is passed
// over despite its 1/0, and 60 lies above the maximum of 50.
TEST_F(VarCatTest, CheckItemsEvaluatesTheFormulasAndPostsOneErrorPerFaultyVariable) {
  cat->MinValue = -50;
  cat->MaxValue = 50;
  Add("TE", "-20", kNoValueFloat);
  Add("TI", "20+1", 0);
  Add("TX", "2+", 5);
  // The old value 3 must not survive a blank formula: CheckItems replaces it with no value, yet
  // does not set FormulaError.
  Add("TN", "", 3);
  Add("", "1/0", 0);
  Add("TH", "60", 0);
  TErrorsWriter writer;
  // The writer is a local object, so the previous one is kept and put back before this one goes
  // out of scope.
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  cat->CheckItems(105);
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_DOUBLE_EQ(cat->VariableAt(0)->GetValue(), -20);
  EXPECT_DOUBLE_EQ(cat->VariableAt(1)->GetValue(), 21);
  EXPECT_TRUE(cat->VariableAt(2)->FormulaError);
  EXPECT_TRUE(IsNoValueFloat(cat->VariableAt(3)->GetValue()));
  EXPECT_FALSE(cat->VariableAt(3)->FormulaError);
  EXPECT_FALSE(cat->VariableAt(4)->FormulaError);  // no symbol: not checked
  ASSERT_EQ(writer.Count(), 3);
  // Row is the zero-based index of the variable in the catalogue, so the skipped row 4 leaves a
  // gap between 3 and 5.
  const struct {
    uint32_t MsgId;
    int32_t Row;
    const char* Symbol;
  } expected[] = {{kMsgVarFormulaError, 2, "TX"}, {kMsgVarNoValueGiven, 3, "TN"}, {kMsgVarOutOfRange, 5, "TH"}};
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TErrorItem& item = *writer.Item(i);
    EXPECT_EQ(static_cast<uint32_t>(item.MsgId), expected[i].MsgId);
    EXPECT_EQ(item.ErrorType, 105);
    EXPECT_EQ(item.SubRef, expected[i].Row);
    ASSERT_EQ(item.TextCount(), 2);
    EXPECT_EQ(item.GetTextParam(0), cat->Caption);
    EXPECT_EQ(item.GetTextParam(1), expected[i].Symbol);
  }
  // Only the range error is checked for numbers: the value, then the lower and the upper bound.
  const TErrorItem& range = *writer.Item(2);
  EXPECT_DOUBLE_EQ(range.GetFloatParam(0), 60);
  EXPECT_DOUBLE_EQ(range.GetFloatParam(1), -50);
  EXPECT_DOUBLE_EQ(range.GetFloatParam(2), 50);
  EXPECT_EQ(range.GetText(), FormatMessageId(kMsgVarOutOfRange, {cat->Caption, "TH", 60.0, -50.0, 50.0}));
}

// With both bounds 0 the value -20 passes the first CheckItems. Raising MaxValue to 10 makes the
// range 0 to 10, and the second call posts the single error.
TEST_F(VarCatTest, ANewCatalogueHasNoRangeForItsVariables) {
  Add("TE", "-20", -20);
  EXPECT_FALSE(cat->HasRange());
  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  cat->CheckItems(110);
  cat->MaxValue = 10;
  cat->CheckItems(110);
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(static_cast<uint32_t>(writer.Item(0)->MsgId), kMsgVarOutOfRange);
}

// The value plays no part: an item with the value 5 is empty when its texts are blank, and a
// formula of one space counts as blank. Pack removes such items and keeps the others.
TEST_F(VarCatTest, AnItemIsEmptyWhenFormulaSymbolAndDescriptionAreBlank) {
  EXPECT_TRUE(MakeVar("", " ", 5)->IsEmpty());
  EXPECT_FALSE(MakeVar("", "2", kNoValueFloat)->IsEmpty());
  EXPECT_FALSE(MakeVar("A", "", kNoValueFloat)->IsEmpty());
  EXPECT_FALSE(MakeVar("", "", kNoValueFloat, "opis")->IsEmpty());
  EXPECT_TRUE(IsNoValueFloat(TCatVarItem().GetValue()));
  Add("", "", 0);
  Add("A", "1", 1);
  cat->Pack();
  EXPECT_EQ(cat->GetCount(), 1);
}

// ---- streams ----

std::string Written(const std::function<void(TObjectStream&)>& write) {
  auto s = TObjectStream::CreateMemory();
  write(*s);
  return s->MemoryData();
}

// The expected bytes are spelled out because a round trip alone would still pass if Store and Load
// changed in the same way.
TEST_F(VarCatTest, AnItemWritesItsFormulaValueAndFlagsInBothForms) {
  auto item = MakeVar("TE", "-20", -20, "Zewn");
  item->FormulaError = true;
  const std::string common = "00 00 01 00 00 00 00 00 00 00 00 00 00 00 02 00 54 45 04 00 5A 65 77 6E ";
  const std::string current = Written([&](TObjectStream& s) { item->Store(s); });
  EXPECT_EQ(Hex(current), common + "03 00 2D 32 30 00 00 00 00 00 00 34 C0 00 01");
  const std::string old = Written([&](TObjectStream& s) { item->Store16(s); });
  EXPECT_EQ(Hex(old), "00 00 02 00 54 45 04 00 5A 65 77 6E 03 2D 32 30 00 00 00 00 00 00 34 C0 00 01");

  for (bool oldForm : {false, true}) {
    SCOPED_TRACE(oldForm);
    auto s = TObjectStream::CreateMemory(oldForm ? old : current);
    TCatVarItem back;
    oldForm ? back.Load16(*s) : back.Load(*s);
    EXPECT_EQ(back.GetSymbol(), "TE");
    EXPECT_EQ(back.GetDescription(), "Zewn");
    EXPECT_EQ(back.GetFormula(), "-20");
    EXPECT_DOUBLE_EQ(back.GetValue(), -20);
    EXPECT_TRUE(back.FormulaError);
    EXPECT_FALSE(back.Reserved);
    // The item must consume exactly what it wrote, since in a catalogue stream more data follows
    // it.
    EXPECT_EQ(s->GetPosition(), s->GetSize());
  }
  // A blank formula of the old form takes the value with three decimals; a
  // variable without value keeps it blank.
  for (const auto& [value, formula] : {std::pair{2.5, "2.500"}, std::pair{kNoValueFloat, ""}}) {
    auto blank = MakeVar("A", "", value);
    auto s = TObjectStream::CreateMemory(Written([&](TObjectStream& out) { blank->Store16(out); }));
    TCatVarItem back;
    back.Load16(*s);
    EXPECT_EQ(back.GetFormula(), formula);
  }
}

TEST_F(VarCatTest, ACatalogueWritesItsFourValuesBehindTheItemsAndReadsFilesWithoutThem) {
  Add("TE", "-20", -20);
  Add("TI", "20", 20);
  cat->MaxSymbolSize = 6;
  cat->NumFp = 1;
  cat->MinValue = -50;
  cat->MaxValue = 50;
  const std::string items = Written([&](TObjectStream& s) { cat->StoreToStream(s); });
  const std::string whole = Written([&](TObjectStream& s) { cat->Store(s); });
  // The tail is 18 bytes: one each for MaxSymbolSize and NumFp and eight for each bound. The
  // 16-bit form below uses six bytes for a bound, which makes 14.
  EXPECT_EQ(Hex(whole), Hex(items + Bytes("06 01 00 00 00 00 00 00 49 C0 00 00 00 00 00 00 49 40")));
  const std::string items16 = Written([&](TObjectStream& s) { cat->StoreToStream16(s); });
  const std::string whole16 = Written([&](TObjectStream& s) { cat->Store16(s); });
  EXPECT_EQ(Hex(whole16), Hex(items16 + Bytes("06 01 86 00 00 00 00 C8 86 00 00 00 00 48")));

  const struct {
    const char* Name;
    const std::string* Bytes;
    bool Old;
    bool Tail;
  } forms[] = {{"current", &whole, false, true},
               {"current, items only", &items, false, false},
               {"16-bit", &whole16, true, true},
               {"16-bit, items only", &items16, true, false}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.Name);
    TVarCat back;
    // Sorting is switched on beforehand so that the check below proves that loading switches it
    // off.
    back.SetSorted(true);
    auto s = TObjectStream::CreateMemory(*f.Bytes);
    f.Old ? back.Load16(*s) : back.Load(*s);
    EXPECT_EQ(s->GetPosition(), s->GetSize());
    EXPECT_FALSE(back.GetSorted());
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.VariableAt(0)->GetSymbol(), "TE");
    EXPECT_DOUBLE_EQ(back.VariableAt(1)->GetValue(), 20);
    // Without the tail the values of a new catalogue stay in force: 8, 2, 0 and 0.
    EXPECT_EQ(back.MaxSymbolSize, f.Tail ? 6 : 8);
    EXPECT_EQ(back.NumFp, f.Tail ? 1 : 2);
    EXPECT_DOUBLE_EQ(back.MinValue, f.Tail ? -50 : 0);
    EXPECT_DOUBLE_EQ(back.MaxValue, f.Tail ? 50 : 0);
  }
}

// Sorting by symbol would have moved AA to index 0.
TEST_F(VarCatTest, ANewCatalogueIsNotSortedAndKeepsTheOrderOfItsVariables) {
  EXPECT_FALSE(cat->GetSorted());
  Add("ZZ", "1", 1);
  Add("AA", "2", 2);
  EXPECT_EQ(cat->GetItemAt(0)->GetSymbol(), "ZZ");
  EXPECT_EQ(cat->MaxSymbolSize, 8);
  EXPECT_EQ(cat->NumFp, 2);
  EXPECT_DOUBLE_EQ(cat->MinValue, 0);
  EXPECT_DOUBLE_EQ(cat->MaxValue, 0);
}

}  // namespace
}  // namespace hqz
