list(APPEND HQZ_CATALOG_GUI_SOURCES
  manager/cat_item_edit_container.cpp manager/cat_item_edit_container.h
  manager/cat_manager_form.cpp manager/cat_manager_form.h
  manager/rename_cat_item.cpp manager/rename_cat_item.h
  manager/tree_cat_pop_up.cpp manager/tree_cat_pop_up.h)
