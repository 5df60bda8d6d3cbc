// Writes the WT2008 requirement file from its readable source in data/
// (data/wt2008_przegrody.txt names the regulation the values come from and
// gives each row its check status and source in the comment lines above it):
//   wt_generator <source.txt> <WT2008_Przegrody.wt>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/physics_startup.h"
#include "core/base/exception.h"
#include "core/collections/object_collection.h"
#include "core/values/no_value.h"

namespace {

using namespace hqz;

double Number(const std::string& field) { return field == "-" ? kNoValueFloat : std::stod(field); }
int32_t Integer(const std::string& field) { return field == "-" ? kNoValueInt : std::stoi(field); }

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// A comment line that gives the check status of the row below it.
bool IsStatusLine(const std::string& line) {
  for (const char* status : {"# OK", "# FIXED", "# UNCONFIRMED"})
    if (line.rfind(status, 0) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wt_generator <source.txt> <target.wt>\n";
    return 2;
  }
  try {
    StartPhysics();
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    TWTRequirements requirements;
    std::string line;
    int lineNo = 0;
    // A row keeps its source beside it: the comment lines right above it name its status.
    bool statusSeen = false;
    while (std::getline(in, line)) {
      ++lineNo;
      if (IsBlank(line)) {
        statusSeen = false;
        continue;
      }
      if (line[0] == '#') {
        statusSeen = statusSeen || IsStatusLine(line);
        continue;
      }
      if (!statusSeen)
        throw std::runtime_error("line " + std::to_string(lineNo) + ": no status line (OK, FIXED, UNCONFIRMED) above");
      statusSeen = false;
      std::istringstream fields(line);
      std::string list, context, zone, usedTi, timin, minEq, timax, maxEq, umax;
      if (!(fields >> list >> context >> zone >> usedTi >> timin >> minEq >> timax >> maxEq >> umax))
        throw std::runtime_error("line " + std::to_string(lineNo) + ": nine fields expected");
      std::string extra;
      if (fields >> extra)
        throw std::runtime_error("line " + std::to_string(lineNo) +
                                 ": nine fields expected, the status and source go above");
      const int index = std::stoi(list) - 1;
      if (index < 0 || index >= TWTRequirements::kListCount)
        throw std::runtime_error("line " + std::to_string(lineNo) + ": list 1..3 expected");
      auto row = std::make_unique<TBCWTRequirements>();
      row->SetContextBCTyp(Integer(context));
      row->SetClimatZone(Integer(zone));
      row->UsedTi = usedTi == "1";
      row->Timin = Number(timin);
      row->TiminEqual = minEq == "1";
      row->Timax = Number(timax);
      row->TimaxEqual = maxEq == "1";
      row->Umax = Number(umax);
      requirements.List(index).Insert(std::move(row));
    }
    requirements.SaveToFile(argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "wt_generator: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
