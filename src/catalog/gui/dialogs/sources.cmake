list(APPEND HQZ_CATALOG_GUI_SOURCES dialogs/cat_windows_qt.cpp dialogs/cat_windows_qt.h)
