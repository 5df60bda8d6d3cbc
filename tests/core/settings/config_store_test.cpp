/*
 * Exercises the settings stores, which keep typed values in text files below a user and a system
 * folder, addressed by store number, section and value name. The free ConfigRead and ConfigWrite
 * functions work on the stores opened last: a write reaches the file at once, and a read that
 * finds nothing usable returns the caller's default. Many tests write, reopen the stores so that
 * values must come from the file, and read back. Others lay out files by hand, or make a folder or
 * file unwritable. The fixture opens the stores in a temporary directory before each test.
 */
#include "core/settings/config_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

// The family id names the file of store 1 and the program id that of store 2. Store 0 uses the
// program id as well, but in the system folder.
const std::string kFamily = "HQZ_4_7Pro";
const std::string kProgram = "HQZ_4_7Pro_Velto";

std::string ReadText(const fs::path& path) {
  // Binary mode leaves line ends as they are. A missing file gives an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  // The stores' subfolder does not exist until something is written, so it is created here first.
  // Existing content is replaced as a whole.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted before tests compare
  // them with a list.
  std::sort(names.begin(), names.end());
  return names;
}

// Stores in folders of a fresh temporary directory; never the real home.
class ConfigStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string pattern = test::MakeTempDir("hqz_config");
    root_ = pattern;
    user_ = root_ / "user";
    system_ = root_ / "system";
    fs::create_directories(user_);
    fs::create_directories(system_);
    Reopen();
  }
  void TearDown() override {
    // StandardFolders puts program identifiers into the globals, and they would otherwise still be
    // set in the next test.
    ResetCoreGlobals();
    fs::remove_all(root_);
  }
  // Fresh stores, which read everything from the files again.
  void Reopen() { OpenConfigStores(kFamily, kProgram, user_, system_); }

  fs::path UserFile(const std::string& name) const { return user_ / "Zelmor" / name; }
  fs::path Store2File() const { return UserFile(kProgram + ".conf"); }

  fs::path root_, user_, system_;
};

// Doubles are compared by their bits: with == a lost sign of -0.0 would pass, and a NaN would fail
// even when unchanged.
uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }

TEST_F(ConfigStoreTest, EveryKindReadsBackExactlyFromTheFile) {
  std::string allBytes;
  // The counter is an int because an unsigned char could never reach 256 and the loop would not
  // end. Byte 0 is left to the text with an embedded zero below.
  for (int b = 1; b < 256; ++b) allBytes += static_cast<char>(b);
  // The texts contain what the file format itself uses, such as "=", "%", brackets, comment signs,
  // line ends and blanks at the ends, so a missing escape changes what is read back.
  const std::string texts[] = {
      "",
      ToCp1250("Okno główne – Łódź"),
      allBytes,
      std::string("nul\0inside", 10),
      "  blanks at both ends  ",
      "a=b%c[d]#;e\\f",
      "line 1\r\nline 2\ttab",
      "%41 stays literal",
  };
  const int32_t integers[] = {INT32_MIN, -1, 0, 1, INT32_MAX};
  const uint16_t words[] = {0, 1, 0xFFFF};
  const uint8_t bytes[] = {0, 1, 0xFF};
  const int64_t int64s[] = {INT64_MIN, -1, 0, 1234567890123, INT64_MAX};
  // Signed zero, the smallest denormal, infinities and NaN payloads would be at risk in a decimal
  // form; they come back exactly because the file holds the bit pattern.
  const double doubles[] = {
      0.0,
      -0.0,
      0.1,
      1.0 / 3.0,
      kNoValueFloat,
      DBL_MAX,
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::bit_cast<double>(uint64_t{0x7FF8000000000123}),  // NaN with a payload
      std::bit_cast<double>(uint64_t{0xFFF0000000000001}),
  };
  // Sections with "\" and Polish letters, idents that need escapes, the top level.
  const std::string sections[] = {"ControlSize\\TF_Main", "MsgSystem\\MsgOptions", ToCp1250("Ustawienia\\Okno główne"),
                                  ""};
  const std::string idents[] = {"Value", "a=b", "#hash", "[bracket", " spaced ", ToCp1250("ząb")};

  // Every section in store 2, one in each of the others.
  const std::pair<int, std::string> places[] = {{2, sections[0]}, {2, sections[1]}, {2, sections[2]},
                                                {2, sections[3]}, {0, sections[0]}, {1, sections[1]}};
  for (const auto& [store, section] : places) {
    // The index makes names unique although the idents repeat: text 7 uses ident 7 % 6 = 1 and is
    // called "a=bS7". The letter keeps the kinds apart, which matters because an integer written
    // over a text would be stored as text.
    for (size_t i = 0; i < std::size(texts); ++i)
      ConfigWriteString(texts[i], section, idents[i % std::size(idents)] + "S" + std::to_string(i), store);
    for (size_t i = 0; i < std::size(integers); ++i)
      ConfigWriteInteger(integers[i], section, idents[i % std::size(idents)] + "I" + std::to_string(i), store);
    for (size_t i = 0; i < std::size(words); ++i) ConfigWriteWord(words[i], section, "W" + std::to_string(i), store);
    for (size_t i = 0; i < std::size(bytes); ++i) ConfigWriteByte(bytes[i], section, "B" + std::to_string(i), store);
    ConfigWriteBool(true, section, "True", store);
    ConfigWriteBool(false, section, "False", store);
    for (size_t i = 0; i < std::size(int64s); ++i) ConfigWriteInt64(section, "L" + std::to_string(i), store, int64s[i]);
    for (size_t i = 0; i < std::size(doubles); ++i)
      ConfigWriteFloat(section, idents[i % std::size(idents)] + "F" + std::to_string(i), store, doubles[i]);
  }

  // Without fresh stores the reads below could be answered from memory and would say nothing about
  // the file.
  Reopen();
  for (const auto& [store, section] : places) {
    // Section names are in code page 1250, so they are converted for a readable trace.
    SCOPED_TRACE(ToUtf8(section) + " in store " + std::to_string(store));
    for (size_t i = 0; i < std::size(texts); ++i)
      EXPECT_EQ(ConfigReadString(section, idents[i % std::size(idents)] + "S" + std::to_string(i), store, "?"),
                texts[i]);
    // The default 7 is in none of the number lists, so a value that was not found cannot pass for
    // one that was.
    for (size_t i = 0; i < std::size(integers); ++i)
      EXPECT_EQ(ConfigReadInteger(section, idents[i % std::size(idents)] + "I" + std::to_string(i), store, 7),
                integers[i]);
    for (size_t i = 0; i < std::size(words); ++i)
      EXPECT_EQ(ConfigReadWord(section, "W" + std::to_string(i), store, 7), words[i]);
    for (size_t i = 0; i < std::size(bytes); ++i)
      EXPECT_EQ(ConfigReadByte(section, "B" + std::to_string(i), store, 7), bytes[i]);
    // Each default is the opposite of the stored value, so a missing value fails the check.
    EXPECT_TRUE(ConfigReadBool(section, "True", store, false));
    EXPECT_FALSE(ConfigReadBool(section, "False", store, true));
    for (size_t i = 0; i < std::size(int64s); ++i)
      EXPECT_EQ(ConfigReadInt64(section, "L" + std::to_string(i), store, 7), int64s[i]);
    for (size_t i = 0; i < std::size(doubles); ++i)
      EXPECT_EQ(Bits(ConfigReadFloat(section, idents[i % std::size(idents)] + "F" + std::to_string(i), store, 7)),
                Bits(doubles[i]))
          << i;
  }
  // Each kind kept its stored form.
  TConfigStore* s = ConfigStore(2);
  EXPECT_TRUE(std::holds_alternative<std::string>(*s->ReadValue("ControlSize\\TF_Main", "ValueS0")));
  EXPECT_TRUE(std::holds_alternative<int32_t>(*s->ReadValue("ControlSize\\TF_Main", "ValueI0")));
  // Words and bytes have no kind of their own in the file; they are held as 32-bit integers, and
  // the range is checked on reading.
  EXPECT_TRUE(std::holds_alternative<int32_t>(*s->ReadValue("ControlSize\\TF_Main", "W0")));
  EXPECT_TRUE(std::holds_alternative<int32_t>(*s->ReadValue("ControlSize\\TF_Main", "B0")));
  // Booleans and 64-bit numbers are held as text: "1", "0" and decimal digits. L4 is the fifth
  // entry of int64s, INT64_MAX.
  EXPECT_EQ(*s->ReadValue("ControlSize\\TF_Main", "True"), TConfigValue(std::string("1")));
  EXPECT_EQ(*s->ReadValue("ControlSize\\TF_Main", "False"), TConfigValue(std::string("0")));
  EXPECT_EQ(*s->ReadValue("ControlSize\\TF_Main", "L4"), TConfigValue(std::string("9223372036854775807")));
  EXPECT_TRUE(std::holds_alternative<double>(*s->ReadValue("ControlSize\\TF_Main", "ValueF0")));
}

TEST_F(ConfigStoreTest, FileText) {
  ConfigWriteInteger(-5, "ControlSize\\TF_Main", "Left", 2);
  ConfigWriteBool(true, "ControlSize\\TF_Main", "Maximized", 2);
  ConfigWriteFloat("Calc", "Ratio", 2, 1.0);
  ConfigWriteFloat("Calc", "Tenth", 2, 0.1);
  ConfigWriteInt64("Calc", "Big", 2, -1);
  // The name's "=" must be escaped, since the first "=" ends the name, while the one in the value
  // may stay. The leading blank, the "%" and the tab become %20, %25 and %09, and the letters go
  // out as UTF-8.
  ConfigWriteString(ToCp1250(" Łza=%\t"), "Calc", "a=b", 2);
  ConfigWriteString("top", "", "Version", 2);
  // The order is by name and not by time of writing: values without a section come first, then
  // Calc, then ControlSize. Case does not count, so "a=b" precedes "Big", which plain byte order
  // would reverse.
  EXPECT_EQ(ReadText(Store2File()),
            "# HQZ settings. The program rewrites this file: comments are not kept.\n"
            "# [section]  ident=s:text | i:integer | f:bit pattern of a double (16 hex digits)\n"
            "Version=s:top\n"
            "\n[Calc]\n"
            "a%3Db=s:%20Łza=%25%09\n"
            "Big=s:-1\n"
            "Ratio=f:3FF0000000000000\n"
            "Tenth=f:3FB999999999999A\n"
            "\n[ControlSize\\TF_Main]\n"
            "Left=i:-5\n"
            "Maximized=s:1\n");
  // The other stores were not touched.
  EXPECT_EQ(FolderEntries(user_ / "Zelmor"), std::vector<std::string>{kProgram + ".conf"});
}

TEST_F(ConfigStoreTest, MissingValuesGiveTheDefaults) {
  // No file at all.
  EXPECT_EQ(ConfigReadString("S", "X", 2, "def"), "def");
  EXPECT_EQ(ConfigReadInteger("S", "X", 2, -9), -9);
  EXPECT_EQ(ConfigReadWord("S", "X", 2, 0xFFFF), 0xFFFF);
  EXPECT_EQ(ConfigReadByte("S", "X", 2, 255), 255);
  EXPECT_TRUE(ConfigReadBool("S", "X", 2, true));
  EXPECT_EQ(ConfigReadFloat("S", "X", 2, kNoValueFloat), kNoValueFloat);
  EXPECT_EQ(ConfigReadInt64("S", "X", 2, INT64_MIN), INT64_MIN);
  // A file holding the section but not the value, and the value in another section.
  ConfigWriteInteger(1, "S", "Y", 2);
  ConfigWriteInteger(1, "T", "X", 2);
  EXPECT_EQ(ConfigReadInteger("S", "X", 2, -9), -9);
  // A section "S\T" is separate from S: it does not take over the Y that S holds.
  EXPECT_EQ(ConfigReadInteger("S\\T", "Y", 2, -9), -9);
  // Store 3 and numbers that name no store: defaults, writes do nothing.
  for (int store : {3, -1, 4, 1000}) {
    ConfigWriteInteger(5, "S", "X", store);
    ConfigWriteFloat("S", "X", store, 5.0);
    EXPECT_EQ(ConfigReadInteger("S", "X", store, -9), -9) << store;
    EXPECT_EQ(ConfigReadString("S", "X", store, "def"), "def") << store;
    EXPECT_EQ(ConfigStore(store), nullptr);
  }
  // The ignored writes to other store numbers left no file behind.
  EXPECT_EQ(FolderEntries(user_ / "Zelmor"), std::vector<std::string>{kProgram + ".conf"});
  // Closed stores: the same.
  CloseConfigStores();
  EXPECT_EQ(ConfigStore(2), nullptr);
  // This write is dropped, not kept for later: after reopening, Y is still 1 and not 5.
  ConfigWriteInteger(5, "S", "Y", 2);
  EXPECT_EQ(ConfigReadInteger("S", "Y", 2, -9), -9);
  Reopen();
  EXPECT_EQ(ConfigReadInteger("S", "Y", 2, -9), 1);
}

TEST_F(ConfigStoreTest, OutOfRangeWordsAndBytesGiveTheDefault) {
  struct Case {
    int32_t stored;
    int word, byte;  // expected, default 77
  };
  // A number outside the type's range gives the default and is not cut to its low bits. Cut that
  // way, 300 would read as the byte 44, 65536 as the word 0 and -1 as the word 65535.
  const Case cases[] = {
      {0, 0, 0},          {255, 255, 255}, {256, 256, 77},      {300, 300, 77},      {-1, 77, 77},
      {65535, 65535, 77}, {65536, 77, 77}, {INT32_MIN, 77, 77}, {INT32_MAX, 77, 77},
  };
  for (const Case& c : cases) {
    ConfigWriteInteger(c.stored, "Range", "I", 1);
    // The same number is stored once as an integer and once as text, because the range check has
    // to hold on both ways in.
    ConfigWriteString(std::to_string(c.stored), "Range", "S", 1);
    for (const char* ident : {"I", "S"}) {
      EXPECT_EQ(ConfigReadWord("Range", ident, 1, 77), c.word) << c.stored << ident;
      EXPECT_EQ(ConfigReadByte("Range", ident, 1, 77), c.byte) << c.stored << ident;
    }
  }
}

TEST_F(ConfigStoreTest, ValuesReadAsAnotherKind) {
  struct Case {
    const char* text;
    int32_t integer;  // default -9
    bool boolean;     // default false
  };
  // The whole text must be a decimal number that fits 32 bits; a leading plus is accepted. Blanks,
  // trailing letters and hex digits are refused, and "2147483648" is one above the maximum, so all
  // of these give -9.
  const Case cases[] = {
      {"42", 42, true},   {"-2147483648", INT32_MIN, true},
      {"+7", 7, true},    {"0", 0, false},
      {"2", 2, true},     {"2147483648", -9, false},
      {"4x", -9, false},  {" 4", -9, false},
      {"", -9, false},    {"0x10", -9, false},
      {"yes", -9, false},
  };
  for (const Case& c : cases) {
    ConfigWriteString(c.text, "Kinds", "Text", 2);
    EXPECT_EQ(ConfigReadInteger("Kinds", "Text", 2, -9), c.integer) << c.text;
    // The Boolean default is false, read as 0: a text that is no number gives 0 too.
    EXPECT_EQ(ConfigReadBool("Kinds", "Text", 2, false), c.boolean) << c.text;
    // A text is not parsed as a float, not even "42"; the default comes back.
    EXPECT_EQ(ConfigReadFloat("Kinds", "Text", 2, 0.5), 0.5) << c.text;
  }
  ConfigWriteString("yes", "Kinds", "Text", 2);
  // With a default of true the unreadable text gives true, so the result above was the default and
  // not a value read from "yes".
  EXPECT_TRUE(ConfigReadBool("Kinds", "Text", 2, true));

  // A stored integer can be read as text and as a 64-bit number, but not as a float.
  ConfigWriteInteger(-42, "Kinds", "Integer", 2);
  EXPECT_EQ(ConfigReadString("Kinds", "Integer", 2, "def"), "-42");
  EXPECT_EQ(ConfigReadInt64("Kinds", "Integer", 2, 0), -42);
  EXPECT_EQ(ConfigReadFloat("Kinds", "Integer", 2, 0.5), 0.5);

  ConfigWriteFloat("Kinds", "Float", 2, 3.0);
  // A stored float is not converted to text, integer or Boolean: these reads return their
  // defaults.
  EXPECT_EQ(ConfigReadString("Kinds", "Float", 2, "def"), "def");
  EXPECT_EQ(ConfigReadInteger("Kinds", "Float", 2, -9), -9);
  EXPECT_TRUE(ConfigReadBool("Kinds", "Float", 2, true));
}

TEST_F(ConfigStoreTest, Int64Texts) {
  struct Case {
    const char* text;
    int64_t value;  // default 77
  };
  // Hex is accepted here, unlike for 32-bit integers, and needs at least one digit after 0x or 0X.
  // It is taken as a bit pattern, so sixteen F digits give -1, while a value of 65 bits gives the
  // default. Decimal texts must lie within the signed range: 9223372036854775808 is one too many.
  const Case cases[] = {
      {"0x1F", 31},
      {"0X1f", 31},
      {"0x", 77},
      {"0X", 77},
      {"0xG", 77},
      {"0x-1", 77},
      {"0x7FFFFFFFFFFFFFFF", INT64_MAX},
      {"0xFFFFFFFFFFFFFFFF", -1},
      {"0x10000000000000000", 77},
      {"", 77},
      {"12", 12},
      {"-12", -12},
      {"+12", 12},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", 77},
      {"-9223372036854775809", 77},
      {"1e3", 77},
      {"12 ", 77},
      {"x1F", 77},
  };
  for (const Case& c : cases) {
    ConfigWriteString(c.text, "Big", "V", 2);
    // The quotes make a trailing blank visible when "12 " fails.
    EXPECT_EQ(ConfigReadInt64("Big", "V", 2, 77), c.value) << '"' << c.text << '"';
  }
}

TEST_F(ConfigStoreTest, IntegerOverTextStaysText) {
  ConfigWriteString("7", "Mixed", "Count", 2);
  // The value already there decides the form: over a text, integers, words and bytes are written
  // as their digits, so "7" becomes the text "42".
  ConfigWriteInteger(42, "Mixed", "Count", 2);
  ConfigWriteString("x", "Mixed", "Word", 2);
  ConfigWriteWord(65535, "Mixed", "Word", 2);
  ConfigWriteString("x", "Mixed", "Byte", 2);
  ConfigWriteByte(200, "Mixed", "Byte", 2);
  // The counterpart: a value first written as an integer remains one when written again.
  ConfigWriteInteger(1, "Mixed", "Plain", 2);
  ConfigWriteInteger(2, "Mixed", "Plain", 2);
  Reopen();
  TConfigStore* s = ConfigStore(2);
  EXPECT_EQ(*s->ReadValue("Mixed", "Count"), TConfigValue(std::string("42")));
  EXPECT_EQ(*s->ReadValue("Mixed", "Word"), TConfigValue(std::string("65535")));
  EXPECT_EQ(*s->ReadValue("Mixed", "Byte"), TConfigValue(std::string("200")));
  EXPECT_EQ(*s->ReadValue("Mixed", "Plain"), TConfigValue(int32_t{2}));
  // Reading as a number still works, since the text is converted on the way out.
  EXPECT_EQ(ConfigReadInteger("Mixed", "Count", 2, 0), 42);
  EXPECT_EQ(ConfigReadWord("Mixed", "Word", 2, 0), 65535);
  EXPECT_EQ(ConfigReadByte("Mixed", "Byte", 2, 0), 200);
}

TEST_F(ConfigStoreTest, NamesCompareWithoutCase) {
  ConfigWriteInteger(1, ToCp1250("ControlSize\\Okno_Ą"), "Left", 2);
  ConfigWriteInteger(2, ToCp1250("controlsize\\okno_ą"), "LEFT", 2);
  // Leading, doubled and trailing backslashes are dropped, so this names the same section as the
  // two writes above. Ą and ą must match too, for which folding ASCII letters alone is not enough.
  ConfigWriteInteger(3, ToCp1250("\\ControlSize\\\\OKNO_ą\\"), "lefT", 2);
  EXPECT_EQ(ConfigReadInteger(ToCp1250("CONTROLSIZE\\OKNO_Ą"), "left", 2, 0), 3);
  // One value, kept under the spelling it was first written with.
  const std::string text = ReadText(Store2File());
  // The search text is UTF-8 like the file, so it needs no conversion, unlike the names passed to
  // the stores.
  EXPECT_NE(text.find("[ControlSize\\Okno_Ą]\nLeft=i:3\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("LEFT"), std::string::npos);
}

TEST_F(ConfigStoreTest, WriteIntoAnUnwritableStoreIsIgnored) {
  // A regular file where the stores' folder should be: nothing can be created.
  WriteText(user_ / "Zelmor", "not a folder");
  // Stores 1 and 2 live below the user folder. Store 0 is left out, because it goes to the system
  // folder, which is still writable.
  for (int store : {1, 2}) {
    EXPECT_NO_THROW({
      ConfigWriteString("text", "S", "String", store);
      ConfigWriteInteger(5, "S", "Integer", store);
      ConfigWriteWord(5, "S", "Word", store);
      ConfigWriteByte(5, "S", "Byte", store);
      ConfigWriteBool(true, "S", "Bool", store);
      ConfigWriteFloat("S", "Float", store, 5.0);
      ConfigWriteInt64("S", "Int64", store, 5);
    });
    // A value that could not be saved is not kept in memory either; otherwise the program would
    // see a setting that is gone after a restart.
    EXPECT_EQ(ConfigReadString("S", "String", store, "def"), "def");
    EXPECT_EQ(ConfigReadInteger("S", "Integer", store, -1), -1);
    EXPECT_EQ(ConfigReadWord("S", "Word", store, 1), 1);
    EXPECT_EQ(ConfigReadByte("S", "Byte", store, 1), 1);
    EXPECT_FALSE(ConfigReadBool("S", "Bool", store, false));
    EXPECT_EQ(ConfigReadFloat("S", "Float", store, -1.0), -1.0);
    EXPECT_EQ(ConfigReadInt64("S", "Int64", store, -1), -1);
    // The store's own method reports the failure with false, while the free functions above
    // swallow it.
    EXPECT_FALSE(ConfigStore(store)->WriteInteger("S", "Integer", 5));
  }
  EXPECT_EQ(ReadText(user_ / "Zelmor"), "not a folder");
}

TEST_F(ConfigStoreTest, FailedWriteKeepsTheOldFileAndValue) {
  ConfigWriteString("old", "S", "Value", 2);
  const std::string before = ReadText(Store2File());
  // A full disk, as far as this process is concerned.
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing beyond the limit raises SIGXFSZ, which would end the test process. When it is ignored,
  // the write fails with an error that the store can handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Room for the old file and 64 bytes more, so a text of 4096 characters cannot fit.
  small.rlim_cur = before.size() + 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_FALSE(ConfigStore(2)->WriteString("S", "Value", std::string(4096, 'n')));
  ConfigWriteString(std::string(4096, 'n'), "S", "Value", 2);
  ConfigWriteString(std::string(4096, 'n'), "S", "Other", 2);
  // The limit applies to whatever file this process writes, so it is lifted before the results are
  // checked.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, oldHandler);

  // The value in memory has to go back to the old one as well, or the next successful save would
  // carry the refused text into the file.
  EXPECT_EQ(ConfigReadString("S", "Value", 2, "def"), "old");
  EXPECT_EQ(ConfigReadString("S", "Other", 2, "def"), "def");
  EXPECT_EQ(ReadText(Store2File()), before);
  EXPECT_EQ(FolderEntries(user_ / "Zelmor"), std::vector<std::string>{kProgram + ".conf"});  // no temporary left
  // One failed save does not block the store: with the limit lifted, the next write goes through.
  ConfigWriteString("new", "S", "Value", 2);
  Reopen();
  EXPECT_EQ(ConfigReadString("S", "Value", 2, "def"), "new");
}

TEST_F(ConfigStoreTest, FileThatCannotBeReadIsNeverReplaced) {
  // A folder in the place of the store file, and a store file far too large to be settings.
  fs::create_directories(Store2File() / "inside");
  const fs::path family = UserFile(kFamily + ".conf");
  { std::ofstream(family, std::ios::binary) << "Kept=s:1\n"; }
  // The file grows to 65 MiB behind its valid first line, so a reader that took only the beginning
  // would find Kept.
  fs::resize_file(family, 65 * 1024 * 1024);  // sparse
  // A save rewrites the whole file from the values that were read. Where reading failed, it would
  // replace unknown content with this one value, so it must be refused.
  ConfigWriteInteger(1, "S", "X", 2);
  ConfigWriteInteger(1, "S", "X", 1);
  EXPECT_EQ(ConfigReadInteger("S", "X", 2, -1), -1);
  EXPECT_EQ(ConfigReadInteger("S", "X", 1, -1), -1);
  // Nothing of the oversized file is used, not even its readable first line.
  EXPECT_EQ(ConfigReadString("", "Kept", 1, "def"), "def");
  EXPECT_TRUE(fs::is_directory(Store2File() / "inside"));
  EXPECT_EQ(fs::file_size(family), 65u * 1024 * 1024);
  // Nine bytes are the length of the first line; reading the whole file would bring in 65 MiB.
  std::string head(9, '\0');
  std::ifstream(family, std::ios::binary).read(head.data(), 9);
  EXPECT_EQ(head, "Kept=s:1\n");
}

TEST_F(ConfigStoreTest, MalformedLinesAreSkipped) {
  // The sample begins with a byte-order mark, mixes both kinds of line end and stops without a
  // final one; the first and last values must survive this.
  WriteText(Store2File(),
            "\xEF\xBB\xBF"
            "Top=i:1\r\n"
            "# comment=i:2\n"
            "; comment=i:3\n"
            "\n"
            "no equals sign\n"
            "[Good]\n"
            "  Spaced  =  i:4  \n"
            "Int=i:5\n"
            "BadInt=i:abc\n"
            "HugeInt=i:99999999999\n"
            "EmptyInt=i:\n"
            "ShortFloat=f:3FF\n"
            "BadFloat=f:3FF000000000000G\n"
            "NoKind=5\n"
            "UnknownKind=x:5\n"
            "Upper=S:text\n"
            "BadEscape=s:%zz\n"
            "CutEscape=s:%4\n"
            "HighEscape=s:%C4\n"
            "Bad%Ident=s:x\n"
            "Text=s:caf\xC3\xA9 \xFF\xFE broken\n"
            "Dup=i:1\n"
            "Dup=i:2\n"
            "[Bad%]\n"
            "Lost=i:6\n"
            "[\n"
            "[Good]\n"
            "Again=i:7\n"
            "[]\n"
            "Root=i:8\n"
            "Last=i:9");
  Reopen();
  struct Case {
    const char* section;
    const char* ident;
    int32_t value;  // -1: skipped
  };
  // Of two equal names the later wins, so Dup is 2. "[]" leads back to the top level, where Root
  // and Last belong. After the broken header "[Bad%]" values are dropped until the next valid one,
  // so Lost does not end up in Good.
  const Case cases[] = {
      {"", "Top", 1},           {"", "# comment", -1},   {"Good", "Spaced", 4},       {"Good", "Int", 5},
      {"Good", "BadInt", -1},   {"Good", "HugeInt", -1}, {"Good", "EmptyInt", -1},    {"Good", "ShortFloat", -1},
      {"Good", "BadFloat", -1}, {"Good", "NoKind", -1},  {"Good", "UnknownKind", -1}, {"Good", "Dup", 2},
      {"Bad%", "Lost", -1},     {"Good", "Lost", -1},    {"Good", "Again", 7},        {"", "Root", 8},
      {"", "Last", 9},
  };
  for (const Case& c : cases) EXPECT_EQ(ConfigReadInteger(c.section, c.ident, 2, -1), c.value) << c.ident;
  // The kind letter must be lower case, and an escape needs two hex digits and a code below the
  // non-ASCII range. A name with a broken escape is skipped with its line, not kept without the
  // "%".
  for (const char* ident : {"Upper", "BadEscape", "CutEscape", "HighEscape", "Bad%Ident", "BadIdent"})
    EXPECT_EQ(ConfigReadString("Good", ident, 2, "def"), "def") << ident;
  // Broken UTF-8 reads as "?" rather than failing.
  EXPECT_EQ(ConfigReadString("Good", "Text", 2, "def"), ToCp1250("café ?? broken"));
  // A write keeps every readable value and drops the rest.
  ConfigWriteInteger(10, "Good", "New", 2);
  Reopen();
  EXPECT_EQ(ConfigReadInteger("Good", "Again", 2, -1), 7);
  EXPECT_EQ(ConfigReadInteger("", "Top", 2, -1), 1);
  EXPECT_EQ(ConfigReadInteger("Good", "New", 2, -1), 10);
  EXPECT_EQ(ReadText(Store2File()).find("BadInt"), std::string::npos);
}

TEST_F(ConfigStoreTest, RandomBytesNeverBreakTheReader) {
  // The fixed seed gives the same texts on each run, so the round number printed on failure is
  // enough to repeat it.
  std::mt19937 random(12345);
  // Even rounds draw from the characters of the format itself, with a few bytes for valid and
  // broken UTF-8, so that the text often comes close to a real line. Odd rounds use arbitrary
  // bytes.
  const std::string alphabet = "[]=%\\:sif0123456789ABCDEFx \t\r\n#;\xC4\x85\x80";
  for (int round = 0; round < 200; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 400);
    for (int i = 0; i < length; ++i)
      text += round % 2 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    const TConfigData data = TConfigData::FromText(text);
    // Whatever was read is written and read back unchanged.
    EXPECT_EQ(TConfigData::FromText(data.ToText()).ToText(), data.ToText()) << round;
  }
}

TEST_F(ConfigStoreTest, StoresAreSeparateFiles) {
  // All three stores get the same section and name, so two stores sharing a file would overwrite
  // each other and fail the reads.
  for (int store = 0; store <= 2; ++store) ConfigWriteInteger(store, "Where", "Store", store);
  Reopen();
  for (int store = 0; store <= 2; ++store) EXPECT_EQ(ConfigReadInteger("Where", "Store", store, -1), store);
  // The system folder may be written here, so store 0 lives there.
  EXPECT_EQ(FolderEntries(user_ / "Zelmor"), (std::vector<std::string>{kFamily + ".conf", kProgram + ".conf"}));
  // Stores 0 and 2 have the same file name, and only the folder tells them apart.
  EXPECT_EQ(FolderEntries(system_ / "Zelmor"), std::vector<std::string>{kProgram + ".conf"});
  EXPECT_NE(ReadText(UserFile(kFamily + ".conf")).find("Store=i:1"), std::string::npos);
  EXPECT_NE(ReadText(system_ / "Zelmor" / (kProgram + ".conf")).find("Store=i:0"), std::string::npos);
}

TEST_F(ConfigStoreTest, MachineStoreBesideTheUserStoresWhenTheSystemFolderIsUnwritable) {
  WriteText(system_ / "Zelmor", "not a folder");
  Reopen();
  ConfigWriteFloat("Machine", "Value", 0, 2.5);
  Reopen();
  EXPECT_EQ(ConfigReadFloat("Machine", "Value", 0, 0), 2.5);
  // The fallback file lies in the user folder, where the plain program name already belongs to
  // store 2; the added ".machine" keeps the two apart.
  EXPECT_EQ(ConfigStore(0)->FilePath(), UserFile(kProgram + ".machine.conf"));
  EXPECT_NE(ReadText(UserFile(kProgram + ".machine.conf")).find("Value=f:4004000000000000"), std::string::npos);
  EXPECT_EQ(ReadText(system_ / "Zelmor"), "not a folder");
}

TEST_F(ConfigStoreTest, MachineValuesShowBeneathTheUsersOwn) {
  const fs::path systemFile = system_ / "Zelmor" / "machine.conf";
  const fs::path userFile = user_ / "Zelmor" / "machine.conf";
  const std::string systemText = "[Paths]\nShared=s:/srv/dane\nLimit=i:10\nText=s:7\n";
  WriteText(systemFile, systemText);
  // The first file takes the writes, and the second lies beneath it and is only read. A read looks
  // in the user's file first and then in the system's.
  TConfigStore store(userFile, systemFile);
  EXPECT_EQ(store.ReadString("Paths", "Shared", "def"), "/srv/dane");
  EXPECT_TRUE(store.WriteInteger("Paths", "Limit", 20));
  // A text in the system file makes the integer a text here too.
  EXPECT_TRUE(store.WriteInteger("Paths", "Text", 8));
  // The user's 20 hides the 10 beneath it, while Shared, never written here, still shows through.
  EXPECT_EQ(store.ReadInteger("Paths", "Limit", 0), 20);
  EXPECT_EQ(*store.ReadValue("Paths", "Text"), TConfigValue(std::string("8")));
  EXPECT_EQ(store.ReadString("Paths", "Shared", "def"), "/srv/dane");
  EXPECT_EQ(ReadText(systemFile), systemText);
  EXPECT_EQ(TConfigStore(userFile).ReadInteger("Paths", "Limit", 0), 20);
  // Opened without the system file, the store lacks Shared: a save writes the user's own values
  // and does not copy those from beneath.
  EXPECT_FALSE(TConfigStore(userFile).ValueExists("Paths", "Shared"));
}

TEST_F(ConfigStoreTest, ChangesByOtherInstancesAreSeenAndKept) {
  // A second set of stores on the same files acts as another running program.
  auto other = TConfigStores::Open(kFamily, kProgram, user_, system_);
  ConfigWriteInteger(1, "Shared", "Mine", 1);
  // This set was opened before the value was written, so it has to notice that the file has
  // changed.
  EXPECT_EQ(other->Store(1)->ReadInteger("Shared", "Mine", -1), 1);
  EXPECT_TRUE(other->Store(1)->WriteInteger("Shared", "Theirs", 2));
  EXPECT_EQ(ConfigReadInteger("Shared", "Theirs", 1, -1), 2);
  // The two sides write in turn, and neither save loses the other's value: afterwards Mine is 3
  // and Theirs is 2.
  ConfigWriteInteger(3, "Shared", "Mine", 1);
  EXPECT_EQ(other->Store(1)->ReadInteger("Shared", "Theirs", -1), 2);
  EXPECT_EQ(other->Store(1)->ReadInteger("Shared", "Mine", -1), 3);
  // An edit by hand.
  WriteText(UserFile(kFamily + ".conf"), "[Shared]\nMine=i:4\n");
  EXPECT_EQ(ConfigReadInteger("Shared", "Mine", 1, -1), 4);
  // The file counts, not what was read earlier: a value deleted by hand does not come back from
  // memory.
  EXPECT_EQ(ConfigReadInteger("Shared", "Theirs", 1, -1), -1);
}

// Several values go to the file in one replacement, beside the values it
// had; no values make no file.
TEST_F(ConfigStoreTest, SeveralValuesOfASectionInOneWrite) {
  ConfigWriteBools(true, "S", {}, 2);
  // An empty list must not create the file, not even one holding just the header lines.
  EXPECT_FALSE(fs::exists(Store2File()));
  ConfigWriteInteger(7, "S", "Kept", 2);
  struct stat before {};
  ASSERT_EQ(::stat(Store2File().c_str(), &before), 0);
  ConfigWriteBools(true, "S", {"A", "B", "Kept"}, 2);
  struct stat after {};
  ASSERT_EQ(::stat(Store2File().c_str(), &after), 0);
  // Another inode means that a new file took the old one's place and the old one was not written
  // over.
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(FolderEntries(Store2File().parent_path()), std::vector<std::string>{kProgram + ".conf"});
  Reopen();
  EXPECT_EQ(ConfigReadString("S", "A", 2, ""), "1");
  EXPECT_EQ(ConfigReadString("S", "B", 2, ""), "1");
  // The integer 7 that was there is replaced by the Boolean, as Kept is in the list too.
  EXPECT_EQ(ConfigReadString("S", "Kept", 2, ""), "1");
  ConfigWriteBools(false, "S", {"A"}, 2);
  // The defaults are again the opposite of what is expected, and B, absent from the second list,
  // keeps its value.
  EXPECT_FALSE(ConfigReadBool("S", "A", 2, true));
  EXPECT_TRUE(ConfigReadBool("S", "B", 2, false));
  ConfigWriteBools(true, "T", {"A"}, 9);  // no store: nothing happens
  EXPECT_EQ(FolderEntries(Store2File().parent_path()), std::vector<std::string>{kProgram + ".conf"});
}

TEST_F(ConfigStoreTest, SymbolicLinkToTheStoreIsFollowed) {
  const fs::path real = root_ / "dotfiles" / "hqz.conf";
  WriteText(real, "[S]\nX=i:1\n");
  fs::create_directories(Store2File().parent_path());
  fs::create_symlink(real, Store2File());
  EXPECT_EQ(ConfigReadInteger("S", "X", 2, -1), 1);
  // The new file has to replace the link's target. Replacing at the link's own path would turn the
  // link into a regular file and leave the real one at X=1.
  ConfigWriteInteger(2, "S", "X", 2);
  EXPECT_TRUE(fs::is_symlink(Store2File()));
  EXPECT_NE(ReadText(real).find("X=i:2"), std::string::npos);
}

// A private settings file stays private, and a save leaves no other file.
TEST_F(ConfigStoreTest, SavingKeepsTheFileMode) {
  WriteText(Store2File(), "[S]\nX=i:1\n");
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640)}) {
    fs::permissions(Store2File(), mode);
    // The mode doubles as the value, 0600 (384) and then 0640 (416), so each round really changes
    // the file and the last one can be recognised after reopening.
    ConfigWriteInteger(static_cast<int>(mode), "S", "X", 2);
    // A save puts a new file in place, which would start with default permissions, so the old mode
    // has to be carried over.
    EXPECT_EQ(fs::status(Store2File()).permissions(), mode);
    EXPECT_EQ(FolderEntries(Store2File().parent_path()), std::vector<std::string>{kProgram + ".conf"});
  }
  Reopen();
  EXPECT_EQ(ConfigReadInteger("S", "X", 2, -1), 0640);
}

// A settings file nobody may write is kept as it is, as the other writers
// keep a read-only file (checked by its mode, which the superuser obeys too).
TEST_F(ConfigStoreTest, AReadOnlyFileIsNotReplaced) {
  WriteText(Store2File(), "[S]\nX=i:1\n");
  // Renaming over a file needs a writable folder, not a writable file, so the save would succeed
  // unless it looked at the mode first.
  fs::permissions(Store2File(), fs::perms(0444));
  Reopen();
  EXPECT_FALSE(ConfigStore(2)->WriteInteger("S", "X", 2));
  ConfigWriteInteger(3, "S", "Y", 2);
  EXPECT_EQ(ReadText(Store2File()), "[S]\nX=i:1\n");
  EXPECT_EQ(fs::status(Store2File()).permissions(), fs::perms(0444));
  EXPECT_EQ(FolderEntries(Store2File().parent_path()), std::vector<std::string>{kProgram + ".conf"});
  // The replacing function refuses by itself as well, so callers that do not go through a store
  // are held to the same rule.
  EXPECT_FALSE(ReplaceConfigFile(Store2File(), "X=i:4\n"));
  EXPECT_EQ(ReadText(Store2File()), "[S]\nX=i:1\n");
}

TEST_F(ConfigStoreTest, StoresWithoutAFolder) {
  auto stores = TConfigStores::Open(kFamily, kProgram, {}, {});
  for (int store = 0; store <= 2; ++store) {
    // Without folders the stores still exist, unlike for an unknown number, where the pointer is
    // null. They simply refuse writes and answer with defaults.
    ASSERT_NE(stores->Store(store), nullptr);
    EXPECT_FALSE(stores->Store(store)->WriteInteger("S", "X", 1));
    EXPECT_EQ(stores->Store(store)->ReadInteger("S", "X", -1), -1);
  }
}

TEST_F(ConfigStoreTest, StandardFolders) {
  const fs::path xdg = root_ / "xdg";
  const fs::path home = root_ / "home";
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1), 0);
  ASSERT_EQ(::setenv("HOME", home.c_str(), 1), 0);
  EXPECT_EQ(UserConfigDir(), xdg);
  // A relative path does not count and is treated as if the variable were not set, so the folder
  // below HOME is used.
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", "relative/path", 1), 0);
  EXPECT_EQ(UserConfigDir(), home / ".config");
  ASSERT_EQ(::unsetenv("XDG_CONFIG_HOME"), 0);
  EXPECT_EQ(UserConfigDir(), home / ".config");

  // The first absolute entry is taken: "relative" is skipped, and the standard folder after it is
  // not reached.
  ASSERT_EQ(::setenv("XDG_CONFIG_DIRS", ("relative:" + system_.string() + ":/etc/xdg").c_str(), 1), 0);
  EXPECT_EQ(SystemConfigDir(), system_);
  // An empty list means the same as a missing one, and both give the standard folder.
  ASSERT_EQ(::setenv("XDG_CONFIG_DIRS", "", 1), 0);
  EXPECT_EQ(SystemConfigDir(), fs::path("/etc/xdg"));
  ASSERT_EQ(::unsetenv("XDG_CONFIG_DIRS"), 0);
  EXPECT_EQ(SystemConfigDir(), fs::path("/etc/xdg"));

  // The program's start-up: identifiers first, then the stores in the standard folders.
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1), 0);
  ASSERT_EQ(::setenv("XDG_CONFIG_DIRS", system_.c_str(), 1), 0);
  // The file names are built from these two identifiers, so they must be set before the stores are
  // opened without arguments.
  CoreGlobals().ProgramFamilyId = kFamily;
  CoreGlobals().ProgramId = kProgram;
  OpenConfigStores();
  ConfigWriteInteger(1, "S", "X", 1);
  ConfigWriteInteger(2, "S", "X", 2);
  ConfigWriteInteger(0, "S", "X", 0);
  // Each store wrote its own number, so the contents show which file belongs to which store.
  EXPECT_NE(ReadText(xdg / "Zelmor" / (kFamily + ".conf")).find("X=i:1"), std::string::npos);
  EXPECT_NE(ReadText(xdg / "Zelmor" / (kProgram + ".conf")).find("X=i:2"), std::string::npos);
  EXPECT_NE(ReadText(system_ / "Zelmor" / (kProgram + ".conf")).find("X=i:0"), std::string::npos);
}

TEST_F(ConfigStoreTest, IdentifiersMakeSafeFileNames) {
  auto stores = TConfigStores::Open("../up", ToCp1250("Program/ł"), user_, system_);
  // The slash is escaped, so "../up" becomes part of a file name and cannot lead out of the
  // stores' folder.
  EXPECT_EQ(stores->Store(1)->FilePath(), user_ / "Zelmor" / "..%2Fup.conf");
  // The identifier comes in code page 1250, but the file name is UTF-8; the ł is converted and not
  // escaped.
  EXPECT_EQ(stores->Store(2)->FilePath(), user_ / "Zelmor" / "Program%2Fł.conf");
}

}  // namespace
}  // namespace hqz
