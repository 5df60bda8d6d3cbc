#pragma once
// The room editor's component table TD_BCItem: one row per component entry
// of the edited room (the room linked to R_Data), each shown by R_BCItem.
// Inserting makes a new entry of the room at the row, deleting frees the
// row's entry, moving rows regenerates the room's automatic thermal bridges;
// each then recalculates the room. A paste, clear, fill or replace over
// several cells keeps the module busy while it runs and recalculates once at
// its end; the busy mark goes on every way out. The symbol column is drawn
// indented by the row's insert level. A copied Z cell carries a copy of the
// row's shading object, which its paste puts into the target row.
//
// The module owns the table (a component named TD_BCItem, made on first use);
// the component rows' text checks that the table needs are installed on the
// fields of R_BCItem with it.
#include <cstdint>
#include <span>
#include <string>

namespace hqz {

class TCustomQKField;
class TDBTabData;
class TDM_DatRoom;
class TDatBCItem_InRoom;
class TLookUp;
class TQKDBRecord;

// The left margin of a symbol cell: the cell margin M for level 0 and
// M + Level × (2M − 1) above it.
int32_t BCSymbolIndent(int32_t margin, int32_t level);

// A column's width in characters.
struct TColumnWidth {
  const char* Field;
  int32_t Width;
};
// Gives the fields of Record named in Widths that have no table width of their own theirs.
void SetMissingColumnWidths(TQKDBRecord& record, std::span<const TColumnWidth> widths);

// The module's component table, made and wired on first use.
TDBTabData& BCItemTable(TDM_DatRoom& module);

// The rows' text checks on the fields of R_BCItem (PF_BCForTe, PF_BCTe,
// PF_BCFC and those of bc_item_cells.h) and the ΔUtb lists their pull-downs
// take by the row's type;
// BCItemTable installs them, a caller without the table may as well.
void InstallBCItemChecks(TDM_DatRoom& module);

// The check of the other side of Row's component (the text of PF_BCForTe):
// a room symbol, "T=" and a temperature or "BU=" and a reduction factor.
// Row's other side is set from an accepted text; 0 when accepted, else the
// field's refusal code, the message in the program's check result.
uint8_t CheckBCOtherSide(TDM_DatRoom& module, TCustomQKField& field, TDatBCItem_InRoom& row, const std::string& text,
                         bool showErrMsg, bool validateStrict);

// The check of Row's net area (PF_BCFC): the components built into it may
// exceed its area by at most TDatBCItem_InRoom::kNetAreaTolerance (text 1227).
uint8_t CheckBCNetArea(const TDatBCItem_InRoom& row);

// Whether Text is a ΔUtb code "#c/w" that a wall (type 13 or 15) takes: an
// item of the bridge catalogue's LUp_TBEN_12831_SZAndSZG.
bool IsWallDUtbCode(int32_t typ, const std::string& text);
// PF_BCdUtb's check, value and display of the codes: a wall's code is
// accepted and worth the allowance for its room's volume (under EN 12831),
// and a value that comes from a code shows it (DUtbCodeText).
void InstallDUtbCodes(TCustomQKField& field);

// The bridge catalogue's list of ΔUtb codes a component of type Typ offers
// under EN 12831 (Old: under PN-B-03406); none when the type has none or the
// catalogue module does not exist.
TLookUp* DUtbLookUpFor(int32_t typ, bool old);

}  // namespace hqz
