list(APPEND HQZ_RESULTS_SOURCES
  tables/res_bc_blocks.cpp
  tables/res_bc_module.cpp
  tables/res_bc_module.h
  tables/res_bc_wt_errors.cpp
  tables/res_bc_wt_errors.h
  tables/res_rad_module.cpp
  tables/res_rad_module.h
  tables/res_table_fields.h)
