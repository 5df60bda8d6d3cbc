// Writes the shipped carrier catalogue from its readable source in data/
// (data/wi2008_nosniki.txt names the act the factors should come from and
// gives each row its check status and sources):
//   wi_generator <source.txt> <Nosniki_energii_koncowej.wi>
// The file is written through the program's own carrier module, so that it
// carries the signature and the protection the program reads it with.
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "core/base/codepage.h"
#include "core/collections/core_classes.h"
#include "core/text/crc32.h"
#include "core/text/text_utils.h"

namespace {

using namespace hqz;

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
  return fields;
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

bool IsCarrierType(double typ) {
  for (const int32_t carrier : {ctFuel, ctCogeneration, ctLocalSystem, ctElectricity})
    if (typ == carrier) return true;
  return false;
}

bool IsStatus(const std::string& status) {
  return status == "OK" || status == "SINGLE" || status == "UNCONFIRMED";
}

// The whole field as a number, nothing before or behind it; NaN when it is none.
double Number(const std::string& field) {
  size_t used = 0;
  try {
    const double value = std::stod(field, &used);
    if (used == field.size() && field == TrimStr(field)) return value;
  } catch (const std::logic_error&) {
  }
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wi_generator <source.txt> <target.wi>\n";
    return 2;
  }
  try {
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    TDM_CatWi& module = CreateWiModule();
    TCat& cat = module.Cat();
    // The rows stay in the order of the source, grouped by carrier type.
    cat.SetSorted(false);
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    std::set<int32_t> keys;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      if (IsBlank(line) || line[0] == '#') continue;
      const std::string at = "line " + std::to_string(lineNo) + ": ";
      const std::vector<std::string> f = Fields(line);
      if (f.size() != 5) throw std::runtime_error(at + "five fields expected (symbol|type|wi|status|sources)");
      const std::string symbol = ToCp1250(f[0]);
      if (f[0].empty() || f[0] != TrimStr(f[0]) || ToUtf8(symbol) != f[0])
        throw std::runtime_error(at + "the symbol must be trimmed text of code page 1250");
      if (!keys.insert(StrCrc32(symbol)).second) throw std::runtime_error(at + "the symbol is given twice");
      const double typ = Number(f[1]);
      if (!IsCarrierType(typ)) throw std::runtime_error(at + "type 2, 3, 4 or 5 expected");
      const double wi = Number(f[2]);
      if (!(wi >= 0 && wi <= 4)) throw std::runtime_error(at + "a factor of 0..4 expected");
      if (!IsStatus(f[3])) throw std::runtime_error(at + "status OK, SINGLE or UNCONFIRMED expected");
      if (f[4].empty()) throw std::runtime_error(at + "sources expected (\"-\" for none)");
      auto item = std::make_unique<TCatWiItem>();
      item->SetSymbol(symbol);
      item->SetTyp(static_cast<int32_t>(typ));
      item->Wi = wi;
      cat.InsertItem(std::move(item));
    }
    if (cat.IsEmpty()) throw std::runtime_error("no carrier rows");
    // The program reads the energy-parameter catalogues with the second
    // protection byte.
    TSecondProtectionByte second;
    const bool saved = cat.SaveToFile(argv[2], module.GetCatFileVerInfo());
    FreeWiModule();
    if (!saved) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "wi_generator: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
