#include "catalog/gui/trees/cat_tree_list.h"

#include "catalog/cats/custom_cat.h"
#include "catalog/gui/trees/cat_tree_list_data.h"
#include "catalog/gui/trees/cat_tree_painter.h"

namespace hqz {

const char* const TCustomCatTreeList::kAllProducers = "Wszyscy";

TCustomCatTreeList::TCustomCatTreeList(QWidget* parent)
    : TQKCustomcxTreeList(parent), catData_(std::make_unique<TQKCatTreeListData>()), producerText_(kAllProducers) {
  SetCellDelegate(new TCatcxTreeListControlPainter(*this));
}

TCustomCatTreeList::~TCustomCatTreeList() { SetTreeListData(nullptr); }

TCustomCat* TCustomCatTreeList::Cat() const { return catData_->GetCat(); }
void TCustomCatTreeList::SetCat(TCustomCat* cat) { catData_->SetCat(cat); }
TCatDlgTreeList* TCustomCatTreeList::TreeDialog() const { return nullptr; }
void TCustomCatTreeList::SetMemoDescription(QPlainTextEdit* memo) { memo_ = memo; }
void TCustomCatTreeList::SetEditProducer(QLineEdit* edit) { producer_ = edit; }
void TCustomCatTreeList::SetProducerFilter(const std::string& text) { producerText_ = text; }
void TCustomCatTreeList::SetTypeFilter(const TIntSet* types) { typeFilter_ = types; }
bool TCustomCatTreeList::FilterActive() const { return false; }
void TCustomCatTreeList::SetProducerCombo(QObject* combo) { producerCombo_ = combo; }
void TCustomCatTreeList::SetTypesCombo(QObject* combo) { typesCombo_ = combo; }
void TCustomCatTreeList::Refill() { TQKCustomcxTreeList::Refill(); }
void TCustomCatTreeList::ApplyExpandLevel() {}
TLinesItem* TCustomCatTreeList::FocusedItem() const { return nullptr; }
TCatItem* TCustomCatTreeList::FocusedCatItem() const { return nullptr; }
TCatItem* TCustomCatTreeList::NodeItem(const TTreeListNode* node) { return node ? AsCatItem(node->Line()) : nullptr; }
int32_t TCustomCatTreeList::IndexOfItem(const TCatItem*) const { return -1; }
int32_t TCustomCatTreeList::IndexOfSymbol(const std::string&) const { return -1; }
int32_t TCustomCatTreeList::IndexOfId(int32_t) const { return -1; }
bool TCustomCatTreeList::DoChangeItem(int32_t) { return true; }
void TCustomCatTreeList::SelectionChanged() {}
void TCustomCatTreeList::ShowItemData() {}
void TCustomCatTreeList::StoreOrder(bool) {}
void TCustomCatTreeList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  TQKCustomcxTreeList::currentChanged(current, previous);
}

}  // namespace hqz
