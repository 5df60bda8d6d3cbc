/*
 * Fills the left pane of the split tree form with a read-only catalogue tree. The constructor sets
 * the tree up, puts it under the tool bar and hands it to the base, which then drives it.
 */
#include <QEvent>
#include <QLayout>

#include "catalog/gui/containers/vsplit_tree_form.h"
#include "catalog/gui/trees/cat_tree_list.h"

namespace hqz {
namespace {

constexpr int32_t kMaxDisplayLevel = 32768;

}  // namespace

TF_CustomVSplitCatTreeForm::TF_CustomVSplitCatTreeForm(QWidget* parent)
    : TF_CustomVSplitTreeForm(parent), items_(new TCatTreeList(P_Left())) {
  setObjectName(QStringLiteral("F_CustomVSplitCatTreeForm"));
  items_->setObjectName(QStringLiteral("TL_Items"));
  items_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  items_->setRootIsDecorated(false);
  items_->SetMaxDisplayLevel(kMaxDisplayLevel);
  items_->SetAutoCreateColumns(true);
  items_->setMouseTracking(true);
  items_->hide();
  P_Left()->layout()->addWidget(items_);
  SetTreeList(items_);
}

bool TF_CustomVSplitCatTreeForm::event(QEvent* event) {
  // The tree stays hidden from construction until the window is first activated; later activations
  // find it already shown.
  if (event->type() == QEvent::WindowActivate) items_->show();
  return TF_CustomVSplitTreeForm::event(event);
}

}  // namespace hqz
