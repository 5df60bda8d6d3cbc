/*
 * Checks TErrorItem on its own: construction, flags, level and colour, text, copying and its
 * binary form. FullItem supplies an item with known values, whose 73 bytes are spelled out in one
 * test and damaged at chosen offsets in another. Store and Load must handle the fields in the same
 * order, with the stream's Version deciding whether the own level takes part. A change of layout
 * therefore means changing the expected bytes and the count offsets together.
 */
#include "core/checks/error_item.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/base/core_globals.h"
#include "core/checks/error_item_checks.h"
#include "core/objects/streamable.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

class ErrorItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    LoadDefaultStringTable();
  }
  void TearDown() override { ResetCoreGlobals(); }
};

// An item with every field and every argument list filled.
std::unique_ptr<TErrorItem> FullItem() {
  auto item = TErrorItem::CreateFull(0x0102, 5, -1, 0x11223344, 0x704A2);
  item->TreeLevel = 1;
  item->MsgId2 = 0x10705;
  item->HelpContext = 100;
  item->OwnLevel = 6;
  item->AddText("ab");
  item->AddIntParam(7);
  item->AddFloatParam(1.0);
  item->AddItemRef({3, 10, 37});
  return item;
}

TEST_F(ErrorItemTest, ConstructorsAndDefaults) {
  auto id = TErrorItem::CreateId(0x10705);
  EXPECT_EQ(id->MsgId, 0x10705);
  EXPECT_EQ(id->MsgId2, 0);
  EXPECT_EQ(id->ObjectRef, -1);
  EXPECT_EQ(id->ErrorType, 0xFFFF);
  EXPECT_EQ(id->SubRef, 0);
  EXPECT_EQ(id->FieldId, 0);
  EXPECT_EQ(id->HelpContext, 0);
  // 13 is 8 + 4 + 1: check box and number are on, while 2, the checked bit, is off.
  EXPECT_EQ(id->Flags, 13);
  EXPECT_EQ(id->TreeLevel, 0);
  EXPECT_EQ(id->OwnLevel, 0);
  EXPECT_FALSE(id->Checked());
  EXPECT_TRUE(id->ShowNumber());
  EXPECT_TRUE(id->HasCheckBox());
  EXPECT_FALSE(id->HasHelp());

  auto full = TErrorItem::CreateFull(3, 4, 5, 6, 0x30604);
  EXPECT_EQ(full->ErrorType, 3);
  EXPECT_EQ(full->ObjectRef, 4);
  EXPECT_EQ(full->SubRef, 5);
  EXPECT_EQ(full->GetFieldId(), 6);
  EXPECT_EQ(full->MsgId, 0x30604);

  auto help = TErrorItem::CreateHelp(0x10705, 100);
  EXPECT_EQ(help->HelpContext, 100);
  EXPECT_TRUE(help->HasHelp());
}

TEST_F(ErrorItemTest, FlagAccessorsTouchOnlyTheirBit) {
  struct Case {
    void (TErrorItem::*set)(bool);
    bool (TErrorItem::*get)() const;
    uint16_t bit;
  };
  const Case cases[] = {
      {&TErrorItem::SetChecked, &TErrorItem::Checked, 2},
      {&TErrorItem::SetShowNumber, &TErrorItem::ShowNumber, 4},
      {&TErrorItem::SetHasCheckBox, &TErrorItem::HasCheckBox, 8},
  };
  for (const Case& c : cases) {
    TErrorItem item;
    (item.*c.set)(true);
    // Starting from 13, setting bit 2 gives 15, and clearing 4 or 8 gives 9 or 5; the other bits
    // must not move.
    EXPECT_EQ(item.Flags, 13 | c.bit);
    EXPECT_TRUE((item.*c.get)());
    (item.*c.set)(false);
    EXPECT_EQ(item.Flags, 13 & ~c.bit);
    EXPECT_FALSE((item.*c.get)());
  }
}

TEST_F(ErrorItemTest, LevelAndColour) {
  struct Case {
    int32_t msgId;
    uint8_t ownLevel;
    uint8_t level;
    TColor colour;
  };
  // The number above the low 16 bits is a code mapped to a level: 1 to 1, 3 to 4, 7 to 8, 8 to 3.
  // OwnLevel 0 means that the item has no level of its own, so the code decides; a nonzero value
  // is taken as it is, even 12.
  const Case cases[] = {
      {0x704A2, 0, 8, 0x0000FF},                             // level code 7 is the fatal level
      {0x704A2, 6, 6, 0x00FFFF},                             // an own level wins
      {0x00705, 0, 0, 0xFFFFFF},                             // no level code
      {0x10705, 0, 1, 0xFFFFFF}, {0x80705, 0, 3, 0xFF93FF},  // code 8 is the program warning
      {0x30705, 0, 4, 0x0000FF}, {0x10705, 5, 5, 0xFFFFFF},
      {0x10705, 7, 7, 0xFF93FF}, {0x10705, 12, 12, 0x0000FF},  // beyond the table: the colour of level 8
  };
  for (const Case& c : cases) {
    auto item = TErrorItem::CreateId(c.msgId);
    item->OwnLevel = c.ownLevel;
    EXPECT_EQ(item->GetLevel(), c.level) << std::hex << c.msgId << " " << int{c.ownLevel};
    EXPECT_EQ(item->GetColor(), c.colour) << std::hex << c.msgId << " " << int{c.ownLevel};
  }
}

TEST_F(ErrorItemTest, TextIsTheMainMessageThenTheSecond) {
  StringTable().Set(60101, "Pomieszczenie %S:");
  StringTable().Set(60102, "%F0.1 > %F0.1");
  auto item = TErrorItem::CreateId(0x3EAC5);  // 60101 with level code 3
  item->MsgId2 = 60102;
  item->AddText("P1");
  item->AddFloatParam(2.25);
  item->AddFloatParam(2.0);
  // Both messages draw on the same argument lists, a placeholder taking the next argument of its
  // kind: P1 goes to the first message, 2.25 and 2.0 to the second. One space joins the two parts.
  EXPECT_EQ(item->GetText(), "Pomieszczenie P1: 2.2 > 2.0");
}

TEST_F(ErrorItemTest, StoreWritesTheFieldsInTheirOrder) {
  auto s = TObjectStream::CreateMemory();
  FullItem()->Store(*s);
  // Numbers are little-endian. A list starts with a four-byte count and a text with a two-byte
  // length, so "ab" becomes 02 00 61 62. The fixed fields take 31 bytes, and the reference splits
  // into 4 + 2 + 4.
  EXPECT_EQ(Hex(s->MemoryData()),
            "01 00 "                                       // tree level
            "A2 04 07 00 05 07 01 00 "                     // message ids
            "05 00 00 00 02 01 FF FF FF FF 44 33 22 11 "   // object, error type, sub-reference, field
            "64 00 00 00 0D 00 06 "                        // help context, flags, own level
            "01 00 00 00 02 00 61 62 "                     // texts
            "01 00 00 00 07 00 00 00 "                     // integers
            "01 00 00 00 00 00 00 00 00 00 F0 3F "         // doubles
            "01 00 00 00 03 00 00 00 0A 00 25 00 00 00");  // item references, 10 bytes each
}

TEST_F(ErrorItemTest, StoreAndLoadGiveAnEqualItem) {
  auto item = TErrorItem::CreateFull(7, 8, 9, 10, 0x704A2);
  item->AddText("pierwszy");
  // The explicit length 7 keeps the characters after the embedded zero, so a text cut at a zero
  // would be noticed.
  item->AddText(std::string("z\0zerem", 7));
  item->AddIntParam(-5);
  item->AddFloatParam(-0.0);
  item->AddFloatParam(kNoValueFloat);
  item->AddFloatParam(1.0 / 3.0);
  item->SetChecked(true);
  item->OwnLevel = 2;
  auto s = TObjectStream::CreateMemory();
  item->Store(*s);
  // A second item directly behind the first shows that Load reads exactly what Store wrote: one
  // byte off, and the second item would differ.
  FullItem()->Store(*s);
  s->SetPosition(0);

  TErrorItem first, second;
  first.Load(*s);
  second.Load(*s);
  EXPECT_EQ(s->GetPosition(), s->GetSize());
  ExpectSameItem(first, *item);
  ExpectSameItem(second, *FullItem());
}

TEST_F(ErrorItemTest, AnOlderStreamVersionHasNoOwnLevel) {
  auto s = TObjectStream::CreateMemory();
  s->Version = -1;
  FullItem()->Store(*s);
  const std::string bytes = s->MemoryData();
  auto newest = TObjectStream::CreateMemory();
  FullItem()->Store(*newest);
  // The one byte of difference is the own level.
  EXPECT_EQ(bytes.size() + 1, newest->MemoryData().size());

  auto in = TObjectStream::CreateMemory(bytes);
  in->Version = -1;
  TErrorItem item;
  // The earlier value 5 proves that Load writes 0 for the older version instead of leaving the
  // field as it was.
  item.OwnLevel = 5;
  item.Load(*in);
  EXPECT_EQ(in->GetPosition(), in->GetSize());
  EXPECT_EQ(item.OwnLevel, 0);
  EXPECT_EQ(item.GetLevel(), 8);  // from the message id
  EXPECT_EQ(item.Texts, std::vector<std::string>{"ab"});
  EXPECT_EQ(item.Ints, std::vector<int32_t>{7});
}

TEST_F(ErrorItemTest, DamagedDataRaisesTheReadError) {
  auto s = TObjectStream::CreateMemory();
  FullItem()->Store(*s);
  const std::string good = s->MemoryData();
  // Offsets of the four counts in the stream of FullItem.
  const size_t textCount = 31, intCount = 39, doubleCount = 47, refCount = 59;
  // The fixed fields fill bytes 0 to 30, so the text count is at 31. Count, length and "ab" take 8
  // bytes and put the integer count at 39; 8 more lead to the doubles at 47 and 12 more to the
  // references at 59.
  auto withCount = [&](size_t at, uint32_t count) {
    std::string bytes = good;
    std::memcpy(bytes.data() + at, &count, 4);
    return bytes;
  };
  // 0x10000000 doubles would need 0x80000000 bytes, which overflows a signed 32-bit size, so the
  // count must not be judged by such a product. A reference count of 2 needs 20 bytes where 10 are
  // left.
  const std::string cases[] = {
      good.substr(0, 20),                // cut in the fixed fields
      good.substr(0, good.size() - 1),   // cut in the last item reference
      withCount(textCount, 0x7FFFFFFF),  // counts beyond the data
      withCount(intCount, 1000),
      withCount(doubleCount, 0x10000000),
      withCount(refCount, 2),
      withCount(textCount, 0xFFFFFFFF),  // a negative count
      withCount(refCount, 0x80000000),
  };
  for (const std::string& bytes : cases) {
    auto in = TObjectStream::CreateMemory(bytes);
    TErrorItem item;
    EXPECT_THROW(item.Load(*in), EReadError) << Hex(bytes);
  }
}

TEST_F(ErrorItemTest, CopiesCarryEveryField) {
  auto item = FullItem();
  item->SetChecked(true);

  std::unique_ptr<TParamsObject> params;
  // An empty destination makes CopyTo create an item of its own type.
  item->CopyTo(params);
  auto* copy = dynamic_cast<TErrorItem*>(params.get());
  ASSERT_NE(copy, nullptr);
  ExpectSameItem(*copy, *item);

  // An existing item is overwritten, its old arguments dropped.
  auto other = TErrorItem::CreateId(1);
  other->AddText("stary");
  // CopyTo works on a pointer to the base type, so ownership of the item is moved into one with
  // release.
  std::unique_ptr<TParamsObject> existing(other.release());
  item->CopyTo(existing);
  ExpectSameItem(static_cast<TErrorItem&>(*existing), *item);

  // A plain parameter object gets the parameter content only.
  std::unique_ptr<TParamsObject> plain = std::make_unique<TParamsObject>();
  item->CopyTo(plain);
  EXPECT_EQ(plain->MsgId, item->MsgId);
  EXPECT_EQ(plain->Texts, item->Texts);

  std::unique_ptr<TStreamableObject> streamCopy = CopyObject(*item);
  ASSERT_NE(dynamic_cast<TErrorItem*>(streamCopy.get()), nullptr);
  ExpectSameItem(static_cast<TErrorItem&>(*streamCopy), *item);
}

// The diagnostics file and the collecting writer hold items without a class id.
TEST_F(ErrorItemTest, ItemsHaveNoClassIdOfTheirOwn) { EXPECT_EQ(TErrorItem::StaticClass().GetRegistrationCode(), 0u); }

}  // namespace
}  // namespace hqz::test
