#include "test_stations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/text/cp1250_literal.h"

namespace hqz {
namespace {

// A fraction 0..1 that walks through its range without a pattern the eye
// sees; the same for the same arguments.
double Spread(int i, int salt) {
  const double x = std::sin(12.9898 * (i + 1) + 78.233 * (salt + 1)) * 43758.5453;
  return x - std::floor(x);
}

double Round(double value, double step) { return std::round(value / step) * step; }

std::string Number(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

// The part of the year's sun: 0 in midwinter, 1 in midsummer.
double Summer(int month) { return (1 - std::cos(2 * std::numbers::pi * (month - 0.5) / 12)) / 2; }

// The monthly climate of test station i.
struct TClimate {
  TMonthValues MDBT{}, MDBTh{}, MINDBT{}, MAXDBT{}, MSKYT{}, MRH{}, ITH{}, IDH{}, ISH{};
  std::array<TMonthOrientationValues, kTiltCount> ITilt{};  // orientations N .. NW
  std::array<int32_t, 12> Ldh{};
  double YearAver = 0, MinAver = 0, MaxAver = 0, Ampl = 0;
};

TClimate ClimateOf(int i) {
  TClimate c;
  const double yearMean = 6.5 + 2.5 * Spread(i, 3);
  const double amplitude = 9 + 2 * Spread(i, 4);
  const double sun = 0.92 + 0.16 * Spread(i, 5);
  constexpr double kTilts[kTiltCount] = {30, 45, 60, 90};
  double weighted = 0;
  for (int m = 1; m <= 12; ++m) {
    const size_t k = static_cast<size_t>(m - 1);
    const int days = DaysInMonth(m);
    const double s = Summer(m);
    const double t = Round(yearMean - amplitude * std::cos(2 * std::numbers::pi * (m - 1.5) / 12), 0.01);
    c.MDBT[k] = t;
    // Every day heats below 8 °C, none above 14 °C; the heating days of a
    // month between are its colder ones.
    const double heating = std::clamp((14 - t) / 6, 0.0, 1.0);
    c.Ldh[k] = static_cast<int32_t>(std::lround(days * heating));
    c.MDBTh[k] = Round(t - 2 * (1 - heating), 0.01);
    c.MINDBT[k] = Round(t - 9 - 4 * Spread(i, 10 + m), 0.1);
    c.MAXDBT[k] = Round(t + 8 + 4 * Spread(i, 30 + m), 0.1);
    c.MSKYT[k] = Round(t - 13 + 4 * s, 0.01);
    c.MRH[k] = Round(86 - 14 * s + 3 * Spread(i, 50 + m), 0.1);
    // Irradiation in Wh/(m² month): the horizontal from a daily sum of
    // 0.6 kWh/m² in midwinter to 5 in midsummer, its diffuse part falling
    // from 78 % to 50 %; a plane takes the direct part after its tilt and
    // its angle to the south, half of the diffuse sky per side and ground
    // reflection of 0.2.
    const double total = std::round(sun * (0.6 + 4.4 * s) * days * 1000);
    const double diffuse = std::round(total * (0.78 - 0.28 * s));
    c.ITH[k] = total;
    c.ISH[k] = diffuse;
    c.IDH[k] = total - diffuse;
    for (int tilt = 0; tilt < kTiltCount; ++tilt) {
      const double beta = kTilts[tilt] * std::numbers::pi / 180;
      for (int o = 0; o < kOrientationCount; ++o) {
        const double towardsSouth = std::cos((o * 45 - 180) * std::numbers::pi / 180);
        const double direct = std::max(0.0, std::cos(beta) + std::sin(beta) * towardsSouth * (2.8 - 2.2 * s));
        c.ITilt[static_cast<size_t>(tilt)][k][static_cast<size_t>(o)] =
            std::round(c.IDH[k] * direct + diffuse * (1 + std::cos(beta)) / 2 + total * 0.2 * (1 - std::cos(beta)) / 2);
      }
    }
    weighted += t * days;
  }
  c.YearAver = Round(weighted / 365, 0.01);
  c.MinAver = *std::min_element(c.MDBT.begin(), c.MDBT.end());
  c.MaxAver = *std::max_element(c.MDBT.begin(), c.MDBT.end());
  c.Ampl = Round((c.MaxAver - c.MinAver) / 2, 0.01);
  return c;
}

std::string Description() {
  return TestDataMark() + std::string(": stacja wymyślona, jej wartości obliczone ze wzorów, nie z pomiarów"_cp);
}

}  // namespace

std::string TestDataMark() { return "Dane testowe"_cp; }

std::unique_ptr<TCatStMeteoNewItem> MakeTestStationNew(int i) {
  const TClimate c = ClimateOf(i);
  auto st = std::make_unique<TCatStMeteoNewItem>();
  st->SetSymbol(TestDataMark() + " " + Number(i + 1));
  st->SetDescription(Description());
  st->StNum = 901 + i;
  st->ActiCountry = "PL";
  st->GeoN = Round(49.3 + 5.2 * Spread(i, 1), 0.001);
  st->GeoE = Round(14.2 + 10.0 * Spread(i, 2), 0.001);
  st->MeteoFileVer = 1;
  st->DisplayTextType = 1 + i % 4;
  st->MDBT = c.MDBT;
  st->MDBTh = c.MDBTh;
  st->MINDBT = c.MINDBT;
  st->MAXDBT = c.MAXDBT;
  st->MSKYT = c.MSKYT;
  st->MRH = c.MRH;
  st->ITH = c.ITH;
  st->IDH = c.IDH;
  st->ISH = c.ISH;
  st->I0 = c.ITH;
  st->ITilt = c.ITilt;
  st->Ldh = c.Ldh;
  st->YearAverDBT = c.YearAver;
  st->MinAverMDBT = c.MinAver;
  st->MaxAverMDBT = c.MaxAver;
  st->YAmplMDBT = c.Ampl;
  st->TotalDT = Round(*std::min_element(c.MINDBT.begin(), c.MINDBT.end()) + 6, 0.1);
  st->TotalDRH = 88;
  return st;
}

std::unique_ptr<TCatStMeteoItem> MakeTestStationOld(int i) {
  const TClimate c = ClimateOf(i);
  auto st = std::make_unique<TCatStMeteoItem>();
  st->SetSymbol(TestDataMark() + " " + Number(i + 1));
  st->SetDescription(Description());
  st->Id = 901 + i;
  st->ActiStation = TestDataMark() + " A" + Number(i % kTestStationsActi + 1);
  st->Ta = c.Ampl;
  st->T0 = c.YearAver;
  // The design temperatures of the five climate zones, -16 .. -24 °C.
  st->Te = -16 - 2 * std::floor(5 * Spread(i, 7));
  st->Te_m = c.MDBT;
  for (size_t k = 0; k < 12; ++k) st->Nd[k] = static_cast<uint8_t>(c.Ldh[k]);
  return st;
}

std::unique_ptr<TCatStActiItem> MakeTestStationActi(int j) {
  const TClimate c = ClimateOf(j);
  auto st = std::make_unique<TCatStActiItem>();
  st->SetSymbol(TestDataMark() + " A" + Number(j + 1));
  st->SetDescription(Description());
  st->Id = 801 + j;
  st->I0 = c.ITH;
  for (size_t tilt = 0; tilt < kTiltCount; ++tilt)
    for (size_t k = 0; k < 12; ++k)
      for (int o = 0; o < kOrientationCount; ++o)
        st->ITilt[tilt][k][static_cast<size_t>(ActiPositionOf(o))] = c.ITilt[tilt][k][static_cast<size_t>(o)];
  return st;
}

}  // namespace hqz
