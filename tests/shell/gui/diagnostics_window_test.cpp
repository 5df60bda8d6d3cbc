// The diagnostics window over the project document's diagnostics list,
// read from a diagnostics file that a calculation run wrote: its picture,
// its rows, the jump from an item to the window that fixes it, Esc, and the
// placement it comes back to. The item error list jumps through the object
// it checked.
#include "shell/gui/diagnostics_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "core/base/codepage.h"
#include "core/checks/diagnostics_file.h"
#include "core/checks/error_item.h"
#include "core/gui/form_placement.h"
#include "core/objects/dat_object.h"
#include "core/settings/config_store.h"
#include "project/document/project_document.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "shell/err_file_data.h"
#include "shell/err_list_data.h"
#include "shell/err_test.h"
#include "shell/error_places.h"
#include "shell/errors_module.h"
#include "shell/gui/err_list.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Keeps each jump as one string, text then object then field, so a test can check the number of
// calls and their target together. An item with ObjectRef 12 and FieldId 3 is kept with the ending
// " @12:3".
class TRecordingPlace : public IErrorPlaceWindow {
 public:
  void ShowErrorPlace(const TErrorItem& item) override {
    Shown.push_back(item.GetText() + " @" + std::to_string(item.ObjectRef) + ":" + std::to_string(item.FieldId));
  }
  std::vector<std::string> Shown;
};

class DiagnosticsWindowTest : public TErrTest {
 protected:
  void SetUp() override {
    TErrTest::SetUp();
    ResetCatalogGlobals();
    OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
    InstallStageStandIns(modules);
    doc = std::make_unique<TDM_Dat>(modules);
  }
  void TearDown() override {
    // The document goes first, while the stores and the catalog globals it was set up with are
    // still there.
    doc.reset();
    CloseConfigStores();
    ResetCatalogGlobals();
    TErrTest::TearDown();
  }

  // The texts stand in the source as UTF-8 and are turned into code page 1250 here, so a new item
  // with Polish letters should be made through this helper.
  static std::unique_ptr<TErrorItem> Warning(const std::string& text, uint8_t level, uint16_t indent = 0) {
    auto item = TextItem(ToCp1250(text), indent);
    item->OwnLevel = level;
    return item;
  }
  // A calculation run that ended with warnings wrote the project's diagnostics file.
  void RunWithWarnings() {
    const std::string file = dir.File("projekt.hxe");
    {
      // The inner block ends the run object before the document is given the file name, so the
      // list is read from a finished file.
      TCalcRunDiagnostics run(CalcErrorsWriter(), file, false);
      ErrorsWriter()->Post(Warning("Pomieszczenie !B1.01!b: brak grzejnika.", 4));
      ErrorsWriter()->Post(Warning("Przegroda !BSZ1!b nie spełnia wymagań WT2008 (U = 0,35 > 0,30 W/(m2·K)).", 3));
      ErrorsWriter()->Post(Warning("Dla pomieszczenia przyjęto temperaturę domyślną.", 6, 1));
      auto placed = Warning(
          "Grzejnik w pomieszczeniu 1.02 ma zbyt małą moc w stosunku do obciążenia cieplnego "
          "pomieszczenia; dobierz większy grzejnik albo zmień parametry instalacji.",
          4);
      // Type 7 is the number under which a test installs its place window. The other items leave
      // these fields as TextItem made them, and a double click on the first of them opens nothing.
      placed->ErrorType = 7;
      placed->ObjectRef = 12;
      placed->FieldId = 3;
      placed->HelpContext = 55;
      ErrorsWriter()->Post(std::move(placed));
      auto done = Warning("Obliczenia zakończone.", 1);
      // This assigns the whole flag set rather than adding to it, so efDefault is the only flag
      // left on the closing item.
      done->Flags = TErrorItem::efDefault;
      ErrorsWriter()->Post(std::move(done));
      // A failed assertion here leaves only this helper, not the test that called it. The document
      // then gets no file name, and the count of 5 in the first test fails as well.
      ASSERT_TRUE(run.Finish());
    }
    doc->ErrFileData().SetFilename(file);
  }

  TTempDir dir{"diagnostics_window"};
  TProjectModules modules;
  std::unique_ptr<TDM_Dat> doc;
};

TEST_F(DiagnosticsWindowTest, ShowsTheListOfARunWithWarnings) {
  RunWithWarnings();
  ASSERT_EQ(doc->ErrFileData().Count(), 5);
  TF_Diagnostics* window = ShowDiagnosticsWindow(doc->ErrListData(), nullptr);
  ASSERT_NE(window, nullptr);
  window->resize(620, 300);
  QApplication::processEvents();
  EXPECT_EQ(window->windowTitle().toStdString(), "Diagnostyka");
  TErrList& list = *window->List();
  EXPECT_EQ(list.ErrListData(), &doc->ErrListData());
  EXPECT_EQ(list.ErrListData()->RowCount(), 5);
  // Rows count from 0 and their numbers from 1, so the fourth row shows 4. The closing item has a
  // row but no number.
  EXPECT_EQ(list.ErrListData()->Row(3)->Number, 4);
  EXPECT_EQ(list.ErrListData()->Row(4)->Number, kNoValueInt);
  // Opened again, the same window comes forward.
  EXPECT_EQ(ShowDiagnosticsWindow(doc->ErrListData(), nullptr), window);

  const QImage shot = window->grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/diagnostics_window.png"));
  // The check boxes in their level colours: red, pink, yellow.
  auto boxPixel = [&](int32_t row) {
    const QRect rect = list.RowRect(row);
    const int numberWidth = list.fontMetrics().horizontalAdvance(QString::number(row + 1) + ")");
    const QPoint p(list.CharWidth() / 2 + numberWidth + 10, rect.top() + ErrGlyphTop(list.CharHeight()) + 10);
    return shot.pixelColor(list.viewport()->mapTo(window, p)).rgb() & 0xFFFFFF;
  };
  // The first three items were posted with levels 4, 3 and 6, in that order.
  EXPECT_EQ(boxPixel(0), 0xFF0000u);
  EXPECT_EQ(boxPixel(1), 0xFF93FFu);
  EXPECT_EQ(boxPixel(2), 0xFFFF00u);
  // The long item wraps: its row is higher than a one-line row.
  EXPECT_GT(list.RowRect(3).height(), list.RowRect(0).height());
  window->close();
  QApplication::processEvents();
}

TEST_F(DiagnosticsWindowTest, AnItemGoesToTheWindowThatFixesIt) {
  RunWithWarnings();
  TRecordingPlace place;
  // The place is registered by address and lives on this test's stack, so it has to be taken out
  // again before the test ends.
  InstallErrorPlaceWindow(7, &place);
  TF_Diagnostics* window = ShowDiagnosticsWindow(doc->ErrListData(), nullptr);
  TErrList& list = *window->List();
  QApplication::processEvents();
  // An item of no kind opens nothing; the fourth names window 7, object 12, field 3.
  for (const int32_t row : {0, 3}) {
    const QRect rect = list.RowRect(row);
    // Three pixels into the text at half the row's height, which stays clear of the check box on
    // the left.
    const QPoint text(list.ErrListData()->Row(row)->TextLeft + 3, rect.top() + rect.height() / 2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, text);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, text);
  }
  // Two clicks and two double clicks gave one jump, so neither the single clicks nor the row
  // without a kind reached the place.
  ASSERT_EQ(place.Shown.size(), 1u);
  // The first 22 characters are plain ASCII, so the comparison holds in either encoding. The
  // ending " @12:3" is 6 characters long.
  EXPECT_EQ(place.Shown[0].substr(0, 22), "Grzejnik w pomieszczen");
  EXPECT_EQ(place.Shown[0].substr(place.Shown[0].size() - 6), " @12:3");
  // Enter works on the current row, which the last clicks left at the fourth item, so the same
  // place is shown a second time.
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(place.Shown.size(), 2u);
  InstallErrorPlaceWindow(7, nullptr);
  window->close();
  QApplication::processEvents();
}

// Data object and locator in one class, so the object set as the checked item is also the one
// asked to find the place.
class TLocatingObject : public TDatObject, public IErrorLocator {
 public:
  void LocateErrorItem(const TErrorItem& item) override { Located.push_back(item.GetText()); }
  std::vector<std::string> Located;
};

TEST_F(DiagnosticsWindowTest, TheItemErrorListJumpsThroughTheCheckedObject) {
  TDM_Errors errors;
  TLocatingObject object;
  errors.ItemErrData().AddItem(TextItem("pole puste"));
  errors.ItemErrData().NotifyChanged();
  std::vector<std::string> routed;
  errors.OnShowProjectError = [&](TErrListData&, TErrorItem& item) { routed.push_back(item.GetText()); };
  TErrList list;
  list.resize(300, 100);
  list.SetErrListData(&errors.ItemErrListData());
  list.show();
  QApplication::processEvents();
  // Without a locating object the item goes the project's way.
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(routed, std::vector<std::string>{"pole puste"});
  errors.ItemErrData().SetCheckedItem(&object);
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(object.Located, std::vector<std::string>{"pole puste"});
  // The locator replaces the project's way rather than adding to it, so the earlier count stays at
  // 1.
  EXPECT_EQ(routed.size(), 1u);
  // The object is declared after errors and so is destroyed before it. Clearing the pointer keeps
  // errors from holding an object that is gone.
  errors.ItemErrData().SetCheckedItem(nullptr);
  list.SetErrListData(nullptr);
}

TEST_F(DiagnosticsWindowTest, EscClosesItAndItComesBackWhereItWas) {
  RunWithWarnings();
  const std::string section = "ControlSize\\F_Diagnostics";
  {
    // QPointer turns null when the window is deleted, which lets the test see the freeing without
    // touching a dead pointer.
    QPointer<TF_Diagnostics> window = ShowDiagnosticsWindow(doc->ErrListData(), nullptr);
    window->setGeometry(60, 50, 500, 280);
    QApplication::processEvents();
    QTest::keyClick(window->List(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull()) << "closed and freed";
  }
  // The default of -1 can't be a real width, so a placement that was not written shows up as a
  // failure.
  EXPECT_EQ(ConfigReadInteger(section, "Width", kWindowPlacementStore, -1), 500);
  EXPECT_EQ(ConfigReadInteger(section, "Height", kWindowPlacementStore, -1), 280);
  // The first window was freed, so this is a new one and its size can only come from the store.
  TF_Diagnostics* window = ShowDiagnosticsWindow(doc->ErrListData(), nullptr);
  QApplication::processEvents();
  EXPECT_EQ(window->size(), QSize(500, 280));
  window->close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace hqz::test
