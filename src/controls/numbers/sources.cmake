list(APPEND HQZ_CONTROLS_SOURCES
  numbers/num_entry.cpp
  numbers/num_entry.h
  numbers/num_format.cpp
  numbers/num_format.h)
