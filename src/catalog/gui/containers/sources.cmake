list(APPEND HQZ_CATALOG_GUI_SOURCES
  containers/custom_data_container.cpp containers/custom_data_container.h
  containers/vsplit_form.cpp containers/vsplit_form.h
  containers/vsplit_cat_tree_form.cpp
  containers/vsplit_tree_form.cpp containers/vsplit_tree_form.h)
