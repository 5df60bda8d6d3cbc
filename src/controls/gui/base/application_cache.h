#pragma once
// The application-lifetime cache lives with the canvas, which keeps its fonts
// in one; the controls reach it here as well.
#include "core/gui/application_cache.h"
