#pragma once
// The modal container in which an item form edits an item: closing with OK
// takes the data from the form and stores the edited item only when the
// catalogue's paste check allows it.
#include <cstdint>

#include "catalog/gui/forms/cat_item_container.h"

class QPushButton;

namespace hqz {

class TCatItem;
class TComponent;
class TCustomCat;
class TCustomCatItemForm0;

class TF_CatItemEditContainer : public TF_CustomCatItemContainer {
  Q_OBJECT
 public:
  // Edited: the item the form edits; Source: the item the edit started
  // from, or none (neither owned).
  TF_CatItemEditContainer(QWidget* parent, TCustomCat& cat, TCatItem& edited, TCatItem* source);

  QPushButton* Btn_Cancel() const { return cancel_; }
  QPushButton* Btn_OK() const { return ok_; }
  TCatItem* EditedItem() const { return edited_; }
  TCatItem* SourceItem() const { return source_; }
  bool Modified = false;

  // Closing with OK: the data taken from the form (its answer does not
  // decide), then the paste check decides; the catalogue is marked modified
  // when it was or the container is. Other closings agree.
  bool CloseQuery() override;

 private:
  TCatItem* edited_;
  TCatItem* source_;
  QPushButton* cancel_;
  QPushButton* ok_;
};

// Runs the edit container with Form embedded on Edited (Source: the item
// the edit started from, or none); its modal result. Form must be a
// TCatItemForm; any other form ends at once with Cancel.
int32_t RunCatItemEditContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form, TCatItem& edited,
                                TCatItem* source);

}  // namespace hqz
