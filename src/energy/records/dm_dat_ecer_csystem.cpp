#include "energy/records/dm_dat_ecer_csystem.h"
