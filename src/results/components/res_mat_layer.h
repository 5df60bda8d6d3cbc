#pragma once
// A layer of a multilayer component as the results file gives it back: the
// values the calculation used, and the material of its display symbol in
// the results' own material catalogues.
#include <array>
#include <cstdint>
#include <memory>

#include "project/items/project_item.h"

namespace hqz {

class TCatMatItem0;
class TObjectCollection;
class TCatResBCMultylayerItem;

class TResMatLayer : public TResProjectItem {
  HQZ_CLASS(TResMatLayer)
 public:
  static void Publish(TPropertyTable& t);
  enum TValue { vD, vLambda, vDelta, vRo, vR, vRcor, vRp, vRpcor, vCW, kValueCount };

  double GetD() const { return values_[vD]; }
  double GetLambda() const { return values_[vLambda]; }
  double GetDelta() const { return values_[vDelta]; }
  double GetRo() const { return values_[vRo]; }
  double GetR() const { return values_[vR]; }
  double GetRcor() const { return values_[vRcor]; }
  double GetRp() const { return values_[vRp]; }
  double GetRpcor() const { return values_[vRpcor]; }
  double GetCW() const { return values_[vCW]; }

  // The component and its layer list (neither owned); the component sets them.
  void SetOwnerLinks(TCatResBCMultylayerItem* component, TObjectCollection* layers);
  TCatResBCMultylayerItem* Component() const;
  TObjectCollection* Layers() const { return layers_; }

  // The material of the display symbol in the results' lambda materials, then
  // their layer materials; looked up on first use. Null without one.
  TCatMatItem0* GetMaterial() const;
  TCatItem* GetCatItem() const override;
  // The material's type, else the type read.
  int32_t GetTyp() const override;
  void DataChanged() override;

  // Reads the line item's state word and the nine values.
  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::array<double, kValueCount> values_{};
  TCatMatItem0* material_ = nullptr;     // not owned
  TObjectCollection* layers_ = nullptr;  // not owned
};

}  // namespace hqz
