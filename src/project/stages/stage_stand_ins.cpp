#include "project/stages/stage_stand_ins.h"

#include "core/drawing/drawing_globals.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "records/binding/record.h"

namespace hqz {

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
TStageLog& StageLog() {
  static TStageLog log;
  return log;
}

// ---- the common stages ----

bool TStageStandIn::Note(const std::string& stage) const {
  StageLog().Add(name_ + "." + stage);
  // Constant, so that a check can return Note(...) directly and count as passed.
  return true;
}

void TStageStandIn::ReadPart(TObjectStream& /*stream*/, IProjectParts& /*parts*/) { Note("ReadPart"); }

void TStageStandIn::WritePart(TObjectStream& stream, IProjectParts& parts) {
  Note("WritePart");
  for (const int32_t part : SubParts) parts.WritePartPosition(stream, part);
}

void TStageStandIn::ReadOldFormatPart(TObjectStream& /*stream*/, IProjectParts& /*parts*/) {
  Note("ReadOldFormatPart");
}

void TStageStandIn::WriteResults(TObjectStream& stream, IProjectParts& parts) {
  Note("WriteResults");
  for (const int32_t part : ResultSubParts) parts.WritePartPosition(stream, part);
}

// ---- the modules with sub-parts ----

TCommonDataStandIn::TCommonDataStandIn() : TStageStandIn("DM_DatCommon") {
  // The temperature, dimension, global and heat-power variables.
  SubParts = {170, 180, 190, 200};
}

TProjectComponentsStandIn::TProjectComponentsStandIn() : TStageStandIn("DM_DatBC") {
  // The multilayer and the standard components of the project.
  SubParts = {82, 84};
}

TSchedulesStandIn::TSchedulesStandIn() : TStageStandIn("DM_DatSchedule") {
  // The heating and the cooling schedules, in both files.
  SubParts = {90, 91};
  // WriteResults reads only this list, so parts present in both files have to be entered twice.
  ResultSubParts = {90, 91};
}

TRoomsStandIn::TRoomsStandIn() : TStageStandIn("DM_DatRoom") {
  // The build-part tree and the rooms.
  SubParts = {110, 115};
}

TProjectCatalogueStandIn::TProjectCatalogueStandIn(std::string name, bool withLayerParts)
    : TStageStandIn(std::move(name)), withLayerParts_(withLayerParts) {}

// Parts 12 and 14 are kept out of SubParts because WritePart would enter them at once, ahead of
// the components they have to follow.
void TProjectCatalogueStandIn::WriteLayerParts(TObjectStream& stream, IProjectParts& parts) {
  Note("WriteLayerParts");
  // The homogeneous and the heterogeneous materials the layers use.
  if (withLayerParts_)
    for (const int32_t part : {12, 14}) parts.WritePartPosition(stream, part);
}

void TProjectCatalogueStandIn::WriteLayerResults(TObjectStream& stream, IProjectParts& parts) {
  Note("WriteLayerResults");
  if (withLayerParts_)
    for (const int32_t part : {12, 14}) parts.WritePartPosition(stream, part);
}

void TPrintingStandIn::WritePageLayout(TObjectStream& stream) {
  Note("WritePageLayout");
  TQKDBRecord noFields;
  noFields.StoreValuesByName(stream);
}

void TPrintingStandIn::ReadPageLayout(TObjectStream& stream) {
  Note("ReadPageLayout");
  TQKDBRecord noFields;
  // Reading is needed although nothing is kept: it takes the stream past the record to whatever
  // follows.
  noFields.LoadValuesByName(stream);
}

TFont& TPrintingStandIn::TablePrintFont() { return DrawingGlobals().PrintoutFont; }

// ---- the slots ----

namespace {

template <class TStages, class TStandIn>
void Put(TStages*& slot, TStandIn& standIn) {
  if (!slot) slot = &standIn;
}

}  // namespace

void InstallStageStandIns(TProjectModules& m) {
  // Made on first use and kept for the program's life, like the modules.
  static TCommonDataStandIn common;
  static TGlobalDataStandIn global;
  static TCertGlobalStandIn certGlobal;
  static TEnergyStandIn energy;
  static TBuildingStandIn building;
  static TCertOptionsStandIn certOptions;
  static TStageStandIn printout1("DM_PrintDataECer"), printout2("DM_PrintDataEnerChar");
  static TVentStandIn vent;
  static TProjectComponentsStandIn components;
  static TSchedulesStandIn schedules;
  static TStageStandIn radiators("DM_DatRad");
  static TRoomsStandIn rooms;
  static TStageStandIn zones("DM_DatBuildingZone"), floors("DM_DatFloor"), groups("DM_DatRoomGroup");
  static TProjectCatalogueStandIn catMaterials("DM_CatMat", true), catComponents("DM_CatBC", false),
      catRadiators("DM_CatRad", false);
  static TStageStandIn products("DM_CatProd"), climateCats("DM_CatStMeteo");
  static TResultsStandIn results;
  static TPrintingStandIn printing;
  static TItemRecordsStandIn coolingTools("DM_DatEcerCSystem"), heatGains("DM_DatHeatGains");
  Put(m.Common, common);
  Put(m.Global, global);
  Put(m.CertGlobal, certGlobal);
  Put(m.Energy, energy);
  Put(m.Building, building);
  Put(m.CertOptions, certOptions);
  Put(m.CertPrintout1, printout1);
  Put(m.CertPrintout2, printout2);
  Put(m.Vent, vent);
  Put(m.Components, components);
  Put(m.Schedules, schedules);
  Put(m.Radiators, radiators);
  Put(m.Rooms, rooms);
  Put(m.Zones, zones);
  Put(m.Floors, floors);
  Put(m.Groups, groups);
  Put(m.CatMaterials, catMaterials);
  Put(m.CatComponents, catComponents);
  Put(m.CatRadiators, catRadiators);
  Put(m.Products, products);
  Put(m.ClimateCats, climateCats);
  Put(m.Results, results);
  Put(m.Printing, printing);
  Put(m.CoolingTools, coolingTools);
  Put(m.HeatGains, heatGains);
}

}  // namespace hqz
