list(APPEND HQZ_RESULTS_SOURCES
  energy/energy_modules.cpp
  energy/energy_modules.h
  energy/energy_result_rows.cpp
  energy/energy_result_rows.h
  energy/energy_results.cpp
  energy/energy_results.h
  energy/result_field_values.cpp
  energy/result_field_values.h)
