/*
 * Tests a lookup list on its own: searching, sorting, the texts and pictures of its items, the
 * clients it informs and its published properties. Most tests start from the same four items,
 * which the fixture puts into a fresh lookup, and the expected indexes rest on their order.
 * Clients, catalogues and other lookups are components under a local owner, so that a test can
 * free one and check that the links to it are gone. Glyphs and pictures are looked for in several
 * sources, and the tests walk through these one after another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "records/lookups/lookup_fakes.h"
#include "records/lookups/lookup_list.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::TCountingClient;

std::unique_ptr<TLookUpItem> Item(std::string caption, int32_t id, std::string idStr = {}, std::string hint = {}) {
  return std::make_unique<TLookUpItem>(std::move(caption), id, std::move(idStr), std::move(hint));
}

// The four items differ on purpose: index 0 has an id string of three parts and a hint of its own,
// 1 a caption with a bar, 2 neither id nor id string, and 3 a caption with Polish letters in code
// page 1250. Changing their order or values shifts the expected results in nearly every test
// below.
void Fill(TLookUp& lookUp) {
  auto& items = lookUp.GetItemList();
  items.Add(Item("Alfa", 7, "A1|mid|end", "First"));
  items.Add(Item("beta|second", 2, "B2"));
  items.Add(Item("Gamma", kNoValueInt, ""));
  items.Add(Item(ToCp1250("Łąka"), 4, "L4"));
}

class LookUpTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    // Overriding SetUp hides the base fixture's, so it has to be called by hand, and before the
    // items are added.
    TMessageTest::SetUp();
    Fill(lookUp);
  }
  TLookUp lookUp;
};

// The sort method changes how a text is compared as well as where an item stands. "ALFA" finds
// item 0 in an unsorted list, but "alfa" finds nothing once the list is sorted by caption. A
// single letter is matched with the start of the caption in either case: "g" gives Gamma. A
// missing hint yields -2147483647, where the other searches yield -1, so a caller cannot use one
// test for both.
TEST_F(LookUpTest, SearchesAsOneTable) {
  struct TCase {
    const char* what;
    TLookUpSortMethod method;
    std::function<int32_t(const TLookUp&)> search;
    // Index in the order after sorting, not in the order of Fill: id 7 was added at 0 but stands
    // at 3 when sorted by id.
    int32_t expected;
  };
  // Sorted by caption or id string the order stays as added; by id it is
  // Gamma (no id), beta, Łąka, Alfa.
  const TCase cases[] = {
      {"caption without case", lsNoSort, [](auto& l) { return l.IndexOfCaption("ALFA"); }, 0},
      {"one letter: the caption part before the bar", lsNoSort, [](auto& l) { return l.IndexOfCaption("B"); }, 1},
      {"one letter: Polish initial without case", lsNoSort,
       [](auto& l) { return l.IndexOfCaption(ToCp1250("ł")); }, 3},
      {"two letters equal to no caption", lsNoSort, [](auto& l) { return l.IndexOfCaption("Be"); }, -1},
      {"sorted by caption: with case", lsSortByCaption, [](auto& l) { return l.IndexOfCaption("alfa"); }, -1},
      {"sorted by caption: exact", lsSortByCaption, [](auto& l) { return l.IndexOfCaption("Gamma"); }, 2},
      {"sorted by caption: one letter still walks", lsSortByCaption,
       [](auto& l) { return l.IndexOfCaption("g"); }, 2},
      {"hint without case", lsNoSort, [](auto& l) { return l.IndexOfHint("first"); }, 0},
      {"an empty hint is the caption", lsNoSort, [](auto& l) { return l.IndexOfHint("gamma"); }, 2},
      {"missing hint", lsNoSort, [](auto& l) { return l.IndexOfHint("none"); }, -2147483647},
      {"missing hint, sorted by hint", lsSortByHint, [](auto& l) { return l.IndexOfHint("none"); }, -2147483647},
      {"id string with case", lsNoSort, [](auto& l) { return l.IndexOfIdStr("b2"); }, -1},
      {"id string", lsNoSort, [](auto& l) { return l.IndexOfIdStr("B2"); }, 1},
      {"id string, sorted", lsSortByIdStr, [](auto& l) { return l.IndexOfIdStr("L4"); }, 3},
      {"id", lsNoSort, [](auto& l) { return l.IndexOfId(4); }, 3},
      {"no id finds the item without one", lsNoSort, [](auto& l) { return l.IndexOfId(kNoValueInt); }, 2},
      {"id, sorted by id", lsSortById, [](auto& l) { return l.IndexOfId(7); }, 3},
      {"missing id, sorted by id", lsSortById, [](auto& l) { return l.IndexOfId(3); }, -1},
      {"id text", lsNoSort, [](auto& l) { return l.IndexOfIdText("2"); }, 1},
      {"id text that is no integer", lsNoSort, [](auto& l) { return l.IndexOfIdText("x2"); }, -1},
      {"id string part 1", lsNoSort, [](auto& l) { return l.IndexOfIdStrPart("mid", 1); }, 0},
      {"blank part falls back to the whole id string", lsNoSort,
       [](auto& l) { return l.IndexOfIdStrPart("B2", 1); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Sorting moves the items, and going back to lsNoSort does not undo that, so each case needs a
    // list of its own.
    TLookUp fresh;
    Fill(fresh);
    fresh.SetRuntimeSortMethod(c.method);
    EXPECT_EQ(c.search(fresh), c.expected);
  }
  EXPECT_TRUE(boxes.Calls.empty());  // reading an id text never shows a message
}

TEST_F(LookUpTest, SortMethodsOrderTheItems) {
  // Takes the caption part before the bar, so "beta|second" appears as beta.
  auto captions = [&] {
    std::string s;
    for (int32_t i = 0; i < lookUp.Count(); ++i) s += lookUp.Items(i)->GetCaptionPart(0) + ",";
    return s;
  };
  lookUp.SetRuntimeSortMethod(lsSortById);
  EXPECT_EQ(captions(), "Gamma,beta," + ToCp1250("Łąka") + ",Alfa,");
  // Id 3 belongs between beta with 2 and the item with 4, hence index 2.
  lookUp.GetItemList().Add(Item("Delta", 3));  // sorted insertion
  EXPECT_EQ(lookUp.Items(2)->GetCaption(), "Delta");
  lookUp.SetRuntimeSortMethod(lsNoSort);  // keeps the present order
  // Were the list still sorted by id, 1 would come right after Gamma, which has no id; without
  // sorting the item goes to the end.
  lookUp.GetItemList().Add(Item("Omega", 1));
  EXPECT_EQ(lookUp.Items(lookUp.Count() - 1)->GetCaption(), "Omega");
  EXPECT_EQ(GetPropValue(lookUp, "RuntimeSortMethod").AsInteger(), lsNoSort);
}

// Parts are counted from 0 and separated by bars: "A1|mid|end" has parts 0 to 2, and part 3 is
// empty rather than an error. A text without a bar is its own part 0.
TEST_F(LookUpTest, ItemTextsAndParts) {
  TCustomLookUpItem* alfa = lookUp.Items(0);
  EXPECT_EQ(alfa->GetIdStrPart(0), "A1");
  EXPECT_EQ(alfa->GetIdStrPart(1), "mid");
  EXPECT_EQ(alfa->GetIdStrPart(3), "");
  EXPECT_EQ(lookUp.Items(1)->GetIdStrPart(0), "B2");
  EXPECT_EQ(lookUp.Items(1)->GetIdStrPart(1), "");
  EXPECT_EQ(lookUp.Items(1)->GetCaptionPart(1), "second");

  // The unchecked cast holds because Fill adds nothing but TLookUpItem objects.
  auto* item = static_cast<TLookUpItem*>(lookUp.Items(2));
  item->SetHint("Gamma");  // equal to the caption: stored empty
  EXPECT_EQ(item->StoredHint(), "");
  item->SetHint("Other");
  EXPECT_EQ(item->StoredHint(), "Other");

  // The fraction is written with a comma: part 1 gives 2.5. Part 0 is "x", no number, and gives
  // kNoValueFloat instead of an exception.
  auto number = Item("n", 1, "x|2,5");
  EXPECT_DOUBLE_EQ(number->GetIdStrNumber(1), 2.5);
  EXPECT_EQ(number->GetIdStrNumber(0), kNoValueFloat);

  lookUp.CutAllIdStrsAtBar();
  EXPECT_EQ(alfa->GetIdStr(), "A1");
  EXPECT_EQ(alfa->Flags(), 13);
  // Going from 13 to 15 adds the bit of value 2 and leaves the other flags as they were.
  lookUp.SetAllPredefinied(true);
  EXPECT_TRUE(alfa->GetPredefinied());
  EXPECT_EQ(alfa->Flags(), 15);
}

// The expected counts run on through the whole test, so a step added in the middle shifts all that
// follow.
TEST_F(LookUpTest, ClientsAreToldOfChangesOnce) {
  TComponent owner;
  auto* client = owner.CreateComponent<TCountingClient>("Client");
  lookUp.AddClient(client);
  // Adding a client a second time changes nothing; otherwise it would be told of each change
  // twice.
  lookUp.AddClient(client);
  EXPECT_EQ(lookUp.ClientCount(), 1);
  EXPECT_EQ(lookUp.Client(0), client);
  EXPECT_THROW(lookUp.Client(1), EListError);

  lookUp.Items(0)->SetCaption("Alfa");  // unchanged
  EXPECT_EQ(client->Changes, 0);
  lookUp.Items(0)->SetCaption("Alef");
  EXPECT_EQ(client->Changes, 1);

  // Two additions and a deletion are held back until EndUpdate and then reported as one change,
  // which takes the count from 1 to 2.
  lookUp.BeginUpdate();
  lookUp.GetItemList().Add(Item("X", 10));
  lookUp.GetItemList().Add(Item("Y", 11));
  lookUp.GetItemList().Delete(0);
  EXPECT_EQ(client->Changes, 1);
  lookUp.EndUpdate();
  EXPECT_EQ(client->Changes, 2);
  lookUp.EndUpdate();  // not updating: nothing
  EXPECT_EQ(client->Changes, 2);

  lookUp.SetDisplayStyle(dsCaption);
  // Setting the style it already has is no change, so the two calls add only one.
  lookUp.SetDisplayStyle(dsCaption);
  EXPECT_EQ(client->Changes, 3);

  owner.FreeComponent(client);  // a client that goes away leaves the list
  EXPECT_EQ(lookUp.ClientCount(), 0);
}

// The client's Shown and the NextLookUp link are plain pointers to a lookup that someone else
// owns. Both must be cleared when it is freed, or they would point to a dead object.
TEST_F(LookUpTest, AClientForgetsALookUpThatGoesAway) {
  TComponent owner;
  auto* client = owner.CreateComponent<TCountingClient>("Client");
  auto* other = owner.CreateComponent<TLookUp>("LUp_Other");
  other->AddClient(client);
  client->Shown = other;
  lookUp.SetNextLookUp(other);
  owner.FreeComponent(other);
  EXPECT_EQ(client->Shown, nullptr);
  EXPECT_EQ(lookUp.GetNextLookUp(), nullptr);
}

// A client that writes its name into a log when a component it knows goes away.
class TLoggingClient : public TComponent, public ILookUpClient {
  HQZ_CLASS(TLoggingClient)
 public:
  // Not owned. Notification writes through it without a check, so it has to be set before a
  // component the client knows goes away.
  std::vector<std::string>* Log = nullptr;
  void LookUpChanged(TCustomLookUp&) override {}

 protected:
  void Notification(TComponent*) override { Log->push_back(Name()); }
};
HQZ_DEFINE_CLASS(TLoggingClient, TComponent)

TEST_F(LookUpTest, ALookUpThatGoesAwayDetachesItsClientsFirstFirst) {
  TComponent owner;
  std::vector<std::string> log;
  auto* other = owner.CreateComponent<TLookUp>("LUp_Other");
  std::vector<TLoggingClient*> clients;
  for (const char* name : {"A", "B", "C"}) {
    auto* client = owner.CreateComponent<TLoggingClient>(name);
    client->Log = &log;
    other->AddClient(client);
    clients.push_back(client);
  }
  other->RemoveClient(clients[0]);  // joins again: now the last one
  other->AddClient(clients[0]);
  owner.FreeComponent(other);
  EXPECT_EQ(log, (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(LookUpTest, ItemsLeaveTheListAndAreFound) {
  EXPECT_EQ(lookUp.ItemById(2), lookUp.Items(1));
  EXPECT_EQ(lookUp.ItemById(99), nullptr);
  EXPECT_EQ(lookUp.ItemByIdStr("L4"), lookUp.Items(3));
  // There are only four items. An index out of range throws here, whereas ItemById answers an
  // unknown id with null.
  EXPECT_THROW(lookUp.Items(7), EListError);

  TCustomLookUpItem* beta = lookUp.Items(1);
  EXPECT_EQ(beta->LookUp(), &lookUp);
  // Remove hands the item over to the caller, so beta stays valid as long as taken holds it; only
  // its link to the lookup is cut.
  std::unique_ptr<TCustomLookUpItem> taken = lookUp.GetItemList().Remove(beta);
  EXPECT_EQ(taken.get(), beta);
  EXPECT_EQ(beta->LookUp(), nullptr);
  EXPECT_EQ(lookUp.Count(), 3);

  lookUp.RemoveItemById(4);
  EXPECT_EQ(lookUp.IndexOfIdStr("L4"), -1);
  // An index of -1, as a failed search returns, is ignored, so the two remaining items stay.
  lookUp.DeleteItem(-1);
  EXPECT_EQ(lookUp.Count(), 2);
  EXPECT_THROW(lookUp.GetItemList().Item(2), EListError);
  lookUp.Items(0)->ItemData = &lookUp;
  EXPECT_EQ(lookUp.ItemData(0), &lookUp);
  // Unlike Items, ItemData gives null for an index out of range.
  EXPECT_EQ(lookUp.ItemData(5), nullptr);
  lookUp.Clear();
  EXPECT_EQ(lookUp.Count(), 0);
}

// A glyph's identity tells whether two items show the same image: it depends on the image list and
// index for a list image, on the address for an item's own glyph, and is -1 when there is none.
TEST_F(LookUpTest, GlyphsAndTheirIdentities) {
  TImageList images(2, 2);
  images.Add(TBitmap(2, 2, clRed));
  images.Add(TBitmap(2, 2, clBlue));
  lookUp.SetImages(&images);
  auto* item = static_cast<TLookUpItem*>(lookUp.Items(0));
  EXPECT_EQ(item->GetGlyph(), nullptr);
  EXPECT_EQ(item->GetGlyphId(), -1);

  item->SetImageIndex(1);
  ASSERT_NE(item->GetGlyph(), nullptr);
  EXPECT_EQ(item->GetGlyph()->Pixel(0, 0), clBlue);
  const int64_t id1 = item->GetGlyphId();
  EXPECT_EQ(static_cast<TLookUpItem*>(lookUp.Items(1))->GetGlyphId(), -1);
  lookUp.Items(1)->SetImageIndex(1);
  EXPECT_EQ(lookUp.Items(1)->GetGlyphId(), id1);  // same list and index
  lookUp.Items(1)->SetImageIndex(0);
  EXPECT_NE(lookUp.Items(1)->GetGlyphId(), id1);
  lookUp.Items(2)->SetImageIndex(5);  // beyond the list
  EXPECT_EQ(lookUp.Items(2)->GetGlyph(), nullptr);

  TBitmap own(3, 3, clGreen);
  // An item has either an own glyph or an image index: setting the glyph puts the index to -1, and
  // setting an index later drops the copy, so a pointer from OwnGlyph must not be kept across that
  // call.
  item->SetGlyph(&own);
  EXPECT_EQ(item->GetImageIndex(), -1);
  ASSERT_NE(item->OwnGlyph(), nullptr);
  EXPECT_NE(item->OwnGlyph(), &own);  // an own copy
  EXPECT_EQ(item->GetGlyphId(), reinterpret_cast<intptr_t>(item->OwnGlyph()));
  EXPECT_EQ(item->GetPicture().Glyph, item->OwnGlyph());
  item->SetImageIndex(0);  // frees the own glyph
  EXPECT_EQ(item->OwnGlyph(), nullptr);

  // When only the identity is wanted, the handler is given no bitmap to draw on and has just to
  // set the id.
  lookUp.OnGetGlyph = [](TCustomLookUp&, bool onlyId, TCustomLookUpItem*, TBitmap* glyph, int64_t& id, bool&) {
    EXPECT_EQ(glyph, nullptr);
    if (onlyId) id = 42;
  };
  EXPECT_EQ(item->GetGlyphId(), 42);
  lookUp.OnGetGlyph = [](TCustomLookUp&, bool, TCustomLookUpItem*, TBitmap*, int64_t& id, bool& useDefault) {
    id = 42;
    // The handler's 42 is dropped once it asks for the default, and the key of image 0 in the list
    // is returned instead.
    useDefault = true;
  };
  EXPECT_EQ(item->GetGlyphId(), static_cast<int64_t>(ImageListImageKey(images, 0)));

  TLookUpItemId64 generated("g", 1);
  // Needs more than 32 bits: cut to 32, this value would become 0.
  generated.GlyphId = 1LL << 40;
  generated.PictureId = -(1LL << 40);
  EXPECT_EQ(generated.GetGlyphId(), 1LL << 40);
  EXPECT_EQ(generated.GetPictureId(), -(1LL << 40));
}

// Only a system item's picture is kept by the item. After one request each the catalogue has been
// asked twice; repeating both requests brings it to 3, because the user item asks again.
TEST_F(LookUpTest, PicturesComeFromThePicturesCatalogue) {
  TComponent owner;
  auto* cat = owner.CreateComponent<test::TPicturesCat>("Cat");
  lookUp.SetPicturesCat(cat);
  TCustomLookUpItem* user = lookUp.Items(1);    // B2: a user item
  TCustomLookUpItem* system = lookUp.Items(3);  // L4: a system item
  EXPECT_EQ(user->GetPicture().Object, &cat->UserPicture);
  EXPECT_EQ(system->GetPicture().Object, &cat->SystemPicture);
  EXPECT_EQ(cat->Asked, 2);
  system->GetPicture();  // cached: not asked again
  user->GetPicture();
  EXPECT_EQ(cat->Asked, 3);
  EXPECT_EQ(system->GetPictureId(), reinterpret_cast<intptr_t>(&cat->SystemPicture));
  // The picture was found by the id string, so a new string makes the kept one invalid. The
  // catalogue does not know "Other", which leaves an empty picture and the id -1.
  system->SetIdStr("Other");  // forgets the cache
  EXPECT_TRUE(system->GetPicture().Empty());
  EXPECT_EQ(system->GetPictureId(), -1);

  lookUp.OnGetPicture = [&](TCustomLookUp&, bool, TCustomLookUpItem*, const TStreamableObject*& picture,
                            int64_t& id, bool&) {
    picture = &cat->UserPicture;
    id = 5;
  };
  EXPECT_EQ(system->GetPicture().Object, &cat->UserPicture);
  EXPECT_EQ(system->GetPictureId(), 5);
  owner.FreeComponent(cat);
  EXPECT_EQ(lookUp.GetPicturesCat(), nullptr);
}

// The width is settled in three steps: the style's own width while there is no image list, then
// the width of the list's images, then PictureWidth, which wins over both.
TEST_F(LookUpTest, PictureWidthByStyle) {
  TImageList images(20, 20);
  const std::pair<TDisplayStyle, int32_t> cases[] = {{dsCaption, 0}, {dsPicture, 30}, {dsIdGlyph, 16}};
  for (auto [style, width] : cases) {
    lookUp.SetDisplayStyle(style);
    EXPECT_EQ(lookUp.GetPictureWidth(), width) << style;
  }
  lookUp.SetImages(&images);
  EXPECT_EQ(lookUp.GetPictureWidth(), 20);
  lookUp.PictureWidth = 12;
  EXPECT_EQ(lookUp.GetPictureWidth(), 12);
}

TEST_F(LookUpTest, PublishedProperties) {
  EXPECT_TRUE(SetPropValue(lookUp, "Caption", ToCp1250("Rodzaje")));
  EXPECT_EQ(lookUp.Caption, ToCp1250("Rodzaje"));
  EXPECT_TRUE(SetPropValue(lookUp, "DisplayStyle", static_cast<int>(dsIdStr)));
  EXPECT_EQ(lookUp.GetDisplayStyle(), dsIdStr);
  TLookUp next;
  EXPECT_TRUE(SetPropValue(lookUp, "NextLookUp", static_cast<TStreamableObject*>(&next)));
  EXPECT_EQ(lookUp.GetNextLookUp(), &next);
  TComponent plain;
  // The property takes a pointer to the general base class, so the real class is checked when it
  // is set: a plain component is refused with an exception.
  EXPECT_THROW(SetPropValue(lookUp, "NextLookUp", static_cast<TStreamableObject*>(&plain)), EConvertError);
  // An empty value clears the link.
  EXPECT_TRUE(SetPropValue(lookUp, "NextLookUp", TPropValue()));
  EXPECT_EQ(lookUp.GetNextLookUp(), nullptr);
}

}  // namespace
}  // namespace hqz
