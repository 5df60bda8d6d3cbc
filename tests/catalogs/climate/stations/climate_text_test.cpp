// The climate text files: the monthly station file, the hourly file with its
// month rows and daily statistics, the older stations' layouts, the reading
// under a Polish desktop's locale and the refusals of bad files.
#include "catalogs/climate/stations/climate_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/stations/station_hour_item.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "support/message_test.h"
#include "support/polish_locale.h"

namespace hqz {
namespace {

// A number as the files write it, whatever the locale.
std::string Num(double v) {
  // to_chars writes a point in every locale and the shortest text that reads back as the same
  // double, so the tests can compare with EXPECT_EQ. That text is far shorter than 64 characters.
  // It has no terminating zero, so the string is built from the two pointers.
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

// Comparing these bytes compares all that two objects store in one step, without listing their
// fields.
std::string Written(const TStreamableObject& obj) {
  auto s = TObjectStream::CreateMemory();
  obj.Store(*s);
  return s->MemoryData();
}

// ---- monthly files ----

// The values of row m (1..12) of the fixture.
double Mdbt(int m) { return m - 2.5; }
// Each column has its own offset or factor, so a value that lands in the wrong column or month is
// noticed. The fractions are sums of powers of two and therefore exact in a double.
double Mindbt(int m) { return m - 20.25; }
double Maxdbt(int m) { return m + 10.5; }
double Mskyt(int m) { return m - 30; }
double Ith(int m) { return 1000.0 * m + 0.5; }
double Idh(int m) { return 500.0 * m; }
double Ish(int m) { return 400.0 * m + 0.75; }
double I0(int m) { return 1000.0 * m + 1; }
// Month, tilt and orientation each have their own digits: month 3, tilt 2, orientation 5 gives
// 325.125. A swapped index therefore gives a different number.
double Tilt(int m, int t, int o) { return 100.0 * m + 10 * t + o + 0.125; }

// The month number printed in the first column is separate from m, which selects the values, so a
// test can make the two disagree.
std::string MonthLine(int monthColumn, int m) {
  std::string line = std::to_string(monthColumn);
  for (double v : {Mdbt(m), Mindbt(m), Maxdbt(m), Mskyt(m), Ith(m), Idh(m), Ish(m), I0(m)}) line += " " + Num(v);
  // Each group of eight orientations opens with a tab and goes on with blanks, so the reader has
  // to accept both. With the month and the eight values before them, the 32 tilts make 41 numbers
  // a line.
  for (int t = 0; t < kTiltCount; ++t)
    for (int o = 0; o < kOrientationCount; ++o) line += (o == 0 ? "\t" : " ") + Num(Tilt(m, t, o));
  // The words after the last number must be ignored by the reader.
  return line + " reszta wiersza";
}

// The defaults make a valid file. A test changes one member, or one of the lines, and leaves the
// rest good, so a different result comes from that change alone.
struct TMonthlyFile {
  std::string Header = "iso   330  PL " + ToCp1250("Poznań Ławica") + " 1.01";
  std::vector<int> MonthColumn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::string Eol = "\n";

  // Index i is line i + 1 of the file: the header, the titles, twelve months, a separator and four
  // yearly values, 19 lines in all. Tests replace lines by these indexes, so adding or moving one
  // shifts the line numbers in the expected messages.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = {Header, "M MDBT MINDBT MAXDBT MSKYT ITH IDH ISH I0 ..."};
    for (int m = 1; m <= 12; ++m) lines.push_back(MonthLine(MonthColumn[m - 1], m));
    lines.push_back("-----");
    // The yearly values are found after the colon. The four lines differ in the blanks around the
    // number, and one has a plus sign, all of which must be accepted.
    lines.push_back("Srednia roczna temperatura: 8.25");
    lines.push_back("Minimalna srednia miesieczna:-1.5");
    lines.push_back("Maksymalna srednia miesieczna: +19.75 ");
    lines.push_back("Amplituda: 21.25");
    lines.push_back("linia po danych: 1,5");
    return lines;
  }
  static std::string Join(const std::vector<std::string>& lines, const std::string& eol = "\n") {
    std::string text;
    for (const std::string& l : lines) text += l + eol;
    return text;
  }
  std::string Text() const { return Join(Lines(), Eol); }
};

// The text comes from the stream alone; the name is passed along for the error messages.
std::unique_ptr<TCatStMeteoNewItem> ReadStation(const std::string& text) {
  std::istringstream in(text);
  return TCatStMeteoNewItem::CreateFromText(in, "stacja.txt");
}

// ---- hourly files ----

const std::string kHourHeader = "hsy   330     Poznan 52.42 N 16.83 E   86 1 100 2";

// Whole days of hours from Month/Day on; the temperature and humidity of
// day i (0 ..) are Temp(i) and Rh(i) in every hour.
std::string Days(int month, int day, int days, const std::function<double(int)>& temp,
                 const std::function<int(int)>& rh) {
  std::string text;
  // The counter runs on across calls and tests, so two calls do not give the same text. A test
  // that compares two readings must build the text once and read it twice.
  static int nr = 0;
  for (int i = 0; i < days; ++i) {
    for (int h = 0; h < 24; ++h) {
      // The columns must stand in the order the reader expects: number, month, day, hour,
      // temperature, humidity, then the values that are the same in every hour.
      text += std::to_string(++nr) + " " + std::to_string(month) + " " + std::to_string(day) + " " + std::to_string(h) +
              " " + Num(temp(i)) + " " + std::to_string(rh(i)) + " 0.004 2.5 90 10 11 12 -20 13";
      // Value k belongs to tilt k / 8 and orientation k % 8, so ITilt[2][3] is expected to be 19
      // and ITilt[3][7] to be 31.
      for (int k = 0; k < 32; ++k) text += " " + std::to_string(k);
      text += "\n";
    }
    // After a month's last day the date moves to day 1 of the next month, and December is followed
    // by January. Two days from 30 November are thus 30 November and 1 December.
    if (++day > DaysInMonth(month)) {
      day = 1;
      month = month % 12 + 1;
    }
  }
  return text;
}

std::string HourFile(const std::string& hours) { return kHourHeader + "\nNr M D H DBT RH HR WS WD ...\n" + hours; }

std::unique_ptr<TCatHourMeteoItem> ReadHours(const std::string& text) {
  std::istringstream in(text);
  return TCatHourMeteoItem::CreateFromText(in, "godziny.txt");
}

class ClimateText : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
  }
};

TEST_F(ClimateText, AMonthlyFileGivesTheHeaderEveryMonthsValuesAndTheYearlyValues) {
  const auto st = ReadStation(TMonthlyFile().Text());
  EXPECT_EQ(st->DatType, cdIso);
  EXPECT_EQ(st->StNum, 330);
  EXPECT_EQ(st->ActiCountry, "PL");
  // The station keeps its name in code page 1250, so it is converted before the comparison with
  // the UTF-8 literal.
  EXPECT_EQ(ToUtf8(st->GetSymbol()), "Poznań Ławica");
  EXPECT_EQ(st->MeteoFileVer, 1.01);
  for (int m = 1; m <= 12; ++m) {
    const size_t i = m - 1;
    EXPECT_EQ(st->MDBT[i], Mdbt(m));
    EXPECT_EQ(st->MINDBT[i], Mindbt(m));
    EXPECT_EQ(st->MAXDBT[i], Maxdbt(m));
    EXPECT_EQ(st->MSKYT[i], Mskyt(m));
    EXPECT_EQ(st->ITH[i], Ith(m));
    EXPECT_EQ(st->IDH[i], Idh(m));
    EXPECT_EQ(st->ISH[i], Ish(m));
    EXPECT_EQ(st->I0[i], I0(m));
    for (int t = 0; t < kTiltCount; ++t)
      for (int o = 0; o < kOrientationCount; ++o) EXPECT_EQ(st->ITilt[t][i][o], Tilt(m, t, o)) << m << " " << t << o;
  }
  EXPECT_EQ(st->YearAverDBT, 8.25);
  EXPECT_EQ(st->MinAverMDBT, -1.5);
  EXPECT_EQ(st->MaxAverMDBT, 19.75);
  EXPECT_EQ(st->YAmplMDBT, 21.25);

  // Line ends of either kind give the same station, and a line may be as
  // long as the limit.
  TMonthlyFile crlf;
  crlf.Eol = "\r\n";
  std::vector<std::string> lines = crlf.Lines();
  // The titles line has exactly the permitted length and ends in a carriage return as well, so the
  // reader must not count that character towards the limit. The content of this line does not
  // affect the station.
  lines[1] = std::string(TClimateText::kMaxLineLength, 'x');
  EXPECT_EQ(Written(*ReadStation(TMonthlyFile::Join(lines, "\r\n"))), Written(*st));
}

// The edge cases of both readers.
TEST_F(ClimateText, EdgeCasesOfTheMonthlyAndHourlyFiles) {
  // Both helpers turn one number into a function of the day that ignores the day, because Days
  // asks for functions. One returns a double for temperatures, the other an integer for humidity.
  const auto constant = [](double v) { return [v](int) { return v; }; };
  const auto rhOf = [](int v) { return [v](int) { return v; }; };
  // Each case carries its own check as a function, and the loop at the end puts the name into the
  // trace, so a failure can be told apart from its neighbours.
  struct TCase {
    const char* Name;
    std::function<void()> Check;
  } cases[] = {
      {"an hsy file gives data type 5, a stored one 0",
       [] {
         TMonthlyFile f;
         // The first three characters of the header are the source code, and only they are
         // exchanged.
         f.Header.replace(0, 3, "hsy");
         const auto st = ReadStation(f.Text());
         EXPECT_EQ(st->DatType, cdHsy);
         auto s = TObjectStream::CreateMemory(Written(*st));
         TCatStMeteoNewItem back;
         back.Load(*s);
         // The data type is not among the stored values, so a loaded station has the default
         // again. The copy below loses it in the same way.
         EXPECT_EQ(back.DatType, cdIso);
         std::unique_ptr<TStreamableObject> copy;
         st->GetCopy(copy);
         EXPECT_EQ(static_cast<TCatStMeteoNewItem&>(*copy).DatType, cdIso);
       }},
      {"an unknown source code gives 0",
       [] {
         TMonthlyFile f;
         f.Header.replace(0, 3, "xyz");
         EXPECT_EQ(ReadStation(f.Text())->DatType, cdIso);
       }},
      {"a tab in a station's name is a blank, which a save keeps",
       [] {
         TMonthlyFile f;
         // The name itself contains the tab. It must become a blank on reading, so that the name
         // is the same before and after a save.
         f.Header = "iso   330  PL Poznan\tLawica 1.01";
         const auto st = ReadStation(f.Text());
         EXPECT_EQ(st->GetSymbol(), "Poznan Lawica");
         auto s = TObjectStream::CreateMemory(Written(*st));
         TCatStMeteoNewItem back;
         back.Load(*s);
         EXPECT_EQ(back.GetSymbol(), "Poznan Lawica");
         EXPECT_EQ(back.GetDisplaySymbol(), "Poznan Lawica");
       }},
      {"months out of order fill the rows in line order",
       [] {
         TMonthlyFile f;
         // The printed months run backwards while the values still go from January to December.
         // The reader goes by the position of the line, so the stored bytes equal those of the
         // ordered file.
         f.MonthColumn = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
         const auto st = ReadStation(f.Text());
         for (int m = 1; m <= 12; ++m) EXPECT_EQ(st->MDBT[m - 1], Mdbt(m));
         EXPECT_EQ(Written(*st), Written(*ReadStation(TMonthlyFile().Text())));
       }},
      {"MRH, MDBTh and Ldh stay 0",
       [] {
         // The monthly file has no columns for these fields, so they must keep the zeros of a new
         // station.
         const auto st = ReadStation(TMonthlyFile().Text());
         for (size_t i = 0; i < 12; ++i) {
           EXPECT_EQ(st->MRH[i], 0);
           EXPECT_EQ(st->MDBTh[i], 0);
           EXPECT_EQ(st->Ldh[i], 0);
         }
         EXPECT_EQ(st->GeoN, 0);
         EXPECT_EQ(st->GeoE, 0);
         EXPECT_EQ(st->TotalDT, 0);
         EXPECT_EQ(st->TotalDRH, 0);
         EXPECT_EQ(st->DisplayTextType, 0);
       }},
      {"of two equally cold days the first is kept",
       [&] {
         // The days have -5, -5 and 1 degrees with humidity 80, 60 and 40. TotalDRH must be 80,
         // from the first of the two cold days, so an equally cold later day must not replace an
         // earlier one.
         const auto h = ReadHours(HourFile(Days(
             1, 1, 3, [](int i) { return i < 2 ? -5.0 : 1.0; }, [](int i) { return 80 - 20 * i; })));
         EXPECT_EQ(h->TotalDT, -5.0);
         EXPECT_EQ(h->TotalDRH, 80.0);
       }},
      {"data not ending on 31 December 23 h leave the last month's DRH 0",
       [&] {
         // November is completed by the change of month and gets its 70. December has started but
         // is not completed, so its DRH stays 0 although its 24 hours are already in its row.
         const auto h = ReadHours(HourFile(Days(11, 30, 2, constant(0), [](int i) { return 70 + 10 * i; })));
         EXPECT_EQ(h->Months()[10].DRH, 70.0);
         EXPECT_EQ(h->Months()[11].DRH, 0.0);
         EXPECT_EQ(h->Months()[11].Hours.size(), 24u);
       }},
      {"data ending on 31 December 23 h give December's DRH",
       [&] {
         // The last hour of the year completes December without a following month: 24 hours at 70
         // and 24 at 80 give 75.
         const auto h = ReadHours(HourFile(Days(12, 30, 2, constant(0), [](int i) { return 70 + 10 * i; })));
         EXPECT_EQ(h->Months()[11].DRH, (70.0 * 24 + 80.0 * 24) / (2 * 24));
       }},
      {"hourly data from 1 February leave January's DRH without value",
       [&] {
         // The two months differ on purpose: January, with no hours before the data begin, has no
         // value, while February, begun but not completed, has 0.
         const auto h = ReadHours(HourFile(Days(2, 1, 2, constant(-1), rhOf(75))));
         EXPECT_EQ(h->Months()[0].DRH, kNoValueFloat);
         EXPECT_TRUE(h->Months()[0].Hours.empty());
         EXPECT_EQ(h->Months()[1].Hours.size(), 48u);
         EXPECT_EQ(h->Months()[1].DRH, 0.0);
       }},
      {"a month's DRH is its humidity over its whole days",
       [&] {
         // Four days from 30 January put 48 hours into each of two months. January's mean is (60 +
         // 70) / 2 = 65, and February's days do not enter it.
         const auto h = ReadHours(HourFile(Days(1, 30, 4, constant(2), [](int i) { return 60 + 10 * i; })));
         EXPECT_EQ(h->Months()[0].DRH, (60.0 * 24 + 70.0 * 24) / (2 * 24));
         EXPECT_EQ(h->Months()[0].Hours.size(), 48u);
         EXPECT_EQ(h->Months()[1].Hours.size(), 48u);
         // The month rows hold pointers into the list of hours and not copies, so index 48 is the
         // first hour of February. Moving the hours in memory would leave these pointers invalid.
         EXPECT_EQ(h->Months()[1].Hours.front(), &h->Hours()[48]);
       }},
      {"WD is the three characters right after WS",
       [] {
         // The direction takes a fixed width of three characters, here a blank and 90, and in the
         // second row two blanks and 7. The values after it must not shift, which the last tilt of
         // the second row confirms.
         std::string hour = "1 1 1 0 -2.5 80 0.004 2.5 90 10 11 12 -20 13";
         std::string narrow = "2 1 1 1 -2.5 80 0.004 3.5  7 10 11 12 -20 13";
         for (int k = 0; k < 32; ++k) {
           hour += " " + std::to_string(k);
           narrow += " " + std::to_string(k);
         }
         const auto h = ReadHours(HourFile(hour + "\n" + narrow + "\n"));
         ASSERT_EQ(h->Hours().size(), 2u);
         EXPECT_EQ(h->Hours()[0].WS, 2.5);
         EXPECT_EQ(h->Hours()[0].WD, 90);
         EXPECT_EQ(h->Hours()[0].ITH, 10);
         EXPECT_EQ(h->Hours()[1].WD, 7);
         EXPECT_EQ(h->Hours()[1].ITilt[3][7], 31);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Check();
  }
}

TEST_F(ClimateText, AnHourlyFileGivesItsHeaderAndItsHoursInFileOrder) {
  const auto h = ReadHours(HourFile(Days(
      3, 1, 1, [](int) { return 4.5; }, [](int) { return 66; })));
  EXPECT_EQ(h->DatType, cdHsy);
  EXPECT_EQ(h->StationNo, 330);
  EXPECT_EQ(h->GetSymbol(), "Poznan");
  EXPECT_EQ(h->Latitude, 52.42);
  EXPECT_EQ(h->Longitude, 16.83);
  EXPECT_EQ(h->Elevation, 86);
  EXPECT_EQ(h->HeaderValueA, 1);
  EXPECT_EQ(h->HeaderValueB, 100);
  EXPECT_EQ(h->HeaderValueC, 2);
  EXPECT_TRUE(h->GetVisible());
  EXPECT_TRUE(h->GetPredefinied());
  ASSERT_EQ(h->Hours().size(), 24u);
  // The last hour is checked because a column shift or a lost row would show there as well.
  const THourDat& last = h->Hours().back();
  EXPECT_EQ(last.M, 3);
  EXPECT_EQ(last.D, 1);
  EXPECT_EQ(last.H, 23);
  EXPECT_EQ(last.DBT, 4.5);
  EXPECT_EQ(last.RH, 66);
  EXPECT_EQ(last.HR, 0.004);
  EXPECT_EQ(last.TSKY, -20);
  EXPECT_EQ(last.IH0, 13);
  EXPECT_EQ(last.ITilt[0][0], 0);
  EXPECT_EQ(last.ITilt[2][3], 19);
  // With a single day in the file, that day supplies both the temperature and the humidity of the
  // statistics.
  EXPECT_EQ(h->TotalDT, 4.5);
  EXPECT_EQ(h->TotalDRH, 66);
  // Stored and read back, the rows and statistics are built again.
  auto s = TObjectStream::CreateMemory(Written(*h));
  TCatHourMeteoItem back;
  back.Load(*s);
  EXPECT_EQ(Written(back), Written(*h));
  EXPECT_EQ(back.Months()[2].Hours.size(), 24u);
  EXPECT_EQ(back.TotalDRH, 66);
}

// A Polish desktop's decimal comma changes nothing in how the files are read.
TEST_F(ClimateText, AFileReadUnderAPolishLocaleEqualsTheCLocaleRead) {
  const std::string monthly = TMonthlyFile().Text();
  const std::string hourly = HourFile(Days(
      1, 1, 1, [](int) { return -3.25; }, [](int) { return 81; }));
  // The reference bytes are made before the Polish locale is set up below; made after it, they
  // would only compare the locale with itself.
  const std::string cStation = Written(*ReadStation(monthly));
  const std::string cHours = Written(*ReadHours(hourly));
  test::TPolishLocale polish;
  HQZ_SKIP_WITHOUT_POLISH_LOCALE(polish);
  EXPECT_EQ(Written(*ReadStation(monthly)), cStation);
  EXPECT_EQ(Written(*ReadHours(hourly)), cHours);
  // Nor does it let a comma pass for a point.
  TMonthlyFile comma;
  // Under this locale the comma is the usual decimal sign, so a reader that followed the locale
  // would accept the version number. It must be refused all the same.
  comma.Header = "iso   330  PL Poznan 1,01";
  EXPECT_THROW(ReadStation(comma.Text()), EConvertError);
}

// ---- refusals ----

enum TReader { rdMonthly, rdHourly, rdMeteo, rdActi };

// The object that is read is thrown away, since the refusals matter only through the exception.
// The file name differs for each reader and has to appear in its messages.
void Read(TReader reader, const std::string& text) {
  std::istringstream in(text);
  switch (reader) {
    case rdMonthly: TCatStMeteoNewItem::CreateFromText(in, "stacja.txt"); break;
    case rdHourly: TCatHourMeteoItem::CreateFromText(in, "godziny.txt"); break;
    case rdMeteo: TCatStMeteoItem::CreateFromText(in, "meteo.txt"); break;
    case rdActi: TCatStActiItem::CreateFromText(in, "akty.txt"); break;
  }
}

std::string WithLine(std::vector<std::string> lines, size_t index, const std::string& line) {
  lines[index] = line;
  return TMonthlyFile::Join(lines);
}

// Appends the 32 tilt values, so that a case can spoil one column of the head while the rest of
// the hour stays complete.
std::string HourLine(const std::string& head) {
  std::string line = head;
  for (int k = 0; k < 32; ++k) line += " " + std::to_string(k);
  return line;
}

TEST_F(ClimateText, BadFilesAreRefusedNamingTheFileTheLineAndTheField) {
  const std::vector<std::string> lines = TMonthlyFile().Lines();
  // Eighteen lines leave out just the last one the reader needs, the yearly amplitude.
  std::vector<std::string> eighteen(lines.begin(), lines.begin() + 18);
  // One leading number and 39 more make 40, one short of the 41 in a month line, so the field
  // reported missing is the last one, I90 NW.
  std::string forty = "1";
  for (int k = 0; k < 39; ++k) forty += " 1";
  const std::string goodHour = "1 1 1 0 -2.5 80 0.004 2.5 90 10 11 12 -20 13";
  // The kind states which exception is expected: Read_ for a file that ends early or a line that
  // is too long, Convert for a missing or malformed field, Range for a number outside its limits.
  // The underscore keeps the name from hiding the function Read, which the loop below calls.
  enum TKind { Read_, Convert, Range };
  struct TCase {
    const char* Name;
    TReader Reader;
    std::string Text;
    TKind Kind;
    // The whole message is compared, so its wording, the line counted from 1 and the field name
    // are all fixed here. Changing a text in the reader means changing it in this table too.
    const char* Message;  // UTF-8
  } cases[] = {
      {"an empty file", rdMonthly, "", Read_, "Plik '!Bstacja.txt!b' kończy się przed wierszem 1 (pole '!BStNum!b')."},
      {"a short header", rdMonthly, WithLine(lines, 0, "iso   33"), Convert,
       "Plik '!Bstacja.txt!b', wiersz 1: brak pola '!BStNum!b'."},
      {"a header without version", rdMonthly, WithLine(lines, 0, "iso   330  PL"), Convert,
       "Plik '!Bstacja.txt!b', wiersz 1: brak pola '!BMeteoFileVer!b'."},
      {"a station number that is none", rdMonthly, WithLine(lines, 0, "iso   3x0  PL Poznan 1.01"), Convert,
       "Plik '!Bstacja.txt!b', wiersz 1, pole '!BStNum!b': '3x0' nie jest liczbą całkowitą."},
      {"fewer than 19 lines", rdMonthly, TMonthlyFile::Join(eighteen), Read_,
       "Plik '!Bstacja.txt!b' kończy się przed wierszem 19 (pole '!BYAmplMDBT!b')."},
      {"a month line of 40 numbers", rdMonthly, WithLine(lines, 4, forty), Convert,
       "Plik '!Bstacja.txt!b', wiersz 5: brak pola '!BI90 NW!b'."},
      {"a comma decimal", rdMonthly, WithLine(lines, 2, "1 -1,5" + MonthLine(1, 1).substr(6)), Convert,
       "Plik '!Bstacja.txt!b', wiersz 3, pole '!BMDBT!b': '-1,5' nie jest liczbą (część dziesiętną oddziela "
       "kropka)."},
      {"trailing characters", rdMonthly, WithLine(lines, 15, "Srednia roczna temperatura: 8.25C"), Convert,
       "Plik '!Bstacja.txt!b', wiersz 16, pole '!BYearAverDBT!b': '8.25C' nie jest liczbą (część dziesiętną "
       "oddziela kropka)."},
      {"a key line without colon", rdMonthly, WithLine(lines, 17, "Maksymalna 19.75"), Convert,
       "Plik '!Bstacja.txt!b', wiersz 18: brak pola '!BMaxAverMDBT!b'."},
      {"a month that is no whole number", rdMonthly, WithLine(lines, 3, "2.0" + MonthLine(2, 2).substr(1)), Convert,
       "Plik '!Bstacja.txt!b', wiersz 4, pole '!BM!b': '2.0' nie jest liczbą całkowitą."},
      {"a number that is not finite", rdMonthly, WithLine(lines, 16, "Min: nan"), Convert,
       "Plik '!Bstacja.txt!b', wiersz 17, pole '!BMinAverMDBT!b': 'nan' nie jest liczbą (część dziesiętną oddziela "
       "kropka)."},
      {"a huge line", rdMonthly, WithLine(lines, 1, std::string(100000, 'x')), Read_,
       "Plik '!Bstacja.txt!b', wiersz 2: wiersz jest dłuższy niż 4096 znaków."},
      {"an hourly header without N", rdHourly, "hsy   330     Poznan 52.42 16.83 E   86 1 100 2\n\n", Convert,
       "Plik '!Bgodziny.txt!b', wiersz 1: brak pola '!BLatitude!b'."},
      {"an hourly header cut in its fixed fields", rdHourly, "hsy   330     Poznan 52.42 N 16.83 E   86 1 10\n\n",
       Convert, "Plik '!Bgodziny.txt!b', wiersz 1: brak pola '!BHeaderValueB!b'."},
      {"an hourly file without its second line", rdHourly, kHourHeader, Read_,
       "Plik '!Bgodziny.txt!b' kończy się przed wierszem 2 (pole '!BM!b')."},
      {"an hour outside the months", rdHourly, HourFile(HourLine("1 13 1 0 -2.5 80 0.004 2.5 90 10 11 12 -20 13")),
       Range, "Plik '!Bgodziny.txt!b', wiersz 3, pole '!BM!b': wartość 13 spoza zakresu 1..12."},
      {"an hour cut before its tilts", rdHourly, HourFile(HourLine(goodHour) + "\n" + goodHour), Convert,
       "Plik '!Bgodziny.txt!b', wiersz 4: brak pola '!BI30 N!b'."},
      {"an hour without direction", rdHourly, HourFile("1 1 1 0 -2.5 80 0.004 2.5"), Convert,
       "Plik '!Bgodziny.txt!b', wiersz 3: brak pola '!BWD!b'."},
      {"a comma in an hour", rdHourly, HourFile(HourLine("1 1 1 0 -2,5 80 0.004 2.5 90 10 11 12 -20 13")), Convert,
       "Plik '!Bgodziny.txt!b', wiersz 3, pole '!BDBT!b': '-2,5' nie jest liczbą (część dziesiętną oddziela "
       "kropka)."},
      {"an older station's days over a byte", rdMeteo,
       "12 Kalisz\nKalisz\nTa= 21\nT0 = 7.9\nTe =-18\n\n\n300 0 0 0 0 0 0 0 0 0 0 0\n", Range,
       "Plik '!Bmeteo.txt!b', wiersz 8, pole '!BNd!b': wartość 300 spoza zakresu 0..255."},
      {"an older station without its design temperature", rdMeteo, "12 Kalisz\nKalisz\nTa= 21\nT0 = 7.9\nTe -18\n",
       Convert, "Plik '!Bmeteo.txt!b', wiersz 5: brak pola '!BTe!b'."},
      {"a cut actinometric station", rdActi, "3 Kalisz\n\n\n1 100\n2 200\n", Read_,
       "Plik '!Bakty.txt!b' kończy się przed wierszem 6 (pole '!BI0!b')."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      Read(c.Reader, c.Text);
      // Reached only when the reader accepts the bad text, which would otherwise pass unnoticed
      // because no handler runs.
      ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
      // The handler shows which exception arrived, and the comparison with the case's kind makes a
      // right message under the wrong type fail.
      EXPECT_EQ(c.Kind, Read_);
      EXPECT_EQ(e.what(), std::string(c.Message));
    } catch (const EConvertError& e) {
      EXPECT_EQ(c.Kind, Convert);
      EXPECT_EQ(e.what(), std::string(c.Message));
    } catch (const ERangeError& e) {
      EXPECT_EQ(c.Kind, Range);
      EXPECT_EQ(e.what(), std::string(c.Message));
    }
  }
}

// ---- older stations ----

TEST_F(ClimateText, AnOlderMeteorologicalStationIsReadFromItsLayout) {
  // The values are found by line position, with title lines between them, and the temperatures
  // follow an equals sign with varying blanks. Both names contain a tab, which must come back as a
  // blank.
  const std::string text = ToCp1250(
      "465 Łódź\tBałuty\n"
      "Łódź-Lublinek\tB\n"
      "Amplituda Ta = 21.5\n"
      "Srednia T0 =7.6\n"
      "Obliczeniowa Te= -20\n"
      "Liczba dni sezonu grzewczego\n"
      "I II III IV V VI VII VIII IX X XI XII\n"
      "31 28 31 30 20 0 0 0 10 31 30 31\n"
      "Srednie miesieczne\n"
      "I II III IV V VI VII VIII IX X XI XII\n"
      "-3.5 -2.5 1.5 7 12.5 16 17.5 17 13 8 3 -1\n"
      "\n"
      "\n"
      "466 Kolejna\n");
  std::istringstream in(text);
  const auto st = TCatStMeteoItem::CreateFromText(in, "meteo.txt");
  EXPECT_EQ(st->Id, 465);
  EXPECT_EQ(ToUtf8(st->GetSymbol()), "Łódź Bałuty");
  EXPECT_EQ(ToUtf8(st->ActiStation), "Łódź-Lublinek B");
  EXPECT_EQ(st->Ta, 21.5);
  EXPECT_EQ(st->T0, 7.6);
  EXPECT_EQ(st->Te, -20);
  EXPECT_EQ(st->Nd[4], 20);
  EXPECT_EQ(st->Nd[11], 31);
  EXPECT_EQ(st->Te_m[0], -3.5);
  EXPECT_EQ(st->Te_m[11], -1);
  // January's -3.5 is the lowest of the twelve monthly values.
  EXPECT_EQ(st->GetTemmin(), -3.5);
  // The stream stands at the next station.
  std::string next;
  // The reader must also take the two blank lines that close a station and nothing beyond them, so
  // that stations can be read one after another from the same stream.
  std::getline(in, next);
  EXPECT_EQ(next, "466 Kolejna");
}

TEST_F(ClimateText, AnOlderActinometricStationIsReadInItsStoredOrientationOrder) {
  std::string text = "7 Kolobrzeg\nnaglowek\nM I0\n";
  for (int m = 1; m <= 12; ++m) text += std::to_string(m) + " " + Num(I0(m)) + "\n";
  for (int t = 0; t < kTiltCount; ++t) {
    // Each tilt has three heading lines before its twelve months. The columns begin with south and
    // go round by west, unlike the monthly file, whose groups begin with north.
    text += "Nachylenie\nM S SW W NW N NE E SE\n---\n";
    for (int m = 1; m <= 12; ++m) {
      text += std::to_string(m);
      // Here p is the place within the line and not an orientation. The station stores the values
      // in that same order, so the comparison below needs no conversion.
      for (int p = 0; p < kOrientationCount; ++p) text += " " + Num(Tilt(m, t, p));
      text += "\n";
    }
  }
  std::istringstream in(text);
  const auto st = TCatStActiItem::CreateFromText(in, "akty.txt");
  EXPECT_EQ(st->Id, 7);
  EXPECT_EQ(st->GetSymbol(), "Kolobrzeg");
  EXPECT_EQ(st->I0[11], I0(12));
  for (int t = 0; t < kTiltCount; ++t)
    for (int m = 1; m <= 12; ++m)
      for (int p = 0; p < kOrientationCount; ++p) EXPECT_EQ(st->ITilt[t][m - 1][p], Tilt(m, t, p));
  // N at 30° is the fifth value of the 30° group of a line.
  EXPECT_EQ(st->ITilt[0][0][ActiPositionOf(soN)], Tilt(1, 0, 4));
}

}  // namespace
}  // namespace hqz
