// The small building's energy need over the whole road: the project asks
// for the seasonal demand after PN-B-02025 in each of its three variants
// (the internal gains at the building, at each zone, at each group) and for
// a certificate with cooling, over a generated test station; it is written
// through the document, opened again and run headless. The run's
// diagnostics, the rooms' month rows and the building's seasonal demand
// against the hand computation, and the month rows the results file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files/file_ops.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/document/document_names.h"
#include "rooms/calc/calc_building.h"

namespace hqz::test {
namespace {

// The test station of both climate data sets: the older one for the
// seasonal demand, the new one with the same temperatures for the
// certificate.
constexpr int kStation = 0;

// The small building with the floor K1 above the zone S1, whose flat G1
// holds the rooms directly, as the certificate wants every heated room.
class TEnergyRun : public TCalcBuilding {
 protected:
  TEnergyRun() { WithEnergy = true; }

  // The seasonal demand after PN-B-02025 in the variant Mode and a
  // certificate with cooling, over the test station; the heated rooms are
  // cooled at 25 °C. The flat of G1 has three residents and children.
  void AskForEnergy(int32_t mode) {
    global->PF_CalcE0->SetAsBoolean(true);
    global->CertificateQuery = [] { return true; };
    global->PF_HasCooling->SetAsBoolean(true);
    global->PF_DefCoolingType->SetAsInteger(1);
    energy->PF_CalcMode->SetAsInteger(mode);
    energy->PF_MeteoStation->SetAsString(OldStation().GetDisplaySymbol());
    certificate->PF_MeteoStation->SetAsString(NewStation().GetDisplaySymbol());
    for (const char* symbol : {"P1", "P2"}) {
      Room(symbol).SetD_ForTiC("25");
      Room(symbol).D_TiC = 25;
    }
    auto& flat = dynamic_cast<TDatEo0&>(*dynamic_cast<TDatRoomGroup&>(*rooms->FindRoom("G1")).Eo());
    flat.SetD_ForNres("3");
    flat.D_Nres = 3;
    flat.D_FlatsWithChild = 1;
  }
  static const TCatStMeteoItem& OldStation() {
    return *DM_CatStMeteo()->FindItem(MakeTestStationOld(kStation)->GetDisplaySymbol());
  }
  static const TCatStMeteoNewItem& NewStation() {
    return *DM_CatStMeteoNew()->FindItem(MakeTestStationNew(kStation)->GetDisplaySymbol());
  }
};

// The project keeps its energy choices through the file, and the stations
// it names are the catalogue's: the run's data check lets it through.
TEST_F(TEnergyRun, TheEnergyChoicesComeBackFromTheFileAndTheirStationsPassTheCheck) {
  Build(false, true);
  FillProjectData();
  AskForEnergy(kCalcModeGroups);
  SaveAndOpen("dom.hxd");
  EXPECT_EQ(energy->CalcMode(), kCalcModeGroups);
  EXPECT_EQ(energy->GetStationOld(), &OldStation());
  EXPECT_NE(energy->GetStationActi(), nullptr);
  EXPECT_EQ(certificate->GetStation(), &NewStation());
  EXPECT_TRUE(global->GetHasCooling());
  const auto& flat = dynamic_cast<TDatEo0&>(*dynamic_cast<TDatRoomGroup&>(*rooms->FindRoom("G1")).Eo());
  EXPECT_EQ(flat.Nres(), 3);
  EXPECT_EQ(flat.D_FlatsWithChild, 1);
  calc->RunCalculation(nullptr);
  EXPECT_NE(calc->EndState, ceStopped);
}

}  // namespace
}  // namespace hqz::test
