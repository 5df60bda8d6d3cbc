#pragma once
// A field table entry of the project modules and the one function that
// makes the field it describes: the published properties it binds to (the
// user's value, the value shown while the user gave none, the formula
// text), caption, units, range, decimals, the variables catalogue its
// formulas name, its look-up and flags.
#include <cstdint>

#include "core/text/cp1250_literal.h"

namespace hqz {

class TComponent;
class TCustomLookUp;
class TCustomQKField;
class TQKDBRecord;
class TVarCat;

enum class TFieldKind : uint8_t { String, Float, Integer, Boolean, LookUp, Label, Calculated, BooleanExt, Picture };

// The variables catalogue of the common data whose variables a formula may name.
enum class TFieldVars : uint8_t { None, Temp, Dim, Global, Qpower };

// Computed: shown, never typed, and never makes the record non-empty.
inline constexpr uint8_t kFieldReadOnly = 1;
inline constexpr uint8_t kFieldNotStored = 2;
// A computed field: shown, never typed, never stored.
inline constexpr uint8_t kFieldResult = kFieldReadOnly | kFieldNotStored;
inline constexpr uint8_t kFieldHidden = 4;
inline constexpr uint8_t kFieldUpperCase = 8;
// Left out of the result texts.
inline constexpr uint8_t kFieldNotInResults = 16;

struct TFieldDef {
  const char* Name = "";
  TFieldKind Kind = TFieldKind::Float;
  const char* Value = "";    // the property of the user's value
  const char* Default = "";  // the property of the value in force ("" none)
  const char* Formula = "";  // the property of the formula text ("" none)
  TCpText Caption = ""_cp;
  TCpText Units = ""_cp;
  // No range while the minimum is above the maximum.
  double Min = 0, Max = -1;
  int32_t Decimals = 0;
  TFieldVars Vars = TFieldVars::None;
  uint8_t Flags = 0;
  int32_t MaxLength = 0;
  // The look-up of a look-up field, asked when the field is made; none
  // while its module is missing.
  TCustomLookUp* (*LookUp)() = nullptr;
  // What a change of the field runs, as the module that builds the record reads it.
  uint8_t Change = 0;
};

// The catalogue of Vars; none without the common data.
TVarCat* FieldVarCat(TFieldVars vars);

// The field of Def, owned by Owner, in Record. A blank input is allowed:
// it takes the value from above or the fixed default.
TCustomQKField* AddTableField(TComponent& owner, TQKDBRecord& record, const TFieldDef& def);

}  // namespace hqz
