/*
 * Checks what start-up, shut-down and reset do to the process-wide state behind CoreGlobals(),
 * DrawingGlobals() and FileHeaderIds(), and how hint times and the decimal separator are worked
 * out. The start-value tests follow one path: SpoilValues puts wrong values in, StartUtilities
 * runs, and ExpectStartValues compares the result row by row. StartUtilities has no effect while
 * the utilities are started, so a test that wants a full start needs StopUtilities or a reset
 * before it.
 */
#include "core/utilities_startup.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/collections/object_collection.h"
#include "core/drawing/drawing_globals.h"
#include "core/drawing/image_list.h"
#include "core/input/calc_express.h"
#include "core/messages/message_box.h"
#include "core/objects/streamable.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/value_text.h"
#include "support/polish_locale.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

// The Str and Num helpers turn values of different types into text so that one table can compare
// them. A bare string literal would pick this bool overload, since pointer to bool is a standard
// conversion while std::string needs a constructor call; pass a std::string instead.
std::string Str(bool v) { return v ? "on" : "off"; }
std::string Num(int64_t v) { return std::to_string(v); }
// The program holds its texts in code page 1250 and the expected values in this file are UTF-8, so
// the text is converted before it is compared. The quotes make an empty text and trailing blanks
// visible in a failure message.
std::string Str(const std::string& v) { return "\"" + ToUtf8(v) + "\""; }
std::string Str(const TFont& f) {
  return ToUtf8(f.Name) + " " + std::to_string(f.Size) + "pt style " + std::to_string(f.Style) + " charset " +
         std::to_string(f.Charset);
}

const std::string kStartFont = "Courier New 10pt style 1 charset 238";

// The values under test belong to the process, not to the fixture, so they are reset before a test
// as well as after it. The reset beforehand also covers changes left by tests outside this
// fixture.
class UtilitiesStartupTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // Clears the started mark too, so the next StartUtilities does its full work. The header ids are
  // put back by assigning a fresh TFileHeaderIds.
  static void Reset() {
    ResetCoreGlobals();
    ResetDrawingGlobals();
    FileHeaderIds() = TFileHeaderIds{};
  }

  // Gives every value of the utilities something other than its start value.
  static void SpoilValues() {
    // What matters is that each value differs from the one ExpectStartValues wants, for example 7
    // against 40 for ReadHintCharPS; otherwise a start that forgets it would go unnoticed.
    TCoreGlobals& g = CoreGlobals();
    g.TestMode = true;
    g.ReadHintCharPS = 7;
    g.MinHintHidePause = 1;
    for (std::string* folder : {&g.ProgramFolder, &g.CatalogueFolder, &g.CatalogueDocFolder, &g.SharedDocFolder,
                                &g.DefaultSharedDocFolder, &g.ReportsFolder, &g.FormatsFolder})
      *folder = "/x/";
    g.InsertNewItemBefore = true;
    g.RoomNoStep1000 = true;
    g.DefaultItemStyleFlat = false;
    g.IsWin9x = g.IsWin95 = g.IsWin98OrNT5 = true;
    g.ColorLighteningFactor = 9;
    g.DecimalSeparator = "#";
    g.ProjectFileName = "/x/projekt.hxd";
    DrawingGlobals().StandardFont = DrawingGlobals().TableFont = DrawingGlobals().PrintoutFont =
        DrawingGlobals().ExportFont = TFont{"Arial", 8, 0, clBlack, DEFAULT_CHARSET};
    g.RunMode = 3;
    DrawingGlobals().WorkBitmapImageKey = 77;
    g.PullDownDelay = 1;
    g.MessageBoxesEnabled = false;
    g.DownloadCancelled = true;
    g.DataVersion = 12;
    g.ProgramId = g.ProgramFamilyId = "x";
    g.ErrorCaption = "x";
    // The first test gets here before any StartUtilities, so these accessors have to give a usable
    // object without a start. Start-up must then replace or clear what is put into them.
    CalcExpress().SetText("1+1");
    CheckResult().Level = 5;
    WorkImageList().Add(TBitmap(16, 16));
    WorkBitmap() = TBitmap(4, 4);
    SymbolLibrarySignatures().WriteIndex = 3;
  }

  // Every value as start-up leaves it.
  static void ExpectStartValues() {
    const TCoreGlobals& g = CoreGlobals();
    // Both sides are kept as text, so one array holds switches, numbers, texts and fonts. The
    // expected decimal separator is computed, because it depends on the locale the test runs
    // under; the other rows are constants.
    struct Value {
      const char* name;
      std::string actual;
      std::string expected;
    } const values[] = {
        {"TestMode", Str(g.TestMode), "off"},
        {"ReadHintCharPS", Num(g.ReadHintCharPS), "40"},
        {"MinHintHidePause", Num(g.MinHintHidePause), "5000"},
        {"ProgramFolder", Str(g.ProgramFolder), "\"\""},
        {"CatalogueFolder", Str(g.CatalogueFolder), "\"\""},
        {"CatalogueDocFolder", Str(g.CatalogueDocFolder), "\"\""},
        {"SharedDocFolder", Str(g.SharedDocFolder), "\"\""},
        {"DefaultSharedDocFolder", Str(g.DefaultSharedDocFolder), "\"\""},
        {"ReportsFolder", Str(g.ReportsFolder), "\"\""},
        {"FormatsFolder", Str(g.FormatsFolder), "\"\""},
        {"InsertNewItemBefore", Str(g.InsertNewItemBefore), "off"},
        {"RoomNoStep1000", Str(g.RoomNoStep1000), "off"},
        {"DefaultItemStyleFlat", Str(g.DefaultItemStyleFlat), "on"},
        {"IsWin9x", Str(g.IsWin9x), "off"},
        {"IsWin95", Str(g.IsWin95), "off"},
        {"IsWin98OrNT5", Str(g.IsWin98OrNT5), "off"},
        {"ColorLighteningFactor", Num(g.ColorLighteningFactor), "0"},
        {"DecimalSeparator", Str(g.DecimalSeparator), Str(LocaleDecimalSeparator())},
        {"ProjectFileName", Str(g.ProjectFileName), "\"\""},
        {"StandardFont", Str(DrawingGlobals().StandardFont), kStartFont},
        {"TableFont", Str(DrawingGlobals().TableFont), kStartFont},
        {"PrintoutFont", Str(DrawingGlobals().PrintoutFont), kStartFont},
        {"ExportFont", Str(DrawingGlobals().ExportFont), kStartFont},
        {"RunMode", Num(g.RunMode), "0"},
        {"WorkBitmapImageKey", Num(static_cast<int64_t>(DrawingGlobals().WorkBitmapImageKey)), "0"},
        {"PullDownDelay", Num(g.PullDownDelay), "200"},
        {"MessageBoxesEnabled", Str(g.MessageBoxesEnabled), "on"},
        {"DownloadCancelled", Str(static_cast<bool>(g.DownloadCancelled)), "off"},
        {"DataVersion", Num(g.DataVersion), "0"},
        {"ProgramId", Str(g.ProgramId), "\"HQZ_4_7Pro_Velto\""},
        {"ProgramFamilyId", Str(g.ProgramFamilyId), "\"HQZ_4_7Pro\""},
        {"HelpCaption", Str(g.HelpCaption), "\"Velto HQZ - Pomoc\""},
        {"ConfirmationCaption", Str(g.ConfirmationCaption), "\"Velto HQZ - Potwierdzenie\""},
        {"ErrorCaption", Str(g.ErrorCaption), "\"Velto HQZ - Błąd\""},
        {"WarningCaption", Str(g.WarningCaption), "\"Velto HQZ - Ostrzeżenie\""},
        {"SeriousWarningCaption", Str(g.SeriousWarningCaption), "\"Velto HQZ - Poważne ostrzeżenie\""},
        {"HeaderVersion", Num(FileHeaderIds().HeaderVersion), "2"},
        {"header id 1", Str(FileHeaderIds().Ids[0]), "\"HQZ_4_7PRO     \""},
        {"header id 2", Str(FileHeaderIds().Ids[1]), "\"POLISH         \""},
        {"header id 3", Str(FileHeaderIds().Ids[2]), "\"POLISH         \""},
        {"header id 4", Str(FileHeaderIds().Ids[3]), "\"VELTO 4.7      \""},
        {"header id 5", Str(FileHeaderIds().Ids[4]), "\">=2000         \""},
        {"UtilitiesStarted", Str(UtilitiesStarted()), "on"},
    };
    for (const Value& v : values) EXPECT_EQ(v.actual, v.expected) << v.name;

    // The shared objects are new ones.
    ASSERT_TRUE(g.SharedCalcExpress && g.SharedCheckResult && DrawingGlobals().WorkBitmap &&
                DrawingGlobals().SharedWorkImageList && g.SharedSymbolLibrarySignatures && g.SharedScratchCollection);
    // The ASSERT_TRUE above leaves this function when one of the six pointers is null, so the
    // dereferences from here on are reached with objects behind them.
    EXPECT_EQ(g.SharedScratchCollection->Count(), 0);
    EXPECT_EQ(g.SharedScratchCollection->Limit(), 0);
    EXPECT_EQ(&ScratchCollection(), g.SharedScratchCollection.get());
    EXPECT_EQ(g.SharedCalcExpress->Text(), "0");
    EXPECT_EQ(g.SharedCheckResult->Level, 0);
    EXPECT_EQ(DrawingGlobals().WorkBitmap->Width(), 0);
    EXPECT_EQ(DrawingGlobals().SharedWorkImageList->Count(), 0);
    EXPECT_EQ(DrawingGlobals().SharedWorkImageList->Width(), 16);
    EXPECT_EQ(DrawingGlobals().SharedWorkImageList->Height(), 16);
    const TFileVerInfo& sbl = *g.SharedSymbolLibrarySignatures;
    const std::vector<std::string> signatures(sbl.Signatures.begin(), sbl.Signatures.begin() + 5);
    EXPECT_EQ(signatures, (std::vector<std::string>{"APPSYSBL4.00", "KVQSYSBL1.51", "KVQSYSBL1.50", "KVQSYSBL1.10",
                                                    "KVQSYSBL1.00"}));
    EXPECT_TRUE(sbl.HasHeader);
    EXPECT_EQ(sbl.Older, nullptr);
    // With WriteIndex 0 a new file carries the first signature, APPSYSBL4.00, as the file header
    // test below reads it from the written bytes. SpoilValues had set 3.
    EXPECT_EQ(sbl.WriteIndex, 0);
    EXPECT_EQ(sbl.ReadIndex, 0);

    // The framework's stream classes can be read.
    for (uint32_t code : {150u, 250u, 251u, 155u}) EXPECT_NE(StreamRegistry().Find(code), nullptr) << code;
  }
};

TEST_F(UtilitiesStartupTest, StartGivesEveryValueItsStartValue) {
  SpoilValues();
  // With the registry emptied first, the class codes that ExpectStartValues looks up can come from
  // this start alone.
  StreamRegistry().Clear();
  StartUtilities();
  ExpectStartValues();
}

TEST_F(UtilitiesStartupTest, ResetGivesTheStartValuesOfPlainValues) {
  SpoilValues();
  ResetCoreGlobals();
  ResetDrawingGlobals();
  const TCoreGlobals& g = CoreGlobals();
  EXPECT_EQ(g.ReadHintCharPS, 40);
  EXPECT_EQ(g.MinHintHidePause, 5000);
  EXPECT_EQ(g.PullDownDelay, 200);
  EXPECT_EQ(g.RunMode, 0);
  EXPECT_TRUE(g.MessageBoxesEnabled);
  EXPECT_FALSE(g.DownloadCancelled);
  EXPECT_TRUE(g.DefaultItemStyleFlat);
  // The reset gives a fixed point whatever the locale is, while StartUtilities asks
  // LocaleDecimalSeparator().
  EXPECT_EQ(g.DecimalSeparator, ".");
  for (const TFont* font : {&DrawingGlobals().StandardFont, &DrawingGlobals().TableFont, &DrawingGlobals().PrintoutFont,
                            &DrawingGlobals().ExportFont})
    EXPECT_EQ(Str(*font), kStartFont);
  EXPECT_FALSE(UtilitiesStarted());
}

TEST_F(UtilitiesStartupTest, StopThenStartGivesTheStartValuesAgain) {
  StartUtilities();
  SpoilValues();
  // Without this stop the next start would do nothing and the spoiled values would stay.
  StopUtilities();
  StartUtilities();
  ExpectStartValues();
}

TEST_F(UtilitiesStartupTest, ASecondStartChangesNothing) {
  StartUtilities();
  TCoreGlobals& g = CoreGlobals();
  // Addresses are noted before the second start, because a start that built new objects would
  // leave references held elsewhere dangling.
  const TCheckResult* checkResult = &CheckResult();
  const TQKCalcExpress* calculator = &CalcExpress();
  g.TestMode = true;
  g.RunMode = 1;
  g.ProjectFileName = "/dane/projekt.hxd";
  StartUtilities();
  EXPECT_TRUE(g.TestMode);
  EXPECT_EQ(g.RunMode, 1);
  EXPECT_EQ(g.ProjectFileName, "/dane/projekt.hxd");
  EXPECT_EQ(&CheckResult(), checkResult);
  EXPECT_EQ(&CalcExpress(), calculator);
}

// Shut-down treats the state in three ways: shared objects and configuration stores are released,
// texts and header ids are emptied, and the switches, run mode and font size set here keep their
// last values.
TEST_F(UtilitiesStartupTest, StopFreesTheObjectsAndEmptiesTheTexts) {
  const std::string root = test::MakeTempDir("hqz_utilities");
  StartUtilities();
  TCoreGlobals& g = CoreGlobals();
  OpenConfigStores(g.ProgramFamilyId, g.ProgramId, fs::path(root) / "user", fs::path(root) / "system");
  ASSERT_NE(ConfigStore(1), nullptr);
  g.ProgramFolder = g.CatalogueFolder = g.ReportsFolder = "/opt/hqz/";
  g.ProjectFileName = "/dane/projekt.hxd";
  g.DecimalSeparator = ",";
  DrawingGlobals().WorkBitmapImageKey = 5;
  // Switches and options keep their last values.
  g.MessageBoxesEnabled = false;
  // These differ from the start values (RunMode 0, font size 10, RoomNoStep1000 off), so a kept
  // value can be told from one that was reset.
  g.RunMode = 3;
  DrawingGlobals().TableFont.Size = 12;
  g.RoomNoStep1000 = true;

  StopUtilities();

  EXPECT_FALSE(UtilitiesStarted());
  EXPECT_EQ(ConfigStore(0), nullptr);
  EXPECT_EQ(ConfigStore(1), nullptr);
  EXPECT_EQ(ConfigStore(2), nullptr);
  EXPECT_EQ(g.SharedScratchCollection, nullptr);
  EXPECT_EQ(g.SharedCheckResult, nullptr);
  EXPECT_EQ(g.SharedCalcExpress, nullptr);
  EXPECT_EQ(g.SharedSymbolLibrarySignatures, nullptr);
  EXPECT_EQ(DrawingGlobals().WorkBitmap, nullptr);
  EXPECT_EQ(DrawingGlobals().WorkBitmapImageKey, 0u);
  EXPECT_EQ(DrawingGlobals().SharedWorkImageList, nullptr);
  for (const std::string* text :
       {&g.ProgramFolder, &g.CatalogueFolder, &g.CatalogueDocFolder, &g.SharedDocFolder, &g.DefaultSharedDocFolder,
        &g.ReportsFolder, &g.FormatsFolder, &g.ProjectFileName, &g.ProgramId, &g.ProgramFamilyId, &g.HelpCaption,
        &g.ConfirmationCaption, &g.ErrorCaption, &g.WarningCaption, &g.SeriousWarningCaption})
    EXPECT_EQ(*text, "");
  EXPECT_EQ(FileHeaderIds().HeaderVersion, 0);
  for (const std::string& id : FileHeaderIds().Ids) EXPECT_EQ(id, "");
  // Numbers formatted after shut-down keep a separator.
  EXPECT_EQ(g.DecimalSeparator, ".");
  EXPECT_FALSE(g.MessageBoxesEnabled);
  EXPECT_EQ(g.RunMode, 3);
  EXPECT_EQ(DrawingGlobals().TableFont.Size, 12);
  EXPECT_TRUE(g.RoomNoStep1000);

  // A second shut-down, and one that never started, do nothing.
  g.ProjectFileName = "/dane/inny.hxd";
  // The stop above has already cleared the started mark, so this call returns early; a full stop
  // would have emptied the name set just before.
  StopUtilities();
  EXPECT_EQ(g.ProjectFileName, "/dane/inny.hxd");
  fs::remove_all(root);
}

TEST_F(UtilitiesStartupTest, AfterStartAMessageBoxIsShownAndADownloadIsNotCancelled) {
  // SpoilValues turns message boxes off and marks the download as cancelled, so the checks below
  // show that the start undoes both.
  SpoilValues();
  StartUtilities();
  TRecordingMessageBoxes boxes(idNo);
  EXPECT_EQ(ShowMessageFmt(CoreGlobals().ConfirmationCaption, "Zapisać?", mbYesNo | mbIconQuestion), idNo);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Caption, ToCp1250("Velto HQZ - Potwierdzenie"));
  EXPECT_FALSE(CoreGlobals().DownloadCancelled);
}

TEST_F(UtilitiesStartupTest, TheFourFontsAreIndependentOnceChanged) {
  StartUtilities();
  // This is the same object that DrawingGlobals() returns, so the mixed use below changes one set
  // of fonts. Each font gets a different field changed, and the four texts then show that no
  // change spread to another font.
  TDrawingGlobals& g = DrawingGlobals();
  g.TableFont.Name = "DejaVu Sans Mono";
  DrawingGlobals().PrintoutFont.Size = 8;
  DrawingGlobals().ExportFont.Set(fsBold, false);
  DrawingGlobals().StandardFont.Charset = DEFAULT_CHARSET;
  EXPECT_EQ(Str(DrawingGlobals().TableFont), "DejaVu Sans Mono 10pt style 1 charset 238");
  EXPECT_EQ(Str(DrawingGlobals().PrintoutFont), "Courier New 8pt style 1 charset 238");
  EXPECT_EQ(Str(DrawingGlobals().ExportFont), "Courier New 10pt style 0 charset 238");
  EXPECT_EQ(Str(DrawingGlobals().StandardFont), "Courier New 10pt style 1 charset 1");
}

// A file written after start-up carries the symbol-library signature and the
// program's header values: header version 2, so the content starts at 111.
TEST_F(UtilitiesStartupTest, ASymbolLibraryFileHeaderAfterStart) {
  StartUtilities();
  const test::TTempDir dir("hqz_utilities");
  const std::string file = dir.File("symbols.sbl");
  {
    bool compressed = false;
    auto stream = TObjectStream::CreateVersioned(0, file, SymbolLibrarySignatures(), fmCreate, compressed);
    // The stream is closed before the file is opened for reading, so that no bytes are still
    // waiting in a buffer.
    stream->Close();
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  fs::remove(file);
  // The sizes add up as 12 + 12 + 2 + 4 + 1 = 31 bytes here, then five fields of 16 bytes = 80,
  // which gives 111. The lengths passed to std::string keep the zero bytes, at which a plain C
  // string would end. The version is stored low byte first.
  std::string expected = std::string("QKFILEVERINF") + "APPSYSBL4.00" + std::string("\x02\x00", 2) +
                         std::string("\x50\x00\x00\x00", 4) + std::string(1, '\0');
  for (const char* id : {"HQZ_4_7PRO", "POLISH", "POLISH", "VELTO 4.7", ">=2000"}) {
    std::string field = id;
    // Pads with blanks to 15 characters before the zero byte is added, so POLISH gets nine blanks
    // and takes 16 bytes.
    field.resize(15, ' ');
    field.push_back('\0');
    expected += field;
  }
  EXPECT_EQ(bytes.str().size(), 111u);
  EXPECT_EQ(bytes.str(), expected);
}

// The pause is the number of characters read times 1000 divided by ReadHintCharPS, but not below
// MinHintHidePause: 201 characters at 40 a second give 5025 ms, while 100 give 2500, which is
// raised to 5000. A speed of zero or less must not reach the division.
TEST_F(UtilitiesStartupTest, HintsStayShownTheirReadingTimeButAtLeastTheMinimum) {
  TCoreGlobals& g = CoreGlobals();
  const std::string link = "!Lhttp://example.com/\xA4";
  struct Case {
    int charsPerSecond;
    int minimum;
    std::string text;
    int ms;
  } const cases[] = {
      {40, 5000, std::string(100, 'a'), 5000},   // 2500 by the text
      {40, 5000, std::string(400, 'a'), 10000},  //
      {40, 5000, std::string(201, 'a'), 5025},   //
      {40, 5000, "", 5000},                      //
      // Link heads and ends are not read.
      {40, 5000, link + std::string(400, 'a') + "!l", 10000},
      // Halves go to the even neighbour: 62.5 and 187.5 ms.
      {16, 0, "a", 62},
      {16, 0, "aaa", 188},
      // No reading speed: the minimum alone.
      {0, 5000, std::string(400, 'a'), 5000},
      {-3, 700, std::string(400, 'a'), 700},
  };
  for (const Case& c : cases) {
    g.ReadHintCharPS = c.charsPerSecond;
    g.MinHintHidePause = c.minimum;
    EXPECT_EQ(HintHidePause(c.text), c.ms) << c.charsPerSecond << " " << c.text.size();
  }
}

// The flag says whether the locale's bytes are UTF-8. If they are, the text is converted to code
// page 1250, and one that cannot be converted becomes the point. If not, the code page is unknown,
// so the byte B7 gives the point although it would be a middle dot in code page 1250.
TEST_F(UtilitiesStartupTest, TheDecimalSeparatorOfTheLocaleAnswer) {
  struct Case {
    std::string locale;  // the locale's bytes
    bool utf8;
    std::string separator;  // code page 1250
  } const cases[] = {
      {",", true, ","},           {".", true, "."}, {"", true, "."},  // the locale gives none
      {"\xC2\xB7", true, "\xB7"},                                     // a middle dot, which the code page holds
      {"\xD9\xAB", true, "."},                                        // the Arabic separator, which it does not
      {"\xFF", true, "."},                                            // not UTF-8 at all
      {",", false, ","},                                              //
      {"", false, "."},                                               //
      {"\xB7", false, "."},                                           // a byte of an unknown code page
      {"::", true, "::"},                                             // longer separators are kept whole
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalSeparatorFromLocale(c.locale, c.utf8), c.separator) << c.locale;
}

TEST_F(UtilitiesStartupTest, TheDecimalSeparatorOfInstalledLocales) {
  EXPECT_EQ(LocaleDecimalSeparator("C"), ".");
  EXPECT_EQ(LocaleDecimalSeparator("POSIX"), ".");
  // A locale that cannot be read gives the point.
  EXPECT_EQ(LocaleDecimalSeparator("xx_NO.SUCH-LOCALE"), ".");
}

TEST_F(UtilitiesStartupTest, ALocaleWithADecimalCommaGivesTheComma) {
  test::TPolishLocale polish;
  HQZ_SKIP_WITHOUT_POLISH_LOCALE(polish);
  EXPECT_EQ(LocaleDecimalSeparator(test::TPolishLocale::kName), ",");
}

// On a Polish desktop Qt hands the whole C library the comma before the
// program starts: the program takes the comma as its own separator, while
// the C library's conversions, which its texts and readers are built on,
// keep the point.
TEST_F(UtilitiesStartupTest, AStartOnAPolishDesktopTakesTheCommaAndKeepsThePointForTheCLibrary) {
  test::TPolishLocale polish;
  HQZ_SKIP_WITHOUT_POLISH_LOCALE(polish);
  // The locale is already in place here, because StartUtilities reads the separator while it runs.
  // Stopping first makes sure that the start is not taken for a second one and skipped.
  StopUtilities();
  StartUtilities();
  EXPECT_EQ(CoreGlobals().DecimalSeparator, ",");
  char buffer[16];
  // snprintf and strtod follow the C library's numeric locale. If start-up left the comma there,
  // the output would read 3,14 and strtod would stop after the 0 in "0.5".
  std::snprintf(buffer, sizeof buffer, "%.2f", 3.14159);
  EXPECT_STREQ(buffer, "3.14");
  EXPECT_DOUBLE_EQ(std::strtod("0.5", nullptr), 0.5);
  EXPECT_EQ(FloatValueToStr(8, 2, 3.14159), "    3,14");
  EXPECT_EQ(FloatToTextTrim(2.5), "2,5");
  // FloatValueToStr reads the separator at each call, so a change takes effect at once without a
  // new start.
  CoreGlobals().DecimalSeparator = ".";
  EXPECT_EQ(FloatValueToStr(8, 2, 3.14159), "    3.14");
}
}  // namespace
}  // namespace hqz
