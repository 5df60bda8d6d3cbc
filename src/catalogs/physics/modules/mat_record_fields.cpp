/*
 * Makes the record fields that describe a material and holds the hint text and pair check for its
 * values. Each Add function creates a component under the given owner, binds it to an item
 * property by name and joins it to the record last, when its settings are complete.
 * AddMatSurfaceFields builds on the look-up and float helpers. The hint and the pair check keep no
 * state of their own, but a refused pair leaves its message in the shared CheckResult().
 */
#include "catalogs/physics/modules/mat_record_fields.h"

#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

// The tolerance of the average-and-wet pair checks.
constexpr double kPairTolerance = 0.00001;
constexpr double kOpticalIncrement = 0.01;
constexpr double kOpticalMin = 1.7e+308;

}  // namespace

// The optional parts of the definition are applied only when given, so an empty text or a no-value
// limit leaves the new field's own setting untouched.
TPropertyFloatField* AddMatFloatField(TComponent& owner, TCustomQKDBRecord& record, const TMatFloatDef& def) {
  auto* field = owner.CreateComponent<TPropertyFloatField>(def.Name);
  field->SetCaption(std::string(def.Caption));
  if (!def.TabCaption.View().empty()) field->SetTabCaption(std::string(def.TabCaption));
  field->SetValueProperty(def.Property);
  // Tests the first character, so "no default" must be passed as an empty string and not as a null
  // pointer.
  if (*def.DefaultProperty) field->SetDefaultValueProperty(def.DefaultProperty);
  if (!def.Units.View().empty()) field->SetUnits(std::string(def.Units));
  field->SetNumFp(def.NumFp);
  field->SetDisplayScale(1);
  if (!IsNoValueFloat(def.MinValue)) field->SetMinValue(def.MinValue);
  if (!IsNoValueFloat(def.MaxValue)) field->SetMaxValue(def.MaxValue);
  field->SetRequired(def.Required);
  field->SetRecord(&record);
  return field;
}

TPropertyStringField* AddMatStringField(TComponent& owner, TCustomQKDBRecord& record, const char* name,
                                        const char* caption, const char* property, int32_t maxLength) {
  auto* field = owner.CreateComponent<TPropertyStringField>(name);
  // The caption arrives as plain text and is converted here, whereas TMatFloatDef already carries
  // code page texts.
  field->SetCaption(ToCp1250(caption));
  field->SetValueProperty(property);
  field->SetRequired(false);
  field->SetMaxLength(maxLength);
  field->SetRecord(&record);
  return field;
}

TPropertyLookUpField* AddMatLookUpField(TComponent& owner, TCustomQKDBRecord& record, const char* name,
                                        const char* caption, const char* property) {
  auto* field = owner.CreateComponent<TPropertyLookUpField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetValueProperty(property);
  field->SetRequired(false);
  // The field's value is the id of the chosen item. No look-up list is attached here.
  field->SetValueMode(vmItemId);
  field->SetRecord(&record);
  return field;
}

TPropertyLookUpField* AddMatSurfaceFields(TComponent& owner, TCustomQKDBRecord& record) {
  // Only this look-up is returned; the optical fields made below are reached through the owner or
  // the record.
  TPropertyLookUpField* roughness =
      AddMatLookUpField(owner, record, "PF_Roughness", "Chropowatość powierzchni", "Roughness");
  roughness->SetTabCaption("Chr"_cp);
  static constexpr TCpText kCaptions[] = {"Absorpcyjność promieniowania słonecznego"_cp,
                                          "Absorpcyjność promieniowania cieplnego"_cp,
                                          "Transmitancja"_cp,
                                          "Transmitancja z powłoką"_cp,
                                          "Refrakcja"_cp,
                                          "Współczynnik odbicia"_cp,
                                          "Współczynnik zacienienia"_cp};
  // Captions, properties and kMatOpticalFields are matched by index and the loop runs over the
  // length of the last, so the three lists must keep the same order and length.
  static constexpr const char* kProperties[] = {"AbsS", "AbsT", "Trans", "TransS", "Ref", "RefFactor", "ShadingFactor"};
  for (size_t i = 0; i < std::size(kMatOpticalFields); ++i) {
    // The view compares characters, not pointers; "RefFactor" therefore does not match, and Ref
    // alone becomes required.
    const bool required = std::string_view(kProperties[i]) == "Ref";
    TPropertyFloatField* f = AddMatFloatField(
        owner, record,
        {kMatOpticalFields[i], kCaptions[i], ""_cp, kProperties[i], "", ""_cp, 3, kOpticalMin, 1, required});
    f->Increment = kOpticalIncrement;
  }
  return roughness;
}

std::string MatSymbolHint(const std::string& symbol, const std::string& description, const TCustomQKField& first,
                          const TCustomQKField& second) {
  // Gives one line per field, as "caption: value units", using the short tab caption and the text
  // as displayed.
  const auto line = [](const TCustomQKField& f) {
    return f.GetTabCaption() + ": " + f.GetDisplayText() + " " + f.GetUnits();
  };
  return "!B" + TrimStr(symbol) + "!b\r\n" + TrimStr(description) + "\r\n\r\n" + line(first) + "\r\n" + line(second);
}

uint8_t CheckMatValuePair(double larger, double smaller, uint32_t msgId, double first, double second, uint8_t valueKind,
                          bool showErrMsg) {
  // The first argument may exceed the second by the tolerance at most, whatever the names suggest
  // about their sizes. Against 0.5, a value of 0.500005 passes and 0.50002 is refused. A missing
  // value on either side passes, so a half-filled pair raises no message.
  if (IsNoValueFloat(larger) || IsNoValueFloat(smaller) || larger <= smaller + kPairTolerance) return 0;
  // The message is stored even when it is not to be shown, so a silent check still leaves its
  // reason for the caller.
  CheckResult().SetMessageId(valueKind, msgId, {first, second});
  if (showErrMsg) ShowCheckResult();
  return ckMessage;
}

}  // namespace hqz
