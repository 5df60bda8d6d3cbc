#pragma once
// The 1 000-room building of the room benchmarks: each room has 12
// components (external walls of 4 x 2.7 m facing S and W in turn, each with
// a 1.2 x 1.5 m window), its automatic thermal bridges and an air flow of
// 30 m3/h, at 20 °C. The rooms' rows name the component types "SZ1" and
// "OKZ1", which the catalogue that PlacedLinks() binds to must hold.
#include <memory>
#include <string>

#include "rooms/room/dat_room.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

class TCat;
class TDefaultBridgeLists;
class TDM_DatCommon;
class TDM_DatECer;
class TDM_DatEo;
class TDM_DatGlobalHQZ;
class TDM_CalcCommon;
class TDM_DatRoom;

namespace bench {

inline constexpr int kBenchRooms = 1000, kBenchComponents = 12;

// A system of 30 m³/h outdoor air at -20 °C into a room at 20 °C.
class TBenchVent : public TDatRoomVentSystem {
 public:
  void Recalc() override {
    Vv = 30;
    Tv = -20;
    Qv = 0.34 * 30 * 40;
  }
};

// The component types the rooms' rows name, added to Cat.
void AddBenchComponentTypes(TCat& cat);
// A bridge of Ψ 0.1 W/mK for every listed default type, added to BridgeCat
// and named by the project's default of that type, so that the rooms'
// automatic bridges take their symbols from the defaults.
void AddBenchDefaultBridges(TCat& bridgeCat, TDefaultBridgeLists& defaults);
// One room of the building (no symbol).
std::unique_ptr<TDatRoom> MakeBenchRoom();
// The building's rooms "P1".."P1000" added to Rooms; with Groups, in that
// many room groups "M1".. of equal size.
void AddBenchRooms(TDM_DatRoom& rooms, int groups = 0);
// What the user gives a new project of the building: its name, place and
// designer, the radiators' pipe factor, and the building's type,
// construction, tightness, levels, heights, areas and volumes (the
// building's own sums come with the room pass of the rooms module).
void FillBenchProjectData(TDM_DatCommon& common, TDM_DatGlobalHQZ& global);
// The station "STACJA" of both energy options, chosen by the project: 4 -
// m/2 °C in month m, the sky 12 K colder, every day of the year in the
// heating season.
void AddBenchStation(TDM_DatEo& energy, TDM_DatECer& certificate);
// The number of items on the run's diagnostics list and the first fatal
// one, for a benchmark's skip message.
std::string RunDiagnostics(const TDM_CalcCommon& calc);

}  // namespace bench
}  // namespace hqz
