list(APPEND HQZ_PROJECT_GUI_SOURCES
  gains/field_watch.h
  gains/heat_gains_editors.cpp gains/heat_gains_editors.h
  gains/heat_gains_window.cpp gains/heat_gains_window.h)
