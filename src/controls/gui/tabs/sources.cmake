list(APPEND HQZ_CONTROLS_GUI_SOURCES
  tabs/tab_set0.cpp tabs/tab_set0.h
  tabs/tab_set_ext.cpp tabs/tab_set_ext.h)
