// The standard lookups over the desktop's own fonts and printers.
#include "records/gui/controls/std_look_ups_qt.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>

#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "records/lookups/system_lookups.h"

namespace hqz {
namespace {

class QtLookUpsTest : public ::testing::Test {
 protected:
  // The lookups work on shared globals. These are reset before the hooks go in and again in
  // TearDown, so no test starts from what another one filled.
  void SetUp() override {
    LoadDefaultStringTable();
    ResetLookUpGlobals();
    InstallSystemLookUpHooks();
  }
  void TearDown() override { ResetLookUpGlobals(); }
};

TEST_F(QtLookUpsTest, FontFamiliesSortedOnce) {
  TFontLookUp fonts;
  fonts.Fill();
  ASSERT_GT(fonts.Count(), 0);
  // The strict comparison checks two things at once: the order, and that no two neighbouring names
  // compare equal.
  for (int i = 1; i < fonts.Count(); ++i)
    EXPECT_LT(AnsiCompareText(fonts.Items(i - 1)->GetCaption(), fonts.Items(i)->GetCaption()), 0);
  TFontSizeLookUp sizes;
  sizes.SetFontName(fonts.Items(0)->GetCaption());
  EXPECT_GT(sizes.Count(), 0);
}

TEST_F(QtLookUpsTest, PrintersAsTheDesktopListsThem) {
  TPrinterLookUp printers;
  printers.RefreshPrinters();
  const int installed = static_cast<int>(QPrinterInfo::availablePrinterNames().size());
  EXPECT_EQ(LookUpGlobals().NoPrinter, installed == 0);
  // The list holds one row more than the installed printers, so with none installed it still has
  // one.
  EXPECT_EQ(printers.Count(), installed + 1);
  TPaperSourceLookUp bins;
  bins.SetPrinter(-1);
  EXPECT_EQ(bins.Count(), 0);  // the desktop has no paper sources to list
}

}  // namespace
}  // namespace hqz
