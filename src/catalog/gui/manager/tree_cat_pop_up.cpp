/*
 * Builds a pull-down window that shows a catalogue as a tree and reports the picked item's display
 * symbol through a callback. The window gives its base a factory that creates the hosted tree
 * form; the constructor then reaches that form through Tree() and sets the type filter, the
 * catalogue, the display options and the stored layout, in that order. The window name keys the
 * layout, which is loaded on construction and saved on destruction. The open function places the
 * window on a symbol before it is shown.
 */
#include "catalog/gui/manager/tree_cat_pop_up.h"

#include <QLabel>
#include <QPointer>
#include <QToolBar>
#include <memory>

#include "catalog/cats/cat_item.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/gui/containers/vsplit_tree_form.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "catalog/gui/trees/cat_tree_list_data.h"
#include "core/collections/int_set.h"
#include "core/gui/qt_canvas.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

// Loading and saving must name the same store, or a saved layout would not be found again.
constexpr int kLayoutStore = 1;
constexpr int kHintItemsNo = 2098;
constexpr int32_t kMaxDisplayLevel = 32768;

}  // namespace

TF_DocableCatTree::TF_DocableCatTree(QWidget* owner, TSetTextCallback setText, QWidget* linkedControl)
    : TF_DockableCustomTree(owner, std::move(setText), linkedControl),
      items_(new TCatTreeList(this)),
      itemsNo_(new QLabel(this)) {
  setObjectName(QStringLiteral("F_DocableCatTree"));
  items_->setObjectName(QStringLiteral("TL_CatItems"));
  items_->setFrameShape(QFrame::NoFrame);
  items_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  items_->setSortingEnabled(false);
  items_->setRootIsDecorated(false);
  items_->setMouseTracking(true);
  items_->setTextElideMode(Qt::ElideRight);
  items_->SetMaxDisplayLevel(kMaxDisplayLevel);
  items_->SetAutoCreateColumns(true);
  items_->NeedAllItemData = false;
  itemsNo_->setObjectName(QStringLiteral("L_ItemsNo"));
  itemsNo_->setFrameShape(QFrame::Panel);
  itemsNo_->setFrameShadow(QFrame::Sunken);
  itemsNo_->setToolTip(ToQString(LoadStr(kHintItemsNo)));
  TB_Options()->addWidget(itemsNo_);
  SetTreeList(items_);
}

TF_DocableCatTree::~TF_DocableCatTree() = default;

void TF_DocableCatTree::TreeChanged() { itemsNo_->setText(TreeListItemsNoText(*items_)); }

TF_TreeCatPopUp::TF_TreeCatPopUp(QWidget* owner, const std::string& windowName, const TIntSet* itemTypes,
                                 TCustomCat& cat, TCustomCat::TCatChangeEvent onChange, QWidget* linkedControl)
    : TPullDownDockPlaceForm(
          owner, true, {}, windowName, {}, linkedControl,
          [&cat, onChange](QWidget* host, TDockableForm::TSetTextCallback, QWidget* linked) {
            // The choice is the focused item's display symbol, not the node's text.
            auto choose = [&cat, onChange](TDockableForm& form, const std::string&) {
              // The cast holds because the factory below creates no other kind of form.
              auto* tree = static_cast<TF_DocableCatTree&>(form).TL_CatItems();
              TCatItem* item = tree->FocusedCatItem();
              // With no focused item or an empty callback the choice is dropped silently.
              if (item && onChange) onChange(cat, item->GetDisplaySymbol());
            };
            // The factory and the choice handler hold the catalogue by reference, so it must
            // outlive this window; the callback is held by value.
            return new TF_DocableCatTree(host, choose, linked);
          }),
      windowName_(windowName) {
  setObjectName(QStringLiteral("F_TreeCatPopUp"));
  setMinimumSize(300, 200);
  SetDesignedSize(500, 298);
  TCatTreeList* tree = Tree()->TL_CatItems();
  // The filter outlives the call that gave it.
  std::unique_ptr<TIntSet> types;
  // Without item types the pointer stays null, which means no filter.
  if (itemTypes) itemTypes->AssignTo(types);
  tree->SetTypeFilter(types.get());
  // Moving the unique_ptr leaves the set at the same address, so the pointer just given to the
  // tree still points to it.
  types_ = std::move(types);
  tree->SetCat(&cat);
  // The cast gives null when the catalogue has no selection dialog or one of another kind; the
  // tree then keeps its own settings.
  if (auto* dialog = dynamic_cast<TCatDlgTreeList*>(cat.GetSelectCatDlg())) {
    const TTreeListDisplayOptions options = dialog->TreeListDisplayOptions;
    tree->SetCellAutoHeight(HasTreeListOption(options, tlWordWrap));
    tree->SetColumnAutoWidth(HasTreeListOption(options, tlAutosize));
    tree->CatData().StoreColumnsVisibility = HasTreeListOption(options, tlStoreColumnsVisibility);
    tree->CatData().StoreColumnsWidth = HasTreeListOption(options, tlStoreColumsWidth);
  }
  Tree()->LoadTreeState(windowName_, kLayoutStore);
}

TF_TreeCatPopUp::~TF_TreeCatPopUp() {
  // This runs in the destructor body, while the name and the base with its hosted form still
  // exist.
  if (Tree()) Tree()->SaveTreeState(windowName_, kLayoutStore);
}

TF_DocableCatTree* TF_TreeCatPopUp::Tree() const { return static_cast<TF_DocableCatTree*>(HostedForm()); }

TF_TreeCatPopUp* OpenTreeCatPopUp(QWidget* owner, const std::string& windowName, TCustomCat& cat,
                                  const std::string& symbol, const TIntSet* itemTypes,
                                  const TCustomCat::TCatChangeEvent& onChange) {
  // The owner also serves as the linked control.
  auto* popUp = new TF_TreeCatPopUp(owner, windowName, itemTypes, cat, onChange, owner);
  popUp->LocateText(symbol);
  popUp->SetHotTrackSelect(true);
  popUp->ShowPullDown();
  return popUp;
}

}  // namespace hqz
