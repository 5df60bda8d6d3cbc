#include "catalog/cats/cat_key_index.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalog_test.h"
#include "core/text/crc32.h"
#include "core/text/text_compare.h"

namespace hqz::test {
namespace {

// The key of Text under a chosen hash, so that entries can share a run.
TCatKeyIndex::TKey KeyOf(uint64_t hash, const std::string& text) {
  TCatKeyIndex::TKey key;
  TCatKeyIndex::FormTextKey(text, key);
  key.Hash = hash;
  return key;
}

std::set<TCatItem*> Matches(const TCatKeyIndex& index, uint64_t hash, const std::string& key) {
  std::set<TCatItem*> found;
  index.ForEachMatch(KeyOf(hash, key), [&](TCatItem* item, bool) { found.insert(item); });
  return found;
}

// Entries whose hashes share one home slot, and a run that wraps past the
// table's end: a removal moves the later entries up without losing one.
TEST(TCatKeyIndexTest, RemovalKeepsEveryOtherEntryOfItsRunFindable) {
  std::vector<TSDPCatItem> items(8);
  const uint64_t base = 15;  // the last of the 16 slots
  const std::string longKey(40, 'L');
  for (size_t order : {0u, 3u, 7u}) {
    SCOPED_TRACE(order);
    TCatKeyIndex index;
    index.Reset(4);
    for (size_t i = 0; i < items.size(); ++i)
      index.Add(KeyOf(base + (i % 2) * 16 + (i / 4), i == 5 ? longKey : "K" + std::to_string(i)), &items[i], false);
    ASSERT_EQ(index.Count(), items.size());
    auto hashOf = [&](size_t i) { return base + (i % 2) * 16 + (i / 4); };
    index.Remove(hashOf(order), &items[order]);
    EXPECT_EQ(index.Count(), items.size() - 1);
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string key = i == 5 ? longKey : "K" + std::to_string(i);
      EXPECT_EQ(Matches(index, hashOf(i), key).count(&items[i]), i == order ? 0u : 1u) << i;
    }
    // The freed place of a long key serves the next one.
    index.Add(KeyOf(hashOf(order), longKey), &items[order], true);
    EXPECT_EQ(Matches(index, hashOf(order), longKey).count(&items[order]), 1u);
  }
}

// Keys on both sides of what a slot holds itself: each is found by its text
// in either case with its marker, and a key one byte longer, one shorter or
// with another last byte finds nothing.
TEST(TCatKeyIndexTest, KeysOfEveryLengthFindOnlyTheirItem) {
  // Each of its own letter, ending in a Polish one ("ą"), so that no key is a prefix of another.
  std::vector<std::string> texts;
  for (size_t length : {0, 1, 6, 7, 8, 9, 14, 15, 16, 17, 41})
    texts.push_back(length ? std::string(length - 1, static_cast<char>('a' + texts.size())) + "\xB9" : "");
  auto keyOf = [](const std::string& text) {
    TCatKeyIndex::TKey key;
    TCatKeyIndex::FormTextKey(text, key);
    return key;
  };
  using TFound = std::vector<std::pair<TCatItem*, bool>>;
  auto found = [](const TCatKeyIndex& index, const TCatKeyIndex::TKey& key) {
    TFound all;
    index.ForEachMatch(key, [&](TCatItem* item, bool marker) { all.emplace_back(item, marker); });
    return all;
  };
  std::vector<TSDPCatItem> items(texts.size());
  TCatKeyIndex index;
  index.Reset(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) index.Add(keyOf(texts[i]), &items[i], i % 2 == 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = texts[i];
    SCOPED_TRACE(text);
    const TFound own = {{&items[i], i % 2 == 1}};
    EXPECT_EQ(found(index, keyOf(text)), own);
    EXPECT_EQ(found(index, keyOf(AnsiUpperCase(text))), own);
    EXPECT_TRUE(found(index, keyOf(text + "!")).empty());
    if (text.empty()) continue;
    if (text.size() > 1) {
      EXPECT_TRUE(found(index, keyOf(text.substr(0, text.size() - 1))).empty());
    }
    EXPECT_TRUE(found(index, keyOf(text.substr(0, text.size() - 1) + "!")).empty());
  }
}

std::string Upper(const std::string& s) { return AnsiUpperCase(s); }

// Inserts, removals, renames, display symbols and types changed in any mix:
// every look-up answers what a plain search of the items answers.
TEST(TCatKeyIndexTest, PackedWordsAreTheFormedKeysWordsUpToALengthOfFifteen) {
  const struct {
    const char* Text;
    bool Packs;
  } cases[] = {{"", true}, {"a", true}, {"sz12", true}, {"abcdefgh", true}, {"abcdefghi", true},
               {"abcdefghijklmno", true}, {"abcdefghijklmnop", false}, {"\xE6\xF3\xB3ty", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TCatKeyIndex::TKey key;
    TCatKeyIndex::FormTextKey(c.Text, key);
    uint64_t packed[2] = {7, 7};
    ASSERT_EQ(TCatKeyIndex::PackTextKey(c.Text, packed), c.Packs);
    if (c.Packs) {
      EXPECT_EQ(packed[0], key.Packed[0]);
      EXPECT_EQ(packed[1], key.Packed[1]);
      // The words alone give the formed key's hash.
      EXPECT_EQ(TCatKeyIndex::HashOfPacked(packed), key.Hash);
    } else {
      EXPECT_EQ(packed[0], 7u);
      EXPECT_EQ(packed[1], 7u);
    }
  }
}

TEST_F(TCatalogTest, LookUpsStayRightWhileItemsComeGoAndChangeTheirKeys) {
  TCat cat;
  std::mt19937 random(5);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto symbol = [&] { return "s" + std::to_string(pick(60)); };
  for (int step = 0; step < 3000; ++step) {
    const int op = cat.GetCount() == 0 ? 0 : pick(6);
    TCatItem* some = cat.GetCount() ? cat.GetItemAt(pick(cat.GetCount())) : nullptr;
    switch (op) {
      case 0:
      case 1: cat.InsertItem(MakeItem(symbol(), "", pick(3))); break;
      case 2: cat.FreeItem(some); break;
      case 3: some->SetSymbol(symbol()); break;
      case 4: some->SetDisplaySymbolText(pick(2) ? symbol() : std::string()); break;
      case 5: some->SetTyp(pick(4) ? pick(3) : 65535); break;
    }
    const std::string key = symbol();
    TCatItem* bySymbol = nullptr;
    TCatItem* byDisplay = nullptr;
    TCatItem* byCrc = nullptr;
    const int32_t crc = static_cast<int32_t>(StrCrc32(key));
    for (int32_t i = 0; i < cat.GetCount(); ++i) {
      TCatItem* item = cat.GetItemAt(i);
      if (!bySymbol && Upper(item->GetSymbol()) == Upper(key)) bySymbol = item;
      if (!byDisplay && Upper(item->GetDisplaySymbol()) == Upper(key)) byDisplay = item;
      if (!byCrc && item->GetSymbolCRC() == crc) byCrc = item;
    }
    ASSERT_EQ(cat.FindBySymbol(key), bySymbol) << step;
    ASSERT_EQ(cat.FindByDisplaySymbol(key), byDisplay) << step;
    ASSERT_EQ(cat.FindByCRC32(crc), byCrc) << step;
  }
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {

// A catalogue to choose from lists items another one owns: they keep their
// catalogue and their list, renames still reach their owner, and letting
// go or freeing the listing catalogue frees none of them.
TEST_F(TCatalogTest, AListedItemStaysItsOwnersItem) {
  TCat owner;
  TCatItem& a = *owner.GetItemAt(owner.InsertItem(MakeItem("A")));
  owner.InsertItem(MakeItem("B"));
  auto listing = std::make_unique<TCat>();
  for (int32_t i = 0; i < owner.GetCount(); ++i) listing->ListItem(*owner.GetItemAt(i));
  listing->ListItem(a);
  EXPECT_EQ(listing->GetCount(), 2);
  EXPECT_EQ(listing->FindBySymbol("A"), &a);
  EXPECT_EQ(a.GetCat(), &owner);
  a.SetSymbol("A2");
  EXPECT_EQ(owner.FindBySymbol("A2"), &a);
  listing->ReleaseListedItems();
  EXPECT_EQ(listing->GetCount(), 0);
  listing->ListItem(a);
  listing->Clear();
  EXPECT_EQ(owner.GetCount(), 2);
  listing->ListItem(a);
  listing.reset();
  EXPECT_EQ(owner.FindBySymbol("A2"), &a);
  EXPECT_EQ(a.GetCat(), &owner);
}

}  // namespace hqz::test
