list(APPEND HQZ_CATALOG_GUI_SOURCES
  blocks/cat_picture_item.cpp blocks/cat_picture_item.h)
