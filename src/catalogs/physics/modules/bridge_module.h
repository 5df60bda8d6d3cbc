#pragma once
// The thermal-bridge module: the catalogue of linear thermal bridges
// "Mostki_cieplne.mc" with its picture library and documentation, the
// record of the current bridge, the bridge-type list and the lists of the
// simplified allowances ΔUtb that the rooms offer. While it exists it is
// the look-up of bridges by display symbol and of bridge-type captions in
// PhysicsGlobals(), and the catalogue whose display forms default bridges
// take. The component module builds its per-type default-bridge lists over
// LUp_Types and checks and picks the bridges of their rows through
// CheckDefaultBridge and SelectDefaultBridge.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/modules/cat_module_variants.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "core/stream/object_stream.h"

namespace hqz {

class TCatThermalBridgeItem;
class TCheckResult;
class TPropertyFloatField;

// The file name and signature of the bridge catalogue, and its picture library.
inline constexpr char kThermalBridgeCatFile[] = "Mostki_cieplne.mc";
inline constexpr char kThermalBridgePicturesFile[] = "Mostki_cieplne_HQZ.sbl";
inline constexpr char kThermalBridgeSignature[] = "VTRCDTBR1.60";
// The name under which the picture library joins the drawing module's list.
inline constexpr char kThermalBridgePicturesName[] = "TBPIC";

// The drawing module's list of picture catalogues, installed by that module;
// none: the bridge pictures are not offered to drawings.
class IPictureCatList {
 public:
  virtual bool HasPictureCat(const std::string& name) const = 0;
  // Cat (not owned) stays listed until RemovePictureCat.
  virtual void AddPictureCat(const std::string& name, TCustomCat& cat) = 0;
  virtual void RemovePictureCat(TCustomCat& cat) = 0;

 protected:
  ~IPictureCatList() = default;
};

struct TThermalBridgeSeams {
  IPictureCatList* PictureCats = nullptr;  // not owned
};
TThermalBridgeSeams& ThermalBridgeSeams();
// Back to none (tests).
void ResetThermalBridgeSeams();

class TDM_CatThermalBridge : public TDM_CatCustomWithPic {
  HQZ_CLASS(TDM_CatThermalBridge)
 public:
  TDM_CatThermalBridge();
  // Takes its look-ups out of PhysicsGlobals() and its pictures out of the
  // drawing module's list.
  ~TDM_CatThermalBridge() override;
  // The field settings, the picture library registered, the look-ups of
  // PhysicsGlobals() installed.
  void DataModuleCreate() override;
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }

  // ---- catalogues ----
  // The main window's load: Cat emptied and protected as asked, then read
  // whole from the user's file when there is one, else the shipped one,
  // with the picture library.
  void LoadCatalogues(bool dataProtected);
  // The documentation catalogue named after the catalogue file.
  void LoadDocumentation();
  // The dialog settings of Cat and IndCat written to store 1 (they are read
  // when the module is created).
  void StoreSettings() const;
  void LoadSettings();

  // ---- look-ups (null when none) ----
  TCatThermalBridgeItem* FindBridge(const std::string& displaySymbol);
  // True when no bridge of the display symbol exists or the one found is of
  // type Typ; Item the bridge found.
  bool FindBridgeWithType(const std::string& displaySymbol, int32_t typ, TCatThermalBridgeItem*& item);

  // ---- bridge types, for the component module's default bridges ----
  // The bridge types in display order (the order of LUp_Types).
  std::vector<int32_t> BridgeTypes() const;
  // The place of a type in the display order; -1 for no bridge type.
  int32_t BridgeTypeOrder(int32_t typ) const;
  // Empty for no bridge type.
  std::string BridgeTypeCaption(int32_t typ) const;
  std::string BridgeTypeCode(int32_t typ) const;
  // The check of a default bridge's symbol after its field's own check: a
  // bridge of another type than the row's passes only when it is of type NC.
  bool CheckDefaultBridge(const std::string& text, int32_t rowTyp, TCheckResult& result) const;
  // The dialog of a default bridge's symbol, offering the bridges of type NC
  // and of the row's type: the display symbol chosen, else Text. A choice
  // of another type is refused with the check's message and gives Text.
  std::string SelectDefaultBridge(const std::string& text, int32_t rowTyp);

  // ---- components ----
  TCatTypesLookUp& LUp_Types() const { return *types_; }
  TLookUp& LUp_TBPN_B_03406() const { return *pnB03406_; }
  TLookUp& LUp_TBEN_12831_TeGlass() const { return *teGlass_; }
  TLookUp& LUp_TBEN_12831_StrNP() const { return *strNP_; }
  TLookUp& LUp_TBEN_12831_DachSTD() const { return *dachSTD_; }
  TLookUp& LUp_TBEN_12831_SZAndSZG() const { return *szAndSZG_; }
  TPropertyFloatField& PF_L2D() const { return *l2d_; }
  TPropertyFloatField& PF_PsiE() const { return *psiE_; }
  TPropertyFloatField& PF_PsiOI() const { return *psiOI_; }
  TPropertyFloatField& PF_PsiI() const { return *psiI_; }

 private:
  TFileVerInfo signatures_{kThermalBridgeSignature, "", "", "", "", true, nullptr};
  TCatTypesLookUp* types_ = nullptr;  // owned as components, as are the rest
  TLookUp *pnB03406_ = nullptr, *teGlass_ = nullptr, *strNP_ = nullptr, *dachSTD_ = nullptr, *szAndSZG_ = nullptr;
  TPropertyFloatField *l2d_ = nullptr, *psiE_ = nullptr, *psiOI_ = nullptr, *psiI_ = nullptr;
  bool pictureCatListed_ = false;
  void BuildLists();
  void BuildBridgeFields();
};

// The program's bridge module; null before CreateThermalBridgeModule and
// after FreeThermalBridgeModule.
TDM_CatThermalBridge* DM_CatThermalBridge();
// Makes the program's module (once; a second call keeps the first).
TDM_CatThermalBridge& CreateThermalBridgeModule();
void FreeThermalBridgeModule();

}  // namespace hqz
