/*
 * A fake text field is driven through the field's public calls, from ids, captions and inheritance
 * to display texts, hints, checks and error posting. Text goes in by SetAsString, SetText or
 * SetTextFromControl and comes out composed, padded or checked. The change mute and other record
 * globals, the errors writer and the message boxes are shared state, so the fixture resets the
 * globals around each test and the tests put back what else they replace.
 */
#include "records/binding/field.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "records/binding/field_fakes.h"
#include "records/binding/hint_handles.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::TFakeRoom;
using test::TFakeTextField;
using test::TRecordingControl;

// This class and the next differ in nothing but their class name, which is what the global id
// needs to tell two fields of one name apart.
class TDM_First : public TComponent {
  HQZ_CLASS(TDM_First)
};
class TDM_Second : public TComponent {
  HQZ_CLASS(TDM_Second)
};
HQZ_DEFINE_CLASS(TDM_First, TComponent)
HQZ_DEFINE_CLASS(TDM_Second, TComponent)

class FieldTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
  }
  void TearDown() override {
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }
  TFakeTextField field;
};

TEST_F(FieldTest, IdsAreCrcOfNameAndOfOwnerClassAndName) {
  field.SetName("abc");
  // This number is the CRC-32 of the three bytes "abc".
  EXPECT_EQ(field.GetId(), 0x352441C2u);
  field.SetName("abd");
  EXPECT_NE(field.GetId(), 0x352441C2u);
  // Setting the name as a published property must renew the id just as SetName does.
  EXPECT_TRUE(SetPropValue(field, "Name", TPropValue("abc")));
  EXPECT_EQ(field.GetId(), 0x352441C2u);

  TDM_First first;
  TDM_Second second;
  auto* f1 = first.CreateComponent<TFakeTextField>("PF_Area");
  auto* f2 = second.CreateComponent<TFakeTextField>("PF_Area");
  EXPECT_EQ(f1->GetId(), f2->GetId());
  EXPECT_NE(f1->GetGlobalId(), f2->GetGlobalId());
  TFakeTextField unnamed;
  // A field without a name gets this fixed number, so unnamed fields cannot be told apart by their
  // id.
  EXPECT_EQ(unnamed.GetId(), static_cast<uint32_t>(-2147483647));
}

TEST_F(FieldTest, AFieldWithoutRecordAndAContainer) {
  EXPECT_TRUE(field.GetVisible());
  EXPECT_EQ(field.GetLinkedObject(), nullptr);
  EXPECT_EQ(field.GetIndex(), -1);

  TQKFieldContainer container;
  // An empty container is hidden, unlike a plain field without a record, which is visible.
  EXPECT_FALSE(container.GetVisible());
  EXPECT_EQ(container.GetCaption(), "");
  field.SetCaption("Pole");
  container.SetQKField(&field);
  EXPECT_EQ(container.GetCaption(), "Pole");
  field.SetVisible(false);
  EXPECT_FALSE(container.GetVisible());  // follows its field
  container.SetVisible(true);            // ends the following
  EXPECT_TRUE(container.GetVisible());
  // Showing the container changes its own flag only; what it reports for its parent stays false.
  EXPECT_FALSE(container.GetParentVisibility());
}

TEST_F(FieldTest, OnChangeIsHeldBackWhileBusyOrMuted) {
  int changes = 0;
  field.OnChange = [&](TCustomQKField&) { ++changes; };
  field.DoChange();
  {
    TFieldBusy busy(field);
    field.DoChange();
  }
  RecordsGlobals().ChangeMute = 1;
  field.DoChange();
  // Notices held back are lost, not queued. Of the three calls only the first arrives, even after
  // the mute is lifted.
  RecordsGlobals().ChangeMute = 0;
  EXPECT_EQ(changes, 1);
}

TEST_F(FieldTest, DefaultValueShownRefreshesOnceAndControlsAreDetachedOnDestruction) {
  // Declared outside the inner block because the controls must outlive the field, whose destructor
  // calls FieldGone on each of them.
  TRecordingControl input, label(fckDisplay, false);
  {
    TFakeTextField f;
    f.AddControl(&input);
    f.AddControl(&label);
    // Adding the same control twice keeps one entry, so it is refreshed and told of the field's
    // end once.
    f.AddControl(&input);
    EXPECT_EQ(f.ControlCount(), 2);
    f.SetDefaultValueShown(true);
    f.SetDefaultValueShown(false);
    // The value is false already, so nothing is refreshed. The two real changes before it give the
    // count of 2: the input control gets an appearance call each time, the display control is
    // shown again.
    f.SetDefaultValueShown(false);
    EXPECT_EQ(input.Appearances, 2);
    EXPECT_EQ(label.Shows, 2);
    f.RefreshControls(false, true);
    EXPECT_EQ(input.Messages, 1);
    EXPECT_EQ(label.Messages, 0);
  }
  EXPECT_EQ(input.Gone, 1);
  EXPECT_EQ(label.Gone, 1);
}

TEST_F(FieldTest, WrongTypeShowsMessage1408AndGivesTheNoValue) {
  TComponent module;
  module.SetName("DM");
  // A plain TQKField holds no typed value, so each typed getter shows a box naming the field and
  // the type, then returns a fixed number that stands for no value.
  auto* f = module.CreateComponent<TQKField>("PF_X");
  EXPECT_EQ(f->GetAsInteger(), -2147483647);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Pole 'DM.PF_X' nie zawiera wartości typu 'Integer'."));
  EXPECT_EQ(f->GetAsFloat(), -1e17);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Pole 'DM.PF_X' nie zawiera wartości typu 'Double'."));
  f->SetAsVariant(TPropValue());  // an empty variant resets: nothing to do for an empty field
  EXPECT_EQ(boxes.Calls.size(), 2u);
}

TEST_F(FieldTest, InheritedCaptionIsLiveAndNotStored) {
  TFakeTextField source;
  source.SetCaption("Powierzchnia");
  field.SetSourceField(&source);
  // Only the options whose bits are set come from the source; other properties stay the field's
  // own.
  field.SetInherOptions(InherBit(io_Caption) | InherBit(io_Units));
  source.SetUnits("m!+2");
  EXPECT_EQ(field.GetCaption(), "Powierzchnia");
  EXPECT_EQ(field.GetUnits(), "m!+2");
  // The caption is read from the source at each call and is not stored with the field, so the
  // later change of the source shows at once.
  EXPECT_FALSE(field.IsCaptionStored());
  source.SetCaption("Pole");
  EXPECT_EQ(field.GetCaption(), "Pole");
}

// Reading an inherited property walks from source to source, and a loop would make that walk
// endless. SetSourceField therefore follows the chain first and, if it leads back to the field,
// keeps the old source without raising.
TEST_F(FieldTest, ASourceThatLeadsBackToTheFieldIsRefused) {
  TFakeTextField a, b, c, self;
  for (TFakeTextField* f : {&a, &b, &c}) f->SetInherOptions(InherBit(io_Caption) | InherBit(io_Units));
  a.SetCaption("A");
  b.SetCaption("B");
  c.SetCaption("C");
  a.SetSourceField(&b);
  b.SetSourceField(&a);
  EXPECT_EQ(b.GetSourceField(), nullptr) << "two fields each other's source";
  EXPECT_EQ(a.GetCaption(), "B");
  EXPECT_EQ(b.GetCaption(), "B");
  b.SetSourceField(&c);
  c.SetSourceField(&a);
  EXPECT_EQ(c.GetSourceField(), nullptr) << "a loop through three fields";
  // a takes from b and b from c, so the caption comes from two steps away.
  EXPECT_EQ(a.GetCaption(), "C");
  c.SetSourceField(&c);
  EXPECT_EQ(c.GetSourceField(), &c) << "a field that is its own source inherits nothing, as before";
  EXPECT_EQ(a.GetCaption(), "C");
  self.SetSourceField(&a);
  EXPECT_EQ(self.GetSourceField(), &a) << "a chain that ends at a self-sourced field is no loop";
  self.SetInherOptions(InherBit(io_Caption));
  EXPECT_EQ(self.GetCaption(), "C");
  // self leads to a and a to b, so taking self as the source of b would close a loop of three.
  b.SetSourceField(&self);
  EXPECT_EQ(b.GetSourceField(), &c) << "refused: the old source stays";
}

TEST_F(FieldTest, MaxLengthOfNumericKindsIsAtMost1024) {
  struct TFloatField : TFakeTextField {
    // The limit follows the value kind, so overriding this one method is enough to bring 5000 down
    // to 1024.
    uint8_t GetValueKind() const override { return fvkFloat; }
  } f;
  f.SetMaxLength(5000);
  EXPECT_EQ(f.GetMaxLength(), 1024);
  field.SetMaxLength(5000);
  EXPECT_EQ(field.GetMaxLength(), 5000);
}

TEST_F(FieldTest, DisplayTexts) {
  struct TCase {
    const char* what;
    std::string value;
    // A positive length is an exact width: "12,5" gets four blanks in a width of 8, and twelve
    // digits are cut to the first eight. Zero leaves the text as long as it is.
    int32_t displayLength;
    TAlignmentEx alignment;
    std::string displayFormat;
    std::string expected;
  };
  const TCase cases[] = {
      {"right in 8", "12,5", 8, taRightJustify, "", "    12,5"},
      {"cut to 8", "123456789012", 8, taRightJustify, "", "12345678"},
      {"left in 6", "ab", 6, taLeftJustify, "", "ab    "},
      {"centre in 6", "ab", 6, taCenter, "", "  ab  "},
      {"free width", " ab ", 0, taLeftJustify, "", " ab "},
      {"format", "5", 0, taLeftJustify, "[%s]", "[5]"},
      {"format that does not fit", "5", 0, taLeftJustify, "%d", "5"},
  };
  for (const auto& c : cases) {
    TFakeTextField f;
    f.OwnText = c.value;
    f.SetDisplayLength(c.displayLength);
    f.SetAlignment(c.alignment);
    // A format that does not suit a text, such as %d, is ignored and the plain value is shown.
    f.SetDisplayFormat(c.displayFormat);
    EXPECT_EQ(f.GetDisplayText(), c.expected) << c.what;
  }
}

TEST_F(FieldTest, UnitsReplaceThePlaceholder) {
  field.SetUnits("m!+2");
  field.SetCaption("Powierzchnia [%U]");
  // The placeholder works in either letter case, and the units are followed by != in captions.
  EXPECT_EQ(field.GetCaption(), "Powierzchnia [m!+2!=]");
  field.SetTabCaption("Pow. %u");
  EXPECT_EQ(field.GetTabCaption(), "Pow. m!+2!=");
  field.SetEditFormat("%s %U");
  // An edit format gets the units without marks, so m!+2 turns into m2, and %s stays in place for
  // the value.
  EXPECT_EQ(field.GetEditFormat(), "%s m2");
  EXPECT_EQ(field.GetCaptionForError(), "Powierzchnia [m!+2!=]!_");
}

TEST_F(FieldTest, EveryPlaceholderIsReplacedAndOtherPercentSignsStay) {
  field.SetUnits("kW");
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"Moc", "Moc"}, {"%U", "kW!="}, {"%U%u", "kW!=kW!="}, {"100% [%U]", "100% [kW!=]"},
      {"%%U", "%kW!="}, {"%", "%"},     {"a%", "a%"},   {"%x%U%", "%xkW!=%"}, {"U%U U", "UkW!= U"},
  };
  // A double percent sign is no escape here: in "%%U" the first sign stays and the second starts
  // the placeholder, giving "%kW!=". A U without a percent sign before it is plain text.
  for (const auto& [caption, expected] : cases) {
    field.SetCaption(caption);
    EXPECT_EQ(field.GetCaption(), expected) << caption;
  }
}

TEST_F(FieldTest, ComposedAndTableTexts) {
  field.OwnText = "7";
  field.SetCaption("Liczba");
  field.SetUnits("szt.");
  field.SetHint("Liczba sztuk");
  struct TCase {
    TTextExtDisplayStyle style;
    std::string expected;
  };
  const TCase cases[] = {
      {texds_Text, "7"},
      {texds_Caption_Text, "Liczba: 7"},
      {texds_Caption_Units, "Liczba: szt."},
      {texds_Caption_Text_Units, "Liczba: 7: szt."},
      {texds_Caption_Text_Hint, "Liczba: 7: Liczba sztuk"},
      {texds_Text_Units, "7: szt."},
      {texds_Hint_Text, "Liczba sztuk: 7"},
      {texds_Hint_Text_Units, "Liczba sztuk: 7: szt."},
  };
  // The separator is given by the caller and stands only between parts, so "Liczba", "7" and
  // "szt." give "Liczba: 7: szt.". The units appear here without the != that captions add.
  for (const auto& c : cases) EXPECT_EQ(field.ComposeText(false, c.style, ": "), c.expected) << int(c.style);

  field.OwnText = "%ab";
  // One percent sign in the value comes out as three.
  EXPECT_EQ(field.GetTabTextEscaped(), "%%%ab");
  field.SetTabDisplayLength(6);
  field.OnGetText = [](TCustomQKField&, std::string& text, bool, bool& useDefault) {
    text = "own";
    // With false the handler's text replaces the field's own "%ab". It still passes through the
    // table width, so "own" is padded to six characters.
    useDefault = false;
  };
  EXPECT_EQ(field.GetTabText(), "own   ");
}

TEST_F(FieldTest, SetTextValueLeavesANotAvailableValue) {
  field.OwnText = kNotAvailableText;
  // The not-available text counts as a fixed value, and an ordinary text does not overwrite it.
  field.SetTextValue("x");
  EXPECT_EQ(field.OwnText, kNotAvailableText);
  field.OwnText = "a";
  // Changing the letter case also converts the value already held, not just later input.
  field.SetCharCase(ecUpperCase);
  EXPECT_EQ(field.OwnText, "A");
  field.SetReadOnly(true);
  field.SetText("b");
  EXPECT_EQ(field.OwnText, "A");
}

TEST_F(FieldTest, HintOfAReadOnlyNumericFieldEndsWithTheText) {
  struct TNumber : TFakeTextField {
    // The float kind together with the two limits below brings the range into the hint, and the
    // text 2*3 brings the expression.
    uint8_t GetValueKind() const override { return fvkFloat; }
    std::string GetMinText() const override { return "0"; }
    std::string GetMaxText() const override { return "10"; }
  } f;
  f.SetCaption("Liczba");
  f.OwnText = "2*3";
  f.SetUnits("m");
  EXPECT_EQ(f.GetHint(), ToCp1250("Liczba\r\n\r\nZakres wartości: = !B0 .. 10!b m\r\n\r\nWyrażenie:\r\n!B2*3 = 2*3!b m"
                                  "\r\n\r\n2*3"));
  f.SetReadOnly(true);
  // A read-only field keeps only the caption and the text, since range and expression are left
  // out.
  EXPECT_EQ(f.GetHint(), "Liczba\r\n\r\n2*3");
}

class TFakeCatalogue : public TComponent, public IFieldCatalogue {
 public:
  bool FindItemForHint(const std::string& text, TItem& item) override {
    if (text != "C20") return false;
    item = {"C20", "C 20", "Beton"};
    return true;
  }
};

TEST_F(FieldTest, ACatalogueHintCarriesAHandleThatFailsCleanlyWhenTheCatalogueIsGone) {
  // Held by a pointer so that the catalogue can be destroyed in the middle of the test while the
  // field and the hint text live on.
  auto cat = std::make_unique<TFakeCatalogue>();
  field.SetCat(cat.get());
  field.SetCaption("Materia\xB3");
  field.OwnText = "C20";
  const std::string hint = field.GetHint();
  ASSERT_TRUE(hint.starts_with("\xA4@"));
  const size_t dot = hint.find('.');
  // The handle is the decimal number between the two-character prefix and the first dot. The
  // ASSERT above guards this parse, which would throw on a hint of another form.
  const uint32_t handle = static_cast<uint32_t>(std::stoul(hint.substr(2, dot - 2)));
  EXPECT_EQ(hint.substr(dot), ".C20\xA4Materia\xB3\r\n\r\nC 20\r\nBeton");
  EXPECT_EQ(HintHandles().Find(handle), cat.get());
  cat.reset();
  // A hint text may outlast its catalogue, so the number in it must lead to null and not to a
  // destroyed object.
  EXPECT_EQ(HintHandles().Find(handle), nullptr);
  EXPECT_EQ(field.GetCat(), nullptr);
}

TEST_F(FieldTest, ATextThatFailsItsCheckIsRefusedAtEveryLevelAndShownOnce) {
  for (uint8_t level : {uint8_t{8}, uint8_t{4}, uint8_t{5}, uint8_t{6}}) {
    boxes.Clear();
    field.OwnText = "old";
    field.CheckLevel = level;
    // The level does not decide whether the text is refused: at all four the call returns false
    // and the old value stays. Exactly one box is required only for level 8, further down.
    EXPECT_FALSE(field.SetTextFromControl("bad", true)) << int(level);
    EXPECT_EQ(field.OwnText, "old");
    EXPECT_LE(boxes.Calls.size(), 1u);
  }
  boxes.Clear();
  field.CheckLevel = 8;
  EXPECT_FALSE(field.SetTextFromControl("bad", true));
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_TRUE(field.SetTextFromControl("good", true));
  EXPECT_EQ(field.OwnText, "good");
  field.SetReadOnly(true);
  // A read-only field answers true without storing anything, so true does not mean that the text
  // was taken.
  EXPECT_TRUE(field.SetTextFromControl("bad", true));
  EXPECT_EQ(field.OwnText, "good");
}

TEST_F(FieldTest, ChecksOfHandlersRequiredTextsAndDefaults) {
  field.OnCheckText = [](TCustomQKField&, bool, bool, const std::string& text, uint8_t& result, bool& useDefault) {
    if (text == "x") result = ckWrongText;
    // Leaving this false makes the handler's result final; true, as for "d", lets the field's own
    // check run as well.
    useDefault = text == "d";
  };
  // The returned code carries the extra bit 0x40, while the shared check result holds the plain
  // kind.
  EXPECT_EQ(field.CheckText("x", false, false), ckWrongText | 0x40);
  EXPECT_EQ(CheckResult().Kind(), ckWrongText);
  EXPECT_EQ(field.CheckText("d", false, false), 0);
  // A text of blanks alone counts as missing.
  EXPECT_EQ(field.CheckTextRequired("  ", false), ckMissingValue);
  EXPECT_FALSE(field.IsCheckActive());

  field.OnCheckText = nullptr;
  field.DefaultText = "P1";  // an empty value shows a default, whose display text passes
  EXPECT_TRUE(field.CheckCurrentText(false));
}

TEST_F(FieldTest, AddCheckErrorsPostsTheCaptionOrThePrefixAndTheCaption) {
  TErrorsWriter writer;
  // The writer is a local object, so the former one is kept here and installed again at the end.
  TCustomErrorsWriter* former = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  field.SetName("PF_Name");
  field.SetCaption("Nazwa");
  EXPECT_FALSE(field.AddCheckErrors(3, 1000, "~~"));
  // The level of a missing value comes from this setting: the entry posted before the change has
  // level 8, the one after it level 6.
  field.RequiredMsgLevel = msglWarning;
  EXPECT_FALSE(field.AddCheckErrors(3, 1000, "Pom. 1"));
  field.OwnText = "ok";
  // With a value present the call returns true and posts nothing, so the count stays at two.
  EXPECT_TRUE(field.AddCheckErrors(3, 1000, "Pom. 1"));
  ASSERT_EQ(writer.Count(), 2);
  EXPECT_EQ(writer.Item(0)->FieldId, static_cast<int32_t>(field.GetGlobalId2()));
  EXPECT_EQ(writer.Item(0)->GetLevel(), 8);
  EXPECT_EQ(writer.Item(1)->GetLevel(), 6);
  SetCollectingErrors(false);
  SetErrorsWriter(former);
}

TEST_F(FieldTest, UpdateEnabledFromEnablesExactlyWhenNotEmpty) {
  TFakeTextField target;
  // The argument is the field that changes. Its enabled flag follows whether the field called has
  // a value, and must be updated again after that value changes.
  field.UpdateEnabledFrom(target);
  EXPECT_FALSE(target.GetEnabled());
  field.OwnText = "1";
  field.UpdateEnabledFrom(target);
  EXPECT_TRUE(target.GetEnabled());
}

}  // namespace
}  // namespace hqz
