// The result commands over the seams of the windows and printouts: which
// window opens for which results, the old results the certificate reports
// refuse, an open window brought to the front, and the group print's two
// refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "records/lookups/lookup_globals.h"
#include "results/modules/results_file_fixture.h"

namespace hqz::test {
namespace {

// Stands in for the windows and printouts: each seam only records its call or gives a preset
// answer, so the commands run without opening or printing anything.
class ResultsCommandsTest : public TResultsFileTest {
 protected:
  void SetUp() override {
    TResultsFileTest::SetUp();
    TResultWindowSeams& seams = DM_Res()->WindowSeams;
    // A true answer means that the window was already open and has been brought to the front,
    // after which no second one may open.
    seams.ActivateByTag = [this](int32_t tag) { return tag == openTag; };
    seams.OpenByTag = [this](int32_t tag) { opened.push_back(tag); };
    seams.FillGroupPrint = [this] { return printable; };
    seams.PrintGroup = [this] { ++printed; };
    seams.PrintFormatGroup = [this] { ++formatted; };
  }
  void TearDown() override {
    // NoPrinter is global and the last test sets it, so it is reset here even when a test stops
    // early.
    LookUpGlobals().NoPrinter = false;
    TResultsFileTest::TearDown();
  }

  int32_t openTag = 0;
  std::vector<int32_t> opened;
  bool printable = true;
  int printed = 0, formatted = 0;
};

TEST_F(ResultsCommandsTest, AWindowOpensOnlyForResultsThatHoldWhatItShows) {
  struct TCase {
    int Version;  // 1: no results file
    int32_t Tag;
    bool AlreadyOpen;
    bool Opens;
    const char* Box;  // the start of the text shown; "" none
  };
  const char* const tooOld = "Wczytano wyniki obliczeń wykonane wcześniejszą wersją programu";
  // Age matters only for some windows: the energy table is refused at -2 but opens at -1, while
  // the summary opens even at -3. The error list opens with no results at all.
  const TCase cases[] = {
      {-2, kTagEnerCharTable, false, false, tooOld},
      {-3, kTagCertDetails, false, false, tooOld},
      {-1, kTagEnerCharTable, false, true, ""},
      {0, kTagCertDetails, false, true, ""},
      {-3, kTagBCSummary, false, true, ""},
      {1, kTagBCSummary, false, false, "Wczytywanie wyników obliczeń."},
      {1, kTagErrList, false, true, ""},
      {0, kTagRoomResults, true, false, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Tag);
    // Removes what the previous case loaded, so that a case with version 1 really starts without
    // results.
    DM_Res()->ClearResults();
    opened.clear();
    boxes.Clear();
    openTag = c.AlreadyOpen ? c.Tag : 0;
    if (c.Version != 1) {
      ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, WriteFile(c.Version, {})));
    }
    DM_Res()->ShowResultWindow(c.Tag);
    EXPECT_EQ(opened, c.Opens ? std::vector<int32_t>{c.Tag} : std::vector<int32_t>{});
    // An empty text means that no box may appear, and the checks of a box below are skipped.
    if (!*c.Box) {
      EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
      continue;
    }
    ASSERT_EQ(boxes.Calls.size(), 1u);
    // rfind with position 0 matches only at the start, so just the beginning of the message is
    // fixed.
    EXPECT_EQ(boxes.LastText().rfind(ToCp1250(c.Box), 0), 0u) << boxes.LastText();
    EXPECT_EQ(boxes.Calls.back().Caption, CoreGlobals().ErrorCaption);
  }
}

TEST_F(ResultsCommandsTest, TheGroupPrintRefusesWithoutAPrinterAndWithNothingToPrint) {
  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, WriteFile(0, {})));
  DM_Res()->PrintAllResults();
  EXPECT_EQ(printed, 1);
  EXPECT_TRUE(boxes.Calls.empty());
  printable = false;
  DM_Res()->PrintAllResults();
  // Still 1 from the first call: the refused print never reached the seam.
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Brak elementów przeznaczonych do wydruku."));
  boxes.Clear();
  DM_Res()->PrintFormatAllResults();
  // printable is still false here, so the formatted print does not depend on it.
  EXPECT_EQ(formatted, 1);
  // With the printer gone the same command is refused, and formatted stays at 1.
  LookUpGlobals().NoPrinter = true;
  DM_Res()->PrintFormatAllResults();
  EXPECT_EQ(formatted, 1);
  EXPECT_EQ(boxes.LastText().rfind(ToCp1250("W systemie operacyjnym nie zainstalowano sterowników"), 0), 0u);
}

}  // namespace
}  // namespace hqz::test
