/*
 * The text of the fake field lives in one of two places: in OwnText while no property is named,
 * otherwise in that property of the linked object. Stored reads the place in use, GetAsString puts
 * the default text on top, and SetAsString writes to the same place.
 */
#include "records/binding/field_fakes.h"

#include "core/checks/check_result.h"
#include "core/objects/published.h"

namespace hqz::test {

HQZ_DEFINE_CLASS(TFakeRoom, TStreamableObject)
HQZ_DEFINE_CLASS(TFakeTextField, TQKField)

void TFakeRoom::Publish(TPropertyTable& t) {
  t.String("Symbol", &TFakeRoom::GetSymbol, &TFakeRoom::SetSymbol);
  t.Float("Area", &TFakeRoom::GetArea, &TFakeRoom::SetArea);
  t.String("Remarks", &TFakeRoom::GetRemarks, &TFakeRoom::SetRemarks);
}

std::string TFakeTextField::Stored() const {
  if (!IsPropertyBound()) return OwnText;
  const TStreamableObject* obj = GetLinkedObject();
  if (!obj) return {};
  const TPropValue v = ValueProperty.Get(*obj);
  // The fraction is cut off, so an area of 12.7 reads as 12.
  if (v.Kind() == TPropKind::Float) return std::to_string(static_cast<int>(v.AsFloat()));
  return v.IsNone() ? std::string() : v.AsString();
}

std::string TFakeTextField::GetAsString() const {
  const std::string s = Stored();
  // The default is returned but not stored, so IsEmpty stays true while it is shown.
  if (s.empty() && !DefaultText.empty()) {
    SetDefaultValueShown(true);
    return DefaultText;
  }
  return s;
}

void TFakeTextField::SetAsString(const std::string& text) {
  if (text.starts_with('#')) throw EConvertError("not a value");
  // Counted after the parse check and before the link check: a refused text does not count, a
  // write without a linked object does.
  ++SetCount;
  if (!IsPropertyBound()) {
    OwnText = text;
    return;
  }
  if (TStreamableObject* obj = GetLinkedObject()) {
    const TPropInfo* p = ValueProperty.Resolve(*obj);
    if (p && p->Kind == TPropKind::Float)
      ValueProperty.Set(*obj, text.empty() ? 0.0 : std::stod(text));
    else
      ValueProperty.Set(*obj, text);
  }
}

uint8_t TFakeTextField::CheckText(const std::string& text, bool validateStrict, bool showErrMsg) {
  if (text != BadText) return TQKField::CheckText(text, validateStrict, showErrMsg);
  TCheckResult& r = CheckResult();
  r.SetId(ckWrongText);
  r.EnteredText = text;
  r.Level = CheckLevel;
  if (showErrMsg) ShowCheckResult();
  return ckWrongText;
}

}  // namespace hqz::test
