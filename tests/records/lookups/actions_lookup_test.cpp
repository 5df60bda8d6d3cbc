// The lookup of actions: items from the actions, containers joining and leaving.
#include "records/lookups/actions_lookup.h"

#include <gtest/gtest.h>

#include "core/drawing/image_list.h"
#include "records/lookups/lookup_fakes.h"

namespace hqz {
namespace {

class TFakeAction : public TComponent, public ILookUpAction {
 public:
  std::string Caption = "Otwórz", Hint = "Otwiera plik";
  bool Enabled = true, Visible = true;
  int Updates = 0, Executed = 0;
  const TImageList* Images = nullptr;
  int32_t Image = -1;
  std::string ActionCaption() const override { return Caption; }
  std::string ActionHint() const override { return Hint; }
  bool ActionEnabled() const override { return Enabled; }
  bool ActionVisible() const override { return Visible; }
  void ActionUpdate() override { ++Updates; }
  void ActionExecute() override { ++Executed; }
  const TImageList* ActionImages() const override { return Images; }
  int32_t ActionImageIndex() const override { return Image; }
};

TEST(ActionsLookUpTest, ItemsFollowTheirActions) {
  TImageList images;
  images.Add(TBitmap(16, 16, 0x00FF00));
  TFakeAction open, hidden;
  open.Images = &images;
  open.Image = 0;
  hidden.Visible = false;
  TActionsLookUp lookUp;
  lookUp.AddContainer(&open);
  lookUp.AddContainer(&hidden);
  lookUp.AddContainer(nullptr);
  ASSERT_EQ(lookUp.Count(), 3);
  TCustomLookUpItem* item = lookUp.Items(0);
  EXPECT_EQ(item->GetCaption(), "Otwórz");
  EXPECT_EQ(item->GetHint(), "Otwiera plik");
  EXPECT_TRUE(item->GetEnabled());
  ASSERT_NE(item->GetGlyph(), nullptr);
  EXPECT_EQ(item->GetGlyph()->Pixel(3, 3), 0x00FF00);
  EXPECT_NE(item->GetGlyphId(), -1);
  EXPECT_EQ(open.Updates, 1);
  EXPECT_FALSE(lookUp.Items(1)->GetEnabled());  // not visible
  EXPECT_FALSE(lookUp.Container(1)->RecordedEnabled);
  EXPECT_FALSE(lookUp.Items(2)->GetEnabled());  // no action
  EXPECT_EQ(lookUp.Items(2)->GetCaption(), "");
  lookUp.ExecuteItem(0);
  lookUp.ExecuteItem(2);
  EXPECT_EQ(open.Executed, 1);
}

TEST(ActionsLookUpTest, ContainersJoinOnceAndLeave) {
  TActionsLookUp lookUp;
  test::TCountingClient client;
  lookUp.AddClient(&client);
  auto outside = std::make_unique<TActionContainer>();
  outside->SetParentLookUp(&lookUp);
  outside->SetParentLookUp(&lookUp);
  EXPECT_EQ(lookUp.Count(), 1);
  EXPECT_EQ(client.Changes, 1);
  {
    auto action = std::make_unique<TFakeAction>();
    outside->SetAction(action.get());
    EXPECT_EQ(client.Changes, 2);
  }
  EXPECT_EQ(outside->GetAction(), nullptr);  // a removed action is forgotten
  EXPECT_EQ(client.Changes, 3);
  outside.reset();
  EXPECT_EQ(lookUp.Count(), 0);
  EXPECT_EQ(client.Changes, 4);
  lookUp.AddContainer(nullptr);
  lookUp.Clear();
  EXPECT_EQ(lookUp.Count(), 0);
  lookUp.RemoveClient(&client);
}

TEST(ActionsLookUpTest, AContainerOutlivesItsLookUp) {
  auto container = std::make_unique<TActionContainer>();
  {
    TActionsLookUp lookUp;
    container->SetParentLookUp(&lookUp);
  }
  EXPECT_EQ(container->GetParentLookUp(), nullptr);
}

}  // namespace
}  // namespace hqz
