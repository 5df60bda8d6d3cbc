/*
 * Holds the project's build parts in one catalogue, whose order and levels form the tree, and
 * serves the room editor that works on them. The constructor builds look-ups, catalogues and
 * records, then installs hooks through which rooms, components, shares and other modules reach
 * this object; the destructor takes these back before the parts go. The room linked to the main
 * record is the current room: linking another one relinks the dependent records, and an edit leads
 * to its recalculation, its checks and a refresh of the visible fields. Loading, checking and
 * clearing keep the tree index in step with the catalogue.
 */
#include "rooms/modules/dat_room_module.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "catalog/base/catalog_messages.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "core/views/progress.h"
#include "project/buildparts/build_part_cat.h"
#include "project/buildparts/build_part_globals.h"
#include "project/floors/dat_floor.h"
#include "project/floors/dm_dat_floor.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/ventilation/vent_system.h"
#include "project/zones/building_zone.h"
#include "records/base/field_kinds.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/db_tab_data.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/modules/module_messages.h"
#include "rooms/modules/month_loops.h"
#include "rooms/modules/room_field_handlers.h"
#include "rooms/modules/room_type_data.h"
#include "rooms/modules/room_types.h"
#include "rooms/modules/year_results.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_vent_system.h"
#include "shell/err_data.h"
#include "shell/errors_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatRoom, TCatDataModule)

const TUnheatedSpace kUnheatedSpaces[13] = {
    {0, "Pomieszczenie tylko z 1 ścianą zewnętrzną", "BU=0.4"},
    {1, "Pomieszczenie z przynajmniej 2 ścianami zewnętrznymi bez drzwi zewnętrznych", "BU=0.5"},
    {2, "Pomieszczenie z przynajmniej 2 ścianami zewnętrznymi z drzwiami zewnętrznymi (np. hale, ga-raże)", "BU=0.6"},
    {3, "Pomieszczenie z trzema ścianami zewnętrznymi (np. zewnętrzna klatka schodowa)", "BU=0.8"},
    {4, "Podziemie bez okien/drzwi zewnętrznych", "BU=0.5"},
    {5, "Podziemie z oknami/drzwiami zewnętrznymi", "BU=0.8"},
    {6,
     "Poddasze przestrzeń poddasza silnie wentylowana (np. pokrycie dachu z dachówek lub innych materiałów "
     "tworzących pokrycie nieciągłe) bez deskowania pokrytego papą lub płyt łączonych brzegami",
     "BU=1.0"},
    {7, "Poddasze inne nieizolowane dachy", "BU=0.9"},
    {8, "Poddasze izolowany dach", "BU=0.7"},
    {9,
     "Wewnętrzne przestrzenie komunikacyjne(bez zewnętrznych ścian, krotność wymiany powietrza mniejsza niż 0.5 "
     "1/h)",
     "BU=0.0"},
    {10,
     "Swobodnie wentylowane przestrzenie komunikacyjne(powierzchnia otworów/kubatura powierzchni > 0,005 "
     "m!+2!-/m!+3!-)",
     "BU=1.0"},
    {11, "Przestrzeń podpodłogowa (podłoga nad przestrzenią nieprzechodnią)", "BU=0.8"},
    {12, "Przejścia lub bramy przelotowe nieogrzewane, obustronnie zamknięte", "BU=0.9"},
};

namespace {

// Numbers of the parts in the project file. WriteRooms records positions under them and
// ReadOldRooms seeks the rooms by the same number, so a changed value would no longer find the
// part in files already written.
constexpr int32_t kPartRoomTypes = 110, kPartRooms = 115;
// The heating type of a room without heating; RefreshRoomView hides the cooling and heat
// impairment fields for it.
constexpr int32_t kHeatingTypeNone = 8;

// The texts of a record's input fields, to tell whether taking the
// controls' input changed them (computed fields may change on any read).
std::string InputText(const TQKDBRecord& record) {
  // The tab closes each field's text so that a shift between neighbours is still seen as a change:
  // "1" and "23" give "1\t23\t", while "12" and "3" give "12\t3\t". Without it both would read
  // "123".
  std::string text;
  // Read-only fields and fields that are not stored are left out; a recalculation alone must not
  // make the room count as edited.
  for (int32_t i = 0; i < record.GetFieldCount(); ++i)
    if (const TCustomQKField* f = record.GetField(i); f && f->GetStoreEnabled() && !f->GetReadOnly())
      text += f->GetText() + '\t';
  return text;
}
// Settings store 1, where the program keeps its options.
constexpr int kUserFamilyStore = 1;

// Set as the last step of the constructor and cleared first in the destructor, so DM_DatRoom()
// answers null while the module is being built or taken apart.
TDM_DatRoom* current = nullptr;

// The item types of CatAll, in the order of their ids.
constexpr const char* kItemTypes[] = {"Kondygnacja", "Strefa", "Grupa", "Pomieszczenie", "Budyek"};

}  // namespace

TDM_DatRoom* DM_DatRoom() { return current; }

// The order of the steps matters: the look-ups feed the catalogues, the records must exist before
// the hooks that hand out their addresses, and the module becomes reachable through DM_DatRoom()
// only when all of it stands.
TDM_DatRoom::TDM_DatRoom() : slot_(ProjectModules().Rooms, *this) {
  SetName("DM_DatRoom");
  roomTypes_ = CreateComponent<TRoomTypes>("RoomTypes");
  BuildLookUps();
  catAll_ = CreateComponent<TCat>("CatAll");
  catBu_ = CreateComponent<TCat>("CatBu");
  catForImport_ = CreateComponent<TCat>("CatForImport");
  SetUpCatAll();
  SetUpCatAllDialog();
  // Imported items keep the order in which they come, and items without a symbol are accepted.
  catForImport_->SetSorted(false);
  catForImport_->AllowEmptySymbols = true;
  catForImport_->SetDisplayMode(cdmViewItems);
  FillCatBu();
  // A room's heat load is its recalculation; the geometry pass rebuilds its
  // automatic thermal bridges.
  HeatLoadPass = [](TDatRoom& room) {
    // Marking the room outdated first makes GetQHL compute it instead of answering the stored
    // load. The shares and then the emitters follow, in the same order as in the calculation pass.
    room.SetCalcState(true);
    room.GetQHL();
    room.DistributeLoadShares();
    room.SizeEmitters();
  };
  RegenerateAutomaticBridges = [](TDatRoom& room) { room.CalcRoomGeometry(); };
  // Fills the callbacks for the month loops and the year results, which the calculation pass calls
  // only if they are set.
  InstallMonthLoops(*this);
  InstallYearResults(*this);
  // While the records are built, names of modules are resolved here. The module answers for its
  // own name itself, because DM_DatRoom() is still null at this point.
  records_ = &BuildRoomRecords(*this, &recordsOwner_, [this](const std::string& name) -> TComponent* {
    if (name == Name()) return this;
    return FindProjectModule(name);
  });
  ReadCatSettings(*catAll_, "Cat\\", CoreGlobals().CatalogueFolder);
  roomLifeCalc_ = ConfigReadBool("HQZ", "RoomLifeCalc", kUserFamilyStore, true);
  // The stream context keeps a pointer to the collection, not a copy; the collection must stay the
  // same object for the module's whole life.
  stream_.CatAll = &catAll_->GetItems();
  InstallRoomFieldHandlers(*records_);
  roomTables_ = BuildRoomTables(
      *this, *records_, [this] { return CurrentRoom(); }, [this] { RecalcCurrentRoomSafe(); });
  // Every link of the room record, fast or not, takes the records that follow it along.
  records_->R_Data().OnFLinkObject = [this](TCustomQKDBRecord&) {
    LinkRoomRecords(CurrentRoom());
    RefreshRoomView();
  };
  catAll_->OnGetDataFromControls = [this](TCustomCat&, TCatItem* item, bool showErrMsg, bool validate, bool& modified,
                                          bool& result) {
    // The event knows only validating or not, so modes 1 and 0 arrive this way; mode 2, the test
    // without posting, needs a direct call.
    result = CatAllGetDataFromControls(item, validate ? 1 : 0, showErrMsg, modified);
  };
  // Comes after the records, since several hooks store the addresses of single records and look up
  // their fields.
  InstallHooks();
  current = this;
}

TDM_DatRoom::~TDM_DatRoom() {
  // Only the module that is registered withdraws itself; another one that has taken the place
  // stays.
  if (current == this) current = nullptr;
  // A window still open on CatAll reaches the module no more.
  catAll_->OnItemSelChange = nullptr;
  catAll_->OnGetFormEx = nullptr;
  catAll_->OnGetDataFromControls = nullptr;
  records_->R_Data().OnFLinkObject = nullptr;
  // The emitter table belongs to the emitters' module but its callbacks capture this object, so it
  // is freed here rather than left to its owner. If that module went first, Notification has
  // already set the pointer to null.
  if (TDM_DatRad* emitters = DM_DatRad(); emitters && radInRoom_) emitters->FreeComponent(radInRoom_);
  RemoveHooks();
  // The tree index refers to parts of the catalogue and is emptied before they are destroyed.
  tree_.Clear();
  catAll_->Clear();
  catForImport_->Clear();
  // The lists refer; their items went with their rooms.
  stream_.PendingOtherSideRooms.Clear();
  // These lists hold plain pointers to rooms that the cleared catalogue no longer has.
  UnheatedRooms.clear();
  UncooledRooms.clear();
}

TCat& TDM_DatRoom::CatRoomTypes() const { return roomTypes_->CatRoomTypes(); }

void TDM_DatRoom::BuildLookUps() {
  LUp_CatItemTypes = CreateComponent<TCatTypesLookUp>("LUp_CatItemTypes");
  LUp_CatItemTypes->BeginUpdate();
  // The id is the place in kItemTypes: the first caption gets 0, "Pomieszczenie" 3 and the last 4.
  // Inserting a caption in the middle would renumber those after it.
  int32_t id = 0;
  for (const char* caption : kItemTypes)
    LUp_CatItemTypes->GetItemList().Add(std::make_unique<TLookUpItem>(ToCp1250(caption), id++));
  LUp_CatItemTypes->EndUpdate();
  // New items are rooms: the one kind of part this module makes.
  LUp_NewItemClassTypes = CreateComponent<TCatTypesLookUp>("LUp_NewItemClassTypes");
  // The id of the single row is the class kind of a room, the same value SetUpCatAll sets as the
  // type of new items.
  FillLookUp(*LUp_NewItemClassTypes, {{"Pomieszczenie"_cp, TDatRoom::kClassKind}});
  LUp_Bu = CreateComponent<TLookUp>("LUp_Bu");
  LUp_Bu->BeginUpdate();
  for (const TUnheatedSpace& row : kUnheatedSpaces)
    LUp_Bu->GetItemList().Add(std::make_unique<TLookUpItem>(ToCp1250(row.Caption), row.Id, row.Value));
  LUp_Bu->EndUpdate();
  LUp_Bu->SetDisplayStyle(dsCaption);
}

// Needs LUp_CatItemTypes, so BuildLookUps has to run before it.
void TDM_DatRoom::SetUpCatAll() {
  TCat& cat = *catAll_;
  cat.SetCaption("Pomieszczenia"_cp);
  cat.DefaultExt = "pom";
  cat.OpenTitle = "Otwórz pomieszczenia"_cp;
  cat.StoreTitle = "Zachowaj pomieszczenia"_cp;
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Pomieszczenia (*.pom)|*.pom"_cp;
  cat.FilterIndex = 2;
  cat.SetItemsTypeLookUp(LUp_CatItemTypes);
  // The order of the items carries the tree: a part's parent is the nearest one before it with a
  // lower level. Sorting by symbol would put rooms under other floors or groups.
  cat.SetSorted(false);
  cat.AllowDuplicates = false;
  cat.AllowEmptySymbols = true;
  cat.MaxSymbolLength = kSymbolLength;
  cat.RegisterClipboardFormat(kClipboardCode);
  cat.NewCatItemClassTypeId = TDatRoom::kClassKind;
  // Whatever is asked for, a new item is a room; floors, zones and groups are not created by this
  // event.
  cat.OnGetNewItem = [](TCustomCat&, std::unique_ptr<TCatItem>& item) { item = std::make_unique<TDatRoom>(); };
}

// Turns the rows of LUp_Bu into catalogue items, one for each row and in the same order, so the
// look-up must be filled first.
void TDM_DatRoom::FillCatBu() {
  TCat& cat = *catBu_;
  cat.SetCaption("Przestrzenie nieogrzewane"_cp);
  cat.SetSorted(false);
  cat.AllowDuplicates = true;
  cat.AllowEmptySymbols = true;
  for (int32_t i = 0; i < LUp_Bu->Count(); ++i) {
    const TCustomLookUpItem* row = LUp_Bu->Items(i);
    auto item = std::make_unique<TSDCatItem>();
    item->SetSymbol(row->GetIdStr());
    const std::string hint = row->GetHint();
    // A row with a hint is described by it, a row with a blank hint by its caption.
    item->SetDescription(IsBlankStr(hint) ? row->GetCaption() : hint);
    cat.InsertItem(std::move(item));
  }
}

// ---- the hooks of the rooms, their components and shares ----

int32_t TDM_DatRoom::RoomTypeInText(const std::string& text) const {
  // Both texts are compared in upper case, and a caption may stand anywhere in the text. The
  // search begins with the second row, and the first match in list order wins: if the captions of
  // rows 3 and 7 both occur, the id of row 3 is returned. Without a match the answer is the
  // integer no-value.
  const std::string upper = AnsiUpperCase(text);
  const TLookUp& types = *roomTypes_->LUp_Types;
  for (int32_t i = 1; i < types.Count(); ++i)
    if (upper.find(AnsiUpperCase(types.Items(i)->GetCaption())) != std::string::npos) return types.Items(i)->GetId();
  return kNoValueInt;
}

// Connects the rooms' code with this module. The callbacks capture this object or point into its
// members, so each one set here has its counterpart in RemoveHooks; a new hook needs one too.
void TDM_DatRoom::InstallHooks() {
  TRoomModuleHooks& hooks = RoomModuleHooks();
  // The row returned by the type table counts only if its own type is the one asked for; a row of
  // another type is treated as none, so its defaults are not taken for this type.
  auto row = [this](int32_t type) -> TRoomTypeDefaultData* {
    TRoomTypeDefaultData* r = roomTypes_->GetRoomTypeDefault(type);
    return r && r->GetTyp() == type ? r : nullptr;
  };
  hooks.RoomTypeExists = [row](int32_t type) { return row(type) != nullptr; };
  hooks.RoomTypeValue = [row](int32_t type, int32_t value) {
    TRoomTypeDefaultData* r = row(type);
    // An unknown type, or a value index outside 0 to kValueCount - 1, gives the no-value float,
    // which the cast to the enumeration below relies on.
    if (!r || value < 0 || value >= TRoomTypeDefaultData::kValueCount) return kNoValueFloat;
    return r->Value(static_cast<TRoomTypeDefaultData::TValue>(value));
  };
  hooks.RoomTypeCaption = [this](int32_t type) {
    const TCustomLookUpItem* item = roomTypes_->LUp_Types->ItemById(type);
    return item ? item->GetCaption() : std::string();
  };
  hooks.RoomTypeOfCaption = [this](const std::string& caption) {
    const int32_t index = roomTypes_->LUp_Types->IndexOfCaption(caption);
    return index >= 0 ? roomTypes_->LUp_Types->Items(index)->GetId() : kNoValueInt;
  };
  hooks.RoomTypeInText = [this](const std::string& text) { return RoomTypeInText(text); };
  // Components and shares read before their target room existed wait in the stream context; a room
  // that appears is offered to both lists.
  hooks.AdoptDangling = [this](TDatRoom& room) {
    LinkPendingComponents(room);
    stream_.PendingShareTargets.AttachTo(room);
  };
  hooks.AddDanglingShare = [this](TStreamableObject& share) {
    // Objects that are not shares are ignored here.
    if (auto* s = dynamic_cast<TDatDivideTo*>(&share)) stream_.PendingShareTargets.Add(*s);
  };
  // Answers a part of any kind, whereas the FindRoom links of components and shares further down
  // accept rooms only.
  hooks.FindBuildPart = [this](const std::string& symbol) { return FindRoom(symbol); };
  hooks.UniqueSymbol = [this] { return catAll_->MakeUniqueSymbol({}, false); };
  hooks.UseStoredHSums = [this] { return UseStoredHSums; };
  // The flag makes the calculation pass repeat the unheated rooms' iteration and the recalculation
  // of all rooms before it sums the tree. FinishCalculationPass resets it.
  hooks.CoolingBalanceComputed = [this] { HeatedMetInCooling = true; };
  // The file keeps a room's inputs as their formula texts: a change (and the
  // run's data check) evaluates them into the room's values.
  hooks.RecalcRecordFormulas = [this](TDatRoom& room) { records_->R_Data().RecalculateFormulasOf(&room); };

  TBCItemModuleLinks& links = BCItemModuleLinks();
  links.FindRoom = [this](const std::string& symbol) -> IComponentRoom* { return FindRoomOnly(symbol); };
  links.AddUnlinked = [this](TDatBCItem* component) {
    if (component) stream_.PendingOtherSideRooms.Add(*component);
  };
  links.RemoveUnlinked = [this](TDatBCItem* component) {
    if (component) stream_.PendingOtherSideRooms.Remove(*component);
  };
  links.ForEachUnlinked = [this](const std::function<void(TDatBCItem*)>& action) {
    // A copy: linking takes components out of the list.
    std::vector<TDatBCItem*> items;
    for (int32_t i = 0; i < stream_.PendingOtherSideRooms.Count(); ++i)
      items.push_back(stream_.PendingOtherSideRooms.At(i));
    // The action for one component may also take later ones out of the pending list, so each is
    // looked up again before its turn.
    for (TDatBCItem* item : items)
      if (stream_.PendingOtherSideRooms.IndexOf(*item) >= 0) action(item);
  };
  // The links keep the addresses of the records themselves; RemoveHooks empties them before the
  // records go.
  links.ComponentRecord = &records_->R_BCItem();
  links.BridgeRecord = &records_->R_ThermalBridge();

  TShareRooms& shares = ShareRooms();
  shares.FindRoom = [this](const std::string& symbol) { return FindRoomOnly(symbol); };
  shares.Pending = &stream_.PendingShareTargets;
  shares.Record = &records_->R_DivideTo();
  shares.DistributeShares = [](TDatRoom& room) { room.DistributeShares(); };

  TRoomVentLinks& vent = RoomVentLinks();
  vent.BalanceRecord = &records_->R_VBalance();
  vent.AirItemRecord = &records_->R_VVent();

  // The CurrentFloor callback is tested at each call, so it may be set after the hooks are
  // installed; until then there is no current floor.
  hooks.CurrentFloor = [this] { return CurrentFloor ? CurrentFloor() : nullptr; };
  TFloorRoomsHooks& floors = FloorRoomsHooks();
  floors.CurrentFloor = hooks.CurrentFloor;
  // Reads the setting at the time of the call, so SetRoomLifeCalc takes effect without installing
  // the hooks again.
  floors.LiveCalculation = [this] { return roomLifeCalc_; };
  // Every part's symbol, a room's too, passes the same check against the
  // part it is typed for or checked with: the part linked to its record.
  BuildPartGlobals().CheckSymbol = [this](TCustomQKField& field, TCatItem* part, const std::string& text) {
    return CheckPartSymbol(field, part, text);
  };
  UseTreeSymbolCheck(*records_->Field("PF_Symbol"));
  InstallUnheatedGroupHooks();

  // Other code finds parents and children through this pointer; the index is filled by SyncTree
  // and is empty until then.
  BuildPartGlobals().Tree = &tree_;
  RoomGroupHooks().HasCurrentRoom = [this] { return CurrentRoom() != nullptr; };
  // The additional gains count while their field shows. It is a field of
  // PN-B-03406 only: the norm is asked as well, since the global data's
  // group of those fields hides it only once it has found this module.
  if (const TCustomQKField* gains = records_->Field("PF_Qhgadd"))
    BuildPartGlobals().QhgaddHidden = [gains] { return !gains->GetVisible() || BuildPartIsEN12831(); };
  InstallCheckHooks();
  // When the global data module does not exist yet, its access to the room fields is not set here.
  if (TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ())
    global->RoomField = [this](const std::string& name) { return records_->Field(name); };
}

// Undoes InstallHooks while the records and the tree still exist. A callback left behind would
// reach into a destroyed module.
void TDM_DatRoom::RemoveHooks() {
  ResetRoomModuleHooks();
  RemoveCheckHooks();
  BCItemModuleLinks() = {};
  ResetShareRooms();
  ResetFloorRoomsHooks();
  RoomVentLinks().BalanceRecord = RoomVentLinks().AirItemRecord = nullptr;
  // The pointer is cleared only if it still names this module's tree, so that an index installed
  // by another owner survives.
  if (BuildPartGlobals().Tree == &tree_) BuildPartGlobals().Tree = nullptr;
  RoomGroupHooks().HasCurrentRoom = nullptr;
  if (TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ()) global->RoomField = nullptr;
  BuildPartGlobals().QhgaddHidden = nullptr;
  BuildPartGlobals().CheckSymbol = nullptr;
}

// ---- look-ups ----

TCustomDatBuildPart* TDM_DatRoom::FindRoom(const std::string& symbol) const {
  // Looks in the whole catalogue, so the part found may be a floor, zone or group as well as a
  // room. Callers that need a room use FindRoomOnly.
  return TCustomDatBuildPart::OfItem(catAll_->FindByDisplaySymbol(symbol));
}

// The cast turns both a missing part and a part of another kind into null.
TDatRoom* TDM_DatRoom::FindRoomOnly(const std::string& symbol) const { return dynamic_cast<TDatRoom*>(FindRoom(symbol)); }

// Answers 0 for an accepted symbol and otherwise the code of the first test that fails: the
// field's own check, then the reserved prefixes, then duplicates in the catalogue.
uint8_t TDM_DatRoom::CheckPartSymbol(TCustomQKField& field, TCatItem* part, const std::string& text) const {
  if (const uint8_t own = field.DefaultCheckText(text, true, false); own != 0) return own;
  const std::string symbol = AnsiUpperCase(TrimStr(text));
  // The test runs on the trimmed text in upper case: "t=20" becomes "T=20" and is refused, as is
  // "Bu=0.5", while "T20" goes on to the duplicate test.
  if (symbol.starts_with("T=") || symbol.starts_with("BU=")) {
    CheckResult().SetMessageId(fvkString, kMsgReservedSymbolPrefix, {symbol});
    return kDuplicateSymbolCheck;
  }
  return static_cast<uint8_t>(catAll_->CheckDuplicateSymbol(symbol, part));
}

// No separate variable holds the current room: it is whatever R_Data is linked to. Null means that
// nothing, or something other than a room, is linked.
TDatRoom* TDM_DatRoom::CurrentRoom() const { return dynamic_cast<TDatRoom*>(records_->R_Data().LinkedObject()); }
TStreamableObject* TDM_DatRoom::CurrentBCItem() const { return records_->R_BCItem().LinkedObject(); }
TStreamableObject* TDM_DatRoom::CurrentThermalBridge() const { return records_->R_ThermalBridge().LinkedObject(); }
TStreamableObject* TDM_DatRoom::CurrentDivideTo() const { return records_->R_DivideTo().LinkedObject(); }

// Walks the live catalogue by index and skips items that are not build parts. An action must not
// insert or remove items, as the index would then miss a part or meet one twice.
void TDM_DatRoom::ForEachPart(const std::function<void(TCustomDatBuildPart&)>& action) const {
  for (int32_t i = 0; i < catAll_->GetCount(); ++i)
    if (TCustomDatBuildPart* part = TCustomDatBuildPart::OfItem(catAll_->GetItemAt(i))) action(*part);
}

void TDM_DatRoom::ForEachRoom(const std::function<void(TDatRoom&)>& action) const {
  ForEachPart([&](TCustomDatBuildPart& part) {
    if (auto* room = dynamic_cast<TDatRoom*>(&part)) action(*room);
  });
}

int32_t TDM_DatRoom::RoomCount() const {
  int32_t count = 0;
  ForEachRoom([&](TDatRoom&) { ++count; });
  return count;
}

// Builds the index from the parts in catalogue order. It has to be called again after parts are
// added, removed or moved to another level.
void TDM_DatRoom::SyncTree() {
  std::vector<TCustomDatBuildPart*> parts;
  ForEachPart([&](TCustomDatBuildPart& part) { parts.push_back(&part); });
  tree_.Follow(parts);
}

// ---- settings ----

void TDM_DatRoom::SetRoomLifeCalc(bool on) {
  // Only the step from off to on raises the data version; setting the same state again or
  // switching off leaves it alone.
  if (on && !roomLifeCalc_) ++CoreGlobals().DataVersion;
  roomLifeCalc_ = on;
}

void TDM_DatRoom::SaveSettings() const {
  WriteCatSettings(*catAll_, "Cat\\");
  ConfigWriteBool(roomLifeCalc_, "HQZ", "RoomLifeCalc", kUserFamilyStore);
}

// ---- stages ----

void TDM_DatRoom::ClearAll() {
  // The tree index and the record's link refer to catalogue items and are released first.
  // Unlinking R_Data also unlinks the records that depend on the room, through OnFLinkObject.
  tree_.Clear();
  records_->R_Data().FastLinkObject(nullptr);
  catAll_->Clear();
  // Rows a project's table added to the type list go with the project.
  roomTypes_->Clear();
  // Pending components and shares belonged to rooms that are gone; left in the lists, they would
  // be offered to the rooms of the next project.
  stream_.PendingOtherSideRooms.Clear();
  stream_.PendingShareTargets.Clear();
  UnheatedRooms.clear();
  UncooledRooms.clear();
}

void TDM_DatRoom::DetachTables() {
  // The steps of the undo and redo lists refer to rows of the project that goes.
  for (TCustomTabData* table : RoomEditorTables()) {
    // Tables not created yet are absent from the list and hold no steps to drop.
    table->SetUndoList(nullptr);
    table->SetRedoList(nullptr);
  }
}

bool TDM_DatRoom::CheckRoomTypes() { return roomTypes_->CheckData(); }

void TDM_DatRoom::RefreshRoomTypeTable() { roomTypes_->RebuildRoomTypes(); }

namespace {

// While it lives the collection shows its progress through the program's
// indicator, after the window messages when Messages is given; with Abort a
// walk stops at the next item once the user asked to abort.
class TProgressScope {
 public:
  // The previous handler is copied before the new one replaces it, so scopes on the same
  // collection can be nested and each puts back what it found.
  TProgressScope(TObjectCollection& items, std::function<void()> messages = {}, std::function<bool()> abort = {})
      : items_(items), previous_(items.OnProgress) {
    items.OnProgress = [messages = std::move(messages), abort = std::move(abort)](const TObjectCollection& sender,
                                                                                  bool& cancel, double percent) {
      // Messages are processed before the abort question, so that a key or click waiting in the
      // queue is already taken into account.
      if (messages) messages();
      // An abort ends the step at once, without moving the indicator.
      if (abort && abort()) {
        cancel = true;
        return;
      }
      ApplProgress().SetPositionFloat(sender, cancel, percent);
    };
  }
  ~TProgressScope() { items_.OnProgress = previous_; }
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;

 private:
  TObjectCollection& items_;
  TObjectCollection::TProgressEvent previous_;
};

}  // namespace

// The pass is a member function of the catalogue, which lets the four checking stages share the
// progress display and the abort test.
bool TDM_DatRoom::CheckWalk(bool (TCustomCat::*pass)()) {
  const TProgressScope progress(catAll_->GetItems(), ProcessMessages, AbortRequested);
  return (catAll_->*pass)();
}

bool TDM_DatRoom::CheckAllParts() {
  // Packing can change the list of items, so the index that refers to them is emptied before and
  // rebuilt after it; the checks then find parents and children.
  tree_.Clear();
  catAll_->Pack();
  SyncTree();
  return CheckWalk(&TCustomCat::CalcAll);
}

bool TDM_DatRoom::CheckAllParts2() {
  // The result of the walk is dropped on purpose of the signature: this stage reports success
  // whatever the second pass answers.
  CheckWalk(&TCustomCat::CalcAll2);
  return true;
}

bool TDM_DatRoom::CheckAllResults() { return CheckWalk(&TCustomCat::CalcAll3); }

bool TDM_DatRoom::CheckAllResults2() { return CheckWalk(&TCustomCat::CalcAll4); }

void TDM_DatRoom::BeginCalculation() {
  ForEachPart([](TCustomDatBuildPart& part) { part.ClearCalcValues(); });
}

// Lifts the mark that the calculation pass sets on each room with SetNoRootRecalc.
void TDM_DatRoom::EndCalculation() {
  ForEachRoom([](TDatRoom& room) { room.ClearNoRootRecalc(); });
}


// Does nothing until the callback for the materials is set.
void TDM_DatRoom::BuildMaterialList() {
  if (AddRoomMaterials) ForEachRoom([this](TDatRoom& room) { AddRoomMaterials(room); });
}

// ---- the project file ----

void TDM_DatRoom::WriteRooms(TObjectStream& s, IProjectParts& parts) {
  // Each position is recorded just before its part is written. The room types precede the rooms,
  // and ReadRooms takes them in the same order.
  parts.WritePartPosition(s, kPartRoomTypes);
  CatRoomTypes().StoreToStream(s);
  parts.WritePartPosition(s, kPartRooms);
  TCatCollection& items = catAll_->GetItems();
  const TProgressScope progress(items);
  WriteRoomStream(stream_, s, items);
}

void TDM_DatRoom::ReadRooms(TObjectStream& s) {
  // The index is emptied first because reading replaces the contents of the catalogue it refers
  // to.
  tree_.Clear();
  CatRoomTypes().LoadFromStream(s);
  catAll_->SetSorted(false);
  // The type list is rebuilt before the rooms are read, so that types added by the project are
  // already known to them.
  roomTypes_->RebuildRoomTypes();
  TCatCollection& items = catAll_->GetItems();
  // Reading shows its progress; it has no abort test.
  const TProgressScope progress(items, ProcessMessages);
  ReadRoomStream(stream_, s, items, TRoomStreamMode::Project);
  // Levels are put right before the index is built, since SyncTree would otherwise take over the
  // wrong parents.
  LiftNestedParts();
  SyncTree();
}

void TDM_DatRoom::LiftNestedParts() {
  // The nearest preceding part of a lower level is a part's parent; a part
  // under a part of its own class (a room under a room) moves up to its
  // parent's level, and the parts below it move with it.
  for (int32_t i = 0; i < catAll_->GetCount(); ++i) {
    TCatItem* item = catAll_->GetItemAt(i);
    const int32_t level = item->GetTreeLevel();
    for (int32_t j = i - 1; j >= 0; --j) {
      TCatItem* before = catAll_->GetItemAt(j);
      // Going forward through the list matters, because earlier parts already have their corrected
      // levels. With a floor at 0 and rooms at 1, 2 and 3, the second room finds the first and
      // moves to 1; the third then finds the second, now at 1, and moves to 1 too.
      if (before->GetTreeLevel() >= level) continue;
      if (&before->ClassType() == &item->ClassType()) item->SetTreeLevel(before->GetTreeLevel());
      break;
    }
  }
}

void TDM_DatRoom::WriteRoomResults(TObjectStream& s) {
  TCatCollection& items = catAll_->GetItems();
  const TProgressScope progress(items);
  catAll_->StoreToStreamExt(s);
}

void TDM_DatRoom::ReadOldRooms(TObjectStream& s, IProjectParts& parts) {
  try {
    tree_.Clear();
    catAll_->SetSorted(false);
    // A missing rooms part is raised as a read error and so ends in the same handler as a damaged
    // one.
    if (!parts.SeekPart(s, kPartRooms)) throw EReadError("File part not found");
    catAll_->ReadItems(s);
    LiftNestedParts();
    SyncTree();
  } catch (const std::exception& e) {
    // The project opens without its rooms; the user is told which part
    // could not be read.
    ClearAll();
    // The program's own exceptions carry their text in Message(); for other standard exceptions
    // what() is used.
    const auto* error = dynamic_cast<const Exception*>(&e);
    ShowErrorId(kMsgOldRoomsPartNotRead, {std::to_string(kPartRooms), error ? error->Message() : std::string(e.what())});
  }
}

void TDM_DatRoom::ConvertOldRooms() {
  // Each pass runs over all rooms before the next begins: a room's data may
  // come from a room read after it, and links need every room converted.
  ForEachRoom([](TDatRoom& room) { room.PrepareComponentsAfterLoad(); });
  // Runs once the components of all rooms are prepared, since the room copied from may stand later
  // in the list.
  ForEachRoom([](TDatRoom& room) { room.CopyLikeRoom(); });
  ForEachRoom([this](TDatRoom& room) {
    // The components are put in order before the automatic bridges are rebuilt from the geometry,
    // and links between rooms are made only after that.
    room.NormaliseComponentOrder();
    if (RegenerateAutomaticBridges) RegenerateAutomaticBridges(room);
  });
  ForEachRoom([](TDatRoom& room) { room.LinkComponentsAfterLoad(); });
}

// ---- editing ----

void TDM_DatRoom::RecalcCurrentRoom() {
  // During a run the pass computes the rooms itself, and while the module is in use an edit must
  // not start another recalculation.
  if (CoreGlobals().CalcPhase == 1 || InUse()) return;
  TDatRoom* room = CurrentRoom();
  if (!room) return;
  // The components are marked outdated before the room announces its change, so whoever reads them
  // in answer gets new values.
  for (int32_t i = 0; i < room->Components().Count(); ++i)
    if (auto* entry = dynamic_cast<TDatBCItem_InRoom*>(room->Components().At(i))) entry->SetCalcState(true);
  room->NotifyChanged();
  // A room on the central mechanical ventilation of its group depends on
  // the group's system: its air balance is reported with the room, and an
  // outdated system is recalculated before the room.
  auto* group = dynamic_cast<TDatRoomGroup*>(room->GetParentRoomGroup());
  const TDatRoomVentSystem* own = room->GetRoomVentSystem();
  // True only if the room lies in a group, has a ventilation system of its own and that system
  // does not exclude central mechanical ventilation. The later uses of group rely on this, as it
  // is null for a room outside a group.
  const bool groupVentilation = group && own && !own->HasNoCentralMechVent();
  TDM_Errors* errors = DM_Errors();
  if (errors) {
    errors->ItemErrData().CheckObject(room, true);
    if (groupVentilation)
      errors->ItemErrData().RunCheck(
          false,
          [group, room](TStreamableObject*, TCustomErrorsWriter& writer) {
            group->CheckMechanicalVentilationForRoom(writer, room->GetDisplaySymbol());
          },
          room);
  }
  // The group's system is computed before the room's heat load, which would otherwise rest on the
  // old air flows. A system that is up to date is left alone.
  if (groupVentilation)
    if (const TDatVentSystem* system = group->GetVentSystem(); system && system->NeedsCalc()) group->RecalcVentSystem();
  if (HeatLoadPass) HeatLoadPass(*room);
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  // With detailed thermal bridges the room is checked again after its load is known. RoomsChecked
  // is raised for this check only and gets its former value back even if an exception passes.
  if (errors && global && global->UseDetailedThermalBridges()) {
    const bool checked = RoomsChecked;
    RoomsChecked = true;
    TFinally restore([&] { RoomsChecked = checked; });
    errors->ItemErrData().CheckObject(room, false);
  }
  if (errors) {
    errors->ItemErrData().CheckLinesItem(room, false);
    errors->UpdateErrorLevel();
  }
  // The views are refreshed last, when loads, shares, emitters and messages all belong to the new
  // state.
  records_->R_VBalance().RefreshViews(-1, false);
  RefreshRoomView();
  records_->R_Data().RefreshViews(-1, false);
  if (OnRoomRecalculated) OnRoomRecalculated(*this, *room);
}

void TDM_DatRoom::RecalcCurrentRoomSafe() {
  if (CoreGlobals().CalcPhase == 1 || !CurrentRoom()) return;
  // The former value is restored rather than false, so a nested call does not end the outer call's
  // state.
  const bool previous = Recalculating;
  Recalculating = true;
  TFinally restore([&] { Recalculating = previous; });
  RecalcCurrentRoom();
}

// Only marks the ventilation system of the room's group as outdated; RecalcCurrentRoom computes it
// when it next finds NeedsCalc. The group's views are refreshed only while its record shows this
// very group.
void TDM_DatRoom::NotifyGroup() {
  TDatRoom* room = CurrentRoom();
  auto* group = room ? dynamic_cast<TDatRoomGroup*>(room->GetParentRoomGroup()) : nullptr;
  if (!group) return;
  if (TDatVentSystem* system = group->GetVentSystem()) system->SetCalcState(true);
  if (TDM_DatRoomGroup* groups = DM_DatRoomGroup(); groups && groups->R_Data().LinkedObject() == group)
    groups->RefreshViews();
}

// ---- the room editor ----

void TDM_DatRoom::LinkRoomRecords(TDatRoom* room) {
  TRoomRecords& r = *records_;
  // Components, shares, bridges, air items and emitters linked so far are rows of the former room.
  // They are unlinked and stay so until a row of the new room is chosen.
  for (TQKDBRecord* record : {&r.R_VVent(), &r.R_BCItem(), &r.R_DivideTo(), &r.R_ThermalBridge()})
    record->LinkObject(nullptr);
  if (TDM_DatRad* emitters = DM_DatRad()) emitters->R_Data_Room().LinkObject(nullptr);
  // The balance follows the room at once, as a room has one ventilation system; without a room the
  // link is null.
  r.R_VBalance().LinkObject(room ? room->GetRoomVentSystem() : nullptr);
  if (RoomCertificateLink) RoomCertificateLink(room);
  if (TDM_DatHeatGains* gains = DM_DatHeatGains()) gains->LinkGains(room ? room->HeatGains() : nullptr);
}

void TDM_DatRoom::R_DataFLinkObject(TDatRoom* room) {
  TQKDBRecord& data = records_->R_Data();
  // FastLinkObject calls OnFLinkObject, which relinks the dependent records and asks for a
  // refresh. While linkingRoom_ is set RefreshRoomView returns at once, so the fields' visibility
  // stays as it was and the caller has to refresh it.
  const bool wasLinking = linkingRoom_;
  linkingRoom_ = true;
  TFinally restore([&] { linkingRoom_ = wasLinking; });
  data.FastLinkObject(room);
}

void TDM_DatRoom::RefreshRoomView() {
  TDatRoom* room = CurrentRoom();
  if (!room || linkingRoom_) return;
  TRoomRecords& r = *records_;
  // field serves names that must exist, since its result is used without a test; show passes over
  // a name the record does not have.
  const auto field = [&r](const char* name) { return r.Field(name); };
  const auto show = [&r](const char* name, bool on) {
    if (TCustomQKField* f = r.Field(name)) f->SetVisible(on);
  };
  const bool en12831 = BuildPartIsEN12831();
  const int32_t heating = room->GetHeatingType();
  const bool noHeating = heating == kHeatingTypeNone;
  const bool shares = room->IsHeatedPart();
  show("PFL_R_DivideTo", shares);
  r.R_DivideTo().SetVisible(shares);
  // These fields also follow a leading field: they show only in a heated room and while PF_UseType
  // or PF_QT is visible itself. The leading field's visibility must therefore be settled before.
  show("PF_Qhgadd", shares && field("PF_UseType")->GetVisible());
  for (const char* name : {"PF_QTho", "PF_QTQVFh", "PF_Fh"}) show(name, shares && field("PF_QT")->GetVisible());
  if (TDM_DatRad* emitters = DM_DatRad()) emitters->R_Data().SetVisible(room->GetSelectRad());
  r.FG_SelectRadDataAndRes().SetVisible(room->GetSelectRad());
  const bool received = !room->IncomingShares().empty();
  show("PFL_OtherRoomsDatDivideTo", received);
  r.R_OtherRoomsDivideTo().SetVisible(received);
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  show("PF_QTl", global && global->UseDetailedThermalBridges());
  // One floor on the ground is enough, and the walk stops at the first.
  bool groundFloor = false;
  for (int32_t i = 0; i < room->Components().Count() && !groundFloor; ++i)
    if (const auto* row = dynamic_cast<const TDatBCItem_InRoom*>(room->Components().At(i)))
      groundFloor = row->IsFloorOnGround();
  for (const char* name : {"PF_A", "PF_P"}) {
    TCustomQKField* f = field(name);
    f->SetVisible(groundFloor && global && global->IsEN12831OrCalcE0());
    // A value counts as calculated when the field has one but no formula was entered. A typed "12"
    // leaves a formula and is shown as input; an empty field is neither.
    f->SetCalculated(IsBlankStr(f->GetFormula()) && !f->IsEmpty());
  }
  // The cooling fields need a building with cooling and a room whose heating type is not "none";
  // temperature and schedule appear only for cooling types 1 and 2.
  const bool cooling = BuildPartHasCooling() && !noHeating;
  show("PF_CoolingType", cooling);
  const int32_t coolingType = room->GetCoolingType();
  for (const char* name : {"PF_TiC", "PF_ScheduleC"}) show(name, cooling && (coolingType == 1 || coolingType == 2));
  // The group first; the rules of its members after it.
  const bool impairmentGroup = !noHeating && en12831;
  r.FG_HeatImpairmentItems().SetVisible(impairmentGroup);
  const int32_t impairment = room->GetHeatImpairment();
  // The no-value integer is ruled out before the comparison. Under EN 12831 in a room with
  // heating, an impairment of 2 shows the four fields below, while 0 or a missing value hides
  // them.
  const bool impaired = !IsNoValueInt(impairment) && impairment > 0;
  const bool dT = impairmentGroup && impaired;
  for (const char* name : {"PF_HeatImpairmentdT", "PF_HeatingTime", "PF_Frh", "PF_Qrh"}) show(name, dT);
  show("PF_LFhrErr", impairmentGroup && !dT && impaired);
}

// Mode 2 only tests the inputs, mode 1 tests and then takes them over, mode 0 takes them over
// untested. Floors and groups are passed to their modules; if such a module does not exist, the
// answer is true and nothing is marked modified. A null item is handled as a room.
bool TDM_DatRoom::CatAllGetDataFromControls(TCatItem* item, int32_t validateMode, bool showErrMsg, bool& modified) {
  if (item && !dynamic_cast<TDatRoom*>(item)) {
    // The other parts' controls are their modules'.
    bool result = true;
    if (dynamic_cast<TDatFloor*>(item)) {
      if (TDM_DatFloor* floors = DM_DatFloor())
        floors->CatGetDataFromControls(item, result, modified, validateMode, showErrMsg);
      return result;
    }
    if (dynamic_cast<TDatRoomGroup*>(item)) {
      if (TDM_DatRoomGroup* groups = DM_DatRoomGroup())
        groups->CatGetDataFromControls(item, result, modified, validateMode, showErrMsg);
      return result;
    }
    // A zone's window takes its data itself.
    return dynamic_cast<TDatBuildingZone*>(item) != nullptr;
  }
  TRoomRecords& r = *records_;
  const auto accepted = [&] {
    return r.R_Data().AllControlsAccept(showErrMsg) && r.R_VBalance().AllControlsAccept(showErrMsg);
  };
  if (validateMode == 2) {
    // Cells still being edited are posted first even for a mere test, but the controls' inputs are
    // not taken over.
    EndRoomTableEdits(false);
    return accepted();
  }
  if (validateMode == 1 && !accepted()) return false;
  // Posting the open cells comes before the Modified flags are read, or the last typed cell would
  // be missed.
  EndRoomTableEdits(false);
  bool changed = false;
  for (TQKDBRecord* record : {&r.R_Data(), &r.R_VBalance()}) {
    // The text is taken before and after the controls are posted. Posting happens for both
    // records, even when the first has already shown a change.
    const std::string before = InputText(*record);
    record->PostControlInputs();
    changed = changed || InputText(*record) != before;
  }
  for (TCustomTabData* table : RoomEditorTables())
    if (table->Modified) {
      // Reset once counted, so that the next call does not report the same edit again.
      table->Modified = false;
      changed = true;
    }
  // TablesModified stands on the left so that it is called even if a change is already known. The
  // caller's modified flag is only ever raised, not cleared.
  if (TablesModified) changed = TablesModified() || changed;
  modified = modified || changed;
  return true;
}

std::vector<TCustomTabData*> TDM_DatRoom::RoomEditorTables() const {
  std::vector<TCustomTabData*> tables;
  // Tables that do not exist yet are null and are left out, so callers can use the result without
  // testing. The emitter table is listed only after TD_RadInRoom has built it.
  for (TCustomTabData* table : {static_cast<TCustomTabData*>(roomTables_.DivideTo),
                                static_cast<TCustomTabData*>(roomTables_.OtherRoomsDivideTo),
                                static_cast<TCustomTabData*>(roomTables_.VVent), static_cast<TCustomTabData*>(radInRoom_)})
    if (table) tables.push_back(table);
  // The component and bridge tables are made when first asked for.
  for (const char* name : {"TD_BCItem", "TD_ThermalBridge"})
    if (auto* table = dynamic_cast<TCustomTabData*>(FindComponent(name))) tables.push_back(table);
  return tables;
}

void TDM_DatRoom::EndRoomTableEdits(bool close) {
  const std::vector<TCustomTabData*> tables = RoomEditorTables();
  // All tables are posted before any view is closed, so that closing the editors finds no open
  // edit.
  for (TCustomTabData* table : tables) table->PostEdit();
  if (EndTableEdits) EndTableEdits();
  if (close)
    for (TCustomTabData* table : tables) table->EndEditInViews(false);
}

TDBTabData* TDM_DatRoom::TD_RadInRoom() {
  // Built at the first request that finds the emitters' module; until then the answer is null and
  // the next call tries again. The free notification lets this module forget the table when its
  // owner destroys it.
  if (!radInRoom_)
    if (TDM_DatRad* emitters = DM_DatRad()) {
      radInRoom_ = &BuildRadInRoomTable(
          *emitters, emitters->R_Data_Room(), [this] { return CurrentRoom(); }, [this] { RecalcCurrentRoomSafe(); });
      FreeNotification(radInRoom_);
    }
  return radInRoom_;
}

void TDM_DatRoom::Notification(TComponent* component) {
  TCatDataModule::Notification(component);
  // Without this the pointer would outlive the table, and the destructor would free it a second
  // time.
  if (component == radInRoom_) radInRoom_ = nullptr;
}

// Sets the current links aside so that other objects can be linked for a while. Each call needs a
// matching PopRoomLinks, otherwise the records stay linked to the wrong objects.
void TDM_DatRoom::PushRoomLinks() {
  for (TQKDBRecord* record : {&records_->R_VBalance(), &records_->R_Data(), &records_->R_BCItem()})
    record->PushLinkedObject();
  if (TDM_DatRad* emitters = DM_DatRad()) emitters->R_Data_Room().PushLinkedObject();
  if (RoomCertificateLinks) RoomCertificateLinks(true);
}

void TDM_DatRoom::PopRoomLinks() {
  for (TQKDBRecord* record : {&records_->R_VBalance(), &records_->R_Data(), &records_->R_BCItem()})
    record->PopLinkedObject();
  if (TDM_DatRad* emitters = DM_DatRad()) emitters->R_Data_Room().PopLinkedObject();
  if (RoomCertificateLinks) RoomCertificateLinks(false);
}

std::string TDM_DatRoom::TreeHint(const TCatItem& item) const {
  std::string hint = BuildPartTreeHint(item);
  auto* room = dynamic_cast<TStreamableObject*>(const_cast<TCatItem*>(&item));
  // Parts other than rooms keep the general hint without the two result lines.
  if (!dynamic_cast<const TDatRoom*>(&item) || !room) return hint;
  for (const char* name : {"PF_TLTiH", "PF_TLQHL"}) {
    auto* column = dynamic_cast<TCustomQKField*>(FindComponent(name));
    if (!column) continue;
    std::string value;
    // The column's text is read inside DoFor, where its record stands on this room. A caption "Ti"
    // with the value "20" and the unit "C" adds the line "Ti = 20 C".
    treeColumns_->DoFor(room, [&] { value = column->GetDisplayText(); });
    hint += "\r\n" + TrimStr(column->GetCaption()) + " = " + TrimStr(value) + " " + TrimStr(column->GetUnits());
  }
  return hint;
}

void TDM_DatRoom::CheckCurrentRoom() {
  if (TDatRoom* room = CurrentRoom())
    if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().CheckObject(room, true);
}

void TDM_DatRoom::SumEnvelopeAreas(double& fhBC, double& fwe) {
  TWaitCursorScope wait;
  // The sums start as no-value, so a project without rooms reports missing areas rather than 0.
  fhBC = kNoValueFloat;
  fwe = kNoValueFloat;
  const int32_t count = catAll_->GetCount();
  // Limits progress calls to about a thousand: 2500 items give lround(2.5) = 3, a call at every
  // third item. For 400 items lround(0.4) is 0, and the lower bound of 1 keeps the remainder below
  // from dividing by zero.
  const int32_t step = std::max<int32_t>(1, static_cast<int32_t>(std::lround(count / 1000.0)));
  const TCatCollection& items = catAll_->GetItems();
  for (int32_t i = 0; i < count; ++i) {
    if (auto* room = dynamic_cast<TDatRoom*>(catAll_->GetItemAt(i))) {
      fhBC = AddValues(fhBC, room->GetFhBC());
      fwe = AddValues(fwe, room->GetFwe());
    }
    // When the progress handler cancels, both sums go back to no-value, so that a partial area is
    // not taken for the building's.
    if ((i + 1) % step == 0 && !items.Progress((i + 1) * 100.0 / count)) {
      fhBC = kNoValueFloat;
      fwe = kNoValueFloat;
      return;
    }
  }
}

}  // namespace hqz
