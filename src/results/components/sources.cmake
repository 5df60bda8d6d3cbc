list(APPEND HQZ_RESULTS_SOURCES
  components/res_inst_items.cpp
  components/res_inst_items.h
  components/res_radiator.cpp
  components/res_radiator.h)
