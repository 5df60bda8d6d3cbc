#pragma once
// The module of multilayer components: its record of the multilayer fields
// (humidity, type, ground and flat-roof inputs, results, adjacent
// components, edge insulation), the layer tables of the current cross, the
// checks of the adjacent components, the captions of the surface
// resistances, and the inputs of the component's temperature and
// vapour-pressure diagram (R_TPChart).
#include <cstdint>
#include <functional>
#include <string>

#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/physics/modules/bc_kind_module.h"
#include "records/binding/field.h"

namespace hqz {

class TCustomLookUp;
class TDataBooleanField;
class TDataFloatField;
class TLabelField;
class TPropertyBooleanField;
class TPropertyLookUpField;
class TQKFieldContainer;
class TQKFieldsGroup;

class TDM_CatBCMultyLayer : public TDM_CatBCKind {
  HQZ_CLASS(TDM_CatBCMultyLayer)
 public:
  explicit TDM_CatBCMultyLayer(TDM_CatBC& bc);
  ~TDM_CatBCMultyLayer() override;

  // By display symbol.
  bool FindItem(const std::string& symbol, TCatItem*& item) override;
  void UpdateFieldVisibility(TCatBCItem& item) override;
  std::unique_ptr<TCatItem> NewItem() const override;
  TFileVerInfo& CatFileVerInfo() const override;
  void PushItemLink() override;
  void PopItemLink() override;
  void RefreshItemViews() override;
  void SaveSettings() override;

  // The caption, hint and visibility of the Ri and Re fields for a type
  // under the norm value.
  static void SetResistanceCaptions(int32_t typ, TCustomQKField& ri, int32_t qNorm, TCustomQKField* re);
  // The check of an adjacent-component field after its own check: the
  // component found must be of the field's types and multilayer.
  void AdjacentSymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                               uint8_t& result, bool& useDefaultProc);
  // The design outdoor temperature and the mean annual temperature of the
  // project's climate zone go to the diagram inputs (-20 °C and 7.6 °C for a
  // zone without them).
  void ApplyClimatZone(int32_t zone);
  // OnHelp of both edge-insulation fields: the material module's
  // SelectMaterial on the field's text; the symbol chosen goes back to the
  // field.
  static void PF_HorizInsulationDisplaySymbolHelp(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                                  const std::string& text);

  // The record of the material layers both tables show (the material
  // module's R_MatLayer; not owned).
  void SetLayerRecord(TCustomQKDBRecord* record);

  // ---- the adjacent components ----
  // The catalogue of the three adjacent-component fields and of their
  // look-ups (the project's multilayer catalogue; not owned).
  void SetAdjacentCat(TCustomCat* cat);
  // The picker's catalogues: CatForSelect lists the components of the
  // adjacent fields' catalogue to choose from; NextCatForSelect is the one
  // the project's module chains behind it.
  TCat& CatForSelect() const { return *catForSelect_; }
  TCat& NextCatForSelect() const { return *nextCatForSelect_; }
  TCatDlgTreeList CatForSelectDlgTreeList;
  // The look-ups of the three fields: their catalogue's components of the
  // field's types (WallTypesForFloor, WallAtGroundTypes, FloorTypesForWall).
  TCatLookUp *CLUp_SZ = nullptr, *CLUp_SZG = nullptr, *CLUp_PGPiw = nullptr;
  // Both picker catalogues release their items (they are not freed);
  // CatForSelect takes the caption and images of the adjacent fields'
  // catalogue and lists every component of it, with nothing chained behind.
  void FillCatForSelect();
  // The picker of a field: CatForSelect filled, then its select dialog on
  // Text offering the field's types; the symbol chosen goes to OnSetText.
  void PickAdjacent(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text);
  void ClearCats() override;

  // ---- R_CatItem ----
  TPropertyLookUpField *PF_HumCond = nullptr, *PF_Typ = nullptr;
  TDataBooleanField* PF_CrossesVisible = nullptr;
  TPropertyFloatField *PF_HWP = nullptr, *PF_BPG2 = nullptr, *PF_ZPG = nullptr, *PF_ZPGPiw = nullptr,
                      *PF_HSZG = nullptr, *PF_HPGpiw = nullptr, *PF_RWP = nullptr, *PF_RPDcor = nullptr,
                      *PF_Ri = nullptr, *PF_Re = nullptr, *PF_R = nullptr, *PF_D = nullptr, *PF_U = nullptr;
  TPropertyStringField *PF_SZOnPGDisplaySymbol = nullptr, *PF_SZGOnPGPiwDisplaySymbol = nullptr,
                       *PF_PGPiwBySZGDisplaySymbol = nullptr;
  TPropertyStringField *PF_VertInsulationDisplaySymbol = nullptr, *PF_HorizInsulationDisplaySymbol = nullptr;
  TPropertyFloatField *PF_VertInsulationThickness = nullptr, *PF_VertInsulationLength = nullptr,
                      *PF_HorizInsulationThickness = nullptr, *PF_HorizInsulationLength = nullptr;
  TQKFieldsGroup *FG_STD = nullptr, *FG_SZG = nullptr, *FG_PG2 = nullptr, *FG_PGPiw = nullptr, *FG_PG = nullptr,
                 *FG_Only_EN_12831_Or_Eo = nullptr, *FG_AllPgSZG = nullptr;
  TDBTabData& TD_MatLayers() const { return *layers_; }
  TDBTabData& TD_MatLayersStdTop() const { return *roofLayers_; }

  // ---- R_TPChart ----
  TQKDBRecord& R_TPChart() const { return *chart_; }
  TDataFloatField *PF_Ti = nullptr, *PF_Tiright = nullptr, *PF_Tet = nullptr, *PF_Tep = nullptr, *PF_Tgr = nullptr,
                  *PF_Fii = nullptr, *PF_Fiiright = nullptr, *PF_Fie = nullptr;
  TDataBooleanField *PF_ShowTValuesT = nullptr, *PF_ShowTValuesP = nullptr, *PF_ShowPiValuesP = nullptr,
                    *PF_ShowPSValuesP = nullptr, *PF_ShowTOnP = nullptr, *PF_ShowPsOnP = nullptr,
                    *PF_ShowPiOnP = nullptr, *PF_DrawInSd = nullptr;
  TLabelField *PFL_AirExternal = nullptr, *PFL_AirExternalMeanYear = nullptr, *PFL_AirInternal = nullptr,
              *PFL_AirNStr = nullptr, *PFL_AirPStr = nullptr, *PFL_Ground = nullptr;
  // The diagram's messages: the condensation warning (hidden; enabled by
  // the component type where the check applies) and the two reasons the
  // pressure chart cannot be drawn.
  TLabelField *PFL_CondensationWarrning = nullptr, *PFL_WrongRpData = nullptr, *PFL_WrongWallKind = nullptr;
  TQKFieldContainer *PFC_AirLeft = nullptr, *PFC_AirRight = nullptr, *PFC_TLeftT = nullptr, *PFC_PLeftT = nullptr,
                    *PFC_TLeftFi = nullptr, *PFC_PLeftFi = nullptr, *PFC_TRightT = nullptr, *PFC_PRightT = nullptr,
                    *PFC_PRightFi = nullptr;
  // The caption the pressure page shows instead of its chart; the drawing
  // points it at one of the two message labels.
  TQKFieldContainer* PFC_Warning = nullptr;
  // The temperature behind a component of the type with the room at Ti
  // (the project's common data install it); none or no value: the diagram
  // of a ground component keeps the far-side temperature.
  std::function<double(int32_t typ, double ti)> GroundTemperature;
  // ---- R_Params ----
  TQKDBRecord& R_Params() const { return *params_; }
  TDataBooleanField* PF_PaintCurrentCrossOnly = nullptr;

  // ---- layer-table handlers ----
  void LayersGetCount(bool roof, int32_t& count);
  void LayersInsRow(bool roof, int32_t row, bool& isOk);
  void LayersDelRow(bool roof, int32_t row, bool& isOk);
  void LayersMoveRows(bool roof, int32_t sourceRow, int32_t count, int32_t destRow, bool& canMove);

 protected:
  std::vector<TDBTabData*> ItemTables() const override;

 private:
  void BuildRecord();
  void BuildLayerTables();
  void BuildChartRecord();
  // The layer list a table shows; null without a current component.
  TObjectCollection* TableLayers(bool roof) const;

  TDBTabData *layers_ = nullptr, *roofLayers_ = nullptr;  // owned as components
  TQKDBRecord *chart_ = nullptr, *params_ = nullptr, *cross_ = nullptr;
  TCat *catForSelect_ = nullptr, *nextCatForSelect_ = nullptr;  // owned as components
  void BuildPickerCatalogues();
};

}  // namespace hqz
