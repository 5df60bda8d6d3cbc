list(APPEND HQZ_RESULTS_SOURCES
  energy/energy_modules.cpp
  energy/energy_modules.h
  energy/energy_result_rows.cpp
  energy/energy_result_rows.h
  energy/energy_results.cpp
  energy/energy_results.h
  energy/part_modules.cpp
  energy/part_modules.h
  energy/res_parts.cpp
  energy/res_parts.h
  energy/res_parts_with_e.cpp
  energy/res_parts_with_e.h)
