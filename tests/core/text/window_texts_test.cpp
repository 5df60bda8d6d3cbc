#include "core/text/window_texts.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"

namespace hqz {
namespace {

TEST(WindowTexts, ShortenPath) {
  // 70 characters, the file name 12 of them.
  const std::string folder = "/home/user/" + std::string(46, 'f') + "/";
  const std::string path = folder + "project.hqzp";
  ASSERT_EQ(path.size(), 70u);
  const std::string shortened = ShortenPath(path);
  EXPECT_EQ(shortened.size(), 61u);
  EXPECT_EQ(shortened, "..." + path.substr(12));

  // Fewer than 61 characters: as it is; exactly 61: shortened.
  const std::string sixty = "/" + std::string(54, 'a') + "/b.txt";
  ASSERT_EQ(sixty.size(), 61u);
  EXPECT_EQ(ShortenPath(sixty.substr(1)), sixty.substr(1));
  EXPECT_EQ(ShortenPath(sixty), "..." + sixty.substr(3));

  // A file name of 61 characters or more stands alone, after "/" or "\".
  const std::string longName(61, 'n');
  EXPECT_EQ(ShortenPath("/x/" + longName), longName);
  EXPECT_EQ(ShortenPath("C:\\x\\" + longName), longName);
  EXPECT_EQ(ShortenPath(longName), longName);
  EXPECT_EQ(ShortenPath(""), "");
}

TEST(WindowTexts, MoveToFrontKeepsOneEntryPerText) {
  std::vector<std::string> list = {"a.txt", "b.txt", "c.txt"};
  MoveToFront("c.txt", list);
  EXPECT_EQ(list, (std::vector<std::string>{"c.txt", "a.txt", "b.txt"}));
  MoveToFront("new.txt", list);
  EXPECT_EQ(list, (std::vector<std::string>{"new.txt", "c.txt", "a.txt", "b.txt"}));
  // Compared without case (the Polish letters too); the new spelling stays.
  list = {ToCp1250("zażółć.txt"), "x"};
  MoveToFront(ToCp1250("ZAŻÓŁĆ.TXT"), list);
  EXPECT_EQ(list, (std::vector<std::string>{ToCp1250("ZAŻÓŁĆ.TXT"), "x"}));
}

}  // namespace
}  // namespace hqz
