// The records of error lists, of the columns of catalogue and lookup tree
// lists, and of the spreadsheet file name.
#include <string>

#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_string.h"
#include "shell/system_module.h"
#include "shell/system_seams.h"

namespace hqz {
namespace {

// The caption and the property name are set before the field joins the record, so the record
// receives a finished field. The property must be one that the linked object publishes under
// exactly this name, such as ShowCheckBox. The owner keeps the field; the returned pointer is only
// for further setup.
template <class TField>
TField* AddPropertyField(TComponent& owner, TQKDBRecord* record, const char* name, TCpText caption,
                         const char* property) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(caption);
  field->SetValueProperty(property);
  field->SetRecord(record);
  return field;
}

// The spreadsheet save dialog on the field's text; the name chosen goes to
// the control that asked (or into the field).
void ChooseSpreadsheetFile(TCustomQKField& field, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
  // The dialog works on a copy of the text, so a cancelled dialog or an absent printing module
  // leaves both the field and the asking control untouched.
  ISystemPrinting* printing = SystemPrinting();
  std::string fileName = text;
  if (!printing || !printing->SelectSpreadsheetFile(fileName)) return;
  if (onSetText)
    onSetText(&field, fileName, {});
  else
    field.SetText(fileName);
}

}  // namespace

// Most fields made here are kept in no member and are reached through their record; only the
// spreadsheet file name has its own pointer. The constructor must call this before it publishes
// the lookup columns record.
void TDM_System::BuildListRecords() {
  errListConfig_ = CreateComponent<TQKDBRecord>("R_ErrListConfig");
  AddPropertyField<TPropertyBooleanField>(*this, errListConfig_, "PF_ErrListShowCheckBox",
                                          "Pokazuj zaznaczenia błędów"_cp, "ShowCheckBox");
  AddPropertyField<TPropertyBooleanField>(*this, errListConfig_, "PF_ErrListShowHelpBtn", "Pokazuj przyciski pomocy"_cp,
                                          "ShowHelpBtn");
  AddPropertyField<TPropertyBooleanField>(*this, errListConfig_, "PF_ErrListShowUnderline",
                                          "Podkreślaj wskazany błąd"_cp, "ShowUnderline");

  catTreeListColumns_ = CreateComponent<TQKDBRecord>("R_CatTreeListColumns");
  auto* symbol =
      AddPropertyField<TPropertyStringField>(*this, catTreeListColumns_, "PF_Symbol", "Symbol"_cp, "DisplaySymbol");
  // Tree lists get narrower columns than tables: 15 against 20 for the symbol, 20 against 50 for
  // the description.
  symbol->SetTabDisplayLength(20);
  symbol->SetTreeDisplayLength(15);
  auto* description =
      AddPropertyField<TPropertyStringField>(*this, catTreeListColumns_, "PF_Description", "Opis"_cp, "Description");
  description->SetTabDisplayLength(50);
  description->SetTreeDisplayLength(20);
  // The hint joins both columns: symbol " A1 " and description "Pump" give "!BA1!b", a line break,
  // then "Pump". The captured description pointer stays usable because the module owns both
  // fields. Clearing useDefaultProc keeps this text in place of the default one.
  symbol->OnGetValueHint = [description](TCustomQKField& sender, std::string& text, bool& useDefaultProc) {
    text = "!B" + TrimStr(sender.GetAsString()) + "!b\r\n" + TrimStr(description->GetAsString());
    useDefaultProc = false;
  };

  catLookTreeListColumns_ = CreateComponent<TQKDBRecord>("R_CatLookTreeListColumns");
  auto* caption =
      AddPropertyField<TPropertyStringField>(*this, catLookTreeListColumns_, "PF_Caption", "Symbol"_cp, "Caption");
  caption->SetMaxLength(20);
  caption->SetTreeDisplayLength(15);

  standardFiles_ = CreateComponent<TQKDBRecord>("R_StandardFiles");
  // This field is given no property name, unlike the column fields above, so no linked object has
  // to supply its text.
  auto* fileName = CreateComponent<TDataStringField>("PF_ExcellFileName");
  fileName->SetCaption("Nazwa pliku"_cp);
  fileName->SetBtnStyle(btnsDots);
  // The dots button and the help request both open the same dialog; the four numbers passed with
  // the pull-down are not needed for it.
  fileName->OnPullDown = [](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text,
                            int32_t, int32_t, int32_t, int32_t) { ChooseSpreadsheetFile(sender, onSetText, text); };
  fileName->OnHelp = [](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
    ChooseSpreadsheetFile(sender, onSetText, text);
  };
  fileName->SetRecord(standardFiles_);
  excellFileName_ = fileName;
}

}  // namespace hqz
