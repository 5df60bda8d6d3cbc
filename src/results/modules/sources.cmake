list(APPEND HQZ_RESULTS_SOURCES
  modules/result_module.h
  modules/result_modules.cpp
  modules/result_modules.h)
list(APPEND HQZ_RESULTS_SOURCES
  modules/result_module_owner.cpp
  modules/result_module_owner.h)
