#include "catalog/gui/blocks/cat_picture_item.h"
