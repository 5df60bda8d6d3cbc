#pragma once
// The data of the catalogue tree lists: it fills a tree from a catalogue,
// placing each visible item under the last node of the level above its own
// (every item at the top when a filter runs), collects the filter combo
// boxes' producers and types while it fills, and takes its caption, format
// and sort switches from the catalogue.
#include <cstdint>

#include "controls/trees/tree_list_data.h"

namespace hqz {

class TCustomCat;
class TCustomCatTreeList;

class TQKCatTreeListData : public TQKCustomTreeListData {
  HQZ_CLASS(TQKCatTreeListData)
 public:
  static void Publish(TPropertyTable& t);

  TQKCatTreeListData();
  ~TQKCatTreeListData() override;

  TCustomCat* GetCat() const { return cat_; }
  // Takes the catalogue's format and sort switches and refills every tree.
  void SetCat(TCustomCat* cat);
  std::string GetCaption() const override;

  // Fills a catalogue tree list with its own filter (other viewers get the
  // items unfiltered).
  void FillNodes(ITreeListViewer& viewer) override;
  // The fill itself; nothing while the tree is being filled already.
  void Fill(TCustomCatTreeList& tree);
  // True while Fill runs.
  bool Filling() const { return filling_; }

 protected:
  // One band with several columns: the band fixed at the left, the other
  // columns in a second band sorting as the catalogue allows, the first
  // column in the symbol-column style.
  void ColumnsBuilt(ITreeListViewer& viewer) override;
  void Notification(TComponent* component) override;

 private:
  TCustomCat* cat_ = nullptr;  // not owned
  bool filling_ = false;
};

}  // namespace hqz
