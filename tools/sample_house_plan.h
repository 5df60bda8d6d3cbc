#pragma once
// The sample house of the build tree: a detached two-storey house on a
// ground slab with an unheated garage beside the hall, as a designer
// measures it. The generator writes it through the program; the tests
// compute its rooms' loads from it by hand. Lengths in m, U in W/(m²·K).
#include <vector>

namespace hqz::sample {

// The norm switch of the projects.
inline constexpr int kPNB03406 = 0, kEN12831 = 1;

// A layer of a multilayer component: a material of the shipped homogeneous
// catalogue "Materialy_Lambda.mla" and its thickness, from the inside out.
struct TLayer {
  const char* Material;
  double D;
};

// A component of the project's catalogue: a standard one with its U and
// thickness typed in, or a multilayer one (Layers not empty; U and D come
// from its layers).
struct TComponent {
  const char* Symbol;
  const char* Description;
  int Typ;  // catalogue type: 0 internal door, 1 external door, 3 window, 4 roof, 5 floor on the ground,
            // 7 ceiling, 14 internal wall, 15 external wall
  double U, D;
  std::vector<TLayer> Layers = {};
};

inline const std::vector<TComponent> kComponents = {
    {"SZ1", "Sciana zewnetrzna", 15, 0, 0,
     {{"TG-13-TAR", 0.015}, {"CER-13-FEN", 0.25}, {"EPS-13-TAR", 0.15}, {"TC-13-FEN", 0.01}}},
    {"SW1", "Sciana wewnetrzna", 14, 1.6, 0.12},
    {"SWG", "Sciana do garazu", 14, 0.45, 0.25},
    {"OK1", "Okno", 3, 1.1, 0.1},
    {"DZ1", "Drzwi zewnetrzne", 1, 1.5, 0.06},
    {"BRG", "Brama garazowa", 1, 2.0, 0.05},
    {"DW1", "Drzwi do garazu", 0, 2.0, 0.05},
    {"PG1", "Podloga na gruncie", 5, 0.3, 0.45},
    {"DA1", "Dach", 4, 0, 0, {{"GK-13-TAR", 0.0125}, {"MW-13-TAR", 0.30}}},
    {"ST1", "Strop", 7, 1.0, 0.3},
};

// The project's default thermal bridges: for every bridge type the project
// lists, the bridge of the shipped catalogue "Mostki_cieplne.mc" for a wall
// with 15 cm of external insulation (the ninth of each type).
struct TDefaultBridge {
  int Typ;
  const char* Symbol;
};

inline constexpr TDefaultBridge kDefaultBridges[] = {
    {0, "R9"}, {1, "B9"},   {2, "C9"},    {3, "F9"},   {4, "IW9"}, {5, "P9"},
    {6, "W9"}, {7, "IWR9"}, {8, "FE9"}, {9, "IWFE9"}, {10, "CC9"}, {19, "D9"},
};

// A window or door set into a wall.
struct TOpening {
  const char* Symbol;
  double Width, Height;
  int Count;
};

// A component of a room: a wall (Length x Height) with its openings, or a
// floor, ceiling or roof (Length is its area, Height 0). Neighbour names the
// room on the other side; the component is listed in one room only. A
// room's external walls are listed clockwise round it, so that two in a row
// at a right angle meet at an external corner.
struct TPlaced {
  const char* Symbol;
  double Length, Height;
  int Orient;  // 0 N, 1 NE, 2 E, 3 SE, 4 S, 5 SW, 6 W, 7 NW, 8 horizontal, 9 none (inside, ground)
  const char* Neighbour = "";
  std::vector<TOpening> Openings = {};
};

// The project's radiator, of the shipped test catalogue: every heated room
// selects the size of one.
inline constexpr const char* kRadiator = "BORTEX V22/600";

inline constexpr int kNoRoomType = -1;

struct TRoom {
  const char* Symbol;
  const char* Description;
  int RoomType;  // the built-in room type
  bool Heated;
  double F, Hs, FloorLevel;
  int Storey;  // 1 ground floor, 2 upper storey
  std::vector<TPlaced> Components;
  // The room's own minimum air change under EN 12831 (1/h); blank: its type's.
  const char* ForNvmin = "";
};

inline constexpr int N = 0, E = 2, S = 4, W = 6, H = 8, X = 9;

// Ground floor 2.7 m high on the slab, upper storey 2.6 m high under the
// roof, at 3.0 m; the garage west of the hall and the ground-floor bathroom.
inline std::vector<TRoom> House() {
  return {
      {"0.01", "Salon", 1, true, 30, 2.7, 0, 1,
       {{"SZ1", 5, 2.7, E, "", {{"OK1", 1.2, 1.5, 1}}}, {"SZ1", 6, 2.7, S, "", {{"OK1", 2.0, 1.5, 2}}}, {"PG1", 30, 0, X}}},
      {"0.02", "Kuchnia", 3, true, 12, 2.7, 0, 1,
       {{"SZ1", 4, 2.7, N, "", {{"OK1", 1.2, 1.2, 1}}}, {"SZ1", 3, 2.7, E}, {"PG1", 12, 0, X}}},
      {"0.03", "Hol", 6, true, 10, 2.7, 0, 1,
       {{"SZ1", 2.5, 2.7, N, "", {{"DZ1", 1.0, 2.1, 1}}},
        {"SWG", 4, 2.7, X, "0.06", {{"DW1", 0.9, 2.0, 1}}},
        {"PG1", 10, 0, X}}},
      {"0.04", "Lazienka", 4, true, 6, 2.7, 0, 1,
       {{"SZ1", 2, 2.7, N, "", {{"OK1", 0.6, 0.8, 1}}},
        {"SWG", 3, 2.7, X, "0.06"},
        {"SW1", 3, 2.7, X, "0.03"},
        {"PG1", 6, 0, X}}},
      {"0.05", "Gabinet", 0, true, 12, 2.7, 0, 1,
       {{"SZ1", 4, 2.7, S, "", {{"OK1", 1.5, 1.5, 1}}}, {"SZ1", 3, 2.7, W}, {"PG1", 12, 0, X}}},
      {"0.06", "Garaz", 9, false, 18, 2.7, 0, 1,
       {{"SZ1", 3, 2.7, S, "", {{"BRG", 2.5, 2.1, 1}}},
        {"SZ1", 6, 2.7, W},
        {"SZ1", 3, 2.7, N},
        {"PG1", 18, 0, X},
        {"DA1", 18, 0, H}},
       // No vent: the garage airs through the leaks of its gate.
       "0"},
      {"1.01", "Sypialnia", 2, true, 16, 2.6, 3.0, 2,
       {{"SZ1", 4, 2.6, E, "", {{"OK1", 1.2, 1.2, 1}}}, {"SZ1", 4, 2.6, S, "", {{"OK1", 1.5, 1.5, 1}}}, {"DA1", 16, 0, H}}},
      {"1.02", "Pokoj", 0, true, 12, 2.6, 3.0, 2,
       {{"SZ1", 4, 2.6, N, "", {{"OK1", 1.2, 1.2, 1}}}, {"SZ1", 3, 2.6, E}, {"DA1", 12, 0, H}}},
      {"1.03", "Lazienka", 4, true, 8, 2.6, 3.0, 2,
       {{"SZ1", 2, 2.6, N, "", {{"OK1", 0.6, 0.8, 1}}},
        {"SW1", 4, 2.6, X, "1.04"},
        {"ST1", 8, 0, X, "0.03"},
        {"DA1", 8, 0, H}}},
      {"1.04", "Korytarz", 8, true, 10, 2.6, 3.0, 2, {{"SZ1", 2.5, 2.6, N}, {"DA1", 10, 0, H}}},
      {"1.05", "Pokoj dzieci", 0, true, 14, 2.6, 3.0, 2,
       {{"SZ1", 4, 2.6, S, "", {{"OK1", 1.5, 1.5, 1}}}, {"SZ1", 3.5, 2.6, W}, {"DA1", 14, 0, H}}},
  };
}

}  // namespace hqz::sample
