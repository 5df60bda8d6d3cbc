list(APPEND HQZ_PHYSICS_GUI_SOURCES
  bridges/bridge_forms_startup.cpp bridges/bridge_forms_startup.h
  bridges/bridge_item_form.cpp bridges/bridge_item_form.h)
