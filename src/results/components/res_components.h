#pragma once
// The result twins of the project's building components: the standard and
// the multilayer component with the energy result set of its type, its
// sizes and surface data, its default thermal bridges, its WT2008 failures
// and, for a multilayer one, its resistances, edge insulations and layers.
// They live in the result catalogues of the component section.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/cat_item.h"
#include "core/collections/object_collection.h"
#include "core/values/no_value.h"

namespace hqz {

class TBCQ_EResSetItem;
class TResBCWTError;
class TResDefBCThermalBridge;
class TResMatLayer;

class TCustomResBC0 : public TSDPPicCatItem {
  HQZ_CLASS(TCustomResBC0)
 public:
  static void Publish(TPropertyTable& t);
  TCustomResBC0();
  ~TCustomResBC0() override;

  const std::string& GetCatSymbol() const { return catSymbol_; }
  int32_t GetHumCond() const { return ByteValueToInt(humCond_); }
  int32_t GetConstrType() const { return ByteValueToInt(constrType_); }
  // Typed with the item's type.
  const TBCQ_EResSetItem& ResultSet() const { return *resultSet_; }
  // The values of the result set.
  double GetFt() const;
  double GetV() const;
  double GetM() const;
  double GetVq() const;
  double GetQT() const;
  double GetQTu() const;
  double GetQTob() const;
  double GetQTop() const;
  double GetQeoT() const;
  double GetQeoTu() const;
  double GetQeoTob() const;
  double GetQeoTop() const;
  double GetQeos() const;
  double GetQeo() const;
  double GetQeoproc() const;
  double GetCwin() const { return kNoValueFloat; }
  double GetGwin() const { return kNoValueFloat; }

  // Also retypes the result set.
  void SetTyp(int32_t value) override;
  // Also the catalogue number when the search asks for catalogue numbers.
  bool SearchText(const std::string& text, int32_t options, const TIntSet& fields) const override;
  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  double Value(int index) const;

  std::string catSymbol_;
  uint8_t humCond_ = kNoValueByte;
  uint8_t constrType_ = kNoValueByte;
  std::unique_ptr<TBCQ_EResSetItem> resultSet_;
};

class TCatResBCItem : public TCustomResBC0 {
  HQZ_CLASS(TCatResBCItem)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int32_t kFSet = 1;
  enum TSize { sU, sUp, sD, sL, sH, sF, sGlassShare, sFGlass, sGgl, kSizeCount };

  TCatResBCItem();
  ~TCatResBCItem() override;

  bool GetFSet() const { return (flags_ & kFSet) != 0; }
  double GetU() const { return sizes_[sU]; }
  double GetUp() const { return sizes_[sUp]; }
  double GetD() const { return sizes_[sD]; }
  double GetL() const { return sizes_[sL]; }
  double GetH() const { return sizes_[sH]; }
  double GetF() const { return sizes_[sF]; }
  double GetGlassShare() const { return sizes_[sGlassShare]; }
  double GetFGlass() const { return sizes_[sFGlass]; }
  double GetGgl() const { return sizes_[sGgl]; }
  // Ft · GlassShare / 100; no value when either has none.
  double GetFGlt() const;
  int32_t GetGlTyp() const { return glTyp_; }
  double GetEmis() const { return emis_; }
  double GetSolAbs() const { return solAbs_; }
  double GetFshgl() const { return fshgl_; }
  int32_t GetFshglTyp() const { return fshglTyp_; }
  int32_t GetExternalSurfaceTyp() const { return externalSurfaceTyp_; }
  int32_t GetCalcNonTransparentQsolTyp() const { return calcNonTransparentQsolTyp_; }
  double GetRInsul() const { return rInsul_; }
  double GetDInsul() const { return dInsul_; }
  double GetWTUmax() const { return wtUmax_; }
  // No WT2008 failure.
  bool GetWTOK() const { return wtErrors_.empty(); }
  int32_t GetTreeLevel() const override { return 0; }

  int32_t DefBridgeCount() const { return static_cast<int32_t>(defBridges_.size()); }
  TResDefBCThermalBridge& DefBridge(int32_t index) const { return *defBridges_.at(static_cast<size_t>(index)); }
  int32_t WTErrorCount() const { return static_cast<int32_t>(wtErrors_.size()); }
  TResBCWTError& WTError(int32_t index) const { return *wtErrors_.at(static_cast<size_t>(index)); }

  // Version 0 carries the surface data, version -1 on the WT2008 failures.
  void LoadExt(TObjectStream& s) override;
  // The failures are not copied.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // Every default bridge takes this component as its own; the multilayer
  // component links its layers too.
  virtual void LinkSubItems();

 private:
  int32_t flags_ = 0;
  std::array<double, kSizeCount> sizes_;
  int32_t glTyp_ = kNoValueInt;
  double emis_ = kNoValueFloat, solAbs_ = kNoValueFloat, fshgl_ = kNoValueFloat;
  int32_t fshglTyp_ = kNoValueInt, externalSurfaceTyp_ = 0, calcNonTransparentQsolTyp_ = 0;
  double rInsul_ = kNoValueFloat, dInsul_ = kNoValueFloat;
  double wtUmax_ = kNoValueFloat;
  std::vector<std::unique_ptr<TResDefBCThermalBridge>> defBridges_;
  // In the order of the file, which the calculation wrote sorted.
  std::vector<std::unique_ptr<TResBCWTError>> wtErrors_;
};

class TCatResBCStandardItem : public TCatResBCItem {
  HQZ_CLASS(TCatResBCStandardItem)
};

// A layer list of a multilayer component result: layers only.
class TResMatLayers : public TObjectCollection {
  HQZ_CLASS(TResMatLayers)
 public:
  TResMatLayer& Layer(int32_t index) const;
  // Any other class than a layer is damaged data.
  std::unique_ptr<TStreamableObject> GetItemExt(TObjectStream& stream) override;
};

class TCatResBCMultylayerItem : public TCatResBCItem {
  HQZ_CLASS(TCatResBCMultylayerItem)
 public:
  static void Publish(TPropertyTable& t);
  enum TCalc {
    cBPG,
    cZ,
    cHSG,
    cHWP,
    cRPD,
    cRWP,
    cRpWP,
    cRPDcor,
    cRpPDcor,
    cRStr,
    cRpStr,
    cRi,
    cRe,
    cRL,
    cR,
    cRpi,
    cRpe,
    cRp,
    kCalcCount
  };

  TCatResBCMultylayerItem();
  ~TCatResBCMultylayerItem() override;

  double Calc(TCalc which) const { return calc_[which]; }
  const std::string& GetHorizInsulationDisplaySymbol() const { return horizSymbol_; }
  double GetHorizInsulationThickness() const { return horizThickness_; }
  double GetHorizInsulationLength() const { return horizLength_; }
  const std::string& GetVertInsulationDisplaySymbol() const { return vertSymbol_; }
  double GetVertInsulationThickness() const { return vertThickness_; }
  double GetVertInsulationLength() const { return vertLength_; }
  // The one stored symbol of the adjacent component: the wall at a floor,
  // the floor at a wall at the ground.
  const std::string& GetAdjacentDisplaySymbol() const { return adjacent_; }
  // The multilayer component result of that symbol, looked up on first use
  // and kept; null without one.
  TCatResBCMultylayerItem* GetAdjacent() const;

  TResMatLayers& RoofLayers() const { return *roofLayers_; }
  TResMatLayers& Layers() const { return *layers_; }

  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  void LinkSubItems() override;

 private:
  std::array<double, kCalcCount> calc_;
  std::string horizSymbol_, vertSymbol_, adjacent_;
  double horizThickness_ = kNoValueFloat, horizLength_ = kNoValueFloat;
  double vertThickness_ = kNoValueFloat, vertLength_ = kNoValueFloat;
  std::unique_ptr<TResMatLayers> roofLayers_, layers_;
  mutable TCatResBCMultylayerItem* adjacentItem_ = nullptr;  // not owned
  mutable bool adjacentLooked_ = false;
};

}  // namespace hqz
