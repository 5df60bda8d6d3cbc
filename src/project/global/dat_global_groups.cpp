// The field groups of the global building data: the fields of every project
// module that one norm, option or check shows, hides or requires together.
// Members of the other modules are named and found at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

#include "project/global/dat_global.h"
#include "records/binding/field_group.h"
#include "records/binding/records_group.h"

namespace hqz {
namespace {

// Sets up which fields belong to which TQKFieldsGroup of the global data module. BuildFieldGroups
// creates a group, then passes it to AddNames once for each run of fields from one module.
// AddNames makes this module's fields direct members and stores those of other modules as
// "module.field" text. Nothing here decides when a group shows or requires its fields; only
// membership and one visibility handler are set. Modules and fields are matched by text, which the
// compiler cannot check, so a renamed one must be changed here by hand.
constexpr const char* kOwn = "DM_DatGlobalHQZ";

// The module's own fields join at once; the other modules' (and an own
// name that finds nothing, so that start-up tells it) are named.
void AddNames(TQKFieldsGroup& group, const char* module, std::initializer_list<const char*> fields) {
  // The text is compared, not the pointer, so an equal name from another constant counts as own
  // too. The answer holds for the whole call, so one call can carry the fields of one module only.
  const bool own = std::string_view(module) == kOwn;
  for (const char* field : fields) {
    // The search runs through the group's owner and only for own fields; a foreign field leaves
    // member null and goes to the else branch. With kRooms and "PF_A" the stored name is
    // "DM_DatRoom.PF_A", while an own field that is not found is stored bare, with no module in
    // front.
    if (TComponent* member = own ? FindGroupMember(group.Owner(), field) : nullptr)
      group.AddMember(member);
    else
      group.AddMemberName(own ? std::string(field) : std::string(module).append(".").append(field));
  }
}

// These names become the part before the dot in a stored member name, so each has to equal the
// name under which its module is found.
constexpr const char* kRooms = "DM_DatRoom";
constexpr const char* kZones = "DM_DatBuildingZone";
constexpr const char* kGroups = "DM_DatRoomGroup";
constexpr const char* kVent = "DM_DatVent";
constexpr const char* kEnergy = "DM_DatEo";
constexpr const char* kComponents = "DM_CatBC";
constexpr const char* kFloors = "DM_DatFloor";
constexpr const char* kCommon = "DM_DatCommon";
constexpr const char* kMaterials = "DM_CatMat";
constexpr const char* kStandardComponents = "DM_DatBC";
constexpr const char* kCertificate = "DM_DatECer";

// The ten options of the standard thermal bridges.
constexpr std::initializer_list<const char*> kBridgeOptions = {
    "PF_DefTBRoofCutInsulation",        "PF_DefTBFloorCutInsulation",         "PF_DefTBWallCutInsulation",
    "PF_DefTBFloorECutInsulation",      "PF_DefTBGFloorGWallCutInsulation",   "PF_DefTBPiwFloorGWallCutInsulation",
    "PF_DefTBFloorGWallCutInsulation",  "PF_DefTBWallGWallCutInsulation",     "PF_DefTBEWallCCutInsulation",
    "PF_DefTBEWallGCCutInsulation"};

// Adds to a group that already exists and does not empty it first, so a second run on the same
// group would pass every field again.
void BuildOnlyEN12831(TQKFieldsGroup& g) {
  AddNames(g, kRooms,
           {"PF_VBEtaWGEo", "PF_VBEtaWG", "PF_BuildingWTType", "PF_Cm", "PF_VBEtaRecupEo", "PF_VEtaRecupEo",
            "PF_VBEtaRecirEo", "PF_VEtaRecup", "PF_VEtaRecirEo", "PF_VEtaRecir", "PF_BCL_FAdd", "PF_BCHAdd",
            "PF_VBD_Vc", "PF_VBEtaRecir", "PF_VBEtaRecup", "PF_VBHv", "PF_VBN", "PF_HV", "PF_VBNe", "PF_VBNmin",
            "PF_VBTc", "PF_HT", "PF_VBTsu", "PF_VBTsuRecir", "PF_VBTsuRecup", "PF_VBVa", "PF_VBVc", "PF_VBVcor",
            "PF_VBVea", "PF_VBVemin", "PF_VBVeminShare", "PF_VBVex", "PF_VBVexmin", "PF_BCQtho", "PF_VBVmechInf",
            "PF_VBVmin", "PF_VBVsu", "PF_VBVsumin", "PF_VBVve", "PF_BCHt", "PF_Vtype", "PF_RTDDNvmin", "PF_Qrh",
            "PF_N50", "PF_RTDDVeminShare", "PF_RTDDVex", "PF_QTQVFh", "PF_QTho", "PF_BCHeatOffType", "PF_BCdUtb",
            "PF_VBTight", "PF_Tight", "PF_VBN50", "PF_VBVInf", "PF_VBWindowAndDorCount", "PF_BuildingType",
            "PF_ConstrType", "PF_HeatImpairment", "PF_HeatingTime", "PF_HeatImpairmentdT", "PF_Frh", "PF_LFhrErr",
            "PF_FloorLevel", "PF_Fh"});
  // The spelling of a field belongs to its module: rooms and room groups have "PF_BuildingType",
  // but zones have "PF_DefBuildingType". A name therefore cannot be copied from one list to
  // another without checking it.
  AddNames(g, kZones,
           {"PF_DefCm", "PF_DefBuildingWTType", "PF_C_CM", "PF_FrontShieldType", "PF_EtaRecupEo", "PF_EtaRecup",
            "PF_EtaRecirEo", "PF_EtaRecir", "PF_ShowAllSystemsData", "PF_Tc", "PF_TexForRec", "PF_Tsu",
            "PF_TsuRecir", "PF_TsuRecup", "PF_Tv", "PF_Vh", "PF_VeminShare", "PF_Vinf", "PF_Vmechinf", "PF_Vtype",
            "PF_Vv", "PFL_Recir", "PFL_Recup", "PFL_Tv", "PF_DefTight", "PF_DefN50", "PF_DefBuildingType",
            "PF_DefConstrType", "PF_DefHeatImpairment", "PF_DefHeatingTime", "PF_DefHeatImpairmentdT", "PF_Frh",
            "PF_LFhrErr", "PF_DefQregType"});
  AddNames(g, kGroups,
           {"PF_BuildingWTType", "PF_DefCm", "PF_C_CM", "PF_FrontShieldType", "PF_TexForRec", "PF_EtaRecupEo",
            "PF_EtaRecup", "PF_EtaRecirEo", "PF_EtaRecir", "PF_ShowAllSystemsData", "PF_Tc", "PF_Tsu",
            "PF_TsuRecir", "PF_TsuRecup", "PF_Vh", "PF_VBQv", "PF_VBVex", "PF_VBVexmin", "PF_VBVinf",
            "PF_VBVmechinf", "PF_VBVsu", "PF_VBVsumin", "PF_VeminShare", "PF_Vex", "PF_Vexmin", "PF_Vinf",
            "PF_Vmechinf", "PF_Vsu", "PF_Vsumin", "PF_Vtype", "PFL_Recir", "PFL_Recup", "PFL_Tv", "PFL_VB",
            "PF_DefTight", "PF_DefN50", "PF_BuildingType", "PF_DefConstrType", "PF_DefHeatImpairment",
            "PF_DefHeatingTime", "PF_DefHeatImpairmentdT", "PF_Frh", "PF_LFhrErr", "PF_DefQregType"});
  // From here to the next foreign module the fields are searched for at once, so those already
  // present in the owner become direct members.
  AddNames(g, kOwn, {"PF_DefCM", "PF_C_CM", "PF_DefBuildingWTType", "PF_DefFloorLevel", "PF_GroundWaterLevel"});
  // FG_ThermalBridges and FG_SimpleThermalBridgesCalcEN_12831 take the same list, so an option
  // added to it joins three groups at once.
  AddNames(g, kOwn, kBridgeOptions);
  AddNames(g, kOwn,
           {"PF_SimpleCalcThermalBridges", "PFL_DefTBCatItems", "PF_DefBuildingType", "PF_DefConstrType",
            "PF_DefHeatImpairment", "PF_DefHeatImpairmentdT", "PF_DefHeatingTime", "PF_LFhrErr", "PF_DefTight",
            "PF_DefN50", "PF_ScreeningClass", "PF_CalcQtoOtherGroup", "PF_DefQregType", "PF_Showekel", "PF_TjuhMin",
            "PF_dTMinEN_12831", "PF_CalcQtoOtherBuildingAsUnheated", "PFL_CalcQtoOtherGroup", "PF_GroundLevel"});
  AddNames(g, kVent,
           {"PF_FrontShieldType", "PF_EtaRecir", "PF_EtaRecirEo", "PF_EtaRecup", "PF_EtaRecupEo",
            "PF_ShowAllSystemsData", "PF_Tc", "PF_TexForRec", "PF_Tsu", "PF_TsuRecir", "PF_TsuRecup", "PF_Vc",
            "PF_Vtype", "PFL_Recir", "PFL_Recup", "PFL_Tv", "PF_VBHv", "PF_VBN", "PF_VBN50", "PF_VBNe", "PF_VBNmin",
            "PF_VBQv", "PF_VBSymbol", "PF_VBTc", "PF_VBTi", "PF_VBTight", "PF_VBTsu", "PF_VBTsuRecir",
            "PF_VBTsuRecup", "PF_VBTv", "PF_VBV", "PF_VBVa", "PF_VBVc", "PF_VBVcor", "PF_VBVea", "PF_VBVemin",
            "PF_VBVeminShare", "PF_VBVex", "PF_VBVexmin", "PF_VBVmechInf", "PF_VBVmin", "PF_VBVsu", "PF_VBVsumin",
            "PF_VBVv", "PF_VBVve", "PF_VBVInf", "PF_VBWindowAndDorCount"});
  AddNames(g, kEnergy, {"PF_VventCalcVariant", "PF_CalcEoOtherBuildingAsUnheated"});
  AddNames(g, kComponents, {"PF_CorrectedRGmax", "PF_CorrectNormErrors", "PF_CorrectRg", "PF_CorrectTg", "PF_ConstrType"});
  AddNames(g, kFloors, {"PF_DefFloorLevel"});
  // This field also sits in both FG_GlobalDataRequired groups. A field may belong to several
  // groups, so taking it out of one does not free it from the others.
  AddNames(g, kCommon, {"PF_TemUser"});
}

}  // namespace

void TDM_DatGlobalHQZ::BuildFieldGroups() {
  // The name passed in is the same as that of the member that receives the pointer. The group is
  // dereferenced right afterwards, so creation must yield a usable object before AddNames is
  // called.
  const auto group = [this](const char* name) { return CreateComponent<TQKFieldsGroup>(name); };
  FG_Only_EN_12831 = group("FG_Only_EN_12831");
  BuildOnlyEN12831(*FG_Only_EN_12831);
  // Of the groups built here only this one gets a handler, and it is attached after the group is
  // filled. The lambda holds this, so it may run only while the module is alive.
  FG_Only_EN_12831->AfterVisibilityChange = [this](TCustomQKGroup&) { FG_Only_EN_12831AfterVisibilityChange(); };

  // Takes the "Old" fields PF_RTDDNvminOld and PF_BCdUtbOld, whereas FG_Only_EN_12831 holds
  // PF_RTDDNvmin and PF_BCdUtb. A change to one of such a pair usually needs a look at the other
  // group.
  FG_Only_PN_B03406 = group("FG_Only_PN_B03406");
  AddNames(*FG_Only_PN_B03406, kRooms,
           {"PF_Qhgadd", "PFL_VV", "PF_RTDDNvminOld", "PF_BCdUtbOld", "PF_UseType", "PF_d2", "PF_d1", "PF_Storey"});
  AddNames(*FG_Only_PN_B03406, kZones, {"PF_DefUseType"});
  AddNames(*FG_Only_PN_B03406, kOwn, {"PF_DefUseType", "PF_dTMinPN_B_03406", "PF_DefStorey"});
  AddNames(*FG_Only_PN_B03406, kGroups, {"PF_DefUseType"});
  AddNames(*FG_Only_PN_B03406, kFloors, {"PF_Storey"});

  // Kept apart from FG_Only_EN_12831, which has no fields of DM_DatBC, so the two memberships do
  // not overlap.
  FG_Only_EN_12831Required = group("FG_Only_EN_12831Required");
  AddNames(*FG_Only_EN_12831Required, kStandardComponents, {"PF_D", "PF_DforLadd"});

  FG_Only_EN_13790 = group("FG_Only_EN_13790");
  AddNames(*FG_Only_EN_13790, kEnergy, {"PF_PN_EN_ISO_13790_Items_Visible"});

  FG_Only_PN_02025_ = group("FG_Only_PN_02025_");
  AddNames(*FG_Only_PN_02025_, kGroups,
           {"PF_FlatsWithChild", "PF_Nres", "PF_Qc", "PF_Qel", "PF_QHW", "PF_Qlight", "PF_QlightChild", "PF_ResHG",
            "PF_ResHWHG"});
  AddNames(*FG_Only_PN_02025_, kEnergy,
           {"PF_PN2025_Items_Visible", "PF_Nflat100", "PF_Nflat50", "PF_Nflat50_100", "PF_NflatChild", "PF_Nres",
            "PF_Qc100", "PF_Qc50", "PF_Qc50_100", "PF_Qel100", "PF_Qel50", "PF_Qel50_100", "PF_QHW100", "PF_QHW50",
            "PF_QHW50_100", "PF_Qlight100", "PF_Qlight50", "PF_Qlight50_100", "PF_QlightChild", "PF_ResHG",
            "PF_ResHWHG"});

  // The nine fields of DM_DatRoomGroup from FG_Only_PN_02025_ are repeated here, along with three
  // more, so such a field is governed by both groups.
  FG_Only_Eo_ = group("FG_Only_Eo_");
  AddNames(*FG_Only_Eo_, kRooms,
           {"PF_VBEtaRecupEo", "PF_VBEtaRecirEo", "PF_BCZ", "PF_BCAlfa", "PF_VEtaRecirEo", "PF_VEtaRecupEo"});
  AddNames(*FG_Only_Eo_, kVent, {"PF_VBN50", "PF_VBTight", "PF_EtaRecirEo", "PF_EtaRecupEo"});
  AddNames(*FG_Only_Eo_, kGroups,
           {"PF_FlatsWithChild", "PF_Nres", "PF_Qc", "PF_Qel", "PF_QHW", "PF_Qlight", "PF_QlightChild", "PF_ResHG",
            "PF_ResHWHG", "PF_EtaRecupEo", "PF_EtaRecirEo", "PF_EoGroup"});
  AddNames(*FG_Only_Eo_, kZones, {"PF_EoGroup", "PF_EtaRecirEo", "PF_EtaRecupEo"});

  // Both modules have fields with these two names. The module prefix keeps them apart, which gives
  // four members and not two.
  FG_EN_12831_OrEo = group("FG_EN_12831_OrEo");
  AddNames(*FG_EN_12831_OrEo, kRooms, {"PF_A", "PF_P"});
  AddNames(*FG_EN_12831_OrEo, kComponents, {"PF_A", "PF_P"});

  // Covers everything that the simple and the detailed group below contain, plus the fields that
  // switch the calculation on and the room results. A field added to either of those two should be
  // considered for this group as well.
  FG_ThermalBridges = group("FG_ThermalBridges");
  AddNames(*FG_ThermalBridges, kComponents, {"PF_ConstrType", "PFL_DefhermalBridges"});
  AddNames(*FG_ThermalBridges, kOwn, kBridgeOptions);
  AddNames(*FG_ThermalBridges, kOwn,
           {"PFL_TBCutInsulation", "PF_CalcAutoThermalBridges", "PF_SimpleCalcThermalBridges",
            "PFL_CalcThermalBridges", "PFL_DefhermalBridges"});
  AddNames(*FG_ThermalBridges, kRooms, {"PF_BCdUtb", "PF_BCdUtbOld", "PF_BCUkc"});

  FG_SimpleThermalBridgesCalcEN_12831 = group("FG_SimpleThermalBridgesCalcEN_12831");
  AddNames(*FG_SimpleThermalBridgesCalcEN_12831, kComponents, {"PF_ConstrType"});
  AddNames(*FG_SimpleThermalBridgesCalcEN_12831, kOwn, kBridgeOptions);
  AddNames(*FG_SimpleThermalBridgesCalcEN_12831, kOwn, {"PFL_TBCutInsulation"});

  // Shares no member with the simple group above. PFL_DefhermalBridges exists in this module and
  // in DM_CatBC, so it takes one call for the direct member and one for the stored name.
  FG_DetailedThermalBridgesCalcEN_12831 = group("FG_DetailedThermalBridgesCalcEN_12831");
  AddNames(*FG_DetailedThermalBridgesCalcEN_12831, kOwn, {"PFL_DefhermalBridges"});
  AddNames(*FG_DetailedThermalBridgesCalcEN_12831, kComponents, {"PFL_DefhermalBridges"});

  FG_CalcQtoOtherGroup = group("FG_CalcQtoOtherGroup");
  AddNames(*FG_CalcQtoOtherGroup, kOwn, {"PF_DefQregType"});
  AddNames(*FG_CalcQtoOtherGroup, kZones, {"PF_DefQregType"});
  AddNames(*FG_CalcQtoOtherGroup, kGroups, {"PF_DefQregType"});
  // A separate group for the room fields, so they can be switched independently of the three
  // PF_DefQregType defaults in FG_CalcQtoOtherGroup.
  FG_CalcQtoOtherGroupBC = group("FG_CalcQtoOtherGroupBC");
  AddNames(*FG_CalcQtoOtherGroupBC, kRooms, {"PF_BCQtho", "PF_BCTeho"});

  // All eight members are repeated in FG_GlobalDataRequiredForRoom. Keep the two lists in step
  // when a field becomes required for both.
  FG_GlobalDataRequiredForBC = group("FG_GlobalDataRequiredForBC");
  AddNames(*FG_GlobalDataRequiredForBC, kMaterials, {"PF_UNorm"});
  AddNames(*FG_GlobalDataRequiredForBC, kComponents, {"PF_QNorm"});
  AddNames(*FG_GlobalDataRequiredForBC, kCommon, {"PF_ClimatZone", "PF_TeUser", "PF_TemUser"});
  AddNames(*FG_GlobalDataRequiredForBC, kComponents, {"PF_GroundType", "PF_HeatCapacity", "PF_LambdaGr"});

  FG_GlobalDataRequiredForRoom = group("FG_GlobalDataRequiredForRoom");
  AddNames(*FG_GlobalDataRequiredForRoom, kCommon, {"PF_RadTVIncF"});
  AddNames(*FG_GlobalDataRequiredForRoom, kMaterials, {"PF_UNorm"});
  AddNames(*FG_GlobalDataRequiredForRoom, kComponents, {"PF_QNorm"});
  AddNames(*FG_GlobalDataRequiredForRoom, kCommon, {"PF_ClimatZone", "PF_TeUser", "PF_TemUser"});
  // This list and the later own one mix fields of both norms: PF_DefUseType and PF_DefStorey are
  // also in FG_Only_PN_B03406, while PF_DefTight and PF_DefN50 are also in FG_Only_EN_12831. Being
  // a member here therefore does not mean that a field applies under each norm.
  AddNames(*FG_GlobalDataRequiredForRoom, kOwn,
           {"PF_DefBuildingType", "PF_DefConstrType", "PF_DefHeatingType", "PF_DefHeatImpairment",
            "PF_DefHeatingTime", "PF_DefHeatImpairmentdT", "PF_GroundLevel", "PF_GroundWaterLevel", "PF_DefStorey",
            "PF_DefTight", "PF_DefN50", "PF_ScreeningClass", "PF_DefUseType"});
  AddNames(*FG_GlobalDataRequiredForRoom, kComponents, {"PF_GroundType", "PF_HeatCapacity", "PF_LambdaGr"});
  AddNames(*FG_GlobalDataRequiredForRoom, kVent,
           {"PF_Vtype", "PF_Tsu", "PF_Tc", "PF_EtaRecup", "PF_TexForRec", "PF_EtaRecir"});
  AddNames(*FG_GlobalDataRequiredForRoom, kOwn,
           {"PF_dTMinEN_12831", "PF_dTMinPN_B_03406", "PF_CalcQtoOtherGroup", "PF_TjuhMin", "PF_DefQregType"});
  AddNames(*FG_GlobalDataRequiredForRoom, kCommon, {"PF_RadTs", "PF_RaddT", "PF_RadTVIncFProc"});

  FG_NotVisibleInV1_0 = group("FG_NotVisibleInV1_0");
  // Four modules with two fields each give eight members. None of the four is kOwn, so all are
  // stored as names, from "DM_DatRoomGroup.PF_Z" to "DM_DatBuildingZone.PF_ZType".
  for (const char* module : {kGroups, kVent, kRooms, kZones}) AddNames(*FG_NotVisibleInV1_0, module, {"PF_Z", "PF_ZType"});
  FG_ECerOnlyVisible = group("FG_ECerOnlyVisible");
  AddNames(*FG_ECerOnlyVisible, kRooms, {"PF_Qint", "PF_QintSymbolCRC32"});
  // PFL_Cooling here is this module's own label; the one in FG_CoolingVisible belongs to
  // DM_DatECer, so the two groups do not meet in that name.
  FG_CoolingEcerVisible = group("FG_CoolingEcerVisible");
  AddNames(*FG_CoolingEcerVisible, kOwn, {"PFL_Cooling", "PF_VcooledEcer", "PF_FcooledEcer", "PF_BuildingFc_useEcer"});
  FG_CoolingVisible = group("FG_CoolingVisible");
  AddNames(*FG_CoolingVisible, kOwn, {"PF_DefCoolingType", "PF_ScheduleC"});
  AddNames(*FG_CoolingVisible, kCertificate, {"PFL_Cooling"});
  AddNames(*FG_CoolingVisible, kZones, {"PF_ScheduleC", "PF_DefCoolingType"});
  AddNames(*FG_CoolingVisible, kGroups, {"PF_DefCoolingType", "PF_ScheduleC"});
  // Rooms use PF_CoolingType where the other modules in this group use PF_DefCoolingType.
  AddNames(*FG_CoolingVisible, kRooms, {"PF_ScheduleC", "PF_CoolingType", "PF_TiC", "PF_RTDDTiC"});
}

}  // namespace hqz
