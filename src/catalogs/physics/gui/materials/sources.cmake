list(APPEND HQZ_PHYSICS_GUI_SOURCES
  materials/mat_forms_startup.h
  materials/mat_item_forms.h
  materials/wp_item_form.h)
