// The icon picker: the grid of an image list's icons, its buttons, the
// choice, and importing bitmap files through the viewer (identical images
// reused, a file that does not decode stopping the import with a message).
#include "controls/gui/icons/select_icon_window.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

#include "controls/gui/icons/bmp_list.h"
#include "controls/gui/icons/bmp_view_window.h"
#include "controls/icons/bmp_view_options.h"
#include "controls/icons/icon_window_fixture.h"
#include "controls/icons/image_list_import.h"
#include "core/base/codepage.h"
#include "core/drawing/image_list.h"
#include "records/binding/field.h"
#include "records/gui/controls/look_up_combo.h"
#include "records/lookups/lookup_list.h"

namespace hqz::test {
namespace {

// A 16 x 16 picture on teal with a red mark at (n % 16, n / 16).
TBitmap Marked(int n) {
  // Both coordinates stay inside the bitmap for n from 0 to 255, and each such n puts the mark on
  // its own pixel. Marked(20), for example, marks (4, 1). From 256 on the row would be 16, below
  // the picture.
  TBitmap b(16, 16, RGB(0, 128, 128));
  b.SetPixel(n % 16, n / 16, clRed);
  return b;
}

// Image i of an empty list becomes Marked(i), so an expected index can be read straight from the
// picture number. MaskedListImage gets the list itself, and the import tests prepare their
// comparison images the same way.
void FillList(TImageList& list, int count) {
  for (int i = 0; i < count; ++i) list.Add(MaskedListImage(Marked(i), list));
}

// The 24-bit file of Marked(n).
std::string MarkedFile(int n) {
  // The pixels come from Marked itself, so a file and a list image with the same n start from one
  // drawing. The import test for identical pictures depends on that.
  return Bmp24(16, 16, [n](int x, int y) { return Marked(n).Pixel(x, y); });
}

// Runs Action on the picker once its modal loop runs.
void WhenShown(const std::function<void(TF_SelectIcon&)>& action) {
  // The call must be queued before the picker is opened, because the modal call does not return
  // until the picker closes. The action is captured by copy, since the caller's temporary function
  // object is gone by the time the timer fires.
  QTimer::singleShot(0, [action] {
    // The first visible picker takes the action and ends the search, so one WhenShown serves one
    // picker.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* picker = qobject_cast<TF_SelectIcon*>(w); picker && picker->isVisible()) return action(*picker);
    ADD_FAILURE() << "no picker shown";
  });
}

class SelectIconWindowTest : public TIconWindowTest {
 protected:
  // The viewer answers OK with the named files of the pictures folder selected.
  void ViewerSelects(TF_SelectIcon& picker, const QStringList& files) {
    // The replacement runs later, when Btn_Open is clicked, so the file names are captured by
    // value. The folder has to be set before ReadList, and the rows exist for selecting only after
    // it.
    picker.RunViewer = [this, files](TF_BMPViewAppl& viewer) {
      viewer.Options().PF_Path().SetAsString(ToCp1250(pictures.Path()));
      viewer.ReadList();
      // Whatever the fresh list has selected is dropped first, so that just the named files count.
      viewer.BmpList()->clearSelection();
      // Rows are selected in list order, not in the order of the names passed in. A name the list
      // does not hold is passed over silently.
      for (int row = 0; row < viewer.BmpList()->count(); ++row)
        if (files.contains(viewer.BmpList()->FileName(row))) viewer.BmpList()->item(row)->setSelected(true);
      return true;
    };
  }
};

TEST_F(SelectIconWindowTest, OpensWithItsControlsAndTenRowsFillingTheGrid) {
  TImageList list;
  FillList(list, 25);
  TF_SelectIcon picker(list);
  picker.show();
  // Pending layout and paint events are handled first, because the geometry checks below need the
  // final positions.
  QApplication::processEvents();
  EXPECT_EQ(picker.windowTitle(), "Wybór ikony");
  EXPECT_EQ(picker.size(), QSize(337, 442));
  EXPECT_EQ(picker.HelpContext, 62090);
  EXPECT_TRUE(picker.windowFlags() & Qt::WindowStaysOnTopHint);
  struct TButton {
    QPushButton* Button;
    const char* Text;
    const char* Hint;
  };
  const char* hint = "Otwiera ikony zapisane w plikach bmp.";
  for (const TButton& b : {TButton{picker.Btn_Ok(), "Wybierz", ""}, TButton{picker.Btn_Cancel(), "Anuluj", ""},
                           TButton{picker.Btn_Help(), "Pomo&c", ""}, TButton{picker.Btn_Open(), "Otwórz", hint},
                           TButton{picker.Btn_Delete(), "Usuń", hint}}) {
    EXPECT_EQ(b.Button->text(), b.Text);
    EXPECT_EQ(b.Button->toolTip(), b.Hint);
    EXPECT_TRUE(b.Button->isVisible()) << b.Text;
  }
  TLookUpListBox& box = *picker.LookUpListBox();
  EXPECT_EQ(box.GetColumns(), 10);
  EXPECT_EQ(box.GetDisplayStyle(), dsGlyph);
  EXPECT_EQ(box.GetAlignment(), laCenter);
  // Ten rows fill a column above the horizontal scroll bar: icon 10 starts the second column.
  EXPECT_EQ(box.ItemHeight,
            (box.contentsRect().height() - box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box)) / 10);
  // Items run down a column before moving right: item 9 is the tenth and last of the first column,
  // with its top at nine item heights, and item 10 is back at top 0 further to the right.
  EXPECT_EQ(box.visualItemRect(box.item(9)).left(), box.visualItemRect(box.item(0)).left());
  EXPECT_EQ(box.visualItemRect(box.item(9)).top(), 9 * box.ItemHeight);
  EXPECT_GT(box.visualItemRect(box.item(10)).left(), box.visualItemRect(box.item(0)).left());
  EXPECT_EQ(box.visualItemRect(box.item(10)).top(), 0);
  ASSERT_EQ(picker.LookUp().Count(), 25);
  // Entry i must carry image index i, since the tests below treat a row number as an icon index.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(picker.LookUp().Items(i)->GetImageIndex(), i);
  EXPECT_EQ(picker.LookUp().GetImages(), &list);
  EXPECT_EQ(box.currentRow(), 0);
  EXPECT_TRUE(picker.Btn_Ok()->isEnabled());
  EXPECT_TRUE(picker.Btn_Delete()->isEnabled());
  Shot(picker, "select_icon_window");
}

TEST_F(SelectIconWindowTest, AnEmptyListDisablesChoosingAndCancelAnswersFalse) {
  TImageList list;
  // A start value other than 0 or -1 shows that cancelling leaves the caller's variable untouched.
  // SelectIcon has no such variable and reports the cancel as -1.
  int index = 7;
  WhenShown([](TF_SelectIcon& picker) {
    EXPECT_EQ(picker.LookUpListBox()->count(), 0);
    EXPECT_FALSE(picker.Btn_Ok()->isEnabled());
    EXPECT_FALSE(picker.Btn_Delete()->isEnabled());
    picker.Btn_Cancel()->click();
  });
  EXPECT_FALSE(SelectIconFromImageList(nullptr, list, index));
  EXPECT_EQ(index, 7);
  WhenShown([](TF_SelectIcon& picker) { picker.Btn_Cancel()->click(); });
  EXPECT_EQ(SelectIcon(nullptr, list), -1);
}

TEST_F(SelectIconWindowTest, ThePickerStartsOnTheFirstIconWhateverIndexComesIn) {
  TImageList list;
  FillList(list, 256);
  // 253 is a valid index in a list of 256, so starting on row 0 shows that the incoming value is
  // ignored, not that it was out of range.
  int index = 253;
  WhenShown([](TF_SelectIcon& picker) {
    EXPECT_EQ(picker.LookUpListBox()->currentRow(), 0);
    picker.LookUpListBox()->setCurrentRow(12);
    picker.Btn_Ok()->click();
  });
  EXPECT_TRUE(SelectIconFromImageList(nullptr, list, index));
  EXPECT_EQ(index, 12);
  WhenShown([](TF_SelectIcon& picker) {
    QListWidget& box = *picker.LookUpListBox();
    box.setCurrentRow(40);
    // The signal is emitted directly, without mouse events. It must both take row 40 and end the
    // modal loop, as no button is clicked here.
    emit box.itemDoubleClicked(box.item(40));
  });
  EXPECT_EQ(SelectIcon(nullptr, list), 40);
}

TEST_F(SelectIconWindowTest, ImportingAnIdenticalBitmapSelectsItAndAddsNothing) {
  TImageList list;
  FillList(list, 8);
  // The file repeats the picture already at index 5, so the count stays at 8 and row 5 becomes
  // current.
  WriteFileBytes(pictures.File("piec.bmp"), MarkedFile(5));
  TF_SelectIcon picker(list);
  picker.show();
  ViewerSelects(picker, {"piec.bmp"});
  picker.Btn_Open()->click();
  EXPECT_EQ(list.Count(), 8);
  EXPECT_EQ(picker.LookUpListBox()->currentRow(), 5);
}

TEST_F(SelectIconWindowTest, ImportingThreeNewBitmapsAppendsThemAndSelectsTheLast) {
  TImageList list;
  FillList(list, 8);
  // Pictures 20 to 22 are not among the 0 to 7 in the list, so each one is new and they land at
  // indexes 8, 9 and 10.
  for (int n : {20, 21, 22}) WriteFileBytes(pictures.File("n" + std::to_string(n) + ".bmp"), MarkedFile(n));
  TF_SelectIcon picker(list);
  picker.show();
  ViewerSelects(picker, {"n20.bmp", "n21.bmp", "n22.bmp"});
  picker.Btn_Open()->click();
  ASSERT_EQ(list.Count(), 11);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(SameListImage(list, list.Image(8 + i), MaskedListImage(Marked(20 + i), list)));
  EXPECT_EQ(picker.LookUp().Count(), 11);
  EXPECT_EQ(picker.LookUpListBox()->currentRow(), 10);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(SelectIconWindowTest, AFileThatDoesNotDecodeStopsTheImportNamingItAndKeepsTheEarlierOnes) {
  TImageList list;
  FillList(list, 3);
  WriteFileBytes(pictures.File("a.bmp"), MarkedFile(30));
  // The text has the two letters a bitmap file begins with but no header after them, so the
  // failure comes from decoding, not from a missing file.
  WriteFileBytes(pictures.File("b.bmp"), "BM and nothing more");
  WriteFileBytes(pictures.File("c.bmp"), MarkedFile(31));
  TF_SelectIcon picker(list);
  picker.show();
  ViewerSelects(picker, {"a.bmp", "b.bmp", "c.bmp"});
  picker.Btn_Open()->click();
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.Calls[0].Text.find(ToCp1250(pictures.File("b.bmp"))), std::string::npos) << boxes.Calls[0].Text;
  // Only a.bmp was added, at index 3. The file c.bmp would decode, but it comes after the failure
  // and is not reached.
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(picker.LookUpListBox()->currentRow(), 3);
  // The viewer answering anything but OK imports nothing.
  picker.RunViewer = [](TF_BMPViewAppl&) { return false; };
  picker.Btn_Open()->click();
  EXPECT_EQ(list.Count(), 4);
}

}  // namespace
}  // namespace hqz::test
