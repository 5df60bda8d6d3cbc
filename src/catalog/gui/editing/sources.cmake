list(APPEND HQZ_CATALOG_GUI_SOURCES
  editing/cat_edit_tree_form.cpp
  editing/cat_edit_tree_form.h
  editing/cat_tree_ex.cpp
  editing/cat_tree_ex.h)
