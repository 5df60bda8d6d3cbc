// The published properties of TQKField, shared by every typed field.
#include "core/objects/published.h"
#include "records/binding/field.h"
#include "records/binding/record_view_format.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

// An enumeration data member, published as an integer.
template <auto Member>
TPropInfo EnumProp(std::string name) {
  using C = typename TMemberOf<decltype(Member)>::Class;
  using V = typename TMemberOf<decltype(Member)>::Value;
  // Both lambdas reach the data member directly. A write casts the integer to the enumeration and
  // stores it; no setter of the field runs, so the controls are not refreshed by it.
  return {std::move(name), TPropKind::Integer,
          [](const TStreamableObject& o) { return TPropValue(static_cast<int64_t>(static_cast<const C&>(o).*Member)); },
          [](TStreamableObject& o, const TPropValue& v) { static_cast<C&>(o).*Member = static_cast<V>(v.AsInteger()); }};
}

}  // namespace

HQZ_DEFINE_CLASS(TQKField, TCustomQKField)

void TQKField::Publish(TPropertyTable& t) {
  using F = TCustomQKField;
  // The names are keys: GetPropInfo finds properties by them, for GetFloatPropValue among others,
  // so a changed name breaks callers that pass the old text. Accessor pairs run the field's
  // setters with their side effects, while EnumProp works on the bare member.
  t.Add(EnumProp<&F::LookUpReturnStr>("LookUpReturnStr"));
  // Reading gives the caption with its units filled in: "Mass %U" with units "kg" reads as "Mass
  // kg!=". SetCaption ignores that same text when it is written back, so the placeholder survives
  // a round trip.
  t.String("Caption", &F::GetCaption, &F::SetCaption);
  t.String("TabCaption", &F::GetTabCaption, &F::SetTabCaption);
  t.Boolean("TabEditStretch", &F::GetTabEditStretch, &F::SetTabEditStretch);
  // The getter falls back to the caption when there is no own hint. SetHint clears a text equal to
  // the stored caption, so for a plain own caption a value read and written back still leaves the
  // hint following the caption.
  t.String("Hint", &F::GetHintText, &F::SetHint);
  t.String("Units", &F::GetUnits, &F::SetUnits);
  t.Boolean("Enabled", &F::GetEnabled, &F::SetEnabled);
  t.Boolean("HasViewFormat", &F::HasViewFormat, &F::SetHasViewFormat);
  // Only a getter is given, unlike the object properties SourceField and LinkedQKField below,
  // which can be assigned.
  t.Add(ObjectProp("ViewFormat", &F::GetViewFormat));
  t.Boolean("Visible", &TQKField0::GetVisible, &TQKField0::SetVisible);
  t.Boolean("ColumnVisible", &TQKField0::GetColumnVisible, &TQKField0::SetColumnVisible);
  t.Boolean("DontCheckIsEmpty", &F::GetDontCheckIsEmpty, &F::SetDontCheckIsEmpty);
  t.Boolean("Required", &F::GetRequired, &F::SetRequired);
  t.Add(EnumProp<&F::RequiredMsgLevel>("RequiredMsgLevel"));
  t.Boolean("Calculated", &F::GetCalculated, &F::SetCalculated);
  // SetTextMode is an enumeration data member despite its name, hence EnumProp and no accessor
  // pair.
  t.Add(EnumProp<&F::SetTextMode>("SetTextMode"));
  t.String("ErrorMsg", &F::GetErrorMsg, &F::SetErrorMsg);
  t.Add(FieldProp<&F::SampleText>("SampleText", TPropKind::String));
  t.Integer("ErrorColor", &F::GetErrorColor, &F::SetErrorColor);
  // Reading and writing are not symmetric: the getter prefers the record's colour, while the
  // setter changes the field's own and may replace clNone by the design colour. FontColor reads in
  // the same order.
  t.Integer("BackGroundColor", &F::GetBackGroundColor, &F::SetBackGroundColor);
  t.Integer("FontColor", &F::GetFontColor, &F::SetFontColor);
  t.Integer("BtnStyle", &F::GetBtnStyle, &F::SetBtnStyle);
  t.Add(FieldProp<&F::HelpContext>("HelpContext", TPropKind::Integer));
  t.Integer("Alignment", &F::GetAlignment, &F::SetAlignment);
  t.Integer("MaxLength", &F::GetMaxLength, &F::SetMaxLength);
  t.Integer("CharCase", &F::GetCharCase, &F::SetCharCase);
  t.Integer("DisplayLength", &F::GetDisplayLength, &F::SetDisplayLength);
  // The getter is GetTabWidth, the same width that table-cell texts are padded to.
  t.Integer("TabDisplayLength", &F::GetTabWidth, &F::SetTabDisplayLength);
  t.Integer("TreeDisplayLength", &F::GetTreeDisplayLength, &F::SetTreeDisplayLength);
  t.Integer("TabPictureWidth", &F::GetTabPictureWidth, &F::SetTabPictureWidth);
  t.Integer("DisplayStyle", &F::GetDisplayStyle, &F::SetDisplayStyle);
  t.Add(EnumProp<&F::PullDownDisplayStyle>("PullDownDisplayStyle"));
  t.Integer("TabTextDisplayStyle", &F::GetTabTextDisplayStyle, &F::SetTabTextDisplayStyle);
  t.Boolean("StoreEnabled", &F::GetStoreEnabled, &F::SetStoreEnabled);
  t.Boolean("StoreForResEnabled", &F::GetStoreForResEnabled, &F::SetStoreForResEnabled);
  t.Event("OnChange", &F::OnChange);
  t.Event("OnCheckText", &F::OnCheckText);
  t.Event("OnDraw", &F::OnDraw);
  t.Event("OnGetValueFromFormula", &F::OnGetValueFromFormula);
  t.Event("OnGetText", &F::OnGetText);
  t.Event("OnGetHint", &F::OnGetHint);
  t.Event("OnGetValueHint", &F::OnGetValueHint);
  t.Event("OnSetText", &F::OnSetText);
  t.Event("OnPullDown", &F::OnPullDown);
  t.Event("OnGetTabCellStyle", &F::OnGetTabCellStyle);
  t.Event("OnGetGlyph", &F::OnGetGlyph);
  t.Event("OnHelp", &F::OnHelp);
  t.Event("OnBeforePullDown", &F::OnBeforePullDown);
  t.Event("OnBeforeHelp", &F::OnBeforeHelp);
  // Published as plain integers, these are bit masks: CopyInheritedProperties tests one bit per
  // option. The masks for events and for other properties are separate.
  t.Integer("InherOptions", &F::GetInherOptions, &F::SetInherOptions);
  t.Integer("InherEventOptions", &F::GetInherEventOptions, &F::SetInherEventOptions);
  t.Add(ObjectProp<F, F>("SourceField", &F::GetSourceField, &F::SetSourceField));
  // The first template argument names the class whose accessors are used, here the base TQKField0;
  // the second is the type of the linked object.
  t.Add(ObjectProp<TQKField0, F>("LinkedQKField", &TQKField0::GetLinkedQKField, &TQKField0::SetLinkedQKField));
  t.Event("OnControlEnter", &TQKField0::OnControlEnter);
  t.Event("OnControlExit", &TQKField0::OnControlExit);
}

}  // namespace hqz
