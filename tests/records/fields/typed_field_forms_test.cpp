// The typed fields' stored forms and value conversions: the lookup texts of
// a value no item has, variants holding texts, the writes of a three-state
// property field, the results stream and the settings "V", and the default
// a cleared field takes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/base/codepage.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "records/binding/record_fixture.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup_list.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// A data object whose setters count their writes.
class TFormsRoom : public TStreamableObject {
  HQZ_CLASS(TFormsRoom)
 public:
  static void Publish(TPropertyTable& t) {
    t.Integer("Count", &TFormsRoom::GetCount, &TFormsRoom::SetCount);
    t.String("Formula", &TFormsRoom::GetFormula, &TFormsRoom::SetFormula);
    t.Integer("State", &TFormsRoom::GetState, &TFormsRoom::SetState);
  }
  // Both start without a value: kNoValueInt for the whole number and -1 for the three-state one.
  int64_t Count = kNoValueInt, State = -1;
  std::string Formula;
  int StateWrites = 0;
  int64_t GetCount() const { return Count; }
  void SetCount(int64_t v) { Count = v; }
  const std::string& GetFormula() const { return Formula; }
  void SetFormula(const std::string& f) { Formula = f; }
  int64_t GetState() const { return State; }
  void SetState(int64_t v) {
    // Counts each call, also one that stores the value already there. That is how a test tells a
    // skipped write from a repeated one.
    ++StateWrites;
    State = v;
  }
};
HQZ_DEFINE_CLASS(TFormsRoom, TStreamableObject)

template <class T>
std::string Le(T v) {
  // Copies the value's bytes in the machine's own order, lowest byte first on a little-endian
  // machine: int32_t -42 gives D6 FF FF FF.
  std::string s(sizeof v, '\0');
  std::memcpy(s.data(), &v, sizeof v);
  return s;
}

// Fields are added to the fixture's record. The room is linked to that record only by tests whose
// property fields need it.
class TypedFieldFormsTest : public test::TRecordFixture {
 protected:
  TLookUp* Lookup() {
    auto* l = module.CreateComponent<TLookUp>("LUp_Kind");
    // Index, id and id text differ for each item (0, 10, "a1" and 1, 20, "b2"), so a mix-up of the
    // three cannot pass unnoticed.
    l->GetItemList().Add(std::make_unique<TLookUpItem>("A", 10, "a1"));
    l->GetItemList().Add(std::make_unique<TLookUpItem>("B", 20, "b2"));
    return l;
  }

  TFormsRoom room;
};

// ---- lookup texts ----

TEST_F(TypedFieldFormsTest, AValueThatNoLookUpItemHasGivesEmptyLookUpTexts) {
  auto* f = Add<TDataIntegerField>("PF_Kind");
  f->SetLookUp(Lookup());
  struct TCase {
    TValueMode Mode;
    int32_t Value;
  };
  // 25 lies beside the ids 10 and 20, 7 is past the last index 1, and -3 is a negative index other
  // than the -1 that stands for no item.
  for (const TCase& c : {TCase{vmItemId, 25}, TCase{vmItemIndex, 7}, TCase{vmItemIndex, -3}}) {
    f->SetValueMode(c.Mode);
    f->SetAsInteger(c.Value);
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(f->GetLookUpIndex(), -1);
    EXPECT_EQ(f->GetLookUpCaption(), "");
    EXPECT_EQ(f->GetLookUpIdStr(), "");
    EXPECT_EQ(f->GetLookUpId(), kNoValueInt);
    for (TDisplayStyle style : {dsIdStr, dsId, dsIdGlyph, dsCaption}) {
      // The field's own style is put to dsCaption first, so GetDisplayTextByStyle has to follow
      // its argument. The own style is then switched to test the texts that depend on it.
      f->SetDisplayStyle(dsCaption);
      EXPECT_EQ(f->GetDisplayTextByStyle(style), "") << style;
      f->SetDisplayStyle(style);
      // Trimmed because the display text may be padded; only blanks may be left.
      EXPECT_EQ(TrimStr(f->GetDisplayText()), "") << style;
      EXPECT_EQ(TrimStr(f->GetTabTextUnpadded()), "") << style;
    }
    EXPECT_EQ(f->GetGlyph(), nullptr);
    EXPECT_EQ(f->GetGlyphId(), -1);
    EXPECT_EQ(f->GetPictureId(), -1);
  }
  // An item's value still gives its texts.
  f->SetValueMode(vmItemId);
  f->SetAsInteger(20);
  f->SetDisplayStyle(dsCaption);
  EXPECT_EQ(f->GetDisplayTextByStyle(dsIdStr), "b2");
  EXPECT_EQ(f->GetDisplayTextByStyle(dsId), "20");
  EXPECT_EQ(f->GetLookUpCaption(), "B");
  // A value without an item is a normal state and must not open a message box.
  EXPECT_TRUE(boxes.Calls.empty());
}

// ---- variants ----

TEST_F(TypedFieldFormsTest, AVariantHoldingATextConvertsAsTheTextReads) {
  auto* fl = Add<TDataFloatField>("PF_F");
  // Two decimals turn the text "2.5" into the shown "2.50".
  fl->SetNumFp(2);
  auto* in = Add<TDataIntegerField>("PF_I");
  auto* by = Add<TDataByteField>("PF_B");
  auto* lu = Add<TDataLookUpField>("PF_L");
  lu->SetLookUp(Lookup());
  auto* bo = Add<TDataBooleanField>("PF_Bo");
  auto* ex = Add<TDataBooleanExtField>("PF_X");
  struct TCase {
    TCustomQKField* Field;
    const char* Text;
    // A std::string and not a pointer, because one expected text is taken from a temporary
    // ToCp1250 result and has to be copied before that is gone.
    std::string Shown;
  };
  // Starts as true, so that the first Boolean row, "false", makes a real change. A false field
  // without display values shows an empty text.
  bo->SetAsBoolean(true);
  // The rows run in order on the same fields. Blanks around a number and a decimal comma are
  // accepted, and "-1" makes the three-state field not given. The last good row of each field
  // leaves the value that the refused texts below must keep: 1000.00, -7, false and not given.
  for (const TCase& c : {TCase{fl, "2.5", "2.50"},
                         {fl, " -0,25 ", "-0.25"},
                         {fl, "1e3", "1000.00"},
                         {in, "12", "12"},
                         {in, "-7", "-7"},
                         {by, "200", "200"},
                         {lu, "20", "B"},
                         {bo, "false", ""},
                         {bo, "TRUE", "Prawda"},
                         {bo, "0", ""},
                         {ex, "false", ToCp1250("Fałsz").c_str()},
                         {ex, "True", "Prawda"},
                         {ex, "-1", ""}}) {
    c.Field->SetAsVariant(TPropValue(c.Text));
    EXPECT_EQ(TrimStr(c.Field->GetText()), c.Shown) << c.Field->Name() << " " << c.Text;
  }
  EXPECT_TRUE(boxes.Calls.empty());
  // A text that reads as nothing of the kind shows message 1407 and keeps the value.
  for (const TCase& c : {TCase{fl, "abc", "1000.00"},
                         {fl, "", "1000.00"},
                         {fl, "inf", "1000.00"},
                         {in, "1x", "-7"},
                         {bo, "maybe", ""},
                         {ex, "yes", ""}}) {
    // Cleared for each row, so that exactly one box can be asked of each refused text.
    boxes.Clear();
    // The failure must reach the user through the box and not the caller as an exception.
    EXPECT_NO_THROW(c.Field->SetAsVariant(TPropValue(c.Text))) << c.Text;
    EXPECT_EQ(TrimStr(c.Field->GetText()), c.Shown) << c.Field->Name() << " " << c.Text;
    ASSERT_EQ(boxes.Calls.size(), 1u) << c.Text;
    EXPECT_EQ(boxes.LastText(),
              ToCp1250("Próba przypisania nieprawidłowej wartości do pola 'DM." + c.Field->Name() + "'."));
  }
  boxes.Clear();
  // A number too large for the field is refused just as a wrong text is: one box, and -7 stays.
  EXPECT_NO_THROW(in->SetAsVariant(TPropValue(1e30)));
  EXPECT_EQ(in->GetAsInteger(), -7);
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

// ---- three-state property field ----

TEST_F(TypedFieldFormsTest, AThreeStatePropertyFieldWritesOnlyAChangeOrIntoAnEmptyField) {
  auto* f = Add<TPropertyBooleanExtField>("PF_State");
  f->SetValueProperty("State");
  // The field keeps its value in the room's State property, so the object has to be linked before
  // the value is set.
  record->LinkObject(&room);
  // Written straight into the object, past the setter, so the count is still 0 when the field
  // first writes.
  room.State = 1;
  // The room already holds 1, so both the raw and the ordinary setter skip the write.
  f->SetRawBooleanExt(1);
  EXPECT_EQ(room.StateWrites, 0);
  f->SetAsBooleanExt(1);
  EXPECT_EQ(room.StateWrites, 0);
  // 0 differs from the held 1 and is written once; the repeated 0 below is skipped.
  f->SetRawBooleanExt(0);
  EXPECT_EQ(room.StateWrites, 1);
  EXPECT_EQ(room.State, 0);
  f->SetRawBooleanExt(0);
  EXPECT_EQ(room.StateWrites, 1);
  // An empty field takes the write even of the value it has.
  room.State = -1;
  f->SetRawBooleanExt(-1);
  EXPECT_EQ(room.StateWrites, 2);
  // From not given to true is a change, stored as 1.
  f->SetAsBoolean(true);
  EXPECT_EQ(room.StateWrites, 3);
  EXPECT_EQ(room.State, 1);
}

// ---- the results stream ----

TEST_F(TypedFieldFormsTest, ResultTextsCarryTheTagAndTheValueShown) {
  auto* fl = Add<TDataFloatField>("PF_F");
  fl->SetAsFloat(2.5);
  auto* in = Add<TDataIntegerField>("PF_I");
  in->SetAsInteger(-42);
  auto* wo = Add<TPropertyWordField>("PF_W");
  wo->SetValueProperty("Count");
  auto* by = Add<TDataByteField>("PF_B");
  by->SetAsByte(200);
  auto* lu = Add<TDataLookUpField>("PF_L");
  lu->SetLookUp(Lookup());
  lu->SetAsInteger(20);
  record->LinkObject(&room);
  // A property field writes into the linked object, so this comes after LinkObject. The data
  // fields above hold their own values and could be set before it.
  wo->SetAsWord(65000);
  // Each result is one byte for the kind of the value followed by the value's raw bytes: eight for
  // a float, four for a whole number or a lookup, two for a word and one for a byte.
  EXPECT_EQ(Results(*fl), "\x07" + Le(2.5));
  EXPECT_EQ(Results(*in), "\x03" + Le(int32_t{-42}));
  EXPECT_EQ(Results(*wo), "\x04" + Le(uint16_t{65000}));
  EXPECT_EQ(Results(*by), std::string("\x05\xC8", 2));
  EXPECT_EQ(Results(*lu), "\x0B" + Le(int32_t{20}));
  // A shown default is a result; the value stream writes no value for it.
  auto* d = Add<TDataFloatField>("PF_D");
  d->DefaultValue = 20;
  EXPECT_EQ(Results(*d), "\x07" + Le(20.0));
  // The same field gives 20 in the results but -1e17, the mark for no value, in the value stream.
  // A stored 20 would turn the default into the field's own value on loading.
  EXPECT_EQ(Stored(*d), "\x07" + Le(-1e17));
  auto* db = Add<TDataByteField>("PF_DB");
  // A byte field has its default from this handler, and the result carries it as an ordinary 3.
  db->OnGetDefaultValue = [](TCustomQKField&, uint8_t& v) { v = 3; };
  EXPECT_EQ(Results(*db), std::string("\x05\x03", 2));
  // Empty values keep their markers.
  EXPECT_EQ(Results(*Add<TDataIntegerField>("PF_E")), "\x03" + Le(int32_t{kNoValueInt}));
  EXPECT_EQ(Results(*Add<TDataLookUpField>("PF_EL")), "\x0B" + Le(int32_t{kNoValueInt}));
}

TEST_F(TypedFieldFormsTest, AResultInFormulaModeIsTheHeldValueNotTheFormulas) {
  auto* in = Add<TDataIntegerField>("PF_I");
  in->SetFormulaEnabled(true);
  in->SetAsString("=2+3");
  ASSERT_EQ(in->GetAsInteger(), 5);
  // Puts 9 into the held value behind the formula, which would give 5. The result must then be 9,
  // which shows that writing it does not evaluate the formula.
  in->SetRawWidth(9);
  EXPECT_EQ(Results(*in), "\x03" + Le(int32_t{9}));
  // Writing the result must leave formula mode and the formula text as they were.
  EXPECT_TRUE(in->FormulaEnabled());
  EXPECT_EQ(in->GetFormula(), "=2+3");
  auto* fl = Add<TDataFloatField>("PF_F");
  fl->SetFormulaEnabled(true);
  fl->SetAsString("=2+3");
  fl->SetRawValue(9);
  EXPECT_EQ(Results(*fl), "\x07" + Le(9.0));
  auto* pi = Add<TPropertyIntegerField>("PF_PI");
  pi->SetValueProperty("Count");
  pi->SetFormulaProperty("Formula");
  record->LinkObject(&room);
  room.Formula = "=4*4";
  room.Count = 3;
  // The room's formula would give 16, yet the held Count of 3 is written and stays. Only the later
  // GetAsInteger evaluates "=4*4".
  EXPECT_EQ(Results(*pi), "\x03" + Le(int32_t{3}));
  EXPECT_EQ(room.Count, 3);
  EXPECT_EQ(pi->GetAsInteger(), 16);
}

// ---- settings ----

// What the settings writer puts before the sections of a store.
const std::string kHead =
    "# HQZ settings. The program rewrites this file: comments are not kept.\n"
    "# [section]  ident=s:text | i:integer | f:bit pattern of a double (16 hex digits)\n\n";

// Adds real settings stores in a temporary directory, so the tests can compare the file that the
// program would write, byte for byte.
class TypedFieldSettingsTest : public TypedFieldFormsTest {
 protected:
  void SetUp() override {
    TypedFieldFormsTest::SetUp();
    OpenConfigStores("Fam", "Prog", std::filesystem::path(dir.Path()) / "user",
                     std::filesystem::path(dir.Path()) / "sys");
  }
  void TearDown() override {
    // The stores are closed while dir, a member of the fixture, still exists.
    CloseConfigStores();
    TypedFieldFormsTest::TearDown();
  }
  std::string StoreFile() const {
    // Store 2 is the number the tests pass to SaveSettings. Binary mode keeps the line ends as
    // they stand in the file.
    std::ifstream in(ConfigStore(2)->FilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  test::TTempDir dir{"field_forms"};
};

TEST_F(TypedFieldSettingsTest, EachTypeWritesItsValueV) {
  auto* fl = Add<TDataFloatField>("PF_F");
  fl->SetAsFloat(2.5);
  auto* in = Add<TDataIntegerField>("PF_I");
  in->SetAsInteger(-42);
  auto* wo = Add<TPropertyWordField>("PF_W");
  wo->SetValueProperty("Count");
  auto* by = Add<TDataByteField>("PF_B");
  by->SetAsByte(200);
  auto* lu = Add<TDataLookUpField>("PF_L");
  lu->SetLookUp(Lookup());
  lu->SetAsInteger(20);
  record->LinkObject(&room);
  wo->SetAsWord(65000);
  record->SaveSettings("Opt", 2);
  // The sections come out ordered by name (B, F, I, L, W), not in the order the fields were added.
  // 4004000000000000 is the bit pattern of the double 2.5.
  EXPECT_EQ(StoreFile(), kHead +
                             "[Opt\\R_Room\\PF_B]\nV=i:200\n\n"
                             "[Opt\\R_Room\\PF_F]\nV=f:4004000000000000\n\n"
                             "[Opt\\R_Room\\PF_I]\nV=i:-42\n\n"
                             "[Opt\\R_Room\\PF_L]\nV=i:20\n\n"
                             "[Opt\\R_Room\\PF_W]\nV=i:65000\n");
}

TEST_F(TypedFieldSettingsTest, AShownDefaultIsWrittenAsNoValueAndReadBackAsNone) {
  auto* fl = Add<TDataFloatField>("PF_F");
  fl->DefaultValue = 20;
  auto* in = Add<TDataIntegerField>("PF_I");
  in->DefaultValue = 5;
  auto* wo = Add<TPropertyWordField>("PF_W");
  wo->SetValueProperty("Count");
  // A word field's default comes from a handler; it is written as 65535, the empty word, and not
  // as 7.
  wo->OnGetDefaultValue = [](TCustomQKField&, uint16_t& v) { v = 7; };
  auto* by = Add<TDataByteField>("PF_B");
  by->OnGetDefaultValue = [](TCustomQKField&, uint8_t& v) { v = 3; };
  auto* lu = Add<TDataLookUpField>("PF_L");
  lu->SetLookUp(Lookup());
  lu->DefaultValue = 10;
  record->LinkObject(&room);
  record->SaveSettings("Opt", 2);
  // Three fields are written with their marks for no value: C376345785D8A000 is the double -1e17,
  // and -2147483647 is the empty whole number of the integer and the lookup. The byte field alone
  // writes the 3 it shows.
  EXPECT_EQ(StoreFile(), kHead +
                             "[Opt\\R_Room\\PF_B]\nV=i:3\n\n"
                             "[Opt\\R_Room\\PF_F]\nV=f:C376345785D8A000\n\n"
                             "[Opt\\R_Room\\PF_I]\nV=i:-2147483647\n\n"
                             "[Opt\\R_Room\\PF_L]\nV=i:-2147483647\n\n"
                             "[Opt\\R_Room\\PF_W]\nV=i:65535\n");
  // A byte field's default from its handler is no shown default: it is
  // written as its value. Reading the settings back leaves the other own
  // values empty, so their defaults show again.
  fl->SetAsFloat(1);
  // Each field holds a value of its own before loading, so the checks below pass only if
  // LoadSettings replaced it.
  in->SetAsInteger(1);
  wo->SetAsWord(1);
  by->SetAsByte(1);
  lu->SetAsInteger(20);
  record->LoadSettings("Opt", 2);
  EXPECT_TRUE(fl->IsDefaultValue());
  EXPECT_TRUE(in->IsDefaultValue());
  // The stored value is asked for here, since GetAsWord would be free to give the handler's 7
  // instead.
  EXPECT_EQ(wo->GetStoredWord(), 0xFFFF);
  EXPECT_EQ(by->GetStoredByte(), 3);
  EXPECT_EQ(lu->GetStoredInteger(), kNoValueInt);
  EXPECT_EQ(fl->GetAsFloat(), 20);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(TypedFieldSettingsTest, ValuesVAreReadIntoEachType) {
  auto* fl = Add<TDataFloatField>("PF_F");
  auto* in = Add<TDataIntegerField>("PF_I");
  auto* wo = Add<TPropertyWordField>("PF_W");
  wo->SetValueProperty("Count");
  auto* by = Add<TDataByteField>("PF_B");
  auto* lu = Add<TDataLookUpField>("PF_L");
  lu->SetLookUp(Lookup());
  record->LinkObject(&room);
  // The entries are written without the fields, so that reading is tested on its own. Mind the
  // arguments: ConfigWriteFloat takes the value last, the other writers take it first.
  ConfigWriteFloat("Opt\\R_Room\\PF_F", "V", 2, 0.75);
  ConfigWriteInteger(-9, "Opt\\R_Room\\PF_I", "V", 2);
  ConfigWriteWord(65000, "Opt\\R_Room\\PF_W", "V", 2);
  // 254 is the largest byte that is a value, as 255 marks an empty byte field.
  ConfigWriteByte(254, "Opt\\R_Room\\PF_B", "V", 2);
  ConfigWriteInteger(10, "Opt\\R_Room\\PF_L", "V", 2);
  record->LoadSettings("Opt", 2);
  EXPECT_EQ(fl->GetAsFloat(), 0.75);
  EXPECT_EQ(in->GetAsInteger(), -9);
  EXPECT_EQ(wo->GetAsWord(), 65000);
  EXPECT_EQ(by->GetAsByte(), 254);
  EXPECT_EQ(lu->GetText(), "A");
  // Without an entry every field keeps its value.
  record->LoadSettings("Other", 2);
  EXPECT_EQ(in->GetAsInteger(), -9);
  EXPECT_EQ(lu->GetAsInteger(), 10);
}

// ---- the default after clearing ----

TEST_F(TypedFieldFormsTest, AClearedFieldTakesItsDefaultAsItsOwnValueWhenAsked) {
  auto* fl = Add<TDataFloatField>("PF_F");
  fl->DefaultValue = 20;
  auto* in = Add<TDataIntegerField>("PF_I");
  in->DefaultValue = 5;
  auto* lu = Add<TDataLookUpField>("PF_L");
  lu->SetLookUp(Lookup());
  lu->DefaultValue = 10;
  auto* ex = Add<TDataBooleanExtField>("PF_X");
  ex->SetDefaultValueProp(1);
  std::vector<TCustomQKField*> fields{fl, in, lu, ex};
  // Without the option a cleared field shows its default again.
  fl->SetAsFloat(1);
  in->SetAsInteger(1);
  lu->SetAsInteger(20);
  ex->SetAsBooleanExt(0);
  // Reset empties the own value, after which the default shows through and IsDefaultValue is true.
  for (TCustomQKField* f : fields) {
    f->Reset();
    EXPECT_TRUE(f->IsDefaultValue()) << f->Name();
  }
  // The own value is empty, not 20: the default is only shown.
  EXPECT_EQ(Stored(*fl), "\x07" + Le(-1e17));
  // Window descriptions set the option by its published name.
  for (TCustomQKField* f : fields) {
    // Goes through the published property, as a stored window description does, so a changed name
    // would fail here.
    EXPECT_TRUE(SetPropValue(*f, "SetDefaultValueAfterClear", TPropValue(true))) << f->Name();
    EXPECT_TRUE(GetPropValue(*f, "SetDefaultValueAfterClear").AsBoolean()) << f->Name();
  }
  // The fields get values again, so that Reset has something to clear with the option on.
  fl->SetAsFloat(1);
  in->SetAsInteger(1);
  lu->SetAsInteger(20);
  ex->SetAsBooleanExt(0);
  for (TCustomQKField* f : fields) {
    f->Reset();
    // The default is now copied into the own value, so it no longer counts as a shown default and
    // the stream stores it: 20, 5, 10 and 1.
    EXPECT_FALSE(f->IsDefaultValue()) << f->Name();
  }
  EXPECT_EQ(Stored(*fl), "\x07" + Le(20.0));
  EXPECT_EQ(Stored(*in), "\x03" + Le(int32_t{5}));
  EXPECT_EQ(Stored(*lu), "\x0B" + Le(int32_t{10}));
  EXPECT_EQ(Stored(*ex), "\x0C\x01");
  // A field without a default stays empty.
  auto* none = Add<TDataIntegerField>("PF_N");
  // Set stands twice because the property's own name begins with it.
  none->SetSetDefaultValueAfterClear(true);
  none->SetAsInteger(4);
  none->Reset();
  EXPECT_TRUE(none->IsEmpty());
}

}  // namespace
}  // namespace hqz
