/*
 * Builds the common data module on top of the record and variables catalogues of its base class,
 * and carries it through clearing, checking, settings and autosave. The constructor sets the
 * catalogue limits, builds the fields and registers the object, which DM_DatCommon then hands out.
 * Code that reads the outdoor temperatures or radiator defaults uses plain members, so each stage
 * that changes the fields silently has to renew those copies itself. Changes end in NotifyChanged,
 * which does nothing until the document has set its check.
 */
#include "project/common/dat_common.h"

#include <exception>
#include <string>

#include "catalog/variables/var_cat.h"
#include "core/base/exception.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "project/common/common_messages.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "shell/system_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatCommon, TDM_CustomDatWithVarCommon)

namespace {
TDM_DatCommon* g_datCommon = nullptr;  // not owned
}  // namespace

TDM_DatCommon* DM_DatCommon() { return g_datCommon; }

TDM_DatCommon::TDM_DatCommon() {
  SetName("DM_DatCommon");
  // Wider ranges than the general catalogues; the temperatures, dimensions
  // and heat powers look their symbols up in the global variables too.
  VarTemp().MinValue = -70;
  VarTemp().MaxValue = 150;
  VarDim().MinValue = -1000;
  VarDim().MaxValue = 1000000;
  VarGlobal().MaxSymbolLength = 9;
  VarQpower().MaxValue = 10000000;
  for (TVarCat* cat : {&VarDim(), &VarTemp(), &VarQpower()}) cat->SetLinkedCat(&VarGlobal());
  BuildFields();
  BuildRadiatorFields();
  BuildConfigRecord();
  // Dereferences fields made by both build methods, so it has to follow them.
  LinkLookUps();
  PF_RadLmax->DefaultValue = 0;
  RadNL = 0;
  g_datCommon = this;
}

TDM_DatCommon::~TDM_DatCommon() {
  // Destroying an older instance after a newer one has registered leaves the newer one in place.
  if (g_datCommon == this) g_datCommon = nullptr;
}

void TDM_DatCommon::NotifyChanged() {
  if (OnCheckAllData) OnCheckAllData();
}

void TDM_DatCommon::AutoSaveTimerTimer() {
  TDM_System* system = DM_System();
  if (!system || !system->PF_TimerDataAutoSave().GetAsBoolean()) return;
  ++AutoSaveTicks;
  if (AutoSaveTicks < system->PF_AutoSaveTime().GetAsInteger()) return;
  // Reset before the untitled test, so an unnamed project waits a full interval again. With a
  // setting of 5, ticks 1 to 4 return above and the fifth gets here.
  AutoSaveTicks = 0;
  if (IsUntitled && IsUntitled()) return;
  if (OnSave) OnSave();
}

// ---- stages ----

void TDM_DatCommon::Clear() {
  TDM_CustomDatWithVarCommon::Clear();
  RadItem = nullptr;
  RadTyp = kNoValueInt;
  TCounterRaise mute(RecordsGlobals().ChangeMute);
  PF_RadSelect->SetAsBoolean(true);
  // The user temperatures' default formulas; the calculator reads "7,6" as
  // 7.6 whatever the locale.
  PF_TeUser->SetFormula(" -20");
  PF_TemUser->SetFormula("7,6");
  // Needed because no change handler runs while the mute is raised.
  CopyRadiatorFields();
}

void TDM_DatCommon::ResetSettings() {
  PF_IncRoomNo100->SetAsBoolean(true);
  PF_IncRoomNo1000->SetAsBoolean(false);
}

void TDM_DatCommon::ReadSettings(TObjectStream& stream) { config_->LoadValuesByName(stream); }

void TDM_DatCommon::WriteSettings(TObjectStream& stream) { config_->StoreValuesByName(stream); }

void TDM_DatCommon::RecalculateFormulas() {
  // The record's formulas come first: the copies and the climate read their results.
  TDM_CustomDatWithVarCommon::RecalculateFormulas();
  CopyRadiatorFields();
  ApplyClimate();
}

bool TDM_DatCommon::CheckData1() {
  const bool inherited = TDM_CustomDatWithVarCommon::CheckData1();
  // Evaluated apart from the inherited check, so field errors are reported even when that one has
  // failed.
  const bool fields =
      R_Data().CheckValues(kErrTypeCommonData, true, static_cast<int32_t>(kMsgCommonDataField), "~~", false);
  return inherited && fields;
}

void TDM_DatCommon::ReadOldFormatPart(TObjectStream& stream, IProjectParts& parts) {
  const std::pair<TVarCat*, int32_t> cats[] = {
      {&VarTemp(), kPartVarTemp}, {&VarDim(), kPartVarDim}, {&VarGlobal(), kPartVarGlobal}};
  // Declared outside the try so that the handler can name the part that failed, for example 180
  // when VarDim is missing.
  int32_t current = kPartVarTemp;
  try {
    for (const auto& [cat, part] : cats) {
      current = part;
      if (!parts.SeekPart(stream, part)) throw EReadError("File part not found");
      cat->ReadItems(stream);
      AfterCatalogueRead(*cat);
    }
  } catch (const std::exception& e) {
    // The project opens without its variables; the user is told which part
    // could not be read.
    Clear();
    const auto* error = dynamic_cast<const Exception*>(&e);
    ShowErrorId(kMsgVariablesPartNotRead, {std::to_string(current), error ? error->Message() : std::string(e.what())});
  }
}

}  // namespace hqz
