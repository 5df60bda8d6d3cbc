/*
 * Checks how the tree list's compare key, row mask and column mask travel to and from a settings
 * file. The fixture opens the stores in a temporary directory and gives the data known starting
 * values. Saving is checked against the exact bytes of the file; loading is checked by writing the
 * file by hand, reopening the stores and reading the three values back. A value that is absent or
 * unusable must leave the starting one in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "controls/trees/tree_list_data.h"
#include "core/objects/component.h"
#include "core/settings/config_store.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

constexpr int kStore = 1;
const std::string kSection = "TF_Building\\Tree";
// Part of the expected text, because the tests compare the whole file and not just the section.
const std::string kFileHead =
    "# HQZ settings. The program rewrites this file: comments are not kept.\n"
    "# [section]  ident=s:text | i:integer | f:bit pattern of a double (16 hex digits)\n\n";

// Tree-list data over a record of five fields, with settings of its own
// before anything is read.
class TreeListSettingsTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    record = module.CreateComponent<TQKDBRecord>("R_Columns");
    // Five fields make 0 to 4 the valid compare keys.
    for (int i = 0; i < 5; ++i) module.CreateComponent<TDataFloatField>("F" + std::to_string(i))->SetRecord(record);
    data.SetQKDBColumnsRecord(record);
    data.SetCompareKey(1);
    data.SetRowMask(0x55);
    data.SetColMask(0x33);
  }
  void TearDown() override {
    // Runs before the members are destroyed, so the stores close while dir_ still exists.
    CloseConfigStores();
    TMessageTest::TearDown();
  }
  std::string StoreFile() const { return dir_.File("user") + "/Zelmor/Family.conf"; }
  void WriteStore(const std::string& text) {
    std::filesystem::create_directories(dir_.File("user") + "/Zelmor");
    test::WriteFileBytes(StoreFile(), text);
    // SetUp has already opened the stores, so they are closed and opened again for the next load
    // to work from the new text.
    CloseConfigStores();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
  }

  TComponent module;
  TQKDBRecord* record = nullptr;
  TQKTreeListData data;

 private:
  test::TTempDir dir_{"tree_list_settings"};
};

TEST_F(TreeListSettingsTest, SavesTheKeyTheRowMaskAndTheColumnMaskAsDecimalText) {
  // The largest signed 64-bit value shows that no digit is lost: the column mask is stored as text
  // (s:), the other two as integers (i:), with 0x55 written as 85.
  data.SetColMask(0x7FFFFFFFFFFFFFFF);
  data.SaveSettings(kSection, kStore);
  EXPECT_EQ(test::ReadFileBytes(StoreFile()),
            kFileHead + "[TF_Building\\Tree]\nColMask=s:9223372036854775807\nCompareKey=i:1\nRowMask=i:85\n");
  // A fresh object, so the values compared below can only come from the store.
  TQKTreeListData read;
  read.SetQKDBColumnsRecord(record);
  read.LoadSettings(kSection, kStore);
  EXPECT_EQ(read.GetCompareKey(), 1);
  EXPECT_EQ(read.GetRowMask(), 0x55);
  EXPECT_EQ(read.GetColMask(), 0x7FFFFFFFFFFFFFFF);
}

TEST_F(TreeListSettingsTest, WithoutStoredVisibilityTheColumnMaskIsNeitherWrittenNorRead) {
  data.StoreColumnsVisibility = false;
  data.SaveSettings(kSection, kStore);
  EXPECT_EQ(test::ReadFileBytes(StoreFile()), kFileHead + "[TF_Building\\Tree]\nCompareKey=i:1\nRowMask=i:85\n");
  // The file now does hold a column mask, 7, yet the load must pass over it and keep 0x33.
  WriteStore("[TF_Building\\Tree]\nColMask=s:7\n");
  data.LoadSettings(kSection, kStore);
  EXPECT_EQ(data.GetColMask(), 0x33);
  // Resetting the key stores the visibility again.
  data.ResetCompareKey();
  EXPECT_TRUE(data.StoreColumnsVisibility);
}

// The entries are raw lines placed under the section head; the other members are the values
// expected after the load.
struct TBadSetting {
  std::string entries;
  int32_t compareKey;
  int32_t rowMask;
  int64_t colMask;
};

class TreeListBadSettingsTest : public TreeListSettingsTest, public ::testing::WithParamInterface<TBadSetting> {};

TEST_P(TreeListBadSettingsTest, WhatCannotBeReadKeepsTheCurrentValue) {
  const TBadSetting& c = GetParam();
  WriteStore("[TF_Building\\Tree]\n" + c.entries);
  data.LoadSettings(kSection, kStore);
  EXPECT_EQ(data.GetCompareKey(), c.compareKey);
  EXPECT_EQ(data.GetRowMask(), c.rowMask);
  EXPECT_EQ(data.GetColMask(), c.colMask);
}

// Unusable masks are 18446744073709551616 (2 to the power of 64, too large), "abc" and empty text.
// Text with 0x is read as hexadecimal, so 0x10 gives 16, and an integer entry serves as well as
// text. Keys 5 and -2 name no field, so the key stays 1. For the row mask -1 is an ordinary value.
INSTANTIATE_TEST_SUITE_P(
    Entries, TreeListBadSettingsTest,
    ::testing::Values(
        TBadSetting{"", 1, 0x55, 0x33}, TBadSetting{"ColMask=s:9223372036854775807\n", 1, 0x55, 0x7FFFFFFFFFFFFFFF},
        TBadSetting{"ColMask=s:-1\n", 1, 0x55, -1}, TBadSetting{"ColMask=s:18446744073709551616\n", 1, 0x55, 0x33},
        TBadSetting{"ColMask=s:abc\n", 1, 0x55, 0x33}, TBadSetting{"ColMask=s:\n", 1, 0x55, 0x33},
        TBadSetting{"ColMask=s:0x10\n", 1, 0x55, 16}, TBadSetting{"ColMask=i:12\n", 1, 0x55, 12},
        // The record has fields 0 to 4.
        TBadSetting{"CompareKey=i:4\n", 4, 0x55, 0x33}, TBadSetting{"CompareKey=i:5\n", 1, 0x55, 0x33},
        TBadSetting{"CompareKey=i:-2\n", 1, 0x55, 0x33}, TBadSetting{"CompareKey=s:x\nRowMask=s:y\n", 1, 0x55, 0x33},
        TBadSetting{"RowMask=i:-1\n", 1, -1, 0x33}));

TEST_F(TreeListSettingsTest, ASectionNeverWrittenLeavesEverySetting) {
  // The same names with other values in a foreign section would show up here if the load ignored
  // the section.
  WriteStore("[Other]\nCompareKey=i:2\nRowMask=i:3\nColMask=s:4\n");
  data.LoadSettings(kSection, kStore);
  EXPECT_EQ(data.GetCompareKey(), 1);
  EXPECT_EQ(data.GetRowMask(), 0x55);
  EXPECT_EQ(data.GetColMask(), 0x33);
}

}  // namespace
}  // namespace hqz
