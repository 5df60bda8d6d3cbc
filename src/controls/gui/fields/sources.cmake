list(APPEND HQZ_CONTROLS_GUI_SOURCES
  fields/picture_choice.cpp fields/picture_choice.h
  fields/text_label_drawing.cpp fields/text_label_drawing.h
)
