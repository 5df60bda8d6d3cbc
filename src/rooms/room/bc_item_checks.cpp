// The checks of a room's component entry and its change notification.
#include <string>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/text/text_compare.h"
#include "core/values/no_value.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_room.h"

namespace hqz {

namespace {

TQKDBRecord* ComponentRecord() { return BCItemModuleLinks().ComponentRecord; }

int32_t ComponentFieldId(const char* name) {
  const TQKDBRecord* record = ComponentRecord();
  const TCustomQKField* field = record ? record->FindField(name) : nullptr;
  return field ? static_cast<int32_t>(field->GetGlobalId()) : 0;
}

// A field of the component record the row check sets, with the place it
// was found at: the check runs for every row of every room, and the place
// is only taken while the field there still has the name.
struct TRowField {
  const char* Name;
  int32_t Index = -1;
};
TRowField gOrient{"PF_BCOrient"}, gForTe{"PF_BCForTe"}, gH{"PF_BCH"}, gHeatOffType{"PF_BCHeatOffType"};

TCustomQKField* FieldOf(TQKDBRecord& record, TRowField& row) {
  const int32_t count = record.GetFieldCount();
  if (row.Index >= 0 && row.Index < count)
    if (TCustomQKField* f = record.GetField(row.Index);
        f && (f->Name() == row.Name || AnsiSameText(f->Name(), row.Name)))  // the name as kept, else in any case
      return f;
  TCustomQKField* found = record.FindField(row.Name);
  row.Index = found ? record.IndexOfField(found) : -1;
  return found;
}

void SetRequired(TQKDBRecord& record, TRowField& row, bool on) {
  if (TCustomQKField* field = FieldOf(record, row)) field->SetRequired(on);
}

bool IsErrorLevel(uint8_t level) { return level == 4 || level == 7 || level == 8; }

}  // namespace

bool TDatBCItem_InRoom::CheckData() {
  if (IsEmpty()) {
    SetMarked(false);
    return true;
  }
  TCustomErrorsWriter* writer = ErrorsWriter();
  const uint8_t saved = writer ? writer->MaxLevel : 0;
  if (writer) writer->MaxLevel = 0;
  const int32_t typ = GetTyp();
  const bool known = !IsNoValueInt(typ);
  // A catalogue item of a fixed set of dimensions gives the height (or the
  // length): a value typed before would hide it.
  if (known && IsDimensionedTyp(typ))
    if (const TCatBCItem* cat = component_->GetCatBC()) {
      if (cat->HasFSetAndH()) component_->D_H = kNoValueFloat, component_->SetD_ForH("");
      if (cat->HasFSetAndL()) component_->D_L_F = kNoValueFloat, component_->SetD_ForL_F("");
      component_->ForgetKept();
    }
  if (TQKDBRecord* record = ComponentRecord()) {
    const TDM_CatBC* module = DM_CatBC();
    SetRequired(*record, gOrient, !(known && module && module->GetTypSet().contains(typ)));
    // A type that fixes the other side needs no neighbour text.
    SetRequired(*record, gForTe, known && !OtherSideByType());
    SetRequired(*record, gH, !known || IsDimensionedTyp(typ));
    // Only a heated room has a heat-off type of the other side to ask for;
    // in an unheated one the value is none by design.
    SetRequired(*record, gHeatOffType, room_ && room_->RoomIsHeated());
    record->CheckValuesOf(this, kComponentErrorPlace, true, static_cast<int32_t>(kMsgComponentField),
                          room_ ? room_->RoomSymbol() : std::string(), false, false);
    SetRequired(*record, gH, true);
  }
  const uint8_t reached = writer ? writer->GetMaxLevel() : 0;
  if (writer && saved > writer->MaxLevel) writer->MaxLevel = saved;
  SetMarked(IsErrorLevel(reached));
  return !IsMarked();
}

bool TDatBCItem_InRoom::CheckResults() {
  TCustomErrorsWriter* writer = ErrorsWriter();
  if (!writer || !room_ || !component_) return true;
  const int32_t typ = GetTyp();
  uint32_t message = 0;
  if (IsGroundTyp(typ) && room_->RoomOnUpperStorey())
    message = kMsgGroundComponentUpstairs;
  else if ((typ == bcPGP || typ == bcSZG) && room_->RoomOnGroundFloor())
    message = kMsgGroundComponentOnGroundFloor;
  if (message)
    writer->AddErrorItem(kComponentErrorPlace, -1, -1, ComponentFieldId("PF_BCDisplaySymbol"),
                         static_cast<int32_t>(message),
                         {component_->GetDisplaySymbol(), component_->GetTypeCaption(), room_->RoomSymbol()});
  return true;
}

bool TDatBCItem_InRoom::CheckNetArea() {
  if (!component_) return true;
  const double excess = component_->GetFcError();
  if (IsNoValueFloat(excess) || excess <= kNetAreaTolerance) return true;
  if (TCustomErrorsWriter* writer = ErrorsWriter())
    writer->AddErrorItem(kComponentErrorPlace, -1, -1, ComponentFieldId("PF_BCFC"),
                         static_cast<int32_t>(kMsgInsertedExceedArea), {component_->GetDisplaySymbol(), excess});
  return false;
}

void TDatBCItem_InRoom::NotifyChanged() {
  TDatObject::NotifyChanged();
  if (component_) component_->NotifyChanged();
  if (!formulas_.Due()) return;
  if (TQKDBRecord* record = ComponentRecord()) record->RecalculateFormulasOf(this);
}

}  // namespace hqz
