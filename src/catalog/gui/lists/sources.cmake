list(APPEND HQZ_CATALOG_GUI_SOURCES
  lists/cat_file_transfer.cpp
  lists/cat_file_transfer.h
  lists/cat_filter_combos.cpp
  lists/cat_filter_combos.h
  lists/cat_filtered_list.h
  lists/cat_list_box.cpp
  lists/cat_list_box.h
  lists/edit_cat_list_box.cpp
  lists/edit_cat_list_box.h)
