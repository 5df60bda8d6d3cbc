/*
 * Shows the global results of a calculation as a table laid out by a template file. The
 * constructor builds one record that mirrors the project's global data fields and one that reads
 * properties of the building part, then groups fields that are shown or hidden together.
 * ReadResults fills the first record from the stream; AfterLoad must follow it, because it sets
 * the visibility from the loaded values and joins fields of other modules to the groups. Refresh
 * links the building and generates the table rows, finding each template name through
 * FindTemplateField.
 */
#include "results/global/res_global_module.h"

#include "core/base/flag_scope.h"
#include "core/messages/message_box.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/base/core_globals.h"
#include "project/global/dat_global.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/record_view_format.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/tables/db_tab_data.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_room_section.h"
#include "results/ecer/res_ecer.h"
#include "results/energy/part_modules.h"
#include "results/modules/res_fields.h"
#include "results/modules/res_module.h"
#include "results/modules/result_modules.h"
#include "results/tables/res_table_fields.h"
#include "shell/shell_globals.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_ResGlobalHQZ, TComponent)

namespace {

constexpr uint32_t kMsgNoEResults = 1871;
constexpr int32_t kHelpGlobal = 50013;
constexpr uint16_t kFormatVisibleShown = 61;
constexpr uint16_t kFormatVisibleHidden = 2;

enum class TKind { LookUp, Real, Integer, Boolean, Label };

// One row of the table below. Default matters for LookUp and Boolean rows alone: a look-up starts
// with it if it is a value, and a flag starts true if it is 1. Real, Integer and Label rows ignore
// it.
struct TGlobalDef {
  const char* Name;
  TKind Kind;
  TCpText Caption;  // empty: the data-side field's
  double Default = kNoValueFloat;
};

// The global data fields as the run writes them; the names are the data
// side's, so that the values find their fields.
constexpr TGlobalDef kGlobalFields[] = {
    {"PF_DefUseType", TKind::LookUp, ""_cp},
    {"PF_DefBuildingType", TKind::LookUp, ""_cp},
    {"PF_DefBuildingWTType", TKind::LookUp, ""_cp},
    {"PF_DefConstrType", TKind::LookUp, ""_cp},
    {"PF_DefCM", TKind::Real, ""_cp},
    {"PF_C_CM", TKind::Real, ""_cp},
    {"PF_DefHeatingType", TKind::LookUp, ""_cp},
    {"PF_DefHeatImpairment", TKind::LookUp, ""_cp, 0},
    {"PF_DefHeatImpairmentdT", TKind::Real, ""_cp},
    {"PF_DefHeatingTime", TKind::Real, ""_cp},
    {"PF_Frh", TKind::Real, ""_cp},
    {"PF_LFhrErr", TKind::Label, ""_cp},
    {"PF_DefTight", TKind::LookUp, ""_cp},
    {"PF_DefN50", TKind::Real, ""_cp},
    {"PF_ScreeningClass", TKind::LookUp, ""_cp},
    {"PF_GroundLevel", TKind::Real, ""_cp},
    {"PF_GroundWaterLevel", TKind::Real, ""_cp},
    {"PF_Fheated", TKind::Real, ""_cp},
    {"PF_Vheated", TKind::Real, ""_cp},
    {"PF_FcooledEcer", TKind::Real, "Powierzchnia chłodzona"_cp},
    {"PF_VcooledEcer", TKind::Real, "Kubatura chłodzona"_cp},
    {"PF_F", TKind::Real, ""_cp},
    {"PF_V", TKind::Real, ""_cp},
    {"PF_BuildRot", TKind::LookUp, ""_cp, 0},
    {"PF_dTMinPN_B_03406", TKind::Real, ""_cp},
    {"PF_dTMinEN_12831", TKind::Real, ""_cp},
    {"PF_CalcThermalBridges", TKind::Boolean, "Uwzględniaj mostki cieplne"_cp, 0},
    {"PF_CalcAutoThermalBridges", TKind::Boolean, ""_cp, 1},
    {"PF_SimpleCalcThermalBridges", TKind::Boolean, ""_cp, 0},
    {"PF_CalcQtoOtherGroup", TKind::LookUp, ""_cp, 0},
    {"PF_CalcQtoOtherBuildingAsUnheated", TKind::Boolean, ""_cp, 1},
    {"PF_CalcE0", TKind::Boolean, "Obliczaj sezonowe zapotrzebowanie na energię cieplną E"_cp, 1},
    {"PF_QBytoweFlats", TKind::Label, ""_cp},
    {"PF_QBytoweNoFlats", TKind::Label, ""_cp},
    {"PF_DefQregType", TKind::LookUp, ""_cp, 0},
    {"PF_Showekel", TKind::Boolean, ""_cp, 1},
    {"PF_DefFloorLevel", TKind::Real, ""_cp},
    {"PF_DefHK", TKind::Real, ""_cp},
    {"PF_DefHS", TKind::Real, ""_cp},
    {"PF_DefStorey", TKind::LookUp, ""_cp},
    {"PF_TjuhMin", TKind::Real, ""_cp},
    {"PF_FloorNo", TKind::Integer, "Liczba kondygnacji"_cp},
    {"PF_HasCooling", TKind::Boolean, "W budynku jest instalacja chłodzenia"_cp, 0},
};

// Name is both the field's name here and the key to its twin in the data-side building record,
// while Property names the value read from the linked building part. The two may differ, as in
// PF_BuildingFh and Fh.
struct TBuildingDef {
  const char* Name;
  const char* Property;
  TCpText Caption;
  bool LookUp;
};

constexpr TBuildingDef kBuildingFields[] = {
    {"PF_BuildingFh", "Fh", "Pow. ogrzewana budynku A!-h"_cp, false},
    {"PF_BuildingVh", "Vh", "Kubatura ogrzewana budynku V!-h"_cp, false},
    {"PF_BuildingV", "BuildingV", "Kubatura budynku"_cp, false},
    {"PF_BuildingVType", "BuildingVType", "Rodzaj kubatury"_cp, true},
    {"PF_FhBC", "FhBC", "A"_cp, false},
    {"PF_Fwe", "Fwe", "A!-w,e!="_cp, false},
    {"PF_Vhe", "Vhe", "V!-e!="_cp, false},
    {"PF_AVe", "AVe", "A/V!-e!="_cp, false},
    {"PF_VeToViType", "VeToViType", "Rodzaj kubatury V!-e!="_cp, true},
    {"PF_VeToVi", "VeToVi", "V!-e!=/V!-i!="_cp, false},
    {"PF_BuildingF_use", "F_use", "Powierzchnia użytkowa"_cp, false},
    {"PF_BuildingFh_use", "Fh_use", "Powierzchnia użytkowa o regulowanej temperaturze"_cp, false},
    {"PF_BuildingFc_use", "Fc_use", "Powierzchnia użytkowa chłodzona"_cp, false},
};

// The fields of other modules in the field groups, by module and field name.
struct TMemberDef {
  // A pointer to member lets the static table name a group without an object; JoinOtherModules
  // applies it to this.
  TQKFieldsGroup* TDM_ResGlobalHQZ::*Group;
  const char* Module;
  const char* Record;
  std::initializer_list<const char*> Fields;
};

// Looks at the main results module first and then at the modules listed here. A module outside
// this list cannot be reached by name, neither from a template nor for the joined groups. Empty
// slots are skipped, since dynamic_cast of a null pointer gives null.
TComponent* ModuleByName(const std::string& name) {
  if (TDM_Res* results = DM_Res(); results && results->Name() == name) return results;
  const TResultModules& m = ResultModules();
  for (IResultModule* module : {m.Common, m.GlobalHQZ, m.Vent, m.BC, m.Eo, m.Rad})
    if (auto* component = dynamic_cast<TComponent*>(module); component && component->Name() == name)
      return component;
  return nullptr;
}

// Gives null alike for an unknown module, an unknown component and a component that is not a
// record, so callers need a single test.
TCustomQKDBRecord* RecordOf(const std::string& module, const std::string& record) {
  TComponent* owner = ModuleByName(module);
  return owner ? dynamic_cast<TCustomQKDBRecord*>(owner->FindComponent(record)) : nullptr;
}

// An empty slot or a module that is not a part set counts as 0.
double PartCount(IResultModule* module) {
  const auto* parts = dynamic_cast<const TDM_ResPartSet*>(module);
  return parts ? static_cast<double>(parts->CatSet().size()) : 0;
}

}  // namespace

// The name set here is the one ModuleByName compares and the template names begin with.
// BuildRecords must run before BuildGroups, which looks its members up in the finished record.
TDM_ResGlobalHQZ::TDM_ResGlobalHQZ() {
  SetName("DM_ResGlobalHQZ");
  BuildRecords();
  BuildGroups();
  table_ = CreateComponent<TDBTabDataEx>("TD_Res");
  table_->SetCaption(std::string("!BWyniki - Ogólne"_cp));
  table_->HelpContext = kHelpGlobal;
  table_->SetShowUnits(false);
  table_->FormatEnabled = true;
  // The last generated record is not shown as a row: 5 records give 4 rows, numbered 0 to 3. The
  // lower bound of 0 covers the empty set, where the count would be -1. The row callback below
  // uses the same limit and must change along with this one.
  table_->OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = std::max(records_.Count() - 1, 0); };
  table_->OnGetRowRecordAndObject = [this](TDBTabDataEx&, int32_t row, TCustomQKDBRecord*& record,
                                           TStreamableObject*& object) {
    record = row < records_.Count() - 1 ? records_.Record(row) : nullptr;
    object = this;
  };
  // A change of format rebuilds the rows, but not while the table is still loading its format and
  // not before results are there. Refresh(false) also does nothing when no view shows the table.
  table_->OnFormatChange = [this](TCompare&, bool, int32_t, int64_t, int32_t) {
    const TDM_Res* results = DM_Res();
    if (!table_->Loading() && results && results->AreResultsLoaded()) Refresh(false);
  };
}

TDM_ResGlobalHQZ::~TDM_ResGlobalHQZ() {
  // The table may still point at the layout record held by records_, so it is detached before the
  // records are cleared.
  table_->SetQKDBRecord(nullptr);
  records_.Clear();
}

void TDM_ResGlobalHQZ::BuildRecords() {
  res_ = CreateComponent<TQKDBRecord>("R_Res");
  res_->Caption = std::string("!BWyniki - Ogólne"_cp);
  // The data module may be missing. The fields are then still built, but without the data side's
  // units, hints, look-up lists and captions.
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  for (const TGlobalDef& def : kGlobalFields) {
    const TCustomQKField* source = global ? global->R_Data().FindField(def.Name) : nullptr;
    // A caption from the table wins over the data side's, for instance for PF_FcooledEcer; an
    // empty one is replaced by that of the field with the same name.
    std::string caption(def.Caption);
    if (caption.empty() && source) caption = source->GetCaption();
    TCustomQKField* field = nullptr;
    switch (def.Kind) {
      case TKind::LookUp: {
        // The double default becomes an integer here, with the float no-value turned into the
        // integer one. PF_BuildRot starts at 0, while PF_DefUseType starts without a value.
        auto* lookUp = AddResLookUp(*this, *res_, def.Name, "", source ? source->GetLookUp() : nullptr,
                                    IsNoValueFloat(def.Default) ? kNoValueInt : static_cast<int32_t>(def.Default));
        if (!IsNoValueFloat(def.Default)) lookUp->SetAsInteger(static_cast<int32_t>(def.Default));
        field = lookUp;
        break;
      }
      case TKind::Real: {
        auto* real = AddResReal(*this, *res_, def.Name, "", 2);
        // The number format follows the data-side field if that is a float field, so that input
        // and result are shown alike.
        if (const auto* from = dynamic_cast<const TCustomFloatField*>(source)) real->SetNumFp(from->GetNumFp());
        field = real;
        break;
      }
      case TKind::Integer:
        field = AddResField<TDataIntegerField>(*this, *res_, def.Name);
        break;
      case TKind::Boolean: {
        auto* flag = AddResField<TDataBooleanField>(*this, *res_, def.Name);
        flag->SetAsBoolean(def.Default == 1);
        field = flag;
        break;
      }
      case TKind::Label:
        // Labels are created without the helpers used for the other kinds, so they have to be
        // attached to the record by hand.
        field = CreateComponent<TLabelField>(def.Name);
        field->SetRecord(res_);
        break;
    }
    // The field is used without a null test, so a new TKind needs its own case in the switch
    // above.
    field->SetCaption(caption);
    if (source) {
      field->SetUnits(source->GetUnits());
      field->SetHint(source->GetHint());
    }
  }
  // These pointers are null if a name is missing or its kind in kGlobalFields does not match the
  // cast. AfterLoad uses them unchecked, so table and casts must be changed together.
  PF_CalcE0 = dynamic_cast<TDataBooleanField*>(Field("PF_CalcE0"));
  PF_CalcThermalBridges = dynamic_cast<TDataBooleanField*>(Field("PF_CalcThermalBridges"));
  PF_CalcAutoThermalBridges = dynamic_cast<TDataBooleanField*>(Field("PF_CalcAutoThermalBridges"));
  PF_SimpleCalcThermalBridges = dynamic_cast<TDataBooleanField*>(Field("PF_SimpleCalcThermalBridges"));
  PF_DefHeatImpairment = dynamic_cast<TDataLookUpField*>(Field("PF_DefHeatImpairment"));
  PF_CalcQtoOtherGroup = dynamic_cast<TDataLookUpField*>(Field("PF_CalcQtoOtherGroup"));
  // This has to stand after the loop, which would otherwise replace the text with the data side's
  // hint.
  Field("PF_DefBuildingWTType")->SetHint("Typ budynku wg Wytycznych Technicznych 2008.");
  // Adds a field that calls its counting function whenever it is calculated, so the number follows
  // the modules' present contents and is not stored. The function pointer is captured by value
  // because the lambda lives on after this method.
  const auto count = [this](const char* name, const char* caption, double (*value)()) {
    auto* field = AddTableField<TCalculatedField>(*this, *res_, name, std::string(caption));
    field->SetNumFp(0);
    field->OnCalculate = [value](TCustomQKField&, double& result) { result = value(); };
  };
  count("PF_RoomsCount", "Liczba pomieszczeń", &RoomsCount);
  count("PF_RoomGroupsCount", "Liczba grup pomieszczeń", &RoomGroupsCount);
  count("PF_BuildingZonesCount", "Liczba stref", &BuildingZonesCount);
  // Counts the floor parts at hand, unlike PF_FloorNo with the same caption, which is an ordinary
  // data field of the record.
  count("PF_FloorsCount", "Liczba kondygnacji", &FloorsCount);

  // The fields of this record have no values of their own until Refresh links the building part to
  // it.
  building_ = CreateComponent<TQKDBRecord>("R_ResBuilding");
  const TQKDBRecord* dataBuilding = global ? &global->R_DatBuilding() : nullptr;
  for (const TBuildingDef& def : kBuildingFields) {
    const TCustomQKField* source = dataBuilding ? dataBuilding->FindField(def.Name) : nullptr;
    TCustomQKField* field =
        def.LookUp ? static_cast<TCustomQKField*>(AddTableField<TPropertyLookUpField>(
                         *this, *building_, def.Name, std::string(def.Caption), def.Property))
                   : AddTableField<TPropertyFloatField>(*this, *building_, def.Name, std::string(def.Caption),
                                                        def.Property);
    // Without a data-side twin the field keeps its caption and property, and just the units,
    // look-up list and number format are left at their defaults.
    if (!source) continue;
    field->SetUnits(source->GetUnits());
    if (def.LookUp) field->SetLookUp(source->GetLookUp());
    if (auto* real = dynamic_cast<TCustomFloatField*>(field))
      if (const auto* from = dynamic_cast<const TCustomFloatField*>(source)) real->SetNumFp(from->GetNumFp());
  }
  // The records a template may refer to, written as module and record name. Each entry must
  // contain a dot, because FindTemplateField splits it there without a further test.
  rgRes_ = {"DM_ResGlobalHQZ.R_Res",     "DM_ResGlobalHQZ.R_ResBuilding", "DM_ResCommon.R_Res", "DM_ResEo.R_ResEo",
            "DM_ResEo.R_Res",            "DM_ResEo.R_Res13790",           "DM_ResEo.R_Res2025", "DM_Res.R_ResCatBC",
            "DM_Res.R_ResCatMat",        "DM_Res.R_ResConfig",            "DM_ResVent.R_Res"};
}

TCustomQKField* TDM_ResGlobalHQZ::Field(const std::string& name) const { return res_->FindField(name); }

void TDM_ResGlobalHQZ::BuildGroups() {
  const auto group = [this](const char* name, std::initializer_list<const char*> members) {
    auto* g = CreateComponent<TQKFieldsGroup>(name);
    for (const char* member : members) g->AddMember(res_->FindField(member));
    return g;
  };
  FG_Only_Eo = group("FG_Only_Eo", {"PF_CalcE0"});
  FG_Only_EN_12831 = group("FG_Only_EN_12831", {"PF_dTMinEN_12831", "PF_DefTight", "PF_DefN50", "PF_ScreeningClass"});
  FG_Only_PN_B03406 = group("FG_Only_PN_B03406", {"PF_DefUseType", "PF_DefStorey", "PF_dTMinPN_B_03406"});
  // Starts empty and gets its members in JoinOtherModules, as they belong to a record of another
  // module. The two groups after it are created without members as well.
  FG_Only_EN_12831OrEo = group("FG_Only_EN_12831OrEo", {});
  FG_Only_EN_13790 = group("FG_Only_EN_13790", {});
  FG_Only_PN_02025 = group("FG_Only_PN_02025", {});
}

// Called from AfterLoad and not from the constructor, so that modules created later than this one
// can be found. Once every record has been found, further calls return at once.
void TDM_ResGlobalHQZ::JoinOtherModules() {
  if (othersJoined_) return;
  othersJoined_ = true;
  static const TMemberDef kMembers[] = {
      {&TDM_ResGlobalHQZ::FG_Only_Eo,
       "DM_ResBC",
       "R_ResSet",
       {"PF_FGlass", "PF_GlassShare", "PF_TR", "PF_FGlt", "PF_QeoT", "PF_QeoTu", "PF_Qeos", "PF_QeoTob",
        "PF_Qeoproc"}},
      {&TDM_ResGlobalHQZ::FG_Only_EN_12831, "DM_ResBC", "R_ResSet", {"PF_WTUmax", "PF_WTOK"}},
      {&TDM_ResGlobalHQZ::FG_Only_EN_12831,
       "DM_ResVent",
       "R_Res",
       {"PF_Vinf", "PF_Vmechinf", "PF_Vsumin", "PF_Vsu", "PF_Vexmin", "PF_Vex"}},
      {&TDM_ResGlobalHQZ::FG_Only_EN_12831, "DM_ResCommon", "R_Res", {"PF_TemUser"}},
      {&TDM_ResGlobalHQZ::FG_Only_EN_12831OrEo,
       "DM_Res",
       "R_ResCatBC",
       {"PF_GroundType", "PF_HeatCapacity", "PF_HPeridicPenetration", "PF_LambdaGr", "PF_A", "PF_P"}},
  };
  for (const TMemberDef& def : kMembers) {
    TCustomQKDBRecord* record = RecordOf(def.Module, def.Record);
    if (!record) {
      // A missing record clears the flag, so the next load tries the whole table again. A field
      // missing from a record that was found is passed over and does not cause a retry.
      othersJoined_ = false;
      continue;
    }
    for (const char* name : def.Fields)
      if (TCustomQKField* field = record->FindField(name)) {
        TQKFieldsGroup& g = *(this->*def.Group);
        bool known = false;
        // After an incomplete first pass the fields already joined come up again; this search
        // keeps them from entering the group twice.
        for (int32_t i = 0; i < g.MemberCount(); ++i) known = known || g.Member(i) == field;
        if (!known) g.AddMember(field);
      }
  }
}

// ---- the results ----

void TDM_ResGlobalHQZ::ReadResults(TObjectStream& stream) { res_->LoadValues(stream, false, false); }

void TDM_ResGlobalHQZ::ClearResults() {}

void TDM_ResGlobalHQZ::AfterLoad() {
  // The other modules' fields must be in the groups before SetVisible is called on them, or they
  // would miss the setting made below.
  JoinOtherModules();
  const TDM_Res* results = DM_Res();
  // Without the results module the norm is -1, which matches neither 0 nor 1, so both norm groups
  // are hidden.
  const int32_t norm = results ? results->StoredNorm() : -1;
  const bool e0 = PF_CalcE0->GetAsBoolean();
  FG_Only_EN_12831->SetVisible(norm == 1);
  FG_Only_PN_B03406->SetVisible(norm == 0);
  FG_Only_Eo->SetVisible(e0);
  // With norm 0 and the seasonal energy calculated, this group is shown together with
  // FG_Only_PN_B03406 and FG_Only_Eo, while FG_Only_EN_12831 stays hidden.
  FG_Only_EN_12831OrEo->SetVisible(norm == 1 || e0);
  Field("PF_TjuhMin")->SetVisible(PF_CalcQtoOtherGroup->GetAsInteger() == 1);
  // The three fields below depend on the look-up being shown as well as on its value 1, so hiding
  // it hides them too.
  const bool impairment = PF_DefHeatImpairment->GetVisible() && PF_DefHeatImpairment->GetAsInteger() == 1;
  for (const char* name : {"PF_DefHeatingTime", "PF_DefHeatImpairmentdT", "PF_Frh"})
    Field(name)->SetVisible(impairment);
  const bool bridges = PF_CalcThermalBridges->GetAsBoolean();
  PF_CalcAutoThermalBridges->SetVisible(bridges);
  // Follows the visibility the field above really has and not the flag, so the two lines must keep
  // their order.
  PF_SimpleCalcThermalBridges->SetVisible(PF_CalcAutoThermalBridges->GetVisible());
  // Passes the visibility on to the format control, for fields that have a view format of their
  // own. It reads GetVisible() and so must come after both settings above.
  for (TCustomQKField* field : {static_cast<TCustomQKField*>(PF_CalcAutoThermalBridges),
                                static_cast<TCustomQKField*>(PF_SimpleCalcThermalBridges)})
    if (TQKFieldViewVisibilityFormat* format = field->OwnViewFormat())
      format->SetVisibilityInFormatControl(field->GetVisible() ? kFormatVisibleShown : kFormatVisibleHidden);
}

void TDM_ResGlobalHQZ::SaveView(TObjectStream& stream) { table_->StoreFormat(stream); }

void TDM_ResGlobalHQZ::LoadView(TObjectStream& stream) { LoadTableView(*table_, stream); }

// Splits a name at its last dot into record and field. "DM_ResVent.R_Res.PF_Vinf" gives
// "DM_ResVent.R_Res", which is in the list, and then the field PF_Vinf of the record R_Res in
// DM_ResVent. A name without a dot, or with a record not in rgRes_, gives null even if such a
// field exists.
TCustomQKField* TDM_ResGlobalHQZ::FindTemplateField(const std::string& name) const {
  const size_t last = name.rfind('.');
  if (last == std::string::npos) return nullptr;
  const std::string recordName = name.substr(0, last);
  if (std::find(rgRes_.begin(), rgRes_.end(), recordName) == rgRes_.end()) return nullptr;
  const size_t first = recordName.find('.');
  TCustomQKDBRecord* record = RecordOf(recordName.substr(0, first), recordName.substr(first + 1));
  return record ? record->FindField(name.substr(last + 1)) : nullptr;
}

void TDM_ResGlobalHQZ::Refresh(bool force) {
  // Force overrides the test for views but not the one for a refresh already running, so a call
  // made from within the steps below returns at once.
  if (refreshing_ || (!force && table_->ViewCount() == 0)) return;
  TFlagScope running(refreshing_);
  TWaitCursorScope wait;
  // The building is linked before the rows are generated, so that its fields already read from the
  // current part.
  building_->LinkObject(ResBuildPartGlobals().Building);
  // Taken off the table first, since Generate rebuilds the records and the table would otherwise
  // keep pointing at an old one.
  table_->SetQKDBRecord(nullptr);
  const std::string file = TemplateFile.empty() ? DefaultDataDir() + "/global_results.txt" : TemplateFile;
  records_.Generate(ReadTemplateFile(file, kMaxTemplateBytes),
                    [this](const std::string& name) { return FindTemplateField(name); });
  // If the template gives no layout record, the table stays without a record.
  if (TQKDBRecord* columns = records_.LayoutRecord()) table_->SetQKDBRecord(columns);
  table_->ResetFormat();
  table_->Loaded();
}

// Goes by the stored calculation option and does not look at the energy values themselves. The
// message appears only if the caller asks for it.
bool TDM_ResGlobalHQZ::HasEResults(bool showMessages) const {
  if (PF_CalcE0->GetAsBoolean()) return true;
  if (showMessages) ShowInfoId(kMsgNoEResults);
  return false;
}

bool TDM_ResGlobalHQZ::CertificatesWanted() const {
  const TCustomResBuildPart* building = ResBuildPartGlobals().Building;
  // Without a building, or with a building that has no certificate result, the answer is false.
  const TResObjectECer* ecer = building ? building->GetECerResult() : nullptr;
  return ecer && ecer->GetObjMakeECer() != 0;
}

// Works on the shared module list and not on this object, which is why BuildRecords can pass it as
// a plain function pointer. It counts the single rooms of the room module and gives 0 if that is
// not there.
double TDM_ResGlobalHQZ::RoomsCount() {
  const auto* rooms = dynamic_cast<const TResRoomSection*>(ResultModules().Room);
  return rooms ? static_cast<double>(rooms->Rooms().size()) : 0;
}

double TDM_ResGlobalHQZ::RoomGroupsCount() { return PartCount(ResultModules().Groups); }
double TDM_ResGlobalHQZ::BuildingZonesCount() { return PartCount(ResultModules().Zones); }
double TDM_ResGlobalHQZ::FloorsCount() { return PartCount(ResultModules().Floors); }

// Gives null while the slot is empty or holds a module of another class, so callers have to test
// the result.
TDM_ResGlobalHQZ* DM_ResGlobalHQZ() { return dynamic_cast<TDM_ResGlobalHQZ*>(ResultModules().GlobalHQZ); }

}  // namespace hqz
