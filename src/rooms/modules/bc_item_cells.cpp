/*
 * Gives the cells of a room's component rows their checks, texts, glyphs and look.
 * InstallBCItemCellHandlers hangs handlers on the fields of one shared record; they look up the
 * module's current row at each call and pass it to the check, text and glyph functions or to the
 * rules of kCellRules. Because the fields are shared by the rows, the look is set again whenever a
 * row is linked or drawn. The other part builds the list of rooms and unheated spaces offered for
 * the other side and finds the row to start at.
 */
#include "rooms/modules/bc_item_cells.h"

#include <cstdint>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/checks/check_result.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "project/global/dat_global.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup_item.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/room_glyphs.h"
#include "rooms/modules/room_tree_editing.h"
#include "rooms/placed/placed_links.h"
#include "rooms/placed/shading.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"

namespace hqz {
namespace {

inline constexpr uint32_t kMsgCannotBeBuiltInto = MakeMessageId(kLevelCodeError, 1192);
inline constexpr uint32_t kMsgTypicalGroundComponent = MakeMessageId(kLevelCodeError, 1193);
inline constexpr uint32_t kMsgNoHeight = MakeMessageId(kLevelCodeHelp, 1194);
inline constexpr uint32_t kMsgNoShadingZ = MakeMessageId(kLevelCodeError, 1217);
inline constexpr int kStrDegreesCelsius = 1469;
// The cell style of a value the program computed: the default-value colour.
inline constexpr char kDefaultValueCellStyle = 'G';

// A message of a check that lets the text stand once shown and refuses it unshown.
uint8_t ShownOrRefused(bool showErrMsg) {
  // The message must already be in CheckResult(): a quiet check leaves it there for the caller and
  // returns ckMessage, a loud one shows it at once.
  if (!showErrMsg) return ckMessage;
  ShowCheckResult();
  return 0;
}

// The component Row is built into: its parent, else for an inserted row the
// nearest preceding row of level 0.
const TDatBC_Data* HostOf(const TDatBCItem_InRoom& row) {
  if (const TDatBCItem_InRoom* parent = row.GetParent()) return parent->Component();
  if (!row.GetRoom()) return nullptr;
  const int32_t level = row.GetInsertLevel();
  // An inserted row at level 0 or without a level stands on its own and has no host; null then
  // makes the caller skip the test of what may be built in.
  if (IsNoValueInt(level) || level <= 0) return nullptr;
  const TDatBCItem_InRoom* parent = row.GetParentInRoom();
  return parent ? parent->Component() : nullptr;
}

// A row without a type yet shows its cells as any row does.
bool ZApplies(const TDatBCItem_InRoom& row) {
  const TDatBCItem* component = row.Component();
  return !component || !component->HasType() || component->GetTyp() == bcDZ || component->GetTyp() == bcOKZ;
}

// How a cell of a row shows: not applicable, read-only in the calculated
// colour, in the default-value colour, grey.
struct TBCCellState {
  // With no flag set the cell is an ordinary one, which is also what the fields get when no row is
  // linked.
  bool NotApplicable = false, Given = false, DefaultColour = false, Grey = false;
};
using TBCCellRule = TBCCellState (*)(const TDatBCItem_InRoom& row);

bool Typed(const TDatBCItem* c) { return c && c->HasType(); }
// A row built into another takes its other side from it.
bool OtherSideFixed(const TDatBCItem_InRoom& row) { return row.GetParent() != nullptr; }

TBCCellState OtherSideCell(const TDatBCItem_InRoom& row) {
  const TDatBCItem* c = row.Component();
  return {.Given = row.OtherSideByType() || OtherSideFixed(row), .Grey = c && c->IsOtherRoomDeleted()};
}
TBCCellState LengthCell(const TDatBCItem_InRoom& row) {
  const TDatBCItem* c = row.Component();
  return {.Given = c && c->HasCatalogueL_F()};
}
TBCCellState HeightCell(const TDatBCItem_InRoom& row) {
  const TDatBCItem* c = row.Component();
  // A row without a type yet keeps the cell open; a fixed height makes it read-only instead of
  // hiding it as not applicable.
  return {.NotApplicable = Typed(c) && !c->HasLengthAndHeight(), .Given = c && c->HasFixedH()};
}
TBCCellState OrientationCell(const TDatBCItem_InRoom& row) {
  const TDatBCItem* c = row.Component();
  const TDM_CatBC* catalogue = DM_CatBC();
  // The cell does not apply to the types in the catalogue's type set. Without the catalogue module
  // it stays open for every type.
  return {.NotApplicable = Typed(c) && catalogue && catalogue->GetTypSet().contains(c->GetTyp()),
          .Given = OtherSideFixed(row)};
}
TBCCellState HeatOffCell(const TDatBCItem_InRoom& row) {
  const TDatBCItem* c = row.Component();
  // A given temperature or a reduction factor takes the place of a heated neighbour, so there is
  // nothing to choose here.
  return {.NotApplicable = (c && (c->HasGivenTe() || c->HasReductionFactor())) || row.OtherSideByType(),
          .Given = OtherSideFixed(row)};
}
TBCCellState ReducedHeatingCell(const TDatBCItem_InRoom& row) {
  const auto* room = dynamic_cast<const TDatRoom*>(row.RoomObject());
  // Fails open: if the row's owner is not a TDatRoom, the cell stays applicable.
  return {.NotApplicable = room && !room->IsHeatedPart()};
}
// An addition applies to the types of dimension correction, the height's
// only to those of them with a height; a computed one shows as a default.
TBCCellState AdditionCell(const TDatBCItem_InRoom& row, bool height, const std::string& formula, double value) {
  const TDatBCItem* c = row.Component();
  const bool applies = !Typed(c) || (c->HasDimensionCorrection() && (!height || c->HasLengthAndHeight()));
  // The default colour needs a blank formula and a computed value: blank with 0.15 is coloured, a
  // typed "0.2" is not, and neither is a blank one with no value yet.
  return {.NotApplicable = !applies, .DefaultColour = applies && IsBlankStr(formula) && !IsNoValueFloat(value)};
}
TBCCellState LengthAdditionCell(const TDatBCItem_InRoom& row) {
  const TDatBCItem* c = row.Component();
  return c ? AdditionCell(row, false, c->GetD_ForL_FAdd(), c->D_L_FAdd) : TBCCellState{};
}
TBCCellState HeightAdditionCell(const TDatBCItem_InRoom& row) {
  const TDatBCItem* c = row.Component();
  return c ? AdditionCell(row, true, c->GetD_ForHAdd(), c->D_HAdd) : TBCCellState{};
}
TBCCellState ShadingCell(const TDatBCItem_InRoom& row) { return {.NotApplicable = !ZApplies(row)}; }

// The cells whose look follows the row; those that can be given by the
// row's catalogue component or host also turn read-only.
constexpr struct {
  const char* Field;
  TBCCellRule Rule;
  bool MayBeGiven;
} kCellRules[] = {
    {"PF_BCForTe", OtherSideCell, true},          {"PF_BCL_F", LengthCell, true},
    {"PF_BCH", HeightCell, true},                 {"PF_BCOrient", OrientationCell, true},
    {"PF_BCHeatOffType", HeatOffCell, true},      {"PF_BCTeho", ReducedHeatingCell, false},
    {"PF_BCQtho", ReducedHeatingCell, false},     {"PF_BCL_FAdd", LengthAdditionCell, false},
    {"PF_BCHAdd", HeightAdditionCell, false},     {"PF_BCZ", ShadingCell, false},
    {"PF_BCAlfa", ShadingCell, false},
};

TBCCellState ApplyBCCellState(TCustomQKField& field, bool mayBeGiven, const TBCCellState& state) {
  // Rules that never set Given skip this, as their false would otherwise lift a read-only state
  // the field has for another reason.
  if (mayBeGiven) {
    field.SetReadOnly(state.Given);
    field.SetCalculated(state.Given);
  }
  // The design colour is put back explicitly, or the grey of one row would carry over to the next.
  field.SetFontColor(state.Grey ? clGray : field.DesignFontColor());
  return state;
}

// Null when nothing is current or the current item is of another class; the check handlers then
// leave the work to the field's default.
TDatBCItem_InRoom* Row(TDM_DatRoom& module) { return dynamic_cast<TDatBCItem_InRoom*>(module.CurrentBCItem()); }

}  // namespace

// Runs the field's own check, then looks the symbol up and tests its type against the host and the
// ground computation. Returns 0 when the text may stand. It also changes the row: the neighbour
// room is dropped for an empty symbol and for a type that is not internal, even when the check is
// a quiet one.
uint8_t CheckBCSymbol(TDM_DatRoom& module, TCustomQKField& field, TDatBCItem_InRoom& row, const std::string& text,
                      bool showErrMsg, bool validateStrict) {
  if (const uint8_t result = field.DefaultCheckText(text, validateStrict, showErrMsg); result != 0) return result;
  const std::string symbol = TrimStr(text);
  if (symbol.empty()) {
    row.SetNeighbourRoom(nullptr);
    // With no component in the row its orientation must not be demanded.
    if (TCustomQKField* orient = module.Records().R_BCItem().FindField("PF_BCOrient")) orient->SetRequired(false);
    return 0;
  }
  TCustomCat* cat = PlacedLinks().MultyLayerCat;
  const auto* item = cat ? dynamic_cast<const TCatBCItem*>(cat->FindByDisplaySymbol(symbol)) : nullptr;
  // A symbol not found as a building component passes, since there is no type to test.
  if (!item) return 0;
  const int32_t typ = item->GetTyp();
  // Only an internal component may have a room on its other side.
  if (!IsInternalTyp(typ)) row.SetNeighbourRoom(nullptr);
  // A row without a host is not built into anything, so each type is allowed there.
  if (const TDatBC_Data* host = HostOf(row); host && !CanInsertTypInto(typ, host)) {
    CheckResult().SetMessageId(fvkString, kMsgCannotBeBuiltInto,
                               {item->GetDisplaySymbol(), cat->GetTypCaption(typ), host->GetDisplaySymbol(),
                                cat->GetTypCaption(host->GetTyp())});
    return ShownOrRefused(showErrMsg);
  }
  // Without the global module, or with GetCalcE0() off, a ground component passes without layers
  // too.
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  // Only the ground components need their layers: their U comes from the
  // ground computation of a multilayer component.
  if (global && global->GetCalcE0() && IsGroundTyp(typ) &&
      !dynamic_cast<const TCatBCMultylayerItem*>(item)) {
    CheckResult().SetMessageId(fvkString, kMsgTypicalGroundComponent,
                               {item->GetDisplaySymbol(), cat->GetTypCaption(typ)});
    return ShownOrRefused(showErrMsg);
  }
  return 0;
}

uint8_t CheckBCHeight(TCustomQKField& field, const TDatBCItem_InRoom& row, const std::string& text, bool showErrMsg,
                      bool validateStrict) {
  if (const uint8_t result = field.DefaultCheckText(text, validateStrict, showErrMsg); result != 0) return result;
  const TDatBCItem* component = row.Component();
  // A message is due only for a blank text on a dimensioned type whose height is not fixed; the
  // rest passes here.
  if (!component || !IsBlankStr(text) || !IsDimensionedTyp(component->GetTyp()) || component->HasFixedH()) return 0;
  const TCustomCat* cat = PlacedLinks().MultyLayerCat;
  CheckResult().SetMessageId(fvkString, kMsgNoHeight,
                             {component->GetDisplaySymbol(), cat ? cat->GetTypCaption(component->GetTyp()) : ""});
  return ShownOrRefused(showErrMsg);
}

TDatZac* RowShading(const TDatBCItem_InRoom& row) {
  const TDatBCItem* component = row.Component();
  // Null covers both a row without a component and a component that has no shading, so callers
  // need one test.
  return component && component->HasShading() ? component->Shading() : nullptr;
}

// Writes the values into the row's own shading object and leaves the object itself in place. The
// fields are the same that SelectZ copies back, so a new dimension has to be added in both.
void PutRowShading(const TDatBCItem_InRoom& row, const TDatZac& zac) {
  TDatZac* shading = RowShading(row);
  if (!shading) return;
  shading->SetLogia(zac.GetLogia());
  shading->SetBalkon(zac.GetBalkon());
  shading->SetBudynek(zac.GetBudynek());
  shading->L = zac.L, shading->L1 = zac.L1, shading->L2 = zac.L2, shading->L3 = zac.L3, shading->H = zac.H;
  shading->ForL = zac.ForL, shading->ForL1 = zac.ForL1, shading->ForL2 = zac.ForL2, shading->ForL3 = zac.ForL3;
  shading->ForH = zac.ForH;
  // Sent once after the last value, so that whoever it reaches finds the new dimensions complete.
  row.Component()->NotifyChanged();
}

// " 0.85 " becomes ">0.85<", the marked form that CheckBCZ accepts for a computed factor.
std::string ComputedZText(const std::string& z) { return ">" + TrimStr(z) + "<"; }

uint8_t CheckBCZ(TCustomQKField& field, const TDatBCItem_InRoom& row, const std::string& text, bool showErrMsg,
                 bool validateStrict) {
  // Text without the leading ">" is a factor typed by hand and gets the ordinary number check.
  if (!TrimStr(text).starts_with(">")) return field.DefaultCheckText(text, validateStrict, showErrMsg);
  const TDatZac* shading = RowShading(row);
  // The number between the marks is not read. The text stands for the factor of the shading
  // object, so what counts is whether that object has one.
  if (shading && !IsNoValueFloat(shading->GetZ())) return 0;
  CheckResult().SetMessageId(fvkString, kMsgNoShadingZ);
  // Strictness decides here, unlike in ShownOrRefused: a strict check refuses with the message
  // left pending, a lenient one accepts and shows it only if asked to.
  if (validateStrict) return ckMessage;
  if (showErrMsg) ShowCheckResult();
  return 0;
}

const TBitmap* BCZGlyph(const TDatBCItem_InRoom& row) {
  const TDatBCItem* component = row.Component();
  // A row with a blank factor gets no glyph, even if its component could have shading.
  if (!component || !component->HasShading() || IsBlankStr(component->GetD_ForZ())) return nullptr;
  return RoomGlyph(component->IsShadingComputed() ? kRoomGlyphShading : kRoomGlyphNoShading);
}

// Builds the text shown for the other side from the component's type; the stored text comes out
// unchanged where no case applies.
std::string BCOtherSideDisplayText(const TDatBCItem_InRoom& row) {
  const TDatBCItem* component = row.Component();
  const std::string stored = row.GetD_ForTeH();
  if (!component) return stored;
  const auto degrees = [](double t) {
    // A missing temperature gives an empty text, so the prefix, for instance "Te=", then stands
    // alone.
    return IsNoValueFloat(t) ? std::string() : FloatValueToStr(0, 1, t) + LoadStr(kStrDegreesCelsius);
  };
  const auto calculated = [](const std::string& text) {
    // The codes set the back colour of calculated values and end it again, so the computed part
    // stands out from the stored one.
    return "!G" + std::to_string(RecordsGlobals().ValueStyles.CalculatedValueBack) + "\xA4" + text + "!g";
  };
  const int32_t typ = component->GetTyp();
  const bool en12831 = HeatLoadNormIsEN12831();
  // Tested before the ground types: without EN 12831 the types bcPG and bcSZG show the outdoor
  // temperature, and only under that norm do they go on to the tests below.
  if (IsOutdoorTyp(typ) || (!en12831 && (typ == bcPG || typ == bcSZG))) return "Te=" + degrees(row.GetTeH());
  if (IsGroundTyp(typ)) return "Tg=" + degrees(row.GetTeH());
  // The stored text is the reduction factor here: "0.5" shows as "BU= 0.5" followed by the
  // computed temperature. This test comes first, so a component with both a factor and a given
  // temperature shows the factor.
  if (component->HasReductionFactor()) return "BU= " + stored + " " + calculated(degrees(row.GetTeH()));
  if (component->HasGivenTe()) return "T=" + stored + LoadStr(kStrDegreesCelsius);
  const int32_t heatOff = row.GetHeatOffType();
  // For heat-off types 1 and 2 the temperature of that state follows in brackets: a stored "101"
  // shows as "101 (...)". With no such temperature the symbol stands alone.
  if (!stored.empty() && (heatOff == 1 || heatOff == 2) && !IsNoValueFloat(row.GetTeHho()))
    return stored + " " + calculated("(" + degrees(row.GetTeHho()) + ")");
  return stored;
}

const TBitmap* BCOtherSideGlyph(TDM_DatRoom& module, const TDatBCItem_InRoom& row) {
  const TDatBCItem* component = row.Component();
  const std::string text = AnsiUpperCase(TrimStr(row.GetD_ForTeH()));
  // Comes before the search for a room, because the stored text is then a number and a room with
  // the symbol "20" could be taken for it.
  if (component && (component->HasGivenTe() || component->HasReductionFactor()))
    return RoomGlyph(kRoomGlyphTemperature);
  if (text.empty()) return nullptr;
  if (const auto* room = dynamic_cast<const TDatRoom*>(module.FindRoom(text))) {
    const TImageList* images = module.CatAll().GetImages();
    const int32_t index = room->GetTypImageIndex();
    // The index is tested against the list, so a room whose type has no image falls through to the
    // general room glyph. The pointer refers into the module's image list and is not owned by the
    // caller.
    if (images && index >= 0 && index < images->Count()) return &images->Image(index);
  }
  // Also reached by a symbol that FindRoom does not turn into a TDatRoom.
  return RoomGlyph(kRoomGlyphRoom);
}

// Null and an empty selection differ: null offers every room of the catalogue, an empty vector
// offers no room. The unheated spaces follow in both cases.
std::vector<TRoomOrSpaceChoice> RoomOrSpaceChoices(TDM_DatRoom& module, const std::vector<TCatItem*>* selected) {
  std::vector<TRoomOrSpaceChoice> choices;
  const auto add = [&choices](const TCatItem* item) {
    // The symbols are trimmed here, and RoomOrSpaceStart relies on that, as it trims only the text
    // it searches for.
    if (item) choices.push_back({TrimStr(item->GetDisplaySymbol()), item->GetDescription()});
  };
  if (selected) {
    for (const TCatItem* item : *selected)
      if (dynamic_cast<const TDatRoom*>(item)) add(item);
  } else {
    const TCat& rooms = module.CatAll();
    for (int32_t i = 0; i < rooms.GetCount(); ++i)
      if (const auto* room = dynamic_cast<const TDatRoom*>(rooms.GetItemAt(i))) add(room);
  }
  const TCat& spaces = module.CatBu();
  for (int32_t i = 0; i < spaces.GetCount(); ++i) add(spaces.GetItemAt(i));
  return choices;
}

std::vector<TRoomOrSpaceChoice> OfferedRoomsOrSpaces(TDM_DatRoom& module) {
  // The opener may be unset or return no view; in both cases the full list of rooms is offered
  // instead of the selection.
  const std::unique_ptr<IRoomTreeView> tree = OpenRoomTree() ? OpenRoomTree()() : nullptr;
  if (!tree) return RoomOrSpaceChoices(module, nullptr);
  const std::vector<TCustomDatBuildPart*> parts = tree->Selected();
  // Copied element by element, since a vector of pointers to a derived class does not convert to
  // one of base pointers.
  const std::vector<TCatItem*> selected(parts.begin(), parts.end());
  return RoomOrSpaceChoices(module, &selected);
}

// Finds the row regardless of case and outer blanks: " a1 " matches the symbol "A1". Of equal
// symbols the first wins, and -1 means no match, which the dialog turns into its first row.
int32_t RoomOrSpaceStart(TDM_DatRoom& module, const std::vector<TRoomOrSpaceChoice>& choices, const std::string& text) {
  std::string key = AnsiUpperCase(TrimStr(text));
  // A blank text starts at the current room; without one the key stays empty and nothing matches,
  // not even a choice with an empty symbol.
  if (key.empty())
    if (const TDatRoom* room = module.CurrentRoom()) key = AnsiUpperCase(TrimStr(room->GetDisplaySymbol()));
  for (size_t i = 0; i < choices.size(); ++i)
    if (!key.empty() && AnsiUpperCase(choices[i].Symbol) == key) return static_cast<int32_t>(i);
  return -1;
}

// The handlers keep a pointer to the module, so it must live as long as they can be called. They
// fetch the row at each call, because the current one changes while they stay installed. Fields
// the record lacks are skipped.
void InstallBCItemCellHandlers(TDM_DatRoom& module) {
  TQKDBRecord& record = module.Records().R_BCItem();
  TDM_DatRoom* m = &module;
  if (TCustomQKField* symbol = record.FindField("PF_BCDisplaySymbol"))
    symbol->OnCheckText = [m](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                              uint8_t& result, bool& useDefaultProc) {
      TDatBCItem_InRoom* row = Row(*m);
      // Set on both paths: with a row the result below replaces the field's default check, without
      // one the default runs.
      useDefaultProc = row == nullptr;
      if (row) result = CheckBCSymbol(*m, sender, *row, text, showErrMsg, validateStrict);
    };
  if (TCustomQKField* height = record.FindField("PF_BCH"))
    height->OnCheckText = [m](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                              uint8_t& result, bool& useDefaultProc) {
      const TDatBCItem_InRoom* row = Row(*m);
      useDefaultProc = row == nullptr;
      if (row) result = CheckBCHeight(sender, *row, text, showErrMsg, validateStrict);
    };
  if (TCustomQKField* z = record.FindField("PF_BCZ")) {
    z->OnCheckText = [m](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                         uint8_t& result, bool& useDefaultProc) {
      const TDatBCItem_InRoom* row = Row(*m);
      useDefaultProc = row == nullptr;
      if (row) result = CheckBCZ(sender, *row, text, showErrMsg, validateStrict);
    };
    // A computed Z is the shading object's.
    z->OnGetValueFromFormula = [m](TCustomQKField&, const std::string& text, double& value, bool& result,
                                   bool& useDefaultProc, bool&) {
      const TDatBCItem_InRoom* row = Row(*m);
      useDefaultProc = !row || !TrimStr(text).starts_with(">");
      // A factor typed by hand is left to the field's own conversion.
      if (useDefaultProc) return;
      const TDatZac* shading = RowShading(*row);
      // The value comes from the shading object, not from the text: with ">0.85<" stored and a
      // current factor of 0.8 the field yields 0.8. Without a shading object there is no value and
      // the result is false.
      value = shading ? shading->GetZ() : kNoValueFloat;
      result = !IsNoValueFloat(value);
    };
    z->SetDisplayStyle(dsCaptionGlyph);
    z->OnGetGlyph = [m](TCustomQKField&, bool, const TBitmap*& glyph, int64_t& id, bool&) {
      const TDatBCItem_InRoom* row = Row(*m);
      glyph = row ? BCZGlyph(*row) : nullptr;
      // The address serves as the glyph's id, so the same picture has the same id; -1 stands for
      // none.
      id = glyph ? reinterpret_cast<intptr_t>(glyph) : -1;
    };
  }
  // A field's read-only state and colours hold for the row linked last: set
  // when a row is linked, and again for the row whose line is drawn.
  for (const auto& rule : kCellRules)
    if (TCustomQKField* field = record.FindField(rule.Field))
      field->OnGetTabCellStyle = [m, &rule](TCustomQKField& sender, char& style) {
        // The captured rule is an element of kCellRules, which has static storage, so the
        // reference stays valid after the loop has ended.
        const TDatBCItem_InRoom* row = Row(*m);
        if (!row) return;
        // Applied again for the row being drawn, as the shared field may still carry the look of
        // another one.
        const TBCCellState state = ApplyBCCellState(sender, rule.MayBeGiven, rule.Rule(*row));
        // Not applicable outranks the default colour; with neither the style passed in is kept.
        if (state.NotApplicable)
          style = kNotApplicableCellStyle;
        else if (state.DefaultColour)
          style = kDefaultValueCellStyle;
      };
  record.OnFLinkObject = [m](TCustomQKDBRecord& sender) {
    // With no row the plain state is applied to the fields, which lifts the read-only flag and the
    // grey left by the row linked before.
    const TDatBCItem_InRoom* row = Row(*m);
    for (const auto& rule : kCellRules)
      if (TCustomQKField* field = sender.FindField(rule.Field))
        ApplyBCCellState(*field, rule.MayBeGiven, row ? rule.Rule(*row) : TBCCellState{});
  };
  if (TCustomQKField* other = record.FindField("PF_BCForTe")) {
    other->OnGetText = [m](TCustomQKField&, std::string& text, bool displayText, bool& useDefaultProc) {
      const TDatBCItem_InRoom* row = Row(*m);
      // The built text is for display only. In the editor the field keeps its own text, so
      // prefixes and colour codes cannot end up in the stored value.
      useDefaultProc = !displayText || !row;
      if (!useDefaultProc) text = BCOtherSideDisplayText(*row);
    };
    other->SetDisplayStyle(dsCaptionGlyph);
    other->OnGetGlyph = [m](TCustomQKField&, bool, const TBitmap*& glyph, int64_t& id, bool&) {
      const TDatBCItem_InRoom* row = Row(*m);
      glyph = row ? BCOtherSideGlyph(*m, *row) : nullptr;
      id = glyph ? reinterpret_cast<intptr_t>(glyph) : -1;
    };
  }
}

}  // namespace hqz
