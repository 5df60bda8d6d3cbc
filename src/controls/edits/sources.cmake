list(APPEND HQZ_CONTROLS_SOURCES edits/set_text.cpp edits/set_text.h)
