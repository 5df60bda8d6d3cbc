#pragma once
// The catalogue of homogeneous materials ("Materialy_Lambda.mla"), which
// also holds the three built-in air layers, on the catalogue module pattern
// with its documentation and picture catalogues. The material module links
// the heterogeneous catalogue behind it, so that one look-up by display
// symbol finds every kind of material.
#include <cstdint>
#include <string>

#include "catalog/modules/cat_module_variants.h"

namespace hqz {

class TCatMatItem0;
class TCustomFloatField;
class TEventFloatField;
class TPropertyFloatField;

inline constexpr const char* kMatLamFileName = "Materialy_Lambda.mla";
inline constexpr uint32_t kMatLamClipboardCode = 10001;

class TDM_CatMatLam : public TDM_CatCustomWithPic {
  HQZ_CLASS(TDM_CatMatLam)
 public:
  TDM_CatMatLam();
  void DataModuleCreate() override;
  uint32_t GetClipboardCode() const override { return kMatLamClipboardCode; }
  TFileVerInfo& GetCatFileVerInfo() override;
  // Reads the catalogue when it is empty and then adds the three air
  // layers (only after an actual read, so they are added once).
  void LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;
  // The item is a material that is not busy and no calculation runs.
  void CurrentItemChanged() override;
  // Writes a catalogue of user materials as the user's file of its name,
  // on the rule of every catalogue this module writes; true when written.
  static bool WriteUserFile(TCustomCat& cat, TFileVerInfo& info) { return WriteCatFile(cat, info); }

  // ---- handlers ----
  // "!B" symbol "!b", the description, an empty line, then λsw and λw each
  // as tab caption, ": ", display text, a blank and the units.
  void PF_SymbolGetValueHint(std::string& hint);
  // λsw above λw + 0.00001 is refused with text 2226.
  void PF_LamWCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                        uint8_t& result, bool& useDefaultProc);
  // μ from the δ of the same condition, and δ from an entered μ.
  static double MiOfDelta(double delta);
  static double DeltaOfMi(double mi);

  // ---- fields of R_CatItem beyond the pattern's ----
  TPropertyStringField& PF_AddDescription() const { return *addDescription_; }
  TPropertyFloatField& PF_LamSW() const { return *lamSW_; }
  TPropertyFloatField& PF_LamW() const { return *lamW_; }
  TPropertyFloatField& PF_Ro() const { return *ro_; }
  TPropertyFloatField& PF_CW() const { return *cw_; }
  TPropertyFloatField& PF_DeltaSW() const { return *deltaSW_; }
  TPropertyFloatField& PF_DeltaW() const { return *deltaW_; }
  TEventFloatField& PF_MiSW() const { return *miSW_; }
  TEventFloatField& PF_MiW() const { return *miW_; }
  TPropertyFloatField& PF_D() const { return *d_; }
  TPropertyStringField& PF_CatSymbol() const { return *catSymbol_; }
  TPropertyLookUpField& PF_Roughness() const { return *roughness_; }
  TPropertyLookUpField& PF_DataSource() const { return *dataSource_; }

 private:
  TPropertyStringField *addDescription_ = nullptr, *catSymbol_ = nullptr;
  TPropertyFloatField *lamSW_ = nullptr, *lamW_ = nullptr, *ro_ = nullptr, *cw_ = nullptr, *deltaSW_ = nullptr,
                      *deltaW_ = nullptr, *d_ = nullptr;
  TEventFloatField *miSW_ = nullptr, *miW_ = nullptr;
  TPropertyLookUpField *roughness_ = nullptr, *dataSource_ = nullptr;
};

}  // namespace hqz
