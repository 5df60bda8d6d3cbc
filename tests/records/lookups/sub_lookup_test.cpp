/*
 * Checks a sub-lookup, which lists a chosen part of a parent lookup's items. The parent's captions
 * are the positions its items were created at, so the listed captions show which items were picked
 * and in what order. The subset holds ids or, in ordinal mode, positions, and needs a parent to be
 * set first, since it empties without one. A change in the parent rebuilds the subset and drops
 * what names no item; in update mode the rebuild waits for EndUpdate, but freed items leave the
 * list at once.
 */
#include "records/lookups/sub_lookup.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/testing/recording_canvas.h"
#include "records/lookups/lookup_fakes.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

class SubLookUpTest : public ::testing::Test {
 protected:
  // A parent whose items have the given ids, captioned by their positions.
  TLookUp* Parent(std::initializer_list<int32_t> ids) {
    auto* parent = owner.CreateComponent<TLookUp>("LUp_Parent");
    int32_t position = 0;
    // The caption is the position, not the id, so two items with the same id can still be told
    // apart.
    for (int32_t id : ids)
      parent->GetItemList().Add(std::make_unique<TLookUpItem>(std::to_string(position++), id));
    // Linked only after the items are in, so the sub-lookup meets a complete parent.
    sub->SetLookUp(parent);
    return parent;
  }
  // The parent positions (captions) of the listed items.
  std::vector<std::string> Listed() const {
    std::vector<std::string> out;
    for (int32_t i = 0; i < sub->Count(); ++i) out.push_back(sub->Items(i)->GetCaption());
    return out;
  }
  using TList = std::vector<std::string>;

  // Declared before sub, whose initialiser already uses it; members are initialised in the order
  // of declaration.
  TComponent owner;
  TSubLookUp* sub = owner.CreateComponent<TSubLookUp>("SLUp_Sub");
};

TEST_F(SubLookUpTest, AnIdSubsetListsInTheParentsOrder) {
  Parent({kNoValueInt, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  sub->Include(3);
  sub->Include(kNoValueInt);
  sub->Include(0);
  // The no-value item stands at 0, so id n is at position n + 1: id 3 is listed as "4". The order
  // of the Include calls has no effect.
  EXPECT_EQ(Listed(), (TList{"0", "1", "4"}));
  EXPECT_TRUE(sub->HasId(kNoValueInt));
  EXPECT_FALSE(sub->HasId(4));
  sub->RemoveItemById(0);
  EXPECT_EQ(Listed(), (TList{"0", "4"}));
}

TEST_F(SubLookUpTest, AnOrdinalSubsetKeepsTheParentsOrderForEqualIds) {
  Parent({5, 3, 5});
  sub->SetSubSetType(ss_OrdSubset);
  // Positions 0 and 2 share id 5 but are separate members of an ordinal subset.
  for (int32_t p : {2, 0, 1}) sub->Include(p);
  EXPECT_EQ(Listed(), (TList{"0", "1", "2"}));
  sub->SetSubSetType(ss_IdSubset);  // ids 5 and 3: id 5 lists its first item
  EXPECT_TRUE(sub->HasId(5) && sub->HasId(3));
  EXPECT_EQ(Listed(), (TList{"0", "1"}));
}

TEST_F(SubLookUpTest, WhatNamesNoItemLeavesTheSubset) {
  TLookUp* parent = Parent({-2, -300, -256, 300, 7});
  // Ids may be negative or large. The last three have no item in the parent and do not stay.
  for (int32_t id : {-2, -300, -256, 300, 7, 8, -5, -70000}) sub->Include(id);
  EXPECT_EQ(Listed(), (TList{"0", "1", "2", "3", "4"}));
  for (int32_t id : {8, -5, -70000}) EXPECT_FALSE(sub->HasId(id)) << id;
  parent->RemoveItemById(-300);  // the parent tells its sub-lookup
  // Captions keep the positions from creation, so "1" is simply absent.
  EXPECT_EQ(Listed(), (TList{"0", "2", "3", "4"}));
  EXPECT_FALSE(sub->HasId(-300));

  sub->SetSubSetType(ss_OrdSubset);
  // The parent now has positions 0 to 3, so 9 and -1 are both outside it.
  sub->Include(9);
  sub->Include(-1);
  EXPECT_FALSE(sub->HasId(9));
  EXPECT_FALSE(sub->HasId(-1));
  EXPECT_EQ(Listed(), (TList{"0", "2", "3", "4"}));
}

TEST_F(SubLookUpTest, SwitchingTheSubsetTypeKeepsTheItems) {
  Parent({10, 20, 30, 40});
  sub->Include(20);
  sub->Include(40);
  sub->SetSubSetType(ss_OrdSubset);
  // Ids 20 and 40 turn into their positions, 1 and 3, and back again below.
  EXPECT_TRUE(sub->HasId(1) && sub->HasId(3));
  EXPECT_EQ(Listed(), (TList{"1", "3"}));
  sub->SetSubSetType(ss_IdSubset);
  EXPECT_TRUE(sub->HasId(20) && sub->HasId(40));
  EXPECT_EQ(Listed(), (TList{"1", "3"}));
}

TEST_F(SubLookUpTest, ParentsComeAndGo) {
  // A lookup cannot be its own parent: it would have to read its items from itself.
  sub->SetLookUp(sub);
  EXPECT_EQ(sub->GetLookUp(), nullptr);
  sub->Include(1);
  EXPECT_FALSE(sub->HasId(1));  // without a parent the subset empties

  auto* client = owner.CreateComponent<test::TCountingClient>("Client");
  sub->AddClient(client);
  TLookUp* parent = Parent({1, 2});
  sub->Include(2);
  EXPECT_EQ(Listed(), (TList{"1"}));
  const int changes = client->Changes;
  parent->GetItemList().Add(std::make_unique<TLookUpItem>("2", 2));
  EXPECT_EQ(client->Changes, changes + 1);  // passed on by the sub-lookup
  // The new item also has id 2, but an id lists only its first item.
  EXPECT_EQ(Listed(), (TList{"1"}));

  // Freeing the parent clears the reference and empties the subset.
  owner.FreeComponent(parent);
  EXPECT_EQ(sub->GetLookUp(), nullptr);
  EXPECT_EQ(sub->Count(), 0);
  EXPECT_FALSE(sub->HasId(2));
}

// Items a parent in update mode frees tell nobody of the change: the
// sub-lookup must still let go of them before they are gone.
TEST_F(SubLookUpTest, ItemsTheParentFreesInUpdateModeAreNoLongerListed) {
  TLookUp* parent = Parent({0, 1, 2, 3});
  for (int32_t id : {1, 2, 3}) sub->Include(id);
  ASSERT_EQ(Listed(), (TList{"1", "2", "3"}));
  parent->BeginUpdate();
  parent->RemoveItemById(1);                                  // freed through the item list
  // An item deleted directly must also leave the parent's list and the sub-lookup.
  delete parent->ItemById(3);                                 // an item freed by itself
  parent->GetItemList().Add(std::make_unique<TLookUpItem>("4", 4));
  EXPECT_EQ(Listed(), (TList{"2"})) << "no freed item is read";
  EXPECT_TRUE(sub->HasId(1)) << "the subset changes at the next rebuild";
  parent->EndUpdate();
  EXPECT_EQ(Listed(), (TList{"2"}));
  EXPECT_FALSE(sub->HasId(1));
  EXPECT_FALSE(sub->HasId(3));

  parent->BeginUpdate();
  // Remove hands the item to the caller, so it is still alive here and yet no longer listed.
  std::unique_ptr<TCustomLookUpItem> taken = parent->GetItemList().Remove(parent->ItemById(2));
  EXPECT_EQ(sub->Count(), 0) << "an item taken out is no longer the parent's";
  taken.reset();
  parent->GetItemList().Clear();
  EXPECT_EQ(sub->Count(), 0);
  parent->EndUpdate();
}

TEST_F(SubLookUpTest, PictureWidthFollowsTheParent) {
  TLookUp* parent = Parent({1});
  // The sub-lookup has no width of its own yet, so the parent's is used.
  parent->PictureWidth = 16;
  EXPECT_EQ(sub->GetPictureWidth(), 16);
  parent->PictureWidth = 0;
  sub->SetDisplayStyle(dsPicture);
  EXPECT_EQ(sub->GetPictureWidth(), 0);
  sub->PictureWidth = 8;
  EXPECT_EQ(sub->GetPictureWidth(), 8);
}

TEST_F(SubLookUpTest, ItemHeightFollowsTheParentOnlyWhenNegative) {
  TLookUp* parent = Parent({1});
  parent->ItemHeight = 22;
  TRecordingCanvas canvas;
  sub->SetDisplayStyle(dsGlyph);
  sub->ItemHeight = -1;
  EXPECT_EQ(sub->GetItemHeight(canvas), 22);
  sub->ItemHeight = 0;
  // 0 does not pass on to the parent, whose height is 22; a glyph style gives 16.
  EXPECT_EQ(sub->GetItemHeight(canvas), 16) << "a height of 0 follows the sub-lookup's own style";
  sub->ItemHeight = 5;
  EXPECT_EQ(sub->GetItemHeight(canvas), 5);
  sub->SetLookUp(nullptr);
  sub->ItemHeight = -1;
  // With no parent to ask, -1 falls back to the style's height as well.
  EXPECT_EQ(sub->GetItemHeight(canvas), 16);
}

TEST_F(SubLookUpTest, GivenSetsAreCopied) {
  Parent({1, 2, 3});
  TIntSet set;
  set.Include(3);
  set.Include(4);
  sub->SetItemsSubSet(set);
  // Id 3 is at position 2. Id 4 has no item and leaves only the sub-lookup's own copy.
  EXPECT_EQ(Listed(), (TList{"2"}));
  EXPECT_TRUE(set.Contains(4));  // the given set is left alone
  sub->Clear();
  EXPECT_FALSE(sub->HasId(3));
  EXPECT_EQ(GetPropValue(*sub, "SubSetType").AsInteger(), ss_IdSubset);
}

}  // namespace
}  // namespace hqz
