list(APPEND HQZ_CONTROLS_GUI_SOURCES
  fields/field_control_base.cpp fields/field_control_base.h
  fields/db_panels.cpp fields/db_panels.h
  fields/db_labels.cpp fields/db_labels.h
  fields/db_misc.cpp fields/db_misc.h
  fields/db_input_look.cpp fields/db_input_look.h
  fields/db_edits.cpp fields/db_edits.h
  fields/db_combos.cpp fields/db_combos.h)
