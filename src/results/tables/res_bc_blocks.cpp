// The block of a multilayer component in the detailed component table: its
// row records, the rows its type and the norm call for, the texts that the
// label fields compose from the text-building records, and the widths that
// bring every block row to the layer record's width.
#include <algorithm>

#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "results/components/res_components.h"
#include "results/components/res_mat_layer.h"
#include "results/tables/res_bc_module.h"
#include "results/tables/res_table_fields.h"

namespace hqz {
namespace {

constexpr int kStrResistanceUnits = 2197;

bool OneOf(int32_t t, std::initializer_list<int32_t> types) {
  return std::find(types.begin(), types.end(), t) != types.end();
}

}  // namespace

// Searches by component name and gives null for an unknown one. The names used in BlockRows must
// therefore match those given in BuildBlockRecords exactly, or a row is added with no record.
TQKDBRecord* TDM_ResBC::BlockRecord(const std::string& name) const {
  for (TQKDBRecord* record : blockRecords_)
    if (record->Name() == name) return record;
  return nullptr;
}

// The text-building records come first because the row records' text handlers refer to them. Only
// records made through the record helper enter blockRecords_, so LayOutBlocks leaves the
// text-building ones alone. Each record's stretching field is kept in wideFields_ under the
// record's name.
void TDM_ResBC::BuildBlockRecords() {
  const auto record = [this](const char* name, const std::string& caption) {
    auto* r = CreateComponent<TQKDBRecord>(name);
    r->Caption = caption;
    blockRecords_.push_back(r);
    return r;
  };
  const auto text = [this](TQKDBRecord& r, const char* name, std::function<std::string()> compose) {
    auto* field = AddTableField<TEventStringField>(*this, r, name, "");
    // The composed text replaces the field's own, hence useDefault is switched off at every call.
    field->OnGetText = [compose](TCustomQKField&, std::string& value, bool, bool& useDefault) {
      useDefault = false;
      value = compose();
    };
    return field;
  };
  // A label has a caption and no value; JoinedFieldTexts knows it by its type and keeps it where
  // an empty value field would be dropped.
  const auto label = [this](TQKDBRecord& r, const char* name, const std::string& caption) {
    auto* field = CreateComponent<TLabelField>(name);
    field->SetCaption(caption);
    field->SetRecord(&r);
    return field;
  };
  const auto real = [this](TCustomQKDBRecord& r, const char* name, const std::string& caption, const char* property,
                           int32_t decimals) {
    auto* field = AddTableField<TPropertyFloatField>(*this, r, name, caption, property);
    field->SetNumFp(decimals);
    return field;
  };
  // The text-building records, linked to the block's component while their text is made.
  const auto ext = [this](const char* name) { return CreateComponent<TQKDBRecord>(name); };
  TQKDBRecord& typeExt = *ext("R_BCTypeExt");
  // The lookups are taken from the summary's fields, so BuildSummary must have run before and must
  // keep PF_Typ and PF_HumCond.
  AddTableField<TPropertyLookUpField>(*this, typeExt, "PF_BCTypExt", "Rodzaj przegrody:", "Typ")
      ->SetLookUp(R_ResSet().FindField("PF_Typ")->GetLookUp());
  AddTableField<TPropertyLookUpField>(*this, typeExt, "PF_BCHumCondExt", std::string("Warunki wilgotności:"_cp),
                                      "HumCond")
      ->SetLookUp(R_ResSet().FindField("PF_HumCond")->GetLookUp());
  TQKDBRecord& setFExt = *ext("R_BCSetFExt");
  real(setFExt, "PF_BCSetFL", "Narzucone wymiary: L =", "L", 2);
  real(setFExt, "PF_BCSetFH", "H =", "H", 2);
  auto* area = AddTableField<TCalculatedField>(*this, setFExt, "PF_BCSetFAs", "As =");
  area->SetNumFp(2);
  // The captured reference is to the record component and not to a local, so it stays valid after
  // this method returns. The area is the product of the two set dimensions, 4 by 2.5 giving 10,
  // and has no value while no component is linked.
  area->OnCalculate = [&setFExt](TCustomQKField&, double& result) {
    const auto* bc = ClassCast<TCatResBCItem>(setFExt.LinkedObject());
    result = bc ? MulValues(bc->GetL(), bc->GetH()) : kNoValueFloat;
  };
  // Field names grow from the record's name and properties from the given prefix:
  // "HorizInsulation" reads HorizInsulationDisplaySymbol, HorizInsulationThickness and
  // HorizInsulationLength.
  const auto insulationExt = [&](const char* name, const char* symbol, const char* thickness, const char* length,
                                 const char* property) {
    TQKDBRecord& r = *ext(name);
    AddTableField<TPropertyStringField>(*this, r, (std::string(name) + "Symbol").c_str(), symbol,
                                        (std::string(property) + "DisplaySymbol").c_str());
    real(r, (std::string(name) + "Thickness").c_str(), thickness, (std::string(property) + "Thickness").c_str(), 2);
    real(r, (std::string(name) + "Length").c_str(), length, (std::string(property) + "Length").c_str(), 2);
    return &r;
  };
  TQKDBRecord& horizExt = *insulationExt("R_HorizInsulationExt", std::string("Pozioma izol. krawędziowa:"_cp).c_str(),
                                         std::string("o grubości d!-nh!= ="_cp).c_str(),
                                         std::string("i długości D!-h!= ="_cp).c_str(), "HorizInsulation");
  TQKDBRecord& vertExt = *insulationExt("R_VertInsulationExt", std::string("Pionowa izol. krawędziowa:"_cp).c_str(),
                                        std::string("o grubości d!-nv!= ="_cp).c_str(),
                                        std::string("i długości D!-v!= ="_cp).c_str(), "VertInsulation");
  TQKDBRecord& groundExt = *ext("R_BCRGr_BZExt");
  // The sentence is cut into labels and numbers and joined without a separator, which is why the
  // comma stands in the caption of Z: a missing Z takes its comma along. The order in which the
  // fields are added is the order of the sentence.
  label(groundExt, "PFL_BCRGr_BZ1", std::string("Równoważny opór gruntu wraz z oporami przejmowania ("_cp));
  real(groundExt, "PF_BCRGr_BZB", "B=", "BPG", 2);
  real(groundExt, "PF_BCRGr_BZZ", ", Z=", "Z", 2);
  label(groundExt, "PFL_BCRGr_BZ2", std::string(") R!-g!=, [m!+2!=·K/W]:"_cp));
  TQKDBRecord& airExt = *ext("R_BCSTDResistExt");
  label(airExt, "PFL_BCSTDResist1", std::string("Opór warstwy powietrznej stropodachu"_cp));
  real(airExt, "PF_BCSTDResistHWP", std::string("o śr. wysokości H ="_cp), "HWP", 2);
  label(airExt, "PFL_BCSTDResist2", std::string(", [m!+2!=·K/W]:"_cp));
  // The linked object is asked when the text is made, not now, so one closure serves each
  // component the row is linked to in turn. The separator is kept as a bare pointer and must be a
  // string literal.
  const auto composed = [](TQKDBRecord& source, TQKDBRecord& row, const char* separator) {
    return [&source, &row, separator] { return JoinedFieldTexts(source, row.LinkedObject(), separator); };
  };

  // The rows.
  TQKDBRecord& header = *record("R_BCHeader", "Symbol i opis");
  AddTableField<TPropertyStringField>(*this, header, "PF_BCSymbol", "Symbol", "DisplaySymbol");
  wideFields_["R_BCHeader"] =
      AddTableField<TPropertyStringField>(*this, header, "PF_BCDescription", "Opis", "Description");
  TQKDBRecord& type = *record("R_BCTypeAndHumCond", "Rodzaj przegrody");
  wideFields_["R_BCTypeAndHumCond"] = text(type, "PF_BCTypeAndHumCond", composed(typeExt, type, ", "));
  TQKDBRecord& setF = *record("R_BCSetF", "Narzucone wymiary");
  wideFields_["R_BCSetF"] = text(setF, "PF_BCSetF", composed(setFExt, setF, ", "));
  // Negative decimals choose a text property, and the units are then ignored. The label's name
  // drops the leading "R_": R_SZOnPG gives PFL_SZOnPG. These records get no entry in wideFields_,
  // so they are laid out without a preferred field.
  const auto labelled = [&](const char* name, TCpText caption, const char* valueName, const char* property,
                            int32_t decimals, const char* units) {
    TQKDBRecord& r = *record(name, std::string(caption));
    label(r, (std::string("PFL_") + (name + 2)).c_str(), std::string(caption));
    if (decimals < 0) {
      AddTableField<TPropertyStringField>(*this, r, valueName, "", property);
    } else {
      real(r, valueName, "", property, decimals)->SetUnits(units);
    }
    return &r;
  };
  labelled("R_SZOnPG", "Ściana przy podłodze:"_cp, "PF_BCSZOnPG", "SZOnPGDisplaySymbol", -1, "");
  labelled("R_PGPiwBySZG", "Podłoga przyległa do ściany:"_cp, "PF_BCPGPiwBySZG", "PGPiwBySZGDisplaySymbol", -1, "");
  labelled("R_B", "Szerokość drugiej strefy B:"_cp, "PF_BCB", "BPG", 2, "m");
  labelled("R_Zgr", "Różnica wysokości podłogi i wody gruntowej Z!-gw!=:"_cp, "PF_BCZgr", "Z", 2, "m");
  labelled("R_HSG", "Wysokość zagłębienia ściany przyległej do gruntu Z:"_cp, "PF_BCHSG", "HSG", 2, "m");
  TQKDBRecord& horiz = *record("R_HorizInsulation", std::string("Pozioma izolacja krawędziowa"_cp));
  wideFields_["R_HorizInsulation"] = text(horiz, "PF_BCHorizInsulation", composed(horizExt, horiz, " "));
  TQKDBRecord& vert = *record("R_VertInsulation", std::string("Pionowa izolacja krawędziowa"_cp));
  wideFields_["R_VertInsulation"] = text(vert, "PF_BCVertInsulation", composed(vertExt, vert, " "));
  TQKDBRecord& air = *record("R_BCSTDResist", std::string("Opór warstwy powietrznej"_cp));
  wideFields_["R_BCSTDResist"] = text(air, "PF_LabelBCSTDResistAndHWP", composed(airExt, air, ""));
  real(air, "PF_BCRWP", "", "RWP", 3);
  // Label on the left, value with three decimals on the right; the label is the field that
  // stretches, and the units stand in its caption.
  const auto resistance = [&](const char* name, const std::string& caption, const char* labelName,
                              const char* valueName, const char* property) {
    TQKDBRecord& r = *record(name, caption);
    wideFields_[name] = label(r, labelName, caption);
    real(r, valueName, "", property, 3);
    return &r;
  };
  resistance("R_BCRPDcor",
             std::string("Suma oporów przenikania ciepła połaci dachowej i warstwy powietrza, [m!+2!=·K/W]:"_cp),
             "PFL_BCRPDcor", "PF_BCRPDcor", "RPDcor");
  resistance("R_BCRi", std::string("Opór przejmowania wewnątrz R!-i!=, [m!+2!=·K/W]:"_cp),
                                "PFL_BCRi", "PF_BCRi", "Ri");
  TQKDBRecord& ground = *record("R_BCRGr_BZ", std::string("Równoważny opór gruntu"_cp));
  wideFields_["R_BCRGr_BZ"] = text(ground, "PF_BCLabelRGr_BZ", composed(groundExt, ground, ""));
  // Reads the same property as the R_BCRi row; BlockRows shows one or the other, so the value
  // appears once per block.
  real(ground, "PF_BCRGr_BZ", "", "Ri", 3);
  resistance("R_BCRe", std::string("Opór przejmowania na zewnątrz R!-e!=, [m!+2!=·K/W]:"_cp),
                                "PFL_BCRe", "PF_BCRe", "Re");
  resistance("R_BCR", std::string("Suma oporów przejmowania i przewodzenia R, [m!+2!=·K/W]:"_cp), "PFL_BCR", "PF_BCR",
             "R");
  resistance("R_BCU", std::string("Współczynnik przenikania ciepła U, [W/(m!+2!=·K)]:"_cp), "PFL_BCU", "PF_BCU", "U");
  TQKDBRecord& empty = *record("R_EmptyLine", "Pusta linia");
  AddTableField<TEventStringField>(*this, empty, "PF_BCEmpty", "");
  // Taken only after both rows exist, because reading a missing key would add a null entry to
  // wideFields_.
  riLabel_ = wideFields_["R_BCRi"];
  reLabel_ = wideFields_["R_BCRe"];
}

// The two label fields are shared by all blocks, so their captions hold for the item set last and
// must be set before a row of another item is shown. The units are appended to what
// SetResistanceCaptions leaves, so that call comes first; both labels are then made visible
// whatever the type.
void TDM_ResBC::SetResistanceLabels(const TCatResBCMultylayerItem& item) {
  TDM_CatBCMultyLayer::SetResistanceCaptions(item.GetTyp(), *riLabel_, IsEN() ? 1 : 0, reLabel_);
  const std::string units = LoadStr(kStrResistanceUnits);
  for (TCustomQKField* label : {riLabel_, reLabel_}) {
    label->SetCaption(label->GetCaption() + units);
    label->SetVisible(true);
  }
}

// This list decides both the number of rows and the content of each one, since BlockLineCount and
// the table's row handler both call it. A condition that changes between the two calls shifts the
// rows, so FillLists must run after any such change. A bcDACH with two layers and no set
// dimensions gives 9 rows: two heads, two layers, Ri, Re, R, U and an empty line.
std::vector<TResBCBlockRow> TDM_ResBC::BlockRows(TCatResBCMultylayerItem& item) const {
  std::vector<TResBCBlockRow> rows;
  const auto add = [&](const char* name) { rows.push_back({BlockRecord(name), &item}); };
  // A layer row is linked to the layer, the other rows to the component itself. The pointers go
  // into the component's own lists and hold only as long as those do.
  const auto layers = [&](TResMatLayers& list) {
    for (int32_t i = 0; i < list.Count(); ++i) rows.push_back({matLayer_, &list.Layer(i)});
  };
  const bool en = IsEN();
  const int32_t t = item.GetTyp();
  const bool adjacent = item.GetAdjacent() != nullptr;
  add("R_BCHeader");
  add("R_BCTypeAndHumCond");
  if (item.GetFSet()) add("R_BCSetF");
  // The ground rows depend on type and norm together. A bcPG2 shows R_B and R_Zgr without EN; with
  // EN it shows R_Zgr and R_HSG, preceded by R_SZOnPG if an adjacent component is set.
  if (en && OneOf(t, {bcPG, bcPGP, bcPG2}) && adjacent) add("R_SZOnPG");
  if (en && t == bcSZG && adjacent) add("R_PGPiwBySZG");
  if (t == bcPG2 && !en) add("R_B");
  if (OneOf(t, {bcPGP, bcPG2}) || (en && t == bcPG)) add("R_Zgr");
  if (t == bcSZG || (en && OneOf(t, {bcPGP, bcPG2}))) add("R_HSG");
  if (en && t == bcPG) {
    add("R_HorizInsulation");
    add("R_VertInsulation");
  }
  // The roof's layers precede the air gap and the sum of both; the component's own layers follow
  // after them.
  if (OneOf(t, {bcSTDNW, bcSTDW})) {
    layers(item.RoofLayers());
    add("R_BCSTDResist");
    add("R_BCRPDcor");
  }
  layers(item.Layers());
  add(OneOf(t, {bcPGP, bcPG2}) && !en ? "R_BCRGr_BZ" : "R_BCRi");
  // The four ground types get no outside resistance row.
  if (!OneOf(t, {bcPG, bcPGP, bcSZG, bcPG2})) add("R_BCRe");
  // A range test, so it relies on the order of the type constants from bcDACH to bcPG2; a type
  // added between them gets R and U as well. Types outside the range get empty lines instead, so
  // the end of a block has three rows either way.
  const bool withR = t >= bcDACH && t <= bcPG2;
  add(withR ? "R_BCR" : "R_EmptyLine");
  add(withR ? "R_BCU" : "R_EmptyLine");
  add("R_EmptyLine");
  return rows;
}

// The layer record is the measure and is not itself in blockRecords_, so its width is not changed
// here. Call this again whenever its columns change, or the block's rows no longer end together.
void TDM_ResBC::LayOutBlocks() {
  const int32_t total = matLayer_->TotalTabWidth();
  for (TQKDBRecord* record : blockRecords_) {
    const auto wide = wideFields_.find(record->Name());
    if (wide != wideFields_.end())
      record->SetColumnsWidth(total, {wide->second});
    else
      record->SetColumnsWidth(total, {});
  }
  for (TCustomQKField* label : {riLabel_, reLabel_}) label->SetVisible(true);
}

}  // namespace hqz
