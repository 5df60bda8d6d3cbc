list(APPEND HQZ_RESULTS_SOURCES
  ecer/res_carrier_set.cpp
  ecer/res_carrier_set.h
  ecer/res_ecer.cpp
  ecer/res_ecer.h
  ecer/res_ecer_modules.cpp
  ecer/res_ecer_modules.h
  ecer/res_part_containers.cpp
  ecer/res_part_containers.h
  ecer/res_values.cpp
  ecer/res_values.h)
