list(APPEND HQZ_CONTROLS_SOURCES
  tabs/tab_object.cpp tabs/tab_object.h
  tabs/tab_set_layout.cpp tabs/tab_set_layout.h
  tabs/tabs.cpp tabs/tabs.h
  tabs/tabs_owner.h)
