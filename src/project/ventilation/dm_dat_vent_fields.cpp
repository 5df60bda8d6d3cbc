// The look-ups, records and field groups of the ventilation data module.
#include <initializer_list>
#include <memory>
#include <string>

#include "catalog/variables/var_cat.h"
#include "core/base/codepage.h"
#include "project/common/dat_common.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/ventilation/vent_system.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

struct TItem {
  int32_t Id;
  const char* Caption;
  const char* IdText;
};

TLookUp* AddLookUp(TComponent& owner, const char* name, std::initializer_list<TItem> items) {
  auto* lookUp = owner.CreateComponent<TLookUp>(name);
  lookUp->BeginUpdate();
  for (const TItem& item : items)
    lookUp->GetItemList().Add(std::make_unique<TLookUpItem>(ToCp1250(item.Caption), item.Id, item.IdText));
  lookUp->EndUpdate();
  return lookUp;
}

enum class TKind : uint8_t { Float, Integer, Boolean, LookUp, String };
enum class TVars : uint8_t { None, Temp, Dim, Global };

// One field: the published properties of the user's value, of the value
// shown while the user gave none and of the formula text.
struct TDef {
  const char* Name;
  TKind Kind;
  const char* Value;
  const char* Default;
  const char* Formula;
  const char* Caption;
  const char* Units;
  double Min, Max;
  int32_t Decimals;
  TVars Vars;
  bool ReadOnly;
};

constexpr double kOpen = 1.7e38;

// The defaults of the building's system (R_DataVent); the value names are
// completed below ("D_Tsu", "Tsu", "D_ForTsu").
struct TInput {
  const char* Name;
  const char* Quantity;
  const char* Caption;
  const char* Units;
  double Min, Max;
  TVars Vars;
  bool ReadOnly;
};

constexpr TInput kDataVentInputs[] = {
    {"PF_Tsu", "Tsu", "!^q!~!-su", "°C", -65, 50, TVars::Temp, false},
    {"PF_TsuRecup", "TsuRecup", "!^q!~!-su,recup", "°C", -65, 50, TVars::Temp, false},
    {"PF_TsuRecir", "TsuRecir", "!^q!~!-su,recir", "°C", -65, 50, TVars::Temp, false},
    {"PF_Tc", "Tc", "!^q!~!-c", "°C", -65, 50, TVars::Temp, false},
    {"PF_TexForRec", "TexForRec", "!^q!~!-ex", "°C", -65, 50, TVars::Temp, false},
    {"PF_EtaRecup", "EtaRecup", "!^h!~!-H,recup", "%", 0, 95, TVars::Global, false},
    {"PF_EtaRecupEo", "EtaRecupEo", "!^h!~!-H,gn!~!-E,recup", "%", 0, 95, TVars::Global, false},
    {"PF_EtaRecir", "EtaRecir", "!^h!~!-H,recir", "%", 0, 95, TVars::Global, false},
    {"PF_EtaRecirEo", "EtaRecirEo", "!^h!~!-H,gn!~!-E,recir", "%", 0, 95, TVars::Global, false},
    {"PF_EtaWG", "EtaWG", "!^h!~!-H,GWC", "%", 0, 70, TVars::Global, false},
    {"PF_EtaWGEo", "EtaWGEo", "!^h!~!-H,gn!~!-E,GWC", "%", 0, 70, TVars::Global, false},
    {"PF_Etaoc", "Etaoc", "!^h!~!-H,oc", "%", 0, 95, TVars::None, true},
    {"PF_EtaocEo", "EtaocEo", "!^h!~!-H,gn!~!-E,oc", "%", 0, 95, TVars::None, true},
    // The building's system has no transfer air of its own: shown, never typed.
    {"PF_Vc", "Vc", "V!-c", "m!+3!=/h", 0, 1000000, TVars::None, true},
    {"PF_BetaV", "BetaV", "!^b!~!-V", "%", 0, 100, TVars::Global, false},
    {"PF_VoRed", "VoRed", "Red. V!-o", "%", 0, 100, TVars::Global, false},
};

// The balance table of a room group, one row per room system.
constexpr TDef kBalance[] = {
    {"PF_VBSymbol", TKind::String, "DisplaySymbol", "", "", "Symbol", "", 0, -1, 0, TVars::None, true},
    {"PF_RoomTypeStr", TKind::String, "RoomTypeStr", "", "", "", "", 0, -1, 0, TVars::None, true},
    {"PF_VBTi", TKind::Float, "TiH", "", "", "!^q!~!-int", "°C", -65, 50, 1, TVars::None, true},
    {"PF_VBV", TKind::Float, "V", "", "", "V", "m!+3", 0, -1, 1, TVars::None, true},
    {"PF_VBNmin", TKind::Float, "D_Nvmin", "Nvmin", "D_ForNvmin", "n!-min", "1/h", 0, 20, 2, TVars::Global, false},
    {"PF_VBVmin", TKind::Float, "D_Vmin", "Vmin", "D_ForVmin", "V!-min", "m!+3!=/h", 0, 1000000, 1, TVars::Dim,
     false},
    {"PF_VBVa", TKind::Float, "Vva", "", "", "V!-a", "m!+3!=/h", 0, -1, 1, TVars::None, true},
    {"PF_VBVeminShare", TKind::Float, "D_VeminShare", "VeminShare", "D_ForVeminShare", "V!-e,min!=%", "%", 0, 100,
     1, TVars::Global, false},
    {"PF_VBVemin", TKind::Float, "D_Vemin", "Vemin", "D_ForVemin", "V!-e,min", "m!+3!=/h", 0, 1000000, 1,
     TVars::Dim, false},
    {"PF_VBVea", TKind::Float, "Vvea", "", "", "V!-ea", "m!+3!=/h", 0, -1, 1, TVars::None, true},
    {"PF_VBTight", TKind::LookUp, "D_Tight", "Tight", "", "", "", 0, -1, 0, TVars::None, false},
    {"PF_VBN50", TKind::Float, "D_N50", "N50", "D_ForN50", "n!-50", "1/h", 0, 20, 2, TVars::Global, false},
    {"PF_VBTsu", TKind::Float, "D_Tsu", "Tsu", "D_ForTsu", "!^q!~!-su", "°C", -65, 50, 1, TVars::Temp, false},
    {"PF_VBEtaRecup", TKind::Float, "D_EtaRecup", "EtaRecup", "D_ForEtaRecup", "!^h!~!-H,recup", "%", 0, 95, 1,
     TVars::Global, false},
    // Shows the effective EtaWG as its default.
    {"PF_VBEtaWG", TKind::Float, "D_EtaWG", "EtaWG", "D_ForEtaWG", "!^h!~!-H,GWC", "%", 0, 70, 1, TVars::Global,
     false},
    {"PF_VBEtaoc", TKind::Float, "Etaoc", "", "", "!^h!~!-H,oc", "%", 0, 95, 1, TVars::None, true},
    {"PF_VBTsuRecup", TKind::Float, "D_TsuRecup", "TsuRecup", "D_ForTsuRecup", "!^q!~!-su,recup", "°C", -65, 50,
     1, TVars::Temp, false},
    {"PF_VBEtaRecir", TKind::Float, "D_EtaRecir", "EtaRecir", "D_ForEtaRecir", "!^h!~!-H,recir", "%", 0, 95, 1,
     TVars::Global, false},
    {"PF_VBTsuRecir", TKind::Float, "D_TsuRecir", "TsuRecir", "D_ForTsuRecir", "!^q!~!-su,recir", "°C", -65, 50,
     1, TVars::Temp, false},
    {"PF_VBVsumin", TKind::Float, "D_Vsumin", "Vsumin", "D_ForVsumin", "V!-su,min", "m!+3!=/h", 0, 1000000, 1,
     TVars::Dim, false},
    {"PF_VBVsu", TKind::Float, "D_Vsu", "Vsu", "D_ForVsu", "V!-su", "m!+3!=/h", 0, 1000000, 1, TVars::Dim, false},
    {"PF_VBVexmin", TKind::Float, "D_Vexmin", "Vexmin", "D_ForVexmin", "V!-ex,min", "m!+3!=/h", 0, 1000000, 1,
     TVars::Dim, false},
    {"PF_VBVex", TKind::Float, "D_Vex", "Vex", "D_ForVex", "V!-ex", "m!+3!=/h", 0, 1000000, 1, TVars::Dim, false},
    {"PF_VBTc", TKind::Float, "D_Tc", "Tc", "D_ForTc", "!^q!~!-c", "°C", -65, 50, 1, TVars::Temp, false},
    {"PF_VBWindowAndDorCount", TKind::Integer, "WindowAndDorCount", "", "", "N!-win", "", 0, -1, 0, TVars::None,
     true},
    {"PF_VBVInf", TKind::Float, "Vinf", "", "", "V!-inf", "m!+3!=/h", 0, -1, 1, TVars::None, true},
    {"PF_VBVmechInf", TKind::Float, "Vmechinf", "", "", "V!-mech,inf", "m!+3!=/h", 0, -1, 1, TVars::None, true},
    {"PF_VBVc", TKind::Float, "D_Vc", "Vc", "D_ForVc", "V!-c", "m!+3!=/h", 0, 1000000, 1, TVars::Dim, false},
    {"PF_VBVv", TKind::Float, "Vv", "", "", "V!-v", "m!+3!=/h", 0, -1, 1, TVars::None, true},
    {"PF_VBN", TKind::Float, "Nv", "", "", "n!-v", "1/h", 0, -1, 2, TVars::None, true},
    {"PF_VBVve", TKind::Float, "Vve", "", "", "V!-ve", "m!+3!=/h", 0, -1, 1, TVars::None, true},
    {"PF_VBNe", TKind::Float, "Nve", "", "", "n!-e", "1/h", 0, -1, 2, TVars::None, true},
    {"PF_VBVcor", TKind::Float, "Vcor", "", "", "V!-cor", "m!+3!=/h", 0, kOpen, 1, TVars::None, true},
    {"PF_VBHv", TKind::Float, "HVbtr", "", "", "H!-V", "W/K", 0, -1, 2, TVars::None, true},
    {"PF_VBTv", TKind::Float, "Tv", "", "", "!^q!~!-v", "°C", 0, -1, 1, TVars::None, true},
    {"PF_VBQv", TKind::Float, "Qv", "", "", "!^F!~!-V", "W", 0, -1, 0, TVars::None, true},
};

TVarCat* VarCatOf(TVars vars) {
  TDM_DatCommon* common = DM_DatCommon();
  if (!common) return nullptr;
  switch (vars) {
    case TVars::None: return nullptr;
    case TVars::Temp: return &common->VarTemp();
    case TVars::Dim: return &common->VarDim();
    case TVars::Global: return &common->VarGlobal();
  }
  return nullptr;
}

TCustomQKField* AddField(TComponent& owner, TQKDBRecord& record, const TDef& def, const std::string& value,
                         const std::string& defaultValue, const std::string& formula) {
  TCustomQKField* field = nullptr;
  switch (def.Kind) {
    case TKind::String: {
      auto* f = owner.CreateComponent<TPropertyStringField>(def.Name);
      f->SetValueProperty(value);
      field = f;
      break;
    }
    case TKind::Boolean: {
      auto* f = owner.CreateComponent<TPropertyBooleanField>(def.Name);
      f->SetValueProperty(value);
      field = f;
      break;
    }
    case TKind::LookUp: {
      auto* f = owner.CreateComponent<TPropertyLookUpField>(def.Name);
      f->SetValueProperty(value);
      if (!defaultValue.empty()) f->SetDefaultValueProperty(defaultValue);
      f->SetValueMode(vmItemId);
      field = f;
      break;
    }
    case TKind::Integer: {
      auto* f = owner.CreateComponent<TPropertyIntegerField>(def.Name);
      f->SetValueProperty(value);
      field = f;
      break;
    }
    case TKind::Float: {
      auto* f = owner.CreateComponent<TPropertyFloatField>(def.Name);
      f->SetValueProperty(value);
      if (!defaultValue.empty()) f->SetDefaultValueProperty(defaultValue);
      if (!formula.empty()) f->SetFormulaProperty(formula);
      f->SetMinValue(def.Min);
      f->SetMaxValue(def.Max);
      f->SetNumFp(def.Decimals);
      f->SetCat(VarCatOf(def.Vars));
      field = f;
      break;
    }
  }
  if (*def.Caption) field->SetCaption(ToCp1250(def.Caption));
  if (*def.Units) field->SetUnits(ToCp1250(def.Units));
  // A blank input takes the value from above or the fixed default.
  field->SetRequired(false);
  // Read-only values are computed: they never make a system non-empty.
  if (def.ReadOnly) {
    field->SetReadOnly(true);
    field->SetDontCheckIsEmpty(true);
  }
  field->SetRecord(&record);
  return field;
}

TCustomQKField* AddField(TComponent& owner, TQKDBRecord& record, const TDef& def) {
  return AddField(owner, record, def, def.Value, def.Default, def.Formula);
}

// Bit T set: the quantity's fields show for system type T.
constexpr uint32_t Types(std::initializer_list<int32_t> types) {
  uint32_t mask = 0;
  for (int32_t t : types) mask |= 1u << t;
  return mask;
}
constexpr uint32_t kAll = 0x7FF;
constexpr uint32_t kMechanical = Types({1, 2, 3, 4, 6, 7, 8, 9});
constexpr uint32_t kSupply = Types({2, 3, 4, 7, 8, 9});
constexpr uint32_t kRecovery = Types({3, 8});
constexpr uint32_t kRecirculation = Types({4, 9});

// The fields of each quantity in the defaults record and in the balance
// tables (the module's and the room module's), and the types that use them.
struct TTypeMember {
  const char* Field;
  uint32_t Mask;
};
constexpr TTypeMember kTypeMembers[] = {
    {"PF_Vtype", kAll},          {"PF_ShowAllSystemsData", kAll}, {"PF_VBSymbol", kAll},
    {"PF_RoomTypeStr", kAll},    {"PF_VBTi", kAll},               {"PF_VBV", kAll},
    {"PF_VBNmin", kAll},         {"PF_VBVmin", kAll},             {"PF_VBVa", kAll},
    {"PF_VBVeminShare", kAll},   {"PF_VBVemin", kAll},            {"PF_VBVea", kAll},
    {"PF_VBTight", kAll},        {"PF_VBN50", kAll},              {"PF_VBWindowAndDorCount", kAll},
    {"PF_VBVInf", kAll},         {"PF_VBVv", kAll},               {"PF_VBN", kAll},
    {"PF_VBVve", kAll},          {"PF_VBNe", kAll},               {"PF_VBVcor", kAll},
    {"PF_VBHv", kAll},           {"PF_VBTv", kAll},               {"PF_VBQv", kAll},
    {"PF_Tsu", kSupply},         {"PF_VBTsu", kSupply},           {"PF_VBVsumin", kSupply},
    {"PF_VBVsu", kSupply},       {"PF_Tc", kMechanical},          {"PF_VBTc", kMechanical},
    {"PF_Vc", kMechanical},      {"PF_VBVc", kMechanical},        {"PF_VBVexmin", kMechanical},
    {"PF_VBVex", kMechanical},   {"PF_VBVmechInf", kMechanical},  {"PF_BetaV", kMechanical},
    {"PF_VRedType", kMechanical}, {"PF_VoRed", kMechanical},
    {"PF_TexForRec", kRecovery | kRecirculation},
    {"PF_TsuRecup", kRecovery},  {"PF_VBTsuRecup", kRecovery},    {"PF_EtaRecup", kRecovery},
    {"PF_VBEtaRecup", kRecovery}, {"PF_EtaRecupEo", kRecovery},   {"PF_EtaWG", kRecovery},
    {"PF_VBEtaWG", kRecovery},   {"PF_EtaWGEo", kRecovery},       {"PF_Etaoc", kRecovery},
    {"PF_VBEtaoc", kRecovery},   {"PF_EtaocEo", kRecovery},
    {"PF_TsuRecir", kRecirculation}, {"PF_VBTsuRecir", kRecirculation}, {"PF_EtaRecir", kRecirculation},
    {"PF_VBEtaRecir", kRecirculation}, {"PF_EtaRecirEo", kRecirculation},
};

// The groups are named for the types' symbols; type 10 is PFG_VNo.
constexpr const char* kTypeGroupNames[] = {"PFG_VN",     "PFG_VMW",     "PFG_VMNW",  "PFG_VMNWRECUP",
                                           "PFG_VMNWRECIR", "PFG_IVN",  "PFG_IVMW",  "PFG_IVMNW",
                                           "PFG_IVMNWRECUP", "PFG_IVMNWRECIR", "PFG_VNo"};

}  // namespace

void BuildVentDefaultsRecord(TComponent& owner, TQKDBRecord& record, TCustomLookUp* types,
                             const std::function<void(TCustomQKField&)>& typeChange,
                             const std::function<void(TCustomQKField&)>& inputChange, bool withTransferAir) {
  TDef vtype{"PF_Vtype", TKind::LookUp, "D_Vtype", "", "", "System wentylacji", "", 0, -1, 0, TVars::None,
             false};
  TCustomQKField* type = AddField(owner, record, vtype);
  type->SetLookUp(types);
  type->OnChange = typeChange;
  TDef showAll{"PF_ShowAllSystemsData", TKind::Boolean, "ShowAllSystemsData", "", "",
               "Pokaż dane dla wszystkich systemów wentylacji", "", 0, -1, 0, TVars::None, false};
  AddField(owner, record, showAll)->OnChange = typeChange;
  for (const TInput& in : kDataVentInputs) {
    const std::string q = in.Quantity;
    if (!withTransferAir && q == "Vc") continue;
    const TDef def{in.Name, TKind::Float, "", "", "", in.Caption, in.Units, in.Min, in.Max, 1, in.Vars, in.ReadOnly};
    TCustomQKField* f = in.ReadOnly ? AddField(owner, record, def, q, "", "")
                                    : AddField(owner, record, def, "D_" + q, q, "D_For" + q);
    if (!in.ReadOnly) f->OnChange = inputChange;
  }
  TDef redType{"PF_VRedType", TKind::LookUp, "D_VRedType", "", "", "Redukcja strumieni w nocy", "", 0, -1,
               0, TVars::None, false};
  TCustomLookUp* reductions = nullptr;
  if (const TDM_DatVent* vent = DM_DatVent()) reductions = vent->LUp_VRedType;
  if (auto* own = dynamic_cast<TDM_DatVent*>(&owner)) reductions = own->LUp_VRedType;
  AddField(owner, record, redType)->SetLookUp(reductions);
}

void TDM_DatVent::BuildLookUps() {
  LUp_VType = AddLookUp(*this, "LUp_VType",
                        {{kNoValueInt, "Domyślny", "DEFAULT"},
                         {0, "Naturalna", "VN"},
                         {1, "Wywiewna", "VMW"},
                         {2, "Nawiewno-wywiewna", "VMNW"},
                         {3, "Nawiewno-wywiewna z odzyskiem ciepła", "VMNWRECUP"},
                         {4, "Nawiewno-wywiewna z recyrkulacją", "VMNWRECIR"},
                         {5, "Indywidualna naturalna", "IVN"},
                         {6, "Indywidualna wywiewna", "IVMW"},
                         {7, "Indywidualna nawiewno-wywiewna", "IVMNW"},
                         {8, "Indywidualna nawiewno-wywiewna z odzyskiem ciepła", "IVMNWRECUP"},
                         {9, "Indywidualna nawiewno-wywiewna z recyrkulacją", "IVMNWRECIR"},
                         {10, "Brak wentylacji", "IVNO"}});
  // The building's system has no system above it: every type but the default.
  SLUp_VType = CreateComponent<TSubLookUp>("SLUp_VType");
  SLUp_VType->SetLookUp(LUp_VType);
  for (int32_t id = 0; id <= 10; ++id) SLUp_VType->Include(id);
  LUp_RoomVType = AddLookUp(*this, "LUp_RoomVType",
                            {{kNoValueInt, "Domyślny", "DEFAULT"},
                             {0, "Naturalna w grupie", "VN"},
                             {1, "Wywiewna w grupie", "VMW"},
                             {2, "Nawiewno wywiewna w grupie", "VMNW"},
                             {3, "Nawiewno wywiewna z odzyskiem ciepła w grupie", "VMNWRECUP"},
                             {4, "Nawiewno wywiewna z recyrkulacją w grupie", "VMNWRECIR"},
                             {5, "Indywidualna naturalna", "IVN"},
                             {6, "Indywidualna wywiewna", "IVMW"},
                             {7, "Indywidualna nawiewno-wywiewna", "IVMNW"},
                             {8, "Indywidualna nawiewno-wywiewna z odzyskiem ciepła", "IVMNWRECUP"},
                             {9, "Indywidualna nawiewno-wywiewna z recyrkulacją", "IVMNWRECIR"},
                             {10, "Brak wentylacji", "IVNO"}});
  LUp_VvType = AddLookUp(*this, "LUp_VvType",
                         {{0, "Nawiew", "NE"},
                          {1, "Nawiew z rekuperacją", "NRECUP"},
                          {2, "Nawiew z recyrkulacją", "NRECIR"},
                          {3, "Wywiew", "W"},
                          {4, "Powietrze kompensacyjne", "PK"}});
  LUp_VRedType = AddLookUp(*this, "LUp_VRedType", {{0, "Brak redukcji", ""}, {1, "Redukcja do 60% 22-6", ""}});
  LUo_Z = AddLookUp(*this, "LUo_Z",
                    {{1, "Budynek na otwartej przestrzeni, lub wysoki, lub wysokościowy w centrum miasta", ""},
                     {2,
                      "Mieszkanie  jw. w których co najmniej połowa okien zacieniona jest przez elementy loggii lub "
                      "balkonu sąsiedniego mieszkania",
                      ""},
                     {3, "Budynek w mieście w otoczeniu budynków o zbliżonej wysokości", ""},
                     {4, "Budynek niski lub średniowysoki w centrum miasta", ""}});
  LUp_FrontShieldType =
      AddLookUp(*this, "LUp_FrontShieldType", {{1, "Jedna nieosłonieta", "20"}, {0, "Wiecej niż jedna nieosłonieta", "15"}});
}

void TDM_DatVent::BuildRecords() {
  dataVent_ = CreateComponent<TQKDBRecord>("R_DataVent");
  datGlobal_ = CreateComponent<TQKDBRecord>("R_DatGlobal");
  balance_ = CreateComponent<TQKDBRecord>("R_VBalance");

  BuildVentDefaultsRecord(*this, *dataVent_, SLUp_VType, [this](TCustomQKField& f) { PF_VtypeChange(f); },
                          [this](TCustomQKField&) { RecheckAfterEdit(); }, true);

  // The building's location for shading.
  TDef zType{"PF_ZType", TKind::LookUp, "D_ZType", "ZType", "", "Usytuowanie budynku (zacienienie)", "", 0, -1, 0,
             TVars::None, false};
  AddField(*this, *datGlobal_, zType)->SetLookUp(LUo_Z);
  TDef z{"PF_Z", TKind::Float, "D_Z", "Z", "D_ForZ", "Z", "", 0, 1, 2, TVars::Global, false};
  AddField(*this, *datGlobal_, z);
  for (const char* name : {"PF_ZType", "PF_Z"})
    Field(name)->OnChange = [this](TCustomQKField& f) { PF_ZTypeChange(f); };
  TDef shield{"PF_FrontShieldType", TKind::LookUp, "D_FrontShieldType", "FrontShieldType", "",
              "Nieosłonięte fasady", "", 0, -1, 0, TVars::None, false};
  AddField(*this, *datGlobal_, shield)->SetLookUp(LUp_FrontShieldType);

  for (const TDef& def : kBalance) {
    TCustomQKField* f = AddField(*this, *balance_, def);
    if (!def.ReadOnly) f->OnChange = [this](TCustomQKField& s) { OnChangeCalcRoomGroupVent(s); };
  }
  Field("PF_VBTight")->OnChange = [this](TCustomQKField& f) { PF_VBTightChange(f); };
  Field("PF_VBN50")->OnChange = [this](TCustomQKField& f) { PF_VBN50Change(f); };
}

void TDM_DatVent::BuildGroups() {
  for (int32_t type = 0; type <= kIVNO; ++type) {
    auto* group = CreateComponent<TQKFieldsGroup>(kTypeGroupNames[type]);
    for (const TTypeMember& m : kTypeMembers) {
      if (!(m.Mask & (1u << type))) continue;
      group->AddMemberName(m.Field);
      // The room's balance row shows the same quantities.
      if (std::string(m.Field).starts_with("PF_VB")) group->AddMemberName(std::string("DM_DatRoom.") + m.Field);
    }
    typeGroups_.push_back(group);
  }
  PFG_VNo = typeGroups_.back();
  FG_Only_Eo = CreateComponent<TQKFieldsGroup>("FG_Only_Eo");
  for (const char* name : {"PF_EtaRecupEo", "PF_EtaRecirEo", "PF_EtaWGEo", "PF_EtaocEo"}) FG_Only_Eo->AddMemberName(name);
  for (TQKFieldsGroup* group : typeGroups_) group->ResolvePendingMembers();
  FG_Only_Eo->ResolvePendingMembers();
}

}  // namespace hqz
