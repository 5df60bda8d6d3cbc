#pragma once
// The room editor's thermal-bridge table TD_ThermalBridge: the bridges of
// the edited room in the room's list, shown by R_ThermalBridge. A row is not
// inserted before an automatically generated bridge (text 1198), nor is an
// automatic row deleted (text 1197 names the column of PF_TBIncludeInCalc);
// other rows are inserted and deleted, the room recalculated after a delete.
#include <cstdint>
#include <string>

namespace hqz {

class TCustomQKField;
class TDBTabData;
class TDatThermalBridge;
class TDM_DatRoom;
class TDatRoom;

// The module's bridge table, made and wired on first use (a component named
// TD_ThermalBridge).
TDBTabData& ThermalBridgeTable(TDM_DatRoom& module);

// Whether a row may be inserted at Row of Room's bridges: not when the row
// that would follow it is an automatic bridge.
bool CanInsertBridgeAt(const TDatRoom& room, int32_t row);

// The check of Row's bridge symbol (the text of PF_TBDisplaySymbol): an
// unknown symbol gets the field's own check; an automatic row takes only a
// catalogue bridge of its preset type or of type 254 (text 1191 otherwise),
// any other row every bridge. 0 when accepted, else the refusal code.
uint8_t CheckBridgeSymbol(TDM_DatRoom& module, TCustomQKField& field, const TDatThermalBridge& row,
                          const std::string& text, bool showErrMsg, bool validateStrict);

}  // namespace hqz
