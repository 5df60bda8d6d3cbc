list(APPEND HQZ_CATALOG_GUI_SOURCES
  trees/cat_edit_tree_list.cpp
  trees/cat_edit_tree_list.h
  trees/cat_insert_position.cpp
  trees/cat_insert_position.h
  trees/cat_tree_list.cpp
  trees/cat_tree_list.h
  trees/cat_tree_list_data.cpp
  trees/cat_tree_list_data.h
  trees/cat_tree_painter.cpp
  trees/cat_tree_painter.h)
