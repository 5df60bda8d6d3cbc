// Writes the seeds of the system-records harness:
//   system_record_seeds <folder>
// For every system class a results record as its data class writes it (one
// item, an auxiliary device, an electric row priced by the building's
// electricity, an auxiliary-device row), under each results version; a room
// group's certificate object and a carrier set alone with 0, 1 and 3
// carriers.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "core/stream/object_stream.h"
#include "energy/carriers/carrier_set.h"
#include "energy/certificate/part_ecers.h"
#include "energy/systems/c_system.h"
#include "energy/systems/e_system.h"
#include "energy/systems/h_system.h"
#include "energy/systems/l_system.h"
#include "energy/systems/v_system.h"
#include "energy/systems/w_system.h"

namespace {

using namespace hqz;

void Write(const std::string& folder, const std::string& name, uint8_t mode, const std::string& body) {
  std::ofstream f(folder + "/" + name, std::ios::binary);
  f.put(static_cast<char>(mode));
  f << body;
}

template <class F>
std::string Bytes(F write) {
  auto s = TObjectStream::CreateMemory();
  write(*s);
  return s->MemoryData();
}

// Fills a pom system with an item of a carrier, a device of each kind
// typed, totals and an auxiliary-device row.
void Fill(TDatCommonPomSystem& system, int32_t carrier) {
  system.D_InstExist = 1;
  system.D_InstDescription = "Instalacja";
  TDatCommonSystemItem& item = *system.Item(0);
  item.D_Symbol = "S1";
  item.SetD_WSymbolCRC32(carrier);
  item.D_ForW = "1.1";
  item.D_W = 1.1;
  for (TSystemDevice& device : system.Devices) {
    device.SymbolCRC32 = 0x77;
    device.ForQel = "0.2";
    device.Qel = 0.2;
    device.ForTel = "2000";
    device.Tel = 2000;
  }
  auto row = std::make_unique<TDatElectricToolItem>();
  row->Owner = &system;
  row->WSymbolCRC32 = 0x99;
  row->Share = 100;
  row->W = 3;
  row->QK = 40;
  row->QP = 120;
  system.ElectricItems.Insert(std::move(row));
  auto aux = std::make_unique<TDatAddSToolItem>();
  aux->Owner = &system;
  aux->D_Descr = "Pompa";
  aux->D_Forqel = "2";
  aux->D_qel = 2;
  aux->D_Fortel = "100";
  aux->D_tel = 100;
  system.SToolItems.Insert(std::move(aux));
}

void AddCarriers(TDatEnergyCarrierSet& set, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    for (int32_t use = 0; use < kCarrierUseCount; ++use) {
      set.AddToCarrier(use, 0x1000 + i, false, 100 + use, 110 + use, 121 + use);
      set.AddToCarrier(use, 0x1000 + i, true, 0, 5 + use, 15 + use);
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "system_record_seeds <folder>\n";
    return 2;
  }
  const std::string folder = argv[1];
  TDatHSystem h;
  TDatWSystem w;
  TDatVSystem v;
  TDatCSystem c;
  TDatLSystem l;
  TDatESystem e;
  for (TDatCommonPomSystem* system : {static_cast<TDatCommonPomSystem*>(&h), static_cast<TDatCommonPomSystem*>(&w),
                                      static_cast<TDatCommonPomSystem*>(&v), static_cast<TDatCommonPomSystem*>(&c),
                                      static_cast<TDatCommonPomSystem*>(&l)})
    Fill(*system, 0x1234);
  e.Item(0)->SetD_WSymbolCRC32(0x99);
  const std::pair<const char*, const TDatCommonSystem*> systems[] = {
      {"heating", &h}, {"hot_water", &w}, {"ventilation", &v}, {"cooling", &c}, {"lighting", &l}, {"electricity", &e}};
  for (int kind = 0; kind < 6; ++kind) {
    const std::string record = Bytes([&](TObjectStream& s) { systems[kind].second->StoreExt(s); });
    for (int version = 0; version < 3; ++version)
      Write(folder, std::string(systems[kind].first) + "_v" + std::to_string(version), kind + 8 * version, record);
  }
  for (int32_t count : {0, 1, 3}) {
    TDatRoomGroupECer ecer;
    AddCarriers(ecer.CarrierSet, count);
    Write(folder, "certificate_carriers_" + std::to_string(count), 6, Bytes([&](TObjectStream& s) { ecer.Store(s); }));
    Write(folder, "carriers_" + std::to_string(count), 7, Bytes([&](TObjectStream& s) { ecer.CarrierSet.Store(s); }));
  }
  return 0;
}
