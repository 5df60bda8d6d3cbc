/*
 * Carries out the project-wide operations by calling the modules one after another, in orders that
 * the later steps depend on. Loading, checking and calculating are separate sequences that the
 * caller strings together; only the stage 1 check links the records itself. CheckSuspendCount ties
 * the document methods together: linking, clearing and refreshing raise it, so that a change
 * reported halfway through does not start a full check on half-ready data. In the project file the
 * order of the calls is the format, so a writer and its reader must be changed together. The
 * progress bar is shared too, and each section sets the stretch of it that its modules may fill.
 */
#include "project/stages/stage_fanouts.h"

#include <exception>
#include <initializer_list>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_box.h"
#include "core/messages/message_ids.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "core/text/string_table.h"
#include "core/views/progress.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "shell/errors_module.h"
#include "shell/shell_globals.h"
#include "shell/system_fonts.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// "Creating the bill of materials." and "Saving the calculation results."
constexpr int kStrBillOfMaterials = 1302;
constexpr int kStrWritingResults = 1305;

// The program's own exceptions carry their text in Message, so that is preferred; any other
// standard exception gives its what().
std::string ReasonOf(const std::exception& e) {
  const auto* own = dynamic_cast<const Exception*>(&e);
  return own ? own->Message() : std::string(e.what());
}

// The shared progress's stage range for the life of the object, the whole
// bar again afterwards.
class TProgressRange {
 public:
  TProgressRange(uint8_t from, uint8_t to) { ApplProgress().SetOptions(from, to); }
  // The earlier range is not remembered, so ranges do not nest: the end of an inner one would also
  // end the outer one.
  ~TProgressRange() { ApplProgress().SetOptions(0, 100); }
  TProgressRange(const TProgressRange&) = delete;
  TProgressRange& operator=(const TProgressRange&) = delete;
};

// The bar at Percent of the whole operation.
void ProgressAt(int32_t percent) {
  // The full range has to be set first, as Percent would otherwise count within whatever range was
  // left in force. Calling this while a TProgressRange is alive therefore drops that range.
  ApplProgress().SetOptions(0, 100);
  ApplProgress().SetPosition(percent);
}

// The options' font record, linked to the table print font, by field name;
// without the options module a record without fields keeps the layout.
void WriteFonts(TObjectStream& stream, TFont& font) {
  if (TDM_System* system = DM_System()) {
    TFontObject linked(font);
    system->R_Fonts().DoFor(&linked, [&] { system->R_Fonts().StoreValuesByName(stream); });
  } else {
    TQKDBRecord noFields;
    noFields.StoreValuesByName(stream);
  }
}

// Counterpart of WriteFonts with the same two cases, so the record is taken from the stream before
// the page layout that follows it, with or without the options module.
void ReadFonts(TObjectStream& stream, TFont& font) {
  if (TDM_System* system = DM_System()) {
    TFontObject linked(font);
    system->R_Fonts().DoFor(&linked, [&] { system->R_Fonts().LoadValuesByName(stream); });
  } else {
    TQKDBRecord noFields;
    noFields.LoadValuesByName(stream);
  }
}

}  // namespace

// ---- the document's life ----

void TProjectStageFanOuts::ClearModules() {
  TProjectModules& m = modules_;
  TWaitCursorScope wait;
  // Every module is cleared, whatever another one did: a module that fails
  // is named to the user, and the others are not left with the old project.
  auto guarded = [](IProjectStages& module, void (IProjectStages::*stage)()) {
    // The guard covers one stage of one module and takes standard exceptions only; anything else
    // still leaves ClearModules.
    try {
      (module.*stage)();
    } catch (const std::exception& e) {
      ShowErrorId(kMsgModuleNotCleared, {module.StageName(), ReasonOf(e)});
    }
  };
  // Tables are detached in a round of their own, before the first Clear, so no module empties its
  // data while one of these five is still to be asked to detach.
  for (IProjectStages* module : {static_cast<IProjectStages*>(m.Components), static_cast<IProjectStages*>(m.Schedules),
                                 m.Radiators, static_cast<IProjectStages*>(m.Rooms), m.Groups})
    guarded(*module, &IProjectStages::DetachTables);
  // From here to the end of the method a Clear that sets off CheckAllData gets an immediate
  // return, instead of a check over modules of which some are empty and others still full.
  TCounterRaise suspend(CheckSuspendCount);
  TBusyScope busy;
  for (IProjectStages* module : std::initializer_list<IProjectStages*>{
           m.Common,        m.Global, m.CertGlobal,   m.Energy,        m.Building,     m.CertOptions, m.CertPrintout1,
           m.CertPrintout2, m.Vent,   m.Components,   m.Schedules,     m.Radiators,    m.Rooms,       m.Zones,
           m.Floors,        m.Groups, m.CatMaterials, m.CatComponents, m.CatRadiators, m.Products,    m.ClimateCats})
    guarded(*module, &IProjectStages::Clear);
}

// Unlike ClearModules this has no guard: an exception from one module leaves the ones after it,
// and the print settings, as they were.
void TProjectStageFanOuts::ResetAll() {
  TProjectModules& m = modules_;
  for (IProjectStages* module : std::initializer_list<IProjectStages*>{
           m.Common, m.Global, m.Energy, m.Building, m.CertOptions, m.Vent, m.Zones, m.Floors, m.Groups})
    module->ResetSettings();
  m.Printing->RestoreDefaults();
}

// Rebuilds the links between the modules' records. Links held by the cooling tools and heat gains
// are dropped before the building refreshes its children, and the vent and global link steps near
// the end come after the building, energy and certificate records have been dealt with. Checks
// stay suspended throughout, since many of these calls signal changes.
void TProjectStageFanOuts::LinkRecords() {
  TProjectModules& m = modules_;
  TCounterRaise suspend(CheckSuspendCount);
  m.CoolingTools->UnlinkItemRecords();
  m.HeatGains->UnlinkItemRecords();
  m.Building->RefreshChildren(false);
  m.Energy->LinkToBuilding();
  m.Vent->LinkCurrentSystem();
  m.CertGlobal->RelinkRecords();
  m.CertGlobal->UnbindSystemRecords();
  m.Global->LinkStep();
  m.CertGlobal->ApplyDataNeeded();
  // The callback keeps a pointer to this object, so it must not be called once the object is gone.
  // While this method runs, the raised count makes it do nothing.
  m.CertOptions->SetChangeCallback([this] { CheckAllData(); });
  m.Energy->ClearChangeCallbacks();
  m.Global->ThermalBridgeOptionChanged();
  m.CatComponents->NormChanged();
  m.CatComponents->NormChanged();
  m.Vent->LinkStep(0);
  m.Global->LinkToBuilding(true);
}

void TProjectStageFanOuts::RefreshGlobalRecords() {
  TProjectModules& m = modules_;
  TCounterRaise suspend(CheckSuspendCount);
  for (IProjectStages* module : std::initializer_list<IProjectStages*>{m.Common, m.CatMaterials, m.CatComponents,
                                                                       m.Global, m.Energy, m.CertOptions, m.Vent})
    module->RefreshValues();
}

void TProjectStageFanOuts::TakeGlobalRecordsFromControls() {
  TProjectModules& m = modules_;
  for (IProjectStages* module :
       std::initializer_list<IProjectStages*>{m.Common, m.Global, m.CatComponents, m.Energy, m.CertOptions})
    module->TakeValuesFromControls();
}

// Recalculates the formulas, then gathers the data errors afresh. The error list's update lock is
// held meanwhile, so the views are refreshed once at the end and not for each entry.
void TProjectStageFanOuts::CheckAllData() {
  if (CheckSuspendCount != 0) return;
  TProjectModules& m = modules_;
  TDM_Errors* errors = DM_Errors();
  TCustomErrorsWriter* const previousWriter = ErrorsWriter();
  ++ShellGlobals().ErrListUpdateLock;
  // Undoes the set-up on every way out, exceptions included. The count can simply be set to 0,
  // because the method goes on only when it was 0 at entry. The writer and the lock are put back
  // before the error views are refreshed.
  struct TRestore {
    TProjectStageFanOuts& self;
    TDM_Errors* errors;
    TCustomErrorsWriter* previousWriter;
    ~TRestore() {
      self.CheckSuspendCount = 0;
      SetErrorsWriter(previousWriter);
      --ShellGlobals().ErrListUpdateLock;
      if (errors) {
        errors->UpdateErrorLevel();
        errors->R_Data().RefreshViews(-1, false);
        errors->ItemErrData().NotifyChanged();
      }
    }
  } restore{*this, errors, previousWriter};
  m.Global->ShowCoolingFields();
  m.Rooms->RefreshRoomTypeTable();
  // From this point a recalculation or check that triggers CheckAllData again returns at once,
  // which prevents a recursion.
  CheckSuspendCount = 1;
  if (errors) errors->ItemErrData().Clear();
  m.CatComponents->PreCheck();
  m.Common->RecalculateFormulas();
  m.Global->RecalculateFormulas();
  if (EnergyOn()) m.Energy->RecalculateFormulas();
  m.Building->RecalculateFormulas();
  if (CertificateOn()) m.CertOptions->RecalculateFormulas();
  m.Vent->RecalculateFormulas();
  // With the errors module the checks run inside its RunCheck; without it they are called
  // directly, so the modules still do their checking.
  if (errors)
    errors->ItemErrData().RunCheck(
        true, [this](TStreamableObject*, TCustomErrorsWriter&) { CollectDataErrors(); }, nullptr);
  else
    CollectDataErrors();
  m.Global->ShowNeighbourLossFields();
}

// Two passes: the first set of checks is through for its modules before a second check begins, so
// CheckData2 may build on what CheckData1 left in another module. The gates are read once, which
// keeps both passes to the same choice even if a check alters an option.
void TProjectStageFanOuts::CollectDataErrors() {
  TProjectModules& m = modules_;
  const bool energy = EnergyOn(), certificate = CertificateOn();
  m.CatComponents->CheckData1();
  m.Common->CheckData1();
  m.Global->CheckData1();
  m.Building->CheckData1();
  if (certificate) m.CertOptions->CheckData1();
  m.Vent->CheckData1();
  m.Rooms->CheckData1();
  m.Components->CheckData1();
  m.CatComponents->CheckData2();
  m.Common->CheckData2();
  m.Global->CheckData2();
  if (energy) m.Energy->CheckData2();
  m.Building->CheckData2();
  if (certificate) m.CertOptions->CheckData2();
  m.Vent->CheckData2();
  m.Rooms->CheckData2();
  m.Components->CheckData2();
  m.Rooms->CheckData2();
  m.Energy->FinalCheck();
}

// The same five modules as in the first round of ClearModules, but unguarded: an exception here
// reaches the caller.
void TProjectStageFanOuts::DetachTables() {
  TProjectModules& m = modules_;
  for (IProjectStages* module :
       std::initializer_list<IProjectStages*>{m.Components, m.Schedules, m.Radiators, m.Rooms, m.Groups})
    module->DetachTables();
}

void TProjectStageFanOuts::RefreshCatalogueViews() {
  modules_.CatComponents->RefreshCatalogueViews();
  modules_.Components->RefreshCatalogueDialogs();
}

void TProjectStageFanOuts::RefreshBuildPartLists() {
  TProjectModules& m = modules_;
  for (IProjectStages* module : std::initializer_list<IProjectStages*>{m.Zones, m.Floors, m.Groups, m.Rooms})
    module->RefreshLists();
}

// The version goes up before the check, so whatever compares stamps during the check already sees
// the new number. The views and lists are refreshed even when CheckAllData returns early because
// checks are suspended.
void TProjectStageFanOuts::RecheckAfterVariablesChange() {
  ++CoreGlobals().DataVersion;
  CheckAllData();
  RefreshCatalogueViews();
  RefreshBuildPartLists();
}

void TProjectStageFanOuts::RecheckAfterCatalogueChange(TCustomCat& cat) {
  TProjectModules& m = modules_;
  // Compares addresses, not contents; a catalogue the module does not have (null) matches nothing.
  auto is = [&](TCustomCat* known) { return known && known == &cat; };
  // The primary material catalogue always leads to a recheck, the secondary one only if it was
  // modified. With DataVersion at 7, both the version and the catalogue's stamp become 8. The
  // modified flag is lowered last, so it is still set during the check and the refreshes, and
  // stays set if one of them throws.
  if (is(m.CatMaterials->PrimaryCat()) || (is(m.CatMaterials->SecondaryCat()) && cat.GetModified())) {
    cat.ChangeStamp = ++CoreGlobals().DataVersion;
    CheckAllData();
    RefreshCatalogueViews();
    RefreshBuildPartLists();
    cat.SetModified(false);
  } else if (is(m.Components->MultilayerCat()) || is(m.Components->StandardCat())) {
    cat.ChangeStamp = ++CoreGlobals().DataVersion;
    CheckAllData();
    RefreshBuildPartLists();
  }
}

// ---- the calculation run ----

void TProjectStageFanOuts::PrepareCalculation() {
  TProjectModules& m = modules_;
  for (IProjectStages* module :
       std::initializer_list<IProjectStages*>{m.Common, m.Global, m.Energy, m.Building, m.CertOptions, m.Vent, m.Zones,
                                              m.Floors, m.Groups, m.Components, m.Schedules, m.Radiators, m.Rooms})
    module->Prepare();
}

// Brings the records into a linked state, then runs the first checks. The result is true whatever
// the checks find; only an exception ends the stage early.
bool TProjectStageFanOuts::CheckDataStage1() {
  TProjectModules& m = modules_;
  m.CertGlobal->UnbindSystemRecords();
  m.Building->AfterLoadPass();
  LinkRecords();
  // Read after LinkRecords, so the gates reflect the options as linking left them.
  const bool energy = EnergyOn(), certificate = CertificateOn();
  m.Common->CheckVariables();
  m.CatComponents->CheckData1();
  m.Common->CheckData1();
  m.CertGlobal->ApplyDataNeeded();
  m.Global->CheckData1();
  if (energy) m.Energy->CheckData1();
  m.Building->CheckData1();
  if (certificate) m.CertOptions->CheckData1();
  m.Vent->CheckData1();
  m.Rooms->CheckData1();
  m.Components->CheckData1();
  m.CatMaterials->CheckData1();
  m.Components->CheckFurther(1);
  for (IProjectStages* module :
       std::initializer_list<IProjectStages*>{m.Schedules, m.Zones, m.Floors, m.Groups, m.Radiators})
    module->CheckData1();
  // Last on purpose of the order: the rooms' closing check comes after zones, floors, groups and
  // radiators have passed their own. The argument is the stage number, as for CheckFurther.
  m.Rooms->FinalCheck(1);
  return true;
}

// Follows the order of stage 1 but does no linking, so it relies on the links that stage made. It
// too returns true regardless of the findings.
bool TProjectStageFanOuts::CheckDataStage2() {
  TProjectModules& m = modules_;
  const bool energy = EnergyOn(), certificate = CertificateOn();
  m.CatComponents->CheckData2();
  m.Common->CheckData2();
  m.Global->CheckData2();
  if (energy) m.Energy->CheckData2();
  m.Building->CheckData2();
  if (certificate) m.CertOptions->CheckData2();
  m.Vent->CheckData2();
  m.Rooms->CheckData2();
  m.Components->CheckData2();
  m.CatMaterials->CheckData2();
  m.Components->CheckFurther(2);
  for (IProjectStages* module :
       std::initializer_list<IProjectStages*>{m.Schedules, m.Zones, m.Floors, m.Groups, m.Radiators})
    module->CheckData2();
  m.Rooms->FinalCheck(2);
  return true;
}

bool TProjectStageFanOuts::CalculateRooms() {
  const bool calculated = modules_.Rooms->CalculateAll();
  // The bill of materials is built only from a completed calculation; after a false result the
  // caption and the bar stay as they are. 86 is a position within the range in force, as no range
  // is set here.
  if (calculated) {
    ApplProgress().SetCaption(LoadStr(kStrBillOfMaterials));
    ApplProgress().SetPosition(86);
    modules_.Rooms->BuildBillOfMaterials();
  }
  return calculated;
}

// The result checks of both stages run over the same modules.
void TProjectStageFanOuts::CheckResults(bool (IProjectStages::*check)()) {
  TProjectModules& m = modules_;
  // A vector rather than a fixed list, since the two gates decide what goes in. With both off it
  // holds 12 modules, with both on 14; the rooms are last in either case.
  std::vector<IProjectStages*> order = {m.CatComponents, m.Common, m.Global};
  if (EnergyOn()) order.push_back(m.Energy);
  order.push_back(m.Building);
  if (CertificateOn()) order.push_back(m.CertOptions);
  order.insert(order.end(),
               {m.Vent, m.Zones, m.Floors, m.Groups, m.CatMaterials, m.Components, m.Schedules, m.Radiators, m.Rooms});
  for (IProjectStages* module : order) (module->*check)();
}

bool TProjectStageFanOuts::CheckResultsStage1() {
  CheckResults(&IProjectStages::CheckResults1);
  return true;
}

bool TProjectStageFanOuts::CheckResultsStage2() {
  CheckResults(&IProjectStages::CheckResults2);
  return true;
}

// The results module is opened in two steps around the rooms: radiator results before the rooms
// begin, product results after them.
void TProjectStageFanOuts::BeginCalculation() {
  TProjectModules& m = modules_;
  for (IProjectStages* module : std::initializer_list<IProjectStages*>{
           m.Common, m.Global, m.Energy, m.Building, m.CertOptions, m.CertGlobal, m.Vent, m.Zones, m.Floors, m.Groups,
           m.CatMaterials, m.Components, m.Schedules, m.Radiators})
    module->BeginCalculation();
  m.Results->BeginRadiatorResults();
  m.Rooms->BeginCalculation();
  m.Results->BeginProductResults();
}

// Runs forwards like BeginCalculation, not in reverse: the radiator results are closed before the
// rooms and the product results after them.
void TProjectStageFanOuts::EndCalculation() {
  TProjectModules& m = modules_;
  for (IProjectStages* module : std::initializer_list<IProjectStages*>{
           m.Common, m.Global, m.Energy, m.Building, m.CertOptions, m.Vent, m.Zones, m.Floors, m.Groups, m.CatMaterials,
           m.Components, m.Schedules, m.Radiators})
    module->EndCalculation();
  m.Results->EndRadiatorResults();
  m.Rooms->EndCalculation();
  m.Results->EndProductResults();
}

// ---- the project file ----

void TProjectStageFanOuts::WriteDataParts(TObjectStream& stream, IProjectParts& parts) {
  TProjectModules& m = modules_;
  // Records the part's position under its id, then lets the modules write. Modules that share an
  // id, such as the two under 31, follow each other with no mark between them.
  auto part = [&](int32_t id, std::initializer_list<IProjectStages*> writers) {
    parts.WritePartPosition(stream, id);
    for (IProjectStages* module : writers) module->WritePart(stream, parts);
  };
  ProgressAt(0);
  {
    TProgressRange range(0, 1);
    part(0, {m.Common});
    part(10, {m.CatMaterials});
    part(20, {m.CatComponents});
    part(30, {m.Global});
    part(31, {m.CertGlobal, m.Schedules});
    part(40, {m.Energy, m.Building});
    part(41, {m.CertOptions});
  }
  ProgressAt(1);
  {
    TProgressRange range(1, 2);
    part(42, {m.Vent});
    // The used materials are marked before the components and the layers are written. The layers
    // get no entry of their own and lie in part 80 behind the components.
    m.CatMaterials->MarkUsedItems();
    part(80, {m.Components});
    m.CatMaterials->WriteLayerParts(stream, parts);
    part(50, {m.Zones});
    part(60, {m.Floors});
    part(70, {m.Groups});
    part(100, {m.Radiators});
  }
  ProgressAt(2);
  {
    TProgressRange range(3, 96);
    // The rooms get no entry from this method; their data follows the radiators directly.
    m.Rooms->WritePart(stream, parts);
  }
}

// No positions are looked up, so each module must find the stream exactly where the one before
// stopped. The order is that of WriteDataParts, including the layers between components and zones;
// moving a call on one side only would make the modules read each other's data.
void TProjectStageFanOuts::ReadDataParts(TObjectStream& stream, IProjectParts& parts) {
  TProjectModules& m = modules_;
  TBusyScope busy;
  {
    TProgressRange range(1, 3);
    for (IProjectStages* module :
         std::initializer_list<IProjectStages*>{m.Common, m.CatMaterials, m.CatComponents, m.Global, m.CertGlobal,
                                                m.Schedules, m.Energy, m.Building, m.CertOptions, m.Vent, m.Components})
      module->ReadPart(stream, parts);
    m.CatMaterials->ReadLayerParts(stream, parts);
    for (IProjectStages* module : std::initializer_list<IProjectStages*>{m.Zones, m.Floors, m.Groups, m.Radiators})
      module->ReadPart(stream, parts);
  }
  TProgressRange range(3, 96);
  m.Rooms->ReadPart(stream, parts);
}

// The old format has its own order, with the materials after the rooms. Schedules are not read but
// get the defaults of a new project, and the two follow-up calls wait until the last stream part
// is in.
void TProjectStageFanOuts::ReadOldFormatParts(TObjectStream& stream, IProjectParts& parts) {
  TProjectModules& m = modules_;
  {
    TBusyScope busy;
    m.Common->ReadOldFormatPart(stream, parts);
    m.Global->ReadOldFormatPart(stream, parts);
    m.Schedules->ApplyNewProjectDefaults();
    m.Components->ReadOldFormatPart(stream, parts);
    m.Rooms->ReadOldFormatPart(stream, parts);
    m.CatMaterials->ReadOldFormatPart(stream, parts);
    m.CatComponents->GroundTypeChanged();
    m.Rooms->AfterReadAll();
  }
  ProgressAt(100);
}

// ReadSettingsPart takes the three sections in this same order.
void TProjectStageFanOuts::WriteSettingsPart(TObjectStream& stream) {
  modules_.Common->WriteSettings(stream);
  WriteFonts(stream, modules_.Printing->TablePrintFont());
  modules_.Printing->WritePageLayout(stream);
}

void TProjectStageFanOuts::ReadSettingsPart(TObjectStream& stream) {
  modules_.Common->ReadSettings(stream);
  ReadFonts(stream, modules_.Printing->TablePrintFont());
  modules_.Printing->ReadPageLayout(stream);
}

void TProjectStageFanOuts::WriteViewSettingsPart(TObjectStream& stream) { modules_.Results->WriteViewSettings(stream); }

void TProjectStageFanOuts::ReadViewSettingsPart(TObjectStream& stream) { modules_.Results->ReadViewSettings(stream); }

// The three modules share one pointer type, which lets the pairs form a single list.
// ReadProjectCatalogues goes through them in the same order and does not look at the entries
// itself.
void TProjectStageFanOuts::WriteProjectCatalogues(TObjectStream& stream, IProjectParts& parts) {
  TProjectModules& m = modules_;
  for (auto [id, module] :
       {std::pair{140, m.CatMaterials}, std::pair{150, m.CatComponents}, std::pair{160, m.CatRadiators}}) {
    parts.WritePartPosition(stream, id);
    module->WriteProjectCatalogue(stream);
  }
}

void TProjectStageFanOuts::ReadProjectCatalogues(TObjectStream& stream) {
  TProjectModules& m = modules_;
  for (IProjectCatalogueStages* module : {m.CatMaterials, m.CatComponents, m.CatRadiators})
    module->ReadProjectCatalogue(stream);
}

// The grouping differs from WriteDataParts: here the schedules come under entry 30 behind the
// global results, and CertGlobal under 41, with no entry 31. A reader of the results cannot reuse
// the grouping of the data parts.
void TProjectStageFanOuts::WriteResultParts(TObjectStream& stream, IProjectParts& parts) {
  TProjectModules& m = modules_;
  auto entry = [&](int32_t id) { parts.WritePartPosition(stream, id); };
  auto results = [&](IProjectStages* module) { module->WriteResults(stream, parts); };
  entry(0);
  results(m.Common);
  ApplProgress().SetCaption(LoadStr(kStrWritingResults));
  ProgressAt(2);
  entry(10);
  results(m.CatMaterials);
  ProgressAt(4);
  entry(20);
  results(m.CatComponents);
  ProgressAt(8);
  entry(30);
  results(m.Global);
  ProgressAt(10);
  results(m.Schedules);
  ProgressAt(12);
  entry(40);
  results(m.Energy);
  results(m.Building);
  entry(41);
  results(m.CertGlobal);
  results(m.CertOptions);
  ProgressAt(14);
  entry(42);
  results(m.Vent);
  ProgressAt(16);
  m.CatMaterials->MarkUsedItems();
  entry(80);
  results(m.Components);
  m.CatMaterials->WriteLayerResults(stream, parts);
  ProgressAt(18);
  // The bar moves after each module: zones end at 20, floors at 22, groups at 24 and radiators at
  // 26, which leads up to the 28 set below.
  int32_t percent = 20;
  for (auto [id, module] :
       {std::pair{50, m.Zones}, std::pair{60, m.Floors}, std::pair{70, m.Groups}, std::pair{100, m.Radiators}}) {
    entry(id);
    results(module);
    ProgressAt(percent);
    percent += 2;
  }
  entry(105);
  m.Results->WriteRadiatorMaterials(stream);
  ProgressAt(28);
  entry(115);
  {
    TProgressRange range(3, 96);
    results(m.Rooms);
  }
  // The end of the rooms' range has already given back the whole bar, so this counts from 0 to 100
  // again.
  ProgressAt(95);
  entry(210);
  m.Results->WriteProductList(stream);
  ProgressAt(100);
}

// Both gates ask the global data at every call and keep nothing, so a method that needs one answer
// throughout holds it in a local.
bool TProjectStageFanOuts::EnergyOn() const { return modules_.Global->CalcE0(); }

bool TProjectStageFanOuts::CertificateOn() const { return modules_.Global->CertificateWanted(); }

}  // namespace hqz
