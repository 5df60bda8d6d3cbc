// The certificate records of the older results versions, written here from
// their layouts: 4.50 (-2) without energies and systems, 4.60 (-1) with the
// energies and the systems of that version, 4.70 (0) as the run writes it.
#include <string>

#include "core/values/no_value.h"
#include "energy/systems/res_systems.h"
#include "energy/systems/system_results.h"
#include "results/ecer/res_ecer_test.h"

namespace hqz::test {
namespace {

void WriteFields(TObjectStream& s, const TResLayout& layout) {
  for (const TResField& f : layout.Fields) {
    if (s.Version < f.FromVersion) continue;
    switch (f.Kind) {
      case TResFieldKind::Integer: s.WriteInteger(7); break;
      case TResFieldKind::Double: s.WriteDouble(7); break;
      case TResFieldKind::String: s.WriteStr("7"); break;
    }
  }
}

// A system without items or rows as the stream's version holds it; Own is
// the system's own level, null for none.
void WriteSystem(TObjectStream& s, const TResLayout* own, bool auxiliaries = true) {
  WriteFields(s, ResSystemBase());
  s.WriteInteger(0);
  if (!auxiliaries) return;
  WriteFields(s, ResPomSystem());
  s.WriteInteger(0);
  if (s.Version >= 0) s.WriteInteger(0);
  if (own) WriteFields(s, *own);
}

class ResECerVersions : public ResECerTest {
 protected:
  std::string Picture(const TStoredVectPicture& p) const {
    return Written(0, [&](TObjectStream& s) { p.Store(s); });
  }
  // The base record of a zone, group or building as Version holds it.
  std::string Base(int version, const TCustomDatECer& ecer) const {
    return Written(version, [&](TObjectStream& s) {
      ecer.ObjPicture.Store(s);
      if (version >= -1)
        for (double q : {ecer.QN, ecer.QK, ecer.QP}) s.WriteDouble(q);
      if (version >= 0)
        for (double v : {ecer.RequirementSum, ecer.GetEPW(), ecer.GetEPL()}) s.WriteDouble(v);
    });
  }
  std::string Carriers(const TCustomDatECer& ecer) const {
    return Written(0, [&](TObjectStream& s) { ecer.CarrierSet.StoreExt(s); });
  }
  std::string Common(TCustomDatECer& ecer) {
    return Texts(Records().R_AllData(), ecer) + Texts(Records().R_CalcData(), ecer);
  }
  std::string Building(int version, TKnownTree& t) {
    return Base(version, t.Building) + Picture(t.Building.DesignerStampPicture) + Common(t.Building) +
           Texts(Records().R_BuildingData(), t.Building) + Carriers(t.Building) +
           (version >= -1 ? Written(version, [](TObjectStream& s) { WriteSystem(s, nullptr, false); }) : "");
  }
  std::string Zone(int version, TKnownTree& t) {
    return Base(version, t.Zone) + Common(t.Zone) + Texts(Records().ZoneData(), t.Zone) + Carriers(t.Zone);
  }
  std::string Group(int version, TKnownTree& t) {
    std::string bytes = Base(version, t.ZoneGroup) + Common(t.ZoneGroup) +
                        Texts(Records().RoomGroupData(), t.ZoneGroup) + Carriers(t.ZoneGroup);
    if (version < -1) return bytes;
    bytes += Written(version, [](TObjectStream& s) {
      WriteSystem(s, &ResHSystem());
      WriteSystem(s, &ResWSystem());
      WriteSystem(s, &ResVSystem());
      WriteSystem(s, &ResLSystem());
      if (s.Version < 0) return;
      WriteSystem(s, nullptr);
      for (int i = 0; i < 9; ++i) s.WriteDouble(i);
    });
    return bytes;
  }
  std::string Room(int version, TKnownTree& t) {
    return Texts(Records().RoomData(), t.Room) +
           (version >= -1 ? Written(version, [](TObjectStream& s) { WriteSystem(s, &ResLSystem()); }) : "");
  }
};

TEST_F(ResECerVersions, TheHandWrittenNewestFormIsWhatTheRunWrites) {
  TKnownTree t;
  EXPECT_EQ(Zone(0, t), Written(0, [&](TObjectStream& s) { t.Zone.StoreExt(s); }));
}

TEST_F(ResECerVersions, EachVersionReadsWhatItHoldsAndTheRestStaysWithoutValue) {
  for (int version : {-2, -1, 0}) {
    SCOPED_TRACE(version);
    TKnownTree t;
    const bool energies = version >= -1, newest = version >= 0;
    const auto building = ReadAll<TResBuildingECer>(Building(version, t), version);
    EXPECT_EQ(building->TextValue("CertNumber"), "SE/7/2026");
    EXPECT_EQ(building->DesignerStampPicture.NameStr, "Pieczątka");
    // The energies come with the common values in every version; the
    // requirement and the allowances only with the newest record.
    EXPECT_EQ(building->QP, 1500);
    EXPECT_EQ(building->RequirementSum, newest ? 12345 : kNoValueFloat);
    EXPECT_EQ(building->EPW, newest ? 3 : kNoValueFloat);
    EXPECT_EQ(building->E != nullptr, energies);
    const auto zone = ReadAll<TResBuildingZoneECer>(Zone(version, t), version);
    EXPECT_EQ(zone->TextValue("ObjNo"), "S1");
    EXPECT_EQ(zone->EnergyCarrierSet.Count(), 1);
    // 40 / 50.
    EXPECT_EQ(zone->EPL, newest ? 0.8 : kNoValueFloat);
    const auto group = ReadAll<TResRoomGroupECer>(Group(version, t), version);
    EXPECT_EQ(group->GetObjFunction(), 2);
    EXPECT_EQ(group->L != nullptr, energies);
    EXPECT_EQ(group->C != nullptr, newest);
    if (energies) {
      EXPECT_EQ(group->H->Values.at(0).AsInteger(), 7);
    }
    const auto room = ReadAll<TResRoomECer>(Room(version, t), version);
    EXPECT_EQ(room->GetObjFunction(), 2);
    EXPECT_EQ(room->L != nullptr, energies);
  }
}

// 4.50 and 4.60 keep the building's certificate in the certificate section,
// 4.70 in the building's record: both give the same certificate result.
TEST_F(ResECerVersions, TheCertificateSectionGivesTheBuildingTheSameCertificateAsItsRecord) {
  TKnownTree t;
  const auto inRecord = ReadAll<TResBuildingECer>(Building(-1, t), -1);
  TStreamableObject* const buildingResult = &t.Building;
  std::unique_ptr<TResBuildingECer> adopted;
  ResECerHooks().BuildingResult = [&] { return buildingResult; };
  ResECerHooks().AdoptBuildingECer = [&](std::unique_ptr<TResBuildingECer> ecer) { adopted = std::move(ecer); };
  const std::string bytes = Building(-1, t);
  auto s = TObjectStream::CreateMemory(bytes);
  s->Version = -1;
  Global->ReadResults(*s);
  EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(bytes.size()));
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopted->Owner, buildingResult);
  EXPECT_EQ(Global->BuildingECer(), adopted.get());
  for (const char* name : {"CertNumber", "SignDateStr", "CerValidToDateStr", "BuildingAddress", "PowersDateStr"})
    EXPECT_EQ(GetPropValue(*adopted, name).AsString(), GetPropValue(*inRecord, name).AsString()) << name;
  EXPECT_EQ(adopted->QP, inRecord->QP);
  EXPECT_EQ(adopted->GetObjMakeECer(), inRecord->GetObjMakeECer());

  // Without a building result to take it, the module keeps it until cleared;
  // a version 0 file has none in the section.
  ResECerHooks() = TResECerHooks{};
  adopted.reset();
  const std::string old = Building(-2, t);
  auto older = TObjectStream::CreateMemory(old);
  older->Version = -2;
  Global->ReadResults(*older);
  ASSERT_NE(Global->BuildingECer(), nullptr);
  EXPECT_EQ(Global->BuildingECer()->TextValue("CertNumber"), "SE/7/2026");
  Global->ClearResults();
  EXPECT_EQ(Global->BuildingECer(), nullptr);
  auto newest = TObjectStream::CreateMemory(std::string());
  newest->Version = 0;
  Global->ReadResults(*newest);
  EXPECT_EQ(newest->GetPosition(), 0);
}

}  // namespace
}  // namespace hqz::test
