/*
 * Serves the component TD_ThermalBridge from the bridge list of the module's current room: row
 * count, row objects, insertion and deletion each ask for that room when called, so the table
 * follows a change of room without new wiring. R_ThermalBridge is both record and row record, and
 * its fields take their look and text from the module's current bridge. A preset type of 0 or more
 * makes a bridge automatic, and this one test governs insertion, deletion and the look of the type
 * column. The handlers hold a bare pointer to the module, which therefore has to outlive their
 * use.
 */
#include "rooms/modules/thermal_bridge_table.h"

#include <algorithm>
#include <memory>

#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/drawing/colours.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_bridges.h"

namespace hqz {
namespace {

inline constexpr uint32_t kMsgNoDeleteAutomaticBridge = MakeMessageId(kLevelCodeProgramWarning, 1197);
inline constexpr uint32_t kMsgBridgeOfAnotherType = MakeMessageId(kLevelCodeError, 1191);
inline constexpr uint32_t kMsgNoInsertBeforeAutomaticBridge = MakeMessageId(kLevelCodeProgram, 1198);

// Null for a row outside the list or an object of another class. Callers count on this for the
// position after the last bridge: with 3 bridges, row 3 gives null.
TDatThermalBridge* BridgeAt(const TDatRoom& room, int32_t row) {
  const TObjectCollection& list = room.Bridges();
  return row >= 0 && row < list.Count() ? dynamic_cast<TDatThermalBridge*>(list.At(row)) : nullptr;
}

constexpr TColumnWidth kColumnWidths[] = {
    {"PF_TBIncludeInCalc", 4}, {"PF_TB_Typ", 4},  {"PF_TBDisplaySymbol", 10}, {"PF_TBLl", 7},
    {"PF_TBLAdd", 6},          {"PF_TBNo", 4},    {"PF_TBDescription", 24},   {"PF_TBEl", 5},
    {"PF_TBLlSum", 7},         {"PF_TBdT", 5},    {"PF_TBPsiL", 7},           {"PF_TBQp", 7},
    {"PF_TBRemarks", 20},      {"PF_TB_Typ2", 4},
};

// A preset type of 0 already counts as automatic and -1 does not. Null is not automatic, so a
// missing row passes as an ordinary one.
bool IsAutomatic(const TDatThermalBridge* bridge) { return bridge && bridge->GetPresetTyp() >= 0; }

// The cell style of a length addition the program computes: the default-value colour.
inline constexpr char kComputedAdditionStyle = 'G';

// The look of Field for the bridge Row (none: as designed): every column of
// a bridge left out of the calculation grey, the type of an automatic
// bridge in the calculated colour.
void ApplyBridgeCellState(TCustomQKField& field, const TDatThermalBridge* row) {
  // Both colours are written each time because one field object serves every row; if only grey
  // were set, it would stay for the rows drawn after an excluded bridge.
  field.SetFontColor(row && !row->GetIncludeInCalc() ? clGray : field.DesignFontColor());
  if (field.Name() == "PF_TB_Typ") field.SetCalculated(IsAutomatic(row));
}

// The look follows the row: set when a row is linked, and again for the row
// whose line is drawn.
void InstallBridgeCellStates(TDM_DatRoom& module, TQKDBRecord& record) {
  TDM_DatRoom* m = &module;
  const auto row = [m] { return dynamic_cast<const TDatThermalBridge*>(m->CurrentThermalBridge()); };
  for (int32_t i = 0; i < record.GetFieldCount(); ++i) {
    TCustomQKField* field = record.GetField(i);
    // A style handler set earlier is kept. Such a field gets its look only from the link handler
    // below, not when its line is drawn.
    if (!field || field->OnGetTabCellStyle) continue;
    const bool addition = field->Name() == "PF_TBLAdd";
    field->OnGetTabCellStyle = [row, addition](TCustomQKField& sender, char& style) {
      const TDatThermalBridge* bridge = row();
      ApplyBridgeCellState(sender, bridge);
      // A blank formula text means nobody typed an addition. In every other case the style stays
      // as the caller passed it.
      if (addition && bridge && IsBlankStr(bridge->GetD_ForLAdd())) style = kComputedAdditionStyle;
    };
  }
  // A junction shared by two rooms counts half its ψ in each.
  if (TCustomQKField* psi = record.FindField("PF_TBPsiL"); psi && !psi->OnGetText)
    psi->OnGetText = [row](TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc) {
      // The default text stands unless a halved ψ is being displayed. Only the shown text gets the
      // suffix: a ψ of 0.5 is written with the field's decimals and then "/2", while the value
      // itself stays 0.5.
      useDefaultProc = true;
      const TDatThermalBridge* bridge = row();
      if (!displayText || !bridge || !bridge->GetHalfPsi() || sender.IsEmpty()) return;
      text = FloatValueToStr(0, sender.GetNumFp(), sender.GetAsFloat()) + "/2";
      useDefaultProc = false;
    };
  // Runs over all fields, including those whose own style handler was kept above, and resets them
  // to the designed look when no bridge is current. It replaces any link handler the record had.
  record.OnFLinkObject = [row](TCustomQKDBRecord& sender) {
    for (int32_t i = 0; i < sender.GetFieldCount(); ++i)
      if (TCustomQKField* field = sender.GetField(i)) ApplyBridgeCellState(*field, row());
  };
}

// The answer starts as a refusal, so each early return leaves the list untouched and reports
// failure.
void InsertRow(TDM_DatRoom& module, int32_t row, bool& isOk) {
  TDatRoom* room = module.CurrentRoom();
  isOk = false;
  if (!room) return;
  if (!CanInsertBridgeAt(*room, row)) {
    ShowMessageById("", kMsgNoInsertBeforeAutomaticBridge, mbOK | mbIconInformation);
    return;
  }
  auto bridge = std::make_unique<TDatThermalBridge>();
  TDatThermalBridge* raw = bridge.get();
  // A row past the end appends: with 3 bridges, row 7 becomes 3. The raw pointer is taken
  // beforehand because the unique_ptr is empty once the list owns the bridge.
  room->Bridges().AtInsert(std::clamp(row, 0, room->Bridges().Count()), std::move(bridge));
  raw->SetOwner(room);
  isOk = true;
}

void DeleteRow(TDM_DatRoom& module, int32_t row, bool& isOk) {
  TDatRoom* room = module.CurrentRoom();
  TDatThermalBridge* bridge = room ? BridgeAt(*room, row) : nullptr;
  isOk = false;
  if (!bridge) return;
  if (IsAutomatic(bridge)) {
    // The message names the column by its current caption, or by an empty text when the record
    // lacks that field.
    const TCustomQKField* include = module.Records().R_ThermalBridge().FindField("PF_TBIncludeInCalc");
    ShowMessageById("", kMsgNoDeleteAutomaticBridge, mbOK | mbIconWarning,
                    {include ? include->GetTabCaption() : std::string()});
    return;
  }
  // The record lets go of its object before the list drops the bridge; otherwise its fields could
  // read a bridge that no longer exists. The recalculation comes last, when the list is already
  // without the row.
  module.Records().R_ThermalBridge().FastLinkObject(nullptr);
  room->Bridges().AtFree(row);
  isOk = true;
  module.RecalcCurrentRoomSafe();
}

}  // namespace

uint8_t CheckBridgeSymbol(TDM_DatRoom& module, TCustomQKField& field, const TDatThermalBridge& row,
                          const std::string& text, bool showErrMsg, bool validateStrict) {
  // Trimming and upper case serve the catalogue search only; the field's own check below gets the
  // text as typed. A blank symbol or an absent catalogue also ends in that check.
  const std::string symbol = AnsiUpperCase(TrimStr(text));
  TDM_CatThermalBridge* catalogue = DM_CatThermalBridge();
  const TCatThermalBridgeItem* item = catalogue && !symbol.empty() ? catalogue->FindBridge(symbol) : nullptr;
  if (!item) return field.DefaultCheckText(text, validateStrict, showErrMsg);
  const int32_t preset = row.GetPresetTyp();
  // With preset type 3, a catalogue bridge of type 3 or of the not-calculated type is accepted and
  // one of type 5 is refused. A negative preset accepts any bridge found.
  if (preset < 0 || item->GetTyp() == preset || item->GetTyp() == kBridgeTypNotCalculated) return 0;
  // The room is needed just for its symbol in the message, so a row without a room of its own
  // borrows the current one.
  const TDatRoom* room = dynamic_cast<const TDatRoom*>(row.GetRoom());
  if (!room) room = module.CurrentRoom();
  CheckResult().SetMessageId(fvkString, kMsgBridgeOfAnotherType,
                             {room ? room->GetSymbol() : std::string(), item->GetDisplaySymbol(),
                              catalogue->BridgeTypeCaption(item->GetTyp()), catalogue->BridgeTypeCaption(preset)});
  return ckMessage;
}

// An empty list and the position after the last row have no following bridge, so insertion is
// allowed there even when the last bridge is automatic.
bool CanInsertBridgeAt(const TDatRoom& room, int32_t row) { return !IsAutomatic(BridgeAt(room, row)); }

TDBTabData& ThermalBridgeTable(TDM_DatRoom& module) {
  // A later call returns the component found by name, so the handlers are installed once for a
  // module.
  if (auto* existing = dynamic_cast<TDBTabData*>(module.FindComponent("TD_ThermalBridge"))) return *existing;
  auto* t = module.CreateComponent<TDBTabData>("TD_ThermalBridge");
  TQKDBRecord& record = module.Records().R_ThermalBridge();
  SetMissingColumnWidths(record, kColumnWidths);
  t->SetQKDBRecord(&record);
  t->SetQKDBRowRecord(&record);
  TDM_DatRoom* m = &module;
  t->OnGetCount = [m](TLinesDataSource&, int32_t& count) {
    const TDatRoom* room = m->CurrentRoom();
    count = room ? room->Bridges().Count() : 0;
  };
  t->OnGetRecordLinkedObject = [m](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TDatRoom* room = m->CurrentRoom();
    object = room ? BridgeAt(*room, row) : nullptr;
  };
  t->OnInsRow = [m](TCustomTabData&, int32_t row, bool& isOk) { InsertRow(*m, row, isOk); };
  t->OnDelRow = [m](TCustomTabData&, int32_t row, bool& isOk) { DeleteRow(*m, row, isOk); };
  InstallBridgeCellStates(module, record);
  if (TCustomQKField* symbol = record.FindField("PF_TBDisplaySymbol"))
    symbol->OnCheckText = [m](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                              uint8_t& result, bool& useDefaultProc) {
      // CheckBridgeSymbol calls the default check itself where it applies, so the field is told
      // not to run it again.
      useDefaultProc = false;
      const auto* row = dynamic_cast<const TDatThermalBridge*>(m->CurrentThermalBridge());
      result = row ? CheckBridgeSymbol(*m, sender, *row, text, showErrMsg, validateStrict)
                   : sender.DefaultCheckText(text, validateStrict, showErrMsg);
    };
  return *t;
}

}  // namespace hqz
