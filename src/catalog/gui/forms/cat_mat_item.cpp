#include "catalog/gui/forms/cat_mat_item.h"
