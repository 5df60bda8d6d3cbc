/*
 * Sets up and takes down the state shared through CoreGlobals and DrawingGlobals. The
 * UtilitiesStarted flag makes a second start or a second stop do nothing, and a start after a stop
 * builds everything anew. The accessors for the symbol-library signatures and the work image list
 * create their object on demand, so they also work outside that span. StartUtilities puts new
 * objects in place of such early ones, so references to them must not be kept across a start or
 * stop.
 */
#include "core/utilities_startup.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/collections/core_classes.h"
#include "core/collections/object_collection.h"
#include "core/desktop/platform_queries.h"
#include "core/drawing/drawing_globals.h"
#include "core/drawing/image_list.h"
#include "core/input/calc_express.h"
#include "core/messages/program_ids.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "core/text/markup_text.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/values/no_value.h"

namespace hqz {

namespace {

constexpr char kLanguageName[] = "POLISH";
constexpr size_t kHeaderIdLength = 15;

// Serves both StartUtilities and the on-demand accessor, so the signatures are the same whichever
// creates them.
std::unique_ptr<TFileVerInfo> NewSymbolLibrarySignatures() {
  return std::make_unique<TFileVerInfo>(TFileVerInfo::CreateVersions("APPSYSBL4.00", "KVQSYSBL1.51", "KVQSYSBL1.50",
                                                                     "KVQSYSBL1.10", "KVQSYSBL1.00", true));
}

// A header id: trimmed, upper case, cut or padded with blanks to 15 characters.
std::string HeaderId(std::string_view text) {
  // The comparison is unsigned because code-page letters above 127 would be negative as signed
  // characters and be trimmed as blanks. Tabs and other control characters are trimmed too.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string id = AnsiUpperCase(text);
  // One resize does both jobs: "POLISH" gains nine blanks, and a longer id loses its tail.
  id.resize(kHeaderIdLength, ' ');
  return id;
}

// Ids 1 to 4 name the program; the project-file kinds add the header version
// and the fifth id.
void SetFileHeaderValues() {
  // Reads ProgramFamilyId and a string-table text, so both must be in place before this runs.
  SetFileHeaderIds(HeaderId(CoreGlobals().ProgramFamilyId), HeaderId(kLanguageName), HeaderId(kLanguageName),
                   HeaderId(FirmName() + " " + LoadStr(kStrVersion)), "");
  InitProjectFileKinds();
}

void ClearMessageCaptions(TCoreGlobals& g) {
  g.HelpCaption.clear();
  g.ConfirmationCaption.clear();
  g.ErrorCaption.clear();
  g.WarningCaption.clear();
  g.SeriousWarningCaption.clear();
}

void ClearProgramFolders(TCoreGlobals& g) {
  for (std::string* folder : {&g.ProgramFolder, &g.CatalogueFolder, &g.CatalogueDocFolder, &g.SharedDocFolder,
                              &g.DefaultSharedDocFolder, &g.ReportsFolder, &g.FormatsFolder})
    folder->clear();
}

}  // namespace

// Falls back to "." when the locale gives no text or one that cannot be used. Outside UTF-8 the
// bytes are in an unknown encoding, so only plain ASCII is accepted; in UTF-8 the text must
// survive the way to the code page and back.
std::string DecimalSeparatorFromLocale(std::string_view localeText, bool utf8) {
  std::string separator;
  if (utf8) {
    separator = ToCp1250(localeText);
    // A character the code page cannot hold would come back as "?".
    if (ToUtf8(separator) != localeText) separator.clear();
  } else if (std::all_of(localeText.begin(), localeText.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    separator = localeText;
  }
  return separator.empty() ? "." : separator;
}

std::string LocaleDecimalSeparator(const char* localeName) {
  // A separate locale object is queried, which leaves the locale of the process alone. LC_NUMERIC
  // supplies the separator and LC_CTYPE the name of its encoding.
  locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, localeName, static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return ".";
  const char* radix = nl_langinfo_l(RADIXCHAR, locale);
  const char* codeset = nl_langinfo_l(CODESET, locale);
  const std::string_view set = codeset ? codeset : "";
  // Copied into a string before freelocale, because the texts returned by nl_langinfo_l may not be
  // used once the locale is freed.
  const std::string separator =
      DecimalSeparatorFromLocale(radix ? radix : "", set == "UTF-8" || set == "utf8" || set == "UTF8");
  freelocale(locale);
  return separator;
}

int HintHidePause(std::string_view hintText) {
  const TCoreGlobals& g = CoreGlobals();
  // A rate of zero or less would make the division below meaningless, so the minimum pause
  // applies.
  if (g.ReadHintCharPS <= 0) return g.MinHintHidePause;
  // Link markup is taken out first so that it does not lengthen the pause. With a rate of 20, 100
  // remaining characters give 100 / 20 * 1000 = 5000.
  const double length = static_cast<double>(RemoveLinkMarkup(hintText).size());
  const double reading = RoundHalfEven(length / g.ReadHintCharPS * 1000.0);
  const double limit = std::numeric_limits<int32_t>::max();
  // The limit is applied while the value is still a double, since converting one beyond the
  // int32_t range is undefined.
  return std::max(g.MinHintHidePause, static_cast<int32_t>(std::min(reading, limit)));
}

TFileVerInfo& SymbolLibrarySignatures() {
  auto& signatures = CoreGlobals().SharedSymbolLibrarySignatures;
  // After StopUtilities has released the object, the next call creates it again.
  if (!signatures) signatures = NewSymbolLibrarySignatures();
  return *signatures;
}

TImageList& WorkImageList() {
  auto& list = DrawingGlobals().SharedWorkImageList;
  if (!list) list = std::make_unique<TImageList>();
  return *list;
}

bool UtilitiesStarted() { return CoreGlobals().UtilitiesStarted; }

void StartUtilities() {
  TCoreGlobals& g = CoreGlobals();
  if (g.UtilitiesStarted) return;
  // The start values are those of a fresh TCoreGlobals; they are applied here
  // in start-up order, beside the objects created for them.
  const TCoreGlobals start;

  g.TestMode = start.TestMode;
  g.ReadHintCharPS = start.ReadHintCharPS;
  g.MinHintHidePause = start.MinHintHidePause;

  g.SharedSymbolLibrarySignatures = NewSymbolLibrarySignatures();

  ClearProgramFolders(g);
  g.InsertNewItemBefore = start.InsertNewItemBefore;
  g.RoomNoStep1000 = start.RoomNoStep1000;

  g.SharedCalcExpress = std::make_shared<TQKCalcExpress>();
  g.DefaultItemStyleFlat = start.DefaultItemStyleFlat;
  DetectWindowsVersion();
  g.ColorLighteningFactor = start.ColorLighteningFactor;

  g.DecimalSeparator = LocaleDecimalSeparator();
  // The program puts its own separator into the texts it shows; the C
  // library's conversions (printf, strtod) keep the point whatever the
  // desktop's locale, which Qt hands the whole C library at its start.
  setlocale(LC_NUMERIC, "C");

  g.ProjectFileName.clear();
  g.SharedCheckResult = std::make_shared<TCheckResult>();

  // StandardFont has to be set first, because the three fonts below take their value from it.
  DrawingGlobals().StandardFont = TDrawingGlobals{}.StandardFont;
  DrawingGlobals().PrintoutFont = DrawingGlobals().StandardFont;
  DrawingGlobals().TableFont = DrawingGlobals().StandardFont;
  DrawingGlobals().ExportFont = DrawingGlobals().StandardFont;

  g.RunMode = start.RunMode;
  DrawingGlobals().WorkBitmap = std::make_unique<TBitmap>();
  DrawingGlobals().SharedWorkImageList = std::make_unique<TImageList>();
  // The key tells which image the work bitmap holds, so it is reset together with the new bitmap.
  DrawingGlobals().WorkBitmapImageKey = TDrawingGlobals{}.WorkBitmapImageKey;
  g.PullDownDelay = start.PullDownDelay;
  g.MessageBoxesEnabled = start.MessageBoxesEnabled;
  g.DownloadCancelled = start.DownloadCancelled;

  g.SharedScratchCollection = std::make_shared<TObjectCollection>();
  g.DataVersion = start.DataVersion;
  RegisterCoreClasses();

  // The string table comes first because the header ids contain one of its texts.
  // SetFileHeaderValues also needs the family id, so it follows InitProgramIdentifiers.
  LoadDefaultStringTable();
  InitMessageCaptions();
  InitProgramIdentifiers();
  SetFileHeaderValues();

  // Set last: if a step above throws, the flag stays false and the next call runs the whole start
  // again.
  g.UtilitiesStarted = true;
}

// Releases the objects and clears the texts set at start-up. Plain settings such as RunMode, and
// the fonts, are not reset here; the next StartUtilities gives them their start values.
void StopUtilities() {
  TCoreGlobals& g = CoreGlobals();
  if (!g.UtilitiesStarted) return;

  FileHeaderIds() = TFileHeaderIds{};
  g.ProgramId.clear();
  g.ProgramFamilyId.clear();
  ClearMessageCaptions(g);

  CloseConfigStores();

  DrawingGlobals().WorkBitmap.reset();
  // A new work bitmap holds no image, whatever the key said of the old one.
  DrawingGlobals().WorkBitmapImageKey = 0;
  DrawingGlobals().SharedWorkImageList.reset();

  // The first three objects are held by shared pointers, so a reset gives up only this share and
  // another holder would keep its object alive.
  g.SharedScratchCollection.reset();
  g.SharedCheckResult.reset();
  g.SharedCalcExpress.reset();
  g.SharedSymbolLibrarySignatures.reset();
  ClearProgramFolders(g);
  g.ProjectFileName.clear();
  // Numbers formatted after shut-down still need a separator.
  g.DecimalSeparator = TCoreGlobals{}.DecimalSeparator;

  g.UtilitiesStarted = false;
}

}  // namespace hqz
