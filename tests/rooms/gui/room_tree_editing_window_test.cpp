// The rooms tree's editing in its window: the next-floor command of the
// tree window copies the selected room onto a new floor shown in the tree,
// the tree's copy and paste put a room stream on the clipboard and read it
// back under a free symbol, and the tree's Open command imports the rooms
// of another project file chosen in the catalogue manager.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "catalog/gui/lists/cat_list_box.h"
#include "catalog/gui/manager/cat_manager_form.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "controls/trees/tree_list_node.h"
#include "core/desktop/object_clipboard.h"
#include "core/messages/message_box.h"
#include "project/floors/dat_floor.h"
#include "rooms/gui/room_tree_editing_view.h"
#include "rooms/gui/room_tree_window.h"
#include "rooms/gui/room_windows_test_support.h"
#include "rooms/modules/tree_text.h"
#include "shell/gui/data_container.h"

namespace hqz::test {
namespace {

class RoomTreeEditingWindow : public TRoomWindowsTest {
 protected:
  void SetUp() override {
    TRoomWindowsTest::SetUp();
    InstallRoomTreeEditing(*rooms);
    StartRoomTreeEditing();
    floor = &AddPart(std::make_unique<TDatFloor>(), "K1", 0);
    room = &AddRoom("101", 20, 12, 2.7, 1, 1);
    container.resize(1000, 700);
    container.show();
  }
  void TearDown() override {
    container.ClearContent();
    ObjectClipboard().Clear();
    StopRoomTreeEditing();
    TRoomWindowsTest::TearDown();
  }
  TF_CatTreeExDatRoom* Open() {
    DataWindowHooks().ShowRoomsWindow(nullptr, container.Panel());
    QApplication::processEvents();
    return dynamic_cast<TF_CatTreeExDatRoom*>(container.GetContainedWindow());
  }
  static TTreeListNode* NodeOf(TF_CatTreeExDatRoom& window, const TCatItem* item) {
    TCatEditTreeList* tree = window.TL_Items();
    for (TTreeListNode* n = tree->Nodes().First(); n; n = n->NextInDisplayOrder())
      if (TCustomCatTreeList::NodeItem(n) == item) return n;
    return nullptr;
  }
  std::string Tree() const { return TreeText(rooms->CatAll()); }

  TF_MDIDataContainer container;
  TDatFloor* floor = nullptr;
  TDatRoom* room = nullptr;
};

TEST_F(RoomTreeEditingWindow, TheNextFloorCommandCopiesTheSelectedRoomOntoANewFloor) {
  TF_CatTreeExDatRoom* window = Open();
  ASSERT_NE(window, nullptr);
  TTreeListNode* node = NodeOf(*window, room);
  ASSERT_NE(node, nullptr);
  window->TL_Items()->FocusNode(node);
  node->Selected = true;
  window->act_NextFloor->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Tree(), "K1/0 101/1 K2/0 201/1 ");
  TCatItem* copy = rooms->FindRoom("201");
  ASSERT_NE(copy, nullptr);
  TTreeListNode* copyNode = NodeOf(*window, copy);
  ASSERT_NE(copyNode, nullptr);
  EXPECT_EQ(copyNode->Level(), 1);
  EXPECT_EQ(TCustomCatTreeList::NodeItem(copyNode->Parent()), rooms->FindRoom("K2"));
  EXPECT_EQ(window->TL_Items()->FocusedCatItem(), copy);
  Shoot(*window, "room_tree_next_floor");
}

TEST_F(RoomTreeEditingWindow, TheTreesCopyAndPasteGoThroughTheRoomStream) {
  TF_CatTreeExDatRoom* window = Open();
  ASSERT_NE(window, nullptr);
  TTreeListNode* node = NodeOf(*window, room);
  ASSERT_NE(node, nullptr);
  window->TL_Items()->FocusNode(node);
  node->Selected = true;
  window->TL_Items()->CopyToClipboard();
  ASSERT_NE(ObjectClipboard().GetData(), nullptr);
  EXPECT_NE(dynamic_cast<TStreamClipboardData*>(ObjectClipboard().GetData()), nullptr);
  window->TL_Items()->PasteFromClipboard();
  QApplication::processEvents();
  EXPECT_EQ(Tree(), "K1/0 101/1 1_101/1 ");
  ASSERT_NE(NodeOf(*window, rooms->FindRoom("1_101")), nullptr);
  Shoot(*window, "room_tree_pasted");
}

// The file's rooms are offered in the manager; the room chosen there comes
// in after the focused one under a free symbol once the question about its
// symbol is answered with yes.
TEST_F(RoomTreeEditingWindow, TheTreesOpenCommandImportsTheRoomsChosenInTheManager) {
  const std::string file = SaveAndOpen("inny.hxd");
  TF_CatTreeExDatRoom* window = Open();
  ASSERT_NE(window, nullptr);
  TTreeListNode* node = NodeOf(*window, rooms->FindRoom("101"));
  ASSERT_NE(node, nullptr);
  window->TL_Items()->FocusNode(node);
  EXPECT_TRUE(window->TL_Items()->CanLoad());
  std::vector<std::string> offered;
  QTimer::singleShot(0, [&offered] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* manager = qobject_cast<TF_CatManager*>(top); manager && manager->isVisible()) {
        // The window fills its lists when it is activated.
        manager->activateWindow();
        QApplication::processEvents();
        TCatListBox& source = *manager->LB_Source();
        for (int i = 0; i < source.count(); ++i) {
          offered.push_back(source.item(i)->text().toStdString());
          source.item(i)->setSelected(offered.back().rfind("101", 0) == 0);
        }
        manager->Copy();
        Shoot(*manager, "room_import_manager");
        manager->Btn_OK()->click();
      }
  });
  boxes.QueuedAnswers = {idYes};
  window->TL_Items()->LoadItemsFromFile(-1, file);
  QApplication::processEvents();
  // The available list is sorted by symbol.
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[1].rfind("K1", 0), 0u) << offered[1];
  EXPECT_EQ(Tree(), "K1/0 101/1 1_101/1 ");
  EXPECT_EQ(boxes.Calls.size(), 1u);
  ASSERT_NE(NodeOf(*window, rooms->FindRoom("1_101")), nullptr);
  EXPECT_EQ(rooms->CatForImport().GetCount(), 0);
  Shoot(*window, "room_tree_imported");
}

}  // namespace
}  // namespace hqz::test
