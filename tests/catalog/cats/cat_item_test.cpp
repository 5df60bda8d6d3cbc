/*
 * Checks catalogue items at the level of their bytes and their setters. Records are built by hand
 * or through a memory stream, loaded as an item, a whole catalogue or an index stub, and the
 * fields are compared; some are then stored again to see what the written form keeps. Fields carry
 * no names in the stream, so reading and writing must follow the same order: type, flags, date,
 * symbol, then description and producer where the class has them. The class id stands in front of
 * these fields and is not part of what an item's own Load and Store handle.
 */
#include "catalog/cats/cat_item.h"

#include <gtest/gtest.h>

#include "catalog/catalog_test.h"
#include "catalog/cats/custom_cat.h"
#include "core/text/crc32.h"
#include "core/values/no_value.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

using TCatItemTest = TCatalogTest;

// An item without a producer whose own data follow the description, as the
// older climate stations keep their station number there.
class TTestNumberedItem : public TSDCatItem {
  HQZ_CLASS(TTestNumberedItem)
 public:
  int32_t Id = 0;
  // The base part comes first here and in Store; swapping the order on one side would make the
  // number be read out of the symbol or description.
  void Load(TObjectStream& s) override {
    TSDCatItem::Load(s);
    Id = s.ReadInteger();
  }
  void Store(TObjectStream& s) const override {
    TSDCatItem::Store(s);
    s.WriteInteger(Id);
  }
};
constexpr uint32_t kTestNumberedItemId = 0x0104F021;
HQZ_DEFINE_CLASS(TTestNumberedItem, TSDCatItem, .Code = kTestNumberedItemId)

// One record: class id, type 2005, flags 1, no date, the symbol field
// "A1" TAB "Wall A1", the description "Brick" 0x01 "old", no producer.
const std::string kRecordHex =
    "01 F0 04 01  D5 07  01 00 00 00  00 00 00 00 00 00 00 00"
    "  0A 00 41 31 09 57 61 6C 6C 20 41 31"
    "  09 00 42 72 69 63 6B 01 6F 6C 64  00 00";

// Positions count from the start of the stream: 12 bytes of header and 4 of next position put the
// record at 16. Its 43 bytes (18 up to the date, 12 symbol, 11 description, 2 producer) end at 59.
// Written back, the symbol takes 4 bytes and the description 7, so the record has 31 bytes and
// ends at 47.
TEST_F(TCatItemTest, CurrentFormReadsTypeSplitTabSymbolAndCutDescriptionAndWritesBackExactly) {
  // Count 1, Limit 1, Delta 10, the next position 59 (0x3B), the record.
  const std::string file = Bytes("01 00 00 00 01 00 00 00 0A 00 00 00  3B 00 00 00 " + kRecordHex);
  TCat cat;
  auto in = TObjectStream::CreateMemory(file);
  cat.LoadFromStream(*in);
  ASSERT_EQ(cat.GetCount(), 1);
  const TCatItem& item = *cat.GetItemAt(0);
  EXPECT_EQ(item.GetTyp(), 5);
  EXPECT_EQ(item.GetTypExt(), 2005);
  EXPECT_EQ(item.GetSymbol(), "A1");
  EXPECT_EQ(item.GetDisplaySymbol(), "Wall A1");
  EXPECT_EQ(item.GetDescription(), "Brick");
  EXPECT_EQ(item.StreamPosition(), 16);

  // Written back: the symbol alone, the description without its tail, the next position 47.
  auto out = TObjectStream::CreateMemory();
  cat.StoreToStream(*out);
  EXPECT_EQ(Hex(out->MemoryData()),
            "01 00 00 00 01 00 00 00 0A 00 00 00 2F 00 00 00 01 F0 04 01 D5 07 01 00 00 00 00 00 00 00 00 00 00 00 "
            "02 00 41 31 05 00 42 72 69 63 6B 00 00");

  auto masked = TObjectStream::CreateMemory();
  // The item does not carry this state, so it is left out: count and limit become 0, while the
  // delta of 10 is still written.
  cat.StoreMaskedToStream(*masked, TCatItem::kStateUsed);
  EXPECT_EQ(Hex(masked->MemoryData()), "00 00 00 00 00 00 00 00 0A 00 00 00");
}

TEST_F(TCatItemTest, StoredTypesSplitAndTravelBack) {
  struct TCase {
    uint16_t Stored;
    int32_t Typ, TypExt, DTypExt;
  } const cases[] = {
      {2005, 5, 2005, 2005},
      {999, 999, 999, kNoValueInt},
      {65535, kNoValueInt, kNoValueInt, kNoValueInt},
      {1000, 0, 1000, 1000},
  };
  for (const TCase& c : cases) {
    auto out = TObjectStream::CreateMemory();
    out->WriteWord(c.Stored);
    out->WriteCardinal(1);
    out->WriteDouble(0);
    out->WriteStr("S");
    auto in = TObjectStream::CreateMemory(out->MemoryData());
    TSCatItem item;
    item.Load(*in);
    EXPECT_EQ(item.GetTyp(), c.Typ) << c.Stored;
    EXPECT_EQ(item.GetTypExt(), c.TypExt) << c.Stored;
    EXPECT_EQ(item.GetD_TypExt(), c.DTypExt) << c.Stored;
    auto back = TObjectStream::CreateMemory();
    item.Store(*back);
    // The first two bytes are the type word, so each case must return to the very word it was read
    // from.
    EXPECT_EQ(back->MemoryData().substr(0, 2), out->MemoryData().substr(0, 2)) << c.Stored;
  }
}

TEST_F(TCatItemTest, SixteenBitProducerPrefixGivesOneFlag) {
  struct TCase {
    const char* Stored;
    const char* Producer;
    bool NeedOrder, Removed, Recommended;
  } const cases[] = {
      {"~ABC", "ABC", true, false, false},
      {"-~ABC", "~ABC", false, true, false},
      {"^X", "X", false, false, true},
      {"ABC", "ABC", false, false, false},
  };
  for (const TCase& c : cases) {
    auto out = TObjectStream::CreateMemory();
    // The 16-bit record has neither a flag word nor a date; the state comes from a sign in front
    // of the producer.
    out->WriteWord(3);
    out->WriteStr("SYM");
    out->WriteStr("desc");
    out->WriteStr(c.Stored);
    auto in = TObjectStream::CreateMemory(out->MemoryData());
    TSDPCatItem item;
    // Just one sign is taken off: "-~ABC" sets removed and leaves "~ABC" as the producer, without
    // setting need-order.
    item.Load16(*in);
    EXPECT_EQ(item.GetProducer(), c.Producer) << c.Stored;
    EXPECT_EQ(item.GetNeedOrder(), c.NeedOrder) << c.Stored;
    EXPECT_EQ(item.GetRemoved(), c.Removed) << c.Stored;
    EXPECT_EQ(item.GetRecommended(), c.Recommended) << c.Stored;
    EXPECT_EQ(item.GetTyp(), 3);
  }
}

TEST_F(TCatItemTest, FlagsAndIdentity) {
  TSDPCatItem item;
  EXPECT_TRUE(item.GetVisible());
  EXPECT_TRUE(item.GetDocVisible());
  EXPECT_TRUE(item.IsEmpty());
  item.SetPredefinied(true);
  EXPECT_FALSE(item.IsEmpty());

  // Removed and recommended exclude each other, and the later call wins in both directions.
  item.SetRemoved(true);
  item.SetRecommended(true);
  EXPECT_FALSE(item.GetRemoved());
  item.SetRemoved(true);
  EXPECT_FALSE(item.GetRecommended());

  item.SetSymbol("  W1 ");
  EXPECT_EQ(item.GetSymbol(), "W1");
  // The CRC is taken from the trimmed text, so blanks around a symbol do not change the item's
  // identity.
  EXPECT_EQ(item.GetSymbolCRC(), StrCrc32("W1"));
  EXPECT_EQ(item.GetId(), StrCrc32("W1"));
  // 70000 does not fit the 16-bit word a type is stored in and becomes no value. The symbol's CRC
  // is then no value too, although the symbol was set before.
  item.SetTyp(70000);
  EXPECT_EQ(item.GetTyp(), kNoValueInt);
  EXPECT_EQ(item.GetSymbolCRC(), kNoValueInt);
}

TEST_F(TCatItemTest, LastUpdateDateText) {
  TCatItem item;
  EXPECT_EQ(item.GetLastUpdateDateStr(), "");
  item.SetLastUpdateDateStr("05.03.2009");
  // The date is a count of days from 30.12.1899, and 0 means no date.
  EXPECT_DOUBLE_EQ(item.LastUpdate(), 39877);
  EXPECT_EQ(item.GetLastUpdateDateStr(), "05.03.2009");
  // The empty text clears the date set above. The others must not set one, not even "1.1.2009x",
  // whose beginning is a valid date.
  for (const char* bad : {"", "  ", "31.02.2009", "no date", "1.1.2009x"}) {
    item.SetLastUpdateDateStr(bad);
    EXPECT_EQ(item.LastUpdate(), 0) << bad;
  }
}

TEST_F(TCatItemTest, StubReadsPrefixSkipsDescriptionAndCopiesKeepTheirFields) {
  auto stream = TObjectStream::CreateMemory(Bytes(kRecordHex));
  TIndCatItem stub;
  // The second argument is where the record ends. This stream holds the bare record without header
  // or next position, so the stub's position is 0.
  stub.LoadStub(*stream, stream->GetSize());
  EXPECT_EQ(stub.ObjectState, TCatItem::kStateIndexStub);
  EXPECT_EQ(stub.StreamPosition(), 0);
  EXPECT_EQ(stub.GetSymbol(), "A1");
  EXPECT_EQ(stub.GetDisplaySymbol(), "Wall A1");
  EXPECT_EQ(stub.GetTypExt(), 2005);
  EXPECT_EQ(stub.GetProducer(), "");
  EXPECT_EQ(stream->GetPosition(), stream->GetSize());

  TTestBlockItem block;
  block.SetSymbol("B");
  block.SetPictureSymbol(" pic ");
  block.SetBlockForPlanSymbol("plan");
  std::unique_ptr<TStreamableObject> copy;
  block.GetCopy(copy);
  // The cast to a reference throws if the copy is not of the block's own class.
  auto& c = dynamic_cast<TTestBlockItem&>(*copy);
  EXPECT_EQ(c.GetPictureSymbol(), "pic");
  EXPECT_EQ(c.GetBlockForPlanSymbol(), "plan");
  EXPECT_EQ(c.GetSymbol(), "B");
}

// The number behind the description is no producer's length: read as one,
// 901 bytes ran past the record's end and the catalogue lost the item.
TEST_F(TCatItemTest, TheStubOfAnItemWithoutAProducerReadsNone) {
  RegisterStreamable(TTestNumberedItem::StaticClass());
  TTestNumberedItem item;
  item.SetSymbol("Stacja");
  item.SetDescription("Opis");
  // 901 is stored as 85 03 00 00, and its first two bytes read as a length word give 901 again.
  item.Id = 901;
  auto out = TObjectStream::CreateMemory();
  // Store writes only the fields, so the class id that LoadStub expects in front is written here.
  out->WriteInteger(static_cast<int32_t>(kTestNumberedItemId));
  item.Store(*out);
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  TIndCatItem stub;
  stub.LoadStub(*in, in->GetSize());
  EXPECT_EQ(stub.GetSymbol(), "Stacja");
  EXPECT_EQ(stub.GetProducer(), "");
}

}  // namespace
}  // namespace hqz::test
