list(APPEND HQZ_RESULTS_SOURCES
  buildparts/res_build_part.cpp
  buildparts/res_build_part.h
  buildparts/res_props.h
  buildparts/res_vent_system.cpp
  buildparts/res_vent_system.h)
