list(APPEND HQZ_RESULTS_SOURCES
  materials/mat_items.cpp
  materials/mat_items.h
  materials/product_links.cpp
  materials/product_links.h
  materials/res_prod_module.cpp
  materials/res_prod_module.h
  materials/res_rad_section.cpp
  materials/res_rad_section.h)
