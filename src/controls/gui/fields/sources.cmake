list(APPEND HQZ_CONTROLS_GUI_SOURCES
  fields/field_control_base.cpp fields/field_control_base.h
  fields/db_input_look.cpp fields/db_input_look.h
  fields/db_edits.cpp fields/db_edits.h
  fields/db_combos.cpp fields/db_combos.h
  fields/picture_choice.cpp fields/picture_choice.h
  fields/db_picture_wnd.cpp fields/db_picture_wnd.h
  fields/text_label_drawing.cpp fields/text_label_drawing.h)
