/*
 * Binds one record to the project's default bridges and feeds a table from the same lists. The
 * constructor creates the fields and installs the handlers; the table then asks for its row count
 * and for each row's bridge. The symbol's handlers find the row being edited through the record's
 * linked object, so they depend on that link being current. A typed symbol is checked against the
 * bridge's type, a picked one goes back through the field's callback, and a change on a listed
 * bridge starts the check of all data.
 */
#include "rooms/modules/def_bridge_record.h"

#include <string>

#include "catalogs/physics/modules/bridge_module.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "rooms/placed/default_bridges.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDefBridgeRecord, TComponent)

namespace {

// The verdict of a field check refused by its own handler.
constexpr uint8_t kRefused = 11;

// The field joins the record last, when its caption and property are set. It is left editable; the
// caller restricts it where needed.
template <class TField>
TField* AddField(TComponent& owner, TQKDBRecord& record, const char* name, const char* caption, const char* property) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetValueProperty(property);
  field->SetRecord(&record);
  return field;
}

}  // namespace

TDefBridgeRecord::TDefBridgeRecord(TDefaultBridgeLists& bridges) : bridges_(bridges) {
  SetName("DefThernalBridges");
  record_ = CreateComponent<TQKDBRecord>("R_DefThernalBridge");
  // The bridge type, shown twice (code and caption).
  PF_DTB_Typ = AddField<TPropertyLookUpField>(*this, *record_, "PF_DTB_Typ", "Typ mostka", "Typ");
  PF_DTB_Typ2 = AddField<TPropertyLookUpField>(*this, *record_, "PF_DTB_Typ2", "Typ mostka", "Typ");
  // Both fields read the same property and hold the type's id, which the look-up list turns into
  // text. The type is fixed by the row and cannot be edited here.
  for (TPropertyLookUpField* field : {PF_DTB_Typ, PF_DTB_Typ2}) {
    field->SetValueMode(vmItemId);
    field->SetReadOnly(true);
  }
  BindTypeLookUp();
  PF_DTB_Symbol = AddField<TPropertyStringField>(*this, *record_, "PF_DTB_Symbol", "Symbol mostka", "D_DisplaySymbol");
  PF_DTB_Symbol->SetDefaultValueProperty("DisplaySymbol");
  PF_DTB_Symbol->SetCharCase(ecUpperCase);
  PF_DTB_Symbol->SetRequired(false);
  PF_DTB_Symbol->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                      const std::string& text, uint8_t& result, bool& useDefaultProc) {
    // The field's own check is switched off here because the handler runs it itself through
    // DefaultCheckText.
    useDefaultProc = false;
    PF_DTB_SymbolCheckText(sender, showErrMsg, validateStrict, text, result);
  };
  PF_DTB_Symbol->OnChange = [this](TCustomQKField&) {
    // A change while no listed bridge is linked starts no check. The second test matters too:
    // calling an empty std::function throws.
    if (IsListed(LinkedBridge()) && OnCheckAllData) OnCheckAllData();
  };
  PF_DTB_Symbol->OnHelp = [this](TCustomQKField&, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
    PF_DTB_SymbolSelect(onSetText, text);
  };
  PF_DTB_Symbol->OnPullDown = [this](TCustomQKField&, const TQKFieldSetTextCallback& onSetText,
                                     const std::string& text, int32_t, int32_t, int32_t, int32_t) {
    PF_DTB_SymbolSelect(onSetText, text);
  };
  PF_TBPsiL = AddField<TPropertyFloatField>(*this, *record_, "PF_TBPsiL", "!^Y", "Psil");
  PF_TBPsiL->SetReadOnly(true);
  PF_TBPsiL->SetNumFp(3);

  table_ = CreateComponent<TDBTabData>("TD_DefThernalBridge");
  table_->SetQKDBRecord(record_);
  table_->SetQKDBRowRecord(record_);
  table_->SetTabTitle("Standardowe mostki cieplne"_cp);
  table_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    count = bridges_.ListedCount();
    // With no rows left the record must not keep pointing at a bridge that has gone from the list.
    if (count == 0) record_->FastLinkObject(nullptr);
  };
  table_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    // With three listed bridges, rows 0 to 2 give an object, while -1 and 3 give null.
    object = row >= 0 && row < bridges_.ListedCount() ? &bridges_.Listed(row) : nullptr;
  };
  table_->OnCellEnter = [this](TCustomTabData&, int32_t, int32_t) {
    PF_DTB_Typ->RefreshControls(false, false);
    PF_DTB_Typ2->RefreshControls(false, false);
  };
}

// Runs before the base class destroys the components, so record_ is still valid here.
TDefBridgeRecord::~TDefBridgeRecord() { record_->FastLinkObject(nullptr); }

// Looks the module up at the time of the call, so it has to be called again when the bridge module
// appears or goes. Without a module both fields get a null list.
void TDefBridgeRecord::BindTypeLookUp() {
  TDM_CatThermalBridge* module = DM_CatThermalBridge();
  for (TPropertyLookUpField* field : {PF_DTB_Typ, PF_DTB_Typ2})
    field->SetLookUp(module ? &module->LUp_Types() : nullptr);
}

void TDefBridgeRecord::DetachTable() {
  record_->FastLinkObject(nullptr);
  table_->SetUndoList(nullptr);
  table_->SetRedoList(nullptr);
}

TGlobalDatDefThermalBridge* TDefBridgeRecord::LinkedBridge() const {
  return dynamic_cast<TGlobalDatDefThermalBridge*>(record_->LinkedObject());
}

// Compares addresses, not symbols or types; null is never listed.
bool TDefBridgeRecord::IsListed(const TGlobalDatDefThermalBridge* bridge) const {
  for (int32_t i = 0; bridge && i < bridges_.ListedCount(); ++i)
    if (&bridges_.Listed(i) == bridge) return true;
  return false;
}

// The field's default check comes first, and the bridge check runs only on text that passed it and
// with a bridge linked. A result of 0 means accepted. showErrMsg decides about the display alone,
// not about the verdict.
void TDefBridgeRecord::PF_DTB_SymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                              const std::string& text, uint8_t& result) {
  result = sender.DefaultCheckText(text, validateStrict, false);
  const TGlobalDatDefThermalBridge* bridge = LinkedBridge();
  if (result == 0 && bridge &&
      !CheckGlobalDefaultBridgeSymbol(sender.GetTabCaption(), text, bridge->GetTyp(), CheckResult()))
    result = kRefused;
  if (showErrMsg && result != 0) ShowCheckResult();
}

// The bridge catalogue's selection, offering the bridges of the row's type and of type NC.
void TDefBridgeRecord::PF_DTB_SymbolSelect(const TQKFieldSetTextCallback& onSetText, const std::string& text) {
  TGlobalDatDefThermalBridge* bridge = LinkedBridge();
  TDM_CatThermalBridge* module = DM_CatThermalBridge();
  if (!bridge || !module) return;
  const std::string chosen = module->SelectDefaultBridge(text, bridge->GetTyp());
  // An unchanged symbol is not written back, so it causes no change.
  if (chosen != text && onSetText) onSetText(bridge, chosen, std::string());
}

}  // namespace hqz
