list(APPEND HQZ_CONTROLS_GUI_SOURCES
  base/application_cache.h
  base/control_timer.cpp
  base/control_timer.h)
