#pragma once
// The temperature and vapour-pressure diagram of a multilayer component:
// the temperature chart and the chart of temperature, saturation pressure
// and partial vapour pressure from the inside air through every layer to the
// far side, over the layers' hatched background, and the check whether
// vapour condenses on the inner surface. The inputs are the fields of the
// multilayer module's R_TPChart; the window shows what this draws.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "catalogs/physics/diagram/tp_field_values.h"
#include "catalogs/physics/diagram/tp_profile.h"
#include "controls/chart/chart_series.h"
#include "core/drawing/canvas.h"

namespace hqz {

class TCatBCMultylayerItem;
class TDM_CatBCMultyLayer;
class TQKChart;
class TChartSeries;
class TDatMatLayer;

enum class TTPMode : uint8_t { T, P };

// The heat flux density q (W/m²) and the vapour flux density g of a profile.
struct TTPFluxes {
  double Q, G;
};

// One part of the component in the order the diagram crosses it, with what
// a drawing reads of it: a layer, or the air space of a flat roof.
struct TTPPart {
  const TDatMatLayer* Layer;  // null: the air space
  // In the scale drawn; a layer's missing extent is 0, the air space's stays missing.
  double Extent = 0;
  bool HasR = false;
  double Rcor = 0;
};

class TBCTPDiagram {
 public:
  // Gives both charts (not owned) their settings and fixed series.
  TBCTPDiagram(TDM_CatBCMultyLayer& module, TQKChart& chartT, TQKChart& chartP);
  TBCTPDiagram(const TBCTPDiagram&) = delete;
  TBCTPDiagram& operator=(const TBCTPDiagram&) = delete;

  TDM_CatBCMultyLayer& Module() const { return module_; }
  TQKChart& ChartT() const { return chartT_; }
  TQKChart& ChartP() const { return chartP_; }
  TQKChart& Chart(TTPMode mode) const { return mode == TTPMode::T ? chartT_ : chartP_; }

  // The fixed series, owned by their charts: the temperature line and
  // points of each chart, the saturation and partial pressure lines and points.
  TChartSeries *S_T = nullptr, *S_TPoints = nullptr;
  TChartSeries *S_TP = nullptr, *S_TPPoints = nullptr, *S_Ps = nullptr, *S_PsPoints = nullptr, *S_Pi = nullptr,
               *S_PiPoints = nullptr;

  // The component drawn (not owned; null: none, nothing is drawn).
  TCatBCMultylayerItem* Component() const { return component_; }
  void SetComponent(TCatBCMultylayerItem* component) { component_ = component; }

  // Draws the profile of the mode into its chart and gives q and g; nothing
  // (the chart keeps what it showed) when U, the temperatures, Ri or a flat
  // roof's air-space height have no value.
  std::optional<TTPFluxes> ComputeProfile(TTPMode mode);
  // The background of the layers between Ymin and Ymax in the mode's chart;
  // gives the component's extent W (0: nothing drawn, the profile neither).
  double DrawLayerBackground(TTPMode mode, double ymin, double ymax);
  // The temperature chart with the condensation check, which shows or hides
  // PFL_CondensationWarrning of the module.
  void DrawTemperatureChart();
  // The pressure chart, or for a ground component or one without vapour
  // data the message PFC_Warning points at instead.
  void DrawPressureChart();
  // The value labels of the temperature chart's points by PF_ShowTValuesT.
  void ShowTemperatureValues();
  // The curves of the pressure chart shown or hidden (clNone) and their
  // points' value labels, by the switches of page P.
  void ShowPressureCurves();
  // After DrawPressureChart: the chart is shown (else its message).
  bool PressureChartShown() const { return pressureShown_; }

 private:
  // The fixed series of a mode's chart, in their order.
  std::span<TChartSeries* const> FixedSeries(TTPMode mode) const;
  // The background is drawn between these two: the lines are gathered
  // first and then put into the chart's series in one pass, which also
  // removes the series that are neither fixed nor a line of it.
  void BeginBackground(TTPMode mode);
  void EndBackground(TTPMode mode);
  // Reads the parts of the component once per drawing.
  void ReadParts();
  // A line as its series takes it.
  struct TBackgroundLine {
    TChartValues Points;
    TColor Colour = clBlack;
    int Width = 1;
  };
  // The background's lines between Ymin and Ymax into Lines; gives W.
  double DrawLayers(std::vector<TBackgroundLine>& lines, double ymin, double ymax);
  // A line of the background: not in the legend, on the left axis.
  static void AddBackgroundLine(std::vector<TBackgroundLine>& lines, double x1, double y1, double x2, double y2,
                                TColor colour, int width);

  TDM_CatBCMultyLayer& module_;
  TQKChart& chartT_;
  TQKChart& chartP_;
  TCatBCMultylayerItem* component_ = nullptr;
  bool sdScale_ = false;
  bool pressureShown_ = false;
  std::array<TChartSeries*, 2> fixedT_{};
  std::array<TChartSeries*, 6> fixedP_{};
  // The background last drawn in a chart, with what it was drawn from.
  struct TBackground {
    bool Valid = false;
    std::vector<double> Key;
    std::vector<TBackgroundLine> Lines;
    double W = 0;
    // The series Lines were last put into, in their order; emptied when the
    // lines change.
    std::vector<const TChartSeries*> Filled;
  };
  TBackground& Background(TTPMode mode) { return backgrounds_[mode == TTPMode::T ? 0 : 1]; }
  std::array<TBackground, 2> backgrounds_;
  std::vector<double> keyScratch_;
  std::vector<TSegment> strokes_;
  std::vector<TTPPart> parts_;
  TTPFieldValues fields_;
};

}  // namespace hqz
