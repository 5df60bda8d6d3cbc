#include "catalogs/climate/gui/schedules/schedule_forms.h"
