// The layer record R_MatLayer of the material module: the fields through
// which the layer tables of multilayer components edit their layers, and
// the check of the layer symbol.
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_record_fields.h"
#include "core/checks/check_result.h"
#include "core/drawing/markup.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

// One row of kCalculated. BuildLayerRecord turns each row into a field called Name that shows the
// layer's property Property. Name is also compared there to find the place of the μ field, so
// renaming PF_LayerDelta means changing that comparison and the look-up in PF_LayerMiCalculate
// too.
struct TLayerFloatDef {
  const char* Name;
  TCpText Caption;
  const char* Property;
  TCpText Units;
  int32_t NumFp;
};

// The calculated fields of a layer row, in record order after the description.
constexpr TLayerFloatDef kCalculated[] = {
    {"PF_LayerLambda", "!^l"_cp, "Lambda", "W/(m·K)"_cp, 3},
    {"PF_LayerRo", "!^r"_cp, "Ro", "kg/m!+3"_cp, 0},
    {"PF_LayerCW", "c!-p"_cp, "CW", "kJ/(kg·K)"_cp, 3},
    {"PF_LayerR", "R"_cp, "R", "m!+2!=·K/W"_cp, 3},
    {"PF_LayerRcor", "R!-cor"_cp, "Rcor", "m!+2!=·K/W"_cp, 3},
    {"PF_LayerDelta", "!^d"_cp, "Delta", "µg/(m·h·Pa)"_cp, 2},
    {"PF_LayerRp", "Z"_cp, "Rp", "m!+2!=h·Pa/g"_cp, 1},
    {"PF_LayerRpcor", "Z!-cor"_cp, "Rpcor", "m!+2!=h·Pa/g"_cp, 1},
};

constexpr int32_t kLayerSymbolLength = 100;
// The level byte whose light colour marks a layer row without δ.
constexpr uint8_t kMissingDeltaLevel = 6;
// The cell style that takes no input.
constexpr char kImposedThicknessStyle = 'D';

}  // namespace

// Needs the record from BuildLayerRecord, and a field still called PF_LayerD, since neither
// pointer is tested. A null varCat, or a catalogue that does not implement IVariablesCatalogue,
// makes the cast give null, so the layers are then left without variables.
void TDM_CatMat::SetLayerVariables(TCustomCat* varCat) {
  layerRecord_->FindField("PF_LayerD")->SetCat(varCat);
  // The layers evaluate their thickness themselves, with the same variables.
  PhysicsGlobals().LayerVariables = dynamic_cast<IVariablesCatalogue*>(varCat);
}

// Runs in the constructor after usedMat_ has been created, because the symbol field takes that
// list as its look-up. The fields join the record in the order of their SetRecord calls.
void TDM_CatMat::BuildLayerRecord() {
  layerRecord_ = CreateComponent<TQKDBRecord>("R_MatLayer");
  TQKDBRecord& record = *layerRecord_;

  auto& symbol = *CreateComponent<TPropertyStringField>("PF_LayerSymbol");
  symbol.SetCaption("Symbol");
  symbol.SetValueProperty("D_DisplaySymbol");
  symbol.SetDefaultValueProperty("DisplaySymbol");
  symbol.SetCharCase(ecUpperCase);
  symbol.SetMaxLength(kLayerSymbolLength);
  symbol.SetDisplayLength(13);
  symbol.SetBtnStyle(btnsArrowDown);
  symbol.SetDisplayStyle(dsCaptionGlyph);
  // Only the homogeneous catalogue is named here; the heterogeneous one is reached through the
  // link that DataModuleCreate sets later.
  symbol.SetCat(&lam_.Cat());
  symbol.SetLookUp(usedMat_);
  symbol.SetHint(std::string(
      "Symbol materiału budowlanego, z którego zbudowana jest bieżąca warstwa w przegrodzie.\r\n"
      "Klawisz !BF1!b przywołuje dialog !LDataIns_CatMat¤Katalog materiałów!l ułatwiający wybór materiału."_cp));
  symbol.OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                              uint8_t& result, bool& useDefault) {
    PF_LayerSymbolCheckText(sender, showErrMsg, validateStrict, text, result, useDefault);
  };
  // An empty answer from SelectMaterial means that nothing was chosen; the callback is then not
  // called and the entered text stays as it is.
  symbol.OnHelp = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
    const std::string chosen = SelectMaterial(text);
    if (!chosen.empty() && onSetText) onSetText(&sender, chosen, {});
  };
  symbol.SetRecord(&record);

  auto& d = *CreateComponent<TPropertyFloatField>("PF_LayerD");
  d.SetCaption("d");
  d.SetValueProperty("D");
  d.SetFormulaProperty("ForD");
  d.SetUnits("m");
  d.SetNumFp(4);
  // The limits are the smallest and the largest thickness that can be written with one digit
  // before and four after the decimal separator: 0.1 mm up to 9.9999 m.
  d.SetMinValue(0.0001);
  d.SetMaxValue(9.9999);
  d.SetTabEditStretch(true);
  d.SetHint(std::string("Grubość warstwy, [%U]."_cp));
  d.OnGetTabCellStyle = [this](TCustomQKField& sender, char& style) { PF_LayerDGetTabCellStyle(sender, style); };
  d.SetRecord(&record);

  auto& description = *CreateComponent<TPropertyStringField>("PF_LayerDescription");
  description.SetCaption(std::string("Opis materiału"_cp));
  description.SetValueProperty("Description");
  description.SetMaxLength(40);
  description.SetRequired(false);
  description.SetReadOnly(true);
  description.SetStoreEnabled(false);
  description.SetRecord(&record);

  // Shared settings of the cells that only show results: they take no input, may stay empty and
  // are not stored. The call also adds the field to the record, so the moment it is called fixes
  // the field's position.
  const auto calculated = [&](TCustomQKField& f) {
    f.SetRequired(false);
    f.SetReadOnly(true);
    f.SetStoreEnabled(false);
    f.SetRecord(&record);
  };
  for (const TLayerFloatDef& def : kCalculated) {
    auto& f = *CreateComponent<TPropertyFloatField>(def.Name);
    f.SetCaption(std::string(def.Caption));
    f.SetValueProperty(def.Property);
    f.SetUnits(std::string(def.Units));
    f.SetNumFp(def.NumFp);
    calculated(f);
    // The string_view compares the characters, whereas comparing the two pointers would depend on
    // how the literals are laid out in memory. At this row μ is slipped in, which puts it directly
    // after δ and before Z.
    if (std::string_view(def.Name) == "PF_LayerDelta") {
      auto& mi = *CreateComponent<TCalculatedField>("PF_LayerMi");
      mi.SetCaption(std::string("!^m"_cp));
      mi.OnCalculate = [this](TCustomQKField& sender, double& result) { PF_LayerMiCalculate(sender, result); };
      calculated(mi);
      // δ and μ share one text handler, so both cells of a row without δ get the same warning
      // colour.
      for (TCustomQKField* cell : {static_cast<TCustomQKField*>(&f), static_cast<TCustomQKField*>(&mi)})
        cell->OnGetText = [this](TCustomQKField& sender, std::string& text, bool displayText, bool& useDefault) {
          PF_LayerDeltaGetText(sender, text, displayText, useDefault);
        };
    }
  }

  auto& remarks = *CreateComponent<TPropertyStringField>("PF_LayerRemarks");
  remarks.SetCaption("Uwagi");
  remarks.SetValueProperty("Remarks");
  remarks.SetRequired(false);
  remarks.SetMaxLength(512);
  remarks.SetBtnStyle(btnsDots);
  remarks.SetRecord(&record);
}

// Replaces the field's own check. A result of 0 accepts the text; otherwise the result and the
// shared check record name one of three refusals: missing symbol, material without a usable λ, or
// unknown symbol. The check record is filled even when showErrMsg is false, so a silent caller can
// still read the reason.
void TDM_CatMat::PF_LayerSymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool, const std::string& text,
                                         uint8_t& result, bool& useDefaultProc) {
  useDefaultProc = false;
  result = 0;
  TCheckResult& check = CheckResult();
  if (TrimStr(text).empty()) {
    if (!sender.GetRequired()) return;
    result = ckMissingValue;
    check.SetId(ckMissingValue);
    check.Level = 1;
    check.ValueKind = 1;
  } else if (TCatMatItem0* material = FindMaterial(TrimStr(text))) {
    // A material without a usable conductivity would drop out of U without
    // a word, so it is refused here as well.
    const auto* layer = dynamic_cast<const TDatMatLayer*>(CurrentLayer());
    // Usability depends on the humidity condition of the layer being edited. When no layer is
    // linked to the record, the average condition is assumed.
    if (!TDatMatLayer::LambdaUnusable(material, layer ? layer->GetHumCond() : kHumCondAverage)) {
      // An accepted material joins the list of used materials at once, also during a silent check.
      // The return keeps the accepted case away from the message at the end.
      usedMat_->AddEntry(*material);
      return;
    }
    result = ckMessage;
    check.SetMessageId(sender.GetValueKind(), kMsgLayerSymbolLambdaMissing, {TrimStr(text)});
  } else {
    result = ckNoCatalogueElement;
    check.SetId(ckNoCatalogueElement);
    check.Level = 2;
    check.CatalogueName = LoadStr(kStrMaterialCatalogue);
    check.EnteredText = text;
  }
  if (showErrMsg) ShowCheckResult();
}

// μ is kMiDeltaProduct divided by the δ shown in the same record, so a δ twice as large gives half
// the μ. A missing, zero or negative δ gives no value, which also avoids dividing by zero.
void TDM_CatMat::PF_LayerMiCalculate(TCustomQKField& sender, double& result) {
  result = kNoValueFloat;
  const TCustomQKField* delta = sender.Record() ? sender.Record()->FindField("PF_LayerDelta") : nullptr;
  const double d = delta ? delta->GetAsFloat() : kNoValueFloat;
  if (!IsNoValueFloat(d) && d > 0) result = kMiDeltaProduct / d;
}

// Sets only the background; text and useDefault are left alone, so the default text is still
// shown. A row without a symbol is not marked, as it has no material that could lack δ. The colour
// is assigned on every call, taking that of the description cell when nothing is missing, so an
// earlier mark does not stay behind.
void TDM_CatMat::PF_LayerDeltaGetText(TCustomQKField& sender, std::string&, bool, bool&) {
  const auto* layer = dynamic_cast<const TDatMatLayer*>(sender.GetLinkedObject());
  const bool missingDelta = layer && !TrimStr(layer->GetDisplaySymbol()).empty() && IsNoValueFloat(layer->GetDelta());
  const TCustomQKField* description = layerRecord_->FindField("PF_LayerDescription");
  sender.SetBackGroundColor(missingDelta ? ErrorLevelLightColorOfByte(kMissingDeltaLevel)
                                         : description->GetBackGroundColor());
}

// A material with a thickness of its own fixes d, so the cell is closed to input and coloured as a
// calculated value. The other branch, which also covers a missing layer or material, must undo
// both, because the same field keeps its colour from the previous call.
void TDM_CatMat::PF_LayerDGetTabCellStyle(TCustomQKField& sender, char& style) {
  const auto* layer = dynamic_cast<const TDatMatLayer*>(sender.GetLinkedObject());
  const TCatMatItem0* material = layer ? layer->GetMaterial() : nullptr;
  if (material && material->HasD()) {
    style = kImposedThicknessStyle;
    sender.SetBackGroundColor(RecordsGlobals().ValueStyles.CalculatedValueBack);
  } else {
    style = 0;
    sender.ResetDefaultColor();
  }
}

}  // namespace hqz
