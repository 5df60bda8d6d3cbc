#pragma once
// The room types: the built-in list LUp_Types (caption, hint, id and the
// value text "TiH|TiC|Nvmin|VeminShare|Vex|NvminOld|" of each type), the
// subset SLUp_Types a room's type field offers, the free descriptions, and
// the project's table CatRoomTypes of TRoomTypeDefaultData rows with its
// record R_RoomTypeDefaultData. RebuildRoomTypes keeps the list and the
// table in step. The rooms module owns one of these.
#include <cstdint>
#include <string>

#include "core/objects/component.h"
#include "rooms/modules/room_type_data.h"

namespace hqz {

class TCat;
class TCompare;
class TLookUp;
class TPropertyFloatField;
class TPropertyLookUpField;
class TPropertyStringField;
class TQKDBRecord;
class TSubLookUp;

class TRoomTypes : public TComponent {
  HQZ_CLASS(TRoomTypes)
 public:
  // The built-in list and an empty table, then RebuildRoomTypes.
  TRoomTypes();
  ~TRoomTypes() override;

  // The table row of a type, or null. The table is ordered by type, so the
  // row of a type usually sits at its index; only 0 <= Typ < count - 1 is
  // taken by index (a type from a file may be anything), every other type
  // and a row of another type fall back to the search by type. A type
  // without value takes the last row.
  TRoomTypeDefaultData* GetRoomTypeDefault(int32_t typ) const;
  // Table rows of types the list lacks join the list (not predefined:
  // caption the row's symbol, hint its description); every type of the list
  // gets a row, and a predefined type writes its symbol, caption, six
  // defaults and hint into its row. User values stay.
  void RebuildRoomTypes();
  // The table emptied and the list back to the built-in types, then rebuilt.
  void Clear();
  // Every row's data check through the current diagnostics writer, which
  // meanwhile names the table's column (text 1138), its jump target and the
  // row; the writer's context is reset after, also when a check raises.
  // True when all pass.
  bool CheckData();

  TLookUp* LUp_Types = nullptr;
  TSubLookUp* SLUp_Types = nullptr;
  TLookUp* LUp_Description = nullptr;
  TCat& CatRoomTypes() const { return *cat_; }
  TQKDBRecord& R_RoomTypeDefaultData() const { return *record_; }
  TPropertyStringField *PF_RTDDDescription = nullptr, *PF_RTDDSymbol = nullptr;
  TPropertyFloatField *PF_RTDDTi = nullptr, *PF_RTDDTiC = nullptr, *PF_RTDDNvmin = nullptr, *PF_RTDDNvminOld = nullptr,
                      *PF_RTDDVeminShare = nullptr, *PF_RTDDVex = nullptr;
  TPropertyLookUpField* PF_RTDDTyp = nullptr;

  // The table order: by type ascending, rows without a type after all
  // others and equal among themselves (a strict weak order, so that where a
  // row lands never depends on the order of insertion).
  static int32_t CompareRoomTypes(int32_t typ1, int32_t typ2);

 private:
  void BuildLookUps();
  void BuildRecord();
  void FillBuiltInTypes();

  TCat* cat_ = nullptr;            // owned as a component
  TCompare* compare_ = nullptr;    // owned as a component
  TQKDBRecord* record_ = nullptr;  // owned as a component
};

}  // namespace hqz
