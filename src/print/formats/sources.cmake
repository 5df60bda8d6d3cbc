list(APPEND HQZ_PRINT_SOURCES
  formats/format_node_images.cpp
  formats/format_node_images.h
  formats/sort_key_columns.cpp
  formats/sort_key_columns.h
  formats/visibility_format_module.cpp
  formats/visibility_format_module.h)
