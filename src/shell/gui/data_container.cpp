#include "shell/gui/data_container.h"

#include <QVBoxLayout>

namespace hqz {

TF_MDIDataContainer::TF_MDIDataContainer(QWidget* parent) : TdxBar_Form(parent), panel_(new QWidget(this)) {
  setObjectName(QStringLiteral("F_MDIDataContainer"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel_);
  panel_->setLayout(new QVBoxLayout);
  panel_->layout()->setContentsMargins(0, 0, 0, 0);
}

bool TF_MDIDataContainer::CloseContent() {
  const QList<TdxBar_Form*> forms = panel_->findChildren<TdxBar_Form*>(Qt::FindDirectChildrenOnly);
  for (TdxBar_Form* form : forms)
    if (!form->CloseQuery()) return false;
  for (QWidget* child : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
  return true;
}

}  // namespace hqz
