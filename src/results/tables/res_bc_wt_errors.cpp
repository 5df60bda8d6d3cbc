/*
 * Backs the window that lists why a component fails the WT2008 check. The constructor builds four
 * records and two read-only tables whose callbacks read the member state directly, so nothing is
 * copied out of the results. Fill takes the component's failures into list_; entering a failure
 * row sets chosen_, which in turn feeds the room table, and entering a room row links the room's
 * result record. After a change of list_ or chosen_ the table reading it has to be told through
 * Loaded. The pointers kept are not owned, so Clear must run before the results they point to go
 * away.
 */
#include "results/tables/res_bc_wt_errors.h"

#include "catalogs/physics/modules/bc_module.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/sub_lookup.h"
#include "records/tables/db_tab_data.h"
#include "results/buildparts/res_room.h"
#include "results/buildparts/res_room_section.h"
#include "results/components/res_components.h"
#include "results/components/res_wt_error.h"
#include "results/modules/result_modules.h"
#include "results/tables/res_table_fields.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResBCWTErrorTables, TComponent)

namespace {

constexpr int kStrWTLabel = 2218;

// One number column of the failure table. An empty TabCaption leaves the column without a separate
// table heading, as for "U"; "Umax" has one because its Caption ends in extra markup.
struct TErrorColumn {
  const char* Name;
  TCpText Caption;
  TCpText TabCaption;
  TCpText Units;
  const char* Property;
  int32_t NumFp;
};

constexpr TErrorColumn kErrorColumns[] = {
    {"PF_BCWTA", "A"_cp, ""_cp, "m!+2"_cp, "A", 1},
    {"PF_BCWTTi", "!^q!~!-int"_cp, ""_cp, "°C"_cp, "Ti", 1},
    {"PF_BCWTTe", "!^q!~!-e"_cp, ""_cp, "°C"_cp, "Te", 1},
    {"PF_BCWTdTi", "!^Dq!~!-i!+"_cp, "!^Dq!~!-i"_cp, "K"_cp, "dTi", 1},
    {"PF_BCWTU", "U"_cp, ""_cp, "W/m!+2!=·K"_cp, "BCU", 2},
    {"PF_BCWTUmax", "U!-max!="_cp, "U!-max"_cp, "W/m!+2!=·K"_cp, "Umax", 2},
};

// Looks the symbol up by its displayed text and returns the first room that matches, so with
// duplicate symbols the later rooms are not reached. The result is null when the room section is
// absent or of another type.
TResRoom* RoomBySymbol(const std::string& symbol) {
  const auto* rooms = dynamic_cast<const TResRoomSection*>(ResultModules().Room);
  if (!rooms) return nullptr;
  for (TResRoom* room : rooms->Rooms())
    if (room->GetDisplaySymbol() == symbol) return room;
  return nullptr;
}

}  // namespace

TResBCWTErrorTables::TResBCWTErrorTables() {
  SetName("WTErrors");
  bc_ = CreateComponent<TQKDBRecord>("R_BC");
  AddTableField<TPropertyStringField>(*this, *bc_, "PF_DisplaySymbol2", "Symbol", "DisplaySymbol");
  AddTableField<TPropertyStringField>(*this, *bc_, "PF_Description2", "Opis", "Description");
  auto* u = AddTableField<TPropertyFloatField>(*this, *bc_, "PF_U2", "U", "U");
  u->SetUnits(std::string("W/m!+2!=·K"_cp));
  u->SetNumFp(3);
  PF_BCWTLabel = AddTableField<TEventStringField>(*this, *bc_, "PF_BCWTLabel", "");
  // Clearing useDefault makes the field show the text given here instead of its own. The same
  // holds for the room symbol field below.
  PF_BCWTLabel->OnGetText = [this](TCustomQKField&, std::string& text, bool, bool& useDefault) {
    useDefault = false;
    text = LabelText();
  };

  errors_ = CreateComponent<TQKDBRecord>("R_BCWTErrors");
  auto* context =
      AddTableField<TPropertyLookUpField>(*this, *errors_, "PF_BCWTType", "Kontekst przegrody", "ContextBCTyp");
  context->SetDisplayLength(30);
  // The list is attached once, during construction, so the component catalogue module has to exist
  // by then for the context column to get its lookup.
  if (TDM_CatBC* components = DM_CatBC()) context->SetLookUp(components->LUp_WTTypes);
  for (const TErrorColumn& def : kErrorColumns) {
    auto* field = AddTableField<TPropertyFloatField>(*this, *errors_, def.Name, std::string(def.Caption), def.Property);
    field->SetUnits(std::string(def.Units));
    field->SetNumFp(def.NumFp);
    field->SetDisplayLength(7);
    if (!std::string(def.TabCaption).empty()) field->SetTabCaption(std::string(def.TabCaption));
    // Created inside the loop so that the range column is added right after dTi and before U.
    if (std::string_view(def.Name) == "PF_BCWTdTi") {
      auto* range = AddTableField<TPropertyStringField>(*this, *errors_, "PF_BCWTTiRangeStr",
                                                        std::string("Zakres !^q!~!-i!="_cp), "TiRangeStr");
      range->SetTabCaption(std::string("Zakres !^q!~!-i"_cp));
      range->SetDisplayLength(12);
    }
  }
  tdErrors_ = CreateComponent<TDBTabData>("TD_BCWTErrors");
  tdErrors_->SetQKDBRecord(errors_);
  tdErrors_->SetReadOnly(true);
  // The count is read from list_ at call time; the row handler below repeats the range check and
  // links null outside it.
  tdErrors_->OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = static_cast<int32_t>(list_.size()); };
  tdErrors_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    object = row >= 0 && row < static_cast<int32_t>(list_.size()) ? list_[static_cast<size_t>(row)] : nullptr;
  };
  tdErrors_->OnCellEnter = [this](TCustomTabData&, int32_t row, int32_t) { EnterError(row); };

  roomItem_ = CreateComponent<TQKDBRecord>("R_RoomListItem");
  auto* symbol = AddTableField<TEventStringField>(*this, *roomItem_, "DFS_RoomSymol", "Pomieszczenia");
  symbol->SetDisplayLength(20);
  symbol->OnGetText = [this](TCustomQKField&, std::string& text, bool, bool& useDefault) {
    useDefault = false;
    text = roomSymbol_;
  };
  tdRooms_ = CreateComponent<TDBTabData>("TD_RoomListItem");
  tdRooms_->SetQKDBRecord(roomItem_);
  tdRooms_->SetReadOnly(true);
  tdRooms_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    count = chosen_ ? chosen_->RoomSymbols().Count() : 0;
  };
  // The rooms of a failure are plain strings with no object of their own, so every valid row links
  // the failure itself and the row's text travels through roomSymbol_. The symbol field therefore
  // shows the row linked last.
  tdRooms_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    roomSymbol_ = chosen_ && row >= 0 && row < chosen_->RoomSymbols().Count() ? chosen_->RoomSymbols()[row] : "";
    object = chosen_;
  };
  tdRooms_->OnCellEnter = [this](TCustomTabData&, int32_t row, int32_t) { EnterRoom(row); };

  room_ = CreateComponent<TQKDBRecord>("R_RoomRes");
  AddTableField<TPropertyStringField>(*this, *room_, "PF_RoomSymbol", "Symbol", "DisplaySymbol");
  auto* ti = AddTableField<TPropertyFloatField>(*this, *room_, "PF_RoomTi", "!^q!~!-i", "TiH");
  ti->SetUnits("°C");
  ti->SetNumFp(1);
  AddTableField<TPropertyStringField>(*this, *room_, "PF_RoomDescription", "Opis", "Description");
}

TResBCWTErrorTables::~TResBCWTErrorTables() = default;

// Takes the symbol from the linked R_BC record, so the label names the component only after Fill
// has linked it.
std::string TResBCWTErrorTables::LabelText() const {
  TCustomQKField* symbol = bc_->FindField("PF_DisplaySymbol2");
  return LoadStrReplace(kStrWTLabel, {"%S", symbol ? symbol->GetDisplayText() : std::string()});
}

void TResBCWTErrorTables::Fill(TCatResBCItem& component) {
  Clear();
  component_ = &component;
  // Stores the addresses of the component's own failure objects, which must stay in place until
  // Clear.
  for (int32_t i = 0; i < component.WTErrorCount(); ++i) list_.push_back(&component.WTError(i));
  bc_->LinkObject(&component);
  tdErrors_->Loaded();
  tdRooms_->Loaded();
}

void TResBCWTErrorTables::Clear() {
  // The state is emptied before the Loaded calls below, so that the tables count zero rows when
  // they reload.
  list_.clear();
  chosen_ = nullptr;
  component_ = nullptr;
  roomSymbol_.clear();
  for (TQKDBRecord* record : {bc_, errors_, roomItem_, room_}) record->LinkObject(nullptr);
  tdErrors_->Loaded();
  tdRooms_->Loaded();
}

void TResBCWTErrorTables::EnterError(int32_t row) {
  // Must be set before tdRooms_ reloads, because that table counts its rows from chosen_. A row
  // outside the list gives null and thus an empty room table.
  chosen_ = row >= 0 && row < static_cast<int32_t>(list_.size()) ? list_[static_cast<size_t>(row)] : nullptr;
  // Unlinked first, so a failure without rooms does not keep showing the room of the previous one.
  room_->LinkObject(nullptr);
  tdRooms_->Loaded();
  if (tdRooms_->GetCount() > 0) EnterRoom(0);
}

void TResBCWTErrorTables::EnterRoom(int32_t row) {
  const bool listed = chosen_ && row >= 0 && row < chosen_->RoomSymbols().Count();
  room_->LinkObject(listed ? RoomBySymbol(chosen_->RoomSymbols()[row]) : nullptr);
}

}  // namespace hqz
