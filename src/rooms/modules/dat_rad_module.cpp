/*
 * Presents the emitters of a room for editing through two sets of fields, one for the single
 * emitter and one for the room's table, and puts the same handlers on both. The constructor builds
 * the records, attaches the handlers, resolves the look-ups and then offers the room record and
 * the emitter states to the rest of the program; the destructor withdraws them. The handlers keep
 * no state of their own: each finds the emitter through the object linked to its field and asks it
 * for sizes, connections and results.
 */
#include "rooms/modules/dat_rad_module.h"

#include <memory>

#include "catalogs/physics/modules/rad_module.h"
#include "core/checks/check_result.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "project/common/dat_common.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_typed.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "rooms/placed/radiator_data.h"
#include "rooms/room/rad_in_room.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatRad, TComponent)

namespace {

constexpr int kStrCalculated = 1791;  // "Obl."
constexpr int32_t kMaxRemarksLength = 512;

// Assigned at the end of the constructor and cleared by the destructor.
TDM_DatRad* current = nullptr;

// Null when the field is linked to nothing or to an object of another class, so every handler
// below tests it before use.
TDatRadCustom* EmitterOf(const TCustomQKField& field) {
  return dynamic_cast<TDatRadCustom*>(field.GetLinkedObject());
}

// The emitter's own inputs are shown grey while the program shows its data
// but does not select it.
bool Grayed(const TDatRadCustom& emitter) { return emitter.GetShowData() && !emitter.GetD_NeedSelection(); }

// The user typed nothing in the cell (its formula text is blank).
bool EmptyCell(const TCustomQKField& field) {
  // For a number the formula text decides, not the value: a field may have a value although
  // nothing was typed.
  const auto* numeric = dynamic_cast<const TPropertyFloatField*>(&field);
  return numeric ? IsBlankStr(numeric->GetFormula()) : field.IsEmpty();
}

}  // namespace

TDM_DatRad* DM_DatRad() { return current; }

TDM_DatRad::TDM_DatRad() : slot_(ProjectModules().Radiators, *this) {
  SetName("DM_DatRad");
  itemState_ = CreateComponent<TLookUp>("LUp_ItemState");
  // The blank entry stands for no state chosen and is kept apart from 0, which is a real state.
  itemState_->GetItemList().Add(std::make_unique<TLookUpItem>("", kNoValueInt));
  itemState_->GetItemList().Add(std::make_unique<TLookUpItem>("Projektowany", 0, "P"));
  itemState_->GetItemList().Add(std::make_unique<TLookUpItem>("Istniejący"_cp, 1, "I"));
  // The module answers to its own name here, because DM_DatRad() still gives null while the
  // constructor runs.
  const TRoomModuleFinder finder = [this](const std::string& name) -> TComponent* {
    if (name == StageName()) return this;
    if (name == "DM_CatRad") return DM_CatRad();
    return FindProjectModule(name);
  };
  records_ = CreateComponent<TRoomRecords>("RadRecords");
  records_->Attach(this, finder);
  records_->AddRecord("R_Data", RadiatorFields());
  roomRecords_ = CreateComponent<TRoomRecords>("RadRoomRecords");
  roomRecords_->Attach(this, finder);
  roomRecords_->AddRecord("R_Data_Room", RadiatorRoomFields());
  // Needs the fields of both sets, so it comes after the AddRecord calls.
  SetFieldHandlers(*records_);
  SetFieldHandlers(*roomRecords_);
  ResolveLookUps();
  RoomEmitterRecord() = &R_Data_Room();
  if (TDM_DatCommon* common = DM_DatCommon()) {
    common->SetRadStatesLookUp(itemState_);
    common->OnPickShielding = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText) {
      // The picker is read at the moment of the call, so it may be assigned after construction;
      // until then the request does nothing.
      if (TDatRadCustom* emitter = EmitterOf(sender); emitter && PickShielding) PickShielding(sender, *emitter, onSetText);
    };
  }
  current = this;
}

// The record pointer, the look-up and the handler given out by the constructor are taken back
// before the components behind them are destroyed. The room record's pointer is cleared only if it
// is still this module's.
TDM_DatRad::~TDM_DatRad() {
  if (current == this) current = nullptr;
  if (RoomEmitterRecord() == &R_Data_Room()) RoomEmitterRecord() = nullptr;
  if (TDM_DatCommon* common = DM_DatCommon()) {
    common->SetRadStatesLookUp(nullptr);
    common->OnPickShielding = nullptr;
  }
  // The records let go of their emitters, which are not theirs, before they are destroyed
  // themselves.
  R_Data().LinkObject(nullptr);
  R_Data_Room().LinkObject(nullptr);
}

// The result is used without a null test; it relies on the constructor having added a record under
// exactly this name.
TQKDBRecord& TDM_DatRad::R_Data() const { return *dynamic_cast<TQKDBRecord*>(records_->FindComponent("R_Data")); }

TQKDBRecord& TDM_DatRad::R_Data_Room() const {
  return *dynamic_cast<TQKDBRecord*>(roomRecords_->FindComponent("R_Data_Room"));
}

TCustomQKField* TDM_DatRad::Field(const std::string& name) const { return records_->Field(name); }
TCustomQKField* TDM_DatRad::RoomField(const std::string& name) const { return roomRecords_->Field(name); }

void TDM_DatRad::ResolveLookUps() {
  records_->ResolveLookUps();
  roomRecords_->ResolveLookUps();
}

void TDM_DatRad::RecalcCurrentRoom() {
  // Without a rooms object the request is dropped, so an emitter can be edited outside any room
  // view.
  if (rooms_) rooms_->RecalcCurrentRoom();
}

void TDM_DatRad::CheckCurrentRoom() {
  if (rooms_) rooms_->CheckCurrentRoom();
}

// Called once for each of the two sets. Fields fetched without a test must exist in both; those
// that one set may lack are tested for null first. A field removed from one set therefore needs a
// test added here.
void TDM_DatRad::SetFieldHandlers(TRoomRecords& records) {
  // The size request: "0", or any text of a series radiator, or a number
  // the radiator has as a size.
  TCustomQKField& nl = *records.Field("PF_DNL");
  nl.OnCheckText = [](TCustomQKField& sender, bool, bool, const std::string& text, uint8_t& result,
                      bool& useDefaultProc) {
    const TDatRadCustom* emitter = EmitterOf(sender);
    // Only a field without an emitter falls back to the ordinary check; otherwise the emitter's
    // answer is final.
    useDefaultProc = emitter == nullptr;
    if (!emitter) return;
    double value = kNoValueFloat;
    // The text is evaluated first, so an expression counts as a number too, and the emitter
    // receives both the text and the value.
    const bool isNumber = EvaluateFieldText(sender, text, value);
    result = emitter->CheckSizeRequest(text, isNumber, value);
  };
  nl.OnGetTabCellStyle = [](TCustomQKField& sender, char& style) {
    const TDatRadCustom* emitter = EmitterOf(sender);
    if (!emitter) return;
    if (emitter->IsSeries())
      style = kNotApplicableCellStyle;
    else if (EmptyCell(sender))
      style = kEmptyCellStyle;
    // Comes last so that grey wins over the not-applicable and the empty style.
    if (Grayed(*emitter)) style = kGrayedCellStyle;
  };
  // An empty size or flow share is the program's to compute: the cell says
  // so, while the edit text (what the user types over and the data check
  // reads) stays empty.
  const auto calculatedText = [](TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc) {
    useDefaultProc = true;
    const TDatRadCustom* emitter = EmitterOf(sender);
    // The word is shown only for display text of an empty cell whose emitter shows its data. In
    // the other cases the field's normal text is used, so a typed 0 still appears as 0.
    if (!displayText || !emitter || !emitter->GetShowData() || !EmptyCell(sender)) return;
    text = LoadStr(kStrCalculated);
    useDefaultProc = false;
  };
  nl.OnGetText = calculatedText;
  // The room's table has no one-pipe column.
  if (TCustomQKField* beta1Pipe = records.Field("PF_DBeta1Pipe")) beta1Pipe->OnGetText = calculatedText;
  records.Field("PF_DQpr")->OnGetTabCellStyle = [](TCustomQKField& sender, char& style) {
    const TDatRadCustom* emitter = EmitterOf(sender);
    if (!emitter) return;
    // Same order as for the size: an empty cell of an emitter shown without selection ends up
    // grey.
    if (EmptyCell(sender)) style = kEmptyCellStyle;
    if (Grayed(*emitter)) style = kGrayedCellStyle;
  };
  const auto grayed = [](TCustomQKField& sender, char& style) {
    if (const TDatRadCustom* emitter = EmitterOf(sender); emitter && Grayed(*emitter)) style = kGrayedCellStyle;
  };
  for (const char* name : {"PF_NeedSelection", "PF_DTyp", "PF_DDisplaySymbol", "PF_DBeta2", "PF_DBeta4", "PF_DLmax",
                           "PF_DBeta1Pipe", "PF_DTs", "PF_DdT", "PF_DState", "PF_DConn", "PF_DHasTV", "PF_DRemarks"})
    if (TCustomQKField* field = records.Field(name)) field->OnGetTabCellStyle = grayed;

  // The connection variant must be one the radiator offers.
  TCustomQKField& conn = *records.Field("PF_DConn");
  conn.OnCheckText = [](TCustomQKField& sender, bool showErrMsg, bool, const std::string& text, uint8_t& result,
                        bool& useDefaultProc) {
    const TDatRadCustom* emitter = EmitterOf(sender);
    useDefaultProc = true;
    if (!emitter) return;
    TCheckResult& check = CheckResult();
    // The check result is shared, so an old message must not be shown with this check.
    check.Clear();
    // The emitter may also change useDefaultProc and so decide whether the ordinary check still
    // runs. A result other than 0 is a refusal and is shown only on request.
    result = emitter->CheckConnText(text, check, useDefaultProc);
    if (result != 0 && showErrMsg) ShowCheckResult();
  };
  conn.OnBeforePullDown = [](TCustomQKField& sender, const std::string&) {
    TDM_CatRad* module = DM_CatRad();
    // The list is renewed for the radiator of the current row just before it opens, as another row
    // may offer other connections.
    const TDatRadCustom* emitter = EmitterOf(sender);
    if (module && emitter) module->UpdateConnTypes(emitter->GetCatRad(), false);
  };

  // The pickers.
  const auto pullDown = [](const TPicker& picker) {
    // The picker is captured by reference, not copied: one assigned after the constructor has run
    // is still used, and an empty one makes the button do nothing. The picker object must
    // therefore live as long as the fields.
    return [&picker](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string&, int32_t,
                     int32_t, int32_t, int32_t) {
      if (TDatRadCustom* emitter = EmitterOf(sender); emitter && picker) picker(sender, *emitter, onSetText);
    };
  };
  records.Field("PF_DDisplaySymbol")->OnPullDown = pullDown(PickRadiator);
  nl.OnPullDown = pullDown(PickSize);
  records.Field("PF_DBeta4")->OnPullDown = pullDown(PickShielding);

  records.Field("PF_DDisplaySymbol")->SetCharCase(ecUpperCase);
  // An emitter with neither its own radiator nor a default one in the common
  // data cannot be sized: the check lists it and the room skips it, and the
  // rooms' loads are still calculated.
  records.Field("PF_DDisplaySymbol")->RequiredMsgLevel = msglSeriousWarning;
  records.Field("PF_DRemarks")->SetMaxLength(kMaxRemarksLength);
  records.Field("PF_NeedSelection")->SetTabCaption("Dob");
  // The cast to a reference throws if the field is not a calculated one, so a wrong field type
  // shows up at construction.
  dynamic_cast<TCalculatedField&>(*records.Field("PF_RQdef")).OnCalculate = [](TCustomQKField& sender,
                                                                               double& result) {
    const TDatRadCustom* emitter = EmitterOf(sender);
    // Without an emitter the cell has no value, which differs from a calculated 0.
    result = emitter ? emitter->GetR_Qdef() : kNoValueFloat;
  };
}

}  // namespace hqz
