// The result windows offscreen over the calculated sample house: the room
// summary's table window and the room results beside the building tree
// open with their controls and captions, hide their table and paint the
// no-results text after a clear and show the same table after a load, and
// the tree and the table follow each other. The container takes the tag of
// the window it embeds; the diagnostics window opens the help at its
// context and passes a font change to its list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include "calculated_sample.h"
#include "result_window_shots.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "controls/trees/tree_list_node.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/qt_canvas.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "results/buildparts/res_build_part.h"
#include "results/gui/mdi_container.h"
#include "results/gui/res_tree_table_window.h"
#include "results/gui/res_vsplit_tree_form.h"
#include "results/gui/result_windows.h"
#include "results/modules/result_commands.h"
#include "shell/err_list_data.h"
#include "shell/gui/diagnostics_window.h"
#include "shell/gui/err_list.h"
#include "shell/shell_globals.h"

namespace hqz::test {
namespace {

class RoomWindows : public TCalculatedSampleTest {
 protected:
  RoomWindows() : TCalculatedSampleTest("hqz_room_windows") {}
  void TearDown() override {
    area_.reset();
    TCalculatedSampleTest::TearDown();
  }
  template <class W>
  W& Open(int32_t tag) {
    QWidget* window = OpenResultWindow(tag, area_.get());
    EXPECT_NE(window, nullptr);
    area_->resize(900, 600);
    area_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(area_.get()));
    return dynamic_cast<W&>(*window);
  }
  std::unique_ptr<QMdiArea> area_ = std::make_unique<QMdiArea>();
};

TEST_F(RoomWindows, TheSummaryOpensWithItsTableAndHelpAndComesBackAfterAClear) {
  auto& window = Open<TF_ResTable>(kTagRoomsSummary);
  EXPECT_EQ(window.TabData(), &Module().TD_ResSet());
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Wyniki - Zestawienie pomieszczeń"));
  EXPECT_EQ(window.HelpContext, 50004);
  EXPECT_EQ(window.SB_Help()->text(), QStringLiteral("Pomoc"));
  EXPECT_FALSE(window.P_Help()->isVisible());
  // A second command finds the open window by its tag.
  EXPECT_TRUE(ActivateResultWindow(kTagRoomsSummary, area_.get()));
  EXPECT_FALSE(ActivateResultWindow(kTagRoomResults, area_.get()));
  // The help panel shows only while the mouse is over its corner.
  const QPoint corner = window.P_Help()->geometry().center();
  QTest::mouseMove(window.Tab(), corner);
  QMouseEvent over(QEvent::MouseMove, corner, window.Tab()->mapToGlobal(corner), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(window.Tab(), &over);
  EXPECT_TRUE(window.P_Help()->isVisible());
  QMouseEvent away(QEvent::MouseMove, QPoint(5, 5), window.Tab()->mapToGlobal(QPoint(5, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(window.Tab(), &away);
  EXPECT_FALSE(window.P_Help()->isVisible());
  int32_t helped = 0;
  ShellGlobals().ShowHelpContext = [&](int32_t context) { helped = context; };
  window.SB_Help()->click();
  ShellGlobals().ShowHelpContext = nullptr;
  EXPECT_EQ(helped, 50004);
  const QImage loaded = Shot(window, "res_rooms_set_loaded.png");
  EXPECT_GT(CountPixels(loaded, Tinted), 1000);

  DM_Res()->WindowHooks.HideResultContents = [&] { window.HideContent(); };
  DM_Res()->ClearResults();
  window.repaint();
  EXPECT_TRUE(window.ContentHidden());
  EXPECT_FALSE(Module().TD_ResSet().GetVisible());
  const QImage cleared = Shot(window, "res_rooms_set_cleared.png");
  EXPECT_GT(CountPixels(cleared, Red), 20);
  EXPECT_EQ(CountPixels(cleared, Tinted), 0);

  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false));
  window.repaint();
  EXPECT_FALSE(window.ContentHidden());
  EXPECT_EQ(window.TabData(), &Module().TD_ResSet());
  EXPECT_TRUE(Module().TD_ResSet().GetVisible());
  EXPECT_GT(Module().TD_ResSet().GetCount(), 0);
  EXPECT_EQ(CountPixels(Shot(window, "res_rooms_set_reloaded.png"), Tinted), CountPixels(loaded, Tinted));
  DM_Res()->WindowHooks.HideResultContents = nullptr;
}

TEST_F(RoomWindows, TheTreeAndTheTableFollowEachOther) {
  auto& window = Open<TF_ResCatTreeAndTable>(kTagRoomResults);
  window.parentWidget()->resize(860, 560);
  EXPECT_EQ(window.TabData(), &Module().TD_Res());
  EXPECT_EQ(window.TL_Items()->GetCat(), &Module().CatAll());
  EXPECT_EQ(window.act_FullExpand->text(), QString::fromUtf8("Rozwiń wszystkie"));
  EXPECT_EQ(window.act_FullCollapse->text(), QString::fromUtf8("Zwiń wszystkie"));
  EXPECT_EQ(window.act_FullExpandNode->text(), QString::fromUtf8("Rozwiń węzeł"));
  EXPECT_EQ(window.act_FullCollapseNode->text(), QString::fromUtf8("Zwiń węzeł"));
  EXPECT_EQ(window.act_ColumnAutoWidth->text(), QString::fromUtf8("Automatyczna szerokość kolumny"));
  EXPECT_EQ(window.act_Multiline->text(), QString::fromUtf8("Automatyczna wysokość wiersza"));
  EXPECT_EQ(window.M_MultiLine->text(), QString::fromUtf8("Zawija tekst"));
  EXPECT_GE(window.P_Left()->width(), TF_ResCatTreeAndTable::kLeftWidth - 10);
  TCatTreeList& tree = *window.TL_Items();
  tree.ExpandAll();
  const int32_t nodes = tree.Nodes().Count();
  ASSERT_GT(nodes, 1);

  // A part chosen in the tree: its first row on top of the table and current.
  const TCustomCat& all = Module().CatAll();
  const auto* last = dynamic_cast<const TCustomResBuildPart*>(all.GetItemAt(all.GetCount() - 1));
  ASSERT_NE(last, nullptr);
  const auto* second = dynamic_cast<const TCustomResBuildPart*>(all.GetItemAt(1));
  window.TL_ItemsChangeItem(const_cast<TCustomResBuildPart*>(second));
  EXPECT_EQ(window.Tab()->TabScroller()->YPos(), second->GetNumber());
  EXPECT_EQ(window.Tab()->Cursor().Y, second->GetNumber());

  // A row of the last part entered in the table: the last node.
  window.TabCellEnter(Module().TD_Res().GetCount() - 1);
  EXPECT_EQ(tree.TreeListFocusedAbsoluteIndex(), nodes - 1);
  // A row of the first part: the first node.
  window.TabCellEnter(0);
  EXPECT_EQ(tree.TreeListFocusedAbsoluteIndex(), 0);
  Shot(window, "res_rooms_tree_and_table.png");

  // Hidden, the tree lets its catalogue go; shown, it takes it again.
  window.HideContent();
  EXPECT_EQ(tree.GetCat(), nullptr);
  window.ShowContent();
  EXPECT_EQ(tree.GetCat(), &Module().CatAll());
}

TEST(RoomWindowSplitter, AStoredPositionBelowTheDesignedWidthOrBeyondTheWindowIsClamped) {
  struct TCase {
    int32_t Stored, Designed, Window, Expected;
  };
  const TCase cases[] = {
      {100, 220, 900, 220}, {300, 220, 900, 300}, {2000, 220, 900, 860}, {300, 220, 100, 60}, {300, 220, 20, 0}};
  for (const TCase& c : cases)
    EXPECT_EQ(ClampedSplitterPosition(c.Stored, c.Designed, c.Window), c.Expected) << c.Stored << " " << c.Window;
}

TEST_F(RoomWindows, AnEmbeddedWindowGivesItsTagToTheContainer) {
  auto* container = new TF_MDIContainer;
  auto* inner = new TF_ResTable;
  inner->SetTabData(&Module().TD_ResSet());
  inner->setWindowTitle(QStringLiteral("Świadectwo"));
  SetWindowTag(*inner, kTagECerTable);
  container->Embed(inner);
  area_->addSubWindow(container);
  container->show();
  EXPECT_EQ(container->windowTitle(), inner->windowTitle());
  EXPECT_EQ(WindowTag(*container), kTagECerTable);
  EXPECT_EQ(inner->parentWidget(), container->Panel1());
  EXPECT_TRUE(ActivateResultWindow(kTagECerTable, area_.get()));
  container->Resizing(Qt::WindowMaximized);
  EXPECT_EQ(container->Panel1()->frameShadow(), QFrame::Sunken);
  container->Resizing(Qt::WindowNoState);
  EXPECT_EQ(container->Panel1()->frameShape(), QFrame::NoFrame);
  container->HideContent();
  EXPECT_TRUE(inner->ContentHidden());
  container->ShowContent();
  EXPECT_FALSE(inner->ContentHidden());
  container->parentWidget()->resize(500, 320);
  Shot(*container, "res_mdi_container.png");
}

TEST_F(RoomWindows, TheSplitTreeBaseLetsItsTreeGoWhileNoResultsExist) {
  auto* window = new TF_CustomResVSplitCatTreeForm;
  window->TL_Items()->SetCat(&Module().CatAll());
  QMdiSubWindow* frame = area_->addSubWindow(window);
  area_->resize(900, 600);
  area_->show();
  frame->resize(700, 450);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(area_.get()));
  EXPECT_TRUE(window->IsResultWindow());
  EXPECT_EQ(window->P_Right()->property("HelpContext").toInt(), 50008);
  // A tree with nodes keeps one focused, the first when none was.
  window->TL_ItemsChange();
  EXPECT_EQ(window->TL_Items()->TreeListFocusedAbsoluteIndex(), 0);
  EXPECT_EQ(CountPixels(Shot(*window, "res_vsplit_tree_loaded.png"), Red), 0);

  DM_Res()->WindowHooks.HideResultContents = [&] { window->HideContent(); };
  DM_Res()->ClearResults();
  window->repaint();
  for (QWidget* part : {static_cast<QWidget*>(window->P_Left()), static_cast<QWidget*>(window->P_Right()),
                        static_cast<QWidget*>(window->cxS_Left())})
    EXPECT_FALSE(part->isVisible());
  EXPECT_EQ(window->TL_Items()->GetCat(), nullptr);
  EXPECT_GT(CountPixels(Shot(*window, "res_vsplit_tree_cleared.png"), Red), 20);

  // Loaded again, the paint brings the tree back with its catalogue.
  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false));
  window->repaint();
  EXPECT_TRUE(window->P_Left()->isVisible());
  EXPECT_EQ(window->TL_Items()->GetCat(), &Module().CatAll());
  EXPECT_EQ(window->TL_Items()->TreeListFocusedAbsoluteIndex(), 0);
  DM_Res()->WindowHooks.HideResultContents = nullptr;
}

TEST_F(RoomWindows, TheDiagnosticsWindowHelpsAtItsContextAndPassesAFontChangeToItsList) {
  TErrListData list;
  TF_Diagnostics* window = ShowDiagnosticsWindow(list, area_.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->HelpContext, 62680);
  int32_t helped = 0;
  ShellGlobals().ShowHelpContext = [&](int32_t context) { helped = context; };
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(window, &f1);
  ShellGlobals().ShowHelpContext = nullptr;
  EXPECT_EQ(helped, 62680);
  // The program's table font grown; the window's font-change notice reaches its list.
  const int32_t before = window->List()->RowHeight();
  const TFont kept = DrawingGlobals().TableFont;
  DrawingGlobals().TableFont.Size = kept.Size * 3;
  QEvent changed(QEvent::FontChange);
  QApplication::sendEvent(window, &changed);
  EXPECT_GT(window->List()->RowHeight(), before);
  DrawingGlobals().TableFont = kept;
  Shot(*window, "res_diagnostics.png");
  window->CloseForm();
}

}  // namespace
}  // namespace hqz::test
