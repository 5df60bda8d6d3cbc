#pragma once
// Building components as catalogue items: the common part (TCatBCItem) and
// the standard component whose U is typed in (TCatBCStandardItem). Every
// input a field edits is a formula text with its value (TFormulaInput);
// only the texts are stored, and the values follow the texts on every change
// notification. Computed values are brought up to date when they are read.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogs/physics/base/formula_input.h"
#include "catalogs/physics/building/bc_base.h"

namespace hqz {

class TPropertyTable;

class TDatBCWTError;
class TDatDefBCThermalBridge;
class TBCWTRequirements;
class TCustomErrorsWriter;
class TCustomQKDBRecord;
class TObjectCollection;
class TWTErrorsSortedCollection;

// Aligned to a cache line, so that what a binding reads of a component
// (its type, calculation state, flag word and thickness: the base's kind
// values calcDone_, kindFlags_ and kindValue_) lies on one line.
class alignas(64) TCatBCItem : public TCustomBC0 {
  HQZ_CLASS(TCatBCItem)

 private:
  bool formulasEvaluated_ = false;
  uint32_t formulasStamp_ = 0;

 protected:
  double u_ = kNoValueFloat;
  double up_ = kNoValueFloat;

 private:
  // The inputs as last evaluated together.
  TFormulaGroup formulas_;

 public:
  static void Publish(TPropertyTable& t);
  static constexpr uint32_t kFSet = 1;
  static constexpr double kRse = 0.04;
  static constexpr double kDRShutter = 0;
  static constexpr double kRMinThermo = 4;
  static constexpr double kEmisGlass = 0.9;

  TCatBCItem();
  ~TCatBCItem() override;

  std::string AddDescription;
  // The inputs held as formula texts.
  TFormulaInput ForL, ForH;              // imposed length and height, m
  TFormulaInput D_ForGlassShare;         // glass share, %
  TFormulaInput D_ForFGlass;             // glass area, m²
  TFormulaInput D_ForGgl;                // total solar energy transmittance of the glazing
  TFormulaInput D_ForEmis, D_ForSolAbs;  // emissivity and solar absorptance of the outer surface
  TFormulaInput D_ForFshgl;              // shading reduction factor
  // No value "Oblicz", 0 light, 1 heavy.
  int32_t D_ConstrType = kNoValueInt;
  int32_t D_GlTyp = kNoValueInt;
  int32_t D_FshglTyp = kNoValueInt, D_ExternalSurfaceTyp = kNoValueInt, D_CalcNonTransparentQsolTyp = kNoValueInt;

  uint32_t BCFlags() const { return kindFlags_; }
  bool GetFSet() const { return (kindFlags_ & kFSet) != 0; }
  void SetFSet(bool on);

  // ---- computed, brought up to date first ----
  double GetD() {
    if (NeedsRecalc()) Recalculate();
    return kindValue_;
  }
  double GetU() {
    if (NeedsRecalc()) Recalculate();
    return u_;
  }
  double GetUp() {
    if (NeedsRecalc()) Recalculate();
    return up_;
  }
  double GetL() const { return ForL.GetValue(); }
  double GetH() const { return ForH.GetValue(); }
  // L·H when FSet is on and both are set, else no value.
  double GetArea() const;
  double GetGlassShare() const;
  double GetFGlass() const;
  double GetGgl() const;
  int32_t GetGlTyp() const { return D_GlTyp; }
  bool HasGlass() const;
  // The outer surface: the typed values, else those of the external-surface
  // material (emissivity 0.9 and absorptance 0.4 without one).
  double GetEmis() const;
  double GetSolAbs() const;
  // The reduction factor of movable shading: typed (for a shading type
  // other than 0), else that of the shading type, 1 for type 0 or unknown.
  double GetFshgl();
  int32_t GetFshglTyp() const { return IsNoValueInt(D_FshglTyp) ? 0 : D_FshglTyp; }
  int32_t GetExternalSurfaceTyp() const { return IsNoValueInt(D_ExternalSurfaceTyp) ? 0 : D_ExternalSurfaceTyp; }
  // Solar gains through the opaque parts: the stored choice, else the default rule.
  int32_t GetCalcNonTransparentQsolTyp();
  bool IsCalcNonTransparentQsol();
  // Types 1 and 3 always; 4, 11, 12 and 15 when SolAbs exceeds 0.6 and U 2
  // (each counting as exceeded without a value).
  bool CalcNonTransparentQsolByDefault();
  // Of an external door only: the panel, and the frame of what glass and panel leave.
  double GetPanelShare() const;
  double GetFrameShare() const;
  // The orientation code (0..7 the compass points, 8 horizontal, 9 and 10
  // the room's further codes) that applies to the component.
  int32_t NormalizeOrientation(int32_t code) const;
  // The orientation by the direction of heat flow with the temperature on
  // the other side Te and the room temperature Ti.
  int32_t HeatFlowOrientation(int32_t code, double te, double ti) const;
  // The own description when it is set; else the type caption with the
  // thickness and the dimensions in cm, cut to 60 characters.
  std::string GetProductDescription();
  int32_t GetConstrType() const override { return IsNoValueInt(D_ConstrType) ? 1 : D_ConstrType; }
  virtual double GetDforLadd();
  virtual double GetDInsul() { return kNoValueFloat; }
  virtual double GetRInsul() { return kNoValueFloat; }
  bool IsExternalWindowOrDoor() const;
  bool HasFSetAndH() const { return GetFSet() && !IsNoValueFloat(GetH()); }
  bool HasFSetAndL() const { return GetFSet() && !IsNoValueFloat(GetL()); }
  bool HasArea() const { return GetFSet() && !IsNoValueFloat(GetArea()); }

  // The parts of a window or door as the energy calculations ask for them:
  // glazing, frame and panel take the component's U and surface values; a
  // component carries no linear transmittances, shutter or thermal
  // resistance range of its own.
  double GetUglass() { return GetU(); }
  double GetUframe() { return GetU(); }
  double GetUpanel() { return GetU(); }
  double GetPsiglass() const { return kNoValueFloat; }
  double GetPsipanel() const { return kNoValueFloat; }
  double GetRshutter() const { return 0; }
  double GetdRshutter() const { return kDRShutter; }
  double GetRse() const { return kRse; }
  double GetRMinThermo() const { return kRMinThermo; }
  double GetRMaxThermo() const { return 1 / kRMinThermo; }
  double GetEmisGlass() const { return kEmisGlass; }
  double GetEmisFrame() const { return GetEmis(); }
  double GetEmisPanel() const { return GetEmis(); }
  double GetSolAbsFrame() const { return GetSolAbs(); }
  double GetSolAbsPanel() const { return GetSolAbs(); }
  // Components are listed flat.
  int32_t GetTreeLevel() const override { return 0; }

  // ---- calculation ----
  // True while the computed values are not those of the current inputs.
  bool NeedsRecalc() const { return !calcDone_ || NeedsCalc(); }
  // Marks the values outdated.
  void ResetCalc() override { calcDone_ = false; }
  // Re-evaluates every formula text (a descendant adds its own inputs by EvaluateInputs).
  virtual void EvaluateFormulas();
  // EvaluateFormulas unless evaluating again would give the values held.
  void EvaluateFormulasUnlessHeld() {
    if (!formulasEvaluated_ || !formulas_.Holds()) EvaluateFormulas();
  }
  // Marks the item calculated, evaluates the formulas and runs the kind's own step.
  void Recalculate();
  void NotifyChanged() override;

 protected:
  // Evaluates Inputs as inputs of the item, within EvaluateFormulas.
  void EvaluateInputs(std::initializer_list<TFormulaInput*> inputs);

 public:
  // ---- check ----
  // The fields of the component's records, its layers and, with detailed
  // thermal bridges, its default bridges; gives the number of failed checks.
  int32_t AddErrors(TCustomErrorsWriter* writer) override;

  // ---- default thermal bridges ----
  int32_t DefBridgeCount() const;
  TDatDefBCThermalBridge* DefBridge(int32_t index) const;
  // Appends a bridge of the bridge type (the component owns it).
  TDatDefBCThermalBridge* AddDefBridge(int32_t bridgeTyp);
  // The first default bridge of the type, or null.
  TDatDefBCThermalBridge* DefaultBridgeByTyp(int32_t bridgeTyp) const;
  int32_t BridgesViewCount() const { return static_cast<int32_t>(bridgesView_.size()); }
  TDatDefBCThermalBridge* BridgesViewItem(int32_t index) const;
  // Brings the default bridges in line with the bridge types of the
  // component type; Rebuild frees them first.
  void BuildDefaultBridges(bool rebuild);
  void SetTyp(int32_t value) override;

  // ---- WT2008 ----
  double WTUmax = kNoValueFloat;
  // Adds a failure, or merges it into an entry of the same key.
  void AddWTError(int32_t contextTyp, int32_t buildingKind, const std::string& roomName, double area, double te,
                  double ti, const TBCWTRequirements* requirement);
  void ClearWTErrors();
  TWTErrorsSortedCollection& WTErrors() const { return *wtErrors_; }
  // A reset for a new calculation also clears the WT2008 failures and WTUmax.
  void Reset() override;
  void ResetAndRecalc() override;

  bool IsEmpty() const override;
  // A stream of an older signature than the newest of its list (a project
  // file of an older version) ends the common part after D_ConstrType.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The computed values of the results form: U, Up, D, L, H, area,
  // GlassShare, FGlass, Ggl; GlTyp; Emis, SolAbs, Fshgl; FshglTyp,
  // ExternalSurfaceTyp, CalcNonTransparentQsolTyp; RInsul, DInsul.
  struct TResultValues {
    std::array<double, 9> Sizes;
    int32_t GlTyp;
    std::array<double, 3> Surface;
    std::array<int32_t, 3> Typs;
    std::array<double, 2> Insulation;
  };
  // Brought up to date first.
  TResultValues CurrentResults();
  // What a component read from a results file holds of them (it writes them again).
  const std::optional<TResultValues>& ReadResults() const { return readResults_; }
  // The results form: the flag word, the computed values, the default
  // bridges, WTUmax and the WT2008 failures.
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  // The 16-bit form: the flag word, the catalogue item, Typ as a byte, U.
  void Load16(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // The glazing type whose g differs from G by less than 0.005; 0 without one.
  static int32_t GlazingTypOfG(double g);

 protected:
  // Runs Record's field check on Obj with the prefix message (symbol, caption); false on a failure.
  bool CheckRecord(TCustomQKDBRecord* record, TStreamableObject* obj, int messageStrId) const;
  // The kind's own part of the check: its record and what it holds.
  // Gives the number of failed checks.
  virtual int32_t CheckOwnFields(TCustomErrorsWriter& writer) = 0;
  // U as the 16-bit form stored it (read by Load16).
  double OldU = kNoValueFloat;
  // The kind's own step of the calculation.
  virtual void CalculateValues() = 0;
  // The values are current from now on.
  void MarkCalculated();
  bool calculating_ = false;

 private:
  std::unique_ptr<TObjectCollection> defBridges_;
  std::vector<TDatDefBCThermalBridge*> bridgesView_;  // not owning
  std::unique_ptr<TWTErrorsSortedCollection> wtErrors_;
  std::optional<TResultValues> readResults_;
  // The default bridges shown: those outside the ground types.
  void RebuildBridgesView();
};

// A component whose U, Up and thickness are typed in (class id 603).
class TCatBCStandardItem final : public TCatBCItem {
  HQZ_CLASS(TCatBCStandardItem)
 public:
  static void Publish(TPropertyTable& t);
  TFormulaInput ForU, ForUp, ForD;
  TFormulaInput D_ForDforLadd;  // the thickness of the ceiling part of a flat roof
  double GetDforLadd() override;
  void EvaluateFormulas() override;

  // Also its own formula texts blank.
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  int32_t CheckOwnFields(TCustomErrorsWriter& writer) override;
  // U := 1 / (1/U + dRshutter) when U > 0.
  void CalculateValues() override;

 private:
  // The 16-bit form stored the area in place of L: its L text is split
  // into the L and H texts.
  void SplitOldArea(double area);
};

}  // namespace hqz
