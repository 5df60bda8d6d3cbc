/*
 * Drives a diagram window with two charts through selection, saving, copying and printing, and
 * checks what reaches the widgets, the files, the clipboard and the config store. The fixture
 * opens the config stores before a window is built, because the window takes its chart index from
 * them. Saving is steered by a global hook that answers in place of the file dialog, and refusals
 * are read from the message boxes the base fixture records. Printing goes through a second set of
 * global hooks, which the print test sets and clears itself.
 */
#include "controls/gui/chart/custom_diagram.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "controls/gui/chart/chart_view.h"
#include "core/files/file_ops.h"
#include "core/objects/component.h"
#include "core/settings/config_store.h"
#include "core/testing/recording_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/tab_dialogs_qt.h"
#include "records/tables/db_tab_data.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// A diagram window with a temperature chart and a pressure chart.
class TTestDiagram : public TF_CustomDiagram {
 public:
  // With select false no chart is current and the index stays -1, the state the enabling test
  // starts from. Otherwise the stored chart is selected last, after the loop, since an index can
  // only be checked against charts already in Charts().
  explicit TTestDiagram(bool select = true) : TF_CustomDiagram(nullptr, "F_TestDiagram") {
    auto* layout = new QVBoxLayout(ContentArea());
    for (const char* name : {"ChartT", "ChartP"}) {
      auto* view = new TQKChartView(ContentArea(), name);
      TQKChart& chart = view->Chart();
      chart.Title.Text = {name};
      chart.Gradient = {true, clWhite, RGB(255, 255, 192)};
      TChartSeries* line = chart.AddSeries(TSeriesKind::Line, "S_T");
      line->Title = "Temperatura";
      line->LinePenWidth = 2;
      // Both charts get this same falling line, from 20 down to -20, so the left axis has to span
      // zero.
      for (const auto& [x, t] :
           std::vector<std::pair<double, double>>{{-0.1, 20}, {0, 18.05}, {0.1, 10.56}, {0.5, -19.4}, {0.6, -20}})
        line->AddXY(x, t);
      chart.LeftAxis.Title = "q";
      chart.LeftAxis.TitleFont = {"Symbol", 10, 0, clBlack, SYMBOL_CHARSET};
      if (std::string(name) == "ChartP") {
        // Pressures on the right axis, the legend below.
        chart.Legend.Alignment = TLegendAlignment::laBottom;
        chart.RightAxis.Title = "P [Pa]";
        TChartSeries* ps = chart.AddSeries(TSeriesKind::Point, "S_PsPoints");
        // The title has a letter outside ASCII and so goes through the _cp literal; the ASCII
        // titles do without it.
        ps->Title = "Ciśnienie nasycenia"_cp;
        ps->SeriesColor = RGB(0, 0, 255);
        // Pressures reach 2338 while the temperatures stay within 20 of zero; on one shared axis
        // the temperature line would look flat.
        ps->VertAxis = TVertAxis::aRightAxis;
        ps->Pointer.Style = TPointerStyle::psCircle;
        ps->Pointer.HorizSize = ps->Pointer.VertSize = 3;
        ps->Pointer.BrushColor = clWhite;
        ps->Marks.ValueFormat = "#,##0";
        ShowSeriesMarks(*ps, false, true, false);
        for (const auto& [x, p] :
             std::vector<std::pair<double, double>>{{-0.1, 2338}, {0, 2070}, {0.1, 1275}, {0.5, 125}})
          ps->AddXY(x, p);
      }
      layout->addWidget(view);
      // The order of insertion is the chart index and the table row: ChartT is 0, ChartP is 1.
      Charts().push_back(view);
    }
    resize(600, 500);
    if (select) SelectStoredChart();
  }
};

class TCustomDiagramTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    OpenConfigStores("Family", "Program", dir_.Path() + "/config/user", dir_.Path() + "/config/system");
    // A copy is taken before a test can replace a hook, so TearDown can put back exactly what was
    // there.
    saved_ = DiagramHooks();
  }
  void TearDown() override {
    // The hook set by AnswerSaveDialog captures this fixture, so it must be gone before the
    // fixture is destroyed.
    DiagramHooks() = saved_;
    CloseConfigStores();
    TMessageTest::TearDown();
  }
  // The save dialog answers Name, or cancels when Name is empty; the preset names are kept.
  void AnswerSaveDialog(const std::string& name) {
    DiagramHooks().AskPictureFileName = [this, name](QWidget*, std::string& fileName) {
      // fileName comes in as the preset and goes out as the answer. The preset is recorded before
      // the cancel check, so a cancelled dialog counts in presets_ too.
      presets_.push_back(fileName);
      if (name.empty()) return false;
      fileName = name;
      return true;
    };
  }
  TTempDir dir_{"hqz_custom_diagram"};
  TDiagramHooks saved_;
  std::vector<std::string> presets_;
};

TEST_F(TCustomDiagramTest, TheWindowHasItsButtonsActionsAndMenuAndDrawsItsCharts) {
  TTestDiagram form;
  form.show();
  // Positions, sizes and the grabbed picture depend on the layout, which Qt applies when the
  // window is shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  struct TCase {
    QPushButton* Button;
    QAction* Action;
    const char* Name;
    const char* Text;
  };
  const TCase cases[] = {
      {form.BitBtn3(), form.act_Copy(), "BitBtn3", "Kopiuj do schowka"},
      {form.BitBtn1(), form.act_Save(), "BitBtn1", "Zachowaj ..."},
      {form.BitBtn2(), form.act_Print(), "BitBtn2", "Drukuj ..."},
      {form.BitBtn4(), form.act_Close(), "BitBtn4", "Zamknij"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Button->objectName(), c.Name);
    EXPECT_EQ(c.Button->text(), QString::fromUtf8(c.Text));
    EXPECT_EQ(c.Action->text(), QString::fromUtf8(c.Text));
    EXPECT_EQ(c.Button->size(), QSize(124, 25));
    EXPECT_TRUE(c.Button->isEnabled());
  }
  // Only two pairs are compared: copy stands left of save, and print left of close.
  EXPECT_LT(form.BitBtn3()->x(), form.BitBtn1()->x());
  EXPECT_LT(form.BitBtn2()->x(), form.BitBtn4()->x());
  EXPECT_EQ(form.act_Copy()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(form.act_Save()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  // Closing is left out of the popup menu, though it has a button and an action.
  EXPECT_EQ(form.dxBarPopupMenu()->actions(), (QList<QAction*>{form.act_Copy(), form.act_Save(), form.act_Print()}));
  EXPECT_EQ(form.ChartIndex(), 0);
  // The popup menu hangs on the current chart alone, so the second chart has none until it is
  // selected.
  EXPECT_EQ(form.CurrentChart()->PopupMenu(), form.dxBarPopupMenu());
  EXPECT_EQ(form.Charts()[1]->PopupMenu(), nullptr);
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(form.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/custom_diagram.png"));
}

TEST_F(TCustomDiagramTest, CopySavePrintAreEnabledOnlyWhileAVisibleChartIsCurrent) {
  TTestDiagram form(false);
  EXPECT_EQ(form.ChartIndex(), -1);
  EXPECT_EQ(form.CurrentChart(), nullptr);
  for (QAction* a : {form.act_Copy(), form.act_Save(), form.act_Print()}) EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(form.act_Close()->isEnabled());
  form.SetCurrentChart(1);
  // The form is never shown in this test, so Qt's isVisible() is false for both charts throughout.
  // The actions are enabled all the same: what counts is whether the chart itself was hidden.
  for (QAction* a : {form.act_Copy(), form.act_Save(), form.act_Print()}) EXPECT_TRUE(a->isEnabled());
  EXPECT_FALSE(form.BitBtn3()->isEnabled() == false);
  form.CurrentChart()->hide();
  for (QAction* a : {form.act_Copy(), form.act_Save(), form.act_Print()}) EXPECT_FALSE(a->isEnabled());
  // The button follows its action without being set separately.
  EXPECT_FALSE(form.BitBtn1()->isEnabled());
  form.CurrentChart()->show();
  EXPECT_TRUE(form.act_Print()->isEnabled());
  // An index beyond the charts is not taken.
  form.SetCurrentChart(2);
  EXPECT_EQ(form.ChartIndex(), 1);
}

TEST_F(TCustomDiagramTest, TheChartIndexIsKeptBetweenRunsAndAStoredIndexBeyondTheChartsGivesTheFirst) {
  struct TCase {
    int Stored;  // -1: none stored
    int Current;
  };
  // The case with nothing stored must come first, because each form leaves an index in the store
  // for the next pass. With two charts only 0 and 1 are valid, so 2 and 255, the largest byte,
  // both fall back to 0.
  for (const TCase c : {TCase{-1, 0}, TCase{1, 1}, TCase{2, 0}, TCase{255, 0}}) {
    SCOPED_TRACE(c.Stored);
    if (c.Stored >= 0) ConfigWriteByte(static_cast<uint8_t>(c.Stored), "F_TestDiagram\\Chart", "Index", 1);
    {
      TTestDiagram form;
      EXPECT_EQ(form.ChartIndex(), c.Current);
    }
    // The default of 99 would come back if nothing had been stored, so a match proves that the
    // form wrote its index, also when it corrected a bad one.
    EXPECT_EQ(ConfigReadByte("F_TestDiagram\\Chart", "Index", 1, 99), c.Current);
  }
  {
    TTestDiagram form;
    form.SetCurrentChart(1);
  }
  EXPECT_EQ(ConfigReadByte("F_TestDiagram\\Chart", "Index", 1, 99), 1);
}

TEST_F(TCustomDiagramTest, SavingWritesABitmapForBmpInAnyCaseAndSvgOtherwise) {
  TTestDiagram form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QSize size = form.CurrentChart()->size();
  struct TCase {
    const char* Name;
    bool Bitmap;
  };
  const TCase cases[] = {{"a.BMP", true}, {"b.bmp", true}, {"c.emf", false}, {"d", false}, {"e.svg", false}};
  // The dialog is offered the name of the last save: empty at first, then the path of a.BMP when
  // b.bmp is about to be saved.
  std::string previous;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = dir_.File(c.Name);
    AnswerSaveDialog(file);
    form.act_Save()->trigger();
    ASSERT_FALSE(presets_.empty());
    EXPECT_EQ(presets_.back(), previous);
    previous = file;
    // The file is read under the very name given, so "d" gets no extension added and "c.emf" keeps
    // its own although its content is SVG.
    const std::string bytes = ReadFileBytes(file);
    if (c.Bitmap) {
      EXPECT_EQ(bytes.substr(0, 2), "BM");
      QImage image;
      ASSERT_TRUE(image.load(QString::fromStdString(file), "BMP"));
      EXPECT_EQ(image.size(), size);
      EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    } else {
      EXPECT_EQ(bytes.substr(0, 5), "<?xml");
      QSvgRenderer svg(QByteArray::fromStdString(bytes));
      EXPECT_TRUE(svg.isValid());
      // Both formats take their dimensions from the chart widget: pixels in the bitmap, the view
      // box in the SVG.
      EXPECT_EQ(svg.viewBox().size(), size);
    }
  }
}

TEST_F(TCustomDiagramTest, ACancelledDialogWritesNothingAndAFailedExportLeavesTheOldFileWhole) {
  TTestDiagram form;
  AnswerSaveDialog("");
  form.act_Save()->trigger();
  EXPECT_EQ(presets_.size(), 1u);
  std::set<std::string> written = FolderEntries(dir_.Path());
  // The folder of the config stores lies in the same temporary directory and is no result of the
  // save.
  written.erase("config");
  EXPECT_TRUE(written.empty());
  EXPECT_TRUE(boxes.Calls.empty());

  // A read-only file is refused and named; it keeps its bytes.
  const std::string locked = dir_.File("zablokowany.svg");
  WriteFileBytes(locked, "old");
  // The rights are taken away only after the old content is written, which needs a writable file.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  AnswerSaveDialog(locked);
  form.act_Save()->trigger();
  EXPECT_EQ(ReadFileBytes(locked), "old");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("zablokowany.svg"), std::string::npos) << boxes.LastText();

  // A folder that does not exist: nothing is written, the box names the file.
  const std::string missing = dir_.File("brak/rysunek.bmp");
  AnswerSaveDialog(missing);
  form.act_Save()->trigger();
  EXPECT_FALSE(std::filesystem::exists(missing));
  // The recorder keeps the earlier box, so the second refusal brings the count to 2.
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_NE(boxes.LastText().find("rysunek.bmp"), std::string::npos) << boxes.LastText();

  // A writable file becomes the backup of the new one.
  const std::string old = dir_.File("stary.svg");
  WriteFileBytes(old, "old");
  AnswerSaveDialog(old);
  form.act_Save()->trigger();
  EXPECT_EQ(ReadFileBytes(BackupFileName(old)), "old");
  EXPECT_EQ(ReadFileBytes(old).substr(0, 5), "<?xml");
}

TEST_F(TCustomDiagramTest, CopyPutsSvgAndABitmapOnTheClipboard) {
  TTestDiagram form;
  // Emptying the clipboard first ensures that what is found below comes from this copy.
  QApplication::clipboard()->clear();
  form.act_Copy()->trigger();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat("image/svg+xml"));
  EXPECT_TRUE(QSvgRenderer(data->data("image/svg+xml")).isValid());
  // Both formats sit in one set of mime data, so the receiving program can take whichever it
  // supports.
  ASSERT_TRUE(data->hasImage());
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), form.CurrentChart()->size());
}

TEST_F(TCustomDiagramTest, TheTableHasOneRowPerChartDrawnIntoItsCellAndPrintsThroughThePreview) {
  TTestDiagram form;
  TDBTabDataEx& table = form.DBTabData();
  EXPECT_EQ(table.GetCount(), 2);
  EXPECT_EQ(table.GetRowPrnLinesNo(1, 8, 16, 50, 600), 20);
  TCustomQKDBRecord* record = nullptr;
  TStreamableObject* object = nullptr;
  form.DBTabDataGetRowRecordAndObject(1, record, object);
  EXPECT_EQ(record, &form.R_Diagram());
  EXPECT_EQ(object, &form.DataOwner());
  // The style starts as zero, so the 'N' below can only come from the handler.
  char style = 0;
  ASSERT_TRUE(form.PF_Diagram().OnGetTabCellStyle);
  form.PF_Diagram().OnGetTabCellStyle(form.PF_Diagram(), style);
  EXPECT_EQ(style, 'N');
  EXPECT_EQ(form.PF_Diagram().GetDisplayLength(), 80);

  TRecordingCanvas canvas;
  bool border = false;
  // Row 1 is the second chart, so its title must turn up among the texts drawn. Axis titles and
  // legend entries may be text runs as well, hence the search through all of them.
  EXPECT_TRUE(table.OwnerDrawCell(canvas, 1, nullptr, border, 0, {0, 0, 800, 400}, 8, 0));
  bool title = false;
  for (const TCanvasRecord& r : canvas.TextRuns()) title = title || r.Text == "ChartP";
  EXPECT_TRUE(title);

  std::vector<std::string> previews;
  // The lambda holds references to locals of this test, which is why the hooks are reset before it
  // ends.
  TablePrintHooks().PrintPreview = [&](TCustomTabData& t, const std::string& header, bool, const std::string&) {
    EXPECT_EQ(&t, &table);
    previews.push_back(header);
  };
  // The table's title is what the preview receives as its header, so it is set before printing
  // starts.
  table.SetTabTitle("Wykresy");
  InstallQtTabDataDialogs();
  form.act_Print()->trigger();
  UninstallQtTabDataDialogs();
  TablePrintHooks() = {};
  EXPECT_EQ(previews, std::vector<std::string>{"Wykresy"});
}

}  // namespace
}  // namespace hqz::test
