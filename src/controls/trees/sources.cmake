list(APPEND HQZ_CONTROLS_SOURCES
  trees/cell_editor_choice.cpp trees/cell_editor_choice.h
  trees/tree_list_column.h
  trees/tree_list_data.cpp trees/tree_list_data.h
  trees/tree_list_node.cpp trees/tree_list_node.h
  trees/tree_list_viewer.h)
