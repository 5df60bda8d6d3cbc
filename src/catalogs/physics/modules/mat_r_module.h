#pragma once
// The catalogue of heterogeneous layers given by their thermal resistance
// ("Materialy_R.mr"), on the catalogue module pattern with its
// documentation catalogue; its pictures are those of the homogeneous
// catalogue, which the material module gives it.
#include <cstdint>
#include <string>

#include "catalog/modules/cat_module_variants.h"

namespace hqz {

class TPropertyFloatField;

inline constexpr const char* kMatRFileName = "Materialy_R.mr";
inline constexpr uint32_t kMatRClipboardCode = 10000;

class TDM_CatMatR : public TDM_CatCustomWithDoc {
  HQZ_CLASS(TDM_CatMatR)
 public:
  TDM_CatMatR();
  void DataModuleCreate() override;
  uint32_t GetClipboardCode() const override { return kMatRClipboardCode; }
  TFileVerInfo& GetCatFileVerInfo() override;
  // The item is a heterogeneous layer that is not busy and no calculation runs.
  void CurrentItemChanged() override;

  // ---- handlers ----
  // As the homogeneous module's, with Rsw and Rw.
  void PF_SymbolGetValueHint(std::string& hint);
  // Rw above Rsw + 0.00001 is refused with text 2227.
  void PF_RWCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                      uint8_t& result, bool& useDefaultProc);

  TPropertyStringField& PF_AddDescription() const { return *addDescription_; }
  TPropertyStringField& PF_PictureSymbol() const { return *pictureSymbol_; }
  TPropertyFloatField& PF_RSW() const { return *rSW_; }
  TPropertyFloatField& PF_RW() const { return *rW_; }
  TPropertyFloatField& PF_RpSW() const { return *rpSW_; }
  TPropertyFloatField& PF_RpW() const { return *rpW_; }
  TPropertyFloatField& PF_Ro() const { return *ro_; }
  TPropertyFloatField& PF_CW() const { return *cw_; }
  TPropertyFloatField& PF_D() const { return *d_; }
  TPropertyStringField& PF_CatSymbol() const { return *catSymbol_; }
  TPropertyLookUpField& PF_Roughness() const { return *roughness_; }
  TPropertyLookUpField& PF_DataSource() const { return *dataSource_; }

 private:
  TPropertyStringField *addDescription_ = nullptr, *pictureSymbol_ = nullptr, *catSymbol_ = nullptr;
  TPropertyFloatField *rSW_ = nullptr, *rW_ = nullptr, *rpSW_ = nullptr, *rpW_ = nullptr, *ro_ = nullptr,
                      *cw_ = nullptr, *d_ = nullptr;
  TPropertyLookUpField *roughness_ = nullptr, *dataSource_ = nullptr;
};

}  // namespace hqz
