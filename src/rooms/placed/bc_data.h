#pragma once
// The data of one building component as the user enters it in a room's
// component table: which catalogue component it is (bound by its display
// symbol), its dimensions, count, orientation, tilt, shading, thermal-bridge
// allowances and what lies on its other side; a component may be built into
// another one (a window into its wall). The room side derives its component
// from this class and supplies the room's heights and allowances.
//
// Inputs are formula texts with their values (the D_For... texts are
// stored, the D_... values follow from the formula recalculation); the
// effective values under the plain names fall back to the catalogue
// component and the defaults.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/cat_kept_link.h"
#include "core/text/text_block.h"
#include "core/values/no_value.h"
#include "rooms/placed/project_graph_item.h"

namespace hqz {

class TCatBCItem;
class TDatBC_Data;
class TDatZac;

// Whether a component of type Typ may be built into Host (any may into none).
bool CanInsertTypInto(int32_t typ, const TDatBC_Data* host);

// Aligned to a cache line: what a binding reads and writes, from the type
// that ends the base to the kept link's answer, then lies in one line (the
// fourth: the base is 208 bytes, its type at 200; a base that grows moves it).
class alignas(64) TDatBC_Data : public TDatProjectGraphItem {
  HQZ_CLASS(TDatBC_Data)
 private:
  // What a binding reads and writes, first (the byte in the base's tail
  // padding), so that binding thousands of components touches two cache
  // lines of each: this one and the first.
  uint8_t orient_ = kNoValueByte;
  double thickness_ = kNoValueFloat;
  // What the multilayer catalogue answered for the display symbol, a
  // component of the catalogue or none.
  TKeptCatLink catLink_;
  uint32_t bcFlags_ = 0;
  uint8_t insertLevel_ = kNoValueByte;
  uint8_t heatOffType_ = kNoValueByte;
  // One bit per formula text, set while it is blank (IsBlankText). It fills
  // the gap before the inputs, on the line a pass reads for the area and count.
  uint16_t blankTexts_ = kAllBlank;

 public:
  static void Publish(TPropertyTable& t);
  // The flag word.
  static constexpr uint32_t kGivenTe = 1;          // the other-side temperature is typed
  static constexpr uint32_t kOtherRoomDeleted = 2;  // the room on the other side was deleted
  static constexpr uint32_t kReductionFactor = 4;   // the other side is given by its reduction factor
  static constexpr uint32_t kShared = 8;            // shared by the components on both sides of a partition

  TDatBC_Data();
  ~TDatBC_Data() override;

  // ---- stored inputs ----
  double D_L_F = kNoValueFloat, D_H = kNoValueFloat, D_L_FAdd = kNoValueFloat, D_HAdd = kNoValueFloat;
  int32_t D_No = kNoValueInt;

 private:
  // The host shares the line of the lengths and the count: a pass asks it
  // for the orientation and the tilt beside them.
  TDatBC_Data* host_ = nullptr;

 public:
  double D_Z = kNoValueFloat, D_dUtb = kNoValueFloat, D_dUtbOld = kNoValueFloat, D_Alfa = kNoValueFloat,
         D_Ek = kNoValueFloat;

  // The ten formula texts, numbered in their stored order.
  enum TFormulaText : uint8_t {
    ftL_F,
    ftH,
    ftL_FAdd,
    ftHAdd,
    ftNo,
    ftZ,
    ftAlfa,
    ftEk,
    ftdUtb,
    ftdUtbOld,
    kFormulaTexts
  };
  // A text; blank when none was typed.
  const std::string& FormulaText(TFormulaText which) const { return texts_.Get(which); }
  // Whether the text holds only spaces (IsBlankStr), kept as a bit by the
  // setter, the read and the copy: the getters ask it on every call and
  // need not reach the block of texts.
  bool IsBlankText(TFormulaText which) const { return (blankTexts_ >> which & 1) != 0; }
  void SetFormulaText(TFormulaText which, std::string text);
  // Rises on every change of a formula text of any placed component or row, so
  // that what evaluated its texts once in a run can tell one was retyped.
  static uint32_t FormulaTextWrites() { return textWrites_; }
  static void CountFormulaTextWrite() { ++textWrites_; }
  const std::string& GetD_ForL_F() const { return FormulaText(ftL_F); }
  const std::string& GetD_ForH() const { return FormulaText(ftH); }
  const std::string& GetD_ForL_FAdd() const { return FormulaText(ftL_FAdd); }
  const std::string& GetD_ForHAdd() const { return FormulaText(ftHAdd); }
  const std::string& GetD_ForNo() const { return FormulaText(ftNo); }
  const std::string& GetD_ForZ() const { return FormulaText(ftZ); }
  const std::string& GetD_ForAlfa() const { return FormulaText(ftAlfa); }
  const std::string& GetD_ForEk() const { return FormulaText(ftEk); }
  const std::string& GetD_FordUtb() const { return FormulaText(ftdUtb); }
  const std::string& GetD_FordUtbOld() const { return FormulaText(ftdUtbOld); }
  void SetD_ForL_F(std::string text) { SetFormulaText(ftL_F, std::move(text)); }
  void SetD_ForH(std::string text) { SetFormulaText(ftH, std::move(text)); }
  void SetD_ForL_FAdd(std::string text) { SetFormulaText(ftL_FAdd, std::move(text)); }
  void SetD_ForHAdd(std::string text) { SetFormulaText(ftHAdd, std::move(text)); }
  void SetD_ForNo(std::string text) { SetFormulaText(ftNo, std::move(text)); }
  void SetD_ForZ(std::string text) { SetFormulaText(ftZ, std::move(text)); }
  void SetD_ForAlfa(std::string text) { SetFormulaText(ftAlfa, std::move(text)); }
  void SetD_ForEk(std::string text) { SetFormulaText(ftEk, std::move(text)); }
  void SetD_FordUtb(std::string text) { SetFormulaText(ftdUtb, std::move(text)); }
  void SetD_FordUtbOld(std::string text) { SetFormulaText(ftdUtbOld, std::move(text)); }

  // The host's bytes when there is a host, else the own ones (255 none).
  int32_t GetD_Orient() const;
  int32_t GetD_HeatOffType() const;
  void SetD_Orient(int32_t value);
  void SetD_HeatOffType(int32_t value);
  int32_t GetD_InsertLevel() const { return ByteValueToInt(insertLevel_); }
  // Outside 0..255 stores none.
  void SetD_InsertLevel(int32_t value);
  uint32_t BCFlags() const { return bcFlags_; }
  // The stored thickness, m (no value before a catalogue component gave one).
  double StoredThickness() const { return thickness_; }

  // ---- the operations the room side refines ----
  // The nesting level as the room computes it; 0 here.
  virtual int32_t Get_InsertLevel() const { return 0; }
  // The catalogue component (not owned); an outdated item is bound again first.
  TCatItem* GetCatItem() const override;
  // The catalogue component's picture link, its type's hint, then the
  // display symbol and the description, each quoted.
  std::string GetHint() const override;
  TCatBCItem* GetCatBC() const;
  virtual double GetH() const { return kNoValueFloat; }
  virtual double GetHaxis() const { return kNoValueFloat; }
  virtual double GetZ() const;
  // The typed nesting level, else 1 for internal doors and windows, 0 for
  // other bound components, no value unbound.
  virtual int32_t GetInsertLevel() const;
  virtual double GetUk() const;
  virtual double GetdUtb() const { return kNoValueFloat; }

  // ---- effective values ----
  double GetL_F() const;
  double GetL_Faxis() const { return GetL_F(); }
  double GetL_FAdd() const;
  double GetHAdd() const;
  int32_t GetNo() const;
  double GetFshgl() const;
  double GetAlfa() const;
  double GetFr() const;
  double GetEk() const;
  int32_t GetOrient() const;
  int32_t GetCorrectedOrient() const;
  double GetD() const;
  double GetUkc() const;

  // ---- type and catalogue queries ----
  bool HasShading() const;
  // HasShading and D_ForZ begins with ">"; creates the shading object then.
  bool IsShadingComputed() const;
  TDatZac* Shading() const { return shading_.get(); }
  bool HasFixedArea() const;
  bool HasFixedL() const;
  bool HasFixedH() const;
  // The catalogue component gives L_F: its fixed length for the types below
  // 4 and 13..15, its fixed area for any type.
  bool HasCatalogueL_F() const;
  bool IsExternalByType() const;
  bool HasGivenTe() const;
  bool HasReductionFactor() const;
  bool IsOtherRoomDeleted() const;
  bool IsShared() const { return (bcFlags_ & kShared) != 0; }
  void SetGivenTe(bool on) { SetFlag(kGivenTe, on); }
  void SetOtherRoomDeleted(bool on) { SetFlag(kOtherRoomDeleted, on); }
  void SetReductionFactor(bool on) { SetFlag(kReductionFactor, on); }
  void SetShared(bool on) { SetFlag(kShared, on); }
  bool HasDimensionCorrection() const;
  bool HasLengthAndHeight() const;
  bool IsExternalWallLH() const;
  bool HasType() const { return !IsNoValueInt(GetTyp()); }
  bool IsExternalOpening() const;
  bool HasExternalOpeningInside() const;
  int32_t GetConstrType() const;
  double GetThicknessForLAdd() const;
  // Mode 1 takes the correction off the axis length, mode 2 adds it.
  double GetLAxisCorrected(int32_t mode) const;
  // The dimensions for automatic bridge lengths when only an area is known.
  double GetAutoBridgeLength() const;
  double GetAutoBridgeHeight() const;

  // ---- U-values ----
  double GetUForHeatLoad() const;
  double GetUForEo() const;
  double GetUForEcer() const;
  // U of the component for a room's ground situation (see
  // TCatBCMultylayerItem::CalculateU); a standard component gives its U.
  double GetULayered(double zgw, double z, double p, double a) const;

  // ---- nesting ----
  TDatBC_Data* Host() const { return host_; }
  const std::vector<TDatBC_Data*>& Inserted() const;
  bool CanInsertInto(const TDatBC_Data* host) const;
  bool IsInsertionValid() const { return CanInsertInto(host_); }
  void AddInserted(TDatBC_Data* item);
  void RemoveInserted(TDatBC_Data* item);

  // ---- binding and recalculation ----
  void SetTyp(int32_t value) override;
  void RelinkCatItem() override;
  void DataChanged() override;
  // The shading object's formulas, and a computed Z taken into D_Z and D_ForZ.
  void RecalculateFormulas();
  // Once after a 16-bit project was read: area formulas become length and height.
  void ConvertOldAreaFormulas();

  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  void SetFlag(uint32_t bit, bool on);
  // The flag bit of the host when there is one, else the own.
  bool HostFlag(uint32_t bit) const;
  TDatZac& EnsureShading() const;
  // The catalogue component the last binding kept, without binding again.
  TCatBCItem* KeptCatBC() const;

  inline static uint32_t textWrites_ = 0;
  static constexpr uint16_t kAllBlank = (1u << kFormulaTexts) - 1;
  // The inserted list and the shading follow the inputs on the line that a
  // pass reads after them; the texts block rarely is reached (the getters
  // ask blankTexts_).
  mutable std::unique_ptr<std::vector<TDatBC_Data*>> inserted_;
  mutable std::unique_ptr<TDatZac> shading_;
  // Most components have no formula text at all (or a few): the texts live
  // in a block of their own, made when the first non-blank one arrives, so a
  // component stays small to make, walk, copy and free.
  TTextBlock<kFormulaTexts> texts_;
  // What the 16-bit form read of the other-side temperature: only that form
  // makes it, so it takes no room in the component's lines.
  struct TOldOtherSide {
    double Te;
    std::string TeText;
  };
  std::unique_ptr<TOldOtherSide> oldOtherSide_;

 public:
  // What the 16-bit form read of the other-side temperature; no value and
  // blank when the current form was read last.
  double OldOtherSideTe() const { return oldOtherSide_ ? oldOtherSide_->Te : kNoValueFloat; }
  const std::string& OldOtherSideTeText() const;
};

}  // namespace hqz
