// The sample projects of the build tree, calculated as the README's batch
// command does: "hqz <folder>/*.hxd /l /c" on the offscreen platform ends
// with exit status 0 and leaves a results file beside every project, whose
// rooms hold the design heat loads worked out here by hand from the house's
// plan and the norms' formulas, and radiators that cover them.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue_loading.h"
#include "app/startup.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "sample_house.h"
#include "sample_house_plan.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;
using namespace sample;

// ---- the hand computation ----

// What the projects give the norms: Kraków's design and mean outdoor
// temperatures, the building's n50 and its medium shielding, and what the
// room types give (design temperature, minimum air change of EN 12831 and
// of PN-B-03406).
constexpr double kTe = -20, kTem = 7.6, kN50 = 3;
struct TTypeValues {
  double Ti, Nvmin, NvminOld;
};
const std::map<int, TTypeValues> kRoomTypes = {
    {0, {20, 0.5, 1}},  // Pokój
    {1, {20, 0.5, 1}},  // Salon
    {2, {20, 0.5, 1}},  // Sypialnia
    {3, {20, 0.5, 1}},  // Kuchnia z oknem gaz
    {4, {24, 0.5, 1}},  // Łazienka z oknem
    {6, {20, 0.5, 1}},  // Przedpokój
    {8, {20, 0.5, 1}},  // Korytarz
    {9, {NAN, 0.3, 0.3}},  // Piwnica: the garage, unheated
};
// The heat gains of PN-B-03406 for the projects' use of the building, W/m³.
constexpr double kGainsPerM3 = 9;

const sample::TComponent& Catalogue(const char* symbol) {
  return *std::find_if(std::begin(kComponents), std::end(kComponents),
                       [&](const sample::TComponent& c) { return std::strcmp(c.Symbol, symbol) == 0; });
}

// λ of the layers' materials, from the shipped catalogue.
using TLambdaByMaterial = std::map<std::string, double>;

// EN ISO 6946's surface resistances inside plus outside (m²·K/W) by the
// component's heat flow: a roof's upward 0.10 + 0.04, a wall's horizontal
// 0.13 + 0.04.
double SurfaceResistances(int typ) { return typ == 4 ? 0.10 + 0.04 : 0.13 + 0.04; }

// A component's U: typed in, or 1 / (Rsi + Σ d/λ + Rse) of its layers.
double UOf(const sample::TComponent& c, const TLambdaByMaterial& lambda) {
  if (c.Layers.empty()) return c.U;
  double r = SurfaceResistances(c.Typ);
  for (const TLayer& layer : c.Layers) r += layer.D / lambda.at(layer.Material);
  return 1 / r;
}

// One surface of a room as the room sees it.
struct TSurface {
  int Typ;
  double U, A;
  int Orient;
  const TRoom* Other;  // the room on the other side, else outside or ground
  int Count;           // pieces of a window or door
};

bool IsOpening(int typ) { return typ <= 3; }

// The bridge types of the junctions, with Ψ by type.
enum : int { kR = 0, kC = 2, kF = 3, kIW = 4, kW = 6, kIWR = 7, kD = 19 };
using TPsiByType = std::map<int, double>;

// A linear thermal bridge of a room: its type, the Ψ it takes and its length.
struct TBridge {
  int Typ;
  double Psi, L;
};

class THandLoads {
 public:
  // Psi: the Ψ of the project's default bridges; Lambda: λ of the layers.
  THandLoads(int norm, const TPsiByType& psi, const TLambdaByMaterial& lambda)
      : en_(norm == kEN12831), house_(House()), psi_(psi) {
    for (const sample::TComponent& c : kComponents) u_[c.Symbol] = UOf(c, lambda);
    for (const TRoom& room : house_) {
      rooms_[room.Symbol] = &room;
      if (room.Heated) ti_[room.Symbol] = kRoomTypes.at(room.RoomType).Ti;
    }
    // The garage's balance: its losses to the outdoor air, the ground and
    // its air change equal its gains from the house. The ground under it is
    // warmer than its air, so its ground temperature is the mean outdoor one.
    const TRoom& garage = *rooms_.at("0.06");
    double t = 0;
    for (int i = 0; i < 100; ++i) {
      double sum = 0, h = 0;
      ti_[garage.Symbol] = t;
      for (const TSurface& s : Surfaces(garage)) {
        sum += s.U * s.A * OtherSide(s, t), h += s.U * s.A;
      }
      for (const TBridge& b : Bridges(garage)) sum += b.Psi * b.L * kTe, h += b.Psi * b.L;
      const double hv = 0.34 * AirFlow(garage);
      t = (sum + hv * kTe) / (h + hv);
    }
    ti_[garage.Symbol] = t;
  }

  double Ti(const TRoom& room) const { return ti_.at(room.Symbol); }

  // Φ_T = Σ U·A·ΔT (PN-B-03406 with the additions d1, d2) plus Φ_V.
  double Load(const TRoom& room) const {
    const double ti = Ti(room);
    double qt = 0;
    for (const TSurface& s : Surfaces(room)) {
      const double dt = ti - OtherSide(s, ti);
      // Both norms drop a difference below 4 K.
      if (std::abs(dt) >= 4 - 1e-7) qt += s.U * s.A * dt;
    }
    for (const TBridge& b : Bridges(room)) qt += b.Psi * b.L * (ti - kTe);
    const double qv = 0.34 * AirFlow(room) * (ti - kTe);
    if (!room.Heated) return std::max(qt + qv, 0.0);
    if (en_) return qt + qv;
    const double a = 1 + D1(room) + D2(room);
    return std::max((qt > 0 ? a * qt : qt) + std::max(qv - kGainsPerM3 * Volume(room), 0.0), 0.0);
  }

  const std::vector<TRoom>& Rooms() const { return house_; }

 private:
  static double Volume(const TRoom& room) { return room.F * room.Hs; }

  // The room's own components and those of its neighbours that border it;
  // walls net of their openings. Under PN-B-03406 an external wall with a
  // window or door in it takes ΔU_tb = 0.05 W/(m²·K) for its thermal bridges.
  std::vector<TSurface> Surfaces(const TRoom& room) const {
    std::vector<TSurface> surfaces;
    for (const TRoom& owner : house_)
      for (const TPlaced& p : owner.Components) {
        const TRoom* other = nullptr;
        if (&owner == &room) {
          other = *p.Neighbour ? rooms_.at(p.Neighbour) : nullptr;
        } else if (p.Neighbour == std::string(room.Symbol)) {
          other = &owner;
        } else {
          continue;
        }
        const sample::TComponent& c = Catalogue(p.Symbol);
        double a = p.Height > 0 ? p.Length * p.Height : p.Length, du = 0;
        for (const TOpening& o : p.Openings) {
          const sample::TComponent& oc = Catalogue(o.Symbol);
          surfaces.push_back({oc.Typ, u_.at(oc.Symbol), o.Width * o.Height * o.Count, p.Orient, other, o.Count});
          a -= o.Width * o.Height * o.Count;
          if (!en_ && c.Typ == 15 && (oc.Typ == 1 || oc.Typ == 3)) du = 0.05;
        }
        surfaces.push_back({c.Typ, u_.at(c.Symbol) + du, a, p.Orient, other, 1});
      }
    return surfaces;
  }

  // EN 12831's detailed bridges at the room's junctions, every one to the
  // outdoor air: an external wall meets the roof at its top (R), else the
  // ceiling of its storey (F), and on the upper storey also the ceiling
  // under it (F), along its length; two external walls in a row at a right
  // angle meet at an external corner (C) and the ends of the room's external
  // walls meet internal walls (IW), along the height; an internal wall meets
  // the roof (IWR) along its length; a window (W) or external door (D) along
  // its perimeter. Where the room shares the junction with the room on the
  // other side of a ceiling or internal wall (F, IW, IWR), it takes half the
  // Ψ. The junctions with the ground slab are the ground term's.
  std::vector<TBridge> Bridges(const TRoom& room) const {
    std::vector<TBridge> bridges;
    if (!en_) return bridges;
    const auto psi = [&](int typ) { return psi_.at(typ); };
    const bool roof = std::any_of(room.Components.begin(), room.Components.end(),
                                  [](const TPlaced& p) { return Catalogue(p.Symbol).Typ == 4; });
    std::vector<const TPlaced*> walls;
    for (const TPlaced& p : room.Components) {
      if (Catalogue(p.Symbol).Typ != 15) continue;
      walls.push_back(&p);
      bridges.push_back(roof ? TBridge{kR, psi(kR), p.Length} : TBridge{kF, psi(kF) / 2, p.Length});
      if (room.Storey == 2) bridges.push_back({kF, psi(kF) / 2, p.Length});
      for (const TOpening& o : p.Openings)
        bridges.push_back({Catalogue(o.Symbol).Typ == 3 ? kW : kD, psi(Catalogue(o.Symbol).Typ == 3 ? kW : kD),
                           2 * (o.Width + o.Height) * o.Count});
    }
    for (size_t i = 1; i < walls.size(); ++i)
      if ((walls[i]->Orient - walls[i - 1]->Orient + 8) % 8 == 2)
        bridges.push_back({kC, psi(kC), std::min(walls[i]->Height, walls[i - 1]->Height)});
    if (!walls.empty()) {
      bridges.push_back({kIW, psi(kIW) / 2, walls.front()->Height});
      bridges.push_back({kIW, psi(kIW) / 2, walls.back()->Height});
    }
    if (roof)
      for (const TRoom& owner : house_)
        for (const TPlaced& p : owner.Components)
          if (Catalogue(p.Symbol).Typ == 14 && (&owner == &room || p.Neighbour == std::string(room.Symbol)))
            bridges.push_back({kIWR, psi(kIWR) / 2, p.Length});
    return bridges;
  }

  // The temperature behind a surface: the neighbour's, the outdoor one or,
  // for a floor on the ground, under EN 12831 θ_m,e - 0.45·(θ_i - θ_m,e)
  // (at most θ_m,e), under PN-B-03406 the outdoor one.
  double OtherSide(const TSurface& s, double ti) const {
    if (s.Other) return Ti(*s.Other);
    if (s.Typ != 5 || !en_) return kTe;
    return std::min(kTem - 0.45 * (ti - kTem), kTem);
  }

  // EN 12831: max(V_inf, V_min), V_inf = 2·V·n50·e·ε with e 0.02 for one
  // opening and 0.03 for more (medium shielding) and ε 1 below 10 m, V_min =
  // n_min·V. PN-B-03406: the type's air change at the outdoor temperature.
  double AirFlow(const TRoom& room) const {
    const double v = Volume(room);
    const TTypeValues& type = kRoomTypes.at(room.RoomType);
    if (!en_) return type.NvminOld * v;
    int openings = 0;
    for (const TSurface& s : Surfaces(room))
      if (IsOpening(s.Typ)) openings += s.Count;
    const double e = openings == 0 ? 0 : openings == 1 ? 0.02 : 0.03;
    const double nmin = *room.ForNvmin ? std::stod(room.ForNvmin) : type.Nvmin;
    return std::max(2 * v * kN50 * e * 1.0, nmin * v);
  }

  // d1 of PN-B-03406: by the number of directions the surfaces with ΔT of
  // 18 K or more face (the inside and ground ones count as one more), on
  // the ground floor 0.10, 0.13, 0.15, 0.18 for 1, 2, 3, 4+, above 0, 0.03,
  // 0.05, 0.08 for 1, 2, 3, 4+.
  double D1(const TRoom& room) const {
    std::vector<bool> faced(11);
    for (const TSurface& s : Surfaces(room))
      if (Ti(room) - OtherSide(s, Ti(room)) >= 18) faced[s.Orient < 9 ? s.Orient : 10] = true;
    const auto n = std::min<long>(std::count(faced.begin(), faced.end(), true), 4);
    static constexpr double kGround[] = {0, 0.10, 0.13, 0.15, 0.18}, kUpper[] = {0, 0, 0.03, 0.05, 0.08};
    return room.Storey == 1 ? kGround[n] : kUpper[n];
  }

  // d2 of PN-B-03406: the area-weighted orientation addition of the
  // oriented surfaces, rounded to 0.001.
  double D2(const TRoom& room) const {
    static constexpr double kByOrient[] = {0, 0, -0.05, -0.10, -0.10, -0.10, -0.05, 0, -0.05};
    double sum = 0, area = 0;
    for (const TSurface& s : Surfaces(room))
      if (s.Orient < 9 && s.Typ != 5) sum += s.A * kByOrient[s.Orient], area += s.A;
    return area > 0 ? std::round(sum / area * 1000) / 1000 : 0;
  }

  bool en_;
  std::vector<TRoom> house_;
  TPsiByType psi_;
  std::map<std::string, double> u_;
  std::map<std::string, const TRoom*> rooms_;
  std::map<std::string, double> ti_;
};

// ---- the results file ----

// A room's record in the results file: found by its class (the results form
// bears the room's class id with the top bit set), its symbol and its
// description, which every room of the house has its own pair of.
struct TRoomResults {
  double TiH, QHL;
};

template <class T>
T At(const std::string& bytes, size_t& at) {
  T value{};
  if (at + sizeof(T) > bytes.size()) throw std::out_of_range("past the end of the results file");
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  at += sizeof(T);
  return value;
}

std::string Text(const std::string& bytes, size_t& at) {
  const auto n = At<uint16_t>(bytes, at);
  std::string text = bytes.substr(at, n);
  at += n;
  return text;
}

constexpr char kRoomResultsClass[] = "\x5d\x02\x00\x84";

// Where the room's record goes on after its symbol and description; npos
// when the file has no record of the room.
size_t RoomRecord(const std::string& bytes, const TRoom& room) {
  for (size_t at = bytes.find(kRoomResultsClass, 0, 4); at != std::string::npos;
       at = bytes.find(kRoomResultsClass, at + 1, 4)) {
    size_t p = at + 4 + 2 + 4 + 8;  // class, type, flags, last update
    if (Text(bytes, p) == room.Symbol && Text(bytes, p) == room.Description) return p;
  }
  return std::string::npos;
}

// A record that holds only the symbol and the description is followed at
// once by the end position of the next one and the next record.
bool HoldsResults(const std::string& bytes, size_t record) {
  return bytes.compare(record + 4, 4, kRoomResultsClass, 4) != 0;
}

TRoomResults ReadRoomResults(const std::string& bytes, size_t p) {
  At<uint16_t>(bytes, p);  // tree level
  TRoomResults r{};
  r.TiH = At<double>(bytes, p);
  p += 3 * 4 + 8 + 3 * 4 + 3 * 8 + 4;  // building type … regulation type
  double v[23];
  for (double& d : v) d = At<double>(bytes, p);
  r.QHL = v[22];  // after QTl … Qfh, QRH
  return r;
}

// The radiator size a room's record names: the catalogue symbol of one of
// the radiator's sizes, written with its length; npos when none.
size_t SelectedSize(const std::string& bytes, size_t record, const std::vector<std::string>& symbols) {
  const size_t end = bytes.find(kRoomResultsClass, record, 4);
  const std::string_view rest = std::string_view(bytes).substr(record, end == std::string::npos ? end : end - record);
  for (size_t i = 0; i < symbols.size(); ++i) {
    const auto n = static_cast<uint16_t>(symbols[i].size());
    const std::string written = std::string(reinterpret_cast<const char*>(&n), 2) + symbols[i];
    if (rest.find(written) != std::string_view::npos) return i;
  }
  return std::string::npos;
}

// ---- the radiators ----

// What the radiator catalogue gives of a radiator: its output per unit of
// its surface term C1·A^C2 at 1 K and its exponent n = 1 + MC, the surface
// term's A = F0 + N·Fel of a size of N elements, and the factor β3 of the
// project's connection.
struct TRadiatorValues {
  double C1, C2, MC, F0, Fel, Beta3;
  struct TSize {
    std::string Symbol;
    int Nel;
    double Qcor;
  };
  std::vector<TSize> Sizes;
};

// The output of a size at the supply and return temperatures Ts, Tr in a
// room at Ti: Φ = Φn·(ΔT/ΔTn)^n with ΔT the mean excess temperature
// (Ts + Tr)/2 - Ti, Φn the output at ΔTn = 50 K and β3 the connection's.
double RadiatorOutput(const TRadiatorValues& rad, size_t size, double ts, double tr, double ti) {
  const TRadiatorValues::TSize& s = rad.Sizes[size];
  const double n = 1 + rad.MC, dTn = 50;
  const double phiN = s.Qcor * rad.C1 * std::pow(rad.F0 + s.Nel * rad.Fel, rad.C2) * std::pow(dTn, n);
  return phiN * std::pow(((ts + tr) / 2 - ti) / dTn, n) / rad.Beta3;
}

// ---- the run ----

class SampleProjects : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A copy, so that the run writes its log and results outside the build's samples.
    dir_ = new test::TTempDir("hqz_samples");
    const std::string folder = Folder();
    fs::create_directories(folder);
    for (const char* sample : kSamples)
      fs::copy_file(std::string(HQZ_SAMPLES_DIR) + "/" + sample + ".hxd", folder + "/" + sample + ".hxd");
    const TRun run = RunBatch(folder);
    finished_ = run.Finished, exitCode_ = run.ExitCode, errors_ = run.Errors;
    ReadCatalogues();
    const std::string blank = dir_->File("blank_p");
    fs::create_directories(blank);
    WriteHouseWithoutP(blank + "/dom_p.hxd");
    RunBatch(blank);
    blankPErrors_ = test::ReadFileBytes(blank + "/dom_p.hxe");
  }
  struct TRun {
    bool Finished;
    int ExitCode;
    std::string Errors;
  };
  // The README's batch command over the projects of Folder.
  static TRun RunBatch(const std::string& folder) {
    QProcess hqz;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir_->File("config")));
    env.insert("XDG_DATA_HOME", QString::fromStdString(dir_->File("data")));
    hqz.setProcessEnvironment(env);
    hqz.start(HQZ_PROGRAM, {QString::fromStdString(folder + "/*.hxd"), "/l", "/c"});
    TRun run{hqz.waitForFinished(60000), -1, {}};
    if (!run.Finished) {
      hqz.kill();
      hqz.waitForFinished();
    }
    run.ExitCode = hqz.exitStatus() == QProcess::NormalExit ? hqz.exitCode() : -1;
    run.Errors = hqz.readAllStandardError().toStdString();
    return run;
  }
  // The house under EN 12831 with the living room's perimeter left blank.
  static void WriteHouseWithoutP(const std::string& file) {
    StartProgram();
    SaveSampleHouse(kEN12831, file);
    const TCat& rooms = DM_DatRoom()->CatAll();
    for (int32_t i = 0; i < rooms.GetCount(); ++i)
      if (auto* room = dynamic_cast<TDatRoom*>(rooms.GetItemAt(i)); room && room->GetSymbol() == "0.01") {
        room->SetD_ForP("");
        room->D_P = kNoValueFloat;
      }
    ++CoreGlobals().DataVersion;
    DM_Dat()->SaveToFile();
    StopProgram();
  }
  // What the hand computation takes from the shipped catalogues, read by the
  // program as the batch run reads them.
  static void ReadCatalogues() {
    qputenv("XDG_CONFIG_HOME", dir_->File("config").c_str());
    qputenv("XDG_DATA_HOME", dir_->File("data").c_str());
    StartProgram();
    LoadProgramCatalogues();
    for (const TDefaultBridge& d : kDefaultBridges)
      if (const TCatThermalBridgeItem* bridge = DM_CatThermalBridge()->FindBridge(d.Symbol))
        psi_[d.Typ] = bridge->PsiE;
    for (const sample::TComponent& c : kComponents)
      for (const TLayer& layer : c.Layers)
        if (const auto* material = dynamic_cast<const TCatMatLamItem*>(DM_CatMat()->FindMaterial(layer.Material)))
          lambda_[layer.Material] = material->LamSW;
    // The U the project gives its layered components.
    DM_Dat()->OpenFile(Folder() + "/dom_1.hxd", false);
    for (const sample::TComponent& c : kComponents) {
      TCatBCItem* item = nullptr;
      if (!c.Layers.empty() && DM_DatBC()->FindMultyLayerBC(c.Symbol, item)) projectU_[c.Symbol] = item->GetU();
    }
    // The project's radiator and its design water temperatures.
    TCatItem* item = nullptr;
    const auto* rad = DM_CatRad()->FindItem(kRadiator, item) ? dynamic_cast<const TCatRadItem*>(item) : nullptr;
    if (rad) {
      radiator_ = {rad->C1, rad->C2, rad->MC, rad->F0, rad->Fel, rad->GetBeta3(DM_DatCommon()->RadConn), {}};
      for (int32_t i = 0; i < rad->SizeCount(); ++i)
        radiator_.Sizes.push_back({rad->GetSizeCatSymbol(i), rad->Size(i).GetNel(), rad->Size(i).EffectiveQcor()});
    }
    radConn_ = DM_DatCommon()->PF_RadConn->GetDisplayText();
    radTs_ = DM_DatCommon()->PF_RadTs->GetAsFloat();
    raddT_ = DM_DatCommon()->PF_RaddT->GetAsFloat();
    // The ground term's inputs of the rooms.
    for (int32_t i = 0; i < DM_DatRoom()->CatAll().GetCount(); ++i)
      if (const auto* room = dynamic_cast<const TDatRoom*>(DM_DatRoom()->CatAll().GetItemAt(i))) {
        groundTexts_[room->GetSymbol()] = {room->GetD_ForP(), room->GetD_ForA()};
        selectRad_[room->GetSymbol()] = room->GetSelectRad();
      }
    StopProgram();
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::string Folder() { return dir_->File("samples"); }

  // The house under EN 12831, then under PN-B-03406.
  static constexpr const char* kSamples[] = {"dom_1", "dom_2"};
  static inline test::TTempDir* dir_ = nullptr;
  static inline bool finished_ = false;
  static inline int exitCode_ = -1;
  static inline std::string errors_;
  static inline TPsiByType psi_;
  static inline TLambdaByMaterial lambda_;
  static inline std::map<std::string, double> projectU_;
  static inline std::map<std::string, std::pair<std::string, std::string>> groundTexts_;
  static inline std::string blankPErrors_;
  static inline std::map<std::string, bool> selectRad_;
  static inline TRadiatorValues radiator_;
  static inline std::string radConn_;
  static inline double radTs_ = 0, raddT_ = 0;
};

TEST_F(SampleProjects, TheReadmesBatchCommandCalculatesEveryOne) {
  ASSERT_TRUE(finished_) << errors_;
  EXPECT_EQ(exitCode_, 0) << errors_;
  std::string log;
  for (size_t i = 0; i < std::size(kSamples); ++i) {
    EXPECT_TRUE(fs::exists(Folder() + "/" + kSamples[i] + ".hxr")) << kSamples[i];
    log += "   " + std::to_string(i) + " Plik: \"" + Folder() + "/" + kSamples[i] + ".hxd\"\n\n";
  }
  EXPECT_EQ(test::ReadFileBytes(Folder() + "/HQZ.log"), log);
}

// The two sample projects the generator writes, with their norms.
const struct {
  const char* Sample;
  int Norm;
} kSampleProjects[] = {{"dom_1", kEN12831}, {"dom_2", kPNB03406}};

// Every room of the house in the results file against the hand computation:
// the temperature (the garage's from its balance) within 0.05 K and the
// design heat load within 0.5 % (the garage's, nothing in balance, within
// 0.5 W).
TEST_F(SampleProjects, TheResultsHoldTheRoomsLoadsWorkedOutByHand) {
  ASSERT_TRUE(finished_) << errors_;
  ASSERT_EQ(psi_.size(), std::size(kDefaultBridges)) << "a default bridge missing from the catalogue";
  ASSERT_EQ(lambda_.size(), 6u) << "a layer's material missing from the catalogue";
  for (const auto& project : kSampleProjects) {
    SCOPED_TRACE(project.Sample);
    const std::string bytes = test::ReadFileBytes(Folder() + "/" + project.Sample + ".hxr");
    const THandLoads hand(project.Norm, psi_, lambda_);
    for (const TRoom& room : hand.Rooms()) {
      SCOPED_TRACE(room.Symbol);
      const size_t record = RoomRecord(bytes, room);
      ASSERT_NE(record, std::string::npos);
      ASSERT_TRUE(HoldsResults(bytes, record)) << "the room's results record holds its symbol and description only";
      const TRoomResults results = ReadRoomResults(bytes, record);
      EXPECT_NEAR(results.TiH, hand.Ti(room), 0.05);
      const double load = hand.Load(room);
      EXPECT_NEAR(results.QHL, load, std::max(0.005 * load, 0.5));
    }
  }
}

// Every heated room selects the size of the project's radiator for its
// load: the size the results name gives, at the project's design water
// temperatures, at least the room's load worked out by hand; the garage,
// unheated, selects none. The hall beside the garage's door keeps its
// results with its selection.
TEST_F(SampleProjects, EveryHeatedRoomsRadiatorCoversItsLoad) {
  ASSERT_TRUE(finished_) << errors_;
  ASSERT_EQ(radiator_.Sizes.size(), 27u) << kRadiator;
  // The project keeps each room's own switch: the garage's off leaves the
  // others on.
  for (const TRoom& room : House()) EXPECT_EQ(selectRad_[room.Symbol], room.Heated) << room.Symbol;
  std::vector<std::string> symbols;
  for (const TRadiatorValues::TSize& size : radiator_.Sizes) symbols.push_back(size.Symbol);
  // The connection the catalogue's radiator gives the project, its
  // reference one.
  EXPECT_EQ(radConn_, "AB");
  EXPECT_EQ(radiator_.Beta3, 1.0);
  const double ts = radTs_, tr = radTs_ - raddT_;
  EXPECT_EQ(ts, 80);
  EXPECT_EQ(tr, 60);
  for (const auto& project : kSampleProjects) {
    SCOPED_TRACE(project.Sample);
    const std::string bytes = test::ReadFileBytes(Folder() + "/" + project.Sample + ".hxr");
    const THandLoads hand(project.Norm, psi_, lambda_);
    for (const TRoom& room : hand.Rooms()) {
      SCOPED_TRACE(room.Symbol);
      const size_t record = RoomRecord(bytes, room);
      ASSERT_NE(record, std::string::npos);
      const size_t size = SelectedSize(bytes, record, symbols);
      if (!room.Heated) {
        EXPECT_EQ(size, std::string::npos);
        continue;
      }
      ASSERT_NE(size, std::string::npos) << "no radiator selected";
      const double load = hand.Load(room);
      const double output = RadiatorOutput(radiator_, size, ts, tr, hand.Ti(room));
      EXPECT_GE(output, load) << radiator_.Sizes[size].Symbol;
      // The first size that does: the one before it falls short.
      if (size > 0) {
        EXPECT_LT(RadiatorOutput(radiator_, size - 1, ts, tr, hand.Ti(room)), load);
      }
    }
  }
}

// The external walls and the roof are layers of shipped materials: the
// project's U of each is 1 / (Rsi + Σ d/λ + Rse) of its layers.
TEST_F(SampleProjects, TheLayeredComponentsTakeTheUOfTheirLayers) {
  int layered = 0;
  for (const sample::TComponent& c : kComponents) {
    if (c.Layers.empty()) continue;
    ++layered;
    SCOPED_TRACE(c.Symbol);
    ASSERT_TRUE(projectU_.count(c.Symbol)) << "not a layered component of the project";
    EXPECT_NEAR(projectU_.at(c.Symbol), UOf(c, lambda_), 1e-6);
  }
  EXPECT_EQ(layered, 2);
}

// A room on the ground slab has its exposed perimeter (the lengths of its
// external walls) and floor area typed for the ground term; the rooms above
// have none.
TEST_F(SampleProjects, TheGroundFloorRoomsHaveTheirPerimeterAndAreaTyped) {
  const struct {
    const char* Room;
    const char* P;
    const char* A;
  } expected[] = {{"0.01", "11", "30"}, {"0.02", "7", "12"},   {"0.03", "2.5", "10"}, {"0.04", "2", "6"},
                  {"0.05", "7", "12"},  {"0.06", "12", "18"}, {"1.01", "", ""},      {"1.04", "", ""}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.Room);
    ASSERT_TRUE(groundTexts_.count(e.Room));
    EXPECT_EQ(groundTexts_.at(e.Room).first, e.P);
    EXPECT_EQ(groundTexts_.at(e.Room).second, e.A);
  }
}

// A room on the ground whose perimeter is left blank: the batch's error
// file names the room and the field, "P!-g" (then the caption's closing
// "!_"), as the component module's field of the building's perimeter is
// named.
TEST_F(SampleProjects, AnEmptyPerimeterIsNamedInTheErrorFile) {
  const std::string named = std::string("\x04\x00", 2) + "0.01" + std::string("\x06\x00", 2) + "P!-g!_";
  EXPECT_NE(blankPErrors_.find(named), std::string::npos) << blankPErrors_;
}

// The shipped test radiators offer connection variants, among them the
// project's default one ("AB"), which the radiator defaults of a project
// taking such a radiator show and accept.
TEST(SampleRadiators, TheShippedRadiatorsOfferTheProjectsDefaultConnection) {
  const test::TTempDir dir("hqz_sample_radiators");
  qputenv("XDG_CONFIG_HOME", dir.File("config").c_str());
  qputenv("XDG_DATA_HOME", dir.File("data").c_str());
  StartProgram();
  LoadProgramCatalogues();
  const auto& index = DM_CatRad()->IndCat();
  int radiators = 0;
  for (int32_t i = 0; i < index.GetCount(); ++i) {
    TCatItem* item = nullptr;
    ASSERT_TRUE(DM_CatRad()->FindItem(index.GetItemAt(i)->GetSymbol(), item));
    if (const auto* rad = dynamic_cast<const TCatRadItem*>(item)) {
      ++radiators;
      EXPECT_TRUE(rad->HasConnType("AB")) << rad->GetSymbol();
      EXPECT_EQ(rad->GetBeta3(0), 1.0) << rad->GetSymbol();
    }
  }
  EXPECT_EQ(radiators, 520);
  TDM_DatCommon& common = *DM_DatCommon();
  common.PF_RadDisplaySymbol->SetAsString("BORTEX V22/600");
  EXPECT_EQ(common.PF_RadConn->GetDisplayText(), "AB");
  EXPECT_TRUE(common.PF_RadConn->CheckCurrentText(false));
  StopProgram();
}

}  // namespace
}  // namespace hqz
