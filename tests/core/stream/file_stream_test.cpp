#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stream/byte_stream.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// The stream reads ahead in blocks of this size.
constexpr int64_t kBlock = 64 * 1024;

// Bytes that differ from their neighbours and repeat only every 251 bytes, so a
// read from the wrong offset shows.
std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
  return bytes;
}

// One step: a seek to At (when At >= 0), then a read of Count bytes.
struct TStep {
  int64_t At;
  size_t Count;
};

struct TSeekCase {
  const char* Name;
  size_t FileSize;
  std::vector<TStep> Steps;
};

// Every read must give exactly the file's bytes from the position, cut at the
// end, and leave the position after them.
TEST(FileStream, SeeksAndReadsGiveTheFilesBytes) {
  const std::vector<TSeekCase> cases = {
      {"back inside the block", 200000, {{-1, 100}, {10, 20}, {0, 5}, {-1, 5}, {kBlock - 3, 3}}},
      {"forward inside the block", 200000, {{-1, 1}, {5000, 10}, {kBlock - 1, 1}, {-1, 1}}},
      {"across a block end", 200000, {{kBlock - 10, 20}, {kBlock - 10, 20}, {-1, 4}, {2 * kBlock - 2, 6}}},
      {"to the block end, then on", 200000, {{-1, 8}, {kBlock, 8}, {kBlock - 8, 16}, {8, 8}}},
      {"back before the block", 200000, {{kBlock + 100, 10}, {kBlock - 1, 2}, {3, 3}, {kBlock + 105, 5}}},
      {"a read larger than a block", 200000, {{-1, 7}, {-1, 2 * kBlock}, {3, 4}, {-1, 10}, {10, 2 * kBlock}}},
      {"a short file", 300, {{-1, 10}, {290, 20}, {5, 5}, {0, 1000}, {299, 1}}},
      {"past the end", 300, {{-1, 10}, {300, 5}, {1000, 5}, {20, 3}, {5000, 1}, {-1, 1}}},
      {"an empty file", 0, {{-1, 4}, {0, 4}, {10, 4}}},
      {"the last block", 2 * kBlock + 50, {{2 * kBlock + 40, 20}, {2 * kBlock, 50}, {2 * kBlock + 49, 1}}},
  };
  for (const TSeekCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir("hqz_file_stream");
    const std::string bytes = Pattern(c.FileSize);
    WriteFileBytes(dir.File("f.bin"), bytes);
    TFileStream stream(dir.File("f.bin"), fmOpenRead);
    int64_t pos = 0;
    for (const TStep& step : c.Steps) {
      if (step.At >= 0) {
        stream.SetPosition(step.At);
        pos = step.At;
        ASSERT_EQ(stream.GetPosition(), pos);
      }
      std::string got(step.Count, '\0');
      got.resize(stream.Read(got.data(), step.Count));
      const std::string want = pos < static_cast<int64_t>(bytes.size())
                                   ? bytes.substr(static_cast<size_t>(pos), step.Count)
                                   : std::string();
      ASSERT_EQ(got, want) << "read of " << step.Count << " at " << pos;
      pos += static_cast<int64_t>(want.size());
      ASSERT_EQ(stream.GetPosition(), pos);
    }
  }
}

// The in-place window gives the bytes at the position after a seek inside
// the block as well as after one outside it.
TEST(FileStream, ReadWindowFollowsSeeks) {
  TTempDir dir("hqz_file_stream");
  const std::string bytes = Pattern(3 * kBlock);
  WriteFileBytes(dir.File("f.bin"), bytes);
  TFileStream stream(dir.File("f.bin"), fmOpenRead);
  for (const int64_t at : {int64_t{0}, int64_t{1000}, int64_t{10}, kBlock + 7, kBlock + 1, int64_t{5}}) {
    SCOPED_TRACE(at);
    stream.SetPosition(at);
    const std::string_view window = stream.ReadWindow();
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(window.substr(0, 16), std::string_view(bytes).substr(static_cast<size_t>(at), 16));
    stream.Skip(3);
    EXPECT_EQ(stream.GetPosition(), at + 3);
  }
}

// Writes after reads land at the position the reads and seeks left, whether
// the seek stayed inside the block read ahead or not, and later reads see them.
TEST(FileStream, WriteAfterReadLandsAtThePosition) {
  TTempDir dir("hqz_file_stream");
  std::string bytes = Pattern(2 * kBlock + 100);
  WriteFileBytes(dir.File("f.bin"), bytes);
  {
    TFileStream stream(dir.File("f.bin"), fmOpenReadWrite);
    char buf[8];
    ASSERT_EQ(stream.Read(buf, 8), 8u);
    stream.SetPosition(kBlock - 2);  // inside the block read
    ASSERT_EQ(stream.Read(buf, 1), 1u);
    stream.Write("ABCD", 4);  // over the block's end
    bytes.replace(kBlock - 1, 4, "ABCD");
    EXPECT_EQ(stream.GetPosition(), kBlock + 3);
    stream.SetPosition(kBlock - 4);
    std::string got(10, '\0');
    ASSERT_EQ(stream.Read(got.data(), 10), 10u);
    EXPECT_EQ(got, bytes.substr(kBlock - 4, 10));
    stream.SetPosition(20);  // back inside the block now read
    stream.Write("xy", 2);
    bytes.replace(20, 2, "xy");
    stream.SetPosition(2 * kBlock + 100);  // at the end: appends
    stream.Write("end", 3);
    bytes += "end";
    stream.SetPosition(18);
    got.assign(6, '\0');
    ASSERT_EQ(stream.Read(got.data(), 6), 6u);
    EXPECT_EQ(got, bytes.substr(18, 6));
    stream.Close();
  }
  EXPECT_EQ(ReadFileBytes(dir.File("f.bin")), bytes);
}

}  // namespace
}  // namespace hqz::test
