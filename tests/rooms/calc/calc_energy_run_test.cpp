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

double Or0(double v) { return IsNoValueFloat(v) ? 0 : v; }

// The terms of a month row the tests compare; no value counts as 0.
struct TTerms {
  double Qz = 0, Qw = 0, Qa = 0, QHGs = 0, QHGi = 0, Qhtsum = 0, Qh = 0;
};
using TMonths = std::array<TTerms, TCustomDatE::kRowCount>;

TMonths TermsOf(const TCustomDatE& e) {
  TMonths months;
  for (int32_t m = 0; m < TCustomDatE::kRowCount; ++m) {
    const TECalcResItem& r = e.Row(m);
    months[static_cast<size_t>(m)] = {Or0(r.Qz), Or0(r.Qw), Or0(r.Qa), Or0(r.QHGs), Or0(r.QHGi), Or0(r.Qhtsum),
                                      Or0(r.Qh)};
  }
  return months;
}

// A row as the results file holds it.
std::string RowBytes(const TECalcResItem& row) {
  auto s = TObjectStream::CreateMemory();
  row.StoreExt(*s);
  return s->MemoryData();
}

std::string DoubleBytes(double v) {
  std::string bytes(sizeof v, '\0');
  std::memcpy(bytes.data(), &v, sizeof v);
  return bytes;
}

// What a part holds when the run starts writing its results.
struct TNotedPart {
  TMonths Eo, EcerH, EcerC;
  double Qh_kWh = kNoValueFloat;
  // The month rows of the seasonal demand and of the cooling need, each as written.
  std::vector<std::string> EoBytes, EcerCBytes;
  // The first value of each cooling row, the loss to outside.
  std::vector<double> EcerCQz;
};

TNotedPart NoteOf(const TCustomDatE& eo, const TCustomDatE& ecerH, const TCustomDatE& ecerC) {
  TNotedPart noted;
  noted.Eo = TermsOf(eo), noted.EcerH = TermsOf(ecerH), noted.EcerC = TermsOf(ecerC);
  for (int32_t m = 0; m < TCustomDatE::kRowCount; ++m) {
    noted.EoBytes.push_back(RowBytes(eo.Row(m)));
    noted.EcerCBytes.push_back(RowBytes(ecerC.Row(m)));
    noted.EcerCQz.push_back(ecerC.Row(m).Qz);
  }
  return noted;
}

// A headless progress window that notes the rooms' and parts' rows when
// the run starts writing its results.
class TEnergyNotingUi : public ICalcProgressUi {
 public:
  explicit TEnergyNotingUi(TDM_DatRoom& rooms) : rooms_(rooms) {}
  void ShowStageText(const std::string& text) override {
    if (text != LoadStr(MessageStrId(kMsgCalcWritingResults)) || !Noted.empty()) return;
    for (int32_t i = 0; i < rooms_.CatAll().GetCount(); ++i) {
      auto* part = TCustomDatBuildPart::OfItem(rooms_.CatAll().GetItemAt(i));
      if (auto* room = dynamic_cast<TDatRoom*>(part))
        Noted[room->GetSymbol()] = NoteOf(*room->Eo(), *room->EcerH(), *room->EcerC());
      else if (auto* e = dynamic_cast<TDatBuildPartWithE*>(part))
        Noted[part->GetSymbol()] = NoteOf(*e->Eo(), *e->EcerH(), *e->EcerC());
    }
    const TDatBuildPartWithE& building = *BuildPartGlobals().Building->AsPartWithChildren();
    Noted[""] = NoteOf(*building.Eo(), *building.EcerH(), *building.EcerC());
    Noted[""].Qh_kWh = building.GetQh_kWh();
  }
  IProgressBar* RunBar() override { return nullptr; }
  IProgressText* RunLabel() override { return nullptr; }
  void ProcessMessages() override {}
  bool AbortPressed() const override { return false; }

  // By symbol; the building under "".
  std::map<std::string, TNotedPart> Noted;

 private:
  TDM_DatRoom& rooms_;
};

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

// ---- the hand computation (PN-B-02025, monthly) ----
// U 1.3 W/(m²·K) everywhere, no windows (no solar gains, no infiltration),
// nothing on the ground; t the month's heating-season seconds, θe its mean
// outdoor temperature. A component loses A·U·(θi − θe)·t; a room ventilates
// its minimum air change V_min, 0.5 1/h, with the heat capacity of air at
// its temperature, ρ(θi)·c·V_min·(θi − θe)·t / 3600.

// The volumetric heat capacity of air at θ, J/(m³·K): the density of air
// after its fit over temperature, times 1020 J/(kg·K).
double AirHeatCapacity(double t) { return (1.822844e-5 * t * t - 0.00485636364 * t + 1.29268065268) * 1020; }

// The flat of G1, below 50 m², three residents, with children: 65 W and
// 15 W of hot water per resident; per flat 25 W of hot water, 110 W of
// cooking, 15 W of lighting and 45 W more for the children, 95 W of
// electric appliances.
constexpr double kFlatGains = 3 * 65 + 3 * 15 + 25 + 110 + (15 + 45) + 95;

struct THandMonth {
  TTerms P1, P2, Building;
};
using THandMonths = std::array<THandMonth, TCustomDatE::kRowCount>;

THandMonths HandMonths(const TCatStMeteoItem& station) {
  THandMonths months{};
  for (int32_t m = 1; m <= 12; ++m) {
    const auto i = static_cast<size_t>(m - 1);
    // A month without a heating-season day has no demand.
    const double days = station.Nd[i];
    if (days == 0) continue;
    const double te = station.Te_m[i], t = days * 86400, hours = days * 24;
    // The unheated P3 settles between outdoors (6 m²) and P1 (12 m² at 20 °C).
    const double t3 = (6 * 1.3 * te + 12 * 1.3 * 20) / (18 * 1.3);
    THandMonth& h = months[static_cast<size_t>(m)];
    h.P1.Qz = 15 * 1.3 * (20 - te) * t;
    h.P1.Qw = 12 * 1.3 * (20 - t3) * t;
    h.P1.Qa = AirHeatCapacity(20) * 30 * (20 - te) * hours;
    h.P2.Qz = 12 * 1.3 * (24 - te) * t;
    h.P2.Qa = AirHeatCapacity(24) * 24 * (24 - te) * hours;
    TTerms& b = h.Building;
    b.Qz = h.P1.Qz + h.P2.Qz;
    b.Qw = h.P1.Qw;
    b.Qa = h.P1.Qa + h.P2.Qa;
    b.Qhtsum = b.Qz + b.Qw + b.Qa;
    b.QHGi = kFlatGains * t;
    // The utilisation of the gains: γ = gains / losses, η = 1 − exp(−1/γ).
    const double gamma = b.QHGi / b.Qhtsum, eta = 1 - std::exp(-1 / gamma);
    b.Qh = std::max(b.Qhtsum - eta * b.QHGi, 0.0);
  }
  return months;
}

// The season: January to May and September to December, in kWh.
double SeasonKWh(const THandMonths& months) {
  double sum = 0;
  for (int32_t m : {1, 2, 3, 4, 5, 9, 10, 11, 12}) sum += months[static_cast<size_t>(m)].Building.Qh;
  return sum / 3.6e6;
}

void ExpectClose(double got, double want, const char* what) {
  EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::fabs(want))) << what;
}

void ExpectLosses(const TTerms& got, const TTerms& want) {
  ExpectClose(got.Qz, want.Qz, "Qz");
  ExpectClose(got.Qw, want.Qw, "Qw");
  ExpectClose(got.Qa, want.Qa, "Qa");
}

// In every variant the one flat carries the gains, at the building (0), at
// its zone (1) or at the group itself (2): the building's months and its
// seasonal demand are the same, with the gains where the variant puts them.
TEST_F(TEnergyRun, TheBuildingsSeasonalDemandIsThatOfItsRoomsMonthsInEveryVariant) {
  const struct {
    int32_t Mode;
    const char* GainsAt;
  } cases[] = {{kCalcModeBuilding, ""}, {kCalcModeZones, "S1"}, {kCalcModeGroups, "G1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mode);
    rooms->ClearAll();
    Build(false, true);
    FillProjectData();
    AskForEnergy(c.Mode);
    SaveAndOpen("dom.hxd");
    TEnergyNotingUi window(*rooms);
    calc->RunCalculation(&window);
    // Computed: the run says nothing, neither that the energy part was left out.
    EXPECT_EQ(DiagnosticsTexts(calc->DiagnosticsFileName()), std::vector<std::string>{});
    EXPECT_EQ(calc->EndState, ceFinished);
    ASSERT_FALSE(window.Noted.empty());
    const THandMonths hand = HandMonths(OldStation());
    ASSERT_EQ(OldStation().Nd[8], 0);  // September is passed over
    for (int32_t m = 1; m <= 12; ++m) {
      SCOPED_TRACE(m);
      const auto i = static_cast<size_t>(m);
      ExpectLosses(window.Noted.at("P1").Eo[i], hand[i].P1);
      ExpectLosses(window.Noted.at("P2").Eo[i], hand[i].P2);
      const TTerms& building = window.Noted.at("").Eo[i];
      ExpectLosses(building, hand[i].Building);
      ExpectClose(building.Qhtsum, hand[i].Building.Qhtsum, "Qhtsum");
      ExpectClose(building.QHGs, 0, "QHGs");
      ExpectClose(building.QHGi, hand[i].Building.QHGi, "QHGi");
      ExpectClose(window.Noted.at(c.GainsAt).Eo[i].QHGi, hand[i].Building.QHGi, "QHGi where the variant counts");
      ExpectClose(building.Qh, hand[i].Building.Qh, "Qh");
    }
    ExpectClose(window.Noted.at("").Qh_kWh, SeasonKWh(hand), "Qh_kWh");
  }
}

// The certificate's months: every calendar month counts, at the certificate
// station's mean temperature; the heated rooms are cooled at 25 °C. P2's
// external wall by hand, the building's rows the sums of its rooms' rows,
// and the results file holds the building's rows, those of the cooling need
// with their losses negated.
TEST_F(TEnergyRun, TheCertificatesMonthsAreThoseOfTheRoomsAndTheFileHoldsThem) {
  Build(false, true);
  FillProjectData();
  AskForEnergy(kCalcModeBuilding);
  const std::string results = ProjectNameWithExt(SaveAndOpen("dom.hxd"), ".hxr");
  TEnergyNotingUi window(*rooms);
  calc->RunCalculation(&window);
  EXPECT_EQ(DiagnosticsTexts(calc->DiagnosticsFileName()), std::vector<std::string>{});
  ASSERT_EQ(calc->EndState, ceFinished);
  ASSERT_FALSE(window.Noted.empty());
  const TCatStMeteoNewItem& station = NewStation();
  constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int32_t m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const auto i = static_cast<size_t>(m);
    const double te = station.MDBT[i - 1], t = kDays[i - 1] * 86400.0;
    ExpectClose(window.Noted.at("P2").EcerH[i].Qz, 12 * 1.3 * (24 - te) * t, "P2 heating Qz");
    ExpectClose(window.Noted.at("P2").EcerC[i].Qz, 12 * 1.3 * (25 - te) * t, "P2 cooling Qz");
    for (TMonths TNotedPart::*rows : {&TNotedPart::EcerH, &TNotedPart::EcerC}) {
      TTerms sum;
      for (const char* room : {"P1", "P2", "P3"}) {
        const TTerms& r = (window.Noted.at(room).*rows)[i];
        sum.Qz += r.Qz, sum.Qw += r.Qw, sum.Qa += r.Qa;
      }
      ExpectLosses((window.Noted.at("").*rows)[i], sum);
    }
  }
  const std::string file = ReadFileBytes(results);
  const TNotedPart& building = window.Noted.at("");
  for (int32_t m = 0; m < TCustomDatE::kRowCount; ++m) {
    SCOPED_TRACE(m);
    const auto i = static_cast<size_t>(m);
    EXPECT_NE(file.find(building.EoBytes[i]), std::string::npos);
    EXPECT_NE(file.find(building.EcerCBytes[i]), std::string::npos);
    if (m > 0) {
      ASSERT_GT(Or0(building.EcerCQz[i]), 0);
      EXPECT_EQ(building.EcerCBytes[i].substr(0, 8), DoubleBytes(-building.EcerCQz[i]));
    }
  }
}

}  // namespace
}  // namespace hqz::test
