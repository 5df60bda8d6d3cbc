list(APPEND HQZ_PROJECT_GUI_SOURCES
  global/calc_param_page.cpp global/calc_param_page.h
  global/global_basic_page.cpp global/global_basic_page.h
  global/global_container.cpp global/global_container.h
  global/global_hqz_page.cpp global/global_hqz_page.h
  global/global_page.cpp global/global_page.h
  global/global_windows.cpp global/global_windows.h
  global/vent_page.cpp global/vent_page.h)
