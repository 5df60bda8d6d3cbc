#include "catalog/gui/trees/cat_tree_list_data.h"

#include "catalog/cats/custom_cat.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "core/objects/published.h"

namespace hqz {

HQZ_DEFINE_CLASS(TQKCatTreeListData, TQKCustomTreeListData)

void TQKCatTreeListData::Publish(TPropertyTable& t) {
  using T = TQKCatTreeListData;
  t.Add(ObjectProp<T, TCustomCat>("Cat", &T::GetCat, &T::SetCat));
}

TQKCatTreeListData::TQKCatTreeListData() = default;

TQKCatTreeListData::~TQKCatTreeListData() {
  if (cat_) RemoveFreeNotification(cat_);
}

void TQKCatTreeListData::SetCat(TCustomCat* cat) {
  if (cat_) RemoveFreeNotification(cat_);
  cat_ = cat;
  if (cat_) FreeNotification(cat_);
}

std::string TQKCatTreeListData::GetCaption() const { return cat_ ? cat_->Caption : std::string(); }

void TQKCatTreeListData::FillNodes(ITreeListViewer& viewer) { (void)viewer; }

void TQKCatTreeListData::Fill(TCustomCatTreeList& tree) { (void)tree; }

void TQKCatTreeListData::ColumnsBuilt(ITreeListViewer& viewer) { (void)viewer; }

void TQKCatTreeListData::Notification(TComponent* component) {
  TQKCustomTreeListData::Notification(component);
  if (component == cat_) cat_ = nullptr;
}

}  // namespace hqz
