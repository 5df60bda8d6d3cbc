#pragma once
// Linear thermal bridges: the catalogue item with its Ψ, the project-side
// bridges bound to an item by display symbol, the default bridges a
// component lists, and the simplified allowances ΔUtb of the rooms.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"
#include "project/items/project_item.h"

namespace hqz {

// The bridge type "NC": no bridge is calculated for such a case.
inline constexpr int32_t kBridgeTypNotCalculated = 254;

class TItemRecord;

// A catalogue bridge (class id 383): its fields are the value stream of the
// item record (installed in PhysicsGlobals()) after the picture-item fields;
// only PsiE is shown and edited.
class TCatThermalBridgeItem : public TSDPPicCatItem {
  HQZ_CLASS(TCatThermalBridgeItem)
 public:
  static void Publish(TPropertyTable& t);

  double L2D = kNoValueFloat, PsiE = kNoValueFloat, PsiOI = kNoValueFloat, PsiI = kNoValueFloat;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// The bridge module's item record R_CatItem, built in code: the stored
// fields of a catalogue bridge, bound to its published properties.
std::unique_ptr<TItemRecord> MakeThermalBridgeItemRecord();

// A project bridge bound to a catalogue item by its display symbol.
class TDatCustomThermalBridge : public TDatCustomProjectItem {
  HQZ_CLASS(TDatCustomThermalBridge)
 public:
  // The catalogue item of the display symbol (not owned), found again when
  // the bridge is outdated; null when none.
  TCatItem* GetCatItem() const override;
  // Accepts only a catalogue bridge.
  void SetCatItem(TCatItem* item);
  void RelinkCatItem() override;
  // Ψ of the catalogue item; no value without one.
  double GetPsil() const;
  // Where look-ups of the bridge go: the system catalogue behind the item's
  // catalogue, else the one behind the bridge module's catalogue (not owned).
  TCustomCat* GetCatForLookUps() const;

 private:
  mutable TCatThermalBridgeItem* item_ = nullptr;  // not owned
  mutable bool linked_ = false;
};

// A default bridge entry of a bridge type.
class TDatDefThermalBridge : public TDatCustomThermalBridge {
  HQZ_CLASS(TDatDefThermalBridge)
 public:
  int32_t GetTyp() const override { return typ_; }
  void SetTyp(int32_t value) override { typ_ = value; }
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  int32_t typ_ = kNoValueInt;
};

// A default bridge owned by a building component (the component sets itself as owner).
class TDatDefBCThermalBridge : public TDatDefThermalBridge {
  HQZ_CLASS(TDatDefBCThermalBridge)
 public:
  // Its own display symbol when not blank, else the project's default bridge of its type.
  std::string GetDisplaySymbol() const override;
};

class TCheckResult;

// The check of a default bridge's catalogue symbol, after the field's own
// check: a known bridge of another type than the row's is refused unless it
// is of type NC (the result holds the message: symbol, its type's caption,
// the row type's caption). An unknown symbol passes here.
bool CheckDefaultBridgeSymbol(const std::string& text, int32_t rowBridgeTyp, TCheckResult& result);

// ΔUtb of walls by the index 3·ceilings + walls (0..8) and the room volume;
// no value when either is missing or the index is outside 0..8.
double WallBridgeAllowance(int32_t index, double roomVolume);
// The same by the counts of ceilings and walls crossing the insulation (255
// none; above 2 counts as 2).
double WallBridgeAllowance(uint8_t ceilings, uint8_t walls, double roomVolume);
// ΔUtb of roofs and floors: no value when either byte is 255; 0 for a count of
// 0; else by kind 0, 0.05, 0.10, 0.15 and 0.20 from kind 4 on.
double RoofBridgeAllowance(uint8_t count, uint8_t kind);

}  // namespace hqz
