#pragma once
// What the typed fields share: the guard that stops a default handler from
// reading its field's default again, the font colour that follows whether a
// default is shown, the published property of the linked object that holds
// a value (with the error boxes of a wrong property name), the evaluation of
// entered texts, and the seam of the variables catalogue.
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/properties.h"
#include "records/base/records_messages.h"
#include "records/binding/field.h"
#include "records/binding/field_format.h"
#include "records/fields/property_link.h"

namespace hqz {

// Seam of the variables catalogue (it comes with the catalogue modules): a
// field whose catalogue implements it evaluates entered texts with the
// catalogue's variables instead of the plain number parser.
class IVariablesCatalogue {
 public:
  // The value of Text; false (CheckResult filled) when it has none.
  virtual bool GetFieldValue(const std::string& text, double& value) = 0;
  // Whether Text has a value within Min..Max (no range when Min > Max);
  // false with CheckResult filled (kinds 5 to 9) otherwise.
  virtual bool CheckFieldValue(const std::string& text, double min, double max) = 0;

 protected:
  ~IVariablesCatalogue() = default;
};

// The variables catalogue that serves the field; null when none.
IVariablesCatalogue* GetVarCat(const TCustomQKField& field);

// Sets the default guard of a field for its lifetime; Entered() is false when
// the guard was already set (a default handler read the field again).
class TDefaultGuard {
 public:
  explicit TDefaultGuard(const TQKField0& field);
  ~TDefaultGuard();
  TDefaultGuard(const TDefaultGuard&) = delete;
  TDefaultGuard& operator=(const TDefaultGuard&) = delete;
  bool Entered() const { return entered_; }

 private:
  const TQKField0& field_;
  bool entered_;
};

// Notes whether a read showed a default, which the field's shown font colour
// follows (the default-value style's text colour, else the field's own).
void ShowDefaultColour(const TCustomQKField& field, bool defaultShown);
// A default that was found: the default-value-shown flag (when Flag) and the
// default colour; no default: the field's own colour.
void NoteDefault(const TCustomQKField& field, bool found, bool flag = true);

// The text of a value the user sees in formula mode: the shortest text that
// reads back as X (the stored value) once divided by Scale; empty for no value.
std::string FormulaTextOf(double x, double scale);

// Evaluates a formula text with the variables catalogue VarCat, else (null)
// with the number parser; message boxes are off meanwhile. A blank text gives
// no value and success. The one evaluation of formula texts: fields and the
// inputs data objects hold as formula texts go through it.
bool EvaluateFormulaText(IVariablesCatalogue* varCat, const std::string& text, double& value);
// The same with the field's variables catalogue.
bool EvaluateFieldText(const TCustomQKField& field, const std::string& text, double& value);

// The index of the item of the field's lookup that a text names, by the
// field's LookUpReturnStr; -1 when none or without a lookup.
int32_t LookUpIndexOfText(const TCustomQKField& field, const std::string& text);
// Fills CheckResult as "the text is not in the field's list".
void FailNotInList(const TCustomQKField& field, const std::string& text);

// The published property of the linked object that holds a field's value,
// formula or default, found by name through the property registry.
class TFieldProperty {
 public:
  const std::string& Name() const { return link_.Name(); }
  void SetName(std::string name) { link_.SetName(std::move(name)); }
  bool IsSet() const;

  // None without object or property, and when the getter raises (silently).
  TPropValue Read(const TStreamableObject* obj) const;
  // As Read, but a raising getter shows MsgId naming the field and property.
  TPropValue ReadReporting(const TCustomQKField& field, const TStreamableObject* obj, uint32_t msgId) const;
  // PropAsFloat, PropAsInteger and PropAsString of Read, or of ReadReporting
  // when reportTo is given: a property of that very kind is read through its
  // typed getter, without building a TPropValue (a field reads its value,
  // formula and default at every turn of a check).
  double ReadFloat(const TStreamableObject* obj, const TCustomQKField* reportTo = nullptr, uint32_t msgId = 0) const;
  int32_t ReadInteger(const TStreamableObject* obj, const TCustomQKField* reportTo = nullptr,
                      uint32_t msgId = 0) const;
  std::string ReadString(const TStreamableObject* obj, const TCustomQKField* reportTo = nullptr,
                         uint32_t msgId = 0) const;
  // Writes the value; a property the object does not publish (or publishes
  // read-only) and a raising setter show MsgId; false then.
  bool Write(const TCustomQKField& field, TStreamableObject* obj, const TPropValue& value, uint32_t msgId) const;

 private:
  template <class T, class Typed, class Convert>
  T ReadAs(const TStreamableObject* obj, const TCustomQKField* reportTo, uint32_t msgId, TPropKind kind, Typed typed,
           Convert convert) const;

  TPropertyLink link_;
};

// A typed field that keeps its value and its default in published properties
// of the linked object, named by ValueProperty and DefaultValueProperty.
template <class TBase>
class TPropertyValueField : public TBase {
 public:
  bool IsPropertyBound() const override { return true; }
  bool CanAccessValue() const override { return this->GetLinkedObject() != nullptr; }

  const std::string& GetValueProperty() const { return valueProperty_.Name(); }
  void SetValueProperty(const std::string& name) { valueProperty_.SetName(name); }
  const std::string& GetDefaultValueProperty() const { return defaultProperty_.Name(); }
  void SetDefaultValueProperty(const std::string& name) { defaultProperty_.SetName(name); }

 protected:
  TFieldProperty valueProperty_;
  TFieldProperty defaultProperty_;
};

// A property value as a double, integer or text; the no-value marker of the
// width for none or a value of another kind.
double PropAsFloat(const TPropValue& v);
int32_t PropAsInteger(const TPropValue& v);
std::string PropAsString(const TPropValue& v);

// Gives the formula of a field kept by its owner.
using TQKFieldGetFormulaEvent = std::function<void(TCustomQKField& sender, std::string& text)>;

// The formula of an event field: what onGet gives while formulas are on.
std::string EventFieldFormula(const TCustomQKField& field, const TQKFieldGetFormulaEvent& onGet);
// Sets the formula of an event field: the text is evaluated, then handed to
// onSet while formulas are on, and the controls are refreshed. Nothing
// happens for the text the field already shows or for the not-available text.
void SetEventFieldFormula(TCustomQKField& field, const std::string& text, const TQKFieldSetTextEvent& onSet);

// Hands a formula text to the field's OnGetValueFromFormula handler, which
// fills Value, Result and DontSetValue. False when there is no handler or it
// leaves the evaluation to the field.
bool ValueFromFormulaHandler(TCustomQKField& field, const std::string& text, double& value, bool& result,
                             bool& dontSetValue);

// The check of a typed field: its OnCheckText handler decides when it has one
// (on the trimmed text), its DefaultCheckText otherwise or when the handler
// asks for it.
uint8_t CheckTextByHandler(TCustomQKField& field, const std::string& text, bool validateStrict, bool showErrMsg);

}  // namespace hqz
