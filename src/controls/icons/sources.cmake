list(APPEND HQZ_CONTROLS_SOURCES
  icons/bmp_view_options.cpp
  icons/bmp_view_options.h
  icons/icons_texts.h
  icons/image_list_import.cpp
  icons/image_list_import.h
  icons/picture_file.cpp
  icons/picture_file.h
  icons/picture_folder.cpp
  icons/picture_folder.h)
