#pragma once
// The multilayer component (class id 602): layers of materials in one or more
// cross-sections, from which U, the total resistance R and the total vapour
// resistance Rp are computed (after EN ISO 6946 or PN-91/B-02020, with
// ventilated air layers, the air space of a flat roof and, for components
// against the ground, an equivalent ground resistance after EN ISO 13370 or
// the tables of PN-B-03406). All results are those of the current cross.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/resistance_tables.h"
#include "core/base/core_globals.h"

namespace hqz {

class TPropertyTable;

class TCatMatItem0;
class TDatMatLayer;

// One cross-section: its share and two layer lists (list 1 the component's
// layers, for a flat roof its ceiling part; list 2 the roof deck of a flat roof).
class TBCCross : public TLinesItem {
  HQZ_CLASS(TBCCross)
 public:
  TBCCross();
  ~TBCCross() override;

  TFormulaInput ForL_A;
  std::string GetSymbol() const override { return symbol_; }
  void SetSymbol(const std::string& text) override;
  TObjectCollection& List1() const { return *list1_; }
  TObjectCollection& List2() const { return *list2_; }
  void SetLists(std::unique_ptr<TObjectCollection> list1, std::unique_ptr<TObjectCollection> list2);

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string symbol_;
  std::unique_ptr<TObjectCollection> list1_, list2_;
};

class TCatBCMultylayerItem final : public TCatBCItem {
  HQZ_CLASS(TCatBCMultylayerItem)
 public:
  static void Publish(TPropertyTable& t);
  TCatBCMultylayerItem();
  ~TCatBCMultylayerItem() override;

  bool IsMultilayer() const override { return true; }
  bool HeterogenousConstr = false;

  // The inputs held as formula texts.
  TFormulaInput ForBPG;  // width of the second floor zone, m
  TFormulaInput ForD_Z;  // top of the floor to the groundwater table, m
  TFormulaInput ForHSG;  // depth below ground level, m
  TFormulaInput ForHWP;  // mean height of the air space of a flat roof, m
  TFormulaInput ForHorizInsulationLength, ForHorizInsulationThickness;
  TFormulaInput ForVertInsulationLength, ForVertInsulationThickness;
  std::string HorizInsulationDisplaySymbol, VertInsulationDisplaySymbol;

  // The adjacent component's display symbol: for a wall against the ground
  // its basement floor, for a basement or second-zone floor its wall, for a
  // floor on ground its external wall. Each setter takes the text only for
  // its own types.
  const std::string& AdjacentDisplaySymbol() const { return adjacent_; }
  void SetPGPiwBySZGDisplaySymbol(const std::string& text);
  void SetSZGOnPGPiwDisplaySymbol(const std::string& text);
  void SetSZOnPGDisplaySymbol(const std::string& text);
  void SetTyp(int32_t value) override;

  // ---- crosses and layers ----
  int32_t CrossCount() const { return static_cast<int32_t>(crosses_.size()); }
  TBCCross* Cross(int32_t index) const;
  // Appends a cross with the first free name ("A".."Z", then "ZA"...).
  TBCCross* AddCross();
  int32_t CurrentCrossIndex() const { return currentCross_; }
  void SetCurrentCross(int32_t index);
  // List 1 and list 2 of the current cross (cross "A" created when none exists).
  TObjectCollection& CurrentLayers();
  TObjectCollection& CurrentRoofLayers();
  // Appends a layer of the material display symbol and thickness formula to a list of the current cross.
  TDatMatLayer* AddLayer(TObjectCollection& list, const std::string& displaySymbol, const std::string& forD);
  // Every layer of both lists knows the component and its list.
  void SetSubItemOwners();
  // The item, then (below Limit) the layers of the current cross one level
  // further down, in the order the files keep them: list 2, then list 1.
  void ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback) override;
  // Makes the crosses one cross "A" holding the two lists read (the older forms).
  void SetSingleCross(std::unique_ptr<TObjectCollection> list1, std::unique_ptr<TObjectCollection> list2);

 private:
  // The sums of one layer pass; by the marker of a ventilated air layer
  // being raised already: [0] before, [1] after.
  // (What every calculation reads comes first.)
  struct TPass {
    double R = 0, Rp = 0;
    // Thickness, and thickness and resistance of the insulating layers.
    double D = 0, DInsul = 0, RInsul = 0;
    bool SlightlyVentilated = false, WellVentilated = false;
    // A layer with a resistance but without a thickness.
    bool ThicknessMissing = false;
    double SlightlyR[2] = {0, 0}, SlightlyRp[2] = {0, 0};
    double WellR[2] = {0, 0}, WellRp[2] = {0, 0};
  };

 public:
  // ---- results of the calculation ----
  double RL = kNoValueFloat, R = kNoValueFloat, Rp = kNoValueFloat, Ri = kNoValueFloat, Re = kNoValueFloat;
  double Rpi = kNoValueFloat, Rpe = kNoValueFloat, RWP = kNoValueFloat, RpWP = kNoValueFloat;
  double RPD = kNoValueFloat, RPDcor = kNoValueFloat, RpPDcor = kNoValueFloat, RStr = 0, RpStr = 0;
  double DStr = kNoValueFloat;

 private:
  // What every calculation reads and writes beside the results, kept
  // together behind them: what the layers were read for, the surface
  // resistances, and the passes of list 1 and list 2 (list 1 first).
  double dInsul_ = kNoValueFloat, rInsul_ = kNoValueFloat;
  uint32_t layersStamp_ = 0;
  int32_t layersTyp_ = kNoValueInt, layersHumCond_ = kNoValueInt, layersUNorm_ = kNoValueInt;
  bool layersRead_ = false;
  // The results are those of the layers read and depend on nothing else.
  bool resultsOfLayers_ = false;
  // The surface resistances of the type under the U norm read for.
  TSurfaceResistances surface_{}, vapour_{};
  TPass passes_[2];

 public:
  double GetSdWP() const { return IsNoValueFloat(RpWP) ? kNoValueFloat : RpWP * 0.00072; }
  double GetDInsul() override;
  double GetRInsul() override;
  double GetDforLadd() override;
  // D_Z when its text is set; otherwise under EN 12831 from the project's
  // ground and groundwater levels; else no value.
  double GetZ() const;
  double GetBPG() const { return ForBPG.GetValue(); }
  double GetHSG() const { return ForHSG.GetValue(); }
  double GetHWP() const { return ForHWP.GetValue(); }

  // The adjacent component and the edge-insulation materials (not owned).
  TCatBCItem* GetAdjacent();
  TCatMatItem0* GetHorizInsulation();
  TCatMatItem0* GetVertInsulation();
  bool HasHorizInsulation();
  bool HasVertInsulation();
  // The thermal resistance of the edge insulation (its material for the
  // component's type, humidity condition and thickness); no value without it.
  double GetHorizInsulationR();
  double GetVertInsulationR();
  // U (brought up to date) and Ri both have values; the formulas are
  // evaluated first. What the component's diagram needs.
  bool HasUAndRi();
  // HasUAndRi, and no layer of list 1 (for flat roofs, nor of list 2) has a
  // resistance without a vapour resistance.
  bool HasCompleteVapourData();

  void LayersChanged() override;
  double LayerRcor(const TDatMatLayer* layer) override;
  double LayerRpcor(const TDatMatLayer* layer) override;

  // The calculation with a room's ground parameters (each may be no value):
  // Zgw to the groundwater table, Z below ground, P exposed perimeter, A
  // area. The caller reads U and then calls ResetCalc, so that the next
  // read computes the component's own values again.
  void CalculateU(double zgw, double z, double p, double a);

  void EvaluateFormulas() override;
  void NotifyChanged() override;
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The calculation's values of the results form: BPG, Z, HSG, HWP, RPD,
  // RWP, RpWP, RPDcor, RpPDcor, RStr, RpStr, Ri, Re, RL, R, Rpi, Rpe, Rp.
  static constexpr int kResultCount = 18;
  using TCalcResults = std::array<double, kResultCount>;
  TCalcResults CurrentCalcResults();
  // What a component read from a results file holds of them (it writes them again).
  const std::optional<TCalcResults>& ReadCalcResults() const { return readCalcResults_; }
  // Adds the results of the calculation and the layers of the current cross;
  // read back, the insulation symbols, thicknesses and lengths, the adjacent
  // symbol and the layers become the component's own.
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  int32_t CheckOwnFields(TCustomErrorsWriter& writer) override;
  void CalculateValues() override {
    if (!(resultsOfLayers_ && LayersCurrent(GetTyp())))
      Compute(kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat);
  }

 private:
  // What the calculation reads of one layer, with its corrected R and Z.
  struct TLayerValues {
    double R, Rp, D;
    int32_t MaterialTyp;
    double Rcor, Rpcor;
  };
  // The values of the layers of one list and their pass, read from the
  // layers and their materials once and again when the data changed
  // (DataVersion, raised by every edit), the component's type or humidity
  // condition changed, or a layer, a layer list or the current cross told
  // the component (LayersChanged).
  struct TLayerArray {
    std::vector<const TDatMatLayer*> Layers;
    std::vector<TLayerValues> Values;
    const TLayerValues* Find(const TDatMatLayer* layer) const;
  };
  // Brings the layers up to date and writes the results unless those of the layers are current.
  void Compute(double zgw, double z, double p, double a);
  void ComputeResults(int32_t typ, double zgw, double z, double p, double a);
  // Brings both arrays in line with the lists of the current cross.
  void ReadLayers(int32_t typ);
  bool LayersCurrent(int32_t typ) const {
    return layersRead_ && layersTyp_ == typ && layersHumCond_ == GetHumCond() &&
           layersStamp_ >= CoreGlobals().DataVersion && layersUNorm_ == PhysicsGlobals().UNorm;
  }
  static void FillLayerArray(TObjectCollection& list, TLayerArray& array);
  const TLayerValues* CorrectedValues(const TDatMatLayer* layer);
  static void LayerPass(TLayerArray& array, TPass& pass);
  void AirLayerRules(TLayerArray& array, TPass& pass) const;
  // The layers of one list with their record's prefix, and the message
  // NoLayersMsg when none is filled; gives the number of failed checks.
  int32_t CheckLayers(TObjectCollection& list, int fieldStrId, uint32_t noLayersMsg, TCustomErrorsWriter& writer);
  // What one calculation sums up; the results are written from it once.
  struct TSums {
    double D = 0, DInsul = 0, RInsul = 0;
    bool ThicknessMissing = false;
    // The last list processed held a well-ventilated air layer.
    bool WellVentilatedSeen = false;
    double RL = 0, Rp1 = 0;
    double Ri = kNoValueFloat, Re = kNoValueFloat, Rpi = kNoValueFloat, Rpe = kNoValueFloat;
    // The groundwater factor the total resistance is divided by.
    double K = 1;
    double RWP = kNoValueFloat, RpWP = kNoValueFloat, RPDcor = kNoValueFloat, RpPDcor = kNoValueFloat;
    double DStr = kNoValueFloat;
  };
  void GroundResistance(double zgw, double z, double p, double a, TSums& sums);
  void FlatRoof(TSums& sums) const;
  void Totals(int32_t typ, const TSums& sums);
  TCatMatItem0* FindMaterial(const std::string& symbol) const;

  std::vector<std::unique_ptr<TBCCross>> crosses_;
  int32_t currentCross_ = 0;
  std::string adjacent_;
  TLayerArray layers1_, layers2_;
  std::optional<TCalcResults> readCalcResults_;
};

}  // namespace hqz
