list(APPEND HQZ_CONTROLS_GUI_SOURCES
  pages/control_hints.cpp pages/control_hints.h
  pages/qk_tab_bar.cpp pages/qk_tab_bar.h
  pages/tab_control.cpp pages/tab_control.h
  pages/page_control.cpp pages/page_control.h
  pages/notebook.cpp pages/notebook.h)
