// The look-ups, records and field groups of the ventilation data module.
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/cp1250_literal.h"
#include "project/common/field_defs.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/ventilation/vent_system.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

using K = TFieldKind;
using V = TFieldVars;
// The bit is tested again in BuildRecords: a balance row that carries it gets no change handler,
// so only the rows a user can type into start a new calculation.
constexpr uint8_t RO = kFieldReadOnly;

constexpr double kOpen = 1.7e38;

// The defaults of the building's system (R_DataVent); the value names are
// completed below ("D_Tsu", "Tsu", "D_ForTsu").
struct TInput {
  // Component name of the field and the key by which kTypeMembers finds it; a spelling that
  // differs between the two tables leaves the group with a bare name instead of this field.
  const char* Name;
  // Stem of the bound value names. It is also compared with "Vc" to leave the transfer air out, so
  // renaming that quantity would switch off the exclusion.
  const char* Quantity;
  TCpText Caption;
  TCpText Units;
  // Limits in the unit of the row, passed on unchanged: an efficiency is limited as 95 percent,
  // not as 0.95.
  double Min, Max;
  TFieldVars Vars;
  // Decides two things together: whether the field binds to one value name or to three, and
  // whether it gets the input handler.
  bool ReadOnly;
};

// Fields are created in the order of these rows, between the show-all flag and the night
// reduction. A new row also needs an entry in kTypeMembers, because the type groups are filled
// from that table alone.
constexpr TInput kDataVentInputs[] = {
    {"PF_Tsu", "Tsu", "!^q!~!-su"_cp, "°C"_cp, -65, 50, V::Temp, false},
    {"PF_TsuRecup", "TsuRecup", "!^q!~!-su,recup"_cp, "°C"_cp, -65, 50, V::Temp, false},
    {"PF_TsuRecir", "TsuRecir", "!^q!~!-su,recir"_cp, "°C"_cp, -65, 50, V::Temp, false},
    {"PF_Tc", "Tc", "!^q!~!-c"_cp, "°C"_cp, -65, 50, V::Temp, false},
    {"PF_TexForRec", "TexForRec", "!^q!~!-ex"_cp, "°C"_cp, -65, 50, V::Temp, false},
    {"PF_EtaRecup", "EtaRecup", "!^h!~!-H,recup"_cp, "%"_cp, 0, 95, V::Global, false},
    {"PF_EtaRecupEo", "EtaRecupEo", "!^h!~!-H,gn!~!-E,recup"_cp, "%"_cp, 0, 95, V::Global, false},
    {"PF_EtaRecir", "EtaRecir", "!^h!~!-H,recir"_cp, "%"_cp, 0, 95, V::Global, false},
    {"PF_EtaRecirEo", "EtaRecirEo", "!^h!~!-H,gn!~!-E,recir"_cp, "%"_cp, 0, 95, V::Global, false},
    {"PF_EtaWG", "EtaWG", "!^h!~!-H,GWC"_cp, "%"_cp, 0, 70, V::Global, false},
    {"PF_EtaWGEo", "EtaWGEo", "!^h!~!-H,gn!~!-E,GWC"_cp, "%"_cp, 0, 70, V::Global, false},
    {"PF_Etaoc", "Etaoc", "!^h!~!-H,oc"_cp, "%"_cp, 0, 95, V::None, true},
    {"PF_EtaocEo", "EtaocEo", "!^h!~!-H,gn!~!-E,oc"_cp, "%"_cp, 0, 95, V::None, true},
    // The building's system has no transfer air of its own: shown, never typed.
    {"PF_Vc", "Vc", "V!-c"_cp, "m!+3!=/h"_cp, 0, 1000000, V::None, true},
    {"PF_BetaV", "BetaV", "!^b!~!-V"_cp, "%"_cp, 0, 100, V::Global, false},
    {"PF_VoRed", "VoRed", "Red. V!-o"_cp, "%"_cp, 0, 100, V::Global, false},
};

// The balance table of a room group, one row per room system.
constexpr TFieldDef kBalance[] = {
    {"PF_VBSymbol", K::String, "DisplaySymbol", "", "", "Symbol"_cp, ""_cp, 0, -1, 0, V::None, RO},
    {"PF_RoomTypeStr", K::String, "RoomTypeStr", "", "", ""_cp, ""_cp, 0, -1, 0, V::None, RO},
    {"PF_VBTi", K::Float, "TiH", "", "", "!^q!~!-int"_cp, "°C"_cp, -65, 50, 1, V::None, RO},
    {"PF_VBV", K::Float, "V", "", "", "V"_cp, "m!+3"_cp, 0, -1, 1, V::None, RO},
    {"PF_VBNmin", K::Float, "D_Nvmin", "Nvmin", "D_ForNvmin", "n!-min"_cp, "1/h"_cp, 0, 20, 2, V::Global},
    {"PF_VBVmin", K::Float, "D_Vmin", "Vmin", "D_ForVmin", "V!-min"_cp, "m!+3!=/h"_cp, 0, 1000000, 1, V::Dim},
    {"PF_VBVa", K::Float, "Vva", "", "", "V!-a"_cp, "m!+3!=/h"_cp, 0, -1, 1, V::None, RO},
    {"PF_VBVeminShare", K::Float, "D_VeminShare", "VeminShare", "D_ForVeminShare", "V!-e,min!=%"_cp, "%"_cp, 0, 100, 1,
     V::Global},
    {"PF_VBVemin", K::Float, "D_Vemin", "Vemin", "D_ForVemin", "V!-e,min"_cp, "m!+3!=/h"_cp, 0, 1000000, 1, V::Dim},
    {"PF_VBVea", K::Float, "Vvea", "", "", "V!-ea"_cp, "m!+3!=/h"_cp, 0, -1, 1, V::None, RO},
    {"PF_VBTight", K::LookUp, "D_Tight", "Tight", "", ""_cp, ""_cp, 0, -1, 0, V::None},
    {"PF_VBN50", K::Float, "D_N50", "N50", "D_ForN50", "n!-50"_cp, "1/h"_cp, 0, 20, 2, V::Global},
    {"PF_VBTsu", K::Float, "D_Tsu", "Tsu", "D_ForTsu", "!^q!~!-su"_cp, "°C"_cp, -65, 50, 1, V::Temp},
    {"PF_VBEtaRecup", K::Float, "D_EtaRecup", "EtaRecup", "D_ForEtaRecup", "!^h!~!-H,recup"_cp, "%"_cp, 0, 95, 1,
     V::Global},
    // Shows the effective EtaWG as its default.
    {"PF_VBEtaWG", K::Float, "D_EtaWG", "EtaWG", "D_ForEtaWG", "!^h!~!-H,GWC"_cp, "%"_cp, 0, 70, 1, V::Global},
    {"PF_VBEtaoc", K::Float, "Etaoc", "", "", "!^h!~!-H,oc"_cp, "%"_cp, 0, 95, 1, V::None, RO},
    {"PF_VBTsuRecup", K::Float, "D_TsuRecup", "TsuRecup", "D_ForTsuRecup", "!^q!~!-su,recup"_cp, "°C"_cp, -65, 50, 1,
     V::Temp},
    {"PF_VBEtaRecir", K::Float, "D_EtaRecir", "EtaRecir", "D_ForEtaRecir", "!^h!~!-H,recir"_cp, "%"_cp, 0, 95, 1,
     V::Global},
    {"PF_VBTsuRecir", K::Float, "D_TsuRecir", "TsuRecir", "D_ForTsuRecir", "!^q!~!-su,recir"_cp, "°C"_cp, -65, 50, 1,
     V::Temp},
    {"PF_VBVsumin", K::Float, "D_Vsumin", "Vsumin", "D_ForVsumin", "V!-su,min"_cp, "m!+3!=/h"_cp, 0, 1000000, 1,
     V::Dim},
    {"PF_VBVsu", K::Float, "D_Vsu", "Vsu", "D_ForVsu", "V!-su"_cp, "m!+3!=/h"_cp, 0, 1000000, 1, V::Dim},
    {"PF_VBVexmin", K::Float, "D_Vexmin", "Vexmin", "D_ForVexmin", "V!-ex,min"_cp, "m!+3!=/h"_cp, 0, 1000000, 1,
     V::Dim},
    {"PF_VBVex", K::Float, "D_Vex", "Vex", "D_ForVex", "V!-ex"_cp, "m!+3!=/h"_cp, 0, 1000000, 1, V::Dim},
    {"PF_VBTc", K::Float, "D_Tc", "Tc", "D_ForTc", "!^q!~!-c"_cp, "°C"_cp, -65, 50, 1, V::Temp},
    {"PF_VBWindowAndDorCount", K::Integer, "WindowAndDorCount", "", "", "N!-win"_cp, ""_cp, 0, -1, 0, V::None, RO},
    {"PF_VBVInf", K::Float, "Vinf", "", "", "V!-inf"_cp, "m!+3!=/h"_cp, 0, -1, 1, V::None, RO},
    {"PF_VBVmechInf", K::Float, "Vmechinf", "", "", "V!-mech,inf"_cp, "m!+3!=/h"_cp, 0, -1, 1, V::None, RO},
    {"PF_VBVc", K::Float, "D_Vc", "Vc", "D_ForVc", "V!-c"_cp, "m!+3!=/h"_cp, 0, 1000000, 1, V::Dim},
    {"PF_VBVv", K::Float, "Vv", "", "", "V!-v"_cp, "m!+3!=/h"_cp, 0, -1, 1, V::None, RO},
    {"PF_VBN", K::Float, "Nv", "", "", "n!-v"_cp, "1/h"_cp, 0, -1, 2, V::None, RO},
    {"PF_VBVve", K::Float, "Vve", "", "", "V!-ve"_cp, "m!+3!=/h"_cp, 0, -1, 1, V::None, RO},
    {"PF_VBNe", K::Float, "Nve", "", "", "n!-e"_cp, "1/h"_cp, 0, -1, 2, V::None, RO},
    {"PF_VBVcor", K::Float, "Vcor", "", "", "V!-cor"_cp, "m!+3!=/h"_cp, 0, kOpen, 1, V::None, RO},
    {"PF_VBHv", K::Float, "HVbtr", "", "", "H!-V"_cp, "W/K"_cp, 0, -1, 2, V::None, RO},
    {"PF_VBTv", K::Float, "Tv", "", "", "!^q!~!-v"_cp, "°C"_cp, 0, -1, 1, V::None, RO},
    {"PF_VBQv", K::Float, "Qv", "", "", "!^F!~!-V"_cp, "W"_cp, 0, -1, 0, V::None, RO},
};

// Bit T set: the quantity's fields show for system type T.
constexpr uint32_t Types(std::initializer_list<int32_t> types) {
  // Each type number becomes one bit, so Types({3, 8}) gives 8 + 256 = 0x108. Numbers must stay
  // within 0 to 31, the width of the mask.
  uint32_t mask = 0;
  for (int32_t t : types) mask |= 1u << t;
  return mask;
}
// Bits 0 to 10, one for each system type. A further type needs a wider mask here, a name in
// kTypeGroupNames and an entry in the look-ups.
constexpr uint32_t kAll = 0x7FF;
constexpr uint32_t kVentilated = kAll & ~Types({10});
// Leaves out 0, 5 and 10, the two natural types and the one without ventilation.
constexpr uint32_t kMechanical = Types({1, 2, 3, 4, 6, 7, 8, 9});
// The mechanical types less 1 and 6, which only extract air and so have no supply temperature or
// supply flow to show.
constexpr uint32_t kSupply = Types({2, 3, 4, 7, 8, 9});
// Types come in pairs five apart, the group's form and the individual one: 3 and 8 here, 4 and 9
// for recirculation. A quantity has to show for both of a pair.
constexpr uint32_t kRecovery = Types({3, 8});
constexpr uint32_t kRecirculation = Types({4, 9});

// The fields of each quantity in the defaults record and in the balance
// tables (the module's and the room module's), and the types that use them.
// A room without ventilation has no minimum flows; the outdoor-air share and
// flow and the two shortfalls count only for a mechanical system.
struct TTypeMember {
  // Looked up in the ventilation module first. Names that start with "PF_VB" are also used a
  // second time, prefixed with "DM_DatRoom.", for the room's balance row.
  const char* Field;
  // Tested bit by bit in BuildGroups; a field with several bits set becomes a member of several
  // groups.
  uint32_t Mask;
};
// The location fields PF_ZType, PF_Z and PF_FrontShieldType are absent on purpose of the table's
// rule: they do not depend on the system type, so no type group holds them.
constexpr TTypeMember kTypeMembers[] = {
    {"PF_Vtype", kAll},
    {"PF_ShowAllSystemsData", kAll},
    {"PF_VBSymbol", kAll},
    {"PF_RoomTypeStr", kAll},
    {"PF_VBTi", kAll},
    {"PF_VBV", kAll},
    {"PF_VBNmin", kVentilated},
    {"PF_VBVmin", kVentilated},
    {"PF_VBVa", kMechanical},
    {"PF_VBVeminShare", kMechanical},
    {"PF_VBVemin", kMechanical},
    {"PF_VBVea", kMechanical},
    {"PF_VBTight", kAll},
    {"PF_VBN50", kAll},
    {"PF_VBWindowAndDorCount", kAll},
    {"PF_VBVInf", kAll},
    {"PF_VBVv", kAll},
    {"PF_VBN", kAll},
    {"PF_VBVve", kAll},
    {"PF_VBNe", kAll},
    {"PF_VBVcor", kAll},
    {"PF_VBHv", kAll},
    {"PF_VBTv", kAll},
    {"PF_VBQv", kAll},
    {"PF_Tsu", kSupply},
    {"PF_VBTsu", kSupply},
    {"PF_VBVsumin", kSupply},
    {"PF_VBVsu", kSupply},
    {"PF_Tc", kMechanical},
    {"PF_VBTc", kMechanical},
    {"PF_Vc", kMechanical},
    {"PF_VBVc", kMechanical},
    {"PF_VBVexmin", kMechanical},
    {"PF_VBVex", kMechanical},
    {"PF_VBVmechInf", kMechanical},
    {"PF_BetaV", kMechanical},
    {"PF_VRedType", kMechanical},
    {"PF_VoRed", kMechanical},
    {"PF_TexForRec", kRecovery | kRecirculation},
    {"PF_TsuRecup", kRecovery},
    {"PF_VBTsuRecup", kRecovery},
    {"PF_EtaRecup", kRecovery},
    {"PF_VBEtaRecup", kRecovery},
    {"PF_EtaRecupEo", kRecovery},
    {"PF_EtaWG", kRecovery},
    {"PF_VBEtaWG", kRecovery},
    {"PF_EtaWGEo", kRecovery},
    {"PF_Etaoc", kRecovery},
    {"PF_VBEtaoc", kRecovery},
    {"PF_EtaocEo", kRecovery},
    {"PF_TsuRecir", kRecirculation},
    {"PF_VBTsuRecir", kRecirculation},
    {"PF_EtaRecir", kRecirculation},
    {"PF_VBEtaRecir", kRecirculation},
    {"PF_EtaRecirEo", kRecirculation},
};

// The groups are named for the types' symbols; type 10 is PFG_VNo.
constexpr const char* kTypeGroupNames[] = {"PFG_VN",         "PFG_VMW",        "PFG_VMNW", "PFG_VMNWRECUP",
                                           "PFG_VMNWRECIR",  "PFG_IVN",        "PFG_IVMW", "PFG_IVMNW",
                                           "PFG_IVMNWRECUP", "PFG_IVMNWRECIR", "PFG_VNo"};

}  // namespace

// Fields are added in a fixed order: type, show-all flag, the inputs of the table, night
// reduction. Both callbacks are stored in the fields and run later, so whatever they capture has
// to live as long as the fields do.
void BuildVentDefaultsRecord(TComponent& owner, TQKDBRecord& record, TCustomLookUp* types,
                             const std::function<void(TCustomQKField&)>& typeChange,
                             const std::function<void(TCustomQKField&)>& inputChange, bool withTransferAir) {
  // Only a typed value is bound, with no default or formula name, unlike the numeric inputs below.
  const TFieldDef vtype{.Name = "PF_Vtype", .Kind = K::LookUp, .Value = "D_Vtype", .Caption = "System wentylacji"_cp};
  TCustomQKField* type = AddTableField(owner, record, vtype);
  type->SetLookUp(types);
  type->OnChange = typeChange;
  const TFieldDef showAll{.Name = "PF_ShowAllSystemsData",
                          .Kind = K::Boolean,
                          .Value = "ShowAllSystemsData",
                          .Caption = "Pokaż dane dla wszystkich systemów wentylacji"_cp};
  // The flag shares the handler of the type, since a change of either one alters which fields have
  // to be visible.
  AddTableField(owner, record, showAll)->OnChange = typeChange;
  for (const TInput& in : kDataVentInputs) {
    const std::string q = in.Quantity;
    // Skipping before the definition is built means no component named PF_Vc is created at all, so
    // the owner's own field keeps the name to itself.
    if (!withTransferAir && q == "Vc") continue;
    // A shown value binds to the quantity itself; an input to its typed
    // value, the value in force and the formula text.
    const std::string value = in.ReadOnly ? q : "D_" + q, defaultValue = in.ReadOnly ? "" : q,
                      formula = in.ReadOnly ? "" : "D_For" + q;
    // The three name pointers refer to the strings declared just above and are valid for this pass
    // of the loop only. For the read-only "Vc" they are "Vc" and two empty names.
    const TFieldDef def{.Name = in.Name,
                        .Kind = K::Float,
                        .Value = value.c_str(),
                        .Default = defaultValue.c_str(),
                        .Formula = formula.c_str(),
                        .Caption = in.Caption,
                        .Units = in.Units,
                        .Min = in.Min,
                        .Max = in.Max,
                        .Decimals = 1,
                        .Vars = in.Vars,
                        .Flags = in.ReadOnly ? RO : uint8_t{0}};
    TCustomQKField* f = AddTableField(owner, record, def);
    // A read-only field shows a result, so a change of it is no user input and must not start the
    // check that follows an edit.
    if (!in.ReadOnly) f->OnChange = inputChange;
  }
  const TFieldDef redType{
      .Name = "PF_VRedType", .Kind = K::LookUp, .Value = "D_VRedType", .Caption = "Redukcja strumieni w nocy"_cp};
  TCustomLookUp* reductions = nullptr;
  // The program's module is asked first and the owner second, so the owner wins. While the
  // ventilation module builds its own record, DM_DatVent() need not yet return it, and the cast on
  // the owner still finds the look-up. If neither applies, the pointer stays null.
  if (const TDM_DatVent* vent = DM_DatVent()) reductions = vent->LUp_VRedType;
  if (auto* own = dynamic_cast<TDM_DatVent*>(&owner)) reductions = own->LUp_VRedType;
  AddTableField(owner, record, redType)->SetLookUp(reductions);
}

// Has to run before BuildRecords, which hands SLUp_VType, LUp_VRedType, LUo_Z and
// LUp_FrontShieldType to the fields; until then those pointers are null.
void TDM_DatVent::BuildLookUps() {
  LUp_VType = CreateComponent<TLookUp>("LUp_VType");
  // The ids 0 to 10 are the same numbers that serve as bit positions in the masks and as positions
  // in typeGroups_, so they cannot be renumbered here alone. The default entry uses kNoValueInt
  // and has no group of its own.
  FillLookUp(*LUp_VType, {{"Domyślny"_cp, kNoValueInt, "DEFAULT"_cp},
                          {"Naturalna"_cp, 0, "VN"_cp},
                          {"Wywiewna"_cp, 1, "VMW"_cp},
                          {"Nawiewno-wywiewna"_cp, 2, "VMNW"_cp},
                          {"Nawiewno-wywiewna z odzyskiem ciepła"_cp, 3, "VMNWRECUP"_cp},
                          {"Nawiewno-wywiewna z recyrkulacją"_cp, 4, "VMNWRECIR"_cp},
                          {"Indywidualna naturalna"_cp, 5, "IVN"_cp},
                          {"Indywidualna wywiewna"_cp, 6, "IVMW"_cp},
                          {"Indywidualna nawiewno-wywiewna"_cp, 7, "IVMNW"_cp},
                          {"Indywidualna nawiewno-wywiewna z odzyskiem ciepła"_cp, 8, "IVMNWRECUP"_cp},
                          {"Indywidualna nawiewno-wywiewna z recyrkulacją"_cp, 9, "IVMNWRECIR"_cp},
                          {"Brak wentylacji"_cp, 10, "IVNO"_cp}});
  // The building's system has no system above it: every type but the default.
  SLUp_VType = CreateComponent<TSubLookUp>("SLUp_VType");
  SLUp_VType->SetLookUp(LUp_VType);
  // The bound is the last id of LUp_VType. A type added there stays hidden from the building's
  // system until this loop reaches it.
  for (int32_t id = 0; id <= 10; ++id) SLUp_VType->Include(id);
  LUp_RoomVType = CreateComponent<TLookUp>("LUp_RoomVType");
  // Ids and symbols match those of LUp_VType entry by entry; only the captions of types 0 to 4
  // differ, to say that the room takes part in its group's system. Both lists have to change
  // together.
  FillLookUp(*LUp_RoomVType, {{"Domyślny"_cp, kNoValueInt, "DEFAULT"_cp},
                              {"Naturalna w grupie"_cp, 0, "VN"_cp},
                              {"Wywiewna w grupie"_cp, 1, "VMW"_cp},
                              {"Nawiewno wywiewna w grupie"_cp, 2, "VMNW"_cp},
                              {"Nawiewno wywiewna z odzyskiem ciepła w grupie"_cp, 3, "VMNWRECUP"_cp},
                              {"Nawiewno wywiewna z recyrkulacją w grupie"_cp, 4, "VMNWRECIR"_cp},
                              {"Indywidualna naturalna"_cp, 5, "IVN"_cp},
                              {"Indywidualna wywiewna"_cp, 6, "IVMW"_cp},
                              {"Indywidualna nawiewno-wywiewna"_cp, 7, "IVMNW"_cp},
                              {"Indywidualna nawiewno-wywiewna z odzyskiem ciepła"_cp, 8, "IVMNWRECUP"_cp},
                              {"Indywidualna nawiewno-wywiewna z recyrkulacją"_cp, 9, "IVMNWRECIR"_cp},
                              {"Brak wentylacji"_cp, 10, "IVNO"_cp}});
  // These ids number kinds of air flow from 0 to 4 and are unrelated to the system types, although
  // the ranges overlap.
  LUp_VvType = CreateComponent<TLookUp>("LUp_VvType");
  FillLookUp(*LUp_VvType, {{"Nawiew"_cp, 0, "NE"_cp},
                           {"Nawiew z rekuperacją"_cp, 1, "NRECUP"_cp},
                           {"Nawiew z recyrkulacją"_cp, 2, "NRECIR"_cp},
                           {"Wywiew"_cp, 3, "W"_cp},
                           {"Powietrze kompensacyjne"_cp, 4, "PK"_cp}});
  LUp_VRedType = CreateComponent<TLookUp>("LUp_VRedType");
  FillLookUp(*LUp_VRedType, {{"Brak redukcji"_cp, 0}, {"Redukcja do 60% 22-6"_cp, 1}});
  LUo_Z = CreateComponent<TLookUp>("LUo_Z");
  // Ids start at 1 here, so 0 matches no entry. The second caption is split over two literals; the
  // compiler joins them first and applies the _cp suffix to the whole text, so the second half
  // needs no suffix.
  FillLookUp(*LUo_Z,
             {{"Budynek na otwartej przestrzeni, lub wysoki, lub wysokościowy w centrum miasta"_cp, 1},
              {"Mieszkanie  jw. w których co najmniej połowa okien zacieniona jest przez elementy loggii lub "_cp
               "balkonu sąsiedniego mieszkania",
               2},
              {"Budynek w mieście w otoczeniu budynków o zbliżonej wysokości"_cp, 3},
              {"Budynek niski lub średniowysoki w centrum miasta"_cp, 4}});
  LUp_FrontShieldType = CreateComponent<TLookUp>("LUp_FrontShieldType");
  // Position and id run in opposite directions: the first entry has id 1 and the second id 0. Code
  // has to go by the id, never by the index in the list.
  FillLookUp(*LUp_FrontShieldType,
             {{"Jedna nieosłonieta"_cp, 1, "20"_cp}, {"Wiecej niż jedna nieosłonieta"_cp, 0, "15"_cp}});
}

// Needs the look-ups in place and has to come before BuildGroups, which searches for the fields
// created here. The records belong to the module as components, so the plain pointers must not be
// deleted by hand.
void TDM_DatVent::BuildRecords() {
  dataVent_ = CreateComponent<TQKDBRecord>("R_DataVent");
  datGlobal_ = CreateComponent<TQKDBRecord>("R_DatGlobal");
  balance_ = CreateComponent<TQKDBRecord>("R_VBalance");

  // The building's record gets the sub look-up without the default entry, and keeps the transfer
  // air because this module has no other PF_Vc. Editing the type goes to the visibility handler,
  // and editing a number to the data check.
  BuildVentDefaultsRecord(
      *this, *dataVent_, SLUp_VType, [this](TCustomQKField& f) { PF_VtypeChange(f); },
      [this](TCustomQKField&) { RecheckAfterEdit(); }, true);

  // The building's location for shading.
  const TFieldDef zType{.Name = "PF_ZType",
                        .Kind = K::LookUp,
                        .Value = "D_ZType",
                        .Default = "ZType",
                        .Caption = "Usytuowanie budynku (zacienienie)"_cp};
  AddTableField(*this, *datGlobal_, zType)->SetLookUp(LUo_Z);
  // Z can be typed or given by a formula, while PF_ZType above is a choice and binds no formula
  // name.
  const TFieldDef z{.Name = "PF_Z",
                    .Value = "D_Z",
                    .Default = "Z",
                    .Formula = "D_ForZ",
                    .Caption = "Z"_cp,
                    .Max = 1,
                    .Decimals = 2,
                    .Vars = V::Global};
  AddTableField(*this, *datGlobal_, z);
  // Both fields share one handler, which receives the sender. They are found by name, so this loop
  // has to follow the two AddTableField calls.
  for (const char* name : {"PF_ZType", "PF_Z"})
    Field(name)->OnChange = [this](TCustomQKField& f) { PF_ZTypeChange(f); };
  const TFieldDef shield{.Name = "PF_FrontShieldType",
                         .Kind = K::LookUp,
                         .Value = "D_FrontShieldType",
                         .Default = "FrontShieldType",
                         .Caption = "Nieosłonięte fasady"_cp};
  AddTableField(*this, *datGlobal_, shield)->SetLookUp(LUp_FrontShieldType);

  // The table is the single source of the record: each row becomes one field of this module, in
  // the order of the rows, with its range and decimals taken from there.
  for (const TFieldDef& def : kBalance) {
    TCustomQKField* f = AddTableField(*this, *balance_, def);
    // Typed inputs such as PF_VBVsu lead to a new calculation of the room group. Results such as
    // PF_VBVv are skipped; a handler on them could start the calculation again from its own
    // output.
    if (!(def.Flags & RO)) f->OnChange = [this](TCustomQKField& s) { OnChangeCalcRoomGroupVent(s); };
  }
  // The two shortfalls are computed fields, so replacing their text changes the display only; the
  // number behind it stays as calculated.
  for (const char* name : {"PF_VBVa", "PF_VBVea"}) Field(name)->OnGetText = PF_VBVaGetText;
  // Runs over the whole table, read-only rows included, because an inapplicable quantity can be an
  // input as well as a result.
  for (const TFieldDef& def : kBalance) Field(def.Name)->OnGetTabCellStyle = PF_VBGetTabCellStyle;
  // Replaces the general handler that the loop above has just set on this field and, in the next
  // line, on PF_VBN50. Moved before the loop, both assignments would be overwritten.
  Field("PF_VBTight")->OnChange = [this](TCustomQKField& f) { PF_VBTightChange(f); };
  Field("PF_VBN50")->OnChange = [this](TCustomQKField& f) { PF_VBN50Change(f); };
}

// Builds one group per system type from kTypeMembers, then the separate group of the four energy
// efficiencies. It is meant to run once: a second run would append another eleven entries to
// typeGroups_.
void TDM_DatVent::BuildGroups() {
  // The module's own fields are looked up once for all the groups they are
  // in; the room module's do not exist yet and are named.
  std::vector<TQKField0*> own;
  // Parallel to kTypeMembers: own[i] belongs to row i, and stays null where the module has no such
  // field. Leaving out the nulls would shift the later entries.
  own.reserve(std::size(kTypeMembers));
  for (const TTypeMember& m : kTypeMembers) own.push_back(ClassCast<TQKField0>(FindGroupMember(this, m.Field)));
  // Runs through the last type inclusive, so the number of passes has to equal the number of
  // entries in kTypeGroupNames.
  for (int32_t type = 0; type <= kIVNO; ++type) {
    auto* group = CreateComponent<TQKFieldsGroup>(kTypeGroupNames[type]);
    for (size_t i = 0; i < std::size(kTypeMembers); ++i) {
      const TTypeMember& m = kTypeMembers[i];
      // For PF_TexForRec the mask is 0x108 | 0x210 = 0x318, so the field joins groups 3, 4, 8 and
      // 9 and is passed over for the other seven.
      if (!(m.Mask & (1u << type))) continue;
      // A field already found is added as an object; otherwise only its name is recorded for the
      // group.
      if (own[i])
        group->AddMember(own[i]);
      else
        group->AddMemberName(m.Field);
      // The room's balance row shows the same quantities.
      if (std::string_view(m.Field).starts_with("PF_VB")) group->AddMemberName(std::string("DM_DatRoom.") + m.Field);
    }
    // Pushing in rising order makes the position equal to the type number, so typeGroups_[3] is
    // PFG_VMNWRECUP.
    typeGroups_.push_back(group);
  }
  // The last group pushed is that of type 10, so this line depends on no further group being
  // appended before it.
  PFG_VNo = typeGroups_.back();
  // These four fields are also members of the recovery or recirculation groups. Visibility changed
  // through one group can therefore be changed again through the other, and the order of the two
  // matters.
  FG_Only_Eo = CreateComponent<TQKFieldsGroup>("FG_Only_Eo");
  for (const char* name : {"PF_EtaRecupEo", "PF_EtaRecirEo", "PF_EtaWGEo", "PF_EtaocEo"}) {
    if (TComponent* own = FindGroupMember(this, name))
      FG_Only_Eo->AddMember(own);
    else
      FG_Only_Eo->AddMemberName(name);
  }
}

}  // namespace hqz
