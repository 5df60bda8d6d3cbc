#pragma once
// The creator of an item form that works over a catalogue module: the
// module that owns the item's catalogue, else the program's module of that
// class (none: no form).
#include <functional>

#include "catalog/cats/custom_cat.h"
#include "catalog/gui/forms/cat_item_form_factory.h"

namespace hqz {

template <class TForm, class TModule>
TCatItemFormFactory::TCreator ModuleForm(std::function<TModule*()> programModule) {
  return [programModule](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) -> TCatItemForm* {
    TModule* module = cat ? dynamic_cast<TModule*>(cat->Owner()) : nullptr;
    if (!module && programModule) module = programModule();
    return module ? new TForm(parent, cat, *module) : nullptr;
  };
}

}  // namespace hqz
