#include "energy/gui/csystem_windows.h"
