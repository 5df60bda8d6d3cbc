#pragma once
// One layer of a multilayer component: a material named by its display
// symbol and a thickness given as a formula text. Everything else (λ, δ,
// R, Z, Sd) follows from the material, the owner component's humidity
// condition and type; the component's calculation writes the corrected R and
// Z back (Rcor, Rpcor).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "catalogs/physics/base/formula_input.h"
#include "project/items/project_item.h"

namespace hqz {

class TPropertyTable;

class TCatMatItem0;
class TCustomBC0;
class TCustomErrorsWriter;
class TObjectCollection;

// Z of an air layer 1 m thick: Sd = Rp / kRpPerSd.
inline constexpr double kRpPerSd = 1388.888888888889;
inline constexpr double kMaxMi = 9999999;

class TDatMatLayer : public TDatProjectItem {
  HQZ_CLASS(TDatMatLayer)
 public:
  static void Publish(TPropertyTable& t);
  TDatMatLayer();

  // The component the layer belongs to and its layer list (neither owned);
  // the component sets them.
  void SetOwnerLinks(TCustomBC0* component, TObjectCollection* layers);
  TCustomBC0* Component() const { return component_; }
  TObjectCollection* Layers() const { return layers_; }

  // The linked material (not owned), linked again first when the layer is
  // outdated; null when the display symbol names no material.
  TCatMatItem0* GetMaterial() const;
  // Accepts only a material item; links it and takes its symbol.
  void SetMaterial(TCatItem* item);
  TCatItem* GetCatItem() const override;
  void RelinkCatItem() override { Link(); }

  // The thickness formula, evaluated with the layer variables of PhysicsGlobals().
  const std::string& GetForD() const { return forD_.GetText(); }
  void SetForD(const std::string& text);
  // Written directly: sets the value and writes the text with 4 decimals.
  void SetD(double value);
  // What a field evaluated the thickness formula to: the value alone, the
  // text kept (it is what the layer stores).
  void SetEvaluatedD(double value);

  // The material's imposed thickness when it has one, else the layer's.
  double GetD() const;
  double GetLambda() const;
  double GetDelta() const;
  double GetMi() const;
  double GetRo() const;
  double GetCW() const;
  double GetR() const;
  double GetRp() const;
  // What the component's calculation reads of the layer at Index of its
  // list, with one look at the material.
  struct TPassValues {
    double R, Rp, D;
    int32_t MaterialTyp;
  };
  TPassValues PassValues(int32_t index) const;
  // R and Z for the layer at Index of its list (the calculation knows it).
  double ResistanceAt(int32_t index) const;
  double VapourResistanceAt(int32_t index) const;
  double GetSd() const;
  double GetSdcor() const;
  double GetLambdacor() const;
  bool HasRWithoutRp() const;
  double GetRcor() const;
  double GetRpcor() const;

  // The linked material's description; empty when not linked.
  std::string GetMaterialDescription() const;
  const std::string& GetRemarks() const { return Remarks; }
  void SetRemarks(const std::string& text) { Remarks = text; }

  // A linked homogeneous material whose conductivity for the component's
  // humidity condition is 0.
  bool HasZeroLambda() const;
  // A linked homogeneous material without a conductivity for the
  // component's humidity condition, or with a negative one.
  bool HasMissingLambda() const;
  // The same test for a material not yet linked (the symbol being typed).
  static bool LambdaUnusable(const TCatMatItem0* material, int32_t humCond);
  // The humidity condition of the layer's component (average without one).
  int32_t GetHumCond() const { return HumCond(); }
  // The layer's own faults: a missing thickness, a material the catalogues
  // do not know, a conductivity that is missing, negative or 0 (any of them
  // would leave the layer out of U).
  int32_t AddErrors(TCustomErrorsWriter* writer) override;

  // The thickness formula evaluated again, the material linked again, the
  // component told.
  void NotifyChanged() override;
  void ResetCalc() override;

  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The results form: the current values of the layer. A layer read from
  // it keeps the values read (D, Lambda, Delta, Ro, R, Rcor, Rp, Rpcor, CW)
  // and writes them again.
  static constexpr int kResultCount = 9;
  using TResultValues = std::array<double, kResultCount>;
  TResultValues CurrentResults() const;
  const std::optional<TResultValues>& ReadResults() const { return readResults_; }
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  int32_t HumCond() const;
  int32_t ComponentTyp() const;
  int32_t IndexInList() const;
  // Evaluates the thickness formula again, looks the display symbol up and
  // takes the material's type and imposed thickness.
  void Link();

  TFormulaInput forD_;
  mutable TCatMatItem0* material_ = nullptr;  // not owned
  mutable bool linked_ = false;
  TCustomBC0* component_ = nullptr;      // not owned
  TObjectCollection* layers_ = nullptr;  // not owned
  std::optional<TResultValues> readResults_;
};

}  // namespace hqz
