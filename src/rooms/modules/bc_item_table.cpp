/*
 * Builds the component table of the edited room and the text checks behind its cells. BCItemTable
 * makes the table on first use and wires its events to helpers that look up the edited room and
 * the row's entry anew on each call, so nothing here holds on to a room between events. Editing
 * helpers change the room's component list and then tell the room or have it recalculated.
 * CheckBCOtherSide turns a typed text into the row's link to a neighbouring room, or has a
 * temperature or factor checked through the field PF_BCTe. Refusals travel as a result code, with
 * the message left in the shared CheckResult.
 */
#include "rooms/modules/bc_item_table.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/drawing/canvas.h"
#include "core/drawing/markup.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_commands.h"
#include "records/tables/tab_paint.h"
#include "rooms/modules/bc_item_cells.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/placed/placed_links.h"
#include "rooms/placed/shading.h"
#include "rooms/room/dat_room.h"

namespace hqz {
namespace {

inline constexpr uint32_t kMsgOtherSideRoomTooLong = MakeMessageId(kLevelCodeError, 1139);
inline constexpr uint32_t kMsgOtherSideNotARoom = MakeMessageId(kLevelCodeError, 1141);
inline constexpr uint32_t kMsgOtherSideRoomDeleted = MakeMessageId(kLevelCodeError, 1142);
inline constexpr uint32_t kMsgOtherSideIsOwnRoom = MakeMessageId(kLevelCodeError, 1144);
// A room that is not found is only a warning, in contrast to the errors above; which of the two
// applies depends on the calculation phase.
inline constexpr uint32_t kMsgOtherSideRoomMissing = MakeMessageId(kLevelCodeWarning, 1147);
inline constexpr uint32_t kMsgOtherSideRoomMissingInRun = MakeMessageId(kLevelCodeWarning, 1148);
// The longest room symbol an other side names.
inline constexpr size_t kMaxOtherSideSymbol = 8;

// Null when no room is being edited, so callers test the result before they touch the component
// list.
TDatRoom* EditedRoom(TDM_DatRoom& module) { return module.CurrentRoom(); }

// Null for a row outside the list and for an item of another class; callers may therefore pass a
// row number unchecked, including -1.
TDatBCItem_InRoom* EntryAt(TDatRoom& room, int32_t row) {
  TObjectCollection& list = room.Components();
  return row >= 0 && row < list.Count() ? dynamic_cast<TDatBCItem_InRoom*>(list.At(row)) : nullptr;
}

// The module stays busy from a multi-cell edit's begin to its end and for
// no longer: a begin that finds the mark still set (its edit raised before
// the end came) takes it over instead of raising the count again.
struct TMultiCellMark {
  // True while this mark holds one count of the module's use count; it keeps increments and
  // decrements paired.
  bool Set = false;
};

// Odd events begin an edit and even ones end it: event 1 raises the use count, event 2 gives it
// back and recalculates. An end without a begin lowers no count but still recalculates.
void MultiCell(TDM_DatRoom& module, TMultiCellMark& mark, uint8_t event) {
  const bool begin = event % 2 == 1;
  if (begin) {
    if (!mark.Set) module.IncUseCount();
    mark.Set = true;
    return;
  }
  // The count is given back before the recalculation, so this edit no longer marks the module busy
  // when the recalculation starts.
  if (mark.Set) module.DecUseCount();
  mark.Set = false;
  module.RecalcCurrentRoomSafe();
}

// The row is clamped into the list: with 3 entries, row 7 appends at 3 and row -1 inserts at 0.
// The list takes over ownership of the new entry, which already knows its room when it goes in.
void InsertRow(TDM_DatRoom& module, int32_t row, bool& isOk) {
  TDatRoom* room = EditedRoom(module);
  isOk = room != nullptr;
  if (!room) return;
  auto entry = std::make_unique<TDatBCItem_InRoom>();
  entry->SetRoom(room);
  room->Components().AtInsert(std::clamp(row, 0, room->Components().Count()), std::move(entry));
  room->ComponentsChanged();
}

void DeleteRow(TDM_DatRoom& module, int32_t row, bool& isOk) {
  TDatRoom* room = EditedRoom(module);
  TDatBCItem_InRoom* entry = room ? EntryAt(*room, row) : nullptr;
  isOk = entry != nullptr;
  if (!entry) return;
  // R_BCItem may still be linked to this entry. The link is dropped first, so the record does not
  // point to an entry that the next call removes.
  module.Records().R_BCItem().FastLinkObject(nullptr);
  RemoveComponentEntry(*room, entry);
  module.RecalcCurrentRoomSafe();
}

// canMove reports only whether there is a room to move in; sourceRow, count and destRow go to the
// list as they come.
void MoveRows(TDM_DatRoom& module, int32_t sourceRow, int32_t count, int32_t destRow, bool& canMove) {
  TDatRoom* room = EditedRoom(module);
  canMove = room != nullptr;
  if (!room) return;
  TObjectCollection& list = room->Components();
  // Every entry of the room is marked for calculation, not just the moved ones.
  for (int32_t i = 0; i < list.Count(); ++i)
    if (auto* entry = dynamic_cast<TDatBCItem_InRoom*>(list.At(i))) entry->SetCalcState(true);
  list.MoveItems(sourceRow, count, destRow);
  room->ComponentsChanged();
  // The hook is optional. It runs after the move, so it sees the new order, and before the
  // recalculation, so that one includes the bridges it made.
  if (module.RegenerateAutomaticBridges) module.RegenerateAutomaticBridges(*room);
  module.RecalcCurrentRoomSafe();
}

// Whether a cell lies in a selection of more than one cell that is shown in a window. The corners
// may come in either order and both ends count: from X 4, Y 2 to X 1, Y 5 the block is columns 1
// to 4 and rows 2 to 5.
bool InBlock(const TPaintLineData* ctx, int32_t row, int32_t col) {
  if (!ctx || !ctx->FromWindow || !ctx->SelectionShown) return false;
  const TPoint s = ctx->SelStart, e = ctx->SelEnd;
  if (s.X == e.X && s.Y == e.Y) return false;
  return row >= std::min(s.Y, e.Y) && row <= std::max(s.Y, e.Y) && col >= std::min(s.X, e.X) &&
         col <= std::max(s.X, e.X);
}

// The symbol cell drawn at the row's insert level; the other cells as the table draws them.
void DrawSymbolCell(TDM_DatRoom& module, TDBTabData& table, TCanvas& canvas, int32_t row, int32_t col, int32_t dX2Char,
                    const TRect& rect, uint16_t style, const TPaintLineData* ctx, bool& defaulDraw) {
  // Stays true on every early return below, so the table draws headers, other columns and rows
  // without an entry itself.
  defaulDraw = true;
  if (row < 0 || (style & kPaintHeader)) return;
  TQKDBRecord& record = module.Records().R_BCItem();
  TCustomQKField* symbol = record.FindField("PF_BCDisplaySymbol");
  // The column arrives as an absolute number, while the record counts its visible fields; the
  // converted index serves both the field test and the block test.
  const int32_t visible = table.AbsoluteToVisible(col);
  if (!symbol || visible < 0 || visible >= record.VisibleFieldCount() || record.VisibleField(visible) != symbol) return;
  TDatRoom* room = EditedRoom(module);
  TDatBCItem_InRoom* entry = room ? EntryAt(*room, row) : nullptr;
  // ComposeTabText below takes no row, so the record has to be linked to this row before the text
  // is asked for.
  if (!entry || !table.LinkRow(row)) return;
  defaulDraw = false;
  // The selection colour is blended into the brush before the fill, as this cell no longer gets
  // the table's own drawing.
  if (InBlock(ctx, row, visible)) canvas.Brush.Color = BlendColor(canvas.Brush.Color, kFlatSelectionColor, pmMask);
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.FillRect(rect);
  // With dX2Char 8 the margin is 4, so a level 2 symbol starts 4 + 2 × 7 + 1 = 19 pixels from the
  // left edge. A text height of 14 in a cell 20 high leaves 3 pixels above the text.
  const int32_t margin = dX2Char / 2;
  const int32_t textHeight = canvas.TextHeight("W");
  TRect box{rect.Left + BCSymbolIndent(margin, std::max(entry->GetInsertLevel(), 0)) + 1,
            rect.Top + (rect.Height() - textHeight) / 2, rect.Right - margin, rect.Bottom};
  // A clear brush keeps the text from painting over the background just filled; the solid style is
  // set again afterwards for whatever is drawn next.
  canvas.Brush.Style = TBrushStyle::bsClear;
  MarkupDrawText(canvas, symbol->ComposeTabText(true, symbol->GetTabTextDisplayStyle(), " "), -1, box,
                 DT_SINGLELINE | DT_NOPREFIX);
  canvas.Brush.Style = TBrushStyle::bsSolid;
}

// Whether the absolute column Col of the table shows the field Name.
bool IsColumnOf(TDBTabData& table, int32_t col, const char* name) {
  // A column that is not visible, or a table without a record, shows no field, and the answer is
  // false.
  TCustomQKDBRecord* record = table.GetQKDBRecord();
  const int32_t visible = table.AbsoluteToVisible(col);
  return record && visible >= 0 && visible < record->VisibleFieldCount() &&
         record->VisibleField(visible)->Name() == name;
}

// A copy of the row's shading object for a copied Z cell (the caller owns it).
void GetZObject(TDM_DatRoom& module, TDBTabData& table, int32_t row, int32_t col, TStreamableObject*& object) {
  // Cleared first, so every way out without a copy hands back null. A copy needs an entry, the
  // PF_BCZ column and a component with shading.
  object = nullptr;
  TDatRoom* room = EditedRoom(module);
  const TDatBCItem_InRoom* entry = room ? EntryAt(*room, row) : nullptr;
  const TDatZac* shading = entry && IsColumnOf(table, col, "PF_BCZ") ? RowShading(*entry) : nullptr;
  if (!shading) return;
  std::unique_ptr<TStreamableObject> copy;
  shading->GetCopy(copy);
  object = copy.release();
}

// A pasted Z cell's shading object into the row, then the row's formulas anew.
void PutZObject(TDM_DatRoom& module, TDBTabData& table, int32_t row, int32_t col, const TStreamableObject* object) {
  // The object is only read and stays with the caller. A null object, one of another class or a
  // different target column leaves the row unchanged.
  TDatRoom* room = EditedRoom(module);
  TDatBCItem_InRoom* entry = room ? EntryAt(*room, row) : nullptr;
  const auto* zac = dynamic_cast<const TDatZac*>(object);
  if (!entry || !zac || !IsColumnOf(table, col, "PF_BCZ")) return;
  PutRowShading(*entry, *zac);
  if (TDatBCItem* component = entry->Component()) component->RecalculateFormulas();
}

// The text after a "T=" or "BU=" mark; Mark tells which (0 none).
int MarkOf(const std::string& upper, std::string& rest) {
  // The text must already be trimmed and in upper case: "T=20" gives 1 with "20", "BU= 0.5" gives
  // 2 with "0.5". "TE=5" has no mark, and rest is then left as it was.
  if (upper.starts_with("T=")) {
    rest = TrimStr(upper.substr(2));
    return 1;
  }
  if (upper.starts_with("BU=")) {
    rest = TrimStr(upper.substr(3));
    return 2;
  }
  return 0;
}

// PF_BCTe checks Rest within Min..Max; its range is back on every way out.
uint8_t CheckTemperatureText(TCustomQKField* te, const std::string& rest, double min, double max, bool strict,
                             bool showErrMsg) {
  // Without a float field there is nothing to check against, and the text is accepted.
  auto* field = dynamic_cast<TPropertyFloatField*>(te);
  if (!field) return 0;
  const double oldMin = field->GetMinValueProp(), oldMax = field->GetMaxValueProp();
  // The field is shared with PF_BCTe's other uses, so its own limits are noted before they are
  // changed and put back even if the check throws.
  const TFinally restore([&] {
    field->SetMinValue(oldMin);
    field->SetMaxValue(oldMax);
  });
  field->SetMinValue(min);
  field->SetMaxValue(max);
  return field->DefaultCheckText(rest, strict, showErrMsg);
}

// The columns' widths in characters.
constexpr TColumnWidth kColumnWidths[] = {
    {"PF_BCInsertLevel", 2},
    {"PF_BCDisplaySymbol", 10},
    {"PF_BCOrient", 3},
    {"PF_BCForTe", 19},
    {"PF_BCHeatOffType", 5},
    {"PF_BCL_F", 7},
    {"PF_BCH", 6},
    {"PF_BCNo", 3},
    {"PF_BCZ", 8},
    {"PF_BCAlfa", 4},
    {"PF_BCL_FAdd", 6},
    {"PF_BCHAdd", 6},
    {"PF_BCdUtb", 6},
    {"PF_BCdUtbOld", 6},
    {"PF_BCF", 7},
    {"PF_BCFC", 7},
    {"PF_BCdT", 5},
    {"PF_BCUk", 6},
    {"PF_BCUkc", 6},
    {"PF_BCHt", 7},
    {"PF_Ek", 5},
    {"PF_BCQt", 7},
    {"PF_BCTeho", 5},
    {"PF_BCQtho", 7},
    {"PF_BCRemarks", 20},
    {"PF_BCTe", 6},
};

}  // namespace

// Takes the largest of the listed width and the lengths of caption and units: a width of 3 with a
// caption of 9 characters gives 9. Names the record does not have are skipped, and a width already
// set is kept.
void SetMissingColumnWidths(TQKDBRecord& record, std::span<const TColumnWidth> widths) {
  // The header cells take the room of their texts with the markup, so no column is narrower.
  for (const TColumnWidth& w : widths)
    if (TCustomQKField* field = record.FindField(w.Field); field && field->GetTabWidth() == 0)
      field->SetTabDisplayLength(
          std::max({static_cast<size_t>(w.Width), field->GetTabCaption().size(), field->GetUnits().size()}));
}

// With a margin of 4, levels 0, 1 and 2 give 4, 11 and 18; a negative level counts as 0.
int32_t BCSymbolIndent(int32_t margin, int32_t level) {
  return level <= 0 ? margin : margin + level * (2 * margin - 1);
}

// The tests run from the special cases to the room search, and their order matters: marks are
// recognised before the length limit, so that limit applies to room symbols only. Several branches
// change the row's neighbour even when they refuse the text.
uint8_t CheckBCOtherSide(TDM_DatRoom& module, TCustomQKField& field, TDatBCItem_InRoom& row, const std::string& text,
                         bool showErrMsg, bool validateStrict) {
  const std::string upper = AnsiUpperCase(TrimStr(text));
  // When the component's type already settles the other side, any text passes and the row is not
  // touched.
  if (row.OtherSideByType()) return 0;
  // A row still naming the room that was deleted on its other side.
  if (const TDatBCItem* component = row.Component(); component && component->IsOtherRoomDeleted()) {
    const std::string named = AnsiUpperCase(row.GetD_ForTeH());
    // Only an empty text or the deleted room's own symbol is caught here; any other text goes on
    // to the checks below and can name a new other side. Without strict validation the text
    // stands, with the message shown on request.
    if (upper.empty() || upper == named) {
      CheckResult().SetMessageId(fvkString, kMsgOtherSideRoomDeleted, {named});
      if (validateStrict) return ckMessage;
      if (showErrMsg) ShowCheckResult();
      return 0;
    }
  }
  TCustomQKField* te = module.Records().R_BCItem().FindField("PF_BCTe");
  std::string rest;
  switch (MarkOf(upper, rest)) {
    case 1: {
      // A temperature replaces a room, so the link goes before the check and stays cleared even if
      // the temperature is refused.
      row.SetNeighbourRoom(nullptr);
      const uint8_t result = CheckTemperatureText(te, rest, -70, 50, validateStrict, showErrMsg);
      // A refused text such as "T=60", above the limit of 50, must not leave an earlier
      // temperature in PF_BCTe.
      if (result != 0 && te) te->SetAsFloat(kNoValueFloat);
      return result;
    }
    case 2: {
      row.SetNeighbourRoom(nullptr);
      // The factor is checked through the temperature field too, with its range narrowed to 0..1
      // for this one call.
      const uint8_t result = CheckTemperatureText(te, rest, 0, 1, validateStrict, showErrMsg);
      return result;
    }
    default: break;
  }
  // An empty text removes the link; whether it may stay empty is left to the field's own check,
  // and only under strict validation.
  if (upper.empty()) {
    row.SetNeighbourRoom(nullptr);
    if (validateStrict) return field.DefaultCheckText(text, true, showErrMsg);
    return 0;
  }
  // Eight characters pass, nine are refused before any search, and the row keeps its present link.
  if (upper.size() > kMaxOtherSideSymbol) {
    CheckResult().SetMessageId(fvkString, kMsgOtherSideRoomTooLong);
    return ckMessage;
  }
  // The row's own room comes first; the edited room stands in only for a row that has none.
  TDatRoom* own = row.GetRoom() ? dynamic_cast<TDatRoom*>(row.RoomObject()) : module.CurrentRoom();
  if (own && AnsiUpperCase(own->GetDisplaySymbol()) == upper) {
    CheckResult().SetMessageId(fvkString, kMsgOtherSideIsOwnRoom, {upper});
    return ckMessage;
  }
  TCustomDatBuildPart* part = module.FindRoom(upper);
  // The symbol belongs to another kind of build part, which cannot be a neighbour, so the link is
  // cleared and the text refused.
  if (part && !dynamic_cast<TDatRoom*>(part)) {
    row.SetNeighbourRoom(nullptr);
    CheckResult().SetMessageId(fvkString, kMsgOtherSideNotARoom, {upper});
    return ckMessage;
  }
  if (auto* room = dynamic_cast<TDatRoom*>(part)) {
    row.SetNeighbourRoom(room);
    return 0;
  }
  row.SetNeighbourRoom(nullptr);
  // The component is noted in the pending list, at most once, since the same text may be checked
  // repeatedly.
  if (TDatBCItem* component = row.Component(); component && module.PendingOtherSideRooms().IndexOf(*component) < 0)
    module.PendingOtherSideRooms().Add(*component);
  if (CoreGlobals().CalcPhase == 1)
    CheckResult().SetMessageId(fvkString, kMsgOtherSideRoomMissingInRun, {upper});
  else
    CheckResult().SetMessageId(fvkString, kMsgOtherSideRoomMissing,
                               {upper, upper, row.Component() ? row.Component()->GetDisplaySymbol() : std::string()});
  // A shown warning lets the text stand; unshown it refuses the text.
  if (!showErrMsg) return ckMessage;
  ShowCheckResult();
  return 0;
}

// The lists belong to the bridge module, so the caller must not free them. For the older standard
// only bcSZ has a list; types outside the cases below get null.
TLookUp* DUtbLookUpFor(int32_t typ, bool old) {
  TDM_CatThermalBridge* bridges = DM_CatThermalBridge();
  if (!bridges) return nullptr;
  if (old) return typ == bcSZ ? &bridges->LUp_TBPN_B_03406() : nullptr;
  switch (typ) {
    case bcSZ:
    case bcSZG: return &bridges->LUp_TBEN_12831_SZAndSZG();
    case 1:
    case 3: return &bridges->LUp_TBEN_12831_TeGlass();
    case 4:
    case bcSTDNW:
    case bcSTDW: return &bridges->LUp_TBEN_12831_DachSTD();
    case bcSTRZ: return &bridges->LUp_TBEN_12831_StrNP();
    default: return nullptr;
  }
}

bool IsWallDUtbCode(int32_t typ, const std::string& text) {
  if (typ != bcSZ && typ != bcSZG) return false;
  const int32_t index = WallBridgeCodeIndex(text);
  const TDM_CatThermalBridge* bridges = DM_CatThermalBridge();
  if (index < 0 || !bridges) return false;
  // Index 7 becomes "#2/1": 7 / 3 = 2 and 7 % 3 = 1. The rebuilt code is looked up in the
  // catalogue's list, so a well-formed code that is not listed there is no wall code.
  const std::string code = "#" + std::to_string(index / 3) + "/" + std::to_string(index % 3);
  return bridges->LUp_TBEN_12831_SZAndSZG().IndexOfCaption(code) >= 0;
}

// The handlers take the row from the object linked to the field, not from the module's current
// row, so they also work while the record is linked to another row. With no row linked, each falls
// back to the field's default.
void InstallDUtbCodes(TCustomQKField& field) {
  const auto rowOf = [](const TCustomQKField& sender) {
    return dynamic_cast<const TDatBCItem_InRoom*>(sender.GetLinkedObject());
  };
  field.OnCheckText = [rowOf](TCustomQKField& sender, bool, bool, const std::string& text, uint8_t& result,
                              bool& useDefaultProc) {
    const TDatBCItem_InRoom* row = rowOf(sender);
    // A wall's code skips the default check, which then has no say; for every other text the
    // result is left to that check.
    useDefaultProc = !row || !IsWallDUtbCode(row->GetTyp(), text);
    if (!useDefaultProc) result = 0;
  };
  // A wall's code is worth the allowance for its room's volume.
  field.OnGetValueFromFormula = [rowOf](TCustomQKField& sender, const std::string& text, double& value, bool& result,
                                        bool& useDefaultProc, bool&) {
    const TDatBCItem_InRoom* row = rowOf(sender);
    useDefaultProc = !row || !IsWallDUtbCode(row->GetTyp(), text);
    if (useDefaultProc) return;
    const TDatRoom* room = dynamic_cast<const TDatRoom*>(row->RoomObject());
    // Outside EN 12831 a code counts as evaluated but has no value. For a row without a room, the
    // allowance is asked for with no volume.
    value = HeatLoadNormIsEN12831() ? WallBridgeAllowance(WallBridgeCodeIndex(text), room ? room->GetV() : kNoValueFloat)
                                    : kNoValueFloat;
    result = true;
  };
  field.OnGetText = [rowOf](TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc) {
    const TDatBCItem_InRoom* row = rowOf(sender);
    const TDatBCItem* component = row ? row->Component() : nullptr;
    // Only the display text shows the code; a text fetched for other purposes keeps the field's
    // default, as does a value that does not come from a code.
    const std::string coded = displayText && component ? DUtbCodeText(*component, sender.GetNumFp()) : std::string();
    useDefaultProc = coded.empty();
    if (!useDefaultProc) text = coded;
  };
}

// An excess exactly at the tolerance passes, and so does a row without a component or without a
// computed excess.
uint8_t CheckBCNetArea(const TDatBCItem_InRoom& row) {
  const TDatBCItem* component = row.Component();
  const double excess = component ? component->GetFcError() : kNoValueFloat;
  if (IsNoValueFloat(excess) || excess <= TDatBCItem_InRoom::kNetAreaTolerance) return 0;
  CheckResult().SetMessageId(fvkFloat, kMsgInsertedExceedArea, {component->GetDisplaySymbol(), excess});
  return ckMessage;
}

// Fields the record lacks are skipped. The handlers keep a plain pointer to the module, which must
// outlive them.
void InstallBCItemChecks(TDM_DatRoom& module) {
  TQKDBRecord& record = module.Records().R_BCItem();
  for (const bool old : {false, true})
    if (TCustomQKField* dUtb = record.FindField(old ? "PF_BCdUtbOld" : "PF_BCdUtb")) {
      TDM_DatRoom* m = &module;
      // The list is chosen at each pull-down, because the current row and its type can differ from
      // one opening to the next.
      dUtb->OnBeforePullDown = [m, old](TCustomQKField& sender, const std::string&) {
        const auto* row = dynamic_cast<const TDatBCItem_InRoom*>(m->CurrentBCItem());
        sender.SetLookUp(DUtbLookUpFor(row ? row->GetTyp() : kNoValueInt, old));
      };
    }
  if (TCustomQKField* dUtb = record.FindField("PF_BCdUtb")) InstallDUtbCodes(*dUtb);
  if (TCustomQKField* other = record.FindField("PF_BCForTe")) {
    TDM_DatRoom* m = &module;
    other->OnCheckText = [m](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                             uint8_t& result, bool& useDefaultProc) {
      // The field's own check is switched off, so without a current row the text is simply
      // accepted.
      useDefaultProc = false;
      auto* row = dynamic_cast<TDatBCItem_InRoom*>(m->CurrentBCItem());
      result = row ? CheckBCOtherSide(*m, sender, *row, text, showErrMsg, validateStrict) : 0;
    };
  }
  if (TCustomQKField* netArea = record.FindField("PF_BCFC")) {
    TDM_DatRoom* m = &module;
    // The text is ignored: the verdict rests on the excess computed for the current row's
    // component.
    netArea->OnCheckText = [m](TCustomQKField&, bool, bool, const std::string&, uint8_t& result, bool& useDefaultProc) {
      useDefaultProc = false;
      const auto* row = dynamic_cast<const TDatBCItem_InRoom*>(m->CurrentBCItem());
      result = row ? CheckBCNetArea(*row) : 0;
    };
  }
  InstallBCItemCellHandlers(module);
  // PF_BCTe takes any text in its own check; the other side's check validates it.
  if (TCustomQKField* te = record.FindField("PF_BCTe"))
    te->OnCheckText = [](TCustomQKField&, bool, bool, const std::string&, uint8_t& result, bool& useDefaultProc) {
      useDefaultProc = false;
      result = 0;
    };
}

// A later call finds the component by its name and returns it as it is, so widths, events and
// checks are set up once per module.
TDBTabData& BCItemTable(TDM_DatRoom& module) {
  if (auto* existing = dynamic_cast<TDBTabData*>(module.FindComponent("TD_BCItem"))) return *existing;
  auto* t = module.CreateComponent<TDBTabData>("TD_BCItem");
  TQKDBRecord& record = module.Records().R_BCItem();
  SetMissingColumnWidths(record, kColumnWidths);
  t->SetQKDBRecord(&record);
  t->SetQKDBRowRecord(&record);
  TDM_DatRoom* m = &module;
  // The count is read from the room each time it is asked for, so a change of the edited room
  // needs no update here; without a room the table has no rows.
  t->OnGetCount = [m](TLinesDataSource&, int32_t& count) {
    TDatRoom* room = EditedRoom(*m);
    count = room ? room->Components().Count() : 0;
  };
  t->OnGetRecordLinkedObject = [m](TDBTabData&, int32_t row, TStreamableObject*& object) {
    TDatRoom* room = EditedRoom(*m);
    object = room ? EntryAt(*room, row) : nullptr;
  };
  t->OnInsRow = [m](TCustomTabData&, int32_t row, bool& isOk) { InsertRow(*m, row, isOk); };
  t->OnDelRow = [m](TCustomTabData&, int32_t row, bool& isOk) { DeleteRow(*m, row, isOk); };
  t->OnMoveRows = [m](TCustomTabData&, int32_t sRow, int32_t count, int32_t dRow, bool& canMove) {
    MoveRows(*m, sRow, count, dRow, canMove);
  };
  t->OnGetObject = [m, t](TCustomTabData&, int32_t row, int32_t col, TStreamableObject*& object) {
    GetZObject(*m, *t, row, col, object);
  };
  t->OnPutObject = [m, t](TCustomTabData&, int32_t row, int32_t col, TStreamableObject*& object) {
    PutZObject(*m, *t, row, col, object);
  };
  // Begin and end arrive as separate calls, so the mark has to live between them. The handler
  // shares its ownership, which keeps one mark even if the handler is copied.
  auto mark = std::make_shared<TMultiCellMark>();
  t->OnMultiCell = [m, mark](TCustomTabData&, uint8_t event) { MultiCell(*m, *mark, event); };
  t->OnOwnerDrawCellExt = [m, t](TCustomTabData&, TCanvas& canvas, int32_t row, int32_t col, int32_t dX2Char,
                                 const TRect& rect, uint16_t style, TPaintLineData* ctx, bool& drawCellBorder,
                                 bool& defaulDraw) {
    // The border is asked for on every cell, the symbol cells included; DrawSymbolCell decides
    // only who draws the content.
    drawCellBorder = true;
    DrawSymbolCell(*m, *t, canvas, row, col, dX2Char, rect, style, ctx, defaulDraw);
  };
  InstallBCItemChecks(module);
  return *t;
}

}  // namespace hqz
