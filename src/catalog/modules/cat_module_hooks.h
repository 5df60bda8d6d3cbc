#pragma once
// What the catalogue modules reach of the windows and of later subsystems:
// the item forms and their factory, the drawing editor's block record and
// block drawing, and the producers' catalogue. The windows and those
// subsystems install them; tests install their own.
#include <cstdint>
#include <functional>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "core/drawing/canvas.h"

namespace hqz {

class TCustomQKDBRecord;

// What the modules see of an item form, the window that shows and edits one
// catalogue item (the catalogue windows derive their forms from it).
class TCustomCatItemForm0 {
 public:
  using TItemSelChangeEvent = std::function<void(TComponent& sender, TCatItem* item, bool getDataFromItem)>;
  virtual ~TCustomCatItemForm0() = default;
  virtual void SetDisplayMode(TCatDisplayMode mode) = 0;
  // The class id of the items the form was made for: the next item of that
  // class reuses it.
  uint32_t Tag = 0;
  TItemSelChangeEvent OnItemSelChange;
};

// The item forms of the catalogue windows.
class ICatItemForms {
 public:
  // The own form of the item's class, owned by Owner (a window), made in
  // place of OldForm; null when the class has none.
  virtual TCustomCatItemForm0* CreateItemForm(TCatItem& item, TComponent* owner, TCustomCatItemForm0* oldForm,
                                              TCatDisplayMode mode) = 0;
  // The item form a window shows for the catalogue now; null when none.
  virtual TCustomCatItemForm0* CatForm(TCustomCat& cat) = 0;

 protected:
  ~ICatItemForms() = default;
};

struct TCatModuleHooks {
  // None: no item gets a form.
  ICatItemForms* ItemForms = nullptr;
  // The drawing editor's record of block items (not owned); none: selecting
  // a picture or block links nothing.
  TCustomQKDBRecord* BlockRecord = nullptr;
  // Draws a block entry of a picture or block list in Rect; none: nothing is drawn.
  std::function<void(TCanvas& canvas, const TRect& rect, TCatItem& item)> DrawCatBlockListItem;
  // The row height of block-symbol lists; 0 until the drawing editor sets it.
  int32_t BlockListRowHeight = 0;
  // The indexed catalogue of the producers module, which the producer
  // fields of modules created after it take (not owned; it lives as long as
  // the program). None: producers are plain texts.
  TCustomCat* ProducersIndCat = nullptr;
};

TCatModuleHooks& CatModuleHooks();
// Back to none (tests).
void ResetCatModuleHooks();

}  // namespace hqz
