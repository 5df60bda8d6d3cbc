// The published properties of the heat gains and their items: the stored
// inputs (D_...), their formula texts (D_For...), the values in force
// (plain names) and the results, as the records of the heat-gains module
// bind them by name.
#include "core/objects/published.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/heat_gains.h"

namespace hqz {
namespace {

using G = TDatHeatGains;
using D = TDatQDevItem;
using P = TDatQPersonItem;

// A result that is computed first when it is outdated.
TPropInfo RecalcFloatProp(std::string name, double (G::*get)()) {
  // Both accessors start out null and only the reading side is filled in below, so the property
  // has no setter.
  TPropInfo info{std::move(name), TPropKind::Float, nullptr, nullptr};
  // The getter is not const because it may recalculate and store results, hence the cast. The
  // object behind the reference must therefore not be a const one.
  info.GetFloat = [get](const TStreamableObject& o) { return (const_cast<G&>(static_cast<const G&>(o)).*get)(); };
  info.Get = [get](const TStreamableObject& o) {
    return TPropValue((const_cast<G&>(static_cast<const G&>(o)).*get)());
  };
  return info;
}

// The certificate object of the owning room group, which keeps the users.
TCustom0DatECer* GroupECer(const G& g) {
  // Gives nullptr for every owner but a room group. The accessors of the users then read as empty
  // and ignore what is written.
  TCustomDatBuildPart* part = g.OwnerPart();
  return part && part->IsRoomGroup() ? part->GetECer() : nullptr;
}

}  // namespace

// A D_ name and its plain name can differ: D_FiLight may have no value while FiLight reports the
// parent's value or 0.9. To see whether something was entered, read the D_ property.
void TDatHeatGains::Publish(TPropertyTable& t) {
  // No value here means "inherit": HGainsCalcMode then climbs to the parent and ends at 1.
  t.Add(FieldProp<&G::D_HGainsCalcMode>("D_HGainsCalcMode", TPropKind::Integer));
  t.Add(FieldProp<&G::D_PeopleHGainsCalcMode>("D_PeopleHGainsCalcMode", TPropKind::Integer));
  t.Add(FieldProp<&G::D_PeopleDensityClass>("D_PeopleDensityClass", TPropKind::Integer));
  t.Add(FieldProp<&G::D_FiPeople>("D_FiPeople", TPropKind::Float));
  t.Add(FieldProp<&G::D_ForQPeopleMid>("D_ForQPeopleMid", TPropKind::String));
  // GetQPeopleMid looks at this number alone and does not consult the formula text beside it.
  t.Add(FieldProp<&G::D_QPeopleMid>("D_QPeopleMid", TPropKind::Float));
  t.Add(FieldProp<&G::D_DevHGainsCalcMode>("D_DevHGainsCalcMode", TPropKind::Integer));
  t.Add(FieldProp<&G::D_BuildingsUsageSymbolCRC32>("D_BuildingsUsageSymbolCRC32", TPropKind::Integer));
  // The text decides whether the number below it counts: GetQDevUsed returns D_QDevUsed as soon as
  // this text is not blank. The texts for QLight, VexLight, QHInstHGAf, QWInstHGAf and Qint work
  // alike.
  t.Add(FieldProp<&G::D_ForQDevUsed>("D_ForQDevUsed", TPropKind::String));
  t.Add(FieldProp<&G::D_QDevUsed>("D_QDevUsed", TPropKind::Float));
  // There is no formula text for this input, so the presence of the number itself makes it
  // override the parent and the catalogue.
  t.Add(FieldProp<&G::D_FiDev>("D_FiDev", TPropKind::Float));
  t.Add(FieldProp<&G::D_QDevMid>("D_QDevMid", TPropKind::Float));
  t.Add(FieldProp<&G::D_QLightSymbolCRC32>("D_QLightSymbolCRC32", TPropKind::Integer));
  t.Add(FieldProp<&G::D_ForQLight>("D_ForQLight", TPropKind::String));
  t.Add(FieldProp<&G::D_QLight>("D_QLight", TPropKind::Float));
  t.Add(FieldProp<&G::D_LightHandleVantilation>("D_LightHandleVantilation", TPropKind::Integer));
  t.Add(FieldProp<&G::D_ForVexLight>("D_ForVexLight", TPropKind::String));
  t.Add(FieldProp<&G::D_VexLight>("D_VexLight", TPropKind::Float));
  // A value here replaces the share that GetAlfaL would otherwise derive from the flow.
  t.Add(FieldProp<&G::D_AlfaL>("D_AlfaL", TPropKind::Float));
  t.Add(FieldProp<&G::D_BetaLSymbolCRC32>("D_BetaLSymbolCRC32", TPropKind::Integer));
  t.Add(FieldProp<&G::D_BetaL>("D_BetaL", TPropKind::Float));
  t.Add(FieldProp<&G::D_ForQHInstHGAf>("D_ForQHInstHGAf", TPropKind::String));
  t.Add(FieldProp<&G::D_QHInstHGAf>("D_QHInstHGAf", TPropKind::Float));
  t.Add(FieldProp<&G::D_ForQWInstHGAf>("D_ForQWInstHGAf", TPropKind::String));
  t.Add(FieldProp<&G::D_QWInstHGAf>("D_QWInstHGAf", TPropKind::Float));
  // For the three hour inputs either the text or the number is enough to count as typed.
  t.Add(FieldProp<&G::D_ForWeekLightHours>("D_ForWeekLightHours", TPropKind::String));
  t.Add(FieldProp<&G::D_WeekLightHours>("D_WeekLightHours", TPropKind::Integer));
  t.Add(FieldProp<&G::D_ForSaturdayLightHours>("D_ForSaturdayLightHours", TPropKind::String));
  t.Add(FieldProp<&G::D_SaturdayLightHours>("D_SaturdayLightHours", TPropKind::Integer));
  t.Add(FieldProp<&G::D_ForSundayLightHours>("D_ForSundayLightHours", TPropKind::String));
  t.Add(FieldProp<&G::D_SundayLightHours>("D_SundayLightHours", TPropKind::Integer));
  t.Add(FieldProp<&G::D_FiLight>("D_FiLight", TPropKind::Float));
  // Writing goes through the setter, since a changed symbol must also clear D_ForQint and D_Qint.
  // Whoever restores all three has to write the symbol first, or it wipes the other two.
  t.Add({"D_QintSymbolCRC32", TPropKind::Integer,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const G&>(o).D_QintSymbolCRC32); },
         [](TStreamableObject& o, const TPropValue& v) {
           // The symbol is stored in 32 bits, so the integer from the property value is narrowed
           // here.
           static_cast<G&>(o).SetD_QintSymbolCRC32(static_cast<int32_t>(v.AsInteger()));
         }});
  t.Add(FieldProp<&G::D_ForQint>("D_ForQint", TPropKind::String));
  t.Add(FieldProp<&G::D_Qint>("D_Qint", TPropKind::Float));
  // The users belong to the group's certificate object.
  t.Add({"D_ObjNres", TPropKind::Float,
         [](const TStreamableObject& o) {
           const TCustom0DatECer* ecer = GroupECer(static_cast<const G&>(o));
           // Without a certificate object the answer is the missing-value marker, not zero users.
           return TPropValue(ecer ? ecer->GetD_ObjNres() : kNoValueFloat);
         },
         [](TStreamableObject& o, const TPropValue& v) {
           // Without a certificate object the value is dropped silently, as this object has no
           // field to keep it.
           if (TCustom0DatECer* ecer = GroupECer(static_cast<const G&>(o))) ecer->SetD_ObjNres(v.AsFloat());
         }});
  t.Add({"D_ForObjNres", TPropKind::String,
         [](const TStreamableObject& o) {
           const TCustom0DatECer* ecer = GroupECer(static_cast<const G&>(o));
           return TPropValue(ecer ? ecer->GetD_ForObjNres() : std::string());
         },
         [](TStreamableObject& o, const TPropValue& v) {
           if (TCustom0DatECer* ecer = GroupECer(static_cast<const G&>(o))) ecer->SetD_ForObjNres(v.AsString());
         }});

  // From here on the properties are bound to getters that resolve typed values, inheritance and
  // defaults. They have no setter; changes go through the D_ names.
  t.Integer("DataFunction", &G::GetDataFunction);
  t.Integer("HGainsCalcMode", &G::GetHGainsCalcMode);
  t.Integer("PeopleHGainsCalcMode", &G::GetPeopleHGainsCalcMode);
  t.Integer("PeopleDensityClass", &G::GetPeopleDensityClass);
  t.Integer("DevHGainsCalcMode", &G::GetDevHGainsCalcMode);
  t.Integer("LightHandleVantilation", &G::GetLightHandleVantilation);
  t.Integer("BuildingsUsageSymbolCRC32", &G::GetBuildingsUsageSymbolCRC32);
  t.Integer("QLightSymbolCRC32", &G::GetQLightSymbolCRC32);
  t.Integer("BetaLSymbolCRC32", &G::GetBetaLSymbolCRC32);
  t.Integer("QintSymbolCRC32", &G::GetQintSymbolCRC32);
  t.Integer("WeekLightHours", &G::GetWeekLightHours);
  t.Integer("SaturdayLightHours", &G::GetSaturdayLightHours);
  t.Integer("SundayLightHours", &G::GetSundayLightHours);
  t.Float("FiPeople", &G::GetFiPeople);
  // Depends on the persons' mode: the class area in mode 1, floor area per user in mode 2, and no
  // value in mode 3.
  t.Float("APeople", &G::GetAPeople);
  t.Float("QPeopleMid", &G::GetQPeopleMid);
  t.Float("QDevUsed", &G::GetQDevUsed);
  t.Float("FiDev", &G::GetFiDev);
  t.Float("QDevMid", &G::GetQDevMid);
  t.Float("QLight", &G::GetQLight);
  t.Float("VexLight", &G::GetVexLight);
  t.Float("AlfaL", &G::GetAlfaL);
  t.Float("BetaL", &G::GetBetaL);
  t.Float("QHInstHGAf", &G::GetQHInstHGAf);
  t.Float("QWInstHGAf", &G::GetQWInstHGAf);
  t.Float("FiLight", &G::GetFiLight);
  t.Float("Qint", &G::GetQint);
  // Reads ObjNres of the certificate object, while D_ObjNres reads the input kept there.
  t.Float("ObjNres", &G::GetObjNres);
  t.Float("TihmH", &G::GetTihmH);
  t.Float("TicmC", &G::GetTicmC);
  t.Float("C_Af", &G::GetC_Af);

  // CalcGains fills these seven fields, so they are not to be written from outside. Reading them
  // does not start a calculation and shows the state of the last run.
  t.Add(ReadOnlyFieldProp<&G::QPeopleHG_H>("QPeopleHG_H", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&G::QPeopleHG_C>("QPeopleHG_C", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&G::QDevHG>("QDevHG", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&G::QLightHG>("QLightHG", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&G::QCookHG>("QCookHG", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&G::QHInstHG>("QHInstHG", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&G::QWInstHG>("QWInstHG", TPropKind::Float));
  // The totals are summed from the result fields at each reading, also without recalculating
  // first.
  t.Float("QHG_H", &G::GetQHG_H);
  t.Float("QHG_C", &G::GetQHG_C);
  t.Float("QHGAf_H", &G::GetQHGAf_H);
  t.Float("QHGAf_C", &G::GetQHGAf_C);
  // Reading either of these runs Recalc first, which can also renew the result fields above. A
  // reader that needs current results should read one of them before the plain fields.
  t.Add(RecalcFloatProp("C_QHGAf_H", &G::GetC_QHGAf_H));
  t.Add(RecalcFloatProp("C_QHGAf_C", &G::GetC_QHGAf_C));
}

// One entry of the list of devices. CalcGains multiplies QDev, nDev and FiDev, so an entry lacking
// one of them adds nothing to the device gain.
void TDatQDevItem::Publish(TPropertyTable& t) {
  t.Add(FieldProp<&D::D_QDevSymbolCRC32>("D_QDevSymbolCRC32", TPropKind::Integer));
  t.Add(FieldProp<&D::D_ForQDev>("D_ForQDev", TPropKind::String));
  t.Add(FieldProp<&D::D_QDev>("D_QDev", TPropKind::Float));
  t.Add(FieldProp<&D::D_FornDev>("D_FornDev", TPropKind::String));
  t.Add(FieldProp<&D::D_nDev>("D_nDev", TPropKind::Float));
  // Unlike QDev and nDev, this factor is published without a formula text.
  t.Add(FieldProp<&D::D_FiDev>("D_FiDev", TPropKind::Float));
  // CalcGains works with the getters behind these plain names, not with the D_ fields.
  t.Integer("QDevSymbolCRC32", &D::GetQDevSymbolCRC32);
  t.Float("QDev", &D::GetQDev);
  t.Float("nDev", &D::GetnDev);
  t.Float("FiDev", &D::GetFiDev);
}

// One entry of the list of persons, used when the persons' mode is 3. Heating and cooling have
// separate values per person, but both are multiplied by the same nPerson and FiPerson.
void TDatQPersonItem::Publish(TPropertyTable& t) {
  t.Add(FieldProp<&P::D_QPersonSymbolCRC32>("D_QPersonSymbolCRC32", TPropKind::Integer));
  t.Add(FieldProp<&P::D_ForQPersonH>("D_ForQPersonH", TPropKind::String));
  t.Add(FieldProp<&P::D_QPersonH>("D_QPersonH", TPropKind::Float));
  t.Add(FieldProp<&P::D_ForQPersonC>("D_ForQPersonC", TPropKind::String));
  t.Add(FieldProp<&P::D_QPersonC>("D_QPersonC", TPropKind::Float));
  t.Add(FieldProp<&P::D_FornPerson>("D_FornPerson", TPropKind::String));
  t.Add(FieldProp<&P::D_nPerson>("D_nPerson", TPropKind::Float));
  t.Add(FieldProp<&P::D_FiPerson>("D_FiPerson", TPropKind::Float));
  t.Integer("QPersonSymbolCRC32", &P::GetQPersonSymbolCRC32);
  // A missing heating value leaves the entry out of QPeopleHG_H only; the cooling sum is formed
  // separately from QPersonC.
  t.Float("QPersonH", &P::GetQPersonH);
  t.Float("QPersonC", &P::GetQPersonC);
  t.Float("nPerson", &P::GetnPerson);
  t.Float("FiPerson", &P::GetFiPerson);
}

}  // namespace hqz
