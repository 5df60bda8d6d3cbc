#include "catalogs/physics/gui/radiators/rad_item_forms.h"
