#include "project/document/part_directory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

// A stream of Lead bytes, then a directory with Count entries.
std::unique_ptr<TObjectStream> StreamWithDirectory(int lead, const std::vector<std::pair<int32_t, int32_t>>& entries,
                                                   int tail) {
  auto s = TObjectStream::CreateMemory();
  for (int i = 0; i < lead; ++i) s->WriteByte(0xEE);
  s->WriteByte(static_cast<uint8_t>(entries.size()));
  for (const auto& [id, position] : entries) {
    s->WriteInteger(id);
    s->WriteInteger(position);
  }
  for (int i = 0; i < tail; ++i) s->WriteByte(0x11);
  s->SetPosition(lead);
  return s;
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

TEST(PartDirectory, TheFortiethEntryIsTakenAndTheFortyFirstRefusedWithoutWriting) {
  auto s = TObjectStream::CreateMemory();
  TPartDirectory directory;
  directory.BeginWrite(*s);
  for (int32_t i = 1; i <= 40; ++i) {
    s->WriteByte(static_cast<uint8_t>(i));
    directory.WritePartPosition(*s, i * 10);
  }
  const std::string before = s->MemoryData();
  EXPECT_EQ(ErrorOf([&] { directory.WritePartPosition(*s, 999); }), "To many part positions to store");
  EXPECT_EQ(s->MemoryData(), before);
  EXPECT_EQ(directory.Count(), 40);
  // The 40th entry: id 400 at the position after the 40th byte written.
  auto r = TObjectStream::CreateMemory(before);
  r->SetPosition(1 + 39 * 8);
  EXPECT_EQ(r->ReadInteger(), 400);
  EXPECT_EQ(r->ReadInteger(), 1 + 40 * 8 + 40);
}

TEST(PartDirectory, EntriesAreFoundAndBoundedByTheFile) {
  // Directory at 4 with three entries (ends at 4 + 1 + 24 = 29); 20 bytes follow (size 49).
  const std::string damaged = "Uszkodzone dane w pamięci.";
  struct TCase {
    const char* name;
    int32_t position;  // of part 7
    int32_t seek;
    std::string error;  // empty: found at Position
  };
  const TCase cases[] = {
      {"found", 35, 7, ""},
      {"at the end of the file", 49, 7, ""},
      {"never written", 35, 8, damaged},
      {"before the directory", 2, 7, damaged},
      {"inside the directory", 20, 7, damaged},
      {"past the end", 50, 7, damaged},
  };
  for (const TCase& c : cases) {
    auto s = StreamWithDirectory(4, {{5, 30}, {7, c.position}, {9, 40}}, 20);
    TPartDirectory directory;
    directory.BeginRead(*s);
    bool found = false;
    EXPECT_EQ(ErrorOf([&] { found = directory.SeekPart(*s, c.seek); }), c.error) << c.name;
    if (c.error.empty()) {
      EXPECT_TRUE(found) << c.name;
      EXPECT_EQ(s->GetPosition(), c.position) << c.name;
    }
  }
}

// The entries as the file holds them, in file order, the stream left after
// the directory: a written directory with its unused zero entries, and a
// directory of three read at its own place.
TEST(PartDirectory, ReadEntriesGivesEveryEntryInFileOrder) {
  auto written = TObjectStream::CreateMemory();
  TPartDirectory writer;
  writer.BeginWrite(*written);
  for (int32_t part : {30, 10}) {
    written->WriteByte(0x55);
    writer.WritePartPosition(*written, part);
  }
  written->SetPosition(0);
  TPartDirectory reader;
  reader.BeginRead(*written);
  std::vector<std::pair<int32_t, int32_t>> expected(TPartDirectory::kCapacity, {0, 0});
  expected[0] = {30, 1 + 40 * 8 + 1};
  expected[1] = {10, 1 + 40 * 8 + 2};
  EXPECT_EQ(reader.ReadEntries(*written), expected);
  EXPECT_EQ(written->GetPosition(), 1 + 40 * 8);

  auto s = StreamWithDirectory(4, {{5, 30}, {7, 35}, {9, 40}}, 20);
  TPartDirectory directory;
  directory.BeginRead(*s);
  s->SetPosition(40);
  EXPECT_EQ(directory.ReadEntries(*s), (std::vector<std::pair<int32_t, int32_t>>{{5, 30}, {7, 35}, {9, 40}}));
  EXPECT_EQ(s->GetPosition(), 4 + 1 + 3 * 8);
}

TEST(PartDirectory, ANegativePartLeavesTheStreamAtTheDirectory) {
  auto s = StreamWithDirectory(4, {{5, 30}}, 20);
  TPartDirectory directory;
  directory.BeginRead(*s);
  s->SetPosition(10);
  EXPECT_FALSE(directory.SeekPart(*s, -1));
  EXPECT_EQ(s->GetPosition(), 4);
}

TEST(PartDirectory, ACountBeyondTheFileFailsTheRead) {
  auto s = TObjectStream::CreateMemory();
  s->WriteByte(200);  // 200 entries announced, none there
  s->WriteInteger(5);
  s->SetPosition(0);
  TPartDirectory directory;
  directory.BeginRead(*s);
  EXPECT_THROW(directory.SeekPart(*s, 5), EReadError);
  s->SetPosition(0);
  EXPECT_THROW(directory.ReadEntries(*s), EReadError);
}

TEST(PartDirectory, TheOldFormatFindsItsPartsByTheSlotTable) {
  // Slots 0..10 of 32-bit positions after 6 header bytes; parts follow.
  auto s = TObjectStream::CreateMemory();
  for (int i = 0; i < 6; ++i) s->WriteByte(0);
  for (int32_t slot = 0; slot <= 10; ++slot) s->WriteInteger(100 + slot);
  for (int i = 0; i < 100; ++i) s->WriteByte(0);
  s->Version = -5;
  s->SetPosition(6);
  TPartDirectory directory;
  directory.BeginRead(*s);
  const std::pair<int32_t, int32_t> parts[] = {{30, 0}, {84, 1}, {82, 2}, {115, 3}, {12, 6},
                                               {14, 7}, {170, 8}, {180, 9}, {190, 10}};
  for (const auto& [part, slot] : parts) {
    ASSERT_TRUE(directory.SeekPart(*s, part)) << part;
    EXPECT_EQ(s->GetPosition(), 100 + slot) << part;
  }
  // Parts the old format does not hold.
  EXPECT_EQ(ErrorOf([&] { directory.SeekPart(*s, 0); }), "Uszkodzone dane w pamięci.");
  EXPECT_EQ(ErrorOf([&] { directory.SeekPart(*s, 200); }), "Uszkodzone dane w pamięci.");
}

TEST(PartDirectory, AnOldFormatSlotOutsideTheFileFailsTheRead) {
  auto s = TObjectStream::CreateMemory();
  s->WriteInteger(2);  // slot 0 points into the slot table itself
  s->WriteInteger(9999);
  s->Version = -5;
  s->SetPosition(0);
  TPartDirectory directory;
  directory.BeginRead(*s);
  EXPECT_THROW(directory.SeekPart(*s, 30), EReadError);   // slot 0: position 2 is the table
  EXPECT_THROW(directory.SeekPart(*s, 84), EReadError);   // slot 1: past the end
  EXPECT_THROW(directory.SeekPart(*s, 115), EReadError);  // slot 3: the table ends first
}

}  // namespace
}  // namespace hqz
