list(APPEND HQZ_CATALOG_GUI_SOURCES
  windows/cat_bar_group.h
  windows/cat_block_preview.h
  windows/cat_chain.h
  windows/cat_form.h
  windows/cat_list_window.h
  windows/cat_split_form.h
  windows/cat_tree_form.h
  windows/cat_tree_window.h)
