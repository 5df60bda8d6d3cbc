// The temperature and vapour-pressure diagram of a multilayer component,
// drawn through the multilayer module's inputs into two charts. Every
// expected number is worked out here from the diagram's formulas:
// q = (ti - te)·U, θ = ti - (Ri + ΣRcor)·q after each layer, the air zones
// by their shares, p = pi - (Rpi + ΣRpcor)·g with g = (pi - pe)·Up.
#include "catalogs/physics/diagram/tp_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/diagram/tp_profile.h"
#include "catalogs/physics/modules/bc_module_fixture.h"
#include "controls/chart/qk_chart.h"
#include "core/collections/object_collection.h"
#include "core/drawing/colours.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "core/values/property_formulas.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_picture.h"

namespace hqz::test {
namespace {

// Draws multilayer components into a temperature chart and a pressure chart and compares the
// plotted points, background lines and axis limits with values worked out in the tests. The
// fixture registers materials, then builds a component from layer texts, points the module's input
// fields at its type and hands it to the diagram. From there a test either computes one profile or
// draws a whole chart, and reads the result back from the diagram's series. Module fields and both
// charts are shared within a test, so a changed input stays in force until it is set back.
double Ps(double t) { return VapourSaturationPressure(t); }

class TTPDiagramTest : public TBCModuleTest {
 protected:
  // The base fixture has to run first, because the diagram is constructed on the multilayer module
  // and the materials go into its catalogues. MUR and WELNA take their resistance from the
  // thickness, while PUSTKA has a fixed 0.2 that needs none.
  void SetUp() override {
    TBCModuleTest::SetUp();
    // R = 0.25 / 0.5 = 0.5 and 0.08 / 0.04 = 2.0; Z = d / δ · 10^6.
    AddLambda("MUR", 0.5, 25);
    AddLambda("WELNA", 0.04, 400);
    AddResistance("PUSTKA", 0.2, 100);
    diagram = std::make_unique<TBCTPDiagram>(*multilayer, chartT, chartP);
  }
  // The diagram goes before the base teardown because it was built on the multilayer module and on
  // both charts and must not outlive them.
  void TearDown() override {
    diagram.reset();
    TBCModuleTest::TearDown();
  }
  // The external wall of the example: 0.25 m of R 0.5, then 0.08 m of R 2.0.
  TCatBCMultylayerItem& Component(const std::string& symbol, int32_t typ,
                                  const std::vector<std::pair<const char*, const char*>>& layers) {
    // The component is registered under its symbol, so a later one can refer to it, as the floor
    // on ground does with its wall. Layers are appended in the given order with their thickness as
    // text, and an empty text is allowed. The input fields are matched to the type before the
    // diagram receives the component.
    TCatBCMultylayerItem& bc = AddComponent(symbol, typ);
    for (const auto& [material, d] : layers) bc.AddLayer(bc.CurrentLayers(), material, d);
    multilayer->UpdateFieldVisibility(bc);
    diagram->SetComponent(&bc);
    return bc;
  }
  // With 0.13 inside and 0.04 outside the resistances add up to 0.13 + 0.5 + 2.0 + 0.04 = 2.67
  // over a width of 0.33, figures most of the tests below build on.
  TCatBCMultylayerItem& Wall() { return Component("SZ", bcSZ, {{"MUR", "0.25"}, {"WELNA", "0.08"}}); }
  // The background lines of a chart (the series without a name) in the order drawn.
  static std::vector<const TChartSeries*> Background(const TQKChart& chart) {
    // The pointers refer to series held by the chart, so they are good only as long as the chart
    // keeps those series. A test that deletes series has to collect them again.
    std::vector<const TChartSeries*> lines;
    for (int i = 0; i < chart.SeriesCount(); ++i)
      if (chart.Series(i).Name.empty()) lines.push_back(&chart.Series(i));
    return lines;
  }
  // Layer boundaries are recognised as black background lines whose first two points share one X;
  // the hatching is grey and sloped. The positions come back in drawing order, not sorted, and two
  // boundaries at the same place give two entries.
  static std::vector<double> VerticalLinesAt(const TQKChart& chart) {
    std::vector<double> xs;
    for (const TChartSeries* s : Background(chart))
      if (s->SeriesColor == clBlack && s->Values()[0].X == s->Values()[1].X) xs.push_back(s->Values()[0].X);
    return xs;
  }
  static void ExpectXs(const std::vector<double>& xs, const std::vector<double>& expected) {
    // A failed size check leaves just this helper, which keeps the loop below from reading past
    // the shorter vector; the calling test carries on.
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-12) << i;
  }
  // Compares count, order and both coordinates, so a repeated point has to be listed as often as
  // the series holds it.
  static void ExpectPoints(const TChartSeries& series, const std::vector<std::pair<double, double>>& points) {
    ASSERT_EQ(series.Count(), static_cast<int>(points.size())) << series.Name;
    for (size_t i = 0; i < points.size(); ++i) {
      SCOPED_TRACE(testing::Message() << series.Name << " point " << i);
      EXPECT_NEAR(series.Values()[i].X, points[i].first, 1e-9);
      EXPECT_NEAR(series.Values()[i].Y, points[i].second, 1e-9);
    }
  }

  TQKChart chartT, chartP;
  std::unique_ptr<TBCTPDiagram> diagram;
};

// The external wall by hand: U = 1/(0.13 + 0.5 + 2.0 + 0.04) = 1/2.67, ti 20, te -20:
// q = 40/2.67 = 14.98 W/m², θsi = 20 - 0.13·q = 18.05, interfaces 20 - 0.63·q = 10.56
// and 20 - 2.63·q = -19.40. W = 0.33; the inner zone from -0.066 in steps of 0.0132.
TEST_F(TTPDiagramTest, TheTemperatureProfileOfAnExternalWall) {
  TCatBCMultylayerItem& wall = Wall();
  const double q = 40 / 2.67;
  // The hand-worked U is confirmed first, since the expected temperatures below follow from q =
  // 40·U.
  ASSERT_NEAR(wall.GetU(), 1 / 2.67, 1e-12);
  EXPECT_NEAR(q, 14.98, 0.005);
  const double tsi = 20 - 0.13 * q, t1 = 20 - 0.63 * q, t2 = 20 - 2.63 * q;
  EXPECT_NEAR(tsi, 18.05, 0.005);
  EXPECT_NEAR(t1, 10.56, 0.005);
  EXPECT_NEAR(t2, -19.40, 0.005);

  const std::optional<TTPFluxes> fluxes = diagram->ComputeProfile(TTPMode::T);
  ASSERT_TRUE(fluxes);
  EXPECT_NEAR(fluxes->Q, q, 1e-9);
  const double w = 0.33, x0 = -0.2 * w, step = 0.04 * w;
  std::vector<std::pair<double, double>> line = {{x0, 20}};
  // The five steps cover 1/16, 1/8, 1/4, 1/2 and 1 of the drop from air to surface. For i = 1 that
  // is 20 - 1.95/16 = 19.88, and for i = 5 the line arrives at x = 0 with the surface temperature.
  for (int i = 1; i <= 5; ++i) line.push_back({x0 + i * step, 20 + std::pow(2, i) / 32 * (tsi - 20)});
  // Both surfaces occur twice in the line: x = 0 ends the inner zone and starts the layers, and x
  // = w ends the last layer and starts the outer zone.
  line.insert(line.end(), {{0, tsi}, {0.25, t1}, {w, t2}, {w, t2}});
  // The outer shares run 15/32, 7/32, 3/32, 1/32 and 0 of the difference still left to the outside
  // air. For i = 1 this gives -20 + 0.60·15/32 = -19.72, and i = 5 ends exactly at -20.
  for (int i = 1; i <= 5; ++i) line.push_back({w + i * step, -20 - (std::pow(2, 5 - i) - 1) / 32 * (-20 - t2)});
  ExpectPoints(*diagram->S_T, line);
  // The marked points leave out the intermediate air steps and keep the two air ends, the surfaces
  // and the interface, five in all.
  ExpectPoints(*diagram->S_TPoints, {{x0, 20}, {0, tsi}, {0.25, t1}, {w, t2}, {1.2 * w, -20}});

  // Background between -20 and 20: the line at 0, each layer hatched and
  // closed by a black line; the second layer's strokes fall.
  ExpectXs(VerticalLinesAt(chartT), {0, 0.25, w});
  int rising = 0, falling = 0;
  for (const TChartSeries* s : Background(chartT)) {
    EXPECT_FALSE(s->ShowInLegend);
    const TChartValue &a = s->Values()[0], &b = s->Values()[1];
    EXPECT_GE(std::min(a.Y, b.Y), -20 - 1e-9);
    EXPECT_LE(std::max(a.Y, b.Y), 20 + 1e-9);
    if (s->SeriesColor == clBlack) {
      EXPECT_EQ(s->LinePenWidth, 2);
      continue;
    }
    EXPECT_EQ(s->SeriesColor, RGB(192, 192, 192));
    // Boundaries have already left the loop through the continue above, so the X difference is not
    // zero here. The expected steepness is the temperature range over the total width, 40/0.33 =
    // 121.2, the same for both layers.
    const double slope = (b.Y - a.Y) / (b.X - a.X);
    EXPECT_NEAR(std::fabs(slope), 40 / w, 1e-6);
    (slope > 0 ? rising : falling) += 1;
    EXPECT_EQ(slope > 0, b.X <= 0.25 + 1e-12) << "the first layer rises, the second falls";
  }
  // Without these two counts the loop would also pass on a chart that had no hatching in one
  // direction.
  EXPECT_GT(rising, 0);
  EXPECT_GT(falling, 0);
}

// The check's θs = 20 - 0.167·q = 17.50 °C, Ps = 2000.3 Pa: φi 85 % gives
// pi = 1987.7 Pa (no warning), 86 % gives 2011.1 Pa (warning).
TEST_F(TTPDiagramTest, CondensationWarningAtTheDewPoint) {
  Wall();
  // The check works with a surface resistance of 0.167, not the 0.13 of the drawn profile, so its
  // surface is colder: 17.50 instead of 18.05 °C. The limit for the humidity therefore lies lower
  // than the drawn line suggests.
  const double ts = 20 - 0.167 * 40 / 2.67;
  EXPECT_NEAR(ts, 17.50, 0.005);
  EXPECT_NEAR(Ps(ts), 2000.3, 0.05);
  EXPECT_NEAR(Ps(20) * 0.85, 1987.7, 0.05);
  EXPECT_NEAR(Ps(20) * 0.86, 2011.1, 0.05);
  // Enabled tells whether the type is checked at all, visible tells the outcome of the last
  // drawing. Both are tested, since the humidity could not bring up the warning on a type that is
  // not checked.
  ASSERT_TRUE(multilayer->PFL_CondensationWarrning->GetEnabled());
  multilayer->PF_Fii->SetAsFloat(85);
  diagram->DrawTemperatureChart();
  EXPECT_FALSE(multilayer->PFL_CondensationWarrning->GetVisible());
  multilayer->PF_Fii->SetAsFloat(86);
  diagram->DrawTemperatureChart();
  EXPECT_TRUE(multilayer->PFL_CondensationWarrning->GetVisible());
  // An internal wall is not checked.
  Component("SW", bcSW, {{"MUR", "0.25"}});
  // Choosing the component already disables the check; the drawing that follows must also clear
  // the warning left visible by the 86 % case.
  EXPECT_FALSE(multilayer->PFL_CondensationWarrning->GetEnabled());
  diagram->DrawTemperatureChart();
  EXPECT_FALSE(multilayer->PFL_CondensationWarrning->GetVisible());
  // The fixed series are drawn over the background.
  EXPECT_EQ(&chartT.Series(chartT.SeriesCount() - 2), diagram->S_T);
  EXPECT_EQ(&chartT.Series(chartT.SeriesCount() - 1), diagram->S_TPoints);
}

// A redraw follows what changed since the last one: a field's formula text,
// a layer's thickness (the background moves) and back.
TEST_F(TTPDiagramTest, ARedrawFollowsChangedTextsAndLayers) {
  TCatBCMultylayerItem& wall = Wall();
  // The window's drawing puts the fixed series in front, which reorders the lines.
  const auto SortedVerticalLines = [this] {
    // Sorting makes the comparison independent of the order in which the chart holds the lines, so
    // the expected positions can be written from inside to outside.
    std::vector<double> xs = VerticalLinesAt(chartT);
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  diagram->DrawTemperatureChart();
  ExpectXs(SortedVerticalLines(), {0, 0.25, 0.33});
  multilayer->PF_Ti->SetFormula("10");
  diagram->DrawTemperatureChart();
  EXPECT_DOUBLE_EQ(diagram->S_T->Values()[0].Y, 10);
  auto* first = static_cast<TDatMatLayer*>(wall.CurrentLayers().At(0));
  // The thickness is changed on the layer itself, and LayersChanged then tells the component
  // before the redraw. The second boundary moves along with the first, to 0.3 + 0.08 = 0.38.
  first->SetForD("0.3");
  wall.LayersChanged();
  diagram->DrawTemperatureChart();
  ExpectXs(SortedVerticalLines(), {0, 0.3, 0.38});
  // R = 0.3 / 0.5 = 0.6: θsi = 10 - 0.13·30/2.77.
  EXPECT_NEAR(diagram->S_TPoints->Values()[1].Y, 10 - 0.13 * 30 / 2.77, 1e-9);
  // The text with a decimal comma must read as 20, and going back to the old inputs must bring
  // back the old drawing.
  multilayer->PF_Ti->SetFormula("20,0");
  first->SetForD("0.25");
  wall.LayersChanged();
  diagram->DrawTemperatureChart();
  ExpectXs(SortedVerticalLines(), {0, 0.25, 0.33});
  EXPECT_DOUBLE_EQ(diagram->S_T->Values()[0].Y, 20);
}

// A redraw of unchanged lines leaves the background series as they were;
// background series taken out of the chart in between come back.
TEST_F(TTPDiagramTest, ARedrawOfUnchangedLinesKeepsTheirSeries) {
  Wall();
  diagram->DrawPressureChart();
  // The series pointers and copies of their points are kept side by side: the pointers show that
  // the same series objects remain, the copies that their contents were not rewritten differently.
  const std::vector<const TChartSeries*> drawn = Background(chartP);
  std::vector<TChartValues> points;
  for (const TChartSeries* s : drawn) points.push_back(s->Values());
  // The wall has three boundary lines, so more than three series means that hatching is part of
  // the comparison.
  ASSERT_GT(drawn.size(), 3u);
  diagram->DrawPressureChart();
  ASSERT_EQ(Background(chartP), drawn);
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i]->Values(), points[i]) << i;
  // After a drawing the fixed series stand at the end, so index 0 is a background line both times.
  // The pointers collected earlier may now refer to deleted series, which is why what follows uses
  // just their number and the copied points.
  chartP.DeleteSeries(0);
  chartP.DeleteSeries(0);
  diagram->DrawPressureChart();
  const std::vector<const TChartSeries*> redrawn = Background(chartP);
  ASSERT_EQ(redrawn.size(), drawn.size());
  // The chart holds the background plus the six fixed series of the pressure page; a higher count
  // would mean that old lines were left beside the new ones.
  EXPECT_EQ(chartP.SeriesCount(), static_cast<int>(drawn.size()) + 6);
  std::vector<TChartValues> again;
  for (const TChartSeries* s : redrawn) again.push_back(s->Values());
  std::vector<TChartValues> before = points;
  const auto byFirstPoint = [](const TChartValues& a, const TChartValues& b) {
    return std::make_pair(a[0].X, a[0].Y) < std::make_pair(b[0].X, b[0].Y);
  };
  // Restored lines may stand at other positions in the chart, so both sets are ordered by their
  // starting point before they are compared.
  std::sort(before.begin(), before.end(), byFirstPoint);
  std::sort(again.begin(), again.end(), byFirstPoint);
  EXPECT_EQ(again, before);
}

// ti 20 °C, te -5 °C, φ 50 % and 90 %: pi = Ps(20)/2 = 1169 Pa,
// pe = 0.9·Ps(-5); g = (pi - pe)·Up with Up = 1/(Rpi + Z1 + Z2 + Rpe).
TEST_F(TTPDiagramTest, ThePressureProfileOfAnExternalWall) {
  TCatBCMultylayerItem& wall = Wall();
  EXPECT_NEAR(Ps(20) * 0.5, 1169.23, 0.005);
  diagram->DrawPressureChart();
  ASSERT_TRUE(diagram->PressureChartShown());
  // The vapour resistances come to 10000 for MUR and 200 for WELNA, so nearly the whole pressure
  // drop falls in the first layer, the reverse of the temperature drop.
  const double z1 = 0.25 / 25 * 1e6, z2 = 0.08 / 400 * 1e6;
  const double rpi = wall.Rpi, rpe = wall.Rpe;
  const double pi = Ps(20) * 0.5, pe = Ps(-5) * 0.9;
  const double g = (pi - pe) / (rpi + z1 + z2 + rpe);
  // The pressure page works with its own outside temperature of -5, not the -20 of the temperature
  // page, so q is 25/2.67 = 9.36 here.
  const double q = 25 / 2.67;
  const double w = 0.33, x0 = -0.2 * w;
  const double psi = pi - rpi * g, p1 = pi - (rpi + z1) * g, p2 = pi - (rpi + z1 + z2) * g;
  // The partial pressure has four marked points and none in the outside air, while the temperature
  // and saturation points below run on to 1.2·w.
  ExpectPoints(*diagram->S_PiPoints, {{x0, pi}, {0, psi}, {0.25, p1}, {w, p2}});
  const double t1 = 20 - 0.63 * q, t2 = 20 - 2.63 * q;
  ExpectPoints(*diagram->S_TPPoints, {{x0, 20}, {0, 20 - 0.13 * q}, {0.25, t1}, {w, t2}, {1.2 * w, -5}});
  ExpectPoints(*diagram->S_PsPoints,
               {{x0, Ps(20)}, {0, Ps(20 - 0.13 * q)}, {0.25, Ps(t1)}, {w, Ps(t2)}, {1.2 * w, Ps(-5)}});
  // The saturation curve: 6 points of the inner zone, 38 and 12 through the
  // layers (0.25 and 0.08 in fiftieths of 0.33), 5 outside.
  ASSERT_EQ(diagram->S_Ps->Count(), 6 + 38 + 12 + 5);
  // Indices 0 to 5 belong to the inner air zone, so index 6 is the first step into the wall. It
  // lies 1/38 of the way through MUR and has passed 1/38 of that layer's resistance of 0.5.
  EXPECT_NEAR(diagram->S_Ps->Values()[6].X, 0.25 / 38, 1e-12);
  EXPECT_NEAR(diagram->S_Ps->Values()[6].Y, Ps(20 - (0.13 + 0.5 / 38) * q), 1e-9);
  // Background from -5 - 0.4·25 = -15 to 20; the pressure axis up to Ps(20).
  for (const TChartSeries* s : Background(chartP)) {
    EXPECT_GE(std::min(s->Values()[0].Y, s->Values()[1].Y), -15 - 1e-9);
    EXPECT_LE(std::max(s->Values()[0].Y, s->Values()[1].Y), 20 + 1e-9);
  }
  // The maximum takes effect because automatic scaling is off; Ps(20) is the highest saturation
  // pressure in this wall, as 20 °C is its warmest point.
  EXPECT_FALSE(chartP.RightAxis.AutomaticMaximum);
  EXPECT_DOUBLE_EQ(chartP.RightAxis.Maximum, Ps(20));
  // The six fixed series come last in the chart, so they are drawn over the hatching, and the
  // temperature curve is the first of them.
  EXPECT_EQ(&chartP.Series(chartP.SeriesCount() - 6), diagram->S_TP);
}

TEST_F(TTPDiagramTest, PressureSwitchesHideCurvesAndShowValues) {
  Wall();
  multilayer->PF_ShowPsOnP->SetAsBoolean(false);
  multilayer->PF_ShowPiValuesP->SetAsBoolean(true);
  diagram->DrawPressureChart();
  // A curve that is switched off stays in the chart and only loses its colour, so the series count
  // does not depend on the switches. Its points series has to follow the same switch.
  EXPECT_EQ(diagram->S_Ps->SeriesColor, clNone);
  EXPECT_EQ(diagram->S_PsPoints->SeriesColor, clNone);
  EXPECT_EQ(diagram->S_Pi->SeriesColor, clGreen);
  EXPECT_EQ(diagram->S_TP->SeriesColor, clRed);
  // The value switch of the partial pressure must label its own points and leave the temperature
  // points without labels.
  EXPECT_TRUE(diagram->S_PiPoints->Marks.Visible);
  EXPECT_EQ(diagram->S_PiPoints->Marks.Style, TSeriesMarksStyle::smsValue);
  EXPECT_FALSE(diagram->S_TPPoints->Marks.Visible);
}

TEST_F(TTPDiagramTest, EdgeCases) {
  // The values are read from the series at the time of the call, so the same helper serves after a
  // new profile has been computed.
  const auto sTys = [&] {
    std::vector<double> ys;
    for (const TChartValue& v : diagram->S_T->Values()) ys.push_back(v.Y);
    return ys;
  };
  {
    SCOPED_TRACE("equal temperatures: range t-1..t+1 and a flat profile");
    Wall();
    // With 20 °C on both sides the range would have no height. Widening it to 19..21 keeps the
    // hatching slope and the axis usable, and the line at x = 0 shows both ends of the range.
    multilayer->PF_Tet->SetAsFloat(20);
    ASSERT_TRUE(diagram->ComputeProfile(TTPMode::T));
    for (double y : sTys()) EXPECT_DOUBLE_EQ(y, 20);
    const TChartSeries& first = *Background(chartT).front();
    EXPECT_DOUBLE_EQ(first.Values()[0].Y, 19);
    EXPECT_DOUBLE_EQ(first.Values()[1].Y, 21);
    // The blocks share one module, so the outside temperature goes back to -20; later blocks count
    // on a difference of 40.
    multilayer->PF_Tet->SetAsFloat(-20);
  }
  {
    SCOPED_TRACE("the inputs are held to their fields' ranges");
    Wall();
    multilayer->PF_Ti->SetFormula("80");
    ASSERT_TRUE(diagram->ComputeProfile(TTPMode::T));
    // The field accepts the formula 80, but the diagram starts at the upper bound of 50.
    EXPECT_DOUBLE_EQ(diagram->S_T->Values()[0].Y, 50);
    multilayer->PF_Ti->SetFormula("20,0");
    EXPECT_DOUBLE_EQ(multilayer->PF_Ti->GetAsFloat(), 20);
  }
  {
    SCOPED_TRACE("a roof lists its layers from the outside: the last stored layer lies inside");
    Component("DACH", bcDACH, {{"MUR", "0.25"}, {"WELNA", "0.08"}});
    ASSERT_TRUE(diagram->ComputeProfile(TTPMode::T));
    ExpectXs(VerticalLinesAt(chartT), {0, 0.08, 0.33});
    // Roofs have another inner surface resistance than walls, so Ri and U are read from the
    // component and not written as 0.13 and 1/2.67.
    const double q = 40 * diagram->Component()->GetU(), ri = diagram->Component()->Ri;
    EXPECT_NEAR(diagram->S_TPoints->Values()[2].Y, 20 - (ri + 2.0) * q, 1e-9);
  }
  {
    SCOPED_TRACE("a layer without a thickness adds nothing to the extent");
    Component("SZR", bcSZ, {{"MUR", "0.25"}, {"PUSTKA", ""}, {"WELNA", "0.08"}});
    ASSERT_TRUE(diagram->ComputeProfile(TTPMode::T));
    // The layer without thickness still gets its closing line, which falls on that of the layer
    // before it, so 0.25 appears twice.
    ExpectXs(VerticalLinesAt(chartT), {0, 0.25, 0.25, 0.33});
    for (const TChartValue& v : diagram->S_T->Values()) {
      EXPECT_GE(v.X, -0.066 - 1e-12);
      EXPECT_LE(v.X, 0.396 + 1e-12);
    }
    const double q = 40 * diagram->Component()->GetU();
    // The fixed resistance of 0.2 still counts: at x = 0.25 the temperature drops from 20 - 0.63·q
    // to 20 - 0.83·q without any width in between.
    ExpectPoints(*diagram->S_TPoints, {{-0.066, 20},
                                       {0, 20 - 0.13 * q},
                                       {0.25, 20 - 0.63 * q},
                                       {0.25, 20 - 0.83 * q},
                                       {0.33, 20 - 2.83 * q},
                                       {0.396, -20}});
  }
  {
    SCOPED_TRACE("no layer has an extent: nothing is drawn, the chart stays empty");
    Component("PUSTE", bcSZ, {{"PUSTKA", ""}});
    // The profile succeeds because the fluxes can be computed from U; just the drawing has nothing
    // to spread over. The two series left in the chart are the fixed ones, without points.
    ASSERT_TRUE(diagram->ComputeProfile(TTPMode::T));
    EXPECT_EQ(chartT.SeriesCount(), 2);
    EXPECT_EQ(diagram->S_T->Count(), 0);
  }
  {
    SCOPED_TRACE("without U the chart keeps what it showed");
    Wall();
    ASSERT_TRUE(diagram->ComputeProfile(TTPMode::T));
    const int shown = diagram->S_T->Count();
    // The material is not in the catalogue, so U has no value and the profile is refused before
    // the series of the previous wall are touched.
    Component("BRAK", bcSZ, {{"NIEZNANY", "0.1"}});
    ASSERT_TRUE(IsNoValueFloat(diagram->Component()->GetU()));
    EXPECT_FALSE(diagram->ComputeProfile(TTPMode::T));
    EXPECT_EQ(diagram->S_T->Count(), shown);
  }
  {
    SCOPED_TRACE("Sd scale: the interfaces lie at the summed Sd");
    Wall();
    multilayer->PF_DrawInSd->SetAsBoolean(true);
    ASSERT_TRUE(diagram->ComputeProfile(TTPMode::P));
    // The scale divides the vapour resistance by kRpPerSd, so the widths no longer follow the
    // thickness: MUR takes 10000 parts against 200 for WELNA.
    const double sd1 = 0.25 / 25 * 1e6 / kRpPerSd, sd2 = 0.08 / 400 * 1e6 / kRpPerSd;
    const std::vector<double> xs = VerticalLinesAt(chartP);
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[1], sd1, 1e-9);
    EXPECT_NEAR(xs[2], sd1 + sd2, 1e-9);
    multilayer->PF_DrawInSd->SetAsBoolean(false);
  }
  {
    SCOPED_TRACE("a layer of 1 mm in 300 mm gets 2 points of the saturation curve");
    Component("CIENKA", bcSZ, {{"MUR", "0.001"}, {"WELNA", "0.299"}});
    diagram->DrawPressureChart();
    // 6 inside, 2 and round(0.299 / 0.006) = 50 through the layers, 5 outside.
    EXPECT_EQ(diagram->S_Ps->Count(), 6 + 2 + 50 + 5);
  }
  {
    SCOPED_TRACE("a warmer far side: the pressure axis ends at its saturation pressure");
    Component("SW", bcSW, {{"MUR", "0.25"}});
    // The axis must follow the warmer of the two sides, here the far one. With 20 on both sides
    // the range becomes 19..21, which moves the maximum to Ps(21).
    multilayer->PF_Tiright->SetAsFloat(30);
    diagram->DrawPressureChart();
    ASSERT_TRUE(diagram->PressureChartShown());
    EXPECT_DOUBLE_EQ(chartP.RightAxis.Maximum, Ps(30));
    multilayer->PF_Tiright->SetAsFloat(20);
    diagram->DrawPressureChart();
    EXPECT_DOUBLE_EQ(chartP.RightAxis.Maximum, Ps(21)) << "equal sides widen the range by 1";
  }
  {
    SCOPED_TRACE("a layer without vapour data: the pressure page shows its message");
    AddResistance("BEZPARY", 0.3, kNoValueFloat);
    // The layer has a thermal resistance but no vapour value, so the pressure cannot be computed
    // and the page shows a message field in place of the chart.
    Component("SZP", bcSZ, {{"MUR", "0.25"}, {"BEZPARY", ""}});
    diagram->DrawPressureChart();
    EXPECT_FALSE(diagram->PressureChartShown());
    EXPECT_EQ(static_cast<TQKField0*>(multilayer->PFC_Warning->GetQKField()), multilayer->PFL_WrongRpData);
  }
}

// A ventilated flat roof: ceiling 0.25 m (R 0.5) below, deck 0.08 m (R 2.0)
// above an air space of HWP. k = 0 above 0.2 m: constant from the air space out.
TEST_F(TTPDiagramTest, VentilatedFlatRoof) {
  TCatBCMultylayerItem& roof = AddComponent("STDW", bcSTDW);
  roof.AddLayer(roof.CurrentLayers(), "MUR", "0.25");
  // The ceiling and the deck are kept in two separate layer lists, and the air space between them
  // belongs to neither: its height is a property of the component.
  roof.AddLayer(roof.CurrentRoofLayers(), "WELNA", "0.08");
  multilayer->UpdateFieldVisibility(roof);
  diagram->SetComponent(&roof);
  const struct {
    const char* Hwp;
    double K;
  } cases[] = {{"0.3", 0}, {"0.1", 0.5}, {"0.05", 0.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Hwp);
    roof.ForHWP.SetText(c.Hwp);
    // The height text is set directly on the component's formula, so the component is notified
    // before U, Ri and RWP are read for the new height.
    roof.NotifyChanged();
    ASSERT_TRUE(diagram->ComputeProfile(TTPMode::T));
    const double hwp = std::atof(c.Hwp), w = 0.25 + hwp + 0.08;
    const double q = 40 * roof.GetU(), ri = roof.Ri, rwp = roof.RWP;
    const double rdeck = static_cast<TDatMatLayer*>(roof.CurrentRoofLayers().At(0))->GetRcor();
    // The factor scales the air space and everything beyond it. With k = 0.5 half of RWP and half
    // of the deck's resistance count; with k = 0 both terms vanish and the line stays at the
    // temperature of the ceiling's upper side.
    const double ta = 20 - (ri + 0.5 + c.K * rwp) * q, tdeck = 20 - (ri + 0.5 + c.K * (rwp + rdeck)) * q;
    // No point at the inner surface: air, the ceiling, the air space, the deck, the far air.
    ExpectPoints(*diagram->S_TPoints,
                 {{-0.2 * w, 20}, {0.25, 20 - (ri + 0.5) * q}, {0.25 + hwp, ta}, {w, tdeck}, {1.2 * w, -20}});
    if (c.K == 0) {
      EXPECT_DOUBLE_EQ(ta, tdeck);
    }
    // The air space stays blank, closed by a line at its upper side.
    EXPECT_EQ(VerticalLinesAt(chartT).size(), 4u);
    EXPECT_NEAR(VerticalLinesAt(chartT)[2], 0.25 + hwp, 1e-12);
  }
}

// A floor on ground ends at the last layer: ti - (0.04 + ΣRcor)·(ti - tg)·U.
TEST_F(TTPDiagramTest, FloorOnGround) {
  TCatBCMultylayerItem& wall = Component("SZ", bcSZ, {{"MUR", "0.25"}});
  TCatBCMultylayerItem& floor = Component("PG", bcPG, {{"WELNA", "0.08"}});
  // The floor refers to its adjacent wall by symbol, so the wall has to be in the catalogue first.
  // The floor is created second and is therefore the component the diagram shows.
  floor.SetSZOnPGDisplaySymbol(wall.GetSymbol());
  // The ground temperature comes from a callback. For this floor it returns 20 - 12 = 8, so the
  // difference that drives q is 12.
  multilayer->GroundTemperature = [](int32_t typ, double ti) { return typ == bcPG ? ti - 12 : kNoValueFloat; };
  ASSERT_FALSE(IsNoValueFloat(floor.GetU()));
  ASSERT_TRUE(diagram->ComputeProfile(TTPMode::T));
  const double q = 12 * floor.GetU();
  const TChartSeries& line = *diagram->S_T;
  EXPECT_NEAR(line.Values().back().X, 0.08, 1e-12);
  EXPECT_NEAR(line.Values().back().Y, 20 - (0.04 + 2.0) * q, 1e-9);
  EXPECT_NEAR(line.Values()[6].Y, 20 - 0.04 * q, 1e-9);
  // One start point, five air steps, the inner surface and the end of the single layer make eight;
  // no outer air zone follows, as ground lies beyond.
  EXPECT_EQ(line.Count(), 1 + 5 + 1 + 1);
  // Range from the ground's 8 °C to 20 °C.
  EXPECT_DOUBLE_EQ(Background(chartT).front()->Values()[0].Y, 8);
  diagram->DrawPressureChart();
  EXPECT_FALSE(diagram->PressureChartShown());
  EXPECT_EQ(static_cast<TQKField0*>(multilayer->PFC_Warning->GetQKField()), multilayer->PFL_WrongWallKind);
}

TEST_F(TTPDiagramTest, ModuleInputsFollowTheType) {
  TDM_CatBCMultyLayer& m = *multilayer;
  const auto field = [](TQKFieldContainer* c) { return static_cast<TQKField0*>(c->GetQKField()); };
  // These are the bindings before any component has been chosen. The temperature and pressure
  // pages share the inside fields, and the warning container starts with the message about the
  // kind of wall.
  EXPECT_EQ(field(m.PFC_TLeftT), m.PF_Ti);
  EXPECT_EQ(field(m.PFC_PLeftT), m.PF_Ti);
  EXPECT_EQ(field(m.PFC_TLeftFi), m.PF_Fii);
  EXPECT_EQ(field(m.PFC_PLeftFi), m.PF_Fii);
  EXPECT_EQ(field(m.PFC_PRightFi), m.PF_Fie);
  EXPECT_EQ(field(m.PFC_Warning), m.PFL_WrongWallKind);
  EXPECT_FALSE(m.PFL_CondensationWarrning->GetVisible());
  const struct {
    int32_t Typ;
    bool Checked;
  } cases[] = {{bcDACH, true}, {bcSTRZ, true}, {bcSTDNW, true}, {bcSTDW, true},  {bcSZ, true},     {bcPG, false},
               {bcSZG, false}, {bcPG2, false}, {bcSTRD, false}, {bcSTRG, false}, {bcSTRPP, false}, {bcSW, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typ);
    TCatBCMultylayerItem item;
    item.SetTyp(c.Typ);
    m.UpdateFieldVisibility(item);
    EXPECT_EQ(m.PFL_CondensationWarrning->GetEnabled(), c.Checked);
    EXPECT_EQ(field(m.PFC_TLeftT), m.PF_Ti);
  }
  // A basement floor keeps what the previous component set.
  TCatBCMultylayerItem basement;
  // The last type in the table, bcSW, left the check disabled, and the basement floor must not
  // change that.
  basement.SetTyp(bcPGP);
  m.UpdateFieldVisibility(basement);
  EXPECT_FALSE(m.PFL_CondensationWarrning->GetEnabled());
  EXPECT_EQ(m.PFL_WrongRpData->GetCaption(),
            std::string("Wykres nie może być utworzony ponieważ niektóre materiały występujące w przegrodzie mają "
                        "niezdefiniowane współczynniki przepuszczalności pary wodnej."_cp));
}

}  // namespace
}  // namespace hqz::test
