// Field colours and the engine side of pull-downs and help.
#include "records/fields/field_pull_down.h"

#include <gtest/gtest.h>

#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_list.h"
#include "support/message_test.h"

namespace hqz {
namespace {

// Takes the place of the window layer: Open notes the kind it was asked for and answers true, so a
// test can read which pull-down was chosen without a window appearing.
class TRecordingPopUps : public IFieldPopUps {
 public:
  bool Open(TFieldPullDownKind kind, TCustomQKField&, const TFieldPullDownRequest&) override {
    Opened.push_back(kind);
    return true;
  }
  // Counted rather than flagged, so a test can tell one request from two.
  void SwallowNextHelpKey() override { ++Swallowed; }
  std::vector<TFieldPullDownKind> Opened;
  int Swallowed = 0;
};

class FieldPullDownTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    // The installed pop-ups are a global pointer into this fixture. The former ones are kept and
    // put back in TearDown, before popUps is destroyed.
    previous = InstallFieldPopUps(&popUps);
    record = module.CreateComponent<TQKDBRecord>("R_X");
  }
  void TearDown() override {
    InstallFieldPopUps(previous);
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }
  // Items get the captions I0, I1 and so on, with the id equal to the index. The component is
  // named after the count, so Lookup(48) is "LUp_48".
  TLookUp* Lookup(int items) {
    auto* l = module.CreateComponent<TLookUp>("LUp_" + std::to_string(items));
    for (int i = 0; i < items; ++i) l->GetItemList().Add(std::make_unique<TLookUpItem>("I" + std::to_string(i), i));
    return l;
  }

  TRecordingPopUps popUps;
  IFieldPopUps* previous = nullptr;
  TComponent module;
  TQKDBRecord* record = nullptr;
};

TEST_F(FieldPullDownTest, EffectiveColoursFollowTheValueStyles) {
  // These colours are global; the reset in TearDown keeps them from the next test.
  TValueStyleColours& g = RecordsGlobals().ValueStyles;
  g.CalculatedValueBack = 0x00C0C0;
  g.CalculatedValueText = 0x000080;
  g.NotRequiredValueBack = 0xF0F0F0;
  g.NotRequiredValueText = 0x404040;
  g.DefaultValueText = 0x808080;
  auto* calculated = module.CreateComponent<TCalculatedField>("PF_C");
  calculated->SetCalculated(true);
  EXPECT_EQ(calculated->GetEffectiveBackColor(), NearestScreenColor(0x00C0C0));
  EXPECT_EQ(calculated->GetEffectiveFontColor(), NearestScreenColor(0x000080));
  auto* required = module.CreateComponent<TDataFloatField>("PF_R");
  EXPECT_EQ(required->GetEffectiveBackColor(), clWindow);
  EXPECT_EQ(required->GetEffectiveFontColor(), clWindowText);
  required->DefaultValue = 20;
  // GetText runs first, so the colour is asked for after a read has met the default 20.
  required->GetText();
  EXPECT_EQ(required->GetEffectiveFontColor(), 0x808080);
  // The same field showed clWindow while it was required; only the switch to not required brings
  // in the NotRequired back colour.
  required->SetRequired(false);
  EXPECT_EQ(required->GetEffectiveBackColor(), NearestScreenColor(0xF0F0F0));
  // A record's colour wins over every field's, calculated ones included.
  calculated->SetRecord(record);
  record->BackGroundColor = 0x0000FF;
  EXPECT_EQ(calculated->GetEffectiveBackColor(), NearestScreenColor(0x0000FF));
  // Clearing the colour of a field designed red keeps it red.
  auto* red = module.CreateComponent<TDataFloatField>("PF_Red");
  // Loaded fixes the colour set so far as the designed one, and the later clNone falls back to it.
  red->SetBackGroundColor(0x0000FF);
  red->Loaded();
  red->SetBackGroundColor(clNone);
  EXPECT_EQ(red->GetBackGroundColor(), 0x0000FF);
}

TEST_F(FieldPullDownTest, WhatAPullDownOpensFollowsTheOrderOfPrecedence) {
  auto* number = module.CreateComponent<TDataFloatField>("PF_N");
  // A number has no editor or list of its own, so without a lookup only help is left.
  EXPECT_EQ(PullDownKindOf(*number, true), pdkHelp);
  // 48 items still open as a list and 49 as a tree, so the limit of pdsTreeListIfManyItems lies
  // between them. With the tree in use, PullDownKindOf falls through to help.
  number->SetLookUp(Lookup(48));
  number->PullDownDisplayStyle = pdsTreeListIfManyItems;
  EXPECT_EQ(PullDownKindOf(*number, true), pdkLookUpList);
  number->SetLookUp(Lookup(49));
  EXPECT_TRUE(UsesTreePullDown(*number));
  EXPECT_EQ(PullDownKindOf(*number, true), pdkHelp);
  auto* text = module.CreateComponent<TDataStringField>("PF_T");
  EXPECT_EQ(PullDownKindOf(*text, true), pdkTextEditor);
  // Read-only does not take the text editor away; it changes the kind to the read-only editor.
  text->SetReadOnly(true);
  EXPECT_EQ(PullDownKindOf(*text, true), pdkTextEditorReadOnly);
  auto* flag = module.CreateComponent<TDataBooleanField>("PF_F");
  EXPECT_EQ(PullDownKindOf(*flag, true), pdkBooleanList);
  // A read-only number without a hint shows nothing and says so.
  auto* shown = module.CreateComponent<TDataFloatField>("PF_S");
  shown->SetReadOnly(true);
  EXPECT_FALSE(HasPullDown(*shown));
  EXPECT_FALSE(PullDown(*shown, {}));
  EXPECT_TRUE(PullDown(*flag, {}));
  // One entry only: the refused call for the read-only number did not reach Open.
  EXPECT_EQ(popUps.Opened, std::vector<TFieldPullDownKind>{pdkBooleanList});
  int events = 0;
  // With a handler assigned, PullDown calls it once and still answers true.
  flag->OnPullDown = [&](TCustomQKField&, const TQKFieldSetTextCallback&, const std::string&, int32_t, int32_t,
                         int32_t, int32_t) { ++events; };
  EXPECT_TRUE(PullDown(*flag, {}));
  EXPECT_EQ(events, 1);
}

TEST_F(FieldPullDownTest, EntriesListTheLookupOrTheBooleanTextsAndAChoiceStoresTheText) {
  auto* flag = module.CreateComponent<TDataBooleanField>("PF_F");
  // The two texts are split at the semicolon, the one for true first. So entry 0 sets the flag to
  // true, and index 2 lies past the last entry and is refused.
  flag->SetDisplayValues("Tak;Nie");
  EXPECT_EQ(PullDownEntries(*flag), (std::vector<std::string>{"Tak", "Nie"}));
  EXPECT_TRUE(ChoosePullDownEntry(*flag, 0));
  EXPECT_TRUE(flag->GetAsBoolean());
  EXPECT_FALSE(ChoosePullDownEntry(*flag, 2));
  auto* text = module.CreateComponent<TDataStringField>("PF_T");
  auto* lookUp = Lookup(0);
  lookUp->GetItemList().Add(std::make_unique<TLookUpItem>("Okno", 1, "OK"));
  lookUp->GetItemList().Add(std::make_unique<TLookUpItem>("Drzwi", 2, "DZ"));
  text->SetLookUp(lookUp);
  // With rsIdStr the entries are the third constructor arguments, not the captions, and choosing
  // index 1 stores "DZ" rather than "Drzwi".
  text->LookUpReturnStr = rsIdStr;
  EXPECT_EQ(PullDownEntries(*text), (std::vector<std::string>{"OK", "DZ"}));
  ChoosePullDownEntry(*text, 1);
  EXPECT_EQ(text->GetAsString(), "DZ");
  // The extra text goes in front when the chosen text contains it.
  text->SetTextFromPullDown("ab12", "ab");
  EXPECT_EQ(text->GetAsString(), "abab12");
  // "xy" does not contain "ab", so the extra text is dropped and "xy" is stored alone.
  text->SetTextFromPullDown("xy", "ab");
  EXPECT_EQ(text->GetAsString(), "xy");
}

TEST_F(FieldPullDownTest, HelpGivenSwallowsTheNextHelpKey) {
  auto* flag = module.CreateComponent<TDataBooleanField>("PF_F");
  std::string before;
  // The handler receives the text of the request, which shows that it runs as part of ShowHelp.
  flag->OnBeforeHelp = [&](TCustomQKField&, const std::string& t) { before = t; };
  TFieldPullDownRequest request;
  request.Text = "x";
  EXPECT_TRUE(ShowHelp(*flag, request));
  EXPECT_EQ(before, "x");
  EXPECT_EQ(popUps.Opened, std::vector<TFieldPullDownKind>{pdkBooleanList});
  EXPECT_EQ(popUps.Swallowed, 1);
  auto* number = module.CreateComponent<TDataFloatField>("PF_N");
  // No help is given for this number, so the count stays at 1: the next help key is swallowed only
  // after help was shown.
  EXPECT_FALSE(ShowHelp(*number, {}));
  EXPECT_EQ(popUps.Swallowed, 1);
}

}  // namespace
}  // namespace hqz
