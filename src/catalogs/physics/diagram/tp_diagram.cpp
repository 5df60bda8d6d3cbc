/*
 * Draws the temperature and the vapour pressure through a layered building component on two
 * charts. The constructor creates the fixed curve series; a drawing call goes to ComputeProfile,
 * which reads the inputs, has the layer background drawn and then walks the parts from the room
 * outwards, adding up resistances. DrawLayerBackground also refreshes the list of parts and
 * returns the total width, so it has to run before the walk. Background lines are cached for each
 * chart and their series reused, which depends on the fixed series standing first while the
 * background is updated.
 */
#include "catalogs/physics/diagram/tp_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/diagram/tp_profile.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "controls/chart/qk_chart.h"
#include "core/collections/object_collection.h"
#include "core/drawing/colours.h"
#include "core/objects/streamable.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "core/values/property_formulas.h"
#include "records/binding/field.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_picture.h"

namespace hqz {
namespace {

constexpr TColor kHatchColour = RGB(192, 192, 192);
constexpr int kLineWidth = 2;
constexpr int kPointSize = 3;

// Infinite and NaN results count as missing in the same way as the no-value marker.
bool Missing(double x) { return IsNoValueFloat(x) || !std::isfinite(x); }

// Reversed, a list of three is read as 2, 1, 0. Entries that are not material layers are left out.
void AppendLayers(TObjectCollection& list, bool reversed, std::vector<TTPPart>& parts) {
  const int32_t n = list.Count();
  for (int32_t i = 0; i < n; ++i)
    if (const auto* layer = ClassCast<TDatMatLayer>(list.At(reversed ? n - 1 - i : i))) parts.push_back({layer});
}

// A roof lists its layers from the outside; a flat roof its ceiling part,
// the air space and the roof deck, each from the outside.
void Traversal(TCatBCMultylayerItem& item, std::vector<TTPPart>& parts) {
  parts.clear();
  const int32_t typ = item.GetTyp();
  const bool flat = IsFlatRoofTyp(typ);
  // The profile is walked from the room outwards, so lists kept from the outside are read
  // backwards.
  AppendLayers(item.CurrentLayers(), typ == bcDACH || flat, parts);
  if (flat) {
    // A part without a layer stands for the air space. DrawLayers and ComputeProfile recognise it
    // by the null pointer.
    parts.push_back({nullptr});
    AppendLayers(item.CurrentRoofLayers(), true, parts);
  }
}

// A missing thickness counts as zero, so the layer takes no room and the rest can still be drawn.
// AirSpaceExtent keeps a missing value, on which DrawLayers gives up.
double LayerExtent(const TDatMatLayer& layer, bool sd) {
  const double e = sd ? layer.GetSdcor() : layer.GetD();
  return Missing(e) ? 0 : e;
}

double AirSpaceExtent(const TCatBCMultylayerItem& item, bool sd) {
  return sd ? item.GetSdWP() : const_cast<TCatBCMultylayerItem&>(item).GetHWP();
}

// Null series are skipped, so the temperature chart can run the same profile code with its
// pressure series left null.
void AddPoint(TChartSeries* series, double x, double y) {
  if (series) series->AddXY(x, y);
}

// The number format is used for point series alone, which is why the line series pass an empty
// one.
TChartSeries* AddFixedSeries(TQKChart& chart, TSeriesKind kind, const char* name, TCpText title, TColor colour,
                             TVertAxis axis, bool inLegend, const char* format) {
  TChartSeries* s = chart.AddSeries(kind, name);
  s->Title = std::string(title);
  s->SeriesColor = colour;
  s->VertAxis = axis;
  s->ShowInLegend = inLegend;
  if (kind == TSeriesKind::Line) {
    s->LinePenWidth = kLineWidth;
  } else {
    s->Pointer.Visible = true;
    s->Pointer.Style = TPointerStyle::psCircle;
    s->Pointer.HorizSize = s->Pointer.VertSize = kPointSize;
    s->Pointer.BrushColor = clWhite;
    s->Marks.ValueFormat = format;
  }
  return s;
}

void SetUpChart(TQKChart& chart, const char* name, TCpText title) {
  chart.Name = name;
  chart.Title.Text = {std::string(title)};
  chart.Title.Font = {"Arial", 12, fsBold, clNavy, DEFAULT_CHARSET};
  chart.BottomAxis.Visible = false;
  chart.LeftAxis.Title = "!^q";
  chart.Gradient = {true, clWhite, RGB(255, 255, 192)};
}

}  // namespace

TBCTPDiagram::TBCTPDiagram(TDM_CatBCMultyLayer& module, TQKChart& chartT, TQKChart& chartP)
    : module_(module), chartT_(chartT), chartP_(chartP) {
  using enum TSeriesKind;
  using enum TVertAxis;
  SetUpChart(chartT, "ChartT", "Rozkład temperatury w przegrodzie"_cp);
  chartT.RightAxis.Visible = false;
  chartT.Legend.Visible = false;
  SetUpChart(chartP, "ChartP", "Rozkład ciśnienia pary wodnej  w przegrodzie"_cp);
  chartP.RightAxis.Title = "P [Pa]";
  chartP.Legend.Alignment = TLegendAlignment::laBottom;

  S_T = AddFixedSeries(chartT, Line, "S_T", "Temperatura"_cp, clRed, aLeftAxis, true, "");
  S_TPoints = AddFixedSeries(chartT, Point, "S_TPoints", "Temperatura - Punkty"_cp, clRed, aLeftAxis, true, "#,##0.#");
  S_TP = AddFixedSeries(chartP, Line, "S_TP", "Temperatura"_cp, clRed, aLeftAxis, true, "");
  S_TPPoints =
      AddFixedSeries(chartP, Point, "S_TPPoints", "Temperatura - Punkty"_cp, clRed, aLeftAxis, false, "#,##0.#");
  S_Ps = AddFixedSeries(chartP, Line, "S_Ps", "Ciśnienie nasycenia"_cp, clBlue, aRightAxis, true, "");
  S_PsPoints = AddFixedSeries(chartP, Point, "S_PsPoints", "Ciśnienie nasycenia - Punkty"_cp, clYellow, aRightAxis,
                              false, "#,##0");
  S_Pi = AddFixedSeries(chartP, Line, "S_Pi", "Ciśnienie cząstkowe"_cp, clGreen, aRightAxis, true, "");
  S_PiPoints = AddFixedSeries(chartP, Point, "S_PiPoints", "Ciśnienie cząstkowe - Punkty"_cp, clGray, aRightAxis, false,
                              "#,##0");
  // These lists set the order the background code expects at the front of each chart. Their sizes,
  // 2 and 6, are also the counts given to BringSeriesToFront and must change with them.
  fixedT_ = {S_T, S_TPoints};
  fixedP_ = {S_TP, S_TPPoints, S_Ps, S_PsPoints, S_Pi, S_PiPoints};
}

std::span<TChartSeries* const> TBCTPDiagram::FixedSeries(TTPMode mode) const {
  if (mode == TTPMode::T) return fixedT_;
  return fixedP_;
}

void TBCTPDiagram::BeginBackground(TTPMode mode) {
  // The fixed series go back to the front in their order; the lines of the
  // last background follow them and are drawn again in place, so that a
  // redrawing makes no series.
  TQKChart& chart = Chart(mode);
  const std::span<TChartSeries* const> fixed = FixedSeries(mode);
  const int count = static_cast<int>(fixed.size()), n = chart.SeriesCount();
  for (int i = 0; i < count; ++i) {
    // After a drawing they stand at the end, where BringSeriesToFront put them.
    const TChartSeries* s = fixed[static_cast<size_t>(i)];
    // With 10 series of which 2 are fixed, the fixed ones are expected at 8 and 9, which saves a
    // search. Before the first drawing there are just the 2, tail equals i, and the index is
    // looked up.
    const int tail = n - count + i;
    const int at = tail > i && &chart.Series(tail) == s ? tail : chart.IndexOfSeries(s);
    // The exchange sends whatever stood at i to the old place of the fixed series, so background
    // series can change order. EndBackground therefore checks their identity as well as their
    // number.
    if (at != i) chart.ExchangeSeries(i, at);
  }
}

void TBCTPDiagram::EndBackground(TTPMode mode) {
  TQKChart& chart = Chart(mode);
  const int first = static_cast<int>(FixedSeries(mode).size());
  TBackground& background = Background(mode);
  const std::vector<TBackgroundLine>& lines = background.Lines;
  const int count = static_cast<int>(lines.size()), had = chart.SeriesCount();
  // Unchanged lines in the series they were put into last time are there
  // already: the series objects need not be touched.
  std::vector<const TChartSeries*>& filled = background.Filled;
  // Filled remembers which series took which line. DrawLayerBackground empties it when the lines
  // change, so the sizes differ and the series are filled anew.
  if (had == first + count && static_cast<int>(filled.size()) == count) {
    int i = 0;
    while (i < count && &chart.Series(first + i) == filled[static_cast<size_t>(i)]) ++i;
    if (i == count) return;
  }
  filled.clear();
  for (int i = 0; i < count; ++i) {
    const int at = first + i;
    // The series lie apart in memory: fetching those a few lines ahead
    // overlaps their cache misses with this line's work.
    if (at + 8 < had) {
      const char* ahead = reinterpret_cast<const char*>(&chart.Series(at + 8));
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    // Existing series are reused and more are added at the end when needed: 40 lines after 30 keep
    // 30 series and add 10.
    TChartSeries* s = at < had ? &chart.Series(at) : chart.AddSeries(TSeriesKind::Line, std::string());
    const TBackgroundLine& line = lines[static_cast<size_t>(i)];
    s->SetValues(line.Points);
    s->SeriesColor = line.Colour;
    s->LinePenWidth = line.Width;
    s->ShowInLegend = false;
  }
  // Surplus series are deleted from the back, so the indexes still to be visited do not shift.
  for (int i = chart.SeriesCount() - 1; i >= first + count; --i) chart.DeleteSeries(i);
  for (int i = 0; i < count; ++i) filled.push_back(&chart.Series(first + i));
}

void TBCTPDiagram::AddBackgroundLine(std::vector<TBackgroundLine>& lines, double x1, double y1, double x2, double y2,
                                     TColor colour, int width) {
  TBackgroundLine& line = lines.emplace_back();
  line.Points.Add(x1, y1);
  line.Points.Add(x2, y2);
  line.Colour = colour;
  line.Width = width;
}

double TBCTPDiagram::DrawLayerBackground(TTPMode mode, double ymin, double ymax) {
  // Has to come before EndBackground, which takes the series behind the fixed ones to be
  // background lines.
  BeginBackground(mode);
  TBackground& background = Background(mode);
  if (component_) {
    // Read even when the lines can be reused, because ComputeProfile walks the same parts
    // afterwards.
    ReadParts();
    // The lines follow from the range and the parts' extents alone: while
    // those stay, the lines of the last drawing are the lines.
    std::vector<double>& key = keyScratch_;
    // Two numbers for the range and three for each part, so four parts make a key of 14. Anything
    // new that influences DrawLayers must be added to the key, or stale lines would stay on the
    // chart.
    key.resize(2 + 3 * parts_.size());
    key[0] = ymin;
    key[1] = ymax;
    for (size_t i = 0; i < parts_.size(); ++i) {
      const TTPPart& part = parts_[i];
      key[2 + 3 * i] = part.Extent;
      key[3 + 3 * i] = part.Layer ? 1 : 0;
      key[4 + 3 * i] = part.HasR ? 1 : 0;
    }
    // Compared by their bits: the same bits give the same lines (0 and -0 differ).
    const bool same = background.Valid && key.size() == background.Key.size() &&
                      std::memcmp(key.data(), background.Key.data(), key.size() * sizeof(double)) == 0;
    if (!same) {
      // Forces EndBackground to fill the series again even if the new drawing has as many lines as
      // the last.
      background.Filled.clear();
      background.W = DrawLayers(background.Lines, ymin, ymax);
      // The swap hands the new key to the cache and keeps the old storage as scratch space for the
      // next drawing.
      background.Key.swap(key);
      background.Valid = true;
    }
  } else {
    background.Lines.clear();
    background.Filled.clear();
    background.W = 0;
    background.Valid = false;
  }
  EndBackground(mode);
  return background.W;
}

// Takes the extents on the scale chosen by sdScale_, which must be set beforehand. HasR comes from
// the plain resistance and decides on hatching; Rcor is the value the profile adds up, and the two
// are tested separately.
void TBCTPDiagram::ReadParts() {
  Traversal(*component_, parts_);
  for (TTPPart& part : parts_) {
    if (!part.Layer) {
      part.Extent = AirSpaceExtent(*component_, sdScale_);
      continue;
    }
    part.Extent = LayerExtent(*part.Layer, sdScale_);
    part.HasR = !Missing(part.Layer->GetR());
    part.Rcor = part.Layer->GetRcor();
  }
}

double TBCTPDiagram::DrawLayers(std::vector<TBackgroundLine>& lines, double ymin, double ymax) {
  lines.clear();
  double w = 0;
  for (const TTPPart& part : parts_) {
    // An air space of unknown height leaves the positions behind it unknown, so nothing is drawn
    // and the width is 0.
    if (!part.Layer && Missing(part.Extent)) return 0;
    w += part.Extent;
  }
  // Nothing has an extent: no background and no profile.
  if (!(w > 0)) return 0;
  // The inner surface is at 0. Each later boundary lies at the sum of the extents before it: parts
  // of 0.02 and 0.15 end at 0.02 and 0.17.
  AddBackgroundLine(lines, 0, ymin, 0, ymax, clBlack, kLineWidth);
  double x = 0;
  bool rising = true;
  for (const TTPPart& part : parts_) {
    const double e = part.Extent;
    if (!part.Layer) {
      x += e;
      AddBackgroundLine(lines, x, ymin, x, ymax, clBlack, kLineWidth);
      continue;
    }
    // A layer without a resistance gets neither hatching nor a boundary line, but x still moves on
    // by its extent.
    if (part.HasR) {
      HatchStrokes(x, x + e, ymin, ymax, w, rising, strokes_);
      for (const TSegment& s : strokes_) AddBackgroundLine(lines, s.X1, s.Y1, s.X2, s.Y2, kHatchColour, 1);
      // The direction turns after hatched layers alone, so two hatched neighbours stay
      // distinguishable even with an unhatched part between them.
      rising = !rising;
      AddBackgroundLine(lines, x + e, ymin, x + e, ymax, clBlack, kLineWidth);
    }
    x += e;
  }
  return w;
}

// Returns nothing when a needed input is missing. With the inputs present it returns the heat and
// vapour fluxes, even if the component has no width and no curve is drawn.
std::optional<TTPFluxes> TBCTPDiagram::ComputeProfile(TTPMode mode) {
  TCatBCMultylayerItem* item = component_;
  if (!item) return std::nullopt;
  TDM_CatBCMultyLayer& m = module_;
  const bool p = mode == TTPMode::P;
  // Must be set before DrawLayerBackground, whose ReadParts uses it. The temperature chart keeps
  // to real thickness.
  sdScale_ = p && m.PF_DrawInSd->GetAsBoolean();
  const double ti = fields_.Value(p ? m.PFC_PLeftT : m.PFC_TLeftT);
  double te = fields_.Value(p ? m.PFC_PRightT : m.PFC_TRightT);
  // Runs before U, Ri and the other component values are read, so that they reflect the formulas.
  item->EvaluateFormulasUnlessHeld();
  const double u = item->GetU(), ri = item->Ri;
  const int32_t typ = item->GetTyp();
  const bool flat = IsFlatRoofTyp(typ), ground = typ == bcPG || typ == bcPGP || typ == bcSZG;
  const double hwp = item->GetHWP();
  if (Missing(u) || Missing(ti) || Missing(te) || Missing(ri) || (flat && Missing(hwp))) return std::nullopt;
  // Both pressures use the air temperatures entered. This has to stay above the lines that may
  // replace te with the ground's temperature.
  const double pi = PartialVapourPressure(ti, fields_.Value(m.PF_Fii));
  const double pe = PartialVapourPressure(te, fields_.Value(m.PF_Fie));

  TQKChart& chart = Chart(mode);
  TChartSeries* line = p ? S_TP : S_T;
  TChartSeries* marks = p ? S_TPPoints : S_TPoints;
  TChartSeries *ps = nullptr, *psPoints = nullptr, *pp = nullptr, *ppPoints = nullptr;
  if (p) {
    ps = S_Ps;
    psPoints = S_PsPoints;
    pp = S_Pi;
    ppPoints = S_PiPoints;
  }
  for (TChartSeries* s : {line, marks, ps, psPoints, pp, ppPoints})
    if (s) s->Clear();

  // The ground's temperature lies behind a ground component; its profile
  // runs between it and the room's.
  double tg = kNoValueFloat;
  // The ground temperature function is optional. Without it, or without a value from it, the
  // profile runs to the entered outside temperature.
  if (ground && m.GroundTemperature) tg = m.GroundTemperature(typ, ti);
  if (ground && !Missing(tg)) te = tg;
  double tlo = std::min(ti, te), thi = std::max(ti, te);
  // Equal temperatures would give a range of no height: 20 on both sides is widened to 19 to 21.
  // The fluxes still use the real values.
  if (tlo == thi) {
    tlo -= 1;
    thi += 1;
  }
  // A difference of 40 degrees and a U of 0.25 give a flux of 10. It is positive when heat leaves
  // the room, and the profile subtracts it times the resistance passed.
  const double q = MulValues(ti - te, u);
  const double g = MulValues(Missing(pi) || Missing(pe) ? kNoValueFloat : pi - pe, item->GetUp());

  // The pressure chart's background reaches lower by 40 percent of the range: from -20 to 20 it
  // starts at -36.
  const double ymin = p ? tlo - 0.4 * (thi - tlo) : tlo;
  const double w = DrawLayerBackground(mode, ymin, thi);
  if (p) {
    // Up to the warmer side's saturation pressure, which bounds every curve.
    chart.RightAxis.AutomaticMaximum = false;
    chart.RightAxis.Maximum = VapourSaturationPressure(thi);
  }
  // The fluxes are still returned, so the condensation check can run for a component with no
  // width.
  if (!(w > 0)) return TTPFluxes{q, g};

  // The state of the walk: the position, the heat and vapour resistances passed so far counted
  // from the room air, and the weight given to the heat resistance of the parts to come.
  double x = 0, r = 0, rp = 0, k = 1;
  // Once a vapour resistance is missing the sum stays missing, so the partial pressure has no
  // value from there outwards while the temperature goes on.
  const auto addRp = [&rp](double v) { rp = Missing(rp) || Missing(v) ? kNoValueFloat : rp + v; };
  const auto pAt = [&pi, &g](double rpSum) { return Missing(rpSum) || Missing(g) ? kNoValueFloat : pi - rpSum * g; };
  const auto saturation = [](double t) { return Missing(t) ? kNoValueFloat : VapourSaturationPressure(t); };

  // Draws the air layer before the inner surface, from a fixed share of the width left of 0 up to
  // 0. InnerZoneShare runs from the air value at 0 to the surface value at 1. The last step lands
  // on x = 0, and its values are reused for the two pressure points there.
  const auto innerZone = [&](double ta, double pa, double ts, double psurf) {
    const double x0 = -kAirZoneShare * w;
    AddPoint(line, x0, ta);
    AddPoint(marks, x0, ta);
    AddPoint(ps, x0, saturation(ta));
    AddPoint(psPoints, x0, saturation(ta));
    AddPoint(pp, x0, pa);
    AddPoint(ppPoints, x0, pa);
    double t = ta, pv = pa;
    for (int32_t i = 1; i <= kAirZoneSteps; ++i) {
      const double xi = x0 + i * (kAirZoneShare / kAirZoneSteps) * w;
      t = ta + InnerZoneShare(i) * (ts - ta);
      pv = Missing(pa) || Missing(psurf) ? kNoValueFloat : pa + InnerZoneShare(i) * (psurf - pa);
      AddPoint(line, xi, t);
      AddPoint(ps, xi, saturation(t));
      AddPoint(pp, xi, pv);
    }
    AddPoint(psPoints, 0, saturation(t));
    AddPoint(ppPoints, 0, pv);
  };
  // The counterpart behind the outer surface, starting at w. OuterZoneShare is measured from the
  // outside air: a share of 1 would give the surface value and 0 the air value.
  const auto outerZone = [&](double ts, double psurf, double ta, double pa) {
    AddPoint(line, w, ts);
    for (int32_t i = 1; i <= kAirZoneSteps; ++i) {
      const double xi = w + i * (kAirZoneShare / kAirZoneSteps) * w;
      const double t = ta - OuterZoneShare(i) * (ta - ts);
      const double pv = Missing(pa) || Missing(psurf) ? kNoValueFloat : pa - OuterZoneShare(i) * (pa - psurf);
      AddPoint(line, xi, t);
      AddPoint(ps, xi, saturation(t));
      AddPoint(pp, xi, pv);
    }
    AddPoint(marks, (1 + kAirZoneShare) * w, ta);
    AddPoint(psPoints, (1 + kAirZoneShare) * w, saturation(ta));
  };
  const auto layerStep = [&](const TTPPart& part) {
    const double rl = part.Rcor;
    const double e = part.Extent;
    // A layer without a resistance changes nothing but still takes its place.
    if (Missing(rl)) {
      x += e;
      return;
    }
    if (p) {
      const int32_t n = SaturationSteps(e, w);
      // Temperature runs straight through a layer but saturation pressure does not, so its curve
      // gets points in between. With n = 4, step 2 lies at half the extent and half the
      // resistance. It must run before r and x move on, as it starts from the layer's inner face.
      for (int32_t j = 1; j <= n; ++j) AddPoint(ps, x + j * e / n, saturation(ti - (r + j * k * rl / n) * q));
    }
    r += k * rl;
    if (p) addRp(part.Layer->GetRpcor());
    x += e;
    // Values at the layer's outer face follow from the sums since the room air, not from the
    // previous point. With ti 20, a flux of 10 and a resistance of 0.13 passed, t is 18.7.
    const double t = ti - r * q, pv = pAt(rp);
    AddPoint(line, x, t);
    AddPoint(marks, x, t);
    AddPoint(pp, x, pv);
    AddPoint(ppPoints, x, pv);
    AddPoint(psPoints, x, saturation(t));
  };

  if (ground) {
    // Against the ground q is that to the ground's temperature, and the
    // inner surface has the fixed resistance of the ground profile.
    const double tsi = ti - kGroundProfileRsi * q;
    r = kGroundProfileRsi;
    rp = 0;
    // The same pressure is passed for air and surface, so the pressure stays level in this zone.
    innerZone(ti, pi, tsi, pi);
    AddPoint(line, 0, tsi);
    AddPoint(marks, 0, tsi);
    for (const TTPPart& part : parts_) layerStep(part);
    // Ends at the last layer: there is no outside air behind the component, so no outer zone is
    // drawn.
    return TTPFluxes{q, g};
  }

  const double tsi = ti - ri * q;
  const double rpi = item->Rpi;
  const double psi = pAt(rpi);
  // The walk starts with the inner surface resistances already counted, so the first layer begins
  // at the surface temperature.
  r = ri;
  rp = Missing(rpi) ? kNoValueFloat : rpi;
  innerZone(ti, pi, tsi, psi);
  if (!flat) {
    AddPoint(line, 0, tsi);
    AddPoint(marks, 0, tsi);
  }
  for (const TTPPart& part : parts_) {
    if (part.Layer) {
      layerStep(part);
      continue;
    }
    // The air space of a flat roof; a ventilated one lets the layers above
    // it count less or not at all.
    x += part.Extent;
    // From here on k weights the heat resistance of the air space and of the layers beyond it: at
    // 0.5 a resistance of 2 adds 1. Layers on the room side were added with k = 1, so the order of
    // the parts matters. Vapour resistances are not weighted.
    k = AirSpaceFactor(typ, hwp);
    const double rwp = item->RWP;
    // A missing heat resistance adds nothing, whereas a missing vapour resistance ends the
    // pressure curve through addRp.
    if (!Missing(rwp)) r += k * rwp;
    if (p) addRp(item->RpWP);
    const double t = ti - r * q, pv = pAt(rp);
    AddPoint(line, x, t);
    AddPoint(marks, x, t);
    AddPoint(pp, x, pv);
    AddPoint(ppPoints, x, pv);
  }
  // After the last part r holds the resistance up to the outer surface; the outer zone bridges
  // what is left to the outside air.
  outerZone(ti - r * q, pAt(rp), te, pe);
  return TTPFluxes{q, g};
}

void TBCTPDiagram::DrawTemperatureChart() {
  TDM_CatBCMultyLayer& m = module_;
  // Hidden first, so the warning does not linger when the profile cannot be computed or an input
  // is missing.
  m.PFL_CondensationWarrning->SetVisible(false);
  const std::optional<TTPFluxes> fluxes = ComputeProfile(TTPMode::T);
  if (fluxes && m.PFL_CondensationWarrning->GetEnabled()) {
    const double ti = fields_.Value(m.PF_Ti), phi = fields_.Value(m.PF_Fii);
    if (!Missing(phi) && !Missing(ti) && !Missing(fluxes->Q)) {
      // The check uses its own surface resistance, not the component's Ri. The warning shows when
      // the saturation pressure at that surface temperature is below the vapour pressure of the
      // room air, which is when water would condense there.
      const double ts = ti - kCondensationCheckRsi * fluxes->Q;
      m.PFL_CondensationWarrning->SetVisible(VapourSaturationPressure(ts) < PartialVapourPressure(ti, phi));
    }
  }
  // Puts the two fixed series at the end of the list, over the background lines, where
  // BeginBackground looks for them next time.
  chartT_.BringSeriesToFront(2);
  ShowTemperatureValues();
}

// Kept apart from the drawing, so switching the labels needs no new profile.
void TBCTPDiagram::ShowTemperatureValues() {
  ShowSeriesMarks(*S_TPoints, false, module_.PF_ShowTValuesT->GetAsBoolean(), false);
}

void TBCTPDiagram::DrawPressureChart() {
  TCatBCMultylayerItem* item = component_;
  if (!item) return;
  TDM_CatBCMultyLayer& m = module_;
  const int32_t typ = item->GetTyp();
  // Stays false when one of the refusals below applies; each of them selects the message that
  // explains it.
  pressureShown_ = false;
  // Ground components have no pressure chart, so the ground branch of ComputeProfile serves the
  // temperature chart.
  if (typ == bcPG || typ == bcPGP || typ == bcSZG) {
    m.PFC_Warning->SetQKField(m.PFL_WrongWallKind);
    return;
  }
  if (!item->HasCompleteVapourData()) {
    m.PFC_Warning->SetQKField(m.PFL_WrongRpData);
    return;
  }
  pressureShown_ = true;
  ComputeProfile(TTPMode::P);
  chartP_.BringSeriesToFront(6);
  ShowPressureCurves();
}

void TBCTPDiagram::ShowPressureCurves() {
  TDM_CatBCMultyLayer& m = module_;
  ShowSeriesMarks(*S_TPPoints, false, m.PF_ShowTValuesP->GetAsBoolean(), false);
  ShowSeriesMarks(*S_PiPoints, false, m.PF_ShowPiValuesP->GetAsBoolean(), false);
  ShowSeriesMarks(*S_PsPoints, false, m.PF_ShowPSValuesP->GetAsBoolean(), false);
  // A curve that is switched off gets clNone and stays in the chart, so the fixed order and the
  // count of 6 still hold. The points take the colour of their curve, replacing the one given in
  // the constructor.
  const TColor t = m.PF_ShowTOnP->GetAsBoolean() ? clRed : clNone;
  const TColor ps = m.PF_ShowPsOnP->GetAsBoolean() ? clBlue : clNone;
  const TColor pv = m.PF_ShowPiOnP->GetAsBoolean() ? clGreen : clNone;
  S_TP->SeriesColor = S_TPPoints->SeriesColor = t;
  S_Ps->SeriesColor = S_PsPoints->SeriesColor = ps;
  S_Pi->SeriesColor = S_PiPoints->SeriesColor = pv;
}

}  // namespace hqz
