// The bitmap and icon file viewer: its controls, the files it lists and how
// it paints them, the folder box and tree, the folder watch, and the
// options taking effect at once.
#include "controls/gui/icons/bmp_view_window.h"

#include <QApplication>
#include <QEvent>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <chrono>
#include <filesystem>
#include <optional>

#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/icons/bmp_list.h"
#include "controls/icons/bmp_view_options.h"
#include "controls/icons/icon_window_fixture.h"
#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/field.h"

namespace hqz::test {
namespace {

class BmpViewWindowTest : public TIconWindowTest {
 protected:
  // The window shown over the pictures folder.
  void Open(TF_BMPViewAppl& window) {
    // The option holds its path as CP1250 text, hence the conversion. The folder is set before the
    // window is shown, so the window opens on the test's pictures.
    window.Options().PF_Path().SetAsString(ToCp1250(pictures.Path()));
    window.show();
    window.activateWindow();
    // Focus changes and the active palette colours depend on the window being active, so the tests
    // wait for it here. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  static QStringList Rows(const TF_BMPViewAppl& window) {
    QStringList rows;
    for (int i = 0; i < window.BmpList()->count(); ++i) rows << window.BmpList()->FileName(i);
    return rows;
  }
};

TEST_F(BmpViewWindowTest, OpensWithItsControlsAndListsOnlySmallBitmaps) {
  // The last argument is the size of the file in bytes. The 5000-byte bitmap is too large to be
  // listed, and the icon stays out because showing icons is not switched on here.
  Bitmap("a.bmp", 16, 3000);
  Bitmap("big.bmp", 16, 5000);
  Bitmap("ikona.ico", 16, 100);
  // Compared again at the end: opening the window and reading a folder must not change the working
  // directory of the process.
  const std::filesystem::path folderBefore = std::filesystem::current_path();
  TF_BMPViewAppl window;
  EXPECT_EQ(window.windowTitle(), "Otwórz ikony");
  EXPECT_EQ(window.size(), QSize(499, 541));
  EXPECT_EQ(window.HelpContext, 62400);
  EXPECT_EQ(window.Edit1()->GetBtnStyle(), btnsArrowDown);
  EXPECT_FALSE(window.Btn_Ok()->isEnabled());
  // The window is centred on the free part of the screen. Half of 499 x 541 in whole pixels is
  // (249, 270), so its corner lies that far up and left of the screen's centre.
  EXPECT_EQ(window.pos(), QGuiApplication::primaryScreen()->availableGeometry().center() - window.rect().center());
  Open(window);
  struct TText {
    const char* Name;
    const char* Text;
  };
  for (const TText& t : {TText{"Label3", "Rozmiar"}, TText{"Label1", "Podgląd"}}) {
    auto* label = window.findChild<QLabel*>(t.Name);
    ASSERT_NE(label, nullptr) << t.Name;
    EXPECT_EQ(label->text(), t.Text);
  }
  for (const TText& t : {TText{"QKDBCaptionLabel1", "Liczba kolumn"}, TText{"QKDBCaptionLabel2", "Rozmiar elementu"}}) {
    auto* label = window.findChild<TQKDBCaptionLabel*>(t.Name);
    ASSERT_NE(label, nullptr) << t.Name;
    // The captions of these controls are CP1250 while the expected texts are UTF-8, so they are
    // converted before they are compared.
    EXPECT_EQ(ToUtf8(label->Caption), t.Text);
  }
  const char* checks[] = {"Pokazuj nazwę pliku", "Pokazuj rozszerzenie pliku", "Małe litery"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ToUtf8(window.QKDBCheckBox(i)->GetCaption()), checks[i]);
    EXPECT_TRUE(window.QKDBCheckBox(i)->SetFieldDataAfterClick);
  }
  EXPECT_TRUE(window.QKDBEdit1()->toolTip().startsWith("Liczba kolumn")) << window.QKDBEdit1()->toolTip().toStdString();
  EXPECT_TRUE(window.QKDBEdit2()->toolTip().startsWith("Rozmiar elementu"));
  EXPECT_EQ(window.QKDBEdit1()->Text(), "2");
  EXPECT_EQ(window.QKDBEdit2()->Text(), "20");
  EXPECT_EQ(window.Btn_Ok()->text(), "OK");
  EXPECT_EQ(window.Btn_Cancel()->text(), "Anuluj");
  EXPECT_EQ(window.Btn_Help()->text(), "Pomo&c");
  EXPECT_FALSE(window.Panel1()->isVisible());
  EXPECT_EQ(window.BtnBitBtnSampleEnab()->size(), QSize(50, 25));
  EXPECT_FALSE(window.BtnBitBtnSampleDisab()->isEnabled());

  // From here on the window has read its folder. The first row is taken without a click, and that
  // fills the size label and both sample buttons and enables OK, which was disabled before.
  EXPECT_EQ(Rows(window), QStringList{"a.bmp"});
  EXPECT_EQ(window.BmpList()->currentRow(), 0);
  EXPECT_EQ(window.Label2()->text(), " 16x 16");
  EXPECT_FALSE(window.BtnBitBtnSampleEnab()->icon().isNull());
  EXPECT_FALSE(window.BtnBitBtnSampleDisab()->icon().isNull());
  EXPECT_TRUE(window.Btn_Ok()->isEnabled());
  EXPECT_EQ(window.BmpList()->Columns(), 2);
  EXPECT_EQ(window.BmpList()->RowHeight(), 20);
  Shot(window, "bmp_view_window");
  EXPECT_EQ(std::filesystem::current_path(), folderBefore);
}

TEST_F(BmpViewWindowTest, NamesShowTwelveCharactersAsTheOptionsSay) {
  struct TCase {
    const char* Name;
    bool ShowExt, LowerCase;
    const char* Shown;
  };
  // The extension is dealt with first and the text then cut to twelve characters, so a long name
  // looks the same with and without it. Without the extension the name ends at its first dot:
  // "x.y.bmp" gives "x". Characters are counted, not bytes, so the Polish letters in
  // "długanazwa12" cost no room, and lower case reaches them too.
  const TCase cases[] = {
      {"verylongname.bmp", true, false, "verylongname"},
      {"verylongname.bmp", false, false, "verylongname"},
      {"a.bmp", false, false, "a"},
      {"a.bmp", true, false, "a.bmp"},
      {"ŻÓŁWIK.BMP", true, true, "żółwik.bmp"},
      {"ŻÓŁWIK.BMP", false, false, "ŻÓŁWIK"},
      {"x.y.bmp", false, false, "x"},
      {"długanazwa12.bmp", true, false, "długanazwa12"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(BmpListRowText(QString::fromUtf8(c.Name), c.ShowExt, c.LowerCase), QString::fromUtf8(c.Shown)) << c.Name;
}

TEST_F(BmpViewWindowTest, RowsDrawTheirPictureAtItsOffsetAndNothingOnceTheFileIsGone) {
  Bitmap("a16.bmp", 16);
  Bitmap("b32.bmp", 32);
  TF_BMPViewAppl window;
  // Without the names, a row holds nothing but its picture, and every other pixel must have the
  // background colour.
  window.Options().PF_ShowFileName().SetAsBoolean(false);
  Open(window);
  TBmpList& list = *window.BmpList();
  ASSERT_EQ(list.count(), 2);
  // A selected row would be filled with the highlight colour, and the comparison with the base
  // colour would fail.
  list.clearSelection();
  list.setCurrentRow(-1);
  QApplication::processEvents();
  const QImage shot = list.viewport()->grab().toImage();
  const QRect small = list.visualItemRect(list.item(0));
  const QRect big = list.visualItemRect(list.item(1));
  EXPECT_EQ(small.height(), 20);
  const TColor base = FromQColor(list.palette().base().color());
  // 16 pixels in a row of 20: 3 from the left, (20 - 16) / 2 = 2 from the top.
  struct TPixel {
    QRect Row;
    int X, Y;
    TColor Colour;
  };
  // The small picture covers 3 to 18 across and 2 to 17 down, so (18, 17) is its last pixel, while
  // x = 2, y = 1 and x = 19 lie just outside. The big one starts at 0, ends at 19 and leaves x =
  // 20 empty.
  const TPixel pixels[] = {
      {small, 3, 2, clBlue}, {small, 18, 17, clBlue}, {small, 2, 2, base},    {small, 3, 1, base},
      {small, 19, 2, base},  {small, 3, 17, base},    {small, 4, 17, clBlue},  // the bottom-left pixel is transparent
      {big, 0, 0, clBlue},   {big, 19, 19, clBlue},   {big, 20, 5, base},      // cut to its top-left 20 x 20
  };
  for (const TPixel& p : pixels)
    EXPECT_EQ(PixelAt(shot, p.Row.left() + p.X, p.Row.top() + p.Y), p.Colour) << p.X << "," << p.Y;

  // The row stays in the list, because nothing reads the folder again here. Painting it must
  // notice that the file is gone and draw only the background, while the row below keeps its
  // picture.
  std::filesystem::remove(pictures.File("a16.bmp"));
  list.viewport()->repaint();
  const QImage gone = list.viewport()->grab().toImage();
  EXPECT_EQ(PixelAt(gone, small.left() + 3, small.top() + 2), base);
  EXPECT_EQ(PixelAt(gone, big.left(), big.top()), clBlue);
  // Choosing the row of a missing file is allowed, and it clears both the size and the sample
  // picture.
  list.setCurrentRow(0);
  EXPECT_EQ(window.Label2()->text(), "");
  EXPECT_TRUE(window.BtnBitBtnSampleEnab()->icon().isNull());
}

TEST_F(BmpViewWindowTest, IconsAndUndecodableBitmapsShowNoPreview) {
  WriteFileBytes(pictures.File("zepsuty.bmp"), "BM cut short");
  Bitmap("b.bmp");
  WriteFileBytes(pictures.File("c.ICO"), IcoFile({}));
  TF_BMPViewAppl window;
  window.Options().PF_ShowIcons().SetAsBoolean(true);
  Open(window);
  // Files are listed by name and extension and not by whether they can be decoded. The upper-case
  // ".ICO" counts as an icon as well.
  EXPECT_EQ(Rows(window), (QStringList{"b.bmp", "c.ICO", "zepsuty.bmp"}));
  struct TCase {
    int Row;
    const char* Size;
  };
  // The question marks stand in for the size when there is no decoded picture, and the sample
  // button then has no icon. Going from row 0 to the others also shows that the earlier preview is
  // taken away.
  for (const TCase& c : {TCase{0, " 16x 16"}, TCase{1, "??x??"}, TCase{2, "??x??"}}) {
    window.BmpList()->setCurrentRow(c.Row);
    EXPECT_EQ(window.Label2()->text(), c.Size) << c.Row;
    EXPECT_EQ(window.BtnBitBtnSampleEnab()->icon().isNull(), c.Row != 0);
  }
}

TEST_F(BmpViewWindowTest, ANewBitmapAppearsWithinASecondKeepingTheFocusedRowIndex) {
  Bitmap("a.bmp");
  Bitmap("c.bmp");
  const std::filesystem::path folderBefore = std::filesystem::current_path();
  TF_BMPViewAppl window;
  Open(window);
  window.BmpList()->setCurrentRow(1);
  std::filesystem::copy_file(pictures.File("a.bmp"), pictures.File("b.bmp"));
  // Time here is the fixture's clock and moves only when told to. After 999 ms the list is still
  // the old one; the next millisecond completes the second, and the new file is there.
  clock.Advance(999);
  EXPECT_EQ(Rows(window), (QStringList{"a.bmp", "c.bmp"}));
  clock.Advance(1);
  EXPECT_EQ(Rows(window), (QStringList{"a.bmp", "b.bmp", "c.bmp"}));
  // The index is kept, not the file: row 1 was "c.bmp" and is now "b.bmp", which was sorted in
  // before it.
  EXPECT_EQ(window.BmpList()->currentRow(), 1);
  // Deleted files wait for the next reading.
  std::filesystem::remove(pictures.File("c.bmp"));
  clock.Advance(3000);
  EXPECT_EQ(window.BmpList()->count(), 3);
  window.ReadList();
  EXPECT_EQ(Rows(window), (QStringList{"a.bmp", "b.bmp"}));
  EXPECT_EQ(std::filesystem::current_path(), folderBefore);
}

TEST_F(BmpViewWindowTest, AFolderThatDoesNotExistGivesAnEmptyListWithOkDisabled) {
  Bitmap("a.bmp");
  TF_BMPViewAppl window;
  Open(window);
  // Checked first, so that OK being disabled below is known to come from the missing folder.
  ASSERT_TRUE(window.Btn_Ok()->isEnabled());
  window.Options().PF_Path().SetAsString(ToCp1250(pictures.File("brak")));
  window.ReadList();
  EXPECT_EQ(window.BmpList()->count(), 0);
  EXPECT_FALSE(window.Btn_Ok()->isEnabled());
  EXPECT_EQ(window.Label2()->text(), "");
}

TEST_F(BmpViewWindowTest, ClearingTheColumnsEditGivesTwoColumnsAgainAndSpinsTakeEffectAtOnce) {
  TF_BMPViewAppl window;
  Open(window);
  window.Options().PF_Columns().SetAsInteger(5);
  EXPECT_EQ(window.BmpList()->Columns(), 5);
  window.Options().PF_ItemSize().SetAsInteger(32);
  EXPECT_EQ(window.BmpList()->RowHeight(), 32);
  TQKDBEdit& edit = *window.QKDBEdit1();
  edit.setFocus();
  // An empty text is no number, so the field goes back to its 2, replacing the 5 set above. The
  // list follows at once, and the edit's own text is looked at only after the pending events have
  // run.
  edit.setText(QString());
  edit.UpdateField();
  EXPECT_EQ(window.Options().PF_Columns().GetAsInteger(), 2);
  EXPECT_EQ(window.BmpList()->Columns(), 2);
  QApplication::processEvents();
  EXPECT_EQ(edit.Text(), "2");
  // A spin click takes effect at once.
  window.QKDBEdit1()->UpClick();
  EXPECT_EQ(window.Options().PF_Columns().GetAsInteger(), 3);
  EXPECT_EQ(window.BmpList()->Columns(), 3);
  // One step down from the 32 set above. The field and the row height must both be 31, without
  // leaving the edit or pressing Enter.
  window.QKDBEdit2()->DownClick();
  EXPECT_EQ(window.Options().PF_ItemSize().GetAsInteger(), 31);
  EXPECT_EQ(window.BmpList()->RowHeight(), 31);
  // The option is switched on first, so that one click on the box has to turn it off. The point
  // lies near the left edge, where the box itself is drawn.
  window.Options().PF_LowerCase().SetAsBoolean(true);
  QTest::mouseClick(window.QKDBCheckBox(2), Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_FALSE(window.Options().LowerCase());
}

TEST_F(BmpViewWindowTest, TheFolderTreeDropsDownUnderTheBoxAndItsFolderIsRead) {
  Bitmap("a.bmp");
  std::filesystem::create_directory(pictures.File("inne"));
  // The same picture under another name, so the listed names alone tell which folder was read.
  WriteFileBytes(pictures.File("inne/b.bmp"), ReadFileBytes(pictures.File("a.bmp")));
  TF_BMPViewAppl window;
  Open(window);
  window.DropDownTree();
  ASSERT_TRUE(window.Panel1()->isVisible());
  // In Qt, bottomLeft is the last row still inside a rectangle, so one more pixel puts the panel
  // directly under the box, with neither a gap nor an overlap.
  EXPECT_EQ(window.Panel1()->geometry().topLeft(), window.Edit1()->geometry().bottomLeft() + QPoint(0, 1));
  EXPECT_EQ(window.Panel1()->width(), window.Edit1()->width());
  auto* model = static_cast<QFileSystemModel*>(window.ShellTree1()->model());
  // The tree opens on the folder that is being shown, so the user starts from there.
  EXPECT_EQ(model->filePath(window.ShellTree1()->currentIndex()), QString::fromStdString(pictures.Path()));
  // Making a folder current in the tree is enough: the option and the list follow without a
  // confirmation.
  window.ShellTree1()->setCurrentIndex(model->index(QString::fromStdString(pictures.File("inne"))));
  EXPECT_EQ(window.Options().Folder(), ToCp1250(pictures.File("inne")));
  EXPECT_EQ(Rows(window), QStringList{"b.bmp"});

  // Enter in the box moves to a typed folder; a typed text left unconfirmed is dropped.
  window.Edit1()->setFocus();
  window.Edit1()->setText(QString::fromStdString(pictures.Path()));
  QTest::keyClick(window.Edit1(), Qt::Key_Return);
  EXPECT_EQ(window.Options().Folder(), ToCp1250(pictures.Path()));
  EXPECT_EQ(Rows(window), QStringList{"a.bmp"});
  window.Edit1()->setText(QString::fromStdString(pictures.File("inne")));
  // Moving the focus away without Enter must not count as a confirmation. The folder and the list
  // stay as they were, although the typed folder exists.
  window.BmpList()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(window.Options().Folder(), ToCp1250(pictures.Path()));
  EXPECT_EQ(Rows(window), QStringList{"a.bmp"});
}

// Counts the paints of a widget.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    // False lets the event go on to the widget, so the painting being counted still takes place.
    return false;
  }
};

TEST_F(BmpViewWindowTest, AFolderOfManyRowsIsLaidOutInColumnsAndPaintedOnceOnOpening) {
  // Starting at 100 gives each number three digits, so the order by name is also the order by
  // number.
  for (int i = 0; i < 40; ++i) Bitmap("ikona" + std::to_string(100 + i) + ".bmp");
  TF_BMPViewAppl window;
  TPaintCounter counter;
  // Installed before the window is shown; otherwise the first paint could be missed and a second
  // one pass for the only one.
  window.BmpList()->viewport()->installEventFilter(&counter);
  Open(window);
  QApplication::processEvents();
  EXPECT_EQ(counter.Paints, 1);
  TBmpList& list = *window.BmpList();
  ASSERT_EQ(list.count(), 40);
  // Two columns of the viewport's width; the rows run down the first column
  // and go on at the top of the next.
  const int column = list.viewport()->width() / 2;
  // Only whole rows count: a viewport 330 high holds 330 / 20 = 16, so item 15 ends the first
  // column and item 16 starts the second.
  const int rowsPerColumn = list.viewport()->height() / 20;
  // Both bounds are needed: there must be at least one row to a column, and fewer than 40, or no
  // item would be left for the second column.
  ASSERT_GT(rowsPerColumn, 0);
  ASSERT_LT(rowsPerColumn, 40);
  const QRect first = list.visualItemRect(list.item(0));
  const QRect next = list.visualItemRect(list.item(rowsPerColumn));
  EXPECT_EQ(first, QRect(0, 0, column, 20));
  EXPECT_EQ(list.visualItemRect(list.item(rowsPerColumn - 1)).top(), (rowsPerColumn - 1) * 20);
  EXPECT_EQ(next.topLeft(), QPoint(column, 0));
  EXPECT_EQ(next.width(), column);
}

TEST_F(BmpViewWindowTest, AViewerOpenedAgainShowsEachFileAsItIsNow) {
  const std::string file = pictures.File("zmienna.bmp");
  // Each call opens a viewer of its own and closes it again, so whatever is remembered about a
  // file from one call to the next outlives the window. Nothing is returned when the file is not
  // listed or has no picture. The colour is copied out before the window and its bitmap are
  // destroyed.
  auto picture = [&]() -> std::optional<TColor> {
    TF_BMPViewAppl window;
    Open(window);
    QApplication::processEvents();
    const TBitmap* shown = window.BmpList()->count() == 1 ? window.BmpList()->Picture(0) : nullptr;
    if (!shown) return std::nullopt;
    return shown->Pixel(5, 5);
  };
  auto write = [&](TColor colour, size_t bytes) {
    std::string data = Bmp24(16, 16, [colour](int, int) { return colour; });
    // Zero bytes after the picture bring the file to the exact size. The size asked for must be at
    // least that of the picture, because the subtraction is unsigned and would wrap round.
    data.append(bytes - data.size(), '\0');
    WriteFileBytes(file, data);
  };
  // The same name and mostly the same size, each version a second after the
  // one before; the last grows beyond the bound. Unchanged, the file is shown
  // as before.
  struct TVersion {
    TColor Colour;
    size_t Bytes;
    bool Rewritten;
    std::optional<TColor> Shown;
  };
  // From blue to red and on to green, the name and the size stay the same, so only the time of
  // writing shows that the file has changed. 4000 bytes is the last size still shown and 4001 the
  // first that is not. The entries not rewritten open the same file once more and must give the
  // same answer.
  const TVersion versions[] = {{clBlue, 3000, true, clBlue},   {clBlue, 3000, false, clBlue},
                               {clRed, 3000, true, clRed},     {clGreen, 3000, true, clGreen},
                               {clRed, 4000, true, clRed},     {clRed, 4001, true, std::nullopt},
                               {clRed, 4001, false, std::nullopt}};
  const auto start = std::filesystem::file_time_type::clock::now();
  int second = 0;
  for (const TVersion& v : versions) {
    if (v.Rewritten) {
      write(v.Colour, v.Bytes);
      // The time is set by hand, a second later for each version. Files written in quick
      // succession could otherwise carry the same time.
      std::filesystem::last_write_time(file, start + std::chrono::seconds(++second));
    }
    EXPECT_EQ(picture(), v.Shown) << v.Colour << " " << v.Bytes;
  }
}

TEST_F(BmpViewWindowTest, RowNamesAreDrawnInTheListsFontOnTheirRowColour) {
  Bitmap("nazwa.bmp");
  TF_BMPViewAppl window;
  Open(window);
  TBmpList& list = *window.BmpList();
  ASSERT_EQ(list.count(), 1);
  struct TCase {
    const char* Name;
    bool Selected;
    int PointSize;  // 0: the window's font
  };
  // The last case returns to the first font after the larger one, so nothing measured for the
  // larger font may remain in use.
  const TCase cases[] = {{"as listed", false, 0}, {"selected", true, 0}, {"in a larger font", false, 15},
                         {"selected in it", true, 15}, {"back in the window's font", false, 0}};
  const QFont own = list.font();
  for (const TCase& c : cases) {
    QFont font = own;
    if (c.PointSize > 0) font.setPointSize(c.PointSize);
    list.setFont(font);
    list.clearSelection();
    list.setCurrentRow(c.Selected ? 0 : -1);
    QApplication::processEvents();
    // Both images are brought to the same pixel format, so the comparison is about colours only.
    const QImage shot = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect row = list.visualItemRect(list.item(0));
    // The palette has separate colours for active and inactive windows, so the expected picture
    // takes the group that the list is using now.
    const QPalette::ColorGroup group = list.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    QImage expected(shot.size(), QImage::Format_RGB32);
    expected.fill(list.palette().color(group, QPalette::Base));
    {
      // The painter lives in a block of its own and is finished before the expected image is read.
      QPainter painter(&expected);
      painter.fillRect(row, list.palette().brush(group, c.Selected ? QPalette::Highlight : QPalette::Base));
      painter.setFont(list.font());
      painter.setPen(list.palette().color(group, c.Selected ? QPalette::HighlightedText : QPalette::Text));
      // The text is centred in the 20-pixel row: a height of 15 gives (20 - 15) / 2 = 2. Text
      // taller than the row starts at its top instead of above it. drawText takes the baseline,
      // hence the ascent; 23 is the 20 pixels of the picture and a gap of 3.
      const int top = row.top() + std::max(0, (20 - list.TextHeight) / 2);
      painter.drawText(QPointF(row.left() + 23, top + QFontMetrics(list.font()).ascent()), "nazwa.bmp");
    }
    // Right of the picture, the whole row.
    const QRect names(row.left() + 20, row.top(), row.width() - 20, row.height());
    EXPECT_EQ(shot.copy(names), expected.copy(names)) << c.Name;
  }
}

TEST_F(BmpViewWindowTest, ClosingStoresTheOptions) {
  TF_BMPViewAppl window;
  Open(window);
  window.Options().PF_Columns().SetAsInteger(3);
  window.close();
  // A new options object shares nothing with the closed window, so the values it loads can only
  // come from what closing has stored.
  TBmpViewOptions read;
  read.LoadSettings();
  EXPECT_EQ(read.Columns(), 3);
  EXPECT_EQ(read.Folder(), ToCp1250(pictures.Path()));
}

}  // namespace
}  // namespace hqz::test
