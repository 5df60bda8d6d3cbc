#include "rooms/gui/select_z_dialog.h"

#include "rooms/placed/shading.h"

namespace hqz {

TF_SelectZ::TF_SelectZ(QWidget* parent, const TZacRecord& record, TDatZac& zac)
    : QDialog(parent), record_(record), zac_(zac) {}
TF_SelectZ::~TF_SelectZ() = default;
int32_t TF_SelectZ::ChoicePage() const { return kPageNone; }
void TF_SelectZ::CB_LogiaClick() {}
void TF_SelectZ::CB_BalkonClick() {}
void TF_SelectZ::CB_BudynekClick() {}
void TF_SelectZ::Btn_OkClick() {}
void TF_SelectZ::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
bool TF_SelectZ::eventFilter(QObject* watched, QEvent* event) { return QDialog::eventFilter(watched, event); }
void TF_SelectZ::RefreshResults() {}
bool SelectZ(QWidget*, TDatZac&, std::string&) { return false; }

}  // namespace hqz
