list(APPEND HQZ_PHYSICS_GUI_SOURCES
  producers/prod_forms_startup.cpp producers/prod_forms_startup.h
  producers/prod_item_form.cpp producers/prod_item_form.h)
