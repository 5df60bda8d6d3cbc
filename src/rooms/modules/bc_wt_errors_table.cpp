/*
 * Lays a read-only grid over the WT2008 failures the caller hands in. The columns come from one
 * static description list, are bound by property name and are built once, on the first call. Later
 * calls find the table by its component name and only exchange the list of row objects behind its
 * two callbacks.
 */
#include "rooms/modules/bc_wt_errors_table.h"

#include <memory>
#include <utility>

#include "catalogs/physics/building/wt_requirements.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "rooms/modules/dat_room_module.h"

namespace hqz {
namespace {

struct TColumn {
  const char* Name;
  const char* Property;
  std::string Caption, TabCaption, Units;
  int32_t Decimals;  // -1: a text
  // The least width; a longer tab caption widens the column.
  int32_t Width;
};

const TColumn kColumns[] = {
    {"PF_BCWTSymbol", "BCDisplaySymbol", "Symbol"_cp, "", "", -1, 10},
    {"PF_BCWTDescription", "BCDescription", "Opis"_cp, "", "", -1, 24},
    {"PF_BCWTType", "ContextBCTypDescription", "Kontekst przegrody"_cp, "", "", -1, 24},
    {"PF_BCWTA", "A", "A"_cp, "", "m!+2"_cp, 1, 7},
    {"PF_BCWTTi", "TiH", "!^q!~!-int"_cp, "", "°C"_cp, 1, 6},
    {"PF_BCWTTe", "TeH", "!^q!~!-e"_cp, "", "°C"_cp, 1, 6},
    {"PF_BCWTdTi", "dTiH", "!^Dq!~!-i!+"_cp, "!^Dq!~!-i"_cp, "K"_cp, 1, 6},
    {"PF_BCWTTiRangeStr", "TiRangeStr", "Zakres !^q!~!-i!="_cp, "Zakres !^q!~!-i"_cp, "", -1, 14},
    {"PF_BCWTU", "BCU", "U"_cp, "", "W/m!+2!=·K"_cp, 2, 7},
    {"PF_BCWTUmax", "Umax", "U!-max!="_cp, "U!-max"_cp, "W/m!+2!=·K"_cp, 2, 7},
};

TQKDBRecord& MakeRecord(TDM_DatRoom& module) {
  auto* record = module.CreateComponent<TQKDBRecord>("R_BCWTErrors");
  for (const TColumn& c : kColumns) {
    // The two field classes share no numeric settings, so Decimals picks the class here and the
    // common settings are made once through the base pointer.
    TCustomQKField* field;
    if (c.Decimals < 0) {
      auto* text = module.CreateComponent<TPropertyStringField>(c.Name);
      text->SetValueProperty(c.Property);
      field = text;
    } else {
      auto* number = module.CreateComponent<TPropertyFloatField>(c.Name);
      number->SetValueProperty(c.Property);
      number->SetNumFp(c.Decimals);
      field = number;
    }
    field->SetCaption(c.Caption);
    if (!c.TabCaption.empty()) field->SetTabCaption(c.TabCaption);
    field->SetUnits(c.Units);
    field->SetReadOnly(true);
    // A width of 10 with a 12-character tab caption gives 12. The caption has to be set before
    // this line, because it is measured here.
    field->SetTabDisplayLength(std::max<size_t>(c.Width, field->GetTabCaption().size()));
    field->SetRecord(record);
  }
  return *record;
}

}  // namespace

TDBTabData& BCWTErrorsTable(TDM_DatRoom& module, std::vector<TDatBCWTError*> failures) {
  auto* t = dynamic_cast<TDBTabData*>(module.FindComponent("TD_BCWTErrors"));
  if (!t) {
    t = module.CreateComponent<TDBTabData>("TD_BCWTErrors");
    TQKDBRecord& record = MakeRecord(module);
    t->SetQKDBRecord(&record);
    t->SetQKDBRowRecord(&record);
    t->SetReadOnly(true);
    t->DisableInsRow = true;
  }
  // Both callbacks hold the same list, so the count and the rows agree. The old list goes when
  // both have been replaced; the failures themselves belong to the caller and must outlive their
  // display.
  auto rows = std::make_shared<std::vector<TDatBCWTError*>>(std::move(failures));
  t->OnGetCount = [rows](TLinesDataSource&, int32_t& count) { count = static_cast<int32_t>(rows->size()); };
  t->OnGetRecordLinkedObject = [rows](TDBTabData&, int32_t row, TStreamableObject*& object) {
    // With three failures rows 0 to 2 give an object, while -1 and 3 give null.
    object = row >= 0 && row < static_cast<int32_t>(rows->size()) ? (*rows)[row] : nullptr;
  };
  return *t;
}

}  // namespace hqz
