list(APPEND HQZ_CONTROLS_GUI_SOURCES edits/qk_edit.cpp edits/qk_edit.h)
