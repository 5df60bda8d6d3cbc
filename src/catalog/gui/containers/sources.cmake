list(APPEND HQZ_CATALOG_GUI_SOURCES
  containers/custom_data_container.h
  containers/vsplit_form.h
  containers/vsplit_tree_form.h)
