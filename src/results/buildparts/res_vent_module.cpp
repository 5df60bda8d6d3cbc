/*
 * Shows the building's ventilation result through a linked record whose fields are read-only. The
 * constructor builds the fields once, from a table and from the captions of the ventilation data
 * module; each read then hands a new TResVentSystem to the building result and links the record to
 * it. The building result owns that object and the record merely points to it, so the link is cut
 * before the object is replaced or freed.
 */
#include "results/buildparts/res_vent_module.h"

#include <memory>

#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup_list.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_vent_system.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_ResVent, TComponent)

namespace {

struct TVentField {
  // Name serves twice: as the component's name here and as the key by which DataCaption finds the
  // caption in the data module.
  const char* Name;
  // The property the linked object publishes. It can differ from the field name, as PF_N shows Nv.
  const char* Property;
  TCpText Units;
  int32_t Decimals;
};

constexpr TCpText kDegrees = "°C"_cp;
constexpr TCpText kPercent = "%"_cp;
constexpr TCpText kFlow = "m!+3!=/h"_cp;

constexpr TVentField kFields[] = {{"PF_Tsu", "Tsu", kDegrees, 1},
                                  {"PF_Tc", "Tc", kDegrees, 1},
                                  {"PF_TexForRec", "TexForRec", kDegrees, 1},
                                  {"PF_EtaRecup", "EtaRecup", kPercent, 1},
                                  {"PF_EtaRecupEo", "EtaRecupEo", kPercent, 1},
                                  {"PF_EtaWG", "EtaWG", kPercent, 1},
                                  {"PF_EtaWGEo", "EtaWGEo", kPercent, 1},
                                  {"PF_Etaoc", "Etaoc", kPercent, 1},
                                  {"PF_EtaocEo", "EtaocEo", kPercent, 1},
                                  {"PF_EtaRecir", "EtaRecir", kPercent, 1},
                                  {"PF_EtaRecirEo", "EtaRecirEo", kPercent, 1},
                                  {"PF_Vinf", "Vinf", kFlow, 1},
                                  {"PF_Vmechinf", "Vmechinf", kFlow, 1},
                                  {"PF_Vsumin", "Vsumin", kFlow, 1},
                                  {"PF_Vsu", "Vsu", kFlow, 1},
                                  {"PF_Vexmin", "Vexmin", kFlow, 1},
                                  {"PF_Vex", "Vex", kFlow, 1},
                                  {"PF_N", "Nv", ""_cp, 1},
                                  {"PF_Tv", "Tv", kDegrees, 1},
                                  {"PF_Vv", "Vv", kFlow, 1}};

// The caption of the ventilation data module's field of the name; empty
// without the module or the field.
std::string DataCaption(const char* name) {
  TDM_DatVent* vent = DM_DatVent();
  const TCustomQKField* field = vent ? vent->Field(name) : nullptr;
  return field ? field->GetCaption() : std::string();
}

}  // namespace

TDM_ResVent::TDM_ResVent() {
  SetName("DM_ResVent");
  TQKDBRecord& r = *(res_ = CreateComponent<TQKDBRecord>("R_Res"));
  auto* vtype = CreateComponent<TPropertyLookUpField>("PF_Vtype");
  vtype->SetCaption(std::string("System wentylacji"_cp));
  vtype->SetValueProperty("Vtype");
  // The data module is asked once, at construction. If it does not exist by then, this field has
  // no lookup and the captions from DataCaption stay empty for the life of this object.
  if (TDM_DatVent* vent = DM_DatVent()) vtype->SetLookUp(vent->LUp_VType);
  vtype->SetReadOnly(true);
  vtype->SetRecord(&r);
  for (const TVentField& def : kFields) {
    auto* f = CreateComponent<TPropertyFloatField>(def.Name);
    f->SetCaption(DataCaption(def.Name));
    f->SetValueProperty(def.Property);
    f->SetUnits(std::string(def.Units));
    f->SetNumFp(def.Decimals);
    f->SetReadOnly(true);
    f->SetRecord(&r);
  }
}

TDM_ResVent::~TDM_ResVent() { res_->SetLinkedObject(nullptr); }

void TDM_ResVent::ReadResults(TObjectStream& stream) {
  TCustomResBuildPart* building = ResBuildPartGlobals().Building;
  // The link goes before SetVentSystem(nullptr) gives up the old result, otherwise the record
  // would still point at it.
  res_->SetLinkedObject(nullptr);
  if (building) building->SetVentSystem(nullptr);
  auto system = std::make_unique<TResVentSystem>();
  // The building may be null here and the load still runs, because it has to move the stream past
  // this section. If it raises, the unique_ptr frees the partial result and the building is left
  // without one.
  system->LoadOwned(building, stream);
  if (!building) return;
  building->SetVentSystem(std::move(system));
  // Links the object the building now holds; system is empty after the move.
  res_->LinkObject(building->GetVentSystem());
}

void TDM_ResVent::ClearResults() {
  res_->SetLinkedObject(nullptr);
  if (TCustomResBuildPart* building = ResBuildPartGlobals().Building) building->SetVentSystem(nullptr);
}

TResVentSystem* TDM_ResVent::GetBuildingVentSystem() const {
  const TCustomResBuildPart* building = ResBuildPartGlobals().Building;
  return building ? building->GetVentSystem() : nullptr;
}

}  // namespace hqz
