/*
 * Turns the field tables into records of bound fields and connects these with look-ups, change
 * handlers and formula hooks. Build makes the own look-ups first, then one record per table, then
 * the field groups, and last resolves the look-ups of other modules. AddField translates one table
 * row into a field; a look-up it cannot find goes to the pending list that ResolveLookUps works
 * through with the module finder. At run time an edit reaches the records' owner through OnChange,
 * while the formula hooks decide whether a text is evaluated, replaced or passed over.
 */
#include "rooms/records/room_records.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "catalog/variables/var_cat.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "core/objects/properties.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "project/global/dat_global.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/fields/property_link.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {

HQZ_DEFINE_CLASS(TRoomRecords, TComponent)

namespace {

// The heating type of a room without heating.
constexpr int32_t kNoHeating = 8;
// Whether a bridge row was made by the program: its preset type is a bridge
// type (a row the user added has none, stored as 255).
bool IsPresetBridge(const TPropValue& presetTyp) {
  // A missing value is settled before a number is read from it. After that 0 to 254 count as
  // preset types: 0 and 12 give true, 255 and negative numbers give false.
  if (presetTyp.IsNone()) return false;
  const int64_t typ = presetTyp.AsInteger();
  return typ >= 0 && typ < 255;
}

template <class TField>
TField* MakeBound(TComponent& owner, const TRoomFieldDef& def) {
  auto* field = owner.CreateComponent<TField>(def.Name);
  if (*def.Value) field->SetValueProperty(def.Value);
  // The boolean field is left out at compile time, so a Default written in a Boolean row would be
  // ignored without a message.
  if constexpr (!std::is_same_v<TField, TPropertyBooleanField>)
    if (*def.Default) field->SetDefaultValueProperty(def.Default);
  return field;
}

template <class TField>
TField* MakeNumeric(TComponent& owner, const TRoomFieldDef& def) {
  // Only Float and Integer rows come through here. A Formula in a row of another kind has no
  // effect.
  auto* field = MakeBound<TField>(owner, def);
  if (*def.Formula) field->SetFormulaProperty(def.Formula);
  return field;
}

// The text after a "T=" or "BU=" mark of an other-side text; false for a
// room symbol or an empty text.
bool MarkedTemperatureText(const std::string& text, std::string& rest) {
  // The mark is compared in upper case but the rest is cut from the trimmed original, so names in
  // the formula keep their case. From " t=20" comes "20", and "BU=0.5" gives "0.5". "T =20" has no
  // mark and counts as a room symbol. On false, rest is left unchanged.
  const std::string trimmed = TrimStr(text);
  const std::string upper = AnsiUpperCase(trimmed);
  for (const std::string_view mark : {"T=", "BU="}) {
    if (upper.starts_with(mark)) {
      rest = trimmed.substr(mark.size());
      return true;
    }
  }
  return false;
}

// A property of the linked object by name, looked up once per class: the
// hooks run for every row at every evaluation.
TPropertyLink PropertyNamed(std::string name) {
  TPropertyLink link;
  link.SetName(std::move(name));
  return link;
}

// The hooks that turn a field's formula text into a value before (or
// instead of) the field's own evaluation.
void SetFormulaHook(TCustomQKField& field, TRoomFormulaHook hook) {
  // Each handler answers through its flags: useDefaultProc hands the text to the field's own
  // evaluation, result tells whether the text was accepted, and dontSetValue leaves the present
  // value alone.
  switch (hook) {
    case TRoomFormulaHook::None: return;
    case TRoomFormulaHook::RoomTemperature:
      field.OnGetValueFromFormula = [type = PropertyNamed("HeatingType")](TCustomQKField& sender, const std::string&,
                                                                          double&, bool& result, bool& useDefaultProc,
                                                                          bool& dontSetValue) {
        useDefaultProc = true;
        const TStreamableObject* room = sender.GetLinkedObject();
        const TPropValue heating = room ? type.Get(*room) : TPropValue();
        // Without a linked room or a heating type the text is evaluated as usual; only heating
        // type 8 passes this line. The type is read at every call, so a change of it counts from
        // the next evaluation.
        if (heating.IsNone() || heating.AsInteger() != kNoHeating) return;
        // A room without heating takes its balance temperature, never the text.
        result = true;
        useDefaultProc = false;
        dontSetValue = true;
      };
      return;
    case TRoomFormulaHook::BlankIsNoValue:
      field.OnGetValueFromFormula = [](TCustomQKField&, const std::string& text, double& value, bool& result,
                                       bool& useDefaultProc, bool&) {
        // A blank is accepted, not treated as an error: result is true and the value becomes
        // kNoValueFloat, which clears an earlier number. "12.5" goes to the normal evaluation.
        useDefaultProc = !IsBlankStr(text);
        if (useDefaultProc) return;
        value = kNoValueFloat;
        result = true;
      };
      return;
    case TRoomFormulaHook::PresetBridgeBlank:
      field.OnGetValueFromFormula = [presetTyp = PropertyNamed("PresetTyp")](
                                        TCustomQKField& sender, const std::string& text, double&, bool& result,
                                        bool& useDefaultProc, bool& dontSetValue) {
        useDefaultProc = true;
        // A text the user typed is always evaluated, even in an automatic row.
        if (!IsBlankStr(text)) return;
        const TStreamableObject* row = sender.GetLinkedObject();
        const TPropValue preset = row ? presetTyp.Get(*row) : TPropValue();
        // With a blank text, a row of preset type 255 or none goes on to normal evaluation, while
        // type 12 keeps its value. A missing row also falls through to keeping the value.
        if (row && !IsPresetBridge(preset)) return;
        // The program keeps the value it gave the automatic row.
        result = true;
        useDefaultProc = false;
        dontSetValue = true;
      };
      return;
    case TRoomFormulaHook::OtherSideTemperature:
      field.OnGetValueFromFormula = [](TCustomQKField& sender, const std::string& text, double& value, bool& result,
                                       bool& useDefaultProc, bool& dontSetValue) {
        useDefaultProc = false;
        std::string rest;
        // The symbol counts as accepted, otherwise a valid room name would be reported as a bad
        // formula. The value is not touched here.
        if (!MarkedTemperatureText(text, rest)) {
          // A room symbol: the temperature comes from that room.
          result = true;
          dontSetValue = true;
          return;
        }
        // Failure of the evaluation is passed on in result, so a bad text after the mark is still
        // rejected.
        result = EvaluateFieldText(sender, rest, value);
      };
      return;
  }
}

// The ventilation module's fields whose display settings the balance fields
// take where its balance table has no field of the same name: the inputs
// of its defaults, and the cooled-air flow for the room's own input of it.
constexpr std::pair<std::string_view, std::string_view> kVentSettingsSources[] = {
    {"PF_VBEtaRecupEo", "PF_EtaRecupEo"}, {"PF_VBEtaWGEo", "PF_EtaWGEo"},     {"PF_VBEtaRecirEo", "PF_EtaRecirEo"},
    {"PF_VBEtaocEo", "PF_EtaocEo"},       {"PF_VBTexForRec", "PF_TexForRec"}, {"PF_VBD_Vc", "PF_VBVc"}};

// A name that is not listed stands for itself: PF_VBTsu gives PF_VBTsu, while PF_VBEtaocEo gives
// PF_EtaocEo.
std::string VentSettingsSource(std::string_view name) {
  for (const auto& [field, source] : kVentSettingsSources)
    if (field == name) return std::string(source);
  return std::string(name);
}

}  // namespace

// Matches names exactly and returns nullptr for all others; look-ups of such a module stay pending
// when this is the finder.
TComponent* FindProjectModule(const std::string& moduleName) {
  if (moduleName == "DM_DatGlobalHQZ") return DM_DatGlobalHQZ();
  if (moduleName == "DM_CatBC") return DM_CatBC();
  if (moduleName == "DM_CatThermalBridge") return DM_CatThermalBridge();
  if (moduleName == "DM_DatVent") return DM_DatVent();
  if (moduleName == "DM_CatQint") return DM_CatQint();
  return nullptr;
}

TRoomRecords::TRoomRecords() = default;
TRoomRecords::~TRoomRecords() = default;

// The owner is kept as a plain pointer and not owned. It may be null, and the handlers read it at
// each change, so attaching another one needs no rebuilding. A new finder has no effect on pending
// look-ups until ResolveLookUps runs.
void TRoomRecords::Attach(IRoomRecordsOwner* owner, TRoomModuleFinder finder) {
  owner_ = owner;
  finder_ = std::move(finder);
}

void TRoomRecords::Build(IRoomRecordsOwner* owner, TRoomModuleFinder finder) {
  Attach(owner, std::move(finder));
  // Must come before the records: AddField searches the own look-ups by name while it makes each
  // field.
  BuildLookUps();
  data_ = AddRecord("R_Data", RoomDataFields());
  ventSystem_ = AddRecord("R_VBalance", RoomVentSystemFields());
  TakeVentSettings(*ventSystem_);
  airStreams_ = AddRecord("R_VVent", RoomAirStreamFields());
  Field("PF_NVvItem")->OnGetText = TDM_DatVent::PF_NVvItemGetText;
  loadShares_ = AddRecord("R_DivideTo", RoomLoadShareFields());
  receivedShares_ = AddRecord("R_OtherRoomsDivideTo", RoomReceivedShareFields());
  components_ = AddRecord("R_BCItem", RoomComponentFields());
  bridges_ = AddRecord("R_ThermalBridge", RoomBridgeFields());
  // Needs all records, because the members are found by name among the finished fields.
  BuildFieldGroups();
  ResolveLookUps();
}

void TRoomRecords::BuildFieldGroups() {
  const auto group = [this](const char* name, std::initializer_list<const char*> members) {
    auto* g = CreateComponent<TQKFieldsGroup>(name);
    // A name without a field is skipped, so a misspelt member shows up only as a field missing
    // from the group.
    for (const char* member : members)
      if (TCustomQKField* field = Field(member)) g->AddMember(field);
    return g;
  };
  selectRadGroup_ = group("FG_SelectRadDataAndRes",
                          {"PF_SelectRadVisibility", "PF_RadTVIncFProc", "PF_QHEAddQProc", "PF_QHEAddQ", "PF_Qprad",
                           "PF_Qrad", "PF_Qdefrad", "PF_QallHE", "PF_Qdef"});
  impairmentGroup_ = group("FG_HeatImpairmentItems", {"PF_HeatImpairment", "PF_LFhrErr", "PF_HeatingTime",
                                                      "PF_HeatImpairmentdT", "PF_Frh", "PF_Qrh"});
}

void TRoomRecords::TakeVentSettings(TQKDBRecord& record) {
  TComponent* vent = finder_ ? finder_("DM_DatVent") : nullptr;
  if (!vent) return;
  for (int32_t i = 0; i < record.GetFieldCount(); ++i) {
    TCustomQKField* field = record.GetField(i);
    // The cast gives null both for a missing component and for one that is not a field; such a
    // field keeps the settings of its table.
    auto* source = dynamic_cast<TCustomQKField*>(vent->FindComponent(VentSettingsSource(field->Name())));
    if (!source) continue;
    // Only caption, units and decimals are inherited. The range stays that of the table, so
    // PF_VBEtaWG keeps its limit of 70.
    field->SetInherOptions(InherBit(io_Caption) | InherBit(io_Units));
    field->SetInherNumOptions(static_cast<TInherNumOptions>(InherBit(io_NumFp)));
    field->SetSourceField(source);
  }
}

void TRoomRecords::BuildLookUps() {
  orient_ = CreateComponent<TLookUp>("LUp_BCOrient");
  // The numbers are the ids that look-up fields hold as their value, so they must not be
  // renumbered. From N they run clockwise in steps of 45°: E is 2, or 90°, and S is 4, or 180°. H
  // with 8 lies outside that pattern.
  FillLookUp(*orient_, {{"N"_cp, 0},
                        {"NE"_cp, 1},
                        {"E"_cp, 2},
                        {"SE"_cp, 3},
                        {"S"_cp, 4},
                        {"SW"_cp, 5},
                        {"W"_cp, 6},
                        {"NW"_cp, 7},
                        {"H"_cp, 8}});
  alfa_ = CreateComponent<TLookUp>("LUp_BCAlfa");
  // Here the id is the angle itself in degrees.
  FillLookUp(*alfa_, {{"0"_cp, 0, ""_cp, "Okno poziome."_cp},
                      {"30"_cp, 30, ""_cp, "Okno nachylone do poziomu 30°."_cp},
                      {"45"_cp, 45, ""_cp, "Okno nachylone do poziomu 45°."_cp},
                      {"60"_cp, 60, ""_cp, "Okno nachylone do poziomu 60°."_cp},
                      {"90"_cp, 90, ""_cp, "Okno lub drzwi w pionie."_cp}});
  constexpr TCpText notInserted = "Przegroda nie jest wbudowana w żadną inną przegrodę."_cp;
  insertLevel_ = CreateComponent<TLookUp>("LUp_BCInsertLevel");
  // Blank and "0" share one explanation but not one id, so a level that was not entered can still
  // be told from an entered 0.
  FillLookUp(*insertLevel_,
             {{""_cp, kNoValueInt, ""_cp, notInserted},
              {"0"_cp, 0, ""_cp, notInserted},
              {"1"_cp, 1, ""_cp, "Przegroda wbudowana w najbliższą wcześniejszą z oznaczeniem '0'."_cp},
              {"2"_cp, 2, ""_cp, "Przegroda wbudowana w najbliższą wcześniejszą z oznaczeniem '0' lub '1'."_cp},
              {"3"_cp, 3, ""_cp, "Przegroda wbudowana w najbliższą wcześniejszą z oznaczeniem '0', '1' lub '2'."_cp}});
  heatOff_ = CreateComponent<TLookUp>("LUp_HoEnabled");
  FillLookUp(*heatOff_, {{""_cp, kNoValueInt},
                         {"Ta sama grupa"_cp, 0, "T"_cp},
                         {"Inna grupa"_cp, 1, "I"_cp},
                         {"Sąsiedni budynek"_cp, 2, "S"_cp}});
}

TQKDBRecord* TRoomRecords::AddRecord(const char* name, std::span<const TRoomFieldDef> fields) {
  auto* record = CreateComponent<TQKDBRecord>(name);
  for (const TRoomFieldDef& def : fields) AddField(*record, def);
  return record;
}

TCustomQKField* TRoomRecords::AddField(TQKDBRecord& record, const TRoomFieldDef& def) {
  TCustomQKField* field = nullptr;
  switch (def.Kind) {
    case TRoomFieldKind::String: field = MakeBound<TPropertyStringField>(*this, def); break;
    case TRoomFieldKind::Boolean: field = MakeBound<TPropertyBooleanField>(*this, def); break;
    case TRoomFieldKind::LookUp: {
      auto* f = MakeBound<TPropertyLookUpField>(*this, def);
      // The property holds the id of the look-up item, not its text.
      f->SetValueMode(vmItemId);
      field = f;
      break;
    }
    case TRoomFieldKind::Label: field = CreateComponent<TLabelField>(def.Name); break;
    case TRoomFieldKind::Calculated: {
      auto* f = CreateComponent<TCalculatedField>(def.Name);
      f->SetNumFp(def.Decimals);
      field = f;
      break;
    }
    case TRoomFieldKind::Integer: {
      auto* f = MakeNumeric<TPropertyIntegerField>(*this, def);
      // The default pair 0 and -1 means no range and is not passed on. Limits are cast to int32_t,
      // so kOpenMax must not be used in an Integer row.
      if (def.Min <= def.Max) {
        f->SetMinValue(static_cast<int32_t>(def.Min));
        f->SetMaxValue(static_cast<int32_t>(def.Max));
      }
      f->SetCat(FieldVarCat(def.Vars));
      field = f;
      break;
    }
    case TRoomFieldKind::Float: {
      auto* f = MakeNumeric<TPropertyFloatField>(*this, def);
      // Unlike the integer field, this one gets the pair as it stands, including 0 and -1 for no
      // range.
      f->SetMinValue(def.Min);
      f->SetMaxValue(def.Max);
      f->SetNumFp(def.Decimals);
      f->SetCat(FieldVarCat(def.Vars));
      field = f;
      break;
    }
  }
  if (!def.Caption.View().empty()) field->SetCaption(std::string(def.Caption));
  if (!def.Units.View().empty()) field->SetUnits(std::string(def.Units));
  if (def.Flags & kRoomFieldReadOnly) field->SetReadOnly(true);
  if (def.Flags & kRoomFieldNotStored) field->SetStoreEnabled(false);
  if (def.Flags & kRoomFieldOptional) field->SetRequired(false);
  if (*def.LookUp) {
    // The whole name is tried as an own look-up first. "LUp_BCOrient" is found here;
    // "DM_DatVent.LUp_RoomVType" is not and waits for ResolveLookUps.
    if (TComponent* own = FindComponent(def.LookUp); own && dynamic_cast<TCustomLookUp*>(own))
      field->SetLookUp(static_cast<TCustomLookUp*>(own));
    else
      pending_.push_back({field, def.LookUp});
  }
  SetHandlers(*field, def);
  field->SetRecord(&record);
  return field;
}

void TRoomRecords::SetHandlers(TCustomQKField& field, const TRoomFieldDef& def) {
  switch (def.Change) {
    case TRoomChange::None: break;
    case TRoomChange::CalcItem:
      field.OnChange = [this](TCustomQKField&) {
        if (owner_) owner_->RecalcCurrentRoom();
      };
      break;
    case TRoomChange::CalcItemAndGroup:
      field.OnChange = [this](TCustomQKField&) {
        if (!owner_) return;
        // The group is told first, so that the recalculation of the room already meets the
        // informed group.
        owner_->NotifyGroup();
        owner_->RecalcCurrentRoom();
      };
      break;
    case TRoomChange::CheckItem:
      field.OnChange = [this](TCustomQKField&) {
        if (owner_) owner_->CheckCurrentRoom();
      };
      break;
  }
  SetFormulaHook(field, def.Hook);
}

void TRoomRecords::ResolveLookUps() {
  std::vector<TPendingLookUp> still;
  for (const TPendingLookUp& p : pending_) {
    // For "DM_DatVent.LUp_RoomVType" the dot is at 10: the module is the text before it and the
    // look-up starts at 11. A name without a dot never reaches the finder and stays pending.
    const size_t dot = p.Name.find('.');
    TComponent* module = finder_ && dot != std::string::npos ? finder_(p.Name.substr(0, dot)) : nullptr;
    auto* lookUp = module ? dynamic_cast<TCustomLookUp*>(module->FindComponent(p.Name.substr(dot + 1))) : nullptr;
    if (lookUp)
      p.Field->SetLookUp(lookUp);
    else
      still.push_back(p);
  }
  // What was not found is kept, so the call can be repeated once more modules are available.
  pending_ = std::move(still);
}

std::vector<std::string> TRoomRecords::PendingLookUps() const {
  std::vector<std::string> names;
  // Gives one entry per field, so a look-up that two fields wait for appears twice. An empty list
  // means that all were resolved.
  for (const TPendingLookUp& p : pending_) names.push_back(p.Name);
  return names;
}

TCustomQKField* TRoomRecords::Field(const std::string& name) const {
  // Returns null for an unknown name and also for a component that is no field, such as the record
  // "R_Data".
  return dynamic_cast<TCustomQKField*>(FindComponent(name));
}

TRoomRecords& BuildRoomRecords(TComponent& owner, IRoomRecordsOwner* recordsOwner, TRoomModuleFinder finder) {
  // The records belong to the given owner component; the caller gets a reference and must not
  // delete them.
  auto* records = owner.CreateComponent<TRoomRecords>("RoomRecords");
  records->Build(recordsOwner, std::move(finder));
  return *records;
}

}  // namespace hqz
