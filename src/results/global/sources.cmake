list(APPEND HQZ_RESULTS_SOURCES
  global/res_global_module.cpp
  global/res_global_module.h
  global/template_records.cpp
  global/template_records.h)
