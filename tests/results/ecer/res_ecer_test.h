#pragma once
// The certificate records of the data side and the certificate result
// modules installed for each test, a small certificate tree with known
// values, and the written forms the tests compare.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "energy/certificate/ecer_dates.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/certificate/ecer_test_owner.h"
#include "energy/records/energy_records.h"
#include "energy/systems/system_globals.h"
#include "records/binding/record.h"
#include "results/ecer/res_ecer.h"
#include "results/ecer/res_ecer_modules.h"

namespace hqz::test {

inline std::string Written(int version, const std::function<void(TObjectStream&)>& write) {
  auto s = TObjectStream::CreateMemory();
  s->Version = version;
  write(*s);
  return s->MemoryData();
}

inline double Day(const char* text) {
  double date = kNoValueFloat;
  EXPECT_TRUE(ParseECerDate(text, date)) << text;
  return date;
}

// Reads Bytes as the results of Version; the whole of them.
template <class T>
std::unique_ptr<T> ReadAll(const std::string& bytes, int version, TStreamableObject* owner = nullptr) {
  auto s = TObjectStream::CreateMemory(bytes);
  s->Version = version;
  auto ecer = ReadResECer<T>(owner, *s);
  EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(bytes.size()));
  return ecer;
}

// The certificate tree with the values the tests read back: a mixed
// building with a non-residential zone, its residential group and a room.
struct TKnownTree : TTestTree {
  static constexpr int32_t kCarrier = 0x1234567;
  TKnownTree() {
    Building.StoredFunction = 3;
    Building.D_ObjMakeECer = 1;
    Building.CertNumber = "SE/7/2026";
    Building.SignDate = Day("15.03.2026");
    Building.PowersDate = Day("01.02.2010");
    Building.D_BuildingAddress = "ul. Polna 1";
    Building.D_ObjYearBuild = 1999;
    Building.QN = 1000;
    Building.QK = 1200;
    Building.QP = 1500;
    Building.RequirementSum = 12345;
    Building.EPWSum = 300;
    Building.EPLSum = 50;
    Building.Af = 100;
    Building.ObjPicture.NameStr = "Dom";
    Building.DesignerStampPicture.NameStr = "Pieczątka";
    Zone.StoredFunction = 2;
    Zone.D_ObjMakeECer = 1;
    Zone.ObjNo = "S1";
    Zone.ObjPicture.NameStr = "Strefa";
    Zone.EPLSum = 40;
    Zone.Af = 50;
    ZonePart.Fh = 50;
    // Heating: 100, 120 and 130 kWh from the system, 10 and 20 from its
    // auxiliaries.
    Zone.CarrierSet.AddToCarrier(cuH, kCarrier, false, 100, 120, 130);
    Zone.CarrierSet.AddToCarrier(cuH, kCarrier, true, 0, 10, 20);
    ZoneGroup.StoredFunction = 1;
    Room.StoredFunction = 2;
  }
};

class ResECerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    ECerGlobals() = TECerGlobals{};
    SystemGlobals() = TSystemGlobals{};
    ResECerHooks() = TResECerHooks{};
    InstallEnergyRecords();
    Global = std::make_unique<TDM_ResGlobalECer>();
    Zones = std::make_unique<TDM_ResBuildingZoneECer>();
    Groups = std::make_unique<TDM_ResRoomGroupECer>();
    Rooms = std::make_unique<TDM_ResRoomECer>();
  }
  void TearDown() override {
    Rooms.reset();
    Groups.reset();
    Zones.reset();
    Global.reset();
    UninstallEnergyRecords();
    ResECerHooks() = TResECerHooks{};
    ECerGlobals() = TECerGlobals{};
    SystemGlobals() = TSystemGlobals{};
  }
  TEnergyRecords& Records() const { return *EnergyRecords(); }
  // The value streams of the data side's Record for Ecer.
  std::string Texts(TQKDBRecord& record, TCustom0DatECer& ecer) const {
    return Written(0, [&](TObjectStream& s) { record.StoreResultTextsOf(s, &ecer); });
  }

  std::unique_ptr<TDM_ResGlobalECer> Global;
  std::unique_ptr<TDM_ResBuildingZoneECer> Zones;
  std::unique_ptr<TDM_ResRoomGroupECer> Groups;
  std::unique_ptr<TDM_ResRoomECer> Rooms;
};

}  // namespace hqz::test
