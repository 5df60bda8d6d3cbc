#pragma once
// The field vocabulary: display styles, alignments, modes, the options a
// field inherits from its source field, the value kinds and the text of a
// value that is not available. Tables and views use them without the field
// classes.
#include <cstdint>

#include "records/base/value_tags.h"

namespace hqz {

// How a field is shown in table cells and composed texts.
enum TTextExtDisplayStyle : uint8_t {
  texds_AsFields,
  texds_Text,
  texds_Caption_Text,
  texds_Caption_Units,
  texds_Caption_Text_Units,
  texds_Caption_Text_Hint,
  texds_TabCaption_Text,
  texds_TabCaption_Units,
  texds_TabCaption_Text_Units,
  texds_TabCaption_Text_Hint,
  texds_Text_Units,
  texds_Hint_Text,
  texds_Hint_Text_Units
};
enum TAlignmentEx : uint8_t { taLeftJustify, taRightJustify, taCenter, taNoJustify };
// Control alignments of AlignmentExToAlignment.
enum TAlignment : uint8_t { alLeftJustify, alRightJustify, alCenter };
enum TEditCharCase : uint8_t { ecNormal, ecUpperCase, ecLowerCase };
enum TSetTextMode : uint8_t { stmInsert, stmReplace };
enum TPullDownDisplayStyle : uint8_t { pdsStandard, pdsTreeList, pdsTreeListIfManyItems };
enum TBtnStyle : uint8_t { btnsNo, btnsSpin, btnsDots, btnsArrowDown, btnsArrowUp, btnsArrowRight, BtnsArrowLeft };
enum TValueMode : uint8_t { vmDefault, vmItemIndex, vmItemId };
enum TMsgLevel : uint8_t { msglHelp, msglWarning, msglSeriousWarning, msglFatalError };

// Properties a field may take from its SourceField (bit n for option n).
enum TInherOption : uint8_t {
  io_LookUpReturnStr,
  io_Caption,
  io_TabCaption,
  io_TabEditStretch,
  io_Hint,
  io_Units,
  io_Enabled,
  io_Visible,
  io_Required,
  io_Calculated,
  io_SetTextMode,
  io_ErrorMsg,
  io_SampleText,
  io_ErrorColor,
  io_BackGroundColor,
  io_FontColor,
  io_BtnStyle,
  io_HelpContext,
  io_Alignment,
  io_MaxLength,
  io_CharCase,
  io_DisplayLength,
  io_TabDisplayLength,
  io_DisplayStyle,
  io_StoreEnabled,
  io_Cat,
  io_LookUp,
  io_ValueProperty,
  io_FormulaProperty,
  io_FormulaEnabled,
  io_MultyLine
};
inline constexpr int kInherOptionCount = 31;
enum TInherNumOption : uint8_t { io_DisplayScale, io_Increment, io_MaxValue, io_MinValue, io_NumFp };
enum TInherEventOption : uint8_t {
  io_OnChange,
  io_OnCheckText,
  io_OnGetText,
  io_OnSetText,
  io_OnGetValueFromFormula,
  io_OnPullDown,
  io_OnGetTabCellStyle,
  io_OnGetGlyph,
  io_OnHelp
};
// Sets of the options above, bit n for option n.
using TInherOptions = uint32_t;
using TInherNumOptions = uint8_t;
using TInherEventOptions = uint16_t;
constexpr uint32_t InherBit(int option) { return 1u << option; }

// Value kinds (GetValueKind); a kind that is stored as a tagged value has
// the number of its tag.
enum : uint8_t {
  fvkNone = 0,
  fvkString = vtString,
  fvkInteger = vtInteger,
  fvkWord = vtWord,
  fvkByte = vtByte,
  fvkBoolean = vtBoolean,
  fvkFloat = vtFloat,
  fvkCalculated = 10,
  fvkLookUp = vtLookUp,
  fvkBooleanExt = vtBooleanExt,
  fvkPicture = 13
};
// Kinds 2 to 5 and 7 to 10.
constexpr bool IsNumericValueKind(uint8_t kind) { return (kind >= 2 && kind <= 5) || (kind >= 7 && kind <= 10); }

// The text a field shows when its value is not available.
inline constexpr char kNotAvailableText[] = "\n\n";

}  // namespace hqz
