#pragma once
// The base of the split tree windows of the results: a result window whose
// tree, splitter and right panel go while no results exist (the window then
// paints the no-results text), and whose tree keeps a focused node.
#include "catalog/gui/containers/vsplit_tree_form.h"

namespace hqz {

class TCustomCat;

class TF_CustomResVSplitCatTreeForm : public TF_CustomVSplitCatTreeForm {
  Q_OBJECT
 public:
  static constexpr int kRightHelpContext = 50008;
  explicit TF_CustomResVSplitCatTreeForm(QWidget* parent = nullptr);

  void SetContentVisible(bool visible) override;
  // With nodes but none focused, the first is focused.
  void TL_ItemsChange();

 protected:
  // Called first when the content comes back; nothing here.
  virtual void ShowContentHook() {}
  void paintEvent(QPaintEvent* event) override;

 private:
  TCustomCat* cat_ = nullptr;  // not owned: the tree's catalogue while hidden
};

}  // namespace hqz
