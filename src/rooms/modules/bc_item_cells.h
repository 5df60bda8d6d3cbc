#pragma once
// The cells of the component rows beside their other side: the component
// symbol, the height, the shading factor Z, the glyphs of Z and of the
// other side, and the shading object a copy of a Z cell carries. Engine
// code: the room editor's grid and the printouts draw through it alike.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hqz {

class TCustomQKField;
class TDatBCItem_InRoom;
class TDM_DatRoom;
class TDatZac;
class TBitmap;
class TStreamableObject;
class TCatItem;

// The check of Row's component symbol after the field's own: a catalogue
// component that cannot be built into the one the row sits in (text 1192),
// or a typical (not multilayer) ground component while the seasonal demand
// is computed (text 1193). A shown message lets the text
// stand; unshown it refuses it. An empty text clears the room link and the
// orientation is no longer required.
uint8_t CheckBCSymbol(TDM_DatRoom& module, TCustomQKField& field, TDatBCItem_InRoom& row, const std::string& text,
                      bool showErrMsg, bool validateStrict);

// The check of Row's height after the field's own: an empty height of a
// component of length and height gives text 1194 (shown, it lets the text
// stand; unshown it refuses it).
uint8_t CheckBCHeight(TCustomQKField& field, const TDatBCItem_InRoom& row, const std::string& text, bool showErrMsg,
                      bool validateStrict);

// The check of Row's Z text: a text starting with ">" takes Z from the
// row's shading object; without a Z there text 1217, an error under strict
// validation. Other texts get the field's own check.
uint8_t CheckBCZ(TCustomQKField& field, const TDatBCItem_InRoom& row, const std::string& text, bool showErrMsg,
                 bool validateStrict);

// The shading object of Row's component, none for a component without shading.
TDatZac* RowShading(const TDatBCItem_InRoom& row);
// Zac's values, texts and kinds into Row's shading object (nothing without one).
void PutRowShading(const TDatBCItem_InRoom& row, const TDatZac& zac);
// The Z text of a computed shading factor: ">" Z "<".
std::string ComputedZText(const std::string& z);

// The display text of Row's other side: "Te=" and the temperature for the
// outdoor types (and under PN-B-03406 the floor and the wall on the ground),
// "Tg=" for the ground types, "T=" and the given temperature, "BU= " with
// the factor and the resulting temperature in the calculated colour, else
// the room's symbol, towards a space with reduced heating with the reduced
// temperature in parentheses; each temperature followed by "°C".
std::string BCOtherSideDisplayText(const TDatBCItem_InRoom& row);

// The glyph of Row's Z cell: 14 with shading data, 15 otherwise, none for
// an empty cell or a component without shading.
const TBitmap* BCZGlyph(const TDatBCItem_InRoom& row);
// The glyph of Row's other-side cell: 26 for a temperature or factor, none
// for an empty text, the linked room's own glyph (21 when it has none), else 21.
const TBitmap* BCOtherSideGlyph(TDM_DatRoom& module, const TDatBCItem_InRoom& row);

// What the help of the other side offers: the rooms of the build-part tree
// (only the rooms among Selected when a tree list gives its selection),
// then the unheated spaces of CatBu, each by symbol and description.
struct TRoomOrSpaceChoice {
  std::string Symbol, Description;
};
std::vector<TRoomOrSpaceChoice> RoomOrSpaceChoices(TDM_DatRoom& module, const std::vector<TCatItem*>* selected);
// The choices the help offers: with an open rooms tree (OpenRoomTree) only
// the rooms of its selection, else every room; then the unheated spaces.
std::vector<TRoomOrSpaceChoice> OfferedRoomsOrSpaces(TDM_DatRoom& module);
// The choice to start at: the one of Text (upper case, trimmed), else of the
// edited room's symbol for an empty text; -1 when none matches.
int32_t RoomOrSpaceStart(TDM_DatRoom& module, const std::vector<TRoomOrSpaceChoice>& choices, const std::string& text);

// Installs the handlers above on the fields of R_BCItem, with the glyph
// display of PF_BCZ and PF_BCForTe; PF_BCZ and PF_BCAlfa do not apply (cell
// style 45) to a component type without shading.
void InstallBCItemCellHandlers(TDM_DatRoom& module);

}  // namespace hqz
