// The view-format style item and its stream form.
#include "view_styles/style_items.h"

#include <gtest/gtest.h>

#include "core/stream/object_stream.h"
#include "support/test_bytes.h"
#include "view_styles/view_styles_startup.h"

namespace hqz {
namespace {

using test::Bytes;
using test::Hex;

// Pins the byte layout of a style item, then reads it back and copies it. Strings carry a two-byte
// length and the settings a four-byte one, both low byte first, so 8E 01 00 00 is 0x018E, or 398.
TEST(StyleItemTest, StreamFormIsTheItemThenTheSettingsWithTheirLength) {
  RegisterViewStylesClasses();
  TCatViewFormatStyleItem item;
  item.SetSymbol("Format");
  item.SetDescription("Opis");
  item.Settings().Write("\x01\x02\x03", 3);
  auto s = TObjectStream::CreateMemory();
  s->Put(item);
  EXPECT_EQ(Hex(s->MemoryData()),
            "8E 01 00 00 "              // class id 398
            "00 00 01 00 00 00 "        // type, flags (visible)
            "00 00 00 00 00 00 00 00 "  // last update
            "06 00 46 6F 72 6D 61 74 "  // "Format"
            "04 00 4F 70 69 73 "        // "Opis"
            "03 00 00 00 01 02 03");    // the settings

  // Reading begins at the current position, which Put left behind the last byte written.
  s->SetPosition(0);
  auto back = s->GetAs<TCatViewFormatStyleItem>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetSymbol(), "Format");
  EXPECT_EQ(back->GetDescription(), "Opis");
  EXPECT_EQ(back->Settings().MemoryData(), "\x01\x02\x03");

  std::unique_ptr<TStreamableObject> copy;
  back->GetCopy(copy);
  auto* style = dynamic_cast<TCatViewFormatStyleItem*>(copy.get());
  ASSERT_TRUE(style);
  EXPECT_EQ(style->Settings().MemoryData(), "\x01\x02\x03");
  // Equal bytes at different addresses: the copy has its own settings stream, so a change to one
  // item's settings leaves the other's alone.
  EXPECT_NE(&style->Settings(), &back->Settings());
}

TEST(StyleItemTest, DamagedSettingsLengthsRaise) {
  RegisterViewStylesClasses();
  // The same head as in the layout above, with both strings empty: 4 + 6 + 8 + 2 + 2 = 22 bytes,
  // so the length under test comes next.
  const std::string item = Bytes("8E 01 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  // Three bytes follow each length. The cases are -1 when read as signed, one byte more than there
  // is, and the largest signed 32-bit value.
  for (const char* length : {"FF FF FF FF", "04 00 00 00", "FF FF FF 7F"}) {
    SCOPED_TRACE(length);
    auto s = TObjectStream::CreateMemory(item + Bytes(length) + Bytes("01 02 03"));
    EXPECT_THROW(s->Get(), EReadError);
  }
}

}  // namespace
}  // namespace hqz
