list(APPEND HQZ_CONTROLS_GUI_SOURCES checks/button_groups.cpp checks/button_groups.h checks/check_box_strip.cpp
     checks/check_box_strip.h checks/qk_check_box.cpp checks/qk_check_box.h checks/qk_shape.cpp checks/qk_shape.h)
