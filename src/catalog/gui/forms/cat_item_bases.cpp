#include "catalog/gui/forms/cat_item_bases.h"
