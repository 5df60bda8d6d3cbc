#pragma once
// The pull-down tree of a catalogue's items: a dock-place pull-down hosting
// the dockable catalogue tree, whose layout is kept under the window name
// + "\TreeListState" of store 1. A chosen item goes to the change callback.
#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "controls/gui/popups/dockable_tree.h"
#include "controls/gui/popups/pull_down_form.h"

class QLabel;

namespace hqz {

class TCatTreeList;
class TIntSet;

class TF_DocableCatTree : public TF_DockableCustomTree {
  Q_OBJECT
 public:
  TF_DocableCatTree(QWidget* owner, TSetTextCallback setText, QWidget* linkedControl);
  ~TF_DocableCatTree() override;

  TCatTreeList* TL_CatItems() const { return items_; }
  QLabel* L_ItemsNo() const { return itemsNo_; }

 protected:
  // L_ItemsNo: "p : n", p the focused node's position over all nodes.
  void TreeChanged() override;

 private:
  TCatTreeList* items_;
  QLabel* itemsNo_;
};

class TF_TreeCatPopUp : public TPullDownDockPlaceForm {
  Q_OBJECT
 public:
  // ItemTypes: null for all (copied). OnChange gets the catalogue and the
  // chosen symbol.
  TF_TreeCatPopUp(QWidget* owner, const std::string& windowName, const TIntSet* itemTypes, TCustomCat& cat,
                  TCustomCat::TCatChangeEvent onChange, QWidget* linkedControl);
  // Saves the tree layout.
  ~TF_TreeCatPopUp() override;

  TF_DocableCatTree* Tree() const;
  const std::string& WindowName() const { return windowName_; }

 private:
  std::string windowName_;
  std::unique_ptr<TIntSet> types_;
};

// Opens the tree pull-down under Owner on Symbol, hot-track selection on;
// frees itself when it closes.
TF_TreeCatPopUp* OpenTreeCatPopUp(QWidget* owner, const std::string& windowName, TCustomCat& cat,
                                  const std::string& symbol, const TIntSet* itemTypes,
                                  const TCustomCat::TCatChangeEvent& onChange);

}  // namespace hqz
