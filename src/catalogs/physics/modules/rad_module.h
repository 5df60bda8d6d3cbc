#pragma once
// The program-wide module of the radiator catalogue (DM_CatRad): the user's
// and the system's radiator catalogues, the catalogues of built-in valves,
// radiator pictures and blocks, the records, tables and calculated fields
// that show and edit a radiator, the lookups of the rooms' radiator editor
// (types, connection variants, placement, pick lists, the user's radiator
// selections per type group), and the operations through which rooms find,
// check and pick radiators.
//
// Built in two steps like the catalogue modules: the constructor builds the
// components, DataModuleCreate reads the settings and wires them
// (CreateCatModule does both).
#include <cstdint>
#include <string>

#include "catalog/dialogs/cat_lookup.h"
#include "catalog/modules/cat_data_module.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "records/binding/field.h"

namespace hqz {

class TCalculatedField;
class TCatRadItem;
class TCatRadItem0;
class TCustomFloatField;
class TDataBooleanField;
class TDataFloatField;
class TDBTabData;
class TEventStringField;
class TFileVerInfo;
class TLookUpGroup;
class TNumLookUp;
class TObjectStream;
class TPropertyBooleanField;
class TPropertyFloatField;
class TPropertyLookUpField;
class TPropertyStringField;
class TQKDBRecord;
class TRadNItem;

// The ids of the radiator catalogues and their help context.
inline constexpr uint8_t kRadCatId = 21, kRadPicturesCatId = 121, kRadBlocksCatId = 221;
inline constexpr int32_t kHelpCatRad = 60210;
// The radiator catalogue file, its pictures.
inline constexpr char kRadCatFile[] = "Grzejniki.rad";
inline constexpr char kRadPicturesFile[] = "Grzejniki_Obrazki_HQZ.sbl";
// A system catalogue of more items is indexed for large catalogues.
inline constexpr int32_t kLargeRadCatalogue = 500;
// Connection variants shown: those of kRadConnCodes.
inline constexpr int32_t kRadConnVariants = 15;
// Hydraulic rows: one per nominal diameter.
inline constexpr int32_t kRadMaxKvDnRows = 19;

class TDM_CatRad : public TCatDataModule {
  HQZ_CLASS(TDM_CatRad)
 public:
  TDM_CatRad();
  ~TDM_CatRad() override;

  // Settings read, fields hidden and bound, the picture libraries named.
  void DataModuleCreate();

  // ---- look-ups of the rooms ----
  // By display symbol in Cat: own items, then IndCat (read in full).
  bool FindItem(const std::string& symbol, TCatItem*& item);
  // By symbol in Cat.
  bool FindInCat(const std::string& symbol, TCatItem*& item);
  // A blank symbol fails when Required (message 198105), else succeeds
  // without an item; a symbol Cat does not know fails as not found in
  // "Katalog grzejników". Failures fill CheckResult() and, with Show, are shown.
  bool FindItemChecked(const std::string& symbol, TCatItem*& item, bool required, bool show);
  // The fixed size X (an element count, or a length with PrefL) of the
  // radiator: a series takes none above 0 (67695); a size the radiator does
  // not have fails with 198769 or 198770.
  bool CheckForcedSize(const std::string& symbol, bool show, double x);
  // The selection of the lookup id drops down on Control; without one the
  // select dialog of Cat runs on Symbol and OnSetText gets the choice.
  void PullDownRadiator(void* control, int32_t lookUpId, const TQKFieldSetTextCallback& onSetText,
                        const std::string& symbol);
  // LUp_NL filled with the sizes of the radiator (first the automatic entry
  // when asked) and dropped down on Control; errors are shown instead.
  void PullDownForcedSize(void* control, bool withAutomatic, const std::string& symbol,
                          const TQKFieldSetTextCallback& onSetText);
  // The items of LUp_ConnTypes enabled: all, or those the radiator offers.
  void UpdateConnTypes(const TCatRadItem0* item, bool all);
  // The block picture of the symbol in CatPictures; null for a blank symbol
  // or an item that is no block.
  TCatItem* GetPictureBlock(const std::string& symbol);
  // The select and view dialogs of Cat; the chosen symbol, or Symbol. Cat
  // has no current item afterwards, also when the dialog fails.
  std::string SelectItem(const std::string& symbol);
  std::string ViewItems(const std::string& symbol);
  bool FindDocItem(const std::string& symbol, TCatItem*& item);
  bool FindDztDocItem(const std::string& symbol, TCatItem*& item);

  // ---- stages of the project ----
  // "clear": the user's catalogues emptied (pictures and blocks keep their
  // predefined items); with selections the selections and LUp_All too.
  void ClearCatalogues(bool withSelections);
  // The project part of the radiator selections (the lookup group stream).
  void ReadSelections(TObjectStream& stream);
  void WriteSelections(TObjectStream& stream) const;
  // The selection of a radiator type id; null when none lists it.
  TCatLookUp* FindSelection(int32_t id) const;

  // ---- catalogue files and settings ----
  // IndCat opens "Grzejniki.rad" (kept open), IndCatPictures its pictures.
  void LoadSystemCatalogues(bool sorted);
  // IndCatDoc opens the documentation of the radiator file.
  void LoadDocIndex();
  // Cat, unless empty, becomes the user's file of its name; true when written.
  bool SaveCat();
  void SaveSettings() const;

  // ---- handlers ----
  void CatGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item, TCustomCatItemForm0*& form);
  void CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem);

  // ---- components ----
  TCat& Cat() const { return *cat_; }
  TIndCat& IndCat() const { return *indCat_; }
  TCat& CatDzt() const { return *catDzt_; }
  TIndCat& IndCatDzt() const { return *indCatDzt_; }
  TCat& CatPictures() const { return *catPictures_; }
  TIndCat& IndCatPictures() const { return *indCatPictures_; }
  TCat& CatBlocks() const { return *catBlocks_; }
  TIndCat& IndCatBlocks() const { return *indCatBlocks_; }
  TIndCat& IndCatDoc() const { return *indCatDoc_; }
  TCat& TempCatDoc() const { return *tempCatDoc_; }
  TIndCat& IndCatDztDoc() const { return *indCatDztDoc_; }
  TCat& TempCatDztDoc() const { return *tempCatDztDoc_; }
  TCatDlgTreeList CatDlg, IndCatDlg, CatDztDlg, IndCatDztDlg;
  TCatDlg CatPicturesDlg, CatBlocksDlg;
  TCatManagerDlg CatManDlg, IndCatManDlg, CatDztManDlg, IndCatDztManDlg;

  TQKDBRecord& R_CatItem() const { return *rCatItem_; }
  TQKDBRecord& R_SeriesCatItem() const { return *rSeriesCatItem_; }
  TQKDBRecord& R_Series() const { return *rSeries_; }
  TQKDBRecord& R_RadKvDnItem() const { return *rKvDn_; }
  TQKDBRecord& R_RadConnItem() const { return *rConn_; }
  TQKDBRecord& R_RadNItem() const { return *rSize_; }
  TQKDBRecord& R_CatRadOptions() const { return *rOptions_; }
  // The tables of an item's rows are made when first asked for (by a window
  // or at the first change of the current item).
  TDBTabData& TD_Series() {
    MakeTables();
    return *tdSeries_;
  }
  TDBTabData& TD_RadKvDnItems() {
    MakeTables();
    return *tdKvDn_;
  }
  TDBTabData& TD_RadConnItems() {
    MakeTables();
    return *tdConn_;
  }
  TDBTabData& TD_RadNItems() {
    MakeTables();
    return *tdSizes_;
  }

  TCatTypesLookUp& LUp_Types() const { return *types_; }
  TLookUp& LUp_ConnTypes() const { return *connTypes_; }
  TLookUp& LUp_Beta2() const { return *beta2_; }
  TLookUp& LUp_TVCheck() const { return *tvCheck_; }
  TLookUp& LUp_NL() const { return *nl_; }
  TCatLookUp& LUp_All() const { return *all_; }
  TLookUpGroup& LUpG_AllSelections() const { return *selections_; }
  TSubLookUp& SLUp_CatSearchFields() const { return *searchFields_; }

  // The field of R_CatItem, R_RadNItem, ... of the name (FindComponent);
  // null when there is none.
  TCustomQKField* Field(const std::string& name) const;

 private:
  void BuildCatalogues();
  void BuildLookUps();
  void BuildItemRecord();
  void BuildRowRecords();
  void BuildOptionsRecord();
  void BuildTables();
  // The four tables, once.
  void MakeTables() {
    if (!tdSeries_) BuildTables();
  }
  // The radiator type linked to R_CatItem; null for none or a series.
  TCatRadItem* CurrentRad() const;
  TCatItem* CurrentItem() const;
  // The catalogue of the item linked to R_CatItem is edited.
  bool EditMode() const;
  // The size linked to R_RadNItem; null for none.
  TRadNItem* CurrentSize() const;
  // The output of the catalogue at the options' temperatures: with Size of
  // that size, else of PF_N elements; no value when the data give none.
  double CatalogueOutputOf(const TCatRadItem& rad, const TRadNItem* size) const;
  double OptionValue(const char* field) const;
  void RefreshSizeTable();

  // Components of the module (owned as such).
  TCat *cat_ = nullptr, *catDzt_ = nullptr, *catPictures_ = nullptr, *catBlocks_ = nullptr;
  TIndCat *indCat_ = nullptr, *indCatDzt_ = nullptr, *indCatPictures_ = nullptr, *indCatBlocks_ = nullptr;
  TIndCat *indCatDoc_ = nullptr, *indCatDztDoc_ = nullptr;
  TCat *tempCatDoc_ = nullptr, *tempCatDztDoc_ = nullptr;
  TQKDBRecord *rCatItem_ = nullptr, *rSeriesCatItem_ = nullptr, *rSeries_ = nullptr, *rKvDn_ = nullptr,
              *rConn_ = nullptr, *rSize_ = nullptr, *rOptions_ = nullptr;
  // Owned as components, made on first use.
  TDBTabData *tdSeries_ = nullptr, *tdKvDn_ = nullptr, *tdConn_ = nullptr, *tdSizes_ = nullptr;
  TCatTypesLookUp* types_ = nullptr;
  TLookUp *connTypes_ = nullptr, *beta2_ = nullptr, *tvCheck_ = nullptr, *nl_ = nullptr;
  TCatLookUp* all_ = nullptr;
  TLookUpGroup* selections_ = nullptr;
  TSubLookUp* searchFields_ = nullptr;
};

// The background of a size row: the catalogue's colours of a withdrawn, a
// not recommended and an on-order item, the first that applies; else none.
TColor RadSizeBackgroundColor(const TRadNItem& size);

// The module; null before the program made it and after it freed it.
TDM_CatRad* DM_CatRad();
// Makes the program's module (CreateCatModule), resp. frees it.
void CreateRadModule();
void FreeRadModule();

}  // namespace hqz
