#include "catalog/testing/recording_cat_windows.h"
