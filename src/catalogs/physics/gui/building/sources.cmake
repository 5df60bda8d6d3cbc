list(APPEND HQZ_PHYSICS_GUI_SOURCES
  building/bc_forms_startup.cpp building/bc_forms_startup.h
  building/bc_item_form.cpp building/bc_item_form.h
  building/bc_multilayer_item.cpp building/bc_multilayer_item.h
  building/bc_standard_item.cpp building/bc_standard_item.h
  building/bc_window_rules.cpp building/bc_window_rules.h)
