#include "core/messages/params_object.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

class ParamsObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    LoadDefaultStringTable();
  }
  // The text of a template given here, with the parameters of p.
  std::string Text(const char* templ, TParamsObject p) {
    StringTable().Set(60100, templ);
    p.MsgId = 60100;
    return p.GetText();
  }
};

TEST_F(ParamsObjectTest, Conversions) {
  TParamsObject p;
  p.AddFloatParam(99.95);
  EXPECT_EQ(Text("Suma = %F0.1%%", p), "Suma = 100.0%");

  TParamsObject none;
  EXPECT_EQ(Text("[%D]", none), "[]");
  TParamsObject seven;
  seven.AddIntParam(7);
  EXPECT_EQ(Text("[%D]", seven), "[7]");

  TParamsObject ref;
  ref.AddItemRef({0, 10, 37});
  EXPECT_EQ(Text("%I", ref), "[ A/11]");

  struct Case {
    const char* templ;
    const char* want;
  };
  TParamsObject all;
  all.AddIntParam(-12);
  all.AddIntParam(kNoValueInt);
  all.AddIntParam(5);
  all.AddFloatParam(2.5);
  all.AddFloatParam(3.5);
  all.AddFloatParam(0.125);
  all.AddFloatParam(kNoValueFloat);
  all.AddFloatParam(1234.5678);
  const Case cases[] = {
      // integers: plain, no value, through FloatValueToStr with a width and decimals
      {"%D|%D|%D6.2", "-12||  5.00"},
      // doubles: whole without a width (halves to even), decimals before or after the letter
      {"%F|%f|%0.2F|%F|%G", "2|4|0.12||1234.5678"},
      {"%G %G %G", "2.5 3.5 0.125"},
      {"100%% %x %", "100% %x %"},  // unknown letters stay, a closing "%" too
      {"%F.", "2."},                // a "." without digits is text
      {"%F2", " 2"},                // a width only
      {"%I|%I", "[/]|[/]"},         // no item references
      // a width starts with a digit; what is no conversion stays as written
      {"100%x i %.1F", "100%x i %.1F"},
      {"<%5X> <%0.1Q> <%5.F>", "<%5X> <%0.1Q> <%5.F>"},
      {"%D.5", "-12.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templ);
    EXPECT_EQ(Text(c.templ, all), c.want);
  }
  TParamsObject text;
  text.AddParamStr("abc");
  EXPECT_EQ(Text("%s|%S|%S", text), "abc||");  // texts used up give empty texts
}

TEST_F(ParamsObjectTest, ItemReferences) {
  StringTable().Set(60101, "pion");
  TParamsObject p;
  p.AddItemRef({60101, 35, 36 * 36});
  p.AddItemRef({-1, kNoValueWord, kNoValueInt});
  p.AddItemRef({0, 0, 0});
  EXPECT_EQ(Text("%I %I %I %I", p), "[pion Z/100] [ /] [ 0/0] [/]");
  // A caption id without a text in the table gives an empty caption.
  TParamsObject missing;
  missing.AddItemRef({60102, 1, 2});
  EXPECT_EQ(Text("%I", missing), "[ 1/2]");
}

TEST_F(ParamsObjectTest, UnusedTextsAreAppended) {
  TParamsObject p;
  p.AddParamStr("first");
  p.AddParamStr("second");
  EXPECT_EQ(Text("No placeholders.", p), "No placeholders. first second");
  EXPECT_EQ(Text("One: %S.", p), "One: first. second");
}

TEST_F(ParamsObjectTest, TextParameterAsTemplate) {
  TParamsObject p;
  p.MsgId = TParamsObject::kTextParamId;
  p.AddParamStr("first");
  p.AddParamStr("second");
  EXPECT_EQ(p.GetText(), "first second");
  // The template itself may hold conversions.
  TParamsObject q;
  q.MsgId = TParamsObject::kTextParamId;
  q.AddParamStr("x = %F0.2");
  q.AddFloatParam(1.005);
  EXPECT_EQ(q.GetText(), "x = 1.00");
}

TEST_F(ParamsObjectTest, SecondMessageReadsOnInTheSameLists) {
  StringTable().Set(60102, "%S=%D");
  StringTable().Set(60103, "then %S=%D");
  TParamsObject p;
  p.MsgId = 60102;
  p.MsgId2 = 60103;
  p.AddParamStr("a");
  p.AddParamStr("b");
  p.AddParamStr("c");
  p.AddIntParam(1);
  p.AddIntParam(2);
  EXPECT_EQ(p.GetText(), "a=1 then b=2 c");
}

TEST_F(ParamsObjectTest, IdWithoutTextGivesUnknownError) {
  TParamsObject p;
  p.MsgId = 0x3FF00;  // level code 3, text 65280, which does not exist
  p.AddParamStr("unused");
  EXPECT_EQ(ToUtf8(p.GetText()), "Nieznany błąd nr: 261888 unused");
  TParamsObject empty;
  empty.MsgId = TParamsObject::kTextParamId;
  EXPECT_EQ(ToUtf8(empty.GetText()), "Nieznany błąd nr: 12");
}

TEST_F(ParamsObjectTest, ListsCopyAndClear) {
  TParamsObject p;
  p.MsgId = 5;
  p.MsgId2 = 6;
  p.AddParamStr("t");
  p.AddIntParam(1);
  p.AddFloatParam(2);
  p.AddItemRef({1, 2, 3});
  EXPECT_EQ(p.TextCount(), 1);
  EXPECT_EQ(p.GetTextParam(1), "");
  EXPECT_EQ(p.GetIntParam(1), kNoValueInt);
  EXPECT_EQ(p.GetIntParam(-1), kNoValueInt);
  EXPECT_EQ(p.GetFloatParam(1), kNoValueFloat);
  EXPECT_EQ(p.GetItemRef(1).ItemNo, kNoValueInt);

  std::unique_ptr<TParamsObject> copy;
  p.CopyTo(copy);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->MsgId, 5);
  EXPECT_EQ(copy->MsgId2, 6);
  EXPECT_EQ(copy->Texts, p.Texts);
  EXPECT_EQ(copy->ItemRefs[0].Riser, 2);

  auto other = std::make_unique<TParamsObject>();
  other->AddParamStr("old");
  other->AddIntParam(9);
  TParamsObject* kept = other.get();
  p.CopyTo(other);
  EXPECT_EQ(other.get(), kept);
  EXPECT_EQ(other->Texts, std::vector<std::string>{"t"});
  EXPECT_EQ(other->Ints, std::vector<int32_t>{1});

  p.Clear();
  EXPECT_EQ(p.TextCount(), 0);
  EXPECT_TRUE(p.Ints.empty() && p.Floats.empty() && p.ItemRefs.empty());
  EXPECT_EQ(p.MsgId, 5);
}

}  // namespace
}  // namespace hqz
