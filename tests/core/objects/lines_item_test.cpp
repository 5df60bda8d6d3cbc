/*
 * Checks what a lines item does by itself and how overrides change it: properties reached by name,
 * texts derived from caption and hint, ids and numbers, and queries sent up the owner chain.
 * Access by name ends in the virtual accessors, so a caption set as a property shows in the
 * symbols derived from it. Queries climb through GetOwnerItem until an item is its own owner or
 * the owner is no lines item; that last item gives the answer. TTestLine stores the values and
 * counts the calls, and TTestRoot ends a chain with answers that a plain item would not give.
 */
#include "core/objects/lines_item.h"

#include <gtest/gtest.h>

#include <set>

#include "core/base/codepage.h"
#include "core/text/crc32.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// An item with a caption, a hint, a visibility and a number of its own, and an owner.
class TTestLine : public TLinesItem {
  HQZ_CLASS(TTestLine)
 public:
  std::string Caption, Hint;
  bool Visible = true;
  int32_t Number = kNoValueInt;
  TStreamableObject* Owner = nullptr;
  int RecalcCount = 0, ReleaseCount = 0;

  std::string GetCaption() const override { return Caption; }
  void SetCaption(const std::string& s) override { Caption = s; }
  // With no hint of its own the item falls back on the base class, which answers with the caption.
  std::string GetHint() const override { return Hint.empty() ? TLinesItem::GetHint() : Hint; }
  bool GetVisible() const override { return Visible; }
  void SetVisible(bool v) override { Visible = v; }
  int32_t GetNumber() const override { return Number; }
  void SetNumber(int32_t n) override { Number = n; }
  // An item without an owner returns itself, not null; this is what marks it as the root of a
  // chain.
  TStreamableObject* GetOwnerItem() override { return Owner ? Owner : this; }
  void RecalcRoot() override {
    // Counts before passing the call on, so each item on the way up records its own visit.
    ++RecalcCount;
    TLinesItem::RecalcRoot();
  }
  void ReleaseContents() override {
    ++ReleaseCount;
    TLinesItem::ReleaseContents();
  }
};

// A root that answers the calculation queries itself.
class TTestRoot : public TTestLine {
  HQZ_CLASS(TTestRoot)
 public:
  int32_t GetCalcValue(int32_t& flag, int32_t& value) override {
    // 7, 42 and 3 differ from the 1, 0 and 1 of a plain root, so a leaf that reports them must
    // have asked this object.
    flag = 7;
    value = 42;
    return 3;
  }
  int32_t GetCalcState() override { return 9; }
};

HQZ_DEFINE_CLASS(TTestLine, TLinesItem)
HQZ_DEFINE_CLASS(TTestRoot, TTestLine)

TEST(LinesItem, PublishedPropertiesOfThePlainItem) {
  TLinesItem item;
  struct Case {
    const char* Name;
    bool Value;
  };
  // Visible is the one default that is true; the loop writes the opposite of each default and
  // expects the default back.
  const Case booleans[] = {{"NeedOrder", false}, {"Removed", false}, {"Recommended", false}, {"IsDefault", false},
                           {"Selected", false},  {"Visible", true},  {"Disabled", false},    {"Predefinied", false}};
  for (const Case& c : booleans) {
    const TPropValue v = GetPropValue(item, c.Name);
    ASSERT_EQ(v.Kind(), TPropKind::Boolean) << c.Name;
    EXPECT_EQ(v.AsBoolean(), c.Value) << c.Name;
    // The base setters have no effect, yet the property is writable.
    EXPECT_TRUE(SetPropValue(item, c.Name, !c.Value)) << c.Name;
    EXPECT_EQ(GetPropValue(item, c.Name).AsBoolean(), c.Value) << c.Name;
  }
  EXPECT_EQ(GetPropValue(item, "TreeLevel").AsInteger(), 0);
  // The error level starts at the no-value marker, while the tree level above starts at 0.
  EXPECT_EQ(GetPropValue(item, "ErrorLevel").AsInteger(), kNoValueInt);
  for (const char* name : {"Symbol", "DisplaySymbol", "R_DisplaySymbol", "Caption", "Hint"})
    EXPECT_EQ(GetPropValue(item, name).AsString(), "") << name;
  EXPECT_EQ(GetPropValue(item, "UniqueSymbol").AsString(), item.GetUniqueSymbol());
  // Read-only and missing names.
  EXPECT_FALSE(SetPropValue(item, "DisplaySymbol", "x"));
  EXPECT_FALSE(SetPropValue(item, "UniqueSymbol", "x"));
  EXPECT_TRUE(GetPropValue(item, "NoSuchProperty").IsNone());
  EXPECT_FALSE(SetPropValue(item, "NoSuchProperty", 1));
}

TEST(LinesItem, PublishedPropertiesReachTheOverrides) {
  TTestLine line;
  // The caption is stored with its markup; the derived texts drop it. A link runs from !L over its
  // target to ¤, then the shown text up to !l, so "!Lt¤link!l" leaves "link".
  EXPECT_TRUE(SetPropValue(line, "caption", ToCp1250("!Lhttp://x¤Ściana!l zewnętrzna")));
  EXPECT_EQ(line.Caption, ToCp1250("!Lhttp://x¤Ściana!l zewnętrzna"));
  EXPECT_TRUE(SetPropValue(line, "VISIBLE", false));
  EXPECT_FALSE(line.Visible);
  EXPECT_FALSE(GetPropValue(line, "Visible").AsBoolean());
  // Symbol and the display symbols follow the caption without its link markup.
  for (const char* name : {"Symbol", "DisplaySymbol", "R_DisplaySymbol"})
    EXPECT_EQ(GetPropValue(line, name).AsString(), ToCp1250("Ściana zewnętrzna")) << name;
  // Line.Hint is empty, so the hint is the raw caption, link markup included.
  EXPECT_EQ(GetPropValue(line, "Hint").AsString(), line.Caption);
}

TEST(LinesItem, DerivedTexts) {
  TTestLine line;
  line.Caption = ToCp1250("see !Lhttp://x¤here!l now");
  line.Hint = "a\r\nb";
  EXPECT_EQ(line.GetPlainCaption(), "see here now");
  EXPECT_EQ(line.GetHintFirstLine(), "a");
  // A lone carriage return ends the first line just as the pair \r\n does, and link markup is
  // taken out of hints too.
  line.Hint = ToCp1250("first !Lt¤link!l\rsecond");
  EXPECT_EQ(line.GetHintFirstLine(), "first link");
  line.Hint.clear();  // the hint is the caption
  EXPECT_EQ(line.GetHintFirstLine(), "see here now");
}

TEST(LinesItem, UniqueSymbol) {
  TLinesItem a, b;
  const std::string s = a.GetUniqueSymbol();
  // The symbol is made from the item's address, so two items alive at once differ, but it
  // identifies an item only while that item stays in place. It should not be stored.
  EXPECT_EQ(s, ToCp1250("[¤©®") + std::to_string(reinterpret_cast<uintptr_t>(&a)) + ToCp1250("®©¤]"));
  EXPECT_EQ(s[0], '[');
  EXPECT_NE(s, b.GetUniqueSymbol());
}

TEST(LinesItem, IdAndSymbolCrc) {
  struct Case {
    int32_t Id;
    const char* Caption;
    int32_t Expected;
  };
  // An id of 0 or the no-value marker counts as not set, and the caption's CRC stands in; with an
  // empty caption there is no id at all. A set id wins even when negative, as -3 shows.
  const Case cases[] = {
      {0, "ABC", StrCrc32("ABC")},
      {kNoValueInt, "ABC", StrCrc32("ABC")},
      {0, "", kNoValueInt},
      {5, "ABC", 5},
      {-3, "", -3},
  };
  for (const Case& c : cases) {
    TTestLine line;
    line.Id = c.Id;
    line.Caption = c.Caption;
    EXPECT_EQ(line.GetId(), c.Expected) << c.Id << " " << c.Caption;
    // The symbol CRC ignores the id: with id 5 and caption "ABC" GetId gives 5, but this is still
    // the CRC of "ABC".
    EXPECT_EQ(line.GetSymbolCRC(), StrCrc32(c.Caption));
  }
}

TEST(LinesItem, NumberingWithARunningCounter) {
  TTestLine line;
  int32_t counter = 5;
  line.AssignHashedId(counter);
  // The hash covers a byte 1 followed by the counter's digits, taken before the counter moves to
  // 6. The literal is in two pieces because "\x015" would be read as one escape.
  EXPECT_EQ(line.Id, StrCrc32(std::string("\x01") + "5"));
  EXPECT_EQ(counter, 6);
  line.AssignId(counter);
  EXPECT_EQ(line.Id, 6);
  EXPECT_EQ(counter, 7);
  line.AssignNumber(counter);
  EXPECT_EQ(line.Number, 7);
  EXPECT_EQ(counter, 8);
  // An item that keeps no number does not use one up.
  TLinesItem plain;
  plain.AssignNumber(counter);
  EXPECT_EQ(counter, 8);
}

TEST(LinesItem, OwnerChainAnswersFromTheRoot) {
  TTestRoot root;
  TTestLine middle, leaf;
  middle.Owner = &root;
  leaf.Owner = &middle;
  int32_t flag = 0, value = 0;
  // Neither the leaf nor the middle item overrides the query, so it passes both before the root
  // fills in flag and value.
  EXPECT_EQ(leaf.GetCalcValue(flag, value), 3);
  EXPECT_EQ(flag, 7);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(leaf.GetCalcState(), 9);
  // CalcValueTo gives back the flag, 7, and neither the value 42 nor the result 3.
  EXPECT_EQ(leaf.CalcValueTo(flag), 7);

  leaf.ResetAndRecalc();
  // One call on the leaf visits each of the three items once; an override that did not call its
  // base would stop the climb there.
  EXPECT_EQ(leaf.RecalcCount, 1);
  EXPECT_EQ(middle.RecalcCount, 1);
  EXPECT_EQ(root.RecalcCount, 1);
  leaf.ReleaseContents();
  EXPECT_EQ(root.ReleaseCount, 1);
  EXPECT_EQ(leaf.GetLinesOwner(), &middle);

  // A plain root answers flag 1, value 0, result 1; an owner that is not a
  // lines item makes the item a root as well.
  TLinesItem plain;
  EXPECT_EQ(plain.GetCalcValue(flag, value), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(plain.GetCalcState2(), 1);
  TStreamableObject foreign;
  TTestLine owned;
  owned.Owner = &foreign;
  EXPECT_EQ(owned.GetCalcValue2(flag, value), 1);
  // With an owner of another kind the item answers calculations as a root but has no lines owner,
  // whereas an item without any owner is its own.
  EXPECT_EQ(owned.GetLinesOwner(), nullptr);
  EXPECT_EQ(plain.GetLinesOwner(), &plain);

  // Number 0 and the owner item (through GetOwnerItem2) in one call.
  int32_t number = -1;
  TStreamableObject* owner = nullptr;
  leaf.GetNumberAndOwner(number, owner);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(owner, &middle);
  plain.GetNumberAndOwner(number, owner);
  EXPECT_EQ(owner, &plain);
}

TEST(LinesItem, SubItemWalkAndOriginalItem) {
  TLinesItem item;
  std::vector<std::pair<int32_t, TLinesItem*>> seen;
  auto cb = [&](int32_t level, TLinesItem& it) { seen.emplace_back(level, &it); };
  // With false the item itself is reported at the level passed in, 3. With true it is left out,
  // and as it has no sub-items the second walk reports nothing.
  item.ForEachSubItem(3, 0, false, cb);
  item.ForEachSubItem(4, 0, true, cb);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, 3);
  EXPECT_EQ(seen[0].second, &item);
  EXPECT_EQ(item.GetOriginalItem(), &item);
  EXPECT_EQ(item.Edit(nullptr), 2);
  EXPECT_EQ(item.GetLineCount(), 1);
  EXPECT_EQ(item.GetLineKind(0), 1);
  int32_t index = 0;
  EXPECT_FALSE(item.Search(nullptr, index));
}

}  // namespace
}  // namespace hqz
