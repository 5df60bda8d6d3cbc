// The records of the building-component module: the fields both component
// kinds share, the default bridges of the current component and the
// project's norm and ground settings.
#include <cmath>
#include <numbers>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/fields/field_typed.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// Creates the field as a component of the owner, named by the given name, and joins it to the
// record. Captions are written in the source as ordinary literals and pass through ToCp1250 here,
// so callers hand over the unconverted text. The field is already on the record when it is
// returned, and callers finish setting it up afterwards.
template <class TField>
TField* AddField(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetRecord(record);
  return field;
}

// The property is given by name as plain text, so the compiler cannot catch a misspelt one. A
// renamed property of the component has to be renamed in these calls too.
template <class TField>
TField* AddPropertyField(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption,
                         const char* property) {
  TField* field = AddField<TField>(owner, record, name, caption);
  field->SetValueProperty(property);
  return field;
}

// A float field bound to an input: the value, its formula text and the
// effective value shown while none is typed (each "" for none).
TPropertyFloatField* AddInputField(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption,
                                   const char* value, const char* formula, const char* shown, double min, double max,
                                   int32_t decimals) {
  auto* field = AddPropertyField<TPropertyFloatField>(owner, record, name, caption, value);
  // Empty text leaves a binding unset: PF_L passes "" as the last name, so it has a value and a
  // formula but no effective value to show.
  if (*formula) field->SetFormulaProperty(formula);
  if (*shown) field->SetDefaultValueProperty(shown);
  field->SetMinValue(min);
  field->SetMaxValue(max);
  field->SetNumFp(decimals);
  return field;
}

// For fields without a property name: unlike AddInputField it binds no value, formula or effective
// value. Units go through ToCp1250 here, so callers pass them unconverted, as in "°C".
TDataFloatField* AddDataFloat(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption,
                              const char* units, double min, double max, int32_t decimals) {
  auto* field = AddField<TDataFloatField>(owner, record, name, caption);
  field->SetUnits(ToCp1250(units));
  field->SetMinValue(min);
  field->SetMaxValue(max);
  field->SetNumFp(decimals);
  return field;
}

// The first and second number of a list text "a|b|c".
bool ListNumbers(const std::string& text, double& first, double& second) {
  // Without a bar the result is false and both outputs keep their old contents, so callers must
  // test the result before using them. Each of the two parts has to start with a number, because
  // std::stod throws on text it cannot read.
  const size_t bar = text.find('|');
  if (bar == std::string::npos) return false;
  const size_t bar2 = text.find('|', bar + 1);
  first = std::stod(text.substr(0, bar));
  // The second part ends at the next bar or at the end of the text. For "1.5|20|3" the bars are at
  // 3 and 6, so the length is 6 - 3 - 1 = 2 and the part is "20"; what follows the second bar is
  // ignored.
  second = std::stod(text.substr(bar + 1, bar2 == std::string::npos ? std::string::npos : bar2 - bar - 1));
  return true;
}

// Id of the ground kind whose conductivity and heat capacity the user types. It has to match the
// id of that item in LUp_GroundType.
constexpr int32_t kOtherGroundType = 3;
// Leaves room for rounding in L · H when a glass area is compared with it. With an area of 1.8 a
// glass area of 1.8 passes, while 1.80002 lies above 1.80001 and is refused.
constexpr double kGlassAreaTolerance = 0.00001;

}  // namespace

// Binds the fields to the component's properties by name and hooks the handlers further down. The
// lookups used here are passed as pointers, so they have to be created before this runs. The
// standard module's constructor uses PF_PictureSymbol, so this has to run before that module is
// constructed.
void TDM_CatBC::BuildCommonRecord() {
  TQKDBRecord* r = common_ = CreateComponent<TQKDBRecord>("R_CatItemCommon");
  // Symbol and producer show and edit the display forms.
  PF_Symbol = AddPropertyField<TPropertyStringField>(*this, r, "PF_Symbol", "Symbol", "DisplaySymbol");
  PF_Symbol->SetCharCase(ecUpperCase);
  PF_Symbol->SetMaxLength(10);
  // The handler takes over the whole check, since it turns the default procedure off and calls the
  // default check itself before looking for a duplicate symbol.
  PF_Symbol->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                                  uint8_t& result, bool& useDefaultProc) {
    PF_SymbolCheckText(sender, showErrMsg, validateStrict, text, result, useDefaultProc);
  };
  PF_Description = AddPropertyField<TPropertyStringField>(*this, r, "PF_Description", "Opis", "D_Description");
  PF_Description->SetMaxLength(40);
  PF_Description->SetRequired(false);
  PF_AddDescription =
      AddPropertyField<TPropertyStringField>(*this, r, "PF_AddDescription", "Dodatkowy opis", "AddDescription");
  PF_AddDescription->SetRequired(false);
  PF_Producer = AddPropertyField<TPropertyStringField>(*this, r, "PF_Producer", "Producent", "DisplayProducer");
  PF_Producer->SetMaxLength(20);
  PF_Producer->SetRequired(false);
  PF_ConstrType =
      AddPropertyField<TPropertyLookUpField>(*this, r, "PF_ConstrType", "Rodzaj konstrukcji", "D_ConstrType");
  PF_ConstrType->SetLookUp(LUp_ConstrType);
  PF_ConstrType->SetValueMode(vmItemId);
  PF_ConstrType->SetRequired(false);
  PF_CatSymbol = AddPropertyField<TPropertyStringField>(*this, r, "PF_CatSymbol", "Numer katalogowy", "CatSymbol");
  PF_CatSymbol->SetRequired(false);
  PF_NeedOrder = AddPropertyField<TPropertyBooleanField>(*this, r, "PF_NeedOrder", "Na zamówienie", "NeedOrder");
  PF_Removed = AddPropertyField<TPropertyBooleanField>(*this, r, "PF_Removed", "Wycofana z produkcji", "Removed");
  PF_Visible = AddPropertyField<TPropertyBooleanField>(*this, r, "PF_Visible", "Widoczna", "Visible");
  PF_Predefinied = AddPropertyField<TPropertyBooleanField>(*this, r, "PF_Predefinied", "Predefiniowana", "Predefinied");
  PF_Predefinied->SetReadOnly(true);
  PF_FSet = AddPropertyField<TPropertyBooleanField>(*this, r, "PF_FSet", "Przegroda z podanymi wymiarami", "FSet");
  PFL_Dimensions = AddField<TLabelField>(*this, r, "PFL_Dimensions", "Wymiary");
  PF_L = AddInputField(*this, r, "PF_L", "L", "L", "ForL", "", 0.01, 1000, 2);
  PF_H = AddInputField(*this, r, "PF_H", "H", "H", "ForH", "", 0.01, 1000, 2);
  // L and H share the handler of the glass share. A new dimension changes the total area, so for a
  // component with given dimensions the typed glass area is cleared and the glass follows the
  // share again.
  for (TPropertyFloatField* f : {PF_L, PF_H}) {
    f->SetUnits("m");
    f->SetRequired(false);
    f->OnChange = [this](TCustomQKField& sender) { PF_GlassShareChange(sender); };
  }
  PF_F = AddField<TCalculatedField>(*this, r, "PF_F", "Powierzchnia A!-s");
  PF_F->SetUnits("m!+2!="_cp);
  PF_F->SetNumFp(2);
  // The area is worked out from PF_L and PF_H by PF_FCalculate, so it has no value of its own to
  // keep.
  PF_F->SetStoreEnabled(false);
  PF_F->OnCalculate = [this](TCustomQKField& sender, double& result) { PF_FCalculate(sender, result); };
  PFL_Glass = AddField<TLabelField>(*this, r, "PFL_Glass", "Przeszklenie");
  PF_HasGlass = AddPropertyField<TPropertyBooleanField>(*this, r, "PF_HasGlass", "Przeszklenie", "HasGlass");
  PF_HasGlass->SetReadOnly(true);
  // Given in percent from 0 to 100, not as a fraction. It is one half of a pair with PF_FGlass:
  // the handlers of the two fields clear each other's entry, so that one of them leads.
  PF_GlassShare = AddInputField(*this, r, "PF_GlassShare", "Udział przeszklenia", "D_GlassShare", "D_ForGlassShare",
                                "GlassShare", 0, 100, 1);
  PF_GlassShare->SetUnits("%");
  PF_GlassShare->OnChange = [this](TCustomQKField& sender) { PF_GlassShareChange(sender); };
  PF_FGlass =
      AddInputField(*this, r, "PF_FGlass", "Powierzchnia szyb", "D_FGlass", "D_ForFGlass", "FGlass", 0, 9999.99, 2);
  PF_FGlass->SetUnits("m!+2!="_cp);
  PF_FGlass->OnChange = [this](TCustomQKField& sender) { PF_FGlassChange(sender); };
  // The strictness flag of the caller is dropped on purpose of the signature: PF_FGlassCheckText
  // takes no such argument and runs the default check strictly each time.
  PF_FGlass->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool, const std::string& text,
                                  uint8_t& result, bool& useDefaultProc) {
    PF_FGlassCheckText(sender, showErrMsg, text, result, useDefaultProc);
  };
  PF_Ggl = AddInputField(*this, r, "PF_Ggl", "g", "D_Ggl", "D_ForGgl", "Ggl", 0.01, 1, 2);
  PF_GlTyp = AddPropertyField<TPropertyLookUpField>(*this, r, "PF_GlTyp", "Rodzaj szyb", "D_GlTyp");
  PF_GlTyp->SetLookUp(LUp_GlTypNew);
  PF_GlTyp->SetValueMode(vmItemId);
  PF_Emis = AddInputField(*this, r, "PF_Emis", "Emisyjność", "D_Emis", "D_ForEmis", "Emis", 0.04, 0.98, 2);
  PF_SolAbs = AddInputField(*this, r, "PF_SolAbs", "Absorpcyjność", "D_SolAbs", "D_ForSolAbs", "SolAbs", 0, 1, 2);
  PF_Fshgl = AddInputField(*this, r, "PF_Fshgl", "F!-sh,gl", "D_Fshgl", "D_ForFshgl", "Fshgl", 0, 1, 2);
  // Starts locked, because no shading device has been chosen yet. The OnChange handler of
  // PF_FshglTyp unlocks it.
  PF_Fshgl->SetReadOnly(true);
  PF_FshglTyp =
      AddPropertyField<TPropertyLookUpField>(*this, r, "PF_FshglTyp", "Urządzenie zacieniające", "D_FshglTyp");
  PF_FshglTyp->SetLookUp(LUp_FshglTyp);
  PF_FshglTyp->SetValueMode(vmItemId);
  // Shading by a factor of its own is typed only with a device chosen.
  PF_FshglTyp->OnChange = [this](TCustomQKField&) {
    const int32_t typ = PF_FshglTyp->GetAsInteger();
    // An empty choice and id 0 both lock the factor; an id such as 2 opens it for typing. The
    // empty value is tested separately because it is not 0.
    PF_Fshgl->SetReadOnly(IsNoValueInt(typ) || typ == 0);
  };
  PF_ExternalSurfaceTyp = AddPropertyField<TPropertyLookUpField>(*this, r, "PF_ExternalSurfaceTyp",
                                                                 "Powierzchnia zewnętrzna", "D_ExternalSurfaceTyp");
  PF_ExternalSurfaceTyp->SetValueMode(vmItemId);
  PF_CalcNonTransparentQsolTyp = AddPropertyField<TPropertyLookUpField>(*this, r, "PF_CalcNonTransparentQsolTyp",
                                                                        "Zyski ciepła przez przegrody nieprzezroczyste",
                                                                        "D_CalcNonTransparentQsolTyp");
  PF_CalcNonTransparentQsolTyp->SetLookUp(LUp_CalcNonTransparentQsolType);
  PF_CalcNonTransparentQsolTyp->SetValueMode(vmItemId);
  PFL_QsolData = AddField<TLabelField>(*this, r, "PFL_QsolData", "Dane słoneczne");
  PFL_DefhermalBridges = AddField<TLabelField>(*this, r, "PFL_DefhermalBridges", "Standardowe mostki cieplne");
  PF_PictureSymbol = AddPropertyField<TPropertyStringField>(*this, r, "PF_PictureSymbol", "Obrazek", "PictureSymbol");
  PF_PictureSymbol->SetRequired(false);
  for (TPropertyLookUpField* f : {PF_GlTyp, PF_FshglTyp, PF_ExternalSurfaceTyp, PF_CalcNonTransparentQsolTyp})
    f->SetRequired(false);
  // For PF_FGlass this is only the starting state: PF_FGlassCheckText sets the required flag anew
  // at each check, depending on whether the total area is known.
  for (TPropertyFloatField* f : {PF_GlassShare, PF_FGlass, PF_Ggl, PF_Emis, PF_SolAbs, PF_Fshgl}) f->SetRequired(false);
  // The casts give the list one element type. The fields are of different classes, and a braced
  // list in a range-based for cannot be deduced from mixed pointer types.
  for (TCustomQKField* f : {static_cast<TCustomQKField*>(PF_AddDescription), static_cast<TCustomQKField*>(PF_Visible),
                            static_cast<TCustomQKField*>(PF_PictureSymbol)})
    f->SetVisible(false);
}

// The fields of this record keep no bound property. Their handlers ask CurrentDefBridge() at each
// read or write, so they follow the current row by themselves, and each handler has to cope with a
// null bridge.
void TDM_CatBC::BuildDefBridgeRecord() {
  TQKDBRecord* r = defBridge_ = CreateComponent<TQKDBRecord>("R_DefThernalBridge");
  // The bridge type, shown twice (code and caption).
  for (TEventLookUpField** slot : {&PF_DTB_Typ, &PF_DTB_Typ2}) {
    *slot = AddField<TEventLookUpField>(*this, r, slot == &PF_DTB_Typ ? "PF_DTB_Typ" : "PF_DTB_Typ2", "Typ mostka");
    (*slot)->SetValueMode(vmItemId);
    (*slot)->SetReadOnly(true);
    (*slot)->SetLookUp(bridgeTypesAll_);
    (*slot)->OnGetValue = [this](TCustomQKField&, int32_t& value) {
      const TDatDefBCThermalBridge* bridge = CurrentDefBridge();
      // Without a current bridge the field gets the no-value marker instead of a type id, so it
      // cannot be taken for a real type.
      value = bridge ? bridge->GetTyp() : kNoValueInt;
    };
  }
  // The bridge's own symbol, else the project's default bridge of its type.
  PF_DTB_Symbol = AddField<TEventStringField>(*this, r, "PF_DTB_Symbol", "Symbol mostka");
  PF_DTB_Symbol->SetCharCase(ecUpperCase);
  PF_DTB_Symbol->SetRequired(false);
  PF_DTB_Symbol->OnGetText = [this](TCustomQKField&, std::string& text, bool, bool& useDefaultProc) {
    const TDatDefBCThermalBridge* bridge = CurrentDefBridge();
    useDefaultProc = false;
    text = bridge ? bridge->GetDisplaySymbol() : std::string();
  };
  // A text set while there is no current bridge is dropped. The default procedure is off in either
  // case, so the bridge is the only place the text goes to.
  PF_DTB_Symbol->OnSetText = [this](TCustomQKField&, const std::string& text, bool& useDefaultProc) {
    useDefaultProc = false;
    if (TDatDefBCThermalBridge* bridge = CurrentDefBridge()) bridge->SetD_DisplaySymbol(text);
  };
  PF_DTB_Symbol->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                      const std::string& text, uint8_t& result, bool& useDefaultProc) {
    PF_DTB_SymbolCheckText(sender, showErrMsg, validateStrict, text, result, useDefaultProc);
  };
  PF_TBPsiL = AddField<TEventFloatField>(*this, r, "PF_TBPsiL", "!^Y");
  PF_TBPsiL->SetReadOnly(true);
  PF_TBPsiL->SetNumFp(3);
  PF_TBPsiL->OnGetValue = [this](TCustomQKField&, double& value) {
    const TDatDefBCThermalBridge* bridge = CurrentDefBridge();
    value = bridge ? bridge->GetPsil() : kNoValueFloat;
  };

  // The table uses one record both as its record and as its row record, so the same fields serve
  // the rows and the current bridge.
  TDBTabData& table = *(defBridgeTable_ = CreateComponent<TDBTabData>("TD_DefThernalBridge"));
  table.SetQKDBRecord(r);
  table.SetQKDBRowRecord(r);
  table.SetTabTitle("Standardowe mostki cieplne"_cp);
  table.OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    TCatBCItem* item = CurrentItem();
    count = item ? item->BridgesViewCount() : 0;
    // With no rows there is no bridge to link, so the record is unlinked here. Otherwise it could
    // go on pointing to a bridge of the component that was current before.
    if (count == 0) defBridge_->FastLinkObject(nullptr);
  };
  table.OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    TCatBCItem* item = CurrentItem();
    object = item ? item->BridgesViewItem(row) : nullptr;
  };
  // Entering a cell may mean another row, and the type fields get their values from OnGetValue, so
  // their controls have to be told to read them again.
  table.OnCellEnter = [this](TCustomTabData&, int32_t, int32_t) {
    PF_DTB_Typ->RefreshControls(false, false);
    PF_DTB_Typ2->RefreshControls(false, false);
  };
}

// These fields hold project settings rather than properties of a component, so no property names
// are bound. Most changes end in RecheckAllData, because the ground data and the norm concern the
// whole project and not just the current component.
void TDM_CatBC::BuildDataRecord() {
  TQKDBRecord* r = data_ = CreateComponent<TQKDBRecord>("R_Data");
  PF_QNorm = AddField<TDataLookUpField>(*this, r, "PF_QNorm", "Norma na !^F");
  auto* norms = CreateComponent<TLookUp>("LUp_QNorm");
  norms->BeginUpdate();
  // The ids are what PF_QNorm yields, because its value mode is the item id: choosing the second
  // entry puts 1 into qNorm_. New entries need ids that agree with the constants qNorm_ is
  // compared with.
  norms->GetItemList().Add(std::make_unique<TLookUpItem>("PN-B-03406", 0));
  norms->GetItemList().Add(std::make_unique<TLookUpItem>("PN-EN 12831:2006", 1));
  norms->EndUpdate();
  PF_QNorm->SetLookUp(norms);
  PF_QNorm->SetValueMode(vmItemId);
  PF_QNorm->OnChange = [this](TCustomQKField& sender) { PF_QNormChange(sender); };
  PF_QNorm->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool, const std::string& text,
                                 uint8_t& result, bool& useDefaultProc) {
    PF_QNormCheckText(sender, showErrMsg, text, result, useDefaultProc);
  };
  PF_GroundType = AddField<TDataLookUpField>(*this, r, "PF_GroundType", "Rodzaj gruntu");
  PF_GroundType->SetLookUp(LUp_GroundType);
  // The value has to be the id and not the position in the list, since PF_GroundTypeChange
  // compares it with kOtherGroundType and passes it to ItemById.
  PF_GroundType->SetValueMode(vmItemId);
  PF_GroundType->OnChange = [this](TCustomQKField& sender) { PF_GroundTypeChange(sender); };
  PF_Tg = AddDataFloat(*this, r, "PF_Tg", "Temperatura gruntu", "°C", -50, 50, 1);
  PF_Tg->DefaultValue = 8;
  PF_LambdaGr =
      AddDataFloat(*this, r, "PF_LambdaGr", "Współczynnik przewodzenia ciepła !^l!~!-g!=", "W/(m·K)", 0.1, 10, 2);
  PF_LambdaGr->SetFormulaEnabled(true);
  PF_HeatCapacity = AddDataFloat(*this, r, "PF_HeatCapacity", "Pojemność cieplna", "MJ/(m!+3!=·K)", 0.5, 4, 2);
  PF_HPeridicPenetration =
      AddDataFloat(*this, r, "PF_HPeridicPenetration", "Głębokość okresowego wnikania ciepła !^d", "m", 0.01, 50, 3);
  // Nothing is typed here: PF_LambdaGrChange works the depth out from the conductivity and the
  // heat capacity.
  PF_HPeridicPenetration->SetReadOnly(true);
  PF_A = AddDataFloat(*this, r, "PF_A", "A!-g", "m!+2!=", 0.1, 99999.9, 1);
  PF_P = AddDataFloat(*this, r, "PF_P", "P!-g", "m", 0.1, 9999.9, 1);
  for (TDataFloatField* f : {PF_A, PF_P}) f->SetRequired(false);
  PF_LambdaGr->OnChange = [this](TCustomQKField& sender) { PF_LambdaGrChange(sender); };
  // The depth depends on both values, so they share one handler. The assignment copies what
  // PF_LambdaGr holds at this moment, so it must stay below the line that sets it.
  PF_HeatCapacity->OnChange = PF_LambdaGr->OnChange;
  // No other field is derived from these four, so a change only has to run the checks again.
  for (TDataFloatField* f : {PF_Tg, PF_HPeridicPenetration, PF_A, PF_P})
    f->OnChange = [this](TCustomQKField& sender) { PF_RecheckChange(sender); };
  PF_CorrectTg = AddField<TDataBooleanField>(*this, r, "PF_CorrectTg", "Koryguj błąd temperatury gruntu");
  PF_CorrectRg = AddField<TDataBooleanField>(*this, r, "PF_CorrectRg", "Koryguj błąd oporu gruntu");
  PF_CorrectRg->OnChange = [this](TCustomQKField& sender) { PF_CorrectRgChange(sender); };
  PF_CorrectedRGmax = AddDataFloat(*this, r, "PF_CorrectedRGmax", "R!-g,max", "m!+2!=·K/W", 0.5, 10, 2);
  PF_CorrectedRGmax->DefaultValue = 2;
}

// ---- handlers of R_Data ----

void TDM_CatBC::PF_QNormChange(TCustomQKField&) {
  // The new norm is stored before the callback, the refresh and the recheck, so that code reading
  // qNorm_ during these calls sees the new choice and not the previous one.
  qNorm_ = PF_QNorm->GetAsInteger();
  if (OnQNormChanged) OnQNormChanged();
  common_->RefreshViews(-1, false);
  RecheckAllData();
}

// While certificates are being calculated, only the norm with id kQNormEN12831 is accepted. The
// check works on the typed text and looks the item up from it, because the field need not hold the
// new choice yet.
void TDM_CatBC::PF_QNormCheckText(TCustomQKField& sender, bool showErrMsg, const std::string& text, uint8_t& result,
                                  bool& useDefaultProc) {
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, true, false);
  if (result == 0 && ProjectSwitches.CalculatingCertificates) {
    const int32_t index = PF_QNorm->IndexOfText(text);
    // IndexOfText can give a negative index for text that matches no entry. The item is then null
    // and the norm test is skipped, leaving the result of the default check.
    const TCustomLookUpItem* item = index >= 0 ? PF_QNorm->GetLookUp()->Items(index) : nullptr;
    if (item && item->GetId() != kQNormEN12831) {
      // The message is put into the shared check result before result becomes non-zero, since
      // ShowCheckResult below takes no arguments and reports what is stored there.
      CheckResult().SetMessageId(fvkLookUp, kMsgNormBlocksCertificates);
      result = 11;
    }
  }
  if (showErrMsg && result != 0) ShowCheckResult();
}

// Opens the conductivity and heat capacity for typing only for the user's own kind, fills them
// from the chosen item and then brings the depth up to date. The item's id text carries both
// numbers in the form ListNumbers reads, conductivity first.
void TDM_CatBC::PF_GroundTypeChange(TCustomQKField&) {
  const int32_t kind = PF_GroundType->GetAsInteger();
  const bool other = kind == kOtherGroundType;
  PF_LambdaGr->SetReadOnly(!other);
  PF_HeatCapacity->SetReadOnly(!other);
  PF_HPeridicPenetration->SetFontColor(PF_LambdaGr->GetFontColor());
  // An empty choice never reaches ItemById. With a null item the two values stay as they are and
  // only the depth and the checks are renewed.
  const TCustomLookUpItem* item = IsNoValueInt(kind) ? nullptr : LUp_GroundType->ItemById(kind);
  double lambda = 0, heatCapacity = 0;
  // A chosen kind gives its values; the user's own kind keeps what was typed.
  if (item && ListNumbers(item->GetIdStr(), lambda, heatCapacity) &&
      (!other || PF_LambdaGr->IsEmpty() || PF_HeatCapacity->IsEmpty())) {
    // For the user's own kind one empty value is enough to refill both. With a conductivity of 2
    // typed and the heat capacity empty, the 2 is replaced by the item's number as well.
    PF_LambdaGr->SetAsFloat(lambda);
    PF_HeatCapacity->SetAsFloat(heatCapacity);
  }
  // Called directly so that the depth and the checks are renewed even when no number was filled
  // in, for example when the user's own kind keeps its two values.
  PF_LambdaGrChange(*PF_LambdaGr);
}

// Derives the depth of periodic penetration from both ground values. With λ = 2 W/(m·K) and a heat
// capacity of 2 MJ/(m³·K) it is √(6.3e7 / 6.283e6) = √10.03, shown as 3.167 m.
void TDM_CatBC::PF_LambdaGrChange(TCustomQKField&) {
  const double lambda = PF_LambdaGr->GetAsFloat(), heatCapacity = PF_HeatCapacity->GetAsFloat();
  // Both values have to be present, and a heat capacity of zero would divide by zero. If the test
  // fails, the depth keeps its previous value.
  if (!IsNoValueFloat(lambda) && !IsNoValueFloat(heatCapacity) && heatCapacity > 0) {
    // δ of the yearly period: √(λ·T / (π·ρc)) with T = 3.15e7 s and ρc in J/(m³·K).
    const double delta = std::sqrt(lambda * 3.15e7 / (std::numbers::pi * heatCapacity * 1000000));
    PF_HPeridicPenetration->SetAsFloat(delta);
  }
  // Stands outside the condition, so the checks also run after a value was cleared and no new
  // depth could be worked out.
  RecheckAllData();
}

void TDM_CatBC::PF_RecheckChange(TCustomQKField&) { RecheckAllData(); }

void TDM_CatBC::PF_CorrectRgChange(TCustomQKField&) {
  // The upper limit of the ground resistance matters only while the correction is on, so its field
  // is enabled and disabled with it.
  PF_CorrectedRGmax->SetEnabled(PF_CorrectRg->GetAsBoolean());
  RecheckAllData();
}

// ---- handlers of R_CatItemCommon ----

void TDM_CatBC::PF_FCalculate(TCustomQKField&, double& result) {
  const double l = PF_L->GetAsFloat(), h = PF_H->GetAsFloat();
  // One missing dimension makes the area missing too, so the no-value marker is never multiplied.
  // L = 1.2 and H = 1.5 give 1.8. PF_FGlassChange and PF_FGlassCheckText rely on an empty area
  // meaning that it is unknown.
  result = IsNoValueFloat(l) || IsNoValueFloat(h) ? kNoValueFloat : l * h;
}

// Also runs for a change of L or H. For a component with given dimensions it makes the share lead
// over the glass area, then passes the change on to the module of the component's kind.
void TDM_CatBC::PF_GlassShareChange(TCustomQKField&) {
  TCatBCItem* item = CurrentItem();
  if (item && item->GetFSet() && !inGlassChange_) {
    // Clearing the glass area can set off PF_FGlassChange, which would clear the share in turn.
    // The flag makes the inner call skip that part, so the entry just made survives.
    inGlassChange_ = true;
    // The glass area follows the share from now on.
    PF_FGlass->SetAsFloat(kNoValueFloat);
    inGlassChange_ = false;
  }
  // The change is reported even when the glass part was skipped. The standard module sets
  // StandardModule to null when it is destroyed, and from then on nothing is passed on.
  if (StandardModule && item) ItemChanged(item->IsMultilayer() ? *MultilayerModule : *StandardModule, item);
}

// The counterpart of PF_GlassShareChange: a glass area entered for a component with given
// dimensions makes the area lead and clears the share. The same flag stops the two handlers from
// undoing each other.
void TDM_CatBC::PF_FGlassChange(TCustomQKField&) {
  TCatBCItem* item = CurrentItem();
  if (item && item->GetFSet() && !inGlassChange_) {
    inGlassChange_ = true;
    // Without a total area, or with no formula text in the field, the glass area cannot lead. It
    // is reset and the share is left alone.
    if (PF_F->IsEmpty() || PF_FGlass->GetFormula().empty())
      PF_FGlass->Reset();
    else
      PF_GlassShare->SetAsFloat(kNoValueFloat);  // the share follows the area
    inGlassChange_ = false;
  }
  if (StandardModule && item) ItemChanged(item->IsMultilayer() ? *MultilayerModule : *StandardModule, item);
}

// A glass area may not exceed the total area L · H. If the total is unknown, only the default
// check applies.
void TDM_CatBC::PF_FGlassCheckText(TCustomQKField& sender, bool showErrMsg, const std::string& text, uint8_t& result,
                                   bool& useDefaultProc) {
  useDefaultProc = false;
  const double area = PF_F->GetAsFloat();
  // Set before the default check so that this check already works with the new state: once the
  // total area is known the glass area is required, otherwise it may stay empty.
  sender.SetRequired(!IsNoValueFloat(area));
  result = sender.DefaultCheckText(text, true, false);
  double glass = kNoValueFloat;
  // The number comes from the text being checked, not from the field, which may still hold the
  // previous value. Text that gives no number skips the comparison with the total area.
  if (result == 0 && !IsNoValueFloat(area) && EvaluateFieldText(sender, text, glass) && !IsNoValueFloat(glass) &&
      glass > area + kGlassAreaTolerance) {
    CheckResult().SetMessageId(fvkFloat, kMsgGlassAreaAboveArea);
    result = 11;
  }
  if (showErrMsg && result != 0) ShowCheckResult();
}

void TDM_CatBC::PF_SymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                   const std::string& text, uint8_t& result, bool& useDefaultProc) {
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, validateStrict, false);
  // The question goes to the first catalogue of the chain and not to the component's own one. The
  // component is passed along with the text, and one that belongs to no catalogue is not checked
  // for duplicates.
  if (result == 0)
    if (TCatBCItem* item = CurrentItem())
      if (TCustomCat* cat = item->GetCat())
        result = static_cast<uint8_t>(cat->GetFirstInChain()->CheckDuplicateSymbol(text, item));
  if (showErrMsg && result != 0) ShowCheckResult();
}

void TDM_CatBC::PF_DTB_SymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                       const std::string& text, uint8_t& result, bool& useDefaultProc) {
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, validateStrict, false);
  TDatDefBCThermalBridge* bridge = CurrentDefBridge();
  // The bridge's type is part of the test, so the same symbol can be accepted for one row and
  // refused for another. CheckResult() is handed over to be filled, and ShowCheckResult reports it
  // below.
  if (result == 0 && bridge && !CheckDefaultBridgeSymbol(text, bridge->GetTyp(), CheckResult())) result = 11;
  if (showErrMsg && result != 0) ShowCheckResult();
}

}  // namespace hqz
