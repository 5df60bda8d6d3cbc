#pragma once
// The global data window "Dane - Ogólne": the data container whose six tabs
// hold the pages of the building, its basic data, the seasonal energy, the
// ventilation, the calculation options and (made the first time its tab is
// current) the certificate data. It shows the error item its opener hands
// it on the page and field that fix it, and the level of the item
// diagnostics in its error panel. While it exists the catalogue look-ups
// show nothing of items without a type, and the seasonal-energy and
// ventilation records are linked to the building's objects.
#include <QPointer>
#include <cstdint>
#include <memory>

#include "catalog/gui/containers/custom_data_container.h"

namespace hqz {

class TErrorItem;
class TF_DatGlobalECer;
class TQKDBPanel;
class TQKNotebook;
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
  TF_DatGlobalECer* CertificatePage() const;
  TQKNotebook* PageNotebook() const { return notebook_; }

  TQKDBPanel* P_Error() const { return pError_; }
  TQKSpeedButton* Sbtn_ErrList() const { return sbtnErrList_; }
  TQKSpeedButton* QKSpeedButton1() const { return speedButton1_; }
  TQKPanel* P_Help() const { return pHelp_; }

  // The window docked into Parent (the data container's panel): the OK,
  // Cancel and Help buttons go, the help panel shows and the notebook
  // reaches down to the bottom.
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
  // A control of the pages bound to the field of that global id takes the
  // focus (its page coming forward); false when none could.
  bool FocusOwnControl(uint32_t fieldId);

  std::unique_ptr<TErrorItem> errorItem_;
  TQKNotebook* notebook_;
  QPointer<TF_DatGlobalECer> certificate_;
  TQKDBPanel* pError_;
  TQKSpeedButton* sbtnErrList_;
  TQKSpeedButton* speedButton1_;
  TQKPanel* pHelp_;
  TQKSpeedButton* sbHelp_;
  bool tabRestored_ = false;
  bool docked_ = false;
};

}  // namespace hqz
