list(APPEND HQZ_CONTROLS_GUI_SOURCES
  fields/field_control_base.cpp fields/field_control_base.h
  fields/db_checks.cpp fields/db_checks.h
  fields/db_labels.cpp fields/db_labels.h
  fields/db_misc.cpp fields/db_misc.h
  fields/db_panels.cpp fields/db_panels.h
  fields/db_shape.cpp fields/db_shape.h)
