list(APPEND HQZ_PROJECT_GUI_SOURCES
  energy/dat_eo_window.cpp energy/dat_eo_window.h
  energy/field_controls_qt.cpp energy/field_controls_qt.h
  energy/building_resid_ecer_window.cpp energy/building_resid_ecer_window.h
  energy/ecer_window_seams.cpp energy/ecer_window_seams.h
  energy/global_ecer_window.cpp energy/global_ecer_window.h)
