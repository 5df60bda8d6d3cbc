#pragma once
// The field tables of the room records: for every field its kind, the
// published properties it binds to (the user's value, the effective value
// shown while the user gave none, the formula text the project stores),
// caption, units, range, decimals, the variables catalogue its formulas
// name, its look-up, the change it reports and the hook that turns its
// formula text into a value. TRoomRecords builds the records from them.
#include <cstdint>
#include <span>

#include "core/text/cp1250_literal.h"
#include "project/common/field_defs.h"

namespace hqz {

enum class TRoomFieldKind : uint8_t { String, Float, Integer, Boolean, LookUp, Label, Calculated };

// The variables catalogue of the common data whose variables a formula may name.
using TRoomVars = TFieldVars;

// What a change of the field asks of the rooms module.
enum class TRoomChange : uint8_t {
  None,
  CalcItem,          // recalculate the edited room
  CalcItemAndGroup,  // tell the room's group, then recalculate the room
  CheckItem,         // only check the room's data
};

// How a formula text becomes a value, beside the field's own evaluation.
enum class TRoomFormulaHook : uint8_t {
  None,
  // Not evaluated in a room without heating (heating type 8).
  RoomTemperature,
  // A blank text is no value without evaluation.
  BlankIsNoValue,
  // A blank text of a preset (automatic) bridge row, or without a row, is
  // not evaluated.
  PresetBridgeBlank,
  // Only the temperature ("T=") and factor ("BU=") rows are evaluated, and
  // only the text after the mark.
  OtherSideTemperature,
};

inline constexpr uint8_t kRoomFieldReadOnly = 1;
inline constexpr uint8_t kRoomFieldNotStored = 2;
// May be left blank: free texts, the owners' symbols shown beside the room,
// additions that are none while blank and the user's corrections of a
// computed value.
inline constexpr uint8_t kRoomFieldOptional = 4;

// No range: the minimum above the maximum.
inline constexpr double kNoMin = 0.0;
inline constexpr double kNoMax = -1.0;
inline constexpr double kOpenMax = 1.7e38;

struct TRoomFieldDef {
  const char* Name = "";
  TRoomFieldKind Kind = TRoomFieldKind::Float;
  const char* Value = "";    // the property of the user's value
  const char* Default = "";  // the property of the effective value ("" none)
  const char* Formula = "";  // the property of the formula text ("" none)
  TCpText Caption = ""_cp;
  TCpText Units = ""_cp;
  double Min = kNoMin;
  double Max = kNoMax;
  int32_t Decimals = 0;
  TRoomVars Vars = TRoomVars::None;
  TRoomChange Change = TRoomChange::None;
  uint8_t Flags = 0;
  // An own look-up by name ("LUp_BCOrient"), or "Module.LookUp" of another
  // module; "" none.
  const char* LookUp = "";
  TRoomFormulaHook Hook = TRoomFormulaHook::None;
};

// The room (R_Data), its ventilation system (R_VBalance), its air-stream
// rows (R_VVent), its load-share rows (R_DivideTo), its component rows
// (R_BCItem) and its thermal-bridge rows (R_ThermalBridge), in record order.
std::span<const TRoomFieldDef> RoomDataFields();
std::span<const TRoomFieldDef> RoomVentSystemFields();
std::span<const TRoomFieldDef> RoomAirStreamFields();
std::span<const TRoomFieldDef> RoomLoadShareFields();
// The read-only list of the shares that other rooms give to the room (R_OtherRoomsDivideTo).
std::span<const TRoomFieldDef> RoomReceivedShareFields();
std::span<const TRoomFieldDef> RoomComponentFields();
std::span<const TRoomFieldDef> RoomBridgeFields();
// The radiators' emitter record (R_Data of the radiator module) and the
// same fields in the column order of the room's emitter table (R_Data_Room).
std::span<const TRoomFieldDef> RadiatorFields();
std::span<const TRoomFieldDef> RadiatorRoomFields();

}  // namespace hqz
