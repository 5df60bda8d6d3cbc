/*
 * Detaches the tree's catalogue and hides the panels when the results go, and restores both when
 * they return. Whenever the tree reports a change, a node is focused if none is. The window
 * deletes itself on close, so pointers to it end there.
 */
#include "results/gui/res_vsplit_tree_form.h"

#include <QFrame>
#include <QSplitter>

#include "catalog/gui/trees/cat_tree_list.h"
#include "controls/trees/tree_list_node.h"
#include "shell/gui/result_window_paint.h"

namespace hqz {

TF_CustomResVSplitCatTreeForm::TF_CustomResVSplitCatTreeForm(QWidget* parent) : TF_CustomVSplitCatTreeForm(parent) {
  SetResultWindow();
  setAttribute(Qt::WA_DeleteOnClose);
  P_Right()->setProperty("HelpContext", kRightHelpContext);
  TL_Items()->OnChange = [this](TCustomCatTreeList&) { TL_ItemsChange(); };
}

void TF_CustomResVSplitCatTreeForm::TL_ItemsChange() {
  TCatTreeList* tree = TL_Items();
  if (tree->Nodes().Count() > 0 && !tree->FocusedNode()) tree->FocusNode(tree->Nodes().First());
}

// The hook runs before the catalogue returns to the tree. A catalogue the tree already has is kept
// in preference to the remembered one.
void TF_CustomResVSplitCatTreeForm::SetContentVisible(bool visible) {
  if (visible) {
    ShowContentHook();
    if (cat_ && !TL_Items()->GetCat()) TL_Items()->SetCat(cat_);
  } else if (TL_Items()->GetCat()) {
    cat_ = TL_Items()->GetCat();
    TL_Items()->SetCat(nullptr);
  }
  for (QWidget* part :
       {static_cast<QWidget*>(cxS_Left()), static_cast<QWidget*>(P_Left()), static_cast<QWidget*>(P_Right())})
    part->setVisible(visible);
  if (visible) TL_ItemsChange();
}

void TF_CustomResVSplitCatTreeForm::paintEvent(QPaintEvent* event) {
  TF_CustomVSplitCatTreeForm::paintEvent(event);
  PaintResultWindow(*this);
}

}  // namespace hqz
