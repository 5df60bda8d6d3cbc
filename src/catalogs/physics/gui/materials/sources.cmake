list(APPEND HQZ_PHYSICS_GUI_SOURCES
  materials/mat_forms_startup.cpp materials/mat_forms_startup.h
  materials/mat_item_forms.cpp materials/mat_item_forms.h
  materials/wp_item_form.cpp materials/wp_item_form.h)
# The document of the air-layer form, shipped in the catalogue folder.
configure_file(${PROJECT_SOURCE_DIR}/data/Raporty/WP.html "${HQZ_BUILD_CATALOGUE_DIR}/Raporty/WP.html" COPYONLY)
