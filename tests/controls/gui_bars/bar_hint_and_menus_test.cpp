/*
 * Checks the hint window, the pop-up menu container and the lookup combo of the bars. Hints are
 * tested first as pure rectangle arithmetic and then on the shared hint window, which each test
 * hides again. The container test sends a shortcut to an edit and expects it to reach a button
 * nested in the attached menu. The combo tests fill a lookup list and follow its texts, glyphs and
 * changes through the combo item into the box that a tool bar creates for it, and typed text back
 * again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "controls/bars/bar_model.h"
#include "controls/bars/shortcut_word.h"
#include "controls/gui/bars/bar_hint_window.h"
#include "controls/gui/bars/bar_lookup_combo.h"
#include "controls/gui/bars/bar_popup_container.h"
#include "controls/gui/bars/qt_bar_manager.h"
#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Measured 100 x 30 (window 106 x 36) in a work area of 0..800 x 0..600.
TEST(BarHintPlacement, StaysInTheWorkArea) {
  const QRect work(0, 0, 800, 600);
  const QSize measured(100, 30);
  struct TCase {
    QPoint At;
    QRect Expected;
  };
  // The window is 6 pixels larger than the measured text each way. At x = 750 it would end at 856,
  // so it moves left to 800 - 106 = 694. At y = 580 it would end at 616, so its top goes to 580 -
  // 50 = 530.
  const TCase cases[] = {
      {{10, 20}, {10, 20, 106, 36}},     {{750, 20}, {694, 20, 106, 36}},  // ends at the right edge
      {{10, 580}, {10, 530, 106, 36}},                                     // its top 50 pixels above the point
      {{760, 590}, {694, 540, 106, 36}},                                   // both
      {{-30, -10}, {0, 0, 106, 36}},                                       // never left of or above the area
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.At.x());
    EXPECT_EQ(BarHintRect(c.At, measured, work), c.Expected);
  }
}

TEST(BarHintWindow, OpensWithinTheScreensWorkArea) {
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  TQKdxBarHintWindow& hint = BarHintWindow();
  // A point 5 pixels from the bottom right corner forces both corrections at once, whatever the
  // size of the screen.
  hint.ActivateBarHint(work.bottomRight() - QPoint(5, 5), "Zapisz projekt (Ctrl+S)");
  EXPECT_TRUE(hint.isVisible());
  EXPECT_EQ(hint.Text(), "Zapisz projekt (Ctrl+S)");
  EXPECT_EQ(hint.ItemHint(), nullptr);
  EXPECT_EQ(hint.geometry().right(), work.right());
  EXPECT_EQ(hint.geometry().top(), work.bottom() - 5 - 50);
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(hint.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/controls_bars_hint_window.png"));
  hint.hide();
}

// A catalogue item's picture beside the text: a red square here.
class TRedBlock : public IHintBlockItem {
 public:
  TRect FitPictureRect(const TRect& rect) const override {
    return {rect.Left, rect.Top, rect.Left + 40, rect.Top + 40};
  }
  void DrawPicture(TCanvas& canvas, const TRect& rect) const override {
    // Plain clRed fills the whole square, so the test can look for exact red pixels in the grabbed
    // window.
    canvas.Brush = {clRed, TBrushStyle::bsSolid};
    canvas.FillRect(rect);
  }
};

TEST(BarHintWindow, AHintNamingACatalogueItemShowsItsPicture) {
  // Static, because the shared hint window outlives this test and is handed a pointer to the
  // block.
  static const TRedBlock block;
  // The resolver is a global hook, so it has to be cleared at the end of the test or later hints
  // would still find this block.
  HintItemResolver() = [](const std::string& symbol, double) -> const IHintBlockItem* {
    return symbol == "GRZ" ? &block : nullptr;
  };
  TQKdxBarHintWindow& hint = BarHintWindow();
  // The symbol stands between two \xa4 bytes and is cut from the shown text. A hex escape runs on
  // as long as hex digits follow; here the G ends it, while a symbol starting with A to F would
  // need a split literal.
  hint.ActivateBarHint(QPoint(10, 10), "\xa4GRZ\xa4Grzejnik");
  ASSERT_NE(hint.ItemHint(), nullptr);
  EXPECT_EQ(hint.Text(), "Grzejnik");
  EXPECT_EQ(hint.pos(), QPoint(10, 10));
  const QImage shot = hint.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/controls_bars_item_hint_window.png"));
  int red = 0;
  // Counts red over the whole window, so the test does not depend on where the picture is placed.
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) red += shot.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(red, 0);
  hint.hide();
  HintItemResolver() = nullptr;
}

// A control whose pop-up container shows a bar menu with a sub-item.
TEST(BarPopupMenuContainer, ShortCutInTheControlClicksTheSubItemsButton) {
  QMainWindow window;
  TBarManager manager("TF_Test");
  TQtBarManager bars(manager, window);
  const uint16_t key = ShortCutOf(vkF5, true, true, false);
  std::vector<std::string> clicked;
  // Both buttons get the same shortcut and the disabled one is linked first, so a search that
  // stopped at the first match would click nothing.
  auto button = [&](const char* name, bool enabled) -> TBarItem& {
    TBarItem& b = manager.AddItem(TBarItemKind::Button, name);
    b.Caption = name;
    b.ShortCut = key;
    b.Enabled = enabled;
    b.OnClick = [&clicked](TBarItem& i) { clicked.push_back(i.Name); };
    return b;
  };
  TBarItem& sub = manager.AddItem(TBarItemKind::SubItem, "Sub");
  sub.Caption = "Więcej"_cp;
  sub.ItemLinks().Add(button("Disabled", false));
  sub.ItemLinks().Add(button("Enabled", true));
  TBarPopupMenu& menu = manager.AddPopupMenu("PM_Edit");
  // The menu itself links only the sub-item, so the shortcut is found only by descending into it.
  menu.ItemLinks().Add(sub);

  auto* edit = new QLineEdit(&window);
  window.setCentralWidget(edit);
  // Declared last, so the container is destroyed before the bars it uses and the edit it is
  // attached to.
  TdxBarPopupMenuContainer container(bars);
  container.dxBarPopupMenu = &menu;
  container.Attach(*edit);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(clicked, std::vector<std::string>{"Enabled"});
  EXPECT_EQ(edit->text(), "");
  // A combination that no button has must leave the list of clicks as it was.
  QTest::keyClick(edit, Qt::Key_F6, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(clicked.size(), 1u);

  container.Popup(edit, edit->mapToGlobal(QPoint(5, 5)));
  QMenu* shown = container.ShownMenu();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(PopupComponent(), edit);
  ASSERT_EQ(shown->actions().size(), 1);
  // The caption is held in code page 1250 and has to arrive in the menu as Unicode.
  EXPECT_EQ(shown->actions()[0]->text(), QString::fromUtf8("Więcej"));
  shown->hide();
}

class BarLookupCombo : public ::testing::Test {
 protected:
  BarLookupCombo() {
    lookUp_.SetName("LU_Kinds");
    using TRow = std::tuple<int32_t, std::string, std::string>;
    // The rows cover an ampersand in a caption, a letter outside ASCII, and an item with neither
    // an id nor an id string.
    for (const auto& [id, caption, idStr] :
         {TRow{7, "&Grzejnik", "GRZ"}, TRow{12, "Podłoga"_cp, "POD"}, TRow{kNoValueInt, "Brak", ""}}) {
      auto item = std::make_unique<TLookUpItem>();
      item->SetId(id);
      item->SetCaption(caption);
      item->SetIdStr(idStr);
      TBitmap glyph(16, 16, clRed);
      // Were this corner red as well, red would be the transparent colour and nothing of the glyph
      // would be left to see.
      glyph.SetPixel(0, 15, clWhite);  // the transparent colour: the bottom-left pixel
      item->SetGlyph(&glyph);
      lookUp_.GetItemList().Add(std::move(item));
    }
    combo_.SetLookUp(&lookUp_);
  }

  // combo_ is built from manager_ and points at lookUp_, so both are declared before it and
  // outlive it.
  TLookUp lookUp_;
  TBarManager manager_{"TF_Test"};
  TQkdxBarLookupCombo combo_{manager_.AddItem(TBarItemKind::LookupCombo, "CB_Kinds")};
};

TEST_F(BarLookupCombo, DisplayStyleGivesTextsAndPictureWidths) {
  // The ampersand of "&Grzejnik" is a mnemonic mark and does not show in the list.
  EXPECT_EQ(combo_.Items(), (QStringList{"Grzejnik", QString::fromUtf8("Podłoga"), "Brak"}));
  struct TCase {
    TDisplayStyle Style;
    int32_t PictureWidth;
    int32_t Width;
    std::vector<std::string> Texts;
  };
  // Width 0 leaves the choice to the style: none for captions, 16 as the glyphs are wide, 30 for
  // dsIdStrPicture. A width that is set wins, as 24 does. The item without an id gives an empty
  // text, not a number.
  const TCase cases[] = {
      {dsCaption, 0, 0, {"Grzejnik", "Pod\xb3oga", "Brak"}},
      {dsIdGlyph, 0, 16, {"7", "12", ""}},
      {dsIdGlyph, 24, 24, {"7", "12", ""}},
      {dsIdStrPicture, 0, 30, {"GRZ", "POD", ""}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Style));
    combo_.SetDisplayStyle(c.Style);
    combo_.SetPictureWidth(c.PictureWidth);
    EXPECT_EQ(combo_.GetPictureWidth(), c.Width);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(combo_.ItemText(i), c.Texts[static_cast<size_t>(i)]);
    // Index 3 is one past the last item and gives an empty text.
    EXPECT_EQ(combo_.ItemText(3), "");
  }
}

TEST_F(BarLookupCombo, BoxesFollowTheLookupAndRender) {
  combo_.SetDisplayStyle(dsIdGlyph);
  QToolBar bar;
  // The combo is an action; the tool bar gets a box from it, and widgetForAction() is how the test
  // reaches that box.
  bar.addAction(&combo_);
  auto* box = qobject_cast<TQkdxBarLookupComboControl*>(bar.widgetForAction(&combo_));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(box->GetPictureWidth(), 16);
  combo_.SetPictureWidth(24);
  EXPECT_EQ(box->GetPictureWidth(), 24);
  // The row is deleted in the lookup alone; the box and the combo must both drop to two items
  // without being told.
  lookUp_.DeleteItem(0);
  EXPECT_EQ(box->count(), 2);
  EXPECT_EQ(combo_.Items().size(), 2);
  combo_.SetItemIndex(0);
  EXPECT_EQ(box->currentIndex(), 0);
  combo_.SetItemHeight(26);
  EXPECT_EQ(box->ItemHeight, 26);
  box->setMinimumWidth(120);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  // The list has to be open here, since its width and its view are examined next.
  box->showPopup();
  EXPECT_GE(box->DropDownWidth, 24 + 8);
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(bar.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/controls_bars_lookup_combo.png"));
  // The open list: the glyph (red) beside the id.
  const QImage list = box->view()->grab().toImage();
  EXPECT_TRUE(list.save(QString(HQZ_SHOT_DIR) + "/controls_bars_lookup_combo_list.png"));
  int red = 0;
  for (int y = 0; y < list.height(); ++y)
    for (int x = 0; x < list.width(); ++x) red += list.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(red, 0);
  box->hidePopup();
}

// A typed text becomes the combo's text when the box loses the focus,
// unless Escape is held then.
TEST_F(BarLookupCombo, TypedTextIsCommittedOnLeaving) {
  QWidget window;
  auto* bar = new QToolBar(&window);
  bar->addAction(&combo_);
  auto* other = new QLineEdit(&window);
  other->move(0, 60);
  auto* box = qobject_cast<TQkdxBarLookupComboControl*>(bar->widgetForAction(&combo_));
  ASSERT_NE(box, nullptr);
  box->setEditable(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  box->setFocus();
  // Focus moves only in an active window and may take some turns of the event loop, hence the
  // waits around each change.
  ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 1000));
  box->setEditText("Grz 2");
  other->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([other] { return other->hasFocus(); }, 1000));
  EXPECT_EQ(combo_.Text(), "Grz 2");

  box->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 1000));
  box->setEditText("Inny");
  // A press without a release keeps Escape held while the focus leaves; it is released only after
  // the box has lost the focus. "Inny" is then discarded and "Grz 2" stays.
  QTest::keyPress(box, Qt::Key_Escape);
  other->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([other] { return other->hasFocus(); }, 1000));
  QTest::keyRelease(box, Qt::Key_Escape);
  EXPECT_EQ(combo_.Text(), "Grz 2");
  // The other direction: a text set on the combo shows in its box at once.
  combo_.SetText("Trzeci");
  EXPECT_EQ(box->currentText(), "Trzeci");
}

}  // namespace
}  // namespace hqz
