list(APPEND HQZ_CONTROLS_GUI_SOURCES
  trees/cell_button_edit.cpp trees/cell_button_edit.h
  trees/cell_editors.cpp trees/cell_editors.h
  trees/tree_list.cpp trees/tree_list.h
  trees/tree_list_delegate.cpp trees/tree_list_delegate.h
  trees/tree_list_drag.cpp trees/tree_list_drag.h
  trees/tree_list_header.cpp trees/tree_list_header.h
  trees/tree_list_model.cpp trees/tree_list_model.h)
