#include "catalog/cats/custom_cat.h"

#include <gtest/gtest.h>

#include "catalog/base/catalog_messages.h"
#include "catalog/catalog_test.h"
#include "catalog/items/replace_items.h"
#include "core/base/codepage.h"
#include "core/drawing/image_list.h"
#include "core/text/crc32.h"
#include "core/text/text_compare.h"
#include "core/values/no_value.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// A working catalogue linked to a second one and backed by an indexed
// system catalogue read from a file.
class TCustomCatTest : public TCatalogTest {
 protected:
  void SetUp() override {
    TCatalogTest::SetUp();
    work.InsertItem(MakeItem("W1", "own"));
    linked.InsertItem(MakeItem("L1", "linked"));
    TCat system;
    system.InsertItem(MakeItem("S1", "system"));
    system.InsertItem(MakeItem("S2", "system two"));
    auto marker = std::make_unique<TCatReplaceItem>();
    marker->SetSymbol("OLD");
    marker->SetProducer("S2");
    system.InsertItem(std::move(marker));
    auto lost = std::make_unique<TCatReplaceItem>();
    lost->SetSymbol("GONE");
    lost->SetProducer("NOWHERE");
    system.InsertItem(std::move(lost));
    path = dir.File("sys.cat");
    ASSERT_TRUE(system.SaveToFile(path, info));
    index.LoadFromFile(path, info, true, true);
    work.SetLinkedCat(&linked);
    work.SetIndCat(&index);
  }
  TFileVerInfo info{"VTRCDTST1.00", "", "", "", "", true, nullptr};
  TTempDir dir{"custcat"};
  std::string path;
  TIndCat index;
  TCat linked;
  TCat work;
};

TEST_F(TCustomCatTest, AnIndexedCatalogueKeepsItsStreamSettingOverAResetAndReadsAgain) {
  index.SetKeepStreamOpen(true);
  index.Reset();
  EXPECT_TRUE(index.GetKeepStreamOpen());
  index.LoadFromFile(path, info, true, true);
  EXPECT_EQ(index.GetCount(), 4);
  EXPECT_TRUE(index.GetItems().KeepStreamOpen);
  index.SetKeepStreamOpen(false);
  index.Reset();
  index.LoadFromFile(path, info, true, true);
  EXPECT_FALSE(index.GetItems().KeepStreamOpen);
}

TEST_F(TCustomCatTest, LookUpChain) {
  struct TCase {
    const char* Key;
    const char* Found;  // empty: none
    TCustomCat* Owner;
    int32_t CountAfter;
  } const cases[] = {
      {" w1 ", "W1", &work, 1},   // trimmed, without case
      {"L1", "L1", &linked, 1},   // the linked catalogue
      {"s1", "S1", &work, 2},     // the indexed catalogue: adopted
      {"~OLD", "S2", &work, 4},   // a marker answers the item of its new symbol (both adopted)
      {"~GONE", "", nullptr, 5},  // a marker whose new symbol exists nowhere
      {"", "", nullptr, 5},
  };
  for (const TCase& c : cases) {
    TCatItem* item = work.FindBySymbol(c.Key);
    if (!*c.Found) {
      EXPECT_EQ(item, nullptr) << c.Key;
    } else {
      ASSERT_NE(item, nullptr) << c.Key;
      EXPECT_EQ(item->GetSymbol(), c.Found) << c.Key;
      EXPECT_EQ(item->GetCat(), c.Owner) << c.Key;
      EXPECT_EQ(item->ObjectState & TCatItem::kStateIndexStub, 0u) << c.Key;
    }
    EXPECT_EQ(work.GetCount(), c.CountAfter) << c.Key;
  }
  // The indexed catalogue answers its stubs as they are, markers too.
  TCatItem* marker = index.FindBySymbol("~gone");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetTyp(), 255);
  EXPECT_NE(marker->ObjectState & TCatItem::kStateIndexStub, 0u);
  EXPECT_EQ(work.FindBySymbolExact(" w1 "), nullptr);
  EXPECT_EQ(work.FindByCRC32(kNoValueInt), nullptr);
  EXPECT_EQ(work.FindByCRC32(StrCrc32("L1"))->GetSymbol(), "L1");
  EXPECT_EQ(work.IndexOf(linked.GetItemAt(0)), work.GetCount());
  EXPECT_EQ(work.GetItem(work.GetCount()), linked.GetItemAt(0));
}

// A kept link's look-up by a formed display key answers what the whole
// look-up answers: the own items of every catalogue of the chain first, then
// the indexed catalogue (its stub adopted), a marker followed, and of items
// sharing a key the first in collection order.
TEST_F(TCustomCatTest, DisplayKeyLookUpsAnswerAsTheWholeChainDoes) {
  linked.InsertItem(MakeItem("W1", "behind the own one"));
  linked.InsertItem(MakeItem("S1", "before the indexed one"));
  // Two items of one key in each catalogue: the one listed first answers.
  for (TCustomCat* cat : {static_cast<TCustomCat*>(&work), static_cast<TCustomCat*>(&linked)}) {
    const char* symbol = cat == &work ? "D1" : "E1";
    cat->InsertItem(MakeItem(symbol));
    cat->InsertItem(MakeItem(symbol));
    TCatItem* first = nullptr;
    for (int32_t i = 0; i < cat->GetCount() && !first; ++i)
      if (cat->GetItemAt(i)->GetSymbol() == symbol) first = cat->GetItemAt(i);
    first->SetDescription("listed first");
  }
  struct TCase {
    const char* Key;
    const char* Description;  // of the item found; null: none
    TCustomCat* Owner;
    int32_t CountAfter;
  } const cases[] = {
      {" w1 ", "own", &work, 3},
      {"l1", "linked", &linked, 3},
      {"S1", "before the indexed one", &linked, 3},
      {"D1", "listed first", &work, 3},
      {"e1", "listed first", &linked, 3},
      {"s2", "system two", &work, 4},
      {"~OLD", "system two", &work, 5},  // the marker adopted, its new symbol's item answered
      {"~GONE", nullptr, nullptr, 6},
      {"NONE", nullptr, nullptr, 6},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Key);
    TCatItem* item = work.FindByDisplayKey(TCustomCat::TextKey(TCustomCat::TKey::Display, c.Key));
    EXPECT_EQ(item, work.FindByDisplaySymbol(c.Key));
    EXPECT_EQ(work.GetCount(), c.CountAfter);
    if (!c.Description) {
      EXPECT_EQ(item, nullptr);
      continue;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetDescription(), c.Description);
    EXPECT_EQ(item->GetCat(), c.Owner);
  }
}

TEST_F(TCustomCatTest, DisplaySymbolLookUpsFollowOneRuleWhateverTheFastFlag) {
  auto wall = MakeItem("A1");
  wall->SetDisplaySymbolText("Wall A1");
  work.InsertItem(std::move(wall));
  for (bool fast : {false, true}) {
    ASSERT_NE(work.FindByDisplaySymbol("wall a1", fast), nullptr) << fast;
    EXPECT_EQ(work.FindByDisplaySymbolExact("wall a1", fast), nullptr) << fast;
    EXPECT_NE(work.FindByDisplaySymbolExact("Wall A1", fast), nullptr) << fast;
  }
  // An exact look-up through the chain stays exact: the linked catalogue is
  // asked for a display symbol, not for a symbol.
  auto other = MakeItem("X9");
  other->SetDisplaySymbolText("Door");
  linked.InsertItem(std::move(other));
  EXPECT_EQ(work.FindByDisplaySymbolExact("X9"), nullptr);
  EXPECT_NE(work.FindByDisplaySymbolExact("Door"), nullptr);
}

TEST_F(TCustomCatTest, SymbolsOfEveryLengthAreFoundWithoutCaseAndPolishLettersToo) {
  // Lengths around the eight-byte steps of the key hash and past the keys
  // held in the index slots; Polish letters fold like the Latin ones.
  const std::string symbols[] = {"Q",
                                 "QRSTUVW",
                                 "QRSTUVWX",
                                 "QRSTUVWXY",
                                 "QRSTUVWXYZ012345",
                                 "QRSTUVWXYZ0123456789",
                                 ToCp1250("ŚCIANA ŻELBETOWA 25 CM"),
                                 ToCp1250("ĄĆĘŁŃÓŚŹŻ")};
  for (const std::string& symbol : symbols) work.InsertItem(MakeItem(symbol));
  for (const std::string& symbol : symbols) {
    const std::string lower = "  " + AnsiLowerCase(symbol) + " ";
    TCatItem* item = work.FindBySymbol(lower);
    ASSERT_NE(item, nullptr) << symbol;
    EXPECT_EQ(item->GetSymbol(), symbol);
    EXPECT_EQ(work.FindByDisplaySymbol(lower), item) << symbol;
    EXPECT_EQ(work.FindBySymbol(symbol.substr(0, symbol.size() - 1) + "#"), nullptr) << symbol;
  }
}

TEST_F(TCustomCatTest, ChainsOfMarkersAreFollowedAndCyclesAnswerNone) {
  TCat cat;
  auto marker = [&](const char* symbol, const char* target) {
    auto m = std::make_unique<TCatReplaceItem>();
    m->SetSymbol(symbol);
    m->SetProducer(target);
    cat.InsertItem(std::move(m));
  };
  cat.InsertItem(MakeItem("NEW"));
  marker("A", "~B");
  marker("B", "NEW");
  marker("X", "~Y");
  marker("Y", "~X");
  ASSERT_NE(cat.FindBySymbol("~A"), nullptr);
  EXPECT_EQ(cat.FindBySymbol("~A")->GetSymbol(), "NEW");
  EXPECT_EQ(cat.FindBySymbol("~X"), nullptr);
}

TEST_F(TCustomCatTest, RecentItemsCacheKeepsTwentyMostRecentlyUsed) {
  TCat system;
  for (int i = 0; i < 21; ++i) system.InsertItem(MakeItem("K" + std::to_string(i)));
  const std::string big = dir.File("big.cat");
  ASSERT_TRUE(system.SaveToFile(big, info));
  TIndCat bigIndex;
  bigIndex.LoadFromFile(big, info, true, true);
  TCat cache;
  TCatItem* first = nullptr;
  TCatItem* again = nullptr;
  ASSERT_TRUE(FindCatItemCached("K0", cache, &bigIndex, first));
  ASSERT_TRUE(FindCatItemCached("K1", cache, &bigIndex, again));
  ASSERT_TRUE(FindCatItemCached("K0", cache, &bigIndex, again));
  EXPECT_EQ(again, first);
  EXPECT_EQ(cache.GetItemAt(cache.GetCount() - 1), first);  // moved to the end
  for (int i = 2; i < 21; ++i) ASSERT_TRUE(FindCatItemCached("K" + std::to_string(i), cache, &bigIndex, again));
  EXPECT_EQ(cache.GetCount(), kCachedItems);
  EXPECT_EQ(cache.FindBySymbol("K1"), nullptr);  // the oldest went
  EXPECT_NE(cache.FindBySymbol("K0"), nullptr);
  EXPECT_FALSE(FindCatItemCached("NONE", cache, &bigIndex, again));
}

TEST_F(TCustomCatTest, CachedItemsGoWithTheirIndexedCatalogue) {
  TCat system;
  system.InsertItem(MakeItem("K0"));
  const std::string file = dir.File("gone.cat");
  ASSERT_TRUE(system.SaveToFile(file, info));
  TCat cache;
  cache.InsertItem(MakeItem("OWN"));
  {
    TIndCat index;
    index.LoadFromFile(file, info, true, true);
    TCatItem* item = nullptr;
    ASSERT_TRUE(FindCatItemCached("K0", cache, &index, item));
    EXPECT_EQ(item->GetCat(), &index);
    EXPECT_EQ(cache.GetCount(), 2);
  }
  // The copy read from the freed catalogue is dropped; the own item stays.
  ASSERT_EQ(cache.GetCount(), 1);
  EXPECT_EQ(cache.GetItemAt(0)->GetSymbol(), "OWN");
}

// A copy names its original's catalogue until a catalogue takes it in: from
// then on it belongs to that one, whichever of the two goes first.
TEST_F(TCustomCatTest, ACopyInsertedIntoASecondCatalogueBelongsToIt) {
  for (bool firstGoesFirst : {true, false}) {
    SCOPED_TRACE(firstGoesFirst);
    auto first = std::make_unique<TCat>();
    auto second = std::make_unique<TCat>();
    first->InsertItem(MakeItem("X", "Mur"));
    std::unique_ptr<TStreamableObject> copy;
    first->GetItemAt(0)->GetCopy(copy);
    auto* item = static_cast<TCatItem*>(copy.get());
    EXPECT_EQ(item->GetCat(), first.get());
    second->InsertItem(std::unique_ptr<TCatItem>(static_cast<TCatItem*>(copy.release())));
    EXPECT_EQ(item->GetCat(), second.get());
    item->SetSymbol("Y");
    EXPECT_EQ(second->FindBySymbol("Y"), item);
    EXPECT_EQ(second->FindBySymbol("X"), nullptr);
    EXPECT_EQ(first->FindBySymbol("X"), first->GetItemAt(0));
    EXPECT_EQ(first->FindBySymbol("Y"), nullptr);
    if (firstGoesFirst) {
      first.reset();
      EXPECT_EQ(second->FindBySymbol("Y"), item);
    } else {
      second.reset();
      EXPECT_EQ(first->FindBySymbol("X")->GetSymbol(), "X");
    }
  }
}

// An item kept by its caller after its catalogue went no longer reaches it.
TEST_F(TCustomCatTest, AnItemThatOutlivesItsCatalogueForgetsIt) {
  std::unique_ptr<TStreamableObject> copy;
  {
    TCat cat;
    cat.MaxSymbolLength = 8;
    cat.InsertItem(MakeItem("A"));
    cat.GetItemAt(0)->GetCopy(copy);
    EXPECT_EQ(static_cast<TCatItem*>(copy.get())->GetMaxSymbolLength(), 8);
  }
  auto* item = static_cast<TCatItem*>(copy.get());
  EXPECT_EQ(item->GetCat(), nullptr);
  EXPECT_EQ(item->GetMaxSymbolLength(), kNoValueInt);
  EXPECT_EQ(item->GetNextItem(), nullptr);
  copy.reset();  // its destructor tells nobody
}

TEST_F(TCustomCatTest, StoredReferencesShowTheCurrentDisplaySymbol) {
  auto item = MakeItem("R1");
  item->SetDisplaySymbolText("Room now");
  work.InsertItem(std::move(item));
  EXPECT_EQ(CatSymbolToDisplaySymbol("R1\tRoom then", &work), "Room now");
  EXPECT_EQ(CatSymbolToDisplaySymbol("R9\tRoom then", &work), "Room then");
  EXPECT_EQ(CatSymbolToDisplaySymbol("R9", &work), "R9");
  EXPECT_EQ(CatSymbolToDisplaySymbol("\t", &work), "");
}

TEST_F(TCustomCatTest, PasteRules) {
  auto predefined = MakeItem("P1");
  predefined->SetPredefinied(true);
  work.InsertItem(std::move(predefined));
  TCatItem* existing = nullptr;
  EXPECT_EQ(work.CheckPasteItem(existing, *MakeItem("P1"), true), pdRefuse);
  EXPECT_NE(boxes.LastText().find("P1"), std::string::npos);
  existing = nullptr;
  EXPECT_EQ(work.CheckPasteItem(existing, *MakeItem("NEW"), false), pdInsertNew);
  EXPECT_EQ(work.CheckPasteItem(existing, *MakeItem("W1"), false), pdReplaceOwn);

  // An item of another catalogue that the paste replaces leaves it but stays alive.
  TCatItem* held = linked.FindBySymbol("L1");
  existing = nullptr;
  EXPECT_EQ(work.CheckPasteItem(existing, *MakeItem("L1"), false), pdReplacedInOther);
  EXPECT_EQ(linked.GetCount(), 0);
  EXPECT_EQ(held->GetSymbol(), "L1");
  EXPECT_EQ(held->GetCat(), nullptr);

  TCustomCat* first = work.GetFirstInChain();
  EXPECT_EQ(first, &work);
  EXPECT_EQ(work.CheckDuplicateSymbol("W1", nullptr), kDuplicateSymbolCheck);
  EXPECT_EQ(work.CheckDuplicateSymbol("W1", work.FindBySymbol("W1")), 0);
}

TEST_F(TCustomCatTest, TheIndexedCatalogueTakesTheImagesOfItsWorkingCatalogue) {
  TImageList images;
  TCat cat;
  cat.SetImages(&images);
  cat.ImageIndex = 4;
  TIndCat ind;
  cat.SetIndCat(&ind);
  EXPECT_EQ(ind.GetImages(), &images);
  EXPECT_EQ(ind.GetTabImageIndex(), 4);
}

TEST_F(TCustomCatTest, CloneCopiesItemsIntoANewCatalogueOfTheClass) {
  work.FindBySymbol("S1");
  std::unique_ptr<TCustomCat> copy = work.CloneTo();
  ASSERT_TRUE(dynamic_cast<TCat*>(copy.get()));
  EXPECT_EQ(copy->GetCount(), 2);
  EXPECT_EQ(copy->FindBySymbol("S1")->GetCat(), copy.get());
  EXPECT_NE(copy->FindBySymbol("S1"), work.FindBySymbol("S1"));
}

}  // namespace
}  // namespace hqz::test
