#pragma once
// The module of standard components (U typed in): its record of the
// standard fields (type, U, thickness, ceiling thickness of a flat roof)
// and the field visibility of a standard component.
#include "catalogs/physics/modules/bc_kind_module.h"
#include "records/binding/field.h"

namespace hqz {

class TPropertyFloatField;
class TPropertyLookUpField;

class TDM_CatBCStandard : public TDM_CatBCKind {
  HQZ_CLASS(TDM_CatBCStandard)
 public:
  explicit TDM_CatBCStandard(TDM_CatBC& bc);
  ~TDM_CatBCStandard() override;

  // By symbol.
  bool FindItem(const std::string& symbol, TCatItem*& item) override;
  void UpdateFieldVisibility(TCatBCItem& item) override;
  std::unique_ptr<TCatItem> NewItem() const override;
  TFileVerInfo& CatFileVerInfo() const override;
  // OnHelp and OnPullDown of the common record's picture field: the
  // picture catalogue's dialog on the field's text; the symbol chosen goes
  // back to the field.
  void PF_PictureSymbolPullDown(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                const std::string& text);

  TPropertyLookUpField* PF_Typ = nullptr;
  TPropertyFloatField *PF_U = nullptr, *PF_D = nullptr, *PF_DforLadd = nullptr;
};

}  // namespace hqz
