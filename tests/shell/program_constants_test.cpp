// The program's folders, its start-up look-ups and its shared modules.
#include "shell/program_constants.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup_globals.h"
#include "records/lookups/lookup_glyphs.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "shell/identity_lists.h"
#include "shell/resource_modules.h"
#include "support/message_test.h"

namespace hqz {
namespace {

// Sets up the program's folders, start-up ids and shared glyph, style and menu modules, and checks
// what they leave in the global state. The glyph and style modules publish themselves when built
// and withdraw when destroyed, so the tests put them in inner blocks and read the globals both
// inside and after. Messages are recorded in boxes.Calls instead of being shown. The program
// constants and the environment variable outlive a test, so TearDown clears them before the base
// class cleans up.
class ProgramConstantsTest : public test::TMessageTest {
 protected:
  void TearDown() override {
    ResetProgramConstants();
    qunset();
    TMessageTest::TearDown();
  }
  static void qunset() { unsetenv("XDG_DATA_HOME"); }
};

TEST_F(ProgramConstantsTest, FoldersOfAnInstalledProgram) {
  // The variable has to be set before the call below, which derives the shared documentation
  // folder from it.
  setenv("XDG_DATA_HOME", "/home/anna/.data", 1);
  SetProgramFolders("/usr/bin/", "/usr/share/hqz");
  const TCoreGlobals& g = CoreGlobals();
  // The program folder loses its trailing slash while the catalogue folders end with one, which
  // matters to code that joins paths.
  EXPECT_EQ(g.ProgramFolder, "/usr/bin");
  // The catalogue folder's name holds a blank.
  EXPECT_EQ(g.CatalogueFolder, "/usr/share/hqz/Dane katalogowe HQZ/");
  EXPECT_EQ(g.CatalogueDocFolder, "/usr/share/hqz/Dane katalogowe HQZ/Dokumentacja/");
  EXPECT_EQ(g.ReportsFolder, "/usr/share/hqz/Dane katalogowe HQZ/Raporty/");
  EXPECT_EQ(g.FormatsFolder, "/usr/share/hqz/Dane katalogowe HQZ/Formaty/");
  EXPECT_EQ(g.SharedDocFolder, "/home/anna/.data/Vantrel/Documentation/");
  EXPECT_EQ(g.DefaultSharedDocFolder, g.SharedDocFolder);
}

TEST_F(ProgramConstantsTest, FindsItsLanguageFirmAndProgram) {
  TDM_Languages languages;
  TDM_Firms firms;
  TDM_Programs programs;
  // Only the part before the first "|" stays of a language's identifier.
  EXPECT_EQ(languages.LUp_Languages().ItemById(0)->GetIdStr(), "POL");
  EXPECT_EQ(languages.LUp_Languages().ItemById(13)->GetIdStr(), "LITRUS");
  EXPECT_EQ(languages.LUp_Languages().Count(), 20);
  EXPECT_EQ(languages.LUp_CharSets().ItemByIdStr("CZE")->GetId(), 405);
  ResolveProgramIds(&languages.LUp_Languages(), &firms.LUp_Firms(), &programs.LUp_Programs());
  EXPECT_TRUE(boxes.Calls.empty());
  // 0 is a real id here, that of "POL", so it cannot be read as "not found"; kNoValueInt has that
  // role.
  EXPECT_EQ(ProgramConstants().LanguageId, 0);
  EXPECT_EQ(ProgramConstants().FirmId, 1);
  EXPECT_EQ(ProgramConstants().ProgramId, 11);
}

TEST_F(ProgramConstantsTest, AMissingFirmIsToldOnceAndLeavesTheNoValue) {
  TDM_Languages languages;
  TDM_Programs programs;
  TLookUp firms;
  // The list holds one firm, but not the wanted one, so the look-up fails on a list that is not
  // empty.
  firms.GetItemList().Add(std::make_unique<TLookUpItem>("Zelmor", 0, "ZEL|ZELMOR|0"));
  ResolveProgramIds(&languages.LUp_Languages(), &firms, &programs.LUp_Programs());
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Text, "Firm QVL not found.");
  EXPECT_EQ(boxes.Calls[0].Caption, ToCp1250("Velto HQZ - Błąd"));
  EXPECT_EQ(ProgramConstants().FirmId, kNoValueInt);
  // The look-ups are independent: the missing firm does not stop the language and the program from
  // being found.
  EXPECT_EQ(ProgramConstants().LanguageId, 0);
  EXPECT_EQ(ProgramConstants().ProgramId, 11);
}

TEST_F(ProgramConstantsTest, TheGlyphModuleIsTheSharedListWhileItExists) {
  {
    TDM_Glyphs glyphs;
    EXPECT_EQ(LookUpGlobals().GlyphList, &glyphs.ImageList());
    EXPECT_EQ(glyphs.ImageCount(), glyphs.ImageList().Count());
    EXPECT_EQ(GetStateGlyph(2), &glyphs.ImageList().Image(25));
    EXPECT_EQ(GetStateGlyph(3), &glyphs.ImageList().Image(43));
    // A state without a glyph gives null, so callers have to test the result.
    EXPECT_EQ(GetStateGlyph(1), nullptr);
    ASSERT_TRUE(RecordsGlobals().StateGlyph);
    EXPECT_EQ(RecordsGlobals().StateGlyph(4), &glyphs.ImageList().Image(26));
    EXPECT_EQ(glyphs.SmallImageList().Width(), 12);
    EXPECT_EQ(glyphs.Wzorek().Width(), 8);
  }
  // The pointer is cleared with the module; otherwise it would point into a destroyed list.
  EXPECT_EQ(LookUpGlobals().GlyphList, nullptr);
  TDM_UserGlyphs user;
  ASSERT_EQ(user.LookUp().Count(), 10);
  EXPECT_EQ(user.LookUp().Items(9)->GetImageIndex(), 9);
  EXPECT_EQ(user.LookUp().Items(0)->GetId(), kNoValueInt);
  EXPECT_EQ(user.ImageList().TransparentColor, clFuchsia);
}

// The built-in glyphs are held as they are; a list another module installed
// is copied, whole after that module has gone.
TEST_F(ProgramConstantsTest, TheGlyphModuleHoldsTheBuiltInListAndCopiesAnInstalledOne) {
  const TImageList& builtIn = SharedGlyphs();
  {
    TDM_Glyphs first;
    EXPECT_EQ(&first.ImageList(), &builtIn);
    TDM_Glyphs second;
    // The first module is already installed when the second is built, so the second makes a copy
    // at another address with equal pixels.
    EXPECT_NE(&second.ImageList(), &builtIn);
    ASSERT_EQ(second.ImageList().Count(), builtIn.Count());
    for (int i = 0; i < builtIn.Count(); ++i)
      EXPECT_EQ(second.ImageList().Image(i).Pixels(), builtIn.Image(i).Pixels()) << i;
    EXPECT_EQ(LookUpGlobals().GlyphList, &second.ImageList());
  }
  EXPECT_EQ(LookUpGlobals().GlyphList, nullptr);
  auto installed = std::make_unique<TImageList>();
  // One red image differs from the built-in list in both count and colour, so the two cannot be
  // confused below.
  installed->Add(TBitmap(16, 16, clRed));
  LookUpGlobals().GlyphList = installed.get();
  {
    TDM_Glyphs glyphs;
    // Destroying the source while the module lives shows that the pixels were really copied and
    // that the global points to the copy.
    installed.reset();
    ASSERT_EQ(glyphs.ImageList().Count(), 1);
    EXPECT_EQ(glyphs.ImageList().Image(0).Pixel(3, 3), clRed);
    EXPECT_EQ(LookUpGlobals().GlyphList, &glyphs.ImageList());
  }
  // The module leaves null behind and does not put back the earlier list, which no longer exists.
  EXPECT_EQ(LookUpGlobals().GlyphList, nullptr);
}

TEST_F(ProgramConstantsTest, StylesAndTheSelectionColours) {
  // Red highlight: 255 + 183 is held at 255.
  EXPECT_EQ(LightenedColor(0x0000FF, 183, 163, 111), 255 | (163 << 8) | (111 << 16));
  {
    TDM_Styles styles(0x0000FF);
    EXPECT_EQ(styles.Style("St_Flat_Selection")->Color, 255 | (163 << 8) | (111 << 16));
    // The focused selection adds less to green and blue, 136 and 92, so it is the stronger red of
    // the two.
    EXPECT_EQ(styles.Style("St_Flat_FocusedSelection")->Color, 255 | (136 << 8) | (92 << 16));
    EXPECT_EQ(styles.Style("St_DefaultItem")->Color, 13169862);
    EXPECT_EQ(styles.Style("St_RtfExportL0Caption")->FontStyle, fsBold | fsUnderline);
    EXPECT_EQ(styles.Style("nothing"), nullptr);
    EXPECT_EQ(RecordsGlobals().TabHeaderBackColor, 14408667);
    EXPECT_EQ(RecordsGlobals().ValueStyles.CalculatedValueBack, 16711634);
  }
  // The header colour is withdrawn with the styles module, so it holds just while that module
  // exists.
  EXPECT_EQ(RecordsGlobals().TabHeaderBackColor, clNone);
  TDM_dxBarPopUpMenus menus;
  ASSERT_NE(menus.Container("PMC_PlotPrev"), nullptr);
  EXPECT_FALSE(menus.Container("PMC_PlotPrev")->ManualLineReduction);
  EXPECT_TRUE(menus.Container("PMC_ErrList")->ManualLineReduction);
  EXPECT_STREQ(menus.Container("PMC_Edit")->MenuName, "PM_EDIT");
}

}  // namespace
}  // namespace hqz
