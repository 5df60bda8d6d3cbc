list(APPEND HQZ_CONTROLS_GUI_SOURCES
  trees/cell_button_edit.cpp trees/cell_button_edit.h
  trees/cell_editors.cpp trees/cell_editors.h)
