list(APPEND HQZ_CONTROLS_GUI_SOURCES
  base/control_timer.cpp
  base/control_timer.h)
