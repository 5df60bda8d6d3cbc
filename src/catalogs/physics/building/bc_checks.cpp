// The data check of building components: the fields of their records, the
// layers of a multilayer component, the default bridges and the thickness
// of the ceiling part of a flat roof.
#include <array>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "core/checks/error_writer.h"
#include "core/collections/object_collection.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz {
namespace {

constexpr double kCeilingTolerance = 0.0005;
// The caption of the ceiling-thickness field of the standard record.
const std::string& CeilingFieldCaption() {
  static const std::string kCaption = "Grubość G!-str."_cp;
  return kCaption;
}

// The record fields of one edge insulation: material, thickness, length.
using TInsulationFieldNames = std::array<const char*, 3>;
constexpr TInsulationFieldNames kHorizInsulationFields{"PF_HorizInsulationDisplaySymbol", "PF_HorizInsulationThickness",
                                                       "PF_HorizInsulationLength"};
constexpr TInsulationFieldNames kVertInsulationFields{"PF_VertInsulationDisplaySymbol", "PF_VertInsulationThickness",
                                                      "PF_VertInsulationLength"};

// Sets the flag in both directions, because the record is shared by the components and would
// otherwise keep the state of the one checked before. A name the record lacks is skipped.
void SetFieldsRequired(TCustomQKDBRecord& record, const TInsulationFieldNames& names, bool required) {
  for (const char* name : names)
    if (TCustomQKField* field = record.FindField(name)) field->SetRequired(required);
}

}  // namespace

// A missing record or object counts as passed. The string id is combined with the error level into
// the message id that the record reports under.
bool TCatBCItem::CheckRecord(TCustomQKDBRecord* record, TStreamableObject* obj, int messageStrId) const {
  if (!record || !obj) return true;
  const auto messageId = static_cast<int32_t>(MakeMessageId(kLevelCodeError, static_cast<uint32_t>(messageStrId)));
  return record->CheckValuesOf(obj, 0, true, messageId, GetDisplaySymbol(), false, false);
}

// Returns the number of failed checks, not of faulty fields: a record with several bad fields
// counts once. Without a writer nothing is checked and the result is 0.
int32_t TCatBCItem::AddErrors(TCustomErrorsWriter* writer) {
  if (!writer) return 0;
  int32_t failed = CheckOwnFields(*writer);
  const TPhysicsGlobals& g = PhysicsGlobals();
  if (g.DetailedThermalBridges) {
    const int strId = IsMultilayer() ? kStrMultilayerBCBridgeField : kStrStandardBCBridgeField;
    // Goes through the bridges view, so the bridges kept out of it, types 11 to 18, are not
    // checked.
    for (int32_t i = 0; i < BridgesViewCount(); ++i)
      if (!CheckRecord(g.DefBridgeRecord, BridgesViewItem(i), strId)) ++failed;
  }
  return failed;
}

int32_t TCatBCStandardItem::CheckOwnFields(TCustomErrorsWriter& writer) {
  const TPhysicsGlobals& g = PhysicsGlobals();
  int32_t failed = 0;
  for (TCustomQKDBRecord* record : {g.CommonBCRecord, g.StandardBCRecord})
    if (!CheckRecord(record, this, kStrStandardBCField)) ++failed;
  const double d = GetD(), ceiling = GetDforLadd();
  // GetDforLadd falls back to the component's own thickness, which can never exceed itself. The
  // message can therefore arise just for types 11 and 12 with a ceiling thickness of their own.
  if (!IsNoValueFloat(d) && !IsNoValueFloat(ceiling) && d < ceiling - kCeilingTolerance) {
    writer.AddErrorItemValues(0, -1, -1, 0, kMsgCeilingThickerThanRoof, GetDisplaySymbol(), CeilingFieldCaption(),
                              ceiling, d, 0);
    ++failed;
  }
  return failed;
}

// Each layer goes through the common record and then through its own AddErrors, even when it is
// blank. The flag filled tells whether at least one layer has content: a list that is empty or
// holds just blank layers adds one more failure.
int32_t TCatBCMultylayerItem::CheckLayers(TObjectCollection& list, int fieldStrId, uint32_t noLayersMsg,
                                          TCustomErrorsWriter& writer) {
  int32_t failed = 0;
  bool filled = false;
  for (int32_t i = 0; i < list.Count(); ++i) {
    auto* layer = dynamic_cast<TDatMatLayer*>(list.At(i));
    if (!layer) continue;
    filled = filled || !layer->IsEmpty();
    if (!CheckRecord(PhysicsGlobals().LayerRecord, layer, fieldStrId)) ++failed;
    failed += layer->AddErrors(&writer);
  }
  if (!filled) {
    writer.AddErrorItemText(0, -1, -1, 0, static_cast<int32_t>(noLayersMsg), GetDisplaySymbol());
    ++failed;
  }
  return failed;
}

int32_t TCatBCMultylayerItem::CheckOwnFields(TCustomErrorsWriter& writer) {
  const TPhysicsGlobals& g = PhysicsGlobals();
  int32_t failed = 0;
  // The required flags must be set before the loop below checks the record, since they depend on
  // what this component has filled in. With only a thickness given, the material and the length
  // become required too; with all three blank, none is.
  if (g.MultilayerBCRecord) {
    // An edge insulation is given whole or not at all: once one of its
    // three fields is filled, all three are required.
    SetFieldsRequired(*g.MultilayerBCRecord, kHorizInsulationFields,
                      !TrimStr(HorizInsulationDisplaySymbol).empty() || !ForHorizInsulationThickness.IsBlank() ||
                          !ForHorizInsulationLength.IsBlank());
    SetFieldsRequired(*g.MultilayerBCRecord, kVertInsulationFields,
                      !TrimStr(VertInsulationDisplaySymbol).empty() || !ForVertInsulationThickness.IsBlank() ||
                          !ForVertInsulationLength.IsBlank());
  }
  for (TCustomQKDBRecord* record : {g.CommonBCRecord, g.MultilayerBCRecord})
    if (!CheckRecord(record, this, kStrMultilayerBCField)) ++failed;
  // A flat roof has two layer lists, and each needs a filled layer of its own: a complete deck
  // does not make up for an empty ceiling. The separate string ids tell the user which list a
  // message belongs to.
  if (IsFlatRoofTyp(GetTyp())) {
    failed += CheckLayers(CurrentRoofLayers(), kStrRoofDeckLayerField, kMsgNoRoofDeckLayers, writer);
    failed += CheckLayers(CurrentLayers(), kStrFlatRoofCeilingLayerField, kMsgNoFlatRoofCeilingLayers, writer);
  } else {
    failed += CheckLayers(CurrentLayers(), kStrLayerField, kMsgNoLayers, writer);
  }
  return failed;
}

}  // namespace hqz
