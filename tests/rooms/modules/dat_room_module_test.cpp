// The rooms module: its slot and hooks, the unheated spaces, the check walks
// with their abort, the stage methods on a zone, a group and rooms, the
// room-type rows a project added, a room under a room, a damaged room-type
// part in a project file and an old file whose rooms cannot be read.
#include "rooms/modules/dat_room_module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "core/stream/project_parts.h"
#include "core/text/string_table.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_parts.h"
#include "project/document/project_document.h"
#include "project/floors/dat_floor.h"
#include "project/floors/dm_dat_floor.h"
#include "project/stages/stage_stand_ins.h"
#include "records/binding/field.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "rooms/modules/room_type_data.h"
#include "rooms/modules/room_types.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/rooms_startup.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Enters the parts in order; finds none.
class TNoParts final : public IProjectParts {
 public:
  // Nothing goes into the stream here. The numbers are kept in call order, so WriteRooms can
  // compare the whole sequence and not just which parts occurred.
  void WritePartPosition(TObjectStream& /*stream*/, int32_t part) override { Entries.push_back(part); }
  bool SeekPart(TObjectStream& /*stream*/, int32_t /*part*/) override { return false; }
  std::vector<int32_t> Entries;
};

// A part that counts the four checks of the walks and may press abort.
class TCountingPart : public TDatBuildPart {
 public:
  // One counter for all four checks: a walk that ran two of them on the same part would show as 2.
  int32_t Checks = 0;
  std::function<void()> OnCheck;
  // The first check removes empty parts from the catalogue. A part that called itself empty could
  // vanish before its count is read.
  bool IsEmpty() const override { return false; }
  int32_t GetCalcValue(int32_t& /*flag*/, int32_t& /*value*/) override { return Count(); }
  int32_t GetCalcState() override { return Count(); }
  int32_t GetCalcValue2(int32_t& /*flag*/, int32_t& /*value*/) override { return Count(); }
  int32_t GetCalcState2() override { return Count(); }

 private:
  // Counts before it calls OnCheck, so a part that presses abort has already counted its own
  // check.
  int32_t Count() {
    ++Checks;
    if (OnCheck) OnCheck();
    return 1;
  }
};
class TZonePart : public TCountingPart {
 public:
  bool IsZone() const override { return true; }
};
class TGroupPart : public TCountingPart {
 public:
  bool IsRoomGroup() const override { return true; }
};

// Builds the module on freshly reset globals for each test. The module is held by pointer because
// some tests destroy it midway to look at what it leaves behind.
class TDatRoomModuleTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetPhysicsGlobals();
    RegisterCoreClasses();
    StartPhysics();
    StartRadiators();
    StartRooms();
    CreatePhysicsModules();
    InstallStageStandIns(ProjectModules());
    CoreGlobals().DataVersion = 1;
    module = std::make_unique<TDM_DatRoom>();
  }
  void TearDown() override {
    // The module goes first because its destructor still works on the global hooks and the slot.
    // For a test that has already destroyed it, this reset does nothing.
    module.reset();
    FreePhysicsModules();
    StopRadiators();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    TMessageTest::TearDown();
  }
  // Symbol and level are set before the insertion, so the catalogue receives a finished item. The
  // catalogue then owns it: the returned pointer is valid only until the item is removed, by
  // ClearAll, by a check that drops empty parts or with the module.
  template <class T>
  T* Add(const std::string& symbol, int32_t level) {
    auto item = std::make_unique<T>();
    item->SetSymbol(symbol);
    item->SetTreeLevel(level);
    T* added = item.get();
    module->CatAll().InsertItem(std::move(item));
    return added;
  }
  std::string WriteRooms() {
    TNoParts parts;
    auto s = TObjectStream::CreateMemory();
    module->WriteRooms(*s, parts);
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function returning
    // a string does not allow. The order matters too, 110 before 115.
    EXPECT_EQ(parts.Entries, (std::vector<int32_t>{110, 115}));
    return s->MemoryData();
  }
  // Does not empty the catalogue first; the tests call ClearAll before it so that only items from
  // the bytes are counted.
  void ReadRooms(const std::string& bytes) {
    auto s = TObjectStream::CreateMemory(bytes);
    module->ReadRooms(*s);
  }

  std::unique_ptr<TDM_DatRoom> module;
};

TEST_F(TDatRoomModuleTest, TakesTheRoomsSlotAndFillsTheRoomsSeamsWhileItExists) {
  EXPECT_EQ(ProjectModules().Rooms, module.get());
  EXPECT_EQ(DM_DatRoom(), module.get());
  EXPECT_EQ(BuildPartGlobals().Tree, &module->Tree());
  TDatRoom* room = Add<TDatRoom>("P1", 0);
  // The symbol is found whatever its case. The cast makes both sides pointers to the same base, as
  // the hook returns the interface and not the room.
  EXPECT_EQ(BCItemModuleLinks().FindRoom("p1"), static_cast<IComponentRoom*>(room));
  EXPECT_EQ(ShareRooms().FindRoom("P1"), room);
  EXPECT_EQ(ShareRooms().Pending, &module->PendingShareTargets());
  EXPECT_EQ(BCItemModuleLinks().ComponentRecord, &module->Records().R_BCItem());
  EXPECT_EQ(BCItemModuleLinks().BridgeRecord, &module->Records().R_ThermalBridge());
  EXPECT_TRUE(RoomModuleHooks().RoomTypeExists(0));
  module.reset();
  // The slot is dereferenced after the module is gone, so it must never be left null.
  EXPECT_EQ(ProjectModules().Rooms->StageName(), "DM_DatRoom");
  EXPECT_EQ(DM_DatRoom(), nullptr);
  EXPECT_EQ(BuildPartGlobals().Tree, nullptr);
  // Asks whether the hook is set, without calling it. A hook left behind would reach into the
  // destroyed module.
  EXPECT_FALSE(BCItemModuleLinks().FindRoom);
  EXPECT_EQ(BCItemModuleLinks().ComponentRecord, nullptr);
  EXPECT_FALSE(RoomModuleHooks().RoomTypeExists);
  EXPECT_EQ(ShareRooms().Pending, nullptr);
}

TEST_F(TDatRoomModuleTest, TheCatalogueOfAllPartsAndItsItemTypes) {
  const TCat& cat = module->CatAll();
  EXPECT_EQ(cat.GetCaption(), ToCp1250("Pomieszczenia"));
  EXPECT_EQ(cat.Filter, ToCp1250("Wszystkie pliki (*.*)|*.*|Pomieszczenia (*.pom)|*.pom"));
  EXPECT_EQ(cat.MaxSymbolLength, 8);
  EXPECT_EQ(cat.GetClipboardCode(), 20000u);
  // The order of the items carries the tree: an item's parent follows from its level and the items
  // before it, so sorting by symbol would tear rooms from their groups.
  EXPECT_FALSE(cat.GetSorted());
  EXPECT_FALSE(cat.AllowDuplicates);
  EXPECT_TRUE(cat.AllowEmptySymbols);
  const char* types[] = {"Kondygnacja", "Strefa", "Grupa", "Pomieszczenie", "Budyek"};
  for (int32_t id = 0; id < 5; ++id) EXPECT_EQ(cat.GetTypCaption(id), ToCp1250(types[id])) << id;
}

TEST_F(TDatRoomModuleTest, TheUnheatedSpacesKeepAllThirteenRowsWithTheirRepeatedSymbols) {
  // Symbols repeat, for example BU=0.5 in rows 1 and 4 and BU=0.8 in rows 3, 5 and 11. Rows are
  // therefore compared by position, since a symbol does not identify one.
  const char* symbols[] = {"BU=0.4", "BU=0.5", "BU=0.6", "BU=0.8", "BU=0.5", "BU=0.8", "BU=1.0",
                           "BU=0.9", "BU=0.7", "BU=0.0", "BU=1.0", "BU=0.8", "BU=0.9"};
  const TCat& cat = module->CatBu();
  ASSERT_EQ(cat.GetCount(), 13);
  for (int32_t i = 0; i < 13; ++i) {
    EXPECT_EQ(cat.GetItemAt(i)->GetSymbol(), symbols[i]) << i;
    EXPECT_EQ(cat.GetItemAt(i)->GetD_Description(), ToCp1250(kUnheatedSpaces[i].Caption)) << i;
  }
  // The loop compares the captions with the table they are listed in, so a changed text there
  // would still pass. This row is spelled out, with Polish letters that must survive the code
  // page.
  EXPECT_EQ(cat.GetItemAt(12)->GetD_Description(),
            ToCp1250("Przejścia lub bramy przelotowe nieogrzewane, obustronnie zamknięte"));
}

TEST_F(TDatRoomModuleTest, EveryCheckWalkStopsAtTheFirstItemAfterAnAbort) {
  struct TCase {
    const char* name;
    bool (TDM_DatRoom::*walk)();
  };
  const TCase cases[] = {{"CheckAllParts", &TDM_DatRoom::CheckAllParts},
                         {"CheckAllParts2", &TDM_DatRoom::CheckAllParts2},
                         {"CheckAllResults", &TDM_DatRoom::CheckAllResults},
                         {"CheckAllResults2", &TDM_DatRoom::CheckAllResults2}};
  for (const TCase& c : cases) {
    // Drops the parts of the walk before, as the catalogue refuses duplicates and A to D are
    // inserted again.
    module->ClearAll();
    bool aborted = false;
    std::vector<TCountingPart*> parts;
    for (const char* symbol : {"A", "B", "C", "D"}) parts.push_back(Add<TCountingPart>(symbol, 0));
    // The abort comes from inside the second part's check, so that check still completes and
    // counts.
    parts[1]->OnCheck = [&] { aborted = true; };
    int32_t messagesProcessed = 0;
    module->ProcessMessages = [&] { ++messagesProcessed; };
    module->AbortRequested = [&] { return aborted; };
    (module.get()->*c.walk)();
    EXPECT_EQ(parts[0]->Checks, 1) << c.name;
    EXPECT_EQ(parts[1]->Checks, 1) << c.name;
    EXPECT_EQ(parts[2]->Checks, 0) << c.name;
    EXPECT_EQ(parts[3]->Checks, 0) << c.name;
    // One call for each part visited: A makes 1, B makes 2, and the walk ends before C could make
    // it 3.
    EXPECT_EQ(messagesProcessed, 2) << c.name;
    // Must hold after an aborted walk as well as a finished one, or later work on the list would
    // still report to the ended walk.
    EXPECT_FALSE(module->CatAll().GetItems().OnProgress) << c.name;
  }
}

TEST_F(TDatRoomModuleTest, TheStagesOnAZoneAGroupAndRooms) {
  TZonePart* zone = Add<TZonePart>("S1", 0);
  TGroupPart* group = Add<TGroupPart>("G1", 1);
  TDatRoom* p1 = Add<TDatRoom>("P1", 2);
  TDatRoom* p2 = Add<TDatRoom>("P2", 2);
  Add<TDatRoom>("", 2);  // empty: the first check removes it
  // Five items are in the catalogue, but the zone and the group do not count as rooms. The empty
  // room does until the check removes it.
  EXPECT_EQ(module->RoomCount(), 3);
  module->CheckAllParts();
  EXPECT_EQ(module->CatAll().GetCount(), 4);
  EXPECT_EQ(module->RoomCount(), 2);
  EXPECT_EQ(zone->Checks, 1);
  EXPECT_EQ(group->Checks, 1);
  // The tree follows the catalogue: the rooms stand in the group, the group in the zone.
  ASSERT_EQ(module->Tree().Count(), 4);
  EXPECT_EQ(module->Tree().ParentOf(*p2), group);
  EXPECT_EQ(module->Tree().ParentOf(*group), zone);
  // FindRoom returns any part with the symbol, here a group and in another case; FindRoomOnly
  // gives null for a part that is not a room.
  EXPECT_EQ(module->FindRoom("g1"), group);
  EXPECT_EQ(module->FindRoomOnly("G1"), nullptr);
  EXPECT_EQ(module->FindRoomOnly("P2"), p2);

  // Any real number will do: it shows that beginning a calculation wipes the result of the
  // previous one back to no value.
  p1->HTSum = 12;
  p1->SetNoRootRecalc();  // the run's mark of a calculated room
  module->BeginCalculation();
  EXPECT_TRUE(IsNoValueFloat(p1->HTSum));
  module->EndCalculation();
  EXPECT_EQ(p1->Flags & TDatOrResObject::kNoRootRecalc, 0u);
  EXPECT_TRUE(module->CalculateAll());
  std::vector<std::string> billed;
  // Called for rooms only and in catalogue order; the zone and the group are passed over.
  module->AddRoomMaterials = [&](TDatRoom& room) { billed.push_back(room.GetSymbol()); };
  module->BuildMaterialList();
  EXPECT_EQ(billed, (std::vector<std::string>{"P1", "P2"}));

  module->ClearAll();
  EXPECT_EQ(module->CatAll().GetCount(), 0);
  EXPECT_EQ(module->Tree().Count(), 0);
}

TEST_F(TDatRoomModuleTest, ClearingRemovesTheRoomTypesAProjectsTableAdded) {
  TRoomTypes& types = module->RoomTypes();
  // Read before the row is added, so the test does not depend on how many types are built in.
  const int32_t builtIn = types.LUp_Types->Count();
  auto row = std::make_unique<TRoomTypeDefaultData>();
  row->SetSymbol("Sauna");
  row->SetTyp(77);
  module->CatRoomTypes().InsertItem(std::move(row));
  // The look-up list is built from the catalogue of room types, so the inserted row is counted
  // after this rebuild.
  types.RebuildRoomTypes();
  EXPECT_EQ(types.LUp_Types->Count(), builtIn + 1);
  module->ClearAll();
  EXPECT_EQ(types.LUp_Types->Count(), builtIn);
  EXPECT_FALSE(RoomModuleHooks().RoomTypeExists(77));
}

// Through the module's room types: the room's temperature is the typed one
// while its type is chosen again, and the new type's default after another
// type is chosen.
TEST_F(TDatRoomModuleTest, ChoosingTheRoomsTypeAgainKeepsItsTypedTemperature) {
  TRoomTypes& types = module->RoomTypes();
  const TCustomLookUpItem& first = *types.LUp_Types->Items(1);
  const TCustomLookUpItem& second = *types.LUp_Types->Items(2);
  const double secondTiH = types.GetRoomTypeDefault(second.GetId())->Value(TRoomTypeDefaultData::vTiH);
  // If the second type's default were also 24, the last expectation could not tell a new default
  // from the kept text.
  ASSERT_NE(secondTiH, 24);
  TDatRoom* room = Add<TDatRoom>("P1", 0);
  room->SetD_HeatingType(1);
  room->SetD_RoomTypeStr(first.GetCaption());
  // Only the text is typed; the 24 read below comes from evaluating it in NotifyChanged.
  room->D_ForTiH = "24";
  room->NotifyChanged();
  ASSERT_DOUBLE_EQ(room->GetTiH(), 24);
  room->SetD_RoomTypeStr(first.GetCaption());
  room->NotifyChanged();
  EXPECT_EQ(room->RoomType, first.GetId());
  EXPECT_DOUBLE_EQ(room->GetTiH(), 24);
  room->SetD_RoomTypeStr(second.GetCaption());
  room->NotifyChanged();
  EXPECT_EQ(room->RoomType, second.GetId());
  EXPECT_DOUBLE_EQ(room->GetTiH(), secondTiH);
}

TEST_F(TDatRoomModuleTest, ARoomUnderARoomIsLiftedToItsLevelAndTheRoomsReadBackToTheSameBytes) {
  Add<TDatRoom>("P1", 0);
  Add<TDatRoom>("P2", 1);
  // These bytes still hold P2 at level 1. The lifting happens on reading, so the comparison
  // further down starts from a second write, not from this one.
  const std::string bytes = WriteRooms();
  module->ClearAll();
  ReadRooms(bytes);
  ASSERT_EQ(module->CatAll().GetCount(), 2);
  EXPECT_EQ(module->CatAll().GetItemAt(0)->GetTreeLevel(), 0);
  EXPECT_EQ(module->CatAll().GetItemAt(1)->GetTreeLevel(), 0);
  EXPECT_EQ(module->Tree().Count(), 2);
  // Lifted, the rooms write what a file of two rooms side by side holds.
  const std::string lifted = WriteRooms();
  module->ClearAll();
  ReadRooms(lifted);
  EXPECT_EQ(WriteRooms(), lifted);
}

// The file keeps a room's inputs and its rows' inputs as their texts: a
// room read back and notified has their values again.
TEST_F(TDatRoomModuleTest, ARoomReadBackTakesItsAndItsRowsValuesFromTheirTexts) {
  TDatRoom* room = Add<TDatRoom>("P1", 0);
  // Value and text are set side by side, since setting the text alone does not evaluate it. After
  // reading, the text is what brings the value back.
  room->D_F = 20, room->SetD_ForF("20");
  room->D_TiH = 24, room->D_ForTiH = "24";
  room->D_Hs = 3, room->D_ForHs = "3";
  auto entry = std::make_unique<TDatBCItem_InRoom>();
  entry->SetRoom(room);
  entry->Component()->D_L_F = 5, entry->Component()->SetD_ForL_F("5");
  // The text has a decimal comma and must still evaluate to 2.5.
  entry->Component()->D_H = 2.5, entry->Component()->SetD_ForH("2,5");
  room->Components().Add(std::move(entry));
  const std::string bytes = WriteRooms();
  module->ClearAll();
  ReadRooms(bytes);
  auto* read = dynamic_cast<TDatRoom*>(module->CatAll().GetItemAt(0));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Components().Count(), 1);
  read->NotifyChanged();
  EXPECT_DOUBLE_EQ(read->D_F, 20);
  EXPECT_DOUBLE_EQ(read->D_TiH, 24);
  EXPECT_DOUBLE_EQ(read->D_Hs, 3);
  const TDatBCItem& component = *static_cast<TDatBCItem_InRoom*>(read->Components().At(0))->Component();
  EXPECT_DOUBLE_EQ(component.D_L_F, 5);
  EXPECT_DOUBLE_EQ(component.D_H, 2.5);
}

// A row's value follows its text on every notification; during a
// calculation run, where nothing edits the data, once per data version.
TEST_F(TDatRoomModuleTest, ARowEvaluatesItsTextsOnEveryNotificationAndInARunOncePerVersionAndRetypedText) {
  // The value is set behind the text's back: a notice that evaluates brings
  // the text's 5 back, a retyped text gives 7.
  struct TCase {
    int32_t runMode;
    bool newVersion, retyped;
    double expected;
  };
  // Each case starts with text 5 and value 9. Outside a run the notice evaluates and gives 5. In a
  // run with the same version 9 stays; a new version gives 5 again; the retyped text gives 7
  // although the version is unchanged.
  for (const TCase& c : {TCase{0, false, false, 5}, TCase{1, false, false, 9}, TCase{1, true, false, 5},
                         TCase{1, false, true, 7}}) {
    SCOPED_TRACE(std::to_string(c.runMode) + (c.newVersion ? " new version" : " same version") +
                 (c.retyped ? ", retyped" : ""));
    module->ClearAll();
    TDatRoom* room = Add<TDatRoom>("P1", 0);
    auto owned = std::make_unique<TDatBCItem_InRoom>();
    TDatBCItem_InRoom* entry = owned.get();
    entry->SetRoom(room);
    room->Components().Add(std::move(owned));
    TDatBCItem& component = *entry->Component();
    // A version not yet evaluated, so that the first notice takes the 5 from the text even in the
    // cases that are in a run.
    ++CoreGlobals().DataVersion;
    SetRunMode(c.runMode);
    component.SetD_ForL_F("5");
    room->NotifyChanged();
    EXPECT_DOUBLE_EQ(component.D_L_F, 5);
    if (c.newVersion) ++CoreGlobals().DataVersion;
    // Set after the first notice, which has used up the current version; set earlier, it would be
    // overwritten there.
    component.D_L_F = 9;
    if (c.retyped) component.SetD_ForL_F("7");
    room->NotifyChanged();
    // Left before the expectation, so no later case or test starts inside a run.
    SetRunMode(0);
    EXPECT_DOUBLE_EQ(component.D_L_F, c.expected);
  }
}

TEST_F(TDatRoomModuleTest, AnOldFileWhoseRoomsCannotBeReadOpensWithoutThemAndSaysSo) {
  Add<TDatRoom>("P1", 0);
  TNoParts parts;  // finds no part
  auto s = TObjectStream::CreateMemory();
  // The failure must stay inside the module: the caller sees no exception, just an empty
  // catalogue, from which P1 has gone too, and one message.
  EXPECT_NO_THROW(module->ReadOldRooms(*s, parts));
  EXPECT_EQ(module->CatAll().GetCount(), 0);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find(ToCp1250("Projekt otwarto bez pomieszczeń")), std::string::npos) << boxes.LastText();
  EXPECT_NE(boxes.LastText().find("115"), std::string::npos) << boxes.LastText();
}

TEST_F(TDatRoomModuleTest, ADamagedRoomTypePartFailsTheOpenWith1590) {
  InitProjectFileKinds();
  TTempDir dir{"dat_room_module"};
  TDM_Dat doc(ProjectModules());
  doc.CheckSuspendCount = 0;
  doc.New();
  Add<TDatRoom>("P1", 0);
  const std::string file = dir.File("pokoje.hqz");
  doc.UpdateTitle(file);
  doc.SaveToFile();
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The directory entry of part 110 (followed by the one of 115) gives the
  // part's position; its count becomes larger than the file.
  const auto le = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  size_t entry = std::string::npos;
  // The four bytes of 110 may also occur by chance in other data. A match counts only if 115
  // stands 8 bytes on, after the number and its 4-byte position. The size test comes first because
  // compare throws when its start lies past the end.
  for (size_t at = bytes.find(le(110)); at != std::string::npos; at = bytes.find(le(110), at + 1))
    if (at + 12 <= bytes.size() && bytes.compare(at + 8, 4, le(115)) == 0) {
      entry = at;
      break;
    }
  ASSERT_NE(entry, std::string::npos);
  int32_t position = 0;
  // Copied and not read through a cast pointer, as the entry may lie at an unaligned offset.
  std::memcpy(&position, bytes.data() + entry + 4, 4);
  ASSERT_GT(position, 0);
  ASSERT_LT(static_cast<size_t>(position) + 4, bytes.size());
  // Four bytes replace four, so the file keeps its length and all other positions stay right. The
  // new count is 134,217,727.
  bytes.replace(static_cast<size_t>(position), 4, le(0x7FFFFFF));
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Messages from creating and saving the document must not pass for the one the opening gives.
  boxes.Calls.clear();
  doc.OpenFile(file, true);
  EXPECT_EQ(module->CatAll().GetCount(), 0);
  ASSERT_FALSE(boxes.Calls.empty());
  // A search backwards from position 0 can match only at the start, so this tests the beginning of
  // the text. The first 19 characters are compared, leaving the rest free to vary.
  EXPECT_EQ(boxes.LastText().rfind(LoadStr(1590).substr(0, 19), 0), 0u) << boxes.LastText();
}

// What the floors ask of the rooms module while it exists, and floors read
// back with the building tree.
TEST_F(TDatRoomModuleTest, TheFloorsAskTheRoomsModuleAndTheTreeReadsFloors) {
  TDM_DatFloor floors;
  TDatFloor* floor = Add<TDatFloor>("K1", 0);
  Add<TDatRoom>("P1", 1);
  TFloorRoomsHooks& hooks = FloorRoomsHooks();
  const auto& checkSymbol = BuildPartGlobals().CheckSymbol;
  ASSERT_TRUE(checkSymbol);
  struct TCase {
    const char* Text;
    uint8_t Result;
    int Message;
  };
  // K2 is free and K1 is the floor's own symbol, so both pass. P1 belongs to a room and is
  // refused; t=5 and BU=0.5 are refused for their form, with message 1143.
  for (const TCase& c : {TCase{"K2", 0, 0}, TCase{"K1", 0, 0}, TCase{"P1", 11, 0}, TCase{"t=5", 11, 1143},
                         TCase{"BU=0.5", 11, 1143}}) {
    // Otherwise the message of the case before could satisfy this one.
    CheckResult().Clear();
    EXPECT_EQ(checkSymbol(*floors.PF_Symbol, floor, c.Text), c.Result) << c.Text;
    if (c.Message) {
      EXPECT_EQ(CheckResult().MessageText.rfind(LoadStr(c.Message).substr(0, 8), 0), 0u) << c.Text;
    }
  }
  module->SetRoomLifeCalc(false);
  EXPECT_FALSE(hooks.LiveCalculation());
  module->SetRoomLifeCalc(true);
  EXPECT_TRUE(hooks.LiveCalculation());
  EXPECT_EQ(hooks.CurrentFloor(), nullptr);
  // Both sets of hooks ask the module at the time of the call, so a callback set now is seen
  // through each of them.
  module->CurrentFloor = [floor]() -> const IRoomFloor* { return floor; };
  EXPECT_EQ(hooks.CurrentFloor(), floor);
  EXPECT_EQ(RoomModuleHooks().CurrentFloor(), floor);

  const std::string bytes = WriteRooms();
  module->ClearAll();
  ReadRooms(bytes);
  ASSERT_EQ(module->CatAll().GetCount(), 2);
  auto* read = dynamic_cast<TDatFloor*>(module->CatAll().GetItemAt(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetSymbol(), "K1");
  auto* room = dynamic_cast<TDatRoom*>(module->CatAll().GetItemAt(1));
  ASSERT_NE(room, nullptr);
  // The room must point to the floor just read, not to the one ClearAll destroyed.
  EXPECT_EQ(room->GetFloor(), read);
  // A room under a floor is a valid place, so nothing is lifted and the first write already equals
  // the second.
  EXPECT_EQ(WriteRooms(), bytes);
  module->ClearAll();
  module.reset();
  EXPECT_FALSE(BuildPartGlobals().CheckSymbol);
  EXPECT_FALSE(FloorRoomsHooks().LiveCalculation);
}

}  // namespace
}  // namespace hqz::test
