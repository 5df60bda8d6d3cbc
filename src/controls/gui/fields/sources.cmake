list(APPEND HQZ_CONTROLS_GUI_SOURCES
  fields/field_control_base.cpp fields/field_control_base.h)
