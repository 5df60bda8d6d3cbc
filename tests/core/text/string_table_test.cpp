/*
 * Checks the table that maps text ids to code-page-1250 texts, its UTF-8 file format and the
 * global instance behind LoadStr. The shipped file is compared with a fixed list of ids and some
 * exact texts, while small inline inputs cover the format rules and the error messages. Errors are
 * expected as EStreamError with a Polish message that names the line and, for files, the path. The
 * global table is shared by the tests of one process, so tests that use it set or reload what they
 * rely on.
 */
#include "core/text/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// HQZ_SOURCE_DIR is a macro that must come from the build as a string literal; the path then does
// not depend on the working directory.
const std::string kShippedFile = std::string(HQZ_SOURCE_DIR) + "/data/strings.txt";

// Every id the shipped table must hold.
const int kShippedIds[] = {
    700,  701,  702,  703,  704,  705,  706,  720,  721,  723,  724,  740,  741,  742,  743,  744,  745,   746,   747,   748,   750,   751,   752,   753,  754,  755,
    1001, 1002, 1003, 1004, 1005, 1010, 1014, 1015, 1016,  1017,  1018,  1019,  1020,  1021,  1022,  1023, 1024, 1031,
    1038, 1045, 1083, 1085, 1086, 1087, 1088, 1089, 1090,  1091,  1092,  1093,  1094,  1095,  1096,  1097, 1099, 1100,
    1101, 1102, 1103, 1118, 1119, 1121, 1122, 1123, 1124,  1125,  1126,  1127,  1128,  1129,  1130,  1131, 1132, 1133,
    1134, 1135, 1136, 1137, 1138, 1139, 1140, 1141, 1142,  1143,  1144,  1145,  1147,  1148,  1149,  1150,  1151,  1155,  1157,  1159, 1160, 1161,
    1162, 1163, 1164, 1165, 1166, 1167, 1169, 1170, 1171,  1172,  1173,  1174,  1175,  1176,  1177,  1178, 1179, 1180,
    1181, 1182, 1183, 1184, 1185, 1186, 1187, 1188, 1189,  1190,  1191,  1192,  1193,  1194,  1195,  1196, 1197, 1198,
    1199, 1200, 1201, 1202, 1203, 1205, 1206, 1207, 1208,  1209,  1210,  1211,  1212,  1213,  1214,  1215, 1216, 1217,
    1218, 1220, 1221, 1223, 1224, 1226, 1227, 1228, 1230,  1233,  1234,  1235,  1273,  1274,  1289,  1293, 1299, 1300,
    1301, 1302, 1303, 1305, 1306, 1311, 1312, 1407, 1408,  1409,  1410,  1458,  1459,  1463,  1464,  1467, 1468, 1469,
    1470, 1479, 1480, 1481, 1482, 1483, 1484, 1485, 1486,  1487,  1488,  1491,  1492,  1493,  1494,  1495, 1496, 1497,
    1498, 1499, 1500, 1501, 1502, 1506, 1507, 1510, 1511,  1513,  1514,  1515,  1516,  1518,  1519,  1522, 1524, 1526,
    1527, 1528, 1529, 1530, 1531, 1532, 1533, 1534, 1535,  1536,  1537,  1538,  1539,  1540,  1541,  1542, 1543, 1546,
    1547, 1548, 1552, 1553, 1555, 1556, 1558, 1561, 1566,  1568,  1570,  1571,  1572,  1573,  1574,  1575, 1578, 1582,
    1583, 1584, 1585, 1586, 1587, 1588, 1589, 1590, 1591, 1592, 1594,  1595,  1596,  1597,  1598,  1599,
    1610, 1611, 1612, 1613, 1614,
    1615, 1616, 1617, 1618, 1619, 1620, 1621, 1622, 1623,  1624,  1625,  1626,  1627,  1628,  1641,  1642, 1643, 1644,
    1645, 1646, 1647, 1648, 1649, 1650, 1651, 1652, 1653,  1656,  1657,  1658,  1727,  1728,  1729,  1730, 1731, 1732,
    1733, 1734, 1735, 1741, 1745, 1746, 1747, 1748, 1749,  1750,  1751,  1752,  1753,  1754,  1755,  1757, 1758, 1759,
    1760, 1761, 1762, 1763, 1764, 1765, 1766, 1767, 1768,  1769,  1770,  1771,  1772,  1775,  1776,  1777,
    1781,
    1782, 1783,
    1784, 1789, 1791, 1793, 1794, 1797, 1798, 1799, 1802,  1804,  1805,  1810,  1811,  1812,  1813,  1814, 1815, 1816,
    1817, 1818, 1819, 1820, 1821, 1822, 1825, 1826, 1827,  1828,  1830,  1841,  1842,  1843,  1844,  1845, 1846, 1847,
    1848, 1849, 1850, 1851, 1852, 1853, 1854, 1855, 1856,  1857,  1858,  1859,  1860,  1861,  1862,  1863, 1864, 1865,
    1866, 1867, 1868, 1870, 1871, 1873, 1875, 1876, 1877,  1878,  1880,  1881,  1885,  1891,  1895,  1896, 1897, 1898,
    1899, 1900, 1901, 1903, 1904, 1905, 1907, 1916, 1921,  1923,  1924,  1925,  1927,  1928,  1929,  1930, 1932, 1935,
    1936, 1937, 1939, 1940, 1941, 1942, 1943, 1946, 1947,  1951,  1976,  1983,  2009,  2022,  2023,  2024, 2025, 2027,
    2028, 2029, 2030, 2031, 2033, 2034, 2035, 2036, 2037,  2038,  2039,  2040,  2041,  2043,  2044,  2055, 2059, 2060,
    2061, 2065, 2075, 2076, 2077, 2078, 2079, 2081, 2082,  2083, 2090, 2091, 2092, 2093, 2094, 2095, 2096, 2097, 2098, 2149,  2150,  2158,  2159,  2160,  2161, 2162, 2163, 2167,
    2180, 2185, 2186, 2187, 2188, 2189, 2190, 2191, 2192,  2193,  2194,  2195,  2196,  2197,  2201,  2202, 2210, 2211,
    2212, 2213, 2214, 2215, 2218, 2221, 2222, 2223, 2226,  2227,  2232,  2234,  2235,  2237,  2238,  2239, 2240, 2241,
    2242, 2243, 2244, 2245, 2246, 2261, 2262, 2265, 2266,
    2270, 2271, 2272, 2273, 2274, 2275, 2276, 2277,  2278,  2279,  2280,  2281,  2282,  2283,
    2284, 2285, 2289,
    2292, 2294, 2297,
    2298, 2304, 2305, 2306, 2307, 2308, 2309, 2310, 2311, 2312, 2313,  2314,  2315,  2316,  2317,  2318, 2320,  2321, 2322, 2325, 2330,
    2335, 2336, 2340, 2341, 2342, 2343, 2344, 2345, 2391, 2412, 2413, 2415, 2417, 2418, 2419, 2420, 2421, 2561, 2562, 2563, 2564, 2577, 4600, 4601, 4602,  4603,  4604,  4605,  4606,  4607,  4608,  4609, 4610, 4611,
    4612, 4613, 4614, 4615, 4616, 4617, 4618, 4619, 4620,  4621,  4622,  4623,  4624,  4625,  4626,  4627, 4628, 4629,
    4630, 4631, 4632, 4633, 4634, 4635, 4636, 4637, 4690, 4691, 4692, 4700, 4710, 4730, 4731, 4760, 4800, 4801, 4802, 4803, 4804, 4805, 4806, 64804, 64805, 64806, 64807, 64808, 64809, 64810, 64811,
};

// A load error is not caught here, so it fails the calling test with the loader's own message.
TStringTable LoadShipped() {
  TStringTable table;
  table.LoadFromFile(kShippedFile);
  return table;
}

// The UTF-8 text of the EStreamError that loading raises, or nothing.
std::optional<std::string> LoadError(std::string_view text) {
  // A fresh table for each call keeps ids of one case from clashing with those of another.
  // Exceptions other than EStreamError pass through and fail the test.
  TStringTable table;
  try {
    table.LoadFromText(text);
  } catch (const EStreamError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

TEST(StringTableFile, ShippedFileHoldsEveryId) {
  const TStringTable table = LoadShipped();
  // The equal count together with the loop proves that both sets of ids match: an extra id in the
  // file changes the count, and a missing one fails Has. A text added to the file therefore needs
  // its id in kShippedIds too.
  EXPECT_EQ(table.Count(), std::size(kShippedIds));
  for (const int id : kShippedIds) EXPECT_TRUE(table.Has(id)) << id;
}

TEST(StringTableFile, ShippedTextsAreCp1250AndExact) {
  const TStringTable table = LoadShipped();
  // Polish letters as code-page-1250 bytes: ł = B3, ą = B9, ę = EA, ó = F3, ń = F1, ż = BF, ć = E6.
  EXPECT_EQ(table.Get(745),
            "{Firm} {Program} - B\xB3\xB9"
            "d");
  EXPECT_EQ(table.Get(1776), "Fa\xB3sz");
  // The literals are split where a letter from a to f follows a hex escape. Such an escape takes
  // every hex digit after it, so EA followed directly by "d" would be read as one number too big
  // for a byte.
  EXPECT_EQ(table.Get(1311),
            "Podczas oblicze\xF1 wygenerowano list\xEA b\xB3\xEA"
            "d\xF3w lub ostrze\xBF"
            "e\xF1.|"
            "Czy chcesz obejrze\xE6 diagnostyk\xEA?");
  // Trailing blanks belong to the text.
  EXPECT_EQ(table.Get(1507),
            "Nieznany b\xB3\xB9"
            "d nr: ");
  EXPECT_EQ(table.Get(2232), "WAR.POW   ");
  EXPECT_EQ(table.Get(2025), "Nowa warstwa ");
  // Markup and inner quotes stay as written.
  EXPECT_EQ(table.Get(1506), ToCp1250("Wprowadzona wartość !B%G!b nie mieści się w przedziale %G .. %G."));
  EXPECT_EQ(table.Get(64804), "Record \"%S\" not found in group \"%S\".");
  EXPECT_EQ(table.Get(721), "4.7");
  EXPECT_EQ(table.Get(752), "Dane katalogowe");
}

TEST(StringTableFile, ShippedFileIsSortedWithoutDuplicates) {
  // This allows equal neighbours in the list; the strict comparison below is what rules out
  // duplicates in the file.
  EXPECT_TRUE(std::is_sorted(std::begin(kShippedIds), std::end(kShippedIds)));
  std::ifstream in(kShippedFile);
  std::string line;
  // Below the lowest id, so that even id 0 could come first.
  int previous = -1;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // stoi stops at the first character that is not a digit, here the tab, so the whole line can
    // be passed.
    const int id = std::stoi(line);
    EXPECT_GT(id, previous) << line;
    previous = id;
  }
}

TEST(StringTableFormat, CommentsBlankLinesEscapesAndLineEnds) {
  TStringTable table;
  // The input starts with a UTF-8 byte order mark, which must not hide the comment sign after it.
  // It mixes both kinds of line end, and the last line has none.
  table.LoadFromText(
      "\xEF\xBB\xBF# comment\n"
      "\n"
      "   \n"
      "1\tzwyk\xC5\x82y\n"  // "zwykły" in UTF-8
      "2\ta\\nb\\tc\\\\d\n"
      "3\t\n"
      "4\t  blanks kept  \r\n"
      "5\t#not a comment\tand a tab");
  EXPECT_EQ(table.Count(), 5u);
  EXPECT_EQ(table.Get(1), "zwyk\xB3y");
  // In the file this text holds backslash sequences; loading turns them into a line feed, a tab
  // and a single backslash.
  EXPECT_EQ(table.Get(2), "a\nb\tc\\d");
  // An id with an empty text still counts as present. Get alone could not show that, as it also
  // returns an empty text for an unknown id.
  EXPECT_TRUE(table.Has(3));
  EXPECT_EQ(table.Get(3), "");
  EXPECT_EQ(table.Get(4), "  blanks kept  ");
  // Just the first tab separates id and text, and the number sign starts a comment only at the
  // start of a line.
  EXPECT_EQ(table.Get(5), "#not a comment\tand a tab");
}

TEST(StringTableFormat, IdBounds) {
  TStringTable table;
  // Ids cover the 16-bit range with both ends included; 65536 is among the malformed cases below.
  table.LoadFromText("0\tzero\n65535\tlast\n");
  EXPECT_EQ(table.Get(0), "zero");
  EXPECT_EQ(table.Get(65535), "last");
}

TEST(StringTableFormat, MalformedLinesNameTheLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"1\tok\nabc\n", 2},
      {"1\tok\n\n12x\tfoo\n", 3},
      {"12\n", 1},
      {"12 text\n", 1},
      {" 12\ttext\n", 1},
      {"-1\ttext\n", 1},
      {"65536\ttext\n", 1},
      {"99999999999999999999999\ttext\n", 1},
      {"# c\n7\tend\\\n", 2},
      {"7\tbad \\q escape\n", 1},
      {"7\tbad \\\xC5\x82 escape\n", 1},
      {"7\tok\n8\tbad \xC5 byte\n", 2},
      {"8\toverlong \xC0\xAF\n", 1},
      {"8\tsurrogate \xED\xA0\x80\n", 1},
      {"8\tcut \xE2\x82\n", 1},
  };
  for (const Case& c : cases) {
    const auto error = LoadError(c.text);
    // ASSERT leaves the test here, as reading an empty optional below would be undefined.
    ASSERT_TRUE(error.has_value()) << c.text;
    // "wiersz" is Polish for line. The colon belongs to the search text, so that "wiersz 1" cannot
    // match the start of "wiersz 12".
    EXPECT_NE(error->find("wiersz " + std::to_string(c.line) + ":"), std::string::npos) << *error;
  }
}

TEST(StringTableFormat, DuplicateIdNamesIdAndBothLines) {
  const auto error = LoadError("5\ta\n# c\n6\tb\n5\tc\n");
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("wiersz 4:"), std::string::npos) << *error;
  // The blank after the 5 keeps a longer number such as 50 from matching.
  EXPECT_NE(error->find("numer tekstu 5 "), std::string::npos) << *error;
  EXPECT_NE(error->find("wierszu 1"), std::string::npos) << *error;
}

TEST(StringTableFormat, FailedLoadKeepsPreviousContents) {
  TStringTable table;
  table.LoadFromText("1\tone\n");
  // The first line of this input is valid, so id 2 has been read when the second line fails. It
  // must not reach the table: a load takes effect as a whole or not at all.
  EXPECT_THROW(table.LoadFromText("2\ttwo\nbroken\n"), EStreamError);
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_EQ(table.Get(1), "one");
  // A successful load replaces the contents.
  table.LoadFromText("2\ttwo\n");
  EXPECT_FALSE(table.Has(1));
  EXPECT_EQ(table.Get(2), "two");
}

class StringTableFileErrors : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& contents) {
    const std::string p = dir_.File(name);
    test::WriteFileBytes(p, contents);
    return p;
  }
  test::TTempDir dir_{"hqz_string_table"};
};

TEST_F(StringTableFileErrors, UnreadableFileNamesThePath) {
  // The second path is a directory: it exists, but has no text to read, and must raise the same
  // error as a missing file.
  for (const std::string& path : {dir_.File("missing.txt"), dir_.Path()}) {
    TStringTable table;
    try {
      table.LoadFromFile(path);
      // ADD_FAILURE records the failure and lets the loop go on to the next path, whereas FAIL
      // would leave the test.
      ADD_FAILURE() << "no error for " << path;
    } catch (const EStreamError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

TEST_F(StringTableFileErrors, MalformedFileNamesPathAndLine) {
  // The third line has a blank where the tab belongs.
  const std::string path = Write("bad.txt", "1\tok\n2\tok\n3 no tab\n");
  TStringTable table;
  try {
    table.LoadFromFile(path);
    FAIL() << "no error";
  } catch (const EStreamError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(path), std::string::npos) << what;
    EXPECT_NE(what.find("wiersz 3:"), std::string::npos) << what;
  }
}

TEST(StringTableAccess, SetGetClearAndBounds) {
  TStringTable table;
  EXPECT_FALSE(table.Has(10));
  EXPECT_EQ(table.Get(10), "");
  table.Set(10, "Velto");
  // Set replaces an existing text, unlike loading, where a repeated id is an error.
  table.Set(10, "HQZ");
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_EQ(table.Get(10), "HQZ");
  // Writing outside 0 to 65535 raises, while asking with Has just answers false.
  EXPECT_THROW(table.Set(-1, "x"), ERangeError);
  EXPECT_THROW(table.Set(65536, "x"), ERangeError);
  EXPECT_FALSE(table.Has(-1));
  table.Clear();
  EXPECT_EQ(table.Count(), 0u);
}

TEST(StringTableGlobal, LoadStrOfMissingIdIsEmpty) {
  // This stays in the global table after the test. The checks below also need 65001 to stay unused
  // by other tests in the process.
  StringTable().Set(65000, "obecny");
  EXPECT_EQ(LoadStr(65000), "obecny");
  EXPECT_TRUE(StrExists(65000));
  EXPECT_FALSE(StrExists(65001));
  EXPECT_EQ(LoadStr(65001), "");
  // Ids outside the valid range read as empty texts and do not raise, so callers need no range
  // check before LoadStr.
  EXPECT_EQ(LoadStr(-3), "");
  EXPECT_EQ(LoadStr(70000), "");
  EXPECT_EQ(LoadStrReplace(65001, {"{Firm}", "Velto"}), "");
}

TEST(StringTableGlobal, DefaultDataDirFollowsEnvironmentElseFindsTheData) {
  const char* old = std::getenv("HQZ_DATA_DIR");
  // The value is copied because the pointer from getenv may become invalid once setenv changes the
  // variable.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("HQZ_DATA_DIR", "/tmp/hqz-elsewhere", 1);
  // The variable is returned as it stands; the test does not create that directory.
  EXPECT_EQ(DefaultDataDir(), "/tmp/hqz-elsewhere");
  unsetenv("HQZ_DATA_DIR");
  const std::string found = DefaultDataDir();
  // Restored before the check, so that the environment is back in place whatever the check finds.
  if (saved) setenv("HQZ_DATA_DIR", saved->c_str(), 1);
  // Compares the files themselves and not the path texts, so a relative path or one through a link
  // passes too.
  EXPECT_TRUE(std::filesystem::equivalent(found + "/strings.txt", std::string(HQZ_SOURCE_DIR) + "/data/strings.txt"))
      << found;
}

TEST(StringTableGlobal, LoadDefaultStringTableLoadsOnce) {
  unsetenv("HQZ_DATA_DIR");
  // Other tests of the same process may have loaded (and changed) the table
  // already; what counts is that a later call never loads it again.
  LoadDefaultStringTable();
  // Loading explicitly gives a known content whatever ran before. For example, id 65000 left by
  // another test would make the count below one too high.
  StringTable().LoadFromFile(DefaultDataDir() + "/strings.txt");
  EXPECT_EQ(StringTable().Count(), std::size(kShippedIds));
  EXPECT_EQ(LoadStr(752), "Dane katalogowe");
  // This text serves as the marker: a second load would replace it with the one from the file.
  StringTable().Set(741, "Velto HQZ");
  LoadDefaultStringTable();
  EXPECT_EQ(LoadStr(741), "Velto HQZ");
}

}  // namespace
}  // namespace hqz
