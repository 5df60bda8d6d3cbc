#include "catalogs/climate/schedules/schedule_look.h"
