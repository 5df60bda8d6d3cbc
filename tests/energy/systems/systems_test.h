#pragma once
// The fixture of the systems' tests: the climate catalogues made empty for
// each test, helpers that put carriers, efficiencies and auxiliary devices
// into them, and the project-wide hooks reset after each test.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "catalogs/climate/climate_catalogue_test.h"
#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/qel_catalog.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "core/text/crc32.h"
#include "energy/systems/system_globals.h"

namespace hqz::test {

class TSystemsTest : public TClimateCatalogueTest {
 protected:
  TSystemsTest() : TClimateCatalogueTest("systems") {}
  void TearDown() override {
    SystemGlobals() = {};
    TClimateCatalogueTest::TearDown();
  }

  static int32_t AddCarrier(const char* symbol, double wi) {
    auto item = std::make_unique<TCatWiItem>();
    item->SetSymbol(symbol);
    item->Wi = wi;
    DM_CatWi()->Cat().InsertItem(std::move(item));
    return StrCrc32(symbol);
  }
  template <class Item, class Module>
  static int32_t AddEfficiency(Module* module, const char* symbol, double rec) {
    auto item = std::make_unique<Item>();
    item->SetSymbol(symbol);
    item->D_Rec = rec;
    module->Cat().InsertItem(std::move(item));
    return StrCrc32(symbol);
  }
  // An item of Module's catalogue under Symbol, to be filled by the test.
  template <class Item, class Module>
  static Item& AddItem(Module* module, const char* symbol) {
    auto item = std::make_unique<Item>();
    item->SetSymbol(symbol);
    Item& added = *item;
    module->Cat().InsertItem(std::move(item));
    return added;
  }
  static int32_t AddDevice(const char* symbol, double qel, double tel) {
    auto item = std::make_unique<TCatQelItem>();
    item->SetSymbol(symbol);
    item->SetTyp(qtHeatingCirculationPumps);
    item->D_QelRec = qel;
    item->D_TelRec = tel;
    DM_CatQel()->Cat().InsertItem(std::move(item));
    return StrCrc32(symbol);
  }
};

// A typed input: its text, and the value the formula engine makes of it.
template <class T>
void Type(std::string& text, T& value, T v) {
  text = std::to_string(v);
  value = v;
}

// The stored form of a record, built field by field as the file layout lists it.
struct TBytes {
  std::string Data;
  template <class T>
  TBytes& Put(T v) {
    char raw[sizeof v];
    std::memcpy(raw, &v, sizeof v);
    Data.append(raw, sizeof v);
    return *this;
  }
  TBytes& Bool(bool v) { return Put<uint8_t>(v ? 1 : 0); }
  TBytes& Byte(uint8_t v) { return Put(v); }
  TBytes& Int(int32_t v) { return Put(v); }
  TBytes& Double(double v) { return Put(v); }
  TBytes& Str(std::string_view s) {
    Put(static_cast<uint16_t>(s.size()));
    Data.append(s);
    return *this;
  }
};

}  // namespace hqz::test
