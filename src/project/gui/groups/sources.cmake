list(APPEND HQZ_PROJECT_GUI_SOURCES
  groups/room_group_ecer_windows.cpp groups/room_group_ecer_windows.h
  groups/room_group_item_form.cpp groups/room_group_item_form.h)
