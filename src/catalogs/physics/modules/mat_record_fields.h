#pragma once
// The fields the two material catalogue modules add to their item record,
// built the same way for both: float fields bound to a published property
// of the material, the catalogue number, the roughness, optical and
// data-source fields, and the symbol hint and pair check they share.
#include <cstdint>
#include <string>

#include "core/text/cp1250_literal.h"

namespace hqz {

class TComponent;
class TCustomQKDBRecord;
class TCustomQKField;
class TCustomLookUp;
class TPropertyFloatField;
class TPropertyLookUpField;
class TPropertyStringField;

// μ × δ of still air: μ = 720 / δ with δ in µg/(m·h·Pa).
inline constexpr double kMiDeltaProduct = 720;

struct TMatFloatDef {
  const char* Name;
  TCpText Caption;
  TCpText TabCaption;
  const char* Property;
  const char* DefaultProperty;  // empty: none
  TCpText Units;
  int32_t NumFp;
  double MinValue, MaxValue;  // no value: no bound
  bool Required;
};

TPropertyFloatField* AddMatFloatField(TComponent& owner, TCustomQKDBRecord& record, const TMatFloatDef& def);
TPropertyStringField* AddMatStringField(TComponent& owner, TCustomQKDBRecord& record, const char* name,
                                        const char* caption, const char* property, int32_t maxLength);
TPropertyLookUpField* AddMatLookUpField(TComponent& owner, TCustomQKDBRecord& record, const char* name,
                                        const char* caption, const char* property);
// The roughness and the seven optical fields (reflection, solar and thermal
// absorptance, transmittance, …); "Ref" is required.
TPropertyLookUpField* AddMatSurfaceFields(TComponent& owner, TCustomQKDBRecord& record);
// The names of the optical fields, for the group that hides them.
inline constexpr const char* kMatOpticalFields[] = {"PF_AbsS", "PF_AbsT",      "PF_Trans",        "PF_TransS",
                                                    "PF_Ref",  "PF_RefFactor", "PF_ShadingFactor"};

// The symbol hint: "!B" symbol "!b", CR LF, the description, an empty line,
// then for each of the two fields its tab caption, ": ", its display text, a
// blank and its units, the lines joined by CR LF.
std::string MatSymbolHint(const std::string& symbol, const std::string& description, const TCustomQKField& first,
                          const TCustomQKField& second);

// The pair check of an average and a wet value: refused (result 11 with
// the message, the two values and the value kind) when Larger exceeds
// Smaller by more than 0.00001. Both must have values.
uint8_t CheckMatValuePair(double larger, double smaller, uint32_t msgId, double first, double second, uint8_t valueKind,
                          bool showErrMsg);

}  // namespace hqz
