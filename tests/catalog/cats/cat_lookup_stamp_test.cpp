/*
 * Covers a catalogue's look-up stamp, which rises with each tested change that could alter an
 * answer and holds still during reads, and the kept link that relies on it. The link remembers its
 * last answer and asks again when the stamp, the catalogue or the symbol's key differs. The stamp
 * is tested on a working catalogue with a linked one behind it and an indexed one beside it. The
 * link tests count calls of the finder they pass in, so both a stale answer and a needless
 * question show up. Those counts are running totals, which makes the order of the steps part of
 * each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "catalog/catalog_test.h"
#include "catalog/cats/cat_kept_link.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/items/replace_items.h"

namespace hqz::test {
namespace {

template <class T>
TCatItem* AddTo(TCustomCat& cat, std::unique_ptr<T> item) {
  // The pointer is read before the move, which leaves the unique_ptr empty. It is good for as long
  // as the catalogue keeps the item.
  TCatItem* raw = item.get();
  cat.InsertItem(std::move(item));
  return raw;
}

// A working catalogue with two items and a replacement marker pointing at
// the first, the linked catalogue behind it holding one item, and an empty
// indexed catalogue; its index built by a first look-up.
struct TChain {
  TChain() {
    w1 = AddTo(work, MakeItem("W1"));
    w2 = AddTo(work, MakeItem("W2"));
    auto replace = std::make_unique<TCatReplaceItem>();
    replace->SetSymbol("OLD");  // kept as "~OLD"
    // The producer field names the marker's target, so a look-up of "~OLD" answers W1.
    replace->SetProducer("W1");
    marker = AddTo(work, std::move(replace));
    l1 = AddTo(*linked, MakeItem("L1"));
    work.SetLinkedCat(linked.get());
    work.SetIndCat(&index);
    (void)work.FindByDisplaySymbol("W1");
  }
  // Declared ahead of work and so destroyed after it: members go in reverse order, and work points
  // to both this catalogue and the linked one.
  TIndCat index;
  // Held by pointer so that a case can destroy it while work is still linked to it.
  std::unique_ptr<TCat> linked = std::make_unique<TCat>();
  TCat work;
  TCatItem *w1 = nullptr, *w2 = nullptr, *marker = nullptr, *l1 = nullptr;
};

class TLookUpStampTest : public TCatalogTest {};

TEST_F(TLookUpStampTest, EveryChangeOfWhatALookUpAnswersRaisesTheStamp) {
  struct TCase {
    const char* Name;
    std::function<void(TChain&)> Change;
    const char* Symbol;   // looked up after the change
    const char* Answer;   // the display symbol found; null: none
  };
  // Some cases change the linked catalogue only, and the stamp of work must rise all the same. The
  // last two leave the answer for "W1" as it was and still have to raise it.
  const TCase cases[] = {
      {"insert", [](TChain& t) { t.work.InsertItem(MakeItem("N1")); }, "N1", "N1"},
      {"insert at", [](TChain& t) { t.work.InsertItemAt(0, MakeItem("N1")); }, "N1", "N1"},
      {"delete", [](TChain& t) { (void)t.work.RemoveItem(t.w2); }, "W2", nullptr},
      {"free", [](TChain& t) { t.work.FreeItem(t.w2); }, "W2", nullptr},
      {"clear", [](TChain& t) { t.work.Clear(); }, "W1", nullptr},
      {"reset", [](TChain& t) { t.work.Reset(); }, "W1", nullptr},
      {"rename", [](TChain& t) { t.w2->SetSymbol("W9"); }, "W9", "W9"},
      {"display symbol", [](TChain& t) { t.w2->SetDisplaySymbolText("SHOWN"); }, "SHOWN", "SHOWN"},
      {"type", [](TChain& t) { t.w2->SetTyp(255); }, "W2", nullptr},
      {"marker target", [](TChain& t) { t.marker->SetProducer("W2"); }, "~OLD", "W2"},
      {"insert behind", [](TChain& t) { t.linked->InsertItem(MakeItem("L2")); }, "L2", "L2"},
      {"rename behind", [](TChain& t) { t.l1->SetSymbol("L9"); }, "L9", "L9"},
      {"unlink", [](TChain& t) { t.work.SetLinkedCat(nullptr); }, "L1", nullptr},
      {"linked goes", [](TChain& t) { t.linked.reset(); }, "L1", nullptr},
      {"indexed catalogue", [](TChain& t) { t.work.SetIndCat(nullptr); }, "W1", "W1"},
      {"order", [](TChain& t) { t.work.SetSorted(false); }, "W1", "W1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh chain for each case, since many of the changes free items or empty the catalogue.
    TChain t;
    const uint64_t before = t.work.LookUpStamp();
    c.Change(t);
    EXPECT_GT(t.work.LookUpStamp(), before);
    const TCatItem* found = t.work.FindByDisplaySymbol(c.Symbol);
    if (c.Answer)
      EXPECT_EQ(found ? found->GetDisplaySymbol() : "(none)", c.Answer);
    else
      EXPECT_EQ(found, nullptr);
  }
}

TEST_F(TLookUpStampTest, LookUpsAndReadsKeepTheStamp) {
  TChain t;
  auto& work = t.work;
  const uint64_t before = work.LookUpStamp();
  EXPECT_EQ(work.FindByDisplaySymbol("w2"), t.w2);
  EXPECT_EQ(work.FindByDisplaySymbol("L1"), t.l1);
  // The marker is followed to its target: the answer is W1, not the marker itself.
  EXPECT_EQ(work.FindByDisplaySymbol("~OLD"), t.w1);
  EXPECT_EQ(work.FindByDisplaySymbol("NONE"), nullptr);
  EXPECT_EQ(work.FindBySymbol("W1"), t.w1);
  // Work holds three items, at 0 to 2, so index 3 runs on into the linked catalogue and gives its
  // first item.
  EXPECT_EQ(work.GetItem(3), t.l1);
  work.SetModified(true);
  EXPECT_EQ(work.LookUpStamp(), before);
}

TEST_F(TLookUpStampTest, NoTwoCataloguesShareAStamp) {
  TCat first, second;
  EXPECT_NE(first.LookUpStamp(), second.LookUpStamp());
  EXPECT_NE(first.LookUpStamp(), 0u);
  first.SetLinkedCat(&second);
  const uint64_t chained = first.LookUpStamp();
  second.InsertItem(MakeItem("S1"));
  EXPECT_GT(first.LookUpStamp(), chained);
  // The latest change was made in second, and first reports that stamp as its own. Separate
  // catalogues differ, but a chain can share one value.
  EXPECT_EQ(first.LookUpStamp(), second.LookUpStamp());
}

TEST_F(TLookUpStampTest, AKeptLinkAsksAgainOnlyAfterAChangeOfCatalogueOrSymbol) {
  TChain t;
  auto& work = t.work;
  auto& linked = t.linked;
  TCatItem *w1 = t.w1, *w2 = t.w2;
  TKeptCatLink link;
  int finds = 0;
  auto find = [&](const std::string& symbol) {
    return link.Find(&work, symbol, [&](const TCustomCat::TLookUp& key) {
      ++finds;
      return work.FindByDisplayKey(key);
    });
  };
  struct TStep {
    const char* Name;
    std::function<void()> Before;
    const char* Symbol;
    // Points to the variable holding the expected item. Null means an item of the linked
    // catalogue, whose address is not known when the table is built.
    TCatItem* const* Answer;
    // The total number of finder calls after this step, not the calls of the step alone.
    int Finds;
  };
  // Gives "nothing found" an address of its own, distinct from a null Answer. A null result is
  // kept like any other: the repeated "W2" leaves the total at 3.
  TCatItem* none = nullptr;
  TCat other;
  const TStep steps[] = {
      {"first", [] {}, "W1", &w1, 1},
      {"unchanged", [] {}, "W1", &w1, 1},
      {"other symbol", [] {}, "W2", &w2, 2},
      {"same again", [] {}, "W2", &w2, 2},
      {"catalogue changed", [&] { work.FreeItem(w2); }, "W2", &none, 3},
      {"no answer kept", [] {}, "W2", &none, 3},
      {"behind changed", [&] { linked->InsertItem(MakeItem("W2")); }, "W2", nullptr, 4},
      {"forgotten", [&] { link.Forget(); }, "W1", &w1, 5},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Before();
    TCatItem* found = find(step.Symbol);
    if (step.Answer)
      EXPECT_EQ(found, *step.Answer);
    else
      EXPECT_EQ(found ? found->GetCat() : nullptr, linked.get());
    EXPECT_EQ(finds, step.Finds);
  }
  // Another catalogue at the same symbol asks again, and so does a copy.
  auto findIn = [&](TKeptCatLink& in, TCustomCat& cat, const char* symbol) {
    return in.Find(&cat, symbol, [&](const TCustomCat::TLookUp& key) { return ++finds, cat.FindByDisplayKey(key); });
  };
  EXPECT_EQ(findIn(link, other, "W1"), nullptr);
  EXPECT_EQ(finds, 6);
  // The link holds one key at a time, so coming back to work after the other catalogue costs a new
  // question.
  EXPECT_EQ(findIn(link, work, " w1 "), w1);
  EXPECT_EQ(finds, 7);
  TKeptCatLink copy = link;
  EXPECT_EQ(copy.Item(), w1);  // the answer goes with a copy, the key does not
  EXPECT_EQ(findIn(copy, work, " w1 "), w1);
  EXPECT_EQ(finds, 8);
  // Copying took nothing from the original: its key still fits and the total stays at 8.
  EXPECT_EQ(findIn(link, work, " w1 "), w1);
  EXPECT_EQ(finds, 8);
  // A blank symbol finds nothing without asking.
  EXPECT_EQ(findIn(link, work, "  "), nullptr);
  EXPECT_EQ(finds, 8);
}

TEST_F(TLookUpStampTest, AKeptLinkComparesTheSymbolsKeyExactlyAndALongSymbolItsText) {
  TCat cat;
  TCatItem* w1 = AddTo(cat, MakeItem("W1"));
  // At 21 characters this is too long for a packed key, which ends at fifteen bytes.
  TCatItem* longOne = AddTo(cat, MakeItem("LONGSYMBOL-ABCDEFGHIJ"));
  TKeptCatLink link;
  int finds = 0;
  const struct {
    const char* Symbol;
    TCatItem* Answer;
    int Finds;
  } steps[] = {
      {"W1", w1, 1},
      {" w1  ", w1, 1},  // the same key: trimmed and upper-cased
      {"W1X", nullptr, 2},
      {"W", nullptr, 3},
      {"W1", w1, 4},
      {"LONGSYMBOL-ABCDEFGHIJ", longOne, 5},
      {"LONGSYMBOL-ABCDEFGHIJ", longOne, 5},
      {"longsymbol-abcdefghij", longOne, 6},  // a long symbol keeps its text: another spelling asks
      {"LONGSYMBOL-ABCDEFGHIK", nullptr, 7},  // the same first 15 bytes
      {"LONGSYMBOL-ABCDEFGHIK", nullptr, 7},
      {"W1", w1, 8},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Symbol);
    TCatItem* found = link.Find(&cat, step.Symbol, [&](const TCustomCat::TLookUp& key) {
      ++finds;
      return cat.FindByDisplayKey(key);
    });
    EXPECT_EQ(found, step.Answer);
    EXPECT_EQ(finds, step.Finds);
  }
}

// A caller that tells the link its symbol is unwritten since the last Find
// is taken at its word: the kept key is looked up, the symbol not packed. A
// link without a key (a copy, a forgotten one) forms the symbol's key.
TEST_F(TLookUpStampTest, ALinkToldItsSymbolIsUnwrittenLooksUpByTheKeptKey) {
  TCat cat;
  TCatItem* w1 = AddTo(cat, MakeItem("W1"));
  TCatItem* w2 = AddTo(cat, MakeItem("W2"));
  TCatItem* longOne = AddTo(cat, MakeItem("LONGSYMBOL-ABCDEFGHIJ"));
  TKeptCatLink link;
  int finds = 0;
  // With kept set, the caller vouches that the symbol has not been written since the last Find.
  auto find = [&](TKeptCatLink& in, const char* symbol, bool kept) {
    return in.Find(&cat, symbol, kept,
                   [&](const TCustomCat::TLookUp& key) { return ++finds, cat.FindByDisplayKey(key); });
  };
  EXPECT_EQ(find(link, "W1", true), w1);  // no key yet: formed of the symbol
  EXPECT_EQ(finds, 1);
  EXPECT_EQ(find(link, "W1", true), w1);
  EXPECT_EQ(finds, 1);
  // Nothing in the catalogue changed, but the raised stamp forces a new question, which reveals
  // the key the link uses.
  cat.RaiseLookUpStamp();
  EXPECT_EQ(find(link, "W2", true), w1);  // the kept key, not the symbol's
  EXPECT_EQ(finds, 2);
  EXPECT_EQ(find(link, "W2", false), w2);
  EXPECT_EQ(finds, 3);
  EXPECT_EQ(find(link, "LONGSYMBOL-ABCDEFGHIJ", false), longOne);
  cat.RaiseLookUpStamp();
  EXPECT_EQ(find(link, "LONGSYMBOL-ABCDEFGHIJ", true), longOne);
  EXPECT_EQ(finds, 5);
  TKeptCatLink copy = link;
  // Neither a copy nor a forgotten link has a key to fall back on, so both form one from the
  // symbol although kept is true. These are questions six and seven.
  EXPECT_EQ(find(copy, "W1", true), w1);
  link.Forget();
  EXPECT_EQ(find(link, "W2", true), w2);
  EXPECT_EQ(finds, 7);
}

}  // namespace
}  // namespace hqz::test
