#include "catalogs/physics/physics_test.h"

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/physics_startup.h"
#include "core/collections/core_classes.h"
#include "core/text/crc32.h"

namespace hqz::test {

void TPhysicsTest::SetUp() {
  TMessageTest::SetUp();
  ResetPhysicsGlobals();
  RegisterCoreClasses();
  StartPhysics();
  for (int32_t typ : {kAirLayerTyp, kSlightlyVentilatedAirLayerTyp, kWellVentilatedAirLayerTyp})
    materials.InsertItem(MakeAirLayer(typ));
  TPhysicsGlobals& g = PhysicsGlobals();
  g.FindMaterial = [this](const std::string& symbol) {
    return dynamic_cast<TCatMatItem0*>(materials.FindByDisplaySymbol(symbol));
  };
  g.FindComponent = [this](const std::string& symbol) -> TCatBCItem* {
    auto it = components.find(symbol);
    return it == components.end() ? nullptr : it->second.get();
  };
}

void TPhysicsTest::TearDown() {
  ResetPhysicsGlobals();
  TMessageTest::TearDown();
}

TCatMatLamItem* TPhysicsTest::AddLambda(const std::string& symbol, double lambda, double delta) {
  auto item = std::make_unique<TCatMatLamItem>();
  item->SetSymbol(symbol);
  item->LamSW = lambda;
  item->DeltaSW = delta;
  TCatMatLamItem* added = item.get();
  materials.InsertItem(std::move(item));
  return added;
}

TCatMatRItem* TPhysicsTest::AddResistance(const std::string& symbol, double r, double rp) {
  auto item = std::make_unique<TCatMatRItem>();
  item->SetSymbol(symbol);
  item->RSW = r;
  item->RPSW = rp;
  TCatMatRItem* added = item.get();
  materials.InsertItem(std::move(item));
  return added;
}

TCatBCMultylayerItem& TPhysicsTest::AddComponent(const std::string& symbol, int32_t typ) {
  auto item = std::make_unique<TCatBCMultylayerItem>();
  item->SetSymbol(symbol);
  item->SetTyp(typ);
  item->SetHumCond(kHumCondAverage);
  auto& added = *item;
  components[symbol] = std::move(item);
  return added;
}

void TValueStreamBytes::Entry(const char* field, uint8_t tag) {
  ++count_;
  entries_->WriteCardinal(static_cast<uint32_t>(StrCrc32(field)));
  entries_->WriteByte(tag);
}

TValueStreamBytes& TValueStreamBytes::Integer(const char* field, int32_t value) {
  Entry(field, 3);
  entries_->WriteInteger(value);
  return *this;
}

TValueStreamBytes& TValueStreamBytes::Boolean(const char* field, bool value) {
  Entry(field, 6);
  entries_->WriteByte(value ? 1 : 0);
  return *this;
}

TValueStreamBytes& TValueStreamBytes::Float(const char* field, double value) {
  Entry(field, 7);
  entries_->WriteDouble(value);
  return *this;
}

TValueStreamBytes& TValueStreamBytes::Text(const char* field, const std::string& value) {
  Entry(field, 1);
  entries_->WriteStr(value);
  return *this;
}

std::string TValueStreamBytes::Bytes() const {
  auto s = TObjectStream::CreateMemory();
  s->WriteInteger(count_);
  return s->MemoryData() + entries_->MemoryData();
}

}  // namespace hqz::test
