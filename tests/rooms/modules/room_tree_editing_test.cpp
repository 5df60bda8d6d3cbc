// Editing the tree of build parts: copy and paste of a collapsed group, the
// level rules of a paste, a damaged payload, the import's conflict question
// and its manager, the next-floor copy with its refusals, and deleting,
// moving and cancelled edits.
#include "rooms/modules/room_tree_editing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/testing/recording_cat_windows.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/desktop/object_clipboard.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "core/stream/project_parts.h"
#include "core/testing/recording_clipboard.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/stages/stage_stand_ins.h"
#include "project/ventilation/vent_system.h"
#include "records/binding/record.h"
#include "rooms/calc/calc_building.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/room_import_dlg.h"
#include "rooms/modules/tree_text.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_vent_system.h"
#include "rooms/rooms_startup.h"

namespace hqz::test {
namespace {

// The tree window over CatAll: a selection, a focus and collapsed nodes.
class TTestTree : public IRoomTreeView {
 public:
  // Copy and next-floor commands take their parts from here. ItemsInserted overwrites it with the
  // new nodes, so a test that runs a second command sets the selection again first.
  std::vector<TCustomDatBuildPart*> Selection;
  TCustomDatBuildPart* Focus = nullptr;
  std::set<const TCustomDatBuildPart*> Collapsed, Vetoed;
  // Stays empty until a command reports inserted nodes, which lets a test tell a refused paste
  // from one that inserted something.
  std::vector<TCustomDatBuildPart*> LastInserted;

  std::vector<TCustomDatBuildPart*> Selected() const override { return Selection; }
  TCustomDatBuildPart* Focused() const override { return Focus; }
  bool ShowsSubNodes() const override { return true; }
  bool IsCollapsed(const TCustomDatBuildPart& part) const override { return Collapsed.count(&part) > 0; }
  void Deselect(const TCustomDatBuildPart& part) override {
    // Erase after remove keeps the order of the remaining parts; a part that is not selected
    // leaves the list unchanged.
    Selection.erase(std::remove(Selection.begin(), Selection.end(), &part), Selection.end());
  }
  void SelectOnly(TCustomDatBuildPart& part) override {
    Selection = {&part};
    Focus = &part;
  }
  bool AllowInsert(TCustomDatBuildPart& part) override { return Vetoed.count(&part) == 0; }
  // A null focus means that the focus stays where it was; only the selection and LastInserted
  // change then.
  void ItemsInserted(const std::vector<TCustomDatBuildPart*>& inserted, TCustomDatBuildPart* focus) override {
    LastInserted = inserted;
    Selection = inserted;
    if (focus) Focus = focus;
  }
};

// The view factories hand out a unique_ptr that the caller destroys, while the tests must read the
// tree's state after the command. This view therefore owns nothing and passes each call on to the
// borrowed one, which has to outlive it.
struct TForward final : IRoomTreeView {
  explicit TForward(IRoomTreeView& to) : to(to) {}
  std::vector<TCustomDatBuildPart*> Selected() const override { return to.Selected(); }
  TCustomDatBuildPart* Focused() const override { return to.Focused(); }
  bool ShowsSubNodes() const override { return to.ShowsSubNodes(); }
  bool IsCollapsed(const TCustomDatBuildPart& part) const override { return to.IsCollapsed(part); }
  void Deselect(const TCustomDatBuildPart& part) override { to.Deselect(part); }
  void SelectOnly(TCustomDatBuildPart& part) override { to.SelectOnly(part); }
  bool AllowInsert(TCustomDatBuildPart& part) override { return to.AllowInsert(part); }
  void ItemsInserted(const std::vector<TCustomDatBuildPart*>& inserted, TCustomDatBuildPart* focus) override {
    to.ItemsInserted(inserted, focus);
  }
  IRoomTreeView& to;
};

// Part 115 of a project file read from memory.
class TMemoryImport final : public IRoomImportChooser {
 public:
  std::string Bytes;
  // Chooses every item; false cancels.
  bool Accept = true;
  // Runs the given reader over Bytes from the start. An Exception thrown while reading becomes
  // message 1590 and a false result, so a cut-off part reaches the import as a refusal and not as
  // an exception.
  bool ReadFile(const std::function<void(TObjectStream& s)>& read) override {
    try {
      auto s = TObjectStream::CreateMemory(Bytes);
      read(*s);
    } catch (const Exception& e) {
      ShowErrorId(1590, {e.Message()});
      return false;
    }
    return true;
  }
  // The list is filled before the answer is given, so with Accept false the caller gets chosen
  // items together with a cancel.
  bool Choose(TCat& forImport, std::vector<TCatItem*>& chosen) override {
    for (int32_t i = 0; i < forImport.GetCount(); ++i) chosen.push_back(forImport.GetItemAt(i));
    return Accept;
  }
};

// Stands in for the project document while rooms are written: it notes where part 115 begins and
// finds no part when asked to seek one.
class TNoParts final : public IProjectParts {
 public:
  void WritePartPosition(TObjectStream& stream, int32_t part) override {
    if (part == 115) RoomsAt = stream.GetPosition();
  }
  bool SeekPart(TObjectStream& /*stream*/, int32_t /*part*/) override { return false; }
  int64_t RoomsAt = 0;
};

// The module's part 115 as a project file holds it (behind part 110).
std::string RoomsPart(TDM_DatRoom& module) {
  // WriteRooms reports each part's position through parts, and the bytes from RoomsAt to the end
  // become the result. The object must live through the call, since the offset is read from it
  // afterwards.
  TNoParts parts;
  auto s = TObjectStream::CreateMemory();
  module.WriteRooms(*s, parts);
  return s->MemoryData().substr(static_cast<size_t>(parts.RoomsAt));
}

// Fixture over the calculation building: it adds the components the copy tests need, installs the
// editing events on the module and routes them to the test's own tree. Tests either call the
// commands directly or fire the catalogue's events.
class RoomTreeEditing : public TCalcBuilding {
 protected:
  void SetUp() override {
    TCalcBuilding::SetUp();
    // Several symbols share a type on purpose: the three bcSW walls differ only in the neighbour a
    // test gives them, while PG, PGP and PG2 have a type each.
    for (auto [symbol, typ] : {std::pair{"PG", bcPG},
                               {"PGP", bcPGP},
                               {"PG2", bcPG2},
                               {"SW12", bcSW},
                               {"SW13", bcSW},
                               {"SW19", bcSW},
                               {"OZ", bcOKZ}})
      AddCatalogueComponent(symbol, typ);
    module = rooms.get();
    InstallRoomTreeEditing(*module);
    // The events reach the test's tree through a view that forwards to it.
    RoomTreeViews() = [this](void*) -> std::unique_ptr<IRoomTreeView> { return std::make_unique<TForward>(tree); };
  }
  void TearDown() override {
    // The clipboard and the view factory are global. The factory's lambda holds this fixture's
    // address, so it is reset before the fixture goes away, and a payload left behind would show
    // up in the next test's clipboard checks.
    ObjectClipboard().Clear();
    RoomTreeViews() = nullptr;
    TCalcBuilding::TearDown();
  }
  template <class T>
  T* Add(const std::string& symbol, int32_t level) {
    // The raw pointer is taken before the move, because the catalogue owns the item afterwards.
    // SyncTree follows each insert so that parents and levels are up to date before the next part
    // is added; the order of the Add calls is the order of the tree.
    auto item = std::make_unique<T>();
    item->SetSymbol(symbol);
    item->SetTreeLevel(level);
    T* added = item.get();
    module->CatAll().InsertItem(std::move(item));
    module->SyncTree();
    return added;
  }
  // A row of a catalogue component (its symbol gives its type).
  static TDatBCItem_InRoom& AddRow(TDatRoom& room, const std::string& component, const std::string& otherSide) {
    // The row is made without a neighbour, then given the other side's symbol as text; an empty
    // text stands for a row with no room behind it.
    TDatBCItem_InRoom& row = AddWall(room, component, 4, 3, 0);
    row.SetD_ForTeH(otherSide);
    return row;
  }
  std::string Tree() const { return TreeText(module->CatAll()); }
  TDatRoom* Room(const std::string& symbol) const { return module->FindRoomOnly(symbol); }
  // Gives "component:other side" and a space for each row, in row order, so a dropped, reordered
  // or relinked row changes the text. A window without a neighbour reads "OZ: ".
  std::string RowTexts(const TDatRoom& room) const {
    std::string text;
    for (int32_t i = 0; i < room.Components().Count(); ++i) {
      const auto* row = dynamic_cast<const TDatBCItem_InRoom*>(room.Components().At(i));
      text += row->Component()->GetDisplaySymbol() + ":" + row->GetD_ForTeH() + " ";
    }
    return text;
  }

  TRecordingClipboard desktop;
  TTestTree tree;
  // Borrowed from the base fixture's rooms, which own it; set in SetUp.
  TDM_DatRoom* module = nullptr;
};

// The step is 100 or, with RoomNoStep1000, 1000: "101" gives "201" and "1001" gives "2001", and a
// letter in front is kept. An empty or blank symbol is refused and comes back unchanged, spaces
// included.
TEST_F(RoomTreeEditing, NextFloorSymbolsStepTheNumberByTheFloorStep) {
  struct TCase {
    const char* symbol;
    bool step1000;
    bool ok;
    const char* next;
  };
  const TCase cases[] = {
      {"101", false, true, "201"}, {"P101", false, true, "P201"}, {"1001", true, true, "2001"},
      {"", false, false, ""},      {"   ", false, false, "   "},
  };
  for (const TCase& c : cases) {
    CoreGlobals().RoomNoStep1000 = c.step1000;
    std::string next;
    EXPECT_EQ(NextFloorSymbol(c.symbol, 8, next), c.ok) << c.symbol;
    EXPECT_EQ(next, c.next) << c.symbol;
  }
  // The insert-before option does not make the next floor a lower one.
  CoreGlobals().RoomNoStep1000 = false;
  CoreGlobals().InsertNewItemBefore = true;
  std::string next;
  EXPECT_TRUE(NextFloorSymbol("101", 8, next));
  EXPECT_EQ(next, "201");
}

TEST_F(RoomTreeEditing, TheNewItemKindsMakeFloorsZonesGroupsAndRooms) {
  TCat& cat = module->CatAll();
  const bool floors[] = {true, false, false, false};
  for (int32_t kind = 0; kind < 4; ++kind) {
    // The kind is set on the catalogue, not passed to the event, so it has to be written before
    // each OnGetNewItem call. 0 makes a floor, 1 a zone, 2 a group and 3 a room.
    cat.NewCatItemClassTypeId = kind;
    std::unique_ptr<TCatItem> item;
    // The event puts the new item in the empty pointer and the test owns it; nothing enters the
    // tree.
    cat.OnGetNewItem(cat, item);
    auto* part = dynamic_cast<TCustomDatBuildPart*>(item.get());
    ASSERT_NE(part, nullptr) << kind;
    EXPECT_EQ(part->IsFloor(), floors[kind]) << kind;
    EXPECT_EQ(part->IsZone(), kind == 1) << kind;
    EXPECT_EQ(part->IsRoomGroup(), kind == 2) << kind;
    EXPECT_EQ(dynamic_cast<TDatRoom*>(part) != nullptr, kind == 3) << kind;
  }
}

TEST_F(RoomTreeEditing, ACollapsedGroupPastedOnAnotherFloorKeepsItsChildrenWithFreeSymbols) {
  TDatFloor* k1 = Add<TDatFloor>("K1", 0);
  TCustomDatBuildPart* group = Add<TDatRoomGroup>("G1", 1);
  Add<TDatRoom>("101", 2);
  Add<TDatRoom>("102", 2);
  TDatFloor* k2 = Add<TDatFloor>("K2", 0);
  Add<TDatRoom>("201", 1);
  (void)k1;
  // Only the group is selected. Being collapsed, it stands for its hidden children too, so 101 and
  // 102 must be copied with it.
  tree.Selection = {group};
  tree.Collapsed = {group};
  // Starts true so that the false checked below can come only from the handler, which thereby
  // keeps the catalogue's own copy from running.
  bool useDefault = true;
  module->CatAll().OnCopyItems(module->CatAll(), nullptr, useDefault);
  EXPECT_FALSE(useDefault);
  ASSERT_NE(ObjectClipboard().GetData(), nullptr);
  EXPECT_EQ(ObjectClipboard().CurrentCode(), 20000u);

  // The focus decides the place: 201 is at level 1 under K2, so the group goes in behind it at
  // level 1 and its rooms keep their distance at level 2. G1, 101 and 102 are taken, hence the
  // "1_" in front of each.
  tree.Focus = Room("201");
  const uint32_t version = CoreGlobals().DataVersion;
  module->CatAll().OnPasteItems(module->CatAll(), nullptr, useDefault);
  EXPECT_EQ(Tree(), "K1/0 G1/1 101/2 102/2 K2/0 201/1 1_G1/1 1_101/2 1_102/2 ");
  EXPECT_GT(CoreGlobals().DataVersion, version);
  ASSERT_EQ(tree.LastInserted.size(), 3u);
  EXPECT_EQ(tree.Focus->GetSymbol(), "1_102");  // the last new node
  // Levels alone do not prove the structure; the parents are looked up as well, the room under the
  // new group and the new group under K2.
  EXPECT_EQ(module->Tree().ParentOf(*Room("1_101"))->GetSymbol(), "1_G1");
  EXPECT_EQ(module->Tree().ParentOf(*module->FindRoom("1_G1")), k2);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(RoomTreeEditing, PastedLevelsGoAtMostOneBelowThePreviousItemAndAVetoSkipsTheItem) {
  Add<TDatFloor>("K1", 0);
  TDatRoom* a = Add<TDatRoom>("A", 1);
  TDatRoom* b = Add<TDatRoom>("B", 1);
  TDatRoom* c = Add<TDatRoom>("C", 1);
  // Stored levels as another program may have put them: a word each.
  a->SetTreeLevel(3);
  b->SetTreeLevel(65535);
  c->SetTreeLevel(4);
  tree.Selection = {a, b, c};
  // The levels are written into the payload here. Resetting them afterwards leaves the source rows
  // normal while the clipboard still holds 3, 65535 and 4.
  CopyTreeItems(*module, tree);
  a->SetTreeLevel(1);
  b->SetTreeLevel(1);
  c->SetTreeLevel(1);
  tree.Focus = nullptr;
  ASSERT_TRUE(PasteTreeItems(*module, tree));
  // The first pasted item, stored at 3, lands at 0; 65535 is held to 1, one below the item before
  // it; 4 also lands at 1. Had the paste read the reset levels, the three would have come out
  // equal.
  EXPECT_EQ(Tree(), "K1/0 A/1 B/1 C/1 1_A/0 1_B/1 1_C/1 ");
  // The tree list's insert handler refuses the second read item.
  struct TVeto final : TTestTree {
    int seen = 0;
    // Counts the items offered and refuses the second, which is B. The paste goes on with C, whose
    // level is then measured against A, the last item really inserted.
    bool AllowInsert(TCustomDatBuildPart&) override { return ++seen != 2; }
  } veto;
  veto.Focus = module->FindRoom("K1");
  ASSERT_TRUE(PasteTreeItems(*module, veto));
  // With K1 focused the new items go behind the floor's whole subtree, not directly after its row.
  // A and 1_A both exist by now, so the free symbol is 2_A.
  EXPECT_EQ(Tree(), "K1/0 A/1 B/1 C/1 2_A/0 2_C/1 1_A/0 1_B/1 1_C/1 ");
}

// The count is read before the components it promises. A paste that trusted it would run past the
// end of the stream, so the refusal must come before the tree, the data version or the selection
// is touched.
TEST_F(RoomTreeEditing, ADamagedPayloadIsRefusedWithItsMessageAndChangesNothing) {
  Add<TDatFloor>("K1", 0);
  TDatRoom* a = Add<TDatRoom>("A", 1);
  tree.Selection = {a};
  tree.Focus = a;
  auto data = std::make_unique<TStreamClipboardData>(20000);
  data->Stream().WriteInteger(1000000);  // a million components in four bytes
  ObjectClipboard().SetData(std::move(data));
  const std::string before = Tree();
  const uint32_t version = CoreGlobals().DataVersion;
  EXPECT_FALSE(PasteTreeItems(*module, tree));
  EXPECT_EQ(Tree(), before);
  EXPECT_EQ(CoreGlobals().DataVersion, version);
  ASSERT_EQ(tree.Selection.size(), 1u);
  EXPECT_EQ(tree.Selection[0], a);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  // rfind with position 0 finds the text only at the very start, so this is a prefix test; the
  // rest of the message may vary.
  EXPECT_EQ(boxes.LastText().rfind(ToCp1250("Wczytywanie danych. "), 0), 0u) << boxes.LastText();
  EXPECT_TRUE(tree.LastInserted.empty());
}

TEST_F(RoomTreeEditing, ImportAsksForEachConflictAndNoToAllSkipsTheRest) {
  // The file: rooms 101, 102 and 103 as part 115 of another project.
  Add<TDatRoom>("101", 0);
  Add<TDatRoom>("102", 0);
  Add<TDatRoom>("103", 0);
  TMemoryImport import;
  import.Bytes = RoomsPart(*module);
  // Room 103 leaves the tree after the file's bytes were taken, so the import meets two conflicts,
  // 101 and 102, and one free symbol.
  module->CatAll().FreeItem(module->CatAll().GetItemAt(2));
  module->SyncTree();
  // A single answer for two conflicts: "no to all" at 101 must also settle 102 without a second
  // box, while 103, which is no conflict, is still inserted.
  boxes.QueuedAnswers = {idNoToAll};
  ASSERT_TRUE(ImportTreeItems(*module, tree, import));
  EXPECT_EQ(Tree(), "101/0 102/0 103/0 ");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  // The low four bits of a message box's flags hold its button set; the mask leaves out the icon
  // and other options.
  EXPECT_EQ(boxes.Calls[0].Flags & 0xF, static_cast<uint32_t>(mbYesYesToAllNoNoToAllCancel));
  EXPECT_EQ(boxes.LastText(),
            ToCp1250("W katalogu '!BPomieszczenia!b' występuje już element o symbolu '!B101!b'. Czy chcesz chcesz "
                     "wstawić nowy element z symbolem zmienionym na '!B1_101!b'?"));
  // The import list is only a staging place. It must be empty after success, cancel and failure
  // alike, or the next import would offer old items again.
  EXPECT_EQ(module->CatForImport().GetCount(), 0);

  // Yes to all takes every conflicting item under a free symbol; Cancel
  // inserts nothing, also what was taken before it.
  boxes.Clear();
  // 103 is back in the tree, so all three items conflict now and one answer has to cover them.
  boxes.QueuedAnswers = {idYesToAll};
  ASSERT_TRUE(ImportTreeItems(*module, tree, import));
  EXPECT_EQ(Tree(), "101/0 102/0 103/0 1_101/0 1_102/0 1_103/0 ");
  EXPECT_EQ(boxes.Calls.size(), 1u);
  boxes.Clear();
  // Yes accepts 101, then Cancel comes at 102. The unchanged tree shows that answers are gathered
  // for all items before the first one is inserted.
  boxes.QueuedAnswers = {idYes, idCancel};
  EXPECT_FALSE(ImportTreeItems(*module, tree, import));
  EXPECT_EQ(Tree(), "101/0 102/0 103/0 1_101/0 1_102/0 1_103/0 ");
  EXPECT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(module->CatForImport().GetCount(), 0);
}

TEST_F(RoomTreeEditing, ADamagedImportPartInsertsNothingAndClearsTheImportList) {
  Add<TDatRoom>("101", 0);
  TMemoryImport import;
  import.Bytes = RoomsPart(*module);
  import.Bytes.resize(import.Bytes.size() - 3);
  // The part lost its last three bytes, so reading fails after it has begun. Whatever was read up
  // to the cut must not reach the tree or stay in the import list.
  EXPECT_FALSE(ImportTreeItems(*module, tree, import));
  EXPECT_EQ(Tree(), "101/0 ");
  EXPECT_EQ(boxes.LastText().rfind(ToCp1250("Wczytywanie danych. "), 0), 0u) << boxes.LastText();
  EXPECT_EQ(module->CatForImport().GetCount(), 0);
}

// Three refusals in turn, each with its own message and without a change to the tree. The boxes
// are cleared in between so that LastText belongs to the latest command.
TEST_F(RoomTreeEditing, TheNextFloorRefusesTwoFloorsARoomWithoutSymbolAndARoomInTheFloorsPlace) {
  Add<TDatFloor>("K1", 0);
  TDatRoom* r102 = Add<TDatRoom>("102", 1);
  TDatRoom* blank = Add<TDatRoom>("", 1);
  TDatFloor* k2 = Add<TDatFloor>("K2", 0);
  TDatRoom* r201 = Add<TDatRoom>("201", 1);
  const std::string before = Tree();

  // 102 is under K1 and 201 under K2, so there is no single source floor to step up from.
  tree.Selection = {r102, r201};
  EXPECT_FALSE(CopyToNextFloor(*module, tree));
  EXPECT_EQ(boxes.LastText(),
            ToCp1250("Przy tworzeniu następnej kondygnacji zaznaczone elementy muszą znajdować się na jednej "
                     "kondygnacji. Do polecenia !BNastępna kondygnacja!b nie można zaznaczać elementów "
                     "występujących na różnych kondygnacjach."));
  boxes.Clear();
  tree.Selection = {blank};
  EXPECT_FALSE(CopyToNextFloor(*module, tree));
  EXPECT_EQ(boxes.LastText(),
            ToCp1250("Przy tworzeniu następnej kondygnacji wszystkie zaznaczone elementy muszą mieć wprowadzone "
                     "symbole."));
  boxes.Clear();
  // An ordinary room takes the symbol that the copy of K2 would need. Finding K3 is not enough for
  // the command; it has to be a floor.
  Add<TDatRoom>("K3", 0);
  tree.Selection = {k2, r201};
  EXPECT_FALSE(CopyToNextFloor(*module, tree));
  EXPECT_EQ(boxes.LastText(), ToCp1250("W danych jest już element o symbolu '!BK3!b' nie będący kondygnacją. "
                                       "Powielenie danych na następną kondygnację '!BK3!b' nie jest możliwe."));
  // The snapshot is older than room K3, which the test added itself; apart from that row the tree
  // is as before.
  EXPECT_EQ(Tree(), before + "K3/0 ");
  EXPECT_EQ(ObjectClipboard().GetData(), nullptr);
}

TEST_F(RoomTreeEditing, AnExistingNextFloorTakesTheRoomsWithoutGroundFloorsAndWithRelinkedSides) {
  TDatFloor* k1 = Add<TDatFloor>("K1", 0);
  TDatRoom* r101 = Add<TDatRoom>("101", 1);
  TDatRoom* r102 = Add<TDatRoom>("102", 1);
  TDatRoom* r103 = Add<TDatRoom>("103", 1);
  TDatFloor* k2 = Add<TDatFloor>("K2", 0);
  TDatRoom* r203 = Add<TDatRoom>("203", 1);
  Add<TDatFloor>("K3", 0);
  // 101: a floor on the ground of each type, a wall to 102 (copied too), a
  // wall to 103 (whose next room 203 exists), a wall to the unknown 109, a
  // window outside and a share to 103.
  AddRow(*r101, "PG", "");
  AddRow(*r101, "PGP", "");
  AddRow(*r101, "PG2", "");
  // Kept as a reference because the same component is added to 102 next: one wall, with a row in
  // each of the two rooms. The copy has to preserve this sharing.
  TDatBCItem& wall = *AddRow(*r101, "SW12", "102").Component();
  AddComponent(*r102, wall);
  AddRow(*r101, "SW13", "103");
  AddRow(*r101, "SW19", "109");
  AddRow(*r101, "OZ", "");
  // The share names its room by symbol, as the rows do, so it has to be carried over from 103 to
  // 203 too.
  auto share = std::make_unique<TDatDivideTo>();
  share->SetD_DisplaySymbol("103");
  r101->Shares().Add(std::move(share));
  (void)r103;

  tree.Selection = {r101, r102};
  const uint32_t version = CoreGlobals().DataVersion;
  ASSERT_TRUE(CopyToNextFloor(*module, tree));
  // The copies go to the end of K2, behind 203 and before K3, and in the order of the source
  // rooms.
  EXPECT_EQ(Tree(), "K1/0 101/1 102/1 103/1 K2/0 203/1 201/1 202/1 K3/0 ");
  EXPECT_GT(CoreGlobals().DataVersion, version);
  TDatRoom* r201 = Room("201");
  ASSERT_NE(r201, nullptr);
  // The copy remembers the symbol it was copied from.
  EXPECT_EQ(r201->OldDisplaySymbol, "101");
  EXPECT_EQ(module->Tree().ParentOf(*r201), k2);
  // The three ground floors go, 102 becomes 202 and 103 becomes 203, and the window keeps its
  // empty side.
  EXPECT_EQ(RowTexts(*r201), "SW12:202 SW13:203 OZ: ");  // no room 209: SW19 goes
  // Index 1 is SW13 only because the three ground-floor rows before it were dropped; the source
  // room has it at index 4.
  const auto* row13 = dynamic_cast<const TDatBCItem_InRoom*>(r201->Components().At(1));
  // The text "203" is not enough: the row must point to the room that was already on K2. The cast
  // brings both sides to the same interface pointer for the comparison.
  EXPECT_EQ(row13->GetNeighbourRoom(), static_cast<IComponentRoom*>(r203));
  EXPECT_EQ(dynamic_cast<const TDatDivideTo*>(r201->Shares().At(0))->GetDisplaySymbol(), "203");
  // The copied wall still joins the two copies.
  TDatRoom* r202 = Room("202");
  // One row, not two: the shared wall is copied once and joined to both rooms, so the two rows
  // must hold the same component object.
  ASSERT_EQ(r202->Components().Count(), 1);
  EXPECT_EQ(dynamic_cast<const TDatBCItem_InRoom*>(r202->Components().At(0))->Component(),
            dynamic_cast<const TDatBCItem_InRoom*>(r201->Components().At(0))->Component());
  // The source floor is as it was.
  EXPECT_EQ(RowTexts(*r101), "PG: PGP: PG2: SW12:102 SW13:103 SW19:109 OZ: ");
  // The target floor is set in the stream context only for the duration of the copy. Left behind,
  // it could affect a later read through the same context.
  EXPECT_EQ(module->StreamContext().TargetFloor, nullptr);
  EXPECT_EQ(ObjectClipboard().GetData(), nullptr);
  // Differs from a paste, which puts the focus on the last new node.
  EXPECT_EQ(tree.Focus, r201);  // the first new node
  EXPECT_TRUE(boxes.Calls.empty());
  (void)k1;

  // Again: both rooms exist on the next floor now.
  tree.Selection = {r101, r102};
  EXPECT_FALSE(CopyToNextFloor(*module, tree));
  EXPECT_EQ(boxes.LastText(), ToCp1250("Niektóre elementy były już wcześniej wprowadzone na następnej kondygnacji."));
}

TEST_F(RoomTreeEditing, WithoutANextFloorTheSourceFloorsCopyBecomesIt) {
  TDatFloor* k1 = Add<TDatFloor>("K1", 0);
  // The new floor's storey is the source's plus one, so 1 here must give 2 on K2.
  k1->SetD_Storey(1);
  TDatRoom* r101 = Add<TDatRoom>("101", 1);
  Add<TDatRoom>("102", 1);
  tree.Selection = {r101};
  ASSERT_TRUE(CopyToNextFloor(*module, tree));
  // K2 is created although only a room was selected, and 102, which was not selected, stays out of
  // it.
  EXPECT_EQ(Tree(), "K1/0 101/1 102/1 K2/0 201/1 ");
  EXPECT_EQ(dynamic_cast<TDatFloor*>(module->FindRoom("K2"))->GetStorey(), 2);

  // A selected floor is copied with its rooms under its next-floor symbol.
  tree.Selection = {module->FindRoom("K2"), Room("201")};
  ASSERT_TRUE(CopyToNextFloor(*module, tree));
  EXPECT_EQ(Tree(), "K1/0 101/1 102/1 K2/0 201/1 K3/0 301/1 ");
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// Deleting a room of a group tells the group, marks the group's
// ventilation changed when the room is ventilated by the group's central
// system, and takes the room out of the group's lists.
TEST_F(RoomTreeEditing, ADeletedRoomOfAGroupLeavesTheGroupsListsAndMarksItsVentilation) {
  Build(false, true);
  auto* group = dynamic_cast<TDatRoomGroup*>(Room("P1")->GetParentRoomGroup());
  ASSERT_NE(group, nullptr);
  auto* system = dynamic_cast<TDatGroupVentSystem*>(group->GetVentSystem());
  ASSERT_NE(system, nullptr);
  // Both outcomes are needed: the first type makes the deletion mark the group's system, the
  // second must leave it unmarked while the room still goes from the lists.
  const struct {
    const char* Room;
    int32_t Vtype;
    bool Marked;
  } cases[] = {{"P1", kVMW, true}, {"P2", kIVN, false}};
  for (const auto& c : cases) {
    TDatRoomVentSystem* own = Room(c.Room)->GetRoomVentSystem();
    own->SetD_Vtype(c.Vtype);
    // The lists follow the ventilation type only after this call, so it comes between setting the
    // type and deleting. The check below makes sure the room is in exactly one of the two lists,
    // or its later absence would prove nothing.
    system->ClassifyRooms();
    ASSERT_EQ(std::count(system->CentralList.begin(), system->CentralList.end(), own) +
                  std::count(system->OtherList.begin(), system->OtherList.end(), own),
              1)
        << c.Room;
    // Brings the system into a state with a stamp other than zero; a zero stamp after the deletion
    // is what counts as marked.
    system->SetCalcState(false);
    bool can = false;
    // The event is fired by hand, so only the handler's work is seen. It gets can as false and
    // must set it to true itself to allow the deletion.
    module->CatAll().OnDeleteItem(module->CatAll(), Room(c.Room), can);
    EXPECT_TRUE(can);
    EXPECT_EQ(system->CalcStamp == 0, c.Marked) << c.Room;
    for (const auto* list : {&system->CentralList, &system->OtherList, &system->HeatedList})
      EXPECT_EQ(std::count(list->begin(), list->end(), own), 0) << c.Room;
  }
  // A floor, or a room outside any group, is deleted without more ado.
  bool can = false;
  module->CatAll().OnDeleteItem(module->CatAll(), module->CatAll().FindByDisplaySymbol("K1"), can);
  EXPECT_TRUE(can);
}

// A cancelled edit of a zone or group compares its state with the one
// before the edit: the same state tells the part, another one raises the
// data version; only with live calculation on. A floor is always told (its
// formulas are recalculated from their texts).
TEST_F(RoomTreeEditing, ACancelledEditTellsThePartOrRaisesTheDataVersion) {
  Build();
  TCat& cat = module->CatAll();
  TCatItem* zone = cat.FindByDisplaySymbol("S1");
  auto* floor = dynamic_cast<TDatFloor*>(cat.FindByDisplaySymbol("K1"));
  ASSERT_NE(zone, nullptr);
  ASSERT_NE(floor, nullptr);
  const struct {
    bool LifeCalc;
    int32_t StateChange;
    uint32_t Raised;
  } cases[] = {{true, 0, 0}, {true, 1, 1}, {false, 1, 0}};
  for (const auto& c : cases) {
    module->SetRoomLifeCalc(c.LifeCalc);
    // Stores the part's state in SavedEditState, which the after-event compares with the state it
    // finds then.
    cat.OnBeforeCancelEdit(cat, zone);
    // Shifts the saved value instead of editing the part: adding 1 makes the two states differ,
    // adding 0 leaves them equal.
    module->SavedEditState += c.StateChange;
    const uint32_t version = CoreGlobals().DataVersion;
    cat.OnAfterCancelEdit(cat, zone);
    EXPECT_EQ(CoreGlobals().DataVersion - version, c.Raised) << c.LifeCalc << " " << c.StateChange;
  }
  // The last case switched live calculation off.
  module->SetRoomLifeCalc(true);
  floor->D_ForHk = "3.2";
  // The value is wiped while its text stays "3.2", so 3.2 can return only if the formulas are
  // worked out again from their texts.
  floor->D_Hk = kNoValueFloat;
  cat.OnBeforeCancelEdit(cat, floor);
  cat.OnAfterCancelEdit(cat, floor);
  EXPECT_DOUBLE_EQ(floor->D_Hk, 3.2);
}

// Moving items recalculates the edited room.
TEST_F(RoomTreeEditing, MovedItemsRecalculateTheEditedRoom) {
  Build();
  FillProjectData();
  // Linking P2 to the record makes it the edited room, the one that the move has to recalculate.
  module->Records().R_Data().LinkObject(Room("P2"));
  int recalculated = 0;
  module->OnRoomRecalculated = [&recalculated](TDM_DatRoom&, TDatRoom&) { ++recalculated; };
  module->CatAll().OnMovedItems(module->CatAll());
  EXPECT_EQ(recalculated, 1);
  // The callback holds a reference to a local counter, so it is taken off before the test returns.
  module->OnRoomRecalculated = nullptr;
  module->Records().R_Data().LinkObject(nullptr);
}

// The import started by the catalogue's load reads part 115 of the file
// through the project document and offers its items in the catalogue
// manager; the items chosen go into the tree in the file's order.
TEST_F(RoomTreeEditing, TheCataloguesLoadImportsTheRoomsChosenInTheManager) {
  Build();
  FillProjectData();
  const std::string file = SaveAndOpen("inny.hxd");
  TRecordingCatWindows windows;
  windows.Answer.ModalResult = kCatWindowOk;
  std::vector<std::string> offered;
  windows.OnManager = [&offered](const TCatManagerWindowRequest& request) {
    for (int32_t i = 0; i < request.Cat->GetCount(); ++i) offered.push_back(request.Cat->GetItemAt(i)->GetSymbol());
    // The symbols are chosen in the order P3, P1, against the file's order, so the tree below can
    // tell which of the two orders decides.
    for (const char* symbol : {"P3", "P1"}) request.List->push_back({symbol, request.Cat->FindByDisplaySymbol(symbol)});
  };
  // Loading from the catalogue opens its tree through this factory. The lambda captures the
  // fixture, so it is reset straight after the call.
  OpenRoomTree() = [this] { return std::make_unique<TForward>(tree); };
  // The imported rooms go in behind P3 and at its level, 3.
  tree.Focus = Room("P3");
  boxes.QueuedAnswers = {idYesToAll};
  TCat& cat = module->CatAll();
  std::string name = file;
  TFileVerInfo* info = nullptr;
  bool useDefault = true;
  TCustomCat* supplied = nullptr;
  cat.OnLoadItemsExt(cat, name, info, useDefault, supplied);
  OpenRoomTree() = nullptr;
  EXPECT_FALSE(useDefault);
  // Both outputs matter: no default load, and no catalogue handed back, since the handler has
  // already put the items in the tree.
  EXPECT_EQ(supplied, nullptr);
  ASSERT_EQ(windows.ManagerRuns.size(), 1u);
  EXPECT_EQ(windows.ManagerRuns[0].Caption, "Pomieszczenia");
  // The manager is offered everything in the part, zone, group and floor included, and not just
  // rooms.
  EXPECT_EQ(offered, (std::vector<std::string>{"S1", "G1", "K1", "P1", "P2", "P3"}));
  EXPECT_EQ(Tree(), "S1/0 G1/1 K1/2 P1/3 P2/3 P3/3 1_P1/3 1_P3/3 ");
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(module->CatForImport().GetCount(), 0);
  // Cancel in the manager inserts nothing.
  windows.Answer.ModalResult = kCatWindowCancel;
  // The manager callback still puts P3 and P1 in the list, so it is the cancel result that must
  // stop the insert, not an empty choice.
  cat.OnLoadItemsExt(cat, name, info, useDefault, supplied);
  EXPECT_EQ(Tree(), "S1/0 G1/1 K1/2 P1/3 P2/3 P3/3 1_P1/3 1_P3/3 ");
}

// A 3.00 project file holds its rooms in part 115 in the catalogue's old
// form (the file is the import harness's seed: one room "P3" of the old
// generation behind the 3.00 header): they are read and converted.
TEST_F(RoomTreeEditing, AnImportFromA300FileReadsItsRoomsInTheOldForm) {
  std::string body;
  {
    std::ifstream in(HQZ_SOURCE_DIR "/fuzz/corpus/fuzz_project_file_import/old_rooms", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The seed's first byte is not part of the project's body and is dropped; the remainder is
    // written to the file unchanged.
    body = bytes.str().substr(1);
  }
  ASSERT_FALSE(body.empty());
  const std::string file = dir.File("stary.hxd");
  {
    bool compressed = false;
    // Written as the old data kind, so that the import finds the old header in front of the body
    // and takes the old reading path.
    auto s = TObjectStream::CreateVersioned(0, file, ProjectFileKinds().OldData, fmCreate, compressed);
    s->Write(body.data(), body.size());
    // Closed before the import opens the same file, so that all bytes are on disk.
    s->Close();
  }
  TRecordingCatWindows windows;
  windows.Answer.ModalResult = kCatWindowOk;
  // Chooses every item offered, so the tree shows all that was read from the part.
  windows.OnManager = [](const TCatManagerWindowRequest& request) {
    for (int32_t i = 0; i < request.Cat->GetCount(); ++i)
      request.List->push_back({request.Cat->GetItemAt(i)->GetSymbol(), request.Cat->GetItemAt(i)});
  };
  // The module's real chooser is used, not the in-memory one, because the file's header has to be
  // read for the old form to be recognised.
  TRoomImportDlg& dialog = RoomImportDlg(*module);
  dialog.FileName = file;
  ASSERT_TRUE(ImportTreeItems(*module, tree, dialog));
  // Confirms the path taken; without it, the right tree alone would not show that the old form was
  // read.
  EXPECT_TRUE(module->OldFormatImport);
  EXPECT_EQ(Tree(), "P3/0 ");
  ASSERT_NE(Room("P3"), nullptr);
  EXPECT_TRUE(boxes.Calls.empty());
}

}  // namespace
}  // namespace hqz::test
