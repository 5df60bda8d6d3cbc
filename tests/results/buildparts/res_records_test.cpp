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
#include "records/binding/record.h"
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

TEST(ResBuildPartRecord, TheDerivedValuesOfAPart) {
  struct TCase {
    double F, Fh, V, Vh, QHL;
    double Fuh, Vuh, QHL_F, QHL_Vh;
  };
  const TCase cases[] = {
      {100, 80, 300, 240, 5000, 20, 60, 50, 5000.0 / 240},
      // A heated part larger than the whole counts no unheated part.
      {80, 100, 240, 300, 4000, 0, 0, 50, 4000.0 / 300},
      // No value in, none out; a zero divisor gives none.
      {kNone, 80, 0, 0, 1000, kNone, 0, kNone, kNone},
      {0, kNone, 300, kNone, kNone, kNone, kNone, kNone, kNone},
  };
  for (const TCase& c : cases) {
    TCustomResBuildPart part;
    part.F = c.F, part.Fh = c.Fh, part.V = c.V, part.Vh = c.Vh, part.QHL = c.QHL;
    EXPECT_EQ(part.GetFuh(), c.Fuh) << c.F;
    EXPECT_EQ(part.GetVuh(), c.Vuh) << c.F;
    EXPECT_EQ(part.GetQHL_F(), c.QHL_F) << c.F;
    EXPECT_EQ(part.GetQHL_Vh(), c.QHL_Vh) << c.F;
  }
}

TEST(ResVentSystem, TheAirChangesUseTheirOwnFlowAndVolume) {
  struct TCase {
    double V, Vh, Vv, Vve, Vvh, Vveh;
    double Nv, Nve, Nvh, Nveh;
  };
  const TCase cases[] = {
      {200, 100, 100, 50, 80, 30, 0.5, 0.25, 0.8, 0.3},
      // No volume: no air change; no flow: none either.
      {0, 100, 100, 50, kNone, 30, kNone, kNone, kNone, 0.3},
  };
  for (const TCase& c : cases) {
    TCustomResBuildPart part;
    part.V = c.V, part.Vh = c.Vh;
    auto vent = std::make_unique<TResVentSystem>();
    vent->Vv = c.Vv, vent->Vve = c.Vve, vent->Vvh = c.Vvh, vent->Vveh = c.Vveh;
    part.SetVentSystem(std::move(vent));
    const TResVentSystem& v = *part.GetVentSystem();
    EXPECT_EQ(v.GetNv(), c.Nv);
    EXPECT_EQ(v.GetNve(), c.Nve);
    EXPECT_EQ(v.GetNvh(), c.Nvh);
    EXPECT_EQ(v.GetNveh(), c.Nveh);
    EXPECT_EQ(v.GetV(), c.V);
    // Published by name, through the part as well.
    EXPECT_EQ(ReadFloatProp(part.ClassType().Properties().Find("Nveh"), part), c.Nveh);
  }
}

// A flat building tree: the owner of each item, by its index (-1 none).
TEST(ResBuildPartTree, EachItemBelongsToTheNearestEarlierItemOfALowerLevel) {
  struct TCase {
    std::vector<uint16_t> Levels;
    std::vector<int> Owners;
  };
  const TCase cases[] = {
      {{0, 1, 2, 2, 1, 2}, {-1, 0, 1, 1, 0, 4}},
      // A room at level 2 after a zone at level 1 belongs to it across
      // deeper items between them.
      {{1, 2, 3, 3, 2}, {-1, 0, 1, 1, 0}},
      // A first item below level 0 has no owner either.
      {{2, 1, 3}, {-1, -1, 1}},
  };
  for (const TCase& c : cases) {
    std::vector<std::unique_ptr<TCustomResBuildPart>> parts;
    std::vector<TCustomResBuildPart*> list;
    for (uint16_t level : c.Levels) {
      parts.push_back(std::make_unique<TCustomResBuildPart>());
      parts.back()->TreeLevel = level;
      list.push_back(parts.back().get());
    }
    AssignResBuildPartOwners(list);
    for (size_t i = 0; i < list.size(); ++i)
      EXPECT_EQ(list[i]->GetOwnerPart(), c.Owners[i] < 0 ? nullptr : list[static_cast<size_t>(c.Owners[i])]) << i;
  }
}

TEST(ResBuildPartTree, FindResBuildPartEndsAtTheBuilding) {
  TCustomResBuildPart building, floor, room;
  room.SetOwnerPart(&floor);
  ResBuildPartGlobals().Building = &building;
  EXPECT_EQ(room.FindResBuildPart(), &floor);
  EXPECT_EQ(floor.FindResBuildPart(), &building);
  EXPECT_EQ(building.FindResBuildPart(), nullptr);
  ResBuildPartGlobals().Building = nullptr;
  EXPECT_EQ(floor.FindResBuildPart(), nullptr);
}

TEST(ResRoom, TheFlagsAndThePictureOfARoom) {
  struct TCase {
    int32_t HeatingType, Flags, RadTVIncF;
    double QRH;
    bool SelectRad, KnownQ, HasPG, IsRadTVIncF;
    int32_t Picture;
  };
  const TCase cases[] = {
      {1, 1, 2, 500, true, false, false, true, 0},
      // Without heating no radiators are selected, whatever the flag says.
      {8, 1 | 2, 1, 0, false, true, false, true, 1},
      {1, 1 | 8, 1, 0.002, true, false, false, false, 2},
      {1, 4, 0, 0, false, false, true, false, 3},
  };
  for (const TCase& c : cases) {
    TResRoom room;
    room.HeatingType = c.HeatingType, room.RoomFlags = c.Flags, room.RadTVIncF = c.RadTVIncF, room.QRH = c.QRH;
    EXPECT_EQ(room.GetSelectRad(), c.SelectRad) << c.Flags;
    EXPECT_EQ(room.GetKnownQ(), c.KnownQ) << c.Flags;
    EXPECT_EQ(room.GetHasPG(), c.HasPG) << c.Flags;
    EXPECT_EQ(room.GetIsRadTVIncF(), c.IsRadTVIncF) << c.Flags;
    EXPECT_EQ(room.GetPictureIndex(), c.Picture) << c.Flags;
  }
}

TEST(ResRoom, TheInstallationLoadAddsTheExtraGainsUnlessTheNormIsEN12831) {
  // Without the results module no norm is stored: PN-B-03406's sum.
  struct TCase {
    double QHLc, Qhgadd, QHLcco;
  };
  const TCase cases[] = {{100, 20, 120}, {100, kNone, 100}, {kNone, 20, 20}};
  for (const TCase& c : cases) {
    TResRoom room;
    room.QHLc = c.QHLc, room.Qhgadd = c.Qhgadd;
    EXPECT_EQ(room.GetQHLcco(), c.QHLcco) << c.QHLc << " " << c.Qhgadd;
  }
}

TEST(ResVentModule, ClearingBeforeAnyBuildingDoesNothingAndAReadGoesToTheBuilding) {
  RegisterResVentClasses();
  TDM_ResVent module;
  ResBuildPartGlobals().Building = nullptr;
  module.ClearResults();
  EXPECT_EQ(module.GetBuildingVentSystem(), nullptr);
  TCustomResBuildPart building;
  ResBuildPartGlobals().Building = &building;
  const std::string bytes = Written([](TObjectStream& s) { WriteVentRecord(s, kResVersion400); });
  auto in = Reader(bytes, kResVersion400);
  module.ReadResults(*in);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  ASSERT_NE(module.GetBuildingVentSystem(), nullptr);
  EXPECT_EQ(module.GetBuildingVentSystem()->Etaoc, module.GetBuildingVentSystem()->EtaRecup);
  EXPECT_EQ(module.GetBuildingVentSystem()->BetaV, 100);
  // The oldest form gives the building its areas and volumes.
  EXPECT_EQ(building.F, 11);
  EXPECT_EQ(building.Vh, 14);
  EXPECT_EQ(module.R_Res().LinkedObject(), module.GetBuildingVentSystem());
  module.ClearResults();
  EXPECT_EQ(building.GetVentSystem(), nullptr);
  EXPECT_EQ(module.R_Res().LinkedObject(), nullptr);
  ResBuildPartGlobals().Building = nullptr;
}

TEST(ResBuildPartRecord, DamagedRecordsAreRefused) {
  RegisterResVentClasses();
  RegisterResRoomClasses();
  const std::string good = Written([](TObjectStream& s) { WritePartRecord(s, kResVersion470, "P1", 1); });
  // Every cut ends in a read error.
  for (size_t cut = 0; cut < good.size(); cut += 7) {
    auto in = Reader(good.substr(0, cut), kResVersion470);
    TCustomResBuildPart part;
    EXPECT_THROW(part.LoadExt(*in), EReadError) << cut;
  }
  // A ventilation result of a class that is none (a room's share) is the
  // stream's damaged-data error; an unknown id its own.
  const std::string share = Written([](TObjectStream& s) { WritePartRecord(s, kResVersion470, "P1", 1, 0x84000266u); });
  {
    auto in = Reader(share, kResVersion470);
    TCustomResBuildPart part;
    EXPECT_THROW(part.LoadExt(*in), EReadError);
  }
  const std::string unknown =
      Written([](TObjectStream& s) { WritePartRecord(s, kResVersion470, "P1", 1, 0x8400FFFFu); });
  auto in = Reader(unknown, kResVersion470);
  TCustomResBuildPart part;
  EXPECT_THROW(part.LoadExt(*in), EObjectStream);
}

}  // namespace
}  // namespace hqz::test
