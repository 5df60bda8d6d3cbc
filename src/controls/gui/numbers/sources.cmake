list(APPEND HQZ_CONTROLS_GUI_SOURCES
  numbers/num_edit.cpp
  numbers/num_edit.h
  numbers/qk_num_edit.cpp
  numbers/qk_num_edit.h)
