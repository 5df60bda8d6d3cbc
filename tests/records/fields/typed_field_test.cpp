// The typed fields: float, whole-number, lookup, Boolean, three-state, text,
// picture and caption fields in their Data, Property and Event flavours.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/stream/object_stream.h"
#include "core/utilities_startup.h"
#include "records/binding/record.h"
#include "records/binding/record_fixture.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_list.h"
#include "support/message_test.h"
#include "support/polish_locale.h"

namespace hqz {
namespace {

// A data object with one published property of every kind the fields bind to.
class TTypedRoom : public TStreamableObject {
  HQZ_CLASS(TTypedRoom)
 public:
  static void Publish(TPropertyTable& t) {
    t.Float("Area", &TTypedRoom::GetArea, &TTypedRoom::SetArea);
    t.Integer("Count", &TTypedRoom::GetCount, &TTypedRoom::SetCount);
    t.Boolean("Flag", &TTypedRoom::GetFlag, &TTypedRoom::SetFlag);
    t.String("Name", &TTypedRoom::GetName, &TTypedRoom::SetName);
    t.String("Formula", &TTypedRoom::GetFormula, &TTypedRoom::SetFormula);
    // Reads like Area, but its setter throws; used to test how a failing write is reported.
    t.Float("Locked", &TTypedRoom::GetArea, &TTypedRoom::SetLocked);
    t.Integer("Word", &TTypedRoom::GetWord, &TTypedRoom::SetWord);
    t.Integer("Choice", &TTypedRoom::GetChoice, &TTypedRoom::SetChoice);
    t.Integer("State", &TTypedRoom::GetState, &TTypedRoom::SetState);
  }
  // Each starts with the empty mark of its kind: 0xFFFF for a word, kNoValueInt for a choice and
  // -1 for three states.
  int64_t Word = 0xFFFF, Choice = kNoValueInt, State = -1;
  int64_t GetWord() const { return Word; }
  void SetWord(int64_t v) { Word = v; }
  int64_t GetChoice() const { return Choice; }
  void SetChoice(int64_t v) { Choice = v; }
  int64_t GetState() const { return State; }
  void SetState(int64_t v) { State = v; }
  double Area = kNoValueFloat;
  int64_t Count = kNoValueInt;
  bool Flag = false;
  std::string Name;
  std::string Formula;
  double GetArea() const { return Area; }
  void SetArea(double a) { Area = a; }
  int64_t GetCount() const { return Count; }
  void SetCount(int64_t c) { Count = c; }
  bool GetFlag() const { return Flag; }
  void SetFlag(bool f) { Flag = f; }
  const std::string& GetName() const { return Name; }
  void SetName(const std::string& n) { Name = n; }
  const std::string& GetFormula() const { return Formula; }
  void SetFormula(const std::string& f) { Formula = f; }
  void SetLocked(double) { throw std::runtime_error("locked"); }
};
HQZ_DEFINE_CLASS(TTypedRoom, TStreamableObject)

// Properties read by a typed getter, by the general getter alone, raising,
// and out of the range of a field's whole number.
class TReadRoom : public TStreamableObject {
  HQZ_CLASS(TReadRoom)
 public:
  static void Publish(TPropertyTable& t) {
    t.Float("Typed", &TReadRoom::GetArea, &TReadRoom::SetArea);
    // Registered with the general Get alone, without a typed getter, so a field bound to it has to
    // take the slower way through a TPropValue and still read the same 12.5.
    t.Add(TPropInfo{.Name = "General",
                    .Kind = TPropKind::Float,
                    .Get = [](const TStreamableObject& o) { return TPropValue(static_cast<const TReadRoom&>(o).Area); }});
    // Its getter throws on each read, while the setter works.
    t.Float("Raising", &TReadRoom::Raise, &TReadRoom::SetArea);
    t.Integer("Wide", &TReadRoom::GetWide, &TReadRoom::SetWide);
    t.String("Formula", &TReadRoom::GetFormula, &TReadRoom::SetFormula);
  }
  double Area = 12.5;
  // 2 to the 40th is 1099511627776, far beyond a 32-bit field.
  int64_t Wide = int64_t{1} << 40;
  std::string Formula = "4";
  double GetArea() const { return Area; }
  void SetArea(double a) { Area = a; }
  double Raise() const { throw std::runtime_error("raised"); }
  int64_t GetWide() const { return Wide; }
  void SetWide(int64_t w) { Wide = w; }
  const std::string& GetFormula() const { return Formula; }
  void SetFormula(const std::string& f) { Formula = f; }
};
HQZ_DEFINE_CLASS(TReadRoom, TStreamableObject)

std::string Bytes(double x) {
  // The double's eight bytes as they lie in memory, for an exact comparison with the stream; a
  // printed number could hide a difference.
  std::string s(8, '\0');
  std::memcpy(s.data(), &x, 8);
  return s;
}

class TypedFieldTest : public test::TRecordFixture {
 protected:
  TLookUp* Lookup(std::initializer_list<std::pair<const char*, int32_t>> items) {
    // The counter gives each lookup of a test its own component name.
    auto* l = module.CreateComponent<TLookUp>("LUp_" + std::to_string(++lookups));
    // This caption is what a failed check reports as the name of the catalogue.
    l->Caption = "Lista";
    for (const auto& [caption, id] : items) l->GetItemList().Add(std::make_unique<TLookUpItem>(caption, id));
    return l;
  }

  TTypedRoom room;
  int lookups = 0;
};

// ---- float fields ----

TEST_F(TypedFieldTest, FloatDefaultIsShownButStoredAsNoValue) {
  auto* f = Add<TDataFloatField>("PF_Temp");
  f->DefaultValue = 20;
  EXPECT_EQ(f->GetAsFloat(), 20);
  EXPECT_TRUE(f->IsDefaultValue());
  EXPECT_FALSE(f->IsEmpty());
  // The edit text stays empty while the display text shows 20, so a default is not offered as
  // something the user typed.
  EXPECT_EQ(f->GetText(), "");
  EXPECT_EQ(TrimStr(f->GetDisplayText()), "20");
  // The stream holds the empty mark -1e17, so after loading the field would again follow its
  // default.
  EXPECT_EQ(Stored(*f), "\x07" + Bytes(-1e17));
  f->SetAsFloat(21.5);
  EXPECT_FALSE(f->IsDefaultValue());
  EXPECT_EQ(Stored(*f), "\x07" + Bytes(21.5));
}

TEST_F(TypedFieldTest, DisplayScaleShowsAndTakesTheScaledNumber) {
  auto* f = Add<TDataFloatField>("PF_Load");
  // The shown number is the value times the scale: 2500 * 0.001 gives 2.5. An entered text goes
  // the other way, 3 / 0.001 giving 3000.
  f->SetDisplayScale(0.001);
  f->SetNumFp(1);
  f->SetAsFloat(2500);
  EXPECT_EQ(TrimStr(f->GetDisplayText()), "2.5");
  f->SetAsString("3");
  EXPECT_EQ(f->GetAsFloat(), 3000);
  // A text could not be turned back through a scale of 0, so it is replaced by 1.
  f->SetDisplayScale(0);
  EXPECT_EQ(f->GetDisplayScale(), 1.0);
}

TEST_F(TypedFieldTest, RangeCheckFailsWithKind6AndAnEnteredNumberOutsideIsRefused) {
  auto* f = Add<TDataFloatField>("PF_Share");
  f->SetUnits("%");
  f->SetMinValue(0);
  f->SetMaxValue(100);
  // The value the refused entries below must leave in place.
  f->SetAsFloat(40);
  // The check only returns the kind of failure and fills CheckResult with the limits and units for
  // the message; it does not store 150.
  EXPECT_EQ(f->DefaultCheckText("150", false, false), ckOutOfRange);
  EXPECT_EQ(CheckResult().MinValue, 0);
  EXPECT_EQ(CheckResult().MaxValue, 100);
  EXPECT_EQ(CheckResult().Units, "%");
  // Entered texts that are no number or lie outside the range keep the value.
  for (const char* text : {"150", "12a", "(1"}) {
    f->SetAsString(text);
    EXPECT_EQ(f->GetAsFloat(), 40) << text;
    EXPECT_NE(CheckResult().Kind(), ckNone) << text;
  }
  // An empty text is no failure: it clears the field, even though 0 to 100 is set as the range.
  f->SetAsString("");
  EXPECT_TRUE(f->IsEmpty());
  EXPECT_TRUE(boxes.Calls.empty());
  // Without a range every number passes and the range texts are empty.
  auto* free = Add<TDataFloatField>("PF_Free");
  // With no limits set, a number as large as 1e9 passes.
  EXPECT_EQ(free->DefaultCheckText("1e9", false, false), 0);
  EXPECT_EQ(free->GetMinText(), "");
}

TEST_F(TypedFieldTest, FormulaModeKeepsTheTextAndANumberSetReadsBackInItsUnit) {
  auto* f = Add<TDataFloatField>("PF_Q");
  f->SetFormulaEnabled(true);
  // The text is kept as typed and the value is worked out from it: GetText gives "=2*3" and
  // GetAsFloat gives 6.
  f->SetAsString("=2*3");
  EXPECT_EQ(f->GetAsFloat(), 6);
  EXPECT_EQ(f->GetText(), "=2*3");
  // In formula mode a set number becomes the formula itself, so the old "=2*3" cannot bring 6
  // back.
  f->SetAsFloat(7);
  EXPECT_EQ(f->GetFormula(), "7");
  // A formula that cannot be evaluated reads as no value, -1e17, and not as the former 7.
  f->SetAsString("=abc");
  EXPECT_EQ(f->GetAsFloat(), -1e17);
  // The formula of a set number is the shortest text that reads back as it,
  // in the unit the user sees, also with a display scale and wide values.
  f->SetDisplayScale(0.001);
  // The narrow width may shorten only what is shown; a formula cut to four characters would not
  // read back as the number that was set.
  f->SetDisplayLength(4);
  // Chosen to lose digits in a short text: 0.1 + 0.2 is not the double 0.3, one third has no
  // finite decimal form, and 1e20 and -4e-7 lie at far ends of the scale. Each has to come back
  // exactly equal.
  for (double x : {2.5, 0.1 + 0.2, 1.0 / 3, 123456789.123, -4e-7, 1e20}) {
    f->SetAsFloat(x);
    EXPECT_EQ(f->GetAsFloat(), x) << f->GetFormula();
  }
  f->SetAsFloat(2.5);
  // 2.5 * 0.001, the number in the user's unit.
  EXPECT_EQ(f->GetFormula(), "0.0025");
}

// The check of a float field's current text is decided on its value where
// that text is the value's plain number; the verdict is the text check's in
// every case, also where the shown text rounds a value into or out of the
// range or drops decimals to fit its width.
TEST_F(TypedFieldTest, AFloatChecksItsValueAsTheTextItShowsWouldBeChecked) {
  // Each row sets up one field. Value and Default use the no-value mark where they do not apply,
  // and Passes is the verdict both ways of checking must give.
  struct TCase {
    const char* Name;
    double Value;          // the stored value (none: the default shows)
    double Default;
    const char* Formula;   // formula mode when not null
    int32_t NumFp, Width;
    TAlignmentEx Alignment;
    double Min, Max;
    const char* Separator;
    bool Passes;
  };
  const double none = kNoValueFloat;
  // The shown text decides. With three decimals 1.0004 shows as 1.000 and passes a maximum of 1,
  // but 1.0006 shows as 1.001 and fails. 12.345 in a width of 3 shows as 12, which fails a minimum
  // of 12.3 and passes a maximum of 12.1. A maximum below the minimum, as in 0 and -1, means no
  // range. A blank formula shows the default, whereas "=" alone does not.
  const TCase cases[] = {
      {"inside", 0.5, none, nullptr, 2, 0, taRightJustify, 0, 1, ".", true},
      {"on the bounds", 1, none, nullptr, 2, 0, taRightJustify, 0, 1, ".", true},
      {"rounded into the range", 1.0004, none, nullptr, 3, 0, taRightJustify, 0, 1, ".", true},
      {"rounded out of the range", 1.0006, none, nullptr, 3, 0, taRightJustify, 0, 1, ".", false},
      {"just below the range", -0.0004, none, nullptr, 3, 0, taRightJustify, 0, 1, ".", true},
      {"below the range", -0.01, none, nullptr, 3, 0, taRightJustify, 0, 1, ".", false},
      {"no range", 1e20, none, nullptr, 0, 0, taRightJustify, 0, -1, ".", true},
      {"general form", 0.1 + 0.2, none, nullptr, -1, 0, taRightJustify, 0, 0.3, ".", true},
      {"narrowed to no decimals", 12.345, none, nullptr, 2, 3, taRightJustify, 12.3, 13, ".", false},
      {"narrowed into the range", 12.345, none, nullptr, 2, 3, taRightJustify, 0, 12.1, ".", true},
      {"left in its width", 12.5, none, nullptr, 1, 6, taLeftJustify, 0, 20, ".", true},
      {"comma separator", 0.25, none, nullptr, 2, 0, taRightJustify, 0, 1, ",", true},
      {"shown default", none, 20, nullptr, 1, 0, taRightJustify, 0, 100, ".", true},
      {"shown default out of range", none, 150, nullptr, 1, 0, taRightJustify, 0, 100, ".", false},
      {"no value and no default", none, none, nullptr, 1, 0, taRightJustify, 0, 100, ".", false},
      {"blank formula, shown default", none, 20, "", 1, 0, taRightJustify, 0, 100, ".", true},
      {"blank formula, default out of range", none, 150, "", 1, 0, taRightJustify, 0, 100, ".", false},
      {"formula within the range", none, none, "2*3", 1, 0, taRightJustify, 0, 100, ".", true},
      {"formula out of the range", none, 20, "=150", 1, 0, taRightJustify, 0, 100, ".", false},
      {"formula sign alone", none, 20, "=", 1, 0, taRightJustify, 0, 100, ".", false},
  };
  // The separator is global and some rows change it. The loop uses only EXPECT macros, which do
  // not leave the test, so the line that puts it back is reached.
  const std::string separator = CoreGlobals().DecimalSeparator;
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    CoreGlobals().DecimalSeparator = c.Separator;
    auto* f = Add<TDataFloatField>("PF_Check" + std::to_string(++n));
    f->SetNumFp(c.NumFp);
    f->SetDisplayLength(c.Width);
    f->SetAlignment(c.Alignment);
    f->SetMinValue(c.Min);
    f->SetMaxValue(c.Max);
    f->DefaultValue = c.Default;
    // Tests the pointer, not the text: "" also switches formula mode on, with a blank formula.
    if (c.Formula) {
      f->SetFormulaEnabled(true);
      f->SetFormula(c.Formula);
    } else if (!IsNoValueFloat(c.Value)) {
      f->SetAsFloat(c.Value);
    }
    EXPECT_EQ(f->CheckCurrentText(false), c.Passes);
    // Asked a second time, so that the kind read next belongs to this call.
    const bool passed = f->CheckCurrentText(false);
    const int32_t kind = CheckResult().Kind();
    // The qualified name skips the field's own override and runs the general check of the text.
    // Both have to agree on the verdict and on the kind of failure.
    EXPECT_EQ(f->TQKNumericField::CheckCurrentText(false), passed);
    EXPECT_EQ(CheckResult().Kind(), kind);
    // A passed check must also leave no failure behind from an earlier row.
    if (passed) {
      EXPECT_EQ(CheckResult().Kind(), ckNone);
    }
    EXPECT_EQ(f->AddCheckErrors(1, 1000, "~~"), c.Passes);
  }
  CoreGlobals().DecimalSeparator = separator;
  EXPECT_TRUE(boxes.Calls.empty());
}

// A blank formula text has no value and succeeds without evaluating.
TEST_F(TypedFieldTest, ABlankFormulaTextHasNoValue) {
  for (const char* text : {"", "  "}) {
    // Starts as 1, so the no-value mark can only come from the call. No field is needed for a
    // blank text, hence the null pointer.
    double value = 1;
    EXPECT_TRUE(EvaluateFormulaText(nullptr, text, value));
    EXPECT_EQ(value, kNoValueFloat);
  }
}

TEST_F(TypedFieldTest, CalculatedFieldAsksItsEventOnEveryRead) {
  auto* f = Add<TCalculatedField>("PF_Sum");
  // Without a handler there is nothing to calculate, so the field has no value; it is read-only
  // even so.
  EXPECT_EQ(f->GetAsFloat(), -1e17);
  EXPECT_TRUE(f->GetReadOnly());
  int calls = 0;
  f->OnCalculate = [&](TCustomQKField&, double& r) {
    // Only the first call throws. The single GetAsFloat below still gives 12 and the count ends at
    // 2: the exception does not reach the caller and the event is asked again within the same
    // read.
    if (++calls == 1) throw std::runtime_error("once");
    r = 12;
  };
  EXPECT_EQ(f->GetAsFloat(), 12);
  EXPECT_EQ(calls, 2);
}

// ---- whole numbers ----

TEST_F(TypedFieldTest, IntegerOverALookupByIdAndByIndex) {
  auto* f = Add<TDataIntegerField>("PF_Kind");
  // The ids differ from the indexes, so "B" must give 20 by id and 1 by index.
  f->SetLookUp(Lookup({{"A", 10}, {"B", 20}, {"C", 30}}));
  f->SetValueMode(vmItemId);
  f->SetAsString("B");
  EXPECT_EQ(f->GetAsInteger(), 20);
  EXPECT_EQ(TrimStr(f->GetDisplayText()), "B");
  // 25 is stored although no item has it; there is then no caption to show.
  f->SetAsInteger(25);
  EXPECT_EQ(TrimStr(f->GetDisplayText()), "");
  f->SetValueMode(vmItemIndex);
  f->SetAsString("B");
  EXPECT_EQ(f->GetAsInteger(), 1);
  // A text naming no item sets no value and fails as not in the list.
  f->SetAsString("D");
  // The former value 1 is not kept: an unknown text empties the field.
  EXPECT_TRUE(f->IsEmpty());
  EXPECT_EQ(CheckResult().Kind(), ckNotInList);
  auto* b = Add<TDataByteField>("PF_Small");
  b->SetLookUp(f->GetLookUp());
  b->SetValueMode(vmItemIndex);
  // A real value first, so that the 255 read below must come from the refused text.
  b->SetAsByte(2);
  b->SetAsString("D");
  EXPECT_EQ(b->GetAsByte(), 255);
}

TEST_F(TypedFieldTest, EmptyWholeNumbersReadAsNoValueAndShowBlanks) {
  auto* i = Add<TDataIntegerField>("PF_I");
  auto* w = Add<TPropertyWordField>("PF_W");
  auto* b = Add<TDataByteField>("PF_B");
  // The list type is spelled out because the three pointers have different classes and no common
  // type would be deduced.
  for (TCustomQKField* f : std::initializer_list<TCustomQKField*>{i, w, b}) {
    f->SetDisplayLength(5);
    EXPECT_EQ(f->GetAsFloat(), -1e17) << f->Name();
    // The text of an empty field is padded to the display length of 5, so it is blanks and not an
    // empty string.
    EXPECT_EQ(f->GetAsString(), "     ") << f->Name();
    EXPECT_EQ(TrimStr(f->GetDisplayText()), "") << f->Name();
  }
}

TEST_F(TypedFieldTest, NarrowingRefusesWhatDoesNotFitInsteadOfWrapping) {
  auto* b = Add<TDataByteField>("PF_B");
  b->SetAsByte(7);
  // 300 would wrap to 44 in a byte. The write is refused and 7 stays; the -1 below would wrap to
  // 255, the mark of an empty field.
  b->SetAsWord(300);
  EXPECT_EQ(b->GetAsByte(), 7);
  EXPECT_EQ(CheckResult().Kind(), ckOutOfRange);
  b->SetAsInteger(-1);
  EXPECT_EQ(b->GetAsByte(), 7);
  auto* i = Add<TDataIntegerField>("PF_I");
  i->SetAsInteger(70000);
  // Cleared so that the kind checked next can only come from the read.
  CheckResult().Clear();
  // 70000 would wrap to 4464 in a word. The read gives the empty word instead and records the
  // failure.
  EXPECT_EQ(i->GetAsWord(), 0xFFFF);
  EXPECT_EQ(CheckResult().Kind(), ckOutOfRange);
  EXPECT_EQ(i->GetAsByte(), 255);
  i->SetAsInteger(200);
  EXPECT_EQ(i->GetAsByte(), 200);
  // The range limits of the widths.
  auto* w = Add<TPropertyWordField>("PF_W");
  // 65535 marks an empty word, so the largest allowed limit is one less.
  w->SetMaxValue(65535);
  EXPECT_EQ(w->GetMaxValueProp(), 65534);
  // This is -2147483648. The empty whole number is -2147483647, so the lowest limit that can be
  // set is the one above it, -2147483646.
  i->SetMinValue(static_cast<int32_t>(0x80000000));
  EXPECT_EQ(i->GetMinValueProp(), -2147483646);
  EXPECT_EQ(w->DefaultCheckText("70000", false, false), ckOutOfRange);
}

TEST_F(TypedFieldTest, PropertyIntegerInFormulaModeTakesANewNumberAsItsFormula) {
  auto* f = Add<TPropertyIntegerField>("PF_Count");
  f->SetValueProperty("Count");
  f->SetFormulaProperty("Formula");
  // Naming a formula property is what switches formula mode on; the rest of the test is
  // meaningless without it.
  ASSERT_TRUE(f->FormulaEnabled());
  record->LinkObject(&room);
  f->SetAsString("=2+3");
  EXPECT_EQ(f->GetAsInteger(), 5);
  // The number has to replace the formula text in the object. Written to Count alone, it would be
  // overwritten by 5 at the next evaluation.
  f->SetAsInteger(9);
  EXPECT_EQ(room.Formula, "9");
  EXPECT_EQ(f->GetAsInteger(), 9);
}

TEST_F(TypedFieldTest, IntegerDefaultIsShownAndStoredAsNoValue) {
  auto* f = Add<TDataIntegerField>("PF_N");
  f->DefaultValue = 5;
  EXPECT_EQ(TrimStr(f->GetDisplayText()), "5");
  EXPECT_EQ(f->GetText(), "");
  // The empty whole number is 0x80000001, stored lowest byte first as 01 00 00 80. The length 5 is
  // given because the text contains zero bytes, at which a plain literal would end.
  EXPECT_EQ(Stored(*f), std::string("\x03\x01\x00\x00\x80", 5));
  auto* b = Add<TDataByteField>("PF_B");
  b->OnGetDefaultValue = [](TCustomQKField&, uint8_t& v) { v = 3; };
  // A byte field does not tell a default from a value here: the handler's 3 is stored.
  EXPECT_EQ(Stored(*b), std::string("\x05\x03", 2));
}

// ---- colours ----

TEST_F(TypedFieldTest, AFontColourSetAtRunTimeSurvivesReadsAndADefaultShowsInTheDefaultColour) {
  // A colour different from clRed, so the two sources of the font colour can be told apart.
  RecordsGlobals().ValueStyles.DefaultValueText = 47360;
  struct TCase {
    const char* Name;
    std::function<TCustomQKField*()> MakeWithDefault;
    std::function<void(TCustomQKField&)> SetOwnValue;
  };
  const TCase cases[] = {
      {"float",
       [&] {
         auto* f = Add<TDataFloatField>("PF_F");
         f->DefaultValue = 20;
         return f;
       },
       [](TCustomQKField& f) { f.SetAsFloat(21); }},
      {"integer",
       [&] {
         auto* f = Add<TDataIntegerField>("PF_I");
         f->DefaultValue = 5;
         return f;
       },
       [](TCustomQKField& f) { f.SetAsInteger(6); }},
      {"byte (no default flag)",
       [&] {
         auto* f = Add<TDataByteField>("PF_B");
         // Byte and text fields have no plain default in this table; a handler supplies it.
         f->OnGetDefaultValue = [](TCustomQKField&, uint8_t& v) { v = 3; };
         return f;
       },
       [](TCustomQKField& f) { f.SetAsByte(4); }},
      {"lookup",
       [&] {
         auto* f = Add<TDataLookUpField>("PF_L");
         f->DefaultValue = 1;
         return f;
       },
       [](TCustomQKField& f) { f.SetAsInteger(2); }},
      {"three-state",
       [&] {
         auto* f = Add<TDataBooleanExtField>("PF_X");
         f->SetDefaultValueProp(1);
         return f;
       },
       [](TCustomQKField& f) { f.SetAsBooleanExt(0); }},
      {"text",
       [&] {
         auto* f = Add<TDataStringField>("PF_S");
         f->OnGetDefaultValue = [](TCustomQKField&, std::string& text) { text = "d"; };
         return f;
       },
       [](TCustomQKField& f) { f.SetAsString("own"); }},
  };
  for (const TCase& c : cases) {
    TCustomQKField* f = c.MakeWithDefault();
    // Set before the first read. The colour for defaults must lie over this one and not replace
    // it, or it would be lost once the field gets a value.
    f->SetFontColor(clRed);
    f->GetDisplayText();
    // While the default shows, the effective colour is the global one, but the field's own setting
    // still reads clRed.
    EXPECT_EQ(f->GetEffectiveFontColor(), 47360) << c.Name;
    EXPECT_EQ(f->GetFontColor(), clRed) << c.Name;
    // With an own value in place the default's colour goes away and the red returns without being
    // set again.
    c.SetOwnValue(*f);
    f->GetDisplayText();
    EXPECT_EQ(f->GetEffectiveFontColor(), NearestScreenColor(clRed)) << c.Name;
    EXPECT_EQ(f->GetFontColor(), clRed) << c.Name;
  }
}

// ---- lookup fields ----

TEST_F(TypedFieldTest, LookupFieldTranslatesCaptionsAndIds) {
  auto* f = Add<TDataLookUpField>("PF_Norm");
  f->SetLookUp(Lookup({{"A", 1}, {"B", 2}, {"C", 3}}));
  // For a lookup field the default mode means by id, and the getter gives the resolved mode.
  f->SetValueMode(vmDefault);
  EXPECT_EQ(f->GetValueMode(), vmItemId);
  // Captions are matched without regard to case, and the text read back is the item's own "B".
  f->SetAsString("b");
  EXPECT_EQ(f->GetAsInteger(), 2);
  EXPECT_EQ(f->GetText(), "B");
  // No item is called "D", so the field is emptied and does not keep 2.
  f->SetAsString("D");
  EXPECT_TRUE(f->IsEmpty());
  EXPECT_EQ(f->DefaultCheckText("D", false, false), ckNotInList);
  EXPECT_EQ(CheckResult().CatalogueName, "Lista");
  // A blank text names no item but passes: it stands for an empty field.
  EXPECT_EQ(f->DefaultCheckText("", false, false), 0);
  // Now a text that names no item is taken as a number, and 7 is shown as it is, since there is no
  // caption for it.
  f->AcceptNotLookUpValues = true;
  f->SetAsString("7");
  EXPECT_EQ(f->GetText(), "7");
  // The own value has to go first, as the default shows only in an empty field.
  f->SetAsInteger(kNoValueInt);
  f->DefaultValue = 2;
  f->SetDisplayLength(5);
  f->SetAlignment(taCenter);
  // One letter centred in a width of 5 has two blanks on each side.
  EXPECT_EQ(f->GetDisplayText(), "  B  ");
  EXPECT_EQ(f->GetText(), "");
  // The empty mark is stored and not the default's id 2.
  EXPECT_EQ(Stored(*f), std::string("\x0B\x01\x00\x00\x80", 5));
  auto* e = Add<TEventLookUpField>("PF_Ev");
  int changes = 0;
  e->OnChange = [&](TCustomQKField&) { ++changes; };
  // No handler is assigned to store the value, so nothing changes and OnChange must stay silent.
  e->SetAsInteger(3);
  EXPECT_EQ(changes, 0);
}

// A lookup field is read as a number or by its texts; read through the text
// accessor it reports the wrong type and gives nothing, while the cell, the
// edit text and the hint still show the item's caption without a box.
TEST_F(TypedFieldTest, ALookupReadAsATextReportsTheWrongTypeWhileItsTextsShowTheItem) {
  TLookUp* lookUp = Lookup({{"A", 1}, {"B", 2}, {"C", 3}});
  int32_t eventChoice = kNoValueInt;
  auto* data = Add<TDataLookUpField>("PF_DL");
  auto* property = Add<TPropertyLookUpField>("PF_PL");
  property->SetValueProperty("Choice");
  auto* event = Add<TEventLookUpField>("PF_EL");
  // The event field has no store of its own; these two handlers keep its value in the local
  // variable.
  event->OnGetValue = [&](TCustomQKField&, int32_t& v) { v = eventChoice; };
  event->OnSetValue = [&](TCustomQKField&, int32_t v) { eventChoice = v; };
  record->LinkObject(&room);
  // The casts give the three flavours one common type for the list.
  for (TCustomLookUpField* f : {static_cast<TCustomLookUpField*>(data), static_cast<TCustomLookUpField*>(property),
                                static_cast<TCustomLookUpField*>(event)}) {
    SCOPED_TRACE(f->Name());
    f->SetLookUp(lookUp);
    f->SetAsInteger(2);
    // Boxes from setting up the field are dropped, so the counts below belong to the reads alone.
    boxes.Clear();
    EXPECT_EQ(f->GetTabText(), "B");
    EXPECT_EQ(f->GetTabEditText(), "B");
    EXPECT_EQ(f->GetValueHint(), "B");
    EXPECT_TRUE(boxes.Calls.empty());
    // Only the text accessor reports the wrong type. The value is untouched, as the last check of
    // the loop shows.
    EXPECT_EQ(f->GetAsString(), "");
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.LastText(), ToCp1250("Pole 'DM." + f->Name() + "' nie zawiera wartości typu 'String'."));
    EXPECT_EQ(f->GetAsInteger(), 2);
  }
}

// The check of a lookup field's current item passes without its text being
// looked up again where the item's own text finds it; the verdict is the
// text check's in every case, also for an item text with blanks around it,
// which the check trims before it looks it up.
TEST_F(TypedFieldTest, ALookupChecksItsItemAsItsTextWouldBeChecked) {
  // Value is the field's own id and Default the one shown in its absence; AcceptNumbers lets an id
  // outside the list pass.
  struct TCase {
    const char* Name;
    int32_t Value, Default;
    TReturnStr ReturnStr;
    int32_t Width;
    bool AcceptNumbers;
    bool Passes;
  };
  // The check trims the text before the search. " Delta " becomes "Delta", which matches no
  // caption as stored, so the item fails on its own text. " G" becomes "G", which finds "Gamma" by
  // its initial, so it passes through another item. Id 9 has no item and passes only where numbers
  // are accepted.
  const TCase cases[] = {
      {"caption", 2, kNoValueInt, rsCaption, 0, false, true},
      {"hint", 2, kNoValueInt, rsHint, 0, false, true},
      {"id", 2, kNoValueInt, rsId, 0, false, true},
      {"shown default", kNoValueInt, 1, rsCaption, 0, false, true},
      {"shown default in a width", kNoValueInt, 1, rsCaption, 8, false, true},
      {"blanks around the caption", 4, kNoValueInt, rsCaption, 0, false, false},
      {"blanks around, another item by its initial", 5, kNoValueInt, rsCaption, 0, false, true},
      {"blank caption", 6, kNoValueInt, rsCaption, 0, false, false},
      {"no item", 9, kNoValueInt, rsCaption, 0, false, false},
      {"a number outside the list", 9, kNoValueInt, rsCaption, 0, true, true},
      {"no value", kNoValueInt, kNoValueInt, rsCaption, 0, false, false},
  };
  // The captions with blanks and the empty one are there to part the quick answer from the search
  // by text.
  TLookUp* lookUp = Lookup({{"Alfa", 1}, {"Beta", 2}, {"Gamma", 3}, {" Delta ", 4}, {" G", 5}, {"", 6}});
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* f = Add<TDataLookUpField>("PF_Item" + std::to_string(++n));
    f->SetLookUp(lookUp);
    f->LookUpReturnStr = c.ReturnStr;
    f->SetDisplayLength(c.Width);
    f->AcceptNotLookUpValues = c.AcceptNumbers;
    f->DefaultValue = c.Default;
    f->SetAsInteger(c.Value);
    EXPECT_EQ(f->CheckCurrentText(false), c.Passes);
    // Calls the general check past the lookup field's override. The quick way must never differ
    // from it.
    EXPECT_EQ(f->TQKField::CheckCurrentText(false), c.Passes);
    EXPECT_EQ(f->AddCheckErrors(1, 1000, "~~"), c.Passes);
  }
  EXPECT_TRUE(boxes.Calls.empty());
}

// ---- Boolean and three-state fields ----

TEST_F(TypedFieldTest, BooleanTextsFromDisplayValues) {
  auto* f = Add<TDataBooleanField>("PF_Flag");
  // The first text stands for true and the second for false. They are matched without regard to
  // case, and "x" is neither.
  f->SetDisplayValues("T;N");
  f->SetAsString("t");
  EXPECT_TRUE(f->GetAsBoolean());
  f->SetAsString("n");
  EXPECT_FALSE(f->GetAsBoolean());
  EXPECT_EQ(f->DefaultCheckText("x", false, false), ckWrongText);
  auto* plain = Add<TDataBooleanField>("PF_Plain");
  plain->SetAsBoolean(true);
  // Without display values the program's own word for true is used.
  EXPECT_EQ(plain->GetText(), "Prawda");
  auto* ext = Add<TDataBooleanExtField>("PF_Ext");
  ext->SetAsBooleanExt(0);
  EXPECT_EQ(ext->GetAsString(), ToCp1250("Fałsz"));
  // -1 makes the field not given, so the default of 1 set next can show through.
  ext->SetAsInteger(-1);
  ext->SetDefaultValueProp(1);
  EXPECT_EQ(ext->GetAsBooleanExt(), 1);
  EXPECT_FALSE(ext->IsEmpty());
  // The stream gets FF, the byte for -1: the default counts for reading but is not stored.
  EXPECT_EQ(Stored(*ext), "\x0C\xFF");
}

// Switching one field of a radio group on switches every other Boolean and
// three-state field of the record with the same GroupIndex off, a three-state
// partner that was not given included, and only the field that was set
// notifies its change.
TEST_F(TypedFieldTest, ARadioGroupSwitchesEveryPartnerOffAndOnlyTheFieldSetNotifies) {
  // The digit tells the number of states and the word where the value is kept: in the field or in
  // a property of the room.
  enum TKind { Data2, Data3, Property2, Property3 };
  struct TPartner {
    const char* Name;
    TKind Kind;
    // Start is the own value before the switch. Default has a meaning for three-state fields only
    // and is -1 where there is none.
    int8_t Start, Default;
    uint16_t Group;
    int8_t After;  // the own value once a field of group 1 is switched on
  };
  // Every partner in group 1 must end at a written 0. For PF_ThreeDefaultYes this matters most:
  // left at -1 it would go on showing yes through its default. The fields of group 2 keep what
  // they had, one of them on and the other not given.
  const TPartner partners[] = {
      {"PF_TwoOn", Data2, 1, -1, 1, 0},
      {"PF_TwoOff", Data2, 0, -1, 1, 0},
      {"PF_ThreeYes", Data3, 1, -1, 1, 0},
      {"PF_ThreeNo", Data3, 0, -1, 1, 0},
      {"PF_ThreeNotGiven", Data3, -1, -1, 1, 0},
      {"PF_ThreeDefaultYes", Data3, -1, 1, 1, 0},
      {"PF_PropTwoOn", Property2, 1, -1, 1, 0},
      {"PF_PropThreeNotGiven", Property3, -1, -1, 1, 0},
      {"PF_OtherTwoOn", Data2, 1, -1, 2, 1},
      {"PF_OtherNotGiven", Data3, -1, -1, 2, -1},
  };
  // The last setter has GroupIndex 0, which means no group, so its partners must all stay at
  // Start.
  const struct {
    const char* Name;
    bool ThreeState;
    uint16_t Group;
  } setters[] = {{"two-state", false, 1}, {"three-state", true, 1}, {"two-state outside a group", false, 0}};
  int n = 0;
  for (const auto& setter : setters) {
    SCOPED_TRACE(setter.Name);
    const std::string suffix = "_" + std::to_string(++n);
    // A new record for each setter keeps the fields of earlier rounds out of the group. The suffix
    // keeps the names apart, as all of them live in one module.
    auto* r = module.CreateComponent<TQKDBRecord>("R_Group" + suffix);
    std::vector<std::string> changed;
    auto notify = [&](TCustomQKField& s) { changed.push_back(s.Name()); };
    auto make = [&](TKind kind, const std::string& name) -> TCustomBooleanField* {
      TCustomBooleanField* f = nullptr;
      switch (kind) {
        case Data2: f = module.CreateComponent<TDataBooleanField>(name); break;
        case Data3: f = module.CreateComponent<TDataBooleanExtField>(name); break;
        case Property2:
          f = module.CreateComponent<TPropertyBooleanField>(name);
          static_cast<TPropertyBooleanField*>(f)->SetValueProperty("Flag");
          break;
        case Property3:
          f = module.CreateComponent<TPropertyBooleanExtField>(name);
          static_cast<TPropertyBooleanExtField*>(f)->SetValueProperty("State");
          break;
      }
      // Joins the field to this round's record; a radio group reaches only over the fields of one
      // record.
      f->SetRecord(r);
      return f;
    };
    TCustomBooleanField* set = make(setter.ThreeState ? Data3 : Data2, "PF_Set" + suffix);
    set->GroupIndex = setter.Group;
    std::vector<TCustomBooleanField*> fields;
    for (const TPartner& p : partners) {
      TCustomBooleanField* f = make(p.Kind, p.Name + suffix);
      f->GroupIndex = p.Group;
      // Only the three-state classes have this default, hence the cast as a test of the class.
      if (auto* ext = dynamic_cast<TCustomBooleanExtField*>(f)) ext->SetDefaultValueProp(p.Default);
      fields.push_back(f);
    }
    // Linked before the start values are set, since the property fields write them into the room.
    r->LinkObject(&room);
    for (size_t i = 0; i < fields.size(); ++i) {
      // The raw setters do not switch partners off, so several fields of group 1 can start
      // switched on together. The round without a group confirms that the start values were kept.
      if (auto* ext = dynamic_cast<TCustomBooleanExtField*>(fields[i]))
        ext->SetRawBooleanExt(partners[i].Start);
      else
        fields[i]->SetRawBoolean(partners[i].Start > 0);
      // Assigned only after the start value is in, so setting up leaves the list of changes empty.
      fields[i]->OnChange = notify;
    }
    set->OnChange = notify;
    set->SetAsBoolean(true);
    EXPECT_EQ(set->GetAsInteger(), 1);
    for (size_t i = 0; i < fields.size(); ++i) {
      const TPartner& p = partners[i];
      // The stored value is compared and not the shown one, which could come from the default.
      EXPECT_EQ(fields[i]->GetStoredInteger(), static_cast<int>(setter.Group ? p.After : p.Start)) << p.Name;
    }
    // Partners are switched off silently; a form that reacts to each OnChange would otherwise run
    // once per partner.
    EXPECT_EQ(changed, std::vector<std::string>{"PF_Set" + suffix});
  }
}

TEST_F(TypedFieldTest, ABlankTextSwitchesABooleanFieldOffAndNotifies) {
  auto* f = Add<TDataBooleanField>("PF_A");
  // Switched on before the handler is assigned, so only the blank text is counted.
  f->SetAsBoolean(true);
  int changes = 0;
  f->OnChange = [&](TCustomQKField&) { ++changes; };
  f->SetAsString("");
  EXPECT_FALSE(f->GetAsBoolean());
  EXPECT_EQ(changes, 1);
}

// ---- text, picture and caption fields ----

TEST_F(TypedFieldTest, TextFieldReadsBooleansWithoutCase) {
  auto* f = Add<TDataStringField>("PF_Name");
  // Case does not matter, and blanks read as false for two states but as not given, -1, for three.
  for (auto [text, b, ext] : {std::tuple{"Tak", true, 1}, {"tak", true, 1}, {"nie", false, 0}, {"  ", false, -1}}) {
    f->SetAsString(text);
    EXPECT_EQ(f->GetAsBoolean(), b) << text;
    EXPECT_EQ(f->GetAsBooleanExt(), ext) << text;
  }
  // The last text set was two blanks, and that does not make the field empty.
  EXPECT_FALSE(f->IsEmpty());
  // A Boolean is stored in a text field as a letter, "F" for false, and not given as an empty
  // text.
  f->SetAsBoolean(false);
  EXPECT_EQ(f->GetAsString(), "F");
  f->SetAsBooleanExt(-1);
  EXPECT_EQ(f->GetAsString(), "");
  // The bar separates lines. The display puts them on one line with a blank, while the text keeps
  // the bar, so nothing is lost on editing.
  f->MultyLine = true;
  f->SetAsString("first|second");
  EXPECT_EQ(f->GetDisplayText(), "first second");
  EXPECT_EQ(f->GetText(), "first|second");
}

// On a Polish desktop the program shows its numbers with the desktop's
// comma, through its masks too, once it has started.
TEST_F(TypedFieldTest, NumbersOnAPolishDesktopShowTheCommaThroughTheirMasks) {
  // In force before StartUtilities, which takes the desktop's decimal separator at the start.
  test::TPolishLocale polish;
  HQZ_SKIP_WITHOUT_POLISH_LOCALE(polish);
  StartUtilities();
  struct TCase {
    const char* Mask;
    double Value;
    const char* Shown;
  };
  // A 0 in the mask demands a digit and a # shows one only if needed: 3.1 gives "3,10", 0.123456
  // is rounded to four places as "0,1235", and 0.5 under "#.##" has no leading zero. An empty mask
  // leaves the format to the one decimal set by SetNumFp.
  const TCase cases[] = {
      {"0.00##", 3.1, "3,10"},   {"0.00##", 0.123456, "0,1235"}, {"#.##", 0.5, ",5"},
      {"0.#", 2.0, "2"},        {"0.0 'm'", 12.25, "12,2 m"},    {"", 2.5, "2,5"},
  };
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Mask);
    auto* f = Add<TDataFloatField>("PF_Masked" + std::to_string(++n));
    f->SetNumFp(1);
    f->SetDisplayFormat(c.Mask);
    f->SetAsFloat(c.Value);
    EXPECT_EQ(f->GetDisplayText(), c.Shown);
  }
  // Ends what StartUtilities began. A failed EXPECT above does not leave the test, so this line is
  // still reached.
  StopUtilities();
}

TEST_F(TypedFieldTest, LabelFieldsNeverStoreAndPicturesStartEmpty) {
  auto* label = Add<TLabelField>("PF_Head");
  // The request is ignored: a label has a caption but no value that could be stored.
  label->SetStoreEnabled(true);
  EXPECT_FALSE(label->GetStoreEnabled());
  label->SetCaption("Nagłówek");
  EXPECT_EQ(label->GetAsString(), "Nagłówek");
  EXPECT_EQ(label->CheckText("x", true, false), 0);
  auto* picture = Add<TPropertyPictureField>("PF_Photo");
  // No object is linked, so there is nowhere a picture could come from and the field is empty.
  picture->SetValueProperty("Photo");
  EXPECT_TRUE(picture->IsEmpty());
  EXPECT_FALSE(picture->GetRequired());
}

// ---- property binding ----

TEST_F(TypedFieldTest, PropertyBindingReadsMissingPropertiesSilentlyAndReportsFailingWrites) {
  auto* f = Add<TPropertyFloatField>("PF_Area");
  f->SetValueProperty("NoSuchProperty");
  record->LinkObject(&room);
  // Reading a property that the object lacks gives no value without a box, so one record can serve
  // objects that differ in their properties.
  EXPECT_EQ(f->GetAsFloat(), -1e17);
  EXPECT_TRUE(boxes.Calls.empty());
  f->SetValueProperty("Locked");
  // Given a value first, as Locked reads through Area; only the write fails.
  room.Area = 1;
  f->SetAsFloat(5);
  // The setter's exception is caught, and its text appears in brackets at the end of the message.
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), "Field \"DM.PF_Area\" has wrong ValueProperty name \"Locked\" (locked).");
  f->SetValueProperty("NoSuchProperty");
  f->SetAsFloat(6);
  // Unlike the read, a write to a missing property is reported, since the user's value would
  // vanish otherwise.
  EXPECT_EQ(boxes.Calls.size(), 2u);
  EXPECT_NE(boxes.LastText().find("NoSuchProperty"), std::string::npos);
  f->SetValueProperty("Area");
  // The earlier failures leave nothing behind: with a good name the same field writes again.
  f->SetAsFloat(6);
  EXPECT_EQ(room.Area, 6);
}

// A value, default and formula read through a property's typed getter give
// what the general getter gives; a raising getter reads as no value and
// reports once.
TEST_F(TypedFieldTest, PropertyReadsThroughTypedAndGeneralGettersAgreeAndARaisingOneReports) {
  TReadRoom read;
  auto* f = Add<TPropertyFloatField>("PF_Read");
  auto* n = Add<TPropertyIntegerField>("PF_Wide");
  record->LinkObject(&read);
  struct TCase {
    // The property the value is read from, and beside it the one for the default. With an empty
    // value property the field has no value, so the default's property answers.
    const char* value;
    const char* fallback;
    double expected;
    size_t boxes;
  };
  for (const TCase& c : {TCase{"Typed", "", 12.5, 0}, TCase{"General", "", 12.5, 0}, TCase{"", "Typed", 12.5, 0},
                         TCase{"", "General", 12.5, 0}, TCase{"", "Raising", -1e17, 1}}) {
    SCOPED_TRACE(std::string(c.value) + "/" + c.fallback);
    // Boxes are counted for each row; only the raising getter may show one.
    boxes.Calls.clear();
    f->SetValueProperty(c.value);
    f->SetDefaultValueProperty(c.fallback);
    EXPECT_EQ(f->GetAsFloat(), c.expected);
    EXPECT_EQ(boxes.Calls.size(), c.boxes);
    if (c.boxes) {
      EXPECT_NE(boxes.LastText().find("Raising"), std::string::npos) << boxes.LastText();
    }
  }
  // A whole number outside the field's width is none.
  n->SetValueProperty("Wide");
  // Cut to 32 bits, 2 to the 40th would read as 0, a plausible but wrong value; no value is given
  // instead.
  EXPECT_EQ(n->GetAsInteger(), kNoValueInt);
  read.Wide = 7;
  EXPECT_EQ(n->GetAsInteger(), 7);
  // The formula text is read as it stands and evaluated into the value.
  f->SetValueProperty("Typed");
  f->SetDefaultValueProperty("");
  // The formula now takes over from the property's 12.5.
  f->SetFormulaProperty("Formula");
  EXPECT_EQ(f->GetFormula(), "4");
  EXPECT_EQ(f->GetAsFloat(), 4);
  // Evaluating also writes the result into the value property, so the object's Area has changed
  // from 12.5 to 4.
  EXPECT_EQ(read.Area, 4);
}

// A record's recalculation evaluates the formula of every field in formula
// mode and of no other, also after a field switches its mode, an entry
// joins or leaves, and the results stream switched formula mode off and on.
TEST_F(TypedFieldTest, ARecalculationFollowsTheFormulaModeAndTheEntriesOfItsRecord) {
  auto* area = Add<TPropertyFloatField>("PF_Area");
  area->SetValueProperty("Area");
  area->SetFormulaProperty("Formula");
  auto* count = Add<TPropertyIntegerField>("PF_Count");
  count->SetValueProperty("Count");
  // Two formulas with different results, 6 and 4. The second sits in Name, which serves as the
  // formula property for Count in the later steps.
  room.Formula = "2*3";
  room.Name = "4";
  record->LinkObject(&room);
  struct TStep {
    const char* Name;
    // Makes the change on top of the earlier ones: the steps build on each other, so their order
    // must be kept.
    std::function<void()> Change;
    double Area;
    int64_t Count;
  };
  // A value of 1 means that the field was not recalculated. When count leaves the record its Count
  // stays at 1 though its formula mode is still on, and it is evaluated again after joining.
  // Moving it to index 0 changes the order of the entries and must not lose either field. The last
  // step writes a result, which gives the held 1, and formula mode must work afterwards.
  const TStep steps[] = {
      {"only the formula field", [] {}, 6, 1},
      {"formula mode off", [&] { area->SetFormulaProperty(""); }, 1, 1},
      {"formula mode on again", [&] { area->SetFormulaProperty("Formula"); }, 6, 1},
      {"a second field in formula mode", [&] { count->SetFormulaProperty("Name"); }, 6, 4},
      {"that field leaves the record", [&] { count->SetRecord(nullptr); }, 6, 1},
      {"it joins again", [&] { count->SetRecord(record); }, 6, 4},
      {"it moves before the first", [&] { count->SetIndex(0); }, 6, 4},
      {"the results stream written", [&] { EXPECT_EQ(Results(*area), "\x07" + Bytes(1)); }, 6, 4},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    // Both are put back before each step, so a result left over from the step before cannot pass
    // for a new one.
    room.Area = 1;
    room.Count = 1;
    step.Change();
    // Works on the linked object, and the results are read from the room itself and not through
    // the fields, whose getters would evaluate the formulas on their own.
    record->RecalculateFormulasOf(&room);
    EXPECT_EQ(room.Area, step.Area);
    EXPECT_EQ(room.Count, step.Count);
  }
  EXPECT_TRUE(boxes.Calls.empty());
}

// ---- the value stream ----

// Every flavour of every class: a value set through the field is written and
// read back into the same field of a fresh object.
TEST_F(TypedFieldTest, EveryFlavourRoundTripsThroughTheValueStream) {
  double eventFloat = kNoValueFloat;
  int32_t eventInt = kNoValueInt;
  int32_t eventChoice = kNoValueInt;
  bool eventBool = false;
  std::string eventText;
  struct TCase {
    TCustomQKField* Field;
    // Set goes through the field. Clear wipes the place where the value is kept: the field itself,
    // the room's property or the variable behind the events.
    std::function<void()> Set;
    std::function<void()> Clear;
  };
  std::vector<TCase> cases;
  auto add = [&](TCustomQKField* f, std::function<void()> set, std::function<void()> clear) {
    cases.push_back({f, std::move(set), std::move(clear)});
  };
  auto* lookUp = Lookup({{"A", 1}, {"B", 2}});

  auto* df = Add<TDataFloatField>("PF_DF");
  // A data field holds its own value, so it is cleared by the raw setter with the empty mark.
  add(df, [=] { df->SetAsFloat(2.75); }, [=] { df->SetRawValue(kNoValueFloat); });
  auto* pf = Add<TPropertyFloatField>("PF_PF");
  pf->SetValueProperty("Area");
  add(pf, [=] { pf->SetAsFloat(3.5); }, [&] { room.Area = kNoValueFloat; });
  auto* ef = Add<TEventFloatField>("PF_EF");
  // The handlers stand in for the object that would hold the value; reading and loading both pass
  // through them.
  ef->OnGetValue = [&](TCustomQKField&, double& v) { v = eventFloat; };
  ef->OnSetValue = [&](TCustomQKField&, double v) { eventFloat = v; };
  add(ef, [=] { ef->SetAsFloat(-1.25); }, [&] { eventFloat = kNoValueFloat; });
  auto* di = Add<TDataIntegerField>("PF_DI");
  add(di, [=] { di->SetAsInteger(-42); }, [=] { di->SetRawWidth(kNoValueInt); });
  auto* pi = Add<TPropertyIntegerField>("PF_PI");
  pi->SetValueProperty("Count");
  add(pi, [=] { pi->SetAsInteger(77); }, [&] { room.Count = kNoValueInt; });
  auto* ei = Add<TEventIntegerField>("PF_EI");
  ei->OnGetValue = [&](TCustomQKField&, int32_t& v) { v = eventInt; };
  ei->OnSetValue = [&](TCustomQKField&, int32_t v) { eventInt = v; };
  add(ei, [=] { ei->SetAsInteger(8); }, [&] { eventInt = kNoValueInt; });
  auto* pw = Add<TPropertyWordField>("PF_PW");
  pw->SetValueProperty("Word");
  // 65000 needs all 16 bits and fits no signed 16-bit number, so a sign mistake in the stream
  // would show. 0xFFFF is the empty word.
  add(pw, [=] { pw->SetAsWord(65000); }, [&] { room.Word = 0xFFFF; });
  auto* db = Add<TDataByteField>("PF_DB");
  // 200 does the same for a byte, and 255 is its empty mark.
  add(db, [=] { db->SetAsByte(200); }, [=] { db->SetRawWidth(255); });
  auto* dl = Add<TDataLookUpField>("PF_DL");
  dl->SetLookUp(lookUp);
  add(dl, [=] { dl->SetAsString("B"); }, [=] { dl->SetAsInteger(kNoValueInt); });
  auto* pl = Add<TPropertyLookUpField>("PF_PL");
  pl->SetValueProperty("Choice");
  pl->SetLookUp(lookUp);
  add(pl, [=] { pl->SetAsString("A"); }, [&] { room.Choice = kNoValueInt; });
  auto* el = Add<TEventLookUpField>("PF_EL");
  el->OnGetValue = [&](TCustomQKField&, int32_t& v) { v = eventChoice; };
  el->OnSetValue = [&](TCustomQKField&, int32_t v) { eventChoice = v; };
  // This field has no lookup, so its id 12 belongs to no item and must still survive the stream.
  add(el, [=] { el->SetAsInteger(12); }, [&] { eventChoice = kNoValueInt; });
  auto* dbo = Add<TDataBooleanField>("PF_DBo");
  // A two-state field has no empty mark; false is its cleared state.
  add(dbo, [=] { dbo->SetAsBoolean(true); }, [=] { dbo->SetRawBoolean(false); });
  auto* pbo = Add<TPropertyBooleanField>("PF_PBo");
  pbo->SetValueProperty("Flag");
  add(pbo, [=] { pbo->SetAsBoolean(true); }, [&] { room.Flag = false; });
  auto* ebo = Add<TEventBooleanField>("PF_EBo");
  ebo->OnGetValue = [&](TCustomQKField&, bool& v) { v = eventBool; };
  ebo->OnSetValue = [&](TCustomQKField&, bool v) { eventBool = v; };
  add(ebo, [=] { ebo->SetAsBoolean(true); }, [&] { eventBool = false; });
  auto* dx = Add<TDataBooleanExtField>("PF_DX");
  add(dx, [=] { dx->SetAsBooleanExt(1); }, [=] { dx->SetRawBooleanExt(-1); });
  auto* px = Add<TPropertyBooleanExtField>("PF_PX");
  px->SetValueProperty("State");
  add(px, [=] { px->SetAsBooleanExt(1); }, [&] { room.State = -1; });
  auto* ds = Add<TDataStringField>("PF_DS");
  // The first letter lies outside ASCII, so the text has to pass through the stream unchanged in
  // the code page.
  add(ds, [=] { ds->SetAsString(ToCp1250("Łazienka")); }, [=] { ds->SetAsString(""); });
  auto* ps = Add<TPropertyStringField>("PF_PS");
  ps->SetValueProperty("Name");
  add(ps, [=] { ps->SetAsString("P101"); }, [&] { room.Name.clear(); });
  auto* es = Add<TEventStringField>("PF_ES");
  // A text field's events carry further flags, which these handlers leave as they are.
  es->OnGetText = [&](TCustomQKField&, std::string& t, bool, bool&) { t = eventText; };
  es->OnSetText = [&](TCustomQKField&, const std::string& t, bool&) { eventText = t; };
  add(es, [=] { es->SetAsString("abc"); }, [&] { eventText.clear(); });
  // These three are not in cases, as they have no value to set here. They stand in the record all
  // the same, so storing and loading must get past them without disturbing the others.
  Add<TLabelField>("PF_Label")->SetCaption("x");
  Add<TCalculatedField>("PF_Calc");
  Add<TPropertyPictureField>("PF_Pic");

  // Comes before the Set calls, because the property fields need the room to write into.
  record->LinkObject(&room);
  for (auto& c : cases) c.Set();
  // Taken after all the fields are set, so a field disturbed by a later one would be recorded as
  // it stands when the stream is written.
  std::vector<std::string> texts;
  for (auto& c : cases) texts.push_back(c.Field->GetText());
  auto s = TObjectStream::CreateMemory();
  record->StoreValues(*s);
  for (auto& c : cases) c.Clear();
  // Proves that each Clear really worked. Without it a load that does nothing would pass the last
  // check. The difference of the addresses gives the index, which is why c has to be a reference.
  for (auto& c : cases) ASSERT_NE(c.Field->GetText(), texts[&c - cases.data()]) << c.Field->Name();
  // A second stream over the written bytes, read from its beginning.
  auto in = TObjectStream::CreateMemory(s->MemoryData());
  record->LoadValues(*in, false, false);
  // The texts are compared because all kinds of field share GetText, whatever the type of their
  // value.
  for (auto& c : cases) EXPECT_EQ(c.Field->GetText(), texts[&c - cases.data()]) << c.Field->Name();
  EXPECT_TRUE(boxes.Calls.empty());
}

}  // namespace
}  // namespace hqz
