/*
 * Defines a catalogue of building usages, each with three plain numbers, and the module that edits
 * it. Nothing is derived: the item publishes just what it stores. The constructor makes the types
 * and fields, then DataModuleCreate trims what the base has set up.
 */
#include "catalogs/climate/params/usage_types.h"

#include "catalogs/climate/base/climate_messages.h"
#include "core/objects/published.h"
#include "records/binding/field_group.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatBuildingsUsageTypesItem, TCatParamItem, .Code = 549)
HQZ_DEFINE_CLASS(TDM_CatBuildingsUsageTypes, TDM_CatParams)

namespace {

// The qint, vcw and wi kinds stop before the last entry and take its default; this one sets it.
const TParamCatalogueKind kUsageTypesKind{kUsageTypesCatFile,
                                          "xxx",
                                          "Wszystkie pliki (*.*)|*.*|xxx (*.xxx)|*.xxx",
                                          "Katalog",
                                          10061,
                                          268,
                                          kStrUsageTypesItemError,
                                          &TCatBuildingsUsageTypesItem::StaticClass(),
                                          kLevelCodeProgram};

}  // namespace

void TCatBuildingsUsageTypesItem::Publish(TPropertyTable& t) {
  using C = TCatBuildingsUsageTypesItem;
  t.Add(FieldProp<&C::QUsed>("QUsed", TPropKind::Float));
  t.Add(FieldProp<&C::FiDev>("FiDev", TPropKind::Float));
  t.Add(FieldProp<&C::QDevAv>("QDevAv", TPropKind::Float));
}

TDM_CatParams* TCatBuildingsUsageTypesItem::ParamModule() const { return DM_CatBuildingsUsageTypes(); }

TDM_CatBuildingsUsageTypes::TDM_CatBuildingsUsageTypes() : TDM_CatParamsOf(kUsageTypesKind, kSharedParamSignature) {
  SetName("DM_CatBuildingsUsageTypes");
  SetStandardTypes();
  // Each field carries the name of a property published above, so change the two together. The
  // closing -1 is the number vcw_catalog.cpp names kNoBounds.
  AddValueField("QUsed", "QUsed", nullptr, nullptr, 0, 0, -1);
  AddValueField("FiDev", "FiDev", nullptr, nullptr, 2, 0, -1);
  AddValueField("QDevAv", "QDevAv", nullptr, nullptr, 0, 0, -1);
}

void TDM_CatBuildingsUsageTypes::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  // Done after the inherited step, so that the step cannot undo it.
  PF_Description().SetVisible(false);
  // The group holds no field: a type change hides nothing.
  EmptyValueGroup();
}

}  // namespace hqz
