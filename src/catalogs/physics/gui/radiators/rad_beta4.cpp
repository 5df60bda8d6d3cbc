#include "catalogs/physics/gui/radiators/rad_beta4.h"
