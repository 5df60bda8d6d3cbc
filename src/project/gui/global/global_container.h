#pragma once
// The global data window "Dane - Ogólne": the data container whose six tabs
// hold the pages of the building, its basic data, the seasonal energy, the
// ventilation, the calculation options and (made the first time its tab is
// current) the certificate data. It shows the error item its opener hands
// it on the page and field that fix it, and the level of the item
// diagnostics in its error panel.
#include <QPointer>
#include <cstdint>
#include <memory>

#include "catalog/gui/containers/custom_data_container.h"

namespace hqz {

class TErrorItem;
class TQKDBPanel;
class TQKPanel;
class TQKSpeedButton;

class TF_DatGlobalContainer : public TF_CustomDataContainer {
  Q_OBJECT
 public:
  enum : int32_t { kTabBuilding, kTabBasicData, kTabEnergy, kTabVent, kTabCalcParam, kTabCertificate, kTabCount };
  // The data container id and the window's help context.
  static constexpr int32_t kDataContainerId = 110;
  static constexpr int32_t kHelpContext = 62200;

  explicit TF_DatGlobalContainer(QWidget* parent = nullptr);
  ~TF_DatGlobalContainer() override;

  // The error item to show (copied; none clears it): shown at once when the
  // window is visible, else when it is shown.
  void SetErrorItem(const TErrorItem* item);
  const TErrorItem* ErrorItem() const { return errorItem_.get(); }
  // The page and field of the error item brought forward.
  void ShowCurrentError();
  // The certificate page, made when its tab is current and it does not exist.
  void EnsureCertificatePage();
  TdxBar_Form* CertificatePage() const { return certificate_; }

  TQKDBPanel* P_Error() const { return pError_; }
  TQKSpeedButton* Sbtn_ErrList() const { return sbtnErrList_; }
  TQKPanel* P_Help() const { return pHelp_; }

  // The window docked into Parent (the data container's panel): the OK,
  // Cancel and Help buttons go and the help panel shows.
  void SetParent(QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void QKTabSetChange(int32_t newTab, bool& allowChange);
  void Sbtn_ErrListClick();
  void P_ErrorClick();
  void SB_HelpClick();
  void FormResize();

  std::unique_ptr<TErrorItem> errorItem_;
  QPointer<TdxBar_Form> certificate_;
  TQKDBPanel* pError_;
  TQKSpeedButton* sbtnErrList_;
  TQKSpeedButton* speedButton1_;
  TQKPanel* pHelp_;
  TQKSpeedButton* sbHelp_;
};

}  // namespace hqz
