// The build part's and the ventilation result's records written by hand in
// each results version from their record tables (the program writes only the
// newest), read back; the derived values and the owner rule as tables; and
// the refusals of damaged records.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_room.h"
#include "results/buildparts/res_vent_module.h"
#include "results/buildparts/res_vent_system.h"

namespace hqz::test {
namespace {

constexpr double kNone = kNoValueFloat;

std::string Written(const std::function<void(TObjectStream&)>& write) {
  auto s = TObjectStream::CreateMemory();
  write(*s);
  return s->MemoryData();
}

std::unique_ptr<TObjectStream> Reader(const std::string& bytes, int version) {
  auto in = TObjectStream::CreateMemory(bytes);
  in->Version = version;
  return in;
}

// The ventilation record of Version: every double its own number from
// First on (0.5 steps), so that a shifted field shows; the areas of the
// oldest form are 11, 12, 13, 14.
void WriteVentRecord(TObjectStream& s, int version, double first = 100) {
  double next = first;
  auto d = [&](int n) {
    for (int i = 0; i < n; ++i) s.WriteDouble(next += 0.5);
  };
  s.WriteBoolean(true);
  s.WriteInteger(3);  // Vtype
  d(9);               // Nvmin ... EtaRecupEo
  if (version >= kResVersion450) {
    d(5);  // EtaWG, EtaWGEo, Etaoc, EtaocEo, BetaV
    s.WriteByte(2);
    d(1);  // VoRed
  }
  d(2);  // EtaRecir, EtaRecirEo
  if (version >= kResVersion470) {
    d(12);
    s.WriteByte(1);
    d(3);
  }
  if (version <= kResVersion400)
    for (double x : {11.0, 12.0, 13.0, 14.0}) s.WriteDouble(x);
  d(14);  // Vva ... Vmechinf
  if (version >= kResVersion450) d(6);
  d(9);                                              // Vcor, HVbtr, Vv, Vvh, Tv, Tvh, Qv, Qvh, Qvold
  for (int i = 0; i < 3; ++i) s.WriteDouble(kNone);  // Qvoldh, QhgOld, QhgOldh
  s.WriteDouble(7);                                  // Qvv
}

// The build part's record of Version with the symbol and tree level; the
// ventilation result follows with its class id when Vent is given.
void WritePartRecord(TObjectStream& s, int version, const std::string& symbol, uint16_t level,
                     uint32_t ventId = 0x84000267u) {
  s.WriteWord(0);      // catalogue type
  s.WriteCardinal(1);  // flags
  s.WriteDouble(0);    // update stamp
  s.WriteStr(symbol);
  s.WriteStr("opis");
  s.WriteWord(level);
  s.WriteDouble(20);                              // TiH
  for (int32_t x : {1, 2, 3}) s.WriteInteger(x);  // BuildingType, ConstrType, Tight
  s.WriteDouble(4);                               // N50
  for (int32_t x : {5, 6, 7}) s.WriteInteger(x);  // HeatingType, UseType, HeatImpairment
  for (double x : {8.0, 9.0, 10.0}) s.WriteDouble(x);
  s.WriteInteger(11);                                                                // QregType
  for (int i = 0; i < 10; ++i) s.WriteDouble(100 + i);                               // QTl ... QTorg
  s.WriteDouble(120);                                                                // HTbtr
  for (int i = 0; i < 20; ++i) s.WriteDouble(i == 10 || i >= 13 ? kNone : 200 + i);  // Qhginst ... Qdef
  s.WriteDouble(21);
  s.WriteDouble(22);  // TiuhmH, TihmH
  if (version >= kResVersion450) {
    s.WriteByte(2);
    s.WriteByte(255);
    for (double x : {0.9, 30.0, 31.0, 32.0, 33.0, 50.0, 150.0, 40.0, 120.0, 41.0, 42.0}) s.WriteDouble(x);
  }
  if (version >= kResVersion460) {
    s.WriteInteger(4);
    for (double x : {1.0, 2.0, 3.0, 60.0, 61.0}) s.WriteDouble(x);
  }
  if (version >= kResVersion450) {
    s.WriteInteger(77);
    s.WriteDouble(5.5);
  }
  s.WriteStr("uwagi");
  s.WriteInteger(2);
  if (version >= kResVersion470) {
    for (double x : {24.0, 25.0, 26.0, 45.0, 46.0, 135.0}) s.WriteDouble(x);
    s.WriteBoolean(false);
    s.WriteBoolean(true);
    s.WriteInteger(3);
    for (int i = 0; i < 13; ++i) s.WriteDouble(300 + i);
    s.WriteStr("SH");
    s.WriteStr("SC");
  }
  s.WriteCardinal(ventId);
  WriteVentRecord(s, version);
}

struct TVersionCase {
  int Version;
  double F, V, Fc, CmA;
  int32_t ZType, BuildingWTType, CoolingType;
  bool HasHeatingItems, HasCoolingItems;
  double EtaWG, Etaoc, BetaV, VinfVo, TsuC;
  const char* ScheduleH;
};

TEST(ResBuildPartRecord, EveryResultsVersionReadsItsOwnLayout) {
  // The k-th ventilation double written is 100 + k/2: EtaRecup is the 8th
  // (104), EtaWG, Etaoc and BetaV the 10th, 12th and 14th from 4.50 on;
  // before, Etaoc is EtaRecup and BetaV 100. VinfVo is the 47th in 4.70, 15
  // cooling values earlier in 4.60 and 4.50.
  const TVersionCase cases[] = {
      {kResVersion470, 50, 150, 45, 60, 2, 4, 3, false, true, 105, 106, 107, 123.5, 109, "SH"},
      {kResVersion460, 50, 150, kNone, 60, 2, 4, kNoValueInt, true, false, 105, 106, 107, 116, kNone, ""},
      {kResVersion450, 50, 150, kNone, kNone, 2, kNoValueInt, kNoValueInt, true, false, 105, 106, 107, 116, kNone, ""},
      {kResVersion400, 11, 13, kNone, kNone, kNoValueInt, kNoValueInt, kNoValueInt, true, false, 0, 104, 100, kNone,
       kNone, ""},
  };
  for (const TVersionCase& c : cases) {
    SCOPED_TRACE(c.Version);
    RegisterResVentClasses();
    const std::string bytes = Written([&](TObjectStream& s) { WritePartRecord(s, c.Version, "P1", 1); });
    auto in = Reader(bytes, c.Version);
    TCustomResBuildPart part;
    part.LoadExt(*in);
    EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(part.GetSymbol(), "P1");
    EXPECT_EQ(part.GetD_Description(), "opis");
    EXPECT_EQ(part.GetTreeLevel(), 1);
    EXPECT_EQ(part.TiH, 20);
    EXPECT_EQ(part.QregType, 11);
    EXPECT_EQ(part.QTorg, 109);
    EXPECT_EQ(part.HTbtr, 120);
    EXPECT_EQ(part.F, c.F);
    EXPECT_EQ(part.V, c.V);
    EXPECT_EQ(part.Fc, c.Fc);
    EXPECT_EQ(part.CmA, c.CmA);
    EXPECT_EQ(part.GetZType(), c.ZType);
    EXPECT_EQ(part.GetFrontShieldType(), kNoValueInt);
    EXPECT_EQ(part.BuildingWTType, c.BuildingWTType);
    EXPECT_EQ(part.CoolingType, c.CoolingType);
    EXPECT_EQ(part.HasHeatingItems, c.HasHeatingItems);
    EXPECT_EQ(part.HasCoolingItems, c.HasCoolingItems);
    EXPECT_EQ(part.ScheduleH, c.ScheduleH);
    EXPECT_EQ(part.Remarks, "uwagi");
    EXPECT_EQ(part.RadCount, 2);
    // Without a value the heat balance sums read 0; the others keep none.
    EXPECT_EQ(part.QHL, 211);
    EXPECT_EQ(part.QRH, 0.0);
    EXPECT_EQ(part.Qprad, 0.0);
    EXPECT_EQ(part.Qdef, 0.0);
    EXPECT_EQ(part.QHLc, 212);
    EXPECT_EQ(part.StreamPosition(), -1);
    EXPECT_EQ(part.GetNumber(), kNoValueInt);
    const TResVentSystem* vent = part.GetVentSystem();
    ASSERT_NE(vent, nullptr);
    EXPECT_EQ(vent->OwnerPart(), &part);
    EXPECT_TRUE(vent->ShowAllSystemsData);
    EXPECT_EQ(part.GetVtype(), 3);
    EXPECT_EQ(vent->EtaRecup, 104);
    EXPECT_EQ(vent->EtaWG, c.EtaWG);
    EXPECT_EQ(vent->Etaoc, c.Etaoc);
    EXPECT_EQ(vent->BetaV, c.BetaV);
    EXPECT_EQ(vent->VinfVo, c.VinfVo);
    EXPECT_EQ(vent->TsuC, c.TsuC);
    EXPECT_EQ(vent->GetVRedType(), c.Version >= kResVersion450 ? 2 : kNoValueInt);
    EXPECT_EQ(vent->GetVRedTypeC(), c.Version >= kResVersion470 ? 1 : kNoValueInt);
    EXPECT_EQ(vent->Qvoldh, 0.0);
    EXPECT_EQ(vent->QhgOldh, 0.0);
    EXPECT_EQ(vent->Qvv, 7);
    // The part answers its ventilation values from it.
    EXPECT_EQ(part.VentValue(&TResVentSystem::Qv), vent->Qv);
  }
}

}  // namespace
}  // namespace hqz::test
