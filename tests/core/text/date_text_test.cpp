
/*
 * Checks the code that turns date numbers into Polish text and back, and that reads a date stamp
 * from a file. A date is a count of days from 30 December 1899 with the time of day as its
 * fraction, and DateTimeOf builds such numbers for the expected cases. The long date texts need
 * the global string table, so their fixture loads it before its tests run. The stamp tests write a
 * small file into a temporary directory and read it back through the code under test.
 */
#include "core/text/date_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/files/date_stamp.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Days since 30 December 1899 plus the time of day, as the program stores a date and time.
double DateTimeOf(std::chrono::year_month_day date, int hour = 0, int minute = 0) {
  using namespace std::chrono;
  // Both dates become day counts, so the difference is whole days: 30 December 1899 gives 0 and 5
  // January 2009 gives 39818.
  const double day = static_cast<double>((sys_days(date) - sys_days(year(1899) / December / 30)).count());
  // The time is added as a fraction of 1440 minutes: 14:05 is 845 / 1440. This fits dates from 30
  // December 1899 on; for earlier ones the fraction counts away from zero, so the test below
  // passes -1.25 directly.
  return day + (hour * 60 + minute) / 1440.0;
}

class DateRoutines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadDefaultStringTable(); }
};

TEST_F(DateRoutines, DateTimeTextInPolish) {
  using namespace std::chrono;
  const double t = DateTimeOf(year(2009) / January / 5, 14, 5);
  EXPECT_EQ(DateTimeText(true, true, t), ToCp1250("Poniedziałek 5 Stycznia 2009 14:05"));
  EXPECT_EQ(DateTimeText(false, true, t), ToCp1250("5 Stycznia 2009 14:05"));
  EXPECT_EQ(DateTimeText(true, false, t), ToCp1250("Poniedziałek 5 Stycznia 2009"));
  EXPECT_EQ(DateTimeText(false, false, DateTimeOf(year(2021) / December / 31, 9, 0)), "31 Grudnia 2021");
  // The hour has no leading zero but the minute has two digits.
  EXPECT_EQ(DateTimeText(true, true, DateTimeOf(year(2023) / July / 2, 9, 0)), "Niedziela 2 Lipca 2023 9:00");
  EXPECT_EQ(DateTimeText(true, true, DateTimeOf(year(2023) / July / 8, 0, 59)), "Sobota 8 Lipca 2023 0:59");
  EXPECT_EQ(DateTimeText(false, true, 0.0), "30 Grudnia 1899 0:00");
  // Before 1900 the fraction is still the time of day: -1.25 is 29 December 1899, 6:00.
  EXPECT_EQ(DateTimeText(false, true, -1.25), "29 Grudnia 1899 6:00");
}

TEST_F(DateRoutines, TimeRoundsToTheMillisecondFirst) {
  using namespace std::chrono;
  // 14:05 a hair early still reads 14:05, and a hair before midnight is the next day.
  const double t = DateTimeOf(year(2009) / January / 5, 14, 5) - 1e-10;
  // 1e-10 of a day is about 9 microseconds, far below half a millisecond, so rounding restores the
  // full minute.
  EXPECT_EQ(DateTimeText(false, true, t), "5 Stycznia 2009 14:05");
  const double midnight = DateTimeOf(year(2009) / January / 6) - 1e-10;
  // The rounding has to come before the split into day and time, or the text would show the old
  // day.
  EXPECT_EQ(DateTimeText(false, true, midnight), "6 Stycznia 2009 0:00");
}

TEST_F(DateRoutines, OutOfRangeDateIsEmpty) {
  EXPECT_EQ(DateTimeText(true, true, NAN), "");
  EXPECT_EQ(DateTimeText(true, true, INFINITY), "");
  EXPECT_EQ(DateTimeText(true, true, 1e12), "");
  EXPECT_EQ(DateTimeText(true, true, -1e9), "");
  // The limits are the years 1 and 9999: -693593 is the first day, and 2958465.5 is noon of the
  // last one.
  EXPECT_EQ(DateTimeText(false, false, -693593.0), "1 Stycznia 1");
  EXPECT_EQ(DateTimeText(false, false, 2958465.5), "31 Grudnia 9999");
}

TEST_F(DateRoutines, PartsText) {
  const int32_t nv = kNoValueInt;
  // The arguments are weekday (1 is Sunday), year, month, minute, hour and day. Minute and day are
  // both 5 here; the cases below tell them apart.
  EXPECT_EQ(DateTimePartsText(2, 2009, 1, 5, 14, 5), ToCp1250("Poniedziałek 5 Stycznia 2009 14:05"));
  EXPECT_EQ(DateTimePartsText(nv, 2009, 12, nv, nv, nv), "Grudnia 2009");
  EXPECT_EQ(DateTimePartsText(nv, nv, nv, 7, 8, nv), "8:07");
  EXPECT_EQ(DateTimePartsText(nv, nv, nv, nv, 8, nv), "8");
  EXPECT_EQ(DateTimePartsText(nv, nv, nv, 30, nv, nv), "30");
  EXPECT_EQ(DateTimePartsText(nv, nv, nv, nv, nv, nv), "");
  // A weekday or month outside its range has no name.
  EXPECT_EQ(DateTimePartsText(8, 2009, 13, nv, nv, 1), "1 2009");
  EXPECT_EQ(DateTimePartsText(0, 2009, 0, nv, nv, 1), "1 2009");
}

TEST(ShortDate, ParsesAndWritesTheDayInDdMmYyyy) {
  struct TCase {
    const char* Text;
    double Date;  // -1: no date
  } const cases[] = {
      {"05.03.2009", 39877}, {" 5.3.2009 ", 39877}, {"30.12.1899", 0},  {"1.1.09", 39814}, {"29.02.2008", 39507},
      {"29.02.2009", -1},    {"31.04.2009", -1},    {"1.1.2009x", -1},  {"", -1},          {"no date", -1},
      {"1..2009", -1},       {"01.01.0000", -1},    {"123.1.2009", -1}, {"1.1.12345", -1}, {"-1.1.2009", -1},
      {"1.13.2009", -1},
  };
  for (const TCase& c : cases) {
    double date = -1;
    // A failed parse must also leave the output alone, so the -1 set before the call has to
    // survive it.
    EXPECT_EQ(ParseShortDate(c.Text, date), c.Date >= 0) << c.Text;
    EXPECT_DOUBLE_EQ(date, c.Date) << c.Text;
  }
  // The fraction .75 is 18:00 and does not move the date to the next day.
  EXPECT_EQ(ShortDateText(39877.75), "05.03.2009");
  EXPECT_EQ(ShortDateText(0), "30.12.1899");
  EXPECT_EQ(ShortDateText(-693594), "");
  EXPECT_EQ(ShortDateText(1e300), "");
}

class DateStampFile : public ::testing::Test {
 protected:
  std::string Read(const std::string& contents) {
    test::WriteFileBytes(path_, contents);
    return ReadDateStampFile(ToCp1250(path_));
  }
  // Must stay declared before path_, whose initializer uses it.
  test::TTempDir dir_{"hqz_datestamp"};
  std::string path_ = dir_.File("stamp.txt");
};

TEST_F(DateStampFile, ReadsTheStampBeforeTheLastCharacter) {
  // The stamp is the eight characters before the last non-blank character of the first line. Here
  // that last character is the semicolon, and the second line is not looked at.
  EXPECT_EQ(Read("  wersja 20090105;  \r\nnastepna 20200101;\r\n"), "05.01.2009");
  EXPECT_EQ(Read("20231231X\n"), "31.12.2023");
  EXPECT_EQ(Read("x20231231X"), "31.12.2023");
  EXPECT_EQ(Read("abc         ;\n"), "");
  EXPECT_EQ(Read(""), "");
  EXPECT_EQ(Read("\n20231231X\n"), "");
}

// Read is not called, so the file does not exist; an empty file would give an empty text instead.
TEST_F(DateStampFile, MissingFileRaises) { EXPECT_THROW(ReadDateStampFile(ToCp1250(path_)), EStreamError); }

}  // namespace
}  // namespace hqz
