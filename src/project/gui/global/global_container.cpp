#include "project/gui/global/global_container.h"

#include "controls/gui/fields/db_panels.h"
#include "core/checks/error_item.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

TF_DatGlobalContainer::TF_DatGlobalContainer(QWidget* parent)
    : TF_CustomDataContainer(parent),
      pError_(new TQKDBPanel(this)),
      sbtnErrList_(new TQKSpeedButton(pError_)),
      speedButton1_(new TQKSpeedButton(pError_)),
      pHelp_(new TQKPanel(this)),
      sbHelp_(new TQKSpeedButton(pHelp_)) {
  setObjectName(QStringLiteral("F_DatGlobalContainer"));
}

TF_DatGlobalContainer::~TF_DatGlobalContainer() = default;

void TF_DatGlobalContainer::SetErrorItem(const TErrorItem* item) {
  errorItem_.reset();
  if (item) {
    errorItem_ = std::make_unique<TErrorItem>();
    item->CopyTo(*errorItem_);
  }
}

void TF_DatGlobalContainer::ShowCurrentError() {}
void TF_DatGlobalContainer::EnsureCertificatePage() {}
void TF_DatGlobalContainer::SetParent(QWidget* parent) { setParent(parent); }
void TF_DatGlobalContainer::showEvent(QShowEvent* event) { TF_CustomDataContainer::showEvent(event); }
void TF_DatGlobalContainer::resizeEvent(QResizeEvent* event) { TF_CustomDataContainer::resizeEvent(event); }
void TF_DatGlobalContainer::QKTabSetChange(int32_t newTab, bool& allowChange) {
  TF_CustomDataContainer::QKTabSetChange(newTab, allowChange);
}
void TF_DatGlobalContainer::Sbtn_ErrListClick() {}
void TF_DatGlobalContainer::P_ErrorClick() {}
void TF_DatGlobalContainer::SB_HelpClick() {}
void TF_DatGlobalContainer::FormResize() {}

}  // namespace hqz
