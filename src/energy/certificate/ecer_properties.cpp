// The published properties of the certificate objects, by which the
// certificate modules' records bind to them.
#include "core/objects/published.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/ecer_indicators.h"
#include "energy/certificate/part_ecers.h"

namespace hqz {
namespace {

// A stored text of class C read and written directly, by its name.
template <class C>
void AddText(TPropertyTable& t, const char* name, std::string C::*member) {
  // The member pointer is captured by value, so one entry serves every object of the class and
  // reads the text of the object handed in. The cast to C is unchecked: the entry may be used only
  // with objects of C or of a class derived from it.
  t.Add({name, TPropKind::String,
         [member](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).*member); },
         [member](TStreamableObject& o, const TPropValue& v) { static_cast<C&>(o).*member = v.AsString(); }});
}

}  // namespace

// Adds the names of this class alone; none of the Publish methods here calls its base's. A D_ name
// generally stands for what was entered on the object itself, the same name without D_ for the
// value in effect.
void TCustom0DatECer::Publish(TPropertyTable& t) {
  using C = TCustom0DatECer;
  // The one name here given a setter as well as a getter; the others are results or settings that
  // a record can show but not change through this table.
  t.Integer("D_ObjFunction", &C::GetD_ObjFunction, &C::SetD_ObjFunction);
  // The function in effect, which can differ from the stored one: for a room group or room below a
  // parent with function 2 it reads 2, even when its own stored function is 1.
  t.Integer("ObjFunction", &C::ObjFunction);
  t.Integer("ObjFunctionBlocking", &C::ObjFunctionBlocking);
  t.Integer("ECerMakingDataNeededOption", &C::ECerMakingDataNeededOption);
  t.Integer("HasReport", &C::HasReport);
  t.Float("Fh", &C::GetFh);
  t.Float("F_use", &C::GetF_use);
  t.Float("Fh_use", &C::GetFh_use);
  t.Float("Afc", &C::GetAfc);
  t.Float("ObjAfforEP", &C::GetObjAfforEP);
  t.Float("ObjA", &C::GetObjA);
  // For a room group this is no value unless its hot-water system exists, and EPL likewise depends
  // on its lighting system.
  t.Float("EPW", &C::GetEPW);
  t.Float("EPL", &C::GetEPL);
  t.String("Symbol", &C::GetSymbol);
}

void TCustomDatECer::Publish(TPropertyTable& t) {
  using C = TCustomDatECer;
  // The field is called ObjNo but is published as D_ObjNo, because the plain name belongs to the
  // getter on the next line. Writing has to go through D_ObjNo.
  t.Add(FieldProp<&C::ObjNo>("D_ObjNo", TPropKind::String));
  t.String("ObjNo", &C::GetObjNo);
  // One entry has to spell out std::pair, since the element type of the list is deduced from it
  // and the other braces convert to it. The deduction turns the literal into a plain const char*,
  // so names of different lengths fit the same type. ObjLocation, ObjADiv and CertNumber have no
  // D_ in their names, yet are stored texts and writable like the rest.
  for (const auto& text : {std::pair{"D_ObjHeaderType", &C::D_ObjHeaderType},
                           {"D_ObjPurpose", &C::D_ObjPurpose},
                           {"D_ObjConstrType", &C::D_ObjConstrType},
                           {"D_ObjCoverDescription", &C::D_ObjCoverDescription},
                           {"D_ObjCoverChanges", &C::D_ObjCoverChanges},
                           {"D_ObjInstAndHSourceChanges", &C::D_ObjInstAndHSourceChanges},
                           {"D_ObjLInstChanges", &C::D_ObjLInstChanges},
                           {"D_ObjUsageChanges", &C::D_ObjUsageChanges},
                           {"D_ObjWUsageChanges", &C::D_ObjWUsageChanges},
                           {"D_ObjCerRemarks", &C::D_ObjCerRemarks},
                           {"D_ObjDescription", &C::D_ObjDescription},
                           {"D_ObjPart", &C::D_ObjPart},
                           {"D_ForObjNFlat", &C::D_ForObjNFlat},
                           {"D_ForObjNFloor", &C::D_ForObjNFloor},
                           {"D_ForObjTiWinter", &C::D_ForObjTiWinter},
                           {"D_ForObjTiSummer", &C::D_ForObjTiSummer},
                           {"D_ForObjAresidential", &C::D_ForObjAresidential},
                           {"D_ForObjANonResidential", &C::D_ForObjANonResidential},
                           {"ObjLocation", &C::ObjLocation},
                           {"ObjADiv", &C::ObjADiv},
                           {"D_ForObjNres", &C::D_ForObjNres},
                           {"CertNumber", &C::CertNumber}})
    AddText<C>(t, text.first, text.second);
  // These five have getters of their own; the texts that share the InheritedText reader follow in
  // the table below.
  t.String("ObjHeaderType", &C::GetObjHeaderType);
  t.String("ObjPurpose", &C::GetObjPurpose);
  t.String("ObjConstrType", &C::GetObjConstrType);
  t.String("ObjDescription", &C::GetObjDescription);
  t.String("ObjPart", &C::GetObjPart);
  // All of these go through the single reader InheritedText, told apart by the enum value. Each
  // has its writable D_ counterpart in the list above, so a new inherited text needs a row in both
  // places.
  static constexpr std::pair<const char*, TCustomDatECer::TInheritedText> kTexts[] = {
      {"ObjCoverDescription", TCustomDatECer::kCoverDescription},
      {"ObjCoverChanges", TCustomDatECer::kCoverChanges},
      {"ObjInstAndHSourceChanges", TCustomDatECer::kInstAndHSourceChanges},
      {"ObjLInstChanges", TCustomDatECer::kLInstChanges},
      {"ObjUsageChanges", TCustomDatECer::kUsageChanges},
      {"ObjWUsageChanges", TCustomDatECer::kWUsageChanges},
      {"ObjCerRemarks", TCustomDatECer::kCerRemarks}};
  for (const auto& text : kTexts) {
    // Copied into a local so that the lambda captures the enum value itself; the lambda lives on
    // in the property table after this loop has ended.
    const TCustomDatECer::TInheritedText which = text.second;
    // The null setter leaves the entry without a writer: an inherited text is changed by writing
    // the D_ text of the object it comes from.
    t.Add({text.first, TPropKind::String,
           [which](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).InheritedText(which)); },
           nullptr});
  }
  t.Add(FieldProp<&C::D_ObjYearBuild>("D_ObjYearBuild", TPropKind::Integer));
  t.Integer("ObjYearBuild", &C::GetObjYearBuild);
  t.Add(FieldProp<&C::D_ObjYearSettlement>("D_ObjYearSettlement", TPropKind::Integer));
  t.Integer("ObjYearSettlement", &C::GetObjYearSettlement);
  t.Add(FieldProp<&C::D_ObjNFlat>("D_ObjNFlat", TPropKind::Integer));
  t.Integer("ObjNFlat", &C::GetObjNFlat);
  t.Add(FieldProp<&C::D_ObjNFloor>("D_ObjNFloor", TPropKind::Integer));
  t.Integer("ObjNFloor", &C::GetObjNFloor);
  t.Add(FieldProp<&C::D_ObjNres>("D_ObjNres", TPropKind::Integer));
  // A float, although the stored D_ObjNres is an integer: the number of residents in effect may be
  // a fraction or no value, and it is turned into an integer only when the parent adds up its
  // users.
  t.Float("ObjNres", &C::ObjNres);
  t.Add(FieldProp<&C::D_ObjTiWinter>("D_ObjTiWinter", TPropKind::Float));
  t.Float("ObjTiWinter", &C::GetObjTiWinter);
  t.Add(FieldProp<&C::D_ObjTiSummer>("D_ObjTiSummer", TPropKind::Float));
  t.Float("ObjTiSummer", &C::GetObjTiSummer);
  t.Add(FieldProp<&C::D_ObjAresidential>("D_ObjAresidential", TPropKind::Float));
  t.Float("ObjAresidential", &C::GetObjAresidential);
  t.Add(FieldProp<&C::D_ObjANonResidential>("D_ObjANonResidential", TPropKind::Float));
  t.Float("ObjANonResidential", &C::GetObjANonResidential);
  t.Add(FieldProp<&C::D_ObjECerPurpose>("D_ObjECerPurpose", TPropKind::Integer));
  t.Integer("ObjECerPurpose", &C::GetObjECerPurpose);
  t.Integer("ObjForRentSale", &C::GetObjForRentSale);
  t.Integer("ObjExpansion", &C::GetObjExpansion);
  t.Integer("ObjOther", &C::GetObjOther);
  t.Integer("ObjPubl", &C::GetObjPubl);
  t.Add(FieldProp<&C::D_ObjMakeECer>("D_ObjMakeECer", TPropKind::Integer));
  // May differ from the stored value: a room group with 2 in D_ObjMakeECer shows 1 here.
  t.Integer("ObjMakeECer", &C::GetObjMakeECer);
  t.Add(FieldProp<&C::D_CheckWT2008For>("D_CheckWT2008For", TPropKind::Integer));
  // The value 1 selects the limit for an extended building in GetEPWT2008_Ah; any other value
  // selects the one for a new building.
  t.Integer("CheckWT2008For", &C::GetCheckWT2008For);
  t.Float("SignDate", &C::GetSignDate);
  t.String("SignDateStr", &C::GetSignDateStr);
  // Bound to a getter and setter pair instead of a field, so a written text passes through
  // SetD_SignDateStr. The plain SignDateStr above has no writer.
  t.Add({"D_SignDateStr", TPropKind::String,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).GetD_SignDateStr()); },
         [](TStreamableObject& o, const TPropValue& v) { static_cast<C&>(o).SetD_SignDateStr(v.AsString()); }});
  t.Float("CerValidToDate", &C::GetCerValidToDate);
  t.String("CerValidToDateStr", &C::GetCerValidToDateStr);
  t.Integer("C_NFloor", &C::GetC_NFloor);
  t.Integer("C_NRoomGroup", &C::GetC_NRoomGroup);
  t.String("ObjYearInstBuild", &C::GetObjYearInstBuild);
  t.String("ObjHinstDescription", &C::GetObjHinstDescription);
  t.String("ObjVinstDescription", &C::GetObjVinstDescription);
  // Read-only because the year step owns these sums: a room group resets them and adds up its five
  // systems, and the objects above receive them through AddFrom. A value written from a record
  // would distort those sums.
  t.Add(ReadOnlyFieldProp<&C::QN>("QN", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&C::QK>("QK", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&C::QP>("QP", TPropKind::Float));
  // The per-area values and shares are not stored in fields of their own but computed from the
  // systems' totals at each reading, so they follow a recalculation without being published again.
  PublishIndicators(t);
}

void TDatBuildingECer::Publish(TPropertyTable& t) {
  using C = TDatBuildingECer;
  // PowersNo has no resolved counterpart below; the D_ texts do, under the same names without D_.
  for (const auto& text : {std::pair{"D_BuildingAddress", &C::D_BuildingAddress},
                           {"D_BuildingPlace", &C::D_BuildingPlace},
                           {"D_BuildingKind", &C::D_BuildingKind},
                           {"D_Designer", &C::D_Designer},
                           {"PowersNo", &C::PowersNo}})
    AddText<C>(t, text.first, text.second);
  t.String("BuildingAddress", &C::GetBuildingAddress);
  t.String("BuildingPlace", &C::GetBuildingPlace);
  t.String("BuildingKind", &C::GetBuildingKind);
  t.String("Designer", &C::GetDesigner);
  t.String("BuildingMeteoStation", &C::GetBuildingMeteoStation);
  // New and existing are each published twice over the same getter: the D_ names can be written,
  // while BuildingNew and BuildingExists below only show the same state.
  t.Integer("D_BuildingNew", &C::GetD_BuildingNew, &C::SetD_BuildingNewValue);
  t.Integer("D_BuildingExists", &C::GetD_BuildingExists, &C::SetD_BuildingExistsValue);
  t.Integer("BuildingNew", &C::GetD_BuildingNew);
  t.Integer("BuildingExists", &C::GetD_BuildingExists);
  // Like D_SignDateStr, the text goes through its own getter and setter, not straight into a
  // field.
  t.Add({"PowersDateStr", TPropKind::String,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).GetPowersDateStr()); },
         [](TStreamableObject& o, const TPropValue& v) { static_cast<C&>(o).SetPowersDateStr(v.AsString()); }});
  t.Float("A", &C::GetA);
  t.Float("Ve", &C::GetVe);
  t.Float("AVe", &C::GetAVe);
  t.Float("Awe", &C::GetAwe);
}

}  // namespace hqz
