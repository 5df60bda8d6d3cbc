#include "catalog/gui/forms/cat_item_container.h"
