#pragma once
// The material service of the program (TDM_CatMat, reached through
// DM_CatMat()): it links the heterogeneous-layer catalogue behind the
// homogeneous one and answers the one look-up of a material by display
// symbol (FindMaterial); it holds the look-up lists shared by the material
// and component catalogues and the results, the layer record R_MatLayer,
// the project's U-value norm (R_Data, PF_UNorm) and the list of materials
// the project uses; it keeps the user's own materials in their user files,
// carries the materials a project uses in the project file (parts 12 and
// 14) and merges such copies back.
//
// The project document calls its stage operations (clear, read, write,
// check, calculation brackets) as plain operations on object streams.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "catalog/modules/cat_data_module.h"
#include "core/stream/project_parts.h"

namespace hqz {

class TCat;
class TCatItem;
class TCatMatItem0;
class TCustomCat;
class TCustomErrorsWriter;
class TCustomQKField;
class TFileVerInfo;
class TDM_CatMatLam;
class TDM_CatMatR;
class TDataLookUpField;
class TLookUp;
class TLookUpGroup;
class TObjectStream;
class TQKDBRecord;
class TSubLookUp;
class TCatLookUp;

// The parts of the project file that carry the materials its layers use.
inline constexpr int32_t kPartMatLam = 12;
inline constexpr int32_t kPartMatR = 14;

// The user files of the user's own materials.
inline constexpr const char* kUserMatLamFileName = "User_Lambda.mla";
inline constexpr const char* kUserMatRFileName = "User_R.mr";

class TDM_CatMat : public TCatDataModule {
  HQZ_CLASS(TDM_CatMat)
 public:
  // The two catalogue modules are made before it and outlive it.
  TDM_CatMat(TDM_CatMatLam& lam, TDM_CatMatR& r);
  // Gives up DM_CatMat() and the hooks it installed.
  ~TDM_CatMat() override;
  // Links the catalogues, installs DM_CatMat() and the material hooks of
  // PhysicsGlobals() (FindMaterial, the layer and material records, the
  // homogeneous catalogue, the component-type and external-surface texts).
  void DataModuleCreate();

  TDM_CatMatLam& MatLam() const { return lam_; }
  TDM_CatMatR& MatR() const { return r_; }

  // ---- look-ups ----
  // Homogeneous materials, air layers, then heterogeneous layers (system
  // and user items alike); null when none has the display symbol.
  TCatMatItem0* FindMaterial(const std::string& displaySymbol) const;
  bool FindMaterial(const std::string& displaySymbol, TCatMatItem0*& material) const {
    material = FindMaterial(displaySymbol);
    return material != nullptr;
  }
  // The object linked to R_MatLayer.
  TStreamableObject* CurrentLayer() const;
  // The variables a layer thickness may name: the project's dimension
  // variables (not owned; null: numbers only).
  void SetLayerVariables(TCustomCat* varCat);

  // ---- the project's data ----
  // The U norm: 1 EN ISO 6946, every other value PN-91/B-02020.
  int32_t UNorm() const;
  // With a change: PhysicsGlobals().UNorm follows, the data version rises
  // (so every component computes again) and OnCheckAllData runs.
  void SetUNorm(int32_t value);
  void ClearData(bool clearSelections);
  void ReadData(TObjectStream& stream);
  void DataLoaded();
  void WriteData(TObjectStream& stream) const;
  void WriteResultTexts(TObjectStream& stream) const;
  void ReadSelections(TObjectStream& stream);
  void WriteSelections(TObjectStream& stream) const;

  // ---- materials in the project file ----
  // Every material of both catalogues loses its used mark, so that the
  // layers written next mark exactly the materials the project uses.
  void ClearUsedMarks();
  // Part 12 the homogeneous, part 14 the heterogeneous materials that the
  // layers stored before marked as used.
  void WriteMaterialParts(TObjectStream& stream, IProjectParts& parts);
  void WriteResultMaterialParts(TObjectStream& stream, IProjectParts& parts) { WriteMaterialParts(stream, parts); }
  // Merges the materials of parts 12 and 14. A part that cannot be read is
  // skipped and named in Diagnostics (when given); the other part still
  // merges. Then OnProjectCatsRefresh runs.
  void ReadMaterialParts(TObjectStream& stream, IProjectParts& parts, TCustomErrorsWriter* diagnostics);
  // The two catalogues one after the other at the stream's position (an
  // error is raised), then substitute identities for symbol-less materials.
  void ReadMaterialPartsInOrder(TObjectStream& stream);
  // The merge rules: a system item always wins over a copy, a copy replaces
  // a user item of the same display symbol, an unknown copy joins the
  // catalogue; air layers stay in the copy catalogue.
  void MergeLamMaterials(TCustomCat& copies);
  void MergeRMaterials(TCustomCat& copies);
  // The copy catalogues of an import, emptied and read from the stream.
  void ReadImportMatLam(TObjectStream& stream, int32_t streamVersion);
  void ReadImportMatR(TObjectStream& stream, int32_t streamVersion);

  // ---- the user's own materials ----
  // Reads the two user files into the catalogues; a material whose display
  // symbol is known already is dropped. A file that is there but did not
  // read whole is reported once and never overwritten as it is.
  void LoadUserMaterials();
  // Writes every material that is not predefined into the user files; a
  // damaged user file is first set aside under a name of its own. False
  // when a file could not be written (the error was shown).
  bool SaveUserMaterials();

  // ---- check stages and calculation brackets ----
  bool CheckDataStage1();
  bool CheckDataStage2();
  bool CheckResultsStage1();
  bool CheckResultsStage2();

  // ---- handlers ----
  // The layer symbol check: blank (when not required) or a known material
  // passes, the material joining LUp_UsedMat; anything else fails with 2.
  void PF_LayerSymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                               uint8_t& result, bool& useDefaultProc);
  // μ of a layer row: 720 / δ for δ above 0, else no value.
  void PF_LayerMiCalculate(TCustomQKField& sender, double& result);
  // The δ and μ cells: the light error colour of level byte 6 for a row
  // with a material symbol but no δ, else the description's background;
  // the text stays the default one.
  void PF_LayerDeltaGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);
  // The thickness cell: read-only (style 'D') in the calculated-value
  // background when the row's material imposes a thickness, else writable
  // in its default colour.
  void PF_LayerDGetTabCellStyle(TCustomQKField& sender, char& style);
  // The external-surface columns of the entry shown: ε (the mean of the
  // lower and upper value when both are given), ε as "lower .. upper" with
  // the field's decimals, and αS,c.
  void PF_EmisGetValue(TCustomQKField& sender, double& value);
  void PF_EmisGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);
  void PF_SolAbsGetValue(TCustomQKField& sender, double& value);

  // ---- components ----
  TLookUp& HumCond() const { return *humCond_; }
  TLookUp& LUp_Roughness() const { return *roughness_; }
  TLookUp& LUp_MatTypes() const { return *matTypes_; }
  TCatLookUp& LUp_UsedMat() const { return *usedMat_; }
  TLookUpGroup& LUpG_AllSelections() const { return *allSelections_; }
  TQKDBRecord& R_MatLayer() const { return *layerRecord_; }
  TQKDBRecord& R_Data() const { return *dataRecord_; }
  TDataLookUpField& PF_UNorm() const { return *uNorm_; }
  TLookUp& LUp_UNorm() const { return *uNorms_; }
  TSubLookUp& SLUp_UNorm() const { return *uNormsOffered_; }
  TLookUp& LUp_BCTypes() const { return *bcTypes_; }
  TLookUp& LUp_DataSource() const { return *dataSource_; }
  TLookUp& LUp_ExternalSurfaceMat() const { return *externalSurface_; }
  TQKDBRecord& R_ExternalSurfaceMatCollumns() const { return *surfaceColumns_; }
  TCat& CatForImportMatLam() const { return *importLam_; }
  TCat& CatForImportMatR() const { return *importR_; }

  // ---- what the project document installs (seams) ----
  // Re-checks all project data after a change of the U norm.
  std::function<void()> OnCheckAllData;
  // Refreshes the project's component catalogues after a merge, so that
  // their layers find the merged materials.
  std::function<void()> OnProjectCatsRefresh;

  // ---- the material windows ----
  // Both catalogues read when empty and put in edit mode, then the
  // catalogue's edit dialog on Symbol; the symbol chosen last, empty when
  // the dialog was cancelled.
  std::string SelectMaterial(const std::string& symbol);
  // The main window's materials command: the homogeneous catalogue (with
  // the heterogeneous one behind it) for viewing.
  void ViewMaterials();
  // The project's materials window: both catalogues read when empty and
  // put in edit mode, edited in the window's Panel (not owned), then the
  // user files written. False when they could not be written.
  bool EditMaterialsInPanel(void* panel = nullptr);
  // The six dialog settings of each of the two catalogue modules.
  void SaveSettings() const;

 private:
  void BuildLayerRecord();
  void BuildDataRecord();
  void BuildSurfaceColumns();
  void InstallHooks();
  void MergeInto(TCustomCat& copies, bool lam);
  // Every material without a symbol gets its substitute identity.
  void GiveSubstituteIds();
  bool LoadUserFile(TCustomCat& target, const std::string& fileName, TFileVerInfo& info, std::string& damaged);
  bool SaveUserFile(TCustomCat& source, const std::string& fileName, TFileVerInfo& info, std::string& damaged);

  TDM_CatMatLam& lam_;
  TDM_CatMatR& r_;
  TLookUp *humCond_ = nullptr, *roughness_ = nullptr, *matTypes_ = nullptr, *uNorms_ = nullptr, *bcTypes_ = nullptr,
          *dataSource_ = nullptr, *externalSurface_ = nullptr;  // owned as components
  TSubLookUp* uNormsOffered_ = nullptr;
  TCatLookUp* usedMat_ = nullptr;
  TLookUpGroup* allSelections_ = nullptr;
  TQKDBRecord *layerRecord_ = nullptr, *dataRecord_ = nullptr, *surfaceColumns_ = nullptr;
  TDataLookUpField* uNorm_ = nullptr;
  TCat *importLam_ = nullptr, *importR_ = nullptr;
  // The user files that were there but did not read whole (their paths);
  // empty: none.
  std::string damagedLamFile_, damagedRFile_;
};

// The material module while it exists; null before and after.
TDM_CatMat* DM_CatMat();

// The module made and created over the two catalogue modules.
std::unique_ptr<TDM_CatMat> CreateMatModule(TDM_CatMatLam& lam, TDM_CatMatR& r);

}  // namespace hqz
