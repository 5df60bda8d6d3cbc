list(APPEND HQZ_PHYSICS_DIAGRAM_SOURCES
  diagram/tp_diagram.cpp
  diagram/tp_diagram.h
  diagram/tp_field_values.cpp
  diagram/tp_field_values.h
  diagram/tp_profile.cpp
  diagram/tp_profile.h)
