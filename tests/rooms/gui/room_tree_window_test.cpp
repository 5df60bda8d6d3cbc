// The rooms window: opened by the project document's hook in the data
// container, the rooms tree window with its expand actions, the live
// calculation switch, the floor it gives the rooms module and the room
// editor of a focused room.
#include "rooms/gui/room_tree_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "controls/gui/fields/db_panels.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/trees/tree_list_node.h"
#include "core/checks/error_item.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "records/binding/record.h"
#include "records/gui/controls/qk_controls.h"
#include "rooms/gui/room_item_window.h"
#include "rooms/gui/room_windows_test_support.h"
#include "shell/gui/data_container.h"

namespace hqz::test {
namespace {

// Every test starts from the same five-part building, which SetUp puts into the project before any
// window exists. Open calls the ShowRoomsWindow hook with the container's panel, lets queued
// events run and takes the window back out of the container. The tests then trigger the window's
// actions or move its focus, and read the outcome from the tree's nodes, the rooms module or the
// embedded editor. NodeOf links both sides by finding the node that shows a given item.
class RoomTreeWindow : public TRoomWindowsTest {
 protected:
  void SetUp() override {
    // The base goes first: it creates the project with its building tree, which the calls below
    // fill.
    TRoomWindowsTest::SetUp();
    // K0 > S1 > G1 > 1.01, and 1.02 right on the floor.
    floor = &AddPart(std::make_unique<TDatFloor>(), "K0", 0);
    zone = &AddPart(std::make_unique<TDatBuildingZone>(), "S1", 1);
    group = &AddPart(std::make_unique<TDatRoomGroup>(), "G1", 2);
    // The last argument is the depth in the tree: 3 puts 1.01 below G1 at depth 2, while the 1 of
    // the next room brings it back up, beside S1.
    inGroup = &AddRoom("1.01", 20, 12, 2.7, 1, 3);
    onFloor = &AddRoom("1.02", 20, 8, 2.7, 1, 1);
    container.resize(1000, 700);
    // Qt reports a child widget as visible only while its ancestors are, so the editor's field can
    // pass its isVisible check only in a shown container.
    container.show();
  }
  void TearDown() override {
    // The container is a member and would outlive TearDown, so its window is removed here, while
    // the project it shows still exists.
    container.ClearContent();
    TRoomWindowsTest::TearDown();
  }
  TF_CatTreeExDatRoom* Open() {
    // The null first argument means there is no diagnostic to go to; the last test passes one.
    DataWindowHooks().ShowRoomsWindow(nullptr, container.Panel());
    QApplication::processEvents();
    // Yields null when the container holds nothing or another kind of window, so the tests assert
    // the result before using it.
    return dynamic_cast<TF_CatTreeExDatRoom*>(container.GetContainedWindow());
  }
  // Compares the item's address, not its symbol, and returns null when no node shows the item.
  TTreeListNode* NodeOf(TF_CatTreeExDatRoom& window, const TCatItem* item) {
    TCatEditTreeList* tree = window.TL_Items();
    for (TTreeListNode* n = tree->Nodes().First(); n; n = n->NextInDisplayOrder())
      if (TCustomCatTreeList::NodeItem(n) == item) return n;
    return nullptr;
  }
  bool Expanded(TF_CatTreeExDatRoom& window, const TCatItem* item) {
    // The view keeps the expanded state by model index, so the item is turned into its node and
    // the node into an index.
    return window.TL_Items()->isExpanded(window.TL_Items()->IndexOf(NodeOf(window, item)));
  }

  TF_MDIDataContainer container;
  // The parts are given away: AddPart takes the unique_ptr and returns a reference, so the fixture
  // must not delete them.
  TDatFloor* floor = nullptr;
  TDatBuildingZone* zone = nullptr;
  TDatRoomGroup* group = nullptr;
  TDatRoom *inGroup = nullptr, *onFloor = nullptr;
};

TEST_F(RoomTreeWindow, OpensInTheDataContainerAsTheRoomsTree) {
  TF_CatTreeExDatRoom* window = Open();
  ASSERT_NE(window, nullptr);
  // Not a top-level window: it is embedded in the container's panel.
  EXPECT_FALSE(window->isWindow());
  // One floor, one zone, one group and two rooms make five nodes.
  EXPECT_EQ(window->TL_Items()->Nodes().Count(), 5);
  EXPECT_TRUE(rooms->CatAll().ViewEx);
  EXPECT_FALSE(window->P_Error()->isVisible());
  EXPECT_FALSE(window->P_Help()->isVisible());
  // Opened again, the window the container holds is used.
  EXPECT_EQ(Open(), window);
  Shoot(container, "room_tree_window");
}

TEST_F(RoomTreeWindow, TheActionsCarryTheirTextsAndShortcuts) {
  TF_CatTreeExDatRoom* window = Open();
  ASSERT_NE(window, nullptr);
  struct TCase {
    QAction* Action;
    const char* Text;
    QKeySequence Key;
  };
  // The keypad modifier is part of the sequence, so Shift with the main Minus key would not
  // compare equal. The empty sequence in the last row checks that the action has no shortcut.
  for (const TCase& c :
       {TCase{window->act_ExpandFloor, "Rozwiń do poziomu kondygnacji", QKeySequence(Qt::CTRL | Qt::Key_1)},
        TCase{window->act_ExpandZone, "Rozwiń do poziomu stref", QKeySequence(Qt::CTRL | Qt::Key_2)},
        TCase{window->act_ExpandGroup, "Rozwiń do poziomu grup", QKeySequence(Qt::CTRL | Qt::Key_3)},
        TCase{window->act_ExpandRoom, "Rozwiń do poziomu pomieszczeń", QKeySequence(Qt::CTRL | Qt::Key_4)},
        TCase{window->act_CollapseAll, "Zwiń wszystkie",
              QKeySequence(Qt::ShiftModifier | Qt::KeypadModifier | Qt::Key_Minus)},
        TCase{window->act_ExpandAll, "Rozwiń wszystkie",
              QKeySequence(Qt::ShiftModifier | Qt::KeypadModifier | Qt::Key_Plus)},
        TCase{window->act_CollapseNode, "Zwiń węzeł",
              QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
        TCase{window->act_ExpandNode, "Rozwiń węzeł",
              QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
        TCase{window->act_NextFloor, "Następna kondygnacja", QKeySequence()}}) {
    EXPECT_EQ(c.Action->text(), QString::fromUtf8(c.Text));
    EXPECT_EQ(c.Action->shortcut(), c.Key) << c.Text;
  }
  EXPECT_EQ(window->M_LifeCalc->text(), QString::fromUtf8("Obliczaj na bieżąco"));
}

TEST_F(RoomTreeWindow, ExpandsToTheLevelOfTheParts) {
  TF_CatTreeExDatRoom* window = Open();
  ASSERT_NE(window, nullptr);
  // For act_ExpandZone the limit is 2: the floor (0) and the zone (1) open, the group (2) stays
  // closed.
  struct TCase {
    QAction* Action;
    bool Floor, Zone, Group;
  };
  // A part is expanded when its own level (floor 0, zone 1, group 2) lies
  // below the level asked for.
  for (const TCase& c :
       {TCase{window->act_ExpandAll, true, true, true}, TCase{window->act_CollapseAll, false, false, false},
        TCase{window->act_ExpandFloor, true, false, false}, TCase{window->act_ExpandZone, true, true, false},
        TCase{window->act_ExpandGroup, true, true, true}, TCase{window->act_ExpandFloor, true, false, false},
        TCase{window->act_ExpandRoom, true, true, true}}) {
    // The rows share one window, so each starts from the state the previous one left. The second
    // act_ExpandFloor follows act_ExpandGroup and so shows that the action also closes what lies
    // deeper.
    c.Action->trigger();
    EXPECT_EQ(Expanded(*window, floor), c.Floor) << c.Action->objectName().toStdString();
    EXPECT_EQ(Expanded(*window, zone), c.Zone) << c.Action->objectName().toStdString();
    EXPECT_EQ(Expanded(*window, group), c.Group) << c.Action->objectName().toStdString();
  }
  // The node actions act on the focused node and its subtree.
  window->act_CollapseAll->trigger();
  window->TL_Items()->FocusNode(NodeOf(*window, zone));
  window->act_ExpandNode->trigger();
  EXPECT_TRUE(Expanded(*window, zone));
  // The group was never focused; it opens because the action reaches the whole subtree of the
  // zone.
  EXPECT_TRUE(Expanded(*window, group));
  window->act_CollapseNode->trigger();
  EXPECT_FALSE(Expanded(*window, zone));
  EXPECT_FALSE(Expanded(*window, group));
}

TEST_F(RoomTreeWindow, TheActionsAreEnabledByTheTreeAndItsFocus) {
  TF_CatTreeExDatRoom* window = Open();
  ASSERT_NE(window, nullptr);
  // Index -1 removes the focus, leaving the node actions nothing to act on.
  window->TL_Items()->SetFocusedAbsoluteIndex(-1);
  // Called directly, so the check does not depend on when the window refreshes the states itself.
  window->UpdateActionStates();
  EXPECT_TRUE(window->act_ExpandFloor->isEnabled());
  EXPECT_TRUE(window->act_ExpandAll->isEnabled());
  EXPECT_FALSE(window->act_ExpandNode->isEnabled());
  EXPECT_FALSE(window->act_CollapseNode->isEnabled());
  window->TL_Items()->FocusNode(NodeOf(*window, onFloor));
  window->UpdateActionStates();
  EXPECT_TRUE(window->act_ExpandNode->isEnabled());
  // The two states are compared with each other, not with a fixed value: the next-floor command
  // copies the selection, so it is available exactly when Copy is.
  EXPECT_EQ(window->act_NextFloor->isEnabled(), window->act_Copy()->isEnabled());
}

TEST_F(RoomTreeWindow, TheSwitchTurnsTheLiveCalculationAndShowsItsGlyph) {
  TF_CatTreeExDatRoom* window = Open();
  ASSERT_NE(window, nullptr);
  // The clicks below toggle, so the test is valid only when it starts with the calculation on.
  ASSERT_TRUE(rooms->GetRoomLifeCalc());
  EXPECT_TRUE(window->M_LifeCalc->isChecked());
  EXPECT_EQ(window->M_LifeCalc->property("glyph").toInt(), TF_CatTreeExDatRoom::kGlyphLifeCalcOn);
  window->M_LifeCalc->click();
  EXPECT_FALSE(rooms->GetRoomLifeCalc());
  EXPECT_EQ(window->M_LifeCalc->property("glyph").toInt(), TF_CatTreeExDatRoom::kGlyphLifeCalcOff);
  // Switching it on makes the results outdated.
  const uint32_t version = CoreGlobals().DataVersion;
  window->M_LifeCalc->click();
  EXPECT_TRUE(rooms->GetRoomLifeCalc());
  // Only growth matters: results computed under an older version count as outdated.
  EXPECT_GT(CoreGlobals().DataVersion, version);
  EXPECT_FALSE(window->M_LifeCalc->icon().isNull());
}

TEST_F(RoomTreeWindow, TheFocusedPartGivesTheRoomsModuleItsFloorAndARoomItsEditor) {
  TF_CatTreeExDatRoom* window = Open();
  ASSERT_NE(window, nullptr);
  // CurrentFloor is a callable that may be empty, so the conversion to bool tells whether one is
  // installed, not which floor it returns.
  ASSERT_TRUE(static_cast<bool>(rooms->CurrentFloor));
  window->act_ExpandAll->trigger();
  window->TL_Items()->FocusNode(NodeOf(*window, inGroup));
  QApplication::processEvents();
  // The focused room lies three levels down, under a group and a zone, yet the floor at the top is
  // expected. The cast makes both sides pointers to the interface, whose address may differ from
  // that of the whole object.
  EXPECT_EQ(rooms->CurrentFloor(), static_cast<const IRoomFloor*>(floor));
  EXPECT_EQ(rooms->CurrentRoom(), inGroup);
  auto* editor = dynamic_cast<TF_DatRoomItemWithECerNew*>(window->EmbeddedItemForm());
  ASSERT_NE(editor, nullptr);
  // The caption names the catalogue and the form shown, in the container too.
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Pomieszczenia - Dane o pomieszczeniu"));
  EXPECT_EQ(container.windowTitle(), window->windowTitle());
  Shoot(container, "room_tree_window_room");
  // The window goes: the module has no floor of it any more.
  ASSERT_TRUE(container.ClearContent());
  EXPECT_FALSE(static_cast<bool>(rooms->CurrentFloor));
}

TEST_F(RoomTreeWindow, ARoomsDiagnosticOpensTheEditorOnItsField) {
  // Stores the ventilation page as the one last used. Without this, the basic page could be in
  // front merely by default, and the check below would prove nothing about the diagnostic.
  ConfigWriteInteger(TF_DatRoomItemWithECerNew::kTabVentilation, TF_DatRoomItemWithECerNew::kFormName, "TabIndex",
                     TF_DatRoomItemWithECerNew::kStore);
  TCustomQKField* ti = rooms->Records().R_Data().FindField("PF_Ti");
  ASSERT_NE(ti, nullptr);
  TErrorItem item;
  // The diagnostic names its room by id and its field by global id, so the window has to look up
  // both.
  item.ObjectRef = onFloor->GetId();
  item.ErrorType = 190;
  item.FieldId = static_cast<int32_t>(ti->GetGlobalId());
  container.activateWindow();
  // Calls the hook directly because Open passes no diagnostic.
  DataWindowHooks().ShowRoomsWindow(&item, container.Panel());
  QApplication::processEvents();
  auto* window = dynamic_cast<TF_CatTreeExDatRoom*>(container.GetContainedWindow());
  ASSERT_NE(window, nullptr);
  // The test focuses no node itself; the focus comes from the diagnostic's ObjectRef.
  EXPECT_EQ(window->TL_Items()->FocusedCatItem(), onFloor);
  EXPECT_EQ(rooms->CurrentRoom(), onFloor);
  auto* editor = dynamic_cast<TF_DatRoomItemWithECerNew*>(window->EmbeddedItemForm());
  ASSERT_NE(editor, nullptr);
  // The field's page comes to the front.
  EXPECT_EQ(editor->Notebook->currentIndex(), TF_DatRoomItemWithECerNew::kTabBasic);
  // The notebook and the tab set hold separate indexes, and both must have moved.
  EXPECT_EQ(editor->QKTabSet->TabIndex(), TF_DatRoomItemWithECerNew::kTabBasic);
  QWidget* edit = editor->findChild<QWidget*>("ED_Ti");
  ASSERT_NE(edit, nullptr);
  // A field on a page that is not in front is hidden, so this also confirms the page switch.
  EXPECT_TRUE(edit->isVisible());
}

}  // namespace
}  // namespace hqz::test
