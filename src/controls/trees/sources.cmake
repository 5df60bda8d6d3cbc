list(APPEND HQZ_CONTROLS_SOURCES
  trees/cell_editor_choice.cpp trees/cell_editor_choice.h
  trees/drag_rules.cpp trees/drag_rules.h
  trees/merged_cells.cpp trees/merged_cells.h
  trees/node_searches.cpp trees/node_searches.h
  trees/tree_list_cells.cpp trees/tree_list_cells.h
  trees/tree_list_column.h
  trees/tree_list_data.cpp trees/tree_list_data.h
  trees/tree_list_node.cpp trees/tree_list_node.h
  trees/tree_list_viewer.h)
