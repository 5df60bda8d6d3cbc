// An installation item is an item with a drawn form and keeps the stored
// form of a project item followed by its flags and room symbol.
#include "rooms/placed/inst_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/stream/object_stream.h"
#include "rooms/placed/project_graph_item.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Hex;

std::string Str(const std::string& text) {
  const auto n = static_cast<uint16_t>(text.size());
  return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)} + text;
}
std::string Int(int32_t v) {
  std::string out(sizeof v, '\0');
  std::memcpy(out.data(), &v, sizeof v);
  return out;
}

TEST(InstItems, AnInstallationItemHasADrawnFormAndItsStoredFormStays) {
  TDatInstItem item;
  EXPECT_TRUE(item.ClassType().InheritsFrom(TDatProjectGraphItem::StaticClass()));
  item.SetD_DisplaySymbol("G1");
  item.SetD_NeedSelection(true);
  item.SetD_RoomDisplaySymbol(" 1.01 ");
  item.Remarks = "okno";
  // The display symbol, type, state and remarks of a project item, then
  // the flags and the room symbol.
  const std::string expected = Str("G1") + Int(kNoValueInt) + "\xFF" + Str("okno") + Int(1) + Str("1.01");
  auto out = TObjectStream::CreateMemory();
  item.Store(*out);
  EXPECT_EQ(Hex(out->MemoryData()), Hex(expected));

  TDatInstItem back;
  auto in = TObjectStream::CreateMemory(expected);
  back.Load(*in);
  EXPECT_EQ(back.GetDisplaySymbol(), "G1");
  EXPECT_TRUE(back.GetD_NeedSelection());
  EXPECT_EQ(back.GetD_RoomDisplaySymbol(), "1.01");
  EXPECT_EQ(back.Remarks, "okno");
  std::unique_ptr<TStreamableObject> copy;
  item.GetCopy(copy);
  auto* copied = dynamic_cast<TDatInstItem*>(copy.get());
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->GetD_RoomDisplaySymbol(), "1.01");
  EXPECT_EQ(copied->GetFlags(), 1);
}

}  // namespace
}  // namespace hqz
