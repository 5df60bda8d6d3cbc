/*
 * Makes a font editable through a record. TFontObject publishes a font's name, size and style as
 * properties, and BuildFonts creates the fields that edit whichever font object the record is
 * linked to. Name and size go straight through the properties, while the style is translated
 * between its flags and the id of a look-up item.
 */
#include "shell/system_fonts.h"

#include "core/objects/properties.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/system_lookups.h"
#include "shell/system_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TFontObject, TStreamableObject)

void TFontObject::Publish(TPropertyTable& t) {
  // BuildFonts refers to "Name" and "Size" by these texts, so a renamed property must be renamed
  // there too.
  t.String("Name", &TFontObject::GetName, &TFontObject::SetName);
  t.Integer("Size", &TFontObject::GetSize, &TFontObject::SetSize);
  t.Integer("Style", &TFontObject::GetStyle, &TFontObject::SetStyle);
}

// Only an exact match of the whole set of flags counts; a combination not in the table gives id 0.
int32_t StyleIdOfStyle(TFontStyles style) {
  for (size_t id = 0; id < kStyleOfStyleId.size(); ++id)
    if (kStyleOfStyleId[id] == style) return static_cast<int32_t>(id);
  return 0;
}

// Ids outside the table give a style with no flags instead of reading past its end.
TFontStyles StyleOfStyleId(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(kStyleOfStyleId.size())) return 0;
  return kStyleOfStyleId[static_cast<size_t>(id)];
}

void TakeChosenFont(const TFont& chosen, TFont& font) {
  font.Name = chosen.Name;
  font.Style = chosen.Style;
  // A negative size becomes 10; zero is kept.
  font.Size = chosen.Size < 0 ? 10 : chosen.Size;
  // Set whatever character set the chosen font carries.
  font.Charset = EASTEUROPE_CHARSET;
}

namespace {

constexpr int32_t kMinFontSize = 2;
constexpr int32_t kMaxFontSize = 73;

// The font the record is linked to; null when none is or it is no font.
TFontObject* LinkedFont(const TCustomQKField& field) { return dynamic_cast<TFontObject*>(field.GetLinkedObject()); }

}  // namespace

void TDM_System::BuildFonts() {
  fonts_ = CreateComponent<TQKDBRecord>("R_Fonts");

  auto* name = CreateComponent<TPropertyStringField>("PF_Name");
  name->SetCaption("Czcionk&a"_cp);
  name->SetValueProperty("Name");
  name->SetLookUp(fontNames_);
  name->SetStoreEnabled(true);
  name->SetRecord(fonts_);
  fontName_ = name;

  auto* style = CreateComponent<TEventLookUpField>("PF_Style");
  style->SetCaption("&Styl czcionki"_cp);
  style->SetLookUp(fontStyles_);
  // With no font linked the field shows the no-value, and the set event below then drops the
  // entry.
  style->OnGetValue = [](TCustomQKField& sender, int32_t& value) {
    const TFontObject* font = LinkedFont(sender);
    value = font ? StyleIdOfStyle(font->Font().Style) : kNoValueInt;
  };
  style->OnSetValue = [](TCustomQKField& sender, int32_t value) {
    if (TFontObject* font = LinkedFont(sender)) font->Font().Style = StyleOfStyleId(value);
  };
  style->SetStoreEnabled(true);
  style->SetRecord(fonts_);
  fontStyle_ = style;

  auto* size = CreateComponent<TPropertyIntegerField>("PF_Size");
  size->SetCaption("&Wielkość"_cp);
  size->SetValueProperty("Size");
  size->SetMinValue(kMinFontSize);
  size->SetMaxValue(kMaxFontSize);
  size->SetBtnStyle(btnsSpin);
  size->SetLookUp(fontSizes_);
  size->SetStoreEnabled(true);
  size->SetRecord(fonts_);
  fontSize_ = size;
}

}  // namespace hqz
