list(APPEND HQZ_PROJECT_GUI_SOURCES
  energy/dat_eo_window.cpp energy/dat_eo_window.h
  energy/field_controls_qt.cpp energy/field_controls_qt.h)
