list(APPEND HQZ_CATALOG_GUI_SOURCES
  forms/cat_item_form.cpp forms/cat_item_form.h
  forms/field_rows.cpp forms/field_rows.h
  forms/cat_item_bases.cpp forms/cat_item_bases.h
  forms/cat_mat_item.cpp forms/cat_mat_item.h
  forms/cat_item_container.cpp forms/cat_item_container.h
  forms/cat_item_form_factory.cpp forms/cat_item_form_factory.h)
